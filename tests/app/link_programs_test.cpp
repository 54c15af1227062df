// The companion programs: the alignment program's link folders re-targeting the lines, its start and
// close, and the photo program's link file, vehicle data files and windows over the main window. The
// desktop's windows are played by a small stand-in that reacts to the link file as the photo program would.
#include "app_fixture.h"

#include "base/line_markers.h"
#include "lmstool/link_programs.h"
#include "platform/ini/ini_file.h"
#include "platform/registry/registry.h"
#include "settings/mesinit_settings.h"
#include "settings/sysinit_settings.h"

#include <QPointer>
#include <QSet>

namespace lm::test::link_programs_test
{
namespace
{

using namespace Qt::StringLiterals;

using lm::kAlignCaption;
using lm::kPhotoCameraCaption;
using lm::kPhotoPreviewCaption;
using lm::kPhotoSettingsCaption;

// The windows of the companion programs as the desktop would show them.
struct Desktop {
    QSet<QString> open;
    QStringList started, closed, topMost;
    QString linkage;              // Linkage.ini of the photo program (empty: not reacting)
    int pollsUntilUserCloses = 2; // a window shown over the minimised main window is closed after this
    int polls = 0;
    QPointer<QWidget> mainWindow; // the window the photo program's windows lie over

    lm::CompanionWindows windows()
    {
        lm::CompanionWindows w;
        w.exists = [this](const QString& caption) {
            react();
            return open.contains(caption);
        };
        w.requestClose = [this](const QString& caption) {
            closed << caption;
            open.remove(caption);
        };
        w.makeTopMost = [this](const QString& caption) { topMost << caption; };
        w.start = [this](const QString& program, bool focus) {
            started << QFileInfo(program).fileName() + (focus ? QStringLiteral("+focus") : QString());
            open << (program.endsWith(QStringLiteral("SlipDiagReport")) ? kAlignCaption
                                                                        : kPhotoCameraCaption);
        };
        return w;
    }
    // The photo program shows the window of the command in its link file; the user closes a window that
    // is in front of the minimised main window after a few looks.
    void react()
    {
        const int cmd = linkage.isEmpty() ? 0 : ini::GetPrivateProfileInt(u"連携"_s, u"cmd"_s, 0, linkage);
        if (cmd == 2 && open.contains(kPhotoCameraCaption))
            open << kPhotoPreviewCaption;
        if (cmd == 3 && open.contains(kPhotoCameraCaption))
            open << kPhotoSettingsCaption;
        QWidget* main = mainWindow;
        if (main && main->isMinimized() && !topMost.isEmpty() && ++polls >= pollsUntilUserCloses) {
            open.remove(topMost.last());
            // The link file is consumed: the window does not come back.
            if (!linkage.isEmpty() && QFile::exists(linkage))
                ini::WritePrivateProfileString(u"連携"_s, u"cmd"_s, u"0"_s, linkage);
        }
    }
};

// The vehicle texts of the record-book screen: only the inspectors.
lm::PhotoVehicle inspectors(const QString& names)
{
    lm::PhotoVehicle v;
    v.検査員 = names;
    return v;
}

class LinkProgramTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        lm::linkProgState().reset();
        lm::linkProgState().AlignDriveRoot = path(u"drive"_s);
        lm::linkProgState().PollSeconds = 0.01;
        desktop.mainWindow = main.get();
        // The desktop's windows as the main window is handed them; its moves are the window's own.
        main->links().Companions.windows = desktop.windows();
        markerState().reset();
        runState().StartingUp = false;
        runState().TerminalName = u"PC01"_s;
    }
    void TearDown() override
    {
        lm::linkProgState().reset();
        markerState().reset();
        AppTest::TearDown();
    }
    // What the links of the main window reach: the stand-in desktop and the window itself.
    const lm::CompanionPorts& companions() const { return main->links().Companions; }

