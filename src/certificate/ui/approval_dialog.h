#pragma once
// The program's own approval dialog for the electronic certificate's approvals.

namespace lm::certificate
{

// From now on the approvals ask through the ID/password dialog, placed over the largest visible window
// (the main window) and owned by the active one.
void ApprovalDialog_Install();

} // namespace lm::certificate
