/*
 * Checks the wait for a database that other computers hold. Db_WaitUnlocked looks at the .ldb file
 * beside the database and returns -1 when no other computer holds it; otherwise it shows a box
 * and, depending on the answer, looks again or returns 0. The tests play the other computers with
 * LockFileEntry objects, which hold their entries while they live, and queue the answers before
 * the call.
 */
#include "store/db_wait.h"

#include "job_db_fixture.h"

#include <QFile>

namespace lm::test
{
namespace
{

using DbWaitTest = JobDbTest;

TEST_F(DbWaitTest, PathIsCompletedBeforeTheLockFileIsLookedUp)
{
    EXPECT_EQ(Db_CompletePath(QStringLiteral("インデックス")), dbDir + QStringLiteral("/インデックス.mdb"));
    EXPECT_EQ(Db_CompletePath(dbDir + QStringLiteral("/各種データ.mdb")),
              dbDir + QStringLiteral("/各種データ.mdb"));
    EXPECT_EQ(ComputerName_Get(), QStringLiteral("PC01"));
}

// Only the last extension may change: 旧.mdb/インデックス has to lead to 旧.mdb/インデックス.ldb, although the
// folder name ends in .mdb too.
TEST_F(DbWaitTest, LockFileOfAFolderNamedLikeADatabase)
{
    const QString folder = dbDir + QStringLiteral("/旧.mdb");
    QDir().mkpath(folder);
    auto other =
        dao::LockFileEntry::acquire(folder + QStringLiteral("/インデックス.ldb"), QStringLiteral("PC02"));
    prompter.answer(2);
    EXPECT_EQ(Db_WaitUnlocked(folder + QStringLiteral("/インデックス")), 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().watchPath, folder + QStringLiteral("/インデックス.ldb"));
}

TEST_F(DbWaitTest, FreeWhenNoOtherComputerHoldsTheDatabase)
{
    EXPECT_EQ(Db_WaitUnlocked(QStringLiteral("インデックス")), -1) << "no lock file";
    auto own = dao::LockFileEntry::acquire(lockFile(dbname::Index), QStringLiteral("pc01"));
    EXPECT_EQ(Db_WaitUnlocked(QStringLiteral("インデックス")), -1) << "only this computer, other letter case";
    // An entry that is in the file while no LockFileEntry holds it: PC09, filled up with zeros to
    // the entry size. The name alone must not count as a holder.
    QByteArray stale(dao::kLockEntrySize, '\0');
    stale.replace(0, 4, "PC09");
    own.reset();
    test::writeFile(lockFile(dbname::Index), stale);
    EXPECT_EQ(Db_WaitUnlocked(QStringLiteral("インデックス")), -1) << "the entry of a crashed computer";
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(DbWaitTest, WaitBoxListsTheOthersAndCancelReturnsFalse)
{
    auto a = dao::LockFileEntry::acquire(lockFile(dbname::Index), QStringLiteral("PC02"));
    // Acquired between the two others, so the expected text shows that this computer's name is
    // left out and the rest keep their order.
    auto own = dao::LockFileEntry::acquire(lockFile(dbname::Index), QStringLiteral("PC01"));
    auto c = dao::LockFileEntry::acquire(lockFile(dbname::Index), QStringLiteral("受付PC"));
    prompter.answer(2);
    EXPECT_EQ(Db_WaitUnlocked(QStringLiteral("インデックス")), 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    const MessageRequest& box = prompter.last();
    EXPECT_TRUE(box.custom);
    EXPECT_EQ(box.title, QStringLiteral("データベース書き込み待機"));
    EXPECT_EQ(box.text,
              QStringLiteral("データベース『インデックス.mdb』は下記の端末が処理中のため開けません｡\r\n"
                             "端末『PC02』と端末『受付PC』\r\n"
                             "このメッセージは処理を続行できる状態になれば自動的に消えます｡\r\n"
                             "しばらく待っても消えない場合は中止をクリックして下さい｡"));
    EXPECT_EQ(box.icon, IconInformation);
    EXPECT_EQ(box.captions, (QStringList{QStringLiteral("再試行"), QStringLiteral("中止")}));
    EXPECT_EQ(box.watchPath, lockFile(dbname::Index));
}

// A prompter that lets the other computers go while the box is up, as the self-closing box sees it.
class ReleasingPrompter : public ScriptedPrompter
{
public:
    // The base call comes first because it records the request, so asked.size() already counts
    // this box. With release = 2 the entries are dropped during the second question, before its
    // answer gets back to the wait.
    int ask(const MessageRequest& r) override
    {
        const int a = ScriptedPrompter::ask(r);
        if (asked.size() == release)
            holders.clear();
        return a;
    }
    std::vector<std::unique_ptr<dao::LockFileEntry>> holders;
    int release = 1;
};

TEST_F(DbWaitTest, RetryShowsTheCurrentListUntilTheOthersLeave)
{
    ReleasingPrompter box;
    box.holders.push_back(dao::LockFileEntry::acquire(lockFile(dbname::Kakushu), QStringLiteral("PC02")));
    box.holders.push_back(dao::LockFileEntry::acquire(lockFile(dbname::Kakushu), QStringLiteral("PC03")));
    box.release = 2;
    box.answer(1); // 再試行 while both still hold it
    box.answer(1); // the box pressed its first button itself
    EXPECT_EQ(Db_WaitUnlocked(dbFile(dbname::Kakushu)), -1);
    ASSERT_EQ(box.asked.size(), 2);
    EXPECT_TRUE(box.asked[1].text.contains(QStringLiteral("端末『PC02』と端末『PC03』")));
}

} // namespace
} // namespace lm::test
