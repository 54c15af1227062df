#include "recordbook/certificate_line.h"

#include "base/era_dates.h"
#include "platform/vb/vb.h"
#include "print/hoteki_issue.h"
#include "print/print_target.h"
#include "recordbook/book_print.h"

namespace lm::recordbook
{

QString issueNumberText(int issueNo, int bureau)
{
    const QString digits = bureau == 0 ? vb::Format(double(issueNo), QStringLiteral("#00000"))
                                       : vb::Format(double(issueNo), QStringLiteral("######"));
    return vb::StrConv(digits, vb::vbWide);
}

void Print_HotekiNo(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    print::Print_DrawStyle(0);
    if (s.IssueNoColour != 0)
        print::Print_SetColor(bookRed());
    else
        print::Print_SetColor();
    if (s.IssueNoPrint == 1 && ctx.LastIssueNo > 0) {
        const bool limited = ctx.HokenKeiChuKo == 5;
        const QString item =
            limited ? QStringLiteral("保安基準適合証№(限定)") : QStringLiteral("保安基準適合証№");
        clip(item, issueNumberText(ctx.LastIssueNo, s.JurisdictionBureau));
        clip(ctx.MarkIssued ? QStringLiteral("標章交付(有)") : QStringLiteral("標章交付(無)"),
             QStringLiteral("○"));
        if (!limited)
            print::Hoteki_PrintNumberFill(ctx.sharyo.記録簿);
    }
    const QDateTime applied = ctx.kensa.最終検査申請日;
    if (s.LastApplicationPrint == 1 && applied.isValid() && applied.date().year() > 1900)
        clip(QStringLiteral("最終検査申請日"),
             ImDate_Format(applied.date(), QStringLiteral("最終検査申請日 ggge年m月d日")));
    print::Print_SetColor();
}

} // namespace lm::recordbook