    // ---- the alignment program
    QString alignData() const { return path(u"drive/SlipData"_s); }
    void installAlignment(bool withProgram = true)
    {
        QDir().mkpath(path(u"drive/SlipLink"_s));
        QDir().mkpath(path(u"lmlink"_s));
        QDir().mkpath(path(u"zeda"_s));
        QDir().mkpath(alignData());
        if (withProgram)
            touch(path(u"drive/SlipLink/SlipDiagReport"_s));
        ini::WritePrivateProfileString(u"Path"_s, u"Data"_s, alignData(),
                                       path(u"drive/SlipLink/PROGRAM.ini"_s));
        const QString setting = alignData() + u"/Setting.ini"_s;
        ini::WritePrivateProfileString(u"連携設定"_s, u"LMLinkFolder"_s, path(u"lmlink/"_s), setting);
        ini::WritePrivateProfileString(u"連携設定"_s, u"ZEDALinkFolder"_s, path(u"zeda/"_s), setting);
    }
    // Both lines on their ZEDA folders, with this terminal's markers there.
    void linesOn(const QString& line1, const QString& line2)
    {
        settings::SysIniSettings& s = settings::sysIni();
        s.Line1_SharedDir = line1;
        s.Line2_SharedDir = line2;
        registry::SaveSetting(u"Path"_s, u"Line1_SharedDir"_s, line1);
        registry::SaveSetting(u"Path"_s, u"Line2_SharedDir"_s, line2);
        MarkerState& m = markerState();
        m.LineCpu = 4;
        m.LineConnectMode = 1;
        m.Line1_SharedDir = line1;
        m.Line2_SharedDir = line2;
        m.ProgramDir = path(u"program/"_s);
        m.TerminalName = u"PC01"_s;
        QDir().mkpath(line1);
        QDir().mkpath(line2);
        AccessProhibit_Paths();
        AccessProhibit_Write();
    }
    static void touch(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    // ---- the photo program
    QString photoDir() const { return path(u"photo"_s); }
    void installPhoto()
    {
        QDir().mkpath(photoDir() + u"/INI"_s);
        touch(photoDir() + u"/LM-Photo"_s);
        settings::sysIni().PhotoExePath = photoDir() + u"/LM-Photo"_s;
        const QString ini = photoDir() + u"/INI/LM-Photo.ini"_s;
        ini::WritePrivateProfileString(u"ファイル保存場所"_s, u"写真"_s, path(u"pictures"_s), ini);
        ini::WritePrivateProfileString(u"ファイル保存場所"_s, u"車両データ"_s, path(u"cars"_s), ini);
        ini::WritePrivateProfileString(u"ファイル保存場所"_s, u"LM連携ファイル"_s, path(u"link"_s), ini);
        QDir().mkpath(path(u"cars"_s));
        QDir().mkpath(path(u"link"_s));
        desktop.linkage = linkage();
    }
    QString linkage() const { return path(u"link/Linkage.ini"_s); }
    QString linkKey(const QString& section, const QString& key) const
    {
        return ini::GetPrivateProfileString(section, key, u"<none>"_s, linkage());
    }

    Desktop desktop;
    inline static const QString kRegText = u"品川＿＿ 500 さ 1234"_s;
};

// ---- the alignment program ----------------------------------------------------------------------------

TEST_F(LinkProgramTest, StartUpReadsTheLinkFoldersEvenWithoutTheProgramAndChangesNoLine)
{
    installAlignment(false);
    linesOn(path(u"line1/"_s), path(u"line2/"_s));
    runState().StartingUp = true;
    lm::LinkProg_Alignment(companions(), 0, 0, false, 1, false);
    EXPECT_EQ(lm::linkProgState().AlignFA2OADir, path(u"zeda/FA2OA/"_s));
    EXPECT_EQ(registry::GetSetting(u"Path"_s, u"Line1_SharedDir"_s), path(u"line1/"_s));
    EXPECT_TRUE(desktop.started.isEmpty());
}

TEST_F(LinkProgramTest, DiagnosisOnForLineTwoRoutesItThroughTheLinkFolderAndStartsTheProgram)
{
    installAlignment();
    linesOn(path(u"line1/"_s), path(u"line2/"_s));
    const QString oldMarker = path(u"line2/AccessProhibit.ini"_s);
    ASSERT_TRUE(QFile::exists(oldMarker));

    lm::linkProgState().SstDiagLine2 = 1;
    lm::LinkProg_Alignment(companions(), 0, 1, true, 2, false);
    EXPECT_FALSE(QFile::exists(oldMarker)); // this terminal's markers go before the line moves
    EXPECT_EQ(registry::GetSetting(u"Path"_s, u"Line2_SharedDir"_s), path(u"lmlink/"_s));
    EXPECT_EQ(settings::sysIni().Line2_SharedDir, path(u"lmlink/"_s));
    EXPECT_EQ(settings::sysIni().Line2FA2OADir, path(u"lmlink/FA2OA/"_s));
    EXPECT_EQ(markerState().ProhibitPath[1], path(u"lmlink/AccessProhibit.ini"_s));
    EXPECT_EQ(settings::sysIni().Line1_SharedDir, path(u"line1/"_s));
    EXPECT_EQ(desktop.started, QStringList{u"SlipDiagReport+focus"_s});

    // Open already: not started twice.
    lm::LinkProg_Alignment(companions(), 0, 1, true, 2, false);
    EXPECT_EQ(desktop.started.size(), 1);
}

TEST_F(LinkProgramTest, DiagnosisOffForOneLineKeepsTheProgramForTheOtherAndCloseEndsItWhenNoneUsesIt)
{
    installAlignment();
    linesOn(path(u"lmlink/"_s), path(u"lmlink/"_s));
    desktop.open << kAlignCaption;
    lm::linkProgState().SstDiagLine2 = 1;
    lm::LinkProg_Alignment(companions(), 1, 0, true, 1, false); // line 1 switched off
    EXPECT_EQ(registry::GetSetting(u"Path"_s, u"Line1_SharedDir"_s), path(u"zeda/"_s));
    EXPECT_EQ(settings::sysIni().Line1OA2FADir, path(u"zeda/OA2FA/"_s));
    EXPECT_TRUE(desktop.closed.isEmpty());

    lm::linkProgState().SstDiagLine2 = 0;
    lm::LinkProg_Alignment(companions(), 1, 0, true, 2, false);
    EXPECT_EQ(desktop.closed, QStringList{kAlignCaption});
    EXPECT_EQ(registry::GetSetting(u"Path"_s, u"Line2_SharedDir"_s), path(u"zeda/"_s));
}

// The link folders come from the companion's settings file: one that is no folder here is not adopted.
TEST_F(LinkProgramTest, ALinkFolderThatIsNoFolderHereLeavesTheLineAlone)
{
    installAlignment();
    linesOn(path(u"line1/"_s), path(u"line2/"_s));
    const QString setting = alignData() + u"/Setting.ini"_s;
    ini::WritePrivateProfileString(u"連携設定"_s, u"LMLinkFolder"_s, path(u"nowhere/"_s), setting);
    ini::WritePrivateProfileString(u"連携設定"_s, u"ZEDALinkFolder"_s, u"\\\\nohost\\share\\"_s, setting);
    lm::linkProgState().SstDiagLine2 = 1;
    lm::LinkProg_Alignment(companions(), 0, 1, true, 2, false);
    lm::LinkProg_Alignment(companions(), 1, 0, true, 1, false);
    EXPECT_EQ(registry::GetSetting(u"Path"_s, u"Line1_SharedDir"_s), path(u"line1/"_s));
    EXPECT_EQ(registry::GetSetting(u"Path"_s, u"Line2_SharedDir"_s), path(u"line2/"_s));
    EXPECT_TRUE(QFile::exists(path(u"line2/AccessProhibit.ini"_s))); // nothing moved, the marker stays
}

TEST_F(LinkProgramTest, AFolderDifferingOnlyInCaseOrItsLastSeparatorChangesNothing)
{
    installAlignment(); // ZEDALinkFolder ".../zeda/"
    linesOn(path(u"ZEDA"_s), path(u"line2/"_s));
    lm::LinkProg_Alignment(companions(), 1, 0, true, 1, false);
    EXPECT_EQ(registry::GetSetting(u"Path"_s, u"Line1_SharedDir"_s), path(u"ZEDA"_s));
    EXPECT_TRUE(QFile::exists(path(u"ZEDA/AccessProhibit.ini"_s))); // nothing moved, so the marker stays
}

TEST_F(LinkProgramTest, ARestartClosesAndStartsTheProgramAgain)
{
    installAlignment();
    linesOn(path(u"zeda/"_s), path(u"line2/"_s));
    desktop.open << kAlignCaption;
    lm::linkProgState().SstDiagLine1 = 1;
    lm::LinkProg_Alignment(companions(), 1, 0, true, 1, true);
    EXPECT_EQ(desktop.closed, QStringList{kAlignCaption});
    EXPECT_EQ(desktop.started, QStringList{u"SlipDiagReport+focus"_s});
}

// ---- the photo program --------------------------------------------------------------------------------

TEST_F(LinkProgramTest, PrintPreviewOfAVehicleShowsItsRegistrationOverTheMinimisedMainWindow)
{
    installPhoto();
    main->show();
    lm::LinkProg_Photo(companions(), 2, kCarId);
    EXPECT_EQ(desktop.started, QStringList{u"LM-Photo"_s}); // started without taking the focus
    EXPECT_EQ(linkKey(u"車両データ"_s, u"登録番号"_s), kRegText);
    EXPECT_EQ(desktop.topMost, QStringList{kPhotoPreviewCaption});
    EXPECT_FALSE(desktop.open.contains(kPhotoPreviewCaption)); // waited until the user closed it
    EXPECT_TRUE(main->isMaximized());
}

TEST_F(LinkProgramTest, SettingsScreenAlreadyOpenIsBroughtToTheTopWithoutALinkCommand)
{
    installPhoto();
    desktop.open << kPhotoCameraCaption << kPhotoSettingsCaption;
    main->show();
    lm::LinkProg_Photo(companions(), 3, QString());
    EXPECT_FALSE(QFile::exists(linkage()));
    EXPECT_EQ(desktop.topMost, QStringList{kPhotoSettingsCaption});
    EXPECT_FALSE(desktop.open.contains(kPhotoSettingsCaption));
    EXPECT_TRUE(desktop.started.isEmpty());

    // Not open: the command asks the program for it.
    lm::LinkProg_Photo(companions(), 3, QString());
    EXPECT_EQ(linkKey(u"連携"_s, u"cmd"_s), u"0"_s); // written as 3, consumed by the program
    EXPECT_EQ(desktop.topMost.size(), 2);
}

TEST_F(LinkProgramTest, ClearLeavesCommandOneAndAnEmptyRegistration)
{
    installPhoto();
    lm::LinkProg_Photo(companions(), 1, QString());
    EXPECT_EQ(linkKey(u"連携"_s, u"cmd"_s), u"1"_s);
    EXPECT_EQ(linkKey(u"車両データ"_s, u"登録番号"_s), QString());
}

TEST_F(LinkProgramTest, VehicleDataFullOrOnlyTheGivenTexts)
{
    installPhoto();
    lm::PhotoVehicle v{u"プリウス"_s, u"山田"_s,  u"東京都"_s, u"2020/4"_s,
                       u"普通"_s,     u"ZVW50"_s, u"12000"_s,  QString()};
    lm::LinkProg_Photo(companions(), 4, kCarId, v, true);
    const QString file = path(u"cars/"_s) + kRegText + u".ini"_s;
    auto key = [&](const char* section, const char* k) {
        return ini::GetPrivateProfileString(QString::fromUtf8(section), QString::fromUtf8(k), u"<none>"_s,
                                            file);
    };
    EXPECT_EQ(key("車両データ", "登録番号"), kRegText);
    EXPECT_EQ(key("車両データ", "年式"), u"2020/4"_s);
    EXPECT_EQ(key("汎用データ", "撮影日時"), QString());
    EXPECT_EQ(key("汎用データ", "メモ"), QString());

    lm::LinkProg_Photo(companions(), 4, kCarId, inspectors(u"佐藤,鈴木"_s), false);
    EXPECT_EQ(key("汎用データ", "検査員"), u"佐藤,鈴木"_s);
    EXPECT_EQ(key("車両データ", "車種"), u"プリウス"_s); // the others stay as they were
    EXPECT_EQ(key("車両データ", "走行距離"), u"12000"_s);
    EXPECT_FALSE(QFile::exists(linkage())); // the vehicle data never touch the link file
}

// A user's name the vehicle file cannot hold refuses it, and the vehicle's earlier file (with the previous
// user) goes in the same step: the photo program never shows the previous user beside this job. Told.
TEST_F(LinkProgramTest, AVehicleFileThatCannotHoldTheNameLeavesNoEarlierFileAndIsTold)
{
    installPhoto();
    lm::PhotoVehicle v{u"プリウス"_s, u"見本　花子"_s, u"東京都"_s, u"2020/4"_s,
                       u"普通"_s,     u"ZVW50"_s,      u"12000"_s,  QString()};
    lm::LinkProg_Photo(companions(), 4, kCarId, v, true);
    const QString file = path(u"cars/"_s) + kRegText + u".ini"_s;
    ASSERT_TRUE(QFile::exists(file));
    prompter.asked.clear();
    v.名前 = u"𠮷田　太郎"_s;
    lm::LinkProg_Photo(companions(), 4, kCarId, v, true);
    EXPECT_FALSE(QFile::exists(file));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.startsWith(u"『名前』の「𠮷」(U+20BB7)は"_s))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(prompter.last().text.endsWith(u"は削除しました｡"_s)) << prompter.last().text.toStdString();
}

