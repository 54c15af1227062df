#pragma once
#include <QString>

// A global of plain values: not a table of callbacks.
struct RunValues {
    QString terminal;
    bool startingUp = true;
};
RunValues& runValues();
