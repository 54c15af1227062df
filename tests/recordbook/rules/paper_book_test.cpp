// The record books on paper: every shipped layout of every use class and regulation edition, with the job's
// values at their widest (names, addresses, numbers, every mark, the completion results, a full parts column)
// and with the job empty, printed through the recording target on the paper of the record book, with no text
// over another, over a rule or off the paper.

#include "print/box_limits.h"
#include "print/kiroku_style.h"
#include "print/layout_set.h"
#include "print/print_cuts.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "recordbook/book_fixture.h"
#include "recordbook/book_unfilled.h"
#include "recordbook/certificate_line.h"
#include "recordbook/completion_run.h"
#include "recordbook/parts_list.h"
#include "recordbook/parts_slip.h"
#include "recordbook/periodic_sheet.h"
#include "recordbook/print_selection.h"
#include "recordbook/vehicle_sections.h"
#include "settings/mesinit_settings.h"
#include "settings/paper_sizes.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "store/kensa_timings.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_widest.h"
#include "support/print_watch.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

// The texts the print makes itself from a date or a setting (the bracketed copies of the inspection date,
// the last application date with its words, the written-out displacement unit, a trailer axle's brake
// ratio unit, the certificate's issue number at the eight digits its box takes, the first registration's
// era and month) and its fixed words and marks (a lock's "ﾛｯｸ", the two-differential "走行ﾃｽﾄ", the
// tractor's "不要" and "機能確認済", the opacity standard line, a fuel's own name), the kind's name of its
// code list ("該当なし") and the car name with the model at their masters' widest: its item holds them
// whole at their widest, so none of them is ever cut.
::testing::AssertionResult OwnTextsWhole(const QString& document)
{
    static const QStringList stems = {
        QStringLiteral("検査年月日"),      QStringLiteral("最終検査申請日"), QStringLiteral("総排気量("),
        QStringLiteral("保安基準適合証№"), QStringLiteral("初度登録("),      QStringLiteral("ブレーキロック"),
        QStringLiteral("2ﾃﾞﾌ車("),         QStringLiteral("ﾄﾗｸﾀNR装置"),     QStringLiteral("オパシ基準値"),
        QStringLiteral("燃料("),           QStringLiteral("種別"),           QStringLiteral("車名と型式")};
    QStringList cut;
    for (const print::PrintCut& c : print::PrintCuts_Noted())
        if (c.item.endsWith(QStringLiteral("軸制動力(%)")) ||
            std::any_of(stems.begin(), stems.end(), [&](const QString& s) { return c.item.startsWith(s); }) ||
            // The staff names at the widest their master takes: the chief and the three inspectors whole
            // (joined by 「、」 on one line, or a name a line).
            c.item == QStringLiteral("整備主任者") || c.item == QStringLiteral("検査員") ||
            c.item == QStringLiteral("検査員2") || c.item == QStringLiteral("検査員3"))
            cut << QStringLiteral("%1 printed %2 of %3").arg(c.item, c.printed, c.value);
    if (cut.isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << document.toStdString() << ": " << cut.join(u'\n').toStdString();
}

const char* const kUses[5] = {"乗用", "貨物", "事業用", "二輪", "トレーラー"};

// A record book: layout (KirokuboKind), use class and regulation edition (2 to 4).
struct BookCase {
    int layout, use, version;
};
std::vector<BookCase> everyBook();

class BookPaper : public test::BookFixture, public ::testing::WithParamInterface<std::tuple<BookCase, bool>>
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        test::PaperTables_Defaults();
    }
    // The book's layout, or with `sheet` ("点検") its periodic-inspection sheet.
    static QString layoutOf(const BookCase& c, const QString& sheet = {})
    {
        const char* editions[5] = {"", "", "(2007)", "(2018)", "(2021)"};
        return QStringLiteral("記録簿(") + QString::fromUtf8(kUses[c.use]) + u')' +
               print::kirokuVariantWord(c.layout) + sheet + QString::fromUtf8(editions[c.version]);
    }
    // The book of the case at its widest, opened on a new page; its layout's name.
    QString openWidest(const BookCase& c)
    {
        choose(c, true);
        const QString layout = layoutOf(c);
        rec.abortDoc();
        open(layout);
        return layout;
    }
    // The book of the case with every sheet ticked, and at its widest when `full`.
    void choose(const BookCase& c, bool full)
    {
        ctx.settings.KirokuboKind = c.layout;
        ctx.settings.KirokuboVersion = c.version;
        ctx.sharyo.記録簿 = uint8_t(c.use);
        ctx.controls.SSCheck0 = {true, true, true, true, true, true};
        if (full)
            widest();
    }
    void widest()
    {
        test::PaperWidest_Contact(ctx.kokyaku);
        ctx.kokyaku.受付店舗 = test::PaperWide(20);
        ctx.sharyo.車台番号 = QString(20, u'W');
        ctx.sharyo.初度登録 = QDateTime(QDate(2028, 12, 1), QTime());
        ctx.sharyo.交付日 = QDateTime(QDate(2028, 12, 28), QTime());
        ctx.sharyo.走行距離[0] = ctx.sharyo.走行距離[1] = 999999;
        ctx.RegNoText = QStringLiteral("尾張小牧 330 あ 12-34");
        ctx.CarNameText = test::PaperWidest(print::Box::CarName);
        ctx.KindName = ctx.UseName = ctx.FuelName = ctx.PrivBizName = test::PaperWide(4);
        ctx.BodyShapeName = test::PaperWidest(print::Box::BodyShape);
        test::PaperWidest_Model(ctx.carModel);
        ctx.kensa.入検目視 = ctx.kensa.整備結果 = QString(140, QChar(u'ﾚ'));
        ctx.kensa.OBD診断入検目視 = ctx.kensa.OBD診断整備結果 = QStringLiteral("ﾚ");
        ctx.kensa.点検日 = QDateTime(QDate(2028, 12, 28), QTime());
        test::PaperWidest_Checks(ctx.kensa);
        for (int r = 0; r < 60; ++r) {
            ctx.sagyo.区分[size_t(r)] = QStringLiteral("C");
            ctx.sagyo.指示名[size_t(r)] = test::PaperWidest(print::Box::WorkName);
        }
        ctx.controls.Combo1 = {test::PaperWide(10), test::PaperWide(10), test::PaperWide(10),
                               test::PaperWide(10)};
        // Each date of its own, so that a date cut to its room is told from another drawn whole.
        for (size_t d = 0; d < ctx.controls.imDate1.size(); ++d)
            ctx.controls.imDate1[d].Value = QDate(2028, 12, 28 - 2 * int(d));
        ctx.controls.ImNumber1[0].Value = ctx.controls.ImNumber1[1].Value = 999999;
        ctx.controls.imText1_0 = test::PaperWidest(print::Box::OrderNumber);
        ctx.controls.imText2 = test::PaperWide(30);
        ctx.controls.imText1_1 = QString(13, u'8');
        ctx.settings.KirokuboCompany = test::PaperWidestLines(print::Box::BookCompany);
        for (int k = 0; k < 5; ++k) {
            ctx.settings.RequestLines[size_t(k)] = test::PaperWidestLines(print::Box::BookRequestLines);
            ctx.settings.RemarkLines[size_t(k)] = test::PaperWidestLines(print::Box::BookRemarkLines);
        }
        ctx.sharyo.適合証交付番号 = 99999999;
        ctx.LastIssueNo = 99999999;
        // The expiry in the remarks column's first line with every remark line filled (2007 and 2021),
        // in the margin (2018).
        ctx.settings.ExpiryPlace = ctx.settings.KirokuboVersion == 3 ? 0 : 1;
        // The completion part with its inspectors and every visual mark of the completion inspection.
        ctx.completion.InspectorPrint = 1;
        ctx.index.進捗状況1 = int32_t(uint32_t(ctx.index.進捗状況1) | 0x40u);
        ctx.kensa.完検目視 = QString(23, QChar(u'$'));
    }
    // The completion part at its widest: every group judged, every force, lamp, speed, noise and smoke
    // reading at its largest, every lock and box ticked.
    void completionWidest()
    {
        KensaRec& k = ctx.kensa;
        for (int g = VgSideSlip; g <= VgHeadlamp; ++g)
            Verdict_Set(k.判定[1], g, 1, 1);
        Verdict_SetBeam(k.判定[1], 1);
        for (size_t a = 0; a < 4; ++a) {
            k.BT右[1][a] = k.BT左[1][a] = 9999;
            k.BT差[1][a] = 999;
        }
        k.BT駐車[1] = k.BT分離[1] = 9999;
        k.HLT光度[1] = {9999, 9999, 9999, 9999};
        k.HLT上下[1] = {-99.9f, 99.9f, -99.9f, 99.9f};
        k.HLT左右[1] = {-99.9f, 99.9f, -99.9f, 99.9f};
        k.SMT[1] = 99.9f;
        k.SMT表示灯[1] = 99.9f;
        k.CO[1] = 9.99f;
        k.HC[1] = 9999;
        k.黒煙値[1] = 99;
        k.指示針 = 99.9f;
        k.警音器 = k.定常騒音 = k.排気騒音 = 999;
        k.黒煙濃度 = 99;
        k.黒煙1回目 = k.黒煙2回目 = k.黒煙3回目 = 99;
        for (std::array<QString, 2>* o : {&k.オパシ1回目, &k.オパシ2回目, &k.オパシ3回目, &k.オパシ平均})
            (*o)[1] = QStringLiteral("9.99");
        k.測定キー = int32_t(0xFFFF);
        k.補助前照灯 = 3;
        k.ブレーキロック.fill(1);
        k.HLT_OVS.fill(1);
        k.右灯高さ = k.左灯高さ = 999;
        // The tread of every tyre, inner and outer, and the lining of every wheel.
        k.タイヤ溝.fill(99.9f);
        k.パッド残り.fill(99.9f);
        ctx.controls.SSCheck1.fill(true);
        ctx.controls.SSFrame1_17Enabled = ctx.controls.SSFrame1_18Enabled = true;
        ctx.controls.SSOption3 = ctx.controls.SSOption4 = 0;
        ctx.controls.imDate1[3].Enabled = ctx.controls.imDate1[4].Enabled = true;
    }
    // Prints every section of the book the case names on the open document.
    void printBook(const BookCase& c, int partsLines = 60)
    {
        Print_Nuke(ctx);
        Print_HotekiNo(ctx);
        Print_Kake(ctx);
        BuhinRec parts;
        for (int r = 0; r < partsLines; ++r) {
            parts.区分[size_t(r)] = QStringLiteral("A");
            parts.部品名[size_t(r)] = test::PaperWidest(print::Box::PartName);
            parts.数量[size_t(r)] = 99.9f;
        }
        // The column of the job's inspection and the sheet kinds it prints with.
        PartsColumn col;
        col.layout = c.layout;
        col.bookKind = c.use;
        col.inspectKind = ctx.sharyo.検査;
        col.kinds = {ctx.settings.SheetKind, ctx.settings.OtherSheetKind};
        col.limit = PartsLineLimit_For(c.layout, c.version, col.inspectKind, col.kinds)[size_t(c.use)];
        // With the strike lines the shop's setting draws over the first four parts lines.
        col.strikeLines = true;
        PartsList list = PartsList_Build(parts, col.limit);
        Print_Parts1(list, col);
    }
    // The dates of the job the print drew an item of (`drawn`): the expiry, the next check, the
    // maintenance and the last application.
    static QVector<QDate> bookDates(const RecordBookContext& x, const QSet<QString>& drawn)
    {
        const std::pair<QDate, QString> dates[] = {
            {x.controls.imDate1[1].Value, QStringLiteral("有効期間満了日")},
            {x.controls.imDate1[4].Value, QStringLiteral("次回点検")},
            {x.controls.imDate1[2].Value, QStringLiteral("整備日")},
            {x.kensa.最終検査申請日.date(), QStringLiteral("最終検査申請日")}};
        QVector<QDate> out;
        for (const auto& [date, stem] : dates)
            if (std::any_of(drawn.begin(), drawn.end(), [&](const QString& n) { return n.startsWith(stem); }))
                out.append(date);
        return out;
    }
    // A change to the widest job that reaches the items only some jobs print.
    using BookFill = std::function<void(RecordBookContext&)>;
    // The book's widest job from `fresh` with its completion part at its widest, changed by `fill` and
    // then by `adjust`, printed on `layout`: kept clean, each value that starts left of its item in its room.
    void printFill(const RecordBookContext& fresh, const BookCase& c, const BookFill& fill,
                   const QString& layout, test::DrawnItems& drawn, const QString& run,
                   const BookFill& adjust = {}, int partsLines = 60)
    {
        ctx = fresh;
        choose(c, true);
        completionWidest();
        fill(ctx);
        if (adjust)
            adjust(ctx);
        rec.abortDoc();
        open(layout);
        printBook(c, partsLines);
        EXPECT_TRUE(test::PaperIsClean(rec, layout + run));
        EXPECT_TRUE(OwnTextsWhole(layout + run));
        EXPECT_TRUE(test::ValuesKeepToTheirRoom(drawn, rec.pages(), layout, ctx.dataDir))
            << (layout + run).toStdString();
        drawn.clearTexts();
    }
    static std::vector<BookFill> bookFills()
    {
        std::vector<BookFill> fills;
        // Eight vehicles between them: each size class, use, fuel and private or business use; the era
        // in no form, in letters and in kanji; kg and N; a trailer, a tractor and a motorcycle; the
        // model's second values; short and long names; the fuel tanks or the その他 text over one, two
        // and three lines; the customer body's own items; the settings' request lines.
        for (int k = 0; k < 8; ++k)
            fills.push_back([k](RecordBookContext& x) {
                static const char* const kinds[4] = {"普通", "小型", "軽", "大特"};
                static const char* const uses[5] = {"乗用", "貨物", "特種", "乗合", "幼児専用"};
                static const struct {
                    int code;
                    const char* name;
                } fuels[8] = {{0, "ガソリン"},   {1, "軽油"}, {2, "LPG"},    {4, "CNG"},
                              {5, "メタノール"}, {6, "電気"}, {3, "その他"}, {9, "該当なし"}};
                BookSettings& b = x.settings;
                CarModelRec& m = x.carModel;
                x.KindName = QString::fromUtf8(kinds[k % 4]);
                x.UseName = QString::fromUtf8(uses[k % 5]);
                // (The trailer, k 3, strikes its fuel: it takes 電気, which the kW engine also marks.)
                const int fuel = k == 3 ? 5 : k == 5 ? 3 : k;
                m.・燃料種類 = uint8_t(fuels[fuel].code);
                x.FuelName = QString::fromUtf8(fuels[fuel].name);
                x.sharyo.自事 = uint8_t(k % 2);
                b.EraPrint = k % 3 == 0 ? 0 : 1;
                b.EraPrintMode = k % 3 == 2 ? 1 : 0;
                // N on the weighed axles only (the line measures in the unit the record holds; the limit
                // beside an axle of unknown weight has a test of its own in either unit). The line's own
                // setting holds the other unit: the book follows its record.
                x.kensa.ブレーキ単位 = uint8_t(k == 3 || k == 5 ? 1 : 0);
                x.completion.mes.BrakeUnit = x.kensa.ブレーキ単位;
                settings::mesIni().BrakeUnit = 1 - x.kensa.ブレーキ単位;
                x.kokyaku.受付日[0] = QDateTime(QDate(2028, 12, 28), QTime());
                x.index.完成予定 = QDateTime(QDate(2028, 12, 28), QTime(23, 0));
                b.CompletionDatePrint = b.CompletionTimePrint = 1;
                b.ShopNameMargin = b.InspectKindTitle = 1;
                b.InspectKindTitleText = test::PaperWide(5);
                b.InspectorColumn = b.LeftTitle = b.RightTitle = b.RemarkTitle = 1;
                b.LeftTitleText = b.RightTitleText = b.RemarkTitleText = test::PaperWide(5);
                b.SacremText = test::PaperWide(5);
                // The last application date on every vehicle, beside each fuel's own mark or name.
                b.LastApplicationPrint = 1;
                x.kensa.最終検査申請日 = QDateTime(QDate(2028, 12, 28), QTime());
                b.LargeSpecialInterim = 1;
                x.controls.SSFrame1_1Visible = true;
                x.kokyaku.受付者 = QString(8, u'8');
                x.sharyo.検査 = k == 0 ? 3 : k == 7 ? 4 : 0;
                // The follow-up service's results beside the marks of the 12-month check (k 0): every item
                // left for later.
                for (uint8_t& done : x.service.処理区分)
                    done = k == 0 ? 2 : 0;
                b.SheetKind = 99;
                // With the expiry in the remarks (k 1, 3) and at its own place (k 5).
                if (k == 1 || k == 3 || k == 5) {
                    m.定員2 = 98;
                    m.積載量2 = m.総重量2 = 99998;
                    m.長さ2 = m.幅2 = m.高さ2 = 9999;
                }
                m.定員文字 = k == 0 ? QStringLiteral("88人") : QString();
                m.排気量kw = k == 0 ? 1 : 0;
                x.BodyShapeClass = k == 3 ? 1 : k == 4 ? 3 : k == 5 ? 2 : 0;
                if (k == 4) {
                    m.定員3 = 98;
                    m.積載量3 = m.総重量3 = 99998;
                    m.車両重量2 = 99998;
                }
                if (k == 2) {
                    x.kokyaku.使用者 = x.kokyaku.依頼者 = test::PaperWide(5);
                    x.kokyaku.使用者住所 = x.kokyaku.依頼者住所 = test::PaperWide(5);
                    x.sharyo.車台番号 = QString(10, u'W');
                    b.ChassisOneLine = 1;
                    m.型式 = QStringLiteral("DBA-XYZ1");
                    m.原動機型式 = QString(6, u'W');
                    x.CarNameText = x.BodyShapeName = test::PaperWide(3);
                }
                if (k == 3) {
                    x.kokyaku.使用者 = x.kokyaku.依頼者 =
                        test::PaperWide(10) + QStringLiteral("   ") + test::PaperWide(10);
                    // The requester's own address, its first line cut off by three blanks and the rest
                    // over as many lines as it takes.
                    b.NameAddressLower = 1;
                    x.kokyaku.依頼者住所 = test::PaperWide(1) + QStringLiteral("   ") + test::PaperWide(46);
                }
                if (k < 3) {
                    x.controls.SSFrame1_19Enabled = true;
                    x.controls.SSCheck1_12 = k == 1;
                    x.controls.ImNumber1[2].Value = 9;
                    x.controls.ImNumber1[3].Value = x.controls.ImNumber1[4].Value = 9999;
                } else {
                    // (Neither the tanks nor the text on k 6: its その他 column not applicable.)
                    x.controls.SSFrame2Enabled = k != 6;
                    x.controls.imText2 = test::PaperWide(10 * (1 + k % 3));
                }
                b.OtherColumn = 1;
                b.UserVariantA = k == 6;
                if (k == 6) {
                    // A model on its one line (a short one: the 愛知 periodic files give the line the room of
                    // the first of two).
                    b.ModelOneLine = 1;
                    m.型式 = QStringLiteral("DBA-XYZ1");
                    x.kokyaku.使用者住所 = x.kokyaku.依頼者住所 = test::PaperWide(10);
                    x.sagyo = SagyoRec{};
                }
                if (k == 5) {
                    x.sagyo = SagyoRec{};
                    b.ExpiryPlace = 1 - b.ExpiryPlace;
                }
                KensaRec& r = x.kensa;
                CompletionSettings& c = x.completion;
                // The completion date on its own; the NR and recall answers; the lamps' aims to either
                // side.
                x.completion.InspectionDateOff = 0;
                // In brackets beside the acceptance and maintenance dates, the mileage box on.
                c.BracketDate = k >= 4 ? 1 : 0;
                if (k >= 4) {
                    x.controls.imDate1[0].Enabled = x.controls.imDate1[2].Enabled = true;
                    x.controls.imDate1[3].Value = QDate(2028, 12, 27);
                }
                x.controls.SSOption3 = x.controls.SSOption4 = k % 2;
                if (k % 2 == 1)
                    for (size_t l = 0; l < 4; ++l) {
                        x.kensa.HLT上下[1][l] = -x.kensa.HLT上下[1][l];
                        x.kensa.HLT左右[1][l] = -x.kensa.HLT左右[1][l];
                    }
                // The measuring codes in each of their forms (heard, by a tester, by sight; the words of
                // a heard noise or a diesel seen short, and long, at their (文字) items); a twin-steered
                // model's two slips; a relative noise rule; the locks by wheel or by axle; a wet roller;
                // the lamps of one, two and four; an opacity meter's readings on a diesel; a running
                // test.
                r.測定キー = 0;
                for (int code = 0; code < 8; ++code)
                    r.測定キー = int32_t(uint32_t(r.測定キー) | (uint32_t(1 + (k + code) % 3) << (2 * code)));
                // The words at the widest their boxes take (the table of printed items), and on the odd
                // vehicles the lock word at its widest and the short words of three at the rows' own items.
                if (k % 2 == 0) {
                    c.HearingText = test::PaperWidest(print::Box::HearingText);
                    c.DieselVisualText = test::PaperWidest(print::Box::DieselVisualText);
                } else {
                    c.LockText = test::PaperWidest(print::Box::LockText);
                    c.HearingText = c.AuxVisualText = test::PaperWide(3);
                }
                c.ExhaustNoiseTitle = 1;
                b.ChiefComment = 1;
                m.・軸操舵 = uint8_t(k % 2);
                // Each axle slipping in and out (the second axle on the twin-steered models, k 1 and 5).
                static const float slips[8][2] = {{9.9f, -9.9f}, {-9.9f, 9.9f}, {-9.9f, 9.9f}, {9.9f, -9.9f},
                                                  {9.9f, -9.9f}, {9.9f, -9.9f}, {-9.9f, 9.9f}, {9.9f, -9.9f}};
                r.SST[1] = {slips[k][0], slips[k][1]};
                m.騒音規制年度 = k == 6 ? QStringLiteral("相対値規制") : QString();
                c.AxleLockPrint = k % 2;
                r.BT総和判定種別 = uint8_t(k == 2 || k == 3 ? 1 : 0);
                // Two, four and one lamps on each beam: the beam goes round with k, the lamps with k and
                // k / 3. Four-lamp settings strike the rows a two-lamp model has no lamp for: the
                // driving beam's sub lamps (k 0) and the passing beam's main lamps (k 5).
                m.・前照灯数 = uint8_t((k + k / 3) % 3);
                c.Driving2 = k == 0 ? 1 : 0;
                // The tester reads no sub lamp of a two-lamp model: it can find none over its scale.
                if (m.・前照灯数 == 0)
                    r.HLT_OVS[2] = r.HLT_OVS[3] = 0;
                c.PassingMainChubu = 1;
                // The engine kinds: two-stroke and special petrol engines (their marks), diesels whose
                // smoke is taken as opacity by the meter (k 1) or by sight with the value in the remarks
                // (k 4), and a diesel whose smoke density the line's smoke meter takes (k 6).
                if (k == 0 || k == 2)
                    m.・エンジン = uint8_t(k == 0 ? 1 : 2);
                if (k == 1 || k == 4) {
                    m.・エンジン = uint8_t(k == 1 ? 3 : 8);
                    r.オパシ計測 = 1;
                    r.オパシ視認[1] = 1;
                    c.mes.OpacityPrint = c.mes.OpacityInstalled = c.mes.SmokeDisplay = 1;
                    c.ThresholdLine = 1;
                }
                if (k == 6) {
                    m.・エンジン = 4;
                    c.mes.SmokeTester = 1;
                    c.mes.SmokeAllVehicles = c.mes.SmokeDisplay = 1;
                    r.DS[1] = {99.9f, 99.9f, 99.9f};
                }
                // A trailer whose main brakes fall short of the line's lock standard, each axle's wheels
                // locked; the towing vehicle's remark.
                if (k == 3) {
                    c.mes.BrakeStd = settings::MesIni_Load(QString()).BrakeStd;
                    c.TrailerSumNg = c.TrailerTowing = 1;
                    r.BT右[1] = r.BT左[1] = {1, 1, 1, 1};
                }
                // The long words at the (文字) items the even vehicles leave: the auxiliary lamp seen at its
                // widest (k 4), the diesel's smoke seen (k 4) and the noise row heard (k 5) at the longest an
                // older settings file holds (fitted and named).
                if (k == 4) {
                    c.AuxVisualText = test::PaperWidest(print::Box::AuxVisualText);
                    c.DieselVisualText = test::PaperWide(12);
                }
                if (k == 5)
                    c.HearingText = test::PaperWide(12);
                // The tractor's noise-reduction frame.
                c.TractorNr = k == 4 ? 1 : 0;
                // A two-differential car whose parking brake falls short of the line's standard.
                if (k == 6) {
                    c.mes.BrakeStd = settings::MesIni_Load(QString()).BrakeStd;
                    m.・駐車位置 = 6;
                    c.TwoDiffParkingNg = 1;
                    r.BT駐車[1] = 1;
                }
                // A running test of one to eight lines (three lines and fewer take the three-line items; the
                // first seven print), or none, its field struck through (k 1).
                r.SMT走行テスト識別[1] = k == 1 ? 0 : 1;
                c.RunningStrike = 1;
                r.SMT走行テスト内容[1] = QStringList(k + 1, test::PaperWide(10)).join(QStringLiteral("\r\n"));
                // Single tyres (k 0, 3, 6) and twin tyres on every axle.
                r.Wタイヤ = k % 3 == 0 ? std::array<uint8_t, 4>{} : std::array<uint8_t, 4>{1, 1, 1, 1};
                x.HokenKeiChuKo = k == 3 ? 5 : 0;
                x.MarkIssued = k % 2 == 1;
                // The wheel-nut notice ticked, or stored as the first advice line and not ticked.
                x.controls.SSCheck1_11Enabled = true;
                x.controls.SSCheck1_11 = k % 2 == 1;
                if (k % 2 == 0)
                    r.アドバイス[0] = QStringLiteral("ﾎｲｰﾙﾅｯﾄ/ﾎﾞﾙﾄの増し締め確認して下さい");
                // The beam measured passing, driving and passing without a cut-off; the needle's
                // swing printed or struck; the speed and the speed lamp fast and slow.
                Verdict_SetBeam(r.判定[1], 1 + k % 3);
                c.NeedleStrike = k == 4 || k == 6 ? 1 : 0;
                r.SMT[1] = k % 2 ? 30 : 50;
                r.SMT表示灯[1] = k % 2 ? 50 : 30;
                if (k == 5)
                    x.BodyShapeName = test::PaperWide(20);
                // The axles: weighed, of a weight the model does not hold, or absent.
                if (k == 1)
                    m.軸重不明 = {1, 1, 1, 1};
                if (k == 1 || k == 2)
                    m.前前軸重 = m.前後軸重 = m.後前軸重 = m.後後軸重 = 0;
            });
        return fills;
    }
    // A pass of the book's fills: a fill and the parts lines it prints with.
    struct BookPass {
        BookFill fill;
        int partsLines = 60;
    };
    // The book's passes: the fills, and the vehicles only some books' rows take on from them: a trailer
    // measured in kg (the front axles' trailer rows mark the kg form) without its total and with its parking
    // brake dashed, the hybrid, CNG and methanol fuels
    // on a body of no class, every other check of the layouts that list thirty, the tyres and linings in the
    // vehicle data, and the names alone (the vehicle data without either result box, each check named
    // with the certificate data) with an empty parts column.
    // The periodic files of a book, of the statutory inspection (点検) or of the others (その他の点検),
    // with the book's passes (below).
    // Every print starts from `fresh`, the fixture's job.
    void periodicFiles(const BookCase& c, bool statutory, const RecordBookContext& fresh);
    static std::vector<BookPass> bookPasses()
    {
        const std::vector<BookFill> fills = bookFills();
        std::vector<BookPass> passes;
        for (const BookFill& f : fills)
            passes.push_back({f});
        passes.push_back({[fills](RecordBookContext& x) {
            fills[3](x);
            x.kensa.ブレーキ単位 = 0;
            x.completion.mes.BrakeUnit = 0;
            settings::mesIni().BrakeUnit = 1;
            // Without the trailer's total and with its parking brake dashed (struck on layout 19).
            x.completion.TrailerSumPrint = 0;
            x.completion.TrailerParking = 1;
        }});
        const struct {
            int code;
            const char* name;
        } fuels[] = {{7, "ガソリン・電気"}, {4, "CNG"}, {5, "メタノール"}};
        for (const auto& fuel : fuels)
            passes.push_back({[fills, fuel](RecordBookContext& x) {
                fills[6](x);
                x.carModel.・燃料種類 = uint8_t(fuel.code);
                x.FuelName = QString::fromUtf8(fuel.name);
                x.BodyShapeClass = 0;
                // Layout 19's maintenance date with the vehicle data (as with the tyres below), without an
                // era.
                if (fuel.code == 4 && x.settings.KirokuboKind == 19) {
                    x.settings.JointPrint = 1;
                    x.controls.imDate1[2].Enabled = true;
                }
                if (fuel.code == 7) {
                    for (QString& name : x.kensa.その他点検名)
                        name = test::PaperWidest(print::Box::OtherCheckName);
                    x.kensa.その他点検記号 = QString(30, u'A');
                    // Layout 15 splits its first special structure and its first advice over lines.
                    if (x.settings.KirokuboKind == 15) {
                        x.kensa.特殊点検名[0] =
                            QStringList(2, test::PaperWidest(print::Box::SpecialCheckName))
                                .join(QStringLiteral("\r\n"));
                        x.kensa.アドバイス[0] = QStringList(4, test::PaperWidest(print::Box::AdviceName))
                                                    .join(QStringLiteral("\r\n"));
                    }
                }
            }});
        // The kind, use and body shape names the layouts ring (layout 2 with its circles chosen) or write,
        // on a body of no class, private and business, and in the firm's own style (which rings the
        // common kinds and uses on every layout); a use outside the ringed ones (2輪) and a body shape of
        // two lines.
        // The firm's style also marks its own fuel rows on every book, each fuel here.
        const struct {
            const char *kind, *use, *shape;
            bool firm;
            int fuel;
            const char* fuelName;
        } names[] = {{"普通", "乗合", "箱型", false, 3, "その他"},
                     {"小型", "幼児専用", "ｽﾃｰｼｮﾝﾜｺﾞﾝ", false, 3, "その他"},
                     {"軽", "乗用", "ﾊﾞﾝ", false, 3, "その他"},
                     {"大特", "特種", "ｷｬﾌﾞｵｰﾊﾞ", false, 3, "その他"},
                     {"普通", "貨物", "ﾀﾞﾝﾌﾟ", false, 3, "その他"},
                     {"軽", "乗合", "幌型", false, 3, "その他"},
                     {"小型", "2輪", nullptr, true, 3, "その他"},
                     {"軽", "乗用", "箱型", true, 0, "ガソリン"},
                     {"大特", "貨物", "ﾊﾞﾝ", true, 1, "軽油"},
                     {"普通", "特種", nullptr, true, 2, "LPG"},
                     {"小型", "乗用", "箱型", true, 4, "CNG"},
                     {"軽", "貨物", "ﾊﾞﾝ", true, 5, "メタノール"}};
        for (size_t i = 0; i < std::size(names); ++i)
            passes.push_back({[fills, n = names[i], i](RecordBookContext& x) {
                fills[6](x);
                x.BodyShapeClass = 0;
                x.sharyo.自事 = uint8_t(i % 2);
                x.settings.ClassCircle = 1;
                x.settings.FirmStyleChosen = n.firm;
                x.settings.FirmVariantKey = n.firm ? 4 : 0;
                x.KindName = QString::fromUtf8(n.kind);
                x.UseName = QString::fromUtf8(n.use);
                x.BodyShapeName = n.shape ? QString::fromUtf8(n.shape) : test::PaperWide(20);
                x.carModel.・燃料種類 = uint8_t(n.fuel);
                x.FuelName = QString::fromUtf8(n.fuelName);
                x.carModel.排気量kw = n.fuel == 0 ? 1 : 0;
                // The certificate's type designation and class (one beginning with 9 is none), and the
                // requester's telephone at home and at work.
                x.sharyo.型式指定 = i % 2 ? QStringLiteral("99999") : QStringLiteral("12345");
                x.sharyo.類別区分 = QStringLiteral("1234");
                x.controls.SSOption5 = int(i % 2);
            }});
        // The tyres and linings in the vehicle data at acceptance, single (fill 0) and twin (fill 1), each
        // side of layout 14's axle headings ringed for equal treads.
        for (const size_t base : {size_t(0), size_t(1)})
            passes.push_back({[fills, base](RecordBookContext& x) {
                fills[base](x);
                x.settings.PadTiming = 1;
                x.settings.SameTreadBothCircles = 1;
                // Layout 19's completion part prints no maintenance date: the vehicle data's, printed with
                // the marks (joint print), in each era form.
                if (x.settings.KirokuboKind == 19) {
                    x.settings.JointPrint = 1;
                    x.controls.imDate1[2].Enabled = true;
                    x.settings.EraPrint = 1;
                    x.settings.EraPrintMode = int(base);
                }
            }});
        passes.push_back({[fills](RecordBookContext& x) {
                              fills[6](x);
                              x.controls.SSCheck0[3] = x.controls.SSCheck0[4] = false;
                              for (const KensaTimingPair& t : KensaRec_OtherCheckTimings())
                                  x.kensa.*(t.first) = 3;
                              for (const KensaTimingPair& t : KensaRec_SpecialCheckTimings())
                                  x.kensa.*(t.first) = 3;
                          },
                          0});
        return passes;
    }
};

