#pragma once
// What the progress board needs of the main window and of the links built elsewhere, handed to the board
// when the program registers it; an unset one does nothing (the links of the inspection lines, the
// handheld terminal, the dealer systems and the mail fetch answer nothing until they are built).

#include "base/screen_opening.h"
#include "lmstool/link_programs.h"

#include <QPoint>
#include <QString>
#include <array>
#include <functional>

namespace lm::jobs
{

struct BoardHost {
    // Runs a main-window menu command by its item name ("mnuInput_A" ...), the screen it opens handed
    // what the board picked or scanned.
    std::function<bool(const QString& item, const BoardHandOff& handOff)> runCommand;
    // The menu's reservation cancel for the current vehicle without its question: the delete has asked.
    std::function<void()> cancelReservationAsked;
    // Sets a menu item's visibility and enabled state (-1 leaves one alone) and, when given, its caption.
    std::function<void(const QString& item, int visible, int enabled, const QString& caption)> setMenu;
    std::function<void()> unloadMain;      // closes the main window (its closing sequence runs)
    std::function<void()> stopBoardLoader; // switches the main window's board loader off
    std::function<int()> mainWidthTwips;   // width of the main window
    std::function<int()> windowState;      // the board's window state: 0 normal, 1 minimised, 2 maximised
    std::function<void(int state)> setWindowState;
    std::function<bool(const ScreenOpening& opening)> loadForm;
    std::function<void()> hourglass;
    std::function<void(bool on)> mainTimers; // the main window's four timers (TECSET request)
    std::function<void()> timer4On;          // the update watch
    std::function<void(const QPoint& globalPos)> popupProgressMenu;
    std::function<QString(int sortType)> sortCaption; // caption of the popup's sort entry
    std::function<void(const QString& carIdDisp)> setCurCarIdDisp;
    // Signal states of serial port 1 or 2: carrier detect, DTR enabled, DSR, RTS enabled, CTS.
    std::function<std::array<bool, 5>(int port)> portSignals;
    std::function<void(bool enabled, bool showPanel, bool keepBoard)> menuEnable;
    // The desktop's windows: the line's measuring program brought to the front or started.
    CompanionWindows companionWindows;

    // Links of other subsystems: named hooks that do nothing until their issue.
    // Takes in what the lines left; returns how many files it took in.
    std::function<int()> Line_FileWatch;
    std::function<void()> Line_ReserveResend;
    std::function<bool(const QString& folder)> Line_FileCount;
    std::function<void()> Hhc_RecvFilesRun;
    std::function<void()> ECRB_ReceiveAll;
    std::function<void(const QString& carIdDisp)> Tecset_DataRequest;
    std::function<void()> MailReserve_Fetch;
    // Hands the shared weekly-rule object the closing rules of the business calendar as loaded.
    std::function<void()> Holiday_Set;

    void reset() { *this = BoardHost{}; }
};

} // namespace lm::jobs
