#pragma once
// The main window's own values, as plain data: what the menu commands, the start-up and the shut-down
// share between them.

#include "base/screen_handover.h"

#include <QString>
#include <QStringList>

namespace lm::app
{

// Form-level values of the main window that the menu commands, the start-up and the shut-down read.
struct MainFormState {
    QString CurCarIdDisp; // display text of the selected board row's vehicle ID
    // The vehicle the window's commands work on and open their screens on: the board's row as the last
    // vehicle step took it, or the vehicle the board handed (none: a new job).
    VehicleRef vehicle;
    // The job last worked on, which the next board returns to: the one selected as the board last closed,
    // or the job a work screen has just registered.
    VehicleRef lastJob;
    // The program a closing screen asked the next board to start once loaded (the one-stop service).
    std::optional<OssCommand> boardStarts;
    bool CurChukoShinki = false;
    int VehicleKind = 0;  // 種別 of the selected vehicle's car model (2 light vehicle)
    QString MesIniFolder; // folder whose MESINIT.ini the last refresh looked at (ends in "/")
    bool CancelDone = false;
    bool SoubiActive = false; // the equipment screen opens from the menu
    QString OptimizeArgs = QStringLiteral(" /all");
    bool RestartAfterExit = false;
    bool TallyOnExit = false;
    int SortType = 0, SortSeq = 0, DispType = 0;
    bool ClockRed = false; // the clock shows red until its first tick after the start
    int UnloadMode = 0;    // how the window is being closed (2: the session ends)
    int ExitCode = 0;
    QStringList LastCompanion; // the companion program the window started last, with its arguments
    qint64 LastCompanionPid = 0;
    void reset() { *this = MainFormState{}; }
};

} // namespace lm::app
