#pragma once
// Upkeep of the job tables outside the record accessors: the start-up purge of current-visit rows whose
// vehicle has left the progress board, and the shift of a vehicle's visit history that makes room for a
// sixth visit.

#include "store/db_error.h"

#include <QString>
#include <QStringList>

namespace lm
{

// The tables of インデックス.mdb that the purge checks against Fインデックス, in purge order.
QStringList OrphanTables();

// Deletes every row of OrphanTables() whose vehicle has no Fインデックス row, in one transaction, and
// logs each deleted row. 0 when done; 1, 2 or 9 after a failure it has reported (nothing is deleted).
DbResult Data_DeleteOrphans();

// Drops visit slot 1 of the vehicle `carId` (display form) and moves slots 2..5 down to 1..4 in F検査 of
// 各種データ.mdb, F部品1..4 of 部品データ.mdb and F作業1..4 of 作業データ.mdb, in one transaction.
// -1 when committed; 0 after a failure it has reported, with every file as it was.
int JobHistory_Shift(const QString& carId);

} // namespace lm
