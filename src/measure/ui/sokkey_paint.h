#pragma once
// Colours of the measuring-key screen's fields and labels, set as the widget's style sheet so that the
// style saved when a field takes the focus brings its colours back when the focus leaves.

#include "measure/sokkey_keys.h"

#include <cstdint>

class QWidget;

namespace lm::measure
{

// back and fore as 0x00BBGGRR.
void Sokkey_Paint(QWidget* w, uint32_t back, uint32_t fore = kJudgeBlack);

} // namespace lm::measure
