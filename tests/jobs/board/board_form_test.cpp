#include "board_fixture.h"

#include "app/flows/main_prompter.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "controls/ImDate.h"
#include "jobs/board/board_checks.h"
#include "jobs/board/ui/IndexPrtForm.h"
#include "jobs/board/ui/ProgressForm.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "print/marks.h"
#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/sharyo_table.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <optional>

namespace lm::test::board_form_test
{
namespace
{

using jobs::ProgressForm;
using namespace Qt::StringLiterals;

class BoardForm : public BoardFormTest
{
};

TEST_F(BoardForm, DisplayWordShowsReceptionDateReceptionistAndLampTypes)
{
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DispType"),
                          QStringLiteral("274")); // 0x112
    addJob(job(CarA, 0x1, 0, QString(), QStringLiteral("2024-06-01 00:00:00"), QStringLiteral("店"),
               QStringLiteral("佐藤")),
           1);
    open();
    const jobs::GridLayout& g = form->gridLayout();
    EXPECT_TRUE(g.colVisible[19]);
    EXPECT_EQ(g.colWidth[19], 990);
    EXPECT_TRUE(g.colVisible[21]);
    EXPECT_EQ(g.colWidth[21], 1440);
    EXPECT_FALSE(g.colVisible[18]);
    EXPECT_FALSE(g.colVisible[20]);
    EXPECT_TRUE(g.colVisible[26]);
    EXPECT_TRUE(g.colVisible[27]);
    EXPECT_FALSE(form->grid()->isColumnHidden(26));
    EXPECT_EQ(form->grid()->columnWidth(21), 1440 / 15);
    EXPECT_EQ(form->panel1(18)->text(), QStringLiteral("受付日"));
    EXPECT_EQ(form->panel1(20)->text(), QStringLiteral("受付者"));
    EXPECT_EQ(form->grid()->model()->index(0, 21).data().toString(), QStringLiteral("佐藤"));
}

// The board is first painted as its first activation leaves it (its captions, its jobs), not as built: a
// paint of the design captions and the empty grid before it is work the clerk never gets to see.
TEST_F(BoardForm, TheBoardIsFirstPaintedAsItsFirstActivationLeavesIt)
{
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DispType"), QStringLiteral("274"));
    addJob(job(CarA, 0x1, 0, QString(), QStringLiteral("2024-06-01 00:00:00"), QStringLiteral("店"),
               QStringLiteral("佐藤")),
           1);
    // What a widget showed at its first paint.
    struct FirstPaint : QObject {
        std::function<QString()> shown;
        std::optional<QString> seen;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && !seen)
                seen = shown();
            return QObject::eventFilter(watched, event);
        }
    };
    make();
    FirstPaint caption, cell;
    caption.shown = [this] { return form->panel1(18)->text(); };
    cell.shown = [this] { return form->grid()->model()->index(0, 21).data().toString(); };
    form->panel1(18)->installEventFilter(&caption);
    form->grid()->viewport()->installEventFilter(&cell);
    // As at the start: the main window's work area is shown but not yet painted when the board opens in it
    // from the event loop.
    QMdiArea area;
    area.resize(1600, 700);
    area.show();
    QTimer::singleShot(0, &area, [&] {
        QMdiSubWindow* sub = area.addSubWindow(form.get());
        form->Form_Load();
        sub->show();
    });
    for (int i = 0; i < 20 && !(caption.seen && cell.seen); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    form->setParent(nullptr);
    EXPECT_EQ(caption.seen, std::optional<QString>(QStringLiteral("受付日")));
    EXPECT_EQ(cell.seen, std::optional<QString>(QStringLiteral("佐藤")));
}

// The record sheet names the board's steps as the board shows them: each step panel's caption as it
// stands; a step without a panel has none.
TEST_F(BoardForm, TheBoardAnswersItsStepCaptionsAsItShowsThem)
{
    addJob(job(CarA), 1);
    open();
    ASSERT_FALSE(form->panel1(5)->text().isEmpty());
    EXPECT_EQ(form->stepCaption(5), form->panel1(5)->text());
    EXPECT_EQ(form->stepCaption(6), form->panel1(6)->text());
    form->panel1(5)->setText(QStringLiteral("指示"));
    EXPECT_EQ(form->stepCaption(5), QStringLiteral("指示"));
    for (const int none : {-1, 1000})
        EXPECT_TRUE(form->stepCaption(none).isEmpty()) << none;
}

TEST_F(BoardForm, ANewBoardReturnsToTheJobSelectedWhenTheLastOneClosed)
{
    addJob(job(CarA), 1);
    addJob(job(CarB), 2);
    open();
    form->grid()->setCurrentIndex(form->grid()->model()->index(1, 2));
    const QString second = form->currentCarIdDisp();
    ASSERT_FALSE(second.isEmpty());
    form.reset(); // a work screen opened: the board closes, and is loaded anew afterwards
    open();
    EXPECT_EQ(form->currentCarIdDisp(), second);
    EXPECT_EQ(form->grid()->currentIndex().row(), 1);

    // A job no longer on the board: the first row.
    form.reset();
    main.lastJob = VehicleRef{QStringLiteral("消えた車両")};
    open();
    EXPECT_EQ(form->grid()->currentIndex().row(), 0);
}

