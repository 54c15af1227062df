// The controls the certificate rules can name are controls of the screen: each array of the rules'
// enumeration finds its widget on the opened screen.

#include "screen_form_fixture.h"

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

} // namespace
} // namespace lm::certificate
