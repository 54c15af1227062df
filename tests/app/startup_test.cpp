// The start-up of the main window on a temporary installation with our database check and optimise
// programs in the program folder: the database check question, the check program's run and what it
// records, the premium-table update, and starts on broken installations.
#include "app_fixture.h"

#include "base/run_state.h"
#include "forms/insurance/premium_editor.h"
#include "jobs/board/ui/job_screens.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "reservations/ui/reservation_screens.h"

#include <QDirIterator>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>

#include "app/board_wiring.h"
#include "controls/BusinessCalendarWidget.h"
#include "jobs/board/board_host.h"
#include "jobs/board/ui/ProgressForm.h"
#include "platform/dao/lock_file.h"
#include "platform/process/process.h"
#include "reservations/business_calendar.h"
#include "reservations/ui/ReserveMainForm.h"
#include "settings/ehoteki_settings.h"
#include "settings/mail_settings.h"
#include "support/fake_mount.h"
#include "support/fake_program.h"
#include "support/permissions.h"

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
        ShippedData_InstallScreens(path(QStringLiteral("data")));
        // The shop's inspection line is linked through its shared folders (no serial port to open).
        writeIniKey(QStringLiteral("動作条件"), QStringLiteral("検査ライン接続方式"), QStringLiteral("1"));
        // A new installation: the database folder is empty until the check fills it.
        storeState().reset();
        QDir(path(QStringLiteral("db"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("db")));
    }
    void TearDown() override
    {
        qputenv("XDG_CONFIG_HOME", oldXdg);
        QCoreApplication::setApplicationName(oldName); // a start gives the program its title
        AppTest::TearDown();
    }

    // One start of the program in a fresh main window; the exit code when it ended.
    std::optional<int> start(const QString& dbFolder = QString())
    {
        main = std::make_unique<app::LmMDIForm>(screens);
        main->startupEnv() = startupEnv;
        if (windowWatch)
            main->installEventFilter(windowWatch);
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
    QObject* windowWatch = nullptr; // watches the events of each start's main window

    QByteArray oldXdg;
    const QString oldName = QCoreApplication::applicationName();
};

TEST_F(StartUp, FreshInstallationAsksRunsTheCheckAndTheNextStartAsksNothing)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    ASSERT_EQ(titles(), QStringList{kCheckTitle}) << prompter.last().text.toStdString();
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

// The window takes no input while the check program runs; a start that runs no check leaves it enabled
// throughout (disabling it changes every menu, and guards nothing when no wait runs the events).
TEST_F(StartUp, TheWindowIsDisabledOnlyWhileTheCheckProgramRuns)
{
    struct EnabledChanges : QObject {
        QList<bool> seen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::EnabledChange)
                seen << static_cast<QWidget*>(watched)->isEnabled();
            return false;
        }
    } changes;
    windowWatch = &changes;
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    ASSERT_EQ(titles(), QStringList{kCheckTitle});
    EXPECT_EQ(changes.seen, (QList<bool>{false, true}));
    EXPECT_TRUE(main->isEnabled());

    changes.seen.clear();
    ASSERT_FALSE(start().has_value());
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    EXPECT_EQ(changes.seen, QList<bool>{});
    EXPECT_TRUE(main->isEnabled());
    windowWatch = nullptr;
}

// The window shows as soon as its folders are known: a settings file's fault is reported over the shown
// window, and the caption the settings give follows once they are read.
TEST_F(StartUp, TheWindowIsShownBeforeTheSettingsFilesAreRead)
{
    writeIniKey(QStringLiteral("動作条件"), QStringLiteral("検査ライン接続方式"), QStringLiteral("99999"));
    std::optional<bool> shownAtReport;
    prompter.onAsk = [&](const MessageRequest& r) {
        if (r.title == QStringLiteral("設定ファイル読込") && !shownAtReport)
            shownAtReport = main->isVisible();
    };
    prompter.defaultAnswer = AnsOk;
    start();
    ASSERT_TRUE(shownAtReport.has_value()) << titles().join(u',').toStdString();
    EXPECT_TRUE(*shownAtReport);
    EXPECT_EQ(main->windowTitle(), kCaption);
}

