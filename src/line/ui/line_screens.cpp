/*
 * Fills the screen registry with a factory that builds each ApointForm from a captured copy of the
 * ports.
 */
#include "line/ui/line_screens.h"

#include "line/ui/ApointForm.h"
#include "lmstool/ui/screen.h"

namespace lm::line
{

void registerScreens(ScreenRegistry& screens, const ApointPorts& apoint)
{
    Screen_Register<ScreenId::ApointForm, ApointForm>(screens, [apoint] { return new ApointForm(apoint); });
}

} // namespace lm::line