// The board is the home screen: loaded as the main window loads it, it leaves the menus on (it switches
// them on, as a work screen that closed may have left them off) and never switches them off, and its
// closing leaves them as the screen that closed it set them (each switch lays the menu bar out again).
TEST_F(BoardForm, TheBoardsLoadSwitchesTheMenusOnOnlyAndItsCloseLeavesThem)
{
    addJob(job(CarA), 1);
    QStringList menus;
    boardHost.menuEnable = [&](bool enabled, bool, bool) { menus << (enabled ? "board on" : "board off"); };
    make();
    ScreenHostPorts host = main.ports();
    host.menuEnable = [&](bool enabled, bool&, bool) { menus << (enabled ? "screen on" : "screen off"); };
    form->setHost(host);
    form->load();
    EXPECT_EQ(menus, QStringList{"board on"});
    menus.clear();
    ASSERT_TRUE(form->close());
    EXPECT_EQ(menus, QStringList{});
}

TEST_F(BoardForm, PortLampsTakeTheSignalsAtActivationAndFollowTheLinkAfterwards)
{
    settings::sysIni().key.I[settings::sysinit::kLineConnectMode] = 0;
    boardHost.portSignals = [](int port) {
        return port == 1 ? std::array<bool, 5>{true, true, false, true, false} : std::array<bool, 5>{};
    };
    open();
    const auto back = [&](int i) { return form->lamp(i)->palette().color(QPalette::Window); };
    EXPECT_EQ(back(3), QColor(0x00FF00)); // CD on
    EXPECT_EQ(back(7), QColor(0xFF0000)); // DSR off
    form->Lamp_Show(7, ProgressForm::LampState::On);
    EXPECT_EQ(back(7), QColor(0x00FF00));
    form->Lamp_Show(4, ProgressForm::LampState::On);
    EXPECT_EQ(back(4), QColor(0x00FF00));
    form->Lamp_Show(4, ProgressForm::LampState::Idle);
    EXPECT_EQ(back(4), QApplication::palette().color(QPalette::Button));
    // The handheld row is off without a handheld terminal: its lamps stay as they are.
    ASSERT_FALSE(form->lamp(12)->isEnabled());
    const QColor before = back(12);
    form->Lamp_Show(12, ProgressForm::LampState::On);
    EXPECT_EQ(back(12), before);
}

// The TECSET request asks about the vehicle as the board shows it and hands the link the vehicle as
// stored: an old plate's fields are shown rearranged.
TEST_F(BoardForm, TecsetRequestTakesTheSelectedVehicleAsStored)
{
    addJob(job(CarA), 1);
    addJob(job(CarB), 2);
    int msg = 0;
    SharyoRec old;
    old.車両ID = CarB;
    old.旧ナンバープレート = 1;
    ASSERT_EQ(Sharyo_Access(ModeWrite, old, msg), DbOk);
    AllDB_Close();
    QStringList requested;
    boardHost.Tecset_DataRequest = [&](const QString& id) { requested << id; };
    open();
    ASSERT_EQ(form->table().rowCount, 2);
    const int row = form->table().rows[0][28].toInt() == 1 ? 0 : 1;
    const QString shown = form->table().rows[size_t(row)][1].toString();
    ASSERT_EQ(form->table().rows[size_t(row)][28].toInt(), 1);
    ASSERT_NE(shown, CarB);
    form->grid()->setCurrentIndex(form->grid()->model()->index(row, 2));
    prompter.answer(AnsNo);
    form->SSCommand1_Click(10);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.startsWith(shown + QStringLiteral(" をトヨタ TECSETへ要求します")));
    EXPECT_TRUE(requested.isEmpty());
    prompter.answer(AnsYes);
    form->SSCommand1_Click(10);
    EXPECT_EQ(requested, QStringList{CarB});
    // The other row, a plate of today's form, goes as shown.
    form->grid()->setCurrentIndex(form->grid()->model()->index(1 - row, 2));
    prompter.answer(AnsYes);
    form->SSCommand1_Click(10);
    EXPECT_EQ(requested, (QStringList{CarB, CarA}));
}

// In debug mode the flag tool's button starts the tool on the drive the board found it on, a volume of this
// system: the program it starts and the message when it has gone since name that folder as the system
// does.
TEST_F(BoardForm, TheFlagToolIsLookedForOnItsDrivesVolumeAndAMissingOneIsNamedThere)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString volume = root.filePath(QStringLiteral("vol/d"));
    env::setMountSource([volume] {
        return QList<env::Mount>{{QStringLiteral("/dev/sdb1"), volume, QStringLiteral("ext4")}};
    });
    const QString folder = volume + QStringLiteral("/ﾂｰﾙ/進捗更新");
    ASSERT_TRUE(QDir().mkpath(folder));
    {
        QFile tool(folder + QStringLiteral("/ProgressFlag.exe"));
        ASSERT_TRUE(tool.open(QIODevice::WriteOnly));
    }
    jobs::boardSettings().ProductMode = false; // debug mode
    open();
    EXPECT_TRUE(form->button(7)->isEnabled()) << "the tool was found";
    EXPECT_EQ(form->flagToolDir(), QStringLiteral("D:\\ﾂｰﾙ"));
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/ProgressFlag.exe")));
    prompter.asked.clear();
    form->SSCommand1_Click(7);
    EXPECT_EQ(prompter.titledTexts(), QStringList{QStringLiteral("外部ﾌﾟﾛｾｽ起動|") + folder +
                                                  QStringLiteral("/フラグ操作ツールが存在しません｡")});
    env::setMountSource({});
}

