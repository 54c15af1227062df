/*
 * Checks the conversion of two signed ranges between their limits and their centre with half
 * width, and the removal of blanks from text. Each range goes through SignedPairs_Normalize in
 * place, with the direction choosing which form is computed from the other; expectRange then
 * compares all seven fields, so values that must stay untouched are checked too.
 */
#include "vehicle/value_formats.h"

#include <gtest/gtest.h>

namespace lm
{
namespace
{

// One range in both forms; the second range of each call mirrors the first so both halves are checked.
struct Range {
    // Sign codes are 1 for minus and 2 for plus; the number beside them is read as a magnitude.
    int s1 = 0;
    float v1 = 0;
    int s2 = 0;
    float v2 = 0;
    int cs = 0;
    float c = 0;
    float h = 0;
};

void normalize(Range& a, Range& b, int direction)
{
    // The limits of both ranges come first, then both centres, then the direction; swapped
    // arguments would still compile.
    SignedPairs_Normalize(a.s1, a.v1, a.s2, a.v2, b.s1, b.v1, b.s2, b.v2, a.cs, a.c, a.h, b.cs, b.c, b.h,
                          direction);
}

void expectRange(const Range& got, const Range& want)
{
    EXPECT_EQ(got.s1, want.s1);
    // Computed floats are compared with a small tolerance, sign codes exactly.
    EXPECT_FLOAT_EQ(got.v1, want.v1);
    EXPECT_EQ(got.s2, want.s2);
    EXPECT_FLOAT_EQ(got.v2, want.v2);
    EXPECT_EQ(got.cs, want.cs);
    EXPECT_FLOAT_EQ(got.c, want.c);
    EXPECT_FLOAT_EQ(got.h, want.h);
}

struct PairCase {
    const char* name;
    Range in;
    int direction;
    Range expected;
};

class SignedPairs : public ::testing::TestWithParam<PairCase>
{
};

TEST_P(SignedPairs, ConvertsBothRanges)
{
    const PairCase& c = GetParam();
    Range first = c.in, second = c.in;
    normalize(first, second, c.direction);
    expectRange(first, c.expected);
    expectRange(second, c.expected);
}

// MinusTwoPlusFour: (-2 + 4) / 2 = 1 is the centre and (4 + 2) / 2 = 3 the half width.
// CentreToLimits goes back: -1.5 - 2 = -3.5 and -1.5 + 2 = 0.5. Limits in the wrong order are
// swapped, and a zero result gets sign code 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SignedPairs,
    ::testing::Values(PairCase{"SymmetricLimits", {1, 5, 2, 5}, 0, {1, 5, 2, 5, 0, 0, 5}},
                      PairCase{"BothPositive", {2, 1, 2, 7}, 0, {2, 1, 2, 7, 2, 4, 3}},
                      PairCase{"MinusTwoPlusFour", {1, 2, 2, 4}, 0, {1, 2, 2, 4, 2, 1, 3}},
                      PairCase{"SwappedWhenFirstAbove", {2, 4, 1, 2}, 0, {1, 2, 2, 4, 2, 1, 3}},
                      PairCase{"SwappedSevenThree", {2, 7, 1, 3}, 0, {1, 3, 2, 7, 2, 2, 5}},
                      PairCase{"ZeroCodeReadsPositive", {0, 3, 2, 5}, 0, {0, 3, 2, 5, 2, 4, 1}},
                      PairCase{"NegativeStoredValueUsesAbsolute", {1, -2, 2, 4}, 0, {1, -2, 2, 4, 2, 1, 3}},
                      PairCase{"CentreToLimits", {9, 9, 9, 9, 1, 1.5f, 2}, 1, {1, 3.5f, 2, 0.5f, 1, 1.5f, 2}},
                      PairCase{"NegativeCentre", {0, 0, 0, 0, 1, 1, 2}, 1, {1, 3, 2, 1, 1, 1, 2}},
                      PairCase{"ZeroCentreZeroWidth", {1, 4, 2, 4, 0, 0, 0}, 1, {0, 0, 0, 0, 0, 0, 0}},
                      PairCase{
                          "NegativeHalfWidthActsPositive", {0, 0, 0, 0, 0, 0, -2}, 1, {1, 2, 2, 2, 0, 0, -2}},
                      PairCase{"AnyNonZeroDirection", {0, 0, 0, 0, 2, 1, 1}, 7, {0, 0, 2, 2, 2, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SignedPairsRanges, RangesAreIndependent)
{
    // Only the second range needs swapping, so a swap leaking into the first would show.
    Range safety{1, 5, 2, 5}, inHouse{2, 7, 1, 3};
    normalize(safety, inHouse, 0);
    expectRange(safety, {1, 5, 2, 5, 0, 0, 5});
    expectRange(inHouse, {1, 3, 2, 7, 2, 2, 5});
}

TEST(CompactText, DropsEveryBlankHalfOrFullWidthAndLeavesNothingAsANullText)
{
    EXPECT_EQ(Compact(QStringLiteral(" ﾐﾄﾞﾘ　運送 ㈱ ")), QStringLiteral("ﾐﾄﾞﾘ運送㈱"));
    EXPECT_EQ(Compact(QStringLiteral("ABC")), QStringLiteral("ABC"));
    EXPECT_EQ(Compact(QStringLiteral("\tA B")), QStringLiteral("\tAB")) << "a tab is no blank";
    // Null, not merely empty: isNull tells the two apart.
    EXPECT_TRUE(Compact(QStringLiteral(" 　 ")).isNull());
    EXPECT_TRUE(Compact(QString()).isNull());
}

} // namespace
} // namespace lm
