/*
 * Ties three screen ids to the form classes that show them, so the registry can create each form
 * by its id.
 */
#include "estimates/ui/estimate_screens.h"

#include "estimates/ui/MitsumoriDelForm.h"
#include "estimates/ui/MitsumoriForm.h"
#include "estimates/ui/MitsumoriSetForm.h"
#include "lmstool/ui/screen.h"

namespace lm::estimates
{

void registerScreens(ScreenRegistry& screens, const MitsumoriForm::VehiclePicker& pickVehicle,
                     const EstPorts& ports)
{
    // The factory holds its own copies of the picker and the ports, because it may run after
    // registerScreens has returned.
    Screen_Register<ScreenId::MitsumoriForm, MitsumoriForm>(
        screens, [pickVehicle, ports] { return new MitsumoriForm(pickVehicle, ports); });
    Screen_Register<ScreenId::MitsumoriSetForm, MitsumoriSetForm>(screens);
    Screen_Register<ScreenId::MitsumoriDelForm, MitsumoriDelForm>(screens);
}

} // namespace lm::estimates
