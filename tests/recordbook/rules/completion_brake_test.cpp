// The brake block of the completion part: the page values, the axle rows in their three states, the unit
// texts by layout and unit, the totals with the trailer rules, the parking brake, the separate-brake
// frame, and the variants of layouts 5 and 19.

#include "print/print_target.h"
#include "recordbook/completion_fixture.h"
#include "recordbook/completion_sections.h"
#include "settings/sysinit_keys.h"

#include <gtest/gtest.h>

using namespace lm;
using namespace lm::recordbook;
using lm::test::CompletionFixture;

namespace
{

// Runs the brake part of the completion page on a prepared record and reads back the recorded
// texts, lines and boxes by item name. A test fills the record, the vehicle master and the
// settings in ctx, gives a layout naming the items it wants, and then calls run() or rerun(); a
// few call the value and format functions directly, without printing. State set in ctx stays for
// the rest of the test, so later steps build on earlier ones and their order matters.
class CompletionBrake : public CompletionFixture
{
protected:
    // The items of one axle's brake family.
    static QStringList axleItems(const QString& stem, bool rear)
    {
        // A front axle gets 20 items and a rear one 24. The order matters to tests that compare a
        // filtered list with a written one.
        QStringList out;
        for (const char* e : {"右", "左", "差", "差%", "右単位", "差単位", "左単位", "差%単位", "右単位K",
                              "差単位K", "左単位K", "差%単位K", "右単位N", "差単位N", "左単位N", "差%単位N"})
            out << item(stem, QString::fromUtf8(e));
        // The ratio to the axle weight has items on rear axles alone.
        if (rear)
            for (const char* e : {"軸重%", "軸重%単位", "軸重%単位K", "軸重%単位N"})
                out << item(stem, QString::fromUtf8(e));
        // Here the stem stands in brackets behind the remark, as in 軸重不明(前々軸), whereas the force
        // items begin with it. The weight item is the stem followed by 重.
        out << QStringLiteral("軸重不明(") + stem + QStringLiteral(")")
            << QStringLiteral("ﾛｯｸ確認(") + stem + QStringLiteral(")")
            << QStringLiteral("8%以下(") + stem + QStringLiteral(")") << stem + QStringLiteral("重");
        return out;
    }
    static QString item(const QString& stem, const QString& end)
    {
        // Builds names such as 前々軸制動力(右単位).
        return stem + QStringLiteral("制動力(") + end + QStringLiteral(")");
    }
    static QString item(const char* stem, const char* end)
    {
        return item(QString::fromUtf8(stem), QString::fromUtf8(end));
    }
    void setAxle(int a, int right, int left, int diff)
    {
        // Axles 0 to 3 are 前々, 前後, 後前 and 後後. The difference is stored as given, not worked out
        // from right and left, so a test can make the two disagree. Values must fit 16 bits.
        ctx.kensa.BT右[1][size_t(a)] = int16_t(right);
        ctx.kensa.BT左[1][size_t(a)] = int16_t(left);
        ctx.kensa.BT差[1][size_t(a)] = int16_t(diff);
    }
    void SetUp() override
    {
        CompletionFixture::SetUp();
        // The main brake counts as judged from the start; the parking brake needs its own judge()
        // call in the test that prints it.
        judge(VgMainBrake, 1);
    }
};

TEST_F(CompletionBrake, PageValuesScaleNewtonsPickTheDifferenceAndSumOnlyExistingAxles)
{
    // In unit 1 the record holds tenths of the printed force: 250 becomes 2500 N.
    ctx.kensa.ブレーキ単位 = 1;
    setAxle(0, 250, 240, 30);
    setAxle(1, 100, 100, 0); // weight unknown: counts in the total
    setAxle(3, 50, 50, 0);   // neither weighed nor unknown: adds nothing
    ctx.carModel.軸重不明[1] = 1;
    // Setting 0 takes the stored difference, 30, giving 300 N; setting 1 works it out from the
    // sides, 250 - 240 = 10, giving 100 N.
    struct Case {
        int diffDisplay;
        float diff;
    } cases[] = {{0, 300}, {1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diffDisplay);
        ctx.completion.mes.BrakeDiffDisplay = c.diffDisplay;
        const BrakePageValues v = BrakePageValues_Compute(ctx);
        EXPECT_FLOAT_EQ(v.axle[0].right, 2500);
        EXPECT_FLOAT_EQ(v.axle[0].left, 2400);
        EXPECT_FLOAT_EQ(v.axle[0].diff, c.diff);
        EXPECT_EQ(v.axle[0].weight, 655);
        // Axle 0 adds 2500 + 2400 and axle 1 adds 1000 + 1000. The 50 + 50 of axle 3 stay out, as
        // that axle has neither a weight nor the unknown mark.
        EXPECT_FLOAT_EQ(v.total, 4900 + 2000);
        EXPECT_FLOAT_EQ(v.lockStd, 4.9f);
        EXPECT_FLOAT_EQ(v.stdTable[0][3], 0.78f);
        EXPECT_EQ(v.unitLabels[0], QStringLiteral("N"));
        EXPECT_EQ(v.unitLabels[1], QStringLiteral("N/kg"));
    }
    // A front axle of 32767 kg with the driver: no 16-bit limit on the sum.
    ctx.carModel.前前軸重 = 32767;
    // 32767 + 55 for the driver is 32822, which a 16-bit sum could not hold.
    EXPECT_EQ(BrakePageValues_Compute(ctx).axle[0].weight, 32822);
}

TEST_F(CompletionBrake, UnitTextsFollowTheLayoutAndTheUnit)
{
    struct Case {
        int layout, unit;
        // The first two texts are the force unit and the ratio unit. The other four are marks in
        // the order force K, force N, ratio K, ratio N: ○ circles the unit in use and ＝ strikes
        // the other. Some layouts do one of the two, some both, and 19 neither. Unit 2 leaves all
        // six empty.
        const char16_t* labels[6];
    } cases[] = {
        {2, 0, {u"kg", u"%", u"", u"＝", u"", u"＝"}},
        {6, 0, {u"kg", u"%", u"", u"＝", u"", u"＝＝"}},
        {7, 0, {u"kg", u"%", u"○", u"", u"○", u""}},
        {3, 0, {u"kg", u"%", u"○", u"＝", u"○", u"＝"}},
        {6, 1, {u"N", u"N/kg", u"＝", u"", u"＝", u""}},
        {18, 1, {u"N", u"N/kg", u"", u"○", u"", u"○"}},
        {0, 1, {u"N", u"N/kg", u"＝", u"○", u"＝", u"○"}},
        {5, 1, {u"N", u"N/kg", u"＝", u"○", u"＝", u"○"}},
        {19, 0, {u"kg", u"%", u"", u"", u"", u""}},
        {19, 1, {u"N", u"N/kg", u"", u"", u"", u""}},
        {3, 2, {u"", u"", u"", u"", u"", u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("layout %1 unit %2").arg(c.layout).arg(c.unit).toStdString());
        ctx.settings.KirokuboKind = c.layout;
        ctx.kensa.ブレーキ単位 = uint8_t(c.unit);
        const BrakePageValues v = BrakePageValues_Compute(ctx);
        for (size_t i = 0; i < 6; ++i)
            EXPECT_EQ(v.unitLabels[i], QString::fromUtf16(c.labels[i])) << i;
    }
}

TEST_F(CompletionBrake, AWeighedAxleInNewtonsPrintsItsValuesEndingAtTheItemsInMagenta)
{
    // The axle weighs 655 kg with the driver. The difference of 100 N over it is 0.1527 N/kg and
    // prints as 0.16, so this ratio is rounded up, not to the nearest.
    ctx.kensa.ブレーキ単位 = 1;
    setAxle(0, 250, 240, 10);
    layoutOf(axleItems(QStringLiteral("前々軸"), false) << QStringLiteral("ブレーキ単位(N)"));
    run();
    const QString stem = QStringLiteral("前々軸");
    const struct {
        const char* end;
        const char* text;
    } values[] = {{"右", "2500"}, {"左", "2400"}, {"差", "100"}, {"差%", "0.16"}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.end);
        const QString it = item(stem, QString::fromUtf8(v.end));
        EXPECT_EQ(textAt(it), QString::fromUtf8(v.text));
        // Numbers are right-aligned: the item's x is where the text ends, not where it starts.
        EXPECT_NEAR(rightEnd(it), itemX(it), 0.05);
        EXPECT_EQ(colourAt(it), lm::test::kMagentaColour);
    }
    EXPECT_EQ(textAt(item(stem, QStringLiteral("右単位"))), QStringLiteral("N"));
    EXPECT_EQ(textAt(item(stem, QStringLiteral("差%単位"))), QStringLiteral("N/kg"));
    // With a record in N the kg mark is struck and the N mark circled.
    EXPECT_EQ(textAt(item(stem, QStringLiteral("右単位K"))), QStringLiteral("＝"));
    EXPECT_EQ(textAt(item(stem, QStringLiteral("右単位N"))), QStringLiteral("○"));
    EXPECT_EQ(textAt(item(stem, QStringLiteral("差%単位N"))), QStringLiteral("○"));
    EXPECT_EQ(textAt(QStringLiteral("ブレーキ単位(N)")), QStringLiteral("○"));
    // Nothing of the unknown-weight remarks on a weighed axle.
    EXPECT_TRUE(textAt(QStringLiteral("軸重不明(前々軸)")).isEmpty());

    // On paper with 黒一色印字 the highlight colour is black.
    settings::sysIni().key.I[settings::sysinit::kMonoPrint] = 1;
    rec.abortDoc();
    openPreview();
    // Cleared after openPreview() so that the run counts as paper output; the black-only setting
    // is checked for that case.
    print::printState().PrtPreview = 0;
    run();
    EXPECT_EQ(textAt(item(stem, QStringLiteral("右"))), QStringLiteral("2500"));
    EXPECT_EQ(colourAt(item(stem, QStringLiteral("右"))), QColor(Qt::black));
}

// An axle whose weight the master does not hold (32767) prints its forces but no ratio over that weight,
// on the front axle (with the driver added) and on a rear one.
TEST_F(CompletionBrake, AnAxleOverTheMastersUnknownWeightPrintsItsForcesWithoutRatios)
{
    // The front axle reaches 32822 once the driver is added, while the rear one stays at exactly
    // 32767. Both must be taken as unknown, so a test for equality after the addition would miss
    // the front axle.
    ctx.kensa.ブレーキ単位 = 1;
    ctx.carModel.前前軸重 = 32767;
    ctx.carModel.後後軸重 = 32767;
    setAxle(0, 310, 320, 10);
    setAxle(3, 270, 280, 10);
    layoutOf(axleItems(QStringLiteral("前々軸"), false) + axleItems(QStringLiteral("後々軸"), true));
    run();
    for (const char* stem : {"前々軸", "後々軸"}) {
        SCOPED_TRACE(stem);
        EXPECT_FALSE(textAt(item(stem, "右")).isEmpty());
        EXPECT_EQ(textAt(item(stem, "差")), QStringLiteral("100"));
        EXPECT_TRUE(textAt(item(stem, "差%")).isEmpty()) << textAt(item(stem, "差%")).toStdString();
    }
    // A rear axle has a second ratio over the same weight, and it must stay empty too.
    EXPECT_TRUE(textAt(item("後々軸", "軸重%")).isEmpty()) << textAt(item("後々軸", "軸重%")).toStdString();
}

TEST_F(CompletionBrake, AnAxleOfUnknownWeightPrintsItsRemarksAndTheLimitWhenTheDifferenceIsSmall)
{
    struct Case {
        int axle;
        int diff;
        const char* limit;
    } cases[] = {{0, 50, "8%以下"}, {0, 61, ""}, {2, 50, "8%以下"}, {2, 61, ""}};
    // The stored difference has to be used: worked out from 300 and 250 it would be 50 in both
    // cases, and the 61 that must lose the limit text would not be seen.
    ctx.completion.mes.BrakeDiffDisplay = 0;
    ctx.carModel.前前軸重 = 0;
    ctx.carModel.後前軸重 = 0;
    // A weight of 0 together with this mark means unknown; a weight of 0 without it means that the
    // axle is absent.
    ctx.carModel.軸重不明 = {1, 0, 1, 0};
    for (const Case& c : cases) {
        const QString stem = c.axle == 0 ? QStringLiteral("前々軸") : QStringLiteral("後前軸");
        SCOPED_TRACE(QStringLiteral("%1 diff %2").arg(stem).arg(c.diff).toStdString());
        setAxle(c.axle, 300, 250, c.diff);
        layoutOf(axleItems(stem, c.axle >= 2));
        run();
        const QString where = QStringLiteral("(") + stem + QStringLiteral(")");
        EXPECT_EQ(textAt(QStringLiteral("軸重不明") + where), QStringLiteral("軸重不明"));
        EXPECT_EQ(textAt(QStringLiteral("ﾛｯｸ確認") + where), QStringLiteral("ﾛｯｸ確認"));
        // At a difference of 50 the limit text appears, at 61 it does not, on the front axle and
        // the rear one alike.
        EXPECT_EQ(textAt(QStringLiteral("8%以下") + where), QString::fromUtf8(c.limit));
        EXPECT_EQ(textAt(item(stem, QStringLiteral("右"))), QStringLiteral("300"));
        EXPECT_EQ(textAt(item(stem, QStringLiteral("差単位"))), QStringLiteral("kg"));
        // No ratio and no marks in this state.
        EXPECT_TRUE(textAt(item(stem, QStringLiteral("差%"))).isEmpty());
        EXPECT_TRUE(textAt(item(stem, QStringLiteral("右単位K"))).isEmpty());
    }
    // The limit stands where the unit of its own record puts it, whatever the line's setting holds: a
    // record in N writes the longer N/kg text 5 mm to the left, a record in kg at the item.
    const QString limitItem = QStringLiteral("8%以下(前々軸)");
    for (const int unit : {0, 1}) {
        SCOPED_TRACE(unit);
        ctx.kensa.ブレーキ単位 = uint8_t(unit);
        // The setting is made the opposite of the record's unit, so a position taken from the
        // setting would be 5 mm off and fail.
        settings::mesIni().BrakeUnit = 1 - unit;
        setAxle(0, 300, 250, 50);
        layoutOf(axleItems(QStringLiteral("前々軸"), false));
        run();
        bool found = false;
        // The wording and the position both change with the unit, so the text is found by its
        // ending and not by its item.
        for (const printer::PrintOp& op : opsOf(printer::PrintOp::Text))
            if (op.text.endsWith(QStringLiteral("以下"))) {
                found = true;
                EXPECT_NEAR(op.x1, itemX(limitItem) - (unit == 1 ? 5 : 0), 0.05);
            }
        // Without this the loop above would pass when no limit text is printed at all.
        EXPECT_TRUE(found);
    }
    settings::mesIni().BrakeUnit = 0;
    ctx.kensa.ブレーキ単位 = 0;
}

TEST_F(CompletionBrake, AnAbsentAxlePrintsTheNotApplicableTextAtExactlyItsFiveItemsOnLayout6)
{
    // The front axle has weight 0 and no unknown mark, so it is absent even though forces of 80
    // and 70 are recorded for it. The second axle has a weight and must keep its values.
    ctx.settings.KirokuboKind = 6;
    ctx.carModel.前前軸重 = 0;
    ctx.carModel.前後軸重 = 400;
    ctx.carModel.後後軸重 = 300;
    setAxle(0, 80, 70, 10);
    setAxle(1, 90, 80, 10);
    layoutOf(axleItems(QStringLiteral("前々軸"), false) + axleItems(QStringLiteral("前後軸"), false) +
             QStringList{QStringLiteral("制動力(計)"), QStringLiteral("制動力(手動)")});
    run();
    // Collects the dashed items of both axles, so the comparison also fails when an item outside
    // the expected five gets dashes. Unit, mark and remark items stay without them.
    QStringList dashed;
    for (const QString& it :
         axleItems(QStringLiteral("前々軸"), false) + axleItems(QStringLiteral("前後軸"), false))
        if (textAt(it) == QStringLiteral("------"))
            dashed << it;
    EXPECT_EQ(dashed, (QStringList{item("前々軸", "右"), item("前々軸", "左"), item("前々軸", "差"),
                                   item("前々軸", "差%"), QStringLiteral("前々軸重")}));
    EXPECT_EQ(textAt(QStringLiteral("前後軸重")), QStringLiteral("400"));

    // A unified not-applicable text that is empty shows nothing at all.
    ctx.settings.NaUnified = 1;
    // An empty text is a valid choice once NaUnified is set; it must not fall back to the dashes.
    ctx.settings.NaText.clear();
    rerun();
    for (const QString& it : axleItems(QStringLiteral("前々軸"), false))
        EXPECT_TRUE(textAt(it).isEmpty()) << it.toStdString();
    // Another configured text replaces the dashes.
    ctx.settings.NaText = QStringLiteral("－");
    rerun();
    EXPECT_EQ(textAt(item("前々軸", "右")), QStringLiteral("－"));
}

TEST_F(CompletionBrake, RatiosTakeTheirPatternByUnitAndDecimals)
{
    // In unit 1, setting 0 gives two decimals and settings 1 and 2 give three. In unit 0 the ratio
    // has one decimal under both settings tried, with 12.25 rounded to 12.3.
    struct Case {
        int unit, decimals;
        float ratio;
        const char* text;
    } cases[] = {{1, 0, 0.25f, "0.25"},
                 {1, 1, 0.25f, "0.250"},
                 {1, 2, 0.25f, "0.250"},
                 {0, 0, 7.0f, "7.0"},
                 {0, 1, 12.25f, "12.3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ctx.kensa.ブレーキ単位 = uint8_t(c.unit);
        ctx.completion.mes.BrakeNDecimals = c.decimals;
        // Prepared anew for each case, after ctx is changed, because the page is what carries the
        // unit and decimals to FormatRatio.
        const CompletionPage p = CompletionPage_Prepare(ctx);
        EXPECT_EQ(FormatRatio(p, c.ratio), QString::fromUtf8(c.text));
    }
    // Pattern 7 takes three decimals only at exactly 1.
    EXPECT_EQ(FormatBrake(7, 0.25, 1), QStringLiteral("0.250"));
    EXPECT_EQ(FormatBrake(7, 0.25, 2), QStringLiteral("0.25"));
    // Setting 2 needs a pattern other than 7, which would give 0.25 where 0.250 is expected.
    EXPECT_EQ(RatioPattern(1, 2), 10);
}

TEST_F(CompletionBrake, ATrailersTotalGivesWayToTheNotApplicableTextByItsSettingsAndLockBoxes)
{
    ctx.BodyShapeClass = 1;
    // Without the driver and the other extra weight the vehicle weighs 600 + 500 = 1100 kg. The
    // forces also add up to 1100 kg, hence the 100.0 % below.
    ctx.FrontAxleExtraKg = ctx.VehicleExtraKg = 0;
    setAxle(0, 300, 300, 0);
    setAxle(2, 250, 250, 0);
    struct Case {
        const char* name;
        // Index of the lock box to tick; -1 ticks none.
        int sumPrint, lockedRule, box;
        bool na;
    } cases[] = {
        {"printed, rule on, no box", 1, 1, -1, false},
        {"printed, rule on, wheel box", 1, 1, 3, true},
        {"parking box alone does not count", 1, 1, 8, false},
        {"setting 2 skips the lock test", 2, 1, 3, false},
        {"setting 0", 0, 0, -1, true},
    };
    layoutOf({QStringLiteral("制動力(計)"), QStringLiteral("制動力(計%)"), QStringLiteral("制動力(計単位)")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctx.completion.TrailerSumPrint = c.sumPrint;
        ctx.completion.TrailerSumPrintLocked = c.lockedRule;
        // The boxes are cleared first, since a tick from the previous case would still be in ctx.
        ctx.controls.SSCheck1 = {};
        // Keeps -1 from being turned into a huge index by the cast.
        if (c.box >= 0)
            ctx.controls.SSCheck1[size_t(c.box)] = true;
        rerun();
        EXPECT_EQ(textAt(QStringLiteral("制動力(計)")),
                  c.na ? QStringLiteral("------") : QStringLiteral("1100"));
        EXPECT_EQ(textAt(QStringLiteral("制動力(計%)")),
                  c.na ? QStringLiteral("------") : QStringLiteral("100.0"));
        // The unit is left empty when the total gives way; it does not get the dashes.
        EXPECT_EQ(textAt(QStringLiteral("制動力(計単位)")), c.na ? QString() : QStringLiteral("kg"));
    }
}

TEST_F(CompletionBrake, ALowTrailerTotalMarksItsLowAxlesAsAllWheelLock)
{
    ctx.BodyShapeClass = 1;
    ctx.FrontAxleExtraKg = ctx.VehicleExtraKg = 0;
    // The total is 500 of 1100 kg, 45.5 %, which counts as low here. That alone does not mark an
    // axle: the front one at 33.3 % gets the remark, the rear one at 60 % does not.
    ctx.completion.TrailerSumNg = 1;
    setAxle(0, 100, 100, 0); // 200 / 600: 33.3 %
    setAxle(2, 200, 100, 0); // 300 / 500: 60 %
    layoutOf({QStringLiteral("前々軸全車輪ﾛｯｸ"), QStringLiteral("後前軸全車輪ﾛｯｸ"),
              QStringLiteral("ローラー湿潤"), QStringLiteral("前々軸ローラー湿潤")});
    ctx.kensa.BT総和判定種別 = 1;
    run();
    EXPECT_EQ(textAt(QStringLiteral("前々軸全車輪ﾛｯｸ")), QStringLiteral("前々軸全車輪ﾛｯｸ"));
    EXPECT_TRUE(textAt(QStringLiteral("後前軸全車輪ﾛｯｸ")).isEmpty());
    // A trailer's wet-roller remark goes to its axles, not to the total.
    EXPECT_EQ(textAt(QStringLiteral("前々軸ローラー湿潤")), QStringLiteral("W"));
    EXPECT_TRUE(textAt(QStringLiteral("ローラー湿潤")).isEmpty());
    // Without the setting no remark.
    ctx.completion.TrailerSumNg = 0;
    rerun();
    EXPECT_TRUE(textAt(QStringLiteral("前々軸全車輪ﾛｯｸ")).isEmpty());
}

TEST_F(CompletionBrake, TheParkingBrakePrintsDashesValuesOrTheTwoDiffRemarks)
{
    judge(VgParkingBrake, 1);
    ctx.kensa.BT駐車[1] = 200; // 200 / 1155 kg: 17.3 %, below the 20 % standard
    // This position together with TwoDiffParkingNg and a ratio below the standard replaces the
    // values by the two remarks, provided that the layout has items for them.
    ctx.carModel.・駐車位置 = 6;
    ctx.completion.TwoDiffParkingNg = 1;
    // The three value items come first, so mid(0, 3) below leaves exactly the 2ﾃﾞﾌ車 items out.
    const QStringList items = {QStringLiteral("制動力(手動)"), QStringLiteral("制動力(手動%)"),
                               QStringLiteral("制動力(手動単位)"), QStringLiteral("2ﾃﾞﾌ車(走行ﾃｽﾄ)"),
                               QStringLiteral("2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ1")};
    layoutOf(items);
    run();
    EXPECT_EQ(textAt(QStringLiteral("2ﾃﾞﾌ車(走行ﾃｽﾄ)")), QStringLiteral("走行ﾃｽﾄ"));
    EXPECT_EQ(textAt(QStringLiteral("2ﾃﾞﾌ車(手動%)ｺﾒﾝﾄ1")), QStringLiteral("2ﾃﾞﾌの為軸重不足により"));
    EXPECT_TRUE(textAt(QStringLiteral("制動力(手動)")).isEmpty());

    // A layout without any 2ﾃﾞﾌ車 item prints the values.
    layoutOf(items.mid(0, 3), QStringLiteral("plain"));
    run();
    EXPECT_EQ(textAt(QStringLiteral("制動力(手動)")), QStringLiteral("200"));
    EXPECT_EQ(textAt(QStringLiteral("制動力(手動%)")), QStringLiteral("17.3"));
    EXPECT_EQ(textAt(QStringLiteral("制動力(手動単位)")), QStringLiteral("kg"));

    // The dashed setting wins, for any vehicle; not judged prints nothing.
    ctx.completion.TrailerParking = 1;
    rerun();
    EXPECT_EQ(textAt(QStringLiteral("制動力(手動)")), QStringLiteral("------"));
    EXPECT_EQ(textAt(QStringLiteral("制動力(手動%)")), QStringLiteral("------"));
    EXPECT_TRUE(textAt(QStringLiteral("制動力(手動単位)")).isEmpty());
    // TrailerParking is still 1 here, so the missing judgement wins over the dashes.
    judge(VgParkingBrake, 0);
    rerun();
    EXPECT_TRUE(textAt(QStringLiteral("制動力(手動)")).isEmpty());
}

TEST_F(CompletionBrake, TheSeparateBrakeFrameOfATrailerDrawsOnlyLinesWithBothEnds)
{
    ctx.BodyShapeClass = 1;
    ctx.FrontAxleExtraKg = ctx.VehicleExtraKg = 0;
    ctx.carModel.・分離 = 0;
    // The vehicle weighs 1100 kg without the extra weights, and 330 / 1100 is the 30.0 % checked
    // below.
    ctx.kensa.BT分離[1] = 330; // 30 %
    ctx.controls.SSCheck1[9] = true;
    QStringList items;
    for (int n = 1; n <= 10; ++n)
        items << QStringLiteral("分離ﾌﾞﾚｰｷ枠") + QString::number(n);
    items << QStringLiteral("分離ﾌﾞﾚｰｷ") << QStringLiteral("制動力") << QStringLiteral("分離ﾌﾞﾚｰｷ(Kg)")
          << QStringLiteral("分離ﾌﾞﾚｰｷ(%)") << QStringLiteral("分離ﾌﾞﾚｰｷ(Kg単位)")
          << QStringLiteral("全輪ﾛｯｸ");
    layoutOf(items);
    run();
    // The ten numbered corners give one box and four lines.
    EXPECT_EQ(opsOf(printer::PrintOp::Box).size(), 1);
    EXPECT_EQ(lines().size(), 4);
    EXPECT_EQ(textAt(QStringLiteral("制動力")), QStringLiteral("制動力"));
    EXPECT_EQ(textAt(QStringLiteral("全輪ﾛｯｸ")), QStringLiteral("全輪ﾛｯｸ"));
    EXPECT_EQ(textAt(QStringLiteral("分離ﾌﾞﾚｰｷ(Kg)")), QStringLiteral("330"));
    EXPECT_EQ(textAt(QStringLiteral("分離ﾌﾞﾚｰｷ(%)")), QStringLiteral("30.0"));
    EXPECT_EQ(textAt(QStringLiteral("分離ﾌﾞﾚｰｷ(Kg単位)")), QStringLiteral("kg"));
    // The frame prints in the default colour (blue on the preview).
    EXPECT_EQ(colourAt(QStringLiteral("分離ﾌﾞﾚｰｷ(Kg)")), lm::test::kBlueColour);

    // A frame whose sixth corner is missing loses that line only.
    items.removeAll(QStringLiteral("分離ﾌﾞﾚｰｷ枠6"));
    // The layout is written again under another name, now without corner 6.
    layoutOf(items, QStringLiteral("short"));
    run();
    EXPECT_EQ(lines().size(), 3);

    // No separate brake (分離 9): no frame.
    ctx.carModel.・分離 = 9;
    // The short layout is still open, so the three lines it drew before must be gone as well.
    rerun();
    EXPECT_TRUE(lines().isEmpty());
}

TEST_F(CompletionBrake, Layout19StrikesAnAbsentAxlesFieldsAndLabelsAKgRecordInKg)
{
    ctx.settings.KirokuboKind = 19;
    // Weight 0 without the unknown mark makes the axle absent. This layout shows that by one line
    // between the two 斜線 items and prints no dashes.
    ctx.carModel.前前軸重 = 0;
    ctx.carModel.前後軸重 = 400;
    ctx.carModel.後後軸重 = 300;
    layoutOf(axleItems(QStringLiteral("前々軸"), false)
             << QStringLiteral("前々軸制動力欄(斜線1)") << QStringLiteral("前々軸制動力欄(斜線2)"));
    run();
    const QVector<QLineF> drawn = lines();
    // Fatal on failure, since first() needs a line to return.
    ASSERT_EQ(drawn.size(), 1);
    EXPECT_TRUE(sameLine(drawn.first(), itemLine(QStringLiteral("前々軸制動力欄(斜線1)"),
                                                 QStringLiteral("前々軸制動力欄(斜線2)"))));
    EXPECT_FALSE(allTexts().contains(QStringLiteral("------")));

    // An axle of unknown weight in kg: kg labels and the % limit text.
    ctx.carModel.軸重不明[0] = 1;
    // The weight is still 0; the mark set above is what turns the absent axle into one of unknown
    // weight.
    setAxle(0, 300, 250, 50);
    ctx.completion.mes.BrakeDiffDisplay = 0;
    rerun();
    EXPECT_EQ(textAt(item("前々軸", "右単位")), QStringLiteral("kg"));
    EXPECT_EQ(textAt(QStringLiteral("8%以下(前々軸)")), QStringLiteral("8%以下"));
    // The same record in N reads N and N/kg, the longer limit 5 mm left of its item.
    ctx.kensa.ブレーキ単位 = 1;
    rerun();
    EXPECT_EQ(textAt(item("前々軸", "右単位")), QStringLiteral("N"));
    EXPECT_TRUE(textAt(QStringLiteral("8%以下(前々軸)")).isEmpty());
    bool limitFound = false;
    // The limit no longer starts at its item, which is why textAt() finds nothing there and the
    // text itself is searched for.
    for (const printer::PrintOp& op : opsOf(printer::PrintOp::Text))
        if (op.text == QStringLiteral("0.78N/kg以下")) {
            limitFound = true;
            EXPECT_NEAR(op.x1, itemX(QStringLiteral("8%以下(前々軸)")) - 5, 0.05);
        }
    EXPECT_TRUE(limitFound);

    // A weighed axle: values only, no unit text or mark.
    ctx.carModel.前前軸重 = 600;
    // The unknown mark of this axle is still set, so a weight above 0 takes precedence over it.
    setAxle(0, 250, 240, 10);
    rerun();
    EXPECT_EQ(textAt(item("前々軸", "右")), QStringLiteral("2500"));
    // Layout 19 prints units for an axle of unknown weight but not for a weighed one.
    EXPECT_TRUE(textAt(item("前々軸", "右単位")).isEmpty());
    EXPECT_TRUE(textAt(item("前々軸", "右単位K")).isEmpty());
}

TEST_F(CompletionBrake, Layout5ChoosesTheNMarksByTheRecordBookCategory)
{
    ctx.settings.KirokuboKind = 5;
    ctx.kensa.ブレーキ単位 = 1;
    setAxle(0, 250, 240, 10);
    layoutOf(axleItems(QStringLiteral("前々軸"), false));
    // Right, difference, left, ratio: the same order as the marks in the table.
    const QStringList nItems = {item("前々軸", "右単位N"), item("前々軸", "差単位N"),
                                item("前々軸", "左単位N"), item("前々軸", "差%単位N")};
    struct Case {
        int category;
        // Category 0 circles the three forces and writes N/kg at the ratio, 1 writes N/kg at all
        // four items, 2 circles all four and 3 leaves them empty.
        const char16_t* marks[4];
    } cases[] = {{0, {u"○", u"○", u"○", u"N/kg"}},
                 {1, {u"N/kg", u"N/kg", u"N/kg", u"N/kg"}},
                 {2, {u"○", u"○", u"○", u"○"}},
                 {3, {u"", u"", u"", u""}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        ctx.sharyo.記録簿 = uint8_t(c.category);
        rerun();
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(textAt(nItems[i]), QString::fromUtf16(c.marks[i])) << i;
        // The category changes the N items alone: the kg mark stays struck in all four cases.
        EXPECT_EQ(textAt(item("前々軸", "右単位K")), QStringLiteral("＝"));
        // Layout 5 prints no axle weight here, although the axle is weighed and the item is in the
        // layout.
        EXPECT_TRUE(textAt(QStringLiteral("前々軸重")).isEmpty());
    }
}

} // namespace
