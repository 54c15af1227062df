#pragma once
// Menu commands with steps of their own (reservations, record choices, programs the menus start).

#include "app/menu_table.h"

namespace lm::app
{

// Silent test of a retest's fail mark; without it, says there is nothing to retest.
bool Retest_FailMarkChk(MenuHost& host, quint32 failMark, const QString& title);
void ReserveAll_Run(MenuHost& host, bool completion);
// The reservation cancel of the current vehicle; `asked`: its question was asked before (the board's
// delete), so the cancel goes on without it.
void ReserveCancel_Run(MenuHost& host, bool asked = false);
void Calibration_Run(MenuHost& host);
void NumberChange_Run(MenuHost& host);
void HostLog_Show(MenuHost& host);
void StampTally_Run(MenuHost& host);
void OcrApplication_Run(MenuHost& host);
void EJibaiMenu_Run(MenuHost& host);
void Hoteki_Run(MenuHost& host);
void Diagnosis_Run(MenuHost& host);
void Photo_Run(MenuHost& host);
void CustomerMaster_Run(MenuHost& host);
void CarMaster_Run(MenuHost& host, const MenuItemDecl& row);
void OptimizeRepair_Run(MenuHost& host, bool optimize);
void SysIniForm_Run(MenuHost& host);
void RemoteSupport_Run();
// The customer-master password: the approval dialog takes the text, the password store decides.
bool CustomerPassword_Ask(MenuHost& host);

// The file that tells other terminals which one prints conformity certificates.
QString HotekiLock_Path();

} // namespace lm::app
