#pragma once
// F保適: the conformity-certificate data of a vehicle, with a copy in インデックス.mdb while the vehicle
// is on the board.

#include "store/accessor_frame.h"
#include "store/record_fields.h"
#include "store/schema.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

namespace lm
{

// Default values are the clear values (mode 10).
struct HotekiRec {
    QString 車両ID;
    int32_t 交付番号 = 0;
    QDateTime 適合証交付日 = dao::zeroDate();
    uint8_t 申請種別 = 0;
    QString 交付者ID;
    QString 検査員ID1;
    QDateTime 検査日1 = dao::zeroDate();
    QString 検査員ID2;
    QDateTime 検査日2 = dao::zeroDate();
    QString 検査員ID3;
    QDateTime 検査日3 = dao::zeroDate();
    QString 検査員ID4;
    QDateTime 検査日4 = dao::zeroDate();
    QString 検査員ID5;
    QDateTime 検査日5 = dao::zeroDate();
    int16_t 自賠責紙電子1 = -1;
    int16_t 自賠責紙電子2 = -1;
    int16_t 自賠責紙電子3 = -1;
    int16_t 距離計表示 = 0;
    int16_t 距離計単位 = -1;
    uint8_t 自重計確認 = 0;
    QString 備考;
    int16_t 申請結果 = -1;
};

// Modes 0 read (FromHistory -1: the 各種データ.mdb copy of a vehicle on the board), 1 write, 4 delete,
// 6 re-key, 10 clear the record without touching a database.
DbResult Hoteki_Access(int mode, HotekiRec& rec, int& ShowMsg, const QString& NewId = QString(),
                       const NotFoundFlag& ShowNotFound = std::nullopt, int FromHistory = 0);

// The data columns of F保適 after 車両ID, as the accessor reads and writes them.
const fields::FieldList<HotekiRec>& Hoteki_Fields();

schema::Table Hoteki_TableDecl();

} // namespace lm
