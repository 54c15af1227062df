// The direct-mail search over a real SQLite table of due vehicles: which rows each kind, condition and
// period finds.

#include "mail/dm_query.h"
#include "platform/dao/dao.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace lm::mail
{
namespace
{

// The date columns are TEXT, which SQLite compares character by character. Year first with padded
// month and day makes that order the order of the dates.
QString stored(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00");
}

// A table of due vehicles and one of part schedules in a database file of their own.
class DmQueryTest : public ::testing::Test
{
protected:
    // One row of DM顧客: book goes to 記録簿, which the search conditions select by, and lastVisit to
    // 最終受付日, which the searches of kind DmOther use in place of the expiry.
    struct Vehicle {
        QString id;
        QDate expiry;
        int book;
        QDate lastVisit;
    };
    // Runs before each TEST_F on a new fixture object, so every test gets its own directory and
    // database and none sees rows of another. A failed ASSERT here keeps the test body from
    // running.
    void SetUp() override
    {
        file = dir.filePath(QStringLiteral("dm.mdb"));
        {
            // The connection has its own name, so it does not replace Qt's default connection or
            // the one found() opens through dao.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dmq"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(
                q.exec(QStringLiteral("CREATE TABLE \"DM顧客\" (\"車両ID\" TEXT, \"車検満了日\" TEXT, "
                                      "\"記録簿\" INTEGER, \"最終受付日\" TEXT)")));
            QString parts = QStringLiteral("CREATE TABLE \"DMサービス\" (\"車両ID\" TEXT");
            // The number is padded to two digits, so j = 1 gives 処理区分01, the form DmPart_Columns
            // builds (処理区分12 for slot 12). One arg() call fills every %1 in the text.
            for (int j = 1; j <= 3; ++j)
                parts +=
                    QStringLiteral(", \"処理区分%1\" INTEGER, \"交換予定日%1\" TEXT, \"DM発行%1\" INTEGER")
                        .arg(j, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(q.exec(parts + QLatin1Char(')')));
            // The older family's custom table: 車両ID, 平均距離, 使用条件, then per part its state, last
            // check, planned date, last mileage and mail state.
            QString older =
                QStringLiteral("CREATE TABLE \"F後日整備\" (\"車両ID\" TEXT, \"平均距離\" INTEGER, "
                               "\"使用条件\" INTEGER");
            for (int j = 1; j <= 2; ++j)
                older +=
                    QStringLiteral(", \"交換状態%1\" INTEGER, \"前回点検日%1\" TEXT, \"交換予定日%1\" TEXT, "
                                   "\"前回点検距離%1\" INTEGER, \"予備値%1\" INTEGER")
                        .arg(j, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(q.exec(older + QLatin1Char(')')));
            // c: part 2 due later (state 5) in May, mailed by postcard; d: part 1 due now (1), not scheduled.
            ASSERT_TRUE(q.exec(
                QStringLiteral("INSERT INTO \"F後日整備\" VALUES ('c', 0, 0, 255, NULL, NULL, 0, 0, 5, NULL, "
                               "'2024-05-10 00:00:00', 0, 1)")));
            // The planned date of d lies inside the searched month, so only its state 1 can keep
            // it out of the result.
            ASSERT_TRUE(q.exec(QStringLiteral(
                "INSERT INTO \"F後日整備\" VALUES ('d', 0, 0, 1, NULL, '2024-05-10 00:00:00', 0, 0, 0, "
                "NULL, NULL, 0, 0)")));
            // The dates sit on the edges of the searched periods. For May to June 2024, car-may
            // expires on the first day and car-jun on the last, car-apr and car-jul one day
            // outside. For visits in June 2023, car-may (31 May) and car-jun (1 July) fall just
            // outside and the other two inside.
            const Vehicle vehicles[] = {
                {QStringLiteral("car-may"), QDate(2024, 5, 1), 0, QDate(2023, 5, 31)},
                {QStringLiteral("car-jun"), QDate(2024, 6, 30), 1, QDate(2023, 7, 1)},
                {QStringLiteral("car-jul"), QDate(2024, 7, 1), 0, QDate(2023, 6, 15)},
                {QStringLiteral("car-apr"), QDate(2024, 4, 30), 2, QDate(2023, 6, 15)},
                {QStringLiteral("feb-29"), QDate(2024, 2, 29), 0, QDate(2020, 1, 1)},
                {QStringLiteral("next-may"), QDate(2025, 5, 20), 0, QDate(2020, 1, 1)},
                {QStringLiteral("goods-nov"), QDate(2024, 11, 5), 1, QDate(2020, 1, 1)},
                {QStringLiteral("biz-aug"), QDate(2024, 8, 31), 2, QDate(2020, 1, 1)},
            };
            for (const Vehicle& v : vehicles) {
                q.prepare(QStringLiteral("INSERT INTO \"DM顧客\" VALUES (?, ?, ?, ?)"));
                q.addBindValue(v.id);
                q.addBindValue(stored(v.expiry));
                q.addBindValue(v.book);
                q.addBindValue(stored(v.lastVisit));
                ASSERT_TRUE(q.exec());
            }
            // a: parts 1 (mailed) and 2 planned in May, part 3 in June; b: part 2 in May, part 3 after June.
            ASSERT_TRUE(
                q.exec(QStringLiteral("INSERT INTO \"DMサービス\" VALUES ('a', 2, '2024-05-10 00:00:00', 1, "
                                      "2, '2024-05-10 00:00:00', 0, 8, '2024-06-10 00:00:00', 0)")));
            ASSERT_TRUE(
                q.exec(QStringLiteral("INSERT INTO \"DMサービス\" VALUES ('b', 1, '2024-05-10 00:00:00', 0, "
                                      "2, '2024-05-10 00:00:00', 0, 2, '2024-08-10 00:00:00', 0)")));
            db.close();
        }
        // Qt wants no QSqlDatabase or QSqlQuery object left on a connection when its name is
        // removed. Both were locals of the block that has just ended.
        QSqlDatabase::removeDatabase(QStringLiteral("dmq"));
    }
    // Plans the search, runs it and returns the vehicle ids. Only the table, condition and
    // parameters of the plan are used: the query goes to the fixture's file, whatever
    // plan.query.dbFile names.
    QStringList found(const DmSearchInput& in)
    {
        const DmSearchPlan plan = DmSearch_Plan(in);
        // An EXPECT and not an ASSERT, because gtest's fatal checks return without a value and
        // this function returns a list.
        EXPECT_EQ(plan.action, DmSearchPlan::Run);
        QStringList ids;
        auto db = dao::Database::open(file, true);
        // The planned condition is set behind WHERE as it stands, so it has to be a complete
        // expression whose placeholders match plan.query.params in number and order.
        dao::Recordset rs =
            db->openQuery(QStringLiteral("SELECT \"車両ID\" FROM ") + db->qualified(plan.query.table) +
                              QStringLiteral(" WHERE ") + plan.query.where,
                          plan.query.params);
        for (; !rs.eof(); rs.moveNext())
            ids << rs.value(0).toString();
        rs.close();
        db->close();
        // The query has no ORDER BY, so the rows may come in any order; sorting lets the tests
        // compare with fixed lists in alphabetical order.
        ids.sort();
        return ids;
    }
    // Sets the four values common to the searches. The part slots and the switches to the older
    // family keep their defaults, and a test that needs them sets them afterwards.
    static DmSearchInput input(int kind, int condition, QDate from, QDate to)
    {
        DmSearchInput in;
        in.kind = kind;
        in.condition = condition;
        in.startMonth = from;
        in.endMonth = to;
        return in;
    }
    // QTemporaryDir deletes the directory with the database in it when the fixture object goes.
    QTemporaryDir dir;
    QString file;
};

TEST(DmPeriodBounds, WholeMonthsAndShiftedEnds)
{
    // The days given are dropped: 17 May opens the period on 1 May, and 3 June closes it on 30
    // June.
    const DmPeriod p = DmPeriod_Of(QDate(2024, 5, 17), QDate(2024, 6, 3));
    EXPECT_EQ(p.start, QDate(2024, 5, 1));
    EXPECT_EQ(p.end, QDate(2024, 6, 30));
    EXPECT_EQ(DmPeriod_Of(QDate(2024, 2, 1), QDate(2024, 2, 1)).end, QDate(2024, 2, 29));
    EXPECT_EQ(DmPeriod_Of(QDate(2023, 2, 1), QDate(2023, 2, 1)).end, QDate(2023, 2, 28));
    // The shifted end is the last day of the month reached, not the same day number. Adding 12
    // months to 28 February 2023 by QDate::addMonths would give 28 February 2024 and lose an
    // expiry on the 29th.
    EXPECT_EQ(DmPeriod_EndPlus(QDate(2024, 2, 29), 12), QDate(2025, 2, 28));
    EXPECT_EQ(DmPeriod_EndPlus(QDate(2023, 2, 28), 12), QDate(2024, 2, 29)) << "a year on: the month's end";
    EXPECT_EQ(DmPeriod_EndPlus(QDate(2024, 4, 30), 12), QDate(2025, 4, 30));
    EXPECT_EQ(DmPeriod_EndPlus(QDate(2024, 8, 31), 6), QDate(2025, 2, 28));
    EXPECT_EQ(DmPeriod_EndPlus(QDate(2023, 8, 31), 6), QDate(2024, 2, 29));
    // A start is a first day, which exists in each month, so the shift needs no such correction.
    EXPECT_EQ(DmPeriod_StartPlus(QDate(2024, 5, 1), 9), QDate(2025, 2, 1));
}

TEST_F(DmQueryTest, InspectionAndOtherKindsByPeriodAndCondition)
{
    const QDate may(2024, 5, 1), june(2024, 6, 1);
    // Condition 0 takes vehicles whatever their book. Conditions 1 and 2 below split the same
    // pair: car-may has book 0, car-jun has book 1.
    EXPECT_EQ(found(input(DmInspection, 0, may, june)),
              (QStringList{QStringLiteral("car-jun"), QStringLiteral("car-may")}));
    EXPECT_EQ(found(input(DmInspection, 1, may, june)), QStringList{QStringLiteral("car-may")});
    EXPECT_EQ(found(input(DmInspection, 2, may, june)), QStringList{QStringLiteral("car-jun")});
    EXPECT_EQ(found(input(DmInspection, 0, QDate(2024, 2, 1), QDate(2024, 2, 1))),
              QStringList{QStringLiteral("feb-29")});
    EXPECT_EQ(found(input(DmInspection, 0, june, may)), QStringList())
        << "an end before the start finds nothing";
    // This kind looks at the last visit. In June 2023 that leaves car-apr (book 2, condition 3)
    // and car-jul (book 0, condition 1). Condition 2 finds nothing, as car-jun with book 1 came on
    // 1 July.
    const QDate lastJune(2023, 6, 1);
    EXPECT_EQ(found(input(DmOther, 3, lastJune, lastJune)), QStringList{QStringLiteral("car-apr")});
    EXPECT_EQ(found(input(DmOther, 2, lastJune, lastJune)), QStringList());
    EXPECT_EQ(found(input(DmOther, 1, lastJune, lastJune)), QStringList{QStringLiteral("car-jul")});
}

TEST_F(DmQueryTest, PeriodicChecksMonthsBeforeTheExpiry)
{
    const QDate may(2024, 5, 1);
    // The searched month is moved on by the interval of each book and compared with the expiry:
    // May 2024 plus 12 months reaches next-may (book 0), plus 6 goods-nov (book 1), plus 3 biz-aug
    // (book 2). car-may expires in May itself and is not found.
    EXPECT_EQ(
        found(input(DmPeriodic, 0, may, may)),
        (QStringList{QStringLiteral("biz-aug"), QStringLiteral("goods-nov"), QStringLiteral("next-may")}));
    EXPECT_EQ(found(input(DmPeriodic, 1, may, may)), QStringList{QStringLiteral("next-may")});
    EXPECT_EQ(found(input(DmPeriodic, 2, may, may)), QStringList{QStringLiteral("goods-nov")});
    EXPECT_EQ(found(input(DmPeriodic, 3, may, may)), QStringList{QStringLiteral("biz-aug")}) << "3 months on";
    // A private car expiring on 29 February has its 12-month check in the February before.
    const QDate feb(2023, 2, 1);
    // February 2023 plus 12 months has to end on 29 February 2024. This is the query side of the
    // month-end rule tested in DmPeriodBounds.
    EXPECT_EQ(found(input(DmPeriodic, 1, feb, feb)), QStringList{QStringLiteral("feb-29")});
    EXPECT_EQ(found(input(DmPeriodic, 0, feb, feb)), QStringList{QStringLiteral("feb-29")});
}

TEST_F(DmQueryTest, LaterMaintenanceBySelectedPartsAndIssueState)
{
    DmSearchInput in = input(DmLater, 1, QDate(2024, 5, 1), QDate(2024, 6, 1));
    // With condition 1, part 1 of a drops out as mailed and its part 3, planned for June, matches.
    // Vehicle b has no match: its part 1 has 処理区分 1, and its part 3 is planned for August.
    in.partSlots = {1, 3};
    EXPECT_EQ(found(in), QStringList{QStringLiteral("a")}) << "part 3 of a, not yet mailed";
    in.condition = 2;
    EXPECT_EQ(found(in), QStringList{QStringLiteral("a")}) << "part 1 of a, mailed";
    // Slot 1 alone leaves nothing: a is already mailed for it, and 処理区分 1 of b is no planned
    // replacement.
    in.partSlots = {1};
    in.condition = 1;
    EXPECT_EQ(found(in), QStringList());
    in.partSlots = {2};
    in.condition = 0;
    EXPECT_EQ(found(in), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    // Without a selected part the plan ends in NoVehicles, with no query to run. The empty start
    // month below is checked with the part list still empty, so it takes precedence and gives
    // Nothing.
    in.partSlots = {};
    EXPECT_EQ(DmSearch_Plan(in).action, DmSearchPlan::NoVehicles);
    in.startMonth = QDate();
    EXPECT_EQ(DmSearch_Plan(in).action, DmSearchPlan::Nothing);
}

TEST_F(DmQueryTest, LaterMaintenanceOfTheOlderFamilyNamesItsOwnColumns)
{
    DmSearchInput in = input(DmLater, 0, QDate(2024, 5, 1), QDate(2024, 5, 1));
    // This switches the plan to the older family, whose state, date and mail columns have names of
    // their own.
    in.vintraMode = 1;
    in.partSlots = {1, 2};
    const DmSearchPlan plan = DmSearch_Plan(in);
    EXPECT_EQ(plan.query.dbFile, QStringLiteral("LM7y0データ.mdb"));
    EXPECT_EQ(plan.query.table, QStringLiteral("F後日整備"));
    EXPECT_EQ(plan.service, DmServiceTable::OlderCustom);
    // Vehicle c is found through part 2, state 5, planned for 10 May.
    EXPECT_EQ(found(in), QStringList{QStringLiteral("c")}) << "states 2 to 8 are scheduled, 1 is not";
    in.condition = 1;
    EXPECT_EQ(found(in), QStringList()) << "c's part 2 is mailed";
    in.condition = 2;
    EXPECT_EQ(found(in), QStringList{QStringLiteral("c")});
    // With this set the plan names the standard table. The fixture has no such table, so only the
    // plan is checked from here on.
    in.sindanLimit = 1;
    EXPECT_EQ(DmSearch_Plan(in).query.table, QStringLiteral("Fサービス"));
    EXPECT_EQ(DmSearch_Plan(in).service, DmServiceTable::OlderStandard);
    EXPECT_EQ(DmPart_Columns(DmServiceTable::OlderStandard, 7).issue, QStringLiteral("予備値07"));
    EXPECT_EQ(DmPart_Columns(DmServiceTable::Current, 12).kind, QStringLiteral("処理区分12"));
}

TEST_F(DmQueryTest, AColumnTheTableLacksIsAnErrorNotAnEmptyResult)
{
    // The current family's columns over the older family's table.
    DmSearchInput in = input(DmLater, 0, QDate(2024, 5, 1), QDate(2024, 5, 1));
    // vintraMode stays at its default, so the condition names columns such as 処理区分02, which F後日整備
    // does not have.
    in.partSlots = {2};
    DmSearchPlan plan = DmSearch_Plan(in);
    plan.query.table = QStringLiteral("F後日整備");
    auto db = dao::Database::open(file, true);
    // SQLite can take a double-quoted name that matches no column for a string literal, and a
    // search would then come back empty without complaint. The error has to arise when the query
    // is opened, before a row is read.
    EXPECT_THROW(db->openQuery(QStringLiteral("SELECT \"車両ID\" FROM ") + db->qualified(plan.query.table) +
                                   QStringLiteral(" WHERE ") + plan.query.where,
                               plan.query.params),
                 dao::DaoError);
    db->close();
}

} // namespace
} // namespace lm::mail
