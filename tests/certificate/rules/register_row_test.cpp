// The texts of one register row in the short and the full format, and their printing at the items.
#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "certificate/register/register_row.h"
#include "print/print_fixture.h"

#include <QSet>

namespace lm::test
{
namespace
{

using namespace certificate;

// A 継続 certificate of a 普通乗用 car with a sticker, its vehicle on plates.
RegisterRow sampleRow()
{
    RegisterRow r;
    // The printed issue number follows this field. Tests that raise it to 12345 or 123456 leave
    // 交付番号 at 123, and the printed text still changes.
    r.number = 123;
    // Fifteen characters, and the split tests depend on their positions: the office name padded to
    // four with two full-width blanks, one half-width blank as the fifth, then 300, a blank, あ, a
    // blank and 1234. Changing a blank here moves the expected cuts.
    r.carId = QStringLiteral("品川　　 300 あ 1234");
    r.regNo = r.carId;
    r.daicho.交付番号 = 123;
    r.daicho.適合証交付日 = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
    HokenRec& h = r.hoken;
    h.車種 = 2;
    h.標章 = 1;
    h.継中構区分 = 0;
    // Inspection falls on day 01, issue and sticker on day 03, and expiry in 2026, so mixing up
    // most of these dates changes an expected text. Issue and sticker date are equal, so their
    // values alone can't tell them apart.
    h.完成検査日 = QDateTime(QDate(2024, 6, 1), QTime(0, 0));
    h.車検満了日 = QDateTime(QDate(2026, 6, 2), QTime(0, 0));
    h.標章発行日 = QDateTime(QDate(2024, 6, 3), QTime(0, 0));
    h.初度登録 = QDateTime(QDate(2023, 3, 10), QTime(0, 0));
    h.車台番号 = QStringLiteral("ABC12-3456789");
    h.車名 = QStringLiteral("サンプルカーロング");
    // Fourteen characters, two more than the 12 that print by default, so the expected
    // ABC-DEF12345 shows the cut.
    h.型式 = QStringLiteral("ABC-DEF12345XY");
    h.整備依頼者名 = QStringLiteral("山田 太郎");
    h.整備依頼者住所 = QStringLiteral("東京都品川区1-2-3");
    return r;
}

// The layout's items: every name the print could use, less the ones a test takes away.
RowFormat format(RegisterKind kind, bool shortRow, QSet<QString> missing = {})
{
    RowFormat f;
    f.kind = kind;
    f.shortRow = shortRow;
    f.params.RegNoSplit = 8;
    f.params.NameLineLen = 10;
    // The set is captured by value because the returned RowFormat outlives the parameter. Every
    // name not in the set counts as present, so one-line and two-line items are both on offer
    // unless a test removes one.
    f.hasItem = [missing](const QString& item) { return !missing.contains(item); };
    return f;
}

// Returns the first text of the item, so a second text for the same item goes unnoticed here. The
// marker "(none)" keeps an absent item apart from one that is present with an empty text.
QString textAt(const RowTexts& t, const QString& item)
{
    for (const RowText& r : t)
        if (r.item == item)
            return r.text;
    return QStringLiteral("(none)");
}

// Relies on the marker of textAt, so an item whose real text was "(none)" would count as absent.
// An item with an empty text counts as present.
bool has(const RowTexts& t, const QString& item)
{
    return textAt(t, item) != QStringLiteral("(none)");
}

TEST(RegisterRowTexts, IssueNumberInBothFormats)
{
    RegisterRow r = sampleRow();
    RowFormat shortF = format(RegisterKind::Standard, true), fullF = format(RegisterKind::Form1, false);
    // Five zeros after one optional digit: 123 becomes 00123 in both formats. The two results
    // differ only in the third RowText value, 1 in the short format and 0 in the full one.
    shortF.noFormat = fullF.noFormat = QStringLiteral("#00000");
    EXPECT_EQ(Daicho_RowTexts(r, shortF)[0],
              (RowText{QStringLiteral("交付番号"), QStringLiteral("00123"), 1}));
    EXPECT_EQ(Daicho_RowTexts(r, fullF)[0],
              (RowText{QStringLiteral("交付番号"), QStringLiteral("00123"), 0}));
    // Without forced zeros the formats part ways. The short one prints the bare digits, while the
    // full one pads on the left to five characters, so 123 gets two blanks and 12345 gets none.
    shortF.noFormat = fullF.noFormat = QStringLiteral("######");
    EXPECT_EQ(textAt(Daicho_RowTexts(r, shortF), QStringLiteral("交付番号")), QStringLiteral("123"));
    EXPECT_EQ(textAt(Daicho_RowTexts(r, fullF), QStringLiteral("交付番号")), QStringLiteral("  123"));
    r.number = 12345;
    EXPECT_EQ(textAt(Daicho_RowTexts(r, fullF), QStringLiteral("交付番号")), QStringLiteral("12345"));
    // A number above five digits prints whole in the full format: 123456 never reads as 23456.
    r.number = 123456;
    EXPECT_EQ(textAt(Daicho_RowTexts(r, shortF), QStringLiteral("交付番号")), QStringLiteral("123456"));
    EXPECT_EQ(textAt(Daicho_RowTexts(r, fullF), QStringLiteral("交付番号")), QStringLiteral("123456"));
    // No register or F保険 row: the number alone.
    r.readResult = DbNotFound;
    EXPECT_EQ(Daicho_RowTexts(r, fullF).size(), 1);
    EXPECT_EQ(Daicho_RowTexts(r, shortF).size(), 1);
}

// One chassis number with its split length and the three texts expected from it. oneLineItem says
// whether the layout offers an item for the undivided number; an empty expectation means that line
// stays empty.
struct ChassisCase {
    const char16_t* chassis;
    int split;
    bool oneLineItem;
    const char16_t *oneLine, *line1, *line2;
};

TEST(RegisterRowTexts, ChassisNumberLines)
{
    // A number either fills oneLine or is divided over line1 and line2. A "-" within the split
    // length moves to the start of line2, and otherwise the cut falls after split characters. In
    // the last row 24 letters leave ten on each line, and the final UVWX is not printed.
    const ChassisCase cases[] = {
        {u"ABC12-3456789", 10, true, u"", u"ABC12", u"-3456789"},   // "-" at 6: too long for one line
        {u"ABCD12345", 10, true, u"ABCD12345", u"", u""},           // short, no "-": one line
        {u"ABCD12345", 10, false, u"", u"ABCD12345", u""},          // no one-line item
        {u"ABCDEFGHIJK-12", 10, true, u"", u"ABCDEFGHIJ", u"K-12"}, // "-" at 12: split after 10
        {u"AB-1", 10, true, u"AB-1", u"", u""},
        {u"ABCDEFGHIJKLMNOPQRSTUVWX", 10, false, u"", u"ABCDEFGHIJ", u"KLMNOPQRST"},
    };
    for (const ChassisCase& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.chassis).toStdString());
        const ChassisLines l = Register_ChassisLines(QString::fromUtf16(c.chassis), c.split, c.oneLineItem);
        EXPECT_EQ(l.oneLine, QString::fromUtf16(c.oneLine));
        EXPECT_EQ(l.line1, QString::fromUtf16(c.line1));
        EXPECT_EQ(l.line2, QString::fromUtf16(c.line2));
    }
}

