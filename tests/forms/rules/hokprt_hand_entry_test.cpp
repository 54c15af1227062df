// The compulsory-insurance application's hand-entry panel as the screen runs its OK: a missing length or
// amount is told under the panel's title and names the field to go back to; a complete entry asks nothing
// and becomes the period chosen.
#include "forms/insurance/hokprt_screen.h"
#include "platform/env/prompter.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace lm::forms;

TEST(HokprtHandEntry, AMissingLengthOrAmountIsToldAndNamesItsField)
{
    ScriptedPrompter prompter;
    const struct {
        int length;
        double amount;
        QString message;
        int field;
    } cases[] = {
        {0, 100, QStringLiteral("保険の長さが入力されていません。"), 0},
        {0, 0, QStringLiteral("保険の長さが入力されていません。"), 0},
        {2, 0, QStringLiteral("保険金額が入力されていません。"), 1},
    };
    for (const auto& c : cases) {
        HokprtSnap s;
        const QStringList periods = s.periods;
        prompter.asked.clear();
        const HandEntryRefusal r = HandPeriod_Enter(s, HokprtSettings{}, c.length, c.amount);
        EXPECT_EQ(r.field, c.field) << c.length << " " << c.amount;
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("保険の長さ･保険金額入力"));
        EXPECT_EQ(prompter.last().text, c.message);
        EXPECT_EQ(s.periods, periods) << "a refused entry adds no period";
    }
}

TEST(HokprtHandEntry, ACompleteEntryAsksNothingAndBecomesThePeriod)
{
    ScriptedPrompter prompter;
    HokprtSnap s;
    s.unitMonths = true;
    s.unitText = QStringLiteral("ヶ月");
    s.start = QDate(2023, 4, 30);
    const HandEntryRefusal r = HandPeriod_Enter(s, HokprtSettings{}, 1, 20000);
    EXPECT_TRUE(r.message.isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
    ASSERT_FALSE(s.periods.isEmpty());
    EXPECT_EQ(s.periods.last(), QStringLiteral("8;1;1ヶ月"));
    EXPECT_EQ(s.premium, 20000);
    EXPECT_EQ(s.end, QDate(2023, 5, 31));
}

} // namespace
} // namespace lm::test
