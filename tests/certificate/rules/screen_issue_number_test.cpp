// The issue number the certificate screen proposes on opening, on a real issue register: the fiscal
// year and the numbering reset, the proposal, the counting of an already printed certificate, and the
// number field's leave check on the proposed number.

#include "certificate/screen_fixture.h"

#include "base/messages.h"
#include "certificate/screen/entry_rules.h"
#include "certificate/screen/issue_number.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"

namespace lm::certificate
{
namespace
{

TEST(IssueNumberFiscalYear, FromItsStartDay)
{
    struct Case {
        QDate date;
        int month, day;
        QDate first, last;
    };
    const Case cases[] = {
        {QDate(2026, 3, 31), 4, 1, QDate(2025, 4, 1), QDate(2026, 3, 31)},
        {QDate(2026, 4, 1), 4, 1, QDate(2026, 4, 1), QDate(2027, 3, 31)},
        {QDate(2027, 3, 31), 4, 1, QDate(2026, 4, 1), QDate(2027, 3, 31)},
        {QDate(2026, 7, 15), 1, 1, QDate(2026, 1, 1), QDate(2026, 12, 31)},
        {QDate(2024, 2, 29), 3, 1, QDate(2023, 3, 1), QDate(2024, 2, 29)},
        // Settings never written (0/0): the day before the first of the year, as the date routines count.
        {QDate(2024, 5, 1), 0, 0, QDate(2023, 11, 30), QDate(2024, 11, 29)},
    };
    for (const Case& c : cases) {
        const FiscalYear fy = FiscalYear_Of(c.date, c.month, c.day);
        EXPECT_EQ(fy.first, c.first) << c.date.toString(Qt::ISODate).toStdString();
        EXPECT_EQ(fy.last, c.last) << c.date.toString(Qt::ISODate).toStdString();
    }
}

TEST(IssueNumberFiscalYear, ResetDueAcrossTheYearsStart)
{
    const auto row = [](int32_t number, const QDate& issued) {
        DaichoRec r;
        r.交付番号 = number;
        r.適合証交付日 = QDateTime(issued, QTime());
        return r;
    };
    EXPECT_TRUE(IssueNo_ResetDue(row(57, QDate(2026, 3, 31)), false, QDate(2026, 4, 1), 4, 1));
    EXPECT_FALSE(IssueNo_ResetDue(row(57, QDate(2026, 4, 1)), false, QDate(2027, 3, 31), 4, 1));
    EXPECT_TRUE(IssueNo_ResetDue(row(57, QDate(2025, 12, 31)), false, QDate(2026, 1, 1), 1, 1));
    EXPECT_FALSE(IssueNo_ResetDue(row(0, QDate()), false, QDate(2026, 4, 1), 4, 1));  // empty register
    EXPECT_FALSE(IssueNo_ResetDue(row(57, QDate()), false, QDate(2026, 4, 1), 4, 1)); // no issue date
    // Electronic numbers carry their calendar year.
    EXPECT_TRUE(IssueNo_ResetDue(row(25800012, QDate(2025, 12, 20)), true, QDate(2026, 1, 5), 1, 1));
    EXPECT_FALSE(IssueNo_ResetDue(row(26800012, QDate(2026, 1, 2)), true, QDate(2026, 1, 5), 1, 1));
}

class ScreenIssueNumberTest : public test::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        set.FiscalStartMonth = 4;
        set.FiscalStartDay = 1;
        addJob();
    }
    void today(const QDate& d) { env::setNow(QDateTime(d, QTime(9, 0))); }
};