TEST(RegisterRowTexts, PlatesOrChassisByTheVehiclesPlates)
{
    // The cut in the short format ignores RegNoSplit: it falls after the four-character office
    // name, and the blank before 300 stays at the head of the second item.
    RegisterRow r = sampleRow();
    RowTexts t = Daicho_RowTexts(r, format(RegisterKind::Standard, true));
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号1")), QStringLiteral("品川　　"));
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号2")), QStringLiteral(" 300 あ 1234"));
    EXPECT_FALSE(has(t, QStringLiteral("車台番号1")));
    // Full format, RegNoSplit 8: office and class without the blank between them.
    t = Daicho_RowTexts(r, format(RegisterKind::Form1, false));
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号")), r.carId);
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号1")), QStringLiteral("品川　　300"));
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号2")), QStringLiteral(" あ 1234"));
    // RegNoSplit 4: the first four characters, nothing removed.
    RowFormat f = format(RegisterKind::Form1, false);
    // The cut now ends before the fifth character, so there is no separating blank on the first
    // line to drop, and it passes to the second line.
    f.params.RegNoSplit = 4;
    t = Daicho_RowTexts(r, f);
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号1")), QStringLiteral("品川　　"));
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号2")), QStringLiteral(" 300 あ 1234"));
    // RegNoSplit past the number's end: all of it but the blank on the first line.
    f.params.RegNoSplit = 20;
    t = Daicho_RowTexts(r, f);
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号1")), QStringLiteral("品川　　300 あ 1234"));
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号2")), QString());
    // An old plate prints class first: the short format splits after 8, the full one drops the 4th.
    r.regNo = QStringLiteral("300 品川　　 あ 1234");
    t = Daicho_RowTexts(r, format(RegisterKind::Standard, true));
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号1")), QStringLiteral("300 品川　　"));
    t = Daicho_RowTexts(r, format(RegisterKind::Form1, false));
    EXPECT_EQ(textAt(t, QStringLiteral("車両登録番号1")), QStringLiteral("300品川　　"));
    // A vehicle without plates: the chassis number, in both formats, and no registration number.
    r = sampleRow();
    // Both fields now start with 中古新規 instead of an office name, which turns the row to the
    // chassis items. The expected lines are the 車台番号 of the sample row, divided before its "-".
    r.carId = r.regNo = QStringLiteral("中古新規 ABC12-3456789");
    for (const RowFormat& fmt : {format(RegisterKind::Standard, true), format(RegisterKind::Form1, false)}) {
        t = Daicho_RowTexts(r, fmt);
        EXPECT_EQ(textAt(t, QStringLiteral("車台番号1")), QStringLiteral("ABC12"));
        EXPECT_EQ(textAt(t, QStringLiteral("車台番号2")), QStringLiteral("-3456789"));
        EXPECT_FALSE(has(t, QStringLiteral("車両登録番号1")));
        EXPECT_FALSE(has(t, QStringLiteral("車両登録番号")));
    }
}

