#pragma once
// The runtime error a call raises, for tests of routines that report faults as runtime errors.

#include "platform/vb/vb.h"

namespace lm::test
{

// Number of the runtime error `f` raises; 0 when it returns normally.
template <typename F> int vbErrorOf(F&& f)
{
    try {
        f();
    } catch (const vb::VbError& e) {
        return e.number();
    }
    return 0;
}

} // namespace lm::test
