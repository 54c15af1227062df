// Where the focus goes on the measuring-key screen, without its widgets: Enter in the value fields, the
// brake-kind boxes, the option groups, the dates and the mileage; the road-test text's seventh line; a
// change of tab refused while the vehicle has no noise class, and the information and focus of each tab.
#include "measure/sokkey_moves.h"

#include "measure/sokkey_rules_fixture.h"
#include "print/marks.h"

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

// Each test starts with a noise class chosen, a handheld configured and all items and fields open,
// then closes just what it examines. An empty request means that the rule moves nothing.
class SokkeyMoves : public SokkeyRulesTest
{
protected:
    // The base set-up has to run first, so that the values set here are the ones the tests see.
    void SetUp() override
    {
        SokkeyRulesTest::SetUp();
        s.NoiseClassNo = 3;
        s.set.HhcType = 1;
        v.itemFrame.fill(true);
        v.valueEnabled.fill(true);
    }

    // The request for the control that reads as `control` ("LvCheck1(0)", "imNumber2").
    static SokkeyRequest focus(const QString& control, bool asTab = false)
    {
        SokkeyRequest r;
        // The name is looked up by trying each control with indices 0 to 39 and comparing its
        // text. The outer loop ends as soon as a request is set; the break leaves only the inner
        // one.
        for (size_t a = 0; a < kSokkeyControlNames.size() && !r.FocusRequest; ++a)
            for (int i = 0; i < 40; ++i)
                if (const SokkeyField c{SokkeyControl(a), i}; Control_Text(c) == control) {
                    r.FocusRequest = c;
                    break;
                }
        // Without this check a mistyped name would give a request with no focus, which could match
        // a rule that wrongly asks for nothing.
        EXPECT_TRUE(r.FocusRequest) << control.toStdString() << " is no control the rules name";
        r.FocusAsTab = asTab;
        return r;
    }
    static SokkeyRequest page(int tab)
    {
        SokkeyRequest r;
        r.TabRequest = tab;
        return r;
    }
    static SokkeyRequest next(bool judge = false)
    {
        SokkeyRequest r;
        r.NextRequest = true;
        r.JudgeRequest = judge;
        return r;
    }
};

TEST_F(SokkeyMoves, EnterAfterTheLastPadGoesToTheBrakeKindTheVisualTabOrTheSaveButton)
{
    struct Case {
        bool brakeKindAsked;
        uint32_t flags;
        SokkeyRequest expected;
    };
    // The brake-kind boxes come first, even when visual entry is open. Without them the visual
    // flag decides: with it Enter opens tab 1, otherwise it goes to the save button.
    const Case cases[] = {
        {true, p1::AcceptVisual, focus(QStringLiteral("LvCheck1(0)"))},
        {false, p1::AcceptVisual, page(1)},
        {false, p1::Registered, focus(QStringLiteral("SSCommand1(0)"))},
    };
    for (const Case& c : cases) {
        v.brakeKindFrame = c.brakeKindAsked;
        s.index.進捗状況1 = c.flags;
        const ValueEnter e = ImNumber1_Enter(s, v, 22);
        EXPECT_EQ(e.req, c.expected) << c.brakeKindAsked << ' ' << c.flags;
        EXPECT_FALSE(e.ZeroRequest);
    }
    // The brake-kind boxes lead one to the next, the last one on out of the measured items; the
    // exhaust exemption box goes on to the horn.
    s.index.進捗状況1 = p1::AcceptVisual;
    // The last brake-kind box leaves the measured items by the same flag as the last pad field,
    // hence the two runs with box 2. Box 3 shares the control array but not the chain, and its
    // target does not depend on the flag.
    EXPECT_EQ(LvCheck1_Enter(s, 0), focus(QStringLiteral("LvCheck1(1)")));
    EXPECT_EQ(LvCheck1_Enter(s, 1), focus(QStringLiteral("LvCheck1(2)")));
    EXPECT_EQ(LvCheck1_Enter(s, 2), page(1));
    s.index.進捗状況1 = 0;
    EXPECT_EQ(LvCheck1_Enter(s, 2), focus(QStringLiteral("SSCommand1(0)")));
    EXPECT_EQ(LvCheck1_Enter(s, 3), focus(QStringLiteral("LvChoice1(3)")));
}

