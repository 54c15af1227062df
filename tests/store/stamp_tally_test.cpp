// The stamp-tally program as the program starts it when it closes: the folders from the registry export,
// the untallied rows counted by stamp and marked tallied in one pass, the sheet in the data folder, the
// branch name set when TaxInit.ini has none, and the program started again.
#include "master_test_env.h"

#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"

#include <QCoreApplication>
#include <QProcess>
#include <QtTest/qtestsystem.h>

namespace lm::test
{
namespace
{

class StampTallyTest : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        // Three rows wait to be tallied (識別 0, no 集計日) and one was tallied earlier. The tests
        // below rest on these figures.
        createMaster(QStringLiteral("重量税集計.mdb"));
        dataDir = path(QStringLiteral("data"));
        QDir().mkpath(dataDir);
        const QString insert = QStringLiteral(
            "INSERT INTO F重量税集計 (車両ID, 識別, 集計日, 登録印紙, 重量税額) VALUES (?, ?, ?, ?, ?)");
        // With an invalid QTime, QDateTime takes the start of the day.
        const QDateTime earlier(QDate(2024, 5, 1), QTime());
        exec(QStringLiteral("重量税集計.mdb"), insert,
             {QStringLiteral("1品川"), 0, QVariant(), QStringLiteral("1500"), 24600});
        exec(QStringLiteral("重量税集計.mdb"), insert,
             {QStringLiteral("2品川"), 0, QVariant(), QStringLiteral("1500"), 16400});
        exec(QStringLiteral("重量税集計.mdb"), insert,
             {QStringLiteral("3品川"), 0, QVariant(), QStringLiteral("1100"), 8200});
        // Were this row counted again, the sheet would show an 1,800円 stamp and a total of
        // 49,299円.
        exec(QStringLiteral("重量税集計.mdb"), insert,
             {QStringLiteral("4品川"), 1, earlier, QStringLiteral("1800"), 99});
    }
    // The registry export the program leaves beside itself, with the folders of this test.
    QString writeExport()
    {
        const QString file = path(QStringLiteral("program/lumesta.ini"));
        QDir().mkpath(path(QStringLiteral("program")));
        const QString text = QStringLiteral("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Lumesta]\r\n\r\n"
                                            "[HKEY_CURRENT_USER\\Software\\Lumesta\\Path]\r\n"
                                            "\"DataBaseDir\"=\"%1\"\r\n\"DataDir\"=\"%2\"\r\n\r\n")
                                 .arg(dbDir, dataDir);
        // Encoded in code page 932, as an ANSI export in the REGEDIT4 format would be on a
        // Japanese system.
        writeFile(file, cp932::encode(text));
        return file;
    }
    // Returns the exit code, or -1 when the program crashed, so a crash can't be mistaken for a
    // refusal. What it printed stays in `output` until the next run.
    int run(const QStringList& args)
    {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../tools/StampTally/StampTally"),
                args);
        EXPECT_TRUE(p.waitForFinished(60000));
        output = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
    QString dataDir, output;
};

TEST_F(StampTallyTest, TalliesTheUntalliedRowsMarksThemAndStartsTheProgramAgain)
{
    // The program started again: a script that leaves a mark beside itself.
    const QString program = path(QStringLiteral("program/lumesta"));
    // $0 is the path of the script, so the mark appears as program/lumesta.started.
    writeFile(program, "#!/bin/sh\ntouch \"$0.started\"\n");
    // The script can't be started without the execute permission.
    QFile(program).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Both folders come from the export alone in this run. The program to resume is named with
    // .exe although the file on disk has no extension, so the tool has to find it without.
    ASSERT_EQ(run({QStringLiteral("/LmIni=") + writeExport() + u';',
                   QStringLiteral("/resume-") + program + QStringLiteral(".exe;")}),
              0)
        << output.toStdString();
    // Sorted by 車両ID, so index 0 is 1品川 and index 3 is the row tallied before.
    const QVariantList marks = column(QStringLiteral("重量税集計.mdb"),
                                      QStringLiteral("SELECT 識別 FROM F重量税集計 ORDER BY 車両ID"));
    EXPECT_EQ(marks, (QVariantList{1, 1, 1, 1}));
    const QVariantList dates = column(QStringLiteral("重量税集計.mdb"),
                                      QStringLiteral("SELECT 集計日 FROM F重量税集計 ORDER BY 車両ID"));
    ASSERT_EQ(dates.size(), 4);
    EXPECT_EQ(dates[0].toDateTime().date(), QDate::currentDate());
    EXPECT_EQ(dates[3].toDateTime().date(), QDate(2024, 5, 1)) << "a row tallied before keeps its date";

    const QString sheet = cp932::decode(readFile(dataDir + QStringLiteral("/重量税印紙集計.txt")));
    // Two stamps of 1,500 and one of 1,100 are counted by value. The tax line adds 24,600, 16,400
    // and 8,200 to 49,200 over three rows.
    EXPECT_TRUE(sheet.contains(QStringLiteral("登録印紙 1,100円 × 1 = 1,100円\r\n")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("登録印紙 1,500円 × 2 = 3,000円\r\n")));
    EXPECT_TRUE(sheet.contains(QStringLiteral("重量税 3件 49,200円\r\n")));
    EXPECT_FALSE(sheet.contains(QStringLiteral("1,800円")));
    // The default is empty, so 本店 can only have come from the file.
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("基本設定"), QStringLiteral("拠点リスト名"),
                                           QString(), dataDir + QStringLiteral("/TaxInit.ini")),
              QStringLiteral("本店"));
    // The resumed program runs on its own and may leave its mark after StampTally has ended, hence
    // the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(program + QStringLiteral(".started")); }, 20000))
        << "the program runs again";

    // A second run finds nothing to tally.
    ASSERT_EQ(run({QStringLiteral("/r[%1]").arg(dbDir), QStringLiteral("/i[%1]").arg(dataDir)}), 0);
    // The sheet is written even with nothing to tally, and the zero line replaces the earlier
    // total.
    EXPECT_TRUE(cp932::decode(readFile(dataDir + QStringLiteral("/重量税印紙集計.txt")))
                    .contains(QStringLiteral("重量税 0件 0円")));
}

TEST_F(StampTallyTest, WithoutADatabaseFolderNothingRuns)
{
    // Exit code 2 stands apart from success and from the -1 that run() gives for a crash.
    EXPECT_EQ(run({QStringLiteral("/r[%1]").arg(path(QStringLiteral("missing")))}), 2);
}

} // namespace
} // namespace lm::test
