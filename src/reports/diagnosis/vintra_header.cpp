/*
 * Puts the records of one job as text on the named items of the layout in memory, so a layout must
 * be loaded first. headerBody does the steps common to both headers, and Print_Header1 and
 * Print_Header2 differ only in the company lines they add. Long texts are first tried on a single
 * item; if that fails, each numbered item takes what it can hold and passes the rest to the next.
 */
#include "reports/diagnosis/vintra_header.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "lmstool/code_list.h"
#include "print/layout_file.h"
#include "print/print_cuts.h"
#include "print/print_text.h"
#include "recordbook/book_print.h"
#include "service/engine/skr_engine.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"

namespace lm::reports
{

namespace
{

using recordbook::right;

void fitHeader(const QString& item, const QString& text)
{
    print::Print_ItemFit(item, text, false);
}

// What a chain could not hold (a value stored before its box was limited) is named at the print's end.
void noteLeft(const QString& item, const QString& text, const QString& rest)
{
    // A rest as long as the text means that no item took anything, and a blank rest loses nothing;
    // neither is noted. With 10 characters and a rest of 3, the first 7 are noted as the printed
    // part.
    if (!rest.trimmed().isEmpty() && rest.size() < text.size())
        print::PrintCut_Note(item, text, text.left(text.size() - rest.size()));
}

// A text on one item when it fits there, else over the chain "<item>1", "<item>2", ... as far as it goes.
void fitOneOrChain(const QString& item, const QString& text, int links)
{
    // The trial call returns the whole text only if it fits. Otherwise the single item is left
    // alone, so the text does not appear both there and on the chain.
    if (print::Print_ItemFit(item, text, true) == text) {
        fitHeader(item, text);
        return;
    }
    QString rest = text;
    for (int k = 1; k <= links; ++k)
        rest = print::Print_ItemFit(item + QString::number(k), rest, false);
    noteLeft(item, text, rest);
}

// Trims the half- and full-width blanks around a text.
QString trimBlanks(const QString& text)
{
    // b and e enclose the kept part, e exclusive. For a text of blanks only, b reaches e and the
    // result is empty.
    qsizetype b = 0, e = text.size();
    const auto blank = [&](qsizetype i) { return text.at(i) == u' ' || text.at(i) == QChar(0x3000); };
    while (b < e && blank(b))
        ++b;
    while (e > b && blank(e - 1))
        --e;
    return text.mid(b, e - b);
}

// A text with a run of three blanks at `p` (1-based): its squeezed head whole on the first item, the
// squeezed rest over the chain from the second.
void headAndChain(const QString& stem, const QString& text, int p, int links)
{
    print::Print_ItemClip(stem + QStringLiteral("1"), Text_SqueezeBlanks(text.left(p - 1)), 0,
                          print::AlignLeft, 0, 0, false, -1);
    // Leaves out the head and the first two blanks. For "ABC", three blanks and "DEF", p is 4 and
    // the size 9: the head is "ABC", and the last 4 characters, one blank and "DEF", go on to the
    // chain.
    const QString chained = Text_SqueezeBlanks(text.right(text.size() - p - 1));
    QString rest = chained;
    for (int k = 2; k <= links; ++k)
        rest = print::Print_ItemFit(stem + QString::number(k), rest, false);
    noteLeft(stem, chained, rest);
}

// The year is printed in the Japanese era, month and day as plain numbers without leading zeros.
// The stem names the items, as in 受付日(年).
void dateYearMonthDay(const QString& stem, const QDate& d, bool day, bool month = true)
{
    right(stem + QStringLiteral("(年)"), Wareki_Format(d, QStringLiteral("e")));
    if (month)
        right(stem + QStringLiteral("(月)"), QString::number(d.month()));
    if (day)
        right(stem + QStringLiteral("(日)"), QString::number(d.day()));
}

// Every step but the company lines.
void headerBody(const VintraHeaderInput& in, const VintraHeaderSettings& s)
{
    // A stored date that gives no valid date leaves its items unprinted.
    if (const QDate d = service::Skr_StoredDate(in.customer.受付日[0]); d.isValid())
        dateYearMonthDay(QStringLiteral("受付日"), d, true);
    if (!s.chukoShinki || s.chukoShinkiPrint == 1)
        Vintra_RequesterBlock(in.customer.依頼者, in.customer.依頼者住所);
    fitHeader(QStringLiteral("自宅電話"), in.customer.依頼者電話);
    fitHeader(QStringLiteral("勤務先電話"), QString());
    if (!s.chukoShinki) {
        const VintraRegNo no = VintraRegNo_Of(in.carIdDisp, in.vehicle.旧ナンバープレート != 0);
        // The whole number is used only if it fits uncut; otherwise its two parts go on their own
        // items, so the break never falls inside a part.
        if (print::Print_ItemFit(QStringLiteral("車両登録番号"), no.whole, true) == no.whole) {
            fitHeader(QStringLiteral("車両登録番号"), no.whole);
        } else {
            fitHeader(QStringLiteral("車両登録番号1"), no.first);
            fitHeader(QStringLiteral("車両登録番号2"), no.second);
        }
    }
    // A code without a name gives an empty text, and the car name is then skipped.
    const QString carName =
        CodeList_Name(QStringLiteral("車名"), int(in.model.車名コード)).value_or(QString());
    if (!carName.isEmpty())
        fitOneOrChain(QStringLiteral("車名"), carName, 2);
    fitOneOrChain(QStringLiteral("型式"), in.model.型式, 2);
    // The month is left out only when both hold: it is marked invalid and ・種別 is 2.
    if (const QDate d = service::Skr_StoredDate(in.vehicle.初度登録); d.isValid())
        dateYearMonthDay(QStringLiteral("初度登録"), d, false,
                         !(in.vehicle.初度登録月無効 != 0 && in.model.・種別 == 2));
    // The total distance is printed even at 0, the average only above 0.
    right(QStringLiteral("走行距離"), QString::number(in.totalKm));
    if (in.yearAvgKm > 0)
        right(QStringLiteral("年間平均走行距離"), QString::number(in.yearAvgKm));
}

void companyLines(const QStringList& lines)
{
    // value(i) gives an empty text past the end, so a list of fewer than five names is allowed.
    for (int i = 0; i < 5; ++i)
        fitHeader(QStringLiteral("会社名%1").arg(i + 1), lines.value(i));
}

} // namespace

VintraHeaderSettings VintraHeaderSettings::current(const QString& carIdDisp)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    VintraHeaderSettings s;
    s.chukoShinki = carIdDisp.startsWith(QStringLiteral("中古新規"));
    s.chukoShinkiPrint = p.cond1.I[settings::prtinit::c1::kUsedNewPrint];
    s.companies = p.KirokuboCompany;
    s.firmHeader = p.cond4.I[settings::prtinit::c4::kMidoriChartInfo];
    s.dmCompanies = p.DmCompany;
    return s;
}

