#pragma once
// The checks every menu command runs before it opens a work screen: the job's finished steps, the
// reservation question, the open check, the vehicle taken over from the board, the car model's kind,
// the periodic-inspection question and the two shared line-settings steps.

#include "app/menu_host.h"

#include <QString>
#include <optional>

namespace lm::app
{

// Whether the current job has done the steps of `mask`: mode 0 every bit, 1 any bit. A non-empty
// stepName names the missing step; refuseTwoWheeled refuses a two-wheeled job.
bool MenuPre_StepChk(MenuHost& host, quint32 mask, int mode, const QString& stepName,
                     std::optional<bool> refuseTwoWheeled = std::nullopt);
// The question before reserving a job that already holds a reservation mark of `mask`.
bool MenuPre_ReservedChk(MenuHost& host, quint32 mask);
// True when a screen of that name is loaded (the caller stops); unless silent, says so.
bool MenuPre_FormOpenChk(MenuHost& host, int silent, ScreenId screen);
// Takes over the board's selected vehicle as the one the command works on (none for a new job); false
// without a board (said unless silent).
bool MenuPre_VehicleGet(MenuHost& host, int silent, bool newJob = false);
// The 種別 of the current vehicle's car model into VehicleKind; true when found.
bool MenuPre_VehicleKindGet(MenuHost& host);
// 6 when the inspection step may go on, 7 when the user declined for a vehicle in for a check-up.
int PeriodicalInspectionMsg(MenuHost& host, const QString& label);
// Reloads MESINIT.ini when its file time changed since the last load.
void LineSettings_Refresh(MenuHost& host);
// With the line on another PC that did not answer: reload the settings, and when it still does not
// answer, say so; false then.
bool OtherPc_Check(MenuHost& host);

} // namespace lm::app
