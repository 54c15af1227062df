#include "setup/ui/setup_screens.h"

#include "setup/ui/CodeDefForm.h"
#include "setup/ui/MeasIniForm1.h"
#include "setup/ui/MeasIniForm2.h"
#include "setup/ui/PrtIniForm1.h"
#include "setup/ui/PrtIniForm1A.h"
#include "setup/ui/PrtIniForm1B.h"
#include "setup/ui/PrtIniForm1C.h"
#include "setup/ui/PrtIniForm2.h"
#include "setup/ui/SysIniForm.h"

namespace lm::setup
{

void registerScreens(const SetupPorts& ports)
{
    Screen_Register<ScreenId::MeasIniForm1, MeasIniForm1>(
        [companions = ports.companions] { return new MeasIniForm1(companions); });
    Screen_Register<ScreenId::MeasIniForm2, MeasIniForm2>();
    Screen_Register<ScreenId::CodeDefForm, CodeDefForm>();
    Screen_Register<ScreenId::SysIniForm, SysIniForm>([ports] { return new SysIniForm(ports); });
    Screen_Register<ScreenId::PrtIniForm1, PrtIniForm1>();
    Screen_Register<ScreenId::PrtIniForm1A, PrtIniForm1A>();
    Screen_Register<ScreenId::PrtIniForm1B, PrtIniForm1B>();
    Screen_Register<ScreenId::PrtIniForm1C, PrtIniForm1C>();
    Screen_Register<ScreenId::PrtIniForm2, PrtIniForm2>();
}

} // namespace lm::setup
