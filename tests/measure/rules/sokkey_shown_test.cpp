// What the measuring-key screen shows of a judgement and of its brake locks, without its widgets: which
// fields take the judged colours and values, the opacity readings that close, and the brake-lock boxes,
// panels and colours by the line's completion result, the switch files, the car model and the settings.
#include "measure/sokkey_shown.h"

#include "measure/measure_fixture.h"
#include "print/marks.h"

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

class SokkeyShown : public MeasureTest
{
};

TEST_F(SokkeyShown, OnlyTheKeyValuesAndReadingsTakeTheJudgedColoursAndUnsignedValues)
{
    const FieldColour red{kJudgeRed, kJudgeWhite};
    const FieldColour cyan{kJudgeCyan, kJudgeBlack};
    KeysJudgeResult judged;
    judged.judged = true;
    judged.value = {25, 3, 85, 90, 0, 40, -1.5};
    for (int f = 0; f < 26; ++f)
        judged.colour[size_t(f)] = f % 2 == 0 ? red : cyan;
    judged.readingFormat = {QStringLiteral("0.000"), QStringLiteral("0.000"), std::nullopt};
    judged.readingsClosedFrom = 25;

    struct Case {
        int opacity;
        std::array<double, 7> typed; // the values the judgement read
        std::array<std::optional<double>, 6> shown;
        bool readings; // the reading formats and the closed readings are taken
    };
    const std::optional<double> none;
    const Case cases[] = {
        // A sign typed before a key value is dropped, a positive value stays as typed.
        {0, {-25, 3, -85, 90, 0, -40, -1.5}, {25, none, 85, none, none, 40}, false},
        {0, {25, 3, 85, 90, 0, 40, 1.5}, {none, none, none, none, none, none}, false},
        // With the opacity meter the result is worked out: it always shows the judged value.
        {1, {-25, 3, 85, 90, -1, 12, 0}, {25, none, none, none, 0, 40}, true},
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(&c - cases);
        SokkeyState s;
        s.kensa.オパシ計測 = uint8_t(c.opacity);
        s.screen.value = c.typed;
        const JudgedFields out = Keys_Shown(s, judged);
        for (int f = 0; f < 26; ++f) {
            const bool judgedField = f < 7 || f >= kFirstReading;
            EXPECT_EQ(out.colour[size_t(f)], judgedField ? judged.colour[size_t(f)] : std::nullopt)
                << at << " field " << f;
        }
        EXPECT_EQ(out.value, c.shown) << at;
        EXPECT_EQ(out.readingFormat[0].has_value(), c.readings) << at;
        EXPECT_EQ(out.closedFrom, c.readings ? 25 : 0) << at;
    }

    // No class and no relative regulation: the judgement did not run and nothing changes.
    SokkeyState s;
    s.kensa.オパシ計測 = 1;
    s.screen.value[0] = -25;
    judged.judged = false;
    const JudgedFields out = Keys_Shown(s, judged);
    EXPECT_EQ(out.colour, (std::array<std::optional<FieldColour>, 26>{}));
    EXPECT_EQ(out.value, (std::array<std::optional<double>, 6>{}));
    EXPECT_EQ(out.closedFrom, 0);
}

class SokkeyLocks : public MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        s.model = ordinaryCar(); // axles 前々 and 後々, a parking brake, no separate brake
        s.openedFlags1 = p1::CompPassed;
        s.screen.locks = {1, 0, 0, 1, 1, 1, 0, 1, 1, 1};
        // The line's completion result: the front axle brakes enough, the rear one does not.
        s.kensa.BT右[1][0] = 250;
        s.kensa.BT左[1][0] = 240;
        s.kensa.BT右[1][3] = 10;
        s.kensa.BT左[1][3] = 10;
    }
    SokkeyState s;
    const std::array<bool, 4> all{true, true, true, true};
};