TEST_P(BookPaper, TheBookKeepsEveryValueInItsRoom)
{
    const auto [c, full] = GetParam();
    choose(c, full);
    const QString layout = layoutOf(c);
    open(layout);
    test::DrawnItems drawn(rec);
    Print_Nuke(ctx);
    Print_HotekiNo(ctx);
    Print_Kake(ctx);
    BuhinRec parts;
    if (full)
        for (int r = 0; r < 60; ++r) {
            parts.区分[size_t(r)] = QStringLiteral("A");
            parts.部品名[size_t(r)] = test::PaperWidest(print::Box::PartName);
            parts.数量[size_t(r)] = 99.9f;
        }
    PartsColumn col;
    col.layout = c.layout;
    col.bookKind = c.use;
    col.limit = PartsLineLimit_For(c.layout, c.version, 0, {})[size_t(c.use)];
    PartsList list = PartsList_Build(parts, col.limit);
    Print_Parts1(list, col);
    EXPECT_TRUE(
        test::PaperIsClean(rec, layout + (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
    if (!full)
        return;
    // The parts of the book only some jobs reach: the inspectors, the completion marks, the requests (the
    // settings' lines print where the job has none of its own, as on this second copy, which takes the
    // expiry to its other place).
    ctx.sagyo = SagyoRec{};
    ctx.settings.ExpiryPlace = 1 - ctx.settings.ExpiryPlace;
    rec.abortDoc();
    open(layout);
    Print_Nuke(ctx);
    EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" widest, the settings' requests")));
    EXPECT_TRUE(
        test::ItemsDrawn(drawn.names(),
                         {QStringLiteral("検査員"), QStringLiteral("新完検目視"), QStringLiteral("依頼欄"),
                          QStringLiteral("依頼事項"), QStringLiteral("備考欄")},
                         layout));
    EXPECT_TRUE(test::ValuesDrawnWhole(rec.pages(), {ctx.RegNoText, ctx.sharyo.車台番号}, layout));
    // The longest names and addresses an older database holds: fitted to their lines, never over another
    // item or off the paper, and named as cut.
    test::PaperStoredLongest_Contact(ctx.kokyaku);
    rec.abortDoc();
    open(layout);
    Print_Nuke(ctx);
    EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" stored longest names and addresses")));
    QStringList cut;
    for (const print::PrintCut& p : print::PrintCuts_Noted())
        cut << p.item;
    EXPECT_TRUE(std::any_of(cut.begin(), cut.end(), [](const QString& item) {
        return item.contains(QStringLiteral("住所"));
    })) << (layout + u':' + cut.join(u',')).toStdString();
    // The longest work names, company and remark lines, advice names and engine model an older database or
    // settings file holds (their boxes took 50, 30, 40, 50 and 24 before their limits): fitted, never over
    // another item or off the paper; the company lines (every book prints them) drawn whole or named as cut.
    const QString company = test::PaperDistinct(30, QStringLiteral("会社"));
    ctx.sagyo = SagyoRec{};
    for (int r = 0; r < 17; ++r) {
        ctx.sagyo.区分[size_t(r)] = QStringLiteral("C");
        ctx.sagyo.指示名[size_t(r)] = test::PaperDistinct(50, QStringLiteral("依頼"));
    }
    ctx.settings.KirokuboCompany = QStringList(5, company);
    for (int k = 0; k < 5; ++k)
        ctx.settings.RemarkLines[size_t(k)] = QStringList(10, test::PaperDistinct(40, QStringLiteral("欄")));
    for (QString& a : ctx.kensa.アドバイス)
        a = test::PaperDistinct(50, QStringLiteral("助言"));
    // (The engine model in letters none of the other values print, so that a run of it is its own.)
    const QString engine = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX");
    ctx.carModel.原動機型式 = engine;
    // The model, the maker and the body shape as an older master holds them past what their boxes take
    // now (a model of 28 columns, names of 40 characters): their second lines take the whole rest.
    const QString model = QStringLiteral("ZYXWVUTSRQPONMLKJIHGFEDCBA98");
    ctx.carModel.型式 = model;
    ctx.CarNameText = test::PaperDistinct(40, QStringLiteral("車名"));
    ctx.BodyShapeName = test::PaperDistinct(40, QStringLiteral("形状"));
    // A chassis number without a dash and the fuel column's free text past what their boxes take (an
    // older database's 28 columns, a text of 40): their last lines take the whole rest.
    const QString chassis = QStringLiteral("abcdefghijklmnopqrstuvwxyz01");
    ctx.sharyo.車台番号 = chassis;
    ctx.settings.ChassisOneLine = 0;
    const QString fuelText = test::PaperDistinct(40, QStringLiteral("燃料"));
    ctx.controls.SSFrame1_19Enabled = false;
    ctx.controls.SSFrame2Enabled = true;
    ctx.controls.imText2 = fuelText;
    rec.abortDoc();
    open(layout);
    Print_Nuke(ctx);
    EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" stored longest lines")));
    // The work, remark and advice lines and the engine model are checked where the layout has their items
    // (a value without an item on a layout is no cut); the company lines have items on every book.
    QStringList stored = {company};
    const auto has = [](const QString& item) { return print::findPrintItem(item) != 0; };
    if (has(QStringLiteral("原動機型式1")) || has(QStringLiteral("原動機型式A")) ||
        has(QStringLiteral("原動機型式(中央)")))
        stored << engine;
    if (has(QStringLiteral("依頼事項1")))
        stored << ctx.sagyo.指示名[0];
    if (has(QStringLiteral("型式1")) || has(QStringLiteral("型式")) || has(QStringLiteral("型式(中央)")))
        stored << model;
    if (has(QStringLiteral("車名1")) || has(QStringLiteral("車名")) || has(QStringLiteral("車名(中央)")))
        stored << ctx.CarNameText;
    if (has(QStringLiteral("車体形状1")) || has(QStringLiteral("車体形状")))
        stored << ctx.BodyShapeName;
    if (has(QStringLiteral("備考欄1")))
        stored << ctx.settings.RemarkLines[0][0];
    if (has(QStringLiteral("アドバイス(1)項目名")))
        stored << ctx.kensa.アドバイス[0];
    if (has(QStringLiteral("車台番号1")) || has(QStringLiteral("車台番号")))
        stored << chassis;
    if (has(QStringLiteral("その他(任意文字)3行3")))
        stored << fuelText;
    EXPECT_TRUE(
        test::ValuesWholeOrNamed(rec.pages(), stored, layout + QStringLiteral(" stored longest lines")));
}

