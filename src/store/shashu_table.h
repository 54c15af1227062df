#pragma once
// F車種: the car-model values of one vehicle, copied from the car-model master at intake, with a copy in
// インデックス.mdb while the vehicle is on the board.

#include "store/accessor_frame.h"
#include "store/car_model_master.h"
#include "store/job_row_access.h"
#include "store/record_fields.h"
#include "store/schema.h"
#include "store/sharyo_table.h"

#include <QString>

namespace lm
{

// The vehicle ID and every member of the car-model record, so the two copy into each other directly.
struct ShashuRec : CarModelRec {
    QString 車両ID;
};

// Modes 0 read, 1 write (・燃料種類 becomes 6 for a kW output; the stored side-slip limits are rebuilt
// from the centre members), 4 delete, 6 re-key. The not-found message is shown only for 各種データ.mdb.
DbResult Shashu_Access(int mode, ShashuRec& rec, int& ShowMsg, const QString& NewId = QString(),
                       const NotFoundFlag& ShowNotFound = std::nullopt);
// Mode 0 of Shashu_Access for several vehicles at once (RowTable_ReadEach), a record for each of `vehicles`
// in their order with its 車両ID set: what each read found; an Unread record is read by Shashu_Access.
std::vector<EachRead> Shashu_ReadEach(std::vector<ShashuRec>& recs, const EachVehicles& vehicles);

// The clear step: master defaults (9999 codes, 9 kinds) and side-slip ranges from the line settings.
void Shashu_Clear(ShashuRec& rec);

// The car model of a job's vehicle into `model`: its own F車種 row (read into `shashu`, `own` true) when it
// has one, else the master's model of the vehicle's 車種コード, 型式指定 and 類別区分 from its car-model
// database (`own` false). DbOk, or the result of the read that failed.
DbResult Shashu_ReadJobModel(const SharyoRec& sharyo, ShashuRec& shashu, CarModelRec& model, bool& own,
                             int& ShowMsg);

// The data columns of F車種 after 車両ID, as the accessor writes them (the side-slip limits as their stored
// pairs).
const fields::FieldList<ShashuRec>& Shashu_Fields();

schema::Table Shashu_TableDecl();

} // namespace lm
