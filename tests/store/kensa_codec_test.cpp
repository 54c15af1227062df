// The packed text forms of F検査 and the verdict word: what is stored for a value, and what a stored
// text (also a short or damaged one) reads back as.

#include "store/kensa_codec.h"
#include "store/kensa_record.h"

#include <gtest/gtest.h>

#include "platform/vb/vb.h"

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace lm::kensa
{
namespace
{

TEST(CaretList, EncodeJoinsElementsAndMakesFullWidthSpacesHalfWidth)
{
    const std::array<QString, 3> names{QStringLiteral("ABC"), QString(), QStringLiteral("D　E")};
    EXPECT_EQ(CaretList_Encode(names), QStringLiteral("ABC^^D E^"));
    const std::array<QString, 3> empty{};
    EXPECT_EQ(CaretList_Encode(empty), QStringLiteral("^^^"));
}

TEST(CaretList, CaretInsideAnElementCannotShiftTheElementsBehindIt)
{
    const std::array<QString, 3> names{QStringLiteral("A^B"), QStringLiteral("C"), QStringLiteral("D")};
    const QString stored = CaretList_Encode(names);
    std::array<QString, 3> back;
    CaretList_Decode(stored, back);
    EXPECT_EQ(back[0], QStringLiteral("A＾B"));
    EXPECT_EQ(back[1], QStringLiteral("C"));
    EXPECT_EQ(back[2], QStringLiteral("D"));
}

struct CaretCase {
    const char* stored;
    std::vector<const char*> expected; // 3 elements
};

class CaretDecode : public ::testing::TestWithParam<CaretCase>
{
};

TEST_P(CaretDecode, SplitsAtCaretsAndIgnoresTextWithoutCaretBehindIt)
{
    std::array<QString, 3> out{QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")};
    CaretList_Decode(QString::fromUtf8(GetParam().stored), out);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(out[i], QString::fromUtf8(GetParam().expected[i])) << "element " << i;
    // Decoded straight from the stored bytes: the same elements, a null one where the text gives a null
    // one, into members that held longer texts before.
    std::array<QString, 3> fromBytes{QStringLiteral("old text of a row read before"), QStringLiteral("old"),
                                     QString()};
    const QByteArray bytes(GetParam().stored);
    CaretList_DecodeUtf8(bytes.constData(), bytes.size(), fromBytes);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fromBytes[i], out[i]) << "element " << i;
        EXPECT_EQ(fromBytes[i].isNull(), out[i].isNull()) << "element " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CaretDecode,
    ::testing::Values(CaretCase{"ABC^^D E^", {"ABC", "", "D E"}}, CaretCase{"X^Y", {"X", "", ""}},
                      CaretCase{"", {"", "", ""}}, CaretCase{"a^b^c^d^e^", {"a", "b", "c"}},
                      CaretCase{" a ^", {" a ", "", ""}},
                      CaretCase{"前輪ブレーキ^^後輪^", {"前輪ブレーキ", "", "後輪"}},
                      CaretCase{"\xe5\x89^\xff^", {"\xef\xbf\xbd\xef\xbf\xbd", "\xef\xbf\xbd", ""}}));

TEST(CaretList, AByteOrderMarkBehindACaretStaysInItsElementAlsoWhenDecodedFromTheBytes)
{
    // Decoded whole, only a mark at the text's start is dropped; one that begins a later element stays.
    const QByteArray bytes("\xef\xbb\xbf"
                           "A^\xef\xbb\xbf"
                           "B^C^");
    std::array<QString, 3> whole, fromBytes;
    CaretList_Decode(QString::fromUtf8(bytes), whole);
    CaretList_DecodeUtf8(bytes.constData(), bytes.size(), fromBytes);
    EXPECT_EQ(whole[1], QString(QChar(0xfeff)) + u'B');
    EXPECT_EQ(fromBytes, whole);
}

TEST(CaretList, ListsDecodedOneAfterAnotherIntoTheSameElementsGiveWhatEachGivesAlone)
{
    // Elements read again and again hold what the last list gives: its empty elements as empty texts,
    // the ones it lacks as null texts, whatever they held before.
    const std::vector<QByteArray> lists{"^^^",
                                        "A^^B^",
                                        "",
                                        "^",
                                        "長い名前^x^^",
                                        "^^^",
                                        "\xef\xbb\xbf"
                                        "A^^",
                                        "X"};
    std::array<QString, 3> reused;
    for (const QByteArray& later : lists)
        for (const QByteArray& list : lists) {
            CaretList_DecodeUtf8(later.constData(), later.size(), reused);
            CaretList_DecodeUtf8(list.constData(), list.size(), reused);
            std::array<QString, 3> fresh;
            CaretList_Decode(QString::fromUtf8(list), fresh);
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(reused[i], fresh[i]) << list.constData() << " after " << later.constData();
                EXPECT_EQ(reused[i].isNull(), fresh[i].isNull())
                    << list.constData() << " after " << later.constData() << ", element " << i;
            }
        }
}

TEST(SingleText, ReadDropsSurroundingBlanksAndEveryCaret)
{
    EXPECT_EQ(SingleText_Decode(QStringLiteral(" 前^後 ")), QStringLiteral("前後"));
    EXPECT_EQ(SingleText_Decode(QStringLiteral("a^^b^c^")), QStringLiteral("abc"));
}

struct TenthsCase {
    float value;
    const char* digits;
};

class TenthsEncode : public ::testing::TestWithParam<TenthsCase>
{
};

TEST_P(TenthsEncode, ThreeDigitsPerValueClampedToTheirRange)
{
    const std::array<float, 1> v{GetParam().value};
    EXPECT_EQ(TenthsDigits_Encode(v), QString::fromLatin1(GetParam().digits)) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, TenthsEncode,
                         ::testing::Values(TenthsCase{2.5f, "025"}, TenthsCase{0.0f, "000"},
                                           TenthsCase{12.3f, "123"}, TenthsCase{99.9f, "999"},
                                           TenthsCase{0.05f, "001"}, TenthsCase{7.04f, "070"},
                                           TenthsCase{100.0f, "999"}, TenthsCase{250.0f, "999"},
                                           TenthsCase{-1.5f, "000"}));

// The digits of every kind of value are those of the runtime's rounding (vb::roundHalfAway of the tenths,
// clamped to 0..999): the halves and their neighbours, values the runtime's 15 digits round up, the
// ends of the range, what is no number; both forms (text and ASCII) alike.
TEST(TenthsDigits, EveryValueGivesTheDigitsOfTheRuntimesRounding)
{
    std::vector<float> values{0.05f,
                              0.15f,
                              0.25f,
                              0.35f,
                              0.45f,
                              12.25f,
                              49.95f,
                              99.95f,
                              99.94f,
                              1e-8f,
                              1e30f,
                              3e38f,
                              -0.0f,
                              -1e-8f,
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::max()};
    for (int tenth = 0; tenth <= 1100; ++tenth) {
        // Each tenth and half-tenth, with its float neighbours on both sides.
        for (const float v : {tenth / 10.0f, (tenth + 0.5f) / 10.0f}) {
            values.push_back(v);
            values.push_back(std::nextafter(v, 0.0f));
            values.push_back(std::nextafter(v, 1e9f));
        }
    }
    std::array<char, 3> ascii{};
    for (const float v : values) {
        const float tenths = v * 10.0f;
        const double rounded = tenths > 0 ? vb::roundHalfAway(double(tenths)) : 0.0;
        const int n = int(std::min(rounded, 999.0));
        const QString expected = QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
        const std::array<float, 1> one{v};
        ASSERT_EQ(TenthsDigits_Encode(one), expected) << v;
        ASSERT_EQ(TenthsDigits_Write(one, ascii.data()), 3);
        ASSERT_EQ(QString::fromLatin1(ascii.data(), 3), expected) << v;
    }
}

TEST(TenthsDigits, PadValuesStoreAs24DigitsAndReadBack)
{
    const std::array<float, 8> pads{2.5f, 3.0f, 0, 0, 0, 0, 0, 0};
    const QString stored = TenthsDigits_Encode(pads);
    EXPECT_EQ(stored, QStringLiteral("025030000000000000000000"));
    std::array<float, 8> back{};
    TenthsDigits_Decode(stored, back);
    EXPECT_EQ(back, pads);
}

TEST(TenthsDigits, ShortOrDamagedTextReadsMissingPiecesAsZero)
{
    std::array<float, 8> back;
    back.fill(9.0f);
    TenthsDigits_Decode(QStringLiteral("025x1a12"), back);
    EXPECT_FLOAT_EQ(back[0], 2.5f);
    EXPECT_FLOAT_EQ(back[1], 0.0f); // "x1a" is no number
    EXPECT_FLOAT_EQ(back[2], 1.2f); // "12" of a cut-off piece
    for (int i = 3; i < 8; ++i)
        EXPECT_FLOAT_EQ(back[i], 0.0f) << i;
}

// Stored rows of digits, as the program writes them and as another program or a damaged file may hold
// them: whole, short, with other characters, with characters of several bytes before, inside and behind
// the digits, and longer than the row.
const std::vector<QByteArray>& storedDigitRows()
{
    static const std::vector<QByteArray> rows{
        QByteArray("025030000000000000000999"),
        QByteArray("025030"),
        QByteArray(""),
        QByteArray("025x1a12"),
        QByteArray("1.5 2-3+4&H1"),
        QByteArray("0250300000000000000009991234567890"),
        QByteArray("0123456789").repeated(8),
        QByteArray("025\xef\xbc\x90\xef\xbc\x91"), // full-width digits after the first piece
        QByteArray("\xef\xbb\xbf"
                   "025030"),                               // a byte order mark before the digits
        QByteArray("025030000000000000000999\xe5\x93\x81"), // a kanji behind them
        QByteArray("01\xff"
                   "1"),
    };
    return rows;
}

// Every stored row read from its bytes ends as the text's read of it, the values before the read differing
// on the two sides. Bytes that are not ASCII where they decide a value leave the row to the text's read.
template <typename Value, size_t N, typename TextRead, typename BytesRead>
void expectBytesReadAsText(TextRead fromTextRead, BytesRead fromBytesRead)
{
    for (const QByteArray& stored : storedDigitRows()) {
        std::array<Value, N> fromText, fromBytes;
        fromText.fill(Value(7));
        fromBytes.fill(Value(5));
        fromTextRead(QString::fromUtf8(stored), fromText);
        if (!fromBytesRead(stored.constData(), stored.size(), fromBytes))
            fromTextRead(QString::fromUtf8(stored), fromBytes);
        EXPECT_EQ(fromBytes, fromText) << stored.toHex().constData();
    }
}

TEST(TenthsDigits, ReadFromTheStoredBytesAsFromTheirText)
{
    expectBytesReadAsText<float, 8>(
        [](const QString& text, std::span<float> out) { TenthsDigits_Decode(text, out); },
        [](const char* bytes, qsizetype size, std::span<float> out) {
            return TenthsDigits_DecodeAscii(bytes, size, out);
        });
    // Rows of ASCII are read from their bytes alone.
    std::array<float, 8> values{};
    EXPECT_TRUE(TenthsDigits_DecodeAscii("025x1a12", 8, values));
    EXPECT_FLOAT_EQ(values[2], 1.2f);
    EXPECT_FALSE(TenthsDigits_DecodeAscii("\xef\xbb\xbf"
                                          "025",
                                          6, values));
}

TEST(FlagDigits, ReadFromTheStoredBytesAsFromTheirText)
{
    expectBytesReadAsText<uint8_t, 10>(
        [](const QString& text, std::span<uint8_t> out) { FlagDigits_Decode(text, out); },
        [](const char* bytes, qsizetype size, std::span<uint8_t> out) {
            return FlagDigits_DecodeAscii(bytes, size, out);
        });
    // A character of several bytes among the flags moves the ones behind it: left to the text's read.
    std::array<uint8_t, 4> flags{};
    EXPECT_FALSE(FlagDigits_DecodeAscii("0\xe5\x93\x81"
                                        "1",
                                        5, flags));
    // Behind the flags it decides nothing.
    EXPECT_TRUE(FlagDigits_DecodeAscii("0110\xe5\x93\x81", 7, flags));
    EXPECT_EQ(flags, (std::array<uint8_t, 4>{0, 1, 1, 0}));
}

TEST(FlagDigits, OneDigitPerElementWithValuesAboveNineClamped)
{
    const std::array<uint8_t, 4> twin{0, 1, 1, 0};
    EXPECT_EQ(FlagDigits_Encode(twin), QStringLiteral("0110"));
    const std::array<uint8_t, 3> big{10, 255, 3};
    EXPECT_EQ(FlagDigits_Encode(big), QStringLiteral("993"));
}

struct FlagCase {
    const char* stored;
    std::array<uint8_t, 4> expected;
};

class FlagDecode : public ::testing::TestWithParam<FlagCase>
{
};

TEST_P(FlagDecode, ReadsLeniently)
{
    std::array<uint8_t, 4> out;
    out.fill(7);
    FlagDigits_Decode(QString::fromLatin1(GetParam().stored), out);
    EXPECT_EQ(out, GetParam().expected) << GetParam().stored;
}

INSTANTIATE_TEST_SUITE_P(Cases, FlagDecode,
                         ::testing::Values(FlagCase{"0110", {0, 1, 1, 0}}, FlagCase{"01101", {0, 1, 1, 0}},
                                           FlagCase{"10", {1, 0, 0, 0}}, FlagCase{"", {0, 0, 0, 0}},
                                           FlagCase{"1 x9", {1, 0, 0, 9}}));

TEST(LineBreaks, CrLfPairsOnlyAndExactCase)
{
    EXPECT_EQ(LineBreaks_ToStored(QStringLiteral("一行目\r\n二行目")),
              QStringLiteral("一行目vbNewLine二行目"));
    EXPECT_EQ(LineBreaks_FromStored(QStringLiteral("一行目vbNewLine二行目")),
              QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(LineBreaks_FromStored(QStringLiteral("typed vbNewLine")), QStringLiteral("typed \r\n"));
    EXPECT_EQ(LineBreaks_ToStored(QStringLiteral("A VBNEWLINE\nB")), QStringLiteral("A VBNEWLINE\nB"));
    EXPECT_EQ(LineBreaks_FromStored(QStringLiteral("A VBNEWLINE\nB")), QStringLiteral("A VBNEWLINE\nB"));
}

TEST(Noise, WholeNumbersHalfToEvenUnderFormatZero)
{
    EXPECT_EQ(Noise_ToStored(92.5f, 0), QVariant(92));
    EXPECT_EQ(Noise_ToStored(65.5f, 0), QVariant(66));
    EXPECT_EQ(Noise_ToStored(64.5f, 0), QVariant(64));
    EXPECT_EQ(Noise_ToStored(92.5f, 1).toDouble(), 92.5);
}

} // namespace
} // namespace lm::kensa

