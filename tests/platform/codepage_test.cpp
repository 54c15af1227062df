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
