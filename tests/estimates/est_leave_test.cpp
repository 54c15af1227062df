// Leaving the estimate screen: a line added and not registered is dropped only when the clerk says so,
// whether 中断 or the window's close box closes the screen.

#include "est_form_fixture.h"
#include "support/gui/leave_cases.h"

namespace lm::test
{
namespace
{

class EstLeaveTest : public EstFormTest, public ::testing::WithParamInterface<LeaveCase>
{
protected:
    // A maintenance line added through the maintenance-fee window: what the clerk typed on this screen.
    void addLine(MitsumoriForm* f)
    {
        QTest::mouseClick(f->SSCommand2[2], Qt::LeftButton);
        ASSERT_TRUE(f->Picture1[7]->isVisible());
        f->CSComboBox7[0]->setCurrentIndex(0);
        f->CSComboBox7[1]->setCurrentIndex(1);
        QTest::mouseClick(f->TDBGrid1[5]->viewport(), Qt::LeftButton, {},
                          f->TDBGrid1[5]->visualRect(f->TDBGrid1[5]->model()->index(0, 0)).center());
        QTest::mouseClick(f->SSCommand3[12], Qt::LeftButton);
        ASSERT_EQ(f->TDBGrid1[2]->model()->rowCount(), 1);
    }
};

TEST_P(EstLeaveTest, AnAddedLineIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    MitsumoriForm* f = loadForm();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->filled());
    if (c.typed)
        addLine(f);
    leaveAnswering(c, prompter, f, f->SSCommand1[4], [&] { QApplication::processEvents(); });
    const bool open = form && !form->closed() && form->isVisible();
    EXPECT_EQ(open, c.stays);
    if (c.stays) {
        EXPECT_EQ(f->TDBGrid1[2]->model()->rowCount(), 1) << "the added line is kept";
    }
    EXPECT_EQ(estCell(QStringLiteral("SELECT COUNT(*) FROM D整備料金")).toInt(), 0);
}

INSTANTIATE_TEST_SUITE_P(Leaves, EstLeaveTest, ::testing::ValuesIn(leaveCases()), leaveCaseName);

} // namespace
} // namespace lm::test
