// The scanner reader's record file: reading a record, marking it taken byte-exactly, and the conversion
// of a record into the certificate screen's values.
#include "links/cardeed.h"

#include "platform/codepage/codepage.h"
#include "support/qstring_printer.h"
#include "support/test_env.h"

#include <QFile>

namespace lm::test
{
namespace
{

using namespace links;

// Keeps the record file in the test environment's folder. Each test writes it first and compares
// later contents with the bytes threeRecords() returned, so a stray write anywhere in the file
// shows up.
class CarDeedFileTest : public TestEnv
{
protected:
    QString file() const { return path(QStringLiteral("CarDeedData.bin")); }
    // Three records whose bytes differ from record to record.
    QByteArray threeRecords()
    {
        QByteArray all;
        for (int r = 0; r < 3; ++r) {
            // Record 1 is filled with 'a', record 2 with 'b' and record 3 with 'c', so bytes taken
            // from the wrong record can't compare equal.
            QByteArray rec(kCarDeedRecordSize, char('a' + r));
            // The office name takes 4 bytes in cp932 and is padded to 8. Replacing 8 bytes by 8
            // keeps the record at its fixed size, on which the position of every later record
            // depends.
            rec.replace(0, 8, cp932::encode(QStringLiteral("品川")).leftJustified(8, ' '));
            all += rec;
        }
        writeFile(file(), all);
        return all;
    }
};

// Compares the file before and after byte by byte, because a mark that rewrote the record through
// a text conversion could alter other bytes unnoticed.
TEST_F(CarDeedFileTest, MarkingWritesOnlyTheFlagByteOfItsRecord)
{
    const QByteArray before = threeRecords();
    // Record numbers start at 1, so record 2 begins at one record size from the start of the file.
    ASSERT_TRUE(CarDeed_MarkTaken(file(), 2));
    const QByteArray after = readFile(file());
    // Equal sizes must hold before the loop, which uses one index for both arrays.
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i) {
        // The one byte allowed to differ is the flag of the second record: one whole record, then
        // the flag's offset within it.
        if (i == kCarDeedRecordSize + kCarDeedTakenOffset)
            EXPECT_EQ(after[i], '1');
        else
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
}

// Tries the numbers just outside the range 1 to 3, then a file that doesn't exist.
TEST_F(CarDeedFileTest, ARecordTheFileDoesNotHoldIsNeitherReadNorWritten)
{
    const QByteArray before = threeRecords();
    // Number 4 would start exactly at the end of the file, where a plain seek and write would
    // append a byte. Number 0 would give a negative position.
    EXPECT_FALSE(CarDeed_MarkTaken(file(), 4));
    EXPECT_FALSE(CarDeed_MarkTaken(file(), 0));
    EXPECT_EQ(readFile(file()), before) << "the file never grows";
    EXPECT_FALSE(CarDeed_Read(file(), 4).has_value());
    // The last valid number still reads. Record 3 starts after two record sizes, and mid() without
    // a length takes the rest of the file, which here is exactly one record.
    const auto r3 = CarDeed_Read(file(), 3);
    ASSERT_TRUE(r3.has_value());
    EXPECT_EQ(r3->bytes, before.mid(2 * kCarDeedRecordSize));
    // Marking reports success without a file, but must not create one as a side effect.
    EXPECT_TRUE(CarDeed_MarkTaken(path(QStringLiteral("none.bin")), 1)) << "a missing file counts as marked";
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("none.bin"))));
}

