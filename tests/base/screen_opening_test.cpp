// The screens by id and what an opening hands them: each id has a form name of its own, and a screen
// that takes the mode it opens in is handed the mode while any other still finds it in the shared modes.
#include "base/run_state.h"
#include "base/screen_id.h"
#include "base/screen_opening.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace lm;

namespace lm::test
{
namespace
{

TEST(ScreenIdTest, EachScreenHasAFormNameOfItsOwnThatLeadsBackToIt)
{
    QSet<QString> names;
    for (const ScreenId id : ScreenId_All()) {
        const QString name = ScreenId_Name(id);
        EXPECT_FALSE(name.isEmpty()) << int(id);
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
        EXPECT_EQ(ScreenId_Of(name), id) << name.toStdString();
    }
    EXPECT_EQ(ScreenId_Name(ScreenId::KirokuboNewForm), QStringLiteral("KirokuboNewForm"));
    EXPECT_EQ(ScreenId_Name(ScreenId::OCRFormK2S_2009), QStringLiteral("OCRFormK2S_2009"));
    EXPECT_EQ(ScreenId_Of(QStringLiteral("NoSuchForm")), std::nullopt);
}

class ScreenOpeningTest : public ::testing::Test
{
protected:
    void SetUp() override { runState().reset(); }
    void TearDown() override { runState().reset(); }
    static int handedMode(const ScreenOpening& o) { return Screen_HandedMode(o).value_or(-1); }
};

// Opened in a mode as a menu row or the board opens it.
TEST_F(ScreenOpeningTest, AScreenThatTakesItsModeIsHandedItAndTheSharedModeIsLeftAlone)
{
    struct Case {
        ScreenId screen;
        int mode;
        bool handed;     // the screen takes the mode as its hand-over
        int sharedAfter; // FormMode(0) after the opening is built
    };
    const Case cases[] = {
        {ScreenId::KirokuboNewForm, 5, true, 0}, {ScreenId::KirokuboForm, 3, true, 0},
        {ScreenId::SijiprtForm, 1, true, 0},     {ScreenId::BSMstForm, 2, true, 0},
        {ScreenId::SKRMst2Form, 1, true, 0},     {ScreenId::MailIniForm, 1, true, 0},
        {ScreenId::SonpoMstForm, 2, true, 0},    {ScreenId::DoitForm, 1, true, 0},
        {ScreenId::VersionForm, -1, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ScreenId_Name(c.screen).toStdString());
        runState().FormMode[0] = 0;
        const ScreenOpening opening = Screen_OpeningInMode(c.screen, c.mode);
        EXPECT_EQ(opening.id(), c.screen);
        EXPECT_EQ(ScreenId_TakesMode(c.screen), c.handed);
        EXPECT_EQ(runState().FormMode[0], c.sharedAfter);
        if (c.handed) {
            ASSERT_NE(opening.handOver(), nullptr);
            EXPECT_EQ(handedMode(opening), c.mode);
        } else {
            EXPECT_EQ(opening.handOver(), nullptr);
            EXPECT_EQ(Screen_HandedMode(opening), std::nullopt);
        }
    }
}

TEST_F(ScreenOpeningTest, AScreenOpenedWithoutAModeOpensInItsFirst)
{
    const ScreenOpening opening = Screen_OpeningInMode(ScreenId::OtherMstForm, -1);
    ASSERT_NE(opening.handOver(), nullptr);
    EXPECT_EQ(handedMode(opening), 0);
    EXPECT_EQ(runState().FormMode[0], 0);
}

TEST_F(ScreenOpeningTest, ATypedOpeningCarriesTheValueOfTheScreensOwnHandOverType)
{
    const ScreenOpening set =
        Screen_Opening<ScreenId::SetMstForm>(SetPatternHandOver{1, QStringLiteral("冬"), 0});
    const auto* handed = static_cast<const std::optional<SetPatternHandOver>*>(set.handOver());
    ASSERT_TRUE(handed && handed->has_value());
    EXPECT_EQ((*handed)->category, 1);
    EXPECT_EQ((*handed)->patternName, QStringLiteral("冬"));
    const ScreenOpening result = Screen_Opening<ScreenId::ResultForm>(ResultOpen{true});
    EXPECT_TRUE(static_cast<const ResultOpen*>(result.handOver())->fromKeys);
    EXPECT_EQ(ScreenOpening(ScreenId::ResultForm).handOver(), nullptr) << "by its id alone: the default";
}

} // namespace
} // namespace lm::test