// The start reads no secret: the mail password and the approvers' passwords are read by the mail fetch
// and the approval that need them, so the start never waits on the keychain (nor asks one that would
// ask the clerk for a password), and a secret still in its file stays there until then.
TEST_F(StartUp, TheStartReadsNoSecretAndMovesNoneIntoTheKeychain)
{
    const QString mail = dataFile(QStringLiteral("MAILINIT.ini"));
    ini::WritePrivateProfileString(QStringLiteral("EMAIL環境"), QStringLiteral("EMﾊﾟｽﾜｰﾄﾞ"),
                                   QStringLiteral("demo"), mail);
    const QString eHoteki = path(QStringLiteral("db/eHoteki/eHoteki.ini"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(eHoteki).absolutePath()));
    ini::WritePrivateProfileString(QStringLiteral("電子保適"), QStringLiteral("氏名01"),
                                   QStringLiteral("見本　検査員"), eHoteki);
    ini::WritePrivateProfileString(QStringLiteral("電子保適"), QStringLiteral("PW01"),
                                   QStringLiteral("kensa-demo"), eHoteki);
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value()) << titles().join(u',').toStdString();
    EXPECT_EQ(main->windowTitle(), kCaption);
    EXPECT_FALSE(settings::mailIni().Password.isRead());
    EXPECT_FALSE(settings::eHotekiIni().Password[0].isRead());
    EXPECT_EQ(ini::GetPrivateProfileString(QStringLiteral("EMAIL環境"), QStringLiteral("EMﾊﾟｽﾜｰﾄﾞ"),
                                           QString(), mail),
              QStringLiteral("demo"));
    EXPECT_EQ(
        ini::GetPrivateProfileString(QStringLiteral("電子保適"), QStringLiteral("PW01"), QString(), eHoteki),
        QStringLiteral("kensa-demo"));
}

// The clock shows seconds in red from the start to the first whole minute, beeps once there and then
// shows minutes in its own colour once a minute; while the program starts up a tick changes nothing.
TEST_F(StartUp, TheClockCountsSecondsInRedUntilTheFirstWholeMinute)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    QLabel* clock = main->clockLabel();
    auto tick = [&](int h, int m, int s, int ms = 0) {
        env::setNow(QDateTime(QDate(2024, 6, 3), QTime(h, m, s, ms)));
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
    // A tick that came late waits only for the rest of its minute: the next one turns at 10:04:00.
    EXPECT_EQ(tick(10, 3, 18, 500), QStringLiteral("2024-06-03(月) 10:03"));
    EXPECT_EQ(main->timer(1).interval(), 41500);
    EXPECT_EQ(tick(10, 4, 0), QStringLiteral("2024-06-03(月) 10:04"));
    EXPECT_EQ(main->timer(1).interval(), 60000);
    runState().StartingUp = true;
    EXPECT_EQ(tick(10, 5, 0), QStringLiteral("2024-06-03(月) 10:04"));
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

// A start that knows no database folder, or no data folder, says which and ends before the window shows.
TEST_F(StartUp, AStartWithoutItsFoldersSaysWhichAndEnds)
{
    struct Case {
        QStringList arguments;
        QString message;
    };
    const Case cases[] = {
        {{}, QStringLiteral("レジストリ『DataBaseDir』が不正です｡")},
        {{QStringLiteral("/r[") + path(QStringLiteral("db")) + u']'},
         QStringLiteral("レジストリ『DataPath』が不正です｡")},
    };
    for (const Case& c : cases) {
        registry::ClearAll();
        main = std::make_unique<app::LmMDIForm>(screens);
        main->startupEnv() = startupEnv;
        prompter.asked.clear();
        const auto code = main->MDIForm_Load(c.arguments, path(QStringLiteral("program")));
        app::Instance_Unlock();
        storeState().reset();
        EXPECT_EQ(code, std::optional<int>(1)) << c.message.toStdString();
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.last().text, c.message);
        EXPECT_FALSE(main->isVisible());
    }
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

// The clerk enters a revised premium and the revision date on the insurance-master screen: the next start
// after that date puts the revised premiums in force through the check program.
TEST_F(StartUp, PremiumsAndTheRevisionDateOfTheMasterScreenTakeEffectAtTheNextStart)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    storeState().DataBaseDir = path(QStringLiteral("db")); // as the started program holds it
    forms::PremiumEdit revised;
    revised.tableItem = 1;
    revised.row.name = QStringLiteral("普通'乗用");
    revised.row.amounts[1] = 17650;
    prompter.answer(AnsYes);
    ASSERT_EQ(forms::Premium_Register(revised), forms::PremiumEditResult::Done)
        << prompter.last().text.toStdString();
    // The current table's last day is what the screen shows on its current-table item.
    ASSERT_TRUE(forms::Revision_Set(0, QDate(2024, 3, 31)));
    ASSERT_EQ(readKey(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("自賠責関係"),
                      QStringLiteral("保険料改正日(次回)")),
              "2024/04/01");

    ASSERT_FALSE(start().has_value());
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    auto db = dao::Database::open(premiumDb(), true);
    dao::Recordset rs = db->openQuery(QStringLiteral("SELECT 車種, \"12ヶ月\" FROM M保険料"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0).toString(), "普通'乗用");
    EXPECT_EQ(rs.value(1).toInt(), 17650);
    rs.close();
    db->close();
    EXPECT_EQ(readKey(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("自賠責関係"),
                      QStringLiteral("保険料改正日(次回)")),
              "0:00:00");
}

