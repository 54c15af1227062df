/*
 * Checks how a registration number is built from its parts, converted between display and stored
 * form, and split again. CarID_Make pads or cuts each part to a fixed width, RegNo_Convert moves
 * those fixed ranges, and CarID_Parts strips the padding. Everything rests on positions, not on
 * separators, so a change of one width affects all three.
 */
#include "vehicle/vehicle_id.h"

#include <gtest/gtest.h>

namespace lm
{
namespace
{

// Pads the office and stands for a missing kana, so those parts keep their width in characters.
const QString W = QStringLiteral("\u3000"); // full-width space

struct MakeCase {
    const char* name;
    QString office, classNo, kana, serial;
    QString expected;
};

class CarIdMake : public ::testing::TestWithParam<MakeCase>
{
};

// The round trip converts to the stored form with flag 1 and back with flag 0, so it fails if
// either direction loses a character.
TEST_P(CarIdMake, BuildsDisplayForm)
{
    const MakeCase& c = GetParam();
    const QString id = CarID_Make(c.office, c.classNo, c.kana, c.serial);
    EXPECT_EQ(id, c.expected);
    EXPECT_EQ(id.size(), CarIdDispLength);
    // Every display form built here survives the round trip through the stored form.
    EXPECT_EQ(RegNo_Convert(RegNo_Convert(id, 1), 0), id);
}

// The office is cut or padded on the right to 4, the class to 3 and the kana to 1; the serial is
// right-aligned in 4 and keeps its last digits, so 123456 becomes 3456. 中古新規 blanks class and kana
// whatever is passed.
INSTANTIATE_TEST_SUITE_P(
    Plates, CarIdMake,
    ::testing::Values(
        MakeCase{"Ordinary", "品川", "300", "あ", "12", "品川" + W + W + " 300 あ   12"},
        MakeCase{"FullPlate", "品川", "500", "さ", "1234", "品川" + W + W + " 500 さ 1234"},
        MakeCase{"LongSerialKeepsLastFour", "品川", "500", "さ", "123456", "品川" + W + W + " 500 さ 3456"},
        MakeCase{"LongOfficeKeepsFirstFour", "袖ヶ浦市内", "500", "さ", "1", "袖ヶ浦市 500 さ    1"},
        MakeCase{"LongClassKeepsFirstThree", "品川", "5001", "さ", "1", "品川" + W + W + " 500 さ    1"},
        MakeCase{"LongKanaKeepsFirstOne", "品川", "500", "さし", "1", "品川" + W + W + " 500 さ    1"},
        MakeCase{"TwoDigitClass", "品川", "33", "さ", "1", "品川" + W + W + " 33  さ    1"},
        MakeCase{"EmptyPieces", "品川", "", "", "", "品川" + W + W + "     " + W + "     "},
        MakeCase{"NoPlatesIgnoresClassAndKana", "中古新規", "500", "さ", "77", "中古新規     " + W + "   77"},
        MakeCase{"NoPlatesSameAsEmptyClassAndKana", "中古新規", "", "", "77", "中古新規     " + W + "   77"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ConvertCase {
    const char* name;
    QString id;
    // Zero asks for the display form, any other value for the stored form.
    int flag;
    QString expected;
};

class RegNoConvert : public ::testing::TestWithParam<ConvertCase>
{
};

TEST_P(RegNoConvert, CutsFixedRanges)
{
    const ConvertCase& c = GetParam();
    EXPECT_EQ(RegNo_Convert(c.id, c.flag), c.expected);
}

// The display form holds the office at 0-3, class at 5-7, kana at 9 and serial at 11-14; the
// stored form puts the serial first and drops the separators. A character after the kana is
// ignored, and missing ranges come out empty: an empty ID still gets its three separators.
INSTANTIATE_TEST_SUITE_P(
    Forms, RegNoConvert,
    ::testing::Values(
        ConvertCase{"ToStored", "品川" + W + W + " 300 あ   12", 1, "  12品川" + W + W + "300あ"},
        ConvertCase{"ToStoredAnyNonZeroFlag", "品川" + W + W + " 500 さ 1234", -1,
                    "1234品川" + W + W + "500さ"},
        ConvertCase{"ToDisplay", "  12品川" + W + W + "300あ", 0, "品川" + W + W + " 300 あ   12"},
        ConvertCase{"VisitDigitIgnored", "  12品川" + W + W + "300あ3", 0, "品川" + W + W + " 300 あ   12"},
        ConvertCase{"EmptyToStored", "", 1, ""}, ConvertCase{"EmptyToDisplay", "", 0, "   "},
        ConvertCase{"ShortDisplayCutAtEnd", "品川" + W + W + " 30", 1, "品川" + W + W + "30"}),
    [](const auto& info) { return std::string(info.param.name); });

// Conversions one after another, both ways and in any order, each give the form its own ranges make: a
// display form whose separators are no blanks converts to the stored form of the one with blanks, and that
// stored form back to the display form with blanks, whichever was converted before it.
TEST(RegNoConvertInTurn, EachConversionGivesItsOwnFormWhateverCameBefore)
{
    // Same parts, other separators: the conversion skips those positions without reading them, so
    // the way back always yields blanks.
    const QString blanks = "品川" + W + W + " 300 あ   12", dashes = "品川" + W + W + "-300-あ-  12",
                  other = "足立" + W + W + " 500 さ 1234",
                  wide = "足立" + W + W + W + "500" + W + "さ" + W + "1234";
    const QString stored = "  12品川" + W + W + "300あ", otherStored = "1234足立" + W + W + "500さ";
    // The order is part of the test: the same stored text follows different sources, so a result
    // remembered from an earlier call would show up.
    const struct {
        QString id;
        int flag;
        QString expected;
    } steps[] = {
        {blanks, 1, stored},     {stored, 0, blanks},     {dashes, 1, stored},
        {stored, 0, blanks},     {other, 1, otherStored}, {stored, 0, blanks},
        {otherStored, 0, other}, {dashes, 1, stored},     {"  12品川" + W + W + "300あ", 0, blanks},
        {wide, 1, otherStored},  {otherStored, 0, other}, {other, 1, otherStored},
        {otherStored, 0, other}, {blanks, 1, stored},     {stored + "1", 0, blanks},
    };
    int n = 0;
    for (const auto& s : steps)
        EXPECT_EQ(RegNo_Convert(s.id, s.flag), s.expected) << "step " << n++;
}

TEST(CarIdParts, DropTheFillBlanksOfEachPart)
{
    using Parts = std::array<QString, 4>;
    // Padding is dropped on both sides, right of the office and left of the serial.
    EXPECT_EQ(CarID_Parts("品川" + W + W + " 300 あ   12"), (Parts{"品川", "300", "あ", "12"}));
    EXPECT_EQ(CarID_Parts("袖ヶ浦市 500 さ 1234"), (Parts{"袖ヶ浦市", "500", "さ", "1234"}));
    // No kana (a full-width blank) and a short ID give empty parts.
    EXPECT_EQ(CarID_Parts("品川" + W + W + "  30 " + W + "    1"), (Parts{"品川", "30", "", "1"}));
    // Ranges past the end give empty parts instead of failing.
    EXPECT_EQ(CarID_Parts("品川"), (Parts{"品川", "", "", ""}));
}

} // namespace
} // namespace lm
