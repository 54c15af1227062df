// What the two sheet print screens share before a print: a locked record keeps the screen open while any
// other fault of the store closes it.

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
    bool stored(DbResult r) { return storedForPrint(r); }
};

class SheetFormTest : public ::testing::Test
{
protected:
    void SetUp() override { setPrompter(&prompter); }
    void TearDown() override { setPrompter(nullptr); }
    test::ScriptedPrompter prompter;
};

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
