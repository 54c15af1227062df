#pragma once
// The operations of the car-model master that change many rows at once: the common name of every listed
// model, and the clean-up and renumbering of the 該当なし database together with the job rows that name its
// models.

#include "masters/car_model_list.h"

namespace lm::masters
{

// Gives every listed model the common name, after two questions; the rows change in one transaction
// after the second Yes, and not at all after a No.
void CommonName_Unify(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks,
                      const QString& name);

// The clean-up and renumbering of the 該当なし database (" 不要データ削除と自動ナンバーリング"): over the
// whole table in key order, rows outside the system range and models no job uses are deleted, the others
// numbered from 89999-9999 up (never onto a key that a job row or another model holds), and the job rows of
// F車両, F車種 (インデックス.mdb and 各種データ.mdb) and F予約 follow their model, all in one transaction.
// Reloads the list.
void SSCommand4_Click(CmSnapshot& s, const CmEnv& env, CmList& list, const CmListHooks& hooks);

// The vehicles (車両ID as stored, each once, in table order) whose job rows of F車両, F車種 (インデックス.mdb
// and 各種データ.mdb) or F予約 name the model of this type designation and classification, as the
// renumbering matches them. Throws dao::DaoError.
QStringList CarModel_JobsUsing(const QString& typeNo, const QString& classNo);
// The refusal of deleting a model those vehicles use, naming the first of them.
QString CarModelInUse_Text(const QString& key, const QStringList& carIds);

// The work of the renumbering without the screen: how it ended.
struct CmRenumber {
    enum Result { Done, Cancelled, NothingLeft, Failed } result = Done;
    QString error;
    int deleted = 0;
    int numbered = 0;
};
CmRenumber CarModel_Renumber();

} // namespace lm::masters
