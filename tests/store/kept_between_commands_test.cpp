// The job databases between the program's commands: a command opens what it needs, and its end leaves
// the files attached but holding nothing, neither a lock of SQLite nor an entry of the lock file, so that
// another workstation (another process here) writes, optimises or replaces them meanwhile; the next
// command takes its entries again, opens no file that is still the one held, and reads what the files
// hold now.
#include "accessor_fixture.h"

#include "platform/dao/lock_file.h"
#include "store/index_table.h"
#include "store/master_paths.h"
#include "support/sqlite_file_counter.h"

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lm::test
{
namespace
{

class KeptBetweenCommands : public AccessorTest
{
protected:
    SyncCounter files; // installed before the workspace's connection opens

    // One command as a screen's flow runs it: the index opened, the vehicle's index row read (or
    // written first), the files given back at the end.
    int32_t commandReads(const QString& car, std::optional<int32_t> write = std::nullopt)
    {
        const JobDbSession flow;
        int msg = 0;
        EXPECT_EQ(IndexDB_Open(msg), DbOk);
        EXPECT_EQ(KakushuDB_Open(msg), DbOk);
        // While the command runs, this computer's entries stand.
        EXPECT_EQ(liveEntries(dbname::Index), 1);
        IndexRec rec;
        rec.車両ID = car;
        if (write) {
            dao::Transaction t = DaoWs().beginTrans();
            rec.進捗状況1 = *write;
            rec.入庫回数 = 1;
            EXPECT_EQ(Index_Access(ModeWrite, rec, msg), DbOk);
            t.commit();
        }
        IndexRec read;
        read.車両ID = car;
        EXPECT_EQ(Index_Access(ModeRead, read, msg), DbOk);
        return read.進捗状況1;
    }
    int liveEntries(const QString& name) const
    {
        int live = 0;
        for (const dao::LockEntry& e : dao::LockFile_Read(lockFile(name)))
            live += e.live ? 1 : 0;
        return live;
    }
    // Another program's process on the folder: `sql` run on the file through a connection of its own
    // that may not wait for any lock (a lock held here would refuse it); true when it went through.
    static bool otherProcessRuns(const QString& file, const char* sql)
    {
        const pid_t pid = fork();
        if (pid < 0)
            return false;
        if (pid == 0) {
            sqlite3* db = nullptr;
            int rc = sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
            sqlite3_close_v2(db);
            _exit(rc == SQLITE_OK ? 0 : 1);
        }
        int status = 0;
        return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    const QString car = QStringLiteral("品川　　 300 さ 1234");
};

TEST_F(KeptBetweenCommands, BetweenCommandsNothingIsHeldAndTheNextCommandOpensNoFile)
{
    EXPECT_EQ(commandReads(car, 5), 5);
    // Between commands: no entry in the lock files (DbTidy and DbMend find the folder free), and no lock
    // of SQLite: another process writes and optimises the file without waiting.
    EXPECT_EQ(liveEntries(dbname::Index), 0);
    EXPECT_EQ(liveEntries(dbname::Kakushu), 0);
    EXPECT_EQ(DaoWs().attachedCount(), 0);
    ASSERT_TRUE(otherProcessRuns(
        dbFile(dbname::Index),
        "BEGIN IMMEDIATE; UPDATE \"Fインデックス\" SET \"進捗状況1\" = 77; COMMIT; VACUUM;"));
    const int opens = files.databaseOpens;
    EXPECT_EQ(commandReads(car), 77) << "the next command reads what the file holds now";
    EXPECT_EQ(files.databaseOpens - opens, 0) << "the files held are used again, none opened";
    EXPECT_EQ(liveEntries(dbname::Index), 0);
    ASSERT_TRUE(otherProcessRuns(dbFile(dbname::Index), "BEGIN EXCLUSIVE; COMMIT;"));
}

// A file put in the place of the one held (a backup restored, a copy moved in) is opened anew: the next
// command reads the new file, never the one it held.
TEST_F(KeptBetweenCommands, AFileReplacedBetweenCommandsIsOpenedAnew)
{
    EXPECT_EQ(commandReads(car, 5), 5);
    const QString copy = dbDir + QStringLiteral("/copy.mdb");
    ASSERT_TRUE(QFile::copy(dbFile(dbname::Index), copy));
    ASSERT_TRUE(otherProcessRuns(copy, "UPDATE \"Fインデックス\" SET \"進捗状況1\" = 55;"));
    ASSERT_EQ(
        ::rename(QFile::encodeName(copy).constData(), QFile::encodeName(dbFile(dbname::Index)).constData()),
        0);
    const int opens = files.databaseOpens;
    EXPECT_EQ(commandReads(car), 55);
    EXPECT_EQ(files.databaseOpens - opens, 1) << "the replaced file opened, the other one used again";
    // Removed between commands: the next open fails as for a missing file, and nothing is left held.
    ASSERT_TRUE(QFile::remove(dbFile(dbname::Index)));
    int msg = 0;
    {
        const JobDbSession flow;
        EXPECT_NE(IndexDB_Open(msg), DbOk);
    }
    EXPECT_EQ(DaoWs().attachedCount(), 0);
}

// A flow that ends inside a transaction (its caller's) or while a read is under way keeps nothing parked:
// the file goes with the transaction's end as before, so no lock of it outlives the command.
TEST_F(KeptBetweenCommands, AFileInUseAtTheEndIsGivenBackAtTheTransactionsEnd)
{
    EXPECT_EQ(commandReads(car, 5), 5);
    {
        dao::Transaction t = DaoWs().beginTrans();
        EXPECT_EQ(commandReads(car, 6), 6);
        // The command ended inside the transaction: its write lock stands until the commit.
        EXPECT_FALSE(otherProcessRuns(dbFile(dbname::Index), "BEGIN IMMEDIATE; COMMIT;"));
        t.commit();
    }
    EXPECT_EQ(liveEntries(dbname::Index), 0);
    ASSERT_TRUE(otherProcessRuns(dbFile(dbname::Index), "BEGIN EXCLUSIVE; COMMIT;"));
    EXPECT_EQ(commandReads(car), 6);
}

// A master between the calls that use it: its connection stays open holding nothing (no entry in its lock
// file, no lock of SQLite: another process writes and optimises it meanwhile), the next call opens no file
// and reads what the file holds now, and a file put in its place is opened anew.
TEST_F(KeptBetweenCommands, AMasterBetweenCallsHoldsNothingAndTheNextCallOpensNoFile)
{
    const QString file = dbDir + QStringLiteral("/テストマスター.mdb");
    dao::createDatabaseFile(file);
    {
        auto db = dao::Database::open(file);
        db->execute(QStringLiteral("CREATE TABLE \"T\" (\"v\" INTEGER)"));
        db->execute(QStringLiteral("INSERT INTO \"T\" VALUES (1)"));
    }
    MasterOpen how;
    how.path = file;
    how.dbName = QStringLiteral("テストマスター");
    const auto call = [&] {
        int value = -1, show = -1;
        EXPECT_EQ(Master_Run(how, QStringLiteral("T"), show,
                             [&](dao::Database& db, MasterCall&) {
                                 dao::Recordset rs = db.openRecordset(QStringLiteral("T"), dao::dbReadOnly);
                                 value = rs.value(QStringLiteral("v")).toInt();
                                 return DbOk;
                             }),
                  DbOk);
        return value;
    };
    const auto entries = [&] {
        int live = 0;
        for (const dao::LockEntry& e : dao::LockFile_Read(dao::LockFile_PathFor(file)))
            live += e.live ? 1 : 0;
        return live;
    };
    EXPECT_EQ(call(), 1);
    EXPECT_EQ(entries(), 0);
    ASSERT_TRUE(otherProcessRuns(file, "BEGIN IMMEDIATE; UPDATE \"T\" SET \"v\" = 2; COMMIT; VACUUM;"));
    int opens = files.databaseOpens;
    EXPECT_EQ(call(), 2) << "the next call reads what the file holds now";
    EXPECT_EQ(files.databaseOpens - opens, 0) << "the file held is used again, not opened";
    EXPECT_EQ(entries(), 0);
    ASSERT_TRUE(otherProcessRuns(file, "BEGIN EXCLUSIVE; COMMIT;"));

    const QString copy = dbDir + QStringLiteral("/copy.mdb");
    ASSERT_TRUE(QFile::copy(file, copy));
    ASSERT_TRUE(otherProcessRuns(copy, "UPDATE \"T\" SET \"v\" = 3;"));
    ASSERT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(file).constData()), 0);
    opens = files.databaseOpens;
    EXPECT_EQ(call(), 3);
    EXPECT_EQ(files.databaseOpens - opens, 1) << "the file put in its place is opened";
    ASSERT_TRUE(QFile::remove(file));
    int show = 0;
    EXPECT_EQ(Master_Run(how, QStringLiteral("T"), show, [](dao::Database&, MasterCall&) { return DbOk; }),
              DbNotOpened);
}

} // namespace
} // namespace lm::test