TEST(RegisterRowTexts, RequesterNameAddressAndRemark)
{
    RegisterRow r = sampleRow();
    // Two designations, one at each end. 株式会社 goes, and 有限会社 stays although it is a designation as
    // well. In half width ド takes two characters, so ミドリ becomes four, and with 有限 these fill 備考1
    // while 会社 goes on to 備考2.
    r.hoken.整備依頼者名 = QStringLiteral("株式会社ミドリ有限会社");
    RowTexts t = Daicho_RowTexts(r, format(RegisterKind::Form1, false));
    // Only the first designation goes from the remark, which is half width without blanks.
    EXPECT_EQ(textAt(t, QStringLiteral("備考1")), QStringLiteral("ﾐﾄﾞﾘ有限"));
    EXPECT_EQ(textAt(t, QStringLiteral("備考2")), QStringLiteral("会社"));
    // The one-character sign ㈱ counts as a designation too. What is left is short enough for the
    // single item 備考, so no second line is needed.
    r.hoken.整備依頼者名 = QStringLiteral("㈱ミドリ");
    EXPECT_EQ(textAt(Daicho_RowTexts(r, format(RegisterKind::Form1, false)), QStringLiteral("備考")),
              QStringLiteral("ﾐﾄﾞﾘ"));
    // Longer than NameLineLen: two lines of at most ten characters.
    r.hoken.整備依頼者名 = QStringLiteral("あいうえおかきくけこさしすせそたち");
    t = Daicho_RowTexts(r, format(RegisterKind::Form1, false));
    EXPECT_EQ(textAt(t, QStringLiteral("依頼者氏名1")), QStringLiteral("あいうえおかきくけこ"));
    EXPECT_EQ(textAt(t, QStringLiteral("依頼者氏名2")), QStringLiteral("さしすせそたち"));
    // A run of three blanks, half or full width, splits the name wherever it lies; two do not.
    struct Split {
        const char16_t* name;
        const char16_t* line1; // nullptr: one line at 依頼者氏名
        const char16_t* line2;
    };
    // The first three rows hold runs of three blanks in different mixtures of width. The last two
    // hold single and double runs only and are ten and nine characters long, so neither the blanks
    // nor NameLineLen of 10 divides them.
    const Split splits[] = {
        {u"山田商会　 　営業部", u"山田商会", u"営業部"}, {u"山田商会　　　営業部", u"山田商会", u"営業部"},
        {u"山田商会   営業部", u"山田商会", u"営業部"},   {u"山田 商会　　営業部", nullptr, nullptr},
        {u"山田　商会  営業", nullptr, nullptr},
    };
    for (const Split& c : splits) {
        r.hoken.整備依頼者名 = QString::fromUtf16(c.name);
        t = Daicho_RowTexts(r, format(RegisterKind::Form1, false));
        // A null line1 is the sign for an undivided name. The two branches also check that the
        // other form's item is absent, because a name sent to both forms would print twice.
        if (c.line1) {
            EXPECT_EQ(textAt(t, QStringLiteral("依頼者氏名1")), QString::fromUtf16(c.line1));
            EXPECT_EQ(textAt(t, QStringLiteral("依頼者氏名2")), QString::fromUtf16(c.line2));
            EXPECT_FALSE(has(t, QStringLiteral("依頼者氏名")));
        } else {
            // The expected text is built with the helper itself, so this checks that the blanks
            // are squeezed on the way to the item, not how the helper squeezes them.
            EXPECT_EQ(textAt(t, QStringLiteral("依頼者氏名")), Text_SqueezeBlanks(r.hoken.整備依頼者名));
            EXPECT_FALSE(has(t, QStringLiteral("依頼者氏名1")));
        }
    }
    // NameLineLen 0 and no three-blank run: neither name nor address prints.
    r = sampleRow();
    RowFormat f = format(RegisterKind::Form1, false);
    // A length of zero must not lead to a division or an endless cut. The check below accepts an
    // absent item as well as an empty one, since textAt returns its marker, not an empty text, for
    // an absent item.
    f.params.NameLineLen = 0;
    t = Daicho_RowTexts(r, f);
    for (const char16_t* item :
         {u"依頼者氏名", u"依頼者氏名1", u"依頼者氏名2", u"依頼者住所", u"依頼者住所1"})
        EXPECT_TRUE(textAt(t, QString::fromUtf16(item)).isEmpty() || !has(t, QString::fromUtf16(item)))
            << QString::fromUtf16(item).toStdString();
    // The short format: 13 characters on one item, a longer name on the two lines.
    r.hoken.整備依頼者名 = QStringLiteral("あいうえおかきくけこさしすせ");
    t = Daicho_RowTexts(r, format(RegisterKind::Standard, true));
    EXPECT_EQ(textAt(t, QStringLiteral("依頼者氏名1")), QStringLiteral("あいうえおかきくけこさしす"));
    EXPECT_EQ(textAt(t, QStringLiteral("依頼者氏名2")), QStringLiteral("せ"));
    // With 依頼者氏名1 taken out of the layout there is nowhere to divide the name, so the whole of it
    // goes to 依頼者氏名, beyond 13 characters.
    t = Daicho_RowTexts(r, format(RegisterKind::Standard, true, {QStringLiteral("依頼者氏名1")}));
    EXPECT_EQ(textAt(t, QStringLiteral("依頼者氏名")), r.hoken.整備依頼者名);
}

