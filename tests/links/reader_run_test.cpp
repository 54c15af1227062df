// The certificate readers' run: the program started with its arguments and waited for, the QR reader's
// file taken only when this run wrote it, and the scanner's record number from its exit code.
#include "links/reader_run.h"

#include "links_fixture.h"

#include <QFile>
#include <QThread>

namespace lm::test
{
namespace
{

using namespace links;

class ReaderRunTest : public LinksTest
{
protected:
    // A reader program: a script that runs `body` in its own folder.
    QString reader(const QString& name, const QString& body)
    {
        const QString dir = path(QStringLiteral("reader"));
        const QString file = dir + u'/' + name;
        writeFile(file, (QStringLiteral("#!/bin/sh\ncd \"%1\"\n").arg(dir) + body).toUtf8());
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        settings::paths().QrReaderDir = dir;
        return file;
    }
    QString qrFile() const { return path(QStringLiteral("reader/QR2LM.INI")); }
};

TEST_F(ReaderRunTest, AQrFileLeftByAnEarlierRunIsNotTaken)
{
    settings::paths().QrReaderExe = reader(QStringLiteral("LmQrReader"), QStringLiteral("exit 0\n"));
    writeFile(qrFile(), "[QR車検証情報]\r\n車両番号=1111\r\n");
    const ReaderRunResult stale = Reader_Run(ReaderKind::Qr);
    EXPECT_TRUE(stale.ran);
    EXPECT_TRUE(stale.qrFile.isEmpty()) << "the run read nothing";

    settings::paths().QrReaderExe = reader(
        QStringLiteral("LmQrReader"), QStringLiteral("printf '[QR]\\r\\nA=2\\r\\n' > QR2LM.INI\nexit 0\n"));
    const ReaderRunResult fresh = Reader_Run(ReaderKind::Qr);
    EXPECT_EQ(fresh.qrFile, qrFile());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ReaderRunTest, TheScannerReturnsItsRecordAndAMissingReaderIsReported)
{
    settings::paths().ScanReaderExe =
        reader(QStringLiteral("CertScanReader"), QStringLiteral("printf '%s ' \"$@\" > args.txt\nexit 3\n"));
    const ReaderRunResult r = Reader_Run(ReaderKind::Scanner);
    EXPECT_TRUE(r.ran);
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(readFile(path(QStringLiteral("reader/args.txt"))), QByteArray("LM 0 1 "));

    settings::paths().QrReaderExe = path(QStringLiteral("reader/none"));
    const ReaderRunResult missing = Reader_Run(ReaderKind::Qr);
    EXPECT_FALSE(missing.ran);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("外部ﾌﾟﾛｾｽ起動"));
    EXPECT_EQ(prompter.last().text, path(QStringLiteral("reader/none")) + QStringLiteral("が存在しません｡"));
    EXPECT_EQ(Reader_Kind(1, 0, 1), ReaderKind::Qr) << "the QR reader before the scanner";
    EXPECT_EQ(Reader_Kind(0, 1, 0), ReaderKind::Qr);
    EXPECT_EQ(Reader_Kind(0, 0, 1), ReaderKind::Scanner);
}

} // namespace
} // namespace lm::test
