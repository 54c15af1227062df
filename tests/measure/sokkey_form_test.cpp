// The measuring-key screen offscreen: its tabs, the noise class the user must choose before leaving the
// noise tab (and before 登録), the mark labels' cycle, the odometer box that only the mileage changes,
// and 登録 storing the keys of the screen.
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "measure/SokkeyForm.h"
#include "sokkey_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

class SokkeyFormTest : public SokkeyTest
{
protected:
    void SetUp() override
    {
        SokkeyTest::SetUp();
        runState().CurCarId = CarA;
        settings::sysIni().key.I[settings::sysinit::kHhcType] = 1;
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = 2;
    }
    void TearDown() override
    {
        delete form_; // a screen that closed itself is already gone
        SokkeyTest::TearDown();
    }
    SokkeyForm* open()
    {
        form_ = new SokkeyForm;
        form_->Form_Load();
        form_->Form_Activate();
        return form_;
    }
    // A large bus whose model names no noise class, so the user must choose one.
    void withoutClass()
    {
        ShashuRec m;
        m.車両ID = CarA;
        int msg = 0;
        ASSERT_EQ(Shashu_Access(ModeRead, m, msg), DbOk);
        m.騒音判定基準 = 0;
        m.定員1 = 11;
        m.総重量1 = 4000;
        ASSERT_EQ(Shashu_Access(ModeWrite, m, msg), DbOk);
        AllDB_Close();
    }
    QPointer<SokkeyForm> form_;
};

TEST_F(SokkeyFormTest, WithoutAClassTheNoiseTabMustBeAnsweredFirst)
{
    addJob(p1::Registered | p1::AcceptVisual);
    withoutClass();
    SokkeyForm* form = open();
    ASSERT_EQ(form->state().NoiseClassNo, 0) << "no class derivable for this body";
    EXPECT_EQ(form->SSTab1()->count(), 4);
    EXPECT_EQ(form->SSTab1()->currentIndex(), 2);
    EXPECT_FALSE(form->SSCommand1(0)->isEnabled());
    form->SSTab1()->setCurrentIndex(0);
    EXPECT_EQ(form->SSTab1()->currentIndex(), 2) << "back on the noise tab";
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("騒音規制"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車両へ適用する騒音規制値が指定されていません！"));
    form->SSCheck3(2)->click();
    EXPECT_TRUE(form->SSCommand1(0)->isEnabled());
    EXPECT_EQ(form->state().NoiseClassNo, 3);
    form->SSCheck3(2)->click();
    EXPECT_FALSE(form->SSCommand1(0)->isEnabled()) << "unticked again";
}

TEST_F(SokkeyFormTest, MarkLabelsCycleAndTheOdometerFollowsOnlyTheMileage)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    ASSERT_EQ(form->state().Marks.size(), 23);
    QLabel* item = form->Label2(23);
    QLabel* mark = form->Label2(0);
    // The set pattern is empty, so the mark starts blank; the cycle is ﾚ, /, blank, &.
    const QString cycle[5] = {QStringLiteral("&"), QStringLiteral("ﾚ"), QStringLiteral("/"),
                              QStringLiteral(" "), QStringLiteral("&")};
    for (const QString& expected : cycle) {
        QTest::mouseClick(item, Qt::LeftButton);
        EXPECT_EQ(form->state().Marks.left(1), expected);
    }
    EXPECT_EQ(mark->text(), QStringLiteral("Ｐ"));
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(mark->text(), QStringLiteral("レ"));

    // The visit's mileage is 52,000: a lower entry means the odometer was replaced.
    form->imNumber2()->setValue(51999);
    EXPECT_TRUE(form->SSCheck1()->isChecked());
    form->imNumber2()->setValue(52000);
    EXPECT_FALSE(form->SSCheck1()->isChecked());
    form->SSCheck1()->click();
    EXPECT_FALSE(form->SSCheck1()->isChecked()) << "a click changes nothing";
}

TEST_F(SokkeyFormTest, RegisterStoresTheChosenKeys)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    ASSERT_NE(form->state().NoiseClassNo, 0);
    form->LvChoice1(3)->setValue(QStringLiteral("128"));
    form->ImNumber1(3)->setValue(113);
    form->Keys_Judge();
    EXPECT_EQ(uint32_t(form->state().kensa.合否) & 0xC0u, 0x80u);
    EXPECT_TRUE(form->ImNumber1(3)->styleSheet().contains(QStringLiteral("#ff0000")));
    form->LvChoice1(7)->setValue(QStringLiteral("32768"));
    form->SSCommand1(0)->click();
    const KensaRec k = storedKensa();
    EXPECT_EQ(MeasureKey_Choice(k.測定キー, 3), 128);
    EXPECT_EQ(MeasureKey_Choice(k.測定キー, 7), 32768);
    EXPECT_FLOAT_EQ(k.警音器, 113.0f);
    EXPECT_EQ(flags(1) & p1::MeasureKeys, p1::MeasureKeys);
}

TEST_F(SokkeyFormTest, TheFirstEditionShowsTwentyMarks)
{
    settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = 0;
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    EXPECT_EQ(form->state().Marks.size(), 20);
    EXPECT_FALSE(form->Label2(19)->isHidden());
    for (int i : {20, 21, 22, 43, 44, 45})
        EXPECT_TRUE(form->Label2(i)->isHidden()) << i;
}

} // namespace
} // namespace lm::test
