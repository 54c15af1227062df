// The follow-up screen driven through its widgets: the office box entered while empty opens the office list
// in its own window, and the list closed with nothing chosen opens no second one.
#include "service_fixture.h"

#include "base/run_state.h"
#include "controls/ImText.h"
#include "service/screens/ui/AfterMenteForm.h"
#include "service/ui/service_screens.h"
#include "support/gui/code_list_windows.h"
#include "support/gui/hand_on_entering.h"
#include "support/gui/screen_code_lists.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace service;

class AfterMenteScreenTest : public ServiceTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ServiceTest::SetUp();
        service::registerScreens(screens);
        addJob();
    }
    void TearDown() override
    {
        delete form.data();
        ServiceTest::TearDown();
    }
    static void settle()
    {
        for (int i = 0; i < 6; ++i)
            QApplication::processEvents();
    }
    // Opens the screen on the vehicle the board's search chose, handed `windows` as its code lists.
    void openWith(const CodeListWindows& windows)
    {
        form = qobject_cast<AfterMenteForm*>(Screen_Create<ScreenId::AfterMenteForm>(
            screens, FollowOpen{PickedVehicle{CarA, {}}}, WithCodeLists({}, windows.ports())));
        ASSERT_TRUE(form);
        form->load();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form && form->isActiveWindow(); }));
        settle();
    }
    QPointer<AfterMenteForm> form;
};

// The header's dates read as the date boxes show a date: today's reception and the first registration.
TEST_F(AfterMenteScreenTest, ItsDatesShowTheFormOfTheDateBoxes)
{
    form = qobject_cast<AfterMenteForm*>(
        Screen_Create<ScreenId::AfterMenteForm>(screens, FollowOpen{PickedVehicle{CarA, {}}}));
    ASSERT_TRUE(form);
    form->load();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form && form->isActiveWindow(); }));
    settle();
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("令和 06年06月03日"));
    EXPECT_EQ(form->SSPanel1[8]->text(), QStringLiteral("令和 02年04月"));
}

TEST_F(AfterMenteScreenTest, TheOfficeListClosedWithNothingChosenOpensNoSecondList)
{
    // The board's search has chosen the vehicle: the screen opens without its own search, handed the list
    // windows as its code lists.
    const CodeListWindows windows;
    openWith(windows);
    ASSERT_TRUE(form && form->isActiveWindow());
    ImText* office = form->imText1[0];
    ASSERT_TRUE(CodeListWindows::enterEmptyAndClose(office));
    EXPECT_EQ(windows.opened(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(office->hasFocus());
}

// The empty office box the focus only passed through (a rule run as it was entered handed it on) opens no
// list: the entry rule is for the box the clerk is in.
TEST_F(AfterMenteScreenTest, AnEmptyOfficeBoxTheFocusIsHandedOnFromOpensNoList)
{
    const CodeListWindows windows(0);
    openWith(windows);
    ASSERT_TRUE(form && form->isActiveWindow());
    ImText* office = form->imText1[0];
    QWidget* next = form->imText1[3];
    next->setFocus(Qt::TabFocusReason);
    settle();
    const int before = windows.opened();
    office->clear();
    HandOnEntering handOn(next);
    office->installEventFilter(&handOn);
    office->setFocus(Qt::TabFocusReason);
    settle();
    office->removeEventFilter(&handOn);
    ASSERT_TRUE(next->hasFocus());
    EXPECT_EQ(windows.opened(), before);
}

} // namespace
} // namespace lm::test
