// The capacity, load and weight fields of the certificate screen read like the certificate: a main value,
// its opening bracket, the bracketed value and its closing bracket with the unit (350（200)kg).
#include "doit_form_fixture.h"

#include "controls/ImNumber.h"
#include "support/qstring_printer.h"

#include <QLabel>

namespace lm::test
{
namespace
{

using DoitWeightBracketsTest = DoitFormEnv;

TEST_F(DoitWeightBracketsTest, MainAndBracketedValuesShowTheirBracketsAndUnits)
{
    open();
    ASSERT_TRUE(form);
    const std::pair<int, const char16_t*> captions[] = {
        {1, u")人"}, {2, u"（"}, {3, u")kg"}, {4, u"kg"}, {5, u"("}, {6, u")kg"},
    };
    for (const auto& [index, caption] : captions) {
        ImNumber* field = form->ImNumber1[size_t(index)];
        EXPECT_EQ(field->Caption(), QString::fromUtf16(caption)) << "ImNumber1 " << index;
        EXPECT_TRUE(field->captionLabel()->isVisibleTo(form)) << "ImNumber1 " << index;
    }
    // The opening bracket stands at the right end of the main value, just before the bracketed value.
    const QLabel* open = form->ImNumber1[2]->captionLabel();
    EXPECT_EQ(open->geometry().right(), form->ImNumber1[2]->width() - 2);
    EXPECT_LT(form->ImNumber1[2]->geometry().right(), form->ImNumber1[3]->geometry().left());
}

} // namespace
} // namespace lm::test
