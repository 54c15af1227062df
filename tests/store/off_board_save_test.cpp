// A save of a vehicle that is not on the board (its rows in 各種データ.mdb only) as the program makes it:
// the index probed inside the save's transaction, the history's row written, one file committed through
// its own journal; and the probe's answer kept until the commit, against another workstation putting the
// vehicle on the board meanwhile.
#include "accessor_fixture.h"

#include "store/index_table.h"
#include "store/job_row_access.h"
#include "store/kokyaku_table.h"
#include "support/sqlite_file_counter.h"

#include <atomic>
#include <sys/syscall.h>
#include <unistd.h>

// The process's fdatasync calls as the system sees them (strace counts the same): SQLite's syncs of a
// journal, of the file and of the folder after a journal was made.
namespace
{
std::atomic<long> dataSyncs{0};
}
extern "C" int fdatasync(int fd)
{
    ++dataSyncs;
    return int(syscall(SYS_fdatasync, fd));
}

namespace lm::test
{
namespace
{

class OffBoardSave : public AccessorTest
{
protected:
    // The files open through it from the start; it outlives them (the fixture's end closes them).
    SyncCounter files;
    static int errorOf(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const dao::DaoError& e) {
            return e.number();
        }
        return 0;
    }
    // The customer row of `car` saved with `user` in one transaction, as the intake saves it.
    void saveCustomer(const QString& car, const QString& user)
    {
        dao::Transaction t = DaoWs().beginTrans();
        {
            const JobAccess oneJob;
            KokyakuRec rec;
            rec.車両ID = car;
            rec.使用者 = user;
            int msg = 0;
            ASSERT_EQ(Kokyaku_Access(ModeWrite, rec, msg), DbOk);
        }
        t.commit();
    }
    QString storedUser(const QString& dbName, const QString& car)
    {
        return cell(dbName, QStringLiteral("F顧客"), QStringLiteral("SELECT 使用者 FROM %T WHERE 車両ID = ?"),
                    {RegNo_Convert(car, 1)})
            .toString();
    }
    void openJobFiles()
    {
        int msg = 0;
        ASSERT_EQ(IndexDB_Open(msg), 0);
        ASSERT_EQ(KakushuDB_Open(msg), 0);
    }
};

TEST_F(OffBoardSave, CommitsItsOneFileWithoutASuperJournal)
{
    openJobFiles();
    saveCustomer(CarA, QStringLiteral("山田")); // the history's row made

    struct Counts {
        long dataSyncs;
        int superJournals;
        int commitLocks; // files taken to SQLite's write lock at the commit
    };
    const auto counted = [&](const std::function<void()>& save) {
        const long before = dataSyncs.load();
        files.superJournals = 0;
        files.exclusiveLocks = 0;
        save();
        return Counts{dataSyncs.load() - before, files.superJournals, files.exclusiveLocks};
    };
    // The index probed under its claim, the history's file changed: its journal synced twice, the
    // folder once (the journal made), the file once; raw SQLite writing the one file does the same.
    const Counts offBoard = counted([&] { saveCustomer(CarA, QStringLiteral("鈴木")); });
    EXPECT_EQ(offBoard.dataSyncs, 4);
    EXPECT_EQ(offBoard.superJournals, 0);
    // The index, only read under the claim that keeps other writers off it, is no part of the commit:
    // SQLite takes the write lock of the one file it writes.
    EXPECT_EQ(offBoard.commitLocks, 1);
    EXPECT_EQ(storedUser(dbname::Kakushu, CarA), QStringLiteral("鈴木"));

    // A save that changes both files commits through a super-journal still, so that a crash leaves both
    // or neither: the vehicle put on the board and another's history in one transaction.
    const Counts both = counted([&] {
        dao::Transaction t = DaoWs().beginTrans();
        {
            const JobAccess oneJob;
            IndexRec board;
            board.車両ID = CarB;
            int msg = 0;
            ASSERT_EQ(Index_Access(ModeWrite, board, msg), DbOk);
        }
        {
            const JobAccess oneJob;
            KokyakuRec rec;
            rec.車両ID = CarA;
            rec.使用者 = QStringLiteral("佐藤");
            int msg = 0;
            ASSERT_EQ(Kokyaku_Access(ModeWrite, rec, msg), DbOk);
        }
        t.commit();
    });
    EXPECT_EQ(both.superJournals, 1);
    EXPECT_EQ(both.commitLocks, 2);
    EXPECT_EQ(storedUser(dbname::Kakushu, CarA), QStringLiteral("佐藤"));

    // The index, left out of the off-board save's commit, journals its own changes again: a save of the
    // vehicle on the board (its customer row beside its index row) is synced as the first save was.
    const Counts onBoard = counted([&] { saveCustomer(CarB, QStringLiteral("田中")); });
    EXPECT_EQ(onBoard.dataSyncs, 4);
    EXPECT_EQ(onBoard.superJournals, 0);
    EXPECT_EQ(storedUser(dbname::Index, CarB), QStringLiteral("田中"));
}

TEST_F(OffBoardSave, AVehiclePutOnTheBoardMeanwhileWaitsForTheCommit)
{
    openJobFiles();
    saveCustomer(CarA, QStringLiteral("山田"));
    // Another workstation's connection to the index, as it puts a vehicle on the board.
    dao::Workspace other;
    auto otherIndex = other.openDatabase(dbFile(dbname::Index), QStringLiteral("oi"));
    const auto putOnBoard = [&] {
        dao::Transaction t = other.beginTrans();
        otherIndex->execute(QStringLiteral("INSERT INTO Fインデックス (車両ID, レコード) VALUES (?, ?)"),
                            {RegNo_Convert(CarA, 1), 1});
        t.commit();
    };
    {
        dao::Transaction t = DaoWs().beginTrans();
        {
            const JobAccess oneJob;
            KokyakuRec rec;
            rec.車両ID = CarA;
            rec.使用者 = QStringLiteral("鈴木");
            int msg = 0;
            ASSERT_EQ(Kokyaku_Access(ModeWrite, rec, msg), DbOk); // probed: not on the board
        }
        // The probe's answer holds until the commit: the other workstation cannot put the vehicle on
        // the board, so the history it would take the job from is the one this save leaves.
        EXPECT_EQ(errorOf(putOnBoard), dao::ErrCannotLock);
        t.commit();
    }
    EXPECT_EQ(storedUser(dbname::Kakushu, CarA), QStringLiteral("鈴木"));
    putOnBoard(); // after the commit it may
    EXPECT_TRUE(cell(dbname::Index, QStringLiteral("Fインデックス"),
                     QStringLiteral("SELECT count(*) FROM %T WHERE 車両ID = ?"), {RegNo_Convert(CarA, 1)})
                    .toInt() == 1);
}

} // namespace
} // namespace lm::test
