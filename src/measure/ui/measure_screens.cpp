/*
 * Pairs each screen id with a factory lambda that builds its form from the ports given here.
 */
#include "measure/ui/measure_screens.h"

#include "lmstool/ui/screen.h"
#include "measure/ui/ResultForm.h"
#include "measure/ui/SokkeyForm.h"

namespace lm::measure
{

void registerScreens(ScreenRegistry& screens, const GaugePorts& gauge, const BoardSelectionPorts& board)
{
    // Captured by copy: default `{}` ports are temporaries, gone once the registering call ends.
    Screen_Register<ScreenId::ResultForm, ResultForm>(screens, [board] { return new ResultForm(board); });
    Screen_Register<ScreenId::SokkeyForm, SokkeyForm>(
        screens, [gauge, board] { return new SokkeyForm(gauge, board); });
}

} // namespace lm::measure