TEST_F(BoardForm, DefaultDisplayWordWidensTheSecondColumn)
{
    open();
    EXPECT_EQ(form->gridLayout().colWidth[20], 990 + 810);
    EXPECT_FALSE(form->gridLayout().colVisible[26]);
}

TEST_F(BoardForm, RefreshTimeSixRefreshesEverySixthTickAndPolls)
{
    jobs::boardSettings().RefreshTime = 6;
    open();
    EXPECT_EQ(polls, 1);
    EXPECT_TRUE(form->timerEnabled(1));
    EXPECT_FALSE(form->timerEnabled(2));
    const int refreshes = form->refreshCount();
    for (int tick = 1; tick <= 5; ++tick)
        form->Timer1_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes);
    form->Timer1_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes + 1);
    EXPECT_EQ(polls, 2);
    for (int tick = 1; tick <= 6; ++tick)
        form->Timer1_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes + 2);
    EXPECT_TRUE(form->timerEnabled(1));
}

TEST_F(BoardForm, LineFolderLoopEndsWhenAPassTakesNothingIn)
{
    jobs::boardSettings().LineConnectMode = 1;
    settings::sysIni().Line1_SharedDir = path(QStringLiteral("line1"));
    // The folder always looks pending; the poll takes in two files, then nothing.
    boardHost.Line_FileCount = [](const QString&) { return true; };
    open();
    ASSERT_TRUE(form->timerEnabled(2));
    takeIn = 2;
    const int refreshes = form->refreshCount();
    form->Timer2_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes + 3);
    EXPECT_TRUE(form->timerEnabled(2));
    EXPECT_FALSE(form->timerEnabled(1));
    settings::sysIni().reset();
}

// A shared inspection line's two exchange folders, a marker of some terminal in the first, files waiting.
struct LineFolderCase {
    const char* name;
    int lineCpu;             // 4: the terminals share the line through markers; 0: no markers
    const char* line1Holder; // computer named in a marker found in line 1's folder (null: none)
    bool line1Waiting, line2Waiting;
    int refreshes;
    QStringList holdersDuring; // marker holders of lines 1 and 2 while the board took the files in
    QStringList holdersAfter;
};

TEST_F(BoardForm, LineFolderTickHoldsTheFreeFoldersAndLeavesTheOneAnotherTerminalHolds)
{
    const QString none;
    const LineFolderCase cases[] = {
        {"both folders free", 4, nullptr, true, false, 1, {u"PC01"_s, u"PC01"_s}, {none, none}},
        {"line 1 held, only it waits", 4, "PC02", true, false, 0, {}, {u"PC02"_s, none}},
        {"line 1 held, line 2 waits", 4, "PC02", true, true, 1, {u"PC02"_s, u"PC01"_s}, {u"PC02"_s, none}},
        {"own marker left over", 4, "PC01", true, false, 1, {u"PC01"_s, u"PC01"_s}, {none, none}},
        {"markers not in use", 0, nullptr, true, false, 1, {none, none}, {none, none}},
    };
    jobs::boardSettings().LineConnectMode = 1;
    boardHost.Line_FileCount = [](const QString& folder) {
        return !QDir(folder).entryList({u"*.dat"_s}, QDir::Files).isEmpty();
    };
    int n = 0;
    for (const LineFolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString dir[2] = {path(u"case%1/line1/"_s.arg(n)), path(u"case%1/line2/"_s.arg(n))};
        ++n;
        for (const QString& d : dir)
            ASSERT_TRUE(QDir().mkpath(d));
        auto holder = [&dir](int line) {
            QFile f(dir[line] + u"AccessProhibit.ini"_s);
            if (!f.open(QIODevice::ReadOnly))
                return QString();
            return QString::fromLatin1(f.readAll()).section(u'"', 1, 1);
        };
        auto put = [](const QString& file, const QByteArray& bytes) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (c.line1Holder)
            put(dir[0] + u"AccessProhibit.ini"_s,
                "\"" + QByteArray(c.line1Holder) + "\",\"" +
                    (QByteArray(c.line1Holder) == "PC01" ? QByteArray("/opt/lumesta/")
                                                         : QByteArray("C:\\LM\\")) +
                    "\"\r\n");
        if (c.line1Waiting)
            put(dir[0] + u"R0001.dat"_s, "result");
        if (c.line2Waiting)
            put(dir[1] + u"R0002.dat"_s, "result");
        settings::sysIni().Line1_SharedDir = dir[0];
        settings::sysIni().Line2_SharedDir = dir[1];
        MarkerState& m = markerState();
        m.reset();
        m.LineCpu = c.lineCpu;
        m.LineConnectMode = 1;
        m.Line1_SharedDir = dir[0];
        m.Line2_SharedDir = dir[1];
        m.ProgramDir = u"/opt/lumesta/"_s;
        m.TerminalName = u"PC01"_s;
        AccessProhibit_Paths();
        // The line poll of a refresh: it sees the markers and takes in every waiting file.
        QStringList during;
        bool polling = false;
        boardHost.Line_FileWatch = [&] {
            if (!polling)
                return 0; // the board's own first activation
            during = {holder(0), holder(1)};
            int taken = 0;
            for (const QString& d : dir)
                for (const QString& file : QDir(d).entryList({u"*.dat"_s}, QDir::Files))
                    taken += QFile::remove(d + file);
            return taken;
        };
        open();
        polling = true;
        const int before = form->refreshCount();
        form->Timer2_Timer();
        EXPECT_EQ(form->refreshCount() - before, c.refreshes);
        EXPECT_EQ(during, c.holdersDuring);
        EXPECT_EQ((QStringList{holder(0), holder(1)}), c.holdersAfter);
        form.reset();
        boardHost.Line_FileWatch = {};
    }
}

