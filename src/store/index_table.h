#pragma once
// Fインデックス of インデックス.mdb: one row per job on the progress board. Its accessor is the model of
// every record accessor and answers whether a vehicle is in progress (mode 8).

#include "store/accessor_frame.h"
#include "store/record_fields.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace lm
{

struct IndexRec {
    QString 車両ID; // display form; the column holds the stored form
    QString 受注番号;
    int32_t 進捗状況1 = 0;
    int32_t 進捗状況2 = 0;
    QDateTime 完成予定 = dao::zeroDate();
    QString 指示書番号;
    QDateTime 受付日 = dao::zeroDate();
    QString 受付店舗;
    QString 受付者;
    uint8_t 入庫回数 = 0; // visit slot of the current visit's rows
    uint8_t レコード = 0; // board row number, from 1; key when 車両ID is empty
    int32_t 汎用フラグ1 = 0;
    int32_t 汎用フラグ2 = 0;
    int32_t 車両レコード番号 = 0;
    int32_t 部品レコード番号 = 0;
    int32_t 作業レコード番号 = 0;
    QString 車両ファイル名;
};

// Reads (0), writes (1), deletes (4), re-keys (6) or finds (8: 0 and the row's 入庫回数 when the
// vehicle is on the board, else 4) the Fインデックス row of rec.車両ID, or of rec.レコード when the ID is
// empty. A new row takes the lowest free board number; a new row without a vehicle ID is refused (2).
DbResult Index_Access(int mode, IndexRec& rec, int& ShowMsg, const QString& NewId = QString(),
                      const NotFoundFlag& ShowNotFound = std::nullopt);

// One row of the board's list of Fインデックス: the columns the board shows, each as Recordset::value
// gives it, a Null kept as no value (an invalid date, no date, no visit slot).
struct IndexListRow {
    QString 車両ID; // stored form
    qint64 進捗状況1 = 0;
    qint64 進捗状況2 = 0;
    QDateTime 完成予定; // invalid when Null
    std::optional<QDateTime> 受付日;
    QString 受付店舗;
    QString 受付者;
    QString 受注番号;
    std::optional<int> 入庫回数;
};

// Every row of Fインデックス in `db`, in the order of `orderBy` (" ORDER BY ..."), read in one pass of
// one prepared statement straight into the rows. A missing column throws dao::DaoError 3265 at the first
// row, as Recordset::value would.
std::vector<IndexListRow> Index_ReadList(dao::Database& db, const QString& orderBy);

// Clears the bits of `mask` in 進捗状況2 of one board row (`carIdDb`, stored form) in a short transaction
// of its own, on the word as stored then: every other bit stays as another workstation may have set it
// since the caller read the row.
void Index_ClearStep2Bits(dao::Database& db, const QString& carIdDb, uint32_t mask);

// Fインデックス as the schema creates it, from the accessor's own field list.
// The data columns of Fインデックス (レコード included; mode 1 never writes it) after 車両ID, as the accessor
// reads and writes them.
const fields::FieldList<IndexRec>& Index_Fields();

schema::Table Index_TableDecl();

} // namespace lm
