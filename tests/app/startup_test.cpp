// The start-up of the main window on a temporary installation with our database check and optimise
// programs in the program folder: the database check question, the check program's run and what it
// records, the premium-table update, and starts on broken installations.
#include "app_fixture.h"

#include "base/run_state.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"

#include <QDirIterator>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "platform/dao/lock_file.h"
#include "platform/process/process.h"

namespace lm::test
{
namespace
{

const QString kCaption = QStringLiteral("ルメスタシステム Ver3.02.0015　【 端末名 PC01 】");
const QString kCheckTitle = QStringLiteral("ルメスタシステムを起動します");

class StartUp : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // The database check program records its result in the same registry section as the program.
        oldXdg = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", path(QStringLiteral("config")).toUtf8());
        registry::SetStoreFile(path(QStringLiteral("config/Lumesta/LMWIN.ini")));
        registry::ClearAll();
        const QString tools = buildDir() + QStringLiteral("/tools/");
        for (const char* tool : {"DbMend", "DbTidy"}) {
            const QString name = QString::fromUtf8(tool);
            ASSERT_TRUE(QFile::copy(tools + name + u'/' + name, path(QStringLiteral("program/")) + name))
                << tool;
        }
        const QDir shipped(shippedDataDir());
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), dataFile(name));
        // A new installation: the database folder is empty until the check fills it.
        storeState().reset();
        QDir(path(QStringLiteral("db"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("db")));
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", oldXdg);
        AppTest::TearDown();
    }

    // One start of the program in a fresh main window; the exit code when it ended.
    std::optional<int> start(const QString& dbFolder = QString())
    {
        // The check program refuses to run beside another DbMend of this user (another test's run).
        for (int i = 0; i < 600 && process::findRunning(QStringLiteral("DbMend")) != 0; ++i)
            QThread::msleep(100);
        main = std::make_unique<app::LmMDIForm>();
        prompter.asked.clear();
        const QString db = dbFolder.isEmpty() ? path(QStringLiteral("db")) : dbFolder;
        auto code = main->MDIForm_Load(
            {QStringLiteral("/r[") + db + u']', QStringLiteral("/i[") + path(QStringLiteral("data")) + u']'},
            path(QStringLiteral("program")));
        app::Instance_Unlock(); // the next start in this test is another run
        storeState().reset();
        return code;
    }
    QStringList titles() const
    {
        QStringList t;
        for (const MessageRequest& r : prompter.asked)
            t << r.title;
        return t;
    }
    void writeIniKey(const QString& section, const QString& key, const QString& value)
    {
        ini::WritePrivateProfileString(section, key, value, dataFile(QStringLiteral("SYSINIT.ini")));
    }
    QString premiumDb() const { return path(QStringLiteral("db/保険料.mdb")); }

    QByteArray oldXdg;
};

TEST_F(StartUp, FreshInstallationAsksRunsTheCheckAndTheNextStartAsksNothing)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    ASSERT_EQ(titles(), QStringList{kCheckTitle});
    EXPECT_EQ(prompter.asked[0].icon, IconExclamation);
    EXPECT_TRUE(prompter.asked[0].text.startsWith(QStringLiteral("以前のバージョン用データベースであるか")));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Version")), "1.13.0035");
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result")), "OK");
    EXPECT_TRUE(QFile::exists(premiumDb()));
    EXPECT_TRUE(main->isVisible());

    ASSERT_FALSE(start().has_value());
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    EXPECT_EQ(main->windowTitle(), kCaption);
}

// The clock shows seconds in red from the start to the first whole minute, beeps once there and then
// shows minutes in its own colour once a minute; while the program starts up a tick changes nothing.
TEST_F(StartUp, TheClockCountsSecondsInRedUntilTheFirstWholeMinute)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    QLabel* clock = main->clockLabel();
    auto tick = [&](int h, int m, int s) {
        env::setNow(QDateTime(QDate(2024, 6, 3), QTime(h, m, s)));
        main->Timer1_Timer();
        return clock->text();
    };
    EXPECT_EQ(tick(10, 0, 58), QStringLiteral("2024-06-03(月) 10:00:58"));
    EXPECT_EQ(clock->palette().color(QPalette::WindowText), QColor(Qt::red));
    const int beeps = prompter.beeps;

    EXPECT_EQ(tick(10, 1, 0), QStringLiteral("2024-06-03(月) 10:01"));
    EXPECT_EQ(prompter.beeps, beeps + 1);
    EXPECT_NE(clock->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(main->timer(1).interval(), 60000);
    EXPECT_TRUE(main->timer(1).isActive());

    EXPECT_EQ(tick(10, 2, 0), QStringLiteral("2024-06-03(月) 10:02"));
    EXPECT_EQ(prompter.beeps, beeps + 1);
    runState().StartingUp = true;
    EXPECT_EQ(tick(10, 3, 0), QStringLiteral("2024-06-03(月) 10:02"));
    runState().StartingUp = false;
}

