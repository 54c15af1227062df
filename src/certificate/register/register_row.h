#pragma once
// One row of the issue register: reading the register row and the vehicle's certificate data (counted
// into the sheet's class counts), loading the rest of the vehicle's data, and the texts the row prints
// at the items of the loaded register layout, short or full format.

#include "certificate/register/register_rules.h"
#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/sharyo_table.h"

#include <functional>
#include <vector>

namespace lm::certificate
{

// The records and values of the row in work.
struct RegisterRow {
    int32_t number = 0; // the issue number of the row (CurNo)
    int readResult = 0; // of Daicho_ReadRow: 4 when the register row or the F保険 row is missing
    DaichoRec daicho;
    HokenRec hoken;
    SharyoRec sharyo;
    QString carId; // display form (RowCarId)
    QString regNo; // the registration number as printed (RowRegNo)
    bool insurancePeriodSet = false;
    int classMark = -1;
};

// What the row's texts depend on besides the row.
struct RowFormat {
    RegisterKind kind = RegisterKind::Standard;
    bool shortRow = true;
    RegisterParams params;
    QString noFormat = QStringLiteral("######");
    // PRTINIT [印字条件2] 保適交付日, 標章交付日, 検査満了日: the dates print only while 0.
    int issueDatePrint = 1, stickerDatePrint = 1, expiryPrint = 1;
    // Whether the loaded layout has an item (unset: the loaded layout is asked).
    std::function<bool(const QString&)> hasItem;
};
// The format of the settings in memory for the chosen layout and its parameters.
RowFormat RowFormat_FromSettings(const RegisterLayoutChoice& choice, const RegisterParams& params,
                                 bool hokkaido);

// Reads the register row of `number` and its vehicle's F保険 row into `row` and counts it into `counts`.
// 0 when both were read, 4 when either is missing (nothing counted); another result was reported under
// "台帳印字".
DbResult Daicho_ReadRow(int32_t number, RegisterRow& row, SheetCounts& counts);
// Loads the vehicle's data of a row read with 0 or 4 (car-model values into the certificate data, the
// inspection mileage, the registration number as printed). 0 when all was read; a car model that is
// not found gives its result silently, another failure is reported under "台帳印字(車種データ読込)".
DbResult Daicho_LoadRow(RegisterRow& row);

// The rows of a range of issue numbers read at once, one statement on each table and database (see
// RowTable_ReadEach), for the rows of a sheet under one read lock: readRow and loadRow give each row as
// Daicho_ReadRow and Daicho_LoadRow would, which read a row the reads did not take (a database not open
// yet, a failure, a row that does not read), so that they report what failed. The reads hold only while
// the read lock they were made under holds.
class RegisterReads
{
public:
    RegisterReads();
    ~RegisterReads();
    RegisterReads(const RegisterReads&) = delete;
    RegisterReads& operator=(const RegisterReads&) = delete;

    // Reads the rows of first..last; nothing when the job databases are not open already.
    void read(int32_t first, int32_t last);
    void clear();
    bool covers(int32_t number) const;
    // Whether the reads took the register and certificate rows of the number, and the rest of its
    // vehicle's rows.
    bool tookRow(int32_t number) const;
    bool tookVehicle(int32_t number) const;

    DbResult readRow(int32_t number, RegisterRow& row, SheetCounts& counts) const;
    DbResult loadRow(RegisterRow& row) const;

private:
    struct Entry;
    const Entry* entry(int32_t number) const;
    int32_t first_ = 0;
    std::vector<Entry> entries_;
};

// The texts of the row; with readResult 4 the issue number only. A register prints many rows, so the list is
// made with room for the row, and item names and fixed texts come from constants made once, never from a
// cache of what earlier rows printed (a cache would print a text changed since).
RowTexts Daicho_RowTexts(const RegisterRow& row, const RowFormat& format);
// Prints the row rowOffset mm below the layout's first row.
void Daicho_PrintRow(const RegisterRow& row, const RowFormat& format, float rowOffset);

// The chassis number as printed: the one-line value (when the layout has 車台番号 and it is short
// enough) or its two lines.
struct ChassisLines {
    QString oneLine, line1, line2;
};
ChassisLines Register_ChassisLines(const QString& chassisNo, int split, bool layoutHasOneLine);

} // namespace lm::certificate
