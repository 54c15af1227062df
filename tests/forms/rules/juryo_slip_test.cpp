// The weight-tax slip: the regional layout of a job, the submission-date lines a layout gains, the
// address over the slip's lines and the items printed.
#include "forms/weight_tax/juryo_slip.h"
#include "forms/weight_tax/juryo_tally_rules.h"
#include "forms/weight_tax/juryo_tax.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace lm::forms
{

// GoogleTest finds this printer by argument-dependent lookup, so it stands in the namespace of
// SlipText and outside the unnamed one; moved inside, it would not be found. A failed comparison
// then shows item, text and align. The fourth member is not printed.
void PrintTo(const SlipText& t, std::ostream* os)
{
    *os << t.item.toStdString() << "=" << t.text.toStdString() << "/" << t.align;
}

namespace
{

TEST(JuryoSlip, TheLayoutFollowsModeStyleUseAndSlipKind)
{
    // Mode 1 wins over the region: the first row has StyleKanto and still gets the light layout.
    // For StyleChubu, onePaper is decided before business, so both onePaper rows give the same
    // layout. The newSlip flag separates the two layouts of StyleChugoku and of StyleShikoku, and
    // StyleOkinawa shares the layout of StyleKyushu.
    const struct {
        int mode, style;
        bool onePaper, business, newSlip;
        const char* layout;
    } cases[] = {
        {1, StyleKanto, false, false, false, "重量税(軽新用紙)"},
        {0, StyleHokkaido, false, false, false, "重量税(北海道)"},
        {0, StyleTohoku, false, false, false, "重量税(東北)"},
        {0, StyleNiigata, false, false, false, "重量税(新潟)"},
        {0, StyleKanto, false, false, false, "重量税(関東)"},
        {0, StyleChubu, false, false, false, "重量税(中部)"},
        {0, StyleChubu, false, true, false, "重量税(中部事業)"},
        {0, StyleChubu, true, true, false, "重量税(中部自事兼用)"},
        {0, StyleChubu, true, false, false, "重量税(中部自事兼用)"},
        {0, StyleKinki, false, false, false, "重量税(近畿)"},
        {0, StyleChugoku, false, false, false, "重量税(中国継続)"},
        {0, StyleChugoku, false, false, true, "重量税(中国新規)"},
        {0, StyleShikoku, false, false, false, "重量税(四国継続)"},
        {0, StyleShikoku, false, false, true, "重量税(四国新規)"},
        {0, StyleKyushu, false, false, false, "重量税(九州)"},
        {0, StyleOkinawa, false, false, false, "重量税(九州)"},
    };
    for (const auto& c : cases) {
        const SlipLayout l = JuryoSlip_Layout(c.mode, c.style, c.onePaper, c.business, c.newSlip);
        EXPECT_EQ(l.name, QString::fromUtf8(c.layout));
        // Paper and light flag hang on the mode alone, whatever region or use the row has.
        EXPECT_EQ(l.paperIndex, c.mode == 1 ? kLightSlipPaper : kSlipPaper);
        EXPECT_EQ(l.light, c.mode == 1);
    }
}

TEST(JuryoSlip, SubmissionLinesInTheLayoutFormat)
{
    // The year, month and day lines differ, apart from their names, in the third column only,
    // which grows by 12.5 a line: 81.0, 93.5, 106.0. The blanks that pad the name are part of the
    // expected text.
    EXPECT_EQ(JuryoSlip_SubmissionLines(QStringLiteral("重量税(関東)")),
              (QStringList{QStringLiteral("提出日(年)         , 12,  81.0,  35.0"),
                           QStringLiteral("提出日(月)         , 12,  93.5,  35.0"),
                           QStringLiteral("提出日(日)         , 12, 106.0,  35.0")}));
    // value(2) gives an empty string when the list is too short, so a missing line fails the
    // comparison instead of reading past the end.
    EXPECT_EQ(JuryoSlip_SubmissionLines(QStringLiteral("重量税(九州)")).value(2),
              QStringLiteral("提出日(日)         , 12, 115.0,  29.0"));
    for (const char* none :
         {"重量税(北海道)", "重量税(東北)", "重量税(中部自事兼用)", "重量税(中国新規)", "重量税(四国新規)"})
        EXPECT_TRUE(JuryoSlip_SubmissionLines(QString::fromUtf8(none)).isEmpty()) << none;
}

TEST(JuryoSlip, TheAddressSplitsAtThreeBlanksOrAfterTwentyFiveCharacters)
{
    const QString thirty = QStringLiteral("東京都品川区大井一丁目二番地三号サンプルマンション一〇一号室");
    // The expected halves below are cut from this text at 25, so its length is checked first; 30
    // characters leave 5 for the second line.
    ASSERT_EQ(thirty.size(), 30);
    // The fourth member is set on the first line when the cut falls at the 25th character. Lines
    // parted at blanks, further down, leave it at its default.
    EXPECT_EQ(JuryoSlip_Address(thirty, true),
              (QVector<SlipText>{{QStringLiteral("使用者住所1"), thirty.left(25), 0, true},
                                 {QStringLiteral("使用者住所2"), thirty.mid(25)}}));
    // A full-width blank counts like a half-width one. Here one of each stands before the number:
    // too few to part the lines, so the run shrinks to its first blank, the full-width one. The
    // two half-width blanks before the last character shrink to one as well.
    EXPECT_EQ(
        JuryoSlip_Address(QStringLiteral("東京都品川区大井　 1-2-3  号"), true),
        (QVector<SlipText>{{QStringLiteral("使用者住所"), QStringLiteral("東京都品川区大井　1-2-3 号")}}))
        << "two blanks do not part the lines";
    // Two full-width blanks and a half-width one make three. The text parts there and the run is
    // dropped, while the single blank earlier in the address stays.
    EXPECT_EQ(JuryoSlip_Address(QStringLiteral("東京都品川区 大井　　 1-2-3"), true),
              (QVector<SlipText>{{QStringLiteral("使用者住所1"), QStringLiteral("東京都品川区 大井")},
                                 {QStringLiteral("使用者住所2"), QStringLiteral("1-2-3")}}));
    // With false the same 30 characters go uncut to the one unnumbered item.
    EXPECT_EQ(JuryoSlip_Address(thirty, false), (QVector<SlipText>{{QStringLiteral("使用者住所"), thirty}}))
        << "a layout without the two lines";
}

// The common starting values of the item tests. The years, use, class and inspection kind are
// indexes: each picks the item whose name starts with that number, so years = 1 ticks the item
// numbered 1 and inspectionKind = 4 the item numbered 4.
SlipValues plated()
{
    SlipValues v;
    v.mode = 0;
    v.style = StyleKanto;
    v.submission = QDate(2024, 6, 3);
    v.name = QStringLiteral("山田  太郎");
    v.address = QStringLiteral("東京都品川区1-2-3");
    v.carIdDisp = QStringLiteral("品川　　 300 さ 1234");
    v.chassis = QStringLiteral("ABC-1");
    v.years = 1;
    v.tax = 24600;
    v.use = 0;
    v.cls = ClassPassenger;
    v.weight = 1210;
    v.inspectionKind = 4;
    v.company = {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"), QStringLiteral("四"),
                 QStringLiteral("五")};
    return v;
}

QString textOf(const QVector<SlipText>& items, const QString& item)
{
    for (const SlipText& t : items)
        if (t.item == item)
            return t.text + (t.align == 1 ? QStringLiteral("|R") : QString());
    return QStringLiteral("<none>");
}

TEST(JuryoSlip, ItemsOfAPlatedCarOnTheKantoSlip)
{
    const QVector<SlipText> items = JuryoSlip_Items(plated());
    // The year is printed as the era year: 2024 becomes 6.
    EXPECT_EQ(textOf(items, QStringLiteral("提出日(年)")), QStringLiteral("6|R"));
    EXPECT_EQ(textOf(items, QStringLiteral("提出日(月)")), QStringLiteral("6|R"));
    EXPECT_EQ(textOf(items, QStringLiteral("提出日(日)")), QStringLiteral("3|R"));
    // The double blank in the name shrinks to one, but the plate number on the next line keeps its
    // run of blanks.
    EXPECT_EQ(textOf(items, QStringLiteral("使用者氏名")), QStringLiteral("山田 太郎"));
    EXPECT_EQ(textOf(items, QStringLiteral("車両登録番号")), QStringLiteral("品川　　 300 さ 1234"));
    EXPECT_EQ(textOf(items, QStringLiteral("車台番号")), QStringLiteral("<none>"));
    EXPECT_EQ(textOf(items, QStringLiteral("1有効期間")), QStringLiteral("レ"));
    // The tax is grouped by thousands; the weight below is printed without a separator.
    EXPECT_EQ(textOf(items, QStringLiteral("納付税額")), QStringLiteral("24,600|R"));
    EXPECT_EQ(textOf(items, QStringLiteral("0自事")), QStringLiteral("レ"));
    EXPECT_EQ(textOf(items, QStringLiteral("0自動車の区分等")), QStringLiteral("レ"));
    EXPECT_EQ(textOf(items, QStringLiteral("0車両重量")), QStringLiteral("1210|R"));
    EXPECT_EQ(textOf(items, QStringLiteral("4検査の種別")), QStringLiteral("レ"));
    EXPECT_EQ(textOf(items, QStringLiteral("4重量税会社名")), QStringLiteral("四"));
    EXPECT_EQ(textOf(items, QStringLiteral("5重量税会社名")), QStringLiteral("<none>")) << "the fifth line";
}

TEST(JuryoSlip, ZeroTaxTwoWheelersAndVehiclesWithoutPlates)
{
    // The changes to v pile up from here on, so each check also depends on the values set before
    // it.
    SlipValues v = plated();
    v.tax = 0;
    EXPECT_EQ(textOf(JuryoSlip_Items(v), QStringLiteral("納付税額")), QStringLiteral("<none>"));
    v.zeroTaxPrint = true;
    EXPECT_EQ(textOf(JuryoSlip_Items(v), QStringLiteral("納付税額")), QStringLiteral("0|R"));
    v.cls = ClassTwoWheel;
    // The region changes together with the class, since the inspection kind is expected on the
    // Kanto slip but not on this one.
    v.style = StyleKinki;
    const QVector<SlipText> two = JuryoSlip_Items(v);
    EXPECT_EQ(textOf(two, QStringLiteral("2車両重量")), QStringLiteral("<none>"));
    EXPECT_EQ(textOf(two, QStringLiteral("4検査の種別")), QStringLiteral("<none>")) << "not the 関東 slip";
    v.noPlates = true;
    v.submission = QDate();
    // Without plates the chassis number takes the place of the plate number, and the user's name
    // is left out until usedNewPrint is set. The null submission date drops the date items.
    const QVector<SlipText> used = JuryoSlip_Items(v);
    EXPECT_EQ(textOf(used, QStringLiteral("車台番号")), QStringLiteral("ABC-1"));
    EXPECT_EQ(textOf(used, QStringLiteral("車両登録番号")), QStringLiteral("<none>"));
    EXPECT_EQ(textOf(used, QStringLiteral("使用者氏名")), QStringLiteral("<none>"));
    EXPECT_EQ(textOf(used, QStringLiteral("提出日(年)")), QStringLiteral("<none>"));
    v.usedNewPrint = true;
    EXPECT_EQ(textOf(JuryoSlip_Items(v), QStringLiteral("使用者住所")), QStringLiteral("東京都品川区1-2-3"));
    // The region is still StyleKinki and the class still ClassTwoWheel: light mode prints the
    // inspection kind all the same, and leaves out the class tick.
    v.mode = 1;
    v.inspectionKind = 1;
    EXPECT_EQ(textOf(JuryoSlip_Items(v), QStringLiteral("1検査の種別")), QStringLiteral("レ"));
    EXPECT_EQ(textOf(JuryoSlip_Items(v), QStringLiteral("2自動車の区分等")), QStringLiteral("<none>"));
}

TEST(JuryoStamps, PositionDigitsAndInspectionCode)
{
    EXPECT_EQ(Stamp_Position(false, true), 0);
    EXPECT_EQ(Stamp_Position(true, false), 1);
    EXPECT_EQ(Stamp_Position(true, true), 2);
    EXPECT_EQ(Stamp_Digits(QStringLiteral("1,500円")), QStringLiteral("1500"));
    EXPECT_EQ(StampList_Fault(0), QStringLiteral("印紙代が登録されていません！"));
    EXPECT_EQ(StampList_Fault(3), QString());
    EXPECT_EQ(StampList_Fault(4), QStringLiteral("印紙代が3種類以上登録されています！"));
    // With the first argument true the kind in the last one plays no part: the second argument
    // adds 2 and a false third one adds 1, so true, true, false gives 3. With the first false, the
    // kind itself is returned.
    EXPECT_EQ(Tally_InspectionCode(true, false, true, 4), 0);
    EXPECT_EQ(Tally_InspectionCode(true, false, false, 4), 1);
    EXPECT_EQ(Tally_InspectionCode(true, true, true, 1), 2);
    EXPECT_EQ(Tally_InspectionCode(true, true, false, 1), 3);
    EXPECT_EQ(Tally_InspectionCode(false, true, false, 2), 2) << "without the place frame: the kind box";
}

} // namespace
} // namespace lm::forms
