// The result check on real job databases and files: each result written into the certificate row and
// the upload-error bit, once per file; unknown vehicles and codes; the archive list and its empty
// folder; exactly the applied files archived, and a move that fails named; refused files and folders;
// a register lookup that fails for one row; a database error that stops the applying and is not
// repeated by the closing.

#include "certificate/result_fixture.h"

namespace lm::certificate
{
namespace
{

using print::prog2::ECert;
using print::prog2::ECertError;
using test::CarA;
using test::CarB;

class ResultCheckTest : public test::ResultTest
{
};

TEST_F(ResultCheckTest, AnErrorThenANormalResultForTheSameVehicle)
{
    setSteps(0, ECert);
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R001")});
    resultFile(QStringLiteral("3_002.csv"), {row(kNumberA, "R000")}, QStringLiteral("UP20240604100000.csv"));
    ResultCheck_Open(st, folders);
    EXPECT_EQ(st.names, (QStringList{QStringLiteral("3_001.csv"), QStringLiteral("3_002.csv")}));
    EXPECT_EQ(st.entries().first(), QStringLiteral("3_001.csv "));
    EXPECT_EQ(st.selected, 0);
    ASSERT_EQ(st.rows.size(), 1);
    EXPECT_EQ(st.rows[0],
              (ResultCells{QStringLiteral("24800001"), CarA, QStringLiteral("ABC-1234567"),
                           QStringLiteral("エラー"), QString(), QStringLiteral("2024/06/03 10:15:00")}));
    EXPECT_EQ(storedResult(), 2);
    EXPECT_EQ(storedSteps2(), ECert | ECertError);

    ResultFile_Select(st, 1);
    EXPECT_EQ(st.rows[0][3], QStringLiteral("正常"));
    EXPECT_EQ(storedResult(), 1);
    EXPECT_EQ(storedSteps2(), ECert); // the other bits of the job stay
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ResultCheckTest, AnUnknownCodeStoresZeroAndLeavesTheIndex)
{
    setSteps(0, ECert | ECertError);
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R999")});
    ResultCheck_Open(st, folders);
    EXPECT_EQ(st.rows[0][3], QStringLiteral("不明"));
    EXPECT_EQ(storedResult(), 0);
    EXPECT_EQ(storedSteps2(), ECert | ECertError);
}

TEST_F(ResultCheckTest, NumbersOfNoJobOnTheBoardWriteNothing)
{
    registerNumber(24800002, CarB); // registered, but CarB is not on the board
    const QString rows = test::storedRows(dbDir);
    resultFile(QStringLiteral("3_001.csv"),
               {row(24800002, "R001"), row(24800099, "R001"),
                QStringLiteral("D01,1,2480000' OR '1'='1,R001,,20240603101500")});
    ResultCheck_Open(st, folders);
    ASSERT_EQ(st.rows.size(), 3);
    EXPECT_EQ(st.rows[0][1], CarB); // shown ...
    EXPECT_EQ(st.rows[1][1], QString());
    EXPECT_EQ(st.rows[2][1], QString());
    EXPECT_EQ(test::storedRows(dbDir), rows); // ... but nothing written
}

TEST_F(ResultCheckTest, AFileIsAppliedOnceWhateverTheListDoes)
{
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R001")});
    ResultCheck_Open(st, folders);
    ASSERT_EQ(storedResult(), 2);
    // Someone clears the result meanwhile: showing the file again, also after the list was filled
    // anew, does not write it again.
    HotekiRec cleared;
    writeCertificate(cleared);
    ResultFile_Select(st, 0);
    ResultArchived_Click(st, folders, true);
    ResultArchived_Click(st, folders, false);
    EXPECT_EQ(st.selected, 0);
    EXPECT_EQ(st.rows.size(), 1);
    EXPECT_EQ(storedResult(), -1);
}

TEST_F(ResultCheckTest, ArchivedFilesAreShownNotApplied)
{
    resultFile(QStringLiteral("3_000.csv"), {row(kNumberA, "R001")}, kUpload, folders.analyzed);
    // An empty result folder lists the archived files by itself, without a message.
    ResultCheck_Open(st, folders);
    EXPECT_TRUE(st.archivedShown);
    EXPECT_EQ(st.folder, folders.analyzed);
    EXPECT_EQ(st.names, QStringList{QStringLiteral("3_000.csv")});
    EXPECT_EQ(st.rows.size(), 1);
    EXPECT_EQ(storedResult(), -1);
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Nothing applied: the closing archives nothing.
    const QStringList files = tree();
    ResultFiles_Archive(st, folders);
    EXPECT_EQ(tree(), files);
}

TEST_F(ResultCheckTest, NoFileAnywhereIsSaidOnce)
{
    ResultCheck_Open(st, folders);
    EXPECT_TRUE(st.archivedShown);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("処理結果ファイル無し|処理結果ファイルが存在しません！")});
}

