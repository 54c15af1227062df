#pragma once
// The motor-vehicle weight tax of a job: the vehicle classes of the slip and their rate keys, the rate
// tables by age and eco status, the initial inputs from the job's records, the 13- and 18-year dates and
// the computation with its weight units, reductions and upper limit. Plain functions: the screen keeps
// the inputs and calls them; only JuryoRates_Read touches a database.

#include "platform/vb/vb.h"
#include "store/db_error.h"

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace lm::forms
{

// The screen's modes: registered vehicles and light vehicles subject to inspection.
inline constexpr int kModeRegistered = 0;
inline constexpr int kModeLight = 1;

// The four classes of registered vehicles on the slip.
enum WeightClass : int {
    ClassPassenger = 0,  // 乗用自動車: vehicle weight per 500 kg
    ClassSmallTruck = 1, // 車両総重量2.5トン以下の貨物自動車: gross weight per 1000 kg
    ClassTwoWheel = 2,   // 二輪の小型自動車: no weight
    ClassOther = 3,      // その他の自動車: gross weight per 1000 kg
};

// The key of the class in the rate tables ("軽自動車" in the light-vehicle mode).
QString WeightClass_Key(int mode, int cls);
// The weight unit of the class in kg, 0 for a class taxed without weight.
int WeightClass_Unit(int cls);

// The rate tables, one per option of the screen.
enum class RateTable : int { Eco = 0, NonEco = 1, Over13 = 2, Over18 = 3 };
QString RateTable_Name(RateTable table);

// Amounts of one class in a rate table: yen per year (and per weight unit) for each use.
struct TaxRates {
    int privateUse = 0;  // 自家用
    int businessUse = 0; // 営業用
};

// What the computation works on (the screen's inputs).
struct TaxInputs {
    int mode = kModeRegistered;
    int cls = ClassPassenger;
    int32_t weight = 0;  // kg, the taxed weight
    int unit = 500;      // kg
    int years = 1;       // index 0, 1, 2 for 1, 2, 3 years
    int use = 0;         // 0 private, 1 business; any other use is taxed 0
    float reduction = 0; // percent, 0 to 100
};

// The largest amount the tax field holds.
inline constexpr int kTaxFieldMax = 999999;

struct TaxOutcome {
    bool filled = false;  // false: above the field's largest value (the message is the caller's)
    vb::Currency tax;     // before reduction
    vb::Currency payable; // after reduction, cut down to whole hundreds when reduced
};
TaxOutcome JuryoTax_Compute(const TaxInputs& in, const TaxRates& rates);
// "納付税額が " + the amount + "円 になります｡" + CR LF + "算出条件を入力し直して下さい｡"
QString JuryoTax_RangeMessage(const vb::Currency& tax);

// The job's values that the initial inputs come from.
struct TaxVehicle {
    int mode = kModeRegistered;
    uint8_t business = 0;   // F車両.自事
    uint8_t recordBook = 0; // F車両.記録簿
    uint8_t use = 0;        // F車両.用途
    int bodyKind = 0;       // number of the body shape's code-list entry (1 trailer, 2 two-wheeler)
    int32_t vehicleWeight = 0, gross1 = 0, gross2 = 0; // the car model's 車両重量, 総重量1, 総重量2
};

// The initial inputs: use, years, class and the weights of its fields.
struct TaxStart {
    int use = 0;
    int years = 1;
    int cls = ClassPassenger;
    // The weight fields 1 (class 0), 2-3 (class 1) and 4-5 (class 3); index 0 is the tax field.
    std::array<int32_t, 6> fields{};
    int32_t weight = 0; // the taxed weight
    int unit = 500;
};
TaxStart JuryoTax_Start(const TaxVehicle& v);
// The weight fields of a class filled from the car model, the others 0, and the weight it is taxed on
// (the larger gross weight; on a tie the first).
void JuryoTax_FillClass(int cls, const TaxVehicle& v, TaxStart& s);

// The days from which a vehicle counts as 13 and as 18 years old; nothing for a vehicle without a first
// registration (it never counts as aged).
struct AgeDates {
    QDate over13, over18;
};
std::optional<AgeDates> JuryoTax_AgeDates(int mode, const QDate& firstRegistration);

// The default rate table: aged by the dates, else the eco question (nothing: to be asked), else 非エコ.
std::optional<RateTable> JuryoTax_DefaultTable(const std::optional<AgeDates>& ages, const QDate& today,
                                               int bodyKind);

// The amounts of a class key in a rate table of 各種マスター.mdb. A failure is raised as the program's
// error (source "各種ﾏｽﾀｰ", the table's name; 4 for a class the table lacks) and thrown as DbError.
TaxRates JuryoRates_Read(RateTable table, const QString& classKey);

} // namespace lm::forms
