#pragma once
// Opening the two serial ports of the link, the calibration command, and the checks every transfer runs
// first: no other transfer running, and the partner reachable by cable or over the network.

#include <QString>

namespace lm::line
{

class LineLink;

// Opens the link's ports for the line kind and handheld kind given; they leave as 3 (line not connected) and
// 0 (no serial handheld) for a partner whose port cannot be used. True when no error occurred; with showMsg
// the faults are shown in one message and the settings in memory take the kinds.
bool CommPort_Open(LineLink& link, int& lineKind, int& hhcKind, bool showMsg);
void CommPort_Close(LineLink& link);

// The text of the faults of the port settings (empty when none); lineKind and hhcKind are switched off
// for the failing partners. Exposed for the settings screen's silent check.
QString CommPort_SettingFaults(int& lineKind, int& hhcKind, bool& port1Needed, bool& port2Needed);

// True while a transfer runs (after its message): the reverse of "may start".
bool Comm_BusyChk();
// True when the partner can be reached; a serial partner by its COM number (path empty), a networked
// line by its shared folder (number = line index).
bool Comm_StatusChk(LineLink& link, int number, const QString& path);
void Line_PcAbsentMsg();
void Line_CalibrateSend(LineLink& link);

} // namespace lm::line
