// The older family's schedule engine: the interval table and its wear rows, the months to the next
// replacement, the row states and meters, the popup, the double-click, the grid access and car-picture
// labels, the judgements, the mileage inputs and the plate fields. The clock stands on 2024-06-15.

#include "measure/measure_fixture.h"
#include "platform/env/env.h"
#include "service/older/vintra_engine.h"
#include "store/job_db.h"
#include "store/schema.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace service;

using service::VintraEngine;
using service::VintraFamily;
using service::VintraGrid;
using service::VintraPopup;
using service::VintraWear;

// Both the set clock and the day handed to each engine come from this constant, so a test's
// relative dates hold whichever of the two the code reads. A check eight months ago is 2023-10-15.
const QDate kVintraToday(2024, 6, 15);

// The intervals are three pairs of months and kilometres, one pair for each driving condition.
// DriveCond 1 reads elements 2 and 3, DriveCond 2 reads elements 4 and 5, and a 0 means that the
// row sets no such interval. The default leaves a row with a name only, which is enough for the
// tests that look for rows by name.
TermRow termRow(const QString& name, std::array<int32_t, 6> intervals = {})
{
    TermRow r;
    r.部品名 = name;
    r.intervals = intervals;
    return r;
}

class VintraEngineTest : public MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        // The hour is arbitrary, but the date must equal the day passed to the engines, or months
        // counted from the clock and months counted from the engine's day would differ.
        env::setNow(QDateTime(kVintraToday, QTime(10, 0)));
    }
    void TearDown() override
    {
        // The clock is set through a free function and so outlives the test object. Without this
        // reset the fixed day would carry over into whatever test runs next in the same process.
        env::setNow(std::nullopt);
        MeasureTest::TearDown();
    }
    // Only the limit is set here. The other settings keep their struct defaults, and several
    // expected values rest on those, such as the 1.6 mm tyre limit, so a changed default shows up
    // as changed months in the tests below.
    static service::VintraSettings vintraSettings(int sindanLimit = 0)
    {
        service::VintraSettings s;
        s.sindanLimit = sindanLimit;
        return s;
    }
    // An engine over the given rows, with a grid of as many rows, every row a target.
    VintraEngine engine(VintraFamily family, const QVector<TermRow>& rows, VintraGrid& grid,
                        service::VintraSettings s = vintraSettings())
    {
        VintraEngine e(family, s, kVintraToday);
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns an engine.
        EXPECT_TRUE(e.IntervalMaster_Take(rows));
        grid.years = 1;
        // The rows must exist before the loop writes their cells. With years at 1 the meters run
        // over 12 months.
        grid.resize(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            // Column 0 is the target flag, and a row with 0 there is refused by the double-click.
            // Column 2 is the part's name.
            grid.data[r][0] = 1;
            grid.data[r][2] = rows[r].部品名;
        }
        // These fields are set directly, without Mileage_Change, so the monthly figure has to be
        // kept in step by hand: 12000 km a year is 1000 km a month. That makes 1000 km of
        // remaining distance equal one month in the expected values.
        e.DriveCond = 1;
        e.TotalKm = 50000;
        e.AnnualKm = 12000;
        e.MonthlyKm = 1000;
        return e;
    }
};

// Months by interval and by wear, one case a line.
TEST_F(VintraEngineTest, DueMonthsByIntervalAndByWear)
{
    struct Case {
        const char* what;
        std::array<int32_t, 6> intervals;
        int monthsAgo;
        int32_t kmAgo;
        int driveCond;
        int expected;
    };
    // In the first case 12 - 8 leaves 4 months and (10000 - 3000) / 1000 leaves 7, so the sooner 4
    // wins. Without months only the 7 remains. In the last case the hard columns give 6 - 2 = 4
    // and (5000 - 1000) / 1000 = 4, while the normal columns would have given 9, so reading the
    // wrong pair is noticed.
    const Case cases[] = {
        {"the sooner of time and distance", {0, 0, 12, 10000, 0, 0}, 8, 3000, 1, 4},
        {"no months: distance only", {0, 0, 0, 10000, 0, 0}, 8, 3000, 1, 7},
        {"no months and no km", {0, 0, 0, 0, 0, 0}, 8, 3000, 1, 0},
        {"already driven past the interval", {0, 0, 12, 10000, 0, 0}, 8, 12000, 1, 0},
        {"no driving condition", {0, 0, 12, 10000, 0, 0}, 8, 3000, -1, 0},
        {"the hard condition's columns", {0, 0, 12, 10000, 6, 5000}, 2, 1000, 2, 4},
    };
    for (const Case& c : cases) {
        VintraGrid g;
        VintraEngine e =
            engine(VintraFamily::AllVehicles, {termRow(QStringLiteral("エンジンオイル"), c.intervals)}, g);
        // Replaces the helper's condition 1. With -1, no condition chosen, there is no pair of
        // intervals to read and the result is 0.
        e.DriveCond = c.driveCond;
        AftMenteRec rec;
        rec.前回点検日[0] = service::Vintra_Stored(kVintraToday.addMonths(-c.monthsAgo));
        // The last check is expressed relative to the current mileage, so the distance driven
        // since then is exactly kmAgo.
        rec.前回点検距離[0] = e.TotalKm - c.kmAgo;
        EXPECT_EQ(e.Due_Months2(0, rec, VintraWear{}), c.expected) << c.what;
    }
}

