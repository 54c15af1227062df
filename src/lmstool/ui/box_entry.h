#pragma once
// A box of a screen takes what the printed items it feeds hold, from the table of printed items
// (print/box_limits.h): its CP932 columns and, where an item counts characters, its characters. A paste
// longer than that keeps the head that fits and says what it cut (ImText).

#include "print/box_limits.h"

class QLineEdit;
class QPlainTextEdit;

namespace lm
{

class ImText;

void BoxEntry_Take(ImText* box, print::Box which);
// The same for a plain line box (an editable combo's): what the clerk types or pastes takes the head that
// fits, the text around it kept, and the box says what it cut; a key that adds nothing that fits is
// refused. A text the program sets while the box has no focus (a stored name longer than the box) is shown
// as it is.
void BoxEntry_TakeLine(QLineEdit* box, print::Box which);
// A box of several lines whose lines print one an item (a company's lines): what the clerk types or pastes
// keeps the lines the items print, each to the head its item holds, and the box says what it cut
// (PlainEntry_LimitLines) — never more lines than the paper prints, dropped unsaid at the save.
void BoxEntry_TakeLines(QPlainTextEdit* box, print::Box which);

} // namespace lm
