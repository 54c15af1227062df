/*
 * Registers the two print screens of the record book under their ScreenId.
 */
#include "recordbook/ui/book_screens.h"

#include "lmstool/ui/screen.h"
#include "recordbook/ui/KirokuboForm.h"
#include "recordbook/ui/KirokuboNewForm.h"

namespace lm::recordbook
{

void registerScreens(ScreenRegistry& screens, const CompanionPorts& companions)
{
    // The factory holds its own copy of `companions`, so it can run after this call has returned.
    Screen_Register<ScreenId::KirokuboNewForm, KirokuboNewForm>(
        screens, [companions] { return new KirokuboNewForm(companions); });
    Screen_Register<ScreenId::KirokuboForm, KirokuboForm>(screens);
}

} // namespace lm::recordbook
