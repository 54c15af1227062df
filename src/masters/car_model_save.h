#pragma once
// Saving and deleting the shown car model, and carrying what the classification numbers of one type
// designation share from a saved model to its sister rows; the button bar of the entry frame.

#include "masters/car_model_list.h"
#include "store/car_model_master.h"

namespace lm::masters
{

// The columns the save writes, in order, with their values from the fields: keys, values, texts, codes
// (a code field whose code is missing or not a number, or a value too large for its column, throws), the
// exhaust code of the fuels 1 and 8, and the side-slip criteria as stored limits.
QVector<std::pair<QString, QVariant>> CarModel_SaveColumns(const CmSnapshot& s);
// The same columns from the fields as a row display left them: a column whose field cannot give its value
// (a code field without its code) is Null instead of an error.
QVector<std::pair<QString, QVariant>> CarModel_ShownColumns(const CmSnapshot& s);
// True when the clerk typed into the entry fields (`typed`) and they no longer show the model as the row
// display showed it; with no model shown, whatever was typed.
bool CarModel_Unsaved(const CmSnapshot& s, bool typed);
// What the save carries to the sister rows, from the saved row's values.
QVector<CarModelShared> CarModel_Carried(const QVector<std::pair<QString, QVariant>>& written);

// 登録 and 削除 of the shown model. 登録 of a stored key writes only the columns the clerk changed since the
// row display, over the row as stored now, and is refused (what was typed kept) when another workstation
// changed one of them or deleted the row meanwhile; a new key is looked for in every car-name database again
// inside the save. The sister rows take the saved row's shared values as stored. 削除 of a 該当なし model
// that a vehicle or a booking names is refused, naming them.
void CarModel_Save(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks);
void CarModel_Delete(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks);

// The six buttons: 0 追加, 1 登録, 2 削除, 3 型類検索, 4 検索条件, 5 通称名統一.
void SSCommand1_Click(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks, int index);

} // namespace lm::masters
