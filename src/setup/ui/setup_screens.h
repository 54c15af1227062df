#pragma once
// The settings screens of this folder in the screen registry: 計測環境 (MeasIniForm1), 計測基準値
// (MeasIniForm2) and 各種コードの関連付け (CodeDefForm), opened by the option menu by these names.

#include <functional>

namespace lm
{
class ScreenRegistry;
}

namespace lm::setup
{

// The operating-environment screen opens the line's ports through `openPorts` (the program's line link).
void registerScreens(ScreenRegistry& screens,
                     std::function<bool(int& lineKind, int& hhcKind)> openPorts = {});

} // namespace lm::setup
