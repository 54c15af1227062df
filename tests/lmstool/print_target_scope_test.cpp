// The print target of a flow and of a preview: a flow handed the screen's preview draws on it and leaves
// the printer as the target when it ends, however it ends, a flow inside another gives back the outer
// one's preview; a preview that closes or goes away while it is the target gives the target back to the
// printer, so no screen sets the target itself.
#include "controls/Preview.h"
#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "support/test_env.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace lm::test
{
namespace print_target_scope_test
{

using print::printState;

class PrintTargetScopeTest : public TestEnv
{
protected:
    void TearDown() override
    {
        print::usePrinterTarget();
        TestEnv::TearDown();
    }
    static bool onPrinter()
    {
        return printState().PrtTarget == &print::appPrinter() && printState().PrtPreview == 0;
    }
    static bool on(printer::PrintDevice& d)
    {
        return printState().PrtTarget == &d && printState().PrtPreview == 1;
    }
};

TEST_F(PrintTargetScopeTest, AFlowsTargetLastsAsLongAsTheFlow)
{
    printer::RecordingDevice outer, inner;
    {
        const print::PrintTargetScope a(&outer);
        EXPECT_TRUE(on(outer));
        {
            const print::PrintTargetScope b(&inner);
            EXPECT_TRUE(on(inner));
        }
        EXPECT_TRUE(on(outer)) << "a flow run by a previewing flow gives its preview back";
        {
            const print::PrintTargetScope paper;
            EXPECT_TRUE(onPrinter());
        }
        EXPECT_TRUE(on(outer));
    }
    EXPECT_TRUE(onPrinter());
    try {
        const print::PrintTargetScope a(&outer);
        throw std::runtime_error("a failure while the page is drawn");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(onPrinter());
}

TEST_F(PrintTargetScopeTest, APreviewThatClosesOrGoesAwayGivesThePrinterBack)
{
    Preview shown, other;
    print::usePreviewTarget(shown);
    shown.Close();
    EXPECT_TRUE(onPrinter());
    shown.show();
    EXPECT_TRUE(on(shown)) << "a preview closed and shown again to step to another page";
    other.Close();
    other.show();
    EXPECT_TRUE(on(shown)) << "another preview's close and show leave the target alone";
    shown.Close();
    shown.Close();
    EXPECT_TRUE(onPrinter());
    {
        Preview gone;
        print::usePreviewTarget(gone);
    }
    EXPECT_TRUE(onPrinter());
}

} // namespace print_target_scope_test
} // namespace lm::test
