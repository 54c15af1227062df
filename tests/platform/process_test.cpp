#include "platform/process/process.h"

#include "support/fake_program.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QTimer>

#include <csignal>

using namespace lm;

namespace lm::process
{
namespace
{

class ProcessTest : public test::TestEnv
{
protected:
    void TearDown() override
    {
        for (qint64 pid : started)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        TestEnv::TearDown();
    }
    // A copy of the fake program under a name no other test uses, started detached for `seconds`.
    qint64 startCopy(const QString& name, double seconds = 30)
    {
        const QString exe = test::copyFakeProgram(tmp.path(), name);
        const qint64 pid =
            startDetached(exe, {QStringLiteral("exit"), QStringLiteral("0"), QString::number(seconds)});
        if (pid)
            started.append(pid);
        return pid;
    }
    QList<qint64> started;
};

TEST_F(ProcessTest, ArgumentsReachTheProgramOneByOneWithoutAShell)
{
    const QString out = path(QStringLiteral("args.txt"));
    const QString tricky = QStringLiteral("a b; rm -rf x $(id) \"q\"");
    Child child;
    ASSERT_TRUE(
        child.start(test::fakeProgramPath(), {QStringLiteral("touch"), out, tricky, QStringLiteral("車検")}));
    EXPECT_TRUE(child.waitPumping().finished);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{QStringLiteral("touch"), out, tricky, QStringLiteral("車検")}));
}

TEST_F(ProcessTest, WaitKeepsEventsRunningAndGivesTheExitCode)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);
    Child child;
    ASSERT_TRUE(child.start(test::fakeProgramPath(),
                            {QStringLiteral("exit"), QStringLiteral("7"), QStringLiteral("0.6")}));
    const WaitResult r = child.waitPumping(100);
    EXPECT_TRUE(r.finished);
    EXPECT_EQ(r.exitCode, 7);
    EXPECT_GE(ticks, 3);
}

TEST_F(ProcessTest, AMissingProgramDoesNotStart)
{
    EXPECT_EQ(startDetached(path(QStringLiteral("nothing_here")), {}), 0);
    Child child;
    EXPECT_FALSE(child.start(path(QStringLiteral("nothing_here")), {}));
    EXPECT_FALSE(child.waitPumping().finished);
}

TEST_F(ProcessTest, ARunningProgramIsFoundByNameInAnyLetterCaseAndWithExe)
{
    const QString name = QStringLiteral("LmProbe%1").arg(::getpid());
    const qint64 pid = startCopy(name);
    ASSERT_NE(pid, 0);
    for (const QString& asked : {name, name.toUpper(), name.toLower() + QStringLiteral(".EXE")})
        EXPECT_EQ(findRunning(asked), pid) << asked.toStdString();
    EXPECT_EQ(findRunning(name + QStringLiteral("x")), 0);
    EXPECT_EQ(findRunning(name.left(name.size() - 1)), 0);
}

TEST_F(ProcessTest, AScriptIsFoundByItsOwnName)
{
    // A name of this test's own: other tests running at the same time start programs of their own
    // (the store tests start DbMend).
    const QString name = QStringLiteral("LmScript%1").arg(::getpid());
    const QString script = path(name);
    test::writeFile(script, "#!/bin/sh\nwhile :; do sleep 0.2; done\n");
    QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    const qint64 pid = startDetached(script, {});
    ASSERT_NE(pid, 0);
    started.append(pid);
    // The kernel names the process after the script once the interpreter has started it: wait for that,
    // with a bound far above what a loaded machine needs.
    qint64 found = 0;
    const qint64 start = env::elapsedMs();
    while (!found && env::elapsedMs() - start < 30000) {
        pumpEventsFor(20);
        found = findRunning(name.toLower() + QStringLiteral(".exe"));
    }
    EXPECT_EQ(found, pid);
}

TEST_F(ProcessTest, StopEndsTheProgramSoItIsNoLongerFound)
{
    const QString name = QStringLiteral("LmStop%1").arg(::getpid());
    const qint64 pid = startCopy(name);
    ASSERT_EQ(findRunning(name), pid);
    EXPECT_TRUE(stop(pid));
    EXPECT_EQ(findRunning(name), 0);
}

// The monotonic clock advances by 100 ms at every pass of the event loop, so the wait is measured in
// passes, whatever the machine's load.
TEST_F(ProcessTest, PumpEventsForWaitsTheGivenTimeAndRunsEvents)
{
    qint64 clock = 1000;
    env::setElapsedSource([&] { return clock; });
    int passes = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++passes;
        clock += 100;
    });
    ticker.start(0);
    bool queued = false;
    QMetaObject::invokeMethod(
        &ticker, [&] { queued = true; }, Qt::QueuedConnection);
    pumpEventsFor(300);
    EXPECT_TRUE(queued);
    EXPECT_GE(clock, 1300);
    EXPECT_LE(clock, 1400); // it returns at the first look after the time is up
    EXPECT_GE(passes, 3);
}

} // namespace
} // namespace lm::process