TEST_F(BoardForm, MinimisedBoardTicksDoNothing)
{
    jobs::boardSettings().RefreshTime = 1;
    open();
    form->boardHost().windowState = [] { return 1; };
    const int refreshes = form->refreshCount();
    form->Timer1_Timer();
    form->Timer1_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes);
}

TEST_F(BoardForm, LineFolderWatchLeavesTheTenSecondTickItsTurn)
{
    // The line through shared folders and reservations by mail, no timed refresh: both timers run, and
    // each tick of the line watch holds the ten-second timer off while it works.
    jobs::boardSettings().LineConnectMode = 1;
    jobs::boardSettings().MailReserveOn = 1;
    jobs::boardSettings().MailInterval = 1;
    int fetches = 0;
    boardHost.MailReserve_Fetch = [&fetches] { ++fetches; };
    open();
    ASSERT_EQ(fetches, 1); // the fetch of the first activation
    ASSERT_TRUE(form->timerEnabled(1));
    ASSERT_TRUE(form->timerEnabled(2));
    // A faster clock with the same proportions: ten line-watch ticks to one ten-second tick.
    form->timer(1).setInterval(300);
    form->timer(2).setInterval(30);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fetches >= 3; }, 10000)) << fetches;
    EXPECT_TRUE(form->timerEnabled(1));
    EXPECT_TRUE(form->timerEnabled(2));
}

// The mailed-reservation notice of the first activation comes once the board is built: its captions
// set and its rows shown.
TEST_F(BoardForm, TheFirstMailFetchFindsTheBoardBuilt)
{
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DispType"), QStringLiteral("274"));
    addJob(job(CarA, 0x1, 0, QString(), QStringLiteral("2024-06-01 00:00:00"), QStringLiteral("店"),
               QStringLiteral("佐藤")),
           1);
    jobs::boardSettings().MailReserveOn = 1;
    jobs::boardSettings().MailInterval = 3;
    QString caption, firstCell;
    int fetches = 0;
    boardHost.MailReserve_Fetch = [&] {
        ++fetches;
        caption = form->panel1(20)->text();
        firstCell = form->grid()->model()->index(0, 21).data().toString();
    };
    open();
    form->boardHost().MailReserve_Fetch = {};
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(caption, QStringLiteral("受付者"));
    EXPECT_EQ(firstCell, QStringLiteral("佐藤"));
}

TEST_F(BoardForm, SpaceOnTheGridFetchesTheMailAndRefreshesAtOnce)
{
    // Without a timed refresh the key refreshes first; with one, the tick it runs refreshes.
    for (const int refreshTime : {0, 6}) {
        SCOPED_TRACE(refreshTime);
        jobs::boardSettings() = jobs::BoardSettings{};
        jobs::boardSettings().RefreshTime = refreshTime;
        jobs::boardSettings().MailReserveOn = 1;
        jobs::boardSettings().MailInterval = 3;
        int fetches = 0;
        boardHost.MailReserve_Fetch = [&fetches] { ++fetches; };
        openShown();
        ASSERT_EQ(fetches, 1);
        const int refreshes = form->refreshCount();
        QTest::keyClick(form->grid(), Qt::Key_Space);
        EXPECT_EQ(fetches, 2);
        EXPECT_EQ(form->refreshCount(), refreshes + 1);
        // The count starts anew from the key's fetch: the next timed fetch comes three ticks on.
        form->Timer1_Timer();
        form->Timer1_Timer();
        EXPECT_EQ(fetches, 2);
        form->Timer1_Timer();
        EXPECT_EQ(fetches, 3);
        form.reset();
        boardHost.MailReserve_Fetch = {};
    }
}

// Records the board's timers while a message is up.
class TimerWatch : public Prompter
{
public:
    explicit TimerWatch(ProgressForm& f) : form(f) { setPrompter(this); }
    ~TimerWatch() override { setPrompter(nullptr); }
    int ask(const MessageRequest&) override
    {
        during = {form.timerEnabled(1), form.timerEnabled(2)};
        return AnsOk;
    }
    ProgressForm& form;
    std::pair<bool, bool> during{true, true};
};

