// Start-up paths: the two switches, the required folders, and the one-time moves of old folders.
#include "settings_fixture.h"

namespace lm::test
{
namespace
{

using settings::PathSetResult;

// Each test puts registry values and files in place, calls run, then compares settings::paths(),
// the registry and the prompter's record with what the start should have left.
class PathSetTest : public SettingsTest
{
protected:
    // With no args the folders can only come from the registry. The program folder is passed
    // without a trailing slash.
    PathSetResult run(const QStringList& args = {})
    {
        return settings::Path_Set({args, path(QStringLiteral("program"))});
    }
    // Stores the two folders without which Path_Set ends with NoDataBaseDir or NoDataDir, so tests
    // of the later steps call this first.
    void setFolders()
    {
        registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataBaseDir"),
                              path(QStringLiteral("db")));
        registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataDir"),
                              path(QStringLiteral("data")));
    }
};

TEST_F(PathSetTest, SwitchesStoreTheirFoldersInTheirOwnLetterCase)
{
    const QString db = path(QStringLiteral("DB"));
    const QString data = path(QStringLiteral("Data"));
    // The second round swaps both the order and the letter case of the switches. The folder names
    // mix cases, so lower-casing a whole argument to find its switch would fail the comparisons.
    for (const QStringList& args : {QStringList{"/R[" + db + "]", "/i[" + data + "]"},
                                    QStringList{"/I[" + data + "]", "/r[" + db + "]"}}) {
        // Without this the second round would find the values stored by the first and pass even if
        // its own switches were ignored.
        registry::ClearAll();
        EXPECT_EQ(run(args), PathSetResult::Ok);
        EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("DataBaseDir")), db);
        EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("DataDir")), data);
        EXPECT_EQ(settings::paths().DataDir, data);
    }
}

TEST_F(PathSetTest, SwitchWithoutClosingBracketIsIgnored)
{
    // The switch is found but nothing closes it, so the result is empty and not the rest of the
    // text, "/srv/db".
    EXPECT_EQ(settings::commandLineFolder(QStringLiteral("/r[/srv/db"), QStringLiteral("/r[")), QString());
    // The switch may stand in the middle of the text and in the other letter case. The folder ends
    // at its own bracket, so "/i[/d]" is not taken in, and "/Srv/DB" keeps its capitals.
    EXPECT_EQ(settings::commandLineFolder(QStringLiteral("x /R[/Srv/DB] /i[/d]"), QStringLiteral("/r[")),
              QStringLiteral("/Srv/DB"));
}

TEST_F(PathSetTest, MissingFolderShowsWhichAndFails)
{
    // Only the database folder is stored, which makes the data folder the one to be reported.
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("DataBaseDir"), path(QStringLiteral("db")));
    EXPECT_EQ(run(), PathSetResult::NoDataDir);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("レジストリ『DataPath』が不正です｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));

    // With both values gone the database folder is named, so it has to be checked before the data
    // folder.
    registry::ClearAll();
    EXPECT_EQ(run(), PathSetResult::NoDataBaseDir);
    EXPECT_EQ(prompter.last().text, QStringLiteral("レジストリ『DataBaseDir』が不正です｡"));
    EXPECT_NE(settings::exitCodeOf(PathSetResult::NoDataBaseDir), 0);
    EXPECT_EQ(settings::exitCodeOf(PathSetResult::Ok), 0);
}

TEST_F(PathSetTest, FreshInstallationGetsItsWorkFoldersAndSwitchFiles)
{
    setFolders();
    ASSERT_EQ(run(), PathSetResult::Ok);
    const settings::Paths& p = settings::paths();
    // Path_Set adds the closing slash. The loop below relies on it when it appends file names
    // directly to ProgramDir.
    EXPECT_EQ(p.ProgramDir, path(QStringLiteral("program/")));
    // Nothing is registered and there are no issue files to follow, so the report folder is the
    // database folder.
    EXPECT_EQ(p.HotekiReportDir, path(QStringLiteral("db")));
    EXPECT_TRUE(QFileInfo(p.HhcTempDir).isDir());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("data/LineTempRecv"))).isDir());
    EXPECT_EQ(p.PosDir, p.DataDir);
    EXPECT_EQ(p.PcKind, QStringLiteral("PC-98"));
    // The extension carries a switch's state: three files are expected as .ini and two in the .in_
    // spelling, which the weight tax test below uses for off.
    for (const char* on :
         {"MBT再判定.ini", "BTロック前輪.ini", "HLT再判定.in_", "BTロック分離.in_", "重量税減免(延長).ini"})
        EXPECT_TRUE(QFileInfo::exists(p.ProgramDir + QString::fromUtf8(on))) << on;
    // The default is also written back to the registry, not just held in memory.
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("HhcDataDir")), p.DataDir);
}

