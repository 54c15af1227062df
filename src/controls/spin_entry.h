#pragma once
// A spin box refuses a key or a paste that would make its text no number within its range (a digit past its
// maximum, a letter, a decimal more than it shows); it says why under the box in the one refusal note
// (controls/refusal_note.h), with the beep, instead of dropping the key without a word.

class QAbstractSpinBox;

namespace lm
{

void SpinEntry_SayRefusals(QAbstractSpinBox* box);

} // namespace lm
