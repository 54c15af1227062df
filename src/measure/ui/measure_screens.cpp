#include "measure/ui/measure_screens.h"

#include "lmstool/ui/screen.h"
#include "measure/ui/ResultForm.h"
#include "measure/ui/SokkeyForm.h"

namespace lm::measure
{

void registerScreens(const GaugePorts& gauge)
{
    Screen_Register<ScreenId::ResultForm, ResultForm>();
    Screen_Register<ScreenId::SokkeyForm, SokkeyForm>([gauge] { return new SokkeyForm(gauge); });
}

} // namespace lm::measure
