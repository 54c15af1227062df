// The insurance-master screen through its widgets: opened by its registered name in each caller mode, a
// class with an apostrophe registered from the premium tab, the code list and the pick list opened with
// the right button, Esc closing the open list first and then the screen.
#include "insurance_master_fixture.h"

#include "base/run_state.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "forms/insurance/ui/SonpoMstForm.h"
#include "forms/ui/form_screens.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

namespace lm::test
{
namespace
{

class SonpoFormTest : public InsuranceMasterTest
{
protected:
    void SetUp() override
    {
        InsuranceMasterTest::SetUp();
        forms::registerScreens();
        screenHooks().menuEnable = [](bool, bool&, bool) {};
        writeSysinit(QStringLiteral("[自賠責関係]\n本拠地=東京都:\n"));
        settings::SysIni_Read();
    }
    void TearDown() override
    {
        delete form.data();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        screenHooks() = ScreenHooks{};
        Screen_Unregister(ScreenId::SonpoMstForm);
        InsuranceMasterTest::TearDown();
    }
    void openForm(int mode)
    {
        form = loadShown<forms::SonpoMstForm>(QStringLiteral("SonpoMstForm"), mode);
        ASSERT_TRUE(form);
        ASSERT_TRUE(form->filled());
    }
    void escape()
    {
        QTest::keyClick(form, Qt::Key_Escape);
        QApplication::processEvents();
    }
    QPointer<forms::SonpoMstForm> form;
};

TEST_F(SonpoFormTest, EachCallerModeShowsItsTabWithEveryTabFilled)
{
    for (int mode : {0, 1, 2}) {
        openForm(mode);
        EXPECT_EQ(form->SSTab1->currentIndex(), mode);
        EXPECT_EQ(form->TDBGrid1[0]->model()->rowCount(), 12) << mode;
        EXPECT_EQ(form->TDBGrid3[0]->model()->rowCount(), 4) << mode;
        EXPECT_EQ(static_cast<ImText*>(form->imText2[0])->Text(), QStringLiteral("東京都"));
        EXPECT_FALSE(form->SSFrame1[3]->isVisible());
        delete form.data();
    }
}

TEST_F(SonpoFormTest, ARegisteredClassShowsInTheListAndEscClosesTheCodeListFirst)
{
    openForm(0);
    static_cast<ImText*>(form->imText1[0])->setText(QStringLiteral("軽'二輪"));
    form->ImNumber1[1]->setValue(9000);
    prompter.answer(AnsYes);
    form->SSCommand1[1]->click();
    EXPECT_EQ(prompter.last().text, QStringLiteral("車種 = [軽'二輪] を追加してよろしいですか？"));
    EXPECT_EQ(form->TDBGrid1[0]->model()->rowCount(), 13);
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("登録件数 = 13件"));
    const QModelIndex current = form->TDBGrid1[0]->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current.data().toString(), QStringLiteral("軽'二輪"));

    QTest::mouseClick(form->imText1[1], Qt::RightButton);
    EXPECT_TRUE(form->SSFrame1[3]->isVisible());
    EXPECT_FALSE(form->SSCommand1[4]->isEnabled());
    escape();
    EXPECT_FALSE(form->SSFrame1[3]->isVisible());
    EXPECT_TRUE(form->SSCommand1[4]->isEnabled());
    EXPECT_TRUE(form->isVisible());
    escape();
    QApplication::processEvents();
    EXPECT_FALSE(form && form->isVisible()) << "the second Esc closes the screen";
}

TEST_F(SonpoFormTest, WhileThePickListIsOpenEscDoesNothing)
{
    openForm(1);
    QTest::mouseClick(form->imText2[4], Qt::RightButton);
    ASSERT_TRUE(form->SSFrame2[1]->isVisible());
    EXPECT_FALSE(form->SSCommand2[1]->isEnabled());
    EXPECT_FALSE(form->SSCommand2[4]->isEnabled());
    escape();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->SSFrame2[1]->isVisible());
    form->SSCommand2[6]->click();
    EXPECT_FALSE(form->SSFrame2[1]->isVisible());
    EXPECT_TRUE(form->SSCommand2[4]->isEnabled());
}

} // namespace
} // namespace lm::test
