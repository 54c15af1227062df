#pragma once
// The electronic certificate on the screen's opening and in its edit mode: the warning when the visit has
// no inspector, the inspectors' and issuers' permissions from the persons of eHoteki.ini, the stored
// approvals and the 電子 box, what a stored or already printed electronic certificate allows, and the
// 編集 / 取消 button that unlocks such a certificate for editing and locks it again.

#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_load.h"
#include "certificate/screen/hoteki_settings.h"
#include "settings/ehoteki_settings.h"

namespace lm::certificate
{

// The visit has no inspector: the certificate will be a paper one.
StepAnswer Inspector_Warn(HotekiSnapshot& snap);

// The persons allowed to approve: each inspector of the visit gets the login ID and password of the
// person of that name, the issuers fill the issuer table and the issuer list. A missing permission asks
// whether to go on with a paper certificate (No closes the screen). ElectronicAllowed tells whether the
// electronic certificate may be chosen.
StepAnswer Permissions_Check(HotekiSnapshot& snap, const settings::EHotekiSettings& persons);

// The stored approvals back on the panels, the 電子 box enabled and ticked as the job's state says (its
// click rule runs when the value changes), and the state of an electronic certificate already printed,
// by the service's answer to its upload.
StepAnswer Approvals_Restore(HotekiSnapshot& snap, const HotekiSettings& set);

// A stored electronic certificate: its stored approvals show approved, and printing and 送信 open once
// the issuer's approval is stored.
StepAnswer StoredElectronic_Show(HotekiSnapshot& snap, const HotekiSettings& set);

// The load's electronic steps of this program.
void ElectronicLoadHooks_Fill(HotekiLoadHooks& hooks);

// The 編集 / 取消 button (SSCommand1(6)): unlocks a locked electronic certificate for editing (its
// approvals are to be given again; a number of an earlier year is renewed) or, confirmed, locks it again
// with its stored number and approvals.
void EditMode_Click(HotekiSnapshot& snap, const HotekiSettings& set);

} // namespace lm::certificate
