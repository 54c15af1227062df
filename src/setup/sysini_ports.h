#pragma once
// Page 4 of 動作環境, the serial ports: the two port numbers typed or chosen from the ports this computer
// can use, the fetch of that list (on a computer with a modem trying ports can freeze it, so the modem
// box leaves only the number boxes), the blinking of the fetch button until a list was fetched, and the
// check of the line computer's folder after it was browsed.

#include "setup/sysini_snapshot.h"

#include <functional>

namespace lm::setup
{

// The usable ports as the program finds them: a port of the system's list, or a mapped device that exists.
bool Port_Usable(int portNo);

// The rows a port list starts with: "0;未接続", then the ports in use by this link (`mine`) and the other.
QStringList PortRows_InUse(int mine, int other);
// The page's port lists from the ports in force; without a modem and with a serial link in use, the
// list is fetched at once (with its question).
void Ports_Fill(SysIniSnapshot& s);
// The fetch (SSCommand5(0)): after the question, every port 1 to 16 that can be used, the ports the
// program holds without a test. No change on any answer but Yes.
void Ports_Fetch(SysIniSnapshot& s);
// A port number typed in box i or chosen in list i.
void Ports_Chosen(SysIniSnapshot& s, int index, int portNo);
// Part of the line rules: the lists or the number boxes, the warning panel, the fetch button, the
// modem box (enabled only with the port frame) and the blink timer.
void Ports_ModemRule(SysIniSnapshot& s);
// Page 4 shown (or another page): the blink timer runs on page 4 until the list was fetched.
void Ports_PageShown(SysIniSnapshot& s, int page);
// A tick of Timer0: the fetch button toggles its look while it waits for a fetch.
void Ports_Blink(SysIniSnapshot& s);

// The line computer's folder (ImText5(2)) after the browse: without MESINIT.ini there, the message and the
// folder of the first activation back. `exists` tells whether a file is there.
void Line_ComputerBrowsed(SysIniSnapshot& s, const QString& chosen,
                          const std::function<bool(const QString&)>& exists);

} // namespace lm::setup
