/*
 * Builds the program's main window and runs its life: wiring, start-up, the watch that keeps a
 * progress board open, and the closing sequence. The constructor makes the menus, status line and
 * hooks; MDIForm_Load then does the start, and its order matters because later steps use the
 * folders, settings and database that earlier ones prepared. Menu clicks go through runCommand,
 * and screens open through loadForm, which gives them callbacks into this window. RunState's
 * StartingUp and the member closing_ hold back timers, clicks and resizing while the window is not
 * ready or is ending. closeEvent decides whether the program may end.
 */
#include "app/LmMDIForm.h"
#include "app/board_wiring.h"
#include "app/line_wiring.h"
#include "app/links_wiring.h"
#include "app/reservation_wiring.h"
#include "jobs/board/board_order.h"
#include "jobs/board/board_settings.h"
#include "platform/vb/vb.h"

#include "app/SelectJobPanel.h"
#include "app/VersionForm.h"
#include "app/flows/main_flows.h"
#include "app/flows/outside_programs.h"
#include "app/flows/program_files.h"
#include "app/flows/remote_support.h"
#include "app/flows/shutdown.h"
#include "app/flows/startup.h"
#include "app/menu_prereq.h"
#include "app/menu_table.h"
#include "base/ext_process.h"
#include "base/files.h"
#include "base/line_markers.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "line/line_link.h"
#include "links/ui/trasas.h"
#include "lmstool/link_programs.h"
#include "lmstool/ui/CodeListDialog.h"
#include "lmstool/ui/CommPopup.h"
#include "lmstool/ui/link_main_window.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/process/process.h"
#include "print/layout_file.h"
#include "settings/paths.h"
#include "settings/secrets.h"
#include "settings/settings_load.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QSessionManager>
#include <QStatusBar>
#include <QTextStream>

namespace lm::app
{

namespace
{
// Holds the one pointer behind mainForm(). It is returned by reference so that the constructor and
// destructor can assign it.
LmMDIForm*& currentMain()
{
    static LmMDIForm* form = nullptr;
    return form;
}

// A twip is 1/1440 inch, so at 96 pixels to the inch one pixel is 1440 / 96 = 15 twips. The size
// and position handed to message boxes and the closing steps are in this unit.
constexpr int kTwipsPerPixel = 15;

using lm::vb::kCrLf;

// The date and time use fixed patterns, and the Japanese locale serves just the weekday. 5 January
// 2024, 09:07:03 gives "2024-01-05(金) 09:07", or "2024-01-05(金) 09:07:03" with seconds.
QString clockText(const QDateTime& now, bool seconds)
{
    const QLocale ja(QLocale::Japanese, QLocale::Japan);
    return now.toString(QStringLiteral("yyyy-MM-dd")) + u'(' +
           ja.toString(now.date(), QStringLiteral("ddd")) + u')' +
           now.toString(seconds ? QStringLiteral(" hh:mm:ss") : QStringLiteral(" hh:mm"));
}
} // namespace

// Null until a window's constructor has entered itself and again once that window is destroyed, so
// callers must test it.
LmMDIForm* mainForm()
{
    return currentMain();
}

// The order counts: panel_ must exist before the event filter is put on it, and the companion
// ports are filled in after Links_Wire. Nothing is read from the data folders here; that waits for
// MDIForm_Load.
LmMDIForm::LmMDIForm(ScreenRegistry& screens, QWidget* parent)
    : QMainWindow(parent), screens_(screens), gauge_(std::make_unique<links::TrasasState>())
{
    setObjectName(QStringLiteral("LmMDIForm"));
    setWindowTitle(QStringLiteral("ルメスタシステム"));
    mdi_ = new QMdiArea(this);
    setCentralWidget(mdi_);
    buildMenus();
    buildPopupMenu();
    buildStatusPanel();
    mdi_->viewport()->installEventFilter(this);
    panel_->installEventFilter(this);
    // A note on the status line (a paste cut, data received) belongs to the screen it was said on: it
    // goes when another screen comes to the front or that screen closes. No time-out: a wait note stands
    // as long as its work runs, and a note said while the clerk was away stays to be read.
    connect(mdi_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
        // The note stays if there is none to clear, if its own screen came to the front, or if no
        // subwindow is active while the owner is still known. A note said with no screen open has
        // no owner, so the first screen to be activated clears it.
        if (!statusOwned_ || (w && w->widget() == statusOwner_) || (!w && statusOwner_))
            return;
        clearStatus();
    });
    // The clock starts with short, precise ticks because its red phase shows seconds and must
    // catch second 0 of a minute. Timer1_Timer later stretches this interval to the next whole
    // minute. The array index is one less than the number in the handler's name.
    timers_[0].setInterval(100);
    timers_[0].setTimerType(Qt::PreciseTimer);
    timers_[2].setInterval(100);
    timers_[3].setInterval(1000);
    connect(&timers_[0], &QTimer::timeout, this, &LmMDIForm::Timer1_Timer);
    connect(&timers_[2], &QTimer::timeout, this, &LmMDIForm::Timer3_Timer);
    connect(&timers_[3], &QTimer::timeout, this, &LmMDIForm::Timer4_Timer);
    // Entered before the hooks and links are wired, so mainForm() already answers with this window
    // while they are set up.
    currentMain() = this;
    commPopup_ = new CommPopup(this);
    installHooks();
#ifndef QT_NO_SESSIONMANAGER
    // Log-off or shut-down: the session manager asks the program to save; it closes without questions.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { sessionEnding(); });
#endif
    line_ = Line_Wire(*this);
    Links_Wire(links_, *gauge_);
    links_.Companions = CompanionPorts{desktopWindows(), LinkMainWindow_Of(this)};
    Reservations_Wire(links_);
    // The panel needs this window, so its factory captures it. The registry must therefore not
    // create the panel after the window is gone.
    Screen_Register<ScreenId::SelectJobPanel, SelectJobPanel>(screens,
                                                              [this] { return new SelectJobPanel(*this); });
    Screen_Register<ScreenId::VersionForm, VersionForm>(screens);
}

