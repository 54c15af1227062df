// The decoding of stored texts against Qt's own: every sequence of up to three bytes, at every place of
// the decoder's blocks, among ASCII and among kana and kanji, and mixtures of every kind of character and
// of bytes that are no UTF-8; decoded into new room and into the room a text already holds. And the
// comparison of a stored text with a text against Qt's encoding of it.
#include "platform/dao/utf8_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <random>

using namespace lm;

namespace lm::test
{
namespace
{

using dao::detail::assignUtf8;
using dao::detail::utf8Text;

// What Qt decodes, and what the decoder gives both ways (into new room, and into the room of a text of
// its own large enough for any of the cases), agree: the same characters and the same nullness.
// The UTF-16 units of a text in hex, for a failure's message.
QByteArray units(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2).toHex(' ');
}

// What Qt decodes, and what the decoder gives both ways (into new room, and into the room of a text of
// its own large enough for any of the cases), agree: the same characters and the same nullness.
::testing::AssertionResult decodesAsQt(const QByteArray& bytes)
{
    const QString qt = QString::fromUtf8(bytes.constData(), bytes.size());
    const QString made = utf8Text(bytes.constData(), bytes.size());
    QString reused;
    reused.reserve(512);
    assignUtf8(reused, bytes.constData(), bytes.size());
    QString fresh;
    assignUtf8(fresh, bytes.constData(), bytes.size());
    for (const QString* got : std::initializer_list<const QString*>{&made, &reused, &fresh})
        if (*got != qt || got->isNull() != qt.isNull())
            return ::testing::AssertionFailure()
                   << bytes.toHex(' ').constData() << ": Qt " << units(qt).constData() << ", decoded "
                   << units(*got).constData();
    return ::testing::AssertionSuccess();
}

TEST(Utf8Text, NullAndEmptyBytesGiveANullAndAnEmptyText)
{
    EXPECT_TRUE(utf8Text(nullptr, 0).isNull());
    EXPECT_FALSE(utf8Text("", 0).isNull());
    EXPECT_TRUE(utf8Text("", 0).isEmpty());
    QString member = QStringLiteral("前の値");
    assignUtf8(member, nullptr, 0);
    EXPECT_TRUE(member.isNull());
    member = QStringLiteral("前の値");
    assignUtf8(member, "", 0);
    EXPECT_FALSE(member.isNull());
    EXPECT_TRUE(member.isEmpty());
}

TEST(Utf8Text, EverySequenceOfOneAndTwoBytesDecodesAsQtDecodesIt)
{
    for (int a = 0; a < 256; ++a)
        ASSERT_TRUE(decodesAsQt(QByteArray(1, char(a))));
    for (int a = 0; a < 65536; ++a) {
        const char two[] = {char(a >> 8), char(a & 0xff)};
        ASSERT_TRUE(decodesAsQt(QByteArray(two, 2)));
    }
}

TEST(Utf8Text, EverySequenceOfThreeBytesDecodesAsQtDecodesIt)
{
    // Every second and third byte after each lead byte of three; after the other bytes from 0x80 (leads
    // of two and four bytes, and bytes that lead nothing) every second byte and third bytes at the edges
    // of the ranges that matter.
    for (int lead = 0xe0; lead <= 0xef; ++lead)
        for (int rest = 0; rest < 65536; ++rest) {
            const char three[] = {char(lead), char(rest >> 8), char(rest & 0xff)};
            ASSERT_TRUE(decodesAsQt(QByteArray(three, 3)));
        }
    for (int lead = 0x80; lead < 256; ++lead) {
        if (lead >= 0xe0 && lead <= 0xef)
            continue;
        for (int second = 0; second < 256; ++second)
            for (const int third : {0x00, 0x41, 0x7f, 0x80, 0x8f, 0x90, 0x9f, 0xa0, 0xbf, 0xc0, 0xc2, 0xdf,
                                    0xe0, 0xe3, 0xef, 0xf0, 0xf4, 0xff}) {
                const char three[] = {char(lead), char(second), char(third)};
                ASSERT_TRUE(decodesAsQt(QByteArray(three, 3)));
            }
    }
}

// Characters of every kind as UTF-8, and byte runs that are no UTF-8 or that Qt reads in a way of its own.
QList<QByteArray> pieces()
{
    return {
        QByteArray("A"),
        QByteArray("7"),
        QStringLiteral("é").toUtf8(),              // two bytes
        QStringLiteral("品").toUtf8(),             // kanji
        QStringLiteral("あ").toUtf8(),             // kana
        QStringLiteral("ｻ").toUtf8(),              // half-width kana
        QStringLiteral("　").toUtf8(),             // ideographic space
        QString::fromUcs4(U"\U00020BB7").toUtf8(), // a pair of surrogates: four bytes
        QByteArray::fromHex("eda080"),             // a high surrogate alone
        QByteArray::fromHex("edb080"),             // a low surrogate alone
        QByteArray::fromHex("eda0bdedb880"),       // a pair of surrogates as six bytes
        QByteArray::fromHex("efbfbe"),             // noncharacters
        QByteArray::fromHex("efbfbf"),
        QByteArray::fromHex("efb790"),
        QByteArray::fromHex("efbbbf"), // a byte order mark
        QByteArray::fromHex("80"),     // a continuation byte alone
        QByteArray::fromHex("c0af"),   // overlong forms
        QByteArray::fromHex("e080af"),
        QByteArray::fromHex("f08080af"),
        QByteArray::fromHex("f4908080"), // above U+10FFFF
        QByteArray::fromHex("e593"),     // a three-byte character cut short
        QByteArray::fromHex("ff"),
        QByteArray(1, '\0'),
    };
}

TEST(Utf8Text, EveryPieceAtEveryPlaceOfTheBlocksDecodesAsQtDecodesIt)
{
    // Each piece behind 0 to 40 ASCII characters or 0 to 20 kanji, and before as many again, so that it
    // falls at every place of the blocks of sixteen ASCII bytes and of four and two kanji.
    const QByteArray ascii("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghij");
    const QByteArray kanji = QStringLiteral("品川足立練馬横浜相模湘南名古屋尾張小牧一宮").toUtf8();
    for (const QByteArray& piece : pieces())
        for (int before = 0; before <= 40; ++before)
            for (int after : {0, 1, 2, 3, 5, 8, 13, 16, 17}) {
                ASSERT_TRUE(decodesAsQt(ascii.left(before) + piece + ascii.left(after)));
                const qsizetype k = 3 * (before / 2), l = 3 * std::min(after, 20);
                ASSERT_TRUE(decodesAsQt(kanji.left(k) + piece + kanji.left(l)));
                ASSERT_TRUE(decodesAsQt(kanji.left(k) + piece + ascii.left(after)));
                ASSERT_TRUE(decodesAsQt(ascii.left(before) + piece + kanji.left(l)));
            }
}

TEST(Utf8Text, MixturesOfEveryKindAndTheirDamagedCopiesDecodeAsQtDecodesThem)
{
    const QList<QByteArray> all = pieces();
    std::mt19937 random(20241230);
    for (int n = 0; n < 100000; ++n) {
        QByteArray text;
        const int count = int(random() % 40);
        for (int i = 0; i < count; ++i)
            text += all[qsizetype(random() % all.size())];
        ASSERT_TRUE(decodesAsQt(text));
        if (text.size() > 1) {
            QByteArray damaged = text;
            damaged[qsizetype(random() % damaged.size())] = char(random());
            ASSERT_TRUE(decodesAsQt(damaged));
            ASSERT_TRUE(decodesAsQt(damaged.chopped(1)));
        }
    }
}

// Whether utf8Equals takes `bytes` for the UTF-8 of `text` exactly when QString::toUtf8 writes those bytes.
::testing::AssertionResult comparesAsQtEncodes(const QString& text, const QByteArray& bytes)
{
    const bool equal = dao::detail::utf8Equals(text, bytes.constData(), bytes.size());
    if (equal == (text.toUtf8() == bytes))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << units(text).constData() << " against " << bytes.toHex(' ').constData() << ": "
           << (equal ? "equal" : "not equal");
}

TEST(Utf8Text, AStoredTextComparesWithATextAsItsUtf8Would)
{
    // Characters of every kind at every place of the blocks of eight ASCII characters, in mixtures and
    // alone, each against its own UTF-8, that UTF-8 with one byte changed, one byte less and one more.
    const QStringList kinds{QStringLiteral("A"),    QStringLiteral("é"),    QStringLiteral("品"),
                            QStringLiteral("ｻ"),    QStringLiteral("　"),   QString::fromUcs4(U"\U00020BB7"),
                            QString(QChar(0xd800)), QString(QChar(0xdc00)), QStringLiteral("\x7f")};
    const QString ascii = QStringLiteral("0123456789ABCDEFGHIJ");
    std::mt19937 random(20261230);
    const auto check = [&](const QString& text) {
        const QByteArray utf8 = text.toUtf8();
        if (!comparesAsQtEncodes(text, utf8))
            return comparesAsQtEncodes(text, utf8);
        for (qsizetype at = 0; at < utf8.size(); ++at) {
            QByteArray changed = utf8;
            changed[at] = char(changed[at] ^ (1 << (random() % 8)));
            if (!comparesAsQtEncodes(text, changed))
                return comparesAsQtEncodes(text, changed);
            if (!comparesAsQtEncodes(text, QByteArray(utf8).remove(at, 1)))
                return comparesAsQtEncodes(text, QByteArray(utf8).remove(at, 1));
        }
        return comparesAsQtEncodes(text, utf8 + 'x');
    };
    EXPECT_TRUE(check(QString()));
    EXPECT_TRUE(comparesAsQtEncodes(QString(), QByteArray("x")));
    for (const QString& kind : kinds)
        for (int before = 0; before <= 17; ++before)
            for (int after : {0, 1, 7, 8, 9}) {
                ASSERT_TRUE(check(ascii.left(before) + kind + ascii.left(after)));
                ASSERT_TRUE(check(kind + ascii.left(before) + kind));
            }
    for (int n = 0; n < 20000; ++n) {
        QString text;
        const int count = int(random() % 30);
        for (int i = 0; i < count; ++i)
            text += random() % 2 ? ascii.mid(qsizetype(random() % 10), qsizetype(random() % 10))
                                 : kinds[qsizetype(random() % kinds.size())];
        ASSERT_TRUE(check(text));
    }
}

TEST(Utf8Text, ATextReadIntoKeepsItsRoomAndLeavesItsCopiesAlone)
{
    // A text of its own is decoded into its room: a long one read again as a shorter one and back.
    QString member = QStringLiteral("長い備考の文章です。").repeated(8);
    const QByteArray shorter = QStringLiteral("品川ｻﾀﾞ").toUtf8();
    const QByteArray longer = QStringLiteral("メモ欄の長い文章です。").repeated(6).toUtf8();
    assignUtf8(member, shorter.constData(), shorter.size());
    EXPECT_EQ(member, QStringLiteral("品川ｻﾀﾞ"));
    assignUtf8(member, longer.constData(), longer.size());
    EXPECT_EQ(member, QStringLiteral("メモ欄の長い文章です。").repeated(6));
    // A text whose room another copy shares gets room of its own: the copy keeps its characters.
    const QString copy = member;
    assignUtf8(member, shorter.constData(), shorter.size());
    EXPECT_EQ(member, QStringLiteral("品川ｻﾀﾞ"));
    EXPECT_EQ(copy, QStringLiteral("メモ欄の長い文章です。").repeated(6));
    // A text whose characters start inside its room (its first ones removed, which Qt does by moving
    // where they start) takes only the room after that start: a longer text gets new room.
    QString moved = QStringLiteral("あ").repeated(100);
    moved.remove(0, 90);
    assignUtf8(moved, longer.constData(), longer.size());
    EXPECT_EQ(moved, QStringLiteral("メモ欄の長い文章です。").repeated(6));
    moved = QStringLiteral("あ").repeated(100);
    moved.remove(0, 60);
    assignUtf8(moved, shorter.constData(), shorter.size());
    EXPECT_EQ(moved, QStringLiteral("品川ｻﾀﾞ"));
    // A text over the characters of a literal is never written into.
    QString literal = QStringLiteral("定数の文字列です。これは長い");
    assignUtf8(literal, shorter.constData(), shorter.size());
    EXPECT_EQ(literal, QStringLiteral("品川ｻﾀﾞ"));
    EXPECT_EQ(QStringLiteral("定数の文字列です。これは長い"),
              QString::fromUtf8("定数の文字列です。これは長い"));
}

} // namespace
} // namespace lm::test
