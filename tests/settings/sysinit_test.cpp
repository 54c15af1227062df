// The operating settings: defaults, value rules, the keys written back, and the workstation set-up.
#include "settings_fixture.h"

#include "base/line_markers.h"
#include "platform/printer/toolkit_queues.h"

#include <QScopeGuard>

namespace lm::test
{
namespace
{

// Each test writes a SYSINIT.ini, loads it with SysIni_Read and checks both the values in memory
// and the keys the load put back into the file. The settings object s is a reference to one shared
// instance, so a test must load before it checks, and a second load in the same test refills the
// same object. Folders, registry entries, ping and the printer queue are set up before the load,
// because that is when the load looks at them; the printer name alone is resolved later, on first
// use. The parameterised fixture reuses the same path with one file per handheld kind.
class SysIniTest : public SettingsTest
{
protected:
    QString sysinit() const { return dataFile(QStringLiteral("SYSINIT.ini")); }
    QString op(const char* key) const
    {
        return readKey(sysinit(), QStringLiteral("動作条件"), QString::fromUtf8(key));
    }
    settings::SysIniSettings& s = settings::sysIni();
};

TEST_F(SysIniTest, EmptyFileGivesDefaultsAndGainsTheMigrationAndPrivacyKeys)
{
    writeIni(sysinit(), QString());
    settings::SysIni_Read();
    EXPECT_EQ(s.JurisdictionBureau(), -1);
    EXPECT_EQ(s.HhcType(), 0);
    EXPECT_EQ(s.LineCpu(), 4);
    EXPECT_EQ(s.LineCpuActive, 4);
    EXPECT_EQ(s.MaxReserveCount(), 40);
    EXPECT_EQ(s.key.I[11], 15);
    // 1.6 has no exact binary form, so the stored value is narrowed to float and compared with a
    // tolerance instead of for equality.
    EXPECT_FLOAT_EQ(float(s.key.R[26]), 1.6f);
    EXPECT_EQ(s.LegalCount(), 5000);
    EXPECT_EQ(s.key.I[39], 0); // 件数調査: the value just written
    EXPECT_EQ(s.JibaiFee, QStringLiteral("1600"));
    EXPECT_EQ(s.PrintFont, QStringLiteral("HG丸ｺﾞｼｯｸM-PRO"));
    // This key is the record that the line mode migration has run. It is written even when there
    // was nothing to migrate, so a 6 entered later is left alone.
    EXPECT_EQ(op("ZEDA(オパシ)廃止"), QStringLiteral("1"));
    EXPECT_EQ(op("取出可能ﾊﾞｯｸｱｯﾌﾟﾒﾃﾞｨｱ"), QStringLiteral("0"));
    const QStringList privacy = ini::ProfileKeyNames(QStringLiteral("個人情報保護法関係"), sysinit());
    EXPECT_EQ(privacy.size(), 10);
    EXPECT_EQ(readKey(sysinit(), QStringLiteral("個人情報保護法関係"), QStringLiteral("法定件数")),
              QStringLiteral("5000"));
    EXPECT_EQ(badValueReports(), 0);
}

TEST_F(SysIniTest, LineModeSixMigratesOnceToFour)
{
    // The file has mode 6 and no migration key, so the load turns 6 into 4 and writes back both
    // the 4 and the key.
    writeIni(sysinit(), QStringLiteral("[動作条件]\nﾗｲﾝCPU=6\n"));
    settings::SysIni_Read();
    EXPECT_EQ(s.LineCpu(), 4);
    EXPECT_EQ(op("ﾗｲﾝCPU"), QStringLiteral("4"));
    EXPECT_EQ(op("ZEDA(オパシ)廃止"), QStringLiteral("1"));

    // The whole file is replaced, this time with the migration key present. The same 6 now counts
    // as the user's own choice and stays 6.
    writeIni(sysinit(), QStringLiteral("[動作条件]\nﾗｲﾝCPU=6\nZEDA(オパシ)廃止=1\n"));
    settings::SysIni_Read();
    EXPECT_EQ(s.LineCpu(), 6);
}

TEST_F(SysIniTest, PrivacyGroupGainsOnlyItsMissingKeys)
{
    const QString section = QStringLiteral("個人情報保護法関係");
    // Two of the group's ten keys are present. The load must add the other eight without resetting
    // these two, which is why both differ from what a default fill would be expected to leave
    // unnoticed.
    writeIni(sysinit(), QStringLiteral("[個人情報保護法関係]\n件数調査=1\n識別年数=7\n"));
    settings::SysIni_Read();
    EXPECT_EQ(s.key.I[39], 1); // the user's values stand
    EXPECT_EQ(s.key.I[43], 7);
    EXPECT_EQ(s.LegalCount(), 5000);
    EXPECT_EQ(readKey(sysinit(), section, QStringLiteral("件数調査")), QStringLiteral("1"));
    EXPECT_EQ(readKey(sysinit(), section, QStringLiteral("識別年数")), QStringLiteral("7"));
    EXPECT_EQ(readKey(sysinit(), section, QStringLiteral("法定件数")), QStringLiteral("5000"));
    EXPECT_EQ(ini::ProfileKeyNames(section, sysinit()).size(), 10);

    // 1234.5 lies exactly between two whole numbers. Rounding halves up would give 1235; rounding
    // to the even neighbour gives 1234.
    writeIni(sysinit(), QStringLiteral("[個人情報保護法関係]\n法定件数=1234.5\n識別年数=7\n"));
    settings::SysIni_Read();
    EXPECT_EQ(s.LegalCount(), 1234); // halves to even
    EXPECT_EQ(s.key.I[43], 7);
}

TEST_F(SysIniTest, UnreadableLegalCountIsReportedAndNeverWrittenOver)
{
    const QString section = QStringLiteral("個人情報保護法関係");
    // An unreadable value differs from a missing one: memory takes the default 5000, but the text
    // abc must stay in the file so that the user can still see and correct it.
    writeIni(sysinit(), QStringLiteral("[個人情報保護法関係]\n法定件数=abc\n件数調査=1\n識別年数=7\n"));
    settings::SysIni_Read();
    EXPECT_EQ(s.LegalCount(), 5000);
    EXPECT_EQ(s.key.I[39], 1);
    EXPECT_EQ(s.key.I[43], 7);
    EXPECT_EQ(readKey(sysinit(), section, QStringLiteral("法定件数")), QStringLiteral("abc"));
    EXPECT_EQ(readKey(sysinit(), section, QStringLiteral("件数調査")), QStringLiteral("1"));
    EXPECT_EQ(badValueReports(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("法定件数=abc")));
}

// One row of the table: the handheld kind, further lines for the 動作条件 section, and the values
// expected in memory after the load.
struct HhcCase {
    int hhc;
    const char* file;
    int markBlankCheck, markInputLimit, lineDouble;
    const char* port2;
};
// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// HhcCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const HhcCase& c, std::ostream* os)
{
    *os << "HhcType " << c.hhc;
}

class SysIniHhcTest : public SysIniTest, public ::testing::WithParamInterface<HhcCase>
{
};

TEST_P(SysIniHhcTest, MarkEntryRulesFollowTheHandheldKind)
{
    const HhcCase& c = GetParam();
    // The case's lines follow directly after the section's first key, so they belong to 動作条件 too.
    // The arg call applies to the first literal only, before the two strings are joined.
    writeIni(sysinit(), QStringLiteral("[動作条件]\nHHC種別=%1\n").arg(c.hhc) + QString::fromUtf8(c.file));
    settings::SysIni_Read();
    EXPECT_EQ(s.key.I[92], c.markBlankCheck);
    EXPECT_EQ(s.key.I[61], c.markInputLimit);
    EXPECT_EQ(s.LineDouble, c.lineDouble);
    EXPECT_EQ(s.PortLabel2, QString::fromUtf8(c.port2));
}

// Kinds 0 and 1 get the same file but opposite results: kind 0 drops the blank check and keeps the
// doubled line, kind 1 keeps the check and drops the doubled line. For kinds 5 and 6 an input
// limit of 0 in the file still ends as 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SysIniHhcTest,
    ::testing::Values(HhcCase{0, "目視記号空欄チェック=1\n検査ライン×2=1\n", 0, 0, 1, "検査ライン②"},
                      HhcCase{1, "目視記号空欄チェック=1\n検査ライン×2=1\n", 1, 0, 0, "ハンドヘルド"},
                      HhcCase{5, "目視記号入力制限=0\n", 0, 1, 0, "ハンドヘルド"},
                      HhcCase{6, "目視記号入力制限=0\n", 0, 1, 0, "ハンドヘルド"}));

TEST_F(SysIniTest, BadIntegerTakesItsDefaultWithOneReport)
{
    // Both values are made of digits and are still refused. The two refusals share a single
    // report, so the count is 1 and its text names both keys.
    writeIni(sysinit(), QStringLiteral("[動作条件]\nﾗｲﾝCPU=99999\n最大予約台数=70000\n"));
    settings::SysIni_Read();
    EXPECT_EQ(s.LineCpu(), 4);
    EXPECT_EQ(s.MaxReserveCount(), 40);
    EXPECT_EQ(badValueReports(), 1);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("ﾗｲﾝCPU=99999")));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("最大予約台数=70000")));
}

