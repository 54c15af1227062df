#pragma once
// The data of one vehicle as every direct-mail output prints it (filled by DmOut_Gather), and one
// position of the output list: its result row and that data, or an empty place.

#include "mail/dm_results.h"

#include <QDate>
#include <QString>
#include <QVector>

namespace lm::mail
{

struct DmPrintVehicle {
    QString regNoText; // the registration number as the result row shows it
    QString carId;     // display form; begins with "中古新規" for a vehicle without plates
    int recordBook = 0; // 記録簿: 0 自家用乗用, 1 自家用貨物, 2 事業用, 3 オートバイ, 4 トレーラー
    QDate firstReg;      // 初度登録
    QString firstRegFmt; // "ggge年m月式", or "ggge年式"
    QString chassisNo;   // 車台番号
    QDate dueDate;
    QString model;   // 型式
    QString carName; // 通称名
    QString custName, custAddr, zip, phone, mailAddr;
    QString staff;         // "担当 " and the person in charge
    QVector<DmPart> parts; // the vehicle's part schedule (later maintenance)
};

// A place of the output list. `filled` is false for an empty place (no row) and for a vehicle that is
// not output; such a place still takes its postcard or label on the sheet.
struct DmOutSlot {
    bool filled = false;
    DmRow row;
    DmPrintVehicle vehicle;
};

// Whether a vehicle has no plates yet.
inline bool DmOut_NoPlates(const DmPrintVehicle& v)
{
    return v.carId.startsWith(QStringLiteral("中古新規"));
}

} // namespace lm::mail