// A file the reader left cut within its last record: that record is neither read nor marked, the whole
// ones before it are.
TEST_F(CarDeedFileTest, ARecordCutShortIsNeitherReadNorWritten)
{
    // Dropping half a record leaves two and a half, so record 3 starts inside the file but ends
    // beyond it. Checking only its start would let it through.
    const QByteArray cut = threeRecords().chopped(kCarDeedRecordSize / 2);
    writeFile(file(), cut);
    EXPECT_FALSE(CarDeed_Read(file(), 3).has_value());
    EXPECT_FALSE(CarDeed_MarkTaken(file(), 3));
    EXPECT_EQ(readFile(file()), cut) << "the file never grows";
    // The explicit length in the comparison below is needed here, since half a record follows
    // record 2.
    const auto r2 = CarDeed_Read(file(), 2);
    ASSERT_TRUE(r2.has_value());
    EXPECT_EQ(r2->bytes, cut.mid(kCarDeedRecordSize, kCarDeedRecordSize));
}

// Builds a record from the fields a test cares about and converts it. The record is taken from the
// writer only after fill has run.
CarDeedValues deedValuesOf(const std::function<void(CarDeedRecordWriter&)>& fill)
{
    CarDeedRecordWriter w;
    // The three capacity fields start as zeros. fill runs after this, so a case can put its own
    // text over them, as the capacity cases do.
    w.text(90, 3, QStringLiteral("000"))
        .text(93, 3, QStringLiteral("000"))
        .text(84, 3, QStringLiteral("000"));
    fill(w);
    return CarDeed_Values(w.record());
}

// Runs each plate through the conversion and checks the padding and character width that the
// screen expects.
TEST(CarDeedValues, PlateFieldsTakeTheScreensForms)
{
    // A blank office becomes 中古新規. Other offices lose inner spaces and are filled to four
    // characters with full-width spaces. The serial is turned to half-width digits and
    // right-aligned in four columns, so ５ gives three spaces and 5.
    const struct {
        QString office, serial;
        QString wantOffice, wantSerial;
    } cases[] = {
        {QString(), QStringLiteral("12"), QStringLiteral("中古新規"), QStringLiteral("  12")},
        {QStringLiteral("品川"), QStringLiteral("1234"), QStringLiteral("品川　　"), QStringLiteral("1234")},
        {QStringLiteral("袖 ヶ浦"), QStringLiteral("５"), QStringLiteral("袖ヶ浦　"), QStringLiteral("   5")},
    };
    for (const auto& c : cases) {
        const CarDeedValues v = deedValuesOf([&](CarDeedRecordWriter& w) {
            w.text(0, 8, c.office)
                .text(13, 4, c.serial)
                .text(8, 3, QStringLiteral("50"))
                .text(11, 2, QStringLiteral("さ"));
        });
        // Class and kana are the same in every case: the two-digit class is padded on the right to
        // three columns, unlike the serial, which is padded on the left.
        EXPECT_EQ(v.office, c.wantOffice);
        EXPECT_EQ(v.serial, c.wantSerial);
        EXPECT_EQ(v.classNo, QStringLiteral("50 "));
        EXPECT_EQ(v.kana, QStringLiteral("さ"));
    }
}

