#include "base/config_paths.h"
#include "base/files.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "support/vb_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

using namespace lm;
using lm::test::vbErrorOf;
using lm::test::writeFile;

namespace
{

class FilesTest : public lm::test::TestEnv
{
};

TEST_F(FilesTest, SwitchFileKeepsAnExistingState)
{
    struct Case {
        bool onBefore, offBefore, on;
        bool onAfter, offAfter;
    } cases[] = {
        {false, false, true, true, false}, {false, false, false, false, true},
        {true, true, false, true, false},  {false, true, true, false, true},
        {true, false, false, true, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString on = path(QStringLiteral("BTロック前輪%1.ini").arg(++n));
        const QString off = on.left(on.size() - 1) + QLatin1Char('_');
        if (c.onBefore)
            writeFile(on, "1");
        if (c.offBefore)
            writeFile(off, "0");
        FlagFile_Set(on, c.on);
        EXPECT_EQ(QFileInfo::exists(on), c.onAfter) << n;
        EXPECT_EQ(QFileInfo::exists(off), c.offAfter) << n;
    }
}

TEST_F(FilesTest, FileTimeIsLocalToTheSecondOrTheZeroFileTime)
{
    const QString f = path(QStringLiteral("x.dat"));
    writeFile(f, "x");
    const QDateTime written(QDate(2024, 5, 1), QTime(8, 30, 15, 600));
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    file.close();
    EXPECT_EQ(File_GetTime(f), QDateTime(QDate(2024, 5, 1), QTime(8, 30, 15)));
    EXPECT_EQ(File_GetTime(path(QStringLiteral("missing.dat"))),
              QDateTime(QDate(1601, 1, 1), QTime(0, 0), QTimeZone::utc()).toLocalTime());
}

TEST_F(FilesTest, HostNameOfLocalPathIsThisComputer)
{
    EXPECT_EQ(Path_HostName(path(QStringLiteral("db"))), QStringLiteral("PC01"));
    EXPECT_EQ(Path_HostName(QStringLiteral("\\\\SRV1\\share\\x")), QStringLiteral("SRV1"));
}

TEST_F(FilesTest, CreatePathMakesEveryFolderUpToTheLastSeparator)
{
    Dir_CreatePath(path(QStringLiteral("a/b\\c/")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("a/b/c"))).isDir());
    Dir_CreatePath(path(QStringLiteral("d/e")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("d"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("d/e"))));

    writeFile(path(QStringLiteral("file")), "x");
    EXPECT_EQ(vbErrorOf([&] { Dir_CreatePath(path(QStringLiteral("file/sub/"))); }), ErrPathFileAccess);
    EXPECT_EQ(vbErrorOf([] { Dir_CreatePath(QStringLiteral("\\\\NOSUCHSRV\\share\\dir\\")); }),
              ErrPathNotFound);
}

// FolderMake on a workshop's drive letter: D: stands for the volume mounted at a folder named "d".
TEST_F(FilesTest, FolderMakeCreatesEveryLevelOfADrivePathAndKeepsTheWorkingFolder)
{
    QDir().mkpath(path(QStringLiteral("vol/d")));
    env::setMountSource([this] {
        return QList<cfgpath::Mount>{
            {QStringLiteral("/dev/sdb1"), path(QStringLiteral("vol/d")), QStringLiteral("ext4")}};
    });
    const QString before = QDir::currentPath();
    EXPECT_TRUE(FolderMake(QStringLiteral("D:\\A\\B")));
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("vol/d/A/B"))).isDir());
    EXPECT_TRUE(FolderMake(QStringLiteral("D:\\A\\B\\"))); // every level there already
    EXPECT_EQ(QDir::currentPath(), before);

    // A level that cannot be made stops the walk: the levels below it are not tried.
    writeFile(path(QStringLiteral("vol/d/F")), "x");
    EXPECT_FALSE(FolderMake(QStringLiteral("D:\\F\\G")));
    EXPECT_FALSE(FolderMake(QStringLiteral("E:\\A"))); // no volume for E:
    EXPECT_FALSE(FolderMake(QStringLiteral("\\\\NOSUCHSRV\\share\\dir")));
    EXPECT_EQ(QDir::currentPath(), before);
    env::setMountSource({});
}