// prompter() refers to an object owned by prompter_. It has to be replaced by the one beneath it
// before the members are destroyed, or the next message box would go through a dead object.
LmMDIForm::~LmMDIForm()
{
    // The prompter this window installed goes with it; another window's, installed since, stays.
    if (&prompter() == prompter_.get())
        setPrompter(&prompter_->asks());
    if (currentMain() == this) {
        // A window that follows this one has wired its own hooks already.
        currentMain() = nullptr;
    }
}

// Works in two passes: the top menus first, then the table's rows, each hung under a menu found by
// name. Items, separators and submenus all land in items_, where captions and visibility are
// looked up later.
void LmMDIForm::buildMenus()
{
    for (const auto& [name, caption] : MainMenus()) {
        QMenu* m = menuBar()->addMenu(caption);
        m->setObjectName(name);
        menus_.insert(name, m);
    }
    // A submenu's row must stand before the rows that name it as parent. A row whose parent is not
    // yet in menus_ is skipped without a message.
    for (const MenuItemDecl& row : MenuTable()) {
        QMenu* parent = menus_.value(row.parent);
        if (!parent)
            continue;
        if (row.separatorBefore) {
            // The separator is an item of its own ("<item>_sep"), which the menus' rules show and hide.
            QAction* separator = parent->addSeparator();
            separator->setObjectName(row.item + QStringLiteral("_sep"));
            items_.insert(separator->objectName(), separator);
        }
        if (row.submenu) {
            QMenu* m = parent->addMenu(row.caption);
            m->setObjectName(row.item);
            menus_.insert(row.item, m);
            // The submenu's own action is entered too, so that the submenu can be shown, hidden or
            // renamed by name like a plain item.
            items_.insert(row.item, m->menuAction());
            continue;
        }
        QAction* a = parent->addAction(row.caption);
        a->setObjectName(row.item);
        if (!row.key.isEmpty())
            a->setShortcut(QKeySequence(row.key));
        // The name is copied into the lambda, which lives as long as the action, so the click does
        // not depend on the table's row.
        const QString item = row.item;
        connect(a, &QAction::triggered, this, [this, item] { runCommand(item); });
        items_.insert(row.item, a);
    }
    // Shown by the settings and the board; hidden until they say so.
    if (QAction* a = items_.value(QStringLiteral("mnuOpt_H")))
        a->setVisible(false);
}

// A caption's position in its list is the index that mnuProgress_Click and BoardGroup_Checked work
// with: "降順" is the second of its group and arrives as (Seq, 1). Reordering or inserting captions
// changes what a click selects.
void LmMDIForm::buildPopupMenu()
{
    progressMenu_ = new QMenu(QStringLiteral("ｿｰﾄﾒﾆｭｰ"), this);
    progressMenu_->setObjectName(QStringLiteral("mnuProgress"));
    const QVector<std::pair<BoardGroup, QStringList>> groups = {
        {BoardGroup::Sort,
         {QStringLiteral("車両登録番号ｿｰﾄ"), QStringLiteral("完成日時ｿｰﾄ"), QStringLiteral("受付日ｿｰﾄ"),
          QStringLiteral("受付店舗ｿｰﾄ"), QStringLiteral("受付者ｿｰﾄ")}},
        {BoardGroup::Seq, {QStringLiteral("昇順"), QStringLiteral("降順")}},
        {BoardGroup::Disp,
         {QStringLiteral("完成日時表示"), QStringLiteral("完成日表示"), QStringLiteral("受付日表示")}},
        {BoardGroup::Disp2,
         {QStringLiteral("受付店舗表示"), QStringLiteral("受付者表示"), QStringLiteral("依頼者表示"),
          QStringLiteral("使用者表示"), QStringLiteral("車両通称名表示")}},
        {BoardGroup::Disp3, {QStringLiteral("灯種表示 OFF"), QStringLiteral("灯種表示 ON")}}};
    bool first = true;
    for (const auto& [group, captions] : groups) {
        if (!first)
            progressMenu_->addSeparator();
        first = false;
        for (int i = 0; i < captions.size(); ++i) {
            QAction* a = progressMenu_->addAction(captions[i]);
            // Qt flips the mark of the clicked item by itself. checkProgressItems then sets the
            // whole group again, which makes the items behave as one choice out of several.
            a->setCheckable(true);
            // Before C++20 a lambda cannot capture a structured binding, hence the plain copy.
            const BoardGroup g = group;
            connect(a, &QAction::triggered, this, [this, g, i] { mnuProgress_Click(g, i); });
            progressItems_[int(group)] << a;
        }
    }
}

