/*
 * Checks how work and parts lines are packed, three to a group, into the code, action and text
 * columns of a database row, and how they are read back. Each test fills a record through setWork
 * or setPart or hands over stored columns directly, then calls packGroup, unpackGroup or
 * firstMisfit. Packing closes the gaps left by lines that are not stored, so a round trip can
 * return a line at a lower index. The last suites cover values the fixed widths cannot hold and
 * stored columns that must raise an error.
 */
#include "store/line_layout.h"

#include "platform/vb/vb.h"

#include <gtest/gtest.h>

namespace lm
{
namespace
{

using lines::GroupColumns;

// One line is spread over four parallel arrays, so all four are written at the same index; the
// other lines of the record stay as they were.
void setWork(SagyoRec& r, int i, const QString& kubun, const QString& code, const QString& action,
             const QString& name)
{
    r.区分[i] = kubun;
    r.コード[i] = code;
    r.処置[i] = action;
    r.指示名[i] = name;
}

void setPart(BuhinRec& r, int i, const QString& kubun, const QString& code, float qty, const QString& name)
{
    r.区分[i] = kubun;
    r.コード[i] = code;
    r.数量[i] = qty;
    r.部品名[i] = name;
}

// Fills a code up to its 15 characters: "C01" needs 12 spaces, "B1" needs 13.
const QString Pad(int n)
{
    return QString(n, QLatin1Char(' '));
}

TEST(WorkLineLayout, GroupPacksPresentLinesAndReadsBackSqueezed)
{
    SagyoRec rec;
    // Group 1 of table 2: lines 33, 34, 35. Line 34 has no name, so it is not stored.
    setWork(rec, 33, "A", "C01", "", " オイル交換 ");
    setWork(rec, 34, "B", "C02", "X", "  ");
    setWork(rec, 35, "", "LONGCODE1234567", "Y", "点検");

    const GroupColumns cols = lines::packGroup(rec, 2, 1);
    EXPECT_EQ(cols.codes.toString(), "AC01" + Pad(12) + " LONGCODE1234567");
    EXPECT_EQ(cols.actions.toString(), " Y");
    EXPECT_EQ(cols.texts.toString(), " オイル交換 ^点検^");
    EXPECT_EQ(rec.処置[33], " "); // a blank action of a stored line becomes one space
    EXPECT_EQ(rec.処置[34], "X"); // lines not stored keep their values

    SagyoRec back;
    lines::unpackGroup(back, 2, 1, cols);
    EXPECT_EQ(back.区分[33], "A");
    EXPECT_EQ(back.コード[33], "C01" + Pad(12));
    EXPECT_EQ(back.処置[33], " ");
    EXPECT_EQ(back.指示名[33], " オイル交換 ");
    EXPECT_EQ(back.区分[34], " ");
    EXPECT_EQ(back.コード[34], "LONGCODE1234567");
    EXPECT_EQ(back.処置[34], "Y");
    EXPECT_EQ(back.指示名[34], "点検");
    EXPECT_TRUE(back.コード[35].isEmpty());
    EXPECT_TRUE(back.指示名[35].isEmpty());
}

TEST(WorkLineLayout, EmptyGroupGivesEmptyColumns)
{
    SagyoRec rec;
    // A name alone does not make a line present; without a code it is left out of all three
    // columns.
    setWork(rec, 0, "A", "", "", "名前だけ");
    const GroupColumns cols = lines::packGroup(rec, 1, 0);
    EXPECT_EQ(cols.codes.toString(), "");
    EXPECT_EQ(cols.actions.toString(), "");
    EXPECT_EQ(cols.texts.toString(), "");
}

TEST(PartLineLayout, QuantityAsFourCharactersAndNameTrimmed)
{
    BuhinRec rec;
    setPart(rec, 0, "P", "B1", 2.0f, "  ワイパー ");
    setPart(rec, 1, "", "B2", 12.34f, "ゴム");
    const GroupColumns cols = lines::packGroup(rec, 1, 0);
    EXPECT_EQ(cols.codes.toString(), "PB1" + Pad(13) + " B2" + Pad(13));
    // Quantities have no separator, so each must fill exactly four characters: 2.0 gives "02.0"
    // and 12.34 gives "12.3", losing the hundredths.
    EXPECT_EQ(cols.actions.toString(), "02.012.3");
    EXPECT_EQ(cols.texts.toString(), "ワイパー^ゴム^");

    BuhinRec back;
    lines::unpackGroup(back, 1, 0, cols);
    EXPECT_FLOAT_EQ(back.数量[0], 2.0f);
    EXPECT_FLOAT_EQ(back.数量[1], 12.3f);
    EXPECT_EQ(back.コード[1], "B2" + Pad(13));
    EXPECT_EQ(back.部品名[0], "ワイパー");
}

TEST(PartLineLayout, ShortSlotCodesDifferBetweenTwins)
{
    // A slot shorter than 16 characters: work lines take its last 15, parts lines characters 2 to 16.
    const GroupColumns cols{QStringLiteral("AB12"), QStringLiteral("X"), QStringLiteral("n^")};
    SagyoRec work;
    lines::unpackGroup(work, 1, 0, cols);
    EXPECT_EQ(work.コード[0], "AB12");
    BuhinRec part;
    // The quantity column is replaced because "X" is no number and would make the parts read
    // throw.
    lines::unpackGroup(part, 1, 0, GroupColumns{cols.codes, QStringLiteral("01.0"), cols.texts});
    EXPECT_EQ(part.コード[0], "B12");
}

struct MisfitCase {
    const char* name;
    QString kubun, code, action, text;
    QString field; // "" when the line fits
};

class WorkMisfit : public ::testing::TestWithParam<MisfitCase>
{
};

TEST_P(WorkMisfit, RefusesWhatTheLayoutCannotHold)
{
    const MisfitCase& c = GetParam();
    SagyoRec rec;
    setWork(rec, 0, "A", "OK", "1", "fine");
    setWork(rec, 77, c.kubun, c.code, c.action, c.text);
    const lines::Misfit m = lines::firstMisfit(rec);
    EXPECT_EQ(m.line, c.field.isEmpty() ? -1 : 77);
    EXPECT_EQ(m.field, c.field);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WorkMisfit,
    ::testing::Values(MisfitCase{"Fits", "A", "123456789012345", "1", "name", ""},
                      MisfitCase{"CaretInNameIsStoredWide", "A", "C", "1", "a^b", ""},
                      MisfitCase{"CodeOver15", "A", "1234567890123456", "1", "n", "コード"},
                      MisfitCase{"TwoCharKubun", "AB", "C", "1", "n", "区分"},
                      MisfitCase{"TwoCharAction", "A", "C", "12", "n", "処置"},
                      MisfitCase{"BlankActionOfAnyLengthBecomesSpace", "A", "C", "   ", "n", ""},
                      MisfitCase{"LineNotStoredIsNotChecked", "AB", "1234567890123456", "12", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct QuantityCase {
    const char* name;
    float qty;
    bool fits;
};

class PartQuantity : public ::testing::TestWithParam<QuantityCase>
{
};

// The limit applies to the rounded text: 99.94 becomes "99.9" and fits, while 99.96 becomes
// "100.0", which is five characters.
TEST_P(PartQuantity, MustFitFourCharacters)
{
    BuhinRec rec;
    setPart(rec, 5, "A", "C", GetParam().qty, "n");
    EXPECT_EQ(lines::firstMisfit(rec).line, GetParam().fits ? -1 : 5);
}

INSTANTIATE_TEST_SUITE_P(Cases, PartQuantity,
                         ::testing::Values(QuantityCase{"Zero", 0.0f, true}, QuantityCase{"Max", 99.9f, true},
                                           QuantityCase{"RoundsDownToMax", 99.94f, true},
                                           QuantityCase{"RoundsUpToHundred", 99.96f, false},
                                           QuantityCase{"Hundred", 100.0f, false},
                                           QuantityCase{"Negative", -1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BrokenCase {
    const char* name;
    GroupColumns columns;
};

// Every case has a code slot, so a line is present, and spoils just one of the other two columns.
class BrokenStoredGroup : public ::testing::TestWithParam<BrokenCase>
{
};

TEST_P(BrokenStoredGroup, ThrowsInsteadOfMisreading)
{
    BuhinRec rec;
    EXPECT_THROW(lines::unpackGroup(rec, 1, 0, GetParam().columns), vb::VbError);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenStoredGroup,
    ::testing::Values(BrokenCase{"TextWithoutCaret",
                                 {QStringLiteral("AC1"), QStringLiteral("01.0"), QStringLiteral("x")}},
                      BrokenCase{"NullText", {QStringLiteral("AC1"), QStringLiteral("01.0"), QVariant()}},
                      BrokenCase{"NullQuantity", {QStringLiteral("AC1"), QVariant(), QStringLiteral("x^")}},
                      BrokenCase{"QuantityNotANumber",
                                 {QStringLiteral("AC1"), QStringLiteral("ab"), QStringLiteral("x^")}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lm
