#pragma once
// Vehicle values in the forms the rest of the program expects.

#include <QString>
#include <cstdint>
#include <optional>

namespace lm
{

// Squeezes every blank (half- and full-width) out of a text.
QString Compact(const QString& text);

// The type designation (型式指定) as the papers print it: a number in five digits ("1234" gives "01234"),
// any other text trimmed.
QString TypeDesignation_Text(const QString& stored);

// The display form of a typed displacement or rated output: `source` is what the field holds (its Tag
// when set, else its Text); unit 0 (litres) keeps two decimals, any other unit (kW) one, both truncated.
// Values from 100 up are cubic centimetres and become litres ("1998cc" -> "1.99cc"); a unit suffix is
// kept and the whole is cut to six characters. Unit -1 leaves the field alone (nullopt).
std::optional<QString> Displacement_Format(const QString& source, int unit);

// b when it exceeds a by more than 200 or lies below a, else a; cut to whole hundreds. With `roundUpSmall`
// a value below 100 counts as one hundred.
int64_t Hundreds_Get(int64_t a, int64_t b, bool roundUpSmall = false);

// Converts the two side-slip ranges of a car model between their stored form (two signed limits per
// range, each a sign code and an absolute value) and their screen form (centre as sign code and
// absolute value, and a half-width). Sign codes: 1 negative, 2 positive, 0 zero; a stored value reads
// as negative only with code 1.
// direction 0: limits -> centre form (a pair whose first limit lies above its second is exchanged);
// any other direction: centre form -> limits. Single precision throughout.
void SignedPairs_Normalize(int& sign1, float& value1, int& sign2, float& value2, int& sign3, float& value3,
                           int& sign4, float& value4, int& centreSign1, float& centre1, float& halfWidth1,
                           int& centreSign2, float& centre2, float& halfWidth2, int direction);

} // namespace lm