TEST_F(SokkeyMoves, EnterInASmokeReadingTakesAnEmptyOpacityReadingAsZero)
{
    struct Case {
        int opacity;
        QString shown;
        bool zero, judge;
    };
    // An opacity reading asks for a judgement at once, and an empty one is first filled with zero.
    // An empty black-smoke reading stays empty and just passes the focus on.
    const Case cases[] = {
        {1, QString(), true, true},
        {1, QStringLiteral("0.512"), false, true},
        {0, QString(), false, false}, // black smoke: the reading is averaged when it is left
    };
    for (const Case& c : cases)
        for (int field : {23, 24, 25}) {
            s.kensa.オパシ計測 = c.opacity;
            v.valueText[size_t(field)] = c.shown;
            const ValueEnter e = ImNumber1_Enter(s, v, field);
            EXPECT_EQ(e.ZeroRequest, c.zero) << field << ' ' << c.opacity << ' ' << c.shown.toStdString();
            EXPECT_EQ(e.req, next(c.judge)) << field;
        }
    // Other value fields leave Enter to the field itself.
    for (int field : {0, 5, 7, 21, 26})
        EXPECT_EQ(ImNumber1_Enter(s, v, field).req, SokkeyRequest{}) << field;
}

TEST_F(SokkeyMoves, EnterAfterTheSmokeItemGoesToTheFirstOpenTreadOrPadField)
{
    // The search runs upwards from field 7 through field 22 and takes the first enabled one, so
    // closing 7 and 8 moves the target to 9. The move is made as a Tab, unlike the plain focus
    // moves of the pad fields.
    EXPECT_EQ(LvChoice1_Enter(v, 5), focus(QStringLiteral("ImNumber1(7)"), true));
    v.valueEnabled[7] = v.valueEnabled[8] = false; // the first axle has no tyres to measure
    EXPECT_EQ(LvChoice1_Enter(v, 5), focus(QStringLiteral("ImNumber1(9)"), true));
    EXPECT_EQ(LvChoice1_Enter(v, 7), next()) << "the smoke item is open: the tyre item goes on";
    // Which item is last depends on the smoke item's frame. Once that is closed, item 7 takes over
    // the jump into the tread and pad fields.
    v.itemFrame[5] = false;
    EXPECT_EQ(LvChoice1_Enter(v, 7), focus(QStringLiteral("ImNumber1(9)"), true))
        << "no smoke item: the tyre item is the last one";
    // With fields 7 to 22 all closed there is no target left, and the focus returns to the first
    // item. Field 26 is opened to show that the search stops before it.
    for (int f = 7; f <= 22; ++f)
        v.valueEnabled[size_t(f)] = false;
    v.valueEnabled[26] = true; // an outer tyre is not reached from the items
    EXPECT_EQ(LvChoice1_Enter(v, 5), focus(QStringLiteral("LvChoice1(0)"), true));
    for (int g : {0, 1, 2, 3, 4, 6})
        EXPECT_EQ(LvChoice1_Enter(v, g), next()) << g;
}

TEST_F(SokkeyMoves, EnterThroughTheDatesAndTheMileageBackToTheFirstTab)
{
    struct Case {
        int hhc;
        bool mileage;
        int index;
        SokkeyRequest expected;
    };
    // Index 0 is the maintenance date and index 1 the inspection date. Leaving the first depends
    // on the handheld setting alone, so the open mileage in the second row changes nothing. From
    // the inspection date the focus reaches the mileage if it is enabled and otherwise goes back
    // to tab 0.
    const Case cases[] = {
        {1, true, 0, focus(QStringLiteral("imDate1(1)"), true)},
        {0, true, 0, page(0)}, // no handheld: the maintenance date is not edited
        {1, true, 1, focus(QStringLiteral("imNumber2"), true)},
        {1, false, 1, page(0)}, // a trailer has no mileage
        {0, false, 1, page(0)},
        {1, true, 2, SokkeyRequest{}},
    };
    for (const Case& c : cases) {
        s.set.HhcType = c.hhc;
        v.mileageEnabled = c.mileage;
        EXPECT_EQ(imDate1_Enter(s, v, c.index), c.expected) << c.hhc << ' ' << c.mileage << ' ' << c.index;
    }
    EXPECT_EQ(imNumber2_Enter(), page(0));
}

