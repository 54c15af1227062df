#pragma once
// The screens of the program by the form names the tests' tables carry: a name that is no screen of the
// program fails the test at once.

#include "lmstool/ui/screen.h"
#include "support/mode_numbers.h"

#include <QString>
#include <stdexcept>

namespace lm::test
{

inline ScreenId ScreenOf(const QString& formName)
{
    const std::optional<ScreenId> id = ScreenId_Of(formName);
    if (!id)
        throw std::invalid_argument("no screen " + formName.toStdString());
    return *id;
}

// The screen of that form name opened as a menu row opens it in `mode` (negative: none), on `vehicle`.
inline ScreenOpening OpeningOf(const QString& formName, int mode = -1, const VehicleRef& vehicle = {})
{
    return InModeNumber(ScreenOf(formName), mode, BoardHandOff{.vehicle = vehicle});
}

// The main window's ports over a test's registry, for an opener the registry did not make (a stand-in, a
// work area's viewport): the screens it opens come from that registry.
inline ScreenHostPorts HostOver(const ScreenRegistry& screens)
{
    ScreenHostPorts host;
    host.screens = &screens;
    return host;
}

// A new screen of that form name from the registry given, with its hand-over (its type's default without
// a mode or a vehicle) and the main window's ports, not loaded.
inline Screen* Screen_CreateNamed(const ScreenRegistry& screens, const QString& formName, int mode = -1,
                                  const VehicleRef& vehicle = {}, const ScreenHostPorts& host = {})
{
    return Screen_Create(screens, OpeningOf(formName, mode, vehicle), host);
}

} // namespace lm::test