TEST(RegisterRowTexts, ModelYearDatesAndSwitches)
{
    RegisterRow r = sampleRow();
    RowFormat f = format(RegisterKind::Form1, false);
    RowTexts t = Daicho_RowTexts(r, f);
    // March 2023 is year 5 of Reiwa. Year and month are each padded with a blank to two places
    // here, whereas the separate date items below pad with a zero, so 2024 reads 06.
    EXPECT_EQ(textAt(t, QStringLiteral("年式")), QStringLiteral(" 5 年  3 月"));
    EXPECT_EQ(textAt(t, QStringLiteral("完成検査日(年)")), QStringLiteral("06"));
    EXPECT_EQ(textAt(t, QStringLiteral("完成検査日(月)")), QStringLiteral("06"));
    EXPECT_EQ(textAt(t, QStringLiteral("完成検査日(日)")), QStringLiteral("01"));
    // The whole car name: its column fits it when it prints (it was cut to 8 characters without a word).
    EXPECT_EQ(textAt(t, QStringLiteral("車名")), QStringLiteral("サンプルカーロング"));
    // The model code is cut to ModelCodeLen, which format() leaves at its default: 12 of the 14
    // characters remain.
    EXPECT_EQ(textAt(t, QStringLiteral("型式")), QStringLiteral("ABC-DEF12345"));
    // The issue date, sticker date and expiry print only while their switch is 0.
    EXPECT_FALSE(has(t, QStringLiteral("適合証交付日(日)")));
    EXPECT_FALSE(has(t, QStringLiteral("車検満了日(年)")));
    // One chained assignment sets the three switches to 0. The first half of the test runs with
    // their defaults, which suppress these dates.
    f.issueDatePrint = f.stickerDatePrint = f.expiryPrint = 0;
    t = Daicho_RowTexts(r, f);
    EXPECT_EQ(textAt(t, QStringLiteral("適合証交付日(日)")), QStringLiteral("03"));
    EXPECT_EQ(textAt(t, QStringLiteral("標章発行日(月)")), QStringLiteral("06"));
    EXPECT_EQ(textAt(t, QStringLiteral("車検満了日(年)")), QStringLiteral("08"));
    // A light vehicle whose first registration has no valid month: the year alone.
    r.hoken.初度登録月無効 = 1;
    // The month is dropped when both conditions hold. With 種別 back at 0 the same invalid-month
    // flag has no effect, and the month prints again.
    r.hoken.種別 = 2;
    EXPECT_EQ(textAt(Daicho_RowTexts(r, f), QStringLiteral("年式")), QStringLiteral(" 5 年"));
    r.hoken.種別 = 0;
    EXPECT_EQ(textAt(Daicho_RowTexts(r, f), QStringLiteral("年式")), QStringLiteral(" 5 年  3 月"));
    // The short format prints month and day of the issue date, never its year.
    t = Daicho_RowTexts(r, [] {
        RowFormat s = format(RegisterKind::Standard, true);
        s.issueDatePrint = 0;
        return s;
    }());
    EXPECT_EQ(textAt(t, QStringLiteral("適合証交付日(月)")), QStringLiteral("06"));
    EXPECT_FALSE(has(t, QStringLiteral("適合証交付日(年)")));
}