// A user address over a book's two lines takes both down together before the second is cut: where the
// stored longest address is cut, both lines stand at the smallest size (the first used to stand at its own
// size while the second was cut), and what both then hold, less a few characters, is printed whole.
TEST_F(BookPaper, AnAddressIsCutOnlyWithBothItsLinesAtTheSmallestSize)
{
    const QStringList items = {QStringLiteral("使用者住所1"), QStringLiteral("使用者住所2")};
    // The texts printed at the two lines' places (a line set smaller stands a little lower).
    const auto atLines = [&](std::vector<printer::PrintOp>& ops) {
        ops.clear();
        for (const QString& item : items) {
            float x = 0, y = 0, size = 0;
            print::Layout_ItemPos(item, x, y, size);
            for (const printer::PrintOp& op : rec.pages().value(0))
                if (op.kind == printer::PrintOp::Text && qAbs(op.x1 - x) < 0.05 && op.y1 >= y - 0.05 &&
                    op.y1 < y + 1.5)
                    ops.push_back(op);
        }
    };
    int cutBooks = 0;
    for (const BookCase& c : everyBook()) {
        const QString layout = openWidest(c);
        int index = 0;
        if (!print::Layout_FindItem(items[0], index) || !print::Layout_FindItem(items[1], index) ||
            print::Layout_FindItem(QStringLiteral("使用者住所3"), index))
            continue;
        ctx.settings.NameAddressUpper = 0;
        ctx.kokyaku.使用者住所 = test::PaperDistinct(test::kStoredLongestAddress);
        Print_Nuke(ctx);
        bool cut = false;
        for (const print::PrintCut& p : print::PrintCuts_Noted())
            cut = cut || items.contains(p.item);
        if (!cut)
            continue;
        ++cutBooks;
        std::vector<printer::PrintOp> ops;
        atLines(ops);
        ASSERT_EQ(ops.size(), size_t(2)) << layout.toStdString();
        QString printed;
        for (const printer::PrintOp& op : ops) {
            printed += op.text;
            EXPECT_LE(op.style.fontSize, print::kSmallestFitSize + 0.01)
                << layout.toStdString() << ": " << op.text.toStdString();
        }
        EXPECT_TRUE(ctx.kokyaku.使用者住所.startsWith(printed)) << layout.toStdString();
        ctx.kokyaku.使用者住所 = test::PaperDistinct(int(printed.size()) - 4);
        rec.abortDoc();
        open(layout);
        Print_Nuke(ctx);
        atLines(ops);
        QString whole;
        for (const printer::PrintOp& op : ops)
            whole += op.text;
        EXPECT_EQ(whole, ctx.kokyaku.使用者住所) << layout.toStdString();
        for (const print::PrintCut& p : print::PrintCuts_Noted())
            EXPECT_FALSE(items.contains(p.item)) << layout.toStdString();
    }
    EXPECT_GT(cutBooks, 0);
}

