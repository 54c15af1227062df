// What the two sheet print screens share after a print and before it: the clerk is told when the sheet
// did not reach the printer or its printed mark was not stored, and a locked record keeps the screen
// open while any other fault of the store closes it.

#include "reports/sheet/ui/sheet_form.h"

#include "platform/env/prompter.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::reports
{
namespace
{

class Sheet : public SheetForm
{
public:
    Sheet() : SheetForm(ScreenId::ReportForm) {}
    void Form_Activate() override {}
    void SSCommand1_Click(int) override {}
    using SheetForm::Printed_Report;
    bool stored(DbResult r) { return storedForPrint(r); }
};

class SheetFormTest : public ::testing::Test
{
protected:
    void SetUp() override { setPrompter(&prompter); }
    void TearDown() override { setPrompter(nullptr); }
    test::ScriptedPrompter prompter;
};

TEST_F(SheetFormTest, AfterAPrintTheClerkIsToldWhatDidNotHappen)
{
    using service::SheetPrinted;
    struct Case {
        SheetPrinted printed;
        DbResult mark;
        bool markAsked;
        QString told;
    } cases[] = {
        {SheetPrinted::Printed, DbOk, true, QString()},
        {SheetPrinted::Printed, DbLocked, true,
         QStringLiteral("作業指示書は印字しましたが印字済みの記録ができませんでした｡")},
        {SheetPrinted::NotDelivered, DbOk, false,
         QStringLiteral("作業指示書をプリンターへ送れませんでした｡\r\n印字済みにはしません｡")},
        {SheetPrinted::NoPrinter, DbOk, false, QString()},
    };
    for (const Case& c : cases) {
        prompter.asked.clear();
        bool asked = false;
        Sheet::Printed_Report(c.printed, QStringLiteral("作業指示書"), QStringLiteral("作業指示書印字"), [&] {
            asked = true;
            return c.mark;
        });
        EXPECT_EQ(asked, c.markAsked) << int(c.printed);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(prompter.asked.isEmpty()) << int(c.printed);
            continue;
        }
        ASSERT_EQ(prompter.asked.size(), 1) << int(c.printed);
        EXPECT_EQ(prompter.last().text, c.told);
        EXPECT_EQ(prompter.last().title, QStringLiteral("作業指示書印字"));
    }
}

TEST_F(SheetFormTest, ALockedRecordKeepsTheScreenOpenAnyOtherFaultClosesIt)
{
    Sheet ok;
    EXPECT_TRUE(ok.stored(DbOk));
    EXPECT_FALSE(ok.closing());
    Sheet locked;
    EXPECT_FALSE(locked.stored(DbLocked));
    EXPECT_FALSE(locked.closing());
    Sheet broken;
    EXPECT_FALSE(broken.stored(DbTableError));
    EXPECT_TRUE(broken.closing());
}

} // namespace
} // namespace lm::reports
