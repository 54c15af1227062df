// The board's commands as a user gives them: double-clicks on the grid's cells, the vehicle search and
// the certificate scanner opening their screens, the measuring-program and end buttons, and the place
// of the grid coming back when a work screen closes.
#include "board_fixture.h"
#include "support/gui/screen_of.h"

#include "../../lmstool/dialog_watch.h"
#include "base/files.h"
#include "lmstool/link_programs.h"
#include "lmstool/ui/VehicleSearchDialog.h"
#include "platform/ini/ini_file.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "store/kokyaku_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace lm::test::board_commands_test
{
namespace
{

using namespace Qt::StringLiterals;

// Plate number n + 1 is padded with spaces to four places, so car(0) ends in "   1" and car(59) in
// "  60"; each n gives a different vehicle.
QString car(int n)
{
    return u"横浜　　 300 に %1"_s.arg(n + 1, 4);
}

// Puts recorders in place of the main window: both callbacks append to `opened` and return true,
// so a test reads there what the board asked for. They are set before a board exists, because
// make() builds the form from boardHost.
class BoardCommands : public BoardFormTest
{
protected:
    void SetUp() override
    {
        BoardFormTest::SetUp();
        settings::paths().reset();
        // DataDir carries no closing slash and ProgramDir does; the tests join file names to them
        // accordingly.
        settings::paths().DataDir = path(u"data"_s);
        settings::paths().ProgramDir = path(u"program/"_s);
        ASSERT_TRUE(QDir().mkpath(settings::paths().DataDir));
        ASSERT_TRUE(QDir().mkpath(settings::paths().ProgramDir));
        // What the board asks of the main window, as it was asked.
        boardHost.runCommand = [this](const QString& item, const BoardHandOff& handOff) {
            // A menu command has no form mode, so -1 stands in that field. Without a picked
            // vehicle the third field is an empty string.
            opened << Opened{item,
                             -1,
                             handOff.picked ? handOff.picked->carId : QString(),
                             handOff.vehicle.id,
                             handOff.newJob,
                             handOff.scannedRecord};
            return true;
        };
        boardHost.loadForm = [this](const ScreenOpening& opening) {
            // The mode as the screen receives it in its hand-over (-1: none).
            const int mode = HandedModeNumber(opening).value_or(-1);
            // Loaded screens record no new-job flag and no scanned record, so these two fields are
            // fixed at false and 0.
            opened << Opened{ScreenId_Name(opening.id()), mode,  pickedOf(opening),
                             vehicleOf(opening),          false, 0};
            return true;
        };
    }
    void TearDown() override
    {
        settings::paths().reset();
        // The criteria test leaves its own brake tester count in this shared object; the reset
        // keeps it from the next test.
        settings::mesIni().reset();
        BoardFormTest::TearDown();
    }
    // One record serves commands and screens alike, so a single list keeps the order in which they
    // were asked for. Expected values are written by position: a new field belongs at the end, or
    // the tables below shift.
    struct Opened {
        QString what; // the menu command or the screen loaded
        int formMode;
        QString picked;  // the vehicle handed over as picked in the search
        QString vehicle; // the vehicle the command or the screen is handed to work on
        bool newJob;     // the command is for a new job
        int scannedRecord;
        bool operator==(const Opened&) const = default;
        // GoogleTest finds this by argument lookup and uses it to write both sides of a failed
        // comparison in readable form.
        friend void PrintTo(const Opened& o, std::ostream* os)
        {
            *os << o.what.toStdString() << " FormMode " << o.formMode << " picked " << o.picked.toStdString()
                << " vehicle " << o.vehicle.toStdString() << (o.newJob ? " new job" : "") << " scanned "
                << o.scannedRecord;
        }
    };
    // The vehicle an opening hands over as picked in the board's search: the chart's, or the intake's
    // plate taken from the current vehicle.
    static QString pickedOf(const ScreenOpening& opening)
    {
        // The cast is unchecked, so the screen id has to be compared first: it alone tells which
        // type the hand-over has. A chart opened without a hand-over falls through to the empty
        // string.
        if (opening.id() == ScreenId::KarteForm && opening.handOver()) {
            const auto* h = static_cast<const ChartOpen*>(opening.handOver());
            return h->picked ? h->picked->carId : QString();
        }
        // The intake's hand-over has no separate picked vehicle; its fromSearch flag says that the
        // vehicle it works on came from the search. Such an opening therefore records the same id
        // as picked and as vehicle.
        if (opening.id() == ScreenId::DoitForm && opening.handOver() &&
            static_cast<const IntakeOpen*>(opening.handOver())->fromSearch)
            return vehicleOf(opening);
        return QString();
    }
    // The vehicle the intake is handed to work on.
    static QString vehicleOf(const ScreenOpening& opening)
    {
        // A chart yields an empty string here even when a vehicle was picked, which is why the
        // chart rows expected below have an empty fourth value.
        if (opening.id() == ScreenId::DoitForm && opening.handOver())
            return static_cast<const IntakeOpen*>(opening.handOver())->vehicle.id;
        return QString();
    }
    // Double-clicks a cell as a user's double-click arrives: press and release, the event loop runs
    // (the click's deferred work with it), then the second press as a double-click and its release.
    void doubleClick(int row, int column)
    {
        QTableView* grid = form->grid();
        // visualRect answers in viewport coordinates, so the mouse events go to the viewport and
        // not to the grid itself.
        const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        settle();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
        settle();
    }
    QList<Opened> opened;
};

TEST_F(BoardCommands, DoubleClickOnAWorkItemCellOpensItOtherCellsDoNothing)
{
    addJob(job(CarA), 1);
    addJob(job(CarB), 2);
    openShown();
    const struct {
        int column;
        const char* command;
    } cases[] = {
        {0, nullptr},       {1, nullptr},        {2, "mnuInput_A"},  {3, "mnuInput_B"},
        {10, "mnuInput_I"}, {12, "mnuPrint_A2"}, {17, "mnuPrint_K"}, {18, nullptr},
    };
    for (const auto& c : cases) {
        opened.clear();
        // A hidden column has no valid rectangle, and a click there would hit nothing: the cases
        // that expect no command would then pass without testing anything.
        ASSERT_TRUE(form->grid()->visualRect(form->grid()->model()->index(1, c.column)).isValid())
            << c.column;
        doubleClick(1, c.column);
        QStringList commands;
        for (const Opened& o : opened)
            commands << o.what;
        // The whole list is compared, so a command sent twice by one double-click fails as well.
        EXPECT_EQ(commands, c.command ? QStringList{QString::fromLatin1(c.command)} : QStringList{})
            << c.column;
        // The double-clicked row becomes the current one even where the column has no command.
        EXPECT_EQ(form->grid()->currentIndex().row(), 1) << c.column;
    }
}

TEST_F(BoardCommands, AClosingWorkScreenBringsBackTheFirstVisibleRowTheRowAndTheColumn)
{
    for (int i = 0; i < 60; ++i)
        addJob(job(car(i)), i + 1);
    openShown();
    QTableView* grid = form->grid();
    ASSERT_EQ(grid->model()->rowCount(), 60);
    ASSERT_LT(grid->rowAt(grid->viewport()->height() - 1), 40); // the view holds fewer than 40 rows
    grid->scrollTo(grid->model()->index(30, 9), QAbstractItemView::PositionAtTop);
    grid->setCurrentIndex(grid->model()->index(34, 9));
    // Row 30 can reach the top only if rows 30 to 59 fill the view; this makes sure the scroll
    // really happened before the place is remembered.
    ASSERT_EQ(grid->rowAt(0), 30);
    form->SSPanel1_DblClick(9); // the work item's screen opens; the board keeps its place
    ASSERT_EQ(opened.size(), 1);
    // The screen closes: the board is loaded afresh.
    form.reset();
    openShown();
    // The former grid was destroyed with its form, so the pointer must be fetched again.
    grid = form->grid();
    // Top row 30, current row 34 and column 9 all differ, so a mix-up between the remembered
    // values shows.
    EXPECT_EQ(grid->rowAt(0), 30);
    EXPECT_EQ(grid->currentIndex().row(), 34);
    EXPECT_EQ(grid->currentIndex().column(), 9);
    EXPECT_EQ(form->selWorkItem(), 9);
    EXPECT_EQ(form->selRow(), 34);
}

TEST_F(BoardCommands, TheFirstActivationGivesTheGrid25RowsThatTheRowLoadReplaces)
{
    addJob(job(CarA), 1);
    const struct {
        int windowState;
        int rows;
    } cases[] = {{1, 25}, {0, 1}}; // minimised: no row load; normal: the loaded job
    for (const auto& c : cases) {
        boardHost.windowState = [&c] { return c.windowState; };
        // open() makes a new form for each case, so each one runs a first activation.
        open();
        EXPECT_EQ(form->grid()->model()->rowCount(), c.rows) << c.windowState;
    }
}

TEST_F(BoardCommands, VehicleSearchOpensTheChosenScreenForThePickedVehicle)
{
    int msg = 0;
    KokyakuRec customer;
    // With this the one customer stored, row 0 of the search list is CarA, which the watch below
    // selects.
    customer.車両ID = CarA;
    customer.依頼者 = u"山田 太郎"_s;
    ASSERT_EQ(Kokyaku_Access(ModeWrite, customer, msg), DbOk);
    AllDB_Close();
    // Actions 4, 5 and 7 open the same chart screen in modes 1, 2 and 0. Action 6 starts a new job
    // and hands over no vehicle, although a row is selected.
    const struct {
        int action;
        Opened expected;
    } cases[] = {
        {2, {u"DoitForm"_s, 0, CarA, CarA, false, 0}},
        {3, {u"mnuDisp_F"_s, -1, CarA, CarA, false, 0}},
        {4, {u"KarteForm"_s, 1, CarA, QString(), false, 0}},
        {5, {u"KarteForm"_s, 2, CarA, QString(), false, 0}},
        {7, {u"KarteForm"_s, 0, CarA, QString(), false, 0}},
        {6, {u"mnuInput_A"_s, -1, QString(), QString(), true, 0}},
    };
    open();
    for (const auto& c : cases) {
        opened.clear();
        // The watch has to exist before the click: the dialog is shown and answered inside
        // SSCommand1_Click(4), and the openings are checked as soon as that returns.
        DialogWatch<VehicleSearchDialog> watch([&c](VehicleSearchDialog* d) {
            d->search();
            d->list()->setCurrentCell(0, 0);
            d->choose(c.action);
        });
        form->SSCommand1_Click(4);
        EXPECT_EQ(watch.shown, 1);
        EXPECT_EQ(opened, QList<Opened>{c.expected}) << c.action;
    }
}

TEST_F(BoardCommands, TheChartFromTheSearchReadsLineOnesCriteriaAgainWhenTheirFileChanged)
{
    int msg = 0;
    KokyakuRec customer;
    customer.車両ID = CarA;
    ASSERT_EQ(Kokyaku_Access(ModeWrite, customer, msg), DbOk);
    AllDB_Close();
    const QString mesinit = settings::paths().DataDir + u"/MESINIT.ini"_s;
    // The file says 2 while memory is set to 7 below, so the value seen at the opening tells which
    // of them was used.
    ini::WritePrivateProfileString(u"ﾌﾞﾚｰｷ"_s, u"本体使用台数"_s, u"2"_s, mesinit);
    open();
    const struct {
        const char* name;
        bool fileChanged;
        int brakeTesters; // when the chart opens
    } cases[] = {{"file as last read", false, 7}, {"file changed since", true, 2}};
    for (const auto& c : cases) {
        // Set again for each case, since a reading of the file replaces it.
        settings::mesIni().BrakeTesters = 7; // what memory holds
        // The file's own time means unchanged, so 7 stays; the 2001 time does not match it, so the
        // file is read again and gives 2.
        settings::mesIni().MesIniTime =
            c.fileChanged ? QDateTime(QDate(2001, 1, 1), QTime(0, 0)) : File_GetTime(mesinit);
        // Stays -1 if the chart is never loaded, which fails either case.
        int atLoad = -1;
        form->boardHost().loadForm = [&atLoad](const ScreenOpening&) {
            // Taken inside the callback, because the criteria must be up to date by the time the
            // chart opens, not merely after the click.
            atLoad = settings::mesIni().BrakeTesters;
            return true;
        };
        DialogWatch<VehicleSearchDialog> watch([](VehicleSearchDialog* d) {
            d->search();
            d->list()->setCurrentCell(0, 0);
            d->choose(4);
        });
        form->SSCommand1_Click(4);
        EXPECT_EQ(atLoad, c.brakeTesters) << c.name;
    }
}

TEST_F(BoardCommands, ScannerOpensTheCertificateScreenOnlyForARecordItRead)
{
    // The script's exit status is the record number: 3 hands over record 3, 0 means nothing was
    // read and opens no screen.
    const struct {
        const char* name;
        const char* script; // the scanner tool (null: not installed)
        int record;         // the record the intake is handed
        QStringList commands;
    } cases[] = {
        {"a record read", "#!/bin/sh\nexit 3\n", 3, {u"mnuInput_A"_s}},
        {"nothing read", "#!/bin/sh\nexit 0\n", 0, {}},
        {"no tool", nullptr, 0, {}},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A separate file name per case keeps the "no tool" case from finding an earlier script.
        const QString tool = path(u"scan%1.sh"_s.arg(n++));
        if (c.script) {
            QFile f(tool);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.script);
            f.close();
            // A newly written file is not executable, so the owner's execute right has to be added
            // before the board can run it.
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        jobs::boardSettings().ScanToolPath = tool;
        open();
        opened.clear();
        form->SSCommand1_Click(8);
        QStringList commands;
        for (const Opened& o : opened) {
            commands << o.what;
            EXPECT_TRUE(o.newJob) << c.name;
            EXPECT_EQ(o.scannedRecord, c.record) << c.name;
        }
        // Needed beside the checks in the loop, which do not run at all when nothing was opened.
        EXPECT_EQ(commands, c.commands) << c.name;
    }
    // Counted over all three cases, so this also shows that an empty scan brings no message.
    EXPECT_EQ(prompter.asked.size(), 1); // the missing tool is named
    EXPECT_TRUE(prompter.last().text.contains(u"が存在しません｡"_s));
}

TEST_F(BoardCommands, MeasuringButtonBringsTheOpenMeasuringWindowForwardElseStartsTheProgram)
{
    settings::paths().LineCaption = u"計測制御"_s;
    const QString program = settings::paths().ProgramDir + u"LineMeasHost"_s;
    struct Desktop {
        bool open = false;
        QStringList activated, started;
    } desktop;
    // The desktop as the board is handed it.
    CompanionWindows& w = boardHost.companionWindows;
    // Answers for the configured caption alone; a search under another title finds no window.
    w.exists = [&desktop](const QString& caption) { return desktop.open && caption == u"計測制御"_s; };
    w.activate = [&desktop](const QString& caption) { desktop.activated << caption; };
    w.start = [&desktop](const QString& p, bool focus) {
        // Keeps the bare file name, so the expected text is free of the temporary folder, and
        // marks a start that asks for the focus.
        desktop.started << QFileInfo(p).fileName() + (focus ? u"+focus"_s : QString());
    };
    const struct {
        const char* name;
        bool windowOpen, installed;
        QStringList activated, started;
    } cases[] = {
        {"window open", true, true, {u"計測制御"_s}, {}},
        {"window closed", false, true, {}, {u"LineMeasHost+focus"_s}},
        {"not installed", false, false, {}, {}},
    };
    open();
    for (const auto& c : cases) {
        // Assigned in place, because the three callbacks hold a reference to this object.
        desktop = Desktop{c.windowOpen, {}, {}};
        QFile::remove(program);
        if (c.installed) {
            QFile f(program);
            // Opening for writing creates an empty file, which is enough: the program counts as
            // installed by being there, and the start is only recorded.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        form->SSCommand1_Click(3);
        EXPECT_EQ(desktop.activated, c.activated) << c.name;
        EXPECT_EQ(desktop.started, c.started) << c.name;
    }
}

TEST_F(BoardCommands, EndButtonStopsTheBoardLoaderHidesTheBoardAndClosesASecondLater)
{
    jobs::boardSettings().BoardReserveButton = 0;
    // The board must really be shown, or the check that it is hidden at the close would prove
    // nothing.
    openShown();
    qint64 clock = 0;
    // Each reading moves the clock on 250 ms, so a wait of one second ends after four readings
    // without the test really waiting.
    env::setElapsedSource([&clock] { return clock += 250; });
    QStringList steps;
    qint64 loaderStoppedAt = -1, closedAt = -1;
    form->boardHost().stopBoardLoader = [&] {
        steps << u"loader off"_s;
        // Reads the variable, not the source, so noting the time does not move it. With the loader
        // stopped at 250, the close may come at 1250 at the earliest.
        loaderStoppedAt = clock;
    };
    form->boardHost().unloadMain = [&] {
        steps << (form->isVisible() ? u"closed, board shown"_s : u"closed, board hidden"_s);
        closedAt = clock;
    };
    form->SSCommand1_Click(2);
    EXPECT_EQ(steps, (QStringList{u"loader off"_s, u"closed, board hidden"_s}));
    EXPECT_GE(closedAt - loaderStoppedAt, 1000);
    // The source refers to the local clock and must not outlive it. The checks above are EXPECTs,
    // so this line is reached even when one of them fails.
    env::setElapsedSource({});
}

} // namespace
} // namespace lm::test::board_commands_test