TEST_F(BoardForm, MessageBoxPausesBothTimersAndGivesBackTheirState)
{
    jobs::boardSettings().LineConnectMode = 1;
    jobs::boardSettings().MailReserveOn = 1;
    jobs::boardSettings().MailInterval = 3;
    open();
    ASSERT_TRUE(form->timerEnabled(1));
    ASSERT_TRUE(form->timerEnabled(2));
    // The main window's prompter over the board, asking through the watch.
    app::MainWindowSide side;
    side.boardTimerEnabled = [this](int t) { return form->timerEnabled(t); };
    side.setBoardTimerEnabled = [this](int t, bool on) { form->setTimerEnabled(t, on); };
    const auto shown = [&side](TimerWatch& watch) {
        app::MainWindowPrompter window(watch, side);
        setPrompter(&window);
        Msg_Info(QStringLiteral("x"), QStringLiteral("t"));
        setPrompter(&watch);
    };
    {
        TimerWatch watch(*form);
        shown(watch);
        EXPECT_EQ(watch.during, std::make_pair(false, false));
    }
    EXPECT_TRUE(form->timerEnabled(1));
    EXPECT_TRUE(form->timerEnabled(2));
    form->setTimerEnabled(2, false);
    {
        TimerWatch watch(*form);
        shown(watch);
    }
    EXPECT_TRUE(form->timerEnabled(1));
    EXPECT_FALSE(form->timerEnabled(2));
}

// The password notice comes once per start of the program, whichever it is: notice A (the defaults just
// stored) at the first load, and nothing more in that start, neither at the board's activations nor at the
// loads that follow a work screen, of the same job or another. The next start gives notice B once.
TEST_F(BoardForm, ThePasswordNoticeComesOncePerStart)
{
    addJob(job(CarA), 1);
    addJob(job(CarB), 2);
    settings::custPwd().reset();
    prompter.defaultAnswer = AnsNo;
    open();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("パスワードの仮設定"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("パスワード設定されていないため初期値として")));
    EXPECT_FALSE(prompter.last().text.contains(settings::custPwd().DefaultPassword));
    EXPECT_FALSE(settings::custPwd().CustPwd.isEmpty());
    EXPECT_EQ(registry::GetSetting(QStringLiteral("User"), QStringLiteral("SetPasswordName")),
              QStringLiteral("ヴァントレル"));
    const auto workScreenOn = [this](const QString& carId) {
        form.reset();
        main.lastJob = VehicleRef{carId};
        open();
        form->Form_Activate();
    };
    form->Form_Activate();
    workScreenOn(CarA);
    workScreenOn(CarB);
    workScreenOn(CarA);
    EXPECT_EQ(prompter.asked.size(), 1) << prompter.last().text.toStdString();
    // The next start: the defaults are still in place, and notice B comes once.
    form.reset();
    jobs::boardShared().reset();
    open();
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("工場出荷時の初期値が仮設定されています｡")));
    workScreenOn(CarB);
    workScreenOn(CarA);
    EXPECT_EQ(prompter.asked.size(), 2) << prompter.last().text.toStdString();
}

// Notice A answered はい opens the password screen once; the board that comes back when the clerk closes
// it (one キャンセル) asks no notice B that would open it a second time.
TEST_F(BoardForm, PasswordScreenOpenedFromNoticeAOpensOnce)
{
    addJob(job(CarA), 1);
    settings::custPwd().reset();
    QStringList ran;
    boardHost.runCommand = [&ran](const QString& item, const BoardHandOff&) {
        ran << item;
        return true;
    };
    prompter.defaultAnswer = AnsYes;
    open();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("パスワードの仮設定"));
    form->Form_Activate(); // the password screen closed: the board is active again
    EXPECT_EQ(prompter.asked.size(), 1) << prompter.last().text.toStdString();
    EXPECT_EQ(ran.count(QStringLiteral("mnuMst_W")), 1) << ran.join(u' ').toStdString();
    form->boardHost().runCommand = nullptr;
}

// The e-certificate sticker question: once per load (or deactivation) of the board while a job's sticker
// is unconfirmed, and, once answered, not again in the start for the same stickered jobs, whichever job
// the clerk works on next (another job's work asked it again after every screen); a sticker printed on
// another job since asks again.
TEST_F(BoardForm, StickerQuestionIsAnsweredOnceForTheSameStickeredJobs)
{
    addJob(job(CarA, 0x1 | 0x5000000, 0x2800000 | 0x8000000), 1); // issued electronically, sticker printed
    addJob(job(CarB), 2);
    prompter.defaultAnswer = AnsNo;
    const auto stickerQuestions = [this] {
        int n = 0;
        for (const MessageRequest& r : prompter.asked)
            n += r.title == QStringLiteral("電子保適標章交付登録確認") ? 1 : 0;
        return n;
    };
    open();
    ASSERT_EQ(stickerQuestions(), 1);
    EXPECT_EQ(prompter.last().buttons, 4 + 256);
    form->Form_Deactivate();
    form->Form_Activate();
    // Work screens of the same job come and go: the board is loaded after each.
    for (int screen = 0; screen < 3; ++screen) {
        form.reset();
        open();
    }
    EXPECT_EQ(stickerQuestions(), 1);
    const QString other = form->currentCarIdDisp() == CarA ? CarB : CarA;
    for (int screen = 0; screen < 2; ++screen) {
        form.reset();
        main.lastJob = VehicleRef{other};
        open();
    }
    EXPECT_EQ(stickerQuestions(), 1) << "asked again for the same sticker as the work moved to another job";
    // A sticker printed on the other job.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = ?, 進捗状況2 = ? WHERE 車両ID = ?"),
         {qint64(int32_t(0x1 | 0x5000000)), qint64(int32_t(0x2800000 | 0x8000000)), RegNo_Convert(CarB, 1)});
    form.reset();
    open();
    EXPECT_EQ(stickerQuestions(), 2);
}

