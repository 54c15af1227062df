#pragma once
// The settings screens of this folder in the screen registry: 計測環境 (MeasIniForm1), 計測基準値
// (MeasIniForm2) and 各種コードの関連付け (CodeDefForm), opened by the option menu by these names.

#include "setup/setup_ports.h"

namespace lm
{
class ScreenRegistry;
}

namespace lm::setup
{

// The operating-environment screen opens the line's ports through the ports' `openPorts` (the program's
// line link); it and the measurement-environment screen reach the companion programs through theirs.
void registerScreens(ScreenRegistry& screens, const SetupPorts& ports = {});

} // namespace lm::setup
