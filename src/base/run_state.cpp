/*
 * Holds the one RunState, built at the first call.
 */
#include "base/run_state.h"

namespace lm
{

RunState& runState()
{
    static RunState state;
    return state;
}

} // namespace lm