QString helperProgram(const QString& name)
{
    const QString dir = qEnvironmentVariable("LM_TEST_HELPER_DIR");
    return dir.isEmpty()
               ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("helpers/") + name)
               : QDir(dir).filePath(name);
}

TEST_F(FilesTest, FileVersionOfOurProgramFiles)
{
    EXPECT_EQ(FileVersion_Get(helperProgram(QStringLiteral("lm_versioned_program"))),
              QStringLiteral("3.02.0002"));

    // Markers are put together at run time so that this test program itself carries none.
    auto marker = [](const char* v) { return QByteArray("\x01LMFILE") + "VERSION=" + v + "\x02"; };
    struct Case {
        QByteArray bytes;
        const char* version;
    } cases[] = {
        {QByteArray("MZ\0", 3) + marker("9.9") + ".." + marker("1.13.0.35"), "1.13.0035"},
        {marker("0.5.0.1"), ".05.0001"},
        {marker("12.345.6.7"), "12.345.0007"},
    };
    for (const Case& c : cases) {
        writeFile(path(QStringLiteral("prog")), c.bytes);
        EXPECT_EQ(FileVersion_Get(path(QStringLiteral("prog"))), QString::fromUtf8(c.version));
    }
    // A program without a marker (this test program holds the scanner, not a marker) is an error.
    EXPECT_EQ(vbErrorOf([] { FileVersion_Get(QCoreApplication::applicationFilePath()); }),
              vb::ErrInvalidCall);
    EXPECT_EQ(vbErrorOf([&] { FileVersion_Get(path(QStringLiteral("missing"))); }), ErrFileNotFound);
}

class NetDriveTest : public lm::test::RegistryEnv
{
protected:
    void map(const QString& drive, const QString& share)
    {
        registry::SaveSetting(QStringLiteral("Map"), QStringLiteral("MapDrive"), drive);
        registry::SaveSetting(QStringLiteral("Map"), QStringLiteral("NetResource"), share);
    }
    lm::test::ScriptedPrompter prompter;
};

TEST_F(NetDriveTest, NoShareConfiguredOrAMountedShareIsFine)
{
    EXPECT_TRUE(NetDrive_Map());
    map(QStringLiteral("Z:"), QStringLiteral("(none)"));
    EXPECT_TRUE(NetDrive_Map());
    map(QStringLiteral("Z:"), tmp.path());
    EXPECT_TRUE(NetDrive_Map());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(NetDriveTest, UnreachableShareIsReportedOnce)
{
    map(QStringLiteral("Z:"), QStringLiteral("\\\\NOSUCHSRV\\lumesta"));
    EXPECT_FALSE(NetDrive_Map());
    ASSERT_EQ(prompter.asked.size(), 1);
    const MessageRequest& m = prompter.last();
    EXPECT_EQ(m.title, QStringLiteral("ﾈｯﾄﾜｰｸﾄﾞﾗｲﾌﾞﾏｯﾋﾟﾝｸﾞ"));
    EXPECT_EQ(m.icon, IconCritical);
    const QStringList lines = m.text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 10);
    EXPECT_EQ(lines.first(), QStringLiteral("53:接続先のｺﾝﾋﾟｭｰﾀが見つかりません｡"));
    EXPECT_EQ(lines.last(), QStringLiteral("接続先が起動してからﾙﾒｽﾀｼｽﾃﾑを再起動して下さい｡"));
}

TEST_F(NetDriveTest, MappedDriveLetterStandsForItsShare)
{
    map(QStringLiteral("Z:"), QStringLiteral("\\\\NAS2\\lumesta\\"));
    EXPECT_EQ(Path_HostName(QStringLiteral("z:\\DB\\インデックス.mdb")), QStringLiteral("NAS2"));
    EXPECT_EQ(Path_HostName(QStringLiteral("Y:\\DB")), QStringLiteral("PC01"));
    EXPECT_EQ(cfgpath::toLocal(QStringLiteral("Z:\\DB")), QString()); // the share is not mounted here
    EXPECT_EQ(vbErrorOf([] { Dir_CreatePath(QStringLiteral("Z:\\DB\\")); }), ErrPathNotFound);
}

