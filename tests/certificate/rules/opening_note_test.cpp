// The note over the filled certificate screen of a demo installed without a keychain: said once a run,
// in its own words, and not over a screen that is closing or where the approvers are there.

#include "certificate/screen_fixture.h"

#include "base/run_state.h"
#include "certificate/screen/hoteki_load.h"
#include "settings/ehoteki_samples.h"

namespace lm::certificate
{
namespace
{

class OpeningNoteTest : public test::ScreenTest
{
protected:
    void leaveNote()
    {
        test::writeFile(dbDir + QStringLiteral("/eHoteki/見本承認者未登録.txt"), QByteArray("note"));
    }
};

TEST_F(OpeningNoteTest, ADemoWithoutItsApproversIsToldWhyOnceARun)
{
    runState().SamplePersonsTold = false;
    HotekiLoad_TellMissingSamples(dbDir);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "no note, nothing said";

    leaveNote();
    ASSERT_TRUE(settings::EHotekiSamples_Missing(dbDir));
    HotekiLoad_TellMissingSamples(dbDir);
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("電子保適|") + settings::EHotekiSamples_MissingMessage()});
    HotekiLoad_TellMissingSamples(dbDir);
    EXPECT_EQ(prompter.asked.size(), 1) << "said once a run";
    runState().SamplePersonsTold = false;
}

} // namespace
} // namespace lm::certificate
