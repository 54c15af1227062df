#pragma once
// The input-timing members of the F検査 row's other checks and special-structure checks, by check number,
// for the screens and prints that walk them.

#include "store/kensa_record.h"

#include <array>
#include <utility>

namespace lm
{

// The name and mark timing members of the other checks 1 to 30 and of the special-structure checks 1 to 3.
using KensaTimingPair = std::pair<InputTiming KensaRec::*, InputTiming KensaRec::*>;
const std::array<KensaTimingPair, 30>& KensaRec_OtherCheckTimings();
const std::array<KensaTimingPair, 3>& KensaRec_SpecialCheckTimings();

} // namespace lm
