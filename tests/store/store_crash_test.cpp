// Workstations as real processes on one database folder: a save killed at the moment its multi-file
// commit is decided and at random moments, concurrent saves, and a process that ends without closing.

#include "job_db_fixture.h"
#include "platform/dao/lock_wait.h"
#include "store/db_wait.h"
#include "store/sharyo_table.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QThread>

namespace lm::test
{
namespace
{

constexpr int kVehicles = 12;

class StoreCrashTest : public JobDbTest
{
protected:
    static QString stressProgram()
    {
        const QByteArray dir = qgetenv("LM_TEST_HELPER_DIR");
        const QString base = dir.isEmpty()
                                 ? QCoreApplication::applicationDirPath() + QStringLiteral("/helpers")
                                 : QString::fromLocal8Bit(dir);
        return base + QStringLiteral("/lm_store_stress");
    }
    // A workstation process with its own computer name and its own temporary folder.
    std::unique_ptr<QProcess> start(const QStringList& args, const QString& computer)
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        const QString tmp = path(QStringLiteral("tmp-") + computer);
        QDir().mkpath(tmp);
        env.insert(QStringLiteral("TMPDIR"), tmp);
        p->setProcessEnvironment(env);
        QStringList all = args;
        all.insert(1, dbDir);
        all.insert(2, computer);
        p->start(stressProgram(), all);
        EXPECT_TRUE(p->waitForStarted(30000)) << stressProgram().toStdString();
        return p;
    }
    // The folder as another computer sees it; the checker's report line.
    QString check(const QString& computer)
    {
        auto p = start({QStringLiteral("check"), QString::number(kVehicles)}, computer);
        EXPECT_TRUE(p->waitForFinished(120000));
        const QString out = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << out.toStdString() << p->readAllStandardError().toStdString();
        return out;
    }
    static int field(const QString& report, const QString& name)
    {
        const auto m = QRegularExpression(name + QStringLiteral("=(\\d+)")).match(report);
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }
    // The killed workstation's own disk is out of another computer's sight.
    void forgetLocalDisk(const QString& computer)
    {
        QDir(path(QStringLiteral("tmp-") + computer)).removeRecursively();
    }
    // Nothing of the store open in this process; the folder stays the database folder.
    void closeStore()
    {
        storeState().reset();
        storeState().DataBaseDir = dbDir;
    }
    QStringList workspaceFiles() const
    {
        return QDir(dbDir).entryList({QStringLiteral("lmws-*")}, QDir::Files);
    }
    // The workspace files (main file, journals, lock file) of one program, by its computer and process.
    QStringList filesOf(const QString& computer, qint64 pid) const
    {
        return QDir(dbDir).entryList({QStringLiteral("lmws-%1-%2-*").arg(computer).arg(pid)}, QDir::Files);
    }
    QStringList superJournalsOf(const QString& computer, qint64 pid) const
    {
        return filesOf(computer, pid).filter(QStringLiteral(".db-mj"));
    }
    // Waits until a holding workstation reports that it holds what it was asked to.
    static bool waitForHeld(QProcess& p)
    {
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (!out.contains("held") && !deadline.hasExpired() && p.state() == QProcess::Running) {
            p.waitForReadyRead(100);
            out += p.readAllStandardOutput();
        }
        return out.contains("held");
    }
    // A workstation saving jobs, killed (SIGKILL) once it has committed a save, at a random moment of a
    // later one. Its process number.
    qint64 killDuringSaves(const QString& computer, quint32 seed)
    {
        auto p = start({QStringLiteral("save"), QStringLiteral("600"), QString::number(kVehicles),
                        QString::number(seed)},
                       computer);
        const qint64 pid = p->processId();
        const QString saves = dbDir + u'/' + computer + QStringLiteral(".saves");
        const qint64 before = QFileInfo(saves).size();
        const QDeadlineTimer started(60000);
        while (QFileInfo(saves).size() == before && !started.hasExpired())
            p->waitForReadyRead(5);
        EXPECT_FALSE(started.hasExpired()) << p->readAllStandardError().toStdString();
        p->waitForFinished(int(QRandomGenerator::global()->bounded(40)));
        p->kill();
        EXPECT_TRUE(p->waitForFinished(30000));
        return pid;
    }
};

TEST_F(StoreCrashTest, SaveKilledInItsCommitIsWholeOrAbsentForAnotherComputer)
{
    storeState().reset(); // this process holds nothing open
    // As the commit is decided (the super-journal deleted), and half-way (one file of four written).
    for (int round = 0; round < 4; ++round) {
        const QString mode =
            round % 2 == 0 ? QStringLiteral("kill-at-super-journal") : QStringLiteral("kill-mid-commit");
        auto p = start({mode, QString::number(kVehicles), QString::number(round + 1)},
                       QStringLiteral("WS%1").arg(round));
        ASSERT_TRUE(p->waitForFinished(120000));
        ASSERT_EQ(p->exitStatus(), QProcess::CrashExit) << p->readAllStandardError().toStdString();
        forgetLocalDisk(QStringLiteral("WS%1").arg(round));
        const QString report = check(QStringLiteral("OTHER%1").arg(round));
        EXPECT_EQ(field(report, QStringLiteral("half")), 0) << report.toStdString();
        EXPECT_EQ(field(report, QStringLiteral("whole")) + field(report, QStringLiteral("absent")), kVehicles)
            << report.toStdString();
        EXPECT_TRUE(report.contains(QStringLiteral("integrity=ok"))) << report.toStdString();
    }
}

TEST_F(StoreCrashTest, SavesKilledAtRandomMomentsLeaveEveryJobWholeOrAbsent)
{
    storeState().reset();
    QRandomGenerator random(20240601);
    for (int kill = 0; kill < 20; ++kill) {
        auto p = start({QStringLiteral("save"), QStringLiteral("600"), QString::number(kVehicles),
                        QString::number(kill + 100)},
                       QStringLiteral("WS%1").arg(kill % 4));
        // Killed once it has committed some saves, at a random moment of a later one.
        const QString saves = dbDir + QStringLiteral("/WS%1.saves").arg(kill % 4);
        const qint64 before = QFileInfo(saves).size();
        const QDeadlineTimer started(60000);
        while (QFileInfo(saves).size() == before && !started.hasExpired())
            p->waitForReadyRead(5);
        ASSERT_FALSE(started.hasExpired()) << p->readAllStandardError().toStdString();
        p->waitForFinished(int(random.bounded(40)));
        p->kill();
        ASSERT_TRUE(p->waitForFinished(30000));
        forgetLocalDisk(QStringLiteral("WS%1").arg(kill % 4));
        const QString report = check(QStringLiteral("OTHER%1").arg(kill));
        ASSERT_EQ(field(report, QStringLiteral("half")), 0) << report.toStdString();
        ASSERT_TRUE(report.contains(QStringLiteral("integrity=ok"))) << report.toStdString();
    }
}

TEST_F(StoreCrashTest, ConcurrentWorkstationsLoseNoUpdate)
{
    storeState().reset();
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int w = 0; w < 4; ++w)
        workers.push_back(start({QStringLiteral("save"), QStringLiteral("20"), QString::number(kVehicles),
                                 QString::number(w + 7)},
                                QStringLiteral("WS%1").arg(w)));
    for (auto& p : workers) {
        ASSERT_TRUE(p->waitForFinished(180000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    // Every committed save raised its vehicle's counter by one: the counters add up to the saves.
    QMap<int, int> committed;
    for (int w = 0; w < 4; ++w) {
        const QString log = QString::fromUtf8(readFile(dbDir + QStringLiteral("/WS%1.saves").arg(w)));
        for (const QString& line : log.split(u'\n', Qt::SkipEmptyParts))
            committed[line.section(u' ', 0, 0).toInt()] += 1;
    }
    const QString report = check(QStringLiteral("OTHER"));
    EXPECT_EQ(field(report, QStringLiteral("half")), 0) << report.toStdString();
    const QString counters = report.section(QStringLiteral("counters="), 1).trimmed();
    QMap<int, int> stored;
    for (const QString& pair : counters.split(u',', Qt::SkipEmptyParts))
        stored[pair.section(u':', 0, 0).toInt()] = pair.section(u':', 1).toInt();
    EXPECT_FALSE(committed.isEmpty());
    EXPECT_EQ(stored, committed);
    EXPECT_TRUE(workspaceFiles().isEmpty()) << workspaceFiles().join(u' ').toStdString();
}

TEST_F(StoreCrashTest, ProcessEndingWithTheStoreOpenRemovesItsWorkspaceFile)
{
    storeState().reset();
    auto p = start({QStringLiteral("leave")}, QStringLiteral("WS1"));
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    EXPECT_TRUE(workspaceFiles().isEmpty()) << workspaceFiles().join(u' ').toStdString();
}

TEST_F(StoreCrashTest, StartRemovesTheFilesOfThisComputersKilledProgramsOnly)
{
    closeStore();
    const QString self = env::computerName(); // the killed programs run on this computer
    // A live program of this computer, idle with the databases open: its files stay.
    auto live = start({QStringLiteral("hold"), QStringLiteral("0")}, self);
    const qint64 livePid = live->processId();
    ASSERT_TRUE(waitForHeld(*live));
    // Another computer's program killed during its saves: only that computer can tell it has ended.
    const qint64 other = killDuringSaves(QStringLiteral("WS9"), 1);
    // Programs of this computer killed at random moments of their saves.
    QList<qint64> killed;
    for (int round = 0; round < 8; ++round)
        killed << killDuringSaves(self, round + 2);
    // Another computer opens the folder (rolling back what the kills left half-written); then the last
    // program of this computer dies half-way through a commit: one file written, its journal naming the
    // super-journal, which the next opening of the folder needs to roll that file back.
    ASSERT_EQ(field(check(QStringLiteral("OTHER1")), QStringLiteral("half")), 0);
    auto halfway =
        start({QStringLiteral("kill-mid-commit"), QString::number(kVehicles), QStringLiteral("3")}, self);
    const qint64 decided = halfway->processId();
    ASSERT_TRUE(halfway->waitForFinished(120000));
    ASSERT_EQ(halfway->exitStatus(), QProcess::CrashExit) << halfway->readAllStandardError().toStdString();
    ASSERT_FALSE(superJournalsOf(self, decided).isEmpty()) << workspaceFiles().join(u' ').toStdString();

    DaoWs(); // a start of this program: the clean-up runs as its workspace is made
    for (qint64 pid : killed)
        EXPECT_TRUE(filesOf(self, pid).isEmpty()) << filesOf(self, pid).join(u' ').toStdString();
    EXPECT_FALSE(filesOf(self, livePid).isEmpty());
    EXPECT_FALSE(filesOf(QStringLiteral("WS9"), other).isEmpty());
    EXPECT_EQ(superJournalsOf(self, decided).size(), 1) << "still named by a hot journal";

    // Another computer opens the folder: the half-written commit is rolled back whole.
    const QString report = check(QStringLiteral("OTHER2"));
    EXPECT_EQ(field(report, QStringLiteral("half")), 0) << report.toStdString();
    closeStore();
    DaoWs(); // the next start: nothing names the super-journal any more
    EXPECT_TRUE(filesOf(self, decided).isEmpty()) << filesOf(self, decided).join(u' ').toStdString();
    EXPECT_FALSE(filesOf(self, livePid).isEmpty());
    closeStore();

    live->write("\n");
    live->closeWriteChannel();
    ASSERT_TRUE(live->waitForFinished(60000));
    EXPECT_TRUE(filesOf(self, livePid).isEmpty()) << "a program that ends removes its own files";
    // Of this computer nothing is left; the other computer's files wait for that computer's next start.
    EXPECT_TRUE(QDir(dbDir).entryList({QStringLiteral("lmws-%1-*").arg(self)}, QDir::Files).isEmpty())
        << workspaceFiles().join(u' ').toStdString();
    EXPECT_FALSE(filesOf(QStringLiteral("WS9"), other).isEmpty());
}

TEST_F(StoreCrashTest, DatabaseHeldByAnotherWritersTransactionIsALockForALateOpen)
{
    closeStore();
    storeState().UseIndexDB = -1;
    // Two programs of one computer (so no wait for the other's lock-file entry comes first): the other
    // is inside a write transaction over the job databases.
    auto writer = start({QStringLiteral("hold"), QStringLiteral("1")}, env::computerName());
    ASSERT_TRUE(waitForHeld(*writer));
    {
        // This program's own transaction opens the index database late, for the vehicle read.
        dao::Transaction tr = DaoWs().beginTrans();
        SharyoRec car;
        car.車両ID = QStringLiteral("品川　　 500 さ 1234");
        int msg = -1;
        EXPECT_EQ(Sharyo_Access(ModeRead, car, msg), DbLocked);
        tr.rollback();
    }
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("他の処理で[Fインデックス]が使用されているため開けません｡\r\n作業を中断します｡"));
    AllDB_Close();
    writer->write("\n");
    writer->closeWriteChannel();
    ASSERT_TRUE(writer->waitForFinished(60000));
    // The retry the message offers goes through once the other program has finished.
    dao::Transaction tr = DaoWs().beginTrans();
    SharyoRec car;
    car.車両ID = QStringLiteral("品川　　 500 さ 1234");
    int msg = -1;
    EXPECT_EQ(Sharyo_Access(ModeRead, car, msg), DbNotFound);
    tr.commit();
}

// A save that meets another workstation's write transaction past the busy time says which database waits
// for which workstation, in a box that closes by itself once the other lets go; the save then goes on.
// 中止 gives the lock error to the caller with nothing written.
TEST_F(StoreCrashTest, ASaveThatMeetsAnotherWorkstationsWriteIsToldWhatWaitsAndGoesOnOnceItEnds)
{
    closeStore();
    Db_LockWaitInstall();
    const auto uninstall = qScopeGuard([] { dao::LockWait_Install({}); });
    const auto save = [&](const QString& id) {
        auto db = dao::Database::open(dbFile(dbname::Index));
        dao::Transaction t = db->beginTrans();
        db->execute(QStringLiteral("INSERT INTO Fインデックス (車両ID, レコード) VALUES (?, 1)"), {id});
        t.commit();
    };
    const auto rows = [&] {
        auto db = dao::Database::open(dbFile(dbname::Index), true);
        dao::Recordset rs = db->openQuery(QStringLiteral("SELECT count(*) FROM Fインデックス"));
        return rs.value(0).toInt();
    };

    auto writer = start({QStringLiteral("hold"), QStringLiteral("1")}, QStringLiteral("PC02"));
    ASSERT_TRUE(waitForHeld(*writer));
    bool freeWhileHeld = true, freeAfter = false;
    prompter.onAsk = [&](const MessageRequest& box) {
        freeWhileHeld = box.released && box.released();
        writer->write("\n");
        writer->closeWriteChannel();
        ASSERT_TRUE(writer->waitForFinished(60000));
        // The box looks again and again; the other's locks went with its end.
        const QDeadlineTimer deadline(30000);
        while (!(freeAfter = box.released()) && !deadline.hasExpired())
            QThread::msleep(20);
    };
    save(QStringLiteral("A"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().custom);
    EXPECT_EQ(prompter.last().title, QStringLiteral("データベース書き込み待機"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("下記のデータベースを他の端末が使用中のため書き込みを待っています｡\r\n"
                             "『インデックス.mdb』 端末『PC02』\r\n"
                             "このメッセージは書き込みができる状態になれば自動的に消えます｡\r\n"
                             "しばらく待っても消えない場合は中止をクリックして下さい｡"));
    EXPECT_FALSE(freeWhileHeld);
    EXPECT_TRUE(freeAfter);
    EXPECT_EQ(rows(), 1);

    writer = start({QStringLiteral("hold"), QStringLiteral("1")}, QStringLiteral("PC02"));
    ASSERT_TRUE(waitForHeld(*writer));
    prompter.onAsk = nullptr;
    prompter.answer(2);
    try {
        save(QStringLiteral("B"));
        ADD_FAILURE() << "the save went through beside the other's write";
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::ErrCannotLock);
    }
    EXPECT_EQ(prompter.asked.size(), 2);
    writer->write("\n");
    writer->closeWriteChannel();
    ASSERT_TRUE(writer->waitForFinished(60000));
    EXPECT_EQ(rows(), 1);
}

} // namespace
} // namespace lm::test
