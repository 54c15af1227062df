#include "platform/codepage/codepage.h"

#include <gtest/gtest.h>

using namespace lm;

TEST(Cp932, EncodesHalfWidthKatakanaAndKanjiAsTheWindowsCodePage)
{
    EXPECT_EQ(cp932::encode("EMﾊﾟｽﾜｰﾄﾞ=あ").toHex(' '), "45 4d ca df bd dc b0 c4 de 3d 82 a0");
    // Microsoft's mappings that plain Shift-JIS lacks.
    EXPECT_EQ(cp932::encode("～－①").toHex(' '), "81 60 81 7c 87 40");
    EXPECT_EQ(cp932::decode(QByteArray::fromHex("8160817c8740")), "～－①");
}

TEST(Cp932, UnmappableCharactersAreReported)
{
    bool ok = true;
    EXPECT_EQ(cp932::encode("a😀b", &ok), "a?b");
    EXPECT_FALSE(ok);
}

TEST(Cp932, ByteLengthsAndCodes)
{
    EXPECT_EQ(cp932::byteLength("品川ｱA"), 6);
    EXPECT_EQ(cp932::charCode(QChar(u'あ')), 0x82A0);
    EXPECT_EQ(cp932::charCode(QChar(u'ｱ')), 0xB1);
    EXPECT_EQ(cp932::charOfCode(0x82A0), "あ");
    EXPECT_EQ(cp932::leftBytes("あいう", 5), "あい") << "a double-byte character is never cut";
}

TEST(Cp932, DecodeKeepsGoingPastInvalidBytes)
{
    EXPECT_EQ(cp932::decode(QByteArray::fromHex("41ff42")), QString("A") + QChar(0xFFFD) + "B");
}

TEST(Cp932, EveryCharacterConvertsAloneAsInAnyText)
{
    // Each lead byte with every trail byte, then alone; the single bytes: each character of the text
    // converts as it does on its own, also when a single byte and a byte pair end in the same byte.
    QByteArray all;
    QString expected;
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (lead > 0x9F && lead < 0xE0)
            continue;
        for (int trail = 0x40; trail <= 0xFC; ++trail) {
            const QByteArray pair{char(lead), char(trail)};
            all += pair;
            expected += cp932::decode(pair);
        }
    }
    for (int b = 0; b < 0x100; ++b) {
        if ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC))
            continue;
        all += char(b);
        expected += cp932::decode(QByteArray(1, char(b)));
    }
    EXPECT_EQ(cp932::decode(all), expected);
    EXPECT_EQ(cp932::decode(QByteArray::fromHex("82a0b1")), "あｱ");
    EXPECT_EQ(cp932::decode(QByteArray::fromHex("82")), QString(QChar(0xFFFD))) << "a lead byte at the end";
    // Encoding back: every character of the round trip as alone.
    EXPECT_EQ(cp932::encode(cp932::decode(QByteArray::fromHex("82a0b1414160"))).toHex(' '),
              "82 a0 b1 41 41 60");
}

TEST(Cp932, AWriterThatMustNotChangeTheTextGetsNothingForACharacterCp932Lacks)
{
    EXPECT_EQ(cp932::encodeExact(QStringLiteral("吉田　太郎")), cp932::encode(QStringLiteral("吉田　太郎")));
    for (const QString& text : {QStringLiteral("𠮷田　太郎"), QStringLiteral("Año"), QStringLiteral("😀")})
        EXPECT_FALSE(cp932::encodeExact(text).has_value()) << text.toStdString();
    EXPECT_EQ(cp932::unencodable(QStringLiteral("田𠮷ñ")), QStringLiteral("𠮷"))
        << "the whole surrogate pair";
    EXPECT_EQ(cp932::unencodable(QStringLiteral("田中")), QString());
    EXPECT_EQ(cp932::leftBytes(QStringLiteral("𠮷田"), 1), QStringLiteral("𠮷")) << "never half a pair";
}

TEST(Cp932, AFixedFieldHoldsWholeCharactersPaddedWithBlanks)
{
    struct Case {
        QString text;
        int width;
        QByteArray bytes;
    };
    const Case cases[] = {
        {QStringLiteral("AB"), 4, "AB  "},
        // 品 fits, 川 would be cut in half: a blank stands in its place.
        {QStringLiteral("品川"), 3, "\x95\x69 "},
        {QStringLiteral("A品川"), 4, "A\x95\x69 "},
        {QStringLiteral("ABCDE"), 4, "ABCD"},
        {QString(), 2, "  "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp932::fixedField(c.text, c.width), c.bytes) << c.text.toStdString();
    EXPECT_FALSE(cp932::fixedField(QStringLiteral("𠮷"), 4).has_value());
    EXPECT_EQ(cp932::wholeBytes(QByteArray("A\x95\x69", 3), 2), 1);
}

TEST(Cp932, ALogWritesACharacterCp932LacksAsItsCodePoint)
{
    EXPECT_EQ(cp932::encodeEscaped(QStringLiteral("田𠮷é")),
              cp932::encode(QStringLiteral("田")) + "&#x20BB7;&#xE9;");
    EXPECT_EQ(cp932::encodeEscaped(QStringLiteral("ABC")), QByteArray("ABC"));
}

// The converter takes nine characters CP932 lacks by best fit, as the bytes of others: those are
// characters CP932 lacks, and the entry's held form is the character the bytes read back as.
TEST(Cp932, ACharacterWhoseBytesReadBackAsAnotherIsOneCp932Lacks)
{
    const struct {
        char16_t typed;
        char16_t held;
    } cases[] = {{u'\u00A2', u'\uFFE0'}, {u'\u00A3', u'\uFFE1'}, {u'\u00A5', u'\uFFE5'},
                 {u'\u00AC', u'\uFFE2'}, {u'\u2014', u'\u2015'}, {u'\u2016', u'\u2225'},
                 {u'\u203E', u'\uFFE3'}, {u'\u2212', u'\uFF0D'}, {u'\u301C', u'\uFF5E'}};
    for (const auto& c : cases) {
        const QString typed = QStringLiteral("年末") + QChar(c.typed) + QStringLiteral("年始");
        const QString held = QStringLiteral("年末") + QChar(c.held) + QStringLiteral("年始");
        EXPECT_EQ(cp932::unencodable(typed), QString(QChar(c.typed))) << int(c.typed);
        EXPECT_FALSE(cp932::encodeExact(typed).has_value()) << int(c.typed);
        bool ok = true;
        cp932::encode(typed, &ok);
        EXPECT_FALSE(ok) << int(c.typed);
        EXPECT_EQ(cp932::heldForm(typed), held) << int(c.typed);
        // The held form is written and reads back as it is.
        const std::optional<QByteArray> bytes = cp932::encodeExact(held);
        ASSERT_TRUE(bytes.has_value()) << int(c.held);
        EXPECT_EQ(cp932::decode(*bytes), held) << int(c.held);
    }
    EXPECT_EQ(cp932::heldForm(QStringLiteral("A\\B~～")), QStringLiteral("A\\B~～")) << "the rest stays";
    // Every character the code page's bytes read as is one it holds: none is refused.
    QString every;
    for (int code = 0; code < 0x10000; ++code)
        if (code < 0x100 || (code >> 8 >= 0x81 && code >> 8 <= 0xFC && (code & 0xFF) >= 0x40))
            every += cp932::charOfCode(code);
    every.remove(QChar(0xFFFD));
    EXPECT_EQ(cp932::unencodable(every), QString());
}