TEST_F(BoardForm, LegendOfTheSelectedColumn)
{
    addJob(job(CarA, 0x1 | 0x100), 1);
    open();
    form->SSPanel1_Click(10);
    EXPECT_EQ(form->panel2()->text(), QStringLiteral("　測定キー　 ： [●]入力済"));
    form->SSPanel1_Click(9);
    EXPECT_EQ(form->panel3()->text(),
              QStringLiteral("　　　") + CarA + QStringLiteral(" の検査機器による検査を予約します。"));
}

TEST_F(BoardForm, DeleteCommandRemovesTheSelectedRowWithoutAReload)
{
    addJob(job(CarA), 1);
    addJob(job(CarB), 2);
    open();
    ASSERT_EQ(form->table().rowCount, 2);
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, 2));
    const QString first = form->table().rows[0][1].toString();
    prompter.answer(AnsYes);
    form->SSCommand1_Click(1);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("作業進捗データ削除"));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("このデータを作業進捗画面から削除しますか？")));
    ASSERT_EQ(form->table().rowCount, 1);
    EXPECT_NE(form->table().rows[0][1].toString(), first);
    EXPECT_EQ(form->table().rows[0][0].toInt(), 1);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), first), 0);
}

// After a deletion the rows are shown standing on the row that took the deleted one's place, the grid has
// the focus, and only then do the menus come back (the main window may close the board as they do); a
// deletion answered No brings the menus back with the guide panel while the board is not shown normally.
TEST_F(BoardForm, ADeletionShowsTheRowAfterWithTheGridsFocusBeforeTheMenusComeBack)
{
    const QString CarC = QStringLiteral("足立　　 100 か 7777");
    addJob(job(CarA), 1);
    addJob(job(CarB), 2);
    addJob(job(CarC), 3);
    openShown();
    ASSERT_EQ(form->table().rowCount, 3);
    const QString third = form->table().rows[2][1].toString();
    struct MenusBack {
        bool enabled, showPanel, keepBoard;
        int row;
        bool gridFocused;
    };
    std::vector<MenusBack> menus;
    int state = 0;
    form->boardHost().windowState = [&] { return state; };
    form->boardHost().menuEnable = [&](bool enabled, bool showPanel, bool keepBoard) {
        menus.push_back({enabled, showPanel, keepBoard, form->grid()->currentIndex().row(),
                         QApplication::focusWidget() == form->grid()});
    };
    form->grid()->setCurrentIndex(form->grid()->model()->index(1, 2));
    form->button(1)->setFocus();
    settle();
    prompter.answer(AnsYes);
    form->SSCommand1_Click(1);
    ASSERT_EQ(form->table().rowCount, 2);
    EXPECT_EQ(form->grid()->currentIndex().row(), 1);
    EXPECT_EQ(form->table().rows[1][1].toString(), third) << "the row below took the deleted one's place";
    EXPECT_EQ(QApplication::focusWidget(), form->grid());
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].enabled);
    EXPECT_FALSE(menus[0].showPanel);
    EXPECT_FALSE(menus[0].keepBoard);
    EXPECT_EQ(menus[0].row, 1) << "the grid stood on its row before the menus came back";
    EXPECT_TRUE(menus[0].gridFocused);

    menus.clear();
    state = 1;
    prompter.answer(AnsNo);
    form->SSCommand1_Click(1);
    EXPECT_EQ(form->table().rowCount, 2);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].showPanel) << "no job went, the board is not shown normally";

    // The last row deleted: the grid stands on the row above it.
    menus.clear();
    state = 0;
    ASSERT_EQ(form->grid()->currentIndex().row(), 1);
    prompter.answer(AnsYes);
    form->SSCommand1_Click(1);
    ASSERT_EQ(form->table().rowCount, 1);
    EXPECT_EQ(form->grid()->currentIndex().row(), 0);
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_EQ(menus[0].row, 0);
}

TEST_F(BoardForm, DeleteAnsweredNoKeepsTheJob)
{
    addJob(job(CarA), 1);
    open();
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, 2));
    prompter.answer(AnsNo);
    form->SSCommand1_Click(1);
    EXPECT_EQ(form->table().rowCount, 1);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 1);
}

