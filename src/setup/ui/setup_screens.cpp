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

void registerScreens(ScreenRegistry& screens, const SetupPorts& ports)
{
    Screen_Register<ScreenId::MeasIniForm1, MeasIniForm1>(
        screens, [companions = ports.companions] { return new MeasIniForm1(companions); });
    Screen_Register<ScreenId::MeasIniForm2, MeasIniForm2>(screens);
    Screen_Register<ScreenId::CodeDefForm, CodeDefForm>(screens);
    Screen_Register<ScreenId::SysIniForm, SysIniForm>(screens, [ports] { return new SysIniForm(ports); });
    Screen_Register<ScreenId::PrtIniForm1, PrtIniForm1>(screens);
    Screen_Register<ScreenId::PrtIniForm1A, PrtIniForm1A>(screens);
    Screen_Register<ScreenId::PrtIniForm1B, PrtIniForm1B>(screens);
    Screen_Register<ScreenId::PrtIniForm1C, PrtIniForm1C>(screens);
    Screen_Register<ScreenId::PrtIniForm2, PrtIniForm2>(screens);
}

} // namespace lm::setup
