// The screens by id and what an opening hands them: each id has a form name of its own, and a screen
// that takes the mode it opens in is handed the mode.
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
    static int handedMode(const ScreenOpening& o) { return Screen_HandedMode(o).value_or(-1); }
};

// Opened in a mode as a menu row or the board opens it.
TEST_F(ScreenOpeningTest, AScreenThatTakesItsModeIsHandedIt)
{
    struct Case {
        ScreenId screen;
        int mode;
        bool handed; // the screen takes the mode as its hand-over
    };
    const Case cases[] = {
        {ScreenId::KirokuboNewForm, 5, true}, {ScreenId::KirokuboForm, 3, true},
        {ScreenId::SijiprtForm, 1, true},     {ScreenId::BSMstForm, 2, true},
        {ScreenId::SKRMst2Form, 1, true},     {ScreenId::MailIniForm, 1, true},
        {ScreenId::SonpoMstForm, 2, true},    {ScreenId::DoitForm, 1, true},
        {ScreenId::DaichoForm, 1, true},      {ScreenId::SeibiForm, 3, true},
        {ScreenId::SetMstForm, 1, true},      {ScreenId::ApointForm, 3, true},
        {ScreenId::VersionForm, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ScreenId_Name(c.screen).toStdString());
        const ScreenOpening opening = Screen_OpeningInMode(c.screen, c.mode);
        EXPECT_EQ(opening.id(), c.screen);
        EXPECT_EQ(ScreenId_TakesMode(c.screen), c.handed);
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
}

// The vehicle handed in an opening of that screen's hand-over type H; nothing when H has no vehicle.
template <ScreenId Id> std::optional<VehicleRef> vehicleOf(const ScreenOpening& o)
{
    using H = HandOverOf<Id>;
    if constexpr (requires(const H& h) { h.vehicle; })
        return o.handOver() ? static_cast<const H*>(o.handOver())->vehicle : H{}.vehicle;
    else
        return std::nullopt;
}

// A screen that works on a vehicle is handed the one its opener names, with its mode; one that works on
// none is handed the mode alone.
TEST_F(ScreenOpeningTest, AScreenThatWorksOnAVehicleIsHandedItWithItsMode)
{
    const VehicleRef car{QStringLiteral("品川　　 500 さ 1234")};
    const auto check = [&car](auto id, int mode, bool takesVehicle) {
        constexpr ScreenId screen = decltype(id)::value;
        SCOPED_TRACE(ScreenId_Name(screen).toStdString());
        const ScreenOpening opening = Screen_OpeningOn(screen, mode, car);
        EXPECT_EQ(opening.id(), screen);
        EXPECT_EQ(vehicleOf<screen>(opening), takesVehicle ? std::optional(car) : std::nullopt);
        if (ScreenId_TakesMode(screen)) {
            EXPECT_EQ(handedMode(opening), mode);
        }
        const BoardHandOff handOff{.scannedRecord = 3, .vehicle = car};
        EXPECT_EQ(vehicleOf<screen>(Screen_OpeningInMode(screen, mode, handOff)),
                  takesVehicle ? std::optional(car) : std::nullopt);
    };
    check(std::integral_constant<ScreenId, ScreenId::DoitForm>{}, 1, true);
    check(std::integral_constant<ScreenId, ScreenId::KirokuboNewForm>{}, 7, true);
    check(std::integral_constant<ScreenId, ScreenId::KirokuboForm>{}, 2, true);
    check(std::integral_constant<ScreenId, ScreenId::SijiprtForm>{}, 1, true);
    check(std::integral_constant<ScreenId, ScreenId::SeibiForm>{}, 3, true);
    check(std::integral_constant<ScreenId, ScreenId::SokkeyForm>{}, 1, true);
    check(std::integral_constant<ScreenId, ScreenId::ResultForm>{}, 0, true);
    check(std::integral_constant<ScreenId, ScreenId::BSMstForm>{}, 2, false);
    check(std::integral_constant<ScreenId, ScreenId::VersionForm>{}, 0, false);
    // The intake takes the scanned record from the board's hand-off as well.
    const ScreenOpening intake =
        Screen_OpeningInMode(ScreenId::DoitForm, 0, BoardHandOff{.scannedRecord = 3});
    EXPECT_EQ(static_cast<const IntakeOpen*>(intake.handOver())->scannedRecord, 3);
}

TEST_F(ScreenOpeningTest, ATypedOpeningCarriesTheValueOfTheScreensOwnHandOverType)
{
    const ScreenOpening set =
        Screen_Opening<ScreenId::SetMstForm>(SetPatternHandOver{1, QStringLiteral("冬"), 0});
    const auto* handed = static_cast<const SetMasterOpen*>(set.handOver());
    ASSERT_TRUE(handed && handed->pattern.has_value());
    EXPECT_EQ(handed->mode, 0);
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
    const auto opening = [](int mode) {
        Outcome o = Outcome::stay();
        o.open = Screen_OpeningInMode(ScreenId::KirokuboNewForm, mode);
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
        {opening(5), opening(5), true},
        {opening(5), opening(1), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a == c.b, c.alike)
            << ::testing::PrintToString(c.a) << " / " << ::testing::PrintToString(c.b);
}

} // namespace
} // namespace lm::test
