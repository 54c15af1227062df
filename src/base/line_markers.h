#pragma once
// Line-folder markers: several workstations share the exchange folders of the two inspection lines, and
// the marker file AccessProhibit.ini in a line's folder says which terminal works on it for the moment.
// Its content is one line: "<computer>","<program folder>" CR LF (CP932).
//
// Each pass of a line poller runs AccessProhibit_Check; then, when some line's marker is missing and the
// line is not held by another terminal, AccessProhibit_Write; then its work on every line that is not
// held by another; then AccessProhibit_Remove.
//
// A marker is created atomically (it appears whole or not at all, and only one terminal can create it),
// so of two terminals racing for one line exactly one holds it. A marker that cannot be read counts as
// held by another terminal. A marker left by a terminal that is gone is cleared once it is older than
// `StaleMarkerSeconds`. Age is judged by the share's own clock (the time the file system gives a file
// this terminal has just written beside the marker), never by this computer's clock, which may run ahead
// of the share's. A holder whose pass runs long calls AccessProhibit_Refresh so its marker stays young.

#include "base/share_markers.h"

#include <QString>
#include <array>

namespace lm
{

struct MarkerState {
    // Inputs, filled by the settings loader (SYSINIT.ini and the registry section) and at start-up.
    int LineCpu = 0;         // the protocol is active with 4 or 7 ...
    int LineConnectMode = 0; // ... and 1 (lines linked through shared folders)
    QString Line1_SharedDir;
    QString Line2_SharedDir;
    QString ProgramDir;
    QString TerminalName;
    int StaleMarkerSeconds = 600;

    // Marker state per line (index 0 line 1, index 1 line 2).
    std::array<QString, 2> ProhibitPath;
    std::array<bool, 2> LineHeldByOther{false, false};
    std::array<bool, 2> ProhibitFileMissing{true, true};

    void reset() { *this = MarkerState{}; }
};

MarkerState& markerState();

constexpr auto kMarkerFileName = "AccessProhibit.ini";

// True when LineCpu is 4 or 7 and LineConnectMode is 1.
bool AccessProhibit_Active(const MarkerState& s);

// Sets ProhibitPath from the line folders (a line without a folder gets no marker path).
void AccessProhibit_Paths(MarkerState& s = markerState());
// Resets both lines to free and missing, then reads each line's marker. A marker's age is judged by
// `shareNow`, the share's clock for the marker's folder (unset: the time of a file written there just now).
void AccessProhibit_Check(MarkerState& s = markerState(), const ShareClock& shareNow = {});
// Creates this terminal's marker for every line not held by another. A line whose marker another
// terminal created first, or whose marker cannot be written, becomes held by other for this pass.
void AccessProhibit_Write(MarkerState& s = markerState());
// Deletes this terminal's own markers of the lines not held by another.
void AccessProhibit_Remove(MarkerState& s = markerState());
// Renews the time of this terminal's own markers (by the share's clock), for a pass that runs long.
void AccessProhibit_Refresh(MarkerState& s = markerState());

// The line computer's file PCNAME.txt: the name of the computer that holds the line's shared folder, one
// CP932 line. False, with nothing written, when the file cannot be written or the name holds a character
// CP932 lacks.
bool LineHostFile_Write(const QString& path, const QString& hostName);

} // namespace lm
