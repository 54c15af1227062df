// The older family's sheets over small layouts: the header's registration number, requester block, car
// name, dates and company lines; the diagnosis sheet's mark pairs and wear values; the schedule sheet's
// month header and the mark, judgement and choice of each part by its due month.
#include "reports/diagnosis/vintra_header.h"
#include "reports/diagnosis/vintra_sheets.h"
#include "reports/reports_fixture.h"

namespace lm::test
{
namespace
{

using namespace reports;

// Items one below the other, 6 mm apart from y = 10, all at x = 100 and 80 mm wide.
QStringList stacked(const QStringList& names)
{
    QStringList lines;
    // The third name has i = 2 and lands at y = 10 + 12 = 22. As no two items share a height, a
    // test can pick out one item's row by y alone.
    for (int i = 0; i < names.size(); ++i)
        lines << QStringLiteral("%1,10,100,%2,80").arg(names[i]).arg(10 + 6 * i);
    return lines;
}

class VintraSheetsTest : public ReportsTest
{
protected:
    // The values are picked for their edge cases: a registration number with wide gaps and a
    // two-digit serial, a distance of 0, a requester split by full-width blanks, and a car name
    // given as a code. Tests change their own copy.
    VintraHeaderInput job()
    {
        VintraHeaderInput in;
        in.carIdDisp = QStringLiteral("品川　　 500 さ   12");
        in.totalKm = 0;
        in.customer.受付日[0] = QDateTime(QDate(2024, 6, 1), QTime());
        in.customer.依頼者 = QStringLiteral("見本商事　　　営業部 配送課");
        in.customer.依頼者住所 = QStringLiteral("東京都品川区大井一丁目2-3");
        in.customer.依頼者電話 = QStringLiteral("03-0000-0000");
        in.vehicle.初度登録 = QDateTime(QDate(2020, 4, 1), QTime());
        in.model.型式 = QStringLiteral("DBA-XYZ1");
        in.model.車名コード = 1;
        return in;
    }
};

// The layout holds the plain requester item as well as its numbered pair, so a blank one shows the
// header's choice between them and not a missing item.
TEST_F(VintraSheetsTest, HeaderPrintsNumberRequesterAndDatesOverTheirItems)
{
    layout(
        QStringLiteral("愛車診断(診断)"),
        stacked({QStringLiteral("受付日(年)"), QStringLiteral("受付日(月)"), QStringLiteral("受付日(日)"),
                 QStringLiteral("依頼者氏名"), QStringLiteral("依頼者氏名1"), QStringLiteral("依頼者氏名2"),
                 QStringLiteral("依頼者住所"), QStringLiteral("自宅電話"), QStringLiteral("車両登録番号"),
                 QStringLiteral("車名"), QStringLiteral("型式"), QStringLiteral("初度登録(年)"),
                 QStringLiteral("初度登録(月)"), QStringLiteral("走行距離"),
                 QStringLiteral("年間平均走行距離"), QStringLiteral("会社名1"), QStringLiteral("会社名2")}));
    openRecorder();
    VintraHeaderSettings s;
    s.companies = {QStringLiteral("ルメスタ整備"), QStringLiteral("TEL 00")};
    Print_Header1(job(), s);
    // Years print in the era: 2024 is 2024 - 2018 = 6, and the first registration in 2020 gives 2
    // further down.
    EXPECT_EQ(textAt(QStringLiteral("受付日(年)")), QStringLiteral("6"));
    EXPECT_EQ(textAt(QStringLiteral("受付日(月)")), QStringLiteral("6"));
    EXPECT_EQ(textAt(QStringLiteral("受付日(日)")), QStringLiteral("1"));
    // A name of two parts split by three full-width blanks: the first whole, the second flows on.
    EXPECT_EQ(textAt(QStringLiteral("依頼者氏名1")), QStringLiteral("見本商事"));
    EXPECT_EQ(textAt(QStringLiteral("依頼者氏名2")), QStringLiteral("営業部 配送課"));
    // Once the numbered pair takes the name, the plain item stays blank, so the name does not
    // appear twice.
    EXPECT_EQ(textAt(QStringLiteral("依頼者氏名")), QString());
    EXPECT_EQ(textAt(QStringLiteral("依頼者住所")), QStringLiteral("東京都品川区大井一丁目2-3"));
    // Runs of blanks shrink to one, and the serial 12 is filled on the left with ･ to four places.
    EXPECT_EQ(textAt(QStringLiteral("車両登録番号")), QStringLiteral("品川 500 さ ･･12"));
    // The job gives just the code 1, so the name has to be looked up on the way to the print.
    EXPECT_EQ(textAt(QStringLiteral("車名")), QStringLiteral("ルメスタ自動車"));
    EXPECT_EQ(textAt(QStringLiteral("初度登録(年)")), QStringLiteral("2"));
    EXPECT_EQ(textAt(QStringLiteral("初度登録(月)")), QStringLiteral("4"));
    EXPECT_EQ(textAt(QStringLiteral("走行距離")), QStringLiteral("0")) << "printed also when 0";
    EXPECT_EQ(textAt(QStringLiteral("年間平均走行距離")), QString());
    EXPECT_EQ(textAt(QStringLiteral("会社名2")), QStringLiteral("TEL 00"));

    // The same job without plates, a light car with no month, on the header of all vehicles.
    rec.startDoc();
    VintraHeaderInput light = job();
    light.model.・種別 = 2;
    // The flag takes away the month alone. The stored date still says April 2020, so the year
    // prints as 2 while the month stays blank.
    light.vehicle.初度登録月無効 = 1;
    s.chukoShinki = true;
    Print_Header2(light, s);
    EXPECT_EQ(textAt(QStringLiteral("車両登録番号")), QString());
    EXPECT_EQ(textAt(QStringLiteral("依頼者氏名1")), QString());
    EXPECT_EQ(textAt(QStringLiteral("自宅電話")), QStringLiteral("03-0000-0000"));
    EXPECT_EQ(textAt(QStringLiteral("初度登録(年)")), QStringLiteral("2"));
    EXPECT_EQ(textAt(QStringLiteral("初度登録(月)")), QString());
    // s still holds both company lines from the first print, so the blank does not come from empty
    // settings.
    EXPECT_EQ(textAt(QStringLiteral("会社名1")), QString()) << "no company lines without the firm's switch";
}

// The second argument picks the plate style, which moves the break between the two parts. A
// current plate splits into the place and the rest. An old one puts the class number before the
// place, so 500 joins 品川 and the kana goes with the serial; whole is both parts with a blank
// between.
TEST_F(VintraSheetsTest, RegistrationNumberPartsFollowThePlateStyle)
{
    const VintraRegNo plain = VintraRegNo_Of(QStringLiteral("品川　　 500 さ   12"), false);
    EXPECT_EQ(plain.first, QStringLiteral("品川"));
    EXPECT_EQ(plain.second, QStringLiteral("500 さ ･･12"));
    const VintraRegNo old = VintraRegNo_Of(QStringLiteral("品川　　 500 さ 1234"), true);
    EXPECT_EQ(old.first, QStringLiteral("500 品川"));
    EXPECT_EQ(old.second, QStringLiteral("さ 1234"));
    EXPECT_EQ(old.whole, QStringLiteral("500 品川 さ 1234"));
    // A number too wide for its item goes over the two numbered items.
    layout(QStringLiteral("愛車診断(整備)"),
           {QStringLiteral("車両登録番号,10,100,10,8"), QStringLiteral("車両登録番号1,10,100,20,40"),
            QStringLiteral("車両登録番号2,10,100,30,40")});
    openRecorder();
    VintraHeaderInput in = job();
    in.carIdDisp = QStringLiteral("品川　　 500 さ 1234");
    // In the header this field picks the old style, as true does in the call above. Without it the
    // first item would hold 品川 alone.
    in.vehicle.旧ナンバープレート = 1;
    Print_Header2(in, VintraHeaderSettings{});
    // The plain item is 8 mm wide and the numbered ones 40 mm, so the number is printed in its two
    // parts.
    EXPECT_EQ(textAt(QStringLiteral("車両登録番号1")), QStringLiteral("500 品川"));
    EXPECT_EQ(textAt(QStringLiteral("車両登録番号2")), QStringLiteral("さ 1234"));
}

TEST(VintraScheduleRow, TakesItsMarkByTheDueMonth)
{
    // months runs from now to the due month and is negative when overdue. step is the number of
    // months between two headings of the chart, and column is where the mark goes on it.
    struct Case {
        int months, state, step;
        const char* mark;
        const char* judgement;
        const char* choice;
        int column;
    };
    // A step covers two columns, so the column is months * 2 / step: 5 months at step 1 gives 10,
    // and 7 months at step 2 gives 7. It is held between 0 and 24: 30 months stops at 24 with ◎ in
    // place of ○, and overdue parts stay at 0. A state other than 0 makes the mark □ and the
    // choice 今回整備 whatever the month, but the judgement still follows the month, so 7 passes and
    // -1 fails.
    const Case cases[] = {
        {24, 0, 2, "○", "  合格  ", "", 24},         {30, 0, 2, "◎", "  合格  ", "", 24},
        {0, 0, 2, "×", " 不合格 ", "今回整備", 0},   {-3, 0, 2, "×", " 不合格 ", "今回整備", 0},
        {5, 0, 1, "△", "合格見込", "後日/今回", 10}, {7, 5, 2, "□", "合格見込", "今回整備", 7},
        {-1, 3, 1, "□", " 不合格 ", "今回整備", 0},
    };
    for (const Case& c : cases) {
        // The month counts are all different, so the number alone names the failing case.
        SCOPED_TRACE(c.months);
        const VintraScheduleRow r = VintraSchedule_Row(c.months, c.state, c.step);
        EXPECT_EQ(r.mark, QString::fromUtf8(c.mark));
        EXPECT_EQ(r.judgement, QString::fromUtf8(c.judgement));
        EXPECT_EQ(r.choice, QString::fromUtf8(c.choice));
        EXPECT_EQ(r.column, c.column);
    }
}

TEST_F(VintraSheetsTest, ScheduleSheetPrintsTheMonthsAndOneRowPerPartInUse)
{
    // The chart starts at the current month, so the headings and columns checked below depend on
    // this fixed date.
    env::setNow(QDateTime(QDate(2024, 11, 10), QTime(9, 0)));
    layout(QStringLiteral("愛車診断(整備)"),
           stacked({QStringLiteral("年度"), QStringLiteral("月度"), QStringLiteral("診断の結果"),
                    QStringLiteral("判定"), QStringLiteral("交換時期"), QStringLiteral("お客様の選択"),
                    QStringLiteral("整備スケジュール"), QStringLiteral("記号の説明1"),
                    QStringLiteral("ＢＴ判定"), QStringLiteral("担当者")}));
    openRecorder();
    Service7y0Rec rec7;
    // Counted from November 2024, the three dates are 24, -3 and 5 months away, one for each kind
    // of row: due at the end of the chart, overdue, and maintained now through state 5.
    rec7.交換予定日[0] = QDateTime(QDate(2026, 11, 1), QTime());
    rec7.交換予定日[2] = QDateTime(QDate(2024, 8, 1), QTime());
    rec7.交換状態[2] = 0;
    rec7.交換予定日[3] = QDateTime(QDate(2025, 4, 1), QTime());
    rec7.交換状態[3] = 5;
    // The second part is switched off. It must take no row, so the third and fourth move up to the
    // second and third rows.
    const VintraScheduleParts parts =
        VintraParts_Of(rec7, {true, false, true, true},
                       {QStringLiteral("エンジンオイル"), QStringLiteral("未使用"),
                        QStringLiteral("ワイパー"), QStringLiteral("ブレーキ液")},
                       3);
    VintraJudges judges;
    judges.brake = QStringLiteral("合格");
    Print_Schedule1(QStringLiteral("見本 一郎"), parts, 2, judges);

    // Months from November in steps of two; above each January the era year of that January.
    QStringList months, years;
    float x = 0, y = 0, size = 0;
    print::Layout_ItemPos(QStringLiteral("月度"), x, y, size);
    // The headings share one height, so the row is collected by y, with a small tolerance because
    // the positions are floats.
    for (const printer::PrintOp& op : rec.texts())
        if (std::abs(op.y1 - y) < 0.01)
            months << op.text;
    // Thirteen headings two months apart span 24 months, which matches the highest column a mark
    // can take.
    EXPECT_EQ(months.join(u','), QStringLiteral("11,1,3,5,7,9,11,1,3,5,7,9,11"));
    print::Layout_ItemPos(QStringLiteral("年度"), x, y, size);
    for (const printer::PrintOp& op : rec.texts())
        if (std::abs(op.y1 - y) < 0.01)
            years << QStringLiteral("%1@%2").arg(op.text).arg(std::lround((op.x1 - x) / 11));
    // Headings are 11 mm apart, so the distance from the first one divided by 11 gives the
    // heading's index. January 2025 is at index 1 and January 2026 six headings later at 7; their
    // era years are 2025 - 2018 = 7 and 8.
    EXPECT_EQ(years, QStringList({QStringLiteral("令和 7 年@1"), QStringLiteral("令和 8 年@7")}));

    // Three parts in use, in three rows: due in 24 months, overdue, and maintained now.
    EXPECT_EQ(textAt(QStringLiteral("診断の結果")), QStringLiteral("エンジンオイル"));
    // The second argument looks that many millimetres below the item, so 4.2 and 8.4 reach the
    // second and third rows.
    EXPECT_EQ(textAt(QStringLiteral("診断の結果"), 4.2), QStringLiteral("ワイパー"));
    EXPECT_EQ(textAt(QStringLiteral("診断の結果"), 8.4), QStringLiteral("ブレーキ液"));
    EXPECT_EQ(textAt(QStringLiteral("判定"), 4.2), QStringLiteral(" 不合格 "));
    EXPECT_EQ(textAt(QStringLiteral("お客様の選択"), 8.4), QStringLiteral("今回整備"));
    // The due date pads the era year to two digits, 08, unlike the year over the chart, which
    // prints as 7 or 8.
    EXPECT_EQ(textAt(QStringLiteral("交換時期")), QStringLiteral("令和 08年11月頃"));
    print::Layout_ItemPos(QStringLiteral("整備スケジュール"), x, y, size);
    QStringList marks;
    // The size check is needed because contains() is also true for an empty text or a run of
    // several marks. The limit on y leaves out the items above the chart.
    for (const printer::PrintOp& op : rec.texts())
        if (op.y1 >= y - 0.01 && QStringLiteral("◎○△×□").contains(op.text) && op.text.size() == 1)
            marks << QStringLiteral("%1@%2,%3")
                         .arg(op.text)
                         .arg(std::lround((op.x1 - x) / 5.5))
                         .arg(std::lround((op.y1 - y) / 4.25));
    // Columns are 5.5 mm wide, half a heading, and rows 4.25 mm high. At step 2 the column equals
    // the month count, so the parts stand at 24, 0 and 5; the overdue one is held at 0 and not
    // drawn left of the chart at -3.
    EXPECT_EQ(marks,
              QStringList({QStringLiteral("○@24,0"), QStringLiteral("×@0,1"), QStringLiteral("□@5,2")}));
    EXPECT_EQ(textAt(QStringLiteral("ＢＴ判定")), QStringLiteral("合格"));
    EXPECT_EQ(textAt(QStringLiteral("担当者")), QStringLiteral("見本 一郎"));
}

// An entry of itemNames is also the name of the layout item where its marks print, and firstMarks
// and secondMarks run parallel to it, so the three lists must keep the same order.
TEST_F(VintraSheetsTest, DiagnosisSheetPrintsMarkPairsAndTheWearThatWasMeasured)
{
    layout(
        QStringLiteral("愛車診断(診断)"),
        stacked({QStringLiteral("エンジンオイル"), QStringLiteral("＝＝＝＝"), QStringLiteral("ＳＭＴ判定"),
                 QStringLiteral("パッド残厚(前左)"), QStringLiteral("パッド残厚(前右)"),
                 QStringLiteral("タイヤ残溝(後右)"), QStringLiteral("担当者")}));
    openRecorder();
    VintraDiagnosis d;
    d.itemNames = {QStringLiteral("エンジンオイル")};
    d.firstMarks = {QStringLiteral("レ")};
    d.secondMarks = {QStringLiteral("分良")};
    // Each wear value is a number with its ready text. The number decides whether the text prints:
    // 1.5 and 6 do, while 0 leaves its item blank although the text "0.0" is there.
    d.wear[4] = {1.5, QStringLiteral("1.5")};
    d.wear[7] = {0, QStringLiteral("0.0")};
    d.wear[3] = {6, QStringLiteral("6.0")};
    d.inCharge = QStringLiteral("見本 一郎");
    VintraJudges j;
    j.speedometer = QStringLiteral("注意");
    Print_Diagnosis1(d, j);
    EXPECT_EQ(textsAt(QStringLiteral("エンジンオイル")).first(), QStringLiteral("レ"));
    // Nothing in d or j supplies this text; the sheet puts it there by itself when the layout has
    // the item.
    EXPECT_EQ(textAt(QStringLiteral("＝＝＝＝")), QStringLiteral("〓〓〓〓"));
    EXPECT_EQ(textAt(QStringLiteral("ＳＭＴ判定")), QStringLiteral("注意"));
    EXPECT_EQ(textAt(QStringLiteral("パッド残厚(前左)")), QStringLiteral("1.5"));
    EXPECT_EQ(textAt(QStringLiteral("パッド残厚(前右)")), QString()) << "a value of 0 prints nothing";
    EXPECT_EQ(textAt(QStringLiteral("タイヤ残溝(後右)")), QStringLiteral("6.0"));
    EXPECT_EQ(textAt(QStringLiteral("担当者")), QStringLiteral("見本 一郎"));
}

} // namespace
} // namespace lm::test