TEST_F(StartUp, CancelOnTheCheckQuestionEndsWithAnError)
{
    prompter.answer(AnsCancel);
    const auto code = start();
    ASSERT_TRUE(code.has_value());
    EXPECT_NE(*code, 0);
    EXPECT_EQ(titles(), QStringList{kCheckTitle});
    EXPECT_FALSE(QFile::exists(premiumDb())) << "the check did not run";
}

TEST_F(StartUp, AReachedPremiumRevisionDateUpdatesTheTableWithoutAsking)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    {
        auto db = dao::Database::open(premiumDb());
        db->execute(QStringLiteral("INSERT INTO M保険料 (車種, \"12ヶ月\", 優先度) VALUES ('旧', 100, 1)"));
        db->execute(QStringLiteral("INSERT INTO M保険料新 (車種, \"12ヶ月\", 優先度) VALUES ('新', 200, 1)"));
        db->close();
    }
    writeIniKey(QStringLiteral("自賠責関係"), QStringLiteral("保険料改正日(次回)"),
                QStringLiteral("2024/06/01"));

    ASSERT_FALSE(start().has_value());
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    auto db = dao::Database::open(premiumDb(), true);
    dao::Recordset rs = db->openQuery(QStringLiteral("SELECT 車種, \"12ヶ月\" FROM M保険料"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0).toString(), "新");
    EXPECT_EQ(rs.value(1).toInt(), 200);
    rs.close();
    db->close();
    EXPECT_EQ(readKey(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("自賠責関係"),
                      QStringLiteral("保険料改正日(次回)")),
              "0:00:00");
}

TEST_F(StartUp, TheOlderFamilyModeCreatesItsServiceDatabase)
{
    const QString older = path(QStringLiteral("db/LM7y0データ.mdb"));
    prompter.defaultAnswer = AnsOk;
    ASSERT_FALSE(start().has_value());
    EXPECT_FALSE(QFile::exists(older)) << "not without the older-family mode";

    ini::WritePrivateProfileString(QStringLiteral("印字条件4"), QStringLiteral("LMWINヴィントラ"),
                                   QStringLiteral("1"), dataFile(QStringLiteral("PRTINIT.ini")));
    ASSERT_FALSE(start().has_value());
    ASSERT_TRUE(QFile::exists(older));
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    auto db = dao::Database::open(older, true);
    EXPECT_TRUE(db->hasTable(QStringLiteral("Fサービス")));
    EXPECT_TRUE(db->hasTable(QStringLiteral("F後日整備")));
    db->close();

    // A later start keeps the file and what it holds.
    auto writer = dao::Database::open(older);
    writer->execute(QStringLiteral("INSERT INTO %1 (車両ID) VALUES (?)")
                        .arg(writer->qualified(QStringLiteral("Fサービス"))),
                    {QStringLiteral("X")});
    writer->close();
    ASSERT_FALSE(start().has_value());
    auto reader = dao::Database::open(older, true);
    {
        dao::Recordset rs = reader->openQuery(
            QStringLiteral("SELECT count(*) FROM %1").arg(reader->qualified(QStringLiteral("Fサービス"))));
        EXPECT_EQ(rs.value(0).toInt(), 1);
    }
    reader->close();
}

