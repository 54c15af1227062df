#pragma once
// F車両: the vehicle data of a vehicle (certificate dates, mileages per visit, car-model keys, fuel tanks),
// with a copy in インデックス.mdb while the vehicle is on the board.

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

struct SharyoRec {
    QString 車両ID;
    uint8_t 自事 = 0;
    uint8_t 用途 = 0;
    uint8_t 記録簿 = 0;
    uint8_t 検査 = 0;
    QDateTime 交付日 = dao::zeroDate();
    QDateTime 初度登録 = dao::zeroDate();
    QString 車台番号;
    std::array<int32_t, 6> 走行距離{}; // 0: latest visit, 1 to 5: visit slots
    QDateTime 車検満了日 = dao::zeroDate();
    int32_t 車種コード = 0;
    QString 車種DB;
    QString 型式指定;
    QString 類別区分;
    std::array<int32_t, 6> 検査時走行距離{}; // slots 1 to 5 (element 0 unused)
    uint8_t 速度判定種別 = 0;
    int32_t 適合証交付番号 = 0;
    QDateTime 適合証交付日 = dao::zeroDate();
    uint8_t 標章交付有無 = 0;
    QDateTime 標章交付日 = dao::zeroDate();
    QDateTime 最終検査申請日 = dao::zeroDate();
    uint8_t 初度登録月無効 = 0;
    std::array<uint8_t, 6> ODOメーター交換{}; // slots 1 to 5 (element 0 unused)
    uint8_t 旧ナンバープレート = 0;
    uint8_t 識別灯種 = 0;
    QDateTime 次回点検 = dao::zeroDate();
    int16_t 燃料タンク数 = 0;
    int16_t タンク容量1 = 0;
    int16_t タンク容量2 = 0;
    QString 記録簿その他;
    uint8_t 電子保適 = 0;
};

// Modes 0 read, 1 write (a 車種DB ending in ".MDB" loses that ending, in the record too), 4 delete,
// 6 re-key.
DbResult Sharyo_Access(int mode, SharyoRec& rec, int& ShowMsg, const QString& NewId = QString(),
                       const NotFoundFlag& ShowNotFound = std::nullopt);
// Mode 0 of Sharyo_Access for several vehicles at once (RowTable_ReadEach), a record for each of `vehicles`
// in their order with its 車両ID set: what each read found; an Unread record is read by Sharyo_Access.
std::vector<EachRead> Sharyo_ReadEach(std::vector<SharyoRec>& recs, const EachVehicles& vehicles);

// The clear step: fuel tanks, the record book's その他 text and the electronic-certificate flag from the
// print and electronic-certificate settings in memory.
void Sharyo_Clear(SharyoRec& rec);

// The data columns of F車両 after 車両ID, as the accessor reads and writes them.
const fields::FieldList<SharyoRec>& Sharyo_Fields();

schema::Table Sharyo_TableDecl();

} // namespace lm
