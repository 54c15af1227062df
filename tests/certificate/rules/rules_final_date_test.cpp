// The final-application date: the year/month-day method, the planned-date method with its panel and
// questions, the weekend notice, the weekday names and the help texts.
#include "certificate/screen/final_date.h"

#include "certificate/rules_fixture.h"

namespace lm::test
{
namespace
{
using namespace certificate;

class FinalDate : public RulesTest
{
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        h.f.SSCheck1[0].Value = 1;
        h.f.imDate1[6].Enabled = true;
    }
    // Inspection date, old insurance expiry and new insurance end.
    void dates(const QDate& inspection, const QDate& oldExpiry, const QDate& newEnd)
    {
        h.f.imDate1[1].Value = inspection;
        h.f.imDate1[6].Value = oldExpiry;
        h.f.imDate1[3].Value = newEnd;
        h.f.imDate1[7].Value = QDate();
    }
    int under15() const { return h.f.SSCheck1[1].Value; }
    QDate finalDate() const { return h.f.imDate1[7].Value; }
};

TEST_F(FinalDate, YearMonthDayMethod)
{
    setToday(d(2024, 12, 20));
    // Validity end 2025-01-03; C = 2024-01-02 is past, C1 = 2025-01-02 lies before the end.
    dates(d(2024, 12, 20), d(2024, 12, 25), d(2027, 1, 2));
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(under15(), 1);
    EXPECT_EQ(finalDate(), d(2025, 1, 2));
    EXPECT_TRUE(h.f.imDate1[7].Enabled);
    EXPECT_EQ(h.s.Under15ByKind[0], 1);

    // C1 = 2025-01-10 is not before the end: nothing is set and the box ends off.
    dates(d(2024, 12, 20), d(2024, 12, 25), d(2027, 1, 10));
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(under15(), 0);
    EXPECT_FALSE(finalDate().isValid());
}

TEST_F(FinalDate, YearMonthDayMethodStopsWhenTheOldInsuranceCovers)
{
    setToday(d(2024, 12, 20));
    dates(d(2024, 12, 20), d(2025, 1, 3), d(2027, 1, 2)); // expiry on the validity end
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(under15(), 0);
    cfg.NewInsuranceConsidered = 1; // builds the date all the same
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(finalDate(), d(2025, 1, 2));
    cfg.NewInsuranceConsidered = 2; // only exactly 1 counts
    dates(d(2024, 12, 20), d(2025, 1, 3), d(2027, 1, 2));
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(under15(), 0);

    h.f.SSCheck1[0].Value = 0; // the automatic calculation is off: nothing changes
    h.f.SSCheck1[1].Value = 1;
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(under15(), 1);
}

TEST_F(FinalDate, LeapDayNeverBecomesTheFinalDate)
{
    // New insurance ending 29 February, old insurance in a common year: C is 28 February.
    setToday(d(2023, 2, 20));
    dates(d(2023, 2, 20), d(2023, 2, 25), d(2028, 2, 29));
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(finalDate(), d(2023, 2, 28));

    // In a leap year C is 29 February itself, printed as the 28th.
    setToday(d(2024, 2, 20));
    dates(d(2024, 2, 20), d(2024, 2, 25), d(2028, 2, 29));
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(finalDate(), d(2024, 2, 28));

    // The planned-date method copies an old expiry of 29 February as the 28th.
    cfg.FinalDateMethod = 1;
    dates(d(2024, 2, 20), d(2024, 2, 29), d(2026, 3, 1));
    h.s.FirstActivate = true;
    FinalDate_Recalc(h, cfg);
    EXPECT_EQ(finalDate(), d(2024, 2, 28));
}

TEST_F(FinalDate, WeekendNotice)
{
    h.f.imDate1[7].Enabled = true;
    h.f.imDate1[7].Value = d(2024, 6, 9); // a Sunday
    FinalDate_WeekendCheck(h, cfg, QStringLiteral("計算上の"));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("計算上の 2024/06/09 は 日曜日 です！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("最終検査申請日確認"));
    EXPECT_EQ(h.f.imDate1Mark[7], kDateMarkWeekend);

    h.f.imDate1Mark[7] = kDateMarkNone;
    h.f.imDate1[7].Value = d(2024, 6, 10);
    FinalDate_WeekendCheck(h, cfg, QStringLiteral("入力した"));
    cfg.WeekendFinalDateBarred = 0;
    h.f.imDate1[7].Value = d(2024, 6, 8);
    FinalDate_WeekendCheck(h, cfg, QStringLiteral("入力した"));
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(h.f.imDate1Mark[7], kDateMarkNone);
}

TEST_F(FinalDate, WeekdayNames)
{
    const char* names[] = {"月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"};
    for (int i = 0; i < 7; ++i) {
        QString name;
        const bool weekend = Weekday_Get(d(2024, 6, 3).addDays(i), name); // 2024-06-03 is a Monday
        EXPECT_EQ(name, QString::fromUtf8(names[i]));
        EXPECT_EQ(weekend, i >= 5);
    }
}

TEST_F(FinalDate, NoNoticeWhileTheScreenIsFilled)
{
    setToday(d(2024, 6, 1));
    // C1 = 2024-06-09, a Sunday.
    dates(d(2024, 6, 3), d(2024, 6, 5), d(2025, 6, 9));
    h.s.FirstActivate = true;
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(finalDate(), d(2024, 6, 9));
    EXPECT_TRUE(prompter.asked.isEmpty());
    h.s.FirstActivate = false;
    FinalDate_Calc(h, cfg);
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(FinalDate, PlannedDateMethodByDaysLeft)
{
    struct Case {
        int setting, days, under15;
    } cases[] = {{0, 14, 0}, {0, 13, 1}, {1, 14, 1}, {1, 15, 0}, {2, 3, 0}, {0, -5, 1}};
    cfg.FinalDateMethod = 1;
    h.s.FirstActivate = true; // no notice, no panel
    for (const Case& c : cases) {
        cfg.SameDayFinalDate = c.setting;
        dates(d(2024, 6, 3), d(2024, 6, 3).addDays(c.days), QDate());
        FinalDate_Recalc(h, cfg);
        EXPECT_EQ(under15(), c.under15) << c.setting << "/" << c.days;
        EXPECT_EQ(h.s.Under15ByKind[0], c.under15);
        if (c.under15 == 1) {
            EXPECT_EQ(finalDate(), d(2024, 6, 3).addDays(c.days));
        }
    }
    EXPECT_FALSE(h.f.PlannedDatePanelVisible);
}

TEST_F(FinalDate, PlannedDatePanelAndItsQuestions)
{
    cfg.FinalDateMethod = 1;
    dates(d(2024, 6, 3), d(2024, 6, 10), QDate()); // old insurance ends within the validity
    FinalDate_Recalc(h, cfg);
    EXPECT_TRUE(h.f.PlannedDatePanelVisible);
    EXPECT_EQ(h.f.ImDate2, d(2024, 6, 3));
    EXPECT_EQ(Control_Text(h.s.Request.focus), QStringLiteral("SSCommand3"));
    EXPECT_FALSE(h.f.EntryFrameEnabled);

    h.f.ImDate2 = QDate();
    PlanOk_Click(h, cfg);
    EXPECT_EQ(prompter.last().text, QStringLiteral("申請予定日を入力して下さい。"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("申請予定日入力エラー"));
    EXPECT_TRUE(h.f.PlannedDatePanelVisible);

    // After the validity end: asked, No keeps the panel.
    h.f.ImDate2 = d(2024, 6, 18);
    prompter.answer(7);
    PlanOk_Click(h, cfg);
    EXPECT_EQ(prompter.last().text, QStringLiteral("適合証有効期間より後ですが宜しいですか？"));
    EXPECT_TRUE(h.f.PlannedDatePanelVisible);
    EXPECT_EQ(Control_Text(h.s.Request.focus), QStringLiteral("ImDate2"));

    // Within the old insurance: confirmed, the panel closes and the date stays printed.
    prompter.asked.clear();
    h.f.ImDate2 = d(2024, 6, 10);
    prompter.answer(6);
    PlanOk_Click(h, cfg);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("2024/06/10 の 月曜日 で宜しいですか？"));
    EXPECT_FALSE(h.f.PlannedDatePanelVisible);
    EXPECT_TRUE(h.f.EntryFrameEnabled);
    EXPECT_EQ(under15(), 1);
    EXPECT_EQ(finalDate(), d(2024, 6, 10));
}

TEST_F(FinalDate, PlannedDateAfterTheOldInsuranceDropsTheFinalDate)
{
    cfg.FinalDateMethod = 1;
    dates(d(2024, 6, 3), d(2024, 6, 10), QDate());
    FinalDate_Recalc(h, cfg);
    prompter.asked.clear();
    h.f.ImDate2 = d(2024, 6, 12);
    prompter.answer(6); // the weekday question
    prompter.answer(7); // the new insurance does not cover
    prompter.answer(1);
    PlanOk_Click(h, cfg);
    ASSERT_EQ(prompter.asked.size(), 3);
    EXPECT_EQ(prompter.asked[1].text, QStringLiteral("新保険期間は、新車検有効期間をカバーしていますか？"));
    EXPECT_EQ(prompter.last().title,
              QStringLiteral("日付整合性チェック【重要：必ず表示内容を読んで下さい！】"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral(
                  "新保険期間が新車検有効期間をカバーしていないと、車検証の交付を受ける事が出来ません。\r\n"
                  "新保険期間が新車検有効期間をカバーするように保険に追加加入して下さい。"));
    EXPECT_EQ(under15(), 0);
    EXPECT_EQ(h.s.Under15ByKind[0], 0);
    EXPECT_FALSE(h.f.imDate1[7].Enabled);
    EXPECT_FALSE(finalDate().isValid());
}

TEST_F(FinalDate, HelpTextsFollowTheMethod)
{
    const QString head =
        QStringLiteral("今現在設定されている最終検査申請日の算出方法は下記の手順です。\r\n\r\n");
    QString text = HelpButton_Text(2, cfg);
    EXPECT_TRUE(text.startsWith(
        head + QStringLiteral("① 旧自賠責保険の満了日が適合証の有効期間をカバーできているか")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("   日が印字されます。\r\n")));
    cfg.NewInsuranceConsidered = 3; // any non-zero value counts here
    text = HelpButton_Text(2, cfg);
    EXPECT_TRUE(text.startsWith(
        head + QStringLiteral("① 旧自賠責保険の満了日から[年]と新自賠責保険の満了日から[月日]")));
    cfg.FinalDateMethod = 1;
    text = HelpButton_Text(2, cfg);
    EXPECT_TRUE(text.endsWith(QStringLiteral("   セージが表示されます。")));
    EXPECT_EQ(HelpButton_Text(0, cfg).split(QStringLiteral("\r\n")).size(), 12);
    EXPECT_TRUE(HelpButton_Text(3, cfg).isEmpty());

    HelpButton_Click(1, QStringLiteral("交付番号を増やす手順"), cfg);
    EXPECT_EQ(prompter.last().title, QStringLiteral("交付番号を増やす手順"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("画面左上に赤表示されている番号を修正して下さい。\r\n"
                                                   "以降は手書き発行しない限り自動的に＋１されます。"));
}

} // namespace
} // namespace lm::test