TEST_F(StartUp, MissingDatabaseFolderCreatesNothingAndTheWindowComesUp)
{
    // A share that is not mounted: the settings treat the databases as another computer's, the check
    // does not run, and no database is created where the share should be.
    const QString missing = path(QStringLiteral("share/db"));
    prompter.defaultAnswer = AnsOk;
    ASSERT_FALSE(start(missing).has_value());
    QStringList databases;
    for (QDirIterator it(path(QStringLiteral("share")), {QStringLiteral("*.mdb")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        databases << it.next();
    EXPECT_TRUE(databases.isEmpty()) << databases.join(u' ').toStdString();
    EXPECT_FALSE(QFileInfo::exists(JobDb_Path(dbname::Index)));
    EXPECT_NE(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result")), "OK");
    EXPECT_TRUE(main->isVisible());
}

TEST_F(StartUp, AFailedCheckIsReportedAndAskedAgainAtTheNextStart)
{
    writeFile(path(QStringLiteral("db/部品データ.mdb")), QByteArray(4096, 'x'));
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    EXPECT_EQ(titles(), (QStringList{kCheckTitle, QStringLiteral("外部ﾌﾟﾛｾｽ起動")}));
    EXPECT_EQ(prompter.last().text, "データベース整合性でエラーが発生しました｡\r\n"
                                    "ルメスタシステムの実行に不具合が発生する場合があります｡\r\n\r\n");
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result")), "NG");
    EXPECT_TRUE(main->isVisible());

    prompter.answer(AnsCancel);
    EXPECT_TRUE(start().has_value());
    EXPECT_EQ(titles(), QStringList{kCheckTitle});
}

// Waits (bounded) until the process has ended.
bool waitForExit(qint64 pid)
{
    for (int i = 0; i < 600 && QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); ++i)
        QThread::msleep(100);
    return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid));
}

TEST_F(StartUp, OptimiseThenExitExportsTheRegistryClearsStaleLocksAndBacksUp)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    writeFile(path(QStringLiteral("program/lumesta")), "program");
    writeIni(dataFile(QStringLiteral("BACKUP.LOG")),
             QStringLiteral("[ﾊﾞｯｸｱｯﾌﾟﾛｸﾞ]\nBackPath=") + path(QStringLiteral("backup")) + u'\n');
    // A lock file a crashed computer left, and one a running computer holds.
    QByteArray stale(dao::kLockEntrySize, '\0');
    stale.replace(0, 4, "PC09");
    writeFile(path(QStringLiteral("db/作業データ.ldb")), stale);
    auto live =
        dao::LockFileEntry::acquire(path(QStringLiteral("db/部品データ.ldb")), QStringLiteral("PC07"));
    ASSERT_TRUE(live);

    prompter.asked.clear();
    prompter.answer(AnsYes); // optimise and run it by itself
    prompter.answer(AnsNo);  // no restart afterwards
    prompter.defaultAnswer = AnsYes;
    main->runCommand(QStringLiteral("mnuMst_U"));

    EXPECT_TRUE(QFile::exists(path(QStringLiteral("program/lmwin.reg"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("db/作業データ.ldb"))));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("db/部品データ.ldb"))));
    EXPECT_EQ(main->lastCompanion(), (QStringList{path(QStringLiteral("program/DbTidy")),
                                                  QStringLiteral("/shell"), QStringLiteral("/all")}));
    ASSERT_NE(main->lastCompanionPid(), 0);
    ASSERT_TRUE(waitForExit(main->lastCompanionPid()));

    const QString backup = path(QStringLiteral("backup/インデックス.mdb"));
    ASSERT_TRUE(QFile::exists(backup))
        << QDir(path(QStringLiteral("backup"))).entryList().join(u' ').toStdString() << " pid alive "
        << QFileInfo::exists(QStringLiteral("/proc/%1").arg(main->lastCompanionPid()));
    auto db = dao::Database::open(backup, true);
    dao::Recordset rs = db->openQuery(QStringLiteral("PRAGMA integrity_check"));
    EXPECT_EQ(rs.value(0).toString(), "ok");
    rs.close();
    db->close();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("backup/部品データ.mdb")))) << "held by another computer";
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("backup/SYSINIT.ini"))));
}

TEST_F(StartUp, TheDemoInstallationStartsWithoutAQuestion)
{
    const QString root = path(QStringLiteral("demo"));
    const QString build = buildDir();
    const QString script = QStringLiteral(LM_SOURCE_DIR "/scripts/demo-install.sh");
    QProcess install;
    install.start(QStringLiteral("bash"), {script, root, build});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    main = std::make_unique<app::LmMDIForm>();
    prompter.asked.clear();
    const auto code = main->MDIForm_Load({QStringLiteral("/r[") + root + QStringLiteral("/db]"),
                                          QStringLiteral("/i[") + root + QStringLiteral("/data]")},
                                         root + QStringLiteral("/program"));
    EXPECT_FALSE(code.has_value());
    EXPECT_TRUE(prompter.asked.isEmpty())
        << prompter.last().title.toStdString() << " " << prompter.last().text.toStdString();
    EXPECT_EQ(main->menuBar()->actions().size(), 6);
    EXPECT_EQ(main->windowTitle(), kCaption);
}

TEST_F(StartUp, ABrokenInstallationIsReportedAndTheWindowStillComesUp)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    const QString posDir = settings::paths().PosDir;
    // A work folder that cannot be made (its parent is a file), a Windows path in eHoteki.ini and an
    // older record-book layout with a line that does not parse, which the settings upgrade at start.
    writeFile(path(QStringLiteral("blocker")), "file");
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("HhcDataDir"),
                          path(QStringLiteral("blocker/hhc")));
    writeIni(path(QStringLiteral("db/eHoteki/eHoteki.ini")),
             QStringLiteral("[電子保適]\n要求CSV=D:\\eHoteki\\UpLoad\\\n"));
    for (const auto& [key, value] :
         {std::pair{"記録簿の種類", "0"}, {"記録簿バージョン", "1"}, {"点検者欄", "1"}})
        ini::WritePrivateProfileString(QStringLiteral("印字条件1"), QString::fromUtf8(key),
                                       QString::fromUtf8(value), dataFile(QStringLiteral("PRTINIT.ini")));
    writeFile(posDir + QStringLiteral("/記録簿(別表6)(新).txt"), "this is, not a layout\r\n,,,\r\n");

    prompter.defaultAnswer = AnsOk;
    std::optional<int> code;
    EXPECT_NO_THROW(code = start());
    EXPECT_FALSE(code.has_value());
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(prompter.asked.isEmpty()) << "the faults are reported";
}

} // namespace
} // namespace lm::test
