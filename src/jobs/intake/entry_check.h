#pragma once
// The check of the certificate screen before registration: required items, data in items that do not
// apply to the body shape, postal code, the service-plan inspection kind, completion date and time,
// weights, mileage and order number. It also gives a vehicle without a model designation number the next
// system code and resets the items that do not apply.

#include "jobs/intake/doit_snapshot.h"

namespace lm::intake
{

// registering kTrue: the register command (messages, questions, focus, resets); 0: the register button's
// focus handler (help lines and the completion-date warning only). kTrue when the registration may go on.
// The help lines and the field to focus are left in HelpLine0, HelpLine1 and the focus request.
int Entry_Check(DoitSnapshot& snap, int registering);

} // namespace lm::intake