TEST_F(ResultCheckTest, ClosingArchivesExactlyTheAppliedFiles)
{
    const QString picture = CarA + QStringLiteral(".png");
    test::writeFile(folders.upload + kUpload, "upload");
    test::writeFile(folders.upload + picture, "png");
    test::writeFile(folders.upload + QStringLiteral("UP20240604100000.csv"), "other upload");
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R000")});
    resultFile(QStringLiteral("3_002.csv"), {row(kNumberA, "R000")}, QStringLiteral("UP20240604100000.csv"));
    ResultCheck_Open(st, folders);
    ResultFiles_Archive(st, folders);

    EXPECT_TRUE(QFile::exists(folders.analyzed + QStringLiteral("3_001.csv")));
    EXPECT_FALSE(QFile::exists(folders.result + QStringLiteral("3_001.csv")));
    EXPECT_EQ(test::readFile(folders.aggregated + kUpload), "upload");
    EXPECT_EQ(test::readFile(folders.aggregated + picture), "png");
    EXPECT_FALSE(QFile::exists(folders.upload + kUpload));
    EXPECT_FALSE(QFile::exists(folders.upload + picture));
    // The second file was never shown: it stays with its upload file for a later check.
    EXPECT_TRUE(QFile::exists(folders.result + QStringLiteral("3_002.csv")));
    EXPECT_TRUE(QFile::exists(folders.upload + QStringLiteral("UP20240604100000.csv")));
    EXPECT_TRUE(st.applied.isEmpty());
}

TEST_F(ResultCheckTest, MalformedFilesAreRefusedWithAMessage)
{
    rawFile(QStringLiteral("3_001.csv"), "A01,S060,W123,0,UP20240603100000.csv\r\nZ01\r\n");
    ResultCheck_Open(st, folders);
    EXPECT_EQ(messages(), QStringList{QStringLiteral(
                              "処理結果ファイルエラー！|処理結果ファイルの内容が正しくありません！\r\n"
                              "3_001.csv\r\nヘッダ・データ・トレーラの行がそろっていません。")});
    EXPECT_TRUE(st.rows.isEmpty());
    EXPECT_EQ(st.caption, kResultHeaderDesign);
    EXPECT_TRUE(st.applied.isEmpty());
    EXPECT_EQ(ResultCheck_Outcome(st), ScreenOutcome<>::stay());
}

TEST_F(ResultCheckTest, AFileIdentifierOutsideTheFoldersTouchesNothing)
{
    // Files the identifier would reach if it were made into a path.
    test::writeFile(path(QStringLiteral("eHoteki/evil.csv")), "keep");
    test::writeFile(folders.upload + QStringLiteral("..\\evil.csv"), "keep too");
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R001")}, QStringLiteral("..\\evil.csv"));
    resultFile(QStringLiteral("3_002.csv"), {row(kNumberA, "R001")}, QStringLiteral("../evil.csv"));
    const QStringList files = tree();
    ResultCheck_Open(st, folders);
    ResultFile_Select(st, 1);
    ResultFiles_Archive(st, folders);
    EXPECT_EQ(tree(), files);
    EXPECT_EQ(storedResult(), -1);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.asked[0].text.endsWith(
        QStringLiteral("ファイル識別情報がアップロードファイル名ではありません。")));
}

// A register row that cannot be read leaves its result row without a vehicle and unapplied; the other
// rows are shown and applied, the failure is told once, the screen stays open, and the file stays in
// the result folder for a later check.
TEST_F(ResultCheckTest, AFailedRegisterLookupLeavesOnlyItsRowUnapplied)
{
    constexpr int32_t kUnreadable = 24800002;
    registerNumber(kUnreadable, CarB);
    exec(dbname::Kakushu, QStringLiteral("F台帳"),
         QStringLiteral("UPDATE %T SET 適合証交付日 = 'not a date' WHERE 交付番号 = ?"), {kUnreadable});
    test::writeFile(folders.upload + kUpload, "upload");
    resultFile(QStringLiteral("3_001.csv"), {row(kUnreadable, "R001"), row(kNumberA, "R001")});
    ResultCheck_Open(st, folders);

    ASSERT_EQ(st.rows.size(), 2);
    EXPECT_EQ(st.rows[0][0], QString::number(kUnreadable));
    EXPECT_TRUE(st.rows[0][1].isEmpty());
    EXPECT_EQ(st.rows[1][1], CarA);
    EXPECT_EQ(storedResult(), 2);
    EXPECT_EQ(storedSteps2() & ECertError, ECertError);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, kResultApplyTitle);
    EXPECT_EQ(ResultCheck_Outcome(st), ScreenOutcome<>::stay());
    EXPECT_FALSE(st.applyStopped);

    ResultFiles_Archive(st, folders);
    EXPECT_TRUE(QFile::exists(folders.result + QStringLiteral("3_001.csv")));
    EXPECT_TRUE(QFile::exists(folders.upload + kUpload));
}

