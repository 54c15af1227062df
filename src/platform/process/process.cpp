#include "platform/process/process.h"

#include "platform/env/env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace lm::process
{
namespace
{

// Letters of a process name as the kernel keeps it in /proc/<pid>/comm.
constexpr int kCommLength = 15;

QByteArray readProcFile(qint64 pid, const char* name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The state letter of /proc/<pid>/stat ('Z' for a zombie), or 0 when the process is gone.
char procState(qint64 pid)
{
    const QByteArray stat = readProcFile(pid, "stat");
    const int close = stat.lastIndexOf(')');
    return close >= 0 && close + 2 < stat.size() ? stat.at(close + 2) : 0;
}

bool isGone(qint64 pid)
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return true;
    const char state = procState(pid);
    return state == 0 || state == 'Z';
}

QString baseName(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// True when `candidate` names the program `wanted`; a wanted name ending in ".exe" also matches the
// program without that extension.
bool sameProgram(const QString& candidate, const QString& wanted)
{
    if (candidate.isEmpty())
        return false;
    if (candidate.compare(wanted, Qt::CaseInsensitive) == 0)
        return true;
    return wanted.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) &&
           candidate.compare(wanted.chopped(4), Qt::CaseInsensitive) == 0;
}

// The kernel's short name, cut to 15 characters, matches a wanted name's beginning.
bool commMatches(const QString& comm, const QString& wanted)
{
    auto prefixOf = [&](const QString& name) {
        return !comm.isEmpty() && comm.compare(name.left(kCommLength), Qt::CaseInsensitive) == 0;
    };
    return prefixOf(wanted) ||
           (wanted.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) && prefixOf(wanted.chopped(4)));
}

// Does process `pid` run the program `wanted`? Its executable decides; a script started through its
// interpreter is known by the kernel's short name together with the script path in its arguments.
bool runsProgram(qint64 pid, const QString& wanted)
{
    const QString exe = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (sameProgram(baseName(exe), wanted))
        return true;
    const QList<QByteArray> argv = readProcFile(pid, "cmdline").split('\0');
    if (!argv.isEmpty() && sameProgram(baseName(QString::fromLocal8Bit(argv.at(0))), wanted))
        return true;
    const QString comm = QString::fromLocal8Bit(readProcFile(pid, "comm")).trimmed();
    return argv.size() > 1 && commMatches(comm, wanted) &&
           sameProgram(baseName(QString::fromLocal8Bit(argv.at(1))), wanted);
}

// Device and inode of a file (following links); nothing when it cannot be read.
std::optional<std::pair<dev_t, ino_t>> fileIdentity(const QString& path)
{
    struct stat st {
    };
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return std::pair{st.st_dev, st.st_ino};
}

// Does process `pid` run the very file with that identity: its executable, or the script its
// interpreter was given (a relative path is taken from the process's working folder)?
bool runsFile(qint64 pid, const std::pair<dev_t, ino_t>& file)
{
    if (fileIdentity(QStringLiteral("/proc/%1/exe").arg(pid)) == file)
        return true;
    const QList<QByteArray> argv = readProcFile(pid, "cmdline").split('\0');
    const QString cwd = QStringLiteral("/proc/%1/cwd/").arg(pid);
    for (int i = 0; i < std::min<int>(2, int(argv.size())); ++i) {
        const QString arg = QFile::decodeName(argv.at(i));
        if (!arg.isEmpty() && fileIdentity(arg.startsWith(QLatin1Char('/')) ? arg : cwd + arg) == file)
            return true;
    }
    return false;
}

// Process IDs of this user's processes, lowest first.
QList<qint64> ownProcesses()
{
    QList<qint64> pids;
    const QFileInfoList entries =
        QDir(QStringLiteral("/proc")).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        bool ok = false;
        const qint64 pid = e.fileName().toLongLong(&ok);
        if (ok && e.ownerId() == ::getuid())
            pids.append(pid);
    }
    std::sort(pids.begin(), pids.end());
    return pids;
}

bool waitGone(qint64 pid, int ms)
{
    const qint64 end = env::elapsedMs() + ms;
    while (!isGone(pid)) {
        if (env::elapsedMs() >= end)
            return false;
        QThread::msleep(20);
    }
    return true;
}

} // namespace

qint64 startDetached(const QString& program, const QStringList& args, [[maybe_unused]] ShowHint show)
{
    qint64 pid = 0;
    return QProcess::startDetached(program, args, QString(), &pid) ? pid : 0;
}

bool Child::start(const QString& program, const QStringList& args, [[maybe_unused]] ShowHint show)
{
    proc_.setProcessChannelMode(QProcess::ForwardedChannels);
    proc_.start(program, args);
    started_ = proc_.waitForStarted();
    return started_;
}

WaitResult Child::waitPumping(int sliceMs)
{
    if (!started_)
        return {};
    while (!proc_.waitForFinished(sliceMs)) {
        if (proc_.state() == QProcess::NotRunning)
            break;
        QCoreApplication::processEvents();
    }
    WaitResult r;
    r.finished = proc_.state() == QProcess::NotRunning && proc_.exitStatus() == QProcess::NormalExit;
    r.exitCode = r.finished ? proc_.exitCode() : 0;
    return r;
}

void pumpEventsFor(qint64 ms)
{
    const qint64 start = env::elapsedMs();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        const qint64 left = ms - (env::elapsedMs() - start);
        if (left <= 0)
            return;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 10)));
    }
}

qint64 findRunning(const QString& exeName)
{
    return findRunning(exeName, QString());
}

qint64 findRunning(const QString& exeName, const QString& exeFile)
{
    if (exeName.isEmpty())
        return 0;
    const auto file = fileIdentity(exeFile);
    for (const qint64 pid : ownProcesses()) {
        const char state = procState(pid);
        if (state != 0 && state != 'Z' && runsProgram(pid, exeName) && (!file || runsFile(pid, *file)))
            return pid;
    }
    return 0;
}

bool stop(qint64 pid, int graceMs)
{
    if (pid <= 0)
        return false;
    ::kill(static_cast<pid_t>(pid), SIGTERM);
    if (waitGone(pid, graceMs))
        return true;
    ::kill(static_cast<pid_t>(pid), SIGKILL);
    return waitGone(pid, 2000);
}

bool openWithDesktop(const QString& fileOrUrl)
{
    // An address goes as it is; a file goes as an absolute path, so a name that begins with "-" is
    // never read as an option.
    const bool isUrl = fileOrUrl.contains(QLatin1String("://"));
    const QString target = isUrl ? fileOrUrl : QFileInfo(fileOrUrl).absoluteFilePath();
    return startDetached(QStringLiteral("xdg-open"), {target}) != 0;
}

} // namespace lm::process