// An inspector's name CP932 cannot hold refuses the vehicle's file of a partial write too, and the clerk is
// told what the photo program was not handed.
TEST_F(LinkProgramTest, AVehicleFileThatCannotBeWrittenIsTold)
{
    installPhoto();
    lm::LinkProg_Photo(companions(), 4, kCarId, inspectors(u"𠮷田"_s), false);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, u"写真プログラム連携"_s);
    EXPECT_TRUE(prompter.last().text.contains(u"𠮷"_s)) << prompter.last().text.toStdString();
    EXPECT_TRUE(prompter.last().text.contains(u"写真プログラムへは渡していません｡"_s));
}

TEST_F(LinkProgramTest, WithoutItsSettingsFileNothingIsWrittenAnywhere)
{
    installPhoto();
    QFile::remove(photoDir() + u"/INI/LM-Photo.ini"_s);
    const QString cwd = QDir::currentPath();
    QDir::setCurrent(path(u"data"_s));
    lm::LinkProg_Photo(companions(), 1, QString());
    lm::LinkProg_Photo(companions(), 4, kCarId, inspectors(u"佐藤"_s), false);
    QDir::setCurrent(cwd);
    EXPECT_FALSE(QFile::exists(path(u"data/Linkage.ini"_s)));
    EXPECT_TRUE(QDir(path(u"data"_s)).entryList({u"*品川*"_s}).isEmpty());
    EXPECT_FALSE(QFile::exists(linkage()));
}

