#pragma once
// The base of every screen shown in the main window, the progress board's face towards the menus, and
// the registry through which the menus and the screens open screens by id. It lies below the screen folders
// so that every screen can derive from it; the main window hands each screen it opens its host ports, and
// a screen hands them on to the screens it opens.

#include "base/screen_opening.h"
#include "base/screen_outcome.h"
#include "base/screen_request.h"
#include "lmstool/code_list.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace lm
{

class ButtonFocusColour;
class ScreenRegistry;

// What a screen asks of the main window it works in: Menu_Enable (the six menus off while a work screen
// is open, back on with the board or the guide panel when it closes), the job it worked on, to which
// the board that follows returns, a menu item or separator shown or hidden by its name (the print
// settings show the e-JIBAI menus), and the caption of a step panel of the board it shows (the record
// sheet's results confirmation names 作業指示 and 交換部品 as the board does), and the screens it may
// open by id (the registry the program filled, or a test's own). Unset (a screen outside the program)
// each does nothing, a caption is empty, and no screen opens from it.
struct ScreenHostPorts {
    const ScreenRegistry* screens = nullptr;
    std::function<void(bool enabled, bool& showGuidePanel, bool keepBoard)> menuEnable;
    std::function<void(const VehicleRef& job)> jobWorkedOn;
    std::function<void(const OssCommand& program)> boardStartsNext;
    std::function<void(const QString& item, bool visible)> menuShow;
    std::function<QString(int step)> boardCaption;
    // The code lists the screen's fields and flows open (the program's dialog; a test's scripted answers).
    CodeListPorts codeLists;

    void Menu_Enable(bool enabled, bool& showGuidePanel, bool keepBoard) const
    {
        if (menuEnable)
            menuEnable(enabled, showGuidePanel, keepBoard);
    }
    void workedOn(const VehicleRef& job) const
    {
        if (jobWorkedOn && !job.isNone())
            jobWorkedOn(job);
    }
    void startWithBoard(const OssCommand& program) const
    {
        if (boardStartsNext)
            boardStartsNext(program);
    }
    void showMenu(const QString& item, bool visible) const
    {
        if (menuShow)
            menuShow(item, visible);
    }
    QString stepCaption(int step) const { return boardCaption ? boardCaption(step) : QString(); }
};

// A screen: an MDI child named as the program's form. Form_Load runs when the main window has placed
// it, Form_Unload when it is about to close (setting cancel keeps it open). Both tell the main window so
// that it can enable or disable its menus.
class Screen : public QWidget
{
    Q_OBJECT
public:
    explicit Screen(const QString& formName, QWidget* parent = nullptr);
    // A screen of the program under its id's form name.
    explicit Screen(ScreenId id, QWidget* parent = nullptr) : Screen(ScreenId_Name(id), parent) {}
    QString formName() const { return objectName(); }

    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }

    // Called by the main window once the screen is placed: disables the menus (a menu owner), then Form_Load.
    void load();
    // Asks before typed entries are dropped; then runs Form_Unload; when the screen may close, closes the
    // job databases, enables the menus again (a menu owner) and returns true.
    bool queryClose();

    // True while the screen holds entries the clerk typed or chose and the screen has not stored. An entry
    // screen either watches its fields (guardsEntries) or answers from its own change flag. A watched
    // screen the clerk typed in holds entries only while a watched field shows something else than it
    // showed stored (typing a box refused or took back leaves nothing to drop); an entry taken from a code
    // list counts whatever it filled.
    virtual bool hasUnsavedEntries() const
    {
        return entriesChosen_ || (entriesTyped_ && watchedValuesChanged());
    }
    // The one close guard: with unsaved entries, asks whether to close without saving. True when the
    // screen may close; a yes holds for this close, so a second guard (the frame's) does not ask again.
    bool mayDropEntries();
    // Forgets a yes given to the guard (a main-window close that another screen refused).
    void forgetDropAnswer() { dropConfirmed_ = false; }
    // What was typed has been stored (or knowingly dropped): closing no longer asks.
    void entriesSaved();
    // The line box with the focus holds typing its screen has not taken yet (a number or date box takes its
    // value when it is left): a screen that compares its values with the stored ones counts this as well.
    bool typingInField() const;
    // Grows the screen's window (its MDI window when it has one) to what its items need once they are
    // filled, so that no caption or choice is cut; a window already large enough keeps its size. A
    // screen that needs more than the work area gets a window of the work area's size and scrolls.
    void fitWindow();
    // Places the screen's MDI window in the main window's work area: centred across, and down by the
    // given share of the height left over (3: a third; 10: a tenth). A minimised or maximised window,
    // or a screen outside the main window, stays where it is.
    void placeInArea(int topShare);

    // The control of the array `array` at `index`: its widget is named after the array, with the index
    // after an underscore ("imText1_4") or held in its "index" property (none for a single control).
    // Nothing when the screen has no such control.
    QWidget* control(const char* array, int index) const;
    template <class Array> QWidget* control(const Control<Array>& c) const
    {
        return control(ControlArray_Name(c.array).name, c.index);
    }
    // Applies what the rules asked and clears it: the clear, the reload, the beep, the focus, the
    // keystrokes, the list to drop down. True when a control took the focus.
    template <class Array> bool applyRequest(ScreenRequest<Array>& request)
    {
        const ScreenRequest<Array> r = std::exchange(request, {});
        if (r.clear)
            clearEntries();
        if (r.reload)
            reloadShown();
        return applyControls(r.beep, requestedControl(r.focus), r.keys, requestedControl(r.dropDown));
    }
    // Applies what a rule or a flow returned: its request, then the screen it opens beside this one, then
    // its end (a close after a store or a print asks nothing: closeByOutcome). True when the screen closes,
    // so that the handler stops there.
    template <class Array> bool applyOutcome(ScreenOutcome<Array> outcome)
    {
        applyRequest(outcome.request);
        if (outcome.job)
            host_.workedOn(*outcome.job);
        if (outcome.boardStarts)
            host_.startWithBoard(*outcome.boardStarts);
        applyEnd(outcome.end, outcome.open);
        return outcome.closes();
    }
    // Applies what a step that may stop its command, or a load whose screen may go on, returned: nothing
    // when the command goes on. True when there was an outcome, so that the handler stops there whether
    // the screen closed or stays.
    template <class Array> bool applyOutcome(const std::optional<ScreenOutcome<Array>>& outcome)
    {
        if (!outcome)
            return false;
        applyOutcome(*outcome);
        return true;
    }
    // Keystrokes to the focused control, each processed before the next.
    void sendKeys(const KeySteps& keys);

    // The main window's ports, handed in by whoever opens the screen (the main window, or a screen that
    // opens another and hands on its own) before it loads.
    // The code lists of the ports tell this screen of an entry the clerk takes from them (an entry screen
    // counts it as typed), whatever they told the screen that handed them on.
    void setHost(ScreenHostPorts host);
    const ScreenHostPorts& host() const { return host_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    // Each showing takes the screen's command buttons and combo boxes into the shared controls (see load()).
    void showEvent(QShowEvent* event) override;
    // How the screen closes when an outcome ends it: what was typed counts as kept (it was stored or
    // printed) and the screen closes through its work-area window. A screen with a close of its own
    // (bookkeeping, a companion window) overrides it.
    virtual void closeByOutcome();
    // A screen minimised to wait under the screen its outcome opens, when that screen did not open: there
    // is nothing to wait for and it closes (closeByOutcome). A screen whose work goes on once the other
    // one is done comes back instead.
    virtual void waitedForNothing() { closeByOutcome(); }
    // What a request's clear and reload do (ScreenRequest): the entry fields show nothing, and what the
    // screen shows is read again, each from the screen's state. A screen whose rules ask for them
    // overrides them; asked of a screen that does not, they change nothing and are logged as a fault.
    virtual void clearEntries();
    virtual void reloadShown();
    // Moves the screen's controls onto a page inside a scroll area that fills the screen (once).
    void scrollContents();
    // What the menus do when this screen closes (Menu_Enable's two flags).
    bool showGuidePanel = false;
    bool keepBoard = false;
    // False for a screen opened over another work screen that stays open, or from another one that keeps
    // the menus off until it closes itself (a chain of screens calls Menu_Enable only at its first one): the
    // menus are left as that screen set them, on loading and on closing.
    bool togglesMenus = true;
    // An entry screen: every edit the clerk makes in its line boxes, text areas, choices, number boxes and
    // check or option buttons, and every entry taken from its code lists, marks it as holding unsaved entries
    // (watched from the end of its loading).
    bool guardsEntries = false;
    // Starts watching the fields that exist now; load() calls it for an entry screen.
    void watchEntries();
    // Leaves a control (and what lies inside it) out of the watch: a choice of what to show, a search box,
    // whose use shows stored data rather than making an entry.
    void leaveUnwatched(QWidget* control) { unwatched_.append(control); }

private:
    void applyEnd(ScreenEnd end, const std::optional<ScreenOpening>& open);
    void entryTyped();
    // An entry taken from a code list the screen's ports opened: typed, on an entry screen.
    void entryChosen();
    void followCodeLists();
    ScreenHostPorts host_;
    // Every push button of the screen shows the focus and takes Enter through this one control, every
    // combo box moves the focus on after an entry taken in its drop-down, and every box of several lines
    // passes Tab on.
    void watchButtons();
    ButtonFocusColour* buttonFocus_ = nullptr;
    QWidget* scroll_ = nullptr; // the scroll area scrollContents made (once)
    bool entriesTyped_ = false;
    bool entriesChosen_ = false;
    bool dropConfirmed_ = false;
    // What each watched field showed as the clerk first came to it since the entries were last stored.
    QHash<const QWidget*, QVariant> shownValues_;
    QObject* shownWatch_ = nullptr;
    bool watchedValuesChanged() const;

public:
    // A watched field took the focus: what it shows is taken, once, as what it showed before any entry.
    void fieldReached(const QWidget* w);

private:
    QList<QWidget*> unwatched_;
    bool isWatched(const QWidget* w) const;
    template <class Array> QWidget* requestedControl(const std::optional<Control<Array>>& c) const
    {
        return c ? control(*c) : nullptr;
    }
    bool applyControls(bool beep, QWidget* focus, const KeySteps& keys, QWidget* dropDown);
};

// The progress board as the menus see it: the selected row, the grid focus, the sort and display
// choices and its two timers. The board screen implements it.
class BoardScreen : public Screen
{
    Q_OBJECT
public:
    using Screen::Screen;
    // Column 1 (vehicle ID in display form) and column 28 (old-plate flag) of the current grid row.
    virtual QString currentCarIdDisp() const = 0;
    virtual int currentOldPlate() const = 0;
    virtual void focusGrid() = 0;
    virtual void SortSet(int value) = 0;
    virtual void SeqSet(int value) = 0;
    virtual void DispSet(int value) = 0;
    virtual void Grid_Update() = 0;
    virtual void Mark_Set() = 0;
    // Refreshes the board (its activation).
    virtual void Form_Activate() {}
    // A button of the board's button bar (1 deletes the selected job).
    virtual void ButtonBar_Click(int index) { (void)index; }
    // Timer1 and Timer2 of the board.
    virtual bool timerEnabled(int timer) const = 0;
    virtual void setTimerEnabled(int timer, bool enabled) = 0;
    // A status lamp of the serial ports (label index 3-9 port 1, 11-17 port 2): a signal on (green) or
    // off (red), or idle in the button colour (the SD and RD lamps between transfers).
    enum class LampState { Off, On, Idle };
    virtual void Lamp_Show(int label, LampState state) { (void)label, (void)state; }
    // The caption of step panel `step` (empty for one the board does not show).
    virtual QString stepCaption(int step) const
    {
        (void)step;
        return {};
    }
};

using ScreenFactory = std::function<Screen*()>;
// Hands the type-erased hand-over (a value of the screen's hand-over type) to a new screen.
using ScreenPreparation = std::function<void(Screen*, const void* handOver)>;

// Shows the screen, then runs `activate` once the opener has finished and again each time its work-area
// window is activated (deferred, so that the activation's own events are done); nothing runs once
// `closed` answers true.
void Screen_ShowActivated(QWidget* screen, const std::function<bool()>& closed,
                          const std::function<void()>& activate);

// The registry of the screens built into the program, keyed by screen id: how each is made and how it
// takes its hand-over. The program owns one, which each area fills in its own registerScreens(registry)
// at start and the main window hands to every screen it opens (`ScreenHostPorts::screens`); a screen
// that opens another asks the one it was handed. A test makes a registry of its own.
class ScreenRegistry
{
public:
    void add(ScreenId id, ScreenFactory create, ScreenPreparation prepare = {});
    void remove(ScreenId id);
    bool has(ScreenId id) const;
    // The ids of every screen registered, in the order of the enumeration.
    QVector<ScreenId> ids() const;
    // A new screen of that opening, given its hand-over and the main window's ports, which open further
    // screens from this registry; not loaded. nullptr when no such screen is registered.
    Screen* create(const ScreenOpening& opening, ScreenHostPorts host = {}) const;

private:
    // How a registered screen is made and how it takes its hand-over.
    struct Made {
        ScreenFactory create;
        ScreenPreparation prepare;
    };
    std::array<std::optional<Made>, kScreenIdCount> entries_;
};

void Screen_RegisterEntry(ScreenRegistry& screens, ScreenId id, ScreenFactory create,
                          ScreenPreparation prepare);
// Registers the screen W under `Id`, made by `make`. A screen whose id takes a hand-over has a
// preparation `void prepare(const HandOverOf<Id>&)`, called with the opener's value before it loads.
template <ScreenId Id, class W, class Make> void Screen_Register(ScreenRegistry& screens, Make make)
{
    using H = HandOverOf<Id>;
    ScreenPreparation prepare;
    if constexpr (!std::is_same_v<H, NoHandOver>) {
        static_assert(
            requires(W & w, const H& h) { w.prepare(h); },
            "the screen takes its hand-over in prepare(const HandOverOf<Id>&)");
        prepare = [](Screen* s, const void* h) {
            static const H none{};
            static_cast<W*>(s)->prepare(h ? *static_cast<const H*>(h) : none);
        };
    }
    Screen_RegisterEntry(
        screens, Id, [make]() -> Screen* { return make(); }, std::move(prepare));
}
template <ScreenId Id, class W> void Screen_Register(ScreenRegistry& screens)
{
    Screen_Register<Id, W>(screens, [] { return new W; });
}
// A screen that takes no hand-over, made by `create`.
void Screen_Register(ScreenRegistry& screens, ScreenId id, ScreenFactory create);
void Screen_Unregister(ScreenRegistry& screens, ScreenId id);
bool Screen_IsRegistered(const ScreenRegistry& screens, ScreenId id);
// The ids of every screen built into the program, in the order of the enumeration.
QVector<ScreenId> Screen_RegisteredIds(const ScreenRegistry& screens);

// A new screen of that opening from the registry the ports hold (none without one), given its hand-over
// and the main window's ports but not loaded; nullptr when no such screen is built into the program.
Screen* Screen_Create(const ScreenOpening& opening, const ScreenHostPorts& host);
// The same from the registry given; the screen opens further screens from it.
Screen* Screen_Create(const ScreenRegistry& screens, const ScreenOpening& opening,
                      const ScreenHostPorts& host = {});
template <ScreenId Id>
Screen* Screen_Create(const ScreenRegistry& screens, HandOverOf<Id> handOver = {},
                      const ScreenHostPorts& host = {})
{
    return Screen_Create(screens, Screen_Opening<Id>(std::move(handOver)), host);
}
// Says that the screen is not built into this version ("画面『…』はこのバージョンに組み込まれていません｡").
void Screen_ReportMissing(ScreenId id);
// Opens a screen from another one in the same work area, hands it its value and the main window's ports
// and loads it; a screen not built into the program is reported and nullptr returned. The ports are those
// of the screen `from` lies in (none when it lies in none), or the ones given: a screen that has gone by
// the time the next one opens hands over what it held.
Screen* Screen_OpenBeside(QWidget* from, const ScreenOpening& opening, const ScreenHostPorts& host);
Screen* Screen_OpenBeside(QWidget* from, const ScreenOpening& opening);
template <ScreenId Id> Screen* Screen_OpenBeside(QWidget* from, HandOverOf<Id> handOver = {})
{
    return Screen_OpenBeside(from, Screen_Opening<Id>(std::move(handOver)));
}

} // namespace lm