// The expected mark names of one layout, indexed by vehicle class. The test puts the name between
// the brackets of 車種マーク( ) to get the item.
struct ClassCase {
    RegisterKind kind;
    const char16_t* marks[11]; // 車種 0 to 10; "" none
};

TEST(RegisterRowTexts, DatesTakeTheEraYearOfTheirDayAcrossEveryEraChange)
{
    struct Case {
        QDate day;
        const char* year; // the era year printed
    };
    // Pairs of neighbouring days around each change of era: the old era's last day keeps its high
    // year, and the next day is year 01. Reiwa counts from 2019 as 1, so 2117 is 99 and 2118 is
    // 100, where two digits are a minimum and not a cut.
    const Case cases[] = {
        {QDate(1912, 7, 29), "45"},  {QDate(1912, 7, 30), "01"}, {QDate(1926, 12, 24), "15"},
        {QDate(1926, 12, 25), "01"}, {QDate(1989, 1, 7), "64"},  {QDate(1989, 1, 8), "01"},
        {QDate(2019, 4, 30), "31"},  {QDate(2019, 5, 1), "01"},  {QDate(2024, 12, 31), "06"},
        {QDate(2117, 5, 1), "99"},   {QDate(2118, 5, 1), "100"},
    };
    for (const Case& c : cases) {
        RegisterRow r = sampleRow();
        r.hoken.完成検査日 = QDateTime(c.day, QTime(0, 0));
        const RowTexts t = Daicho_RowTexts(r, format(RegisterKind::Form1, false));
        EXPECT_EQ(textAt(t, QStringLiteral("完成検査日(年)")), QLatin1String(c.year))
            << qPrintable(c.day.toString());
        // The row text must also agree with the shared era formatter, so a change of the era rules
        // in one place alone shows up here.
        EXPECT_EQ(textAt(t, QStringLiteral("完成検査日(年)")), Wareki_Format(c.day, QStringLiteral("ee")));
        EXPECT_EQ(textAt(t, QStringLiteral("完成検査日(月)")), c.day.toString(QStringLiteral("MM")));
        EXPECT_EQ(textAt(t, QStringLiteral("完成検査日(日)")), c.day.toString(QStringLiteral("dd")));
    }
}