// An order number longer than the books' item holds, as an older database keeps it (the intake's box took 40
// columns, twenty full-width characters): every book that prints the item fits it there, set smaller, and
// what it still cannot hold is cut and named, never printed over another item or off the paper. The print
// screen offers the order-number box exactly on the books that print it (layout 1's own section prints
// none of the general layout's order number, though its layout lays the item out).
TEST_F(BookPaper, AStoredOrderNumberPastItsItemIsFittedAndNamed)
{
    const QString order = QStringLiteral("１２３４５６７８９０ＡＢＣＤＥＦＧＨＩＪ");
    ASSERT_GT(order.size() * 2, print::Box_LimitBytes(print::Box::OrderNumber));
    int books = 0, cut = 0;
    for (const BookCase& c : everyBook()) {
        const QString layout = openWidest(c);
        int index = 0;
        if (!print::Layout_FindItem(QStringLiteral("オーダーNO"), index))
            continue;
        SelectionState screen;
        const SelectionInputs in = SelectionInputs_From(ctx, QString());
        SSCheck0_Click(screen, in, 0, true);
        ctx.controls.SSFrame1_1Visible = true; // the order number's frame, shown with a link
        ctx.controls.imText1_0 = order;
        test::DrawnItems drawn(rec);
        Print_Nuke(ctx);
        const QString run = layout + QStringLiteral(" stored order number");
        const bool printed = drawn.names().contains(QStringLiteral("オーダーNO"));
        EXPECT_EQ(screen.orderNo, printed) << run.toStdString();
        EXPECT_EQ(in.orderNoUnprinted.isEmpty(), printed) << run.toStdString();
        if (!printed)
            continue;
        ++books;
        EXPECT_TRUE(test::PaperIsClean(rec, run));
        EXPECT_TRUE(test::ValuesWholeOrNamed(rec.pages(), {order}, run));
        for (const print::PrintCut& p : print::PrintCuts_Noted())
            if (p.value == order) {
                ++cut;
                EXPECT_EQ(p.item, QStringLiteral("オーダーNO")) << run.toStdString();
                EXPECT_TRUE(order.startsWith(p.printed) && !p.printed.isEmpty()) << run.toStdString();
            }
    }
    EXPECT_GT(books, 0);
    std::printf("order number: %d books print it, %d of them fitted it by a cut\n", books, cut);
}