// Lays out the message panel, which takes the spare width, then two switches and the clock. The
// clock shows a placeholder until MDIForm_Load clears it.
void LmMDIForm::buildStatusPanel()
{
    auto* bar = new QWidget(this);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(4, 0, 4, 0);
    panel_ = new QLabel(bar);
    panel_->setObjectName(QStringLiteral("SSPanel1"));
    label1_ = new QLabel(QStringLiteral("yyyy-mm-dd(aaa) hh:mm:ss"), bar);
    label1_->setObjectName(QStringLiteral("Label1"));
    layout->addWidget(panel_, 1);
    const char* captions[] = {"製品版LM", "DB高速アクセス"};
    for (int i = 0; i < 2; ++i) {
        ssCheck0_[size_t(i)] = new QCheckBox(QString::fromUtf8(captions[i]), bar);
        ssCheck0_[size_t(i)]->setObjectName(QStringLiteral("SSCheck0_%1").arg(i));
        ssCheck0_[size_t(i)]->setChecked(true);
        // The switches stay hidden until Timer1_Timer finds the program running from a development
        // folder.
        ssCheck0_[size_t(i)]->setVisible(false);
        layout->addWidget(ssCheck0_[size_t(i)]);
        // clicked comes from the user's click and not from setChecked, so code can set the mark
        // without toggling the mode behind it.
        connect(ssCheck0_[size_t(i)], &QCheckBox::clicked, this, [this, i] { SSCheck0_Click(i); });
    }
    layout->addWidget(label1_);
    statusBar()->addPermanentWidget(bar, 1);
    // Read while the label still has its normal colour. MDIForm_Load turns it red, and
    // Timer1_Timer restores this value.
    clockForeColor_ = label1_->palette().color(QPalette::WindowText);
}

// Gives the prompter a set of callbacks into this window, so that code without access to the
// window can show notes, popups and boxes over it. The callbacks capture this, which is why the
// destructor takes the prompter out again.
void LmMDIForm::installHooks()
{
    MainWindowSide side;
    side.showBusy = [this](const QString& title, const QString& line1, const QString& line2) {
        // MDIForm_Unload deletes the popup and sets the pointer to null while this prompter is
        // still installed, so each use tests it.
        if (commPopup_)
            commPopup_->ShowLines(title, line1, line2, this);
    };
    side.hideBusy = [this] {
        if (commPopup_)
            commPopup_->Hide();
    };
    side.showStatus = [this](const QString& text, std::optional<unsigned> fore,
                             std::optional<unsigned> back) {
        panel_->setText(text);
        QMdiSubWindow* active = mdi_->activeSubWindow();
        // The owner is the screen in front at this moment, or null if there is none. The
        // subWindowActivated handler compares against it. A blank text counts as no note, so there
        // is nothing to clear later.
        statusOwner_ = active ? active->widget() : nullptr;
        statusOwned_ = !text.trimmed().isEmpty();
        QPalette pal = panel_->palette();
        pal.setColor(QPalette::WindowText,
                     fore ? QColor::fromRgba(*fore) : palette().color(QPalette::ButtonText));
        pal.setColor(QPalette::Window, back ? QColor::fromRgba(*back) : palette().color(QPalette::Button));
        // A label paints its own background only with this flag on, so it follows whether a back
        // colour was given.
        panel_->setAutoFillBackground(back.has_value());
        panel_->setPalette(pal);
    };
    // A box's refusal goes when the clerk has moved on, unless another text stands there by then.
    side.withdrawStatus = [this](const QString& text) {
        // Compared without surrounding blanks. A different text standing there belongs to someone
        // else and is left alone.
        if (panel_->text().trimmed() == text.trimmed())
            clearStatus();
    };
    // An action that waits on the keychain (a mail fetch, an approval) says so while it waits.
    side.waitNotice = [this](const QString& text) {
        if (!commPopup_)
            return;
        // An empty text is the signal that the wait is over.
        if (text.isEmpty())
            commPopup_->Hide();
        else
            commPopup_->Show(text, this);
    };
    side.geometry = [this] {
        return MsgOwner{x() * kTwipsPerPixel, y() * kTwipsPerPixel, widthTwips(), heightTwips()};
    };
    side.boardTimerEnabled = [this](int timer) {
        // The board is looked up at each call because it can be closed and loaded anew at any
        // time. Without a board the answer is false.
        BoardScreen* b = board();
        return b && b->timerEnabled(timer);
    };
    side.setBoardTimerEnabled = [this](int timer, bool enabled) {
        if (BoardScreen* b = board())
            b->setTimerEnabled(timer, enabled);
    };
    // Over the program's prompter, not over another window's: each window's boxes are its own.
    auto* under = dynamic_cast<MainWindowPrompter*>(&prompter());
    // If another main window's prompter is installed, this one is put over the prompter beneath
    // it, so the two windows' callbacks are never chained.
    prompter_ = std::make_unique<MainWindowPrompter>(under ? under->asks() : prompter(), std::move(side));
    setPrompter(prompter_.get());
}