namespace lm
{
namespace
{

TEST(Verdict, GroupsBeamAndPassUseUnsignedBits)
{
    int32_t word = 0;
    Verdict_SetBeam(word, 2);
    Verdict_Set(word, VgHeadlamp, 1, 3);
    Verdict_Set(word, VgMainBrake, 2, 1);
    EXPECT_EQ(Verdict_Beam(word), 2);
    EXPECT_EQ(Verdict_Safety(word, VgHeadlamp), 1);
    EXPECT_EQ(Verdict_InHouse(word, VgHeadlamp), 3);
    EXPECT_FALSE(Verdict_Passed(word));
    Verdict_Set(word, VgMainBrake, 1, 1);
    EXPECT_TRUE(Verdict_Passed(word));

    Verdict_SetBeam(word, 3); // bit 31 set: the word is negative
    EXPECT_LT(word, 0);
    EXPECT_EQ(Verdict_Beam(word), 3);
    EXPECT_EQ(Verdict_Safety(word, VgHeadlamp), 1);
    EXPECT_EQ(Verdict_InHouse(word, VgSideSlip), 0);

    Verdict_Set(word, VgExhaust, 3, 0);
    EXPECT_FALSE(Verdict_Passed(word)); // no verdict does not count as passed
}

} // namespace
} // namespace lm
