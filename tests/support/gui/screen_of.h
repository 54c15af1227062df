#pragma once
// The screens of the program by the form names the tests' tables carry: a name that is no screen of the
// program fails the test at once.

#include "lmstool/ui/screen.h"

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
    if (!vehicle.isNone())
        return Screen_OpeningOn(ScreenOf(formName), mode, vehicle);
    return mode < 0 ? ScreenOpening(ScreenOf(formName)) : Screen_OpeningInMode(ScreenOf(formName), mode);
}

// A new screen of that form name, given its hand-over (its type's default without a mode or a vehicle)
// and the main window's ports, not loaded.
inline Screen* Screen_CreateNamed(const QString& formName, int mode = -1, const VehicleRef& vehicle = {},
                                  const ScreenHostPorts& host = {})
{
    return Screen_Create(OpeningOf(formName, mode, vehicle), host);
}

} // namespace lm::test
