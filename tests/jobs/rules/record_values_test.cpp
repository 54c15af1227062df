// The screen's values in the job records: the car-model members the body shape decides, the system-code
// car-model database, the insurance expiry window and the plate of the old form.

#include "jobs/intake/intake_fixture.h"
#include "jobs/intake/record_values.h"
#include "vehicle/period_rules.h"

#include <gtest/gtest.h>

namespace lm::test::record_values_test
{
namespace
{

using namespace lm::intake;

// The tests take this fixed day as today, so windows and expected dates do not depend on the clock
// of the machine.
const QDate ValuesToday(2024, 6, 3);

// Builds the filled screen each test starts from and then changes in the few fields it is about.
// It returns a new snapshot by value, so nothing a test writes reaches the next one.
DoitSnapshot screen()
{
    DoitSnapshot snap;
    DoitFields& f = snap.f;
    f.imText1[0].Text = QStringLiteral("品川");
    f.imText1[1].Text = QStringLiteral("500");
    f.imText1[2].Text = QStringLiteral("さ");
    f.imText1[3].Text = QStringLiteral("1234");
    // The blanks around the name are deliberate: the system-code test expects 車種DB without them.
    f.imText1[8].Text = QStringLiteral(" ルメスタ自動車 ");
    f.imText1[9].Text = QStringLiteral("DBA-LM10");
    f.imText1[11].Text = QStringLiteral("LM15A");
    f.imText1[13].Text = QStringLiteral("12345");
    f.imText1[21].Text = QStringLiteral("0001");
    f.imText2[3].Text = QStringLiteral("自家用乗用");
    f.ImText3.Text = QStringLiteral("5");
    f.ImNumber1[1].Value = 2;
    f.ImNumber1[10].Value = 600;
    f.ImNumber1[11].Value = 100;
    f.ImNumber1[12].Value = 100;
    f.ImNumber1[13].Value = 500;
    snap.s.ShashuFound = kTrue;
    // A marker no body shape is expected to write: finding 9 afterwards means the member was left
    // alone, while 0 or 2 means it was set.
    snap.s.CurCarModel.・前照灯数 = 9;
    return snap;
}

TEST(RecordValuesTest, BodyShapeDecidesTheCarModelMembers)
{
    // One row per body shape, plus the formula: "2+3" must give 定員1 = 5, the sum, and keep its
    // text in 定員文字, while a plain "5" leaves that text empty. The trailer ends with no capacity
    // and no engine type, and its headlight count stays at the 9 from screen().
    struct Case {
        const char* name;
        uint8_t shape;
        const char* capacity;
        int 定員1, 定員2;
        const char* 定員文字;
        int headlights;
        bool engineKept;
    } cases[] = {
        {"car", 0, "5", 5, 2, "", 0, true},
        {"capacity formula", 0, "2+3", 5, 0, "2+3", 0, true},
        {"motorcycle", 2, "2", 2, 0, "", 2, true},
        {"trailer", 1, "5", 0, 0, "", 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DoitSnapshot snap = screen();
        snap.s.ShapeKind = c.shape;
        snap.f.ImText3.Text = QString::fromUtf8(c.capacity);
        RecordValues_CarModel(snap);
        const CarModelRec& m = snap.s.CurCarModel;
        EXPECT_EQ(m.定員1, c.定員1);
        EXPECT_EQ(m.定員2, c.定員2);
        EXPECT_EQ(m.定員文字, QString::fromUtf8(c.定員文字));
        EXPECT_EQ(m.・前照灯数, c.headlights);
        EXPECT_EQ(m.原動機型式.isEmpty(), !c.engineKept);
    }
}

TEST(RecordValuesTest, PassengerBookClearsTheMiddleAxlesAndSystemCodeGoesToNoDesignation)
{
    DoitSnapshot snap = screen();
    RecordValues_CarModel(snap);
    EXPECT_EQ(snap.s.CurCarModel.前後軸重, 0);
    EXPECT_EQ(snap.s.CurCarModel.後前軸重, 0);
    EXPECT_EQ(snap.s.sharyoRec.車種DB, QStringLiteral("ルメスタ自動車"));
    // Designation and class number join into one integer with four digits for the class: 12345 and
    // 0001 give 12345 * 10000 + 1 = 123450001.
    EXPECT_EQ(snap.s.sharyoRec.車種コード, 123450001);

    // Only the designation changes on the same snapshot, so the move from the typed maker name to
    // 該当なし comes from 90000 alone.
    snap.f.imText1[13].Text = QStringLiteral("90000");
    RecordValues_CarModel(snap);
    EXPECT_EQ(snap.s.sharyoRec.車種DB, QStringLiteral("該当なし"));
}

TEST(RecordValuesTest, InsuranceExpiryMovesOnOnlyInsideTheRenewalWindow)
{
    // With today at 2024-06-03, an expiry 60 days ahead leaves the stored date, one 30 days ahead
    // (2024-07-03) moves on two years to 2026-07-03, and one that passed yesterday is counted from
    // today instead of from the old expiry.
    struct Case {
        QDate expiry;
        QDate expected; // invalid: kept
    } cases[] = {
        {ValuesToday.addDays(60), QDate()},
        {ValuesToday.addDays(30), ValuesToday.addDays(30).addYears(2)},
        {ValuesToday.addDays(-1), Inspection_ValidFromToday(0, 0, ValuesToday)},
    };
    for (const Case& c : cases) {
        DoitSnapshot snap = screen();
        snap.s.sharyoRec.記録簿 = 0;
        snap.f.imDate1[2].Value = c.expiry;
        // A date far from anything the cases can compute, so getting it back shows that the stored
        // value was passed through.
        const QDateTime kept(QDate(2000, 1, 1), QTime(0, 0));
        snap.s.hokenRec.車検満了日 = kept;
        const QDateTime got = InsuranceExpiry(snap, ValuesToday, snap.s.indexRec);
        EXPECT_EQ(got.date(), c.expected.isValid() ? c.expected : kept.date())
            << c.expiry.toString().toStdString();
    }
}

TEST(RecordValuesTest, SpeedJudgementBoundaryAndOldPlate)
{
    DoitSnapshot snap = screen();
    snap.f.LvCheck1[7].Value = 1;
    const QString id = CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                  QStringLiteral("1234"));
    // First registration → the speedometer limits: 1 for cars produced from 2007-01-01, 0 before and
    // without a date.
    const std::pair<QDate, int> cases[] = {
        {QDate(2006, 12, 31), 0}, {QDate(2007, 1, 1), 1}, {QDate(2024, 6, 1), 1}, {QDate(), 0}};
    // The same snapshot is filled again for each date, so a result left from the round before
    // would show: the missing date comes right after a 1 and must still give 0.
    for (const auto& [first, kind] : cases) {
        snap.f.imDate1[1].Value = first;
        RecordValues_Fill(snap, id, ValuesToday, snap.s.indexRec);
        EXPECT_EQ(snap.s.sharyoRec.速度判定種別, kind) << first.toString().toStdString();
    }
    // The number puts characters 5 to 8 of the id first, then the first five, then the rest: an id
    // ABCDEFGHIJK would become FGHIABCDEJK.
    EXPECT_EQ(snap.s.kokyakuRec.車両No, id.mid(5, 4) + id.left(5) + id.mid(9));
    EXPECT_EQ(snap.s.indexRec.進捗状況1 & 0x1, 0x1);
}

} // namespace
} // namespace lm::test::record_values_test