TEST(RegisterRowTexts, ClassMarksByLayout)
{
    const ClassCase cases[] = {
        {RegisterKind::Form1,
         {u"普貨", u"", u"普乗用", u"", u"小貨", u"小乗", u"", u"大特", u"軽", u"二", u""}},
        {RegisterKind::Form2,
         {u"普貨", u"普乗合", u"普乗", u"普特", u"小貨", u"小乗", u"小特", u"大特", u"軽", u"小二", u""}},
        {RegisterKind::Form3,
         {u"普貨", u"その他", u"普乗", u"普特", u"小貨", u"小乗", u"小特", u"その他", u"軽", u"小二",
          u"その他"}},
        {RegisterKind::Form4,
         {u"普貨", u"普乗合", u"普乗用", u"普特", u"小貨", u"小乗", u"小特三二", u"大特", u"軽", u"小特三二",
          u""}},
        {RegisterKind::Form5,
         {u"普貨", u"普乗合", u"普乗用", u"普特", u"小貨", u"小乗", u"小特三二", u"大特", u"軽", u"小特三二",
          u""}},
    };
    for (const ClassCase& c : cases)
        for (int vc = 0; vc <= 10; ++vc) {
            SCOPED_TRACE(testing::Message() << int(c.kind) << " class " << vc);
            RegisterRow r = sampleRow();
            r.hoken.車種 = int16_t(vc);
            QStringList marks;
            // Gathers the items of all class marks, not just the expected one, so a row that marks
            // two classes fails as well. Layouts differ in what they merge: Form3 sends 1, 7 and
            // 10 to その他, and Form4 sends 6 and 9 to 小特三二.
            for (const RowText& t : Daicho_RowTexts(r, format(c.kind, false)))
                if (t.item.startsWith(QStringLiteral("車種マーク(")))
                    marks << t.item;
            const QString expected = QString::fromUtf16(c.marks[vc]);
            EXPECT_EQ(marks, expected.isEmpty()
                                 ? QStringList()
                                 : QStringList{QStringLiteral("車種マーク(") + expected + u')'});
        }
    // Layout 7 by the mark number, none for -1.
    RegisterRow r = sampleRow();
    // The sample row keeps class 2 throughout, yet this layout marks 小四 for number 4 and nothing
    // for -1, so 車種 does not decide here.
    r.classMark = 4;
    EXPECT_EQ(
        textAt(Daicho_RowTexts(r, format(RegisterKind::Form7, false)), QStringLiteral("車種マーク(小四)")),
        QStringLiteral("○"));
    r.classMark = -1;
    for (const RowText& t : Daicho_RowTexts(r, format(RegisterKind::Form7, false)))
        EXPECT_FALSE(t.item.startsWith(QStringLiteral("車種マーク"))) << t.item.toStdString();
    // The short format shifts one mark by class; 10 has none.
    for (const auto& [vc, dx] : {std::pair{0, 0.0f}, {6, 30.0f}, {7, 45.0f}, {8, 50.0f}, {9, 40.0f}}) {
        // The shift is five for each slot of Register_ClassSlot, not for each class: 7 has slot 9
        // and moves 45, 8 has slot 10 and moves 50, 9 has slot 8 and moves 40.
        r.hoken.車種 = int16_t(vc);
        const RowTexts t = Daicho_RowTexts(r, format(RegisterKind::Standard, true));
        const auto it = std::find_if(t.begin(), t.end(),
                                     [](const RowText& x) { return x.item == QStringLiteral("車種マーク"); });
        ASSERT_NE(it, t.end());
        EXPECT_FLOAT_EQ(it->dx, dx);
    }
    r.hoken.車種 = 10;
    EXPECT_FALSE(has(Daicho_RowTexts(r, format(RegisterKind::Standard, true)), QStringLiteral("車種マーク")));
}

