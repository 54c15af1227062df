// Workstations as real processes on one database folder: a save killed at the moment its multi-file
// commit is decided and at random moments, concurrent saves, and a process that ends without closing.

#include "job_db_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>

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
    QStringList workspaceFiles() const
    {
        return QDir(dbDir).entryList({QStringLiteral("lmws-*")}, QDir::Files);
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

TEST_F(StoreCrashTest, WorkspaceFileLiesInTheDatabaseFolderAndLeftoversGoOnceUnneeded)
{
    // A crashed process's file (no live owner) without a super-journal goes; one with a super-journal
    // that a hot journal may name stays.
    writeFile(dbDir + QStringLiteral("/lmws-1-1-dead.db"), QByteArray());
    writeFile(dbDir + QStringLiteral("/lmws-2-1-dead.db"), QByteArray());
    writeFile(dbDir + QStringLiteral("/lmws-2-1-dead.db-mj0A1B2C3D"), QByteArray("x"));
    DaoWs();
    QStringList files = workspaceFiles();
    EXPECT_FALSE(files.contains(QStringLiteral("lmws-1-1-dead.db")));
    EXPECT_TRUE(files.contains(QStringLiteral("lmws-2-1-dead.db")));
    int own = 0;
    for (const QString& f : files)
        own += f.endsWith(QStringLiteral(".db")) && !f.contains(QStringLiteral("dead")) ? 1 : 0;
    EXPECT_EQ(own, 1) << files.join(u' ').toStdString();
    storeState().reset();
    EXPECT_EQ(workspaceFiles(), (QStringList{QStringLiteral("lmws-2-1-dead.db"),
                                             QStringLiteral("lmws-2-1-dead.db-mj0A1B2C3D")}));
}

} // namespace
} // namespace lm::test
