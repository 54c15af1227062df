#include "vehicle/capacity.h"

#include <gtest/gtest.h>

namespace lm
{
namespace
{

const QString FormulaError =
    QStringLiteral("計算式が間違っています｡演算できません｡\r\n乗車定員の計算式を入力し直して下さい｡");

QString rangeError(int shown)
{
    return QStringLiteral("入力した計算式の演算結果は ") + QString::number(shown) +
           QStringLiteral(" になります｡\r\n演算結果が 99 "
                          "を超える値は入力できません｡\r\n乗車定員の計算式を入力し直して下さい｡");
}

struct CapacityCase {
    const char* formula;
    int value;
    int shownInRangeError; // 0: formula error when value is -1
};

class CapacityFormula : public ::testing::TestWithParam<CapacityCase>
{
};

TEST_P(CapacityFormula, Evaluates)
{
    const CapacityCase& c = GetParam();
    const CapacityResult r = Capacity_Evaluate(QString::fromUtf8(c.formula));
    EXPECT_EQ(r.value, c.value) << c.formula;
    if (c.value >= 0)
        EXPECT_TRUE(r.message.isEmpty()) << c.formula;
    else if (c.shownInRangeError > 0)
        EXPECT_EQ(r.message, rangeError(c.shownInRangeError)) << c.formula;
    else
        EXPECT_EQ(r.message, FormulaError) << c.formula;
}

INSTANTIATE_TEST_SUITE_P(
    Formulas, CapacityFormula,
    ::testing::Values(
        // plain values and the ignored parentheses
        CapacityCase{"5", 5, 0}, CapacityCase{"2+3", 5, 0}, CapacityCase{"(2+3)", 5, 0},
        CapacityCase{"99", 99, 0}, CapacityCase{"", 0, 0}, CapacityCase{"()", 0, 0}, CapacityCase{"0", 0, 0},
        CapacityCase{"00", 0, 0},
        // a quotient's first decimal counts as one more person
        CapacityCase{"5/2", 3, 0}, CapacityCase{"7/3", 3, 0}, CapacityCase{"0.5", 1, 0},
        // quotients become whole (half to even) before an addition
        CapacityCase{"2+5/2", 4, 0}, CapacityCase{"10+30/1.5", 30, 0}, CapacityCase{"12/2/3", 2, 0},
        CapacityCase{"2+03", 5, 0},
        // malformed: leading/trailing operators or points, zero operands, unknown characters, overflow
        CapacityCase{".5", -1, 0}, CapacityCase{"5.", -1, 0}, CapacityCase{"+5", -1, 0},
        CapacityCase{"5/", -1, 0}, CapacityCase{"2+0", -1, 0}, CapacityCase{"0+2", -1, 0},
        CapacityCase{"2/0", -1, 0}, CapacityCase{"2*3", -1, 0}, CapacityCase{"2-1", -1, 0},
        CapacityCase{"1e2", -1, 0}, CapacityCase{"1.2.3", -1, 0}, CapacityCase{"40000+1", -1, 0},
        CapacityCase{"20000+20000", -1, 0},
        // a count beyond the 16-bit Integer overflows like the sum does
        CapacityCase{"32768", -1, 0}, CapacityCase{"99999999999", -1, 0},
        CapacityCase{"99999999999999999999999999999999999999999", -1, 0},
        CapacityCase{"1/0.0000000000000000000001", -1, 0},
        // above 99: the computed value is shown
        CapacityCase{"100", -1, 100}, CapacityCase{"50+50", -1, 100}, CapacityCase{"240/2", -1, 120},
        CapacityCase{"32767", -1, 32767}, CapacityCase{"65533/2", -1, 32767}));

} // namespace
} // namespace lm
