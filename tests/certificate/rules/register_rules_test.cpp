// The issue register's plain rules: layout choice, parameters, defaults, checks, sheets, classes.
#include "certificate/register/register_rules.h"
#include "platform/codepage/codepage.h"
#include "print/layout_file.h"
#include "settings/paths.h"
#include "support/test_env.h"

namespace lm::test
{
namespace
{

using namespace certificate;

// One layout name with the standardForm setting and the choice expected from them. The scaling
// flag has no field here, as the test derives it from scaleX.
struct ChoiceCase {
    const char16_t* name;
    int standardForm;
    RegisterKind kind;
    const char16_t* file;
    float scaleX, scaleY;
    bool frame, shortRow;
};

TEST(RegisterRules, LayoutNameChoosesKindScaleAndRowFormat)
{
    // A standardForm of 1 overrides the name, so 様式3 ends up as the standard layout in the second
    // row. Forms 1 and 2 share the enlargement, but Form1 alone prints a frame. The short row
    // belongs to the standard layout and to Form6.
    const ChoiceCase cases[] = {
        {u"F-610", 0, RegisterKind::Standard, u"台帳(標準)", 1.0f, 1.0f, false, true},
        {u"台帳(様式3)", 1, RegisterKind::Standard, u"台帳(標準)", 1.0f, 1.0f, false, true},
        {u"台帳(様式1)", 0, RegisterKind::Form1, u"台帳(様式1)", 1.13f, 1.15f, true, false},
        {u"台帳(様式2)", 0, RegisterKind::Form2, u"台帳(様式2)", 1.13f, 1.15f, false, false},
        {u"台帳(様式3)", 0, RegisterKind::Form3, u"台帳(様式3)", 1.0f, 1.0f, false, false},
        {u"台帳(様式4)", 0, RegisterKind::Form4, u"台帳(様式4)", 1.0f, 1.0f, false, false},
        {u"台帳(様式5)", 0, RegisterKind::Form5, u"台帳(様式5)", 1.0f, 1.0f, false, false},
        {u"台帳(様式6)", 0, RegisterKind::Form6, u"台帳(様式6)", 1.0f, 1.0f, false, true},
        {u"台帳(様式7)", 0, RegisterKind::Form7, u"台帳(様式7)", 1.0f, 1.0f, false, false},
        {u"台帳(北海道)", 0, RegisterKind::Other, u"台帳(北海道)", 1.0f, 1.0f, false, false},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        const RegisterLayoutChoice r = RegisterLayout_Choose(QString::fromUtf16(c.name), c.standardForm);
        EXPECT_EQ(r.kind, c.kind);
        EXPECT_EQ(r.fileName, QString::fromUtf16(c.file));
        EXPECT_FLOAT_EQ(r.scaleX, c.scaleX);
        EXPECT_FLOAT_EQ(r.scaleY, c.scaleY);
        EXPECT_EQ(r.scaling, c.scaleX != 1.0f);
        EXPECT_EQ(r.framePrint, c.frame);
        EXPECT_EQ(r.shortRow, c.shortRow);
    }
}

class RegisterParamsTest : public TestEnv
{
protected:
    // Writes the text as a layout file in code page 932, loads it through the real loader and
    // reads the parameters from the result. Items are therefore written as name, size, x and y,
    // and the parameters borrow those numbers.
    RegisterParams load(const QString& text, bool scaled = false)
    {
        settings::paths().PosDir = tmp.path();
        writeFile(print::layoutFilePath(QStringLiteral("台帳")), cp932::encode(text));
        print::LoadedLayout& l = print::loadedLayout();
        // The scales have to be set before Layout_Load, because the loader applies them to the
        // positions as it reads them.
        l.LayoutScale = scaled ? 1.13f : 1.0f;
        l.LayoutScaleY = scaled ? 1.15f : 1.0f;
        print::Layout_Load(QStringLiteral("台帳"), scaled);
        return RegisterParams_Read(l);
    }
    void TearDown() override
    {
        // The loaded layout is shared state that outlives the test, so items and scales left in it
        // would reach the next one.
        print::loadedLayout().reset();
        TestEnv::TearDown();
    }
};

TEST_F(RegisterParamsTest, ParametersComeFromTheFirstItemsOfTheirNames)
{
    // 支庁情報1 gives rows per page, row pitch and registration split as 20, 10.5 and 8. The second
    // item of that name, with 30, 1 and 1, must be ignored. In 支庁情報2 the middle number is
    // NameLineLen, and 支庁情報3 starts with the chassis split.
    RegisterParams p = load(QStringLiteral("交付番号,10,20,40\r\n支庁情報1,20,10.5,8\r\n支庁情報2,1,12,1\r\n"
                                           "支庁情報3,7,2.5,0\r\n支庁情報1,30,1,1\r\n"));
    EXPECT_FALSE(p.oldFormat);
    EXPECT_EQ(p.RowsPerPage, 20);
    EXPECT_FLOAT_EQ(p.RowPitch, 10.5f);
    EXPECT_EQ(p.RegNoSplit, 8);
    EXPECT_EQ(p.NameSingleLine, 1);
    EXPECT_EQ(p.NameLineLen, 12);
    EXPECT_EQ(p.ChassisAlways, 1);
    EXPECT_EQ(p.ChassisSplit, 7);
    EXPECT_FLOAT_EQ(p.SheetLeftAdjust, 2.5f);
    EXPECT_EQ(p.ModelCodeLen, 12);

    // Without 支庁情報3 the split stays 10; a first item naming 旭川 cuts the model code to 8.
    p = load(QStringLiteral("旭川事務所,10,20,40\r\n支庁情報1,20,10,4\r\n支庁情報2,0,0,0\r\n"));
    EXPECT_EQ(p.ChassisSplit, 10);
    EXPECT_EQ(p.ModelCodeLen, 8);
    // Containing 旭川 is not enough: a first item that names 釧路 beside it keeps the full 12
    // characters.
    p = load(QStringLiteral("旭川・釧路,10,20,40\r\n支庁情報1,20,10,4\r\n支庁情報2,0,0,0\r\n"));
    EXPECT_EQ(p.ModelCodeLen, 12);

    // A layout without 支庁情報2 is of the old format.
    EXPECT_TRUE(load(QStringLiteral("交付番号,10,20,40\r\n支庁情報1,20,10,4\r\n")).oldFormat);
    // Scaled layouts give the values as loaded.
    p = load(QStringLiteral("支庁情報1,20,10.177,6.96\r\n支庁情報2,0,8.85,0\r\n"), true);
    EXPECT_NEAR(p.RowPitch, 11.5f, 0.001f);
    EXPECT_EQ(p.RegNoSplit, 8);
    EXPECT_EQ(p.NameLineLen, 10);
}

// The saved end of the last printing, the range of numbers now present and the start expected from
// both. The end number needs no field, as the test expects it to equal lastNo in every case.
struct DefaultsCase {
    int32_t savedLastNo;
    int savedRow;
    int32_t firstNo, lastNo;
    bool fromCertificate;
    int32_t start;
    int row;
};

TEST(RegisterRules, DefaultRangeAndStartRow)
{
    // Number and row are worked out separately. The number after the saved one is taken if it lies
    // within the range, otherwise the lowest. The row after the saved one is taken up to 20: 19
    // gives 20, while 20 and -1 both give 1.
    const DefaultsCase cases[] = {
        {0, 0, 101, 136, false, 101, 1},     // first use
        {120, 4, 101, 136, false, 121, 5},   // the next number, the row after the last one
        {136, 19, 101, 136, false, 101, 20}, // everything printed: from the lowest
        {200, 20, 101, 136, false, 101, 1},  // a full sheet: row 1
        {0, 0, 101, 101, false, 101, 1},     // one number
        {90, 3, 101, 101, false, 101, 4},    // one number left above the saved one
        {50, 3, 101, 136, false, 101, 4},    // the saved number was deleted: from the lowest
        {120, 4, 101, 136, true, 136, 5},    // from certificate printing: the newest
        {120, -1, 101, 136, false, 121, 1},
    };
    for (const DefaultsCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.savedLastNo << "/" << c.savedRow);
        const RegisterDefaults d =
            Register_Defaults(c.savedLastNo, c.savedRow, c.firstNo, c.lastNo, 20, c.fromCertificate);
        EXPECT_EQ(d.startNo, c.start);
        EXPECT_EQ(d.endNo, c.lastNo);
        EXPECT_EQ(d.startRow, c.row);
    }
}

// The contents of the input boxes, where nullopt stands for a box without a usable number, and the
// code expected: 0 start, 1 end, 2 row, -1 when nothing is wrong.
struct CheckCase {
    std::optional<int32_t> start, end;
    bool endEnabled;
    std::optional<int> row;
    int code;
};

TEST(RegisterRules, InputCheckNamesTheLastBoxAtFault)
{
    // When several boxes are wrong the later one wins, so an empty start and end with row 0 report
    // 2. A start above the end counts against the start, as 140 to 136 shows.
    const CheckCase cases[] = {
        {101, 136, true, 5, -1},
        {101, std::nullopt, false, 5, -1}, // one row: the end box is not looked at
        {std::nullopt, 136, true, 5, 0},
        {140, 136, true, 5, 0},
        {101, std::nullopt, true, 5, 1}, // start above an empty end, and the end empty: the end
        {0, 0, true, 5, 1},
        {101, 136, true, std::nullopt, 2},
        {std::nullopt, std::nullopt, true, 0, 2},
    };
    for (const CheckCase& c : cases)
        EXPECT_EQ(Register_InputCheck(c.start, c.end, c.endEnabled, c.row), c.code);
    EXPECT_EQ(Register_InputMessage(0), QStringLiteral("開始交付番号の指定が間違っています。"));
    EXPECT_EQ(Register_InputMessage(1), QStringLiteral("終了交付番号の指定が間違っています。"));
    EXPECT_EQ(Register_InputMessage(2), QStringLiteral("印字開始行の指定が間違っています。"));
}

TEST(RegisterRules, SheetsOfARange)
{
    // The rows skipped above the start row count as used. From 101 to 136 are 36 numbers, and with
    // 4 skipped rows they fill 40 rows, exactly two sheets; one number more needs a third. Zero
    // rows per page gives 0 instead of a division by zero.
    EXPECT_EQ(Register_SheetCount(101, 136, 5, 20), 2);
    EXPECT_EQ(Register_SheetCount(101, 137, 5, 20), 3);
    EXPECT_EQ(Register_SheetCount(101, 101, 1, 20), 1);
    EXPECT_EQ(Register_SheetCount(1, 40, 1, 20), 2);
    EXPECT_EQ(Register_SheetCount(1, 40, 1, 0), 0);
}

TEST(RegisterRules, ClassSlotsAndSheetCounts)
{
    // Indexed by vehicle class. Classes 7, 8 and 9 change places to slots 9, 10 and 8, and 10 to
    // 12 have no slot. No class leads to slot 7, which therefore stays at zero in the counts.
    const int slots[] = {0, 1, 2, 3, 4, 5, 6, 9, 10, 8, -1, -1, -1};
    for (int c = 0; c <= 12; ++c)
        EXPECT_EQ(Register_ClassSlot(c), slots[c]) << c;
    EXPECT_EQ(Register_ClassSlot(-1), -1);
    SheetCounts s;
    // The first argument is the vehicle class, the second whether a sticker was issued. Class 9 is
    // counted in slot 8. Class 12 has no slot and goes to unclassed, but its sticker still enters
    // the total, which makes 2.
    s.add(9, 1);
    s.add(9, 0);
    s.add(12, 1);
    EXPECT_EQ(s.certificates[8], 2);
    EXPECT_EQ(s.stickers[8], 1);
    EXPECT_EQ(s.unclassed, 1);
    EXPECT_EQ(s.stickerTotal, 2);
    EXPECT_EQ(s.certificates[7], 0);
}

struct MarkCase {
    int vehicleClass, use, cap1, cap2, gross1, load1;
    int mark;
};

TEST(RegisterRules, ClassMarkOfLayout7)
{
    // Classes such as 2, 4 and 7 to 9 lead to a mark directly, while rows of class 0 differ by
    // use, capacity and weight. A gross weight of 7999 with load 4999 gives 1, and 8000 gives 0.
    // For use 2 and 定員1 of 20, a 定員2 of 0 gives -1 and 29 gives 1.
    const MarkCase cases[] = {
        {2, 1, 5, 0, 1500, 0, 3},   {4, 1, 2, 0, 3000, 1000, 4},  {11, 0, 5, 0, 1000, 0, 4},
        {7, 5, 1, 0, 9000, 0, 8},   {8, 0, 4, 0, 1000, 0, 7},     {9, 6, 2, 0, 200, 0, 6},
        {0, 0, 5, 0, 1000, 0, 3},   {0, 2, 20, 0, 5000, 0, -1},   {0, 2, 20, 29, 5000, 0, 1},
        {1, 4, 30, 0, 9000, 0, 0},  {3, 2, 11, 29, 6000, 0, 1},   {0, 1, 3, 0, 7999, 4999, 1},
        {0, 1, 3, 0, 8000, 0, 0},   {10, 3, 3, 0, 5000, 6000, 0}, {12, 0, 5, 0, 1000, 0, -1},
        {-1, 0, 5, 0, 1000, 0, -1},
    };
    for (const MarkCase& c : cases) {
        HokenRec h;
        h.車種 = int16_t(c.vehicleClass);
        h.用途 = uint8_t(c.use);
        h.定員1 = int16_t(c.cap1);
        h.定員2 = int16_t(c.cap2);
        h.総重量1 = c.gross1;
        h.積載量1 = c.load1;
        EXPECT_EQ(Daicho_ClassMark(h), c.mark) << c.vehicleClass << " " << c.use << " " << c.cap1;
    }
}

TEST(RegisterRules, SubtotalRowsByLayout)
{
    SheetCounts c;
    // Slot 0 gets one certificate and one sticker, slot 6 one certificate, slot 8 two certificates
    // and one sticker. Class 12 adds one unclassified certificate.
    c.add(0, 1);
    c.add(6, 0);
    c.add(9, 1);
    c.add(9, 0);
    c.add(12, 0);
    // The standard layout: every slot as a two-character field 5 mm further right, 0 blank.
    RowTexts t = Register_SubtotalTexts(RegisterKind::Standard, c, true);
    // Two texts for the unclassified line, a certificate and a sticker text for each of 11 slots,
    // and the sticker total. Slot n thus starts at index 2 + 2n and is shifted by 5n: slot 8 by
    // 40.
    ASSERT_EQ(t.size(), 2 + 22 + 1);
    EXPECT_EQ(t[0], (RowText{QStringLiteral("車種不明表題"), QStringLiteral("車種不明"), 0, 0}));
    EXPECT_EQ(t[1], (RowText{QStringLiteral("車種不明台数"), QStringLiteral("計1台"), 1, 0}));
    EXPECT_EQ(t[2], (RowText{QStringLiteral("適合証小計"), QStringLiteral(" 1"), 1, 0}));
    EXPECT_EQ(t[3], (RowText{QStringLiteral("適合標章小計"), QStringLiteral(" 1"), 1, 0}));
    EXPECT_EQ(t[2 + 2 * 8], (RowText{QStringLiteral("適合証小計"), QStringLiteral(" 2"), 1, 40}));
    EXPECT_EQ(t[2 + 2 * 7], (RowText{QStringLiteral("適合証小計"), QStringLiteral("  "), 1, 35}));
    EXPECT_EQ(t.last(), (RowText{QStringLiteral("適合標章計"), QStringLiteral(" 2"), 1, 0}));
    // Without 事業所名 the unclassified line is left out.
    EXPECT_EQ(Register_SubtotalTexts(RegisterKind::Standard, c, false).size(), 23);

    t = Register_SubtotalTexts(RegisterKind::Form3, c, false);
    // Here the certificates come first and the stickers after them, not in pairs: index 9 is
    // already the first sticker item.
    ASSERT_EQ(t.size(), 19);
    EXPECT_EQ(t[6], (RowText{QStringLiteral("適合証小計(小二)"), QStringLiteral("2"), 1, 0}));
    EXPECT_EQ(t[9], (RowText{QStringLiteral("適合標章小計(普貨)"), QStringLiteral("1"), 1, 0}));

    t = Register_SubtotalTexts(RegisterKind::Form4, c, false);
    ASSERT_EQ(t.size(), 10);
    // Classes 6 and 9 share this item, so their one and two certificates add up to 3.
    EXPECT_EQ(t[8], (RowText{QStringLiteral("適合証小計(小特三二)"), QStringLiteral("3"), 1, 0}));

    t = Register_SubtotalTexts(RegisterKind::Form7, c, false);
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(t[0].item, QStringLiteral("適合標章計"));
}

} // namespace
} // namespace lm::test