TEST_F(SokkeyMoves, TheRoadTestWarnsFromItsSeventhLine)
{
    // Six lines hold five line breaks and are accepted silently; the sixth break starts the
    // seventh line. The warning then comes with a focus request that keeps the clerk in the text.
    v.roadTestText = QStringLiteral("1\n2\n3\n4\n5\n6");
    EXPECT_EQ(ImText4_Enter(v), SokkeyRequest{});
    EXPECT_TRUE(prompter.asked.isEmpty());
    v.roadTestText += QStringLiteral("\n7");
    EXPECT_EQ(ImText4_Enter(v), focus(QStringLiteral("ImText4")));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("走行テスト行数オーバー！"));
    EXPECT_EQ(prompter.last().text, RoadTest_TooLong());
}

TEST_F(SokkeyMoves, AnotherTabWaitsForTheNoiseClassUnlessNoneIsNeeded)
{
    struct Case {
        int classNo, bodyKind;
        QString regulation;
        int tab;
        bool refused;
    };
    // A refusal needs four things together: no class, no trailer, no relative regulation and a
    // target other than tab 2. Each accepted row lifts one of them while the others stay as they
    // were.
    const Case cases[] = {
        {0, 0, QStringLiteral("H10"), 0, true},
        {0, 0, QStringLiteral("H10"), 3, true},
        {0, 0, QStringLiteral("H10"), 2, false}, // the noise tab itself
        {3, 0, QStringLiteral("H10"), 0, false},
        {0, 1, QStringLiteral("H10"), 0, false}, // a trailer
        {0, 0, QStringLiteral(" 相対値規制 "), 0, false},
    };
    for (const Case& c : cases) {
        s.NoiseClassNo = c.classNo;
        s.BodyKind = c.bodyKind;
        s.model.騒音規制年度 = c.regulation;
        v.tab = c.tab;
        // The view already carries the new tab when the rule runs, so a refusal has to ask for tab
        // 2 again. The information panel is marked as kept so that it does not change on the way.
        const TabChange t = SSTab1_Click(s, v);
        EXPECT_EQ(t.refused, c.refused) << c.classNo << ' ' << c.bodyKind << ' ' << c.tab;
        if (c.refused) {
            EXPECT_EQ(t.req, page(2));
            EXPECT_TRUE(t.infoKept);
        }
    }
    EXPECT_TRUE(prompter.asked.isEmpty()) << "the screen warns once the noise tab is back";
    // The click rule only reports the refusal. The message is a separate call, which lets the
    // screen return to the noise tab before the clerk sees it.
    NoiseClass_Warn();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("騒音規制"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車両へ適用する騒音規制値が指定されていません！"));
}

TEST_F(SokkeyMoves, EachTabShowsItsInformationAndTakesItsFirstField)
{
    // The class set in the fixture keeps the noise check from refusing these changes.
    v.tab = 0;
    TabChange t = SSTab1_Click(s, v);
    EXPECT_EQ(t.info, QStringLiteral("      タイヤ/パッド/ライニングの０.０㎜は印字しません"));
    EXPECT_EQ(t.req, focus(QStringLiteral("LvChoice1(0)")));
    v.firstItemEnabled = false; // the fog lamp cannot be chosen: the tyre item
    EXPECT_EQ(SSTab1_Click(s, v).req, focus(QStringLiteral("LvChoice1(7)")));

    v.tab = 1;
    t = SSTab1_Click(s, v);
    // No information text has two meanings, told apart by infoKept: false hides the panel, as
    // here, and true leaves it as it is, as on tab 3.
    EXPECT_FALSE(t.info);
    EXPECT_FALSE(t.infoKept) << "the visual tab hides the panel";
    EXPECT_EQ(t.req, focus(QStringLiteral("imDate1(0)")));
    s.set.HhcType = 0;
    EXPECT_EQ(SSTab1_Click(s, v).req, focus(QStringLiteral("imDate1(1)")))
        << "without a handheld only the inspection date is edited";

    // The text names the first registration so that the clerk can choose the matching regulation.
    // The month is dropped when the vehicle is a light one and its month is marked invalid, and no
    // field takes the focus.
    v.tab = 2;
    t = SSTab1_Click(s, v);
    EXPECT_EQ(t.info, QStringLiteral("      平成27年4月式です｡適用規制を指定して下さい｡"));
    EXPECT_EQ(t.req, SokkeyRequest{});
    s.model.・種別 = 2;
    s.sharyo.初度登録月無効 = 1;
    EXPECT_EQ(SSTab1_Click(s, v).info, QStringLiteral("      平成27年式です｡適用規制を指定して下さい｡"))
        << "a light car without its month";

    v.tab = 3;
    t = SSTab1_Click(s, v);
    EXPECT_TRUE(t.infoKept);
    EXPECT_EQ(t.req, SokkeyRequest{});
}

TEST_F(SokkeyMoves, AfterTheRegistrationTheScreenClosesOrOpensTheNextOne)
{
    const VehicleRef car{QStringLiteral("品川 300 さ 1234")};
    // Button 1 is the one that leaves without registering. The other three save first and then
    // differ in what they do once the result is known.
    for (int index = 0; index < 4; ++index)
        EXPECT_EQ(SSCommand1_Registers(index), index != 1) << "only 中断 closes unsaved: " << index;
    RegisterNext n = SSCommand1_Registered(s, 0, SokkeyRegistered::Stopped, SokkeyStop::Speedo, car);
    // A stop at the speedometer needs both the tab and the field, because the field to correct
    // lies on tab 3. The other stops ask for no move here, and none of them opens a screen.
    SokkeyRequest speedo = page(3);
    speedo.FocusRequest = SokkeyField{SokkeyControl::ImNumber4, 0};
    EXPECT_EQ(n.req, speedo);
    EXPECT_EQ(n.outcome.end, ScreenEnd::Stay);
    EXPECT_FALSE(n.outcome.open.has_value());
    for (SokkeyStop stop : {SokkeyStop::None, SokkeyStop::Mileage, SokkeyStop::Horn}) {
        n = SSCommand1_Registered(s, 2, SokkeyRegistered::Stopped, stop, car);
        EXPECT_EQ(n.req, SokkeyRequest{}) << int(stop);
        EXPECT_FALSE(n.outcome.open.has_value()) << int(stop);
    }
    n = SSCommand1_Registered(s, 0, SokkeyRegistered::Refused, SokkeyStop::None, car);
    EXPECT_EQ(n.outcome.end, ScreenEnd::Stay);
    EXPECT_FALSE(n.outcome.open.has_value());

    n = SSCommand1_Registered(s, 0, SokkeyRegistered::Saved, SokkeyStop::None, car);
    EXPECT_EQ(n.outcome.end, ScreenEnd::Close);
    EXPECT_FALSE(n.outcome.open.has_value());
    struct Case {
        int hhc;
        BookMode bookMode;
    };
    const BookMode completion = BookMode::CompletionFromKeys, allInOne = BookMode::AllInOneFromKeys;
    // Button 2 opens the record book in a mode chosen by the handheld type: 5 and 6 take the
    // all-in-one book, 0 and 1 the completion book. The screen is minimised instead of closed,
    // whereas button 0 closes it.
    for (const Case c : {Case{1, completion}, Case{0, completion}, Case{5, allInOne}, Case{6, allInOne}}) {
        s.set.HhcType = c.hhc;
        n = SSCommand1_Registered(s, 2, SokkeyRegistered::Saved, SokkeyStop::None, car);
        EXPECT_EQ(n.outcome.end, ScreenEnd::Minimise);
        EXPECT_EQ(n.outcome.open, Screen_Opening<ScreenId::KirokuboNewForm>(BookOpen{c.bookMode, car}))
            << c.hhc;
    }
    // The handheld type is still 6 from the loop above; button 3 opens the result screen all the
    // same. A refused or stopped registration never gets this far, so the next screen works on
    // saved data.
    n = SSCommand1_Registered(s, 3, SokkeyRegistered::Saved, SokkeyStop::None, car);
    EXPECT_EQ(n.outcome.end, ScreenEnd::Minimise);
    EXPECT_EQ(n.outcome.open, Screen_Opening<ScreenId::ResultForm>(ResultOpen{true, car}))
        << "the result screen restores this one when it closes";
}

} // namespace
} // namespace lm::test
