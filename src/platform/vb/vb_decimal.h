#pragma once
// Decimal digits of a double as the runtime shows it (15 significant digits), rounded to a number of
// decimals. Shared by Round, Format and the Currency conversion so that they all round the same digits.

#include <QString>

namespace lm::vb::detail
{

enum class Rounding { HalfEven, HalfAwayFromZero };

struct DecimalDigits {
    bool negative = false;
    QString intDigits;  // no leading zeros; empty for an integer part of 0
    QString fracDigits; // exactly `decimals` digits
    bool isZero() const;
    double toDouble() const;
};

// |decimals| >= 0.
DecimalDigits toDecimal(double value, int decimals, Rounding rounding);

} // namespace lm::vb::detail
