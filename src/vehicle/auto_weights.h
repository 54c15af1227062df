#pragma once
// Automatic gross and rear-axle weights, the electronic conformity-certificate box bound to the second
// weight row, and the limits and help of the certificate screen's number fields. The screen hands over
// the values it holds and writes back what these functions return.

#include <QString>
#include <optional>

namespace lm
{

constexpr long KgPerSeat = 55;
constexpr long AxleWeightMax = 32767; // the axle weight fields and their record columns

// Body-shape kinds (ShapeKind).
enum ShapeKindCode : int { ShapeOrdinary = 0, ShapeTrailer = 1, ShapeMotorcycle = 2, ShapeSecondRow = 3 };

struct GrossWeightInput {
    bool autoWeights = false; // 重量自動算出 ticked
    int shapeKind = ShapeOrdinary;
    QString capacityTag; // evaluated seating capacity; not numeric leaves the main gross weight alone
    long capacityBracketed = 0, load = 0, loadBracketed = 0, vehicleWeight = 0;
    long secondCapacity = 0, secondLoad = 0, secondWeight = 0; // second row (ShapeKind 3)
};

struct GrossWeights {
    std::optional<long> gross;          // 車両総重量
    std::optional<long> grossBracketed; // (車両総重量)
    std::optional<long> secondGross;    // second-row (車両総重量)
};

// 55 kg per seat + maximum load + vehicle weight, for the main, bracketed and second-row values; nothing
// for trailers or with automatic weights off.
GrossWeights GrossWeight_Calc(const GrossWeightInput& in);

struct AxleWeightInput {
    bool autoWeights = false;
    int shapeKind = ShapeOrdinary;
    bool axleNoWeightAny = false; // one of the 軸重不明 boxes is ticked
    long vehicleWeight = 0;
    long frontFront = 0, frontRear = 0, rearFront = 0;
    QString rearRearTag; // rear-rear axle weight as last loaded
};

struct AxleWeightResult {
    std::optional<long> rearRear; // value to write into the rear-rear axle field
    bool sumOver = false;         // the other three axles weigh more than the vehicle
};

// Rear-rear axle = vehicle weight - the other three axles. When they weigh more, `sumOver` is set and the
// loaded value comes back; a derived value above the field's 32767 is not written.
AxleWeightResult AxleWeight_Calc(const AxleWeightInput& in);

// State of an axle's 軸重不明 box after its axle field changed.
struct CheckState {
    bool ticked = false;
    bool enabled = true;
};
CheckState AxleBox_AfterChange(long axleValue, bool fieldEnabled, CheckState box);

struct ECertInput {
    long secondCapacity = 0, secondLoad = 0, secondWeight = 0, secondGross = 0;
    CheckState box; // 電子保適
    int eHotekiMode = 0, eHotekiDefault = 0;
};

// The 電子保適 box while the body shape carries a second row: any second-row value clears and disables a
// ticked box; an empty row enables a disabled box with its default. A box that is already enabled keeps
// the user's choice.
CheckState ECertCheck_Update(const ECertInput& in);

// Axle fields after the record-book kind changed (a kind text neither empty nor "0"). Passenger record
// books and motorcycles have no middle axles: those are zeroed and, in identity input, disabled with
// their boxes unticked; other kinds enable all four axles. The number-change mode only zeroes.
struct AxleFieldState {
    bool zeroMiddleAxles = false; // 前後軸重 and 後前軸重 become 0
    bool setEnabled = false;      // apply the enabled states below
    bool frontFront = true, frontRear = true, rearFront = true, rearRear = true; // fields enabled
    bool clearMiddleBoxes = false; // 前後/後前軸重不明 unticked (and disabled with their fields)
};
AxleFieldState AxleFields_ForRecordBook(const QString& recordBookText, int shapeKind, int formMode);

// Maximum of the number field `ImNumber1` index (0 when the index is no number field) and of the mileage.
long NumberField_Maximum(int index);
constexpr long MileageMaximum = 9999999;

// The two help lines of a number field with this maximum.
QString numberHelpLine1(long maximum);
QString numberHelpLine2();

} // namespace lm