// Nobody has entered the revised premiums yet: the premiums in force stay, the start says why, and the
// next start asks for a check (the tool recorded "NG").
TEST_F(StartUp, AnEmptyRevisedPremiumTableKeepsThePremiumsInForceAndIsReported)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    {
        auto db = dao::Database::open(premiumDb());
        db->execute(QStringLiteral("INSERT INTO M保険料 (車種, \"12ヶ月\", 優先度) VALUES ('旧', 100, 1)"));
        db->close();
    }
    writeIniKey(QStringLiteral("自賠責関係"), QStringLiteral("保険料改正日(次回)"),
                QStringLiteral("2024/06/01"));

    ASSERT_FALSE(start().has_value());
    ASSERT_EQ(titles(), QStringList{QStringLiteral("保険料金テーブル更新")});
    EXPECT_EQ(prompter.last().text, app::PremiumNotUpdatedMessage());
    EXPECT_TRUE(main->isVisible());
    auto db = dao::Database::open(premiumDb(), true);
    dao::Recordset rs = db->openQuery(QStringLiteral("SELECT 車種 FROM M保険料"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(0).toString(), "旧");
    rs.close();
    db->close();
    EXPECT_EQ(readKey(dataFile(QStringLiteral("SYSINIT.ini")), QStringLiteral("自賠責関係"),
                      QStringLiteral("保険料改正日(次回)")),
              "2024/06/01");

    prompter.answer(AnsCancel);
    EXPECT_TRUE(start().has_value());
    EXPECT_EQ(titles(), QStringList{kCheckTitle});
}

// The database check program of another installation (another program folder of this user) may run at
// the same moment: it is not this installation's check, which runs all the same.
TEST_F(StartUp, TheCheckOfAnotherInstallationDoesNotHoldThisOneBack)
{
    QDir().mkpath(path(QStringLiteral("other")));
    const QString other = copyFakeProgram(path(QStringLiteral("other")), QStringLiteral("DbMend"));
    const qint64 pid =
        process::startDetached(other, {QStringLiteral("exit"), QStringLiteral("0"), QStringLiteral("120")});
    ASSERT_NE(pid, 0);
    prompter.answer(AnsOk);
    const auto code = start();
    process::stop(pid, 200);
    ASSERT_FALSE(code.has_value());
    EXPECT_EQ(titles(), QStringList{kCheckTitle});
    EXPECT_TRUE(QFile::exists(premiumDb()));
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result")), "OK");
}