TEST_F(VintraEngineTest, WearRowsPredictFromTreadAndFallBackWhenNewEqualsLimit)
{
    struct Case {
        const char* what;
        double tyreNew;
        float previous;
        int32_t kmAgo;
        int expected;
    };
    // The front tread is 5.0 mm with a limit of 1.6, so 3.4 mm are left. Case one: 7.0 to 5.0 is 2
    // mm in 20000 km, or 10000 km a mm, giving 34000 km and 34 months. Case two: 32000 km over 8.0
    // - 1.6 = 6.4 mm is 5000 km a mm, giving 17 months. Case three has no tread to divide by and
    // falls back to the interval, 12 - 8 = 4 months.
    const Case cases[] = {
        {"wear since the last measurement", 8.0, 7.0f, 20000, 34},
        {"no earlier wear: the interval's km over the whole tread", 8.0, 0.0f, 0, 17},
        {"a new value equal to its limit: the interval's figure", 1.6, 0.0f, 0, 4},
    };
    for (const Case& c : cases) {
        VintraGrid g;
        service::VintraSettings s = vintraSettings();
        s.tyreNew = c.tyreNew;
        VintraEngine e = engine(VintraFamily::AllVehicles,
                                {termRow(QStringLiteral("タイヤ"), {0, 0, 12, 32000, 0, 0})}, g, s);
        AftMenteRec rec;
        rec.前回点検日[0] = service::Vintra_Stored(kVintraToday.addMonths(-8));
        // A kmAgo of 0 means nothing was driven since the last check, so that case offers no
        // measured wear rate and the new value has to stand in.
        rec.前回点検距離[0] = e.TotalKm - c.kmAgo;
        rec.前回タイヤ残溝F = c.previous;
        VintraWear w;
        // Elements 0 and 1 are the front and rear treads here. The common tyre row follows the
        // more worn front, which is why the previous value above is stored in the front field.
        w.value = {5.0, 6.0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(e.Due_Months2(0, rec, w), c.expected) << c.what;
    }
    // Measured at or below the limit: due now.
    VintraGrid g;
    VintraEngine e =
        engine(VintraFamily::AllVehicles, {termRow(QStringLiteral("タイヤ"), {0, 0, 12, 32000, 0, 0})}, g);
    VintraWear worn;
    // A tread of exactly 1.6 counts as worn out already, and the empty record shows that no
    // earlier check is needed to reach that result.
    worn.value = {1.6, 6.0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(e.Due_Months2(0, AftMenteRec{}, worn), 0);
}

TEST_F(VintraEngineTest, MostWornWheelAndCommonPadRowOfTheServiceFeature)
{
    VintraWear w;
    w.value = {4.0, 3.0, 3.0, 5.0, 0, 0, 0, 0};
    // Wheels 1 and 2 tie at 3.0 and the lower index wins. The double-click test relies on the same
    // tie when it expects the front right wheel's previous value.
    EXPECT_EQ(VintraEngine::Wheel_MostWorn(w, 0), 1);

    // The common pad row covers all four wheels only without linings.
    VintraGrid g;
    VintraEngine e = engine(VintraFamily::ServiceFeature,
                            {termRow(QStringLiteral("ブレーキパッド"), {0, 0, 0, 40000, 0, 0})}, g);
    Service7y0Rec rec;
    // The last check is at the current mileage, so no wear rate can be measured and the rate comes
    // from the interval's kilometres over the usable pad.
    rec.前回点検距離[0] = e.TotalKm;
    VintraWear pads;
    // Elements 4 to 7 are the four wheels' pads. The single low value is at the rear left, so the
    // result tells whether the rear wheels were counted.
    pads.value = {0, 0, 0, 0, 9.0, 9.0, 5.0, 9.0};
    e.PadMark = QStringLiteral("レ");
    e.LiningMark = QStringLiteral("／");
    const int allWheels = e.Due_Months1(0, rec, pads);
    // With a lining marked as well, the rear wheels belong to the linings. The 5.0 at the rear
    // left then drops out although it is the smallest, and the 9.0 of the fronts decides.
    e.LiningMark = QStringLiteral("レ");
    const int frontOnly = e.Due_Months1(0, rec, pads);
    // 40000 km over 7 mm: 5714 km/mm; rear left 2 mm above the limit, the fronts 6 mm.
    EXPECT_EQ(allWheels, 11);
    EXPECT_EQ(frontOnly, 34);
}

TEST_F(VintraEngineTest, IntervalRowsFindTheWearPartsFirstMatchWinning)
{
    struct Case {
        const char* what;
        QStringList names;
        // Each element is the row found for that role, or -1 where no row has it.
        std::array<int, 10> roles; // pad all/front/rear, lining all/front/rear, tyre all/front/rear, plug
    };
    // Order matters. A side-less disc after rows for front and rear takes no role, while a
    // side-less pad before a front one becomes the common row. A row may fill roles in two groups,
    // as row 0 does with ディスク/ライニング. The skipped empty name still occupies row 0, so the tyre
    // after it is row 1.
    const Case cases[] = {
        {"front, rear, then a side-less disc",
         {"ブレーキパッド(前)", "ブレーキパッド(後)", "ディスク"},
         {-1, 0, 1, -1, -1, -1, -1, -1, -1, -1}},
        {"side-less then front", {"パッド", "パッド(前)"}, {0, 1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"shoe is a lining", {"ドラムシュー"}, {-1, -1, -1, 0, -1, -1, -1, -1, -1, -1}},
        {"one name in two groups", {"ディスク/ライニング"}, {0, -1, -1, 0, -1, -1, -1, -1, -1, -1}},
        {"first of two wins, plug found",
         {"タイヤ(前)", "タイヤ(前)", "スパークプラグ", "プラグ"},
         {-1, -1, -1, -1, -1, -1, -1, 0, -1, 2}},
        {"an empty name is skipped", {"", "タイヤ"}, {-1, -1, -1, -1, -1, -1, 1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        QVector<TermRow> rows;
        for (const QString& n : c.names)
            rows << termRow(n);
        VintraEngine e(VintraFamily::AllVehicles, vintraSettings(), kVintraToday);
        ASSERT_TRUE(e.IntervalMaster_Take(rows)) << c.what;
        // The fields must stand in the order of the roles column above, since the two arrays are
        // compared element by element.
        const std::array<int, 10> got{e.PadRowAll,      e.PadRowFront,   e.PadRowRear, e.LiningRowAll,
                                      e.LiningRowFront, e.LiningRowRear, e.TyreRowAll, e.TyreRowFront,
                                      e.TyreRowRear,    e.PlugRow};
        EXPECT_EQ(got, c.roles) << c.what;
    }
}

TEST_F(VintraEngineTest, IntervalTableOfTheDatabaseAndOneLongerThanTheRecordIsRefused)
{
    schema::Schema_CreateOlderFamily(dbDir);
    VintraGrid g;
    VintraEngine e(VintraFamily::ServiceFeature, vintraSettings(1), kVintraToday);
    int last = 0;
    bool print = false;
    // The count yields the last row index, not the number of rows: 13 for the 14 rows that the
    // load below then takes.
    ASSERT_TRUE(e.IntervalMaster_Count(g, last, print));
    EXPECT_EQ(last, 13);
    EXPECT_TRUE(print);
    ASSERT_TRUE(e.IntervalMaster_Load());
    EXPECT_EQ(e.PartRowCount, 14);
    EXPECT_EQ(e.TyreRowFront, 8);
    EXPECT_EQ(e.TyreRowRear, 9);
    EXPECT_EQ(e.PlugRow, 5);
    // Element 2 is the first row's months for normal driving, the same layout that termRow uses.
    EXPECT_EQ(e.IntervalTable[0][2], 6);
    EXPECT_TRUE(prompter.asked.isEmpty());

    {
        // A fifteenth row is added through a separate connection, which is closed again before the
        // engine reads the table. The service record has 14 slots, so the load must refuse the
        // table rather than run past them.
        auto db = dao::Database::open(JobDb_Path(dbname::OlderFamily));
        db->execute(
            QStringLiteral("INSERT INTO ") + db->qualified(TermTable) +
                QStringLiteral(" (部品名, 交換月数1, 交換走行距離1, 交換月数2, 交換走行距離2, 交換月数3, "
                               "交換走行距離3) VALUES ('ワイパー', 1, 2, 3, 4, 5, 6)"),
            {});
        db->close();
    }
    EXPECT_FALSE(e.IntervalMaster_Load());
    // The prompter's list is not cleared between the two refusals, so the count goes from 1 here
    // to 2 below and shows that each refusal reports once.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽｴﾗｰ【LM7y0データのM交換時期】"));

    // Back to 14 rows, one of them without its normal-driving months: the load stops with the same report.
    {
        auto db = dao::Database::open(JobDb_Path(dbname::OlderFamily));
        const QString table = db->qualified(TermTable);
        db->execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 部品名 = ?"),
                    {QStringLiteral("ワイパー")});
        db->execute(QStringLiteral("UPDATE ") + table +
                        QStringLiteral(" SET 交換月数2 = NULL WHERE 部品名 = ?"),
                    {e.PartNames[3]});
        db->close();
    }
    EXPECT_FALSE(e.IntervalMaster_Load());
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽｴﾗｰ【LM7y0データのM交換時期】"));

    // A usage mode outside 0-2 closes the screen without reading; 2 hides the print button.
    service::VintraSettings s = vintraSettings(1);
    s.usageMode = 3;
    // The usage mode belongs to the settings an engine is built with, so each mode is tried on a
    // fresh engine and not on the one above.
    EXPECT_FALSE(
        VintraEngine(VintraFamily::ServiceFeature, s, kVintraToday).IntervalMaster_Count(g, last, print));
    s.usageMode = 2;
    EXPECT_TRUE(
        VintraEngine(VintraFamily::ServiceFeature, s, kVintraToday).IntervalMaster_Count(g, last, print));
    EXPECT_FALSE(print);
}

TEST_F(VintraEngineTest, RowStatesAndMeters)
{
    struct Case {
        const char* what;
        std::array<int32_t, 6> intervals;
        uint8_t state;
        QDate next;
        uint8_t expectedState;
        int value;
        qint32 color;
    };
    // Twelve months ahead on a 12-month bar already counts as beyond the period and gives state 0
    // with a full bar, while 5 months give state 2. A date the user fixed beats the interval:
    // 2024-09-01 is 3 months from June, so the meter shows 3 and not 5. States 3, 7 and 8 survive
    // the recalculation.
    const Case cases[] = {
        {"due now", {0, 0, 0, 0, 0, 0}, 0, QDate(), 1, 0, service::kVintraRed},
        {"beyond the period: full bar", {0, 0, 12, 0, 0, 0}, 0, QDate(), 0, 12, service::kVintraBlue},
        {"within the period", {0, 0, 5, 0, 0, 0}, 0, QDate(), 2, 5, service::kVintraSilver},
        {"fixed by the user stays", {0, 0, 5, 0, 0, 0}, 8, QDate(2024, 9, 1), 8, 3, service::kVintraGreen},
        {"a fixed date in the past: red, empty",
         {0, 0, 5, 0, 0, 0},
         7,
         QDate(2024, 3, 1),
         7,
         0,
         service::kVintraRed},
        {"replaced today keeps its state", {0, 0, 5, 0, 0, 0}, 3, QDate(), 3, 5, service::kVintraYellow},
    };
    for (const Case& c : cases) {
        VintraGrid g;
        VintraEngine e =
            engine(VintraFamily::ServiceFeature, {termRow(QStringLiteral("オイル"), c.intervals)}, g);
        Service7y0Rec rec;
        rec.交換状態[0] = c.state;
        rec.交換予定日[0] = service::Vintra_Stored(c.next);
        // The months come first, because Meter_Set1 draws the bar from them together with the
        // state that Row_Recalc1 has just left in the record.
        const int m = e.Row_Recalc1(g, 0, rec, VintraWear{});
        e.Meter_Set1(g, 0, m, rec);
        EXPECT_EQ(rec.交換状態[0], c.expectedState) << c.what;
        EXPECT_EQ(g.meters[0].value, c.value) << c.what;
        EXPECT_EQ(g.meters[0].color, c.color) << c.what;
        // A part without a last check starts from today at the current mileage.
        EXPECT_EQ(g.data[0][3].toDate(), kVintraToday) << c.what;
        EXPECT_EQ(g.data[0][4].toInt(), 50000) << c.what;
    }
    // Two-year schedules for private passenger cars: months every second month, bars of 24.
    VintraGrid g;
    VintraEngine e = engine(VintraFamily::ServiceFeature, {termRow(QStringLiteral("オイル"))}, g);
    const VintraEngine::Head h = e.Schedule_Head(g, 0, QStringLiteral("整備ｽｹｼﾞｭｰﾙ"));
    EXPECT_EQ(h.caption, QStringLiteral("整備ｽｹｼﾞｭｰﾙ (2年)"));
    EXPECT_EQ(h.months[0], 6);
    EXPECT_EQ(h.months[1], 8);
    EXPECT_EQ(g.meters[0].max, 24);
    // The caption handed in already ends in its year mark and comes back unchanged, so the mark is
    // not appended a second time.
    EXPECT_EQ(e.Schedule_Head(g, 1, h.caption).caption, h.caption);
}

TEST_F(VintraEngineTest, PopupCommitStoresEntriesOnce)
{
    VintraGrid g;
    VintraEngine e = engine(VintraFamily::AllVehicles,
                            {termRow(QStringLiteral("タイヤ"), {0, 0, 48, 40000, 0, 0}),
                             termRow(QStringLiteral("オイル"), {0, 0, 6, 10000, 0, 0})},
                            g);
    AftMenteRec rec;
    rec.前回点検日[0] = service::Vintra_Stored(QDate(2023, 1, 1));
    rec.前回点検距離[0] = 30000;
    VintraWear w;
    w.value = {3.0, 3.0, 0, 0, 0, 0, 0, 0};
    QList<int> recomputed;
    // The commit only reports which row changed and leaves the computing to this callback, so the
    // list counts how often a row was asked for.
    const auto dataSet = [&](int row) { recomputed << row; };

    VintraPopup p;
    p.row = 0;
    p.visible = true;
    p.checkDate = QDate(2024, 2, 1);
    p.checkKm = 45000;
    p.measured = 6.5;
    p.nextDate = QDate(2024, 4, 1); // earlier than this month, but not touched by the user
    // The third argument is the button: 0 stores the entries, 1 cancels.
    e.EditPrompt_Commit2(g, p, 0, rec, w, dataSet);
    EXPECT_EQ(rec.前回点検日[0].date(), QDate(2024, 2, 1));
    EXPECT_EQ(rec.前回点検距離[0], 45000);
    EXPECT_EQ(rec.前回タイヤ残溝F, 6.5f); // equal treads: the front
    // The next date was filled in but not edited, so it fixes nothing and the state stays 0, open
    // to being computed.
    EXPECT_EQ(rec.交換状態[0], 0);
    EXPECT_EQ(recomputed, QList<int>{0});
    EXPECT_FALSE(p.visible);
    EXPECT_EQ(g.currentCol, 1);

    // A second change keeps the values from before the first; an edited earlier month is state 7.
    p.checkDate = QDate(2024, 3, 1);
    p.nextDateEdited = true;
    e.EditPrompt_Commit2(g, p, 0, rec, w, dataSet);
    // The second commit must not overwrite the saved values with 2024-02-01 and 45000, which the
    // first one stored. Otherwise the values from before the user's changes would be lost.
    EXPECT_EQ(g.savedCheckDate[0], QDate(2023, 1, 1));
    EXPECT_EQ(g.savedCheckKm[0], 30000);
    EXPECT_EQ(rec.交換予定日[0].date(), QDate(2024, 4, 1));
    // State 7 marks a fixed month that has already passed: April lies before June 2024.
    EXPECT_EQ(rec.交換状態[0], 7);

    // Cancel changes nothing.
    const AftMenteRec before = rec;
    p.checkDate = QDate(2020, 1, 1);
    p.visible = true;
    e.EditPrompt_Commit2(g, p, 1, rec, w, dataSet);
    EXPECT_EQ(rec.前回点検日[0], before.前回点検日[0]);
    // Still the two calls of the two stored commits. The cancel closes the popup without asking
    // for the row again.
    EXPECT_EQ(recomputed.size(), 2);
    EXPECT_FALSE(p.visible);
}

TEST_F(VintraEngineTest, GridDoubleClick)
{
    VintraGrid g;
    VintraEngine e = engine(VintraFamily::ServiceFeature,
                            {termRow(QStringLiteral("オイル"), {0, 0, 6, 10000, 0, 0}),
                             termRow(QStringLiteral("スパークプラグ"), {0, 0, 24, 30000, 0, 0}),
                             termRow(QStringLiteral("タイヤ"), {0, 0, 48, 40000, 0, 0})},
                            g);
    Service7y0Rec rec;
    VintraPopup p;
    VintraWear w;
    w.value = {4.0, 3.0, 3.0, 5.0, 0, 0, 0, 0};
    std::array<QString, 31> label1;
    const auto labels = VintraEngine::Vintra_LabelRows();
    const auto letters = VintraEngine::Vintra_StateLetters();
    QList<int> recomputed;
    // Does the full work of a row, months and then meter, because the clicks are judged by the
    // states and cells it leaves behind.
    const auto dataSet = [&](int row) {
        recomputed << row;
        const int m = e.Row_Recalc1(g, row, rec, w);
        e.Meter_Set1(g, row, m, rec);
    };
    const auto click = [&](int row, int col) {
        return e.Grid_Click1(g, row, col, rec, p, w, labels, letters, label1, dataSet);
    };

    // Column 0 twice: dropped (cells, meter and record cleared), then a target computed again.
    dataSet(0);
    click(0, 0);
    EXPECT_EQ(g.data[0][0].toInt(), 0);
    EXPECT_EQ(g.data[0][3].toString(), QString());
    EXPECT_EQ(rec.交換状態[0], 0);
    EXPECT_EQ(g.currentCol, 2);
    click(0, 0);
    EXPECT_EQ(g.data[0][0].toInt(), 1);
    EXPECT_EQ(recomputed.last(), 0);

    // Column 2 twice: replaced today, then the old date and km back.
    rec.前回点検日[0] = service::Vintra_Stored(QDate(2024, 1, 1));
    rec.前回点検距離[0] = 44000;
    rec.交換状態[0] = 2;
    click(0, 2);
    EXPECT_EQ(rec.交換状態[0], 3);
    EXPECT_EQ(rec.前回点検日[0].date(), kVintraToday);
    EXPECT_EQ(rec.前回点検距離[0], 50000);
    // The letter on the car picture follows the state: 3, replaced today, shows Ａ.
    EXPECT_EQ(label1[4], QStringLiteral("Ａ")); // label 4 stands for part row 0
    click(0, 2);
    EXPECT_EQ(rec.前回点検日[0].date(), QDate(2024, 1, 1));
    EXPECT_EQ(rec.前回点検距離[0], 44000);
    EXPECT_EQ(rec.交換状態[0], 2);

    // A fixed date gives way to a computed one; states 4 and 5 stay.
    rec.交換状態[0] = 8;
    click(0, 2);
    // The exact state depends on the intervals. What counts is that the fixed 8 is gone and one of
    // the computed states, 0 to 2, has taken its place.
    EXPECT_LE(rec.交換状態[0], 2);
    rec.交換状態[0] = 4;
    const int calls = int(recomputed.size());
    click(0, 2);
    EXPECT_EQ(rec.交換状態[0], 4);
    // The number of calls is unchanged, so a click on state 4 not only keeps the state but does
    // not recompute the row either.
    EXPECT_EQ(recomputed.size(), calls);

    // The plug row's popup has no measured value; the common tyre row shows the most worn wheel's.
    rec.前回タイヤ残溝FR = 6.25f;
    EXPECT_EQ(click(1, 4), VintraEngine::ClickFocus::Popup);
    EXPECT_FALSE(p.measuredEnabled);
    EXPECT_EQ(p.question, QStringLiteral("点検した日付と距離は？"));
    EXPECT_EQ(p.focus, VintraPopup::CheckKm);
    click(2, 3);
    EXPECT_TRUE(p.measuredEnabled);
    EXPECT_EQ(p.measured, 6.25);
    EXPECT_EQ(p.question, QStringLiteral("点検した日付と距離と溝の深さは？"));
    // An empty cell reaches the popup empty.
    EXPECT_FALSE(p.checkDate.isValid());
    EXPECT_EQ(p.checkKm, 0);

    // Without an annual average every click but column 0 is refused.
    e.AnnualKm = 0;
    EXPECT_EQ(click(0, 3), VintraEngine::ClickFocus::AnnualKm);
    EXPECT_EQ(prompter.last().text, QStringLiteral("年間の平均走行距離は必ず入力して下さい！"));
    g.data[1][0] = 0;
    // The annual average is still 0 here, yet the message is the one about the item, so a row that
    // is no target is refused before the average is checked.
    click(1, 2);
    EXPECT_EQ(prompter.last().text, QStringLiteral("該当しない項目を選択しました！"));
}

TEST_F(VintraEngineTest, GridAccessAndCarPictureLabels)
{
    VintraGrid g;
    QVector<TermRow> rows;
    for (int i = 0; i < 14; ++i)
        rows << termRow(QStringLiteral("部品%1").arg(i));
    VintraEngine e = engine(VintraFamily::ServiceFeature, rows, g);
    // Without a start position the offset counts from outside the table: 1 reaches the first row,
    // -1 the last of the 14. An offset that leads nowhere or past the end gives -9999, which
    // callers must test for before using the result as an index.
    EXPECT_EQ(e.Grid_RowIndex(QVariant(), 1), 0);
    EXPECT_EQ(e.Grid_RowIndex(QVariant(), -1), 13);
    EXPECT_EQ(e.Grid_RowIndex(QVariant(), 0), -9999);
    EXPECT_EQ(e.Grid_RowIndex(QStringLiteral("3"), 2), 5);
    EXPECT_EQ(e.Grid_RowIndex(QStringLiteral("3"), 99), -9999);
    EXPECT_EQ(e.Grid_Bookmark(QStringLiteral("0"), 1).toString(), QStringLiteral("1"));
    EXPECT_TRUE(e.Grid_Bookmark(QStringLiteral("13"), 1).isNull());
    // The cells of a row are columns 0 to 5, so column 6 yields a null value instead of an access
    // past the end.
    EXPECT_TRUE(e.Grid_CellValue(g, QStringLiteral("1"), 6).isNull());
    EXPECT_EQ(e.Grid_CellValue(g, QStringLiteral("1"), 2).toString(), QStringLiteral("部品1"));

    // Labels without a part row are VintraNoPart, never part row 20.
    const auto labels = VintraEngine::Vintra_LabelRows();
    EXPECT_EQ(labels[0], service::VintraNoPart);
    EXPECT_EQ(labels[24], 13);

    Service7y0Rec rec;
    rec.交換状態[1] = 2;
    // An out-of-range state, to show that it is not used to look up a letter.
    rec.交換状態[0] = 200;
    QStringList marks(31, QStringLiteral("レ"));
    marks[4] = QStringLiteral("レ");
    marks[5] = QStringLiteral("Ｘ");
    // One full-width and one half-width slash: both marks take the row out of the targets, while
    // any of the other marks used here, even Ｘ, leaves it in.
    marks[10] = QStringLiteral("／");
    marks[13] = QStringLiteral("/");
    std::array<QString, 31> label0, label1;
    label1[4] = QStringLiteral("前");
    e.PartLabels_Set(g, marks, rec, label0, label1);
    EXPECT_EQ(g.data[2][0].toInt(), 0); // label 10 "／"
    EXPECT_EQ(g.data[4][0].toInt(), 0); // label 13 "/"
    EXPECT_EQ(g.data[1][0].toInt(), 1);
    // Column 1 keeps the number of the label that stands for the row, so the grid can find its
    // place on the car picture.
    EXPECT_EQ(g.data[1][1].toInt(), 5);
    EXPECT_EQ(label1[5], QStringLiteral("Ｂ"));
    EXPECT_EQ(label1[4], QStringLiteral("前")); // state above 3 leaves the letter
    EXPECT_EQ(label0[10], QStringLiteral("／"));
    EXPECT_EQ(g.data[7][1].toInt(), 20); // labels 19 and 20 share part row 7: the later one stays
}

TEST_F(VintraEngineTest, BrakeEntriesSetTheTargetsOfPadLiningAndPlugRows)
{
    // Rows 0 and 1 are the common and rear pads, 2 and 3 the common and front linings, 4 the plug.
    // This order is that of the flags in the cases.
    const QVector<TermRow> rows{termRow(QStringLiteral("パッド")), termRow(QStringLiteral("パッド(後)")),
                                termRow(QStringLiteral("ライニング")),
                                termRow(QStringLiteral("ライニング(前)")), termRow(QStringLiteral("プラグ"))};
    struct Case {
        const char* what;
        const char* pad;
        const char* lining;
        int engineKind;
        std::array<int, 5> flags;
        std::array<bool, 4> entries; // imNumber2(2)-(5)
    };
    const Case cases[] = {
        {"pads only", "レ", "／", 2, {1, 1, 0, 0, 1}, {true, true, false, false}},
        {"linings only", "／", "レ", 2, {0, 0, 1, 1, 1}, {false, false, true, true}},
        {"both: front pads, rear linings", "レ", "レ", 10, {1, 0, 1, 0, 0}, {true, false, false, true}},
        {"neither", "／", "／", 2, {0, 0, 0, 0, 1}, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        VintraGrid g;
        VintraEngine e = engine(VintraFamily::AllVehicles, rows, g);
        e.PadMark = QString::fromUtf8(c.pad);
        e.LiningMark = QString::fromUtf8(c.lining);
        service::VintraBrakeView v;
        e.BrakeEntry_Setup2(g, c.engineKind, v);
        std::array<int, 5> flags{};
        for (int r = 0; r < 5; ++r)
            flags[size_t(r)] = g.data[r][0].toInt();
        EXPECT_EQ(flags, c.flags) << c.what;
        EXPECT_EQ(
            (std::array<bool, 4>{v.entryEnabled[2], v.entryEnabled[3], v.entryEnabled[4], v.entryEnabled[5]}),
            c.entries)
            << c.what;
    }
    // The service feature: captions tell the rows; without either brake kind the captions stay.
    VintraGrid g;
    VintraEngine e = engine(VintraFamily::ServiceFeature, rows, g);
    // No brake kind is marked, but the captions still name pads. They decide for this family, so
    // the pad row remains a target and the lining row does not.
    e.PadMark = e.LiningMark = QStringLiteral("／");
    service::VintraBrakeView v;
    v.caption = {QString(), QString(), QStringLiteral("パッド(前)"), QStringLiteral("パッド(後)")};
    e.BrakeEntry_Setup1(g, 2, v);
    EXPECT_FALSE(v.entryEnabled[4]);
    EXPECT_EQ(g.data[0][0].toInt(), 1);
    EXPECT_EQ(g.data[2][0].toInt(), 0);
}

TEST_F(VintraEngineTest, JudgementsShownAndToggled)
{
    VintraEngine e(VintraFamily::ServiceFeature, vintraSettings(), kVintraToday);
    CarModelRec model;
    model.・分離 = 1;
    KensaRec k;
    // Brake A and B pass, in-house A fails; the notice of the two rear axles.
    k.判定[1] = (1 << 2) | (1 << 4) | (2 << 18);
    k.Wタイヤ = {0, 0, 1, 1};
    VintraWear w;
    service::VintraJudges j = e.Judge_Set1(true, model, k, Service7y0Rec{}, 0, 1, w);
    EXPECT_EQ(j[0].caption, QStringLiteral("合格"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("タイヤの残溝に関する注意事項"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral(
            "この車両の後前軸と後々軸はWタイヤです｡\r\n表示されているのは内タイヤの残溝です｡\r\n"
            "プログラムはWタイヤに対応していません｡\r\n整備スケジュールは内タイヤの残溝を基準に算出します｡"));

    service::VintraSettings own = vintraSettings();
    own.ownCriteria = 1;
    VintraEngine eo(VintraFamily::ServiceFeature, own, kVintraToday);
    // The same record reads differently with in-house criteria on: a legal pass with an in-house
    // failure becomes a caution.
    EXPECT_EQ(eo.Judge_Set1(true, model, k, Service7y0Rec{}, 0, 1, w)[0].caption, QStringLiteral("注意"));
    // Case S with no separate brake: A and B pass, C fails: neither pass nor fail.
    KensaRec s;
    s.判定[1] = (1 << 2) | (1 << 4) | (2 << 6);
    model.・分離 = 9;
    EXPECT_EQ(e.Judge_Set1(true, model, s, Service7y0Rec{}, 1, 1, w)[0].caption, QString());
    // The follow-up screens show no verdicts.
    EXPECT_EQ(e.Judge_Set1(false, model, k, Service7y0Rec{}, 0, 1, w)[0].caption, QString());

    // The click cycle with and without in-house criteria; the horn never shows caution.
    const auto cycle = [](const VintraEngine& engine, int label, int clicks) {
        service::VintraJudges cells;
        KensaRec kensa;
        QStringList seen;
        for (int i = 0; i < clicks; ++i) {
            // Judge_Toggle takes the label by reference and may change it. A click on label 17
            // comes back as the label of its judgement cell, which is why the caption is looked up
            // by the changed index minus 24. Starting again from the original label repeats the
            // same click.
            int index = label;
            engine.Judge_Toggle(index, cells, kensa, 2, 1);
            seen << cells[size_t(index - 24)].caption;
        }
        return seen;
    };
    EXPECT_EQ(cycle(eo, 17, 4), (QStringList{"合格", "注意", "不合格", ""}));
    EXPECT_EQ(cycle(e, 24, 3), (QStringList{"合格", "不合格", ""}));
    EXPECT_EQ(cycle(eo, 29, 3), (QStringList{"合格", "不合格", ""}));

    // Each cell's bits, and the job's bits: one cell judged and the others blank leaves the stage not
    // judged (both bits); a failure fails it.
    constexpr uint32_t notJudged = 0xC0000000u;
    struct BitCase {
        int label, clicks;
        int32_t word, goukaku;
        uint32_t result;
    };
    // Two clicks on the brake reach caution, which stores a legal 1 and an in-house 2 in each
    // pair. The horn keeps its verdict in 合否 and leaves the word at 0. Its third click blanks it
    // again, and with nothing judged at all the stage's bits are 0 rather than both set.
    const BitCase bitCases[] = {
        {24, 1, (1 << 2) | (1 << 4) | (1 << 18) | (1 << 20), 0, notJudged},
        {24, 2, (1 << 2) | (1 << 4) | (2 << 18) | (2 << 20), 0, notJudged},
        {25, 3, (2 << 8) | (2 << 24), 0, 0x80000000u},
        {26, 1, (1 << 0) | (1 << 16), 0, notJudged},
        {27, 1, (1 << 12) | (1 << 28), 0, notJudged},
        {28, 1, (1 << 10) | (1 << 26), 0, notJudged},
        {29, 2, 0, (2 << 4) | (2 << 6) | (2 << 8), notJudged},
        {29, 3, 0, 0, 0u},
    };
    for (const BitCase& c : bitCases) {
        service::VintraJudges cells;
        KensaRec kensa;
        kensa.合否 = 1; // bits outside the horn's stay
        std::optional<uint32_t> r;
        for (int i = 0; i < c.clicks; ++i) {
            int index = c.label;
            r = eo.Judge_Toggle(index, cells, kensa, 2, 1);
        }
        EXPECT_EQ(uint32_t(kensa.判定[1]), uint32_t(c.word)) << c.label << "x" << c.clicks;
        EXPECT_EQ(kensa.合否, c.goukaku | 1) << c.label;
        // Checked before the dereference below, since a click that is ignored returns no bits at
        // all.
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(*r, c.result) << c.label << "x" << c.clicks;
    }
    // The pre-inspection stage's bits; an exhaust click on a smoke-judged engine does nothing.
    service::VintraJudges cells;
    KensaRec kensa;
    int index = 24;
    // Stage 0 uses the pair two bits lower than stage 1, so the same not-judged result is
    // 0x30000000 instead of 0xC0000000.
    EXPECT_EQ(e.Judge_Toggle(index, cells, kensa, 2, 0), 0x30000000u);
    // Every cell passed: the stage passed; a box-shaped body's blank cells (its shown judgements leave
    // only brake and horn to judge) do not hold it back.
    {
        service::VintraJudges all;
        KensaRec k2;
        std::optional<uint32_t> bits;
        for (int label = 24; label <= 29; ++label) {
            int l = label;
            bits = e.Judge_Toggle(l, all, k2, 2, 1);
        }
        // Only the result of the last click is compared: the stage turns to passed when the sixth
        // cell is filled, and not before.
        EXPECT_EQ(bits, std::optional<uint32_t>(0x40000000u));
        service::VintraJudges box;
        for (int c = 1; c <= 4; ++c)
            box[size_t(c)].applies = false;
        for (int label : {24, 29}) {
            int l = label;
            bits = e.Judge_Toggle(l, box, k2, 2, 1);
        }
        EXPECT_EQ(bits, std::optional<uint32_t>(0x40000000u));
    }
    index = 28;
    // No value means that there is nothing to store, which callers must keep apart from 0, the
    // value that clears the stage.
    EXPECT_FALSE(e.Judge_Toggle(index, cells, kensa, 10, 0).has_value());
    EXPECT_EQ(cells[4].caption, QString());
}

TEST_F(VintraEngineTest, MileageInputsDeriveTheAveragesAndReportMissingValues)
{
    VintraEngine e(VintraFamily::AllVehicles, vintraSettings(), kVintraToday);
    service::VintraMileage m;
    m.field[0] = 60000;
    // 60000 km over 30 months is 2000 km a month, or 24000 a year.
    e.Mileage_Change(0, m, kVintraToday.addMonths(-30));
    EXPECT_EQ(e.AnnualKm, 24000);
    EXPECT_EQ(e.MonthlyKm, 2000);
    m.field[0] = -500;
    // A negative entry loses its sign. Below a month the average goes by days: 500 km in 10 days
    // is 50 a day, times 365 gives 18250.
    e.Mileage_Change(0, m, kVintraToday.addDays(-10));
    EXPECT_EQ(m.field[0], 500);
    EXPECT_EQ(e.AnnualKm, 18250);
    m.field[0] = 0;
    // An emptied total must clear the derived averages too, or the schedule would go on using
    // those of the previous entry.
    e.Mileage_Change(0, m, kVintraToday.addDays(-10));
    EXPECT_EQ(m.field[1], 0);
    EXPECT_EQ(e.TotalKm, 0);
    EXPECT_EQ(e.MonthlyKm, 0);

    // The flag belongs to the caller and is carried from one call to the next. The first leave
    // warns and sets it, so the second still returns false but asks nothing.
    bool warned = false;
    EXPECT_FALSE(e.Mileage_Leave(0, m, warned));
    EXPECT_FALSE(e.Mileage_Leave(0, m, warned));
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("交換時期の予測に必要です！必ず入力して下さい！"));

    VintraEngine::RangeFocus f{};
    // A value above the range is reported and brought back to the upper limit, 25 to 20. The
    // mileage below it gets the message for a required field instead, and the focus tells the
    // screen where to return.
    EXPECT_EQ(e.Input_RangeError(false, 25, 0, 20, 0, f), 20);
    EXPECT_EQ(prompter.last().text, QStringLiteral("入力できるのは0～20の範囲です！"));
    EXPECT_EQ(e.Input_RangeError(true, -1, 0, 9999999, 0, f), 0);
    EXPECT_EQ(f, VintraEngine::RangeFocus::TotalKm);
    EXPECT_EQ(prompter.last().text, QStringLiteral("総走行距離は必ず入力して下さい！"));
}

TEST_F(VintraEngineTest, WearInputsFindTheirRowsAndDriveConditionRecomputes)
{
    VintraGrid g;
    QVector<TermRow> rows;
    for (int i = 0; i < 16; ++i)
        rows << termRow(QStringLiteral("部品%1").arg(i));
    rows << termRow(QStringLiteral("パッド(前)"));
    VintraEngine e = engine(VintraFamily::AllVehicles, rows, g);
    int first = -1, line = -1;
    EXPECT_EQ(e.Wear_Focus(2, first, line), 16);
    EXPECT_EQ(first, 14);
    EXPECT_EQ(line, 2);
    // The table has no tyre row, so the tyre input finds none and gets -1, which must not be used
    // as an index.
    EXPECT_EQ(e.Wear_Row(0), -1);

    std::array<qint32, 3> backs{service::kVintraWhite, service::kVintraWhite, service::kVintraWhite};
    QList<int> recomputed;
    e.DriveCond_Select(2, backs, 0, 3, [&](int r) { recomputed << r; });
    EXPECT_EQ(backs[2], service::kVintraYellow);
    EXPECT_EQ(recomputed, (QList<int>{0, 1, 2, 3}));
    // Choosing the same condition again keeps its highlight and still recomputes the given range,
    // here the single row 0, which makes five calls in total.
    e.DriveCond_Select(2, backs, 0, 0, [&](int r) { recomputed << r; });
    EXPECT_EQ(backs[2], service::kVintraYellow);
    EXPECT_EQ(recomputed.size(), 5);
}

TEST_F(VintraEngineTest, PlateFieldsBuildTheVehicleId)
{
    VintraEngine e(VintraFamily::AllVehicles, vintraSettings(), kVintraToday);
    service::VintraPlate plate;
    plate.text = {QStringLiteral(" 品川"), QStringLiteral("300"), QStringLiteral("あ"), QStringLiteral("12")};
    QString id;
    bool changed = false;
    e.RegNo_Change(0, plate, id, changed);
    // The id has fixed columns: the place name trimmed and filled to four characters with
    // full-width spaces, the class number, the kana, and the serial number set to the right. The
    // parts must keep these widths for the id to stay at 15 characters.
    EXPECT_EQ(id, QStringLiteral("品川　　 300 あ   12"));
    EXPECT_EQ(id.size(), 15);
    EXPECT_TRUE(changed);
    // Nothing on the plate differs from the id already built, so the call reports no change and
    // the vehicle need not be read again.
    e.RegNo_Change(3, plate, id, changed);
    EXPECT_FALSE(changed);

    // This entry in the first field stands without a class number and kana. Those two fields are
    // emptied and locked, and blanks of the same width take their place, so the id keeps its 15
    // characters.
    plate.text[0] = QStringLiteral("中古新規");
    e.RegNo_Change(0, plate, id, changed);
    EXPECT_TRUE(plate.readOnly[1]);
    EXPECT_EQ(plate.text[1], QString());
    EXPECT_EQ(plate.back[2], service::kVintraGrey);
    EXPECT_EQ(id, QStringLiteral("中古新規     　   12"));
    EXPECT_EQ(id.size(), 15);
}

} // namespace
} // namespace lm::test
