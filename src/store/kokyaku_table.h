#pragma once
// F顧客: the customer row of a vehicle (user, requester, reception history), with a copy in
// インデックス.mdb while the vehicle is on the board.

#include "store/accessor_frame.h"
#include "store/job_row_access.h"
#include "store/record_fields.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

namespace lm
{

struct KokyakuRec {
    QString 車両ID; // display form
    std::array<QDateTime, 6> 受付日{dao::zeroDate(), dao::zeroDate(), dao::zeroDate(),
                                    dao::zeroDate(), dao::zeroDate(), dao::zeroDate()}; // 0: latest
    QString 受付店舗;
    QString 受付者;
    QString 使用者;
    QString 使用者住所;
    QString 依頼者;
    QString 依頼者住所;
    QString 依頼者郵便番号;
    QString 依頼者電話;
    QString 目視パターン;
    int32_t 進捗状況1 = 0;
    int32_t 進捗状況2 = 0;
    QString 車両No;
    QString MailAdrs;
    QString メモ;
    QString 法人代表者名;
};

// Modes 0 read, 1 write, 4 delete, 6 re-key (also 車両No, 使用者, 使用者住所), 9 count the rows of
// 各種データ.mdb into storeState().CustomerCount.
DbResult Kokyaku_Access(int mode, KokyakuRec& rec, int& ShowMsg, const QString& NewId = QString(),
                        const NotFoundFlag& ShowNotFound = std::nullopt);
// Mode 6 of the accessor: the row takes the new number (and 車両No its display form) and of 使用者 and
// 使用者住所 only the `carried` ones from `rec`; any other keeps what is stored.
DbResult Kokyaku_Rekey(KokyakuRec& rec, int& ShowMsg, const QString& NewId, const NotFoundFlag& ShowNotFound,
                       const QStringList& carried);
// Mode 0 of Kokyaku_Access for several vehicles at once (RowTable_ReadEach), a record for each of `vehicles`
// in their order with its 車両ID set: what each read found; an Unread record is read by Kokyaku_Access.
std::vector<EachRead> Kokyaku_ReadEach(std::vector<KokyakuRec>& recs, const EachVehicles& vehicles);

// The data columns of F顧客 after 車両ID, as the accessor reads and writes them.
const fields::FieldList<KokyakuRec>& Kokyaku_Fields();

schema::Table Kokyaku_TableDecl();

// Gives the F顧客 rows of `db` (the history or the board's copies) without 車両No the display form of their
// ID and Null reception dates the zero date, each on the row as stored then: a column another
// workstation filled meanwhile keeps its value. Returns the number of rows changed.
int Kokyaku_Repair(dao::Database& db);

} // namespace lm