TEST_F(PathSetTest, WeightTaxSwitchIsForcedOn)
{
    setFolders();
    // The switch starts in its off spelling. After the run only the .ini name may exist, as both
    // names together would leave the state ambiguous.
    const QString off = path(QStringLiteral("program/重量税減免(延長).in_"));
    writeFile(off, "");
    ASSERT_EQ(run(), PathSetResult::Ok);
    EXPECT_FALSE(QFileInfo::exists(off));
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("program/重量税減免(延長).ini"))));
}

TEST_F(PathSetTest, IssueFilesOfAThirdFolderMoveToTheDatabaseFolder)
{
    setFolders();
    const QString third = path(QStringLiteral("third"));
    writeFile(third + QStringLiteral("/保適実績(24年05月).dat"), "rows");
    // The registered folder is neither the database nor the data folder, which is the case that
    // triggers the move.
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("HotekiReportDir"), third);
    ASSERT_EQ(run(), PathSetResult::Ok);
    EXPECT_EQ(readFile(path(QStringLiteral("db/保適実績(24年05月).dat"))), QByteArray("rows"));
    // Only files are counted, so the emptied folder itself may stay or go.
    EXPECT_TRUE(QDir(third).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("HotekiReportDir")),
              path(QStringLiteral("db")));
}

TEST_F(PathSetTest, IssueFileThatCannotMoveKeepsItsFolderOfRecord)
{
    setFolders();
    const QString third = path(QStringLiteral("third"));
    // Two files are waiting but only the first is blocked, so a single failure has to decide the
    // folder for the whole set.
    writeFile(third + QStringLiteral("/保適実績(24年05月).dat"), "rows");
    writeFile(third + QStringLiteral("/保適実績(24年06月).dat"), "june");
    // A folder of the same name in the database folder: the copy cannot be made there.
    QDir().mkpath(path(QStringLiteral("db/保適実績(24年05月).dat")));
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("HotekiReportDir"), third);
    ASSERT_EQ(run(), PathSetResult::Ok);
    EXPECT_EQ(readFile(third + QStringLiteral("/保適実績(24年05月).dat")), QByteArray("rows"));
    // The folder of record stays where the unmoved file is, in memory and in the registry. If it
    // switched to the database folder, the May rows would no longer be found.
    EXPECT_EQ(settings::paths().HotekiReportDir, third);
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("HotekiReportDir")), third);
    ASSERT_EQ(badValueReports(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("保適実績(24年05月).dat")));
}

// Settings copied from another installation: folders that cannot be made here are reported once and
// the defaults stand; the start goes on.
TEST_F(PathSetTest, UnusableConfiguredFoldersFallBackToTheDefaults)
{
    setFolders();
    writeFile(path(QStringLiteral("afile")), "x"); // a file where a folder would have to be
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("HhcDataDir"),
                          path(QStringLiteral("afile/hhc")));
    // Outside Windows a backslash is an ordinary character in a file name, so creating this path
    // blindly would make an oddly named folder in the working directory. The exists check below
    // guards against that.
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("OtherUserLineTempRecvDir"),
                          QStringLiteral("\\\\linepc\\share\\Recv\\"));
    // Starts as a failure, so the Ok check passes only if run returned and assigned its result.
    PathSetResult result = PathSetResult::NoDataDir;
    EXPECT_NO_THROW(result = run());
    EXPECT_EQ(result, PathSetResult::Ok);
    const settings::Paths& p = settings::paths();
    // The two settings fall back differently: the handheld folder to HhcTemp in the data folder,
    // the other user's receive folder to empty.
    EXPECT_EQ(p.HhcTempDir, dataFile(QStringLiteral("HhcTemp")));
    EXPECT_TRUE(QFileInfo(p.HhcTempDir).isDir());
    EXPECT_EQ(p.OtherUserLineTempRecvDir, QString());
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("\\\\linepc")));
    // Both bad values have to share one report, which is why the last prompt is searched for each
    // of them.
    ASSERT_EQ(badValueReports(), 1);
    EXPECT_TRUE(prompter.last().text.contains(path(QStringLiteral("afile/hhc"))));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("\\\\linepc\\share\\Recv\\")));
    // The registry keeps what the user configured.
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("HhcDataDir")),
              path(QStringLiteral("afile/hhc")));
    EXPECT_EQ(p.MokushiColorSwap, QStringLiteral("0")); // the last step ran
}

