// The upload file of the electronic certificates: gathering the waiting requests, marking the jobs,
// moving the files, and undoing only this run's moves after an error.
#include "ocr_upload_fixture.h"
#include "print/ocr_upload.h"
#include "settings/ehoteki_settings.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/schema.h"
#include "vehicle/vehicle_id.h"

#include <QDir>
#include <QFileInfo>

namespace lm::test
{
namespace
{

using namespace print;

class OcrUploadTest : public OcrUploadFixture
{
protected:
    // A job on the board and its waiting request (and image).
    QString waiting(const QString& serial, bool onBoard, const QByteArray& extraLines = {})
    {
        const QString id =
            CarID_Make(QStringLiteral("品川"), QStringLiteral("300"), QStringLiteral("あ"), serial);
        if (onBoard) {
            IndexRec rec;
            rec.車両ID = id;
            int show = 0;
            EXPECT_EQ(Index_Access(1, rec, show), DbOk);
        }
        writeFile(wait(id + QStringLiteral(".csv")),
                  cp932::encode(QStringLiteral("D00,") + id) + "\r\n" + extraLines);
        writeFile(wait(id + QStringLiteral(".png")), "PNG");
        return id;
    }
    int progress2(const QString& id)
    {
        IndexRec rec;
        rec.車両ID = id;
        int show = 0;
        EXPECT_EQ(Index_Access(0, rec, show), DbOk);
        return rec.進捗状況2;
    }
};

TEST_F(OcrUploadTest, WaitingRequestsGoIntoOneUploadFile)
{
    const QString a = waiting(QStringLiteral("1"), true, "second line\r\n");
    const QString b = waiting(QStringLiteral("2"), true);
    const QString c = waiting(QStringLiteral("3"), true);
    const QString gone = waiting(QStringLiteral("4"), false);
    writeFile(aggregated(b + QStringLiteral(".csv")), "old");
    writeFile(upload(c + QStringLiteral(".png")), "old");
    ASSERT_TRUE(OcrUpload_MakeFiles());

    const QString name = QStringLiteral("UP20240603100000.csv");
    const QStringList lines = cp932::decode(readFile(upload(name))).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 7); // header, four requests, end record, the empty rest after the last CR LF
    EXPECT_EQ(lines[0], QStringLiteral("A00,S060,K1234,4,") + name);
    EXPECT_EQ(lines[1], QStringLiteral("D00,") + a);
    EXPECT_EQ(lines[5], QStringLiteral("Z01"));
    for (const QString& id : {a, b, c}) {
        EXPECT_TRUE(QFileInfo::exists(aggregated(id + QStringLiteral(".csv"))));
        EXPECT_FALSE(QFileInfo::exists(wait(id + QStringLiteral(".csv"))));
        EXPECT_EQ(readFile(upload(id + QStringLiteral(".png"))), "PNG");
        EXPECT_EQ(progress2(id) & kRequestUploadedBit, kRequestUploadedBit);
    }
    EXPECT_NE(readFile(aggregated(b + QStringLiteral(".csv"))), "old");
    EXPECT_TRUE(QFileInfo::exists(wait(gone + QStringLiteral(".csv")))); // no longer on the board: waits
    EXPECT_TRUE(QFileInfo::exists(wait(gone + QStringLiteral(".png"))));
    EXPECT_EQ(prompter.last().title, QStringLiteral("アップロード準備完了"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("4台分のアップロード用ファイルを作成しました。\r\n"
                                                   "1本のアップロード用ファイルがあります。"));
}

// The workplace id goes into the header as it stands: a pattern marker in it takes no number's place; a
// comma, which would split its field (the format has no quoting), makes no file and says why.
TEST_F(OcrUploadTest, TheWorkplaceIdIsTakenAsItStands)
{
    settings::eHotekiIni().WorkplaceId = QStringLiteral("K%1%2");
    waiting(QStringLiteral("1"), true);
    ASSERT_TRUE(OcrUpload_MakeFiles());
    const QString name = QStringLiteral("UP20240603100000.csv");
    const QStringList lines = cp932::decode(readFile(upload(name))).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("A00,S060,K%1%2,1,") + name);

    settings::eHotekiIni().WorkplaceId = QStringLiteral("K12,34");
    const QString b = waiting(QStringLiteral("2"), true);
    EXPECT_FALSE(OcrUpload_MakeFiles());
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("事業場ID「K12,34」")));
    EXPECT_TRUE(QFileInfo::exists(wait(b + QStringLiteral(".csv")))) << "the request still waits";
}