TEST_F(SysIniTest, ReserveButtonFollowsTheBoardsEndButton)
{
    // The flag runs against the file's value: 1 turns the reserve button off, while 0 and 2 both
    // leave it on.
    for (const auto& [value, expected] : {std::pair{1, false}, {0, true}, {2, true}}) {
        writeIni(sysinit(), QStringLiteral("[動作条件]\n進捗の終了ﾎﾞﾀﾝ機能=%1\n").arg(value));
        settings::SysIni_Read();
        EXPECT_EQ(s.BoardReserveButton, expected) << value;
    }
}

TEST_F(SysIniTest, CaptionShowsVersionTerminalAndLink)
{
    // The second number is padded to two digits and the third to four, so 3, 2, 15 becomes
    // 3.02.0015.
    EXPECT_EQ(settings::mainCaption(3, 2, 15, QString(), 0, QStringLiteral("PC01")),
              QStringLiteral("ルメスタシステム Ver3.02.0015　【 端末名 PC01 】"));
    // A system name alone is not enough: with link kind 0 the caption is the same as without a
    // name, and with kind 2 it gains -ABC接続.
    EXPECT_EQ(settings::mainCaption(3, 2, 15, QStringLiteral("ABC"), 0, QStringLiteral("PC01")),
              QStringLiteral("ルメスタシステム Ver3.02.0015　【 端末名 PC01 】"));
    EXPECT_EQ(settings::mainCaption(3, 2, 15, QStringLiteral("ABC"), 2, QStringLiteral("PC01")),
              QStringLiteral("ルメスタシステム Ver3.02.0015 -ABC接続　【 端末名 PC01 】"));
}

