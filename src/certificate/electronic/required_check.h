#pragma once
// The guards of the electronic request before an approval, a store or a print: the choices the request
// needs (the request channel, and paper or electronic for every filled insurance row), and the approvals
// still pending before a print.

#include "certificate/electronic/approvals.h"
#include "certificate/hoteki_snapshot.h"
#include "certificate/screen/hoteki_settings.h"

namespace lm::certificate
{

// Marks every missing choice red (and the complete ones plain) and shows one message when any is
// missing. True when the request's choices are complete.
bool EHoteki_RequiredCheck(HotekiFields& f);

// Before a print: asks, through the approval panels, for the approvals still pending (the inspectors in
// order, or the issuer once the inspectors' approvals are stored), each through `dialog`. True when none
// is left pending.
bool Approval_AskPending(HotekiSnapshot& snap, const HotekiSettings& set, const ApprovalDialog& dialog);

} // namespace lm::certificate
