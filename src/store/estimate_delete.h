#pragma once
// Deleting a vehicle's estimates from 概算見積.mdb, and the link of two databases' tables for one query.

#include "store/accessor_frame.h"

#include <QString>
#include <QVector>
#include <memory>

namespace lm
{

// Deletes every estimate of the vehicle (display-form ID) with the lines of its five detail tables, in
// the caller's workspace transaction. 0 when at least one was deleted, 4 when there was none, 1 when the
// database could not be opened (also an abandoned lock wait), 9 locked or read-only, 2 any other error.
// With ShowMsg -1 a failure is reported under "概算見積 データベース"; ShowMsg is never changed.
DbResult Estimate_DeleteForVehicle(int mode, const QString& vehicleId, const int& ShowMsg);
// Deletes the estimates of these numbers with their lines, in the caller's workspace transaction. 0 when
// done (numbers without an estimate are passed over), 1, 9 or 2 as above.
DbResult Estimate_DeleteNumbers(const QVector<int32_t>& numbers, const int& ShowMsg);

// A private connection over the databases database1 and database2 (base names in DataBaseDir) on which
// one query reads the tables of both, each named as LinkDb_Table names it. Nothing is written to the
// database folder, so any number of workstations can link at once. nullptr after the message
// "リンク用データベースを開けませんでした｡".
std::shared_ptr<dao::Database> LinkDb_Create(const QString& database1, const QString& database2);
// A table of a link's first (1) or second (2) database, as the link's SQL names it.
QString LinkDb_Table(int database, const QString& table);

} // namespace lm
