/*
 * Runs helper processes that meet at a barrier made of files. start() launches them one at a time,
 * go() polls for the ready file of each terminal started so far and then creates the go file, and
 * finish() collects exit codes and output.
 */
#include "support/workstations.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

namespace lm::test
{

Workstations::Workstations(QString barrierDir) : barrier_(std::move(barrierDir))
{
    QDir().mkpath(barrier_);
}

Workstations::~Workstations()
{
    // Helpers still running, for example after go() timed out, are killed so that they do not
    // outlive the test.
    for (auto& p : procs_)
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
}

QString Workstations::helper(const QString& name)
{
    const QString dir = qEnvironmentVariable("LM_TEST_HELPER_DIR");
    return dir.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/helpers/") + name
                         : QDir(dir).filePath(name);
}

bool Workstations::start(const QString& program, const QString& terminal, const QStringList& args)
{
    auto p = std::make_unique<QProcess>();
    p->start(program, args);
    if (!p->waitForStarted(30000))
        return false;
    // Both lists grow only after a successful start, so index i means the same workstation in
    // each; finish() relies on that.
    terminals_ << terminal;
    procs_.push_back(std::move(p));
    return true;
}

bool Workstations::go(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // The time limit is shared: if the first terminal takes 50 of 60 seconds, the others have 10
    // left.
    for (const QString& t : terminals_)
        while (!QFile::exists(barrier_ + u'/' + t + QStringLiteral(".ready"))) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(5);
        }
    // The file's existence is the signal, so nothing is written to it.
    QFile go(barrier_ + QStringLiteral("/go"));
    if (!go.open(QIODevice::WriteOnly))
        return false;
    go.close();
    return true;
}

QVector<Workstations::Ended> Workstations::finish(int timeoutMs)
{
    QVector<Ended> out;
    QDeadlineTimer deadline(timeoutMs);
    for (size_t i = 0; i < procs_.size(); ++i) {
        QProcess& p = *procs_[i];
        Ended e;
        e.terminal = terminals_[int(i)];
        // One deadline covers all processes. Once it has passed, the wait is still 1 ms, and a
        // process that has not ended keeps exitCode -1 with the output it gave so far.
        if (p.waitForFinished(int(std::max<qint64>(1, deadline.remainingTime()))))
            e.exitCode = p.exitCode();
        e.out = QString::fromUtf8(p.readAllStandardOutput());
        e.err = QString::fromUtf8(p.readAllStandardError());
        out << e;
    }
    return out;
}

} // namespace lm::test
