#include "setup/MeasIniForm1.h"

namespace lm::setup
{

void registerScreens()
{
    Screen_Register(QStringLiteral("MeasIniForm1"), [] { return new MeasIniForm1; });
}

} // namespace lm::setup
