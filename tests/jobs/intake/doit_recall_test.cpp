// The recall-search button of the certificate screen follows what the start found of the internet, the
// same state that enables the main window's remote support.
#include "doit_form_fixture.h"

#include <QPushButton>

namespace lm::test
{
namespace
{

using DoitRecall = DoitFormEnv;

TEST_F(DoitRecall, TheRecallButtonIsEnabledOnlyWhenTheInternetAnsweredAtStart)
{
    for (const bool online : {false, true}) {
        runState().RemoteSupportOn = online;
        open();
        ASSERT_TRUE(form);
        EXPECT_EQ(form->SSCommand3[1]->isEnabled(), online) << "online " << online;
        delete form.data();
    }
}

} // namespace
} // namespace lm::test
