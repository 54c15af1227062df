#pragma once
// Seating capacity (乗車定員) as a number or a short formula such as "2+5/1.5": adults plus children
// counted separately. One evaluator for every screen and writer that stores a capacity.

#include <QString>

namespace lm
{

// Title of both capacity messages.
QString capacityMessageTitle();

struct CapacityResult {
    int value = 0;   // 0..99, or -1 when the formula is refused
    QString message; // the error text to show (critical, OK only) when value is -1
};

// Evaluates a capacity formula: unsigned decimal numbers, "/" and "+", parentheses ignored (they do not
// group). Division binds before addition, both from the left; quotients become whole numbers (half to
// even) before an addition, and a final value with a first decimal counts as the next whole person.
// The caller shows `message` and puts the focus back into its field when the value is -1.
CapacityResult Capacity_Evaluate(const QString& formula);

} // namespace lm
