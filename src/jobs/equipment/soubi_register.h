#pragma once
// The register and send buttons of the equipment screen without widgets: the pending items, the warnings
// about items the line cannot measure, the lamp heights and the missing pattern, the mileage questions,
// the side-slip criterion, the save, and for the send the preparation box, the transfer to the handheld
// terminal (or the dealer system's seam) and the sent mark.

#include "base/screen_outcome.h"
#include "jobs/equipment/soubi_state.h"
#include "line/hhc_link.h"

#include <functional>

namespace lm::soubi
{

// What the screen does after a press.
struct PressOutcome {
    ScreenOutcome<> outcome;
    int focus = -1;     // code field index, 100 + confirmation flag, 200 register, 201 send
    int sendResult = 0; // 0 none, 1 sent and closed, 2 send cancelled and closed
};

// The outside world of the send: the dealer system's file (answers false until it is built), the download
// to the handheld terminal, the completion reservation of every item, the port check before a serial
// transfer, and the completion reservation on the handheld terminal when no line is linked. The program hands
// them to the screen when it registers it; an unset one is a link this program does not have.
struct SoubiPorts {
    std::function<bool(const SoubiState&)> ECRB_SendVehicle;
    // The download to the handheld terminal by its kind (line::Hhc_Send on the program's line link).
    std::function<bool(int hhcType, const line::HhcVehicle& v, QByteArray& frame)> Hhc_Send;
    std::function<void()> ReserveAll_Run;
    std::function<bool()> Comm_StatusChk;
    std::function<void(const QString& carId)> MeasReserve_Completion;
};

// Register (0) or send (1); a send without a pattern may turn into a register.
PressOutcome Soubi_Press(SoubiState& s, int index, bool sendButtonResend, const SoubiPorts& ports);

} // namespace lm::soubi
