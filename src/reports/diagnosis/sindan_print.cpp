/*
 * Prints the diagnosis sheet from a loaded SindanJob and a SindanSheet that joins it with settings
 * and screen texts. SindanSheet::current fills in the settings and the job pointer; the caller
 * adds the rest before Sindan_SheetPrint runs. That function loads the layout, picks the printer
 * and sets the offsets in the shared print state, in this order, then prints the header and, for
 * body kind 0 only, the marks, line results and parts. Texts are addressed by item name, so they
 * depend on the layout loaded at that moment. vintraMode decides the header style and some of the
 * body's items.
 */
#include "reports/diagnosis/sindan_print.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "base/text_helpers.h"
#include "platform/vb/vb.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "print/skr_marks.h"
#include "recordbook/book_print.h"
#include "reports/diagnosis/vintra_header.h"
#include "reports/diagnosis/vintra_sheets.h"
#include "service/engine/skr_engine.h"
#include "settings/mesinit_settings.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"

#include <cmath>

namespace lm::reports
{

namespace
{

using recordbook::chars;
using recordbook::clip;
using recordbook::right;

const QString kNone = QStringLiteral("------");

// The header's way of printing a text at an item: fitted to the item's width (the older family's
// stationery) or whole.
void put(bool fitted, const QString& item, const QString& text)
{
    if (fitted)
        print::Print_ItemFit(item, text, false);
    else
        clip(item, text);
}

// A text on its item when it fits there, else over the item's two numbered lines.
void fitOneOrTwo(const QString& item, const QString& text)
{
    // This first call is a trial: if it gives back the whole text, the single item is enough.
    if (print::Print_ItemFit(item, text, true) == text) {
        print::Print_ItemFit(item, text, false);
        return;
    }
    print::Print_ItemFit(item + QStringLiteral("2"),
                         print::Print_ItemFit(item + QStringLiteral("1"), text, false), false);
}

// The year is the era year while month and day are plain numbers, and a false flag leaves its item
// untouched. d must be valid, which the callers check.
void eraParts(const QString& stem, const QDate& d, bool month, bool day)
{
    right(stem + QStringLiteral("(年)"), Wareki_Format(d, QStringLiteral("e")));
    if (month)
        right(stem + QStringLiteral("(月)"), QString::number(d.month()));
    if (day)
        right(stem + QStringLiteral("(日)"), QString::number(d.day()));
}

void plainRequester(const SindanSheet& s)
{
    const KokyakuRec& c = s.job->customer;
    const QString name = s.requester ? c.依頼者 : c.使用者;
    const QString address = s.requester ? c.依頼者住所 : c.使用者住所;
    clip(QStringLiteral("依頼者氏名"), Text_SqueezeBlanks(name));
    if (const int p = recordbook::tripleBlankAt(address); p > 0) {
        clip(QStringLiteral("依頼者住所1"), Text_SqueezeBlanks(address.left(p - 1)));
        clip(QStringLiteral("依頼者住所2"), Text_SqueezeBlanks(address.right(address.size() - p - 1)));
        return;
    }
    const QString sq = Text_SqueezeBlanks(address);
    // Length is counted after squeezing: 25 characters stay on the single item, 26 are split into
    // 25 and 1.
    if (sq.size() < 26) {
        clip(QStringLiteral("依頼者住所"), sq);
    } else {
        clip(QStringLiteral("依頼者住所1"), sq.left(25));
        clip(QStringLiteral("依頼者住所2"), sq.mid(25));
    }
}

// Whether a line test of the completion set was measured (its state 1 or 2).
bool measured(const KensaRec& k, int shift)
{
    // Each test has two bits in the judgement word. With shift 2, 0x8 gives 2 and counts as
    // measured, while 0xC gives 3 and does not; 0 does not either.
    const uint32_t state = (uint32_t(k.判定[1]) >> shift) & 3u;
    return state == 1 || state == 2;
}

QString f(int pattern, double v)
{
    return FormatPattern(pattern, v);
}

void marksAndJudgements(const SindanSheet& s)
{
    const SindanJob& j = *s.job;
    const bool results = (uint32_t(j.index.進捗状況1) & print::prog1::MaintResults) != 0;
    QVector<print::SkrMarkItem> items;
    std::array<print::SkrExtraItem, 3> extras;
    print::Skr_LoadMarkTable(j.vehicle, j.kensa, results ? j.kensa.整備結果 : j.kensa.入検目視, items,
                             extras);
    for (int i = 0; i < items.size() && i < 50; ++i) {
        QString mark = items[i].mark;
        print::Print_Marks(items[i].name, mark, false);
    }
    if (s.vintraMode == 1)
        clip(QStringLiteral("＝＝＝＝"), QStringLiteral("〓〓〓〓"));
    // JudgeText has its own order, not that of these lines: 1 is the headlamp text and 3 the
    // speedometer's, so index and item belong together.
    const std::array<QString, 6>& t = j.work.JudgeText;
    clip(QStringLiteral("ＢＴ判定"), t[0]);
    clip(QStringLiteral("ＳＭＴ判定"), t[3]);
    clip(QStringLiteral("ＳＳＴ判定"), t[2]);
    clip(QStringLiteral("ＨＬＴ判定"), t[1]);
    clip(QStringLiteral("ＧＡＳ判定"), t[4]);
    clip(QStringLiteral("ＨＯＮ判定"), t[5]);
    const char16_t* wearItems[8] = {u"タイヤ残溝(前左)", u"タイヤ残溝(前右)", u"タイヤ残溝(後左)",
                                    u"タイヤ残溝(後右)", u"パッド残厚(前左)", u"パッド残厚(前右)",
                                    u"パッド残厚(後左)", u"パッド残厚(後右)"};
    // The item names follow the order of Sindan_Wear, and pads are printed ahead of tyres. A box
    // at 0 prints nothing rather than 0.0.
    for (int i : {4, 5, 6, 7, 0, 1, 2, 3})
        if (s.wear[size_t(i)] > 0)
            right(QString::fromUtf16(wearItems[i]), vb::Format(s.wear[size_t(i)], QStringLiteral("#0.0")));
    if (s.vintraMode != 0) {
        clip(QStringLiteral("左欄記号の説明"), kVintraMarkLegend);
    } else {
        for (int k = 1; k <= 3; ++k) {
            clip(QStringLiteral("その他の点検項目名称%1").arg(k), extras[size_t(k - 1)].name);
            clip(QStringLiteral("その他の点検項目記号%1").arg(k), extras[size_t(k - 1)].mark);
        }
    }
}

void lineResults(const SindanSheet& s)
{
    const SindanJob& j = *s.job;
    const KensaRec& k = j.kensa;
    const SindanValues& v = j.values;
    const size_t set = size_t(j.stage == 0 ? 0 : 1);
    // A test that was not measured leaves its items blank. The sign becomes a word and the number
    // loses it: -2.5 prints OUT with 2.5, and 0 prints no word.
    if (measured(k, 0)) {
        if (v.ssValue > 0)
            clip(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(文字)"), QStringLiteral("IN"));
        else if (v.ssValue < 0)
            clip(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(文字)"), QStringLiteral("OUT"));
        right(QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ(1軸)"), f(1, std::fabs(v.ssValue)));
    }
    if (measured(k, 2)) {
        const int p = j.brakeUnit == 0 ? 1 : s.brakeNDecimals == 0 ? 7 : 10;
        const std::pair<const char16_t*, QString> rows[] = {
            {u"前々軸制動力(右)", f(0, v.btFrontR)},
            {u"前々軸制動力(左)", f(0, v.btFrontL)},
            {u"前々軸制動力(差)", f(0, v.btFrontDiff)},
            {u"前々軸制動力(差%)", f(p, v.btFrontDiffPct)},
            {u"前々軸重", f(0, double(j.model.前前軸重) + 55)},
            {u"前々軸制動力(軸重%)", f(p, v.btFrontAxlePct)},
            {u"後々軸制動力(右)", f(0, v.btRearR)},
            {u"後々軸制動力(左)", f(0, v.btRearL)},
            {u"後々軸制動力(差)", f(0, v.btRearDiff)},
            {u"後々軸制動力(差%)", f(p, v.btRearDiffPct)},
            {u"後々軸重", f(0, j.model.後後軸重)},
            {u"後々軸制動力(軸重%)", f(p, v.btRearAxlePct)},
            {u"制動力(手動)", f(0, v.btHand)},
            {u"制動力(手動%)", f(p, v.btHandPct)},
        };
        for (const auto& [item, text] : rows)
            right(QString::fromUtf16(item), text);
    }
    if (measured(k, 8))
        right(QStringLiteral("速度計の誤差"), f(1, v.smtError));
    if (measured(k, 12)) {
        const auto upDown = [](float d) {
            return d > 0 ? QStringLiteral("上") : d < 0 ? QStringLiteral("下") : QString();
        };
        const auto leftRight = [](float d) {
            return d > 0 ? QStringLiteral("左") : d < 0 ? QStringLiteral("右") : QString();
        };
        clip(QStringLiteral("光軸(右－上下)(文字)"), upDown(v.hltRightUD));
        clip(QStringLiteral("光軸(左－上下)(文字)"), upDown(v.hltLeftUD));
        right(QStringLiteral("光軸(右－上下)"), f(1, std::fabs(v.hltRightUD)));
        right(QStringLiteral("光軸(左－上下)"), f(1, std::fabs(v.hltLeftUD)));
        clip(QStringLiteral("光軸(右－左右)(文字)"), leftRight(v.hltRightLR));
        clip(QStringLiteral("光軸(左－左右)(文字)"), leftRight(v.hltLeftLR));
        right(QStringLiteral("光軸(右－左右)"), f(1, std::fabs(v.hltRightLR)));
        right(QStringLiteral("光軸(左－左右)"), f(1, std::fabs(v.hltLeftLR)));
        // Stored intensities are multiplied by 100 for the sheet: 150 becomes 15000. Place 1 is
        // right and 2 left.
        right(QStringLiteral("光度(右－主灯)"), f(0, double(k.HLT光度[set][1]) * 100));
        right(QStringLiteral("光度(左－主灯)"), f(0, double(k.HLT光度[set][2]) * 100));
        // Top bits 10 and 11 both name the dipped beam, 11 adds the cut-off text, and 00 and 01
        // name the main beam.
        if (v.judgeTopBits == 0x80000000u || v.judgeTopBits == 0xC0000000u) {
            clip(QStringLiteral("Ｈ測定方法"), QStringLiteral("すれ違い灯"));
            if (v.judgeTopBits == 0xC0000000u)
                clip(QStringLiteral("カットオフ"), QStringLiteral("ｶｯﾄｵﾌなし"));
        } else {
            clip(QStringLiteral("Ｈ測定方法"), QStringLiteral("走行灯"));
        }
    }
    const int engine = j.model.・エンジン;
    const auto among = [engine](std::initializer_list<int> kinds) {
        for (int e : kinds)
            if (engine == e)
                return true;
        return false;
    };
    // The order of the cases matters: a vehicle with 排気量kw 1 gets dashes even if its engine kind
    // is in a list below. Kinds 0 to 12 are all covered; any other kind prints nothing here.
    if (j.model.排気量kw == 1 || engine == 9) {
        right(QStringLiteral("ＣＯ"), kNone);
        right(QStringLiteral("ＨＣ"), kNone);
    } else if (among({0, 1, 2, 5, 6, 7})) {
        if (measured(k, 10)) {
            right(QStringLiteral("ＣＯ"), f(2, k.CO[set]));
            right(QStringLiteral("ＨＣ"), f(0, k.HC[set]));
        }
    } else if (among({3, 4, 8, 10, 11, 12})) {
        right(QStringLiteral("ＣＯ"), kNone);
        right(QStringLiteral("ＨＣ"), kNone);
        const int pattern = s.smokeAvgDisp == 1 ? 8 : 1;
        QString smoke;
        // With smokeMeter 0 the state unpacked by the load decides: 1 prints the visual text, 2
        // the measured 黒煙濃度, and any other leaves the text empty. Otherwise 黒煙値 of the shown set
        // is printed, if its test was measured.
        if (s.smokeMeter == 0) {
            if (j.measKeySt[5] == 1)
                smoke = QStringLiteral("黒煙(視認)：") + s.smokeVisualText;
            else if (j.measKeySt[5] == 2)
                smoke = QStringLiteral("黒煙(計測)：") + f(pattern, k.黒煙濃度) + u'%';
        } else if (measured(k, 10)) {
            smoke = QStringLiteral("黒煙(計測)：") + f(pattern, k.黒煙値[set]) + u'%';
        }
        right(QStringLiteral("ＤＳ"), smoke);
    }
}

void replacedParts(const SindanJob& j)
{
    // Nothing is printed until the visit's parts bit is set, even if the list has entries.
    if ((uint32_t(j.index.進捗状況1) & print::prog1::Parts) == 0)
        return;
    for (int n = 1; n <= 25 && n <= j.partsList.size(); ++n) {
        int at = 0;
        // An item the layout lacks is skipped and the next one tried, so a layout with fewer than
        // 25 lines works; parts without an item are not printed.
        if (!print::Layout_FindItem(QStringLiteral("部品名(%1)").arg(n), at))
            continue;
        // Kept to its 80 mm, set smaller before it is cut and the cut named.
        print::Print_ItemFitted(QStringLiteral("部品名(%1)").arg(n), j.partsList[n - 1].text, 80);
        if (vb::Val(j.partsList[n - 1].quantity) > 0)
            right(QStringLiteral("部品数量(%1)").arg(n), j.partsList[n - 1].quantity);
    }
}

} // namespace

// The sheet keeps a pointer, so job must outlive it. Plate, phones, wear values, mechanics and the
// annual distance are not set here and have to be filled in by the caller.
SindanSheet SindanSheet::current(const SindanJob& job)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const settings::MesIniSettings& mes = settings::mesIni();
    SindanSheet s;
    s.job = &job;
    s.vintraMode = p.VintraMode();
    s.chukoShinki = job.carId.startsWith(QStringLiteral("中古新規"));
    s.chukoShinkiPrint = p.cond1.I[settings::prtinit::c1::kUsedNewPrint];
    s.stdSheetFlag = p.cond4.I[settings::prtinit::c4::kStandardSheet];
    s.companies = p.KirokuboCompany;
    s.smokeVisualText = p.cond1.S[settings::prtinit::c1::kDieselVisualText];
    s.brakeNDecimals = mes.BrakeNDecimals;
    s.smokeMeter = mes.SmokeTester;
    s.smokeAvgDisp = mes.SmokeAverageDisplay;
    return s;
}

// Modes 0 and 2 print the plain header. Mode 2 still gets the mark legend, since
// marksAndJudgements only asks for a mode other than 0.
bool Sindan_FittedHeader(int vintraMode)
{
    return vintraMode != 0 && vintraMode != 2;
}

void Header_Prt(const SindanSheet& s)
{
    const SindanJob& j = *s.job;
    const bool fitted = Sindan_FittedHeader(s.vintraMode);
    print::Print_SetColor();
    if (const QDate d = service::Skr_StoredDate(j.customer.受付日[0]); d.isValid())
        eraParts(QStringLiteral("受付日"), d, true, true);
    // A 中古新規 vehicle prints the requester only when the setting is 1, and further down its plate
    // is never printed.
    if (!s.chukoShinki || s.chukoShinkiPrint == 1) {
        if (fitted)
            Vintra_RequesterBlock(j.customer.依頼者, j.customer.依頼者住所);
        else
            plainRequester(s);
    }
    put(fitted, QStringLiteral("自宅電話"), s.phones[0]);
    put(fitted, QStringLiteral("勤務先電話"), s.phones[1]);
    put(fitted, QStringLiteral("FAX番号"), s.phones[2]);
    if (!s.chukoShinki)
        put(fitted, QStringLiteral("車両登録番号"), s.plate);
    if (fitted) {
        fitOneOrTwo(QStringLiteral("車名"), s.carName);
        fitOneOrTwo(QStringLiteral("型式"), s.model);
    } else {
        clip(QStringLiteral("車名"), s.carName);
        clip(QStringLiteral("型式"), s.model);
    }
    // The month is dropped only when it is flagged invalid and 種別 is 2; the day is never printed.
    if (const QDate d = service::Skr_StoredDate(j.vehicle.初度登録); d.isValid())
        eraParts(QStringLiteral("初度登録"), d, !(j.vehicle.初度登録月無効 != 0 && j.model.・種別 == 2),
                 false);
    right(QStringLiteral("走行距離"), s.totalKm);
    if (s.annual > 0)
        right(QStringLiteral("年間平均走行距離"), vb::Format(s.annual, s.annualFormat));
    for (int i = 0; i < (fitted ? 4 : 5); ++i)
        put(fitted, QStringLiteral("会社名%1").arg(i + 1), s.companies.value(i));
    if (fitted)
        return;
    clip(QStringLiteral("車台番号"), s.chassis);
    if (s.mechanicShown) {
        QString text;
        for (int i = 0; i < 3; ++i)
            text += s.mechanics[size_t(i)] + s.mechanicTags[size_t(i)];
        if (s.stdSheetFlag == 1)
            text = QStringLiteral("（ メカニック名 ： ") + text + QStringLiteral(" ）");
        clip(QStringLiteral("メカニック名"), text);
    }
}

void Sindan_Prt(const SindanSheet& s)
{
    print::Print_SetColor();
    marksAndJudgements(s);
    lineResults(s);
    replacedParts(*s.job);
}

service::SheetPrinted Sindan_SheetPrint(const SindanSheet& s)
{
    const SindanJob& j = *s.job;
    try {
        print::Layout_Load(j.layout, false);
    } catch (const print::LayoutError&) {
        // The layout was checked when the screen opened; a file gone since prints nothing at its items.
    }
    if (!print::Printer_Select(13, j.paper, 0, 0))
        return service::SheetPrinted::NoPrinter;
    print::PrintState& ps = print::printState();
    // The preview has fixed offsets; on paper they come from the settings, where place 17 is X and
    // 16 is Y.
    if (ps.PrtPreview != 0) {
        ps.PrtOfsX = 1.5f;
        ps.PrtOfsY = -3.6f;
    } else {
        ps.PrtOfsX = settings::prtIni().FormPos[17];
        ps.PrtOfsY = settings::prtIni().FormPos[16];
    }
    Header_Prt(s);
    if (j.bodyNo == 0) {
        // Database errors are caught for the body alone. The header has already been printed by
        // then, so the whole document is aborted before the message is shown.
        try {
            Sindan_Prt(s);
        } catch (const DbError& e) {
            print::Print_AbortDoc();
            Msg_Critical(QStringLiteral("ﾌｧｲﾙ[") + e.description() + QStringLiteral("]が見つかりません｡"),
                         QStringLiteral("愛車診断書印字"));
            return service::SheetPrinted::NotDelivered;
        }
    }
    return print::Print_EndDoc() ? service::SheetPrinted::Printed : service::SheetPrinted::NotDelivered;
}

} // namespace lm::reports
