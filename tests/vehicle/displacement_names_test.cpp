/*
 * Checks how type designations, displacements, amounts in hundreds and maker or body-shape names
 * are turned into their printed form. Displacement and name rows are run one by one through a
 * TEST_P body that converts the UTF-8 literals to QString and compares one result. The name rows
 * share the lookup function below, which MakerName_Clean receives as its conversion table, so
 * changing an entry there changes what some rows must expect. Displacement names both a
 * parameterised and a plain suite; the prefix Cases/ keeps them apart.
 */
#include "vehicle/value_formats.h"
#include "vehicle/vehicle_names.h"

#include <QMap>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

TEST(TypeDesignation, ANumberPrintsInFiveDigitsAndAnyOtherTextTrimmed)
{
    // Digits are padded on the left to five places, but a blank field stays empty instead of
    // turning into 00000.
    const std::pair<const char*, const char*> cases[] = {
        {"1234", "01234"}, {" 12345 ", "12345"}, {"91234", "91234"}, {"AB12", "AB12"}, {"  ", ""}, {"", ""}};
    for (const auto& [stored, printed] : cases)
        EXPECT_EQ(TypeDesignation_Text(QString::fromUtf8(stored)), QString::fromUtf8(printed)) << stored;
}

struct DisplacementCase {
    const char* source;
    // 0 gives two decimals and 1 gives one; -1 gives no value and has its own test below.
    int unit;
    const char* expected;
};

class Displacement : public ::testing::TestWithParam<DisplacementCase>
{
};

TEST_P(Displacement, FormatsForDisplay)
{
    const DisplacementCase& c = GetParam();
    EXPECT_EQ(Displacement_Format(QString::fromUtf8(c.source), c.unit), QString::fromUtf8(c.expected))
        << c.source;
}

// 1998 and 668 are divided by 1000 and then cut, so 668 gives 0.66, while 0.668 is rounded to
// 0.67. Blanks are dropped and ASCII letters lowered, which makes " 1 998 CC" come out like
// "1998cc".
INSTANTIATE_TEST_SUITE_P(
    Cases, Displacement,
    ::testing::Values(DisplacementCase{"2.5L", 0, "2.50l"}, DisplacementCase{"1998cc", 0, "1.99cc"},
                      DisplacementCase{" 1 998 CC", 0, "1.99cc"}, DisplacementCase{"0.668", 0, "0.67"},
                      DisplacementCase{"660", 0, "0.66"}, DisplacementCase{"668", 0, "0.66"},
                      DisplacementCase{"2.56", 1, "2.5"}, DisplacementCase{"12.345kw", 1, "12.3kw"},
                      DisplacementCase{"12.34kw", 0, "12.34k"}, DisplacementCase{"", 0, "0.00"},
                      DisplacementCase{"", 1, "0.0"}, DisplacementCase{"ｌ", 0, "0.00ｌ"}));

TEST(Displacement, UnitMinusOneLeavesFieldAlone)
{
    EXPECT_FALSE(Displacement_Format(QStringLiteral("1998cc"), -1).has_value());
}

TEST(HundredsGet, ChoosesAndCuts)
{
    // Against 1300 the first number is kept and cut to 1200; against 1500 the second is taken.
    // With true as third argument 50 goes up to 100 instead of down to 0.
    EXPECT_EQ(Hundreds_Get(1234, 1300), 1200);
    EXPECT_EQ(Hundreds_Get(1234, 1500), 1500);
    EXPECT_EQ(Hundreds_Get(1234, 1200), 1200);
    EXPECT_EQ(Hundreds_Get(50, 60, true), 100);
    EXPECT_EQ(Hundreds_Get(50, 60), 0);
    EXPECT_EQ(Hundreds_Get(3000000000LL, 3000000150LL), 3000000000LL); // beyond 32 bits
}

struct NameCase {
    const char* kind;
    const char* name;
    const char* expected;
};

class MakerNames : public ::testing::TestWithParam<NameCase>
{
};

// A conversion table holding one entry per kind; its hits are taken as they are.
std::optional<QString> table(const QString& kind, const QString& name)
{
    if (kind == carNameKind() && name == u"ﾄﾖﾀ ｼﾞﾄﾞｳｼｬ")
        return QStringLiteral("トヨタ");
    if (kind == bodyShapeNameKind() && name == u"はこがた")
        return QStringLiteral("箱 型");
    // An empty body shape is looked up as 該当なし and so ends as ｿﾉﾀ; for an empty car name there is
    // no such entry, and 該当なし remains.
    if (kind == bodyShapeNameKind() && name == u"該当なし")
        return QStringLiteral("ｿﾉﾀ");
    return std::nullopt;
}

TEST_P(MakerNames, Normalises)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(MakerName_Clean(QString::fromUtf8(c.kind), QString::fromUtf8(c.name), table),
              QString::fromUtf8(c.expected))
        << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakerNames,
    ::testing::Values(NameCase{"車名", "", "該当なし"}, NameCase{"車体形状", "", "ｿﾉﾀ"},
                      NameCase{"車名", "いすず", "いすゞ"}, NameCase{"車名", "ｲｽｽﾞ", "いすゞ"},
                      NameCase{"車名", "イスヾ", "いすゞ"}, NameCase{"車名", "ミツビシ", "三菱"},
                      NameCase{"車名", "ｲｽ ｽﾞ", "いすゞ"}, NameCase{"車名", "みつびし", "三菱"},
                      NameCase{"車名", "ﾋﾉ", "日野"}, NameCase{"車名", "日産", "ニッサン"},
                      NameCase{"車名", "富士重工", "スバル"}, NameCase{"車名", "mazda", "ＭＡＺＤＡ"},
                      NameCase{"車名", "ﾄﾖﾀ ｼﾞﾄﾞｳｼｬ", "トヨタ"},
                      NameCase{"車体形状", "ステーションワ", "ｽﾃｰｼｮﾝﾜｺﾞﾝ"},
                      NameCase{"車体形状", "ｽﾃｰｼｮﾝﾜｺ", "ｽﾃｰｼｮﾝﾜｺﾞﾝ"}, NameCase{"車体形状", "バン", "ﾊﾞﾝ"},
                      NameCase{"車体形状", "はこがた", "箱 型"}));

TEST(VehicleNames, OnlySafeNamesMayNameAFile)
{
    for (const QString& good :
         {QStringLiteral("トヨタ"), QStringLiteral("いすゞ"), QStringLiteral("ＢＭＷ.X")})
        EXPECT_TRUE(VehicleName_IsSafe(good)) << good.toStdString();
    // A single dot within a name passes above, but ".." is refused, as are an empty name, slashes,
    // a colon and a line break.
    for (const QString& bad :
         {QString(), QStringLiteral("../x"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
          QStringLiteral("C:x"), QStringLiteral("ab\ncd"), QStringLiteral("..")})
        EXPECT_FALSE(VehicleName_IsSafe(bad)) << bad.toStdString();
}

} // namespace
} // namespace lm
