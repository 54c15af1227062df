// The paper certificate on the shipped layout: the values at their items in the written PDF, the number
// formats, the choice of capacity, load and weight lines, the circles, strikes and colours on a recorded
// page, and the target-vehicle text that shrinks to its box but never below the smallest size.

#include "certificate/print/paper_certificate.h"
#include "certificate/print_certificate_fixture.h"
#include "print/print_text.h"
#include "support/qstring_printer.h"

namespace lm::test
{
namespace
{

using namespace certificate;

using certificate::Hoteki_PrintCertificate;
using print::ItemAlign;

// Prints the paper certificate from a sample snapshot and reads the result back by layout item. A
// test changes snap (the entered values), flags and set (the print settings), calls startPdf or
// startPreview, then Hoteki_PrintCertificate, and looks up texts, circles, strikes and boxes at
// the place of a named item. The start call has to come before each print, because it sets up the
// target and the layout that the print uses. An empty string at an item means that nothing was
// printed there, which is how the tests prove that a value went to one item and not to its
// alternative.
class PrintCertificateTest : public CertificatePrintFixture
{
};

TEST_F(PrintCertificateTest, PdfHoldsNumberPlateDatesAndMileageAtTheirItems)
{
    set.EraPrint = 1;
    set.EraMode = 0;
    set.MileageUnitCircle = 1;
    startPdf();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    EXPECT_EQ(pdfAt(QStringLiteral("交付番号")), QStringLiteral("123"));
    EXPECT_EQ(pdfAt(QStringLiteral("車両登録番号")), QStringLiteral("足立 330 た 5678"));
    EXPECT_EQ(pdfAt(QStringLiteral("車台番号")), QStringLiteral("ABC-1234567"));
    // Right alignment tells the lookup that the item's position is the end of the text, not its
    // start. The value shows the last two digits cut off: 123456 is grouped as 123,456 and printed
    // as 123,4.
    EXPECT_EQ(pdfAt(QStringLiteral("走行距離(新様式)"), ItemAlign::Right), QStringLiteral("123,4"));
    EXPECT_EQ(pdfAt(QStringLiteral("走行距離単位(㎞)")), QStringLiteral("○"));
    // Dates in era form: the era letter and the year, month and day of the era-letter items.
    EXPECT_EQ(pdfAt(QStringLiteral("交付日(元号)(アルファベット)"), ItemAlign::Right), QStringLiteral("R"));
    // The year is counted in the era: 2024 is year 6 of Reiwa, and the insurance end below, year
    // 8, is 2026.
    EXPECT_EQ(pdfAt(QStringLiteral("交付日(年)(元号)(アルファベット)"), ItemAlign::Right),
              QStringLiteral("6"));
    EXPECT_EQ(pdfAt(QStringLiteral("交付日(月)(元号)(アルファベット)"), ItemAlign::Right),
              QStringLiteral("6"));
    EXPECT_EQ(pdfAt(QStringLiteral("交付日(日)(元号)(アルファベット)"), ItemAlign::Right),
              QStringLiteral("10"));
    EXPECT_EQ(pdfAt(QStringLiteral("検査日(日)(元号)(アルファベット)"), ItemAlign::Right),
              QStringLiteral("8"));
    EXPECT_EQ(pdfAt(QStringLiteral("保険期間(至)(年)(元号)(アルファベット)"), ItemAlign::Right),
              QStringLiteral("8"));
    EXPECT_EQ(pdfAt(QStringLiteral("使用者氏名1行")), QStringLiteral("山田太郎"));
    EXPECT_EQ(pdfAt(QStringLiteral("証書番号(上)1行")), QStringLiteral("1234567890"));
}

TEST_F(PrintCertificateTest, PdfMileageUnderAHundredAndTheHokkaidoNumber)
{
    // Below one hundred nothing is left once the last two digits are cut, so the certificate shows
    // a single 0 and not a blank.
    snap.f.imNumber2[1].Value = 99;
    // Bureau 0 pads the issue number with zeros to five digits, 123 becoming 00123; the PDF test
    // above gets the plain 123.
    set.JurisdictionBureau = 0;
    startPdf();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    EXPECT_EQ(pdfAt(QStringLiteral("走行距離(新様式)"), ItemAlign::Right), QStringLiteral("0"));
    EXPECT_EQ(pdfAt(QStringLiteral("交付番号")), QStringLiteral("00123"));
    // Plain date items when no era is printed; the era-letter items stay empty.
    EXPECT_EQ(pdfAt(QStringLiteral("交付日(年)"), ItemAlign::Right), QStringLiteral("6"));
    EXPECT_EQ(pdfAt(QStringLiteral("交付日(元号)(アルファベット)"), ItemAlign::Right), QString());
}

TEST_F(PrintCertificateTest, NumberFormats)
{
    // zero decides what a mileage under one hundred becomes: "0" when true, an empty text when
    // false.
    struct Case {
        int32_t mileage;
        bool zero;
        const char* text;
    };
    // The cut comes after the grouping, so the comma stays where the full number had it: 12345 is
    // 12,345 and gives 12,3, while 1234567 is 1,234,567 and gives 1,234,5. 100 is the smallest
    // value that leaves a digit of its own, 1.
    for (const Case& c :
         {Case{123456, true, "123,4"}, Case{12345, true, "12,3"}, Case{100, true, "1"}, Case{99, true, "0"},
          Case{99, false, ""}, Case{0, true, "0"}, Case{1234567, true, "1,234,5"}})
        EXPECT_EQ(certificate::certificateMileage(c.mileage, c.zero), QString::fromUtf8(c.text)) << c.mileage;
    EXPECT_EQ(certificate::certificateIssueNo(123, 0), QStringLiteral("00123"));
    EXPECT_EQ(certificate::certificateIssueNo(123, 1), QStringLiteral("123"));
    // A line without brackets carries a blank on each side where the brackets would stand. A zero
    // value is replaced by the given dash text, and the brackets stay around it.
    EXPECT_EQ(certificate::weightLine(1500, false, QStringLiteral("---")), QStringLiteral(" 1500 "));
    EXPECT_EQ(certificate::weightLine(2, true, QStringLiteral("---")), QStringLiteral("(2)"));
    EXPECT_EQ(certificate::weightLine(0, true, QStringLiteral("―――")), QStringLiteral("(―――)"));
}

TEST_F(PrintCertificateTest, DisabledMileagePrintsNoValueButTheUnitCircle)
{
    // A disabled field suppresses the number alone; the circle follows LvChoice1, where "2"
    // selects the mile item in place of the kilometre item.
    snap.f.imNumber2[1].Enabled = false;
    snap.f.LvChoice1 = QStringLiteral("2");
    set.MileageUnitCircle = 1;
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    EXPECT_EQ(textAt(QStringLiteral("走行距離(新様式)")), QString());
    EXPECT_EQ(textAt(QStringLiteral("走行距離単位(mile)")), QStringLiteral("○"));
    EXPECT_EQ(textAt(QStringLiteral("走行距離単位(㎞)")), QString());
}

// Capacity, load and weight: which items take which lines. The capacity keeps the blanks of its
// pattern (it ends at its item); load and weight start at theirs and print trimmed.
TEST_F(PrintCertificateTest, CapacityLoadAndWeightLines)
{
    // seats is text because the field also accepts a formula such as 2+3. position goes to
    // BracketPosition and bracket to MaxLoadBracket; expected pairs an item name with its text,
    // and an empty text means that the item must stay blank.
    struct Case {
        const char* name;
        int bodyShape;
        const char* seats;
        int32_t seats2, load1, load2, weight1, weight2, position;
        bool bracket;
        std::vector<std::pair<const char16_t*, const char16_t*>> expected;
    };
    const std::vector<Case> cases = {
        {"single lines",
         0,
         "5",
         0,
         350,
         0,
         1500,
         0,
         1,
         false,
         {{u"乗車定員", u" 5 "}, {u"最大積載量", u"350"}, {u"車両総重量", u"1500"}, {u"乗車定員1", u""}}},
        {"bracket second",
         0,
         "5",
         2,
         350,
         0,
         1500,
         1600,
         0,
         false,
         {{u"乗車定員1", u" 5 "},
          {u"乗車定員2", u"(2)"},
          {u"最大積載量1", u"350"},
          {u"最大積載量2", u"(------)"},
          {u"車両総重量1", u"1500"},
          {u"車両総重量2", u"(1600)"},
          {u"乗車定員", u""}}},
        {"bracket first",
         0,
         "5",
         2,
         350,
         0,
         1500,
         1600,
         1,
         false,
         {{u"乗車定員1", u"(2)"},
          {u"乗車定員2", u" 5 "},
          {u"車両総重量1", u"(1600)"},
          {u"車両総重量2", u"1500"}}},
        {"load on one dash",
         0,
         "5",
         2,
         0,
         0,
         1500,
         1600,
         0,
         true,
         {{u"最大積載量", u"------"}, {u"最大積載量1", u""}}},
        {"formula as typed",
         0,
         "2+3",
         0,
         0,
         0,
         1500,
         0,
         1,
         false,
         {{u"乗車定員文字", u"2+3"}, {u"乗車定員1", u""}, {u"最大積載量", u"------"}}},
        {"no seats", 1, "5", 0, 0, 0, 1500, 0, 1, false, {{u"乗車定員", u"------"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh sample for each case keeps values of the previous one out. The settings and
        // flags are not part of the snapshot, so the position and the load flag are assigned in
        // every case.
        snap = sample();
        snap.s.BodyShapeNo = c.bodyShape;
        snap.f.ImText5.Text = QString::fromUtf8(c.seats);
        snap.f.ImNumber1[2].Value = c.seats2;
        snap.f.ImNumber1[3].Value = c.load1;
        snap.f.ImNumber1[4].Value = c.load2;
        snap.f.ImNumber1[5].Value = c.weight1;
        snap.f.ImNumber1[6].Value = c.weight2;
        set.BracketPosition = c.position;
        flags.MaxLoadBracket = c.bracket;
        startPreview();
        ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
        // The empty texts in the table match whether the lookup gives a null or an empty string,
        // since Qt compares the two as equal.
        for (const auto& [item, text] : c.expected)
            EXPECT_EQ(textAt(QString::fromUtf16(item)), QString::fromUtf16(text))
                << QString::fromUtf16(item).toStdString();
    }
}

// A capacity, load or gross weight the car model does not know prints as an empty field: whether the
// field still holds the master's "unknown" value or holds none (as the screen's filling leaves it), it
// prints neither that value nor the dash of a value that does not apply; a value typed over it prints.
TEST_F(PrintCertificateTest, ValuesTheCarModelDoesNotKnowPrintEmpty)
{
    // The model columns are needed beside the fields because a field of 0 alone is ambiguous: it
    // prints as a dash when the model also holds 0, but as nothing when the model holds the marker
    // for unknown.
    struct Case {
        const char* name;
        const char* seats;
        int32_t seats2, load1, load2, weight1, weight2; // the fields
        int16_t modelSeats1, modelSeats2;               // the car model's own values
        int32_t modelLoad1, modelLoad2, modelWeight1, modelWeight2;
        std::vector<std::pair<const char16_t*, const char16_t*>> expected;
    };
    // The markers are 99 for seats, 99999 for a load and 999999 for a weight. An unknown second
    // value does not open a second line by itself, so 350 with 99999 stays on the single item.
    // When a known second seat count forces two lines, the unknown second load stays blank, where
    // the earlier table expects "(------)". A typed value wins over the marker in the model: load
    // 200 against a model load of 99999 prints 200.
    const std::vector<Case> cases = {
        {"markers held in the fields",
         "99",
         0,
         99999,
         0,
         999999,
         0,
         99,
         0,
         99999,
         0,
         999999,
         0,
         {{u"乗車定員", u""}, {u"最大積載量", u""}, {u"車両総重量", u""}, {u"乗車定員1", u""}}},
        {"no value where the model holds the markers",
         "0",
         0,
         0,
         0,
         0,
         0,
         99,
         0,
         99999,
         0,
         999999,
         0,
         {{u"乗車定員", u""}, {u"最大積載量", u""}, {u"車両総重量", u""}, {u"最大積載量1", u""}}},
        {"unknown second values keep one line",
         "5",
         99,
         350,
         99999,
         1500,
         999999,
         5,
         99,
         350,
         99999,
         1500,
         999999,
         {{u"乗車定員", u" 5 "}, {u"最大積載量", u"350"}, {u"車両総重量", u"1500"}, {u"乗車定員1", u""}}},
        {"an unknown second beside a known one",
         "5",
         2,
         350,
         0,
         1500,
         0,
         5,
         2,
         350,
         99999,
         1500,
         999999,
         {{u"乗車定員1", u" 5 "},
          {u"乗車定員2", u"(2)"},
          {u"最大積載量1", u"350"},
          {u"最大積載量2", u""},
          {u"車両総重量1", u"1500"},
          {u"車両総重量2", u""}}},
        {"typed over an unknown value",
         "4",
         0,
         200,
         0,
         1300,
         0,
         99,
         0,
         99999,
         0,
         999999,
         0,
         {{u"乗車定員", u" 4 "}, {u"最大積載量", u"200"}, {u"車両総重量", u"1300"}}},
        {"a zero the model holds is the dash",
         "5",
         0,
         0,
         0,
         1500,
         0,
         5,
         0,
         0,
         0,
         1500,
         0,
         {{u"最大積載量", u"------"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        snap = sample();
        snap.f.ImText5.Text = QString::fromUtf8(c.seats);
        // The order must match the fields 2 to 6 of ImNumber1: second seats, two loads, two
        // weights.
        const int32_t fields[] = {c.seats2, c.load1, c.load2, c.weight1, c.weight2};
        for (size_t i = 0; i < 5; ++i)
            snap.f.ImNumber1[i + 2].Value = fields[i];
        // A reference, so that the assignments below reach the car model inside the snapshot that
        // is printed.
        CarModelRec& m = snap.s.HtkCarModel;
        m.定員1 = c.modelSeats1;
        m.定員2 = c.modelSeats2;
        m.積載量1 = c.modelLoad1;
        m.積載量2 = c.modelLoad2;
        m.総重量1 = c.modelWeight1;
        m.総重量2 = c.modelWeight2;
        set.BracketPosition = 0;
        startPreview();
        ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
        for (const auto& [item, text] : c.expected)
            EXPECT_EQ(textAt(QString::fromUtf16(item)), QString::fromUtf16(text))
                << QString::fromUtf16(item).toStdString();
        // Looks at every text on the page, so a marker printed at an item the table does not name
        // is caught too. The load and weight markers are found inside longer texts; 99 is compared
        // as a whole, because those two digits may be part of an ordinary number.
        for (const printer::PrintOp& op : ops(printer::PrintOp::Text))
            EXPECT_FALSE(op.text.contains(QStringLiteral("999")) || op.text.trimmed() == QStringLiteral("99"))
                << op.text.toStdString();
    }
}

TEST_F(PrintCertificateTest, TractorPrintsThreeLinesEndingAtTheTractorItems)
{
    snap.s.BodyShapeNo = 3;
    snap.f.ImNumber1[2].Value = 1;
    snap.f.ImNumber1[7].Value = 2;
    snap.f.ImNumber1[9].Value = 20000;
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    EXPECT_EQ(textAt(QStringLiteral("乗車定員1(トラクター)")), QStringLiteral(" 5 "));
    EXPECT_EQ(textAt(QStringLiteral("乗車定員2(トラクター)")), QStringLiteral("(1)"));
    EXPECT_EQ(textAt(QStringLiteral("乗車定員3(トラクター)")), QStringLiteral("(2)"));
    EXPECT_EQ(textAt(QStringLiteral("車両総重量3(トラクター)")), QStringLiteral("(20000)"));
    EXPECT_EQ(textAt(QStringLiteral("乗車定員")), QString());
}

TEST_F(PrintCertificateTest, EverySwitchOffLeavesOnlyStrikesBlockAndUnitCircle)
{
    // With all print switches at 0 no value is printed, so whatever remains on the page comes from
    // the strikes and the weight-meter block.
    set.PrtSet.fill(0);
    set.StrikeUnused = 1;
    set.MileageUnitCircle = 1;
    // This tick brings in the weight-meter block, which is printed even though the switches are
    // off.
    snap.f.SSCheck1[3].Value = 1;
    snap.s.BodyShapeNo = 1;
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    for (const char16_t* field :
         {u"走行距離", u"最終申請日", u"登録番号", u"使用者氏名", u"使用者住所", u"保険1行目", u"保険2行目",
          u"保険3行目", u"乗車定員", u"最大積載量", u"用途", u"車両総重量", u"保険期間"})
        EXPECT_TRUE(struck(QString::fromUtf16(field))) << QString::fromUtf16(field).toStdString();
    // The weight-meter block: its box, two rules and its texts (the expiry after the era of the date of
    // issue, 2024); the unit circle; nothing else.
    EXPECT_EQ(ops(printer::PrintOp::Box).size(), 1);
    // 13 strikes, one for each field in the list above, and the 2 rules of the block. A strike on
    // any other field would raise the count.
    EXPECT_EQ(ops(printer::PrintOp::Line).size(), 13 + 2);
    QStringList texts;
    for (const printer::PrintOp& op : ops(printer::PrintOp::Text))
        texts << op.text;
    // The whole list is compared, so both an extra text and a changed drawing order fail.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("自 重 計 技 術 基 準 適 合 証"),
                                  QStringLiteral("有効期限 令和    年    月    日"), QStringLiteral("検査員"),
                                  QStringLiteral("\u3000印\u3000")}));
    // Body-shape class 1 strikes the mileage; the unit circle is not printed for it.
    EXPECT_EQ(ops(printer::PrintOp::Ellipse).size(), 0);
}

TEST_F(PrintCertificateTest, StrikesDrawNothingUnlessAsked)
{
    // StrikeUnused is left as the fixture has it, unlike in the test before; the switched-off
    // fields then stay blank without a line through them.
    set.PrtSet.fill(0);
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    EXPECT_TRUE(ops(printer::PrintOp::Line).isEmpty());
    EXPECT_TRUE(ops(printer::PrintOp::Text).isEmpty());
}

TEST_F(PrintCertificateTest, HoGenCirclesAndCancelRuns)
{
    set.HoCancel1 = set.GenCancel1 = set.HoCancel2 = set.GenCancel2 = 1;
    // One choice for each pair: 0 keeps 保 and 1 keeps 限. The first pair therefore circles 保 and
    // runs the cancel line through 限, the second does the reverse. The kept side gets no run, as
    // the empty 保取消線1 shows.
    snap.f.HoGenChosen = {0, 1};
    snap.f.KindLetter = QStringLiteral("中");
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    // The cancel line is text, a run of equals signs: 30 for the first pair and 15 for the second.
    EXPECT_EQ(textAt(QStringLiteral("限取消線1")), QString(30, u'='));
    EXPECT_EQ(textAt(QStringLiteral("保取消線1")), QString());
    EXPECT_EQ(textAt(QStringLiteral("保取消線2")), QString(15, u'='));
    EXPECT_EQ(textAt(QStringLiteral("中予構")), QStringLiteral("中"));
    QVector<QPair<QString, double>> circles;
    double x = 0, y = 0;
    // Names each ellipse by the item whose place it shares within 0.01. The outer loop runs over
    // the ellipses, so the result keeps the drawing order, and the comparison below fixes that
    // order as well as the line widths, 3 for the pairs and 2 for the kind letter.
    for (const printer::PrintOp& op : ops(printer::PrintOp::Ellipse))
        for (const char16_t* item : {u"保○1", u"限○1", u"保○2", u"限○2", u"中予構○"})
            if (itemPlace(QString::fromUtf16(item), x, y) && qAbs(op.x1 - x) < 0.01 && qAbs(op.y1 - y) < 0.01)
                circles.append({QString::fromUtf16(item), op.style.drawWidth});
    EXPECT_EQ(circles,
              (QVector<QPair<QString, double>>{
                  {QStringLiteral("保○1"), 3}, {QStringLiteral("中予構○"), 2}, {QStringLiteral("限○2"), 3}}));
}

TEST_F(PrintCertificateTest, FinalApplicationDateInMagentaOrStruck)
{
    set.StrikeUnused = 1;
    set.LastApplicationMagenta = 1;
    snap.f.imDate1[7].Value = QDate(2024, 6, 20);
    // The date is printed when this box is ticked; a date in the field is not enough, as the
    // second half shows with the same date still set.
    snap.f.SSCheck1[1].Value = 1;
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    const QVector<printer::PrintOp> day = opsAt(QStringLiteral("最終検査申請日(日)"));
    ASSERT_EQ(day.size(), 1);
    EXPECT_EQ(day[0].text, QStringLiteral("20"));
    EXPECT_EQ(day[0].style.color, QColor(255, 0, 255));
    // Another value keeps its blue, so the magenta setting does not spill over to the rest of the
    // page. value(0) gives a default entry when nothing was found, so a missing text fails the
    // comparison without reading past the end.
    EXPECT_EQ(opsAt(QStringLiteral("車台番号")).value(0).style.color, QColor(0, 0, 255));
    EXPECT_FALSE(struck(QStringLiteral("最終申請日")));
    // The box not ticked: no date, the field struck.
    snap.f.SSCheck1[1].Value = 0;
    // Starts a new recording, as the date from the first print would otherwise still be found.
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    EXPECT_EQ(textAt(QStringLiteral("最終検査申請日(日)")), QString());
    EXPECT_TRUE(struck(QStringLiteral("最終申請日")));
}

TEST_F(PrintCertificateTest, VehicleWithoutPlatesGetsStars)
{
    snap.s.CurChukoShinki = 1;
    // Together with CurChukoShinki at 1, this setting replaces the plate, the name and the address
    // with 20 asterisks each, although the sample has values for them.
    set.NoPlateStars = 1;
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    const QString stars(20, u'*');
    EXPECT_EQ(textAt(QStringLiteral("車両登録番号")), stars);
    EXPECT_EQ(textAt(QStringLiteral("使用者氏名1行")), stars);
    EXPECT_EQ(textAt(QStringLiteral("使用者住所1行")), stars);
}

TEST_F(PrintCertificateTest, TargetVehicleTextShrinksToItsBox)
{
    int i = 0;
    startPreview();
    // The layout must be loaded before the search. Size and position are copied here as the
    // reference for all three texts, ahead of the prints that shrink and shift the text.
    ASSERT_TRUE(print::Layout_FindItem(QStringLiteral("対象自動車"), i));
    const float itemSize = print::loadedLayout().LayoutSize[i];
    const double itemY = print::loadedLayout().LayoutY[i];
    struct Case {
        QString text;
        bool fits;
    };
    // One text for each outcome: five characters fit at the item's own size, 40 have to shrink,
    // and 400 are too wide even at the smallest size, so their end is cut off.
    for (const Case& c : {Case{QStringLiteral("普通自動車"), true}, Case{QString(40, QChar(0x8ECA)), false},
                          Case{QString(400, QChar(0x8ECA)), false}}) {
        SCOPED_TRACE(c.text.size());
        set.TargetVehicleText = c.text;
        startPreview();
        ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
        EXPECT_EQ(ops(printer::PrintOp::Box).size(), 1);
        QVector<printer::PrintOp> printed;
        // startsWith also accepts a text that was cut short, and the band of 5 below the item
        // leaves room for the downward shift of a shrunken one.
        for (const printer::PrintOp& op : ops(printer::PrintOp::Text))
            if (c.text.startsWith(op.text) && op.y1 >= itemY - 0.01 && op.y1 < itemY + 5)
                printed.append(op);
        ASSERT_EQ(printed.size(), 1);
        const printer::PrintOp& op = printed[0];
        const double width = printer::measureTextWidth(op.style, op.text);
        // 73 is the width of the box, with a small allowance for rounding.
        EXPECT_LE(width, 73.0 + 0.01);
        if (c.fits) {
            EXPECT_EQ(op.style.fontSize, itemSize);
            EXPECT_NEAR(op.y1, itemY, 0.01);
            EXPECT_EQ(op.text, c.text);
        } else {
            // Each half point down moves the text a tenth of a millimetre lower.
            EXPECT_LT(op.style.fontSize, itemSize);
            EXPECT_GE(op.style.fontSize, print::kSmallestFitSize);
            // A text two points smaller than its item took four half-point steps and must stand 4
            // × 0.1 = 0.4 lower.
            EXPECT_NEAR(op.y1 - itemY, (itemSize - op.style.fontSize) / 0.5 * 0.1, 0.001);
        }
        if (c.text.size() == 400) {
            // At the smallest size the text is no longer reduced but shortened, which is why fewer
            // characters than were given reach the page.
            EXPECT_EQ(op.style.fontSize, print::kSmallestFitSize);
            EXPECT_LT(op.text.size(), c.text.size());
        }
    }
}

TEST_F(PrintCertificateTest, TwoCallsOnTheSameLayoutDrawTheSamePage)
{
    set.StrikeUnused = 1;
    set.TargetVehicleText = QString(40, QChar(0x8ECA));
    snap.f.SSCheck1[3].Value = 1;
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    // Kept as a copy, because the next selection of the printer starts the recording again.
    const printer::PrintPage first = rec.finished().value(0);
    // Selects the printer directly, without startPreview, so the second print works on the layout
    // as the first one left it. A shrunken font size or a moved position written back into that
    // layout would make the pages differ.
    ASSERT_TRUE(print::Printer_Select(14, QStringLiteral("保安基準適合証"), 0, 0, set.CertificateFont));
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    const printer::PrintPage second = rec.finished().value(0);
    // The loop below indexes both pages with one counter, so the test stops here when their
    // lengths differ.
    ASSERT_EQ(first.size(), second.size());
    for (int k = 0; k < first.size(); ++k) {
        EXPECT_EQ(first[k].text, second[k].text);
        EXPECT_EQ(first[k].x1, second[k].x1);
        EXPECT_EQ(first[k].y1, second[k].y1);
        EXPECT_EQ(first[k].style.fontSize, second[k].style.fontSize);
    }
}

// Every value the full page prints stands at an item of the shipped layout: no name the print
// addresses is missing from it.
TEST_F(PrintCertificateTest, EveryPrintedTextStandsAtAnItemOfTheShippedLayout)
{
    // Turns on as many optional parts as possible, so that their item names are checked too: era
    // letters, unit circle, cancel runs, company, weight-meter block, final application date and
    // second seat line.
    set.EraPrint = 1;
    set.MileageUnitCircle = 1;
    set.HoCancel1 = set.GenCancel1 = set.HoCancel2 = set.GenCancel2 = 1;
    set.Company = {QStringLiteral("足立自動車"), QStringLiteral("東京都足立区"), QStringLiteral("1"),
                   QStringLiteral("2"), QStringLiteral("3")};
    set.CertifyNo = QStringLiteral("12-34567");
    set.LastApplicationMagenta = 1;
    set.TargetVehicleText = QStringLiteral("普通自動車");
    snap.f.SSCheck1[1].Value = snap.f.SSCheck1[3].Value = 1;
    snap.f.imDate1[7].Value = QDate(2024, 6, 20);
    snap.f.KindLetter = QStringLiteral("予");
    snap.f.ImNumber1[2].Value = 2;
    // Fills the second and third insurance rows as well; the 30-character name also checks the
    // placing of a long text.
    snap.f.Ins[1] = {
        QStringLiteral("X"), QStringLiteral("あいおいニッセイ"), QString(30, QChar(0x4F4F)), {}, false};
    snap.f.Ins[2] = {QStringLiteral("Y"), QStringLiteral("損保"), QStringLiteral("山田太郎"), {}, false};
    startPreview();
    ASSERT_TRUE(Hoteki_PrintCertificate(snap, flags, set));
    const print::LoadedLayout& l = print::loadedLayout();
    int texts = 0;
    for (const printer::PrintOp& op : ops(printer::PrintOp::Text)) {
        // The recorded operation is judged by its edges: a left-aligned text has its left edge at
        // the item, a right-aligned one its right edge, so both are worked out and either may
        // match.
        const double left = op.x1, right = op.x1 + printer::measureTextWidth(op.style, op.text);
        bool atItem = false;
        // Layout items are numbered from 1, so the last one is LayoutCount itself; the search ends
        // at the first match.
        for (int i = 1; i <= l.LayoutCount && !atItem; ++i) {
            // 36.5 is half of the 73 wide box, so the centre less that amount falls on the item's
            // left position.
            const double x = l.LayoutX[i], y = l.LayoutY[i];
            // The target-vehicle text is centred in its box, right of its item.
            const double centre = (left + right) / 2 - 36.5;
            atItem = qAbs(op.y1 - y) < 0.05 &&
                     (qAbs(left - x) < 0.05 || qAbs(right - x) < 0.05 || qAbs(centre - x) < 0.05);
        }
        EXPECT_TRUE(atItem) << op.text.toStdString();
        ++texts;
    }
    // Guards against a page that is nearly empty, on which the loop would pass without having
    // checked much.
    EXPECT_GT(texts, 40);
}

} // namespace
} // namespace lm::test
