// The controls the certificate rules can name are controls of the screen: each array of the rules'
// enumeration finds its widget on the opened screen, and no control of it stands as a window of its own.

#include "screen_form_fixture.h"

#include <QApplication>

namespace lm::certificate
{
namespace
{

class ScreenControlsTest : public test::ScreenFormFixture
{
};

TEST_F(ScreenControlsTest, EveryArrayTheRulesNameIsAControlOfTheScreen)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    for (const ControlArrayName& array : kHotekiControlNames)
        EXPECT_NE(form->control(array.name, 0), nullptr) << array.name;
    EXPECT_EQ(form->control("imText1", 99), nullptr) << "no such index";
}

// Every control the screen makes lies on the screen: one made without a place would show as a window of its
// own, an empty box over the work area, when the screen shows its values.
TEST_F(ScreenControlsTest, NoControlOfTheScreenShowsAsAWindowOfItsOwn)
{
    open();
    ASSERT_FALSE(HasFatalFailure());
    settle();
    QStringList strays;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != form && w->isVisible() && form->isAncestorOf(w) == false &&
            w->objectName().startsWith(QStringLiteral("Im")))
            strays << w->objectName();
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->isWindow() && w->isVisible())
            strays << w->objectName();
    EXPECT_TRUE(strays.isEmpty()) << strays.join(u' ').toStdString();
}

} // namespace
} // namespace lm::certificate
