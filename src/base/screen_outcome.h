#pragma once
// What a screen's rule or flow returns when it has run: what the screen does next, as a value the screen
// base applies in one place (Screen::applyOutcome, lmstool/ui/screen.h). The request (a beep, the focus,
// keystrokes, a list to drop), a screen to open with its hand-over, and how the screen ends: it stays, it
// closes (what was typed was stored or printed, so closing asks nothing), or it is minimised while the
// screen it opened works.

#include "base/screen_opening.h"
#include "base/screen_request.h"

#include <optional>

namespace lm
{

enum class ScreenEnd { Stay, Close, Minimise };

// The control enumeration of a screen whose rules name no control (its name function is found through
// the enumeration, in a namespace of its own so that it hides no screen's).
namespace no_control
{
enum class NoControl {};
inline ControlArrayName ControlArray_Name(NoControl)
{
    return {};
}
} // namespace no_control
using no_control::NoControl;

template <class Array = NoControl> struct ScreenOutcome {
    ScreenEnd end = ScreenEnd::Stay;
    ScreenRequest<Array> request{};
    std::optional<ScreenOpening> open{};

    static ScreenOutcome stay() { return {}; }
    static ScreenOutcome close() { return {ScreenEnd::Close}; }
    bool closes() const { return end == ScreenEnd::Close; }
};

} // namespace lm
