#pragma once
// The note that says under a box why it refused what the clerk typed or pasted: red on pale yellow, below
// the box (above it where the window ends first), inside the box's window. One note a box; it goes when
// the box takes an edit or is left, and with the box. The date box's refused date, a box of one kind of
// value and a code box with a legend all say their refusal through it, with the beep.

#include <QString>

class QLabel;
class QWidget;

namespace lm
{

// The beep and the note under `box` saying `why`.
void Entry_SayRefused(QWidget* box, const QString& why);
// The note shown under `box`, or nullptr.
QLabel* RefusalNote_Of(const QWidget* box);
void RefusalNote_Hide(const QWidget* box);

} // namespace lm
