/*
 * Draws the certificate column in two stages: the settings, vehicle and inspection data are first
 * gathered into a CertificateColumn, which is then printed without looking at the context again. A
 * caller can therefore fill the structure itself and use the drawing part alone.
 */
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
    // Issue number 123 becomes "００１２３" for bureau 0 and "１２３" for any other.
    const QString digits = bureau == 0 ? vb::Format(double(issueNo), QStringLiteral("#00000"))
                                       : vb::Format(double(issueNo), QStringLiteral("######"));
    return vb::StrConv(digits, vb::vbWide);
}

void Print_CertificateColumn(const CertificateColumn& c)
{
    print::Print_DrawStyle(0);
    if (c.colour)
        print::Print_SetColor(bookRed());
    else
        print::Print_SetColor();
    if (c.number) {
        clip(c.limited ? QStringLiteral("保安基準適合証№(限定)") : QStringLiteral("保安基準適合証№"),
             c.numberText);
        clip(c.markIssued ? QStringLiteral("標章交付(有)") : QStringLiteral("標章交付(無)"),
             QStringLiteral("○"));
        // A limited certificate gets no fill run even when fillAlone is set, since that flag is
        // looked at only without a number.
        if (!c.limited)
            print::Hoteki_PrintNumberFill(c.bookUse);
    } else if (c.fillAlone) {
        print::Hoteki_PrintNumberFill(c.bookUse);
    }
    if (c.finalDate.isValid())
        clip(QStringLiteral("最終検査申請日"),
             ImDate_Format(c.finalDate, QStringLiteral("最終検査申請日 ggge年m月d日")));
    // Puts the default colour back so that the red does not carry over to what is printed next.
    print::Print_SetColor();
}

void Print_HotekiNo(const RecordBookContext& ctx)
{
    const BookSettings& s = ctx.settings;
    CertificateColumn c;
    // An issue number of 0 or below suppresses the sticker circle and the fill run as well, as
    // fillAlone stays false here.
    c.number = s.IssueNoPrint == 1 && ctx.LastIssueNo > 0;
    c.numberText = issueNumberText(ctx.LastIssueNo, s.JurisdictionBureau);
    c.limited = ctx.HokenKeiChuKo == 5;
    c.markIssued = ctx.MarkIssued;
    c.bookUse = ctx.sharyo.記録簿;
    const QDateTime applied = ctx.kensa.最終検査申請日;
    // A valid date in 1900 or earlier counts as not entered, which covers the zero date of Visual
    // Basic, 30 December 1899.
    if (s.LastApplicationPrint == 1 && applied.isValid() && applied.date().year() > 1900)
        c.finalDate = applied.date();
    c.colour = s.IssueNoColour != 0;
    Print_CertificateColumn(c);
}

} // namespace lm::recordbook
