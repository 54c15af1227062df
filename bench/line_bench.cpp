// The board's line poll (Line_FileWatch, every board tick) on two networked line folders that hold 40
// files each and nothing ready to take in (the first file is still being written), against a raw listing
// of the same two folders that looks at the first file's size, in paired rounds (bench/paired_rounds.h);
// goal <= 1.5. Not a test: run it through scripts/bench.sh.

#include "paired_rounds.h"

#include "line/line_files.h"
#include "line/line_link.h"
#include "line/line_state.h"
#include "platform/env/prompter.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

using namespace lm;

namespace
{

constexpr int kFiles = 40;
constexpr int kPolls = 200;
constexpr int kRounds = 15;

void fillFolder(const QString& fa)
{
    QDir().mkpath(fa);
    for (int i = 0; i < kFiles; ++i) {
        QFile f(fa + QStringLiteral("/%1").arg(3001234000 + i));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(i == 0 ? 200 : 255, 'x')); // the first still being written: nothing is ready
    }
}

// What an idle poll must at least do: list each folder in name order and look at its first file.
int rawPoll(const QStringList& folders)
{
    int ready = 0;
    for (const QString& dir : folders) {
        const QFileInfoList files = QDir(dir).entryInfoList(QDir::Files, QDir::Name);
        for (const QFileInfo& fi : files) {
            if (fi.fileName() == QStringLiteral("0") || fi.fileName() == QStringLiteral("WATCH"))
                continue;
            ready += fi.size() >= 255;
            break;
        }
    }
    return ready;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir tmp;
    auto& sys = settings::sysIni();
    sys.key.I[settings::sysinit::kLineConnectMode] = 1;
    sys.key.I[settings::sysinit::kLineCpu] = 0;
    sys.LineDouble = 1;
    QStringList folders;
    for (int n = 1; n <= 2; ++n) {
        const QString share = tmp.filePath(QStringLiteral("Line%1/").arg(n));
        fillFolder(share + QStringLiteral("FA2OA"));
        QDir().mkpath(share + QStringLiteral("OA2FA"));
        (n == 1 ? sys.Line1_SharedDir : sys.Line2_SharedDir) = share;
        (n == 1 ? sys.Line1FA2OADir : sys.Line2FA2OADir) = share + QStringLiteral("FA2OA/");
        (n == 1 ? sys.Line1OA2FADir : sys.Line2OA2FADir) = share + QStringLiteral("OA2FA/");
        folders << share + QStringLiteral("FA2OA");
    }
    settings::paths().DataDir = tmp.path();
    settings::paths().LineRecvDir = tmp.filePath(QStringLiteral("検査受信"));

    int sink = 0;
    line::LineLink link; // a link without a board: the poll alone
    const lm::bench::Side ours = [&](int) {
        return lm::bench::timedMs([&] {
            for (int i = 0; i < kPolls; ++i)
                sink += line::Line_FileWatch(link);
        });
    };
    const lm::bench::Side raw = [&](int) {
        return lm::bench::timedMs([&] {
            for (int i = 0; i < kPolls; ++i)
                sink += rawPoll(folders);
        });
    };
    const lm::bench::PairedResult r =
        lm::bench::pairedRounds(lm::bench::roundsArgument(app.arguments(), kRounds), ours, raw);
    lm::bench::printResult(
        QStringLiteral("line poll, 2 folders x %1 files, idle, %2 polls").arg(kFiles).arg(kPolls), r, 1.5,
        QStringLiteral("Line_FileWatch"), QStringLiteral("raw listing"));
    return sink < 0 ? 1 : 0;
}