// ---- MenuHost ----------------------------------------------------------------------------------------

QMdiSubWindow* LmMDIForm::subWindowOf(ScreenId screen) const
{
    // Finds a screen by its widget's object name, which must therefore equal ScreenId_Name for
    // that screen. Hidden and minimised windows are found as well; null means the screen is not
    // open.
    const QString formName = ScreenId_Name(screen);
    for (QMdiSubWindow* w : mdi_->subWindowList())
        if (w->widget() && w->widget()->objectName() == formName)
            return w;
    return nullptr;
}

Screen* LmMDIForm::loadedForm(ScreenId screen) const
{
    QMdiSubWindow* w = subWindowOf(screen);
    return w ? qobject_cast<Screen*>(w->widget()) : nullptr;
}

BoardScreen* LmMDIForm::board() const
{
    return qobject_cast<BoardScreen*>(loadedForm(ScreenId::ProgressForm));
}

bool LmMDIForm::boardIsActiveChild() const
{
    QMdiSubWindow* active = mdi_->activeSubWindow();
    return active && board() && active->widget() == board();
}

// State 1 minimises the board and any other value shows it at normal size. Without a board nothing
// happens.
void LmMDIForm::setBoardWindowState(int state)
{
    if (QMdiSubWindow* w = subWindowOf(ScreenId::ProgressForm)) {
        if (state == 1)
            w->showMinimized();
        else
            w->showNormal();
    }
}

// Answers 1 just for a minimised board. A missing board gives 0, the same as a normal one, so this
// cannot tell whether the board is open.
int LmMDIForm::boardWindowState() const
{
    QMdiSubWindow* w = subWindowOf(ScreenId::ProgressForm);
    return w && w->isMinimized() ? 1 : 0;
}

