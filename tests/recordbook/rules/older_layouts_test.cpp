// The shipped edition-1 layouts against the sections that print on them: every name the vehicle-data,
// completion and parts sections look up, for jobs that take their different branches, is a name the
// layouts' table holds (or a line of the kind's item list), and the values stay on the paper.
#include "print/item_list_file.h"
#include "print/layout_items.h"
#include "print/layout_set.h"
#include "print/print_cuts.h"
#include "recordbook/book_fixture.h"
#include "recordbook/older_sections.h"
#include "recordbook/older_unfilled.h"
#include "settings/item_lists.h"
#include "settings/mesinit_settings.h"
#include "store/kensa_record.h"
#include "support/paper_check.h"
#include "support/paper_items.h"
#include "support/paper_widest.h"
#include "support/print_watch.h"

#include <QSet>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook::older
{
namespace
{

class OlderLayoutsTest : public test::BookFixture
{
protected:
    void SetUp() override
    {
        BookFixture::SetUp();
        asking.emplace(rec, test::AskedWatch([this](const QString& name) {
                           if (!name.contains(u'*'))
                               looked.insert(name);
                       }));
    }
    void TearDown() override
    {
        asking.reset();
        BookFixture::TearDown();
    }
    // A job that reaches most branches of the sections: `variant` 0 a passenger car with every result,
    // 1 a trailer without plates measured by opacity, 2 a diesel with the line's smoke values.
    OlderBook job(int kind, int use, int variant) const
    {
        OlderBook b;
        RecordBookContext& c = b.ctx;
        c.dataDir = QStringLiteral(LM_DATA_DIR);
        c.settings.KirokuboKind = kind;
        c.settings.KirokuboVersion = 1;
        c.settings.UserVariantA = true;
        c.settings.IssueNoPrint = 1;
        c.settings.LastApplicationPrint = 1;
        c.settings.MaintDateOff = 0;
        c.settings.InspectDateOff = 0;
        c.settings.ChiefComment = 1;
        c.settings.InspectorColumn = c.settings.LeftTitle = c.settings.RightTitle = 1;
        c.settings.LeftTitleText = QStringLiteral("点検者");
        c.settings.RightTitleText = QStringLiteral("作業者");
        c.settings.OtherColumn = 1;
        c.settings.LightFirstRegMonth = 1;
        c.settings.ClassCircle = variant == 1 ? 1 : 0;
        c.settings.ExpiryPlace = variant;
        c.settings.PadTiming = variant == 0 ? 1 : 0;
        c.settings.KirokuboCompany = {QStringLiteral("会社")};
        c.settings.RequestLines[size_t(use)] = {QStringLiteral("依頼")};
        c.settings.RemarkLines[size_t(use)] = {QStringLiteral("備考")};
        c.sharyo.記録簿 = uint8_t(use);
        c.sharyo.検査 = variant == 0 ? 3 : 0;
        c.sharyo.初度登録 = QDateTime(QDate(2010, 4, 1), QTime());
        c.sharyo.初度登録月無効 = variant == 1 ? 1 : 0;
        c.sharyo.車台番号 = QStringLiteral("ABC-123");
        c.sharyo.型式指定 = QStringLiteral("12345");
        c.sharyo.走行距離[0] = 1000;
        c.kokyaku.受付日[0] = QDateTime(QDate(2024, 6, 1), QTime());
        c.kokyaku.受付者 = QStringLiteral("受付");
        c.index.完成予定 = QDateTime(QDate(2024, 6, 3), QTime(15, 0));
        c.index.進捗状況1 = int32_t(0x40 | 0x1000000);
        c.CarNameText = QStringLiteral("ミドリ");
        c.KindName = QStringLiteral("普通");
        c.UseName = variant == 2 ? QStringLiteral("2輪") : QStringLiteral("乗用");
        c.BodyShapeName = QStringLiteral("箱型");
        c.FuelName = QStringLiteral("ガソリン");
        c.PrivBizName = QStringLiteral("自家用");
        c.BodyShapeClass = variant == 1 ? 1 : variant == 2 ? 3 : 0;
        c.CurChukoShinki = variant == 1;
        c.RegNoText = QStringLiteral("足立 330 た 5678");
        c.LastIssueNo = 1234;
        c.HokenKeiChuKo = variant == 2 ? 5 : 0;
        CarModelRec& m = c.carModel;
        m.型式 = QStringLiteral("ABC-DEFGHIJK");
        m.原動機型式 = QStringLiteral("ENGINE1234567");
        m.定員1 = 5;
        m.定員2 = variant == 0 ? 2 : 0;
        m.積載量1 = 350;
        m.車両重量 = 1100;
        m.前前軸重 = 600;
        m.後前軸重 = 500;
        m.軸重不明[3] = 1;
        m.長さ2 = variant == 2 ? 1 : 0;
        m.・燃料種類 = uint8_t(variant == 2 ? 9 : 0);
        m.・エンジン = uint8_t(variant == 0 ? 0 : variant == 1 ? 8 : 3);
        m.・分離 = variant == 1 ? 1 : 9;
        m.・前照灯数 = uint8_t(variant == 0 ? 0 : 1);
        m.・軸操舵 = uint8_t(variant == 2 ? 1 : 0);
        m.・駐車位置 = 6;
        m.騒音規制年度 = variant == 2 ? QStringLiteral("相対値規制") : QString();
        KensaRec& k = c.kensa;
        for (int g = 0; g <= 6; ++g)
            Verdict_Set(k.判定[1], g, variant == 1 ? 2 : 1, 1);
        Verdict_SetBeam(k.判定[1], variant == 0 ? 3 : 1);
        k.測定キー = variant == 0 ? int32_t(0xAAAA) : variant == 1 ? int32_t(0x5555) : int32_t(0xFFFF);
        k.HLT_OVS = {1, 1, 1, 1};
        k.BT総和判定種別 = 1;
        k.完検目視 = QStringLiteral("ﾚﾚﾚ");
        k.SMT走行テスト識別[1] = variant == 1 ? 0 : 1;
        k.SMT走行テスト内容[1] = QStringLiteral("一\r\n二\r\n三\r\n四\r\n五\r\n六\r\n七\r\n八");
        k.オパシ計測 = variant == 1 ? 1 : 0;
        k.オパシ平均[1] = QStringLiteral("0.43");
        k.オパシ1回目[1] = QStringLiteral("0.40");
        k.最終検査申請日 = QDateTime(QDate(2024, 6, 5), QTime());
        k.Wタイヤ[2] = 1;
        k.特殊点検名[0] = QStringLiteral("特殊");
        k.アドバイス[0] = QStringLiteral("助言");
        c.service.処理区分.fill(1);
        CompletionSettings& cs = c.completion;
        cs.InspectionDateOff = 0;
        cs.TractorNr = 1;
        cs.TrailerSumNg = 1;
        cs.TrailerTowing = 1;
        cs.InspectorPrint = 1;
        cs.ExhaustNoiseTitle = 1;
        cs.TwoDiffParkingNg = 1;
        cs.PassingMainChubu = variant == 0 ? 0 : 1;
        cs.Driving4 = 1;
        cs.NeedleStrike = variant == 2 ? 0 : 1;
        cs.DrivingBeamComment = 1;
        cs.mes.SmokeTester = variant == 2 ? 1 : 0;
        cs.mes.SmokeAllVehicles = 1;
        cs.mes.OpacityInstalled = 1;
        BookControls& ctl = c.controls;
        ctl.imDate1[0].Value = ctl.imDate1[1].Value = ctl.imDate1[2].Value = ctl.imDate1[3].Value =
            QDate(2024, 6, 3);
        ctl.SSFrame1_1Visible = true;
        ctl.SSFrame1_19Enabled = variant == 0;
        ctl.SSFrame2Enabled = true;
        ctl.imText2 = QString(variant == 2 ? 25 : 15, u'あ');
        ctl.SSOption5 = variant == 0 ? 0 : 1;
        ctl.SSCheck1.fill(true);
        ctl.SSCheck1_11 = ctl.SSCheck1_11Enabled = true;
        ctl.SSFrame1_17Enabled = ctl.SSFrame1_18Enabled = true;
        ctl.SSOption3 = ctl.SSOption4 = variant == 0 ? 0 : 1;
        ctl.Combo1[0] = QStringLiteral("主任");
        ctl.Combo1[1] = QStringLiteral("検査");
        ctl.ImNumber1[0].Value = 1000;
        ctl.ImNumber1[2].Value = 2;
        ctl.ImNumber1[3].Value = 100;
        ctl.ImNumber1[4].Value = 100;
        if (variant != 1) {
            c.sagyo.区分[0] = QStringLiteral("C");
            c.sagyo.指示名[0] = QStringLiteral("点検");
        }
        c.FormMode = 3;
        b.PrintDataChoice = variant == 0 ? 2 : variant == 1 ? 0 : 1;
        b.VisualDataChoice = variant == 0 ? 1 : variant == 2 ? 2 : -1;
        BuhinRec parts;
        for (int i = 0; i < 40; ++i) {
            parts.区分[size_t(i)] = QStringLiteral("A");
            parts.部品名[size_t(i)] = QStringLiteral("部品%1").arg(i);
            parts.数量[size_t(i)] = 1;
        }
        b.PartsLines = OlderParts_Lines(kind);
        b.Parts = PartsList_Build(parts, b.PartsLines[size_t(use)]);
        return b;
    }
    // The completion part at its widest: every reading at its largest, by a tester (heard and seen in
    // words of five), the 23 marks of the completion inspection (edition 0's or 1's), the requests and
    // company lines of the settings and a running test of seven lines.
    static void widestReadings(RecordBookContext& c, bool edition0)
    {
        KensaRec& k = c.kensa;
        c.settings.KirokuboVersion = edition0 ? 0 : 1;
        k.完検目視 = QString(23, QChar(u'$'));
        k.SMT[1] = 99.9f;
        k.SMT表示灯[1] = 99.9f;
        k.指示針 = 99.9f;
        k.警音器 = k.定常騒音 = k.排気騒音 = 999;
        k.黒煙濃度 = k.黒煙値[1] = 99;
        k.黒煙1回目 = k.黒煙2回目 = k.黒煙3回目 = 99;
        k.測定キー = edition0 ? int32_t(0xFFFF) : int32_t(0xAAAA);
        k.SMT走行テスト内容[1] = QStringList(7, QStringLiteral("走行テスト")).join(QStringLiteral("\r\n"));
        c.completion.HearingText = c.completion.DieselVisualText = QStringLiteral("異常なし良");
        c.completion.NeedleStrike = 0;
        const QString line = QStringLiteral("東京都千代田区霞が関一丁目");
        c.settings.KirokuboCompany = QStringList(5, line);
        // The settings' request lines print where the job has none of its own.
        c.sagyo = SagyoRec{};
        for (QStringList& requests : c.settings.RequestLines)
            requests = QStringList(15, line);
    }
    // The jobs of the paper tests: `variant` 0 to 2 the jobs of the branches (job), 3 and 4 with the names,
    // addresses and numbers at their widest (the expiry in the remarks, and at its own place), 5 and 6 with
    // the completion part at its widest (editions 0 and 1).
    OlderBook pass(const print::ShippedLayout& l, int variant) const
    {
        static const QString wide =
            QStringLiteral("東京都千代田区霞が関一丁目二番三号見本ビル東京都千代田区霞が関一丁目二番");
        OlderBook b = job(l.kind, l.use, variant % 3);
        if (variant >= 5)
            widestReadings(b.ctx, variant == 5);
        if (variant == 3 || variant == 4) {
            RecordBookContext& c = b.ctx;
            c.kokyaku.使用者 = c.kokyaku.依頼者 = wide.left(25);
            c.kokyaku.使用者住所 = c.kokyaku.依頼者住所 = wide.left(50);
            c.sharyo.車台番号 = QString(20, u'W');
            c.carModel.型式 = QString(20, u'W');
            c.carModel.原動機型式 = test::PaperWidest(print::Box::EngineModel);
            c.RegNoText = QStringLiteral("尾張小牧 330 あ 12-34");
            c.CarNameText = test::PaperWidest(print::Box::CarName);
            c.BodyShapeName = test::PaperWidest(print::Box::BodyShape);
            const int company = print::Box_Limit(print::Box::BookCompany).chars;
            c.settings.KirokuboCompany = {wide.left(company), wide.left(company), wide.left(company)};
            // The expiry in the remarks column, every remark line filled as wide as the column.
            c.settings.ExpiryPlace = 1;
            if (l.use >= 0 && l.use < 5)
                c.settings.RemarkLines[size_t(l.use)] =
                    QStringList(10, wide.left(print::Box_Limit(print::Box::BookRemarkLines).chars));
        }
        if (variant == 4) {
            // The expiry at its own place beside the model's second dimensions, the fuel's own name
            // beside the last application date, the mileage of the screen and of the record.
            RecordBookContext& c = b.ctx;
            c.settings.ExpiryPlace = 0;
            c.carModel.長さ2 = c.carModel.幅2 = c.carModel.高さ2 = 9999;
            c.carModel.・燃料種類 = 6;
            c.FuelName = QStringLiteral("電気");
            c.sharyo.走行距離[0] = c.controls.ImNumber1[0].Value = 999999;
        }
        return b;
    }
    QSet<QString> looked;
    // The names the sections look up on the recorder.
    std::optional<test::DeviceWatch> asking;
};

TEST_F(OlderLayoutsTest, EverySectionNameIsInTheTable)
{
    int layouts = 0;
    for (const print::ShippedLayout& l : print::shippedLayouts()) {
        if (l.type != print::ShippedType::Book || l.version != 1)
            continue;
        ++layouts;
        SCOPED_TRACE(l.name.toStdString());
        QSet<QString> known;
        for (const print::LayoutItemName& n : print::requiredItemNames(l, QStringLiteral(LM_DATA_DIR)))
            known.insert(n.name);
        for (int variant = 0; variant < 3; ++variant) {
            rec.abortDoc();
            open(l.name);
            looked.clear();
            const OlderBook b = job(l.kind, l.use, variant);
            Print_Nuke(b);
            Print_Kake(b);
            Print_Parts1(b);
            EXPECT_FALSE(looked.isEmpty()) << "the watch saw no lookup of the print";
            QStringList missing;
            // The parts column asks whether a layout has erase items of its own (layout 15's).
            for (const QString& name : looked)
                if (!known.contains(name) && !name.endsWith(QStringLiteral("抹消")))
                    missing << name;
            missing.sort();
            EXPECT_TRUE(missing.isEmpty())
                << l.name.toStdString() << " variant " << variant << ": " << missing.join(u' ').toStdString();
            // Whatever printed stays on the paper.
            for (const printer::PrintPage& page : rec.pages())
                for (const printer::PrintOp& op : page)
                    if (op.kind == printer::PrintOp::Text) {
                        EXPECT_LE(op.x1 + printer::measureTextWidth(op.style, op.text), l.paper.width() + 1)
                            << op.text.toStdString();
                    }
        }
    }
    EXPECT_EQ(layouts, 13 * 4);
}

// Every edition-1 book on paper, with the jobs of the branches above, two with their names, addresses and
// numbers at their widest (the expiry in the remarks, and at its own place) and two with the completion
// part at its widest (editions 0 and 1): no text over another, over a rule or off the paper, every value
// that ends at its item in its room, the dates drawn whole, and the parts of the book these jobs reach
// drawn.
TEST_F(OlderLayoutsTest, EveryBookOnPaperKeepsItsValuesInTheirRooms)
{
    test::PaperTables_Defaults();
    for (const print::ShippedLayout& l : print::shippedLayouts()) {
        if (l.type != print::ShippedType::Book || l.version != 1)
            continue;
        test::DrawnItems reached(rec);
        for (int variant = 0; variant < 7; ++variant) {
            rec.abortDoc();
            open(l.name);
            OlderBook b = pass(l, variant);
            test::DrawnItems drawn(rec);
            Print_Nuke(b);
            Print_Kake(b);
            Print_Parts1(b);
            EXPECT_TRUE(test::PaperIsClean(rec.pages(), l.paper,
                                           l.name + QStringLiteral(" variant %1").arg(variant)));
            // The run that strikes the limited certificate's number out is as long as its room: no value
            // of the job, so nothing the clerk is told was cut.
            for (const print::PrintCut& cut : print::PrintCuts_Noted())
                EXPECT_NE(cut.item, QStringLiteral("保安基準適合証№(限定--)"))
                    << l.name.toStdString() << " variant " << variant;
            // The expiry and the last application date, where the book prints them, drawn whole.
            QVector<QDate> dates;
            if (drawn.names().contains(QStringLiteral("有効期間満了日")))
                dates.append(b.ctx.controls.imDate1[1].Value);
            if (drawn.names().contains(QStringLiteral("最終検査申請日")))
                dates.append(b.ctx.kensa.最終検査申請日.date());
            EXPECT_TRUE(test::DatesDrawnWhole(rec.pages(), dates,
                                              l.name + QStringLiteral(" variant %1").arg(variant)));
            EXPECT_TRUE(
                test::ValuesKeepToTheirRoom(reached, rec.pages(), l.name, QStringLiteral(LM_DATA_DIR)))
                << "variant " << variant;
            reached.clearTexts();
        }
        // The parts these jobs reach on every edition-1 book: the inspector and the chief mechanic, the
        // request, remark and company lines and titles, the dates, the identity, the engine and the
        // weights, the mileage, the parts, the lamps and the CO and HC readings, the completion marks of
        // both editions.
        EXPECT_TRUE(test::ItemsDrawn(
            reached.names(),
            {QStringLiteral("検査員"),     QStringLiteral("整備主任者"), QStringLiteral("依頼欄"),
             QStringLiteral("備考欄"),     QStringLiteral("点検者"),     QStringLiteral("作業者"),
             QStringLiteral("会社名"),     QStringLiteral("受付"),       QStringLiteral("完成予定"),
             QStringLiteral("次回点検"),   QStringLiteral("点検日"),     QStringLiteral("整備日"),
             QStringLiteral("有効"),       QStringLiteral("管理番号"),   QStringLiteral("車両登録番号"),
             QStringLiteral("車名"),       QStringLiteral("車台番号"),   QStringLiteral("初度登録"),
             QStringLiteral("原動機型式"), QStringLiteral("車両総重量"), QStringLiteral("車両重量"),
             QStringLiteral("走行距離"),   QStringLiteral("部品名"),     QStringLiteral("光度"),
             QStringLiteral("取付高さ"),   QStringLiteral("CO"),         QStringLiteral("HC"),
             QStringLiteral("完検目視"),   QStringLiteral("新完検目視")},
            l.name));
    }
}

// The limit of the brake difference beside axles of unknown weight, in either unit of the record, on every
// edition-1 book: the N form ("0.78N/kg以下") starts 5 mm left of its item. Each kept clean, the limit drawn
// whole and inside the room its layout keeps left of the item.
TEST_F(OlderLayoutsTest, TheBrakeLimitBesideAnAxleOfUnknownWeightKeepsToItsRoomInEitherUnit)
{
    test::PaperTables_Defaults();
    const struct {
        uint8_t unit;
        const char* limit;
    } units[] = {{0, "8%以下"}, {1, "0.78N/kg以下"}};
    for (const print::ShippedLayout& l : print::shippedLayouts()) {
        if (l.type != print::ShippedType::Book || l.version != 1)
            continue;
        for (const auto& u : units) {
            rec.abortDoc();
            open(l.name);
            OlderBook b = job(l.kind, l.use, 0);
            widestReadings(b.ctx, false);
            RecordBookContext& c = b.ctx;
            const settings::MesIniSettings line = settings::MesIni_Load(QString());
            c.completion.mes.BrakeStd = line.BrakeStd;
            c.completion.mes.BrakeUnit = line.BrakeUnit;
            c.kensa.ブレーキ単位 = u.unit;
            c.carModel.前前軸重 = c.carModel.前後軸重 = c.carModel.後前軸重 = c.carModel.後後軸重 = 0;
            c.carModel.軸重不明 = {1, 1, 1, 1};
            c.kensa.BT右[1] = c.kensa.BT左[1] = {999, 999, 999, 999};
            c.kensa.BT差[1] = {99, 99, 99, 99};
            test::DrawnItems drawn(rec);
            Print_Nuke(b);
            Print_Kake(b);
            Print_Parts1(b);
            const QString run = l.name + QStringLiteral(" unit %1").arg(u.unit);
            EXPECT_TRUE(test::PaperIsClean(rec.pages(), l.paper, run));
            EXPECT_TRUE(test::ValuesKeepToTheirRoom(drawn, rec.pages(), l.name, QStringLiteral(LM_DATA_DIR)))
                << run.toStdString();
            if (test::LayoutItems_Names().contains(QStringLiteral("8%以下(前々軸)"))) {
                EXPECT_TRUE(drawn.names().contains(QStringLiteral("8%以下(前々軸)"))) << run.toStdString();
                EXPECT_TRUE(test::ValuesDrawnWhole(rec.pages(), {QString::fromUtf8(u.limit)}, run));
            }
        }
    }
}

// The passes of an edition-1 book beyond the jobs of the paper tests (pass), each on one of them (`base`).
struct OlderPass {
    int base;
    std::function<void(OlderBook&)> fill;
};
// A running test of `lines` lines.
void runningTest(KensaRec& k, int lines)
{
    k.SMT走行テスト識別[1] = 1;
    k.SMT走行テスト内容[1] = QStringList(lines, QStringLiteral("走行")).join(QStringLiteral("\r\n"));
}
// Every axle weighed and braked, in `unit` (0 kg, 1 N), its rollers wet.
void fourAxles(OlderBook& b, uint8_t unit, int16_t force)
{
    CarModelRec& m = b.ctx.carModel;
    m.前前軸重 = m.前後軸重 = m.後前軸重 = m.後後軸重 = 1000;
    m.軸重不明 = {0, 0, 0, 0};
    KensaRec& k = b.ctx.kensa;
    k.ブレーキ単位 = unit;
    b.ctx.completion.mes.BrakeUnit = unit;
    k.BT右[1] = k.BT左[1] = {force, force, force, force};
    k.BT差[1] = {10, 10, 10, 10};
    k.BT駐車[1] = force;
    k.BT総和判定種別 = 1;
}
// The passes: the book's every check line marked at acceptance and after maintenance, with the
// special-structure, other and advice lines named and marked and the job's own requests to the last line;
// the running test of three to six lines, or struck through with the brake locks by wheel; the opacity
// measured by the tester with its three readings, and read by sight into the remarks; every axle weighed
// in either unit (a trailer's braking short of the all-wheel lock), or of unknown weight; a
// two-differential car short of its parking brake; the sounds heard and the smoke seen; the side slip and
// the beam's axes each way; the tyres and linings at acceptance, single and twin on four axles; the kinds,
// uses, body shapes, fuels and engines the layouts ring or write.
std::vector<OlderPass> olderPasses()
{
    std::vector<OlderPass> out;
    out.push_back({0, [](OlderBook& b) {
                       KensaRec& k = b.ctx.kensa;
                       b.VisualDataChoice = 2;
                       b.PrintDataChoice = 2;
                       k.入検目視 = k.整備結果 = QString(kMarkListLimit, QChar(u'ﾚ'));
                       k.特殊点検記号 = QStringLiteral("ﾚﾚ");
                       k.その他点検記号 = QStringLiteral("ﾚﾚﾚ");
                       for (QString& name : k.特殊点検名)
                           name = QStringLiteral("特殊構造");
                       for (QString& name : k.その他点検名)
                           name = QStringLiteral("その他点検");
                       for (QString& line : k.アドバイス)
                           line = QStringLiteral("助言");
                       SagyoRec& w = b.ctx.sagyo;
                       for (size_t i = 0; i < w.区分.size(); ++i) {
                           w.区分[i] = QStringLiteral("C");
                           w.指示名[i] = QStringLiteral("依頼%1").arg(i + 1);
                       }
                       b.ctx.MarkIssued = true;
                   }});
    // The maintenance results beside the marks of a サクレム inspection.
    out.push_back({0, [](OlderBook& b) {
                       KensaRec& k = b.ctx.kensa;
                       b.VisualDataChoice = 1;
                       k.入検目視 = QString(kMarkListLimit, QChar(u'ﾚ'));
                       // Maintenance results are stored in their own letters ("a" done).
                       k.整備結果 = QString(kMarkListLimit, QChar(u'a'));
                   }});
    for (int lines = 3; lines <= 6; ++lines)
        out.push_back({0, [lines](OlderBook& b) { runningTest(b.ctx.kensa, lines); }});
    out.push_back({0, [](OlderBook& b) {
                       b.ctx.kensa.SMT走行テスト識別[1] = 0;
                       b.ctx.completion.RunningStrike = 1;
                       b.ctx.completion.AxleLockPrint = 0;
                   }});
    out.push_back({2, [](OlderBook& b) {
                       KensaRec& k = b.ctx.kensa;
                       k.オパシ計測 = 1;
                       k.オパシ視認[1] = 0;
                       k.オパシ平均[1] = QStringLiteral("0.43");
                       k.オパシ1回目[1] = QStringLiteral("0.40");
                       k.オパシ2回目[1] = QStringLiteral("0.44");
                       k.オパシ3回目[1] = QStringLiteral("0.45");
                       b.ctx.completion.mes.OpacityPrint = b.ctx.completion.mes.OpacityInstalled = 1;
                   }});
    out.push_back({0, [](OlderBook& b) {
                       KensaRec& k = b.ctx.kensa;
                       b.ctx.carModel.・エンジン = 8;
                       k.オパシ計測 = 1;
                       k.オパシ視認[1] = 1;
                       k.オパシ平均[1] = QStringLiteral("0.43");
                   }});
    // The sounds heard and the smoke seen, in a word of the column's size and in a longer one.
    for (const char* word : {"良", "異常なし良"})
        out.push_back({0, [word](OlderBook& b) {
                           b.ctx.kensa.測定キー = int32_t(0x5555);
                           b.ctx.carModel.・エンジン = 3;
                           b.ctx.completion.HearingText = b.ctx.completion.DieselVisualText =
                               QString::fromUtf8(word);
                       }});
    // The driving beam of a two-lamp system whose secondary fields are struck.
    out.push_back({0, [](OlderBook& b) {
                       Verdict_SetBeam(b.ctx.kensa.判定[1], 1);
                       b.ctx.carModel.・前照灯数 = 0;
                       b.ctx.completion.Driving2 = 1;
                   }});
    for (const uint8_t unit : {uint8_t(0), uint8_t(1)}) {
        out.push_back({0, [unit](OlderBook& b) { fourAxles(b, unit, 400); }});
        out.push_back({1, [unit](OlderBook& b) {
                           fourAxles(b, unit, 20);
                           b.ctx.completion.TrailerSumNg = 1;
                           b.ctx.completion.TrailerSumPrint = 1;
                       }});
    }
    out.push_back({0, [](OlderBook& b) {
                       CarModelRec& m = b.ctx.carModel;
                       m.前前軸重 = m.前後軸重 = m.後前軸重 = m.後後軸重 = 0;
                       m.軸重不明 = {1, 1, 1, 1};
                       KensaRec& k = b.ctx.kensa;
                       k.BT右[1] = k.BT左[1] = {999, 999, 999, 999};
                       k.BT差[1] = {99, 99, 99, 99};
                   }});
    out.push_back({0, [](OlderBook& b) {
                       b.ctx.completion.mes.BrakeStd = settings::MesIni_Load(QString()).BrakeStd;
                       b.ctx.carModel.・駐車位置 = 6;
                       b.ctx.completion.TwoDiffParkingNg = 1;
                       b.ctx.kensa.BT駐車[1] = 1;
                   }});
    for (const float sign : {1.0f, -1.0f})
        out.push_back({0, [sign](OlderBook& b) {
                           KensaRec& k = b.ctx.kensa;
                           k.測定キー = int32_t(0xAAAA);
                           k.SST[1][0] = 3.0f * sign;
                           k.HLT上下[1] = {2.0f * sign, 2.0f * sign, 2.0f * sign, 2.0f * sign};
                           k.HLT左右[1] = {2.0f * sign, 2.0f * sign, 2.0f * sign, 2.0f * sign};
                           k.SMT表示灯[1] = 40.0f - 2.0f * sign;
                           b.ctx.carModel.・前照灯数 = 1;
                           b.ctx.completion.AuxVisualText = QStringLiteral("異常なし良");
                       }});
    for (const int twin : {0, 1, 2, 3})
        out.push_back({twin % 2, [twin](OlderBook& b) {
                           CarModelRec& m = b.ctx.carModel;
                           m.前前軸重 = m.前後軸重 = m.後前軸重 = m.後後軸重 = 1000;
                           m.軸重不明 = {0, 0, 0, 0};
                           KensaRec& k = b.ctx.kensa;
                           k.Wタイヤ.fill(uint8_t(twin % 2));
                           k.タイヤ溝.fill(5.5f);
                           k.パッド残り.fill(4.5f);
                           // With the vehicle data, or (0) with the completion part.
                           b.ctx.settings.PadTiming = twin / 2;
                           b.VisualDataChoice = 0;
                           b.PrintDataChoice = 2;
                       }});
    const struct {
        const char *kind, *use, *shape;
        int fuel;
        const char* fuelName;
        int engine;
    } names[] = {{"小型", "乗合", "ｽﾃｰｼｮﾝﾜｺﾞﾝ", 1, "軽油", 1},
                 {"軽", "幼児専用", "ﾊﾞﾝ", 2, "LPG", 2},
                 {"大特", "特種", "ｷｬﾌﾞｵｰﾊﾞ", 3, "その他", 3},
                 {"普通", "貨物", "ﾀﾞﾝﾌﾟ", 4, "CNG", 4},
                 {"小型", "乗用", "幌型", 5, "メタノール", 5},
                 {"軽", "貨物", "ステーションワゴン", 6, "電気", 6},
                 {"大特", "乗合", "キャブオーバ", 7, "ガソリン・電気", 7},
                 {"普通", "特種", "バン", 0, "ガソリン", 9},
                 {"小型", "幼児専用", "ダンプ", 1, "軽油", 0},
                 {"軽", "2輪", "箱型", 5, "ﾒﾀﾉｰﾙ", 0}};
    // The smoke measured by the tester, its three readings shown.
    out.push_back({2, [](OlderBook& b) {
                       KensaRec& k = b.ctx.kensa;
                       k.オパシ計測 = 0;
                       k.黒煙濃度 = k.黒煙1回目 = k.黒煙2回目 = k.黒煙3回目 = 20;
                       b.ctx.completion.mes.SmokeDisplay = 1;
                   }});
    // Each name ringed and written.
    const size_t count = std::size(names);
    for (size_t i = 0; i < 2 * count; ++i)
        out.push_back({0, [n = names[i % count], i, count](OlderBook& b) {
                           RecordBookContext& c = b.ctx;
                           c.BodyShapeClass = 0;
                           c.sharyo.自事 = uint8_t(i % 2);
                           c.PrivBizName = i % 2 ? QStringLiteral("事業用") : QStringLiteral("自家用");
                           c.settings.ClassCircle = i >= count ? 1 : 0;
                           c.KindName = QString::fromUtf8(n.kind);
                           c.UseName = QString::fromUtf8(n.use);
                           c.BodyShapeName = QString::fromUtf8(n.shape);
                           c.carModel.・燃料種類 = uint8_t(n.fuel);
                           c.FuelName = QString::fromUtf8(n.fuelName);
                           c.carModel.・エンジン = uint8_t(n.engine);
                           // Each name once with its displacement in kW (an electric car) and once in litres.
                           c.carModel.排気量kw = (i + i / count) % 2 ? 1 : 0;
                           c.carModel.積載量2 = 200;
                           c.carModel.定員文字 = i == 0 ? QStringLiteral("5人") : QString();
                           c.kokyaku.受付店舗 = QStringLiteral("本店");
                           c.controls.imText1_0 = test::PaperWidest(print::Box::OrderNumber);
                           c.controls.SSOption5 = int(i % 2);
                           c.controls.imText1_1 = QStringLiteral("03-1234-5678");
                           c.controls.SSFrame1_19Enabled = false;
                           c.controls.imText2 = QString(int(i % 3) * 10 + 5, u'あ');
                           c.sharyo.類別区分 = QStringLiteral("1234");
                           c.settings.SacremText = QStringLiteral("サクレム");
                           // A short model on one line, a body shape over two, the other column
                           // dashed, and the requester's name and address over every line.
                           if (i == 0)
                               c.carModel.型式 = QStringLiteral("ABC-1");
                           if (i == 1)
                               c.BodyShapeName = QString(20, u'あ');
                           if (i == 2)
                               c.controls.SSFrame2Enabled = false;
                           const QString line = QStringLiteral("東京都千代田区霞が関一丁目二番三号見本ビル");
                           c.kokyaku.依頼者 = c.kokyaku.使用者 =
                               i == 3 ? QStringLiteral("山田太郎") : line.repeated(2);
                           c.kokyaku.依頼者住所 = c.kokyaku.使用者住所 =
                               i == 3 ? line.left(10) : line.repeated(i % 2 ? 3 : 6);
                       }});
    return out;
}

// Every edition-1 book's items drawn: the jobs of the paper tests and the passes beyond them, each printed
// on its own and kept clean; the count of items they draw is the count the layout lays out, but for those
// its print leaves empty whatever the job holds, listed with why. One case per use class, so that the
// thirteen layouts of each run beside the others'.
class OlderBookItems : public OlderLayoutsTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(OlderBookItems, TheFillsDrawEveryItemOfTheLayout)
{
    test::PaperTables_Defaults();
    int layouts = 0;
    const std::vector<OlderPass> more = olderPasses();
    for (const print::ShippedLayout& l : print::shippedLayouts()) {
        if (l.type != print::ShippedType::Book || l.version != 1 || l.use != GetParam())
            continue;
        ++layouts;
        test::DrawnItems drawn(rec);
        const int passes = 7 + int(more.size());
        for (int p = 0; p < passes; ++p) {
            rec.abortDoc();
            open(l.name);
            OlderBook b = pass(l, p < 7 ? p : more[size_t(p - 7)].base);
            if (p >= 7)
                more[size_t(p - 7)].fill(b);
            Print_Nuke(b);
            Print_Kake(b);
            Print_Parts1(b);
            EXPECT_TRUE(test::PaperIsClean(rec.pages(), l.paper, l.name + QStringLiteral(" pass %1").arg(p)));
            EXPECT_TRUE(test::ValuesKeepToTheirRoom(drawn, rec.pages(), l.name, QStringLiteral(LM_DATA_DIR)))
                << "pass " << p;
            drawn.clearTexts();
        }
        QVector<print::LayoutUnfilledItem> unfilled;
        const QSet<QString> laidOut = test::LayoutItems_Names();
        for (const print::LayoutUnfilledItem& u : OlderLayout_UnfilledItems(l, QStringLiteral(LM_DATA_DIR)))
            if (laidOut.contains(u.item))
                unfilled.append(u);
        EXPECT_TRUE(test::EveryItemDrawn(drawn.names(), l.name, unfilled));
    }
    EXPECT_EQ(layouts, 13);
}

INSTANTIATE_TEST_SUITE_P(UseClasses, OlderBookItems, ::testing::Range(0, 4));

} // namespace
} // namespace lm::recordbook::older