TEST(RegisterRowTexts, KindMarksByLayout)
{
    RegisterRow r = sampleRow();
    // The layouts show the same kind value in different ways: here as a circle at an item of its
    // own, in Form4 as the character itself at one shared item, and in Form7 at a bracketed item.
    const std::pair<int, const char16_t*> full[] = {
        {0, u"継マーク"}, {2, u"中マーク"}, {3, u"予マーク"}, {5, u"限マーク"}};
    for (const auto& [kind, item] : full) {
        r.hoken.継中構区分 = uint8_t(kind);
        EXPECT_EQ(textAt(Daicho_RowTexts(r, format(RegisterKind::Form2, false)), QString::fromUtf16(item)),
                  QStringLiteral("○"));
    }
    r.hoken.継中構区分 = 6;
    EXPECT_EQ(textAt(Daicho_RowTexts(r, format(RegisterKind::Form4, false)), QStringLiteral("継中構限文字")),
              QStringLiteral("構"));
    EXPECT_EQ(textAt(Daicho_RowTexts(r, format(RegisterKind::Standard, true)), QStringLiteral("構マーク")),
              QStringLiteral("○"));
    r.hoken.継中構区分 = 5;
    EXPECT_EQ(
        textAt(Daicho_RowTexts(r, format(RegisterKind::Form7, false)), QStringLiteral("適合証マーク(限)")),
        QStringLiteral("○"));
    EXPECT_EQ(textAt(Daicho_RowTexts(r, format(RegisterKind::Form6, true)), QStringLiteral("限マーク")),
              QStringLiteral("○"));
    // The 北海道 layout prints neither mark.
    for (const RowText& t : Daicho_RowTexts(r, format(RegisterKind::Other, false)))
        EXPECT_FALSE(t.item.contains(QStringLiteral("マーク"))) << t.item.toStdString();
}

class RegisterRowPrintTest : public PrintFixture
{
};

TEST_F(RegisterRowPrintTest, TextsOfBlanksAlonePrintNothingAndOthersKeepTheirBlanks)
{
    // Each line gives item name, font size, x and y. Both items stand at y 30.
    writeLayout(QStringLiteral("台帳"), QStringLiteral("交付番号,10,40,30\r\n車名,9,100,30\r\n"));
    print::Layout_Load(QStringLiteral("台帳"), false);
    openPreview();
    // Seven texts, of which four are empty or hold nothing but blanks, counting the full-width
    // blank, tab and line ends. The other three must keep their leading and trailing blanks,
    // because the padding of a number places its digits.
    const RowTexts texts = {
        {QStringLiteral("交付番号"), QStringLiteral("   ")},
        {QStringLiteral("交付番号"), QStringLiteral("\u3000\u3000")},
        {QStringLiteral("交付番号"), QStringLiteral("\t \r\n")},
        {QStringLiteral("車名"), QString()},
        {QStringLiteral("交付番号"), QStringLiteral("  5")},
        {QStringLiteral("車名"), QStringLiteral("\u3000車 ")},
        {QStringLiteral("車名"), QStringLiteral(" 7"), 1},
    };
    RowTexts_Print(texts, 0);
    const auto printed = rec.texts();
    ASSERT_EQ(printed.size(), 3);
    EXPECT_EQ(printed[0].text, QStringLiteral("  5"));
    EXPECT_EQ(printed[1].text, QStringLiteral("\u3000車 "));
    EXPECT_EQ(printed[2].text, QStringLiteral(" 7"));
    // The flag is part of the shared print state. If it stayed set after the row, later texts
    // would be printed under the row's rule for blanks.
    EXPECT_FALSE(print::printState().PrtKeepBlanks) << "the blanks are kept for the row only";
}

TEST_F(RegisterRowPrintTest, RowPrintsAtItsItemsShiftedByItsOffset)
{
    writeLayout(QStringLiteral("台帳"), QStringLiteral("交付番号,10,40,30\r\n車名,9,100,30\r\n"));
    print::Layout_Load(QStringLiteral("台帳"), false);
    openPreview();
    RegisterRow r = sampleRow();
    RowFormat f = format(RegisterKind::Form1, false);
    // Removes the answer that format() gave, which claimed every item. The row offers many more
    // texts than the two that print, so what reaches the page is limited by the items of the
    // loaded layout.
    f.hasItem = {};
    // The offset is added to the y of the layout: 30 + 20 gives 50 for both items, while x stays
    // at 40.
    Daicho_PrintRow(r, f, 20);
    const auto texts = rec.texts();
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0].text, QStringLiteral("  123"));
    EXPECT_NEAR(texts[0].x1, 40, 0.01);
    EXPECT_NEAR(texts[0].y1, 50, 0.01);
    EXPECT_EQ(texts[1].text, QStringLiteral("サンプルカーロング")); // whole, its column holds it
    EXPECT_NEAR(texts[1].y1, 50, 0.01);
    EXPECT_NEAR(texts[1].style.fontSize, 9, 0.01);
}

} // namespace
} // namespace lm::test
