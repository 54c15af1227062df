/*
 * Exercises opening and closing the job databases on real files, with the handles and open flags
 * in storeState() as the shared state the tests read back. An open returns 0 on success and 1 on
 * failure, and a repeated open reuses the handle already held. AllDB_Close is the counterpart that
 * clears flags and handles, apart from a tally database whose link is off. JobDbSession ties the
 * same close to a scope, so that an outermost session releases what was opened inside it.
 */
#include "job_db_fixture.h"

#include <QFileInfo>

namespace lm::test
{
namespace
{

using JobDbOpenTest = JobDbTest;

TEST_F(JobDbOpenTest, OpensOnceUntilAllDbClose)
{
    int show = -1;
    ASSERT_EQ(IndexDB_Open(show), 0);
    const auto first = storeState().IndexDb;
    ASSERT_EQ(IndexDB_Open(show), 0);
    EXPECT_EQ(storeState().IndexDb, first) << "the second call reuses the handle";
    EXPECT_EQ(storeState().IndexDbOpen, -1);
    EXPECT_EQ(DaoWs().attachedCount(), 1);

    ASSERT_EQ(KakushuDB_Open(show), 0);
    ASSERT_EQ(SagyoDB_Open(show), 0);
    ASSERT_EQ(BuhinDB_Open(show), 0);
    EXPECT_EQ(DaoWs().attachedCount(), 4);

    // The planted file stands for a link database left behind; the close must delete it too,
    // although no handle to it was opened here.
    test::writeFile(dbFile(dbname::Link), "left over");
    AllDB_Close();
    EXPECT_EQ(DaoWs().attachedCount(), 0);
    const StoreState& st = storeState();
    // An open flag is -1, so flags that are each 0 or -1 add up to 0 just when all four are clear.
    EXPECT_EQ(st.IndexDbOpen + st.KakushuDbOpen + st.SagyoDbOpen + st.BuhinDbOpen, 0);
    EXPECT_FALSE(st.IndexDb || st.KakushuDb || st.SagyoDb || st.BuhinDb);
    EXPECT_FALSE(QFileInfo::exists(dbFile(dbname::Link)));

    ASSERT_EQ(IndexDB_Open(show), 0);
    EXPECT_NE(storeState().IndexDb, first);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(JobDbOpenTest, AllDbCloseWithNothingOpenSucceeds)
{
    AllDB_Close();
    EXPECT_EQ(storeState().IndexDbOpen, 0);
}

TEST_F(JobDbOpenTest, TallyDatabaseClosesOnlyWhileTheLinkIsOn)
{
    dao::createDatabaseFile(dbFile(dbname::Juryo));
    int show = 0;
    ASSERT_EQ(JuryoDB_Open(show), 0);
    AllDB_Close();
    EXPECT_EQ(storeState().JuryoDbOpen, -1);
    EXPECT_TRUE(storeState().JuryoDb);

    // With the link off, the close above left the flag at -1 and the handle in place; switching it
    // on makes the same call clear both.
    storeState().JuryoTallyOn = true;
    AllDB_Close();
    EXPECT_EQ(storeState().JuryoDbOpen, 0);
    EXPECT_FALSE(storeState().JuryoDb);
}

TEST_F(JobDbOpenTest, MissingDatabaseGivesOneSilentlyAndIsTriedAgain)
{
    QFile::remove(dbFile(dbname::Kakushu));
    int show = -1;
    EXPECT_EQ(KakushuDB_Open(show), 1);
    EXPECT_EQ(show, -1) << "a failed open leaves the flag for the caller's report";
    EXPECT_EQ(storeState().KakushuDbOpen, 0);
    EXPECT_FALSE(QFileInfo::exists(dbFile(dbname::Kakushu))) << "opening never creates";
    EXPECT_TRUE(prompter.asked.isEmpty());

    // Once the file exists the same call succeeds, so the earlier failure must not be remembered.
    schema::Schema_CreateMissing(dbDir);
    EXPECT_EQ(KakushuDB_Open(show), 0);
}

TEST_F(JobDbOpenTest, OpenDatabaseKeepsThisComputersLockEntry)
{
    int show = 0;
    ASSERT_EQ(IndexDB_Open(show), 0);
    const auto entries = dao::LockFile_Read(lockFile(dbname::Index));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].computer, QStringLiteral("PC01"));
    EXPECT_TRUE(entries[0].live);
    AllDB_Close();
    EXPECT_TRUE(dao::LockFile_Read(lockFile(dbname::Index)).isEmpty());
}

TEST_F(JobDbOpenTest, AbandonedWaitGivesOneAndSilencesTheCaller)
{
    // PC02's entry in the lock file keeps the index database from opening while other lives, so
    // each open below runs into the wait prompt.
    auto other = dao::LockFileEntry::acquire(lockFile(dbname::Index), QStringLiteral("PC02"));
    ASSERT_TRUE(other);
    struct Case {
        int showBefore;
        int showAfter;
    };
    // An abandoned wait turns -1 into 0, because the user has already seen a prompt; 0 and 1 come
    // back as they were. A missing file, in contrast, leaves -1 standing.
    for (const Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}}) {
        prompter.answer(2); // 中止
        int show = c.showBefore;
        EXPECT_EQ(IndexDB_Open(show), 1);
        EXPECT_EQ(show, c.showAfter);
        EXPECT_EQ(storeState().IndexDbOpen, 0);
    }
    ASSERT_EQ(prompter.asked.size(), 3);
    EXPECT_EQ(prompter.last().title, QStringLiteral("データベース書き込み待機"));
}