TEST_F(SysIniTest, CarModelListIsBuiltFromTheFolderWithoutTheSpecialFiles)
{
    // Of the five files only A and B may remain: two are special databases, one is not a database,
    // and B.MDB shows that the extension's case does not matter.
    for (const char* name : {"A.mdb", "ホイールベース.mdb", "新規用.mdb", "B.MDB", "readme.txt"})
        writeFile(path(QStringLiteral("db/車種/")) + QString::fromUtf8(name), "");
    writeIni(sysinit(), QString());
    settings::SysIni_Read();
    // The list ends with a colon, so a plain split would give an empty last name. The names are
    // sorted because their order in the list is not part of the check.
    QStringList names = s.CarModelDbList.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    EXPECT_TRUE(s.CarModelDbList.endsWith(QLatin1Char(':')));
}

TEST_F(SysIniTest, DatabasesOnAnotherComputerMakeThisAClient)
{
    // The folder's network path outweighs the 0 in the file: the flag becomes 1 and a marker file
    // appears in the program folder.
    settings::paths().DataBaseDir = QStringLiteral("//server/share/db");
    writeIni(sysinit(), QStringLiteral("[LAN構成ﾃﾞｰﾀﾍﾞｰｽ共有]\n他端末DB使用=0\n"));
    settings::SysIni_Read();
    EXPECT_EQ(s.OtherPcDbUse, 1);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("program/I'm CLIENT MACHINE"))));

    // Back on a local folder, the next load must undo the client state, clearing the flag and
    // removing the marker file.
    settings::paths().DataBaseDir = path(QStringLiteral("db"));
    writeFile(path(QStringLiteral("program/Shared DataBase Compact")), "");
    settings::SysIni_Read();
    EXPECT_EQ(s.OtherPcDbUse, 0);
    EXPECT_EQ(s.SharedDbCompact, 0);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("program/I'm CLIENT MACHINE"))));
}