// A stored link kind this program does not serve (2 to 8) is reported and the workstation is switched to
// no outside link, in memory and in SYSINIT.ini, with the plain caption; the kinds it serves stay.
TEST_F(StartUp, AnOutsideLinkKindNotServedFallsBackToStandAlone)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    const QString section = QStringLiteral("動作条件");
    const auto key = [&](const char* name) {
        return readKey(dataFile(QStringLiteral("SYSINIT.ini")), section, QString::fromUtf8(name));
    };
    struct Case {
        int kind;
        bool refused;
    };
    for (const Case c : {Case{3, true}, Case{8, true}, Case{2, true}, Case{1, false}, Case{9, false}}) {
        for (const auto& [name, value] : {std::pair{"接続CPU", "3"},
                                          {"接続ｼｽﾃﾑ名", "ダイハツNEW-ADVANS"},
                                          {"受注No.ﾀｲﾄﾙ(LONG)", "受付ﾅﾝﾊﾞｰ"},
                                          {"受注No.ﾀｲﾄﾙ(SHORT)", "受付No"},
                                          {"受注No.桁数", "8"},
                                          {"部品データ連動", "1"}})
            writeIniKey(section, QString::fromUtf8(name), QString::fromUtf8(value));
        writeIniKey(section, QStringLiteral("接続CPU種類"), QString::number(c.kind));
        ASSERT_FALSE(start().has_value()) << c.kind;
        const auto& sys = settings::sysIni();
        if (!c.refused) {
            EXPECT_TRUE(prompter.asked.isEmpty()) << c.kind;
            EXPECT_EQ(key("接続CPU"), "3") << c.kind;
            EXPECT_EQ(sys.LinkCpuKind(), c.kind);
            EXPECT_NE(main->windowTitle(), "ルメスタシステム") << c.kind;
            continue;
        }
        ASSERT_EQ(titles(), QStringList{QStringLiteral("外部システム接続")}) << c.kind;
        EXPECT_EQ(prompter.last().icon, IconCritical);
        EXPECT_EQ(prompter.last().text, "本システムは ダイハツNEW-ADVANS との接続に対応していません｡\r\n"
                                        "外部システムと接続しない設定へ変更して起動します｡");
        EXPECT_EQ(key("接続CPU"), "0");
        EXPECT_EQ(key("接続ｼｽﾃﾑ名"), "無し（ｳﾞｧﾝﾄﾚﾙ単独）");
        EXPECT_EQ(key("受注No.ﾀｲﾄﾙ(LONG)"), "");
        EXPECT_EQ(key("受注No.ﾀｲﾄﾙ(SHORT)"), "");
        EXPECT_EQ(key("受注No.桁数"), "0");
        EXPECT_EQ(key("接続CPU種類"), "0");
        EXPECT_EQ(key("部品データ連動"), "1") << "the data-link switches stay";
        EXPECT_EQ(sys.LinkCpu(), 0);
        EXPECT_EQ(sys.LinkCpuKind(), 0);
        EXPECT_EQ(sys.LinkSystemName(), "無し（ｳﾞｧﾝﾄﾚﾙ単独）");
        EXPECT_EQ(sys.OrderNoDigits(), 0);
        EXPECT_EQ(main->windowTitle(), "ルメスタシステム");
    }
}