// Covers fields whose zeros carry a meaning of their own, then impossible days and the noise
// remark.
TEST(CarDeedValues, DatesCapacityDisplacementAndNoiseYear)
{
    // Month 00 gives 1 January with the month flagged as unstated; all zeros give an invalid date,
    // flagged too. Capacity parts 005 and 002 give 5+2/1.5, a zero part is left out, and the
    // single field 004 serves when both are zero. Displacement has two implied decimals, so 0198
    // is 1.98, and fuel code 6 marks it as kW while 1 and 2 don't.
    const struct {
        const char* name;
        QString first;
        QDate firstReg;
        bool unstated;
        QString a, b, one;
        QString capacity;
        QString disp, fuel, wantDisp;
        bool kw;
    } cases[] = {
        {"year only", QStringLiteral("202000"), QDate(2020, 1, 1), true, QStringLiteral("005"),
         QStringLiteral("002"), QStringLiteral("000"), QStringLiteral("5+2/1.5"), QStringLiteral("0198"),
         QStringLiteral("1"), QStringLiteral("1.98"), false},
        {"no date", QStringLiteral("000000"), QDate(), true, QStringLiteral("005"), QStringLiteral("000"),
         QStringLiteral("000"), QStringLiteral("5"), QStringLiteral("0000"), QStringLiteral("6"),
         QStringLiteral("0.00"), true},
        {"month", QStringLiteral("201807"), QDate(2018, 7, 1), false, QStringLiteral("000"),
         QStringLiteral("000"), QStringLiteral("004"), QStringLiteral("4"), QStringLiteral("2500"),
         QStringLiteral("2"), QStringLiteral("25.00"), false},
        {"second part only", QStringLiteral("201807"), QDate(2018, 7, 1), false, QStringLiteral("000"),
         QStringLiteral("003"), QStringLiteral("000"), QStringLiteral("3/1.5"), QStringLiteral("0066"),
         QStringLiteral("1"), QStringLiteral("0.66"), false},
    };
    for (const auto& c : cases) {
        const CarDeedValues v = deedValuesOf([&](CarDeedRecordWriter& w) {
            w.text(25, 6, c.first).text(90, 3, c.a).text(93, 3, c.b).text(84, 3, c.one).text(232, 4, c.disp);
            w.text(236, 1, c.fuel);
        });
        EXPECT_EQ(v.firstReg, c.firstReg) << c.name;
        EXPECT_EQ(v.monthUnstated, c.unstated) << c.name;
        EXPECT_EQ(v.capacity, c.capacity) << c.name;
        EXPECT_EQ(v.displacement, c.wantDisp) << c.name;
        EXPECT_EQ(v.displacementKw, c.kw) << c.name;
    }
    // 30 February has the right number of digits but must come out invalid, without affecting the
    // issue date in the same record.
    const CarDeedValues d = deedValuesOf([](CarDeedRecordWriter& w) {
        w.text(603, 8, QStringLiteral("20260230")).text(17, 8, QStringLiteral("20240415"));
    });
    EXPECT_FALSE(d.expiry.isValid()) << "a day the calendar lacks is no date";
    EXPECT_EQ(d.issueDate, QDate(2024, 4, 15));

    // The year is found inside a longer remark and in full-width digits. Year 12 reads as "from",
    // year 09 as "or earlier" without its leading zero, and a remark without a year gives an empty
    // text.
    EXPECT_EQ(CarDeed_NoiseYear(QStringLiteral("備考 １２年騒音規制車")), QStringLiteral("平成12年～"));
    EXPECT_EQ(CarDeed_NoiseYear(QStringLiteral("09年騒音")), QStringLiteral("平成9年以前"));
    EXPECT_EQ(CarDeed_NoiseYear(QStringLiteral("騒音規制なし")), QString());
}

// Each entry pairs a field number with its value. The field number isn't the position in the list:
// entry 6 is field 10, while entry 10 is field 7.
TEST(CarDeedValues, NumberFieldsComeInTheScreensOrder)
{
    const CarDeedValues v = deedValuesOf([](CarDeedRecordWriter& w) {
        w.text(108, 6, QStringLiteral("001250"))
            .text(152, 4, QStringLiteral("4595"))
            .text(176, 5, QStringLiteral("00710"));
    });
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(v.numbers.size(), 16u);
    EXPECT_EQ(v.numbers[3], std::make_pair(4, 1250));
    EXPECT_EQ(v.numbers[6], std::make_pair(10, 710));
    EXPECT_EQ(v.numbers[10], std::make_pair(7, 4595));
    EXPECT_EQ(v.numbers.back().first, 16);
}

