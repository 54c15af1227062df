#pragma once
// How an entry box tells whether it takes typing, whatever colour its screen gives it: a box that takes
// typing stands sunken in its frame, a locked one (read-only) lies flat like a caption panel. The
// screens' rest colours (the light grey of a field left, the button face of a locked one) are alike, so
// the frame is what shows a filled box can still be changed.

class QApplication;
class QEvent;
class QLineEdit;

namespace lm
{

// Called by each entry control's change event: a change of its read-only state sets its frame.
void EntryLook_Changed(QLineEdit* box, const QEvent* event);

// A box whose place is narrower than the characters it takes (a number box of `length` digits and
// separators) takes a smaller type, just small enough that its longest text shows whole. The type follows
// the place as the screen lays the box out.
void EntryLook_FitLength(QLineEdit* box, int length);

// Every one-line box of the program that the clerk is not in shows the start of its text: a text longer
// than the box (filled by the program, or left after typing at its end) shows its head, never its tail
// with the head cut off. A box holding a selection keeps it. Installed once at the start.
void EntryLook_ShowHeadWhenLeft(QApplication& app);

} // namespace lm
