/*
 * Runs small work steps through Frame_Run against the job databases and checks three outlets
 * together: the returned DbResult, the clerk's message box and the global state. The fixture's
 * prompter records the boxes in asked and plays back queued answers, storeState() holds the
 * database and table last used, and runState().WorkAbort tells whether the work is to stop. A work
 * step answers by returning a result or by throwing, and the frame turns the exception into a
 * result. The last two tests follow the same reporting through IndexRecNo_GetFree, which answers
 * with a number instead of a result.
 */
#include "store/access_failure.h"
#include "store/accessor_frame.h"
#include "store/index_recno.h"

#include "base/run_state.h"
#include "job_db_fixture.h"

namespace lm::test
{
namespace
{

using AccessorFrameTest = JobDbTest;

const QString kIndexTable = QStringLiteral("Fインデックス");

// The frame's write step on Fインデックス: add the vehicle's row.
DbResult writeRow(dao::Database& db)
{
    dao::Recordset rs =
        db.openRecordset(kIndexTable, dao::dbDenyWrite, {{QStringLiteral("車両ID"), "1234品川500さ"}});
    rs.addNew();
    rs.setValue(QStringLiteral("車両ID"), QStringLiteral("1234品川500さ"));
    rs.setValue(QStringLiteral("レコード"), 1);
    rs.update();
    return DbOk;
}

TEST_F(AccessorFrameTest, HeldWriteLockGivesNineWithTheTableInTheMessage)
{
    // Has to live until Frame_Run has returned: the lock it holds is what turns the answer into
    // DbLocked.
    WriteLock other(dbFile(dbname::Index));
    // -1 asks for messages, 0 silences them. It is a variable because the frame takes it by
    // reference and may set it to 0.
    int show = -1;
    EXPECT_EQ(Frame_Run(JobDb::Index, kIndexTable, show, writeRow), DbLocked);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("他の処理で[Fインデックス]が使用されているため開けません｡\r\n作業を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("インデックス データベース"));
    EXPECT_TRUE(runState().WorkAbort);
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("インデックス"));
    EXPECT_EQ(storeState().AccTblName, kIndexTable);
}

TEST_F(AccessorFrameTest, ResultsAndReportsOfOneCall)
{
    struct Case {
        const char* name;
        int showMsg;
        std::function<DbResult(dao::Database&)> work;
        DbResult result;
        const char* message; // nullptr: silent
    };
    // The explicit return type is needed: a lambda that only throws is deduced as void and would
    // not fit std::function<DbResult(dao::Database&)>.
    auto throwDao = [](int n) {
        return [n](dao::Database&) -> DbResult { throw dao::DaoError(n, "engine"); };
    };
    // Engine errors 3008, 3027 and 3262 count as a lock, 3022 as a table error. DbNotFound is
    // returned, not thrown, so it passes through unchanged and without a box.
    const Case cases[] = {
        {"done", -1, writeRow, DbOk, nullptr},
        {"not found is the work's answer", -1, [](dao::Database&) { return DbNotFound; }, DbNotFound,
         nullptr},
        {"3008", -1, throwDao(3008), DbLocked, "他の処理で[Fインデックス]が使用されているため開けません｡"},
        {"3027", -1, throwDao(3027), DbLocked, "他の処理で[Fインデックス]が使用されているため開けません｡"},
        {"other engine error", -1, throwDao(3022), DbTableError, "ﾃｰﾌﾞﾙ[Fインデックス]が開けません｡"},
        {"no such table", -1,
         [](dao::Database& db) {
             // The table that fails is F無し, yet the message names Fインデックス: the frame reports the
             // table its caller gave, not the one the work tried to open.
             db.openRecordset(QStringLiteral("F無し"));
             return DbOk;
         },
         DbTableError, "ﾃｰﾌﾞﾙ[Fインデックス]が開けません｡"},
        {"silent caller", 0, throwDao(3262), DbLocked, nullptr},
    };
    for (const Case& c : cases) {
        prompter.asked.clear();
        // Cleared so that each case, the failing ones included, proves that the frame set the name
        // anew.
        storeState().AccDbName.clear();
        int show = c.showMsg;
        EXPECT_EQ(Frame_Run(JobDb::Index, kIndexTable, show, c.work), c.result) << c.name;
        EXPECT_EQ(storeState().AccDbName, QStringLiteral("インデックス")) << c.name;
        // Leaves the round before last(), which has no box to return after a silent case.
        if (!c.message) {
            EXPECT_TRUE(prompter.asked.isEmpty()) << c.name;
            continue;
        }
        ASSERT_EQ(prompter.asked.size(), 1) << c.name;
        EXPECT_EQ(prompter.last().text,
                  QString::fromUtf8(c.message) + QStringLiteral("\r\n作業を中断します｡"))
            << c.name;
    }
}

// A silent caller gets result 2 only; what the engine said, with SQLite's extended code, stays beside it
// (and goes to the log with the clerk's message).
TEST_F(AccessorFrameTest, AnEngineErrorKeepsSqlitesCodeAndMessageBesideItsResult)
{
    // SQLite answers an unknown column with its general error, code 1, hence the "(SQLite 1)" at
    // the end of the kept text.
    auto badSql = [](dao::Database& db) -> DbResult {
        db.execute(QStringLiteral("INSERT INTO Fインデックス (無い列) VALUES (1)"));
        return DbOk;
    };
    int quiet = 0;
    EXPECT_EQ(Frame_Run(JobDb::Index, kIndexTable, quiet, badSql), DbTableError);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(Frame_LastFailure().contains(QStringLiteral("無い列"))) << qPrintable(Frame_LastFailure());
    EXPECT_TRUE(Frame_LastFailure().endsWith(QStringLiteral("(SQLite 1)")))
        << qPrintable(Frame_LastFailure());

    // A later pass that returns by itself (an accessor's next database) leaves the reason of its result.
    int show = -1;
    EXPECT_EQ(Frame_Run(JobDb::Index, kIndexTable, show, writeRow), DbOk);
    EXPECT_TRUE(Frame_LastFailure().endsWith(QStringLiteral("(SQLite 1)")))
        << qPrintable(Frame_LastFailure());

    // Static because a Qt message handler is a plain function pointer, so the lambda can capture
    // nothing. A static list outlives the test, hence the clear before use.
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { logged << text; });
    EXPECT_EQ(Frame_Run(JobDb::Index, kIndexTable, show, badSql), DbTableError);
    // Put back before the ASSERTs below: a failing ASSERT leaves the test at once and the handler
    // would stay installed.
    qInstallMessageHandler(previous);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[Fインデックス]が開けません｡\r\n作業を中断します｡"));
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("無い列")) &&
                logged[0].contains(QStringLiteral("(SQLite 1)")))
        << qPrintable(logged[0]);
}

