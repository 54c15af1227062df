/*
 * Reads single values from the loaded SYSINIT and print settings by key index, without touching
 * the files. The lookups use value(), which on a Qt vector yields 0 or an empty text for an index
 * outside it.
 */
#include "settings/key_values.h"

#include "platform/vb/vb.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

#include <climits>

namespace lm::settings
{

int sysInt(sysinit::SysKey key)
{
    return sysIni().key.I.value(key);
}

QString sysText(sysinit::SysKey key)
{
    return sysIni().key.S.value(key);
}

int prt1Int(prtinit::c1::Key key)
{
    return prtIni().cond1.I.value(key);
}

QString prt1Text(prtinit::c1::Key key)
{
    return prtIni().cond1.S.value(key);
}

int prt1Number(prtinit::c1::Key key)
{
    // A text that WholeIn gives no number for counts as 0; the stored number is used only when the
    // text is empty.
    const QString text = prt1Text(key);
    return text.isEmpty() ? prt1Int(key) : int(vb::WholeIn(text, INT_MIN, INT_MAX).value_or(0));
}

int prt2Int(prtinit::c2::Key key)
{
    return prtIni().cond2.I.value(key);
}

QString prt2Text(prtinit::c2::Key key)
{
    return prtIni().cond2.S.value(key);
}

int prt4Int(prtinit::c4::Key key)
{
    return prtIni().cond4.I.value(key);
}

int sysIntOr(sysinit::SysKey key, int unread)
{
    // The filled key list is the sign that the loader has run; without this test an unread setting
    // could pass for a real 0.
    return sysIni().SysIniKey.isEmpty() ? unread : sysInt(key);
}

int prt1IntOr(prtinit::c1::Key key, int unread)
{
    return prtIni().PrtIniKey1.isEmpty() ? unread : prt1Int(key);
}

int prt2IntOr(prtinit::c2::Key key, int unread)
{
    return prtIni().PrtIniKey2.isEmpty() ? unread : prt2Int(key);
}

} // namespace lm::settings
