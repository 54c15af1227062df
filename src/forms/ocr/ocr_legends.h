#pragma once
// The legends of the OCR sheets' code boxes, for every sheet in one table: the codes a box may hold, as
// printed beside it on the paper ("1 無料", "2 登録無料" ... give "12"). A code of two digits over two
// boxes (業務種別 "11" of sheet no. 1, the light sheet no. 2's fuel code) gives each box the digits of its
// place. A box of free characters (a name, an address, a number) has no legend.

#include "base/screen_id.h"

#include <QString>
#include <QVector>

namespace lm::forms
{

// The codes box imText2(box) of the sheet takes, one character each; a null text: the box has no legend.
QString OcrBox_Legend(ScreenId sheet, int box);
// What a box without a legend takes by its printed field: the digits for a number or a code of digits (a
// count, a date, an address code, an equipment code ...), "-" for the bar of 番号指示; a null text: the box
// takes what the sheet's general rule gives.
QString OcrBox_FieldTakes(ScreenId sheet, int box);

// A code of two digits over two boxes, right-aligned (a one-digit code in the second box alone): its
// field's name, its first box and every code of its printed legend. Each box's own legend holds only the
// digits of its place; the pair is taken whole only when it is one of these codes.
struct OcrCodePair {
    QString field;
    int tens = -1; // the first box (-1: the box is in no pair); the second is the next
    QVector<int> codes;
};
// The pair box imText2(box) of the sheet is in (tens -1: none).
OcrCodePair OcrBox_CodePair(ScreenId sheet, int box);

} // namespace lm::forms
