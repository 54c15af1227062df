// Leaving the measuring keys: a value typed and not registered is dropped only when the clerk says so,
// whether 中断 or the window's close box closes the screen; nothing typed closes without a question.

#include "sokkey_form_fixture.h"
#include "support/gui/leave_cases.h"

namespace lm::test
{
namespace
{

using namespace measure;

class SokkeyLeaveTest : public SokkeyFormTest, public ::testing::WithParamInterface<LeaveCase>
{
protected:
    // Opened as the main window opens a screen (its load watches the fields) and shown active, so that
    // the clerk's keys reach the box that has the focus.
    SokkeyForm* openWatched()
    {
        form_ = new SokkeyForm(gauge, board);
        form_->prepare({KeysMode::Menu, VehicleRef{CarA}});
        form_->load();
        form_->Form_Activate();
        showActive(form_);
        return form_;
    }
};

TEST_P(SokkeyLeaveTest, ATypedValueIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    addJob(p1::Registered | p1::AcceptVisual);
    const float hornBefore = storedKensa().警音器;
    QPointer<SokkeyForm> form = openWatched();
    if (c.typed) {
        form->ImNumber1(3)->setFocus();
        form->ImNumber1(3)->selectAll();
        QTest::keyClicks(form->ImNumber1(3), QStringLiteral("113"));
    }
    leaveAnswering(c, prompter, form, form->SSCommand1(1), [&] { QApplication::processEvents(); });
    const bool open = form && form->isVisible();
    EXPECT_EQ(open, c.stays);
    if (c.stays) {
        EXPECT_EQ(form->ImNumber1(3)->text(), QStringLiteral("113")) << "what was typed is kept";
    }
    EXPECT_FLOAT_EQ(storedKensa().警音器, hornBefore) << "nothing is stored by leaving";
    EXPECT_EQ(flags(1) & p1::MeasureKeys, 0);
}

INSTANTIATE_TEST_SUITE_P(Leaves, SokkeyLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

} // namespace
} // namespace lm::test
