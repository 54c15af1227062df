#pragma once
// The three amounts the estimate screen works out for a line: the motor-vehicle weight tax from the
// vehicle's kind, weight and use and the rates of M重量税; the compulsory-insurance premium of a class,
// period and island kind from M保険料; and the discount that brings the whole estimate to a final amount.
// Plain functions; the reads of the two rate tables throw DbError for the screen to report.

#include "estimates/est_lines.h"

#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

namespace lm::estimates
{

// ---- weight tax

// What the weight tax needs of the vehicle.
struct WeightTaxVehicle {
    int sizeClass = 9;              // ・種別: 2 light, 1 small
    int32_t vehicleWeight = 0;      // 車両重量, kg
    int32_t gross1 = 0, gross2 = 0; // 総重量1, 総重量2, kg
    int jiji = 0;                   // 自事: 0 private, 1 business
    int use = 0;                    // 用途: 0 passenger, 1 goods
    int recordBook = 0;             // 記録簿
};

// Kinds counted by weight or by the vehicle: 乗用車, トラック(2.5t以下), 小型二輪自動車, トラック(2.5t超).
enum WeightTaxKindCode : int { WtPassenger = 0, WtTruckLight = 1, WtTwoWheel = 2, WtTruckHeavy = 3 };

struct WeightTaxKind {
    bool light = false; // a light vehicle: the rate per year, no one-year period
    int kind = WtPassenger;
    QString kindName;   // the 車種 of M重量税
    int32_t weight = 0; // the weight the tax is counted on
    int32_t unit = 0;   // kg a unit: 500 passenger cars, 1000 the others
    int period = 1;     // the default: 0 one year, 1 two years, 2 three years
};
WeightTaxKind WeightTax_Kind(const WeightTaxVehicle& v);

struct WeightTaxRates {
    int32_t privateUse = 0; // 自家用
    int32_t business = 0;   // 営業用
};
// The amount for `period` (0 to 2): whole yen within 32 bits.
int32_t WeightTax_Calc(const WeightTaxKind& k, const WeightTaxVehicle& v, const WeightTaxRates& r,
                       int period);
// The rates of the kind in M重量税 of 各種マスター.mdb (0 and 0 when the kind has no row). Throws DbError
// (source "各種ﾏｽﾀｰ", description "M重量税"; 1 with no description when the file does not open).
WeightTaxRates WeightTax_ReadRates(const QString& kindName);

// ---- compulsory-insurance premium

struct PremiumRow {
    QString vehicleClass;              // 車種
    std::array<int32_t, 7> premiums{}; // 1ヶ月, 12ヶ月, 13ヶ月, 24ヶ月, 25ヶ月, 36ヶ月, 37ヶ月 (Null as 0)
};
// The rows of one island kind (離島識別 0 to 3) in 優先度 order. Throws DbError (source "保険料",
// description "M保険料"; 1 with no description when the file does not open).
QVector<PremiumRow> Premium_ListLoad(int islandKind);

// The reads of the weight-tax and the insurance windows: the rates or rows, or nothing after the failed
// read was reported under "概算見積書印字" (the work goes on; only the window closes).
std::optional<WeightTaxRates> WeightTaxFlow_Rates(const QString& kindName);
std::optional<QVector<PremiumRow>> PremiumFlow_List(int islandKind);
// The premium of the class (blanks around the code ignored) for the period code 0 to 6; 0 when the
// class is not in the rows.
int32_t Premium_Lookup(const QVector<PremiumRow>& rows, const QString& classCode, int periodCode);
// The fixed lists of the window: periods "code;months;label" and rate kinds "code;label".
const QStringList& Premium_PeriodEntries();
const QStringList& Premium_KindEntries();

// 登録 of the weight-tax and the insurance windows: the expense line takes the amount as it stands, without
// consumption tax, and is marked non-taxable so that it keeps no tax when the estimate is read back; then
// the expense and grand totals. An amount that would take a total past the digits its printed box holds is
// refused as every entry is (EstEntry_WithinPrint): false, the estimate as it was.
bool ExpenseLine_SetUntaxed(EstModel& m, int row, int32_t amount);

// ---- discount from a final amount

// The net discount of line `row` of the discounts that brings the estimate's grand total, as the screen
// computes it with every other line as it stands, to `finalAmount`: exactly, or one yen off where a yen
// of discount moves the total by two (the tax field's one-yen correction closes that). Nothing when the
// amount is refused (negative, or a target outside the whole-yen range) or the row is no discount line.
std::optional<int32_t> Discount_Solve(const EstModel& m, int row, double finalAmount);
// The line takes it and the totals follow.
void Discount_Apply(EstModel& m, int row, int32_t discount);
// The final amount entered in the discount window (nothing when the box is empty): the line takes the
// discount that reaches it (true: the window closes), or the amount is refused and told, as is a discount
// that would take a total past its printed digits (false: the box keeps the focus).
bool DiscountFlow_Enter(EstModel& m, int row, std::optional<double> finalAmount);

} // namespace lm::estimates
