/*
 * Gathers the values of a diagnosis job into one plain record and draws that record, item by item,
 * on the current print target. SkrSheet_Of takes the snapshot, and nothing drawn afterwards reads
 * the job again. Skr_SheetPrint then loads the layout, selects the paper, sets the offsets and
 * runs the header, diagnosis and schedule blocks. The blocks rely on that shared print state, so
 * they must not run before it is set. SkrFlow_Preview takes the same path with the target switched
 * to the preview device.
 */
#include "service/screens/skr_sheet.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/key_values.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"

namespace lm::service
{

namespace
{

// In millimetres, added once per printed schedule line.
constexpr float kLinePitch = 4.2f;

// `dy` shifts the text down from the item's own place in the layout. Only the schedule block
// passes it, so one named item serves every line there.
void plain(const QString& item, const QString& value, float dy = 0)
{
    print::Print_ItemClip(item, value, 0, print::AlignLeft, 0, dy, false, -1);
}

void right(const QString& item, const QString& value, float dy = 0)
{
    print::Print_ItemText(item, value, print::AlignRight, 0, dy, false);
}

// The year within the era, without the era's name. Passing it through Val and Format drops leading
// zeros, and a text with no number in it comes out as "0", not blank.
QString eraYear(const QDate& d)
{
    return vb::Format(vb::Val(Wareki_Format(d, QStringLiteral("e"))), QStringLiteral("######0"));
}

// The position of the first run of three blanks (half- or full-width), -1 for none.
int blankRun(const QString& text)
{
    // The bound keeps all three reads inside the text, so a text shorter than three characters
    // gives -1. In a longer run the first position is returned, and the caller has to deal with
    // the blanks beyond the third.
    for (int i = 0; i + 2 < text.size(); ++i)
        if (vb::isBlankChar(text[i]) && vb::isBlankChar(text[i + 1]) && vb::isBlankChar(text[i + 2]))
            return i;
    return -1;
}

// The state as the sheet shows it: a part switched to now counts as due now, a date given by hand by its
// place in the horizon.
int shownState(uint8_t state)
{
    // The switched and done states are settled before the subtraction below, which is meant for
    // the dates given by hand only.
    if (state == StateSwitched || state == StateDoneSwitched)
        return StateNow;
    if (state == StateDone)
        return StateNow;
    return state >= StateUserFar ? state - StateUserFar : state;
}

} // namespace

// A configured name is used only if it equals the one known dealer layout. Any other setting falls
// back to the standard sheet, so a mistyped name never reaches the layout loader.
QString DiagnosisLayout()
{
    const QString dealer = settings::prtIni().DiagnosisLayout();
    return dealer == settings::prtinit::kGroupDiagnosisLayout ? dealer : QStringLiteral("愛車診断");
}

// In both cases the paper is the layout name followed by 書, so paper and layout change together.
QString DiagnosisPaperName()
{
    return DiagnosisLayout() == QStringLiteral("愛車診断") ? QStringLiteral("愛車診断書")
                                                           : DiagnosisLayout() + QStringLiteral("書");
}

// Call this once the engine holds its final rows and choices: later changes to the job do not
// reach the returned sheet.
SkrSheet SkrSheet_Of(const SkrJob& job, const QString& plate, const QStringList& itemNames,
                     const QVariant& receptionDate)
{
    const SkrEngine& e = job.engine;
    const settings::PrtIniSettings& prt = settings::prtIni();
    SkrSheet s;
    s.dealer = DiagnosisLayout() != QStringLiteral("愛車診断");
    // The stored record decides whether a reception date prints at all, while the date printed is
    // the one handed in by the screen.
    s.receptionSet = Skr_StoredDate(job.customer.受付日[0]).isValid();
    s.receptionDate = receptionDate.toDate();
    s.name = job.customer.依頼者;
    s.address = job.customer.依頼者住所;
    s.phones = {job.phoneHome, QString(), QString()};
    s.plate = plate;
    s.vehicleNo = job.customer.車両No;
    s.chukoShinki = job.carId.startsWith(QStringLiteral("中古新規"));
    s.chukoPrint = settings::prt1Number(settings::prtinit::c1::kUsedNewPrint);
    s.model = job.model.型式;
    s.firstRegistration = Skr_StoredDate(job.vehicle.初度登録);
    // With this set the header prints the year of first registration and leaves the month item
    // empty.
    s.yearOnly = job.model.・種別 == 2 && job.vehicle.初度登録月無効 == 1;
    s.totalKm = QString::number(job.mileage);
    s.annualKm = e.annualKm;
    s.companies = prt.KirokuboCompany;
    s.judge = e.work.JudgeText;
    s.itemNames = itemNames;
    s.marks = e.itemMark;
    s.treatments = e.StateMarkText;
    s.wear = e.wear;
    for (int i = 0; i < 3; ++i)
        s.otherNames[size_t(i)] = job.kensa.その他点検名[size_t(i)];
    s.otherMarks = job.kensa.その他点検記号;
    // The kind is compared with 4 first, so MarkMode is not asked about a higher one.
    s.markWords = job.vehicle.記録簿 <= 4 && prt.MarkMode(job.vehicle.記録簿) != 0;
    // -1 stands for "nothing chosen" in condition, difficulty and vehicleClass. Without an annual
    // mileage or a condition there is no schedule block. The other two choices decide which
    // estimate columns print.
    s.serviceData = e.annualKm != 0 && e.condition >= 0;
    s.difficulty = e.difficulty >= 0;
    s.vehicleClass = e.vehicleClass >= 0;
    s.total = e.totalCaption;
    s.taxDisplay = e.settings.taxDisplay;
    for (int r = 0; r < e.partCount(); ++r) {
        const SkrPartRow& p = e.work.PartRow[r];
        // Rows left out here leave no gap on the paper, because Seibi_Prt counts the lines it
        // prints and not the grid rows.
        if (!e.grid.ticked(r) || !p.DueDate.isValid())
            continue;
        SkrSheetLine l;
        l.name = e.grid.at(ColName, r).toString();
        l.state = p.State;
        l.due = p.DueDate;
        l.labour = e.grid.number(ColLabour, r);
        l.time = e.grid.number(ColTime, r);
        l.cost = e.grid.number(ColPartCost, r);
        l.amount = e.grid.number(ColAmount, r);
        // Both forms of the count are kept: the cell's text is what prints, and the row's number
        // decides whether a decimal is shown.
        l.qtyText = e.grid.at(ColQty, r).toString();
        l.qty = p.Qty;
        s.lines << l;
    }
    return s;
}

// Item i puts its name at i - 1 and its mark at i + 2, so the third item fills entries 2 and 5. A
// name is cut to 16 characters.
std::array<QString, 6> Sonota_Set(const SkrSheet& s)
{
    std::array<QString, 6> t;
    for (int i = 1; i <= 3; ++i) {
        t[size_t(i - 1)] = s.otherNames[size_t(i - 1)].left(16);
        // A mark string shorter than three characters leaves the remaining mark entries empty.
        if (s.otherMarks.size() < i)
            continue;
        const QChar c = s.otherMarks.at(i - 1);
        const QString text = s.markWords ? print::wordOfCode(c, false) : print::markOfCode(c, false);
        // A code without a text prints as one blank, and a word is cut to its first character.
        t[size_t(i + 2)] = text.isEmpty() ? QStringLiteral(" ") : text.left(1);
    }
    return t;
}

void Header_Prt(const SkrSheet& s)
{
    print::Print_DrawStyle(0);
    print::Print_SetColor();
    if (s.receptionSet) {
        right(QStringLiteral("受付日(年)"), eraYear(s.receptionDate));
        right(QStringLiteral("受付日(月)"), QString::number(s.receptionDate.month()));
        right(QStringLiteral("受付日(日)"), QString::number(s.receptionDate.day()));
    }
    // A 中古新規 vehicle prints its customer's name and address only when the print setting is 1.
    const bool customer = !s.chukoShinki || s.chukoPrint == 1;
    if (customer) {
        const QString name = Text_SqueezeBlanks(s.name);
        // The dealer layout has a two-line name. Up to 15 characters stay on the single item,
        // while 16 are split into 14 and 2.
        if (s.dealer && name.size() >= 16) {
            plain(QStringLiteral("依頼者氏名1"), name.left(14));
            plain(QStringLiteral("依頼者氏名2"), name.mid(14));
        } else {
            plain(QStringLiteral("依頼者氏名"), name);
        }
        // The run is looked for in the stored text, before squeezing can shorten it. It marks
        // where the address was divided by hand and wins over the length limits.
        const int run = blankRun(s.address);
        const QString address = Text_SqueezeBlanks(s.address);
        // Limit and cut differ on the dealer layout: 15 characters still fit one line, but 16 are
        // split into 14 and 2. On the standard layout 26 are split into 25 and 1.
        const int limit = s.dealer ? 15 : 25;
        const int cut = s.dealer ? 14 : 25;
        if (run >= 0) {
            plain(QStringLiteral("依頼者住所1"), Text_SqueezeBlanks(s.address.left(run)));
            // Three characters are skipped, the length of the run found. With "AAA   BBB" the run
            // is at 3 and the second line starts at 6. Further blanks are left to the squeeze.
            plain(QStringLiteral("依頼者住所2"), Text_SqueezeBlanks(s.address.mid(run + 3)));
        } else if (address.size() > limit) {
            plain(QStringLiteral("依頼者住所1"), address.left(cut));
            plain(QStringLiteral("依頼者住所2"), address.mid(cut));
        } else {
            plain(QStringLiteral("依頼者住所"), address);
        }
    }
    plain(QStringLiteral("自宅電話"), s.phones[0]);
    plain(QStringLiteral("勤務先電話"), s.phones[1]);
    plain(QStringLiteral("FAX番号"), s.phones[2]);
    if (!s.chukoShinki) {
        if (s.dealer) {
            const QString no = Text_SqueezeBlanks(s.vehicleNo);
            // Text past the eighth character goes to the second item, which stays empty for a
            // shorter number.
            plain(QStringLiteral("車両登録番号1"), no.left(8));
            plain(QStringLiteral("車両登録番号2"), no.mid(8));
        } else {
            plain(QStringLiteral("車両登録番号"), s.plate);
        }
    }
    plain(QStringLiteral("車名"), s.carName);
    plain(QStringLiteral("型式"), s.model);
    if (s.firstRegistration.isValid()) {
        right(QStringLiteral("初度登録(年)"), eraYear(s.firstRegistration));
        if (!s.yearOnly)
            right(QStringLiteral("初度登録(月)"), QString::number(s.firstRegistration.month()));
    }
    right(QStringLiteral("走行距離"), s.totalKm);
    if (s.annualKm > 0)
        right(QStringLiteral("年間平均走行距離"), vb::Format(s.annualKm, s.annualFormat));
    for (int i = 0; i < 5; ++i)
        plain(QStringLiteral("会社名%1").arg(i + 1), s.companies.value(i));
}

void Sindan_Prt(const SkrSheet& s)
{
    print::Print_SetColor();
    // 31 is the size of the mark and treatment arrays, so names beyond it are not printed. Both
    // texts are copied to locals, which leaves the sheet unchanged whatever Print_Marks does with
    // them.
    for (int b = 0; b < s.itemNames.size() && b < 31; ++b) {
        QString mark = s.marks[size_t(b)];
        print::Print_Marks(s.itemNames[b], mark, false);
        QString treatment = s.treatments[size_t(b)];
        print::Print_Marks(s.itemNames[b] + QStringLiteral("(処置)"), treatment, false);
    }
    // The order must match the entries of `judge`, which are read by the same index.
    const char16_t* judges[] = {u"ＢＴ判定",   u"ＨＬＴ判定", u"ＳＳＴ判定",
                                u"ＳＭＴ判定", u"ＧＡＳ判定", u"ＨＯＮ判定"};
    for (int i = 0; i < 6; ++i)
        plain(QString::fromUtf16(judges[i]), s.judge[size_t(i)]);
    const char16_t* wheels[] = {u"(前左)", u"(前右)", u"(後左)", u"(後右)"};
    for (int i = 0; i < 4; ++i) {
        // Entries 0-3 of `wear` are the tyres and 4-7 the pads, in the wheel order above: rear
        // left reads tread 2 and pad 6. A value of zero or less leaves its item blank.
        const float pad = s.wear[size_t(4 + i)], tread = s.wear[size_t(i)];
        if (pad > 0)
            right(QStringLiteral("パッド残厚") + QString::fromUtf16(wheels[i]),
                  vb::Format(double(pad), QStringLiteral("#0.0")));
        if (tread > 0)
            right(QStringLiteral("タイヤ残溝") + QString::fromUtf16(wheels[i]),
                  vb::Format(double(tread), QStringLiteral("#0.0")));
    }
    const std::array<QString, 6> other = Sonota_Set(s);
    for (int i = 0; i < 3; ++i) {
        plain(QStringLiteral("その他の点検項目名称%1").arg(i + 1), other[size_t(i)]);
        plain(QStringLiteral("その他の点検項目記号%1").arg(i + 1), other[size_t(i + 3)]);
    }
}

void Seibi_Prt(const SkrSheet& s)
{
    // Verdicts and choices are both indexed by the shown state, 0 to 2. Any other state prints
    // neither.
    const QString verdicts[3] = {QStringLiteral("  合格  "), QStringLiteral(" 不合格"),
                                 QStringLiteral("合格見込")};
    const QString choices[3] = {QString(), QStringLiteral("今回整備"), QStringLiteral("後日整備")};
    int k = 0;
    for (const SkrSheetLine& l : s.lines) {
        // The first line stands at the item's own place, the third 8.4 lower.
        const float dy = k * kLinePitch;
        const int state = shownState(l.state);
        plain(QStringLiteral("診断結果"), l.name, dy);
        plain(QStringLiteral("診断結果判定"), state >= 0 && state <= 2 ? verdicts[state] : QString(), dy);
        plain(QStringLiteral("診断結果交換時期"),
              ImDate_Format(QVariant(l.due), QStringLiteral("ggg ee年mm月頃")), dy);
        plain(QStringLiteral("診断結果お客様の選択"), state >= 0 && state <= 2 ? choices[state] : QString(),
              dy);
        // Labour and time depend on the chosen difficulty, parts cost and count on the vehicle
        // class. The amount prints as soon as either is chosen.
        if (s.difficulty) {
            right(QStringLiteral("作業工賃"), vb::Format(l.labour, QStringLiteral("###,###")), dy);
            right(QStringLiteral("作業時間"), vb::Format(l.time, QStringLiteral("###")), dy);
        }
        if (s.vehicleClass) {
            right(QStringLiteral("部品代"), vb::Format(l.cost, QStringLiteral("###,###")), dy);
            // A count of 1.5 gives 15, remainder 5, and prints with a decimal; 4 gives 40,
            // remainder 0, and prints without a trailing point. Rounding comes first so that a
            // float just below a whole number is not taken for a fraction.
            const bool tenths = int(vb::Round(double(l.qty) * 10)) % 10 != 0;
            right(QStringLiteral("個数"),
                  vb::Format(vb::Val(l.qtyText), tenths ? QStringLiteral("##.#") : QStringLiteral("##")), dy);
        }
        if (s.difficulty || s.vehicleClass)
            right(QStringLiteral("見積金額"), vb::Format(l.amount, QStringLiteral("###,###")), dy);
        ++k;
    }
    if (!s.difficulty && !s.vehicleClass)
        return;
    right(QStringLiteral("見積合計金額"), s.total);
    if (s.taxDisplay == 0)
        plain(QStringLiteral("税込み"), QStringLiteral("(税込)"));
}

ScreenOutcome<> SkrFlow_Preview(const SkrSheet& sheet, printer::PrintDevice& preview)
{
    // The scope has to live until the sheet is finished, since Skr_SheetPrint draws on whatever
    // target is current.
    const print::PrintTargetScope target(&preview);
    return ScreenOutcome<>::closeWhen(Skr_SheetPrint(sheet) != SheetPrinted::Printed);
}

SheetPrinted Skr_SheetPrint(const SkrSheet& s)
{
    try {
        print::Layout_Load(DiagnosisLayout(), false);
    } catch (const print::LayoutError&) {
        // A missing layout prints the sheet's paper without items; the print routines skip them.
    }
    // Leaving here comes before any drawing, so no document has to be ended.
    if (!print::Printer_Select(13, DiagnosisPaperName(), 0, 0))
        return SheetPrinted::NoPrinter;
    print::PrintState& ps = print::printState();
    // The offsets are set on every print because the print state is shared and may still hold
    // those of the other target. The preview uses fixed values, the printer the configured form
    // position, with X at the higher index.
    if (ps.PrtPreview != 0) {
        ps.PrtOfsX = 1.5f;
        ps.PrtOfsY = -3.6f;
    } else {
        ps.PrtOfsX = settings::prtIni().FormPos[17];
        ps.PrtOfsY = settings::prtIni().FormPos[16];
    }
    Header_Prt(s);
    // The dealer sheet gets its diagnosis block even without service data.
    if (s.dealer || s.serviceData)
        Sindan_Prt(s);
    if (s.serviceData) {
        Seibi_Prt(s);
    } else if (!s.dealer) {
        const char16_t* items[] = {u"ＢＴ判定",   u"ＳＭＴ判定", u"ＳＳＴ判定",
                                   u"ＨＬＴ判定", u"ＧＡＳ判定", u"ＨＯＮ判定"};
        // Maps each item to its entry in `judge`, since this list is in another order: the second
        // item, ＳＭＴ判定, reads entry 3. The pairs are the same as in Sindan_Prt.
        const int entry[] = {0, 3, 2, 1, 4, 5};
        for (int i = 0; i < 6; ++i)
            plain(QString::fromUtf16(items[i]), s.judge[size_t(entry[i])]);
    }
    return print::Print_EndDoc() ? SheetPrinted::Printed : SheetPrinted::NotDelivered;
}

// `markPrinted` runs only after a delivered print, so a failed one stays unmarked. NoPrinter is
// passed over without a message here.
void SheetPrinted_Report(SheetPrinted printed, const QString& sheet, const QString& title,
                         const std::function<DbResult()>& markPrinted)
{
    if (printed == SheetPrinted::NotDelivered)
        Msg_Exclamation(sheet + QStringLiteral("をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"),
                        title);
    else if (printed == SheetPrinted::Printed && markPrinted() != DbOk)
        Msg_Exclamation(sheet + QStringLiteral("は印字しましたが印字済みの記録ができませんでした｡"), title);
}

} // namespace lm::service
