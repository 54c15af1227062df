#pragma once
// The line link of the program's run: what it reaches outside the line layer (the main window and its
// progress board, the code lists' body-shape choice), and its live state (the serial transport of the two
// ports and the handheld terminal's upload on port 2). Its owner (the main window, or a test) makes it
// with the ports it fills and hands it to every step of the link that sends, receives or reaches out.

#include "line/hhc_link.h"
#include "line/line_jobs.h"
#include "line/line_state.h"
#include "line/line_transport.h"
#include "lmstool/code_list.h"

#include <functional>

namespace lm::line
{

// What the link reaches outside the line layer. An unset member is a link this program does not have:
// no board to refresh, no dialog (a result waits), every shape code of body class 0.
struct LinePorts {
    std::function<bool()> boardActive;  // the progress board is the main window's active form
    std::function<bool()> boardLoaded;  // a progress board exists
    std::function<void()> boardRefresh; // Grid_Update and Mark_Set of the board
    // After a reservation: reload the board, return to the saved row and run its row click.
    std::function<void()> boardReload;
    std::function<void()> boardUnload;     // unload the board (the main window loads it afresh)
    std::function<void()> armRequestTimer; // the main window's Timer2, 1000 ms
    std::function<bool()> equipmentActive; // the equipment screen is the active form
    ConfirmVehicle confirmVehicle;
    BodyKindLookup bodyKind;
    // The code lists a reservation file takes the car name from.
    CodeListPorts codeLists;
    // Called (queued, after the receive event) when a frame from a serial port was stored as a file.
    std::function<void()> frameStored;
    // Called when a lamp of port index 0 or 1 changes: on (modem line on, or data moving) or off.
    std::function<void(int index, PortLamp lamp, bool on)> lampChanged;
    // Called (queued, after the receive event) when a handheld upload was stored as a file.
    std::function<void()> uploadStored;
};

class LineLink
{
public:
    explicit LineLink(LinePorts ports = {});
    LineLink(const LineLink&) = delete;
    LineLink& operator=(const LineLink&) = delete;

    const LinePorts& ports() const { return ports_; }
    LineTransport& transport() { return transport_; }
    const LineTransport& transport() const { return transport_; }
    HhcUpload& upload() { return upload_; }
    const HhcUpload& upload() const { return upload_; }

private:
    const LinePorts ports_;
    HhcUpload upload_;
    LineTransport transport_;
};

} // namespace lm::line