// The environment checks note the address code set and the older family's database, clear the
// product-mode number and give the program its title; without its database the older-family mode is off
// for the run, unless the start made that database.
TEST_F(StartUp, TheEnvironmentChecksNoteTheInstalledDatabasesAndTitleTheProgram)
{
    prompter.answer(AnsOk);
    runState().ProductModeNum = 1;
    ASSERT_FALSE(start().has_value());
    EXPECT_EQ(runState().CityCodeDigits, 2);
    EXPECT_EQ(runState().ProductModeNum, 0);
    EXPECT_EQ(QCoreApplication::applicationName(), "Lumesta System 4300K C90");
    EXPECT_NE(main->windowTitle(), "Lumesta System 4300K C90") << "the caption is the program's own";
    EXPECT_FALSE(runState().OldFamilyDb);

    writeFile(path(QStringLiteral("db/住所/新都道府県.mdb")), QByteArray());
    struct Case {
        int mode;
        bool databaseAfter;
        int modeAfter;
    };
    for (const Case c : {Case{2, false, 0}, Case{1, true, 1}, Case{2, true, 2}}) {
        ini::WritePrivateProfileString(QStringLiteral("印字条件4"), QStringLiteral("LMWINヴィントラ"),
                                       QString::number(c.mode), dataFile(QStringLiteral("PRTINIT.ini")));
        ASSERT_FALSE(start().has_value());
        EXPECT_EQ(runState().CityCodeDigits, 3);
        EXPECT_EQ(runState().OldFamilyDb, c.databaseAfter) << c.mode;
        EXPECT_EQ(settings::prtIni().VintraMode(), c.modeAfter) << c.mode;
        EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("印字条件4"), QStringLiteral("LMWINヴィントラ"),
                                            -1, dataFile(QStringLiteral("PRTINIT.ini"))),
                  c.mode)
            << "the settings file keeps its value";
    }
}

// A backup medium left in its drive: the eject program is started for the drive and the user told to
// put the medium away, until the drive is empty; without the eject program the warning alone is shown.
// A network backup folder or an empty drive asks nothing.
TEST_F(StartUp, ABackupMediumLeftInItsDriveIsEjectedUntilTheDriveIsEmpty)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    writeIniKey(QStringLiteral("動作条件"), QStringLiteral("取出可能ﾊﾞｯｸｱｯﾌﾟﾒﾃﾞｨｱ"), QStringLiteral("1"));
    const QString medium = path(QStringLiteral("media/e"));
    startupEnv.driveFolder = [&](const QString& root) {
        return root == QStringLiteral("E:\\") && QFileInfo(medium).isDir() ? medium : QString();
    };
    const QString ejector = path(QStringLiteral("program/MediaEject"));
    const QString title = QStringLiteral("バックアップ用メディアを取り出して下さい！");
    // The user takes the medium out while the reminder is shown, once the eject program has run.
    prompter.onAsk = [&](const MessageRequest& r) {
        if (r.title != title || r.icon != IconInformation)
            return;
        const QDeadlineTimer deadline(30000);
        while (QFileInfo(medium).isDir() && !deadline.hasExpired())
            process::pumpEventsFor(20);
    };
    struct Case {
        const char* backPath;
        bool mediumIn, ejectorThere;
        QStringList titles;
        bool ejected;
    };
    const QList<Case> cases{
        {"E:\\BACKUP", true, true, {title}, true}, {"E:\\BACKUP", true, false, {title}, false},
        {"E:\\BACKUP", false, true, {}, false},    {"\\\\server\\backup", true, true, {}, false},
        {"(none)", true, true, {}, false},
    };
    for (const Case& c : cases) {
        writeIni(dataFile(QStringLiteral("BACKUP.LOG")),
                 QStringLiteral("[ﾊﾞｯｸｱｯﾌﾟﾛｸﾞ]\nBackPath=") + QString::fromUtf8(c.backPath) + u'\n');
        QDir(medium).removeRecursively();
        if (c.mediumIn)
            QDir().mkpath(medium);
        QFile::remove(ejector);
        QFile::remove(ejector + QStringLiteral(".args"));
        if (c.ejectorThere) {
            writeFile(ejector, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args\"\nrmdir '%1'\n")
                                   .arg(medium)
                                   .toUtf8());
            QFile::setPermissions(ejector, QFile::permissions(ejector) | QFile::ExeOwner);
        }
        ASSERT_FALSE(start().has_value()) << c.backPath;
        EXPECT_EQ(titles(), c.titles) << c.backPath << c.mediumIn << c.ejectorThere;
        if (c.titles.isEmpty())
            continue;
        if (c.ejected) {
            EXPECT_EQ(prompter.last().icon, IconInformation);
            EXPECT_EQ(prompter.last().text, "取り出したメディアはケースに入れて大切に保管して下さい。\r\n"
                                            "ドライブから完全に抜かないと記録面が汚れて寿命が縮みます。");
            EXPECT_EQ(readFile(ejector + QStringLiteral(".args")), "E:\\\n/E\n");
            EXPECT_FALSE(QFileInfo(medium).isDir());
        } else {
            EXPECT_EQ(prompter.last().icon, IconExclamation);
            EXPECT_EQ(prompter.last().text,
                      "バックアップ用メディアが挿入されたままです！\r\n"
                      "ドライブ(E:)からメディアを取り出して下さい。\r\n"
                      "メディアを取り出さないで放置しておくとメディア損傷の原因となります。");
            EXPECT_TRUE(QFileInfo(medium).isDir());
        }
    }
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

