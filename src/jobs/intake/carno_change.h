#pragma once
// The registration-number change: a vehicle takes its new number in every job table that holds it, in
// one transaction of the workspace, or nothing changes at all.

#include "store/db_error.h"

#include <QString>

namespace lm
{

// What the certificate screen hands over in number-change mode.
struct CarNoChangeInput {
    QString oldId;                         // LoadedCarId, display form
    QString office, classNo, kana, serial; // the four plate fields: the new number
    QString user, userAddress;             // 使用者 and 使用者住所 (imText1 17 and 19)
    QString userShown, userAddressShown;   // what those two boxes showed when the screen opened
    QString shubetsuTag;                   // Tag of 種別 (imText1 4): the size-class code
    QString engineKind;                    // EngineKinds element 0
};

// What the change found; the intake's CarNoChange_Run turns it into the screen's outcome.
enum class CarNoChangeResult {
    Changed,   // every table re-keyed
    Duplicate, // the number is held by another vehicle: message shown, nothing changed
    Failed,    // a read or a re-key failed (the accessor reported it); nothing changed
};

struct CarNoChangeOutcome {
    CarNoChangeResult result = CarNoChangeResult::Failed;
    QString newId; // display form
};

// Checks that no table holds the new number yet, reads the vehicle's rows, then re-keys the fifteen
// tables (重量税集計 while the tally is on, 概算見積 always) inside one transaction whose databases were
// all opened before it began, and afterwards stores the vehicle's car model with the screen's size class.
CarNoChangeOutcome CarNo_Change(const CarNoChangeInput& in);

// Re-keys the vehicle's estimates in 概算見積.mdb: 車両ID (stored form) and 車両No (display form) of every
// D概算見積 row of the old ID. 0 done (also without estimates), 1 not opened, 2 another database error,
// 9 locked or read-only or the lock wait abandoned. Inside a workspace transaction it belongs to it.
DbResult Estimate_CarNoChange(const QString& oldId, const QString& newId);

} // namespace lm
