#include "app/companion_wiring.h"

#include "app/LmMDIForm.h"
#include "lmstool/ui/link_main_window.h"

namespace lm::app
{

CompanionPorts Companion_Ports()
{
    // Read from the main window shown when a link moves it: the registration is made once, at start.
    return {desktopWindows(), LinkMainWindow_Of([]() -> QWidget* { return mainForm(); })};
}

} // namespace lm::app
