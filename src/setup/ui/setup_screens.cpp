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

void registerScreens()
{
    Screen_Register(QStringLiteral("MeasIniForm1"), [] { return new MeasIniForm1; });
    Screen_Register(QStringLiteral("MeasIniForm2"), [] { return new MeasIniForm2; });
    Screen_Register(QStringLiteral("CodeDefForm"), [] { return new CodeDefForm; });
    Screen_Register(QStringLiteral("SysIniForm"), [] { return new SysIniForm; });
    Screen_Register(QStringLiteral("PrtIniForm1"), [] { return new PrtIniForm1; });
    Screen_Register(QStringLiteral("PrtIniForm1A"), [] { return new PrtIniForm1A; });
    Screen_Register(QStringLiteral("PrtIniForm1B"), [] { return new PrtIniForm1B; });
    Screen_Register(QStringLiteral("PrtIniForm1C"), [] { return new PrtIniForm1C; });
    Screen_Register(QStringLiteral("PrtIniForm2"), [] { return new PrtIniForm2; });
}

} // namespace lm::setup