VintraRegNo VintraRegNo_Of(const QString& carIdDisp, bool oldPlate)
{
    // Positions count from 1, as in the description of the display form; the kana at position 10
    // is therefore mid(9, 1).
    const auto part = [&](int from, int count) { return trimBlanks(carIdDisp.mid(from - 1, count)); };
    const QString office = part(1, 4), classNo = part(6, 3), kana = carIdDisp.mid(9, 1);
    // Fills the serial with dots on the left up to four places: "12" becomes "･･12".
    const QString serial = (QStringLiteral("････") + part(12, 4)).right(4);
    VintraRegNo no;
    // With 品川, 500, あ and 12 the parts are "品川" and "500 あ ･･12"; on an old plate they are "500
    // 品川" and "あ ･･12".
    if (!oldPlate) {
        no.first = office;
        no.second = classNo + u' ' + kana + u' ' + serial;
    } else {
        no.first = classNo + u' ' + office;
        no.second = kana + u' ' + serial;
    }
    no.whole = no.first + u' ' + no.second;
    return no;
}

void Vintra_RequesterBlock(const QString& name, const QString& address)
{
    int index = 0;
    // The first numbered item decides: a layout without it has a single name item, which gets the
    // squeezed name cut to its width.
    if (print::Layout_FindItem(QStringLiteral("依頼者氏名1"), index)) {
        if (const int p = recordbook::tripleBlankAt(name); p > 0)
            headAndChain(QStringLiteral("依頼者氏名"), name, p, 3);
        else
            fitOneOrChain(QStringLiteral("依頼者氏名"), Text_SqueezeBlanks(name), 3);
    } else {
        fitHeader(QStringLiteral("依頼者氏名"), Text_SqueezeBlanks(name));
    }
    if (const int p = recordbook::tripleBlankAt(address); p > 0)
        headAndChain(QStringLiteral("依頼者住所"), address, p, 4);
    else
        fitOneOrChain(QStringLiteral("依頼者住所"), Text_SqueezeBlanks(address), 4);
}

void Print_Header1(const VintraHeaderInput& in, const VintraHeaderSettings& s)
{
    headerBody(in, s);
    companyLines(s.companies);
}

void Print_Header2(const VintraHeaderInput& in, const VintraHeaderSettings& s)
{
    headerBody(in, s);
    // Any switch value other than 1 leaves the company lines untouched.
    if (s.firmHeader == 1)
        companyLines(s.dmCompanies);
}

} // namespace lm::reports
