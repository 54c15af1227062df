#pragma once
// The program's own approval dialog for the electronic certificate's approvals.

#include "certificate/electronic/approvals.h"

namespace lm::certificate
{

// The ID/password dialog the approvals ask through in the program, placed over the largest visible window
// (the main window) and owned by the active one.
ApprovalDialog ApprovalDialog_Program();

} // namespace lm::certificate