TEST_F(SokkeyLocks, BoxesAndPanelsOpenByTheResultTheSwitchFilesAndTheAxles)
{
    struct Case {
        uint32_t flags;
        std::array<bool, 4> switches;
        int bodyKind, twoWheelBrake;
        std::array<bool, 10> boxes;
        std::array<bool, 6> panels;
    };
    const std::array<bool, 4> front{true, false, false, false}; // only BTロック前輪.ini
    const Case cases[] = {
        {0, all, 0, 1, {}, {}}, // no completion result yet
        {p1::CompPassed, all, 0, 1, {1, 1, 0, 0, 0, 0, 1, 1, 1, 0}, {1, 0, 0, 1, 1, 0}},
        {p1::CompFailed, front, 0, 1, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        // A two-wheeler keeps one box on the side its tread and pad fields are open on.
        {p1::CompPassed, front, 2, 1, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
        {p1::CompPassed, front, 2, 0, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::string at = std::to_string(&c - cases);
        s.openedFlags1 = c.flags;
        s.BodyKind = c.bodyKind;
        s.set.TwoWheelBrake = c.twoWheelBrake;
        const LockShown l = Sokkey_Locks(s, c.switches, mes(), ResultOptions{});
        EXPECT_EQ(l.boxEnabled, c.boxes) << at;
        EXPECT_EQ(l.panelEnabled, c.panels) << at;
        bool any = false;
        for (int r = 0; r < 10; ++r) {
            EXPECT_EQ(l.boxValue[size_t(r)], c.boxes[size_t(r)] ? s.screen.locks[size_t(r)] : 0)
                << at << " box " << r << ": a box that cannot be ticked shows no lock";
            any = any || c.boxes[size_t(r)];
        }
        EXPECT_EQ(l.captionEnabled, any) << at;
        EXPECT_FALSE(l.perAxle) << at;
    }
}

TEST_F(SokkeyLocks, TheLinesResultColoursThePanelsOnceItIsInAndTheShapeIsKnown)
{
    LockShown l = Sokkey_Locks(s, all, mes(), ResultOptions{});
    ASSERT_TRUE(l.colours.has_value());
    EXPECT_EQ((*l.colours)[0].back, std::optional<uint32_t>(0x00FF00u)) << "the front axle passed";
    EXPECT_EQ((*l.colours)[3].back, std::optional<uint32_t>(0x0000FFu)) << "the rear axle failed";
    EXPECT_EQ((*l.colours)[3].fore, std::optional<uint32_t>(0xFFFFFFu));
    EXPECT_EQ(s.brakeVerdicts, [&] {
        BrakeVerdicts v{};
        for (int r = 0; r < 10; ++r)
            Brake_Judge(s.kensa, s.model, 1, r, v, nullptr, mes(), ResultOptions{});
        return v;
    }()) << "the row verdicts stay in the state for the registration";

    s.openedFlags1 = p1::Registered;
    EXPECT_FALSE(Sokkey_Locks(s, all, mes(), ResultOptions{}).colours.has_value()) << "no result yet";
    s.openedFlags1 = p1::CompFailed;
    s.model.形状コード = 999; // a shape the code list does not know
    prompter.asked.clear();
    l = Sokkey_Locks(s, all, mes(), ResultOptions{});
    EXPECT_FALSE(l.colours.has_value());
    EXPECT_TRUE(prompter.asked.isEmpty()) << "an unknown shape leaves the panels alone without a message";
}

TEST_F(SokkeyLocks, LocksPrintedPerAxleShowOneBoxPerAxleWithOrWithoutAResult)
{
    for (uint32_t flags : {uint32_t(0), uint32_t(p1::CompPassed)}) {
        s.openedFlags1 = flags;
        s.set.AxleLockPrint = 1;
        EXPECT_TRUE(Sokkey_Locks(s, all, mes(), ResultOptions{}).perAxle) << flags;
        s.set.AxleLockPrint = 0;
        EXPECT_FALSE(Sokkey_Locks(s, all, mes(), ResultOptions{}).perAxle) << flags;
    }
}

} // namespace
} // namespace lm::test
