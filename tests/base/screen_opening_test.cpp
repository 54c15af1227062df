// The screens by id and what an opening hands them: each id has a form name of its own, and a screen
// is handed the mode its opening names with what the board hands beside it.
#include "base/run_state.h"
#include "base/screen_id.h"
#include "base/screen_opening.h"
#include "base/screen_outcome.h"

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
};

// The vehicle handed in an opening of that screen's hand-over type H; nothing when H has no vehicle.
template <ScreenId Id> std::optional<VehicleRef> vehicleOf(const ScreenOpening& o)
{
    using H = HandOverOf<Id>;
    if constexpr (requires(const H& h) { h.vehicle; })
        return Screen_HandOverOf<Id>(o)->vehicle;
    else
        return std::nullopt;
}

// What the board hands is added to an opening without changing the mode it names: a screen that works on
// a vehicle takes the vehicle, the intake the scanned record; a screen that works on none keeps its mode
// alone.
TEST_F(ScreenOpeningTest, TheBoardsHandOffKeepsTheModeTheOpeningNames)
{
    const VehicleRef car{QStringLiteral("品川　　 500 さ 1234")};
    const BoardHandOff handOff{.scannedRecord = 3, .vehicle = car};

    const ScreenOpening book =
        Screen_HandedOff(Screen_Opening<ScreenId::KirokuboNewForm>({BookMode::EntryFromResults}), handOff);
    EXPECT_EQ(Screen_HandOverOf<ScreenId::KirokuboNewForm>(book),
              std::optional(BookOpen{BookMode::EntryFromResults, car}));

    const ScreenOpening intake =
        Screen_HandedOff(Screen_Opening<ScreenId::DoitForm>({IntakeMode::NumberChange}), handOff);
    const auto handed = Screen_HandOverOf<ScreenId::DoitForm>(intake);
    ASSERT_TRUE(handed);
    EXPECT_EQ(handed->mode, IntakeMode::NumberChange);
    EXPECT_EQ(handed->scannedRecord, 3);
    EXPECT_EQ(handed->vehicle, car);

    const ScreenOpening master =
        Screen_HandedOff(Screen_Opening<ScreenId::BSMstForm>({ItemMasterKind::VisualItems}), handOff);
    EXPECT_EQ(Screen_HandOverOf<ScreenId::BSMstForm>(master)->mode, ItemMasterKind::VisualItems);
    EXPECT_EQ(vehicleOf<ScreenId::BSMstForm>(master), std::nullopt);

    // Opened by its id alone, a screen is in its first mode and takes what it has a member for.
    EXPECT_EQ(Screen_HandOverOf<ScreenId::SokkeyForm>(Screen_OpeningFor(ScreenId::SokkeyForm, handOff)),
              std::optional(VehicleOpenIn<KeysMode>{KeysMode::Menu, car}));
    EXPECT_EQ(Screen_OpeningFor(ScreenId::VersionForm, handOff).handOver(), nullptr);
    EXPECT_EQ(Screen_HandOverOf<ScreenId::SokkeyForm>(Screen_OpeningFor(ScreenId::VersionForm)), std::nullopt)
        << "another screen's opening";
    EXPECT_TRUE(ScreenId_TakesMode(ScreenId::OtherMstForm));
    EXPECT_FALSE(ScreenId_TakesMode(ScreenId::VersionForm));
    EXPECT_TRUE(ScreenId_TakesVehicle(ScreenId::SijiprtForm));
    EXPECT_FALSE(ScreenId_TakesVehicle(ScreenId::BSMstForm));
}

TEST_F(ScreenOpeningTest, ATypedOpeningCarriesTheValueOfTheScreensOwnHandOverType)
{
    const ScreenOpening set =
        Screen_Opening<ScreenId::SetMstForm>(SetPatternHandOver{1, QStringLiteral("冬"), 0});
    const auto* handed = static_cast<const SetMasterOpen*>(set.handOver());
    ASSERT_TRUE(handed && handed->pattern.has_value());
    EXPECT_EQ(handed->mode, SetMasterMode::Master);
    EXPECT_EQ(handed->pattern->category, 1);
    EXPECT_EQ(handed->pattern->patternName, QStringLiteral("冬"));
    const ScreenOpening result = Screen_Opening<ScreenId::ResultForm>(ResultOpen{true});
    EXPECT_TRUE(static_cast<const ResultOpen*>(result.handOver())->fromKeys);
    EXPECT_EQ(ScreenOpening(ScreenId::ResultForm).handOver(), nullptr) << "by its id alone: the default";
}

// Outcomes that differ in any member are unlike: a test asserting the board's return or its start to the
// one-stop service sees a wrong one.
TEST(ScreenOutcomeTest, OutcomesAreAlikeOnlyWhenEveryMemberIs)
{
    using Outcome = ScreenOutcome<>;
    const auto withJob = [](const QString& id) {
        Outcome o = Outcome::close();
        o.job = VehicleRef{id};
        return o;
    };
    const auto withStart = [](const QString& program) {
        Outcome o = Outcome::close();
        o.boardStarts = OssCommand{program, QStringLiteral("link.txt")};
        return o;
    };
    const auto opening = [](BookMode mode, const QString& vehicle = {}) {
        Outcome o = Outcome::stay();
        o.open = Screen_Opening<ScreenId::KirokuboNewForm>({mode, VehicleRef{vehicle}});
        return o;
    };
    struct Case {
        Outcome a, b;
        bool alike;
    };
    const Case cases[] = {
        {Outcome::close(), Outcome::close(), true},
        {Outcome::close(), Outcome::stay(), false},
        {withJob(QStringLiteral("A1")), withJob(QStringLiteral("A1")), true},
        {withJob(QStringLiteral("A1")), withJob(QStringLiteral("A2")), false},
        {withJob(QStringLiteral("A1")), Outcome::close(), false},
        {withStart(QStringLiteral("oss")), withStart(QStringLiteral("oss")), true},
        {withStart(QStringLiteral("oss")), withStart(QStringLiteral("other")), false},
        {withStart(QStringLiteral("oss")), Outcome::close(), false},
        {opening(BookMode::EntryAfterIntake), opening(BookMode::EntryAfterIntake), true},
        {opening(BookMode::EntryAfterIntake), opening(BookMode::Completion), false},
        {opening(BookMode::Entry, QStringLiteral("A1")), opening(BookMode::Entry, QStringLiteral("A1")),
         true},
        {opening(BookMode::Entry, QStringLiteral("A1")), opening(BookMode::Entry, QStringLiteral("A2")),
         false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a == c.b, c.alike)
            << ::testing::PrintToString(c.a) << " / " << ::testing::PrintToString(c.b);
}

} // namespace
} // namespace lm::test