// A report folder on a share not mounted here is kept as the clerk registered it and reported; the files
// of this run go to the database folder meanwhile.
TEST_F(PathSetTest, AnUnmountedReportFolderIsKeptAndReported)
{
    setFolders();
    const QString share = QStringLiteral("\\\\nas\\report\\hoteki");
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("HotekiReportDir"), share);
    ASSERT_EQ(run(), PathSetResult::Ok);
    // Memory and registry differ on purpose here: this run works with the database folder while
    // the share stays registered for a later start.
    EXPECT_EQ(settings::paths().HotekiReportDir, path(QStringLiteral("db")));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("HotekiReportDir")), share);
    ASSERT_EQ(badValueReports(), 1);
    EXPECT_TRUE(prompter.last().text.contains(share)) << prompter.last().text.toStdString();
}

TEST_F(PathSetTest, IssueFilesInTheDataFolderStayThere)
{
    setFolders();
    // No report folder is registered, so the file found here makes the data folder the folder of
    // record instead of the database folder.
    writeFile(dataFile(QStringLiteral("保適実績(24年05月).dat")), "rows");
    ASSERT_EQ(run(), PathSetResult::Ok);
    EXPECT_EQ(settings::paths().HotekiReportDir, path(QStringLiteral("data")));
    EXPECT_TRUE(QFileInfo::exists(dataFile(QStringLiteral("保適実績(24年05月).dat"))));
}

TEST_F(PathSetTest, OldHandheldFolderBecomesTheNewOne)
{
    setFolders();
    // HhcTemp is not prepared here, so the old folder can turn into it as a whole and its name
    // must disappear.
    writeFile(dataFile(QStringLiteral("TempHhcRecv/a.dat")), "a");
    ASSERT_EQ(run(), PathSetResult::Ok);
    EXPECT_EQ(readFile(dataFile(QStringLiteral("HhcTemp/a.dat"))), QByteArray("a"));
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("TempHhcRecv"))));
}

TEST_F(PathSetTest, OldHandheldFilesAreKeptWhenBothFoldersExist)
{
    setFolders();
    writeFile(dataFile(QStringLiteral("TempHhcRecv/old.dat")), "old");
    // With the new folder already there, the old files have to be merged into it without
    // disturbing those it holds.
    writeFile(dataFile(QStringLiteral("HhcTemp/new.dat")), "new");
    ASSERT_EQ(run(), PathSetResult::Ok);
    EXPECT_EQ(readFile(dataFile(QStringLiteral("HhcTemp/old.dat"))), QByteArray("old"));
    EXPECT_EQ(readFile(dataFile(QStringLiteral("HhcTemp/new.dat"))), QByteArray("new"));
}

TEST_F(PathSetTest, ReaderFolderMovesIntoItsQrSubfolderOnce)
{
    const QString ext = path(QStringLiteral("program/EXT"));
    writeFile(ext + QStringLiteral("/LmQrReader"), "x");
    writeFile(ext + QStringLiteral("/CarDeed/CertScanReader"), "y");
    // The target lies inside the source folder, so the move has to leave out QR itself as well as
    // the excluded CarDeed.
    settings::FolderFiles_Move(ext, ext + QStringLiteral("/QR"), QStringLiteral("CarDeed"));
    EXPECT_EQ(QDir(ext).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("CarDeed"), QStringLiteral("QR")}));
    EXPECT_TRUE(QFileInfo::exists(ext + QStringLiteral("/QR/LmQrReader")));

    // QR exists by now, and a file that arrives later must stay put: repeating the call at a later
    // start moves nothing more.
    writeFile(ext + QStringLiteral("/later.txt"), "z");
    settings::FolderFiles_Move(ext, ext + QStringLiteral("/QR"), QStringLiteral("CarDeed"));
    EXPECT_TRUE(QFileInfo::exists(ext + QStringLiteral("/later.txt")));
}

} // namespace
} // namespace lm::test

namespace lm::test
{
namespace
{

TEST_F(SettingsTest, DevelopmentRunClearsOldLinkFilesAndRenamesTheSwitch)
{
    for (const char* name : {"TcpCom.log", "ラインTCP.ini", "再判定HLT.ini", "keep.ini"})
        writeFile(path("program/") + QString::fromUtf8(name), "x");
    // Four files go in and two remain: the log and the link settings are deleted, the old switch
    // name becomes HLT再判定.ini, and keep.ini is left alone.
    settings::DevRun_Housekeeping(path("program"));
    EXPECT_EQ(QDir(path("program")).entryList(QDir::Files), (QStringList{"HLT再判定.ini", "keep.ini"}));
}

} // namespace
} // namespace lm::test