// The tests that print a book's many fills: one case an edition and use class, each printing every layout
// of it (the cases run side by side), the books at their widest.
class EveryBook : public BookPaper
{
protected:
    // The books of the case's edition and use class, one a layout.
    std::vector<BookCase> books() const
    {
        std::vector<BookCase> out;
        const BookCase& c = std::get<0>(GetParam());
        for (const BookCase& b : everyBook())
            if (b.use == c.use && b.version == c.version)
                out.push_back(b);
        return out;
    }
};

// The fills of a record book that between them reach the items only some jobs print, on every shipped
// book: the widest job with its completion part at its widest, eight vehicles between them of each size
// class, use, fuel, era form, brake unit and body kind, and the book's passes beyond them (bookPasses).
// Each is printed on its own and kept clean, and every item of the layout took a value, a mark or a
// figure in one of them, but those the book's print never fills, each listed with why.
TEST_P(EveryBook, TheBooksFillsDrawEveryItemOfItsLayout)
{
    const RecordBookContext fresh = ctx;
    for (const BookCase& c : books()) {
        const QString layout = layoutOf(c);
        test::DrawnItems drawn(rec);
        const std::vector<BookPass> fills = bookPasses();
        for (size_t f = 0; f < fills.size(); ++f) {
            ctx = fresh;
            choose(c, true);
            completionWidest();
            fills[f].fill(ctx);
            rec.abortDoc();
            open(layout);
            test::DrawnItems fill(rec);
            printBook(c, fills[f].partsLines);
            EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" fill %1").arg(f)));
            EXPECT_TRUE(OwnTextsWhole(layout + QStringLiteral(" fill %1").arg(f)));
            EXPECT_TRUE(test::ValuesKeepToTheirRoom(drawn, rec.pages(), layout, ctx.dataDir)) << "fill " << f;
            drawn.clearTexts();
            // The plate, the chassis number, the mileage and the dates a reader takes from the book,
            // drawn whole.
            if (f == 3) {
                EXPECT_TRUE(test::ValuesDrawnWhole(
                    rec.pages(), {ctx.RegNoText, ctx.sharyo.車台番号, QStringLiteral("999999")}, layout));
                EXPECT_TRUE(test::DatesDrawnWhole(rec.pages(), bookDates(ctx, fill.names()), layout));
            }
        }
        open(layout);
        // The parts these fills reach on every book: the inspector, the completion marks, the request and
        // remark lines and titles, the company lines, the dates of reception, completion, next check and
        // inspection, the dimensions and weights, the engine, the lamps' intensities and heights, the CO
        // and HC readings, the mileage and the layout's own mark rows of the exhaust system, the frame and
        // the coupling.
        EXPECT_TRUE(test::ItemsDrawn(
            drawn.names(),
            {QStringLiteral("検査員"),     QStringLiteral("新完検目視"), QStringLiteral("依頼欄"),
             QStringLiteral("依頼事項"),   QStringLiteral("備考欄"),     QStringLiteral("点検者"),
             QStringLiteral("作業者"),     QStringLiteral("会社名"),     QStringLiteral("受付"),
             QStringLiteral("完成予定"),   QStringLiteral("次回点検"),   QStringLiteral("点検日"),
             QStringLiteral("管理番号"),   QStringLiteral("原動機型式"), QStringLiteral("最大積載量"),
             QStringLiteral("車両総重量"), QStringLiteral("車両重量"),   QStringLiteral("長さ"),
             QStringLiteral("幅"),         QStringLiteral("高さ"),       QStringLiteral("総排気量"),
             QStringLiteral("光度"),       QStringLiteral("取付高さ"),   QStringLiteral("CO"),
             QStringLiteral("HC"),         QStringLiteral("走行距離"),   QStringLiteral("エグゾースト"),
             QStringLiteral("車枠"),       QStringLiteral("連結")},
            layout));
        // And every other item of the book: the count these fills draw is the count the layout lays out,
        // but for the items its print leaves empty on it whatever the job holds, listed with their reasons,
        // which stay undrawn.
        QVector<print::LayoutUnfilledItem> unfilled;
        const QSet<QString> laidOut = test::LayoutItems_Names();
        for (const print::LayoutUnfilledItem& u : BookLayout_UnfilledItems(c.layout, c.use, c.version))
            if (laidOut.contains(u.item))
                unfilled.append(u);
        EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), layout, unfilled));
    }
}

