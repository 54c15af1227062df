/*
 * Runs a certificate reader and waits for it, with the support program alive only around that run.
 * Reader_Run marks the QR file, starts the support child, runs the reader, ends the child and
 * compares the file with its mark. The child lives in one static holder that both calls of
 * ReaderSupport_Run share, so the start and the end must come in pairs.
 */
#include "links/reader_run.h"

#include "base/config_paths.h"
#include "base/ext_process.h"
#include "links/qr_data.h"
#include "settings/paths.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <memory>

namespace lm::links
{

namespace
{

// Owns the support child; null means that none is held, and only a child held here is ever ended.
std::unique_ptr<QProcess>& support()
{
    static std::unique_ptr<QProcess> p;
    return p;
}

// What the QR reader's file looked like, to tell a file of this run from one an earlier run left.
struct FileMark {
    bool exists = false;
    QDateTime modified;
    qint64 size = -1;
    bool operator==(const FileMark&) const = default;
};

FileMark fileMarkOf(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.exists())
        return {};
    return {true, fi.lastModified(), fi.size()};
}

} // namespace

ReaderKind Reader_Kind(int qrLink, int webCameraLink, int scannerLink)
{
    if (qrLink == 1 || webCameraLink == 1)
        return ReaderKind::Qr;
    if (scannerLink == 1)
        return ReaderKind::Scanner;
    return ReaderKind::None;
}

QString ReaderSupport_Path()
{
    const QString programs = QProcessEnvironment::systemEnvironment().value(QStringLiteral("ProgramFiles"));
    if (programs.isEmpty())
        return {};
    return cfgpath::join(programs, QStringLiteral("OptoElectronics/MOST/MOST.exe"));
}

void ReaderSupport_Run(int mode)
{
    std::unique_ptr<QProcess>& p = support();
    if (mode == 0) {
        const QString path = ReaderSupport_Path();
        // A child already held blocks a second start, which would otherwise replace the holder's
        // process.
        if (path.isEmpty() || !QFileInfo(path).isFile() || p)
            return;
        p = std::make_unique<QProcess>();
        p->start(path, {});
        // A failed start empties the holder again, so that a later call can try once more.
        if (!p->waitForStarted(5000))
            p.reset();
        return;
    }
    if (!p)
        return;
    // A child that has exited by itself only needs to be released.
    if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(3000);
    }
    p.reset();
}

ReaderRunResult Reader_Run(ReaderKind kind)
{
    const settings::Paths& paths = settings::paths();
    QString program;
    QStringList args, messages(2);
    if (kind == ReaderKind::Qr) {
        program = paths.QrReaderExe;
        messages[0] = QStringLiteral("QRコード読み取り機能の起動時にエラーが発生しました｡");
    } else if (kind == ReaderKind::Scanner) {
        program = paths.ScanReaderExe;
        args = {QStringLiteral("LM"), QStringLiteral("0"), QStringLiteral("1")};
        messages[0] = QStringLiteral("車検証読み取り機能の起動時にエラーが発生しました｡");
    }
    messages[1] = program + QStringLiteral("が存在しません｡");
    const QString qrFile = cfgpath::join(paths.QrReaderDir, kQrFileName);
    // Taken before anything starts; later, a file of this run could not be told from an old one.
    const FileMark before = fileMarkOf(qrFile);
    ReaderSupport_Run(0);
    ReaderRunResult r;
    const ExtRun run = ExtProcess_Run(program, args, messages, {}, true, true, true);
    ReaderSupport_Run(1);
    r.ran = run.ran;
    r.exitCode = run.exitCode;
    // Only a file that this run wrote is the run's result; one an earlier run left is not imported.
    const FileMark after = fileMarkOf(qrFile);
    // A file that appeared, or whose time or size changed, is taken as written by this run.
    if (r.ran && kind == ReaderKind::Qr && after.exists && !(after == before))
        r.qrFile = qrFile;
    return r;
}

} // namespace lm::links
