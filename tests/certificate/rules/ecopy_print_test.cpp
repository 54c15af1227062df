// The electronic certificate's page on the shipped layout: the title and every value in both parts, the
// sticker once at its own place, the capacity, load and weight texts, the name and address lines by
// length, the insurance rows packed or in place, the odometer by its field's own state, and the era and
// font rules of the sticker.

#include "certificate/ecopy_fixture.h"
#include "print/certificate_layouts.h"
#include "support/qstring_printer.h"

#include <QFile>

namespace lm::test
{
namespace
{

using namespace certificate;
using print::ItemAlign;

// The tests read the page in two ways. printBothToPdf with wordsAt reads words back from a PDF,
// where wide signs are compared in narrow form, such as "(控)" and "kg". startECopyPreview, a
// drawing call and ECopy_End leave the strokes in rec, where recorded and centredWhole see the
// text as it was drawn, such as "（控）" and "㎏".
class ECopyPrintTest : public ECopyFixture
{
protected:
    // The base fixture has to run first, because the values below replace parts of the snapshot it
    // fills. ImNumber1[2] is the second capacity, 3 and 4 are the two loads, 5 and 6 the two gross
    // weights.
    void SetUp() override
    {
        ECopyFixture::SetUp();
        number(snap.f.ImNumber1[0], 123);
        number(snap.f.ImNumber1[2], 2);
        number(snap.f.ImNumber1[3], 0);
        number(snap.f.ImNumber1[4], 0);
        number(snap.f.ImNumber1[5], 1500);
        number(snap.f.ImNumber1[6], 0);
        number(snap.f.imNumber2[1], 52300);
        snap.f.imDate1[1].Value = QDate(2024, 5, 8);
        snap.s.StickerExpiry = QDate(2024, 5, 22);
    }
    // Clears Empty along with setting the value, so a 0 passed here is an entered zero and not an
    // empty field.
    static void number(NumberField& n, int32_t value)
    {
        n.Value = value;
        n.Empty = false;
    }
    // The recorded texts that start, end or are centred at an item, joined by "|".
    QString recorded(const QString& item) const
    {
        double x = 0, y = 0;
        // A missing item or an unfinished document gives a text of its own. An empty result
        // therefore means that the item exists and nothing was printed there, and a mistyped item
        // name cannot satisfy a test that expects QString().
        if (!itemPlace(item, x, y) || rec.finished().isEmpty())
            return QStringLiteral("<no item>");
        QStringList out;
        for (const printer::PrintOp& op : rec.finished()[0]) {
            // The alignment of an item is not known here, so all three are tried with the width in
            // the stroke's own style. A text starting at 40 mm and 20 mm wide matches an item at
            // 40 (left), 60 (right) or 50 (centred).
            const double w = printer::measureTextWidth(op.style, op.text);
            if (op.kind == printer::PrintOp::Text && qAbs(op.y1 - y) < 0.05 &&
                (qAbs(op.x1 - x) < 0.05 || qAbs(op.x1 + w - x) < 0.05 || qAbs(op.x1 + w / 2 - x) < 0.05))
                out << op.text;
        }
        // A value drawn twice at one place comes back as "5|5", so an equality check also catches
        // double printing.
        return out.join(u'|');
    }
    // The recorded texts placed as `whole` centred at the item: a value whose outer blanks are trimmed
    // keeps the place of the whole value.
    QString centredWhole(const QString& item, const QString& whole) const
    {
        double x = 0, y = 0;
        if (!itemPlace(item, x, y) || rec.finished().isEmpty())
            return QStringLiteral("<no item>");
        QStringList out;
        // The width is taken from `whole` and not from op.text. Measured by its own shorter width,
        // a trimmed text would seem to sit off the item's centre.
        for (const printer::PrintOp& op : rec.finished()[0])
            if (op.kind == printer::PrintOp::Text && qAbs(op.y1 - y) < 0.05 &&
                qAbs(op.x1 + printer::measureTextWidth(op.style, whole) / 2 - x) < 0.05)
                out << op.text;
        return out.join(u'|');
    }
};

TEST_F(ECopyPrintTest, BothPartsCarryTheTitleAndTheValues)
{
    printBothToPdf();
    // The empty prefix selects the items of the certificate part, "控-" the same items of the copy.
    for (const QString& p : {QString(), QStringLiteral("控-")}) {
        SCOPED_TRACE(p.toStdString());
        EXPECT_EQ(wordsAt(p + QStringLiteral("項目名-適合証(控)"), ItemAlign::Centre),
                  QStringLiteral("電子保安基準適合証(控)"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("定員"), ItemAlign::Right), QStringLiteral("5[2] 人"));
        // Both loads are 0 in SetUp, which prints a dash instead of "0". The gross weight has a
        // first value of 1500 and a second of 0, so it shows no bracket.
        EXPECT_EQ(wordsAt(p + QStringLiteral("積載量"), ItemAlign::Right), QStringLiteral("- kg"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("総重量"), ItemAlign::Right), QStringLiteral("1500 kg"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("交付番号"), ItemAlign::Left), QStringLiteral("番号 123"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("交付日"), ItemAlign::Right),
                  QStringLiteral("令和06年06月10日 交付"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("検査日"), ItemAlign::Left), QStringLiteral("令和06年05月08日"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("検査員1"), ItemAlign::Left), QStringLiteral("検査一郎"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("車両登録番号"), ItemAlign::Left),
                  QStringLiteral("足立 330 た 5678"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("車台番号"), ItemAlign::Left), QStringLiteral("ABC-1234567"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("使用者氏名30文字以下"), ItemAlign::Left),
                  QStringLiteral("山田太郎"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("事業者名1"), ItemAlign::Left),
                  QStringLiteral("東京自動車整備"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("自重計適合証"), ItemAlign::Centre), QStringLiteral("無"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("証書番号(上)"), ItemAlign::Left), QStringLiteral("1234567890"));
        EXPECT_EQ(wordsAt(p + QStringLiteral("保険会社(上)"), ItemAlign::Left), QStringLiteral("東京海上"));
    }
    // The sticker: two-digit issue month and day, the validity without a leading zero.
    EXPECT_EQ(wordsAt(QStringLiteral("標章交付(年)"), ItemAlign::Right), QStringLiteral("06"));
    // The sticker's issue date follows the inspection date, imDate1[1] = 8 May, and not the
    // certificate's 交付日 of 10 June printed above.
    EXPECT_EQ(wordsAt(QStringLiteral("標章交付(月)"), ItemAlign::Right), QStringLiteral("05"));
    EXPECT_EQ(wordsAt(QStringLiteral("標章交付(日)"), ItemAlign::Right), QStringLiteral("08"));
    // The validity comes from StickerExpiry, 22 May 2024, which is independent of the inspection
    // date.
    EXPECT_EQ(wordsAt(QStringLiteral("標章有効期限(月)"), ItemAlign::Right), QStringLiteral("5"));
    EXPECT_EQ(wordsAt(QStringLiteral("標章有効期限(日)"), ItemAlign::Right), QStringLiteral("22"));
    EXPECT_EQ(wordsAt(QStringLiteral("標章車両登録番号"), ItemAlign::Left),
              QStringLiteral("足立 330 た 5678"));
}

TEST_F(ECopyPrintTest, LongAddressTakesThreeLinesOf34)
{
    // 91 characters is the shortest address that uses the 91-or-more items, split 34 + 34 + 23.
    // The pool has ten characters, so the lines start at pool positions 0, 4 and 8, and a swapped
    // or shifted line would not compare equal.
    QString address;
    const QString pool = QStringLiteral("東京都足立区千住旭町");
    for (int i = 0; i < 91; ++i)
        address += pool[i % pool.size()];
    snap.f.imText1[3].Text = address;
    printBothToPdf();
    EXPECT_EQ(wordsAt(QStringLiteral("使用者住所91文字以上1行目"), ItemAlign::Left), address.mid(0, 34));
    EXPECT_EQ(wordsAt(QStringLiteral("使用者住所91文字以上2行目"), ItemAlign::Left), address.mid(34, 34));
    EXPECT_EQ(wordsAt(QStringLiteral("使用者住所91文字以上3行目"), ItemAlign::Left), address.mid(68));
    EXPECT_EQ(wordsAt(QStringLiteral("控-使用者住所91文字以上3行目"), ItemAlign::Left), address.mid(68));
}

TEST(ECopyLines, NameAndAddressByLength)
{
    // Gives n characters that are already full width and hold no blanks, so the normalising of the
    // text before it is measured leaves the length at n.
    const auto text = [](int n) {
        QString t;
        for (int i = 0; i < n; ++i)
            t += QChar(u'亜' + i % 40);
        return t;
    };
    struct Case {
        int length;
        QStringList items; // item: length of its text
    };
    // 30 is the last length that fits the single line. Two lines hold 60 characters, so of 65 the
    // last 5 are not printed.
    const Case names[] = {
        {30, {QStringLiteral("使用者氏名30文字以下:30")}},
        {31, {QStringLiteral("使用者氏名31文字以上1行目:30"), QStringLiteral("使用者氏名31文字以上2行目:1")}},
        {65,
         {QStringLiteral("使用者氏名31文字以上1行目:30"), QStringLiteral("使用者氏名31文字以上2行目:30")}},
    };
    // Reduces each result to item name and length, which checks the choice of items and the split
    // points but not the characters. For the address, LongAddressTakesThreeLinesOf34 compares the
    // text itself.
    const auto shape = [](const ItemTexts& items) {
        QStringList out;
        for (const auto& [item, t] : items)
            out << item + QStringLiteral(":%1").arg(t.size());
        return out;
    };
    for (const Case& c : names)
        EXPECT_EQ(shape(eCopyUserName(text(c.length))), c.items) << c.length;
    // The lengths sit on the limits between the item families. 61 needs a third line but keeps 30
    // per line (30 + 30 + 1), while 91 changes to lines of 34 (34 + 34 + 23). Three such lines
    // hold 102, so 110 loses its last 8.
    const Case addresses[] = {
        {30, {QStringLiteral("使用者住所30文字以下:30")}},
        {60,
         {QStringLiteral("使用者住所60文字以下1行目:30"), QStringLiteral("使用者住所60文字以下2行目:30")}},
        {61,
         {QStringLiteral("使用者住所90文字以下1行目:30"), QStringLiteral("使用者住所90文字以下2行目:30"),
          QStringLiteral("使用者住所90文字以下3行目:1")}},
        {91,
         {QStringLiteral("使用者住所91文字以上1行目:34"), QStringLiteral("使用者住所91文字以上2行目:34"),
          QStringLiteral("使用者住所91文字以上3行目:23")}},
        {110,
         {QStringLiteral("使用者住所91文字以上1行目:34"), QStringLiteral("使用者住所91文字以上2行目:34"),
          QStringLiteral("使用者住所91文字以上3行目:34")}},
    };
    for (const Case& c : addresses)
        EXPECT_EQ(shape(eCopyUserAddress(text(c.length))), c.items) << c.length;
    // Blank runs count once and the text turns full width before it is measured.
    EXPECT_EQ(eCopyUserName(QStringLiteral("ﾔﾏﾀﾞ   ﾀﾛｳ")),
              (ItemTexts{{QStringLiteral("使用者氏名30文字以下"), QStringLiteral("ヤマダ\u3000タロウ")}}));
}

TEST(ECopyValues, CapacityLoadWeightAndOdometer)
{
    // One snapshot is changed step by step, so each expectation also depends on the fields set
    // before it.
    HotekiSnapshot s;
    const auto number = [](int32_t v) {
        NumberField n;
        n.Value = v;
        n.Empty = false;
        return n;
    };
    // A seat text with a plus sign already carries its own split, so the second capacity of 2 is
    // not added in brackets. The plain "5" below does get "[2]".
    s.f.ImText5.Text = QStringLiteral("2+3");
    s.f.ImNumber1[2] = number(2);
    EXPECT_EQ(eCopyCapacity(s), QStringLiteral("2+3 人"));
    s.f.ImText5.Text = QStringLiteral("5");
    EXPECT_EQ(eCopyCapacity(s), QStringLiteral("5[2] 人"));
    s.f.ImNumber1[2] = number(0);
    EXPECT_EQ(eCopyCapacity(s), QStringLiteral("5 人"));
    // This body shape prints a dash for the capacity although the seat text still holds "5".
    s.s.BodyShapeNo = 1;
    EXPECT_EQ(eCopyCapacity(s), QStringLiteral("― 人"));

    // eCopyWeight is told which two ImNumber1 fields to read, so one function serves both the
    // loads and the gross weights. The second value appears in brackets only when it is not 0, and
    // two zeros give the dash.
    const auto weight = [&](int32_t first, int32_t second) {
        s.f.ImNumber1[3] = number(first);
        s.f.ImNumber1[4] = number(second);
        return eCopyWeight(s, 3, 4);
    };
    EXPECT_EQ(weight(0, 0), QStringLiteral("－ ㎏"));
    EXPECT_EQ(weight(2000, 0), QStringLiteral("2000 ㎏"));
    EXPECT_EQ(weight(2000, 350), QStringLiteral("2000[350] ㎏"));

    struct Odo {
        bool enabled;
        QString unit;
        QString printed;
    };
    // The unit always takes four places: "km" is padded with two blanks to the length of "mile",
    // and no unit leaves four blanks. A disabled field prints the dash and drops both the 52300
    // and its unit.
    const Odo odometers[] = {
        {true, QStringLiteral("1"), QStringLiteral("52300\u3000\u3000km  ")},
        {true, QStringLiteral("2"), QStringLiteral("52300\u3000\u3000mile")},
        {true, QString(), QStringLiteral("52300\u3000\u3000    ")},
        {false, QStringLiteral("1"), QStringLiteral("－\u3000\u3000    ")},
    };
    for (const Odo& o : odometers) {
        HotekiFields f;
        f.imNumber2[1] = number(52300);
        f.imNumber2[1].Enabled = o.enabled;
        f.LvChoice1 = o.unit;
        EXPECT_EQ(eCopyOdometer(f), o.printed);
    }
    // The odometer follows its field, not the group around it.
    HotekiFields locked;
    locked.imNumber2[1] = number(100);
    locked.EntryFrameEnabled = false;
    locked.LvChoice1 = QStringLiteral("1");
    EXPECT_EQ(eCopyOdometer(locked), QStringLiteral("100\u3000\u3000km  "));

    // The code is parted at its dash and set with two full-width blanks before the dash and three
    // after it. Blank digits, as in the next case, keep their places.
    EXPECT_EQ(eCopyDesignationNo(QStringLiteral("13-12345")),
              QStringLiteral("13\u3000\u3000－\u3000\u3000\u300012345"));
    EXPECT_EQ(eCopyDesignationNo(QStringLiteral("  -     ")),
              QStringLiteral("  \u3000\u3000－\u3000\u3000\u3000     "));
    // The digits turn full width and the run of two blanks shrinks to one. The sticker keeps
    // narrow blanks between the parts, while the certificate's form below uses full-width ones.
    EXPECT_EQ(eCopyStickerRegistrationNo(QStringLiteral("足立  330 た 5678")),
              QStringLiteral("足立 ３３０ た ５６７８"));
    EXPECT_EQ(eCopyRegistrationNo(QStringLiteral("足立  330 た 5678")),
              QStringLiteral("足立\u3000３３０\u3000た\u3000５６７８"));
}

TEST(ECopyValues, InsuranceRowsPackedOrInPlace)
{
    HotekiFields f;
    // Ins[1] stays empty to leave a gap between two filled rows. Ins[2] has a number but no
    // company, which is enough to make it count as a row.
    f.Ins[0] = {QStringLiteral("A1"), QStringLiteral("甲損保"), QStringLiteral("契約者"), {}, false};
    f.Ins[2] = {QStringLiteral("C3"), QString(), {}, {}, false};
    const auto items = [](const ItemTexts& rows) {
        QStringList out;
        for (const auto& [item, t] : rows)
            out << item + u'=' + t;
        return out;
    };
    // Packed, C3 closes the gap and moves from the lower to the middle place. Its empty company is
    // still returned as an item with an empty text.
    EXPECT_EQ(items(eCopyInsuranceRows(f, true)),
              (QStringList{QStringLiteral("証書番号(上)=A1"), QStringLiteral("保険会社(上)=甲損保"),
                           QStringLiteral("証書番号(中)=C3"), QStringLiteral("保険会社(中)=")}));
    // Unpacked, C3 stays in the lower place and the middle row yields no items at all.
    EXPECT_EQ(items(eCopyInsuranceRows(f, false)),
              (QStringList{QStringLiteral("証書番号(上)=A1"), QStringLiteral("保険会社(上)=甲損保"),
                           QStringLiteral("証書番号(下)=C3"), QStringLiteral("保険会社(下)=")}));
    // A contractor alone does not fill a row of this page; the screen's order decides the places.
    f.Ins[1].Holder = QStringLiteral("契約者だけ");
    // With this order Ins[2] is taken first, Ins[1] is skipped because it has only a holder, and
    // Ins[0] moves up to the middle place.
    f.InsRowPanel = {8, 7, 6};
    EXPECT_EQ(items(eCopyInsuranceRows(f, true)),
              (QStringList{QStringLiteral("証書番号(上)=C3"), QStringLiteral("保険会社(上)="),
                           QStringLiteral("証書番号(中)=A1"), QStringLiteral("保険会社(中)=甲損保")}));
}

TEST_F(ECopyPrintTest, InsuranceRowThreeMovesUpWhenPacked)
{
    // The fixture already fills the upper row, so this third row leaves the middle one free.
    snap.f.Ins[2] = {QStringLiteral("9876"), QStringLiteral("西損保"), {}, {}, false};
    snap.s.InsPackUp = kTrue;
    printBothToPdf();
    EXPECT_EQ(wordsAt(QStringLiteral("証書番号(中)"), ItemAlign::Left), QStringLiteral("9876"));
    EXPECT_EQ(wordsAt(QStringLiteral("控-保険会社(中)"), ItemAlign::Left), QStringLiteral("西損保"));
    // The lower place has to be empty as well, or the row would have been printed twice instead of
    // moved.
    EXPECT_EQ(wordsAt(QStringLiteral("証書番号(下)"), ItemAlign::Left), QString());
}

TEST_F(ECopyPrintTest, InsuranceRowThreeKeepsItsPlaceUnpacked)
{
    snap.f.Ins[2] = {QStringLiteral("9876"), QStringLiteral("西損保"), {}, {}, false};
    snap.s.InsPackUp = 0;
    printBothToPdf();
    EXPECT_EQ(wordsAt(QStringLiteral("証書番号(下)"), ItemAlign::Left), QStringLiteral("9876"));
    EXPECT_EQ(wordsAt(QStringLiteral("証書番号(中)"), ItemAlign::Left), QString());
}

// A capacity, load or gross weight the car model does not know prints nothing in either part: the value
// holds the master's "unknown" value, or holds nothing while the car model holds it.
TEST_F(ECopyPrintTest, ValuesTheCarModelDoesNotKnowPrintNothing)
{
    struct Case {
        const char* name;
        const char16_t* seats;
        int32_t second, load1, load2, gross1, gross2;
        CarModelRec model;
        const char16_t *capacity, *load, *gross;
    };
    // Only the first values carry the markers. This model is used by the case that holds zeros: a
    // load of 0 and 0 prints "－ ㎏" over an ordinary model, but nothing over this one.
    CarModelRec unknownModel;
    unknownModel.定員1 = kCapacityUnknown;
    unknownModel.積載量1 = kLoadUnknown;
    unknownModel.総重量1 = kGrossWeightUnknown;
    // An unknown value is dropped on its own and does not take its partner with it. An unknown
    // second leaves "5 人", and an unknown first beside a known second leaves "[2] 人" with the
    // unit.
    const Case cases[] = {
        {"known", u"5", 2, 350, 100, 1500, 1400, {}, u"5[2] 人", u"350[100] ㎏", u"1500[1400] ㎏"},
        {"known, no seconds", u"5", 0, 0, 0, 1500, 0, {}, u"5 人", u"－ ㎏", u"1500 ㎏"},
        {"markers held", u"99", 0, kLoadUnknown, 0, kGrossWeightUnknown, 0, {}, u"", u"", u""},
        {"nothing held over the model's markers", u"0", 0, 0, 0, 0, 0, unknownModel, u"", u"", u""},
        {"unknown seconds count as none",
         u"5",
         kCapacityUnknown,
         350,
         kLoadUnknown,
         1500,
         kGrossWeightUnknown,
         {},
         u"5 人",
         u"350 ㎏",
         u"1500 ㎏"},
        {"an unknown first beside a known second",
         u"99",
         2,
         kLoadUnknown,
         100,
         kGrossWeightUnknown,
         1400,
         {},
         u"[2] 人",
         u"[100] ㎏",
         u"[1400] ㎏"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        snap.f.ImText5.Text = QString::fromUtf16(c.seats);
        number(snap.f.ImNumber1[2], c.second);
        number(snap.f.ImNumber1[3], c.load1);
        number(snap.f.ImNumber1[4], c.load2);
        number(snap.f.ImNumber1[5], c.gross1);
        number(snap.f.ImNumber1[6], c.gross2);
        snap.s.HtkCarModel = c.model;
        // recorded reads the first finished document, so each case must start afresh and not find
        // the page of the case before it.
        rec.abortDoc();
        startECopyPreview();
        ECopy_DrawBoth(snap, set);
        ASSERT_TRUE(ECopy_End());
        for (const QString& p : {QString(), eCopyPrefix()}) {
            EXPECT_EQ(recorded(p + QStringLiteral("定員")), QString::fromUtf16(c.capacity));
            EXPECT_EQ(recorded(p + QStringLiteral("積載量")), QString::fromUtf16(c.load));
            EXPECT_EQ(recorded(p + QStringLiteral("総重量")), QString::fromUtf16(c.gross));
        }
        // Searches the whole page, not just the three items, for a marker printed as a number. The
        // blank in "99 " limits that match to a number ending in 99 before its unit.
        for (const printer::PrintOp& op : ops(printer::PrintOp::Text))
            for (const char* marker : {"99 ", "99999", "32767"})
                EXPECT_FALSE(op.text.contains(QLatin1String(marker))) << op.text.toStdString();
    }
}

// One part per call: the copy part's labels, lines and values at the "控-" items; the sticker at its one
// place with either part.
TEST_F(ECopyPrintTest, TheCopyPartAloneWithTheSticker)
{
    // The drawing goes between startECopyPreview and ECopy_End, and the recorder's finished page
    // is read only after the end. Hoteki_PrintECopy draws the one part its prefix names, where
    // ECopy_DrawBoth draws the two.
    startECopyPreview();
    Hoteki_PrintECopy(snap, eCopyPrefix(), set);
    ASSERT_TRUE(ECopy_End());
    EXPECT_EQ(recorded(QStringLiteral("控-項目名-適合証(控)")), QStringLiteral("電子保安基準適合証（控）"));
    EXPECT_EQ(recorded(QStringLiteral("項目名-適合証(控)")), QString());
    EXPECT_EQ(recorded(QStringLiteral("控-項目名-住所")), QStringLiteral("住　　　所"));
    EXPECT_EQ(centredWhole(QStringLiteral("控-指定番号"), QStringLiteral("13　　－　　　12345")),
              QStringLiteral("13　　－　　　12345"));
    // The odometer prints trimmed, centred as the whole value with the unit's trailing blanks.
    EXPECT_EQ(centredWhole(QStringLiteral("控-走行距離"), QStringLiteral("52300　　km  ")),
              QStringLiteral("52300　　km"));
    // The sticker items have no "控-" form, so they are looked up without the prefix even when only
    // the copy is drawn.
    EXPECT_EQ(recorded(QStringLiteral("標章有効期限(月)")), QStringLiteral("5"));
    EXPECT_EQ(recorded(QStringLiteral("標章車両登録番号")), QStringLiteral("足立 ３３０ た ５６７８"));
    // Every rule line of the copy part and none of the certificate part.
    const QVector<printer::PrintOp> lines = ops(printer::PrintOp::Line);
    EXPECT_EQ(lines.size(), print::kECertificateRuleLines);
    // The start of the copy's first rule serves as the upper edge of that part. Any rule of the
    // certificate part would lie above it and fail the check.
    double x = 0, top = 0;
    ASSERT_TRUE(itemPlace(QStringLiteral("控-適合証-線00始点"), x, top));
    for (const printer::PrintOp& op : lines)
        EXPECT_GE(op.y1, top - 0.01);
}

TEST_F(ECopyPrintTest, StickerFontsAndWhatTheDrawingLeavesBehind)
{
    // The setting and the two blanks in the name belong together: without the setting, the blanks
    // could not be expected to survive, since outer blanks are otherwise trimmed.
    set.CompanyLeadingBlanks = 1;
    set.Company[0] = QStringLiteral("  東京自動車整備");
    startECopyPreview();
    ECopy_DrawBoth(snap, set);
    ASSERT_TRUE(ECopy_End());
    const QVector<printer::PrintOp> validity = opsAt(QStringLiteral("標章有効期限(日)"));
    ASSERT_EQ(validity.size(), 2); // once per part, at the same place
    EXPECT_EQ(validity[0].style.fontName, QStringLiteral("ＭＳ ゴシック"));
    // Unlike the sticker, an item without prefix belongs to the certificate part alone, so drawing
    // both parts puts one text here.
    const QVector<printer::PrintOp> number = opsAt(QStringLiteral("交付番号"));
    ASSERT_EQ(number.size(), 1);
    EXPECT_EQ(number[0].style.fontName, QStringLiteral("ＭＳ 明朝"));
    EXPECT_FALSE(number[0].style.bold);
    // The business name keeps its leading blanks (the setting), its first line bold.
    const QVector<printer::PrintOp> company = opsAt(QStringLiteral("事業者名1"));
    ASSERT_EQ(company.size(), 1);
    EXPECT_EQ(company[0].text, QStringLiteral("  東京自動車整備"));
    EXPECT_TRUE(company[0].style.bold);
    const QVector<printer::PrintOp> second = opsAt(QStringLiteral("事業者名2"));
    ASSERT_EQ(second.size(), 1);
    EXPECT_FALSE(second[0].style.bold);
    // PrtKeepBlanks is shared print state. If it stayed on after the business name, later texts
    // would keep their outer blanks too. The font likewise has to be back from the sticker's
    // Gothic.
    EXPECT_FALSE(print::printState().PrtKeepBlanks);
    EXPECT_EQ(rec.style().fontName, QStringLiteral("ＭＳ 明朝"));
}

TEST_F(ECopyPrintTest, FinalApplicationDateEndsTwoMillimetresRightOfItsItem)
{
    snap.f.imDate1[7].Value = QDate(2024, 5, 20);
    snap.f.SSCheck1[1].Value = 1;
    startECopyPreview();
    // Only the certificate part is drawn, because the copy's date has the same text at another
    // height and would fail the position checks below.
    Hoteki_PrintECopy(snap, QString(), set);
    ASSERT_TRUE(ECopy_End());
    double x = 0, y = 0;
    ASSERT_TRUE(itemPlace(QStringLiteral("最終検査申請日"), x, y));
    // Without this flag the test would pass when the date is not printed at all, since the checks
    // run only on a match.
    bool found = false;
    for (const printer::PrintOp& op : ops(printer::PrintOp::Text))
        if (op.text == QStringLiteral("令和06年05月20日")) {
            found = true;
            // The right end of the text is its start plus its width. For an item at 100 mm and a
            // text 30 mm wide, the start has to be 72 mm. The shift exceeds the tolerance of
            // recorded, so the text is searched for by its content.
            EXPECT_NEAR(op.x1 + printer::measureTextWidth(op.style, op.text), x + 2.0, 0.05);
            EXPECT_NEAR(op.y1, y, 0.05);
        }
    EXPECT_TRUE(found);
}

TEST_F(ECopyPrintTest, NoPlatesNoInspectionDateAndNoWorkshopCode)
{
    // This flag blanks the registration number on the certificate only, and the sticker goes on
    // showing it. The null inspection date empties the sticker's issue date but not its validity,
    // which has its own source.
    snap.s.CurChukoShinki = kTrue;
    snap.f.imDate1[1].Value = QDate();
    set.WorkshopCode = QStringLiteral("  -     ");
    startECopyPreview();
    Hoteki_PrintECopy(snap, QString(), set);
    ASSERT_TRUE(ECopy_End());
    EXPECT_EQ(recorded(QStringLiteral("車両登録番号")), QString());
    EXPECT_EQ(recorded(QStringLiteral("標章車両登録番号")), QStringLiteral("足立 ３３０ た ５６７８"));
    EXPECT_EQ(recorded(QStringLiteral("標章交付(月)")), QString());
    EXPECT_EQ(recorded(QStringLiteral("標章有効期限(月)")), QStringLiteral("5"));
    // The blanks around the dash are trimmed; the dash stays centred on the whole value.
    EXPECT_EQ(
        centredWhole(QStringLiteral("指定番号"), QStringLiteral("  \u3000\u3000－\u3000\u3000\u3000     ")),
        QStringLiteral("\u3000\u3000－\u3000\u3000\u3000"));
}

// The era letter of the sticker's issue date goes to its item even when the layout has no era-letter
// date family; the date parts then take the plain items.
TEST_F(ECopyPrintTest, EraLetterWithoutTheLetterFamily)
{
    // The shipped layout is opened before PosDir changes, because layoutFilePath is used again
    // below to name the reduced copy in the temporary folder.
    QFile shipped(print::layoutFilePath(QStringLiteral("保適(電子)")));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    QByteArray kept;
    // The layout is compared as CP932 bytes, so the item name is encoded first. Dropping the
    // year's line alone is enough to make the letter family incomplete. Splitting can leave an
    // empty last piece, which is skipped so that no blank line is added.
    for (const QByteArray& line : shipped.readAll().split('\n'))
        if (!line.contains(cp932::encode(QStringLiteral("標章交付(年)(元号)(アルファベット)"))) &&
            !line.trimmed().isEmpty())
            kept += line + '\n';
    settings::paths().PosDir = tmp.path();
    writeFile(print::layoutFilePath(QStringLiteral("保適(電子)")), kept);
    // These two settings together ask for the era as a letter, which for a date in 2024 is "R" for
    // Reiwa, with the year as 2024 - 2018 = 06.
    set.EraPrint = 1;
    set.EraMode = 0;
    startECopyPreview();
    Hoteki_PrintECopy(snap, QString(), set);
    ASSERT_TRUE(ECopy_End());
    EXPECT_EQ(recorded(QStringLiteral("標章交付(元号)(アルファベット)")), QStringLiteral("R"));
    EXPECT_EQ(recorded(QStringLiteral("標章交付(年)")), QStringLiteral("06"));
    EXPECT_EQ(recorded(QStringLiteral("標章交付(日)")), QStringLiteral("08"));
}

} // namespace
} // namespace lm::test