// The limit of the brake difference beside an axle of unknown weight, in either unit of the record, on every
// book: the N form ("0.78N/kg以下") is wider than the kg form and starts 5 mm left of its item. Each kept
// clean, the limit drawn whole and inside the room its layout keeps left of the item.
TEST_F(BookPaper, TheBrakeLimitBesideAnAxleOfUnknownWeightKeepsToItsRoomInEitherUnit)
{
    const RecordBookContext fresh = ctx;
    const struct {
        uint8_t unit;
        const char* limit;
    } units[] = {{0, "8%以下"}, {1, "0.78N/kg以下"}};
    for (const BookCase& c : everyBook())
        for (const auto& u : units) {
            const QString layout = layoutOf(c);
            ctx = fresh;
            choose(c, true);
            completionWidest();
            // The line's standards as shipped, in the unit they are stored in; the record's own unit.
            const settings::MesIniSettings line = settings::MesIni_Load(QString());
            ctx.completion.mes.BrakeStd = line.BrakeStd;
            ctx.completion.mes.BrakeUnit = line.BrakeUnit;
            ctx.kensa.ブレーキ単位 = u.unit;
            ctx.carModel.前前軸重 = ctx.carModel.前後軸重 = ctx.carModel.後前軸重 = ctx.carModel.後後軸重 = 0;
            ctx.carModel.軸重不明 = {1, 1, 1, 1};
            rec.abortDoc();
            open(layout);
            test::DrawnItems drawn(rec);
            printBook(c);
            const QString run = layout + QStringLiteral(" unit %1").arg(u.unit);
            EXPECT_TRUE(test::PaperIsClean(rec, run));
            EXPECT_TRUE(OwnTextsWhole(run));
            EXPECT_TRUE(test::ValuesKeepToTheirRoom(drawn, rec.pages(), layout, ctx.dataDir))
                << run.toStdString();
            // The books whose form has the limit's place print it whole.
            if (test::LayoutItems_Names().contains(QStringLiteral("8%以下(前々軸)"))) {
                EXPECT_TRUE(drawn.names().contains(QStringLiteral("8%以下(前々軸)"))) << run.toStdString();
                EXPECT_TRUE(test::ValuesDrawnWhole(rec.pages(), {QString::fromUtf8(u.limit)}, run));
            }
        }
}

// The remark lines at their widest keep clear of the column's titles: on the books whose remarks title
// (作業者) lies across lines 5 and 6 at the column's right, those lines end before it.
TEST_F(BookPaper, TheRemarkLinesEndBeforeTheTitleLaidAcrossThem)
{
    for (const int layout : {0, 3, 8})
        for (const int version : {2, 3, 4}) {
            const BookCase c{layout, 0, version};
            choose(c, true);
            ctx.settings.InspectorColumn = ctx.settings.RemarkTitle = 1;
            ctx.settings.RemarkTitleText = QStringLiteral("作業者");
            rec.abortDoc();
            open(layoutOf(c));
            Print_Nuke(ctx);
            EXPECT_TRUE(test::PaperIsClean(rec, layoutOf(c) + QStringLiteral(" remarks and their title")));
            EXPECT_EQ(textAt(QStringLiteral("作業者")), QStringLiteral("作業者"))
                << layoutOf(c).toStdString();
        }
}

// A running test of four to seven lines keeps each line to its block's pitch: the smaller blocks lay their
// lines closer than their size, and a line set in it would print over the next.
TEST_F(BookPaper, TheRunningTestsLinesKeepToTheirBlocksPitch)
{
    for (int lines = 4; lines <= 7; ++lines) {
        const BookCase c{0, 0, 4};
        choose(c, true);
        ctx.kensa.SMT走行テスト識別[1] = 1;
        ctx.kensa.SMT走行テスト内容[1] = QStringList(lines, test::PaperWide(10)).join(QStringLiteral("\r\n"));
        rec.abortDoc();
        open(layoutOf(c));
        Print_Kake(ctx);
        EXPECT_TRUE(
            test::PaperIsClean(rec, layoutOf(c) + QStringLiteral(" running test of %1 lines").arg(lines)));
        for (int n = 1; n <= lines; ++n)
            EXPECT_EQ(textAt(QStringLiteral("走行テスト%1-%2").arg(lines).arg(n)), test::PaperWide(10))
                << lines << " lines, line " << n;
    }
}

// Each fuel of the shipped code list is marked at its own item of the book: methanol, whose item the
// layouts name in half-width letters, and the hybrids at their engine's fuel (the list writes their dot
// in full width) beside 電気.
TEST_F(BookPaper, EachFuelOfTheCodeListIsMarkedAtItsOwnItem)
{
    const struct {
        int code;
        const char* name;
        QStringList items;
    } fuels[] = {
        {5, "メタノール", {QStringLiteral("燃料(ﾒﾀﾉｰﾙ)")}},
        {7, "ガソリン・電気", {QStringLiteral("燃料(ガソリン)"), QStringLiteral("燃料(電気)")}},
        {8, "軽油・電気", {QStringLiteral("燃料(軽油)"), QStringLiteral("燃料(電気)")}},
    };
    for (const int layout : {0, 10})
        for (const auto& f : fuels) {
            const BookCase c{layout, 0, 4};
            choose(c, true);
            ctx.carModel.・燃料種類 = uint8_t(f.code);
            ctx.FuelName = QString::fromUtf8(f.name);
            rec.abortDoc();
            open(layoutOf(c));
            test::DrawnItems drawn(rec);
            Print_Nuke(ctx);
            for (const QString& item : f.items)
                EXPECT_TRUE(drawn.names().contains(item))
                    << layoutOf(c).toStdString() << " fuel " << f.code << ": " << item.toStdString();
        }
}

// The periodic files of a book with the book's passes: the statutory inspection on the 点検 file, as
// the book's own section (点検簿の種類 99) with every pass and as the statutory sheet with the fills, and
// another inspection on the その他の点検 file as the book's own section. Each is printed on its own and kept
// clean, and every item of the file took a value, a mark or a figure in one of them, but those its prints
// never fill, each listed with why.
void BookPaper::periodicFiles(const BookCase& c, bool statutory, const RecordBookContext& fresh)
{
    const QString layout = layoutOf(c, statutory ? QStringLiteral("点検") : QStringLiteral("その他の点検"));
    test::DrawnItems drawn(rec);
    QSet<QString> looked;
    std::optional<test::DeviceWatch> asking(std::in_place, rec,
                                            test::AskedWatch([&looked](const QString& name) {
                                                if (!name.contains(u'*'))
                                                    looked.insert(name);
                                            }));
    // The book's passes on the file as the book's own section; the fills alone on the statutory
    // sheet, which prints the vehicle's identity and the marks.
    const std::vector<BookPass> fills = bookPasses();
    const size_t sheetFills = bookFills().size();
    for (size_t f = 0; f < fills.size(); ++f)
        for (const int sheetKind : {99, 0}) {
            if ((!statutory || f >= sheetFills) && sheetKind != 99)
                continue;
            printFill(
                fresh, c, fills[f].fill, layout, drawn,
                QStringLiteral(" fill %1 sheet kind %2").arg(f).arg(sheetKind),
                [&](RecordBookContext& x) {
                    // An address of two sheet lines and a plate of one beside the fills'
                    // others.
                    if (f == 2) {
                        x.kokyaku.使用者住所 = x.kokyaku.依頼者住所 = test::PaperWide(30);
                        x.RegNoText = QStringLiteral("品川 300 さ 1234");
                    }
                    x.sharyo.検査 = statutory ? 4 : 5;
                    x.settings.SheetKind = x.settings.OtherSheetKind = sheetKind;
                },
                fills[f].partsLines);
        }
    // The parts every periodic file's fills reach: the inspector and chief mechanic, the company
    // lines, the next check and inspection dates, the mileage, the mark rows of the exhaust system,
    // the frame and the coupling, the statutory sheet's lines of name, address, plate, chassis,
    // engine and model where the file is a sheet, the book's own vehicle data, the request and
    // remark lines and titles and the dates of reception and completion where its print reaches
    // them (a statutory inspection prints only the vehicle's identity on most layouts).
    const QStringList stems = {QStringLiteral("検査員"),
                               QStringLiteral("整備主任者"),
                               QStringLiteral("会社名"),
                               QStringLiteral("次回点検"),
                               QStringLiteral("点検日"),
                               QStringLiteral("走行距離"),
                               QStringLiteral("エグゾースト"),
                               QStringLiteral("車枠"),
                               QStringLiteral("連結"),
                               QStringLiteral("氏名1行"),
                               QStringLiteral("氏名2行"),
                               QStringLiteral("住所1行"),
                               QStringLiteral("住所2行"),
                               QStringLiteral("住所3行"),
                               QStringLiteral("車両登録番号1行"),
                               QStringLiteral("車両登録番号2行"),
                               QStringLiteral("車台番号1行"),
                               QStringLiteral("車台番号2行"),
                               QStringLiteral("原動機型式1行"),
                               QStringLiteral("原動機型式2行"),
                               QStringLiteral("型式(縮小)"),
                               QStringLiteral("依頼欄"),
                               QStringLiteral("依頼事項"),
                               QStringLiteral("備考欄"),
                               QStringLiteral("点検者"),
                               QStringLiteral("作業者"),
                               QStringLiteral("受付"),
                               QStringLiteral("完成予定"),
                               QStringLiteral("管理番号"),
                               QStringLiteral("最大積載量"),
                               QStringLiteral("車両総重量"),
                               QStringLiteral("車両重量"),
                               QStringLiteral("長さ"),
                               QStringLiteral("幅"),
                               QStringLiteral("高さ"),
                               QStringLiteral("総排気量")};
    EXPECT_TRUE(test::ItemsDrawn(drawn.names(), stems, layout));
    // And every other item of the file: the count drawn is the count laid out, but for the items
    // its prints leave empty whatever the job holds, listed with their reasons.
    QVector<print::LayoutUnfilledItem> unfilled;
    const QSet<QString> laidOut = test::LayoutItems_Names();
    for (const print::LayoutUnfilledItem& u :
         PeriodicLayout_UnfilledItems(c.layout, c.use, c.version, statutory))
        if (laidOut.contains(u.item))
            unfilled.append(u);
    EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), layout, unfilled));
    asking.reset();
    EXPECT_FALSE(looked.isEmpty()) << "the watch saw no lookup of the print";
    // What the prints address on the file that the book of the edition lays outside its completion
    // part is laid on the file too.
    const QHash<QString, print::LayoutItemName> file =
        print::layoutItemTable(*print::shippedLayout(layout), ctx.dataDir);
    const QHash<QString, print::LayoutItemName> book =
        print::layoutItemTable(*print::shippedLayout(layoutOf(c)), ctx.dataDir);
    QStringList absent;
    for (const QString& n : looked)
        if (!file.contains(n) && book.contains(n) && book.value(n).doc != print::LayoutDoc::Completion)
            absent << n;
    absent.sort();
    EXPECT_TRUE(absent.isEmpty()) << layout.toStdString() << " lacks " << absent.join(u' ').toStdString();
}