TEST_F(BoardForm, DeleteOfAJobReservedOnTheLineFollowsTheWarning)
{
    addJob(job(CarA, 0x1 | 0x400), 1);
    jobs::boardSettings().LineCpuActive = 3; // the line kind changed after the reservation: refused
    open();
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, 2));
    form->SSCommand1_Click(1);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("作業進捗データ削除"));
    EXPECT_EQ(prompter.last().icon, IconCritical);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("設定を元に戻して下さい｡\r\n")));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 1);

    // A line that can still take the deletion asks first; Yes goes on to the deletion question.
    form.reset();
    jobs::boardSettings().LineCpuActive = 1;
    open();
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, 2));
    prompter.asked.clear();
    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    form->SSCommand1_Click(1);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.asked[0].text.endsWith(QStringLiteral("強制的に削除しますか？")));
    EXPECT_TRUE(
        prompter.asked[1].text.endsWith(QStringLiteral("このデータを作業進捗画面から削除しますか？")));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 0);
}

TEST_F(BoardForm, DeleteWithoutACurrentRowDoesNothing)
{
    open();
    form->SSCommand1_Click(1);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(BoardForm, HeaderPanelsEighteenAndTwentyMakeRoomForTheOnlineCertificateButton)
{
    for (int mode : {0, 2}) {
        jobs::boardSettings().legend.EHotekiMode = mode;
        open();
        form->resize(1600, 900);
        form->layout()->activate();
        const int top = mode == 2 ? 510 : 30, height = mode == 2 ? 885 : 1365;
        for (int i : {18, 20}) {
            EXPECT_EQ(form->panel1(i)->height(), height / 15) << mode << " " << i;
            // Measured from the top of the other header panels, which stand at 30 twips.
            EXPECT_EQ(form->panel1(i)->y() - form->panel1(2)->y(), (top - 30) / 15) << mode << " " << i;
        }
        EXPECT_EQ(form->button(9)->isVisibleTo(form.get()), mode == 2);
        if (mode != 2)
            continue;
        // The button fills that room: at the header's top, over panels 18 and 20, not in the button row.
        const QRect b = form->button(9)->geometry();
        const QRect p18 = form->panel1(18)->geometry(), p20 = form->panel1(20)->geometry();
        EXPECT_EQ(b.top(), form->panel1(2)->y());
        EXPECT_LE(b.bottom(), p18.top());
        EXPECT_EQ(b.left(), p18.left());
        EXPECT_LE(b.right(), p20.right());
        EXPECT_GE(b.width(), p18.width() + p20.width() - 10);
        EXPECT_LT(b.bottom(), form->grid()->y()) << "above the grid, in the header";
    }
}

TEST_F(BoardForm, UserVariantAColoursTheSelectedColumnAndTheOneLeft)
{
    addJob(job(CarA), 1);
    for (bool variantA : {true, false}) {
        jobs::boardSettings().UserVariantA = variantA;
        open();
        form->SSPanel1_Click(9);
        form->SSPanel1_Click(12);
        const QAbstractItemModel* m = form->grid()->model();
        auto back = [m](int col) { return m->index(0, col).data(Qt::BackgroundRole).value<QColor>(); };
        if (variantA) {
            EXPECT_EQ(back(12), QColor(0, 255, 255));
            EXPECT_EQ(back(9), QColor(255, 255, 192));
            EXPECT_EQ(back(2), QColor(255, 255, 192)); // the column selected at the load
            EXPECT_FALSE(back(3).isValid());
        } else {
            EXPECT_FALSE(back(12).isValid());
            EXPECT_FALSE(back(9).isValid());
        }
    }
}

TEST_F(BoardForm, UserVariantACentresTheGarageAndOfficeColumns)
{
    addJob(job(CarA, 0x1, 0, QString(), QString(), u"本店"_s, u"佐藤"_s), 1);
    for (bool variantA : {true, false}) {
        jobs::boardSettings().UserVariantA = variantA;
        open();
        for (int col : {20, 21}) {
            const QVariant align = form->grid()->model()->index(0, col).data(Qt::TextAlignmentRole);
            EXPECT_EQ(align.isValid() && (align.toInt() & Qt::AlignHCenter) != 0, variantA)
                << variantA << " " << col;
        }
    }
}

TEST_F(BoardForm, MissingWeightTaxTallySettingsSendTheUserToTheTallyProgram)
{
    settings::paths().reset();
    settings::paths().DataDir = path(u"data"_s);
    ASSERT_TRUE(QDir().mkpath(settings::paths().DataDir));
    QStringList ran;
    boardHost.runCommand = [&ran](const QString& item, const BoardHandOff&) {
        ran << item;
        return true;
    };
    jobs::BoardSettings s;
    s.JuryoTallyOn = true;
    EXPECT_TRUE(jobs::Check_WeightTax(s, boardHost));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, u"重量税印紙集計設定"_s);
    EXPECT_TRUE(prompter.last().text.startsWith(u"重量税印紙集計に必要な情報が設定されていません！"_s));
    EXPECT_EQ(ran, QStringList{u"mnuPrint_D"_s});
    // Once the tally program has named its bases, nothing is said.
    ini::WritePrivateProfileString(u"基本設定"_s, u"拠点リスト名"_s, u"本店"_s,
                                   settings::paths().DataDir + u"/TaxInit.ini"_s);
    EXPECT_FALSE(jobs::Check_WeightTax(s, boardHost));
    EXPECT_EQ(prompter.asked.size(), 1);
    settings::paths().reset();
}