// Without a known program folder the markers are left alone: none is made in (or taken from, or removed
// from) whatever folder the program happens to work in.
TEST_F(SysIniTest, NoProgramFolderWritesNoMarkerIntoTheWorkingFolder)
{
    const QString work = path(QStringLiteral("work"));
    QDir().mkpath(work);
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work));
    // A marker name joined to an empty program folder would be a relative path, which would
    // resolve inside the work folder made above.
    settings::paths().ProgramDir.clear();
    settings::paths().DataBaseDir = QStringLiteral("//server/share/db");
    writeIni(sysinit(), QStringLiteral("[LAN構成ﾃﾞｰﾀﾍﾞｰｽ共有]\n他端末DB使用=0\n"));
    settings::SysIni_Read();
    const QStringList made = QDir(work).entryList(QDir::Files);
    EXPECT_EQ(s.OtherPcDbUse, 1) << "the databases still count as another computer's";

    writeFile(work + QStringLiteral("/Shared DataBase Compact"), "");
    settings::paths().DataBaseDir = path(QStringLiteral("db"));
    settings::SysIni_Read();
    const bool compactKept = QFileInfo::exists(work + QStringLiteral("/Shared DataBase Compact"));
    // The working folder belongs to the whole process, so it is put back before the remaining
    // checks and later tests do not inherit it.
    ASSERT_TRUE(QDir::setCurrent(cwd));

    EXPECT_TRUE(made.isEmpty()) << made.join(u' ').toStdString();
    EXPECT_TRUE(compactKept) << "a file of another folder is not this program's marker";
    EXPECT_EQ(s.SharedDbCompact, 0);
    EXPECT_EQ(s.OtherPcDbUse, 0);
}

TEST_F(SysIniTest, LineThroughAnUnreachableComputerIsNoLink)
{
    // Names under .invalid are reserved and never resolve, so the outcome does not depend on the
    // network the test runs in.
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("OtherPC_MesinitDir"),
                          QStringLiteral("//no-such-host.invalid/data"));
    settings::netPingOptions().useSystemPing = false;
    writeIni(sysinit(), QStringLiteral("[動作条件]\nﾗｲﾝCPU=5\nZEDA(オパシ)廃止=1\n"));
    settings::SysIni_Read();
    EXPECT_FALSE(s.OtherPcReachable);
    EXPECT_EQ(s.LineCpuActive, 0);
    EXPECT_FALSE(s.NoLineLink);
}

TEST_F(SysIniTest, ReachabilityOfTheOtherComputerIsDecidedAtEveryLoad)
{
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("OtherPC_MesinitDir"),
                          path(QStringLiteral("other")));
    bool answers = true;
    // The lambda holds answers by reference, so changing the variable below changes what the same
    // machine object replies at the next load.
    const settings::SysIniMachine machine{.netPing = [&](const QString&) { return answers; }};
    writeIni(sysinit(), QStringLiteral("[動作条件]\nﾗｲﾝCPU=5\nZEDA(オパシ)廃止=1\n"));
    settings::SysIni_Read(machine);
    EXPECT_TRUE(s.OtherPcReachable);

    answers = false;
    // The second load uses mode 4 instead of 5. The true left by the first load must not survive
    // in the shared settings object.
    writeIni(sysinit(), QStringLiteral("[動作条件]\nﾗｲﾝCPU=4\nZEDA(オパシ)廃止=1\n"));
    settings::SysIni_Read(machine);
    EXPECT_FALSE(s.OtherPcReachable);
}

TEST_F(SysIniTest, AnUnsetPrinterIsAskedOfThePrintSystemAtItsFirstUseNotAtTheLoad)
{
    // The print system's default queue, as the printer layer asks it.
    printer::ToolkitQueues& queues = printer::toolkitQueues();
    const printer::ToolkitQueues kept = queues;
    // The queue functions are global and the replacement below refers to local variables, so the
    // originals must return however the test ends.
    const auto restore = qScopeGuard([&] { queues = kept; });
    int asked = 0;
    QString defaultPrinter = QStringLiteral("LASER-5000 PRO");
    queues.defaultQueue = [&] {
        ++asked;
        return defaultPrinter;
    };
    // Three ways of having no printer: the word NotFound, an empty value, and no key at all.
    for (const QString& unset : {QStringLiteral("[動作条件]\nﾌﾟﾘﾝﾀ種別=NotFound\n"),
                                 QStringLiteral("[動作条件]\nﾌﾟﾘﾝﾀ種別=\n"), QString()}) {
        writeIni(sysinit(), unset);
        settings::SysIni_Read();
        EXPECT_EQ(asked, 0) << unset.toStdString();
        EXPECT_EQ(settings::printerNameInUse(), QStringLiteral("LASER-5000 PRO"));
        EXPECT_EQ(settings::printerNameInUse(), QStringLiteral("LASER-5000 PRO"));
        EXPECT_EQ(asked, 1) << "asked once, then kept";
        // Each load forgets the name kept before it, so every round starts counting from zero and
        // expects one new question.
        asked = 0;
    }
    // A printer named in the file stands as it is; without any printer the name is "NotFound".
    writeIni(sysinit(), QStringLiteral("[動作条件]\nﾌﾟﾘﾝﾀ種別=Office\n"));
    settings::SysIni_Read();
    EXPECT_EQ(settings::printerNameInUse(), QStringLiteral("Office"));
    defaultPrinter = QStringLiteral("NotFound");
    writeIni(sysinit(), QString());
    settings::SysIni_Read();
    EXPECT_EQ(settings::printerNameInUse(), QStringLiteral("NotFound"));
    // The count was last reset inside the loop. Office added nothing, so this single question
    // comes from the final load's first use.
    EXPECT_EQ(asked, 1);
}

