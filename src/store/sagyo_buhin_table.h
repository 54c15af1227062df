#pragma once
// F作業1..5 and F部品1..5: the work lines and replaced-parts lines of each visit of a vehicle. The
// current visit of a vehicle on the board lives in インデックス.mdb, every other visit in 作業データ.mdb
// (work) or 部品データ.mdb (parts).

#include "store/accessor_frame.h"
#include "store/line_records.h"
#include "store/record_fields.h"
#include "store/schema.h"

namespace lm
{

// Modes 0 read, 1 write, 4 delete the visit, 5 delete every visit, 6 re-key every visit; any other mode
// does nothing and answers 0. Lines that do not fit the packed layout are refused before anything is
// written (result 2). Modes 5 and 6 reach both databases of a vehicle on the board in one transaction.
DbResult Sagyo_Access(int mode, SagyoRec& rec, int& ShowMsg, const QString& NewId = QString(),
                      const NotFoundFlag& ShowNotFound = std::nullopt);
DbResult Buhin_Access(int mode, BuhinRec& rec, int& ShowMsg, const QString& NewId = QString(),
                      const NotFoundFlag& ShowNotFound = std::nullopt);

// The lines of a visit as the columns of a record ("区分1", "コード1" ... "部品名120"), for a save that
// compares and merges a visit's lines one by one; the tables store them packed (line_layout.h).
const fields::FieldList<SagyoRec>& Sagyo_LineFields();
const fields::FieldList<BuhinRec>& Buhin_LineFields();

// F作業1..5 and F部品1..5, columns by position: 車両ID, then per group code, action, text, spare.
QVector<schema::Table> Sagyo_TableDecls();
QVector<schema::Table> Buhin_TableDecls();

} // namespace lm
