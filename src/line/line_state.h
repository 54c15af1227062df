#pragma once
// Shared state of the line link (one instance, reset by test fixtures), the vehicle confirmation the link
// asks of the main window, and the busy popup of a transfer.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace lm::line
{

struct LineState {
    bool CommBusy = false;            // a transfer with a line or the handheld terminal runs
    std::array<int, 2> ComPortNo{};   // COM numbers of port 1 and port 2 (0 not set)
    QString LineSendDir, LineRecvDir; // OA2FA and FA2OA folders of the line of the current transfer
    QByteArray LineReserveBuf = QByteArray(765, '\0'); // frames 1, 9 and 3 of the last reservation file
    uint8_t LineRecvFlags = 0;                         // bit 1: a frame came on port 1, bit 2: on port 2
    bool LineReqPending = false;                       // a request waits for the main window's Timer2
    bool PollRunning = false;                          // a folder poll runs (a nested one does not start)
    bool PopupShown = false;
    void reset() { *this = LineState{}; }
};
LineState& lineState();

// The vehicle confirmation of a result the program cannot place by itself: the vehicle number and row
// proposed, the line's verdict bytes 161-174; the chosen vehicle and row, or nothing when the user
// discards the result.
struct VehicleChoice {
    QString carIdDisp;
    int row = 0;
};
using ConfirmVehicle = std::function<std::optional<VehicleChoice>(const QString& carIdDisp, int row,
                                                                  const QByteArray& verdicts)>;

// The busy popup, shown by the installed prompter (the main window's): the port number (or "VURIVU" for 0)
// as its title, and two lines.
void CommPopup_Show(int number, const QString& line1, const QString& line2);
void CommPopup_Hide();

} // namespace lm::line
