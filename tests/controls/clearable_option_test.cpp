// The option pairs a double-click clears, driven with real mouse events, and a pair followed as one answer.

#include "controls/ClearableOption.h"
#include "controls/value_follow.h"
#include "support/test_env.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>

namespace lm
{
namespace
{

class ClearableOptionTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        test::TestEnv::SetUp();
        auto* l = new QHBoxLayout(&frame);
        for (auto*& o : pair) {
            o = new ClearableOption(QStringLiteral("有"), &frame);
            l->addWidget(o);
        }
        frame.show();
    }
    QGroupBox frame;
    std::array<ClearableOption*, 2> pair{};
};

TEST_F(ClearableOptionTest, ADoubleClickLeavesNeitherOptionChosen)
{
    QTest::mouseClick(pair[0], Qt::LeftButton);
    ASSERT_TRUE(pair[0]->isChecked());
    QSignalSpy spy(pair[0], &ClearableOption::DblClick);
    QTest::mouseDClick(pair[0], Qt::LeftButton);
    EXPECT_FALSE(pair[0]->isChecked());
    EXPECT_FALSE(pair[1]->isChecked());
    EXPECT_EQ(spy.count(), 1);
    // The pair still works as a pair afterwards.
    QTest::mouseClick(pair[1], Qt::LeftButton);
    QTest::mouseClick(pair[0], Qt::LeftButton);
    EXPECT_TRUE(pair[0]->isChecked());
    EXPECT_FALSE(pair[1]->isChecked());
    EXPECT_EQ(pair[0]->toolTip(), QStringLiteral("ダブルクリックするとマークを外せます"));
}

TEST_F(ClearableOptionTest, ADoubleClickOnTheOtherOptionClearsTheChoiceItMade)
{
    QTest::mouseClick(pair[0], Qt::LeftButton);
    // A double-click as the system delivers it: its first click chooses the option, the double-click
    // clears it again.
    QTest::mouseClick(pair[1], Qt::LeftButton);
    ASSERT_TRUE(pair[1]->isChecked());
    QTest::mouseDClick(pair[1], Qt::LeftButton);
    EXPECT_FALSE(pair[1]->isChecked());
    EXPECT_FALSE(pair[0]->isChecked());
}

// Followed as one answer, the pair hands in the option chosen by each click, and none once a
// double-click has cleared it.
TEST_F(ClearableOptionTest, FollowedAsOneAnswerThePairGivesTheChoiceOrNone)
{
    int answer = 7;
    Options_Follow(&frame, {pair[0], pair[1]}, answer);
    QTest::mouseClick(pair[1], Qt::LeftButton);
    EXPECT_EQ(answer, 1);
    QTest::mouseClick(pair[0], Qt::LeftButton);
    EXPECT_EQ(answer, 0);
    QTest::mouseDClick(pair[0], Qt::LeftButton);
    EXPECT_EQ(answer, -1);
    pair[1]->setChecked(true); // the program's choice is handed in as well
    EXPECT_EQ(answer, 1);
}

TEST_F(ClearableOptionTest, ADisabledOptionKeepsItsChoice)
{
    pair[0]->setChecked(true);
    pair[0]->setEnabled(false);
    QTest::mouseDClick(pair[0], Qt::LeftButton);
    EXPECT_TRUE(pair[0]->isChecked());
}

} // namespace
} // namespace lm
