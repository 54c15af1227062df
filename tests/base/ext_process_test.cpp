#include "base/ext_process.h"
#include "base/run_state.h"

#include "platform/process/process.h"
#include "support/fake_program.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

using namespace lm;

namespace lm
{
namespace
{

const QString kTitle = QStringLiteral("外部ﾌﾟﾛｾｽ起動");
const QStringList kMessages{QStringLiteral("起動できません"), QStringLiteral("プログラムがありません")};

class ExtProcessTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // A name of its own, so parallel test runs never see each other's programs.
        name = QStringLiteral("LmTool%1").arg(QCoreApplication::applicationPid());
        exe = test::copyFakeProgram(tmp.path(), name);
        ASSERT_FALSE(exe.isEmpty());
    }
    void TearDown() override
    {
        while (const qint64 pid = process::findRunning(name))
            process::stop(pid, 200);
        TestEnv::TearDown();
    }
    ExtRun run(const QStringList& args, bool wait, bool reportRunning = true, bool checkExists = true)
    {
        return ExtProcess_Run(exe, args, kMessages, nullptr, checkExists, wait, reportRunning);
    }
    test::ScriptedPrompter p;
    QString name, exe;
};

TEST_F(ExtProcessTest, AWaitedProgramsExitCodeIsReturnedAndACallThatDoesNotWaitHasNone)
{
    int minimised = 0;
    const ExtRun waited = ExtProcess_Run(
        exe, {QStringLiteral("exit"), QStringLiteral("7"), QStringLiteral("0.3")}, kMessages,
        [&] { ++minimised; }, true, true, true);
    EXPECT_TRUE(waited);
    EXPECT_EQ(waited.exitCode, 7);
    EXPECT_EQ(minimised, 1);

    const ExtRun started = run({QStringLiteral("exit"), QStringLiteral("3")}, false);
    EXPECT_TRUE(started);
    EXPECT_EQ(started.exitCode, 0);
    EXPECT_TRUE(p.asked.isEmpty());
}

TEST_F(ExtProcessTest, ARunningProgramIsNotStartedTwice)
{
    const qint64 pid =
        process::startDetached(exe, {QStringLiteral("exit"), QStringLiteral("0"), QStringLiteral("30")});
    ASSERT_NE(pid, 0);
    const QString marker = path(QStringLiteral("second.txt"));
    const QString asWindowsPath = QStringLiteral("C:\\Lumesta\\") + name.toUpper() + QStringLiteral(".exe");

    // Quietly: true, nothing started.
    EXPECT_TRUE(ExtProcess_Run(asWindowsPath, {QStringLiteral("touch"), marker}, kMessages, nullptr, true,
                               false, false));
    EXPECT_TRUE(p.asked.isEmpty());

    // Reported: the file name and the fixed text.
    EXPECT_FALSE(
        ExtProcess_Run(exe, {QStringLiteral("touch"), marker}, kMessages, nullptr, true, false, true));
    ASSERT_EQ(p.asked.size(), 1);
    EXPECT_EQ(p.last().text, name + QStringLiteral("は既に実行されています｡"));
    EXPECT_EQ(p.last().title, kTitle);
    EXPECT_EQ(p.last().icon, IconExclamation);

    process::pumpEventsFor(200);
    EXPECT_FALSE(QFile::exists(marker));
}

// The same tool of another installation (another program folder) may run at the same time: it is not
// this program's tool, which starts and is waited for.
TEST_F(ExtProcessTest, TheSameToolOfAnotherInstallationDoesNotCountAsRunning)
{
    QDir().mkpath(path(QStringLiteral("other")));
    const QString other = test::copyFakeProgram(path(QStringLiteral("other")), name);
    const qint64 pid =
        process::startDetached(other, {QStringLiteral("exit"), QStringLiteral("0"), QStringLiteral("30")});
    ASSERT_NE(pid, 0);
    ASSERT_EQ(process::findRunning(name), pid);

    const ExtRun ran = run({QStringLiteral("exit"), QStringLiteral("4")}, true);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ran.exitCode, 4) << "this installation's tool ran";
    EXPECT_TRUE(p.asked.isEmpty());
    EXPECT_EQ(process::findRunning(name, other), pid);
    EXPECT_EQ(process::findRunning(name, exe), 0);
}

TEST_F(ExtProcessTest, MissingProgramShowsTheMissingOrTheStartMessage)
{
    struct Case {
        bool checkExists;
        QString shown;
    };
    exe = path(QStringLiteral("NoSuchTool"));
    for (const Case& c : {Case{true, kMessages[1]}, Case{false, kMessages[0]}}) {
        const ExtRun missing = run({}, false, true, c.checkExists);
        EXPECT_FALSE(missing);
        EXPECT_EQ(p.last().text, c.shown);
        EXPECT_EQ(p.last().title, kTitle);
        EXPECT_EQ(missing.exitCode, 0);
    }
}

TEST_F(ExtProcessTest, AProgramKilledWhileWaitedForIsAFailedWait)
{
    QTimer::singleShot(300, [this] { ExtProcess_Kill(name, true); });
    const ExtRun killed = run({QStringLiteral("exit"), QStringLiteral("9"), QStringLiteral("20")}, true);
    EXPECT_FALSE(killed);
    EXPECT_EQ(p.last().text, kMessages[0]);
    EXPECT_EQ(killed.exitCode, 0);
}

TEST_F(ExtProcessTest, KillFindsOrStopsTheProgramInAnyLetterCase)
{
    const qint64 pid =
        process::startDetached(exe, {QStringLiteral("exit"), QStringLiteral("0"), QStringLiteral("30")});
    ASSERT_NE(pid, 0);
    EXPECT_EQ(ExtProcess_Kill(name.toLower() + QStringLiteral(".EXE"), false), pid);
    EXPECT_EQ(ExtProcess_Kill(name.toUpper(), true), 0);
    EXPECT_EQ(ExtProcess_Kill(name, false), 0);
}

TEST_F(ExtProcessTest, WaitSecondsCountsElapsedTimeAcrossMidnight)
{
    // The wall clock stands just before midnight; the monotonic clock advances 100 ms per event-loop pass.
    env::setNow(QDateTime(QDate(2024, 6, 3), QTime(23, 59, 59, 500)));
    qint64 clock = 0;
    env::setElapsedSource([&] { return clock; });
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++ticks;
        clock += 100;
    });
    timer.start(0);
    WaitSeconds(1.0f);
    EXPECT_GE(clock, 1000);
    EXPECT_LE(clock, 1100);
    EXPECT_GE(ticks, 10); // events ran while it waited
}

TEST_F(ExtProcessTest, ShellOpenHandsTheFileToTheDesktopAsOneAbsolutePath)
{
    // A desktop opener of our own on the search path, writing down what it was given.
    const QString record = path(QStringLiteral("opened.txt"));
    const QString opener = path(QStringLiteral("bin/xdg-open"));
    test::writeFile(opener, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(record).toUtf8());
    QFile::setPermissions(opener, QFile::permissions(opener) | QFile::ExeOwner);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(path(QStringLiteral("bin"))) + ":" + oldPath);
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(tmp.path());

    Shell_Open(QStringLiteral("-見積 1.pdf"));

    QDir::setCurrent(cwd);
    qputenv("PATH", oldPath);
    for (int i = 0; i < 100 && !QFile::exists(record); ++i)
        process::pumpEventsFor(20);
    process::pumpEventsFor(50);
    EXPECT_EQ(test::readFile(record), path(QStringLiteral("-見積 1.pdf")).toUtf8() + "\n");
}

} // namespace
} // namespace lm