TEST_F(BoardForm, ScannerButtonTakesTheRequestButtonsPlaceWhenThatIsHidden)
{
    const QString tool = path(QStringLiteral("CertScanReader.exe"));
    QFile f(tool);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    jobs::boardSettings().ScannerLinked = 1;
    jobs::boardSettings().ScanToolPath = tool;
    for (int kind : {3, 2}) {
        jobs::boardSettings().LinkCpuKind = kind;
        open();
        form->resize(1600, 900);
        form->layout()->activate();
        ASSERT_TRUE(form->button(8)->isVisibleTo(form.get()));
        EXPECT_EQ(form->button(5)->isVisibleTo(form.get()), kind == 2);
        if (kind == 3) {
            EXPECT_LT(form->button(8)->x(), form->button(6)->x()); // in the request button's place
        } else {
            EXPECT_GT(form->button(8)->x(), form->button(6)->x()); // in its own place
            EXPECT_LT(form->button(5)->x(), form->button(6)->x());
        }
    }
}

TEST_F(BoardForm, FocusedButtonTurnsCyanAndGetsItsColourBack)
{
    open();
    QPushButton* b = form->button(4);
    const QColor before = b->palette().color(QPalette::Button);
    form->window()->show();
    form->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->window()));
    b->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(b->palette().color(QPalette::Button), QColor(0, 255, 255));
    ASSERT_TRUE(b->hasFocus());
    form->grid()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(b->palette().color(QPalette::Button), before);
}

TEST_F(BoardForm, GridDroppedOnTheDeleteButtonDeletesOtherDropsDoNothing)
{
    addJob(job(CarA), 1);
    open();
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, 2));
    form->SSCommand1_DragDrop(0, QStringLiteral("TDBGrid1"));
    form->SSCommand1_DragDrop(1, QStringLiteral("SSPanel2"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    // A row dragged off the grid and dropped on button 1.
    std::unique_ptr<QMimeData> data(form->grid()->model()->mimeData({form->grid()->currentIndex()}));
    QPushButton* del = form->button(1);
    QDragEnterEvent enter(QPoint(2, 2), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(del, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(2, 2), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    prompter.answer(AnsYes);
    QCoreApplication::sendEvent(del, &drop);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("作業進捗データ削除"));
    EXPECT_EQ(form->table().rowCount, 0);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 0);
}

TEST_F(BoardForm, MeasuringKeyPanelShowsItsGlyphThroughTheMarkFont)
{
    // The board, as the first screen made, registers the mark font itself.
    open();
    const QString caption = form->panel1(10)->text();
    EXPECT_EQ(caption, QStringLiteral("測定キ\uE6DB　"));
    // The panel is a plain label: the glyph is drawn by the font, not a tofu box and not a blank.
    form->resize(1600, 900);
    form->layout()->activate();
    const QImage withGlyph = form->panel1(10)->grab().toImage();
    form->panel1(10)->setText(QStringLiteral("測定キ　　"));
    EXPECT_NE(form->panel1(10)->grab().toImage(), withGlyph);
    form->panel1(10)->setText(QStringLiteral("測定キ\uE6DD　"));
    EXPECT_NE(form->panel1(10)->grab().toImage(), withGlyph);
}

TEST(ProcessListScreen, EnterMovesTheFocusThroughTheChoices)
{
    jobs::IndexPrtForm f;
    for (int i : {1, 3, 6})
        f.option(i)->setChecked(true);
    struct Case {
        QObject* from;
        QWidget* to;
    };
    const Case cases[] = {
        {f.option(0), f.option(3)}, {f.option(1), f.option(3)}, {f.option(2), f.option(6)},
        {f.option(3), f.dateBox()}, {f.option(4), f.button(0)}, {f.option(7), f.button(0)},
        {f.dateBox(), f.option(6)}, {f.button(1), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.enterFocusTarget(c.from), c.to) << c.from->objectName().toStdString();
    // Through the key itself.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f.option(2), &enter);
    EXPECT_EQ(f.focusWidget(), f.option(6));
    // Its buttons show the focus as the board's do.
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.button(2)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(f.button(2)->palette().color(QPalette::Button), QColor(0, 255, 255));
}

// The scope's date box is the program's date control: today in the day form of every screen (the era,
// never the Western year); Enter in it takes the date and goes on to the chosen order.
TEST(ProcessListScreen, TheDateBoxShowsTheDayInTheEraForm)
{
    env::setNow(QDateTime(QDate(2026, 12, 30), QTime(10, 0)));
    jobs::IndexPrtForm f;
    f.show();
    f.option(3)->click();
    f.option(6)->setChecked(true);
    QWidget* box = f.dateBox();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->property("text").toString(), QStringLiteral("令和 08年12月30日"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(f.focusWidget(), f.option(6));
    EXPECT_EQ(box->property("text").toString(), QStringLiteral("令和 08年12月30日"));
    env::setNow(std::nullopt);
}

} // namespace
} // namespace lm::test::board_form_test
