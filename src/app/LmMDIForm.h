#pragma once
// The main window: the MDI frame with its six menus, the status panel and clock, the timers, the
// progress board's popup menu and the start-up and closing sequences. Menu commands live in the menu
// table; this window wires them.

#include "app/board_popup.h"
#include "app/flows/main_prompter.h"
#include "app/flows/startup.h"
#include "app/menu_host.h"
#include "lmstool/ui/screen.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <type_traits>

class QAction;
class QCheckBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

namespace lm
{
class CommPopup;
}

namespace lm::line
{
class LineLink;
}

namespace lm::links
{
struct TrasasState;
}

namespace lm::app
{

class LmMDIForm : public QMainWindow, public MenuHost
{
    Q_OBJECT
public:
    // The window opens its screens from `screens` (the program's registry, kept by the caller while the
    // window lives), to which it adds its own panels (the job selection, the version).
    explicit LmMDIForm(ScreenRegistry& screens, QWidget* parent = nullptr);
    // The code lists every screen and the line link open: the program's dialog.
    static const CodeListPorts& codeLists();
    ~LmMDIForm() override;

    // The start-up sequence. An exit code when the program must end instead of serving the user.
    std::optional<int> MDIForm_Load(const QStringList& arguments, const QString& programDir);

    // MenuHost
    Screen* loadedForm(ScreenId screen) const override;
    BoardScreen* board() const override;
    bool boardIsActiveChild() const override;
    void setBoardWindowState(int state) override;
    int boardWindowState() const override;
    void hourglass() override;
    bool loadForm(const ScreenOpening& opening) override;
    void unloadMain() override;
    int widthTwips() const override;
    int heightTwips() const override;
    MainFormState& state() override { return state_; }
    // What the start-up checks need of the running program (the Shift key, the drives; a test plays them).
    StartupEnv& startupEnv() { return startupEnv_; }
    LinkPorts& links() override { return links_; }
    // The tread and pad gauge link of the program's run: started with the window, used by the measuring
    // keys it shows.
    links::TrasasState& gaugeLink() { return *gauge_; }
    // The inspection line's link of the program's run: its ports reach this window.
    line::LineLink& lineLink() { return *line_; }
    // The busy popup of a transfer, shown through this window's prompter.
    CommPopup* commPopup() const { return commPopup_; }
    QString itemCaption(const QString& item) const override;
    void restoreMainIfMinimised() override;

    // Runs a menu command by item name (also what the board and the guide panel call).
    // Runs a menu command; the board hands the screen it opens what it picked or scanned.
    bool runCommand(const QString& item, const BoardHandOff& handOff = {});

    QMdiArea* mdiArea() const { return mdi_; }
    // A menu item, a submenu or the separator before an item ("<item>_sep") by its name in the menu table.
    QAction* menuItem(const QString& item) const { return items_.value(item); }
    QMenu* mnuProgress() const { return progressMenu_; }
    QAction* progressItem(BoardGroup group, int index) const;
    void mnuProgress_Click(BoardGroup group, int index);
    QString statusText() const;
    QLabel* clockLabel() const { return label1_; }
    QCheckBox* ssCheck0(int index) const { return ssCheck0_[size_t(index)]; }

    // Timers of the window: clock, board reloader, new-version watch.
    void Timer1_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    QTimer& timer(int index) { return timers_[size_t(index - 1)]; }
    void SSCheck0_Click(int index);
    // A click on the empty work area or on the status panel refreshes the board (loading it if needed).
    void MDIForm_MouseDown();
    void SSPanel1_MouseDown();
    QLabel* ssPanel1() const { return panel_; }
    // Shows the remote-support item when the tool is installed and enables it when the internet answers.
    void remoteSupportMenu();

    // The closing sequence; unloadMode 2 or 3: the system ends the session (no questions).
    void MDIForm_QueryUnload(int unloadMode);
    // The session ends (log-off or shut-down): the window closes as in unload mode 2.
    void sessionEnding();
    void MDIForm_Unload();
    int exitCode() const { return state_.ExitCode; }
    // What the shut-down started last (program and arguments), for the log and tests.
    QStringList lastCompanion() const { return state_.LastCompanion; }
    qint64 lastCompanionPid() const { return state_.LastCompanionPid; }

    void Menu_Enable(bool enabled, bool& showGuidePanel, bool keepBoard);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What the screens this window opens ask of it: its menus, and the job they worked on.
    ScreenHostPorts screenPorts();
    // The boxes asked while this window is up: the board paused, centred on the window, the status panel.
    std::unique_ptr<MainWindowPrompter> prompter_;
    void buildMenus();
    void buildPopupMenu();
    void buildStatusPanel();
    // The status panel emptied, in the system's colours.
    void clearStatus();
    void installHooks();
    void checkProgressItems();
    QMdiSubWindow* subWindowOf(ScreenId screen) const;
    bool screensMayDropEntries();
    bool closeScreens();
    void startupSteps();
    void startCompanion(const QString& name, const QStringList& args);
    void boardActivate();

    QMdiArea* mdi_ = nullptr;
    QLabel* panel_ = nullptr; // SSPanel1
    // The screen that was active when the status line was last given a note: the note is that screen's,
    // and goes when another screen is activated or that one closes.
    QPointer<QWidget> statusOwner_;
    bool statusOwned_ = false;
    QLabel* label1_ = nullptr; // clock
    std::array<QCheckBox*, 2> ssCheck0_{};
    std::array<QTimer, 4> timers_;
    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
    QMenu* progressMenu_ = nullptr;
    QHash<int, QVector<QAction*>> progressItems_;
    QColor clockForeColor_;
    MainFormState state_;
    StartupEnv startupEnv_;
    LinkPorts links_;
    const ScreenRegistry& screens_;
    std::unique_ptr<links::TrasasState> gauge_;
    std::unique_ptr<line::LineLink> line_;
    CommPopup* commPopup_ = nullptr;
    bool closing_ = false;
    bool endAtOnce_ = false;
};

// The program's one main window while it exists (the board and other screens reach it through this).
LmMDIForm* mainForm();

// A port of a screen registered at start: runs `step` on the main window shown when it is called, and
// without one does nothing (or returns the value's default). The registration is made once, before any
// window exists.
template <class Step> auto OnMainForm(Step step)
{
    return [step](auto&&... args) {
        using R = decltype(step(*mainForm(), args...));
        if (LmMDIForm* main = mainForm())
            return step(*main, args...);
        if constexpr (!std::is_void_v<R>)
            return R{};
    };
}

} // namespace lm::app
