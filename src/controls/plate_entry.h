#pragma once
// The four boxes of a number plate as every screen that takes one shapes them: the office and the kana
// take no digits (a digit there is the next box's, typed too early), the class number takes digits and
// the letters of the newer plates, the serial digits only.

namespace lm
{

class ImText;

void PlateEntry_Shape(ImText* office, ImText* classNo, ImText* kana, ImText* serial);

} // namespace lm
