#pragma once
// Estimates built line by line for the money tests: a run of equal basic fees, and one estimate with a
// line of every kind (taxed and untaxed fees and expenses, a maintenance part with a fractional quantity,
// other maintenance with and without tax, a discount), with the net sums the test expects of it.

#include "estimates/est_lines.h"

namespace lm::test::est_mixed
{

inline estimates::EstModel emptyEstimate(int mode, float rate)
{
    estimates::EstModel m;
    m.taxMode = mode;
    m.taxRate = rate;
    estimates::EstReset(m);
    return m;
}

inline void addFee(estimates::EstModel& m, int group, int16_t nonTaxable, const QString& name, int32_t amount)
{
    estimates::EstPick_Insert(m, group, {qint16(nonTaxable), name, amount, {}, {}});
}

// `count` taxed basic fees of `amount` yen each.
inline estimates::EstModel equalFees(int mode, float rate, int count, int32_t amount)
{
    estimates::EstModel m = emptyEstimate(mode, rate);
    for (int i = 0; i < count; ++i)
        addFee(m, estimates::GrpBasic, 0, QStringLiteral("点検"), amount);
    return m;
}

// A maintenance line as the maintenance-fee window registers it: technical fee, quantity, unit price.
inline void addMaint(estimates::EstModel& m, const QString& name, int32_t tech, double qty, int32_t price)
{
    using namespace lm::estimates;
    const int r = EstLine_Append(m, GrpMaint);
    EstRow& row = m.lines[GrpMaint][r];
    row[col::MName] = name;
    MaintLine_SetTechFee(m, 1, tech, r);
    row[col::MQty] = qty;
    MaintLine_SetUnitPrice(m, 1, price, r);
    row[col::MParts] = cellNumber(row[col::MPrice]) * qty;
    row[col::MCode] = qint16(1);
    MaintTotal_Calc(m);
    GrandTotal_Calc(m);
}

// The nets of mixedEstimate in whole yen.
constexpr int64_t kMixedMaintNet = 18653;     // 12,345 + 1,100 + 1,555 + 2,000 + 777 + 1,110 + 1,000 - 1,234
constexpr int64_t kMixedMaintTaxable = 16553; // the same without 1,100 and 1,000
constexpr int64_t kMixedExpenseNet = 27933;   // 24,600 + 3,333
constexpr int64_t kMixedExpenseTaxable = 3333;
constexpr int64_t kMixedNet = kMixedMaintNet + kMixedExpenseNet;

inline estimates::EstModel mixedEstimate(int mode, float rate)
{
    using namespace lm::estimates;
    EstModel m = emptyEstimate(mode, rate);
    addFee(m, GrpBasic, 0, QStringLiteral("車検基本料"), 12345);
    addFee(m, GrpBasic, 1, QStringLiteral("印紙代"), 1100);
    addFee(m, GrpExpense, 1, QStringLiteral("重量税"), 24600);
    addFee(m, GrpExpense, 0, QStringLiteral("代行手数料"), 3333);
    // 1.5 x 1,333 = 1,999.5: the line's parts come to 2,000 yen.
    addMaint(m, QStringLiteral("ブレーキパッド"), 1555, 1.5, 1333);
    EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("洗車"), 777, 2.0, 555});
    EstPick_Insert(m, GrpOther, {qint16(1), QStringLiteral("持込手数料"), 1000, {}, {}});
    addFee(m, GrpDiscount, 0, QStringLiteral("値引き"), -1234);
    return m;
}

} // namespace lm::test::est_mixed