TEST_F(AccessorFrameTest, OpenFailureIsOneAndAnAbandonedWaitStaysSilent)
{
    QFile::remove(dbFile(dbname::Kakushu));
    int show = -1;
    EXPECT_EQ(Frame_Run(JobDb::Kakushu, QStringLiteral("F顧客"), show, writeRow), DbNotOpened);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾌｧｲﾙ[各種データ.mdb]が開けません｡\r\n作業を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("各種データ データベース"));
    // The table name is recorded even though its database could not be opened.
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("F顧客"));

    prompter.asked.clear();
    // Reset so that the check at the end speaks of the abandoned wait and not of the failure
    // above.
    runState().WorkAbort = false;
    // An entry under another computer's name makes the frame wait and ask. It must stay alive
    // until the frame has returned.
    auto other = dao::LockFileEntry::acquire(lockFile(dbname::Index), QStringLiteral("PC02"));
    prompter.answer(2); // 中止
    bool ran = false;
    EXPECT_EQ(Frame_Run(JobDb::Index, kIndexTable, show,
                        [&](dao::Database&) {
                            ran = true;
                            return DbOk;
                        }),
              DbNotOpened);
    EXPECT_FALSE(ran);
    // The frame silenced the caller's own variable, so later reports made with the same value stay
    // quiet too.
    EXPECT_EQ(show, 0);
    ASSERT_EQ(prompter.asked.size(), 1) << "only the wait box";
    EXPECT_EQ(prompter.last().title, QStringLiteral("データベース書き込み待機"));
    EXPECT_FALSE(runState().WorkAbort);
}

