#pragma once
// The history rows a job came onto the board from. The board's copy of a customer, a vehicle and its car
// model is the job's working copy (the intake copies the history's rows and works on them); while the job is
// on the board another workstation may change the history's rows (the customer master, a screen working on
// the history). When the job leaves the board, its move writes into the history only what the job changed
// from the rows it came from, over the history's rows as they are then (JobRow_Move, store/job_rows.h):
// the rows the intake opened are kept with the job's board row when it puts the job on the board, in a
// column of Fインデックス that no accessor writes (kHistoryBaseColumn).

#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QString>
#include <optional>

namespace lm
{

// The history's rows of one vehicle as the job came onto the board from them; a row the history did not
// hold is absent.
struct HistoryBase {
    std::optional<KokyakuRec> customer;
    std::optional<SharyoRec> vehicle;
    std::optional<ShashuRec> model;
};

// Keeps `base` with the board row of vehicle `carIdDisp`, inside the caller's transaction on the open index
// database (the row is the one the caller has just added); a database without the column keeps nothing. A
// failing write throws dao::DaoError.
void HistoryBase_Keep(const QString& carIdDisp, const HistoryBase& base);

// The rows kept with the board row of `carIdDisp`, read on the open index database (inside the caller's
// transaction); nothing kept (a job put on the board before the rows were kept, a database without the
// column yet) reads as nothing; an engine error is thrown (dao::DaoError) to the caller's transaction.
std::optional<HistoryBase> HistoryBase_Read(const QString& carIdDisp);

// The column of Fインデックス that keeps them.
inline const QString kHistoryBaseColumn = QStringLiteral("履歴控え");

} // namespace lm
