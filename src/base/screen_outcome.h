#pragma once
// What a screen's rule or flow returns when it has run: what the screen does next, as a value the screen
// base applies in one place (Screen::applyOutcome, lmstool/ui/screen.h). The request (a beep, the focus,
// keystrokes, a list to drop), a screen to open with its hand-over, the job worked on, and how the screen
// ends: it stays, it closes (what was typed was stored or printed, so closing asks nothing), or it is
// minimised while the screen it opened works.

#include "base/screen_opening.h"
#include "base/screen_request.h"

#include <optional>
#include <ostream>
#include <utility>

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
    // The job the screen has just worked on (registered, say): the board that follows returns to it.
    std::optional<VehicleRef> job{};
    // A program the board that follows starts once it has loaded (the certificate's send to the
    // one-stop service, whose window must not open under the closing screen's).
    std::optional<OssCommand> boardStarts{};

    static ScreenOutcome stay() { return {}; }
    static ScreenOutcome close() { return {ScreenEnd::Close}; }
    // Closes when `closes`, else stays (a flow whose step answered whether it failed).
    static ScreenOutcome closeWhen(bool closes) { return {closes ? ScreenEnd::Close : ScreenEnd::Stay}; }
    bool closes() const { return end == ScreenEnd::Close; }

    // Two outcomes are alike when every member is: the end, the request, the screen opened and what it is
    // handed, the job worked on and the program the board starts.
    friend bool operator==(const ScreenOutcome& a, const ScreenOutcome& b)
    {
        return a.end == b.end && a.request == b.request && a.open == b.open && a.job == b.job &&
               a.boardStarts == b.boardStarts;
    }
};

// For test output: the end, the control the focus goes to and the screen opened.
template <class Array> void PrintTo(const ScreenOutcome<Array>& o, std::ostream* os)
{
    static const char* const ends[] = {"stay", "close", "minimise"};
    *os << ends[int(o.end)];
    if (o.request.focus)
        *os << ", focus " << Control_Text(*o.request.focus).toStdString();
    if (o.request.dropDown)
        *os << ", drop down " << Control_Text(*o.request.dropDown).toStdString();
    if (!o.request.keys.empty())
        *os << ", keys " << Keys_Text(o.request.keys).toStdString();
    if (o.request.beep)
        *os << ", beep";
    if (o.request.clear)
        *os << ", clear";
    if (o.request.reload)
        *os << ", reload";
    if (o.open)
        *os << ", opens " << ScreenId_Name(o.open->id()).toStdString();
    if (o.job)
        *os << ", job " << o.job->id.toStdString();
    if (o.boardStarts)
        *os << ", board starts " << o.boardStarts->Program.toStdString();
}

} // namespace lm