TEST_F(AccessorFrameTest, NotFoundMessageOnlyForTrue)
{
    struct Case {
        NotFoundFlag flag;
        int showMsg;
        bool shown;
    };
    // A given flag decides alone, and of the values tried just -1 counts as true: {-1, 0} shows,
    // {1, -1} does not. Without a flag a nonzero showMsg shows. In the failure text 99 stands for
    // no flag.
    for (const Case c :
         {Case{std::nullopt, -1, true}, Case{std::nullopt, 0, false}, Case{std::nullopt, 1, true},
          Case{0, -1, false}, Case{-1, 0, true}, Case{1, -1, false}})
        EXPECT_EQ(Frame_ShowNotFound(c.flag, c.showMsg), c.shown)
            << (c.flag ? *c.flag : 99) << " / " << c.showMsg;
    Frame_NotFound(QStringLiteral("品川　　 500 さ 1234"), kIndexTable, true);
    EXPECT_EQ(prompter.last().text, QStringLiteral("品川　　 500 さ 1234が見つかりません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("Fインデックスエラー"));
    Frame_NotFound(QString(), kIndexTable, true);
    EXPECT_EQ(prompter.last().text, QStringLiteral("が見つかりません｡"));
}

TEST_F(AccessorFrameTest, FreeRowNumberOfTheBoard)
{
    EXPECT_EQ(IndexRecNo_GetFree(), 1) << "empty board";
    // Leaves 3 as the lowest gap, which is taken before 5.
    addIndexRows({1, 2, 4});
    EXPECT_EQ(IndexRecNo_GetFree(), 3);
    QList<int> rest{3};
    for (int n = 5; n <= 250; ++n)
        rest << n;
    addIndexRows(rest);
    EXPECT_EQ(IndexRecNo_GetFree(), 251) << "rows 1 to 250: a full board";
    auto db = dao::Database::open(dbFile(dbname::Index));
    // The index goes first so that a second row with number 7 can be stored. The table then has
    // 251 rows but still 250 different numbers, and the answer stays 251, not the 252 that row
    // count plus one would give.
    db->execute(QStringLiteral("DROP INDEX \"Fインデックス_一意2\""));
    db->execute(QStringLiteral("INSERT INTO Fインデックス (車両ID, レコード) VALUES ('X', 7)"));
    db->close();
    EXPECT_EQ(IndexRecNo_GetFree(), 251) << "251 rows";
    EXPECT_EQ(storeState().AccTblName, kIndexTable);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(AccessorFrameTest, FreeRowNumberFailureIsZeroAndReported)
{
    QFile::remove(dbFile(dbname::Index));
    // 0 can serve as the failure answer because row numbers begin at 1.
    EXPECT_EQ(IndexRecNo_GetFree(), 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[インデックス.mdb]が開けません｡\r\n作業を中断します｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("インデックス データベース"));

    // A cancelled wait is reported here too.
    schema::Schema_CreateMissing(dbDir);
    // The database has just been created again, so this failure comes from the wait alone. A bare
    // Frame_Run leaves just the wait box in that case; here the open error follows it.
    auto other = dao::LockFileEntry::acquire(lockFile(dbname::Index), QStringLiteral("PC02"));
    prompter.answer(2);
    EXPECT_EQ(IndexRecNo_GetFree(), 0);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾌｧｲﾙ[インデックス.mdb]が開けません｡\r\n作業を中断します｡"));
}

} // namespace
} // namespace lm::test