void LmMDIForm::hourglass()
{
    // Override cursors stack, so a second one is not pushed over the first.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

const CodeListPorts& LmMDIForm::codeLists()
{
    // The code lists open the program's dialog over the active window.
    static const CodeListPorts lists{CodeListDialog_Open, {}, {}};
    return lists;
}

// Collects what a screen may ask of the main window. The callbacks capture this, so the ports must
// not be used after the window is destroyed.
ScreenHostPorts LmMDIForm::screenPorts()
{
    ScreenHostPorts ports;
    ports.screens = &screens_;
    ports.menuEnable = [this](bool enabled, bool& showGuidePanel, bool keepBoard) {
        Menu_Enable(enabled, showGuidePanel, keepBoard);
    };
    // Remembered for loadForm, which hands it to the next board so that it returns to this job.
    ports.jobWorkedOn = [this](const VehicleRef& job) { state_.lastJob = job; };
    // Held until the next board opens; loadForm takes it out once.
    ports.boardStartsNext = [this](const OssCommand& program) { state_.boardStarts = program; };
    ports.menuShow = [this](const QString& item, bool visible) { MainMenu_Show(*this, item, visible); };
    ports.boardCaption = [this](int step) {
        const BoardScreen* b = board();
        return b ? b->stepCaption(step) : QString();
    };
    ports.codeLists = codeLists();
    return ports;
}

// Creates a screen, puts it in a subwindow, loads it and shows it. The result is false if the
// screen could not be created, which has then been reported. Either way the wait cursor is gone on
// return.
bool LmMDIForm::loadForm(const ScreenOpening& opened)
{
    // The board works on the settings as loaded now (refresh interval, line connection, kinds), and
    // returns to the job last worked on.
    const bool isBoard = opened.id() == ScreenId::ProgressForm;
    // Must come before Screen_Create, so that the new board already finds the current settings.
    if (isBoard)
        jobs::boardSettings() = jobs::BoardSettings::fromLoaded();
    // For the board, the caller's opening is replaced by one built from state_. The exchange
    // empties boardStarts as it reads it, so the program waiting there is given to this board and
    // not to the one after it.
    const ScreenOpening opening =
        isBoard ? Screen_Opening<ScreenId::ProgressForm>(
                      BoardOpen{state_.lastJob, std::exchange(state_.boardStarts, std::nullopt)})
                : opened;
    Screen* screen = Screen_Create(opening, screenPorts());
    if (!screen) {
        // Override cursors stack, so a single restore could leave a wait cursor showing.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        Screen_ReportMissing(opening.id());
        // No screen came up in front, so a board that stands minimised is brought back.
        if (board() && boardWindowState() == 1)
            setBoardWindowState(0);
        return false;
    }
    QMdiSubWindow* w = mdi_->addSubWindow(screen);
    // Closing deletes the subwindow and its screen and so removes it from the list. Timer3_Timer
    // relies on this: a window merely hidden would still count as open.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The screen loads and takes its size before it is shown, so it does not appear half filled.
    screen->load();
    screen->fitWindow();
    w->show();
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    return true;
}

// Goes through closeEvent, so a screen can still refuse and keep the program running.
void LmMDIForm::unloadMain()
{
    close();
}

int LmMDIForm::widthTwips() const
{
    // The frame counts as well: a window 1000 pixels wide with its borders gives 15000.
    return frameGeometry().width() * kTwipsPerPixel;
}

int LmMDIForm::heightTwips() const
{
    return frameGeometry().height() * kTwipsPerPixel;
}

QString LmMDIForm::itemCaption(const QString& item) const
{
    const QAction* a = items_.value(item);
    return a ? a->text() : QString();
}

void LmMDIForm::restoreMainIfMinimised()
{
    if (isMinimized())
        showMaximized();
}

// The single way in for menu clicks and for commands started from code, which can pass a hand-off
// for the board.
bool LmMDIForm::runCommand(const QString& item, const BoardHandOff& handOff)
{
    return MenuCommand_Run(*this, item, handOff);
}

// Switches the menus and decides what stands in the window. Disabling hides the board. Enabling
// shows the guide panel if wanted, or else the board, when the panel is set up; without that setup
// it closes the board. keepBoard prevents the hiding and the closing. showGuidePanel is also an
// output: it comes back false when the settings have no guide panel.
void LmMDIForm::Menu_Enable(bool enabled, bool& showGuidePanel, bool keepBoard)
{
    Menus_Switching();
    if (settings::sysIni().GuidePanelShow() == 0)
        showGuidePanel = false;
    // buildMenus made an entry for each of these names, so the lookup cannot give null.
    for (const auto& [name, caption] : MainMenus())
        menus_.value(name)->menuAction()->setEnabled(enabled);
    BoardScreen* b = board();
    // board() uses the same lookup, so w is not null whenever b is set. The branches below test b
    // alone.
    QMdiSubWindow* w = subWindowOf(ScreenId::ProgressForm);
    if (!enabled) {
        if (b && !keepBoard)
            w->hide();
    } else if (settings::sysIni().GuidePanelShow() != 0) {
        if (showGuidePanel) {
            if (QMdiSubWindow* panel = subWindowOf(ScreenId::SelectJobPanel)) {
                panel->showNormal();
                qobject_cast<SelectJobPanel*>(panel->widget())->Form_Activate();
            } else {
                loadForm(ScreenOpening(ScreenId::SelectJobPanel));
            }
        } else if (b) {
            w->showNormal();
            w->show();
        }
    } else if (b && !keepBoard) {
        w->close(); // the board timer loads it again once no work screen is open
    }
    for (QCheckBox* c : ssCheck0_)
        c->setEnabled(enabled);
}

// ---- board popup -------------------------------------------------------------------------------------

QAction* LmMDIForm::progressItem(BoardGroup group, int index) const
{
    // An unknown group gives an empty list, so a wrong group or index both end in null.
    const auto items = progressItems_.value(int(group));
    return index >= 0 && index < items.size() ? items[index] : nullptr;
}

// Brings the popup's marks in line with state_. The three display groups all read the same
// DispType. setChecked does not emit triggered, so this cannot start mnuProgress_Click again.
void LmMDIForm::checkProgressItems()
{
    for (const BoardGroup g :
         {BoardGroup::Sort, BoardGroup::Seq, BoardGroup::Disp, BoardGroup::Disp2, BoardGroup::Disp3}) {
        const int checked = BoardGroup_Checked(g, state_.SortType, state_.SortSeq, state_.DispType);
        const auto items = progressItems_.value(int(g));
        for (int i = 0; i < items.size(); ++i)
            items[i]->setChecked(i == checked);
    }
}

void LmMDIForm::mnuProgress_Click(BoardGroup group, int index)
{
    // A reference, so the assignment below changes state_ itself. The three display groups share
    // DispType.
    int& value = group == BoardGroup::Sort  ? state_.SortType
                 : group == BoardGroup::Seq ? state_.SortSeq
                                            : state_.DispType;
    // The current DispType goes in with the index because one number carries the choice of three
    // groups.
    value = BoardGroup_Choose(group, index, state_.DispType);
    checkProgressItems();
    // Saved before the board is looked for, so a choice made without a board is kept and read back
    // by MDIForm_Load at the next start.
    jobs::BoardOrder_Save(BoardGroup_Key(group), value);
    BoardScreen* b = board();
    if (!b)
        return;
    if (group == BoardGroup::Sort)
        b->SortSet(value);
    else if (group == BoardGroup::Seq)
        b->SeqSet(value);
    else
        b->DispSet(value);
    // The grid is refreshed after the new value is set, and the mark is placed after that, for the
    // two groups that change the order.
    b->Grid_Update();
    if (group == BoardGroup::Sort || group == BoardGroup::Seq)
        b->Mark_Set();
    b->focusGrid();
}

QString LmMDIForm::statusText() const
{
    return panel_->text();
}

void LmMDIForm::clearStatus()
{
    // With the ownership dropped, the subWindowActivated handler has nothing more to clear.
    statusOwned_ = false;
    panel_->clear();
    panel_->setAutoFillBackground(false);
    panel_->setPalette(palette());
}

// ---- timers and switches -----------------------------------------------------------------------------

void LmMDIForm::Timer1_Timer()
{
    if (runState().StartingUp)
        return;
    // Read once, so that the text and the wait for the next tick come from the same moment.
    const QDateTime now = env::now();
    // Once a minute, at the whole minute: each tick sets the wait to the next one, so that a tick that
    // came late (a busy machine, a coarse timer) does not leave the clock a minute behind.
    const auto untilNextMinute = [&now] { return 60000 - now.time().msecsSinceStartOfDay() % 60000; };
    // Three cases: the normal clock, the red clock with seconds, and the change between them. For
    // the normal clock at 12:34:56.789 the wait is 60000 - 56789 = 3211 ms, which ends at 12:35.
    // Red lasts from the start until a tick falls in second 0; a start ending at 09:07:42 stays
    // red until 09:08:00.
    if (!state_.ClockRed) {
        label1_->setText(clockText(now, false));
        timers_[0].setInterval(untilNextMinute());
    } else if (now.time().second() != 0) {
        label1_->setText(clockText(now, true));
    } else {
        prompter().beep();
        timers_[0].stop();
        timers_[0].setInterval(untilNextMinute());
        timers_[0].start();
        state_.ClockRed = false;
        QPalette pal = label1_->palette();
        pal.setColor(QPalette::WindowText, clockForeColor_);
        label1_->setPalette(pal);
        label1_->setText(clockText(now, false));
    }
    // The visibility test makes this a single change instead of one at each tick.
    if (settings::paths().DevFolderRun && !ssCheck0_[0]->isVisible())
        for (QCheckBox* c : ssCheck0_)
            c->setVisible(true);
}

// Keeps a board in the window: once no subwindow is left, it loads one. A hidden or minimised
// board is still in the list, so no second one is made. Without a registered board nothing is
// tried, since loadForm would report it missing at each tick.
void LmMDIForm::Timer3_Timer()
{
    if (runState().StartingUp || closing_)
        return;
    if (mdi_->subWindowList().isEmpty() && screens_.has(ScreenId::ProgressForm))
        loadForm(ScreenOpening(ScreenId::ProgressForm));
}

void LmMDIForm::Timer4_Timer()
{
    if (!UpdateNotice_Arrived())
        return;
    // Stopped first, so that the notice is handed over once.
    timers_[3].stop();
    const StartedProgram notifier = UpdateNotice_HandOver();
    if (!notifier.command.isEmpty()) {
        state_.LastCompanion = notifier.command;
        state_.LastCompanionPid = notifier.pid;
    }
    // No closing sequence; but open work screens finish their own unload first, so nothing is lost.
    endAtOnce_ = true;
    // With endAtOnce_ set, closeEvent skips the questions and MDIForm_Unload but still closes the
    // screens, and one of them can refuse.
    close();
}

// The note goes up first because the decision asks for an internet answer and can take a while.
// The menu table must contain mnuHelp_B, which is used without a test; its separator may be
// missing.
void LmMDIForm::remoteSupportMenu()
{
    Status_Show(QStringLiteral("インターネット接続確認中"));
    const RemoteSupportMenu menu = RemoteSupport_Decide(RemoteSupport_Dir(), RemoteSupport_InternetAnswers);
    items_.value(QStringLiteral("mnuHelp_B"))->setVisible(menu.visible);
    items_.value(QStringLiteral("mnuHelp_B"))->setEnabled(menu.enabled);
    if (QAction* s = items_.value(QStringLiteral("mnuHelp_B_sep")))
        s->setVisible(menu.visible);
    runState().RemoteSupportOn = menu.enabled;
    Status_Show(QString());
}

// Index 0 toggles the product mode and refreshes the board, except during the start. The other
// switch toggles the index database.
void LmMDIForm::SSCheck0_Click(int index)
{
    RunState& rs = runState();
    if (index == 0) {
        ProductMode_Toggle(settings::sysIni().LineCpuActive);
        if (!rs.StartingUp)
            if (BoardScreen* b = board())
                b->Form_Activate();
    } else {
        IndexDb_Toggle();
    }
}

void LmMDIForm::MDIForm_MouseDown()
{
    boardActivate();
}

void LmMDIForm::SSPanel1_MouseDown()
{
    boardActivate();
}

// Refreshes the progress board, loading it when it is not loaded.
void LmMDIForm::boardActivate()
{
    // A click during the start would load a board before the database check, and one during the
    // closing would bring back a board just closed.
    if (runState().StartingUp || closing_)
        return;
    if (BoardScreen* b = board())
        b->Form_Activate();
    else if (screens_.has(ScreenId::ProgressForm))
        loadForm(ScreenOpening(ScreenId::ProgressForm));
}

bool LmMDIForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == mdi_->viewport())
            MDIForm_MouseDown();
        else if (watched == panel_)
            SSPanel1_MouseDown();
    }
    // The press is only observed. It is passed on, so the watched widget still handles it.
    return QMainWindow::eventFilter(watched, event);
}

