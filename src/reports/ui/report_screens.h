#pragma once
// The screens of the vehicle chart, the car diagnosis sheet and the work-instruction sheet in the screen
// registry.

#include "base/board_selection.h"

namespace lm
{
class ScreenRegistry;
}

namespace lm::reports
{

// The diagnosis and work-instruction sheets show the plate of the job `board` says is selected on the
// progress board (unset: from the vehicle ID).
void registerScreens(ScreenRegistry& screens, const BoardSelectionPorts& board = {});

} // namespace lm::reports
