#pragma once
// The row display of the car-model master: the current list row into every entry field (codes into the
// code fields, the reading limits, the mm rule, the displacement and its unit, the fuel and exhaust codes,
// the side-slip criteria) and the row made normal (Null dimensions and special case as 0, fuel, engine and
// opacity-meter codes consistent, side-slip limits in order with their fallbacks). Only the columns whose
// normal value differs from the stored one are written back.

#include "masters/car_model_list.h"

namespace lm::masters
{

// Shows the row in the fields and makes `row` normal; returns the columns whose value changed.
QHash<QString, QVariant> Row_Fill(CmSnapshot& s, const CmEnv& env, CmRow& row);

// The row display of the list's current row (the grid's row change): nothing while the entry frame is
// closed, the display is held, no car name is offered, no row is current or its 型式指定 is Null. Waits
// while another computer holds the database; a failure after that ends the display without a message.
// The shown row is kept for the save (CmState::Opened).
void Row_Disp(CmSnapshot& s, const CmEnv& env, CmList& list);

// Writes the changed columns of a row `read` a moment ago, in one transaction and only while they still
// hold what was read; false when another workstation changed them meanwhile (nothing written). Throws
// dao::DaoError.
bool CmRow_Write(const QString& carName, const CmRow& read, const QHash<QString, QVariant>& changes);

} // namespace lm::masters