// A refusal has to name the field and quote its text, so each case checks the whole message.
TEST(CarDeedValues, ANumberItsDigitsCannotHoldRefusesTheRecordAndNamesTheField)
{
    // An exponent lets a short field claim a value its digits could not write, such as 1e10 in six
    // columns. Negative numbers are refused as well. The quoted text has its trailing blanks
    // removed: "-5 " is shown as [-5].
    const struct {
        int offset, length;
        const char* text;
        const char* refusal; // empty: the record is usable
    } cases[] = {
        {108, 6, "001250", ""},
        {108, 6, "      ", ""}, // a blank field is 0
        {108, 6, "1e10  ", "車検証読取ﾃﾞｰﾀの車両重量[1e10]は数値として扱えません｡"},
        {176, 5, "1e999", "車検証読取ﾃﾞｰﾀの前前軸重[1e999]は数値として扱えません｡"},
        {371, 9, "1e999    ", "車検証読取ﾃﾞｰﾀの所有者住所ｺｰﾄﾞ[1e999]は数値として扱えません｡"},
        {84, 3, "-5 ", "車検証読取ﾃﾞｰﾀの乗車定員[-5]は数値として扱えません｡"},
        {237, 5, "9e99 ", "車検証読取ﾃﾞｰﾀの型式指定番号[9e99]は数値として扱えません｡"},
        {232, 4, "1e40", "車検証読取ﾃﾞｰﾀの総排気量[1e40]は数値として扱えません｡"},
        {62, 3, "012", ""},
        {62, 3, "   ", ""}, // no body code: the name decides
        {62, 3, "9E9", "車検証読取ﾃﾞｰﾀの車体形状ｺｰﾄﾞ[9E9]は数値として扱えません｡"},
        {62, 3, "-5 ", "車検証読取ﾃﾞｰﾀの車体形状ｺｰﾄﾞ[-5]は数値として扱えません｡"},
    };
    for (const auto& c : cases) {
        const CarDeedValues v = deedValuesOf(
            [&](CarDeedRecordWriter& w) { w.text(c.offset, c.length, QString::fromLatin1(c.text)); });
        // A usable record has an empty refusal, which the empty string in the table stands for.
        EXPECT_EQ(v.refusal, QString::fromUtf8(c.refusal)) << c.text;
    }
}

// A name, an address or a chassis number longer than what its box on the certificate screen takes (what
// its printed items hold, counted as they count) refuses the record as a number does, naming the field:
// the box would have kept its head without a word.
TEST(CarDeedValues, ATextLongerThanItsBoxTakesRefusesTheRecordAndNamesTheField)
{
    // In cp932, 20 full-width characters fill the 40-byte name field and 40 fill the 80-byte
    // address field. Half-width ones take one byte each, so 26 fit the name field although its
    // limit is 25, and 51 fit the address field although its limit is 50.
    const QString fullName(20, u'山'), narrowName(25, u'ｱ'), fullAddress(40, u'東'), narrowAddress(50, u'8');
    // Each limit is tried at its exact length and one character beyond, for the user and for the
    // owner. The last case fills a 20-byte field completely and is accepted.
    const struct {
        int offset, length;
        QString text;
        QString refusal; // empty: the record is usable
    } cases[] = {
        {380, 40, fullName, {}},
        {380, 40, narrowName, {}},
        {380, 40, narrowName + u'ｲ',
         QStringLiteral("車検証読取ﾃﾞｰﾀの使用者氏名[") + narrowName +
             QStringLiteral("ｲ]は25文字までしか印字できません｡")},
        {425, 80, fullAddress, {}},
        {425, 80, narrowAddress, {}},
        {425, 80, narrowAddress + u'9',
         QStringLiteral("車検証読取ﾃﾞｰﾀの使用者住所[") + narrowAddress +
             QStringLiteral("9]は50文字までしか印字できません｡")},
        {246, 40, narrowName + u'ｲ',
         QStringLiteral("車検証読取ﾃﾞｰﾀの所有者氏名[") + narrowName +
             QStringLiteral("ｲ]は25文字までしか印字できません｡")},
        {291, 80, narrowAddress + u'9',
         QStringLiteral("車検証読取ﾃﾞｰﾀの所有者住所[") + narrowAddress +
             QStringLiteral("9]は50文字までしか印字できません｡")},
        {132, 20, QString(20, u'W'), {}},
    };
    for (const auto& c : cases) {
        const CarDeedValues v =
            deedValuesOf([&](CarDeedRecordWriter& w) { w.text(c.offset, c.length, c.text); });
        EXPECT_EQ(v.refusal, c.refusal) << c.offset << " " << c.text.size();
    }
}

