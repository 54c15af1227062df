#pragma once
// The legends of the OCR sheets' code boxes, for every sheet in one table: the codes a box may hold, as
// printed beside it on the paper ("1 無料", "2 登録無料" ... give "12"). A code of two digits over two
// boxes (業務種別 "11" of sheet no. 1, the light sheet no. 2's fuel code) gives each box the digits of its
// place. A box of free characters (a name, an address, a number) has no legend.

#include "base/screen_id.h"

#include <QString>

namespace lm::forms
{

// The codes box imText2(box) of the sheet takes, one character each; a null text: the box has no legend.
QString OcrBox_Legend(ScreenId sheet, int box);

} // namespace lm::forms