void LmMDIForm::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // show() in MDIForm_Load already causes a resize, at a time when the settings have not been
    // read.
    if (!runState().StartingUp)
        if (BoardScreen* b = board())
            b->Form_Activate();
}

// ---- start-up ----------------------------------------------------------------------------------------

std::optional<int> LmMDIForm::MDIForm_Load(const QStringList& arguments, const QString& programDir)
{
    // StartingUp stays true for the whole start and must be lowered on each way out, or the timers
    // and clicks would stay dead. The failing ways do this through end(), which returns the exit
    // code; the successful one lowers it near the bottom and returns no value.
    RunState& rs = runState();
    rs.StartingUp = true;
    rs.ProductMode = true;
    Start_StoreReset();
    const auto end = [&](int code) {
        rs.StartingUp = false;
        return std::optional<int>(code);
    };

    // Without its database and data folders the program cannot start (the folders' step has said why).
    if (!Start_Folders(arguments, programDir))
        return end(1);
    // A folder whose locks stay on this computer is refused before anything is written in it.
    if (!Start_SharedFoldersAllowed())
        return end(1);
    const auto& p = settings::paths();
    Start_StoreFolders();
    // The window shows as soon as its folders are known: the settings files, the holiday file and the
    // links to the other programs are read after it, and only the caption waits for them.
    const QString msgPicture = p.BmpDir + QStringLiteral("/MSG.gif");
    panel_->setPixmap(QPixmap(msgPicture)); // none when the picture is missing
    show();
    Start_Guarded(QStringLiteral("設定ファイルの読込み"), [] { loadSettingsWithDiagnosisSwitches(); });
    // Without a caption in the settings, the title given by the constructor stays.
    if (!settings::sysIni().MainCaption.isEmpty())
        setWindowTitle(settings::sysIni().MainCaption);
    // The link callbacks can be unset, so each is tested before its call.
    if (links_.HolidayIni_Read)
        links_.HolidayIni_Read();
    Companions_Start(links_.Companions);
    if (links_.Trasas_Start)
        links_.Trasas_Start();
    Start_Guarded(QStringLiteral("検査ライン連携フォルダーの準備"), [] { Start_LinkFolders(); });
    state_.OptimizeArgs = QStringLiteral(" /all");
    state_.RestartAfterExit = false;

    // Starts the clock's red phase. The label stays empty until Timer1 first ticks, after the
    // start has ended.
    state_.ClockRed = true;
    QPalette pal = label1_->palette();
    pal.setColor(QPalette::WindowText, Qt::red);
    label1_->setPalette(pal);
    label1_->clear();
    for (const char* item : {"mnuOpt_B1A", "mnuOpt_B1B", "mnuOpt_B1C"})
        if (QAction* a = items_.value(QString::fromUtf8(item)))
            a->setVisible(true);
    remoteSupportMenu();

    // Carried from the environment check into the database check below. An answer of 0 from the
    // first ends the start.
    bool needCheck = false;
    if (Startup_EnvChk(needCheck, startupEnv_) == 0)
        return end(1);
    // Read before the first board opens, and the popup's marks are set to match.
    const jobs::BoardOrder order = jobs::BoardOrder_Read();
    state_.SortType = order.SortType;
    state_.SortSeq = order.SortSeq;
    state_.DispType = order.DispType;
    checkProgressItems();

    // Set before the database check, which gets startupEnv_ and can use this to block input to the
    // window.
    startupEnv_.enableWindow = [this](bool on) { setEnabled(on); };
    // Lowered just by an answer from DbCheck_Run. If that call ends by an exception, no answer is
    // assigned and the value stays true.
    bool goOn = true;
    Start_Guarded(QStringLiteral("データベースの調査"), [&] { goOn = DbCheck_Run(needCheck, startupEnv_); });
    if (!goOn)
        return end(1);
    Start_AfterDatabaseCheck();
    Start_Guarded(QStringLiteral("設定ファイルの読込み"),
                  [] { settings::loadSettingsAfterDatabaseCheck(print::Layout_AddMissingItems); });
    Start_Guarded(QStringLiteral("データベースの調査"), [] { OlderFamilyDb_Ensure(); });
    OlderFamily_Settle();
    Exit_Deletion(false, widthTwips(), heightTwips());
    Status_Show(QString());

    Start_GuideQuestion();
    // A failed check also undoes a caption taken from the settings.
    if (!OutsideLink_Check())
        setWindowTitle(QStringLiteral("ルメスタシステム"));
    CsvMesIni_Refresh();
    if (links_.CommPort_Open)
        links_.CommPort_Open(settings::sysIni().LineCpu(), settings::sysIni().HhcType(), true);
    LineMeasHost_Ensure();
    raise();
    activateWindow();
    // Lowered before the timers start, because both handlers return at once while it is true.
    rs.StartingUp = false;
    state_.TallyOnExit = false;
    timers_[0].start();
    timers_[2].start();
    // The board opens as soon as the start has ended, not at the first tick of its watch.
    QTimer::singleShot(0, this, &LmMDIForm::Timer3_Timer);
    return std::nullopt;
}

