// The service's result file read as text: the header caption, the two row layouts, the refusals of a
// file that is not a result of ours, the texts of the codes, and what archiving a file moves.

#include "certificate/result/result_file.h"
#include "support/qstring_printer.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace lm::certificate
{
namespace
{

// Splits on the line feed alone and keeps blank parts, so an element's index plus one is the line
// number that faultLine is compared with.
QStringList linesOf(const char* text)
{
    return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

TEST(ResultFile, HeaderCaptionAndTheTwoRowLayouts)
{
    // Five lines give three rows: neither the A01 header nor the closing Z01 counts as one. The
    // sixth header field, x, does not disturb the parse.
    const ResultParse p = ResultFile_Parse(linesOf("A01,S060,W123,3,UP20240603100000.csv,x\n"
                                                   "D01,1,24800001,ABC-123,R000,,20240603101500\n"
                                                   "D01,1,24800002,R001,E12,20240603101501\n"
                                                   "D01,1,24800003,R999,,2024060310\n"
                                                   "Z01"));
    ASSERT_EQ(p.fault, ResultFault::None);
    // A01 becomes the notice text, field 3 the count in brackets, field 2 the 事業場ID and field 4
    // the ファイル識別情報, counting from 0. S060 is not shown. The gaps are full-width spaces.
    EXPECT_EQ(
        ResultHeader_Caption(p.file.header),
        QStringLiteral(
            "登録要求に対する結果通知(3件)　　　事業場ID＝W123　　　ファイル識別情報＝UP20240603100000.csv"));
    // Stops the test here if the count is off, since the lines below index the rows directly.
    ASSERT_EQ(p.file.rows.size(), 3);
    // Seven fields: the chassis number is field 3 and the code field 4.
    EXPECT_EQ(ResultRow_Cells(p.file.rows[0], QStringLiteral("ID")),
              (ResultCells{QStringLiteral("24800001"), QStringLiteral("ID"), QStringLiteral("ABC-123"),
                           QStringLiteral("正常"), QString(), QStringLiteral("2024/06/03 10:15:00")}));
    // Six fields: no chassis number, the code is field 3.
    EXPECT_EQ(ResultRow_Cells(p.file.rows[1], QString()),
              (ResultCells{QStringLiteral("24800002"), QString(), QString(), QStringLiteral("エラー"),
                           QStringLiteral("E12"), QStringLiteral("2024/06/03 10:15:01")}));
    // An unknown code and a time that is not 14 characters.
    EXPECT_EQ(ResultRow_Cells(p.file.rows[2], QString())[3], QStringLiteral("不明"));
    // The row itself is accepted. 2024060310 has only 10 characters, so its time cell stays empty
    // instead of showing part of a date.
    EXPECT_EQ(ResultRow_Cells(p.file.rows[2], QString())[5], QString());
}

TEST(ResultFile, NoticeAndResultTexts)
{
    // A02 and the empty code stand for whatever the table does not hold; both get the same
    // fallback text.
    const std::pair<const char*, const char*> notices[] = {
        {"A01", "登録要求に対する結果通知"}, {"A07", "データ件数不正通知"},
        {"A08", "ファイル識別情報重複通知"}, {"A09", "フォーマット異常通知"},
        {"A11", "文字範囲違反通知"},         {"A02", "定義されていない通知"},
        {"", "定義されていない通知"},
    };
    for (const auto& [code, text] : notices)
        EXPECT_EQ(Result_NoticeText(QString::fromUtf8(code)), QString::fromUtf8(text)) << code;
    EXPECT_EQ(Result_CodeText(QStringLiteral("R000")), QStringLiteral("正常"));
    EXPECT_EQ(Result_CodeText(QStringLiteral("R001")), QStringLiteral("エラー"));
    // Codes are compared with their case: r000 is not R000 and falls to 不明, as the empty code
    // does.
    EXPECT_EQ(Result_CodeText(QStringLiteral("r000")), QStringLiteral("不明"));
    EXPECT_EQ(Result_CodeText(QString()), QStringLiteral("不明"));
}

TEST(ResultFile, FilesThatAreNotResultsOfOursAreRefusedWhole)
{
    // The line is counted from 1 and names the faulty line; 0 means that the fault lies in the
    // file as a whole.
    struct Case {
        const char* text;
        ResultFault fault;
        int line;
    };
    // A header and a trailer without a row are too few lines, even with a complete header. The
    // ShortHeader case has four fields where the fifth is the file identifier; an identifier that
    // is present but empty is BadFileId instead. UP2024060310000.csv fails by one digit, 13
    // instead of 14, and the .csv.png case shows that the whole name must match, not just its
    // beginning.
    const Case cases[] = {
        {"A01,S060,W1,0,UP20240603100000.csv\nZ01", ResultFault::TooFewLines, 0},
        {"A01,S060,W1,0,UP20240603100000.csv", ResultFault::TooFewLines, 0},
        {"A01,S060,W1,1\nD01,1,1,R000,,20240603101500\nZ01", ResultFault::ShortHeader, 1},
        {"A01,S060,W1,2,UP20240603100000.csv\nD01,1,1,R000,,1\nD01,1,2,R000\nZ01", ResultFault::ShortRow, 3},
        // The file identifier names the file the archive moves: only our upload files' names pass.
        {"A01,S060,W1,1,..\\evil.csv\nD01,1,1,R000,,1\nZ01", ResultFault::BadFileId, 1},
        {"A01,S060,W1,1,../UP20240603100000.csv\nD01,1,1,R000,,1\nZ01", ResultFault::BadFileId, 1},
        {"A01,S060,W1,1,UP2024060310000.csv\nD01,1,1,R000,,1\nZ01", ResultFault::BadFileId, 1},
        {"A01,S060,W1,1,UP20240603100000.csv.png\nD01,1,1,R000,,1\nZ01", ResultFault::BadFileId, 1},
        {"A01,S060,W1,1,\nD01,1,1,R000,,1\nZ01", ResultFault::BadFileId, 1},
    };
    for (const Case& c : cases) {
        const ResultParse p = ResultFile_Parse(linesOf(c.text));
        EXPECT_EQ(p.fault, c.fault) << c.text;
        EXPECT_EQ(p.faultLine, c.line) << c.text;
        EXPECT_TRUE(p.file.rows.isEmpty()) << c.text;
    }
    // The message has three parts joined by CR LF: the general text, the file name and the line
    // with its reason.
    EXPECT_EQ(ResultFault_Text(QStringLiteral("3_a.csv"), ResultFault::ShortRow, 3),
              QStringLiteral("処理結果ファイルの内容が正しくありません！\r\n3_a."
                             "csv\r\n3行目のデータレコードの項目が不足しています。"));
}

// The upper limit is that of a signed 32-bit number: 2147483647 passes and 2147483648 is refused.
TEST(ResultFile, IssueNumbersAreDigitsWithinALong)
{
    EXPECT_EQ(IssueNo_Parse(QStringLiteral("24800001")), 24800001);
    EXPECT_EQ(IssueNo_Parse(QStringLiteral("2147483647")), 2147483647);
    // Signs, blanks and letters are refused anywhere in the text. The full-width １２ is refused
    // too, which a test with QChar::isDigit alone would let through.
    for (const char* bad : {"", "2147483648", "12345678901", "1 OR 1=1", "-1", "１２", " 12", "12a"})
        EXPECT_FALSE(IssueNo_Parse(QString::fromUtf8(bad))) << bad;
}

// Gives each test its own folder tree below the test directory, laid out as upload side and
// download side with their archive folders.
class ResultArchiveTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        const QString root = path(QStringLiteral("eHoteki/"));
        // Filled by position, so the paths must stand in the member order of ResultFolders; two
        // swapped strings would still compile. The closing slash matters because the tests append
        // file names directly.
        folders = {root + QStringLiteral("UpLoad/"), root + QStringLiteral("UpLoad/WaitUpload/"),
                   root + QStringLiteral("UpLoad/Aggregated/"), root + QStringLiteral("DownLoad/"),
                   root + QStringLiteral("DownLoad/Analyzed/")};
        // mkpath also makes the parents, so UpLoad and DownLoad exist without being listed.
        for (const QString& d : {folders.waitUpload, folders.aggregated, folders.analyzed})
            QDir().mkpath(d);
    }
    ResultFolders folders;
};

TEST_F(ResultArchiveTest, PlanMovesTheUploadFileTheResultAndThePicturesOfItsVehicles)
{
    ResultFile file;
    file.header.fileId = QStringLiteral("UP20240603100000.csv");
    const QString result = folders.result + QStringLiteral("3_001.csv");
    // Of the five names one picture remains: the repeated plate counts once, the empty one is
    // dropped, and ../x and a\b are dropped because a separator would lead out of the folder. No
    // file is written in this test, so the plan is made from names alone, without looking at the
    // disk.
    const QVector<FileMove> plan = ResultFile_ArchivePlan(result, file,
                                                          {QStringLiteral("品川 500 さ 1234"), QString(),
                                                           QStringLiteral("品川 500 さ 1234"),
                                                           QStringLiteral("../x"), QStringLiteral("a\\b")},
                                                          folders);
    // The upload file, the result and one picture make 3.
    ASSERT_EQ(plan.size(), 3);
    EXPECT_EQ(plan[0].from, folders.upload + QStringLiteral("UP20240603100000.csv"));
    EXPECT_EQ(plan[0].to, folders.aggregated + QStringLiteral("UP20240603100000.csv"));
    EXPECT_EQ(plan[1].from, result);
    EXPECT_EQ(plan[1].to, folders.analyzed + QStringLiteral("3_001.csv"));
    EXPECT_EQ(plan[2].from, folders.upload + QStringLiteral("品川 500 さ 1234.png"));
    EXPECT_EQ(plan[2].to, folders.aggregated + QStringLiteral("品川 500 さ 1234.png"));
}

TEST_F(ResultArchiveTest, AMissingSourceLeavesAnArchivedFileInPlace)
{
    // The upload file was archived by an earlier result (an A07 answer, then the A01 one): the second
    // archive finds no source and must not delete what the first one archived.
    test::writeFile(folders.aggregated + QStringLiteral("UP20240603100000.csv"), "upload");
    test::writeFile(folders.result + QStringLiteral("3_002.csv"), "result");
    test::writeFile(folders.analyzed + QStringLiteral("3_002.csv"), "older");
    // The first move has no source, yet the returned list is empty and the second move is still
    // carried out: a missing source is neither a failure nor a reason to stop.
    EXPECT_TRUE(FileMoves_Run({{folders.upload + QStringLiteral("UP20240603100000.csv"),
                                folders.aggregated + QStringLiteral("UP20240603100000.csv")},
                               {folders.result + QStringLiteral("3_002.csv"),
                                folders.analyzed + QStringLiteral("3_002.csv")}})
                    .isEmpty());
    EXPECT_EQ(test::readFile(folders.aggregated + QStringLiteral("UP20240603100000.csv")), "upload");
    // An existing target is replaced when its source is there.
    EXPECT_EQ(test::readFile(folders.analyzed + QStringLiteral("3_002.csv")), "result");
    // The result is moved, not copied.
    EXPECT_FALSE(QFile::exists(folders.result + QStringLiteral("3_002.csv")));
}

TEST_F(ResultArchiveTest, ArchiveAndUploadFoldersAreReservedInAnyCase)
{
    EXPECT_TRUE(ResultFolder_IsReserved(folders.analyzed, folders));
    EXPECT_TRUE(ResultFolder_IsReserved(folders.upload.toLower(), folders));
    // Without its closing slash the folder is still recognised.
    EXPECT_TRUE(ResultFolder_IsReserved(folders.aggregated.chopped(1), folders));
    EXPECT_TRUE(ResultFolder_IsReserved(folders.waitUpload, folders));
    // The result folder is the parent of the reserved Analyzed folder but is not reserved itself,
    // so the comparison must not work on a shared beginning of the paths.
    EXPECT_FALSE(ResultFolder_IsReserved(folders.result, folders));
    EXPECT_FALSE(ResultFolder_IsReserved(path(QStringLiteral("other/")), folders));
}

} // namespace
} // namespace lm::certificate
