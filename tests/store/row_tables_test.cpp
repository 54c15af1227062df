// The shared behaviour of the one-row-per-vehicle accessors: which database each mode reaches, the mode
// table, and the re-key of both copies in one transaction.
#include "accessor_fixture.h"

#include "base/run_state.h"
#include "platform/dao/lock_file.h"
#include "store/hoken_table.h"
#include "store/hoteki_table.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "store/write_check.h"
#include "store/yoyaku_table.h"

namespace lm::test
{
namespace
{

using Call =
    std::function<DbResult(int mode, const QString& id, int& msg, const QString& newId, NotFoundFlag nf)>;

// Adapts one typed accessor to the common Call signature so that one test body can serve them all.
// The record is built afresh on each call with only 車両ID set, and it is gone when the call
// returns. Tests can therefore judge an accessor by its result, by msg, by the rows on disk and by
// the shared state, but not by what a read put into the record.
template <class Rec, class Fn> Call callOf(Fn fn)
{
    return [fn](int mode, const QString& id, int& msg, const QString& newId, NotFoundFlag nf) {
        Rec rec;
        rec.車両ID = id;
        return fn(mode, rec, msg, newId, nf);
    };
}

// One accessor under test. The table name does double duty: it selects the table for setup and row
// counts, and it is the text expected in AccTblName and in the messages.
struct RowAccessor {
    const char* name;
    QString table;
    Call call;
};

// Accessors that keep a copy of the row in both the index and the 各種データ database. The generic
// lambdas pass their arguments on as lvalues, so the record and msg can bind to non-const
// references and a change to msg gets back to the test.
const std::vector<RowAccessor>& twoDbAccessors()
{
    static const std::vector<RowAccessor> list{
        {"Kokyaku", QStringLiteral("F顧客"),
         callOf<KokyakuRec>([](auto&&... a) { return Kokyaku_Access(a...); })},
        {"Sharyo", QStringLiteral("F車両"),
         callOf<SharyoRec>([](auto&&... a) { return Sharyo_Access(a...); })},
        {"Hoken", QStringLiteral("F保険"), callOf<HokenRec>([](auto&&... a) { return Hoken_Access(a...); })},
        {"Hoteki", QStringLiteral("F保適"),
         callOf<HotekiRec>([](auto&&... a) { return Hoteki_Access(a...); })},
        {"Shashu", QStringLiteral("F車種"),
         callOf<ShashuRec>([](auto&&... a) { return Shashu_Access(a...); })},
    };
    return list;
}

std::vector<RowAccessor> allRowAccessors()
{
    // This is a copy, so the push below leaves the shared static list alone and the routing and
    // re-key suites do not pick up Yoyaku.
    std::vector<RowAccessor> list = twoDbAccessors();
    list.push_back({"Yoyaku", QStringLiteral("F予約"),
                    callOf<YoyakuRec>([](auto&&... a) { return Yoyaku_Access(a...); })});
    return list;
}

// Returns std::string rather than the raw pointer because the suites append a case name with +,
// which two const char pointers do not allow.
std::string nameOf(const RowAccessor& a)
{
    return a.name;
}

// ---- which database a write reaches -----------------------------------------------------------------

struct Routing {
    // The name becomes part of the generated test name, so it must be unique within the suite and
    // hold only letters, digits or underscores.
    const char* name;
    bool onBoard;
    // Only -1 is exercised as "on". Both 0 and 1 are expected to turn the index database off, so
    // the switch is not a plain zero or non-zero test.
    int useIndexDb;
    bool toIndex; // else 各種データ
};

class RowRouting : public AccessorTest, public ::testing::WithParamInterface<std::tuple<RowAccessor, Routing>>
{
};

// The index copy is written only if the vehicle is on the board and the switch is -1. Every other
// combination goes to 各種データ.
TEST_P(RowRouting, WriteReachesOneCopy)
{
    const auto& [acc, route] = GetParam();
    if (route.onBoard)
        putOnBoard(CarA);
    storeState().UseIndexDB = route.useIndexDb;
    // With -1 the accessor may show messages, which gives the empty prompter check at the end its
    // meaning: the write had nothing to report.
    int msg = -1;
    ASSERT_EQ(acc.call(ModeWrite, CarA, msg, QString(), std::nullopt), DbOk);
    // Both databases are counted, since a write that reached the right copy and the other one as
    // well would pass a single check.
    EXPECT_EQ(rowsOf(dbname::Index, acc.table, CarA), route.toIndex ? 1 : 0);
    EXPECT_EQ(rowsOf(dbname::Kakushu, acc.table, CarA), route.toIndex ? 0 : 1);
    EXPECT_EQ(storeState().AccDbName, route.toIndex ? dbname::Index : dbname::Kakushu);
    EXPECT_EQ(storeState().AccTblName, acc.table);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Five accessors times four routes gives twenty tests, named for example KokyakuOnBoard or
// HokenSwitchOne.
INSTANTIATE_TEST_SUITE_P(Accessors, RowRouting,
                         ::testing::Combine(::testing::ValuesIn(twoDbAccessors()),
                                            ::testing::Values(Routing{"OnBoard", true, -1, true},
                                                              Routing{"NotOnBoard", false, -1, false},
                                                              Routing{"SwitchOff", true, 0, false},
                                                              Routing{"SwitchOne", true, 1, false})),
                         [](const auto& info) {
                             return nameOf(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

// ---- re-key -------------------------------------------------------------------------------------------

class RowRekey : public AccessorTest, public ::testing::WithParamInterface<RowAccessor>
{
protected:
    // Seeds the same vehicle in both databases. Keys are stored in the form RegNo_Convert(id, 1)
    // returns, while the accessors are handed the plain ID, so a row inserted by hand has to be
    // converted first.
    void bothCopies(const QString& table, const QString& id)
    {
        for (const QString& db : {dbname::Index, dbname::Kakushu})
            exec(db, table, QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"), {RegNo_Convert(id, 1)});
    }
};

TEST_P(RowRekey, VehicleOnBoardChangesBothCopies)
{
    const RowAccessor& acc = GetParam();
    putOnBoard(CarA);
    bothCopies(acc.table, CarA);
    int msg = -1;
    ASSERT_EQ(acc.call(ModeRekey, CarA, msg, CarB, std::nullopt), DbOk);
    // The old key must be gone as well as the new one present. A re-key that inserted a second row
    // would satisfy only the first check.
    for (const QString& db : {dbname::Index, dbname::Kakushu}) {
        EXPECT_EQ(rowsOf(db, acc.table, CarB), 1) << db.toStdString();
        EXPECT_EQ(rowsOf(db, acc.table, CarA), 0) << db.toStdString();
    }
    // The shared state names the database reached last, and the re-key visits the index before
    // 各種データ.
    EXPECT_EQ(storeState().AccDbName, dbname::Kakushu);
}

// The clash comes at the commit, after the changes to both files have been made, so this shows
// that a failed commit takes both of them back.
TEST_P(RowRekey, CommitHeldUpByAReaderGivesNineAndChangesNothing)
{
    const RowAccessor& acc = GetParam();
    putOnBoard(CarA);
    bothCopies(acc.table, CarA);
    {
        // Another computer in the middle of a read of 各種データ.mdb across our commit.
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        reader.setDatabaseName(dbFile(dbname::Kakushu));
        ASSERT_TRUE(reader.open());
        {
            QSqlQuery reading(reader);
            ASSERT_TRUE(reading.exec(QStringLiteral("SELECT name FROM sqlite_master")));
            // Stepping to the first row without finishing leaves the SELECT active, and with it
            // SQLite's shared lock on the file. Running the query to its end would release the
            // lock and the commit would go through.
            ASSERT_TRUE(reading.next());
            int msg = -1;
            EXPECT_EQ(acc.call(ModeRekey, CarA, msg, CarB, std::nullopt), DbLocked);
        }
        // The query lives in the inner scope so that it is destroyed before the connection closes.
        // The outer scope then ends the QSqlDatabase handle, because removeDatabase expects no
        // handle or query of that connection to be left.
        reader.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    // Only the last message is pinned down here, not how many there were.
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("他の処理で[") + acc.table +
                  QStringLiteral("]が使用されているため開けません｡\r\n作業を中断します｡"));
    for (const QString& db : {dbname::Index, dbname::Kakushu}) {
        EXPECT_EQ(rowsOf(db, acc.table, CarA), 1) << db.toStdString();
        EXPECT_EQ(rowsOf(db, acc.table, CarB), 0) << db.toStdString();
    }
}

// Only the 各種データ copy exists although the vehicle is on the board. The last argument, -1, is the
// value with which a missing row does raise a message in the mode table below, yet the absent
// index copy must raise none here.
TEST_P(RowRekey, MissingCopyIsSkippedSilently)
{
    const RowAccessor& acc = GetParam();
    putOnBoard(CarA);
    exec(dbname::Kakushu, acc.table, QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
         {RegNo_Convert(CarA, 1)});
    int msg = -1;
    ASSERT_EQ(acc.call(ModeRekey, CarA, msg, CarB, -1), DbOk);
    EXPECT_EQ(rowsOf(dbname::Kakushu, acc.table, CarB), 1);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_P(RowRekey, FailureHalfWayLeavesBothFilesAsTheyWere)
{
    const RowAccessor& acc = GetParam();
    putOnBoard(CarA);
    bothCopies(acc.table, CarA);
    // The history database already holds a row under the new ID: its re-key (the second pass) fails.
    exec(dbname::Kakushu, acc.table, QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
         {RegNo_Convert(CarB, 1)});
    int msg = -1;
    EXPECT_EQ(acc.call(ModeRekey, CarA, msg, CarB, std::nullopt), DbTableError);
    // The index pass had already succeeded when the second one failed, so finding CarA here again
    // and no CarB shows that the first change was rolled back. CarB is not counted in 各種データ, where
    // the setup itself put it.
    EXPECT_EQ(rowsOf(dbname::Index, acc.table, CarA), 1);
    EXPECT_EQ(rowsOf(dbname::Index, acc.table, CarB), 0);
    EXPECT_EQ(rowsOf(dbname::Kakushu, acc.table, CarA), 1);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種データ データベース"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾃｰﾌﾞﾙ[") + acc.table + QStringLiteral("]が開けません｡\r\n作業を中断します｡"));
    // Besides the result and the message, the failure raises the run-wide abort flag.
    EXPECT_TRUE(runState().WorkAbort);
    EXPECT_EQ(storeState().AccDbName, dbname::Kakushu);
    EXPECT_EQ(storeState().AccTblName, acc.table);
}

// The board is searched for the ID the caller passes. It already holds CarB, so CarA counts as not
// on board: the index row stays under CarA and only the 各種データ row moves to CarB.
TEST_P(RowRekey, IndexAlreadyRekeyedReachesHistoryOnly)
{
    const RowAccessor& acc = GetParam();
    putOnBoard(CarB); // the board row carries the new ID already
    bothCopies(acc.table, CarA);
    int msg = 0;
    ASSERT_EQ(acc.call(ModeRekey, CarA, msg, CarB, std::nullopt), DbOk);
    EXPECT_EQ(rowsOf(dbname::Index, acc.table, CarA), 1);
    EXPECT_EQ(rowsOf(dbname::Kakushu, acc.table, CarB), 1);
}

INSTANTIATE_TEST_SUITE_P(Accessors, RowRekey, ::testing::ValuesIn(twoDbAccessors()),
                         [](const auto& info) { return nameOf(info.param); });

// ---- the mode table -----------------------------------------------------------------------------------

class RowModes : public AccessorTest, public ::testing::WithParamInterface<std::tuple<RowAccessor, ModeCase>>
{
};

// No vehicle is put on the board, so every mode works on 各種データ alone and one count there shows the
// effect.
TEST_P(RowModes, FollowTheModeTable)
{
    const auto& [acc, c] = GetParam();
    if (c.rowExists)
        exec(dbname::Kakushu, acc.table, QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
             {RegNo_Convert(CarA, 1)});
    int msg = 0;
    // msg is 0 and a missing row still raises its message: that one follows the last argument, -1,
    // not msg.
    EXPECT_EQ(acc.call(c.mode, CarA, msg, CarB, -1), c.result);
    ASSERT_EQ(prompter.asked.size(), c.message ? 1 : 0);
    if (c.message) {
        EXPECT_EQ(prompter.last().title, acc.table + QStringLiteral("エラー"));
        EXPECT_EQ(prompter.last().text, CarA + QStringLiteral("が見つかりません｡"));
        EXPECT_EQ(prompter.last().icon, IconExclamation);
    }
    EXPECT_EQ(rowsOf(dbname::Kakushu, acc.table, CarA), c.rowAfter ? 1 : 0);
    EXPECT_EQ(storeState().AccDbName, dbname::Kakushu);
    EXPECT_EQ(storeState().AccTblName, acc.table);
}

// Six accessors times eight cases, with Yoyaku included. After the mode come whether a row exists,
// the result, whether a message is shown and whether a row remains. Two answers are easy to get
// wrong: re-keying a missing row is DbOk without a message, and an unserved mode answers
// DbNotFound even when the row is there, which it leaves alone.
INSTANTIATE_TEST_SUITE_P(
    Accessors, RowModes,
    ::testing::Combine(::testing::ValuesIn(allRowAccessors()),
                       ::testing::Values(ModeCase{"ReadFound", 0, true, DbOk, false, true},
                                         ModeCase{"ReadMissing", 0, false, DbNotFound, true, false},
                                         ModeCase{"WriteAdds", 1, false, DbOk, false, true},
                                         ModeCase{"DeleteFound", 4, true, DbOk, false, false},
                                         ModeCase{"DeleteMissing", 4, false, DbNotFound, true, false},
                                         ModeCase{"RekeyMissing", 6, false, DbOk, false, false},
                                         ModeCase{"UnservedWithRow", 8, true, DbNotFound, true, true},
                                         ModeCase{"UnservedWithoutRow", 7, false, DbNotFound, true, false})),
    [](const auto& info) { return nameOf(std::get<0>(info.param)) + std::get<1>(info.param).name; });

// ---- failures -------------------------------------------------------------------------------------------

class RowFailures : public AccessorTest, public ::testing::WithParamInterface<RowAccessor>
{
};

// The same failing read runs twice. The result is DbNotOpened both times, and only msg = -1 brings
// up the message.
TEST_P(RowFailures, MissingHistoryDatabaseIsSilentWithoutShowMsg)
{
    const RowAccessor& acc = GetParam();
    QFile::remove(dbFile(dbname::Kakushu));
    int msg = 0;
    EXPECT_EQ(acc.call(ModeRead, CarA, msg, QString(), std::nullopt), DbNotOpened);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(storeState().AccDbName, dbname::Kakushu);
    msg = -1;
    EXPECT_EQ(acc.call(ModeRead, CarA, msg, QString(), std::nullopt), DbNotOpened);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾌｧｲﾙ[各種データ.mdb]が開けません｡\r\n作業を中断します｡"));
}

// A write has to ask the index database whether the vehicle is on the board. If that fails, the
// call must stop rather than take the vehicle as not on board and write to 各種データ.
TEST_P(RowFailures, IndexProbeFailureEndsTheCall)
{
    const RowAccessor& acc = GetParam();
    QFile::remove(dbFile(dbname::Index));
    int msg = 0;
    EXPECT_EQ(acc.call(ModeWrite, CarA, msg, QString(), std::nullopt), DbNotOpened);
    EXPECT_EQ(storeState().AccDbName, dbname::Index);
    EXPECT_EQ(storeState().AccTblName, acc.table);
    EXPECT_EQ(rowsOf(dbname::Kakushu, acc.table, CarA), 0);
    // The probe reports its own failure whatever the caller asked for.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("インデックス データベース"));
}

// A save whose accessors run quiet tells its failure once: the board's probe has said it already.
TEST_P(RowFailures, AQuietSaveWhoseProbeFailedTellsItOnce)
{
    const RowAccessor& acc = GetParam();
    QFile::remove(dbFile(dbname::Index));
    // The lambda returns nothing, so the accessor's result has to pass through Write_Check to
    // become the result of the whole save.
    const DbResult r = Writes_InTransactionQuiet([&] {
        int msg = 0;
        Write_Check(acc.call(ModeWrite, CarA, msg, QString(), std::nullopt));
    });
    EXPECT_EQ(r, DbNotOpened);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("インデックス データベース"));
}

TEST_P(RowFailures, TableLockedElsewhereGivesNine)
{
    const RowAccessor& acc = GetParam();
    // Held until the end of the test, so the lock covers the whole call.
    WriteLock lock(dbFile(dbname::Kakushu));
    int msg = -1;
    EXPECT_EQ(acc.call(ModeWrite, CarA, msg, QString(), std::nullopt), DbLocked);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("他の処理で[") + acc.table +
                  QStringLiteral("]が使用されているため開けません｡\r\n作業を中断します｡"));
}

TEST_P(RowFailures, AbandonedWaitForAnotherComputerEndsSilently)
{
    const RowAccessor& acc = GetParam();
    auto other =
        dao::LockFileEntry::acquire(dbDir + QStringLiteral("/各種データ.ldb"), QStringLiteral("PC02"));
    // The entry of PC02 must stay alive during the call, because it is what makes the accessor
    // wait.
    ASSERT_TRUE(other);
    // Queued before the call, since the wait box is answered while the accessor is still running.
    prompter.answer(AnsCancel); // 中止
    int msg = -1;
    EXPECT_EQ(acc.call(ModeWrite, CarA, msg, QString(), std::nullopt), DbNotOpened);
    // The accessor turns msg from -1 to 0, so a caller that goes on with the same variable stays
    // quiet after the user has already chosen to stop.
    EXPECT_EQ(msg, 0);
    ASSERT_EQ(prompter.asked.size(), 1); // the wait box alone
    EXPECT_EQ(prompter.last().title, QStringLiteral("データベース書き込み待機"));
    EXPECT_EQ(storeState().AccDbName, dbname::Kakushu);
    EXPECT_EQ(rowsOf(dbname::Kakushu, acc.table, CarA), 0);
}

INSTANTIATE_TEST_SUITE_P(Accessors, RowFailures, ::testing::ValuesIn(twoDbAccessors()),
                         [](const auto& info) { return nameOf(info.param); });

} // namespace
} // namespace lm::test
