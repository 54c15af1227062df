// Dates and mileage of the completion part: the next periodic-inspection date, the maintenance date,
// the mileage of layout 6 and the completion-inspection date (plain, or in parentheses beside the
// acceptance and maintenance dates).

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "print/layout_file.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "recordbook/completion_sections.h"
#include "recordbook/other_checks.h"

namespace lm::recordbook
{

void Kake_NextInspectionDate(const CompletionPage& p)
{
    const int mode = p.ctx.FormMode;
    // The batch call modes leave the date to the vehicle-data part on the general layouts.
    if (p.family == CompletionFamily::General && (mode == 3 || (mode >= 9 && mode <= 12)))
        return;
    const DateField& d = p.ctx.controls.imDate1[4];
    if (!d.Enabled || !d.holdsDate())
        return;
    const QString stem = QStringLiteral("次回点検");
    printEraItem(p.s(), stem, d.Value);
    labelAt(stem + QStringLiteral("(=)"), QStringLiteral("==="));
    Print_DatePartsClip(p.s(), stem, d.Value);
}

void Kake_MaintenanceDate(const CompletionPage& p)
{
    if (p.is19() || (p.family == CompletionFamily::General && p.kind() == 11))
        return;
    const DateField& d = p.ctx.controls.imDate1[2];
    if (!d.holdsDate() || p.s().MaintDateOff != 0)
        return;
    const bool bracketRed = p.c().BracketDate == 1 && p.c().MaintDateColour == 0;
    // The general layouts swap the colours when the mark column's colours are swapped.
    const bool red = p.is5() ? bracketRed : bracketRed != (p.s().ColourSwap != 0);
    if (red)
        highlightColour();
    else
        defaultColour();
    printEraItem(p.s(), QStringLiteral("整備日"), d.Value);
    Print_DateParts(p.s(), QStringLiteral("整備日"), d.Value);
}

void Kake_Mileage(const CompletionPage& p)
{
    // The stored mileage fills the item only where the mark block left it empty: the one item would
    // otherwise take the screen's mileage and the record's, one over the other.
    if (p.family != CompletionFamily::General || p.kind() != 6 || Book_MileagePrinted(p.ctx))
        return;
    const qint64 km = p.ctx.sharyo.走行距離[0];
    if (km > 0)
        valueAt(QStringLiteral("走行距離"), FormatPattern(5, double(km)));
}

namespace
{

// The completion-inspection date in parentheses beside the acceptance date (copy 1) or the maintenance
// date (copy 2).
void bracketCopy(const CompletionPage& p, int copy, const QDate& date)
{
    const BookSettings& s = p.s();
    const QString n = QString::number(copy);
    if (s.EraPrint == 1)
        print::Print_ItemClip(QStringLiteral("検査年月日") + n +
                                  (s.EraPrintMode == 0 ? QStringLiteral("(元号)(アルファベット)")
                                                       : QStringLiteral("(元号)(漢字)")),
                              eraPrintText(date, s.EraPrintMode), 0, print::AlignRight, 0, 0, false, -1);
    QString suffix;
    const QString letter = QStringLiteral("(元号)(アルファベット)"), kanji = QStringLiteral("(元号)(漢字)");
    if (s.EraPrint == 1 && s.EraPrintMode == 0 &&
        print::findPrintItem(QStringLiteral("検査年月日(年)") + n + letter))
        suffix = letter;
    else if (s.EraPrint == 1 && s.EraPrintMode == 1 &&
             print::findPrintItem(QStringLiteral("検査年月日(年)") + n + kanji))
        suffix = kanji;
    print::Print_ItemText(QStringLiteral("検査年月日(年)") + n + suffix,
                          QStringLiteral("(") + ImDate_Format(date, QStringLiteral("ggge年")),
                          print::AlignRight, 1.75f, 0, false);
    valueAt(QStringLiteral("検査年月日(月)") + n + suffix,
            QString::number(date.month()) + QStringLiteral("月"));
    valueAt(QStringLiteral("検査年月日(日)") + n + suffix,
            QString::number(date.day()) + QStringLiteral("日)"));
}

} // namespace

void Kake_InspectionDates(const CompletionPage& p)
{
    const auto& dates = p.ctx.controls.imDate1;
    const DateField& d = dates[3];
    if (!d.holdsDate() || p.c().InspectionDateOff != 0)
        return;
    if (p.c().BracketDate != 1) {
        printEraItem(p.s(), QStringLiteral("検査年月日"), d.Value);
        Print_DateParts(p.s(), QStringLiteral("検査年月日"), d.Value);
        return;
    }
    const auto differs = [&](const DateField& other) {
        return other.Enabled && other.holdsDate() && other.Value != d.Value;
    };
    if (differs(dates[0]))
        bracketCopy(p, 1, d.Value);
    if (differs(dates[2]))
        bracketCopy(p, 2, d.Value);
}

} // namespace lm::recordbook