// Line folders on a share that is not mounted here: nothing is made in the working folder and the old
// work files stay where they are until the share can be reached.
TEST_F(SysIniTest, LineFoldersOnAnUnmountedShareAreNotMadeLocally)
{
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("Line1_SharedDir"),
                          QStringLiteral("\\\\linepc\\share\\Line1\\"));
    writeFile(dataFile(QStringLiteral("TempLinSend/s1.dat")), "s1");
    writeIni(sysinit(), QString());
    // The ping answers yes, so it is the missing share itself, not an unreachable computer, that
    // must keep the folders from being made.
    EXPECT_NO_THROW(settings::SysIni_Read({.netPing = [](const QString&) { return true; }}));
    EXPECT_EQ(s.Line1_SharedDir, QStringLiteral("\\\\linepc\\share\\Line1\\"));
    // Where a backslash is an ordinary character in file names, making this path would leave oddly
    // named entries in the working folder; both possible forms are looked for.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("\\\\linepc")));
    EXPECT_FALSE(
        QFileInfo::exists(QDir::current().filePath(QStringLiteral("\\\\linepc\\share\\Line1\\OA2FA"))));
    EXPECT_EQ(readFile(dataFile(QStringLiteral("TempLinSend/s1.dat"))), QByteArray("s1"));
}

TEST_F(SysIniTest, LineFoldersBesideTheDataFolderAndOldWorkFilesMove)
{
    writeFile(dataFile(QStringLiteral("TempLinSend/s1.dat")), "s1");
    for (const char* f : {"a", "b", "c"})
        writeFile(dataFile(QStringLiteral("LineTempRecv/")) + QString::fromUtf8(f), f);
    writeIni(sysinit(), QString());
    settings::SysIni_Read();
    // With no shared folder in the registry, the load derives one beside the data folder and
    // stores it there.
    EXPECT_EQ(s.Line1_SharedDir, path(QStringLiteral("Line1/")));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("Line1_SharedDir")),
              s.Line1_SharedDir);
    EXPECT_EQ(s.Line1OA2FADir, path(QStringLiteral("Line1/OA2FA/")));
    EXPECT_EQ(readFile(s.Line1OA2FADir + QStringLiteral("s1.dat")), QByteArray("s1"));
    EXPECT_FALSE(QFileInfo::exists(dataFile(QStringLiteral("TempLinSend"))));
    EXPECT_EQ(QDir(s.Line1FA2OADir).entryList(QDir::Files).size(), 3);
    // The send folder must be gone after its file has moved; for the receive folder it is enough
    // that nothing is left in it.
    EXPECT_TRUE(QDir(dataFile(QStringLiteral("LineTempRecv"))).isEmpty());
    EXPECT_EQ(markerState().Line1_SharedDir, s.Line1_SharedDir);
}

TEST_F(SysIniTest, FailedNetworkDriveRunsStandAloneInMemoryOnly)
{
    registry::SaveSetting(QStringLiteral("Map"), QStringLiteral("MapDrive"), QStringLiteral("Z:"));
    registry::SaveSetting(QStringLiteral("Map"), QStringLiteral("NetResource"),
                          QStringLiteral("\\\\nohost.invalid\\share"));
    // Kind 2 with the name ABC would normally put the link into the caption, so its absence below
    // shows that the failed drive switched the link off.
    writeIni(sysinit(),
             QStringLiteral("[動作条件]\n接続CPU=3\n受注No.桁数=6\n接続ｼｽﾃﾑ名=ABC\n接続CPU種類=2\n"));
    settings::SysIni_Read();
    EXPECT_EQ(s.LinkCpu(), 0);
    EXPECT_EQ(s.OrderNoDigits(), 0);
    EXPECT_EQ(s.OrderNoTitleLong(), QStringLiteral("受注番号"));
    EXPECT_EQ(op("接続CPU"), QStringLiteral("3")); // the file keeps the link for when the drive is back
    EXPECT_FALSE(s.MainCaption.contains(QStringLiteral("接続")));
}

} // namespace
} // namespace lm::test