// eHoteki.ini naming no request folders: nothing is read from or written into the process's current
// folder, and the clerk is told why no upload file was made.
TEST_F(OcrUploadTest, NoFoldersSetReadsAndWritesNothingInTheCurrentFolder)
{
    const QString cwd = path(QStringLiteral("cwd"));
    QDir().mkpath(cwd);
    writeFile(cwd + QStringLiteral("/stray.csv"), "D00,stray\r\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(cwd));
    settings::EHotekiSettings& e = settings::eHotekiIni();
    e.RequestDir.clear();
    e.EHotekiWaitUploadDir.clear();
    e.EHotekiAggregatedDir.clear();
    const bool made = OcrUpload_MakeFiles();
    const QStringList left = QDir(cwd).entryList(QDir::Files);
    QDir::setCurrent(before);
    EXPECT_FALSE(made);
    EXPECT_EQ(left, QStringList{QStringLiteral("stray.csv")});
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("フォルダが決まっていません")))
        << prompter.last().text.toStdString();
}

// A request line ends at its first CR or LF: a bare CR inside it never reaches the upload file.
TEST_F(OcrUploadTest, ARequestLineEndsAtItsFirstCarriageReturn)
{
    const QString a = waiting(QStringLiteral("1"), true);
    writeFile(wait(a + QStringLiteral(".csv")), cp932::encode(QStringLiteral("D00,") + a) + "\rstray\r\n");
    ASSERT_TRUE(OcrUpload_MakeFiles());
    const QByteArray bytes = readFile(upload(QStringLiteral("UP20240603100000.csv")));
    EXPECT_FALSE(bytes.contains("stray"));
    EXPECT_EQ(bytes.count('\r'), bytes.count('\n')); // every record ends in CR LF, no CR stands alone
    const QStringList lines = cp932::decode(bytes).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[1], QStringLiteral("D00,") + a);
}

TEST_F(OcrUploadTest, NothingWaitingOrTheSameSecondMakesNoFileReplaced)
{
    writeFile(upload(QStringLiteral("UP20240603100000.csv")), "earlier");
    ASSERT_TRUE(OcrUpload_MakeFiles());
    EXPECT_EQ(prompter.last().text, QStringLiteral("新たに作成したアップロード用ファイルはありません。\r\n"
                                                   "1本のアップロード用ファイルがあります。"));
    waiting(QStringLiteral("1"), true);
    ASSERT_TRUE(OcrUpload_MakeFiles());
    EXPECT_EQ(readFile(upload(QStringLiteral("UP20240603100000.csv"))), "earlier");
    EXPECT_TRUE(cp932::decode(readFile(upload(QStringLiteral("UP20240603100001.csv"))))
                    .startsWith(QStringLiteral("A00,S060,K1234,1,UP20240603100001.csv\r\n")));
}

TEST_F(OcrUploadTest, ARequestWhoseBytesAreNoCp932TextMakesNoFile)
{
    const QString a = waiting(QStringLiteral("1"), true);
    const QString b = waiting(QStringLiteral("2"), true);
    // A stray lead byte at the end of the line reads as no character: the upload would carry a "?".
    writeFile(wait(b + QStringLiteral(".csv")), cp932::encode(QStringLiteral("D00,") + b) + "\x81\r\n");
    EXPECT_FALSE(OcrUpload_MakeFiles());
    EXPECT_EQ(prompter.last().title, QStringLiteral("アップロード用ファイル作成エラー"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("『") + b + QStringLiteral(".csv』の「")))
        << prompter.last().text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(upload(QStringLiteral("UP20240603100000.csv"))));
    EXPECT_TRUE(QFileInfo::exists(wait(a + QStringLiteral(".csv")))) << "nothing moved";
    EXPECT_EQ(progress2(a) & kRequestUploadedBit, 0);
}

TEST_F(OcrUploadTest, ErrorUndoesOnlyThisRunsMoves)
{
    writeFile(aggregated(QStringLiteral("earlier.csv")), "earlier run");
    writeFile(upload(QStringLiteral("earlier.png")), "earlier image");
    const QString a = waiting(QStringLiteral("1"), true);
    const QString b = waiting(QStringLiteral("2"), true);
    QDir().mkpath(aggregated(b + QStringLiteral(".csv")) + QStringLiteral("/blocked")); // cannot be replaced
    EXPECT_FALSE(OcrUpload_MakeFiles());
    EXPECT_EQ(prompter.last().title, QStringLiteral("アップロード用ファイル作成エラー"));
    EXPECT_FALSE(QFileInfo::exists(upload(QStringLiteral("UP20240603100000.csv"))));
    EXPECT_TRUE(QFileInfo::exists(wait(a + QStringLiteral(".csv"))));
    EXPECT_TRUE(QFileInfo::exists(wait(a + QStringLiteral(".png"))));
    EXPECT_TRUE(QFileInfo::exists(wait(b + QStringLiteral(".csv"))));
    EXPECT_EQ(readFile(aggregated(QStringLiteral("earlier.csv"))), "earlier run");
    EXPECT_EQ(readFile(upload(QStringLiteral("earlier.png"))), "earlier image");
}

} // namespace
} // namespace lm::test
