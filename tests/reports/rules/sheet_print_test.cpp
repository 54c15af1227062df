// What the two sheet print commands share after the store and the print: the clerk is told when the
// sheet did not reach the printer or its printed mark was not stored; a locked record keeps the screen
// open while any other fault of the store closes it.

#include "reports/sheet_print.h"

#include "platform/env/prompter.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::reports
{
namespace
{

class SheetPrintTest : public ::testing::Test
{
protected:
    void SetUp() override { setPrompter(&prompter); }
    void TearDown() override { setPrompter(nullptr); }
    test::ScriptedPrompter prompter;
};

TEST_F(SheetPrintTest, AfterAPrintTheClerkIsToldWhatDidNotHappen)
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
        SheetPrinted_Report(c.printed, QStringLiteral("作業指示書"), QStringLiteral("作業指示書印字"), [&] {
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

TEST_F(SheetPrintTest, TheStoreBeforeThePrintDecidesWhetherThePrintGoesOn)
{
    EXPECT_FALSE(Sheet_Stored(DbOk).has_value()) << "stored: the print goes on";
    ASSERT_TRUE(Sheet_Stored(DbLocked).has_value());
    EXPECT_EQ(Sheet_Stored(DbLocked)->end, ScreenEnd::Stay);
    ASSERT_TRUE(Sheet_Stored(DbTableError).has_value());
    EXPECT_EQ(Sheet_Stored(DbTableError)->end, ScreenEnd::Close);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::reports