// The names and bytes of every file below a folder, to show that a start left it as it was.
QByteArray folderDigest(const QString& dir)
{
    QStringList files;
    for (QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << it.next();
    files.sort();
    QByteArray all;
    for (const QString& f : files) {
        // A lock file that lists nobody is what a database read and closed leaves beside it.
        if (f.endsWith(QLatin1String(".ldb")) && dao::LockFile_Read(f).isEmpty())
            continue;
        all += f.toUtf8() + '\0' + readFile(f) + '\0';
    }
    return all;
}

// A database folder this workstation may not write: the start names the folder, runs no check on it,
// creates nothing there, and the window comes up.
TEST_F(StartUp, AReadOnlyDatabaseFolderIsNamedAndLeftAsItIs)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    // The last check's result is unknown: the start would check the folder if it could.
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result"), QString());
    const QString db = path(QStringLiteral("db"));
    const QByteArray before = folderDigest(db);
    std::optional<int> code;
    {
        PermissionsObeyed obeyed;
        if (!obeyed.ok())
            GTEST_SKIP() << "this account cannot make a folder read-only for itself: "
                         << obeyed.why().toStdString();
        setReadOnly(db, true);
        prompter.defaultAnswer = AnsOk;
        code = start();
        setReadOnly(db, false);
    }
    EXPECT_FALSE(code.has_value());
    ASSERT_EQ(titles(), QStringList{kCheckTitle});
    EXPECT_EQ(prompter.last().icon, IconExclamation);
    EXPECT_EQ(prompter.last().text, app::DataBaseReadOnlyMessage(db));
    EXPECT_TRUE(prompter.last().text.contains(db));
    EXPECT_EQ(folderDigest(db), before);
    EXPECT_NE(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result")), "OK");
    EXPECT_TRUE(main->isVisible());
}

// A database folder on a mount whose locks stay on this computer (cifs nobrl, NFS nolock, the desktop's
// FUSE mount of a share, sshfs), or that lacks an option the store needs (cifs nolease, NFS
// lookupcache=positive): the start names the folder and the option or type and ends, with nothing written
// in the folder. A mount of a type the program does not know is told to the clerk, and the start goes on.
TEST_F(StartUp, AFolderOnAMountThatLocksOnlyHereEndsTheStartWithNothingWritten)
{
    const QString db = path(QStringLiteral("db"));
    const QByteArray before = folderDigest(db);
    for (const auto& [type, options, option] :
         {std::tuple{"cifs", "rw,vers=3.1.1,cache=strict,nobrl,soft", "nobrl"},
          std::tuple{"nfs", "rw,vers=3,hard,nolock,proto=tcp,local_lock=all", "nolock"},
          std::tuple{"fuse.gvfsd-fuse", "rw,nosuid,nodev,user_id=1000,group_id=1000", "fuse.gvfsd-fuse"},
          std::tuple{"fuse.sshfs", "rw,user_id=1000,group_id=1000", "fuse.sshfs"},
          std::tuple{"cifs", "rw,vers=3.1.1,cache=strict,soft", "nolease"},
          std::tuple{"nfs4", "rw,vers=4.2,hard,proto=tcp,local_lock=none", "lookupcache=positive"}}) {
        SCOPED_TRACE(type);
        test::FakeMount share(db, type, "nas:/shop", options);
        prompter.defaultAnswer = AnsOk;
        EXPECT_EQ(start(), std::optional<int>(1));
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("ルメスタシステムを起動できません"));
        EXPECT_EQ(prompter.last().icon, IconCritical);
        EXPECT_TRUE(prompter.last().text.contains(db)) << prompter.last().text.toStdString();
        EXPECT_TRUE(prompter.last().text.contains(QString::fromLatin1(option)))
            << prompter.last().text.toStdString();
        EXPECT_EQ(folderDigest(db), before);
    }
    // The same folder on a share whose locks reach the server starts as a local one does.
    {
        test::FakeMount share(db, "cifs", "//nas/shop", "rw,vers=3.1.1,cache=strict,soft,nolease");
        prompter.answer(AnsOk);
        EXPECT_FALSE(start().has_value());
        EXPECT_TRUE(QFileInfo::exists(db + QStringLiteral("/インデックス.mdb")));
    }
    // A type the program does not know: the clerk reads the folder and the type before anything else.
    test::FakeMount unknown(db, "9p", "shop", "rw,trans=virtio");
    prompter.asked.clear();
    prompter.answer(AnsOk);
    EXPECT_FALSE(start().has_value());
    ASSERT_GE(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].icon, IconExclamation);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("共有フォルダーの接続"));
    EXPECT_TRUE(prompter.asked[0].text.contains(db)) << prompter.asked[0].text.toStdString();
    EXPECT_TRUE(prompter.asked[0].text.contains(QStringLiteral("9p")))
        << prompter.asked[0].text.toStdString();
}

