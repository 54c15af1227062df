/*
 * Works out the weight tax amount as plain functions that share no state. JuryoTax_Start turns a
 * job's values into use, period, class and taxed weight, with JuryoTax_FillClass placing the
 * weights. JuryoTax_AgeDates supplies the dates that JuryoTax_DefaultTable compares with today to
 * pick a rate table. That table and the key from WeightClass_Key lead JuryoRates_Read to one row
 * of amounts, which JuryoTax_Compute takes together with the inputs.
 */
#include "forms/weight_tax/juryo_tax.h"

#include "platform/dao/dao.h"
#include "store/master_paths.h"
#include "vehicle/period_rules.h"

#include <cmath>

namespace lm::forms
{

QString WeightClass_Key(int mode, int cls)
{
    // The mode is tested before the class because JuryoTax_Start leaves ClassPassenger on a light
    // vehicle, which would otherwise get the key 乗用車.
    if (mode == kModeLight)
        return QStringLiteral("軽自動車");
    switch (cls) {
    case ClassPassenger:
        return QStringLiteral("乗用車");
    case ClassSmallTruck:
        return QStringLiteral("トラック(2.5t以下)");
    case ClassTwoWheel:
        return QStringLiteral("小型二輪自動車");
    default:
        return QStringLiteral("トラック(2.5t超)");
    }
}

int WeightClass_Unit(int cls)
{
    switch (cls) {
    case ClassPassenger:
        return 500;
    case ClassTwoWheel:
        return 0;
    default:
        return 1000;
    }
}

QString RateTable_Name(RateTable table)
{
    switch (table) {
    case RateTable::Eco:
        return QStringLiteral("M重量税本則税率");
    case RateTable::NonEco:
        return QStringLiteral("M重量税13年未満");
    case RateTable::Over13:
        return QStringLiteral("M重量税13年経過");
    case RateTable::Over18:
        return QStringLiteral("M重量税18年経過");
    }
    return {};
}

TaxOutcome JuryoTax_Compute(const TaxInputs& in, const TaxRates& rates)
{
    TaxOutcome out;
    double tax = 0;
    if (in.use == 0 || in.use == 1) {
        const double rate = in.use == 0 ? rates.privateUse : rates.businessUse;
        // The period is an index: 1 means two years.
        const int years = in.years + 1;
        if (in.mode == kModeLight || in.cls == ClassTwoWheel) {
            tax = rate * years;
        } else if (in.unit > 0) {
            // Units of weight, a begun unit counting whole (single precision, as the slip has it).
            float units = float(in.weight) / float(in.unit);
            // 1250 kg at a unit of 500 gives 2.5 and counts as 3 units; 1500 kg gives exactly 3
            // and stays 3. At a rate of 4100 for two years, 3 units make 24600.
            if (units != std::floor(units))
                units = std::floor(units) + 1;
            tax = rate * years * double(units);
        }
    }
    // Set before the limit is tested, so the caller still has the amount for
    // JuryoTax_RangeMessage. 999999 passes; 1000000 returns with filled false and payable unset.
    out.tax = vb::Currency::fromDouble(tax);
    if (tax > kTaxFieldMax)
        return out;
    out.filled = true;
    if (in.reduction != 0) {
        // 24600 reduced by 25 percent: 6150 comes off, 18450 is left and is cut to 18400. Without
        // a reduction the amount is not cut to hundreds.
        const vb::Currency reduction = vb::Currency::fromDouble(tax * double(in.reduction) / 100.0);
        const double rest = (out.tax - reduction).toDouble();
        out.payable = vb::Currency::fromDouble(std::floor(rest / 100.0) * 100.0);
    } else {
        out.payable = out.tax;
    }
    return out;
}

QString JuryoTax_RangeMessage(const vb::Currency& tax)
{
    return QStringLiteral("納付税額が ") + vb::Format(tax.toDouble(), QStringLiteral("##,###,###")) +
           QStringLiteral("円 になります｡") + QStringLiteral("\r\n") +
           QStringLiteral("算出条件を入力し直して下さい｡");
}

void JuryoTax_FillClass(int cls, const TaxVehicle& v, TaxStart& s)
{
    // Starts at 1 so that the tax field's slot keeps its value; clearing the rest removes the
    // weights of the class chosen before.
    for (size_t i = 1; i < s.fields.size(); ++i)
        s.fields[i] = 0;
    s.cls = cls;
    s.unit = WeightClass_Unit(cls);
    s.weight = 0;
    if (cls == ClassPassenger) {
        s.fields[1] = v.vehicleWeight;
        s.weight = v.vehicleWeight;
    } else if (cls == ClassSmallTruck || cls == ClassOther) {
        const size_t first = cls == ClassSmallTruck ? 2 : 4;
        s.fields[first] = v.gross1;
        s.fields[first + 1] = v.gross2;
        s.weight = v.gross2 > v.gross1 ? v.gross2 : v.gross1;
    }
}

TaxStart JuryoTax_Start(const TaxVehicle& v)
{
    TaxStart s;
    s.use = v.business;
    // Returns without weights and with unit 0, as the light branch of JuryoTax_Compute multiplies
    // by years alone.
    if (v.mode == kModeLight) {
        s.years = 1;
        s.cls = ClassPassenger;
        s.unit = 0;
        return s;
    }
    // Private passenger cars and two-wheelers run two years, goods, business and trailers one.
    switch (v.recordBook) {
    case 1:
    case 2:
    case 4:
        s.years = 0;
        break;
    default:
        s.years = 1;
        break;
    }
    // The order decides: body kind 2 wins over the use. For goods vehicles the larger gross weight
    // counts, so 2400 and 2600 give ClassOther, while exactly 2500 is still a small truck.
    int cls = ClassOther;
    if (v.bodyKind == 2)
        cls = ClassTwoWheel;
    else if (v.use == 0)
        cls = ClassPassenger;
    else if (v.use == 1 && std::max(v.gross1, v.gross2) <= 2500)
        cls = ClassSmallTruck;
    JuryoTax_FillClass(cls, v, s);
    return s;
}

std::optional<AgeDates> JuryoTax_AgeDates(int mode, const QDate& firstRegistration)
{
    if (!firstRegistration.isValid() || firstRegistration.year() <= 1900)
        return std::nullopt;
    AgeDates d;
    if (mode == kModeLight) {
        // Light vehicles count by the year of first registration only.
        d.over13 = QDate(firstRegistration.year() + 13, 12, 1);
        d.over18 = QDate(firstRegistration.year() + 18, 12, 1);
    } else {
        // Counting from the first of the month makes the day of registration irrelevant: 3 May and
        // 28 May give the same two dates.
        const QDate start(firstRegistration.year(), firstRegistration.month(), 1);
        d.over13 = Months_Add(start, -1).addYears(13);
        d.over18 = Months_Add(start, -1).addYears(18);
    }
    return d;
}

std::optional<RateTable> JuryoTax_DefaultTable(const std::optional<AgeDates>& ages, const QDate& today,
                                               int bodyKind)
{
    // 18 years is tested first, since such a vehicle has passed its 13-year date too. The day
    // itself already counts as aged.
    if (ages && today >= ages->over18)
        return RateTable::Over18;
    if (ages && today >= ages->over13)
        return RateTable::Over13;
    // Trailers, two-wheelers and tractors are never eco cars.
    if (bodyKind >= 1 && bodyKind <= 3)
        return RateTable::NonEco;
    return std::nullopt;
}

TaxRates JuryoRates_Read(RateTable table, const QString& classKey)
{
    TaxRates rates;
    const QString name = RateTable_Name(table);
    Master_Read(QStringLiteral("各種マスター"), QStringLiteral("各種ﾏｽﾀｰ"), name,
                [&](dao::Database& db, MasterCall&) -> DbResult {
                    auto rs = db.openRecordset(name, dao::dbReadOnly);
                    // A missing class must end as DbNotFound: the amounts would otherwise stay 0
                    // and compute as a tax of 0.
                    if (!rs.findFirst(QStringLiteral("車種"), classKey))
                        return DbNotFound;
                    rates.privateUse = rs.value(QStringLiteral("自家用")).toInt();
                    rates.businessUse = rs.value(QStringLiteral("営業用")).toInt();
                    return DbOk;
                });
    return rates;
}

} // namespace lm::forms