// ---- closing -----------------------------------------------------------------------------------------

void LmMDIForm::closeEvent(QCloseEvent* event)
{
    // The ending has already run, so a further close event must not run it again.
    if (closing_) {
        event->accept();
        return;
    }
    // The typed entries are asked about before anything is closed, while the clerk can still stay
    // with all screens intact.
    if (!endAtOnce_ && !screensMayDropEntries()) {
        event->ignore();
        return;
    }
    if (!endAtOnce_)
        MDIForm_QueryUnload(state_.UnloadMode);
    // A screen can still refuse here. endAtOnce_ is reset, so that the next attempt goes through
    // the normal questions.
    if (!closeScreens()) {
        endAtOnce_ = false;
        event->ignore();
        return;
    }
    // Set once the screens are closed. From here on the watch and the clicks no longer load a
    // board.
    closing_ = true;
    if (!endAtOnce_)
        MDIForm_Unload();
    event->accept();
    QCoreApplication::exit(state_.ExitCode);
}

bool LmMDIForm::screensMayDropEntries()
{
    // Before anything of the ending runs, each screen holding typed entries asks; one no keeps the program
    // and every screen as they were.
    QList<Screen*> asked;
    for (QMdiSubWindow* w : mdi_->subWindowList()) {
        auto* screen = qobject_cast<Screen*>(w->widget());
        if (!screen)
            continue;
        if (!screen->mayDropEntries()) {
            // A yes counts for this attempt only. With three screens answering yes, yes, no, the
            // first two forget their yes and will ask again next time.
            for (Screen* s : asked)
                s->forgetDropAnswer();
            return false;
        }
        asked << screen;
    }
    return true;
}

