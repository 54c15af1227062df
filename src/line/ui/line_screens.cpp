#include "line/ui/line_screens.h"

#include "line/ui/ApointForm.h"
#include "lmstool/ui/screen.h"

namespace lm::line
{

void registerScreens()
{
    Screen_Register<ScreenId::ApointForm, ApointForm>();
}

} // namespace lm::line
