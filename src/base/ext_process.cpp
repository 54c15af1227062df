#include "base/ext_process.h"

#include "base/messages.h"
#include "platform/process/process.h"

#include <QFileInfo>

namespace lm
{
namespace
{

// The program's file name: what follows the last path separator ("\" of a Windows path or "/").
QString programFileName(const QString& exePath)
{
    const qsizetype cut =
        std::max(exePath.lastIndexOf(QLatin1Char('\\')), exePath.lastIndexOf(QLatin1Char('/')));
    return exePath.mid(cut + 1);
}

// Starts the program and, when asked, waits for it; not ran when the start or the wait failed.
ExtRun startAndMaybeWait(const QString& exePath, const QStringList& args, const WaitFormHook& waitForm,
                         bool wait)
{
    if (!wait)
        return {process::startDetached(exePath, args) != 0};
    process::Child child;
    if (!child.start(exePath, args))
        return {};
    if (waitForm)
        waitForm();
    const process::WaitResult r = child.waitPumping(300);
    if (!r.finished)
        return {};
    return {true, r.exitCode};
}

} // namespace

ExtRun ExtProcess_Run(const QString& exePath, const QStringList& args, const QStringList& messages,
                      const WaitFormHook& waitForm, bool checkExists, bool wait, bool reportRunning)
{
    const QString fileName = programFileName(exePath);
    QString error;
    // The same program of another installation (another program folder) is not this one running.
    if (process::findRunning(fileName, exePath) != 0) {
        if (!reportRunning)
            return {true};
        error = fileName + QStringLiteral("は既に実行されています｡");
    } else if (checkExists && !QFileInfo(exePath).isFile()) {
        error = messages.value(1);
    } else if (const ExtRun run = startAndMaybeWait(exePath, args, waitForm, wait)) {
        return run;
    } else {
        error = messages.value(0);
    }
    // A failure is a failure even when the caller gave no text for it.
    if (!error.isEmpty())
        Msg_Exclamation(error, QStringLiteral("外部ﾌﾟﾛｾｽ起動"));
    return {};
}

qint64 ExtProcess_Kill(const QString& exeName, bool terminate)
{
    const qint64 pid = process::findRunning(exeName);
    if (pid == 0 || !terminate)
        return pid;
    process::stop(pid);
    return 0;
}

void WaitSeconds(float seconds)
{
    process::pumpEventsFor(static_cast<qint64>(seconds * 1000.0f));
}

void Shell_Open(const QString& file, [[maybe_unused]] int showCmd)
{
    process::openWithDesktop(file);
}

} // namespace lm