TEST_F(JobDbOpenTest, WorkspaceTransactionCoversLazilyOpenedDatabases)
{
    int show = 0;
    ASSERT_EQ(IndexDB_Open(show), 0);
    {
        // Nothing commits t, so leaving the block has to undo the insert.
        dao::Transaction t = DaoWs().beginTrans();
        storeState().IndexDb->execute(
            QStringLiteral("INSERT INTO %1 (車両ID, レコード) VALUES ('A', 1)")
                .arg(storeState().IndexDb->qualified(QStringLiteral("Fインデックス"))));
        // A later piece of work opens another database inside the same transaction, then fails.
        ASSERT_EQ(KakushuDB_Open(show), 0);
        EXPECT_THROW(storeState().KakushuDb->execute(
                         QStringLiteral("INSERT INTO %1 VALUES (1)")
                             .arg(storeState().KakushuDb->qualified(QStringLiteral("無い表")))),
                     dao::DaoError);
        AllDB_Close(); // a form boundary inside the transaction does not lose it
    }
    AllDB_Close();
    // A separate handle reads what reached the file: no rows means the close inside the block did
    // not save the insert.
    auto db = dao::Database::open(dbFile(dbname::Index), true);
    EXPECT_EQ(db->openRecordset(QStringLiteral("Fインデックス")).recordCount(), 0);
}

// A flow's session closes what the flow opened when it ends, even through an error; a flow run inside
// another leaves the outer one's databases open until the outer ends.
TEST_F(JobDbOpenTest, TheOutermostSessionClosesTheDatabasesAtItsEnd)
{
    int show = 0;
    // Reads the lock file itself, so it tells whether the index database is really held,
    // independently of the flags.
    const auto held = [this] { return !dao::LockFile_Read(lockFile(dbname::Index)).isEmpty(); };
    {
        const JobDbSession outer;
        ASSERT_EQ(IndexDB_Open(show), 0);
        {
            const JobDbSession inner;
            ASSERT_EQ(KakushuDB_Open(show), 0);
        }
        EXPECT_TRUE(held());
        EXPECT_NE(storeState().KakushuDbOpen, 0);
    }
    EXPECT_FALSE(held());
    EXPECT_EQ(storeState().IndexDbOpen, 0);
    EXPECT_EQ(storeState().KakushuDbOpen, 0);
    // Unwinding destroys the session before the handler runs, so the lock entry must be gone right
    // after the catch.
    try {
        const JobDbSession failing;
        ASSERT_EQ(IndexDB_Open(show), 0);
        throw dao::DaoError(3021, QStringLiteral("a failed read"));
    } catch (const dao::DaoError&) {
    }
    EXPECT_FALSE(held());
    EXPECT_EQ(storeState().SessionDepth, 0);
}

} // namespace
} // namespace lm::test
