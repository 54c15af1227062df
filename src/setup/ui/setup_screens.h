#pragma once
// The settings screens of this folder in the screen registry: 計測環境 (MeasIniForm1), 計測基準値
// (MeasIniForm2) and 各種コードの関連付け (CodeDefForm), opened by the option menu by these names.

namespace lm::setup
{

void registerScreens();

} // namespace lm::setup
