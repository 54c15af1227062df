#pragma once
// F保険: the compulsory-insurance data of a vehicle, with a copy in インデックス.mdb while the vehicle
// is on the board.

#include "platform/vb/vb.h"
#include "store/accessor_frame.h"
#include "store/job_row_access.h"
#include "store/record_fields.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace lm
{

struct HokenRec {
    QString 車両ID;
    QString 車台番号;
    int16_t 車種 = 0;
    QDateTime 完成検査日 = dao::zeroDate();
    QDateTime 車検満了日 = dao::zeroDate();
    QDateTime 保険期間自 = dao::zeroDate();
    QDateTime 保険期間至 = dao::zeroDate();
    QString 証明書番号1;
    QString 保険会社名1;
    QString 保険契約者1;
    QString 証明書番号2;
    QString 保険会社名2;
    QString 保険契約者2;
    QString 証明書番号3;
    QString 保険会社名3;
    QString 保険契約者3;
    uint8_t 継中構区分 = 0;
    uint8_t 標章 = 0;
    uint8_t 残日数 = 0;
    QDateTime 標章発行日 = dao::zeroDate();
    QDateTime 最終申請日 = dao::zeroDate();
    QString 整備依頼者名;
    QString 整備依頼者住所;
    QDateTime 初度登録 = dao::zeroDate();
    QString 車名;
    QString 型式;
    vb::Currency 営業保険料;
    vb::Currency 累計保険料ワーク; // work value: never stored or read
    QDateTime 申込日 = dao::zeroDate();
    QDateTime 保険期間自控 = dao::zeroDate();
    uint8_t 保険月数 = 0;
    uint8_t 種別 = 0;
    uint8_t 書損FLG = 0;
    uint8_t 集計識別 = 0;
    QString 使用本拠地;
    QString 保険料車種;
    uint8_t 離島識別 = 0;
    uint8_t 初度登録月無効 = 0;
    uint8_t 用途 = 255;
    int16_t 定員1 = 0;
    int16_t 定員2 = 0;
    int32_t 積載量1 = 0;
    int32_t 積載量2 = 0;
    int32_t 車両重量 = 0;
    int32_t 総重量1 = 0;
    int32_t 総重量2 = 0;
    QString 定員文字;
    int32_t 検査時走行距離 = 0;
};

// Modes 0 read (FromHistory -1: the 各種データ.mdb copy of a vehicle on the board), 1 write, 4 delete,
// 6 re-key, 10 clear the record without touching a database.
DbResult Hoken_Access(int mode, HokenRec& rec, int& ShowMsg, const QString& NewId = QString(),
                      const NotFoundFlag& ShowNotFound = std::nullopt, int FromHistory = 0);
// Mode 0 of Hoken_Access for several vehicles at once (RowTable_ReadEach), a record for each of `vehicles` in
// their order with its 車両ID set: what each
// read found; an Unread record is read by Hoken_Access.
std::vector<EachRead> Hoken_ReadEach(std::vector<HokenRec>& recs, const EachVehicles& vehicles);

// The data columns of F保険 after 車両ID, as the accessor reads and writes them.
const fields::FieldList<HokenRec>& Hoken_Fields();

schema::Table Hoken_TableDecl();

} // namespace lm