// Another workstation holds every database of the folder locked: the check cannot finish and says so,
// nothing is created or changed, and the window comes up.
TEST_F(StartUp, ALockedDatabaseFolderIsReportedAndTheWindowComesUp)
{
    prompter.answer(AnsOk);
    ASSERT_FALSE(start().has_value());
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result"), QString());
    const QString db = path(QStringLiteral("db"));
    const QByteArray before = folderDigest(db);
    const QString helpers = qEnvironmentVariable("LM_TEST_HELPER_DIR");
    QProcess holder;
    holder.start((helpers.isEmpty() ? buildDir() + QStringLiteral("/tests/helpers") : helpers) +
                     QStringLiteral("/lm_db_holder"),
                 {db});
    ASSERT_TRUE(holder.waitForStarted());
    const QDeadlineTimer deadline(60000);
    while (!holder.canReadLine() && holder.state() == QProcess::Running && !deadline.hasExpired())
        holder.waitForReadyRead(100);
    ASSERT_TRUE(holder.readLine().startsWith("held")) << holder.readAllStandardError().toStdString();

    prompter.answer(AnsOk);
    prompter.defaultAnswer = AnsOk;
    const auto code = start();
    holder.closeWriteChannel();
    EXPECT_TRUE(holder.waitForFinished(60000));

    EXPECT_FALSE(code.has_value());
    ASSERT_GE(titles().size(), 2);
    EXPECT_EQ(titles().mid(0, 2), (QStringList{kCheckTitle, QStringLiteral("外部ﾌﾟﾛｾｽ起動")}));
    EXPECT_EQ(prompter.asked[1].text, "データベース整合性でエラーが発生しました｡\r\n"
                                      "ルメスタシステムの実行に不具合が発生する場合があります｡\r\n\r\n");
    EXPECT_EQ(folderDigest(db), before);
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("DbMend_Result")), "NG");
    EXPECT_TRUE(main->isVisible());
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
    // The settings of this account name another installation's handheld and line folders (a demo laid
    // out before): this installation's own are named from here on.
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("HhcDataDir"),
                          path(QStringLiteral("other/data")));
    registry::SaveSetting(QStringLiteral("Path"), QStringLiteral("Line1_SharedDir"),
                          path(QStringLiteral("other/Line1/")));
    QProcess install;
    install.start(QStringLiteral("bash"), {script, root, build});
    ASSERT_TRUE(install.waitForFinished(120000));
    ASSERT_EQ(install.exitCode(), 0) << install.readAllStandardError().toStdString();

    main.reset(); // the board's hooks are those of the window started here
    main = std::make_unique<app::LmMDIForm>(screens);
    main->startupEnv() = startupEnv;
    prompter.asked.clear();
    const auto code = main->MDIForm_Load({QStringLiteral("/r[") + root + QStringLiteral("/db]"),
                                          QStringLiteral("/i[") + root + QStringLiteral("/data]")},
                                         root + QStringLiteral("/program"));
    EXPECT_FALSE(code.has_value());
    EXPECT_TRUE(prompter.asked.isEmpty())
        << prompter.last().title.toStdString() << " " << prompter.last().text.toStdString();
    EXPECT_EQ(main->menuBar()->actions().size(), 6);
    EXPECT_EQ(main->windowTitle(), kCaption);
    EXPECT_EQ(QDir(settings::paths().HhcTempDir).absolutePath(),
              QDir(root + QStringLiteral("/data/HhcTemp")).absolutePath())
        << "the handheld folder of another installation";
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Path"), QStringLiteral("Line1_SharedDir")),
              root + QStringLiteral("/Line1/"));
    // The stamp tally ships with the demo, so the weight-tax tally link is on.
    EXPECT_TRUE(settings::paths().JuryoTallyOn);
    // The compulsory-insurance application's base-location list has its SAMPLE entries.
    EXPECT_EQ(readKey(root + QStringLiteral("/data/SYSINIT.ini"), QStringLiteral("自賠責関係"),
                      QStringLiteral("本拠地")),
              "東京都:千葉県:埼玉県:");
    // The business calendar was read at the start: Sundays and the 2nd and 4th Saturdays closed, the fiscal
    // year from April; the board hands the closing rules to the shared rule object.
    const reservations::HolidaySettings& calendar = reservations::holidaySettings();
    EXPECT_EQ(calendar.FiscalStartMonth, 4);
    EXPECT_EQ(calendar.ClosingWeeks, (std::array<int, 2>{-1, 10}));
    const jobs::BoardHost board = app::Board_Host(); // as the program registers the board
    ASSERT_TRUE(board.Holiday_Set);
    board.Holiday_Set();
    EXPECT_EQ(reservations::calendarRule().weekRest(7), 10);
    // The board's third button is 予約 in the demo: it opens the month screen with the sample bookings.
    jobs::registerScreens(screens, {board});
    reservations::registerScreens(screens);
    QDeadlineTimer boardUp(30000);
    while (!main->board() && !boardUp.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(main->board());
    main->board()->ButtonBar_Click(2);
    QApplication::processEvents();
    QApplication::processEvents();
    QMdiSubWindow* month = nullptr;
    for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
        if (w->widget() && w->widget()->objectName() == QStringLiteral("ReserveMainForm"))
            month = w;
    ASSERT_TRUE(month) << prompter.last().text.toStdString();
    auto* calendarView = month->widget()->findChild<BusinessCalendarWidget*>(QStringLiteral("imCalendar1"));
    ASSERT_TRUE(calendarView);
    // The samples are booked from the day of the installation: five in one slot of the next day, and one
    // more.
    const QDate next = QDate::currentDate().addDays(1);
    calendarView->setFirstShown(next);
    QApplication::processEvents();
    EXPECT_EQ(calendarView->badge(next), std::optional<QString>(QStringLiteral("6")));
    month->close();
    reservations::holidaySettings().reset();
    reservations::calendarRule() = reservations::CalendarRule{};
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
