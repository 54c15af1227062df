/*
 * Cuts the display form at fixed positions and joins the parts anew, so whatever stood at the
 * separator positions is dropped.
 */
#include "vehicle/reg_no_fill.h"

namespace lm
{

QString RegNo_FillBlank(const QString& regNoDisp)
{
    const QString office = regNoDisp.mid(0, 4).replace(u'　', u'＿');
    const QString classNo = regNoDisp.mid(5, 3).replace(u' ', u'_');
    const QString kana = regNoDisp.mid(9, 1).replace(u'　', u'＿');
    const QString serial = regNoDisp.mid(11, 4).replace(u' ', u'_');
    return office + u' ' + classNo + u' ' + kana + u' ' + serial;
}

} // namespace lm
