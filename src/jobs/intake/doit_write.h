#pragma once
// Registering the vehicle of the certificate screen: the screen's values into the job records, the visit
// slot with the history moved on for a sixth visit, the progress and kind bits, and every record of the
// job written in one transaction of the workspace; then the car-model master entry and the default
// inspection items.

#include "jobs/intake/doit_snapshot.h"

#include <QDate>
#include <QString>
#include <functional>

namespace lm::intake
{

// Results besides the accessors' DbResult (0 saved, 4 the job left the board, 9 locked, 1, 2, 3).
inline constexpr int WriteHistoryFailed = 21; // moving the visit history on failed
inline constexpr int WriteReloaded = 30;      // the plate differs from the loaded vehicle: reloaded

// The store as the write sees it beyond the accessors: a step after each write of the main transaction
// with the table just written, and with "committed" once it committed (before the car-model master and
// the default items); unset in the program, a test's fake store fails there.
struct DoitWritePorts {
    std::function<void(const QString& table)> afterWrite;
};

// True when the plate fields name the vehicle whose records are loaded.
bool Register_PlateMatches(const DoitSnapshot& snap);

// Writes the vehicle's job records. A plate that differs from the loaded vehicle writes nothing: the
// records of the typed plate are loaded (Doit_Read mode 1) and WriteReloaded returned, so the caller
// fills the screen and the next registration writes them. Every failure is reported under
// "同一性データ書き込み" and returns non-zero with every job file and the screen's records as they were, so
// the registration can be repeated; a failure after the job is saved (car-model master, default items)
// leaves it saved and returns 0. The screen's records take the saved values only after the commit.
int Doit_Write(DoitSnapshot& screen, const QDate& today, const DoitWritePorts& ports = {});

} // namespace lm::intake
