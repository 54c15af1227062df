// The issue register's print position: the host's PRTINIT.ini and the one writer of both files.
#include "settings_fixture.h"

#include "settings/register_position.h"

#include "support/processes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

namespace lm::test
{
namespace
{

class RegisterPositionTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        settings::prtIni().cond2 = settings::SectionValues(69);
        // The host's installation: its databases in "DataBase", its settings in "Data" beside them.
        settings::paths().DataBaseDir = path(QStringLiteral("host/DataBase"));
        QDir().mkpath(path(QStringLiteral("host/Data")));
        writeIni(hostFile(), QStringLiteral("[印字条件2]\n台帳POS名=F-610\n前回印字行=7\n"));
    }
    QString hostFile() const { return path(QStringLiteral("host/Data/PRTINIT.ini")); }
    QString localFile() const { return dataFile(QStringLiteral("PRTINIT.ini")); }
};

TEST_F(RegisterPositionTest, HostFileOnlyForAWorkstationUsingAnotherPcsDatabases)
{
    EXPECT_TRUE(settings::RegisterPosition_HostPath().isEmpty());
    settings::sysIni().OtherPcDbUse = 1;
    EXPECT_EQ(settings::RegisterPosition_HostPath(), hostFile());
    // A folder not named DATABASE is the folder itself.
    settings::paths().DataBaseDir = path(QStringLiteral("shared"));
    EXPECT_EQ(settings::RegisterPosition_HostPath(), path(QStringLiteral("shared/PRTINIT.ini")));
}

TEST_F(RegisterPositionTest, WriterKeepsBothFilesAndMemoryInStep)
{
    settings::sysIni().OtherPcDbUse = 1;
    EXPECT_EQ(settings::RegisterPosition_Read(hostFile()).row, 7);
    ASSERT_TRUE(settings::RegisterPosition_Write({1, 20, 123456}));
    for (const QString& f : {localFile(), hostFile()}) {
        SCOPED_TRACE(f.toStdString());
        const settings::RegisterPosition p = settings::RegisterPosition_Read(f);
        EXPECT_EQ(p.side, 1);
        EXPECT_EQ(p.row, 20);
        EXPECT_EQ(p.lastNo, 123456);
    }
    EXPECT_EQ(readKey(hostFile(), QStringLiteral("印字条件2"), QStringLiteral("台帳POS名")),
              QStringLiteral("F-610"));
    EXPECT_EQ(settings::prtIni().cond2.I[settings::prtinit::c2::kLastNumber], 123456);

    // Without a side (the number reset) the side stays as it was.
    ASSERT_TRUE(settings::RegisterPosition_Write({std::nullopt, 0, 0}));
    const settings::RegisterPosition p = settings::RegisterPosition_Read(hostFile());
    EXPECT_EQ(p.side, 1);
    EXPECT_EQ(p.row, 0);
    EXPECT_EQ(p.lastNo, 0);
}

TEST_F(RegisterPositionTest, AHostFileThatCannotBeWrittenIsReportedAndNeitherFileChanges)
{
    settings::sysIni().OtherPcDbUse = 1;
    settings::paths().DataBaseDir = path(QStringLiteral("gone/DataBase"));
    EXPECT_FALSE(settings::RegisterPosition_Write({0, 3, 5}));
    EXPECT_EQ(settings::RegisterPosition_Read(localFile()).row, 0);
}

TEST_F(RegisterPositionTest, AdvanceFromAPositionTheFileNoLongerHoldsWritesNothing)
{
    settings::sysIni().OtherPcDbUse = 1;
    // This run read row 7 of number 0; another workstation printed up to number 12 on row 12 meanwhile.
    const settings::RegisterPosition read = settings::RegisterPosition_Read(hostFile());
    ASSERT_TRUE(settings::RegisterPosition_Write({0, 12, 12}));
    const settings::PositionUpdate u = settings::RegisterPosition_Advance(read, {0, 9, 2});
    EXPECT_EQ(u.result, settings::PositionResult::Moved);
    EXPECT_EQ(u.stored.lastNo, 12);
    for (const QString& f : {localFile(), hostFile()})
        EXPECT_EQ(settings::RegisterPosition_Read(f).lastNo, 12) << f.toStdString();
    // From what the file holds the step goes through.
    EXPECT_EQ(settings::RegisterPosition_Advance(u.stored, {0, 13, 13}).result,
              settings::PositionResult::Written);
    EXPECT_EQ(settings::RegisterPosition_Read(hostFile()).lastNo, 13);
}

// The files of this process open now (a write that leaves one open leaks it for as long as the program runs).
int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

// A run's sheets each go out while their position reaches the disk: every advance is stored in both
// files, nothing but the files stays beside them, and the files the writes opened are closed again (the
// replaced files are closed behind the run, so the count is waited for, for a bounded time).
TEST_F(RegisterPositionTest, SheetsGoingOutWhileTheirPositionIsSyncedStoreEveryAdvanceAndCloseEveryFile)
{
    settings::sysIni().OtherPcDbUse = 1;
    ASSERT_TRUE(settings::RegisterPosition_Write({0, 0, 0}));
    const int before = openFiles();
    settings::RegisterPosition stored = settings::RegisterPosition_Read(hostFile());
    int sheets = 0;
    for (int n = 1; n <= 200; ++n) {
        const settings::PositionUpdate u = settings::RegisterPosition_Advance(
            stored, {0, n % 20 + 1, n}, [&sheets] { return ++sheets > 0; });
        ASSERT_EQ(u.result, settings::PositionResult::Written) << n;
        stored = u.stored;
    }
    EXPECT_EQ(sheets, 200);
    for (const QString& f : {localFile(), hostFile()}) {
        EXPECT_EQ(settings::RegisterPosition_Read(f).lastNo, 200) << f.toStdString();
        EXPECT_EQ(QDir(QFileInfo(f).path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("PRTINIT.ini")})
            << f.toStdString();
    }
    QDeadlineTimer deadline(10000);
    while (openFiles() != before && !deadline.hasExpired())
        QThread::msleep(5);
    EXPECT_EQ(openFiles(), before);
}

// Four workstations sharing the host's position, each advancing it by one row and one number 150 times
// from what the file holds: every advance counts.
TEST_F(RegisterPositionTest, FourWorkstationsAdvancingTheSharedPositionLoseNoAdvance)
{
    settings::sysIni().OtherPcDbUse = 1;
    ASSERT_TRUE(settings::RegisterPosition_Write({0, 0, 0}));
    EXPECT_TRUE(test::Processes_RunAll(4, [](int) {
        for (int i = 0; i < 150; ++i) {
            const settings::PositionUpdate u = settings::RegisterPosition_Update([](const settings::
                                                                                        RegisterPosition&
                                                                                            stored) {
                return std::optional<settings::RegisterPosition>({0, stored.row % 20 + 1, stored.lastNo + 1});
            });
            if (u.result != settings::PositionResult::Written)
                return false;
        }
        return true;
    }));
    for (const QString& f : {hostFile(), localFile()})
        EXPECT_EQ(settings::RegisterPosition_Read(f).lastNo, 600) << f.toStdString();
}

} // namespace
} // namespace lm::test
