#pragma once
// Every job accessor that holds rows of one vehicle, behind one call by table: the vehicle's deletion and
// its registration-number change both walk these tables, each in the order it needs.

#include "store/accessor_frame.h"

#include <QString>

namespace lm
{

// A table (or table family) that keeps rows of a vehicle under its 車両ID.
enum class VehicleTable {
    Index,           // Fインデックス (the job on the board)
    Kokyaku,         // F顧客
    Sharyo,          // F車両
    Shashu,          // F車種
    Hoken,           // F保険, the copy of the current job while on the board
    Kensa,           // F検査, visit slots 1 to 5
    Yoyaku,          // F予約
    Sagyo,           // F作業1 to F作業5
    Buhin,           // F部品1 to F部品5
    ServiceEstimate, // F見積 (サクレム(D).mdb)
    ServiceSchedule, // Fサービス (サクレム(D).mdb)
    OlderStandard,   // the older family's standard service row (Fサービス7y0 / Fサービス)
    OlderCustom,     // the older family's custom service row (F後日整備)
    Daicho,          // F台帳, the register rows of the vehicle
    JuryoTally,      // F重量税集計
};

// One call of a table's accessor for a vehicle. The record handed to the accessor carries only the
// vehicle's 車両ID, and for the customer row the user fields below.
struct VehicleCall {
    VehicleCall(int mode, const QString& carId, const QString& newId = QString(),
                const NotFoundFlag& showNotFound = std::nullopt)
        : mode(mode), carId(carId), newId(newId), showNotFound(showNotFound)
    {
    }
    int mode;
    QString carId;             // display form
    QString newId;             // mode 6: the new number, display form
    NotFoundFlag showNotFound; // as the accessors take it
    // F顧客: 使用者 and 使用者住所 that mode 6 stores with the new ID; one not given keeps what is stored.
    std::optional<QString> user, userAddress;
};

// Calls the accessor of `table`: 0 done, 4 nothing stored, anything else the accessor's failure.
DbResult Vehicle_Access(VehicleTable table, const VehicleCall& call, int& ShowMsg);

} // namespace lm