TEST_F(ScreenIssueNumberTest, EmptyRegisterGivesNumberOne)
{
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(s().IssueNo, 1);
    EXPECT_EQ(s().MinIssueNo, 1);
    EXPECT_EQ(f().ImNumber1[0].Value, 1);
    EXPECT_NE(s().IssueNoNew, 0);
    EXPECT_NE(s().IssuePending, 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ScreenIssueNumberTest, NextNumberAfterTheHighest)
{
    addRegisterRow(122, QDate(2024, 5, 1));
    addRegisterRow(123, QDate(2024, 5, 2));
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(s().IssueNo, 124);
    EXPECT_EQ(s().MinIssueNo, 124);
}

TEST_F(ScreenIssueNumberTest, NewFiscalYearResetRefusedClosesTheScreen)
{
    today(QDate(2026, 4, 1));
    addRegisterRow(57, QDate(2026, 3, 31));
    prompter.answer(AnsNo);
    EXPECT_EQ(load().end, ScreenEnd::Close);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("保適交付番号リセット確認"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("保安基準適合証印字"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("交付番号をリセットしなかったため処理を中断します。"));
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F台帳"), test::CarB), 1);

    // Yes empties the register and the numbering starts again at 1.
    prompter.asked.clear();
    prompter.answer(AnsYes);
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(s().IssueNo, 1);
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F台帳"), test::CarB), 0);
}

TEST_F(ScreenIssueNumberTest, SameFiscalYearAsksNothing)
{
    today(QDate(2027, 3, 31));
    addRegisterRow(57, QDate(2026, 4, 1));
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(s().IssueNo, 58);
}

TEST_F(ScreenIssueNumberTest, PrintedPaperCertificateIsNotCountedAgain)
{
    setSteps(0x1000000);
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車両の適合証は既に印字した事になっています｡\r\n"
                                                   "これから印字しても交付実績には加算されません｡\r\n"
                                                   "必要に応じて交付実績を手動で修正して下さい｡"));
    EXPECT_EQ(s().IssuePending, 0);
    EXPECT_EQ(f().ImNumber1[0].Value, 1); // no number stored with the visit: the proposal stays

    // The number the visit was issued under is shown and taken again, not the next free one.
    addRegisterRow(7, QDate(2024, 5, 1));
    setIssuedNumber(5);
    prompter.asked.clear();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(f().ImNumber1[0].Value, 5);
    EXPECT_EQ(s().IssueNo, 5);
    EXPECT_EQ(s().IssueNoNew, 0);
    IssueNo_LostFocus(snap, set); // leaving the box keeps it: the number is not below the floor
    EXPECT_EQ(f().ImNumber1[0].Value, 5);
    // The notice was given at the first opening for this job: the second says nothing.
    EXPECT_EQ(prompter.asked.size(), 0u);
    // The program started again says nothing either: the answer is kept with the job.
    AllDB_Close();
    Msg_ForgetAnswers();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(prompter.asked.size(), 0u);

    // Test-print mode never counts and says nothing about it.
    prompter.asked.clear();
    set.TestPrint = 1;
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(s().IssuePending, 0);
}

TEST_F(ScreenIssueNumberTest, NumberBelowTheLastIsSetBack)
{
    addRegisterRow(123, QDate(2024, 5, 2));
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    ASSERT_EQ(s().MinIssueNo, 124);

    snap.f.ImNumber1[0].Value = 123;
    IssueNo_LostFocus(snap, set);
    EXPECT_EQ(f().ImNumber1[0].Value, 124);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("最終交付番号より小さくは出来ません｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("適合証交付番号エラー！"));
    EXPECT_EQ(Control_Text(s().Request.focus), QStringLiteral("ImNumber1(0)"));

    snap.f.ImNumber1[0].Value = 0;
    IssueNo_LostFocus(snap, set);
    EXPECT_EQ(prompter.last().text, QStringLiteral("交付番号は必ず入力して下さい｡"));
    EXPECT_EQ(f().ImNumber1[0].Value, 124);

    // The number of the last print again: a reprint; a higher one: a new print.
    snap.f.SSCommand1[2].Tag = QStringLiteral("再印字");
    snap.f.ImNumber1[0].Tag = QStringLiteral("130");
    snap.f.ImNumber1[0].Value = 130;
    IssueNo_LostFocus(snap, set);
    EXPECT_EQ(s().IssueNo, 130);
    EXPECT_EQ(f().SSCommand1[2].Caption, QStringLiteral("再印字"));
    EXPECT_FALSE(f().SSCommand1[0].Visible);
    EXPECT_TRUE(f().SSCommand1[3].Visible);
    snap.f.ImNumber1[0].Value = 124; // equal to the smallest: accepted
    IssueNo_LostFocus(snap, set);
    EXPECT_EQ(f().SSCommand1[2].Caption, QStringLiteral("印字"));
    EXPECT_TRUE(f().SSCommand1[0].Visible);
    EXPECT_FALSE(f().SSCommand1[3].Visible);

    // While the screen is being filled a refused number is set back silently.
    prompter.asked.clear();
    snap.s.FirstActivate = true;
    snap.f.ImNumber1[0].Value = 1;
    IssueNo_LostFocus(snap, set);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::certificate
