#include "base/text_helpers.h"

#include "base/base_options.h"
#include "platform/codepage/codepage.h"
#include "platform/vb/vb.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "support/vb_error.h"

using namespace lm;

namespace
{

IndexedBytes bytesFrom1(std::initializer_list<int> values)
{
    QByteArray data;
    for (int v : values)
        data.append(char(v));
    return IndexedBytes(data, 1);
}

class TextHelpersTest : public test::TestEnv
{
protected:
    void TearDown() override
    {
        baseOptions().reset();
        test::TestEnv::TearDown();
    }
};

// ---- byte fields ------------------------------------------------------------------------------------------

TEST_F(TextHelpersTest, MixedFieldDecodesSingleDoubleAndSkipsControls)
{
    const FieldText r = Bytes_ToText(bytesFrom1({0x41, 0x82, 0xA0, 0xB1, 0x0D}), 1, 5);
    EXPECT_EQ(r.text, QStringLiteral("Aあｱ"));
    EXPECT_FALSE(r.cutCharacter);
    const FieldText skipped =
        Bytes_ToText(bytesFrom1({0x00, 0x31, 0x7F, 0x80, 0x32, 0xFD, 0xFE, 0xFF, 0x33}), 1, 9);
    EXPECT_EQ(skipped.text, QStringLiteral("123"));
}

TEST_F(TextHelpersTest, CutDoubleByteBecomesBlankWithoutReadingPastTheField)
{
    // The array ends with the field: reading the byte after it would raise a subscript error.
    const FieldText r = Bytes_ToText(bytesFrom1({0x41, 0x42, 0x82}), 1, 3);
    EXPECT_EQ(r.text, QStringLiteral("AB "));
    EXPECT_TRUE(r.cutCharacter);

    // The test is on the field's last position: a field at 11, 4 long, with a first byte at 14.
    QByteArray data(20, 'x');
    data.replace(10, 5, QByteArray("XYZ\x82\xA0"));
    const FieldText cut = Bytes_ToText(IndexedBytes(data, 1), 11, 4);
    EXPECT_EQ(cut.text, QStringLiteral("XYZ "));
    EXPECT_TRUE(cut.cutCharacter);
    const FieldText whole = Bytes_ToText(IndexedBytes(data, 1), 12, 4);
    EXPECT_EQ(whole.text, QStringLiteral("YZあ"));
    EXPECT_FALSE(whole.cutCharacter);
}

TEST_F(TextHelpersTest, CutCharacterWarningIsTheCallersAndShowsTheFixedTexts)
{
    test::ScriptedPrompter prompter;
    Bytes_ToText(bytesFrom1({0x82}), 1, 1);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the parser never opens a message";
    warnCutDoubleByte();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("漢字混じり文字データ変換"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("住所データなどが部分的に文字化けする可能性があります｡\r\n"
                                                   "区切り位置にまたがる全角文字を半角の空白へ置換します｡"));
    EXPECT_EQ(prompter.last().icon, IconExclamation);
}

TEST_F(TextHelpersTest, TextToBytesStoresCp932AndReportsAFieldThatDoesNotFit)
{
    IndexedBytes frame(QByteArray(4, '\0'), 1);
    EXPECT_TRUE(Text_ToBytes(frame, 1, QStringLiteral("Aあ")));
    EXPECT_EQ(frame.data.left(3), QByteArray("\x41\x82\xA0"));

    IndexedBytes small(QByteArray(2, '\0'), 1);
    EXPECT_FALSE(Text_ToBytes(small, 1, QStringLiteral("Aあ")));
    EXPECT_EQ(small.data, QByteArray(2, '\0'))
        << "a text that does not fit stores nothing, not half a character";

    IndexedBytes zeroBased(QByteArray(3, '\0'), 0);
    EXPECT_TRUE(Text_ToBytes(zeroBased, 1, QStringLiteral("ｱA")));
    EXPECT_EQ(zeroBased.data, QByteArray("\0\xB1"
                                         "A",
                                         3));
    for (const QString& text : {QStringLiteral("ｱ€"), QStringLiteral("𠮷")}) {
        IndexedBytes field(QByteArray(4, '\0'), 0);
        EXPECT_FALSE(Text_ToBytes(field, 0, text)) << text.toStdString();
        EXPECT_EQ(field.data, QByteArray(4, '\0')) << "a character without a CP932 form is never stored as ?";
    }
}

TEST_F(TextHelpersTest, CharactersAreWholeCodePointsWithTheirCombiningMarks)
{
    struct Case {
        QString text;
        QStringList characters;
    };
    const QChar combiningVoiced(0x3099), variation(0xFE00);
    const Case cases[] = {
        {QStringLiteral("𠮷田太郎"),
         {QStringLiteral("𠮷"), QStringLiteral("田"), QStringLiteral("太"), QStringLiteral("郎")}},
        {QStringLiteral("か") + combiningVoiced + QStringLiteral("A"),
         {QStringLiteral("か") + combiningVoiced, QStringLiteral("A")}},
        {QStringLiteral("葛") + variation, {QStringLiteral("葛") + variation}},
        // The half-width voiced mark is a character of its own, as the sheets take it.
        {QStringLiteral("ｶﾞ"), {QStringLiteral("ｶ"), QStringLiteral("ﾞ")}},
        {QString(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text_Characters(c.text), c.characters) << c.text.toStdString();
    EXPECT_EQ(Text_CharacterBoxes(QStringLiteral("𠮷田"), 3),
              (QStringList{QStringLiteral("𠮷"), QStringLiteral("田"), QStringLiteral(" ")}));
    EXPECT_EQ(Text_CharacterBoxes(QStringLiteral("𠮷田"), 1), QStringList{QStringLiteral("𠮷")});
    EXPECT_TRUE(Text_InsideCharacter(QStringLiteral("𠮷"), 1));
    EXPECT_FALSE(Text_InsideCharacter(QStringLiteral("𠮷"), 0));
}

TEST_F(TextHelpersTest, TextSurvivesABytesRoundTrip)
{
    const QString text = QStringLiteral("Aあｱ漢字 1ｰﾊﾟ");
    IndexedBytes frame(QByteArray(cp932::byteLength(text), '\0'), 1);
    ASSERT_TRUE(Text_ToBytes(frame, 1, text));
    EXPECT_EQ(Bytes_ToText(frame, 1, int16_t(frame.data.size())).text, text);
}

TEST_F(TextHelpersTest, WideAndAnsiFields)
{
    const QByteArray wide = cp932::encode(QStringLiteral("漢字かな"));
    EXPECT_EQ(Bytes_ToWideText(IndexedBytes(wide, 1), 3, 4), QStringLiteral("字か"));

    const IndexedBytes ansi = bytesFrom1({0x41, 0x42, 0xFF, 0x43});
    EXPECT_EQ(Bytes_ToAnsiText(ansi, 1, 4, false), QStringLiteral("AB"));
    const QString kept = Bytes_ToAnsiText(ansi, 1, 4, true);
    EXPECT_EQ(kept.size(), 4);
    EXPECT_EQ(kept.right(1), QStringLiteral("C"));
    EXPECT_EQ(Bytes_ToAnsiText(bytesFrom1({0xB1, 0xB2}), 1, 2, false), QStringLiteral("ｱｲ"));
}

TEST_F(TextHelpersTest, PositionsOutsideTheArrayReachTheCaller)
{
    const IndexedBytes frame = bytesFrom1({0x41, 0x42});
    EXPECT_EQ(test::vbErrorOf([&] { Bytes_ToText(frame, 2, 2); }), vb::ErrSubscriptOutOfRange);
    EXPECT_EQ(test::vbErrorOf([&] { Bytes_ToText(frame, 0, 1); }), vb::ErrSubscriptOutOfRange);
    EXPECT_EQ(test::vbErrorOf([&] { Bytes_ToAnsiText(frame, 1, 3, true); }), vb::ErrSubscriptOutOfRange);
}

TEST_F(TextHelpersTest, SjisCodeAndItsBytes)
{
    const int16_t code = Bytes_ToSjisCode(0x82, 0xA0);
    EXPECT_EQ(code, int16_t(-32096));
    EXPECT_EQ(HiByte(code), 0x82);
    EXPECT_EQ(LoByte(code), 0xA0);
    EXPECT_EQ(HiByte(0x41), 0);
    EXPECT_EQ(LoByte(0x41), 0x41);
    EXPECT_EQ(HiByte(Bytes_ToSjisCode(0x7F, 0xFF)), 0x7F);
}

// ---- text
// -----------------------------------------------------------------------------------------------------

TEST_F(TextHelpersTest, SplitLinesFillsUpToTheUpperBound)
{
    QStringList lines{QStringLiteral("old0"), QStringLiteral("old1"), QStringLiteral("keep")};
    Text_SplitLines(lines, QStringLiteral("one\r\ntwo\r\nthree"));
    EXPECT_EQ(lines, (QStringList{QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("keep")}));

    QStringList cleared{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    Text_SplitLines(cleared, QString());
    EXPECT_EQ(cleared, (QStringList{QString(), QString(), QStringLiteral("z")}));

    QStringList blankLine{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"), QString()};
    Text_SplitLines(blankLine, QStringLiteral("a\r\n\r\nc"));
    EXPECT_EQ(blankLine, (QStringList{QStringLiteral("a"), QString(), QStringLiteral("c"), QString()}));
}

TEST_F(TextHelpersTest, JoinLinesKeepsInnerEmptyLinesButNothingAfterTheLastFilled)
{
    const QStringList lines{QStringLiteral("a"), QString(), QStringLiteral("NotFound"), QStringLiteral("b"),
                            QString()};
    EXPECT_EQ(Text_JoinLines(lines, 5), QStringLiteral("a\r\n\r\n\r\nb"));
    EXPECT_EQ(Text_JoinLines(lines, 5, 3), QStringLiteral("\r\nb"));
    EXPECT_EQ(Text_JoinLines(lines, 3), QStringLiteral("a"));
    EXPECT_EQ(test::vbErrorOf([&] { Text_JoinLines(lines, 6); }), vb::ErrSubscriptOutOfRange);
}

TEST_F(TextHelpersTest, SmallTextOperations)
{
    EXPECT_EQ(Text_Repeat(3, QStringLiteral("ab")), QStringLiteral("ababab"));
    EXPECT_EQ(Text_Repeat(0, QStringLiteral("ab")), QString());
    EXPECT_EQ(Text_Repeat(-2, QStringLiteral("ab")), QString());
    EXPECT_TRUE(Text_HasAnyChar(QStringLiteral("abc"), QStringLiteral("xyc")));
    EXPECT_FALSE(Text_HasAnyChar(QStringLiteral("abc"), QStringLiteral("xyz")));
    EXPECT_FALSE(Text_HasAnyChar(QStringLiteral("abc"), QString()));
    EXPECT_EQ(Text_StrConv(QStringLiteral("ｶﾞｯｺｳ"), vb::vbWide, vb::vbHiragana), QStringLiteral("がっこう"));
    EXPECT_EQ(Text_SqueezeBlanks(QStringLiteral(" 　a  　b 　 ")), QStringLiteral("a b"));
    EXPECT_EQ(Text_SqueezeBlanks(QStringLiteral("a　 b")), QStringLiteral("a　b"));
    for (const auto& [in, out] : {std::pair{u"山田 太郎", u"山田 太郎"},
                                  {u"山田　太郎", u"山田　太郎"},
                                  {u" 山田", u"山田"},
                                  {u"山田　", u"山田"},
                                  {u"山  田", u"山 田"},
                                  {u"山　　田", u"山　田"},
                                  {u"山\t\t田", u"山\t\t田"},
                                  {u"", u""}})
        EXPECT_EQ(Text_SqueezeBlanks(QString::fromUtf16(in)), QString::fromUtf16(out))
            << QString::fromUtf16(in).toStdString();
    EXPECT_EQ(Text_RemoveDigits(QStringLiteral("imText12")), QStringLiteral("imText"));
    EXPECT_EQ(Text_RemoveDigits(QStringLiteral(" cmd 3 ")), QStringLiteral("cmd"));
    EXPECT_EQ(Text_KeepAlnum(QStringLiteral("ab-1 c_2!ｱＡ")), QStringLiteral("ab-1 c2"));
}

TEST_F(TextHelpersTest, StripLeadingZerosChangesTheCallersText)
{
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c : {Case{"00120", "120"}, {"000", "   "}, {"0 12 ", "12"}, {"12", "12"}, {"", ""}}) {
        QString text = QString::fromUtf8(c.in);
        const QString result = Text_StripLeadingZeros(text);
        EXPECT_EQ(result, QString::fromUtf8(c.out)) << c.in;
        EXPECT_EQ(text, result) << c.in;
    }
}

TEST_F(TextHelpersTest, JapaneseFontNames)
{
    struct Case {
        const char* name;
        bool japanese;
    };
    for (const Case& c : {Case{"ＭＳ ゴシック", true},
                          {"IPAexGothic", false},
                          {"Arial Black", false},
                          {"ＭＳ　Ｐ", false},
                          {"@ＭＳ ゴシック", false},
                          {"Font_1.2-x", false},
                          {"Ｔｉｍｅｓ", false},
                          {"Noto+Sans", true}}) {
        EXPECT_EQ(FontName_IsJapanese(QString::fromUtf8(c.name)), c.japanese) << c.name;
    }
}

TEST_F(TextHelpersTest, VehicleIdRearrangesBothWays)
{
    const QString display = QStringLiteral("品川   500 あ 1234");
    ASSERT_EQ(display.size(), 15);
    const QString classFirst = FixedField_Rearrange(display, false);
    EXPECT_EQ(classFirst, QStringLiteral("500 品川   あ 1234"));
    EXPECT_EQ(FixedField_Rearrange(classFirst, true), display);
}

TEST_F(TextHelpersTest, StampText)
{
    EXPECT_EQ(Stamp14_ToText(QStringLiteral("20240102030405")), QStringLiteral("2024/01/02 03:04:05"));
    EXPECT_EQ(Stamp14_ToText(QStringLiteral("202401020304")), QString());
}

// ---- numbers
// --------------------------------------------------------------------------------------------------

TEST_F(TextHelpersTest, DigitChecksTrimTheCallersText)
{
    QString text = QStringLiteral(" 12 ");
    EXPECT_FALSE(Digits_Check(text, 3));
    EXPECT_EQ(text, QStringLiteral("12"));
    text = QStringLiteral(" 12 ");
    EXPECT_TRUE(Digits_Check(text, 2));
    QString anything = QStringLiteral("x");
    EXPECT_TRUE(Digits_Check(anything, 0));
    QString fullWidth = QStringLiteral("１２");
    EXPECT_FALSE(Digits_Check(fullWidth, 2)) << "only half-width digits count";

    struct Case {
        const char* text;
        int length;
        int result;
    };
    for (const Case& c :
         {Case{"", 3, 0}, {" 　", 3, 0}, {"123", 3, 2}, {"1234", 3, 2}, {"12", 3, 1}, {"1a3", 3, 1}})
        EXPECT_EQ(NumText_Check(QString::fromUtf8(c.text), int16_t(c.length)), c.result) << c.text;
}

TEST_F(TextHelpersTest, PostalCodes)
{
    struct Case {
        const char* code;
        bool ok;
    };
    for (const Case& c : {Case{"", true},
                          {"123", true},
                          {"123-45", true},
                          {"123-4567", true},
                          {"１２３－４５６７", true},
                          {"1234567", false},
                          {"12-34567", false},
                          {"12a", false},
                          {"123-45a7", false},
                          {"1234", false}}) {
        EXPECT_EQ(PostCode_Check(QString::fromUtf8(c.code)), c.ok) << c.code;
    }
}

TEST_F(TextHelpersTest, FixedNumberPatterns)
{
    struct Case {
        int index;
        double value;
        const char* out;
    };
    for (const Case& c : {Case{0, 1234.5, "1235"},
                          {1, 12.34, "12.3"},
                          {2, 1.005, "1.01"},
                          {3, 42, " 42 "},
                          {4, 42, "(42)"},
                          {5, 1234567, "1,234,567"},
                          {6, 12.5, "12.5"},
                          {8, 7.5, "8"},
                          {9, 0.25, "0.3"},
                          {10, 1.2345, "1.235"},
                          {11, 0, "0.00"},
                          {12, 2.5, "2.500"}}) {
        EXPECT_EQ(FormatPattern(int16_t(c.index), c.value), QString::fromUtf8(c.out)) << c.index;
    }
    EXPECT_EQ(FormatPattern(7, 1.2345), QStringLiteral("1.23"));
    baseOptions().BrakeNDecimals = 1;
    EXPECT_EQ(FormatPattern(7, 1.2345), QStringLiteral("1.235"));
    EXPECT_EQ(test::vbErrorOf([] { FormatPattern(13, 1); }), vb::ErrSubscriptOutOfRange);
}

TEST_F(TextHelpersTest, FilledVisitDatesCountUpToTheFirstEmpty)
{
    const double d = vb::toSerial(QDate(2024, 6, 3));
    EXPECT_EQ(CountFilled5({0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(CountFilled5({0, d, d, 0, 0, 0}), 2);
    EXPECT_EQ(CountFilled5({0, d, d, 0, d, 0}), 2);
    EXPECT_EQ(CountFilled5({d, d, d, d, d, d}), 5);
    EXPECT_EQ(CountFilled5({d, 0, d, d, d, d}), 0) << "element 0 is not a visit";
}

} // namespace

// A code-list tag's code: its first five characters read as Val reads them; what no code can be is 0, never
// a wrapped integer.
TEST(CodeTagCode, TheFirstFiveCharactersOrNothing)
{
    const struct {
        const char* tag;
        int code;
    } cases[] = {{"", 0},    {"12", 12}, {"00042ﾀｲﾔ", 42}, {"99999", 99999}, {"123456", 12345},
                 {"abc", 0}, {"-3", 0},  {"9e999", 0},     {"1e9", 0},       {"7 ｼｮｳﾖｳ", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(CodeTag_Code(QString::fromUtf8(c.tag)), c.code) << c.tag;
}
