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
// What the save carries to the sister rows, with the values it has just written.
QVector<CarModelShared> CarModel_Carried(const QVector<std::pair<QString, QVariant>>& written);

// 登録 and 削除 of the shown model.
void CarModel_Save(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks);
void CarModel_Delete(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks);

// The six buttons: 0 追加, 1 登録, 2 削除, 3 型類検索, 4 検索条件, 5 通称名統一.
void SSCommand1_Click(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks, int index);

} // namespace lm::masters
