// The controls the measuring-key rules can name are controls of the screen: each array of the rules'
// enumeration finds its widget on the opened screen.
#include "measure/ui/SokkeyForm.h"
#include "sokkey_form_fixture.h"

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

TEST_F(SokkeyFormTest, EveryArrayTheRulesNameIsAControlOfTheScreen)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    for (const ControlArrayName& array : kSokkeyControlNames)
        EXPECT_NE(form->control(array.name, 0), nullptr) << array.name;
}

} // namespace
} // namespace lm::test
