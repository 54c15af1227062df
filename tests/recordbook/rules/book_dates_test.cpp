// The record-book dates: the next periodic inspection counted on from the expiry date left, the expired
// certificate refused, and the dates a loaded job starts with.

#include "platform/env/prompter.h"
#include "recordbook/book_dates.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

class DatesTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        setPrompter(&prompter);
        s.dateEnabled = {true, true, true, true, true};
    }
    void TearDown() override
    {
        setPrompter(nullptr);
        TestEnv::TearDown();
    }
    SelectionState s;
    test::ScriptedPrompter prompter;
    const QDate today{2025, 3, 1};
};

TEST_F(DatesTest, NextInspectionFromTheExpiryLeft)
{
    struct Case {
        int kind;
        QDate next;
    };
    const Case cases[] = {
        {1, QDate(2025, 7, 31)}, {2, QDate(2025, 4, 30)}, {0, QDate(2026, 1, 31)}, {9, QDate()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        s.dates[1] = QDate(2025, 1, 31);
        s.dates[4] = QDate(2030, 1, 1);
        const DateInputs in{QDate(2025, 3, 31), c.kind, 1, 0, 0};
        EXPECT_TRUE(Dates_LeaveExpiry(s, in, today));
        EXPECT_EQ(s.dates[4], c.next);
    }
    EXPECT_TRUE(prompter.asked.isEmpty());
    // Without the check, or counted from the completion date, the field stays.
    s.dates[4] = QDate(2030, 1, 1);
    EXPECT_TRUE(Dates_LeaveExpiry(s, DateInputs{QDate(2025, 3, 31), 1, 0, 0, 0}, today));
    EXPECT_TRUE(Dates_LeaveExpiry(s, DateInputs{QDate(2025, 3, 31), 1, 1, 1, 0}, today));
    EXPECT_EQ(s.dates[4], QDate(2030, 1, 1));
    // From the completion date when that is the base.
    s.dates[3] = QDate(2025, 2, 20);
    Dates_LeaveCompletion(s, DateInputs{QDate(), 2, 1, 1, 0}, today);
    EXPECT_EQ(s.dates[4], QDate(2025, 5, 20));
}

TEST_F(DatesTest, ExpiredCertificateIsRefused)
{
    s.dates[1] = QDate(2025, 9, 1);
    EXPECT_FALSE(Dates_LeaveExpiry(s, DateInputs{QDate(2025, 2, 28), 1, 1, 0, 0}, today));
    EXPECT_EQ(s.dates[1], QDate());
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("車検満了日が間違っているか既に過ぎています！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("車検満了日確認"));
    // An empty field, or no stored expiry at all, is not refused.
    EXPECT_TRUE(Dates_LeaveExpiry(s, DateInputs{QDate(2025, 2, 28), 1, 1, 0, 0}, today));
    s.dates[1] = QDate(2025, 9, 1);
    EXPECT_TRUE(Dates_LeaveExpiry(s, DateInputs{QDate(), 1, 1, 0, 0}, today));
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(DatesTest, DatesOfALoadedJob)
{
    InitialDateInputs in;
    in.bookKind = 0;
    in.kensaCheck = QDate(2025, 2, 20);
    in.kensaMaint = QDate(2025, 2, 21);
    in.kensaCompletion = QDate(2025, 2, 19); // ten days ago
    in.sharyoExpiry = QDate(2025, 6, 30);
    in.sharyoNext = QDate(2025, 12, 1); // still ahead
    std::array<QDate, 5> d = Dates_Initial(in, today);
    EXPECT_EQ(d[0], QDate(2025, 2, 20));
    EXPECT_EQ(d[1], QDate(2025, 6, 30));
    EXPECT_EQ(d[2], QDate(2025, 2, 21));
    EXPECT_EQ(d[3], QDate(2025, 2, 19));
    EXPECT_EQ(d[4], QDate(2025, 12, 1));

    in.kensaCompletion = QDate(2025, 2, 9); // twenty days ago
    in.sharyoNext = QDate(2024, 12, 1);     // past: counted again from the expiry
    in.workDateCheck = 1;
    in.kensaMaint = QDate();
    d = Dates_Initial(in, today);
    EXPECT_EQ(d[0], today);
    EXPECT_EQ(d[2], today);
    EXPECT_EQ(d[3], today);
    EXPECT_EQ(d[4], QDate(2026, 6, 30));

    // The dealer link keeps the stored dates, empty ones too.
    in.HhcType = 6;
    d = Dates_Initial(in, today);
    EXPECT_EQ(d[0], QDate(2025, 2, 20));
    EXPECT_EQ(d[2], QDate());
    // The insurance record's completion date stands in for an empty one of the inspection.
    in.kensaCompletion = QDate();
    in.hokenCompletion = QDate(2025, 2, 25);
    in.expiryMode = 2;
    in.hokenExpiry = QDate(2027, 6, 30);
    d = Dates_Initial(in, today);
    EXPECT_EQ(d[3], QDate(2025, 2, 25));
    EXPECT_EQ(d[1], QDate(2027, 6, 30));
}

} // namespace
} // namespace lm::recordbook
