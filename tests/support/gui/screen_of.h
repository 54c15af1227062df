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

// A new screen of that form name, given its hand-over type's default, not loaded.
inline Screen* Screen_CreateNamed(const QString& formName)
{
    return Screen_Create(ScreenOpening(ScreenOf(formName)));
}

} // namespace lm::test