TEST_F(LinkProgramTest, APreviewThatNeverAppearsIsReportedAndTheMainWindowStays)
{
    installPhoto();
    desktop.linkage.clear(); // the program shows its camera but never the preview
    lm::linkProgState().PhotoWindowWaitSeconds = 0.2;
    main->show();
    lm::LinkProg_Photo(companions(), 2, kCarId);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, u"車両写真"_s);
    EXPECT_FALSE(main->isMinimized());
}

TEST_F(LinkProgramTest, ANotInstalledPhotoProgramIsNeitherStartedNorWaitedFor)
{
    settings::sysIni().PhotoExePath.clear();
    lm::LinkProg_Photo(companions(), 0, QString());
    lm::LinkProg_Photo(companions(), 2, kCarId);
    EXPECT_TRUE(desktop.started.isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Each line's side-slip diagnosis switch is taken as its settings file is read: line 2's only when the
// second line is on.
TEST_F(LinkProgramTest, DiagnosisSwitchesComeFromEachLinesSettingsFile)
{
    const QString section = u"ｻｲﾄﾞｽﾘｯﾌﾟ"_s, key = u"SST診断機能"_s;
    ini::WritePrivateProfileString(section, key, u"0"_s, dataFile(u"MESINIT.ini"_s));
    ini::WritePrivateProfileString(section, key, u"1"_s, dataFile(u"MESINIT1.ini"_s));
    for (const auto& [secondLine, line2] : {std::pair{u"1"_s, 1}, std::pair{u"0"_s, 0}}) {
        ini::WritePrivateProfileString(u"動作条件"_s, u"検査ライン×2"_s, secondLine,
                                       dataFile(u"SYSINIT.ini"_s));
        lm::loadSettingsWithDiagnosisSwitches();
        EXPECT_EQ(lm::linkProgState().SstDiagLine1, 0);
        EXPECT_EQ(lm::linkProgState().SstDiagLine2, line2) << secondLine.toStdString();
        EXPECT_EQ(settings::mesIni().SstDiagnosis, 0); // line 1's settings stay in memory
    }
}

} // namespace
} // namespace lm::test::link_programs_test