TEST_P(EveryBook, TheStatutoryPeriodicFilesFillsDrawEveryItemOfItsLayout)
{
    const RecordBookContext fresh = ctx;
    for (const BookCase& c : books())
        periodicFiles(c, true, fresh);
}

TEST_P(EveryBook, TheOtherInspectionsPeriodicFilesFillsDrawEveryItemOfItsLayout)
{
    const RecordBookContext fresh = ctx;
    for (const BookCase& c : books())
        periodicFiles(c, false, fresh);
}

// What the book's vehicle data and marks print only on a vehicle inspection (its kind 0 or 3) is not laid
// on its periodic files, which only a periodic inspection (kind 4) or another inspection (kind 5) prints
// on: the widest job is printed on the book in each kind, and the items asked for in kind 0 or 3 but
// in neither 4 nor 5 are items no print on a periodic file reaches.
TEST_F(BookPaper, ThePeriodicFilesLayNothingOnlyAVehicleInspectionPrints)
{
    const RecordBookContext fresh = ctx;
    const BookFill fill = bookFills().front();
    for (const BookCase& c : everyBook()) {
        // Each kind with the book serving the periodic inspections (点検簿の種類 99), and the statutory one
        // also on the sheet of its own (0).
        const struct {
            int kind, sheet;
        } prints[] = {{0, 99}, {3, 99}, {4, 99}, {4, 0}, {5, 99}};
        QSet<QString> asked[2]; // by a vehicle inspection, by a periodic or another inspection
        for (const auto& p : prints) {
            ctx = fresh;
            choose(c, true);
            fill(ctx);
            ctx.sharyo.検査 = uint8_t(p.kind);
            ctx.settings.SheetKind = ctx.settings.OtherSheetKind = p.sheet;
            rec.abortDoc();
            open(layoutOf(c));
            QSet<QString>& names = asked[p.kind == 0 || p.kind == 3 ? 0 : 1];
            const test::DeviceWatch watch(rec, test::AskedWatch([&names](const QString& name) {
                                              if (!name.contains(u'*'))
                                                  names.insert(name);
                                          }));
            Print_Nuke(ctx);
            Print_HotekiNo(ctx);
        }
        ASSERT_FALSE(asked[0].isEmpty() || asked[1].isEmpty())
            << "the watch on the device printed to heard the lookups";
        const QSet<QString> onlyVehicleInspection = asked[0] - asked[1];
        for (const QString& file : {QStringLiteral("点検"), QStringLiteral("その他の点検")}) {
            const QString layout = layoutOf(c, file);
            QStringList laid;
            for (const QString& name :
                 print::layoutItemTable(*print::shippedLayout(layout), ctx.dataDir).keys())
                if (onlyVehicleInspection.contains(name))
                    laid << name;
            laid.sort();
            EXPECT_TRUE(laid.isEmpty()) << layout.toStdString() << " lays " << laid.join(u' ').toStdString();
        }
    }
}

// The record book in the all-in-one mode, which prints every section in one run, with the joint print of
// the periodic files on (the inspection and maintenance dates, the chief mechanic and the mileage with the
// vehicle data) and the mark column's colours swapped: the four items the joint print adds to the vehicle
// data are each printed once, the maintenance date by the completion part where it prints one (the vehicle
// data leaves it to the completion part in this mode) and layout 6's mileage by the vehicle data (the
// completion part fills it only where the vehicle data left it empty). Every shipped book, kept clean.
TEST_F(BookPaper, TheJointPrintsItemsArePrintedOnceInTheAllInOneRun)
{
    const RecordBookContext fresh = ctx;
    const QStringList stems = {QStringLiteral("点検日"), QStringLiteral("整備日"),
                               QStringLiteral("整備主任者"), QStringLiteral("走行距離")};
    for (const BookCase& c : everyBook()) {
        const QString layout = layoutOf(c);
        ctx = fresh;
        choose(c, true);
        completionWidest();
        ctx.FormMode = 3;
        ctx.settings.JointPrint = 1;
        ctx.settings.ColourSwap = 1;
        ctx.settings.MaintDateOff = ctx.settings.InspectDateOff = 0;
        ctx.controls.imDate1[0].Enabled = ctx.controls.imDate1[2].Enabled = true;
        ctx.controls.imDate1[0].Value = QDate(2028, 12, 25);
        ctx.controls.imDate1[2].Value = QDate(2028, 12, 26);
        rec.abortDoc();
        open(layout);
        test::DrawnItems drawn(rec);
        printBook(c);
        EXPECT_TRUE(test::PaperIsClean(rec, layout + QStringLiteral(" all in one, joint print")));
        EXPECT_TRUE(OwnTextsWhole(layout + QStringLiteral(" all in one, joint print")));
        QHash<QString, int> times;
        for (const test::DrawnText& t : drawn.texts())
            ++times[print::loadedLayout().LayoutName.value(t.item).trimmed()];
        QStringList twice;
        for (auto it = times.cbegin(); it != times.cend(); ++it)
            if (it.value() > 1 && std::any_of(stems.begin(), stems.end(),
                                              [&](const QString& s) { return it.key().startsWith(s); }))
                twice << QStringLiteral("%1 (%2 times)").arg(it.key()).arg(it.value());
        twice.sort();
        EXPECT_TRUE(twice.isEmpty()) << layout.toStdString() << ": "
                                     << twice.join(QStringLiteral(" | ")).toStdString();
        // The completion part's maintenance date, on the layouts whose completion part prints one.
        if (c.layout != 11 && c.layout != 19) {
            EXPECT_TRUE(test::DatesDrawnWhole(rec.pages(), {ctx.controls.imDate1[2].Value}, layout));
        }
    }
}

// The chain's own book (the firm style a shop may choose for its passenger cars, with the nationwide
// book's items) with the book's passes: each kept clean, the parts the fills reach on every book drawn, and
// every other item of its layout but those the book's print never fills.
TEST_F(BookPaper, TheChainsBookFillsDrawItsParts)
{
    const RecordBookContext fresh = ctx;
    const BookCase c{0, 0, 4};
    const QString layout = print::firmBookStyleName(4);
    test::DrawnItems drawn(rec);
    const std::vector<BookPass> fills = bookPasses();
    for (size_t f = 0; f < fills.size(); ++f)
        printFill(fresh, c, fills[f].fill, layout, drawn, QStringLiteral(" fill %1").arg(f), {},
                  fills[f].partsLines);
    EXPECT_TRUE(test::ItemsDrawn(
        drawn.names(),
        {QStringLiteral("検査員"),   QStringLiteral("新完検目視"), QStringLiteral("依頼欄"),
         QStringLiteral("依頼事項"), QStringLiteral("備考欄"),     QStringLiteral("点検者"),
         QStringLiteral("作業者"),   QStringLiteral("会社名"),     QStringLiteral("受付"),
         QStringLiteral("完成予定"), QStringLiteral("次回点検"),   QStringLiteral("点検日"),
         QStringLiteral("管理番号"), QStringLiteral("原動機型式"), QStringLiteral("車両総重量"),
         QStringLiteral("車両重量"), QStringLiteral("長さ"),       QStringLiteral("幅"),
         QStringLiteral("高さ"),     QStringLiteral("総排気量"),   QStringLiteral("光度"),
         QStringLiteral("取付高さ"), QStringLiteral("CO"),         QStringLiteral("HC"),
         QStringLiteral("走行距離")},
        layout));
    // And every other item of the book, but those its print leaves empty whatever the job holds.
    QVector<print::LayoutUnfilledItem> unfilled;
    const QSet<QString> laidOut = test::LayoutItems_Names();
    for (const print::LayoutUnfilledItem& u : BookLayout_UnfilledItems(c.layout, c.use, c.version))
        if (laidOut.contains(u.item))
            unfilled.append(u);
    EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), layout, unfilled));
}

