#include "platform/dao/lock_file.h"

#include "support/test_env.h"

#include <QFile>
#include <QFileInfo>

using namespace lm;
using lm::dao::LockFileEntry;

namespace
{

class LockFileTest : public test::TestEnv
{
protected:
    QString lockPath() const { return path("インデックス.ldb"); }
};

TEST_F(LockFileTest, LockPathSitsBesideTheDatabase)
{
    EXPECT_EQ(dao::LockFile_PathFor("/db/インデックス.mdb"), "/db/インデックス.ldb");
    EXPECT_EQ(dao::LockFile_PathFor("/db/サクレム(D).mdb"), "/db/サクレム(D).ldb");
}

// The last holder leaves the file with its entry blanked; the next holder takes the same slot of it, and a
// removal of unheld files takes it away only while nobody holds it.
TEST_F(LockFileTest, EntryIsWrittenWhileHeldAndBlankedWithTheLastHolder)
{
    {
        auto own = LockFileEntry::acquire(lockPath(), "PC01");
        ASSERT_TRUE(own);
        const QByteArray bytes = test::readFile(lockPath());
        ASSERT_EQ(bytes.size(), dao::kLockEntrySize);
        EXPECT_EQ(bytes.left(5), QByteArray("PC01\0", 5));
        EXPECT_EQ(LockHolders_Text(lockPath()), "") << "own entry is not another holder";
    }
    EXPECT_EQ(test::readFile(lockPath()), QByteArray(dao::kLockEntrySize, '\0'));
    EXPECT_TRUE(dao::LockFile_Read(lockPath()).isEmpty());

    auto next = LockFileEntry::acquire(lockPath(), "PC02");
    ASSERT_TRUE(next);
    EXPECT_EQ(next->slot(), 0);
    EXPECT_FALSE(dao::LockFile_RemoveUnheld(lockPath()));
    EXPECT_EQ(dao::LockFile_Read(lockPath()).size(), 1);
    next.reset();
    EXPECT_TRUE(dao::LockFile_RemoveUnheld(lockPath()));
    EXPECT_FALSE(QFileInfo::exists(lockPath()));
}

TEST_F(LockFileTest, OtherComputersAreListedInFileOrder)
{
    auto a = LockFileEntry::acquire(lockPath(), "PC02");
    auto own = LockFileEntry::acquire(lockPath(), "pc01");
    auto b = LockFileEntry::acquire(lockPath(), "受付PC");
    ASSERT_TRUE(a && own && b);
    EXPECT_EQ(LockHolders_Text(lockPath()), "端末『PC02』と端末『受付PC』");
    // An entry reads the others beside it through its own descriptor, its own computer left out.
    EXPECT_EQ(own->otherHolders(), "端末『PC02』と端末『受付PC』");
    EXPECT_EQ(a->otherHolders(), "端末『pc01』と端末『受付PC』");

    a.reset();
    EXPECT_EQ(LockHolders_Text(lockPath()), "端末『受付PC』");
    EXPECT_EQ(own->otherHolders(), "端末『受付PC』");
    // A freed slot is reused by the next holder.
    auto c = LockFileEntry::acquire(lockPath(), "PC03");
    EXPECT_EQ(c->slot(), 0);
}

TEST_F(LockFileTest, StaleEntryOfACrashedComputerDoesNotBlock)
{
    // Entry written by a computer that is gone: no lock holds it.
    QByteArray entry(dao::kLockEntrySize, '\0');
    entry.replace(0, 4, "PC09");
    test::writeFile(lockPath(), entry);
    EXPECT_EQ(LockHolders_Text(lockPath()), "");
    auto e = LockFileEntry::acquire(lockPath(), "PC02");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->slot(), 0) << "the stale slot is taken over";
}

TEST_F(LockFileTest, MissingOrShortFileHasNoHolders)
{
    EXPECT_EQ(LockHolders_Text(lockPath()), "");
    test::writeFile(lockPath(), QByteArray("PC02", 4));
    EXPECT_EQ(LockHolders_Text(lockPath()), "");
}

} // namespace