// The owner's and the user's codes all differ, so a code taken from the wrong party or the wrong
// field shows up. Leading zeros are dropped: 00012 becomes 12.
TEST(CarDeedValues, RequesterPartyAndCodes)
{
    const CarDeedValues v = deedValuesOf([](CarDeedRecordWriter& w) {
        w.text(246, 40, QStringLiteral("所有者株式会社")).text(286, 5, QStringLiteral("00012"));
        w.text(291, 80, QStringLiteral("東京都品川区")).text(371, 9, QStringLiteral("000000034"));
        w.text(420, 5, QStringLiteral("00056")).text(505, 9, QStringLiteral("000000078"));
    });
    // For the user, the name comes from the argument; this record has no user name filled in.
    const RequesterFill user =
        CarDeed_Requester(v, RequesterParty::User, true, QStringLiteral("山田"), QStringLiteral("横浜市"));
    EXPECT_EQ(user.name, QStringLiteral("山田"));
    EXPECT_EQ(user.reqNameCode, QStringLiteral("78")) << "the user's address code, not the name code";
    EXPECT_EQ(user.reqAddrCode, QStringLiteral("78"));
    EXPECT_EQ(user.userNameCode, QStringLiteral("56"));
    // For the owner, the name and address come from the record, as the empty arguments show.
    const RequesterFill owner = CarDeed_Requester(v, RequesterParty::Owner, true, {}, {});
    EXPECT_EQ(owner.name, QStringLiteral("所有者株式会社"));
    EXPECT_EQ(owner.address, QStringLiteral("東京都品川区"));
    EXPECT_EQ(owner.reqNameCode, QStringLiteral("12"));
    EXPECT_EQ(owner.reqAddrCode, QStringLiteral("34"));
    // A blank requester stays blank even though a name is passed and codes are switched on.
    const RequesterFill blank = CarDeed_Requester(v, RequesterParty::Blank, true, QStringLiteral("山田"), {});
    EXPECT_TRUE(blank.name.isEmpty() && blank.reqNameCode.isEmpty() && blank.reqAddrCode.isEmpty());
    // Switching codes off also clears the user's own codes, not just the requester's.
    const RequesterFill noCodes = CarDeed_Requester(v, RequesterParty::Owner, false, {}, {});
    EXPECT_TRUE(noCodes.reqNameCode.isEmpty() && noCodes.userNameCode.isEmpty() &&
                noCodes.userAddrCode.isEmpty());
}

TEST(CarDeedValues, RequesterChoiceBySettingsOrAsked)
{
    using P = RequesterParty;
    // An empty optional means the setting doesn't decide and the question is left open. Requester
    // 3 leaves the party open and codes 2 leaves the codes open, independently of each other. The
    // values 4 and -1 for the requester fall back to the user, and 3 for the codes falls back to
    // using them.
    const struct {
        int requester, codes;
        std::optional<P> party;
        std::optional<bool> useCodes;
    } cases[] = {
        {0, 0, P::User, true},      {1, 0, P::Owner, true},        {2, 1, P::Blank, false},
        {3, 0, std::nullopt, true}, {4, 2, P::User, std::nullopt}, {3, 2, std::nullopt, std::nullopt},
        {-1, 3, P::User, true},
    };
    for (const auto& c : cases) {
        const RequesterChoice r = CarDeed_RequesterChoice(c.requester, c.codes);
        EXPECT_EQ(r.party, c.party) << c.requester;
        EXPECT_EQ(r.useCodes, c.useCodes) << c.codes;
    }
}

} // namespace
} // namespace lm::test