// A file that cannot be moved into the archive is named to the clerk (it stays in the result folder and
// would be applied again at the next check); the other files of the same result are archived.
TEST_F(ResultCheckTest, AnArchiveMoveThatFailsIsNamed)
{
    test::writeFile(folders.upload + kUpload, "upload");
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R000")});
    QDir().mkpath(folders.analyzed + QStringLiteral("3_001.csv/in the way")); // a folder of that name
    ResultCheck_Open(st, folders);
    ASSERT_TRUE(prompter.asked.isEmpty());

    ResultFiles_Archive(st, folders);
    EXPECT_TRUE(QFile::exists(folders.result + QStringLiteral("3_001.csv")));
    EXPECT_EQ(test::readFile(folders.aggregated + kUpload), "upload");
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("電子保適結果確認"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("3_001.csv")))
        << prompter.last().text.toStdString();
    EXPECT_FALSE(prompter.last().text.contains(kUpload));
    EXPECT_TRUE(st.applied.isEmpty());
}

TEST_F(ResultCheckTest, ArchiveAndUploadFoldersCannotBeChosen)
{
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R000")});
    ResultCheck_Open(st, folders);
    const QStringList names = st.names;
    for (const QString& folder : {folders.analyzed, folders.upload.toLower()}) {
        prompter.asked.clear();
        ResultFolder_Choose(st, folders, folder);
        EXPECT_EQ(
            messages(),
            QStringList{QStringLiteral("パス指定エラー！|このフォルダーは指定できません！\r\n") + folder});
        EXPECT_EQ(st.folder, folder); // shown as chosen ...
        EXPECT_EQ(st.names, names);   // ... the list stays, and reads its own folder
        EXPECT_EQ(st.listFolder, folders.result);
    }
    // Another folder is listed; its files are applied like those of the result folder.
    const QString other = path(QStringLiteral("usb/"));
    resultFile(QStringLiteral("3_100.csv"), {row(kNumberA, "R001")}, kUpload, other);
    ResultFolder_Choose(st, folders, other);
    EXPECT_EQ(st.names, QStringList{QStringLiteral("3_100.csv")});
    EXPECT_EQ(storedResult(), 2);
}

TEST_F(ResultCheckTest, ADatabaseErrorStopsTheApplyingAndTheClosingDoesNotRepeatIt)
{
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R001")});
    const QStringList files = tree();
    {
        WriteLock lock(dbFile(dbname::Index));
        ResultCheck_Open(st, folders);
    }
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, kResultApplyTitle);
    EXPECT_EQ(ResultCheck_Outcome(st), ScreenOutcome<>::close());
    EXPECT_TRUE(st.applyStopped);
    // The closing, with the lock gone, neither applies nor archives the file.
    ResultFiles_Archive(st, folders);
    EXPECT_EQ(storedResult(), -1);
    EXPECT_EQ(tree(), files);
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(ResultCheckTest, ARefusedApplyRepeatedStoresWhatOneApplyStores)
{
    setSteps(0, ECert);
    resultFile(QStringLiteral("3_001.csv"), {row(kNumberA, "R001")});
    const test::StoreFiles start = test::StoreFiles::take(dbDir);
    {
        WriteLock lock(dbFile(dbname::Index));
        for (int n = 0; n < 2; ++n) {
            ResultCheck_Open(st, folders);
            EXPECT_EQ(ResultCheck_Outcome(st), ScreenOutcome<>::close());
        }
    }
    ResultCheck_Open(st, folders);
    ASSERT_EQ(ResultCheck_Outcome(st).end, ScreenEnd::Stay);
    const QString afterRetry = test::storedRows(dbDir);

    start.restore();
    ResultCheckState once;
    ResultCheck_Open(once, folders);
    EXPECT_EQ(test::storedRows(dbDir), afterRetry);
    EXPECT_EQ(storedResult(), 2);
    EXPECT_EQ(storedSteps2(), ECert | ECertError);
}

} // namespace
} // namespace lm::certificate
