#pragma once
// Vehicle values in the forms the rest of the program expects.

namespace lm
{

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