TEST_F(FilesTest, NamesFromDataStayInsideTheirFolder)
{
    for (const char* name : {"品川　　 500 さ 1234.csv", "ABC-123 45.txt", "中古新規 0001.csv", "a.b.png"})
        EXPECT_TRUE(FileName_IsSafe(QString::fromUtf8(name))) << name;
    for (const char* name : {"",
                             ".",
                             "..",
                             "../evil.csv",
                             "..\\evil.csv",
                             "a/b.csv",
                             "a\\b.csv",
                             "C:x.csv",
                             "*.csv",
                             "a?.csv",
                             "a<b",
                             "a>b",
                             "a|b",
                             "a\"b",
                             "tab\there",
                             "nl\nx",
                             "del\x7f",
                             "   ",
                             "   .csv",
                             "\u3000.csv",
                             ".csv",
                             "a.csv ",
                             "a.csv.",
                             "a.csv\u3000",
                             "x\u202Ecsv.exe",
                             "a\u200Bb.csv",
                             "a\uFEFF.csv"})
        EXPECT_FALSE(FileName_IsSafe(QString::fromUtf8(name))) << name;

    lm::test::ScriptedPrompter prompter;
    EXPECT_FALSE(FileName_Check(QStringLiteral("../x.csv"), QStringLiteral("T")));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("T"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("\"../x.csv\"は使えないファイル名です｡"));
    EXPECT_TRUE(FileName_Check(QStringLiteral("x.csv"), QStringLiteral("T")));
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(FilesTest, AWholeFileReplacesTheOldOneOrNothingChanges)
{
    const QString file = path(QStringLiteral("line.csv"));
    writeFile(file, "old line\r\n");
    ASSERT_TRUE(File_SaveWhole(file, "new\r\n"));
    EXPECT_EQ(lm::test::readFile(file), "new\r\n");
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList{QStringLiteral("line.csv")});
    // A folder that does not exist: false, and nothing is left behind.
    EXPECT_FALSE(File_SaveWhole(path(QStringLiteral("missing/line.csv")), "x"));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
}

// A folder's files by a wildcard name are the ones QDir's name filter lists (any letter case, no folders,
// no hidden files, a link counted by what it names), from one pass over the folder; a folder holds such a
// file where that list is not empty.
TEST_F(FilesTest, FolderFilesByAWildcardAreTheOnesQDirLists)
{
    const QString dir = path(QStringLiteral("listed"));
    ASSERT_TRUE(QDir().mkpath(dir + QStringLiteral("/社内folder.ini")));
    for (const char* name :
         {"社内A4.ini", "社内b5.INI", "社内.ini", "x社内A4.ini", "社内A4.ini.bak", ".社内hidden.ini",
          "記録簿(別表5)1.txt", "記録簿(別表5).txt", "記録簿(二輪)1.txt", "TcpCom.1", "tcpcom.2",
          "Wsk20260101.log", "wsk.LOG", "a.mdb", "b.MDB", "ab", "ａ1.txt", "Ａ2.txt"})
        writeFile(dir + u'/' + QString::fromUtf8(name), "x");
    ASSERT_TRUE(QFile::link(dir + QStringLiteral("/a.mdb"), dir + QStringLiteral("/社内link.ini")));
    ASSERT_TRUE(QFile::link(dir + QStringLiteral("/gone"), dir + QStringLiteral("/社内gone.ini")));
    for (const char* pattern : {"社内*.ini", "記録簿(別表5)*.txt", "TcpCom.*", "Wsk*.log", "*.mdb", "a?", "*",
                                "*b*", "社内?4.ini", "none*", "Ａ*.txt", "wsk*", "社内folder*"}) {
        const QString p = QString::fromUtf8(pattern);
        QStringList listed = Folder_Files(dir, p);
        QStringList byQDir = QDir(dir).entryList({p}, QDir::Files);
        listed.sort();
        byQDir.sort();
        EXPECT_EQ(listed, byQDir) << pattern;
        EXPECT_EQ(Folder_HasFile(dir, p), !byQDir.isEmpty()) << pattern;
    }
    EXPECT_TRUE(Folder_Files(path(QStringLiteral("missing")), QStringLiteral("*")).isEmpty());
    EXPECT_FALSE(Folder_HasFile(path(QStringLiteral("missing")), QStringLiteral("*")));
}

} // namespace
