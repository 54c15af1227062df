/*
 * Runs the certificate register accessor and the service schedule and estimate accessor against
 * real database files, and checks the result code, the record, the stored rows and the messages
 * shown. The register tests share six seeded rows, so their expected ranges and row counts all
 * derive from that seed. The service tests start without seeded rows and add what they need;
 * whether the vehicle is on the board decides which database holds its schedule. Both groups also
 * read the shared store state, which names the database and table that the last access aimed at.
 * Vehicles are passed in display form, while rows inserted directly must first be converted to the
 * stored form.
 */
#include "accessor_fixture.h"

#include "platform/dao/lock_file.h"
#include "store/daicho_table.h"
#include "store/service_table.h"

namespace lm::test
{
namespace
{

const QString kRegister = QStringLiteral("F台帳");

// ---- certificate register ---------------------------------------------------------------------------

class Register : public AccessorTest
{
protected:
    void SetUp() override
    {
        AccessorTest::SetUp();
        // Old-style numbers, last year's run (2023) and this year's run (2024).
        withDb(dbname::Kakushu, [](dao::Database& d) {
            const QString sql =
                QStringLiteral("INSERT INTO %1 (車両ID, 交付番号, 適合証交付日) VALUES (?, ?, ?)")
                    .arg(d.qualified(QStringLiteral("F台帳")));
            const QDateTime day(QDate(2024, 5, 1), QTime(0, 0));
            // Parity hands out the numbers: the odd ones 5, 23800001, 23800007 and 24800009 go to
            // CarA, the even ones 12 and 24800002 to CarB. The later counts of four and two rows
            // per vehicle, and six in all, rest on this list, so a number added here changes them.
            for (int n : {5, 12, 23800001, 23800007, 24800002, 24800009})
                d.execute(sql, {RegNo_Convert(n % 2 ? CarA : CarB, 1), n, day});
        });
    }
    // The message flag goes in as 0 and its final value is dropped, so a prompt seen after this
    // call is one that appears without being asked for. The three switches matter to the range
    // searches, modes 2 and 3; the other modes are called with them left false.
    DbResult call(int mode, DaichoRec& rec, bool fromStart = false, bool lastYear = false, bool old = false,
                  const QString& newId = QString())
    {
        int msg = 0;
        return Daicho_Access(mode, rec, msg, newId, -1, fromStart, lastYear, old);
    }
};

// One range search: mode 2 takes the lowest number of the range and mode 3 the highest. A run
// starts at the two-digit year times 1000000 plus 800000, so 2024 starts at 24800000. `fromStart`
// searches from that start upwards, otherwise below it; `lastYear` moves the start back a year;
// `old` searches the old-style numbers instead.
struct RangeCase {
    const char* name;
    int mode;
    bool fromStart, lastYear, old;
    int32_t expected;
};

class RegisterRange : public Register, public ::testing::WithParamInterface<RangeCase>
{
};

TEST_P(RegisterRange, FindsTheEndOfTheRange)
{
    const RangeCase& c = GetParam();
    DaichoRec rec;
    ASSERT_EQ(call(c.mode, rec, c.fromStart, c.lastYear, c.old), DbOk);
    EXPECT_EQ(rec.交付番号, c.expected);
    EXPECT_EQ(rec.車両ID.size(), 12); // the stored form, as the column holds it
    EXPECT_EQ(storeState().AccDbName, dbname::Kakushu);
    EXPECT_EQ(storeState().AccTblName, kRegister);
}

// The "Below" cases cross into whatever lies under the run start: below 24800000 the highest is
// last year's 23800007, and below 23800000 it is the old-style 12, since no other run lies
// between. The expected values need the fixture's clock to stand in 2024.
INSTANTIATE_TEST_SUITE_P(Cases, RegisterRange,
                         ::testing::Values(RangeCase{"OldLowest", 2, true, true, true, 5},
                                           RangeCase{"OldHighest", 3, false, false, true, 12},
                                           RangeCase{"ThisYearHighest", 3, true, false, false, 24800009},
                                           RangeCase{"ThisYearLowest", 2, true, false, false, 24800002},
                                           RangeCase{"BelowThisYear", 3, false, false, false, 23800007},
                                           RangeCase{"LastYearLowest", 2, true, true, false, 23800001},
                                           RangeCase{"BelowLastYear", 3, false, true, false, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty range is still DbOk and changes only the number, leaving the vehicle ID as the caller
// set it. Searching from a start upwards answers this year's start, even when last year's run was
// asked for; searching below a start answers 0.
TEST_F(Register, EmptyRangeAnswersThisYearsStartOrZero)
{
    // With the clock in 2026 last year's run starts at 25800000, above the highest seeded number
    // 24800009, so the range is empty without deleting a row.
    env::setNow(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    DaichoRec rec;
    rec.車両ID = QStringLiteral("keep");
    ASSERT_EQ(call(3, rec, true, true, false), DbOk); // 25800000 and above: nothing
    EXPECT_EQ(rec.交付番号, 26800000);
    EXPECT_EQ(rec.車両ID, QStringLiteral("keep"));
    call(ModeDeleteAll, rec);
    // The record still holds 26800000 from the first search, so the 0 expected here must have been
    // written by this call.
    ASSERT_EQ(call(2, rec, false, false, false), DbOk);
    EXPECT_EQ(rec.交付番号, 0);
}

// The start is a number, not a padded text: 2009 gives 9 * 1000000 + 800000 = 9800000, seven
// digits where 2024 gives eight, and the year before gives 8800000.
TEST_F(Register, RunStartOfLastYearHasNoLeadingZero)
{
    env::setNow(QDateTime(QDate(2009, 3, 1), QTime(0, 0)));
    EXPECT_EQ(Daicho_RunStart(false), 9800000);
    EXPECT_EQ(Daicho_RunStart(true), 8800000);
}

// Only the row the search ends on has to be complete. 12 is the highest old-style number and has
// lost its date, so mode 3 fails; mode 2 ends on 5, whose date is intact, and succeeds although
// the damaged row lies in the same range.
TEST_F(Register, NullColumnAtTheEndOfARangeIsATableError)
{
    exec(dbname::Kakushu, kRegister, QStringLiteral("UPDATE %T SET 適合証交付日 = NULL WHERE 交付番号 = 12"));
    DaichoRec rec;
    EXPECT_EQ(call(3, rec, false, false, true), DbTableError);
    EXPECT_EQ(call(2, rec, false, false, true), DbOk);
}

// Here the search goes by vehicle instead of by number, and the highest of CarA's four numbers
// comes back in the record. A vehicle without any row gets -1, which cannot be mistaken for the 0
// of an empty range.
TEST_F(Register, HighestNumberOfVehicle)
{
    DaichoRec rec;
    rec.車両ID = CarA;
    ASSERT_EQ(call(ModeExists, rec), DbOk);
    EXPECT_EQ(rec.交付番号, 24800009);
    rec.車両ID = QStringLiteral("横浜　　 100 な    1");
    EXPECT_EQ(call(ModeExists, rec), DbNotFound);
    EXPECT_EQ(rec.交付番号, -1);
    // The count covers both calls: the successful one was silent and the failed one prompted once.
    EXPECT_EQ(prompter.asked.size(), 1);
}

// The number is the key of a write, but the row found must also belong to the vehicle in the
// record. Reading the row back shows that the refused write changed neither its owner nor its
// date.
TEST_F(Register, AWriteNeverTakesANumberFromTheVehicleThatHoldsIt)
{
    DaichoRec rec;
    rec.車両ID = CarB; // 5 is CarA's
    rec.交付番号 = 5;
    rec.適合証交付日 = QDateTime(QDate(2024, 6, 2), QTime(0, 0));
    EXPECT_EQ(call(ModeWrite, rec), DbTableError);
    DaichoRec stored;
    stored.交付番号 = 5;
    ASSERT_EQ(call(ModeRead, stored), DbOk);
    EXPECT_EQ(stored.車両ID, RegNo_Convert(CarA, 1));
    EXPECT_EQ(stored.適合証交付日.date(), QDate(2024, 5, 1));
    // The holder itself updates its row.
    rec.車両ID = CarA;
    ASSERT_EQ(call(ModeWrite, rec), DbOk);
    ASSERT_EQ(call(ModeRead, stored), DbOk);
    EXPECT_EQ(stored.適合証交付日.date(), QDate(2024, 6, 2));
}

// All four CarA rows move in one call, whichever run they belong to, and the two CarB rows stay.
// The new ID is given in display form, like the old one.
TEST_F(Register, RekeyMovesEveryRowOfTheVehicle)
{
    DaichoRec rec;
    rec.車両ID = CarA;
    ASSERT_EQ(call(ModeRekey, rec, false, false, false, QStringLiteral("横浜　　 100 な    1")), DbOk);
    EXPECT_EQ(rowsOf(dbname::Kakushu, kRegister, CarA), 0);
    EXPECT_EQ(rowsOf(dbname::Kakushu, kRegister, QStringLiteral("横浜　　 100 な    1")), 4);
    EXPECT_EQ(rowsOf(dbname::Kakushu, kRegister, CarB), 2);
}

// `message` tells whether exactly one prompt is expected or none, and `rowsAfter` counts the whole
// register, which starts at six rows.
struct NumberCase {
    const char* name;
    int mode;
    int32_t number;
    DbResult result;
    bool message;
    int rowsAfter;
};

class RegisterByNumber : public Register, public ::testing::WithParamInterface<NumberCase>
{
};

TEST_P(RegisterByNumber, FollowsTheModeTable)
{
    const NumberCase& c = GetParam();
    DaichoRec rec;
    // CarB holds 12, so "WriteExisting" updates the vehicle's own row; with CarA the same case
    // would be refused as a number held by another vehicle.
    rec.車両ID = CarB;
    rec.交付番号 = c.number;
    rec.適合証交付日 = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    EXPECT_EQ(call(c.mode, rec), c.result);
    EXPECT_EQ(prompter.asked.size(), c.message ? 1 : 0);
    EXPECT_EQ(cell(dbname::Kakushu, kRegister, QStringLiteral("SELECT COUNT(*) FROM %T")).toInt(),
              c.rowsAfter);
    // A failed read clears the record, so the CarB and 99 put in above must not survive it.
    if (c.mode == ModeRead && c.result == DbNotFound) {
        EXPECT_EQ(rec.交付番号, 0);
        EXPECT_TRUE(rec.車両ID.isEmpty());
    }
}

// The count separates adding from updating: writing 99 makes seven rows, writing 12 keeps six. A
// mode the accessor does not serve answers like a missing row, with a message and no change.
INSTANTIATE_TEST_SUITE_P(Modes, RegisterByNumber,
                         ::testing::Values(NumberCase{"ReadFound", 0, 12, DbOk, false, 6},
                                           NumberCase{"ReadMissing", 0, 99, DbNotFound, true, 6},
                                           NumberCase{"WriteNew", 1, 99, DbOk, false, 7},
                                           NumberCase{"WriteExisting", 1, 12, DbOk, false, 6},
                                           NumberCase{"DeleteFound", 4, 12, DbOk, false, 5},
                                           NumberCase{"DeleteMissing", 4, 99, DbNotFound, true, 6},
                                           NumberCase{"EmptyRegister", 5, 0, DbOk, false, 0},
                                           NumberCase{"Unserved", 7, 12, DbNotFound, true, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ID's form differs by direction: a read leaves the stored form in the record, while a write
// accepts the display form and converts it.
TEST_F(Register, ReadGivesStoredIdAndWriteStoresIt)
{
    DaichoRec rec;
    rec.交付番号 = 12;
    ASSERT_EQ(call(ModeRead, rec), DbOk);
    EXPECT_EQ(rec.車両ID, RegNo_Convert(CarB, 1));
    // A new number is added under the display form's stored ID.
    rec.車両ID = CarA;
    rec.交付番号 = 13;
    rec.適合証交付日 = QDateTime(QDate(2024, 6, 2), QTime(0, 0));
    ASSERT_EQ(call(ModeWrite, rec), DbOk);
    EXPECT_EQ(cell(dbname::Kakushu, kRegister, QStringLiteral("SELECT 車両ID FROM %T WHERE 交付番号 = 13"))
                  .toString(),
              RegNo_Convert(CarA, 1));
}

// ---- service schedule and estimate --------------------------------------------------------------------

class Service : public AccessorTest
{
protected:
    // Calls the accessor for the schedule, which the last argument -1 selects, and checks each
    // time that the estimate record passed along is left alone. `msg` is a copy, so a test that
    // needs the flag's final value has to call Service_Access itself.
    DbResult schedule(int mode, ServiceRec& rec, int msg = 0, const QString& newId = QString())
    {
        ServiceEstRec unused;
        unused.車両ID = QStringLiteral("untouched");
        const DbResult r = Service_Access(mode, rec, unused, msg, newId, -1, -1);
        EXPECT_EQ(unused.車両ID, QStringLiteral("untouched"));
        return r;
    }
};

// `useIndexDb` is the store-wide switch, on at -1 and off at 0. The board copy is used only when
// the vehicle is on the board and the switch is on.
struct ServiceRoute {
    const char* name;
    bool onBoard;
    int useIndexDb;
    bool toIndex;
};

class ServiceRouting : public Service, public ::testing::WithParamInterface<ServiceRoute>
{
};

TEST_P(ServiceRouting, ScheduleCopyFollowsTheBoard)
{
    const ServiceRoute& c = GetParam();
    if (c.onBoard)
        putOnBoard(CarA);
    storeState().UseIndexDB = c.useIndexDb;
    ServiceRec rec;
    rec.車両ID = CarA;
    ASSERT_EQ(schedule(ModeWrite, rec), DbOk);
    // Both tables are counted because a write must reach exactly one of them: a row in the wrong
    // copy, or in both, fails here.
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fサービス4300"), CarA), c.toIndex ? 1 : 0);
    EXPECT_EQ(rowsOf(dbname::Service, QStringLiteral("Fサービス"), CarA), c.toIndex ? 0 : 1);
    EXPECT_EQ(storeState().AccDbName, c.toIndex ? dbname::Index : dbname::Service);
    EXPECT_EQ(storeState().AccTblName,
              c.toIndex ? QStringLiteral("Fサービス4300") : QStringLiteral("Fサービス"));
}

INSTANTIATE_TEST_SUITE_P(Cases, ServiceRouting,
                         ::testing::Values(ServiceRoute{"OnBoard", true, -1, true},
                                           ServiceRoute{"NotOnBoard", false, -1, false},
                                           ServiceRoute{"SwitchOff", true, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Array positions count from 0 and the columns from 01 with two digits, so 処理区分[23] is stored in
// 処理区分24 and 交換距離[0] in 交換距離01. Checking the columns directly matters, since a write and a read
// shifted by the same step would still agree with each other.
TEST_F(Service, ItemsAreStoredByPosition)
{
    ServiceRec rec;
    rec.車両ID = CarA;
    rec.点検者 = QStringLiteral("山田");
    rec.処理区分[23] = 3;
    rec.交換予定日[23] = QDateTime(QDate(2025, 1, 31), QTime(0, 0));
    rec.交換距離[0] = 42000;
    rec.最終走行距離 = 50000;
    ASSERT_EQ(schedule(ModeWrite, rec), DbOk);
    EXPECT_EQ(cell(dbname::Service, QStringLiteral("Fサービス"), QStringLiteral("SELECT 処理区分24 FROM %T"))
                  .toInt(),
              3);
    EXPECT_EQ(cell(dbname::Service, QStringLiteral("Fサービス"), QStringLiteral("SELECT 交換距離01 FROM %T"))
                  .toInt(),
              42000);

    ServiceRec back;
    back.車両ID = CarA;
    ASSERT_EQ(schedule(ModeRead, back), DbOk);
    EXPECT_EQ(back.点検者, QStringLiteral("山田"));
    EXPECT_EQ(back.処理区分[23], 3);
    EXPECT_EQ(back.交換予定日[23], rec.交換予定日[23]);
    // A date the caller did not set comes back as the zero date, not as an invalid one.
    EXPECT_EQ(back.前回交換日[5], dao::zeroDate());
    EXPECT_EQ(back.交換距離[0], 42000);
    EXPECT_EQ(back.最終走行距離, 50000);
}

// A vehicle on the board would send a schedule to the index database, yet the estimate goes to
// F見積. The last argument is 0 for the write and 1 for the read, and both select the estimate; the
// schedule record stays untouched.
TEST_F(Service, EstimateUsesItsOwnTableWhateverTheBoard)
{
    putOnBoard(CarA);
    ServiceRec sched;
    sched.車両ID = QStringLiteral("untouched");
    ServiceEstRec est;
    est.車両ID = CarA;
    est.車格 = 2;
    est.EstSingle[7] = 1.5f;
    est.EstLong2[23] = 7;
    int msg = 0;
    ASSERT_EQ(Service_Access(ModeWrite, sched, est, msg, QString(), std::nullopt, 0), DbOk);
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("F見積"));
    ServiceEstRec back;
    back.車両ID = CarA;
    ASSERT_EQ(Service_Access(ModeRead, sched, back, msg, QString(), std::nullopt, 1), DbOk);
    EXPECT_EQ(back.車格, 2);
    EXPECT_FLOAT_EQ(back.EstSingle[7], 1.5f);
    EXPECT_EQ(back.EstLong2[23], 7);
    EXPECT_EQ(sched.車両ID, QStringLiteral("untouched"));
}

class ServiceModes : public Service, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(ServiceModes, FollowTheModeTable)
{
    const ModeCase& c = GetParam();
    // The row is inserted with its ID alone, so its 点検者 is Null. That lets the read check below
    // expect an empty name whether the row was found or not: "caller" must be gone in both cases.
    if (c.rowExists)
        exec(dbname::Service, QStringLiteral("Fサービス"),
             QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"), {RegNo_Convert(CarA, 1)});
    ServiceRec rec;
    rec.車両ID = CarA;
    rec.点検者 = QStringLiteral("caller");
    EXPECT_EQ(schedule(c.mode, rec, 0, CarB), c.result);
    ASSERT_EQ(prompter.asked.size(), c.message ? 1 : 0);
    if (c.message) {
        EXPECT_EQ(prompter.last().title, QStringLiteral("Fサービスエラー"));
    }
    EXPECT_EQ(rowsOf(dbname::Service, QStringLiteral("Fサービス"), CarA), c.rowAfter ? 1 : 0);
    if (c.mode == ModeRead) {
        EXPECT_TRUE(rec.点検者.isEmpty());
    }
}

// Rekeying a vehicle without a schedule is DbOk and silent, unlike reading or deleting one, which
// reports DbNotFound with a message.
INSTANTIATE_TEST_SUITE_P(Modes, ServiceModes,
                         ::testing::Values(ModeCase{"ReadFound", 0, true, DbOk, false, true},
                                           ModeCase{"ReadMissing", 0, false, DbNotFound, true, false},
                                           ModeCase{"DeleteFound", 4, true, DbOk, false, false},
                                           ModeCase{"DeleteMissing", 4, false, DbNotFound, true, false},
                                           ModeCase{"RekeyMissing", 6, false, DbOk, false, false},
                                           ModeCase{"Unserved", 8, true, DbNotFound, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A vehicle on the board can have a schedule row in each database, and both must carry the same ID
// after a rekey.
TEST_F(Service, RekeyChangesBothScheduleCopiesOrNeither)
{
    putOnBoard(CarA);
    exec(dbname::Index, QStringLiteral("Fサービス4300"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
         {RegNo_Convert(CarA, 1)});
    exec(dbname::Service, QStringLiteral("Fサービス"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
         {RegNo_Convert(CarA, 1)});
    ServiceRec rec;
    rec.車両ID = CarA;
    // A row already stored under CarB blocks the new ID in the service database only. The index
    // copy could have been changed, so finding it still under CarA shows that the failure left
    // neither half done.
    exec(dbname::Service, QStringLiteral("Fサービス"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
         {RegNo_Convert(CarB, 1)});
    EXPECT_EQ(schedule(ModeRekey, rec, 0, CarB), DbTableError);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fサービス4300"), CarA), 1);

    exec(dbname::Service, QStringLiteral("Fサービス"), QStringLiteral("DELETE FROM %T WHERE 車両ID = ?"),
         {RegNo_Convert(CarB, 1)});
    ASSERT_EQ(schedule(ModeRekey, rec, 0, CarB), DbOk);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fサービス4300"), CarB), 1);
    EXPECT_EQ(rowsOf(dbname::Service, QStringLiteral("Fサービス"), CarB), 1);
    EXPECT_EQ(storeState().AccDbName, dbname::Service);
}

// The rekey finds the schedule written two calls earlier although nothing is committed yet. As
// rekeying a missing row is DbOk too, the count under CarB is what proves the move. The estimate
// stays under CarA because a rekey with -1 covers the schedule alone.
TEST_F(Service, ScheduleAndEstimateInsideOneCallerTransaction)
{
    ServiceRec sched;
    sched.車両ID = CarA;
    ServiceEstRec est;
    est.車両ID = CarA;
    int msg = 0;
    {
        dao::Transaction tr = DaoWs().beginTrans();
        ASSERT_EQ(Service_Access(ModeWrite, sched, est, msg, QString(), std::nullopt, -1), DbOk);
        ASSERT_EQ(Service_Access(ModeWrite, sched, est, msg, QString(), std::nullopt, 0), DbOk);
        ASSERT_EQ(Service_Access(ModeRekey, sched, est, msg, CarB, std::nullopt, -1), DbOk);
        tr.commit();
    }
    EXPECT_EQ(rowsOf(dbname::Service, QStringLiteral("Fサービス"), CarB), 1);
    EXPECT_EQ(rowsOf(dbname::Service, QStringLiteral("F見積"), CarA), 1);
}

TEST_F(Service, AbandonedWaitReturnsOneSilently)
{
    // A second machine's entry in the lock file makes the write wait. `other` has to live until
    // the call returns, as it holds that entry.
    auto other =
        dao::LockFileEntry::acquire(dbDir + QStringLiteral("/サクレム(D).ldb"), QStringLiteral("PC02"));
    ASSERT_TRUE(other);
    // The answer is queued before the call, which asks whether to go on waiting and gives up on
    // Cancel.
    prompter.answer(AnsCancel);
    ServiceRec sched;
    ServiceEstRec est;
    est.車両ID = CarA;
    int msg = -1;
    EXPECT_EQ(Service_Access(ModeWrite, sched, est, msg, QString(), std::nullopt, 0), DbNotOpened);
    // The flag went in as -1, asking for messages, and comes back 0. The single prompt is the wait
    // itself, so no failure message follows it.
    EXPECT_EQ(msg, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("データベース書き込み待機"));
    // The state names the database and table that were aimed at, even though the write did not
    // take place.
    EXPECT_EQ(storeState().AccDbName, dbname::Service);
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("F見積"));
}

// Unlike a missing row, which prompts even with the flag at 0, a database that cannot be opened is
// reported only when the flag is -1. The result is DbNotOpened either way.
TEST_F(Service, MissingDatabaseReportsOnlyWithShowMsg)
{
    QFile::remove(dbFile(dbname::Service));
    ServiceRec rec;
    rec.車両ID = CarA;
    EXPECT_EQ(schedule(ModeRead, rec, 0), DbNotOpened);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(schedule(ModeRead, rec, -1), DbNotOpened);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[サクレム(D).mdb]が開けません｡\r\n作業を中断します｡"));
    EXPECT_FALSE(QFile::exists(dbFile(dbname::Service))); // opening never creates it
}

} // namespace
} // namespace lm::test
