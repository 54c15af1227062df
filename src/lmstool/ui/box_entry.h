#pragma once
// A box of a screen takes what the printed items it feeds hold, from the table of printed items
// (print/box_limits.h): its CP932 columns and, where an item counts characters, its characters. A paste
// longer than that keeps the head that fits and says what it cut (ImText).

#include "print/box_limits.h"

namespace lm
{

class ImText;

void BoxEntry_Take(ImText* box, print::Box which);

} // namespace lm