// Closing stops at the first refusal, and the screens closed before it stay closed. The board goes
// last, so a refusing work screen leaves it open.
bool LmMDIForm::closeScreens()
{
    // Work screens first, the board last: each runs its own unload (and may keep itself open).
    QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    // The stable form keeps the work screens in their list order and moves just the board to the
    // end.
    std::stable_partition(windows.begin(), windows.end(), [](QMdiSubWindow* w) {
        return !w->widget() || w->widget()->objectName() != ScreenId_Name(ScreenId::ProgressForm);
    });
    for (QMdiSubWindow* w : windows)
        if (!w->close())
            return false;
    return true;
}

void LmMDIForm::sessionEnding()
{
    // closeEvent hands this value to MDIForm_QueryUnload, which lets End_Questions tell this
    // ending from the others.
    state_.UnloadMode = 2;
    close();
}

void LmMDIForm::MDIForm_QueryUnload(int unloadMode)
{
    EndInput in;
    in.unloadMode = unloadMode;
    in.widthTwips = widthTwips();
    in.heightTwips = heightTwips();
    // The board's timers are stopped before it is hidden, so it does not go on refreshing out of
    // sight. It stays in the subwindow list, so Timer3_Timer does not load another.
    in.hideBoard = [this] {
        if (BoardScreen* b = board()) {
            b->setTimerEnabled(1, false);
            b->setTimerEnabled(2, false);
            if (QMdiSubWindow* w = subWindowOf(ScreenId::ProgressForm))
                w->hide();
        }
    };
    End_Questions(in);
}

// Command and process id are kept together, so that the program started last can be identified
// afterwards.
void LmMDIForm::startCompanion(const QString& name, const QStringList& args)
{
    const StartedProgram started = Companion_Start(name, args);
    state_.LastCompanion = started.command;
    state_.LastCompanionPid = started.pid;
}

void LmMDIForm::MDIForm_Unload()
{
    // Stopped first, so that no tick reaches for the store while it is being closed.
    for (QTimer& t : timers_)
        t.stop();
    // The store is closed before a companion program starts, and the result helps decide which one
    // that is.
    const bool exported = End_CloseStore();
    if (links_.CommPort_Close)
        links_.CommPort_Close();
    // Emptied first, so that afterwards it names a program started by this ending or nothing.
    state_.LastCompanion.clear();
    if (const std::optional<EndCompanion> c =
            End_Companion(exported, state_.OptimizeArgs, state_.RestartAfterExit, state_.TallyOnExit))
        startCompanion(c->name, c->args);
    // No line uses the alignment program any more: it is closed.
    Companions_Stop(links_.Companions);
    // Only the gauge bridge this program started is stopped; one that ran before is not ours.
    if (links_.Trasas_Stop)
        links_.Trasas_Stop();
    // Set to null at once, because the prompter's callbacks can still be called until the
    // destructor runs.
    delete commPopup_;
    commPopup_ = nullptr;
    // Released last, when the store and the port are closed and the companions have been dealt
    // with.
    Instance_Unlock();
}

} // namespace lm::app
