#pragma once
// Run-time state shared across the program: one instance, reset by test fixtures.

#include <QString>

namespace lm
{

struct RunState {
    bool StartingUp = false;      // true while the start-up sequence runs
    bool WorkAbort = false;       // set when an error report tells the caller to abandon the operation
    QString TerminalName;         // this computer's name, stored at start-up
    bool ProductMode = true;      // false: hidden debug mode (development builds only)
    bool RemoteSupportOn = false; // the start found the internet answering (remote support and recall search)
    int ProductModeNum = 0; // 1 or 0 as the product-mode switch was last set; the settings screen shows it
    int CityCodeDigits = 2; // 3 when the new address databases (住所\新都道府県.mdb) were there at start
    bool OldFamilyDb = false; // the older family's service database LM7y0データ.mdb was there at start
    bool SamplePersonsTold = false; // the certificate screen said once why the demo's approvers are missing

    void reset() { *this = RunState{}; }
};

RunState& runState();

} // namespace lm