// The last application date keeps clear of each fuel's own item on the nationwide books of every use
// class and edition: CNG's circle, the names of methanol and electricity, the electric word of a kW
// engine.
TEST_F(BookPaper, TheLastApplicationDateKeepsClearOfTheFuelsOwnItems)
{
    const struct {
        int code;
        const char* name;
        bool kw;
    } fuels[] = {{4, "CNG", false}, {5, "メタノール", false}, {6, "電気", false}, {0, "ガソリン", true}};
    for (const int layout : {0, 3})
        for (int use = 0; use <= 4; ++use)
            for (int version = 2; version <= 4; ++version)
                for (const auto& f : fuels) {
                    const BookCase c{layout, use, version};
                    choose(c, true);
                    ctx.BodyShapeClass = 0;
                    ctx.carModel.・燃料種類 = uint8_t(f.code);
                    ctx.carModel.排気量kw = f.kw ? 1 : 0;
                    ctx.FuelName = QString::fromUtf8(f.name);
                    ctx.settings.LastApplicationPrint = 1;
                    ctx.kensa.最終検査申請日 = QDateTime(QDate(2028, 12, 28), QTime());
                    rec.abortDoc();
                    open(layoutOf(c));
                    Print_Nuke(ctx);
                    Print_HotekiNo(ctx);
                    EXPECT_TRUE(test::PaperIsClean(
                        rec,
                        layoutOf(c) + QStringLiteral(" fuel %1 and the last application date").arg(f.code)));
                }
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<BookCase, bool>>& info)
{
    const BookCase& c = std::get<0>(info.param);
    return "layout" + std::to_string(c.layout) + "_use" + std::to_string(c.use) + "_v" +
           std::to_string(c.version) + (std::get<1>(info.param) ? "_widest" : "_empty");
}

std::vector<BookCase> everyBook()
{
    std::vector<BookCase> out;
    // Every shipped layout: each layout of each use class in each edition.
    for (int version = 2; version <= 4; ++version)
        for (int use = 0; use <= 4; ++use)
            for (int layout = 0; layout <= 21; ++layout)
                out.push_back({layout, use, version});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutAndEdition, BookPaper,
                         ::testing::Combine(::testing::ValuesIn(everyBook()), ::testing::Bool()), caseName);
// One case an edition and use class (its first layout stands for it in the case's value).
std::vector<BookCase> everyUseAndEdition()
{
    std::vector<BookCase> out;
    for (const BookCase& b : everyBook())
        if (b.layout == 0)
            out.push_back(b);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryUseAndEdition, EveryBook,
                         ::testing::Combine(::testing::ValuesIn(everyUseAndEdition()),
                                            ::testing::Values(true)),
                         [](const ::testing::TestParamInfo<std::tuple<BookCase, bool>>& info) {
                             const BookCase& c = std::get<0>(info.param);
                             return "use" + std::to_string(c.use) + "_v" + std::to_string(c.version);
                         });

// The statutory periodic-inspection sheet of every book above: the job's identity at its widest and
// empty, and its marks.
class PeriodicPaper : public BookPaper
{
};

TEST_P(PeriodicPaper, TheSheetKeepsEveryValueInItsRoom)
{
    const auto [c, full] = GetParam();
    choose(c, full);
    ctx.sharyo.検査 = 4;
    ASSERT_EQ(sheetChoice(ctx), SheetChoice::Statutory);
    const QString layout = layoutOf(c, QStringLiteral("点検"));
    open(layout);
    test::DrawnItems drawn(rec);
    Print_Nuke(ctx);
    // The widest sheet carries the owner's name: the check looks at a sheet that printed.
    if (full) {
        bool named = false;
        for (const printer::PrintPage& page : rec.pages())
            for (const printer::PrintOp& op : page)
                named = named || (op.kind == printer::PrintOp::Text && !op.text.isEmpty() &&
                                  test::PaperWide(25).startsWith(op.text));
        EXPECT_TRUE(named) << layout.toStdString();
    }
    EXPECT_TRUE(
        test::PaperIsClean(rec, layout + (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
    EXPECT_TRUE(test::ValuesKeepToTheirRoom(drawn, rec.pages(), layout, ctx.dataDir));
}

INSTANTIATE_TEST_SUITE_P(EveryLayoutAndEdition, PeriodicPaper,
                         ::testing::Combine(::testing::ValuesIn(everyBook()), ::testing::Bool()), caseName);

// The parts slips, pre-printed and blank A4, with two sheets of parts of the longest names and a head at
// its widest, and with nothing in them.
class SlipPaper : public test::BookFixture
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        test::PaperTables_Defaults();
    }
};

TEST_F(SlipPaper, BothSlipsAtTheirWidestAndEmptiest)
{
    for (const bool a4 : {false, true})
        for (const bool full : {true, false}) {
            SlipHead h;
            BuhinRec parts;
            if (full) {
                h.RegNoText = QStringLiteral("尾張小牧 330 あ 12-34");
                h.CarNameText = test::PaperWidest(print::Box::CarName);
                h.model = QString(20, u'W');
                h.engine = QString(24, u'W');
                h.chassis = QString(20, u'W');
                h.firstRegistration = h.reception = h.maintenance = QDate(2028, 12, 28);
                h.user = test::PaperWide(25);
                h.address = test::PaperWide(50);
                h.chief = test::PaperWide(10);
                h.maintSaved = true;
                for (int r = 0; r < 45; ++r) {
                    parts.区分[size_t(r)] = QStringLiteral("A");
                    parts.部品名[size_t(r)] = test::PaperWidest(print::Box::PartName);
                    parts.数量[size_t(r)] = 99.9f;
                }
            }
            const PartsList list = PartsList_Build(parts, 0);
            settings::prtIni().cond1.I[settings::prtinit::c1::kPartsSlipBlankA4] = a4 ? 1 : 0;
            test::PaperTables_Defaults();
            print::usePreviewTarget(rec);
            ASSERT_TRUE(print::Printer_Select(3, QStringLiteral("部品票"), 0, 0));
            test::DrawnItems drawn(rec);
            if (a4)
                Print_PartsSlipA4(list, 0, h);
            else
                Print_PartsSlip(list, 0, h);
            const QString slip = a4 ? QStringLiteral("部品票(白紙A4横)") : QStringLiteral("部品票");
            EXPECT_TRUE(test::PaperIsClean(
                rec, slip + (full ? QStringLiteral(" widest") : QStringLiteral(" empty"))));
            if (full) {
                EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), slip));
            }
            if (!full)
                continue;
            // The longest name and address an older database holds: their last lines take the whole
            // rest, fitted to the item and named where cut, never dropped.
            h.user = test::PaperDistinct(test::kStoredLongestName, QStringLiteral("使用者"));
            h.address = test::PaperDistinct(test::kStoredLongestAddress);
            rec.abortDoc();
            print::usePreviewTarget(rec);
            ASSERT_TRUE(print::Printer_Select(3, QStringLiteral("部品票"), 0, 0));
            if (a4)
                Print_PartsSlipA4(list, 0, h);
            else
                Print_PartsSlip(list, 0, h);
            const QString stored = slip + QStringLiteral(" stored longest name and address");
            EXPECT_TRUE(test::PaperIsClean(rec, stored));
            EXPECT_TRUE(test::ValuesWholeOrNamed(rec.pages(), {h.user, h.address}, stored));
        }
}

} // namespace
} // namespace lm::recordbook

namespace lm::recordbook
{
namespace
{

// The certificate's issue number at the eight digits its box takes (99999999; either bureau's padding
// gives the same text), plain and limited, on every shipped layout that holds its item: the record books
// of every edition, the periodic files and the chain's book, whichever the job or the certificate's own
// print reaches. Each prints whole and clean. The layout is loaded once for both.
TEST_F(BookPaper, TheIssueNumberAtItsEightDigitsPrintsWholeOnEveryLayoutThatHoldsIt)
{
    const QString number = issueNumberText(99999999, 0);
    ASSERT_EQ(number, issueNumberText(99999999, 1));
    int layouts = 0;
    for (const print::ShippedLayout& l : print::shippedLayouts()) {
        if (l.type != print::ShippedType::Book && l.type != print::ShippedType::Periodic)
            continue;
        print::Layout_Load(l.name, false);
        int at = 0;
        const bool items[2] = {print::Layout_FindItem(QStringLiteral("保安基準適合証№"), at),
                               print::Layout_FindItem(QStringLiteral("保安基準適合証№(限定)"), at)};
        if (!items[0] && !items[1])
            continue;
        ++layouts;
        for (const bool ltd : {false, true}) {
            if (!items[ltd ? 1 : 0])
                continue;
            rec.abortDoc();
            openPreview();
            print::PrintCuts_Clear();
            CertificateColumn c;
            c.number = true;
            c.numberText = number;
            c.limited = ltd;
            c.markIssued = true;
            c.bookUse = l.use;
            Print_CertificateColumn(c);
            const QString run = l.name + (ltd ? QStringLiteral(" limited") : QString());
            EXPECT_TRUE(OwnTextsWhole(run));
            EXPECT_TRUE(test::PaperIsClean(rec, run));
        }
    }
    EXPECT_GT(layouts, 1000);
}

} // namespace
} // namespace lm::recordbook
