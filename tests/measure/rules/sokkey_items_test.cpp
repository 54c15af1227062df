// The measuring-key screen's item and field rules, without its widgets: the formats of the noise and
// smoke fields, the smoke readings and the page the screen opens on, a key item's choice (its value
// field, the notices, the smoke fields the line supplies), entering and leaving a value field, a noise
// class chosen, the double tyres of an axle, the lock box that follows and the odometer box.
#include "measure/sokkey_items.h"

#include "measure/sokkey_panel.h"
#include "measure/sokkey_rules_fixture.h"
#include "print/marks.h"

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

// The fixture adds nothing of its own: s, v, mes and prompter come from SokkeyRulesTest.
// GoogleTest builds a new fixture object for each test, so a setting changed in one test cannot
// reach another, but within a test it lasts until it is set again. That is why the order of
// statements matters below.
class SokkeyItems : public SokkeyRulesTest
{
};

TEST_F(SokkeyItems, TheSettingsDecideTheOlderLinkTheHintThePictureAndThePrintButton)
{
    struct Case {
        int vintra, hhc, edition;
        bool older;
        bool clickHint;
        QString picture;
        char area;
        bool print;
    };
    const QString picture2004 = QStringLiteral("完検目視(2004).gif");
    const QString picture = QStringLiteral("完検目視.gif");
    // VintraMode 1 alone does not make the link the older one: the first two rows share it and
    // differ in the other two settings. The hint follows HhcType, where 0 means handwritten entry
    // and both 1 and 3 mean a click on the item name.
    const Case cases[] = {
        {1, 0, 0, true, false, picture, 'O', false},
        {1, 1, 1, false, true, picture2004, 'N', false},
        {0, 0, 2, false, false, picture2004, 'N', true},
        {0, 3, 4, false, true, picture2004, 'N', true},
    };
    for (const Case& c : cases) {
        SokkeySettings set;
        set.VintraMode = c.vintra;
        set.HhcType = c.hhc;
        set.KirokuboVersion = c.edition;
        const SokkeyLayout l = Sokkey_Layout(set);
        // The distance of c from the start of the array is the row number, so a failure message
        // names the row that broke.
        const std::string at = std::to_string(&c - cases);
        EXPECT_EQ(l.older, c.older) << at;
        // Only the beginnings of the two hints are compared, so their endings may be reworded.
        // Testing both against the same flag also proves that one of them is present.
        EXPECT_EQ(l.markHint.startsWith(QStringLiteral("項目名を直接クリックすると")), c.clickHint) << at;
        EXPECT_EQ(l.markHint.startsWith(QStringLiteral("ハンドヘルド未使用（手書記入）")), !c.clickHint)
            << at;
        EXPECT_EQ(l.picture, c.picture) << at;
        EXPECT_EQ(l.placeArea, QChar(c.area)) << at;
        EXPECT_EQ(l.printButton, c.print) << at;
    }

    // Taken before openedFlags1 is touched, so this relies on the fixture opening a job with no
    // completion result and no visual acceptance.
    OpenedButtons b = Sokkey_OpenedButtons(s);
    EXPECT_FALSE(b.results);
    EXPECT_FALSE(b.visualTab);
    s.openedFlags1 = p1::AcceptVisual | p1::CompPassed;
    b = Sokkey_OpenedButtons(s);
    EXPECT_TRUE(b.results) << "the completion result is in";
    EXPECT_TRUE(b.visualTab);
    s.sharyo.記録簿 = 3; // a record book without visual items
    EXPECT_FALSE(Sokkey_OpenedButtons(s).visualTab);
    // This assignment replaces the flags instead of adding to them. CompPassed is gone, so the
    // results button must open on this bit by itself.
    s.openedFlags1 = 0x10000000u;
    EXPECT_TRUE(Sokkey_OpenedButtons(s).results);
}

TEST_F(SokkeyItems, NoiseAndSmokeFieldsTakeTheirFormatsFromTheSettingsAndTheMeter)
{
    // A reading is never below nought.
    const FieldFormat whole{QStringLiteral("##0"), 0, 999, std::nullopt};
    // The numbers after the pattern are the lowest and highest value accepted. The highest is the
    // largest number the pattern can show: 999 for ##0, 999.9 for ##0.0, 9.99 for 0.00.
    const FieldFormat tenths{QStringLiteral("##0.0"), 0, 999.9, std::nullopt};
    const QString perMetre = QStringLiteral("m-1");
    struct Case {
        int soundFormat, averageDisplay, smokeUnit;
        bool relative, opacity;
        FieldFormat exhaust, horn, result, reading;
    };
    // The settings run in opposite directions: SoundFormat 1 and SmokeUnit 1 give tenths, while
    // SmokeAverageDisplay 1 gives whole numbers. In the third row the relative limit changes the
    // exhaust field only and the horn keeps its tenths. In the last row opacity overrides both
    // smoke settings, with two decimals for the result and three for a reading.
    const Case cases[] = {
        {0, 1, 0, false, false, whole, whole, whole, whole},
        {1, 0, 1, false, false, tenths, tenths, tenths, tenths},
        {1, 1, 0, true, false, whole, tenths, whole, whole}, // the relative limit is whole
        {1, 1, 0, false, true, tenths, tenths, FieldFormat{QStringLiteral("0.00"), 0, 9.99, perMetre},
         FieldFormat{QStringLiteral("#.###"), 0, 9.999, perMetre}},
    };
    for (const Case& c : cases) {
        mes.SoundFormat = c.soundFormat;
        mes.SmokeAverageDisplay = c.averageDisplay;
        mes.SmokeUnit = c.smokeUnit;
        s.model.騒音規制年度 = c.relative ? QStringLiteral("相対値規制") : QStringLiteral("H10");
        KeysPlan plan;
        plan.opacity = c.opacity;
        // The array is indexed by the field's ImNumber1 number: 2 is the exhaust, 3 and 4 take the
        // horn's format, 5 is the smoke result and 23 to 25 are its three readings.
        const auto f = Sokkey_Formats(s, plan, mes);
        const std::string at = std::to_string(&c - cases);
        EXPECT_EQ(f[2], c.exhaust) << at;
        EXPECT_EQ(f[3], c.horn) << at;
        EXPECT_EQ(f[4], c.horn) << at;
        EXPECT_EQ(f[5], c.result) << at;
        for (int r = 23; r <= 25; ++r)
            EXPECT_EQ(f[size_t(r)], c.reading) << at << ' ' << r;
        // Fields outside the noise and smoke group must come back with no format at all, not with
        // a default one.
        for (int other : {0, 1, 6, 7, 15, 22})
            EXPECT_FALSE(f[size_t(other)]) << at << ' ' << other;
    }
}

TEST_F(SokkeyItems, AnOpacityReadingNotTakenOpensEmpty)
{
    // The texts are one place ahead of the readings, because slot 0 is not a reading: reading 0
    // (0.512) goes with slot 1, reading 1 with the two blanks in slot 2, reading 2 with the empty
    // slot 3.
    s.screen.smokeText = {QString(), QStringLiteral("0.512"), QStringLiteral("  "), QString()};
    s.screen.reading = {0.512, 0, 0};
    KeysPlan plan;
    plan.opacity = true;
    ReadingShown r = Sokkey_Reading(s, plan, 0);
    EXPECT_EQ(r.value, 0.512);
    EXPECT_EQ(r.format, QStringLiteral("0.000"));
    // Both readings hold the number 0, which could be a real measurement. Only the text tells that
    // they were not taken, and a text of blanks counts the same as an empty one.
    for (int i : {1, 2}) {
        r = Sokkey_Reading(s, plan, i);
        EXPECT_FALSE(r.value) << i;
        EXPECT_FALSE(r.format) << i;
    }
    plan.opacity = false; // black smoke shows every reading, 0 included
    r = Sokkey_Reading(s, plan, 1);
    EXPECT_EQ(r.value, 0.0);
    EXPECT_FALSE(r.format);
}

TEST_F(SokkeyItems, TheScreenOpensOnTheNoiseTabUntilAClassIsKnown)
{
    struct Case {
        int bodyKind, classNo;
        bool relative;
        OpeningPage expected;
    };
    // NoiseClassNo counts from 1 and the class box from 0, so class 4 gives box 3, and class 0
    // (none) gives -1. With no class the screen opens on tab 2 and cannot be committed, unless the
    // limit is relative: that needs no class and is judged at once. A trailer has neither tab nor
    // box, yet its commit stays open.
    const Case cases[] = {
        {0, 0, false, {true, true, true, 2, -1, false, true}},
        {0, 4, false, {true, true, true, 0, 3, false, false}},
        {0, 0, true, {false, true, true, 0, -1, true, false}},
        {0, 4, true, {false, true, true, 0, 3, false, false}},
        {1, 0, false, {true, false, false, -1, -1, false, false}}, // a trailer
    };
    for (const Case& c : cases) {
        s.BodyKind = c.bodyKind;
        s.NoiseClassNo = c.classNo;
        s.model.騒音規制年度 = c.relative ? QStringLiteral("相対値規制") : QString();
        const OpeningPage o = Sokkey_OpeningPage(s);
        const std::string at = std::to_string(&c - cases);
        EXPECT_EQ(o.noiseTabEnabled, c.expected.noiseTabEnabled) << at;
        EXPECT_EQ(o.noiseTabVisible, c.expected.noiseTabVisible) << at;
        EXPECT_EQ(o.yearTabsEnabled, c.expected.yearTabsEnabled) << at;
        EXPECT_EQ(o.tab, c.expected.tab) << at;
        EXPECT_EQ(o.classBox, c.expected.classBox) << at;
        EXPECT_EQ(o.judge, c.expected.judge) << at;
        EXPECT_EQ(o.commitDisabled, c.expected.commitDisabled) << at;
    }
}

TEST_F(SokkeyItems, AChoiceShowsItsValueFieldJudgesAndMovesToIt)
{
    struct Case {
        int item, value;
        bool applies, shown;
    };
    // A value is the item's two-bit code shifted left by twice the item number: 12 is code 3 of
    // item 1 (3 << 2), 2048 is code 2 of item 5 (2 << 10). The code that shows the value field is
    // 3 for items 0 to 2 and 2 for items 3 to 6. Code 0 of item 2 and the value given for item 7
    // do not apply.
    const Case cases[] = {
        {0, 1, true, false},      {0, 3, true, true},    {1, 4, true, false},    {1, 12, true, true},
        {2, 0, false, false},     {2, 16, true, false},  {2, 48, true, true},    {3, 64, true, false},
        {3, 128, true, true},     {4, 256, true, false}, {4, 512, true, true},   {4, 768, true, false},
        {5, 1024, true, false},   {5, 2048, true, true}, {6, 4096, true, false}, {6, 8192, true, true},
        {7, 32768, false, false},
    };
    // With this setting on, the line could supply the smoke values. The row for item 5 with 2048
    // would then close its fields and ask for no focus.
    mes.SmokeAllVehicles = 0;
    for (const Case& c : cases)
        for (bool filling : {false, true}) {
            // Each choice runs twice. While the screen is being filled the field still appears,
            // but nothing is judged and the focus stays where it is, so loading a job does not act
            // like an operator's key.
            v.filling = filling;
            const ItemChange ch = LvChoice1_Change(s, v, mes, c.item, c.value);
            const std::string at = std::to_string(c.item) + ' ' + std::to_string(c.value);
            EXPECT_EQ(ch.applies, c.applies) << at;
            EXPECT_EQ(ch.shown, c.shown) << at;
            EXPECT_EQ(ch.tips, c.applies && (c.item == 2 || c.item == 3)) << at;
            EXPECT_EQ(ch.readings, c.applies && c.item == 5) << at;
            EXPECT_FALSE(ch.smokeClosed) << at;
            EXPECT_EQ(ch.req.JudgeRequest, c.shown && !filling) << at;
            // Item 5 sends the focus to field 23, the first smoke reading, because field 5 holds
            // the result worked out from the readings. The other items share their number with
            // their field.
            const QString field = QStringLiteral("ImNumber1(%1)").arg(c.item == 5 ? 23 : c.item);
            EXPECT_EQ(Control_Text(ch.req.FocusRequest), c.shown && !filling ? field : QString()) << at;
            EXPECT_EQ(ch.req.SelectRequest, c.shown && !filling) << at;
        }
    // Items 3 and 4 can raise a notice for some cars. The fixture's car raises none in either
    // pass.
    EXPECT_TRUE(prompter.asked.isEmpty());
    // What 登録 stores of an item: a closed item nothing, unless it is the needle fixed at 振れ無し.
    for (int item = 0; item < 8; ++item)
        for (int slash : {0, 1}) {
            s.set.NeedleSlash = slash;
            // The third argument tells whether the item is open. An open item stores what it is
            // given without checking that the value belongs to it: 12 is a code of item 1, yet it
            // passes for all eight.
            EXPECT_EQ(KeyItem_StoredChoice(s.set, item, true, 12), 12) << item;
            EXPECT_EQ(KeyItem_StoredChoice(s.set, item, false, 4), item == 1 && slash == 1 ? 4 : 0) << item;
        }
    // Black smoke seen on the completion stage keeps its fields although 視認良好 is chosen.
    s.kensa.オパシ視認[1] = 1;
    // The same choice hid the field in the table above, so the change comes from this one element.
    // It has to be set after the table has run.
    EXPECT_TRUE(LvChoice1_Change(s, v, mes, 5, 1024).shown);
}

TEST_F(SokkeyItems, TheLineSuppliesTheSmokeValuesWhenItsMeterSuits)
{
    struct Case {
        int allVehicles, opacity, tester;
        bool lineDone, closed, focus;
    };
    // Which meter suits depends on the smoke kind: tester 1 for black smoke, tester 2 for opacity.
    // Closed fields and focus are separate answers: in the second row the meter does not suit, so
    // the fields stay open, yet the focus is not moved to them.
    const Case cases[] = {
        {1, 0, 1, false, true, false}, {1, 0, 2, false, false, false}, // black-smoke meter needed
        {1, 1, 2, false, true, false}, {0, 0, 3, true, true, false},   // the line's result is in
        {0, 0, 3, false, false, true},
    };
    for (const Case& c : cases) {
        mes.SmokeAllVehicles = c.allVehicles;
        mes.SmokeTester = c.tester;
        s.kensa.オパシ計測 = uint8_t(c.opacity);
        // Written for each row, 0 included. Otherwise the last row would inherit the finished line
        // result of the row before it and close its fields.
        s.openedFlags1 = c.lineDone ? p1::CompPassed : 0;
        const ItemChange ch = LvChoice1_Change(s, v, mes, 5, 2048);
        const std::string at = std::to_string(&c - cases);
        EXPECT_EQ(ch.smokeClosed, c.closed) << at;
        // A judgement is asked for in each row, even where the fields are closed to the operator.
        EXPECT_TRUE(ch.req.JudgeRequest) << at;
        EXPECT_EQ(Control_Text(ch.req.FocusRequest).isEmpty(), !c.focus) << at;
    }
}

TEST_F(SokkeyItems, AHornWeightingOfTheWrongAgeAndATrailersRunningNoiseAreTold)
{
    struct Case {
        QDate first;
        int value, monthUnknown;
        QString text; // empty: nothing told
    };
    // The dates are the two days on either side of the rule's change. 128 is code 2 of item 3 (2
    // << 6), the A weighting, and 192 is code 3, the C weighting. The last two rows pair each
    // weighting with a car of the right age and expect silence. The notice gives the year in the
    // Heisei era (2003 - 1988 = 15) and leaves out the month when it is unknown.
    const Case cases[] = {
        {QDate(2003, 12, 31), 128, 0,
         QStringLiteral("A特性は平成16年1月1日以降の製作車に適用する基準です｡\r\nこの車両の初度登録は平成15年"
                        "12月です｡")},
        {QDate(2003, 12, 31), 128, 1,
         QStringLiteral(
             "A特性は平成16年1月1日以降の製作車に適用する基準です｡\r\nこの車両の初度登録は平成15年です｡")},
        {QDate(2004, 1, 1), 192, 0,
         QStringLiteral("C特性は平成15年12月31日以前の製作車に適用する基準です｡\r\nこの車両の初度登録は平成16"
                        "年1月です｡")},
        {QDate(2004, 1, 1), 128, 0, QString()},
        {QDate(2003, 12, 31), 192, 0, QString()},
    };
    for (const Case& c : cases) {
        prompter.asked.clear();
        s.sharyo.初度登録 = QDateTime(c.first, QTime(0, 0));
        s.sharyo.初度登録月無効 = uint8_t(c.monthUnknown);
        v.filling = false;
        LvChoice1_Change(s, v, mes, 3, c.value);
        if (c.text.isEmpty()) {
            EXPECT_TRUE(prompter.asked.isEmpty()) << c.value;
            // A row that expects no notice stops here, since repeating it during filling would
            // prove nothing more.
            continue;
        }
        // An assertion that ends the test, because last() has nothing to return when no question
        // was asked.
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("聴感補正回路特性確認"));
        EXPECT_EQ(prompter.last().text, c.text);
        prompter.asked.clear();
        v.filling = true;
        LvChoice1_Change(s, v, mes, 3, c.value);
        EXPECT_TRUE(prompter.asked.isEmpty()) << "nothing is told while the screen is filled";
    }
    prompter.asked.clear();
    v.filling = false;
    LvChoice1_Change(s, v, mes, 4, 512);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "not a trailer";
    // The choice is the same as two lines up (code 2 of item 4), so the notice can only come from
    // the body kind.
    s.BodyKind = 1;
    LvChoice1_Change(s, v, mes, 4, 512);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("トレーラー定常走行騒音"));
}

TEST_F(SokkeyItems, EnteringAFieldHighlightsItTargetsTheGaugeOrRestartsTheReadings)
{
    struct Case {
        int index, opacity;
        bool tabStop, readOnly;
        bool highlight;
        int slot;
        bool restart;
        QString focus;
    };
    // The highlight follows the tab stop and not the read-only state: a read-only field is
    // highlighted too. Slot -1 means the gauge is not aimed at any field. A read-only smoke field
    // passes the focus back to its item, LvChoice1(5), but under opacity field 5 keeps it. Only
    // opacity restarts the readings; black smoke on field 23 does not.
    const Case cases[] = {
        {7, 0, true, false, true, 0, false, QString()},
        {33, 0, true, false, true, 0, false, QString()},
        {15, 0, true, false, true, 1, false, QString()},
        {22, 0, false, false, false, -1, false, QString()},
        {3, 0, true, false, true, -1, false, QString()},
        {24, 1, true, false, true, -1, true, QString()},
        {23, 0, true, false, true, -1, false, QString()},
        {5, 0, true, true, true, -1, false, QStringLiteral("LvChoice1(5)")},
        {25, 0, true, true, true, -1, false, QStringLiteral("LvChoice1(5)")},
        {5, 1, true, true, true, -1, false, QString()}, // the opacity result is worked out, not supplied
    };
    for (const Case& c : cases) {
        s.kensa.オパシ計測 = uint8_t(c.opacity);
        const ValueEntry e = ImNumber1_GotFocus(s, c.index, c.tabStop, c.readOnly);
        const std::string at = std::to_string(&c - cases);
        EXPECT_EQ(e.highlight, c.highlight) << at;
        EXPECT_EQ(e.gaugeSlot, c.slot) << at;
        EXPECT_EQ(e.restart, c.restart) << at;
        EXPECT_EQ(Control_Text(e.req.FocusRequest), c.focus) << at;
    }
    // A reading taken again opens the later ones; from the first one the result starts over too.
    const struct {
        int index, from;
        bool reset;
    } reopened[] = {{23, 24, true}, {24, 25, false}, {25, 26, false}};
    // The readings are fields 23 to 25 and reopening starts at the one after the field entered.
    // From 25 that gives 26, which is past the last reading, so none is reopened.
    for (const auto& c : reopened) {
        // Both verdicts are set again before each call. Left at 0 by the first call, they would
        // pass the checks below without the later calls clearing anything.
        s.SmokeVerdict = 0x200;
        s.SmokeOwnVerdict = 0x200;
        const ReadingsReopen r = Readings_Reopen(s, c.index);
        EXPECT_EQ(r.from, c.from) << c.index;
        EXPECT_EQ(r.resultReset, c.reset) << c.index;
        EXPECT_EQ(s.SmokeVerdict, 0) << c.index;
        EXPECT_EQ(s.SmokeOwnVerdict, 0) << c.index;
    }
}

TEST_F(SokkeyItems, LeavingANoiseValueAsksItsDecimalAndASmokeReadingAveragesThem)
{
    mes.SoundFormat = 1;
    v.valueText[3] = QStringLiteral("85.3");
    // The answer has to be queued before the call, because the question is asked and answered
    // inside it.
    prompter.answer(AnsYes);
    ValueLeave l = ImNumber1_LostFocus(s, v, mes, 3);
    // A mean of two whole readings ends in .0 or .5, so 85.3 cannot be one. Yes gives 85.0, and
    // No, tried next, gives 85.5.
    EXPECT_EQ(l.fixedText, QStringLiteral("85.0"));
    EXPECT_TRUE(l.judge);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("警音器の計測値"));
    prompter.answer(AnsNo);
    EXPECT_EQ(ImNumber1_LostFocus(s, v, mes, 3).fixedText, QStringLiteral("85.5"));

    // No question for a mean that can be one, for the whole-unit format and for the relative exhaust.
    v.valueText[2] = QStringLiteral("90.5");
    EXPECT_FALSE(ImNumber1_LostFocus(s, v, mes, 2).fixedText);
    v.valueText[2] = QStringLiteral("90.2");
    s.model.騒音規制年度 = QStringLiteral("相対値規制");
    // 90.2 would not pass as such a mean, but the exhaust field takes whole numbers under the
    // relative limit, so there is no decimal to ask about.
    EXPECT_FALSE(ImNumber1_LostFocus(s, v, mes, 2).fixedText);
    mes.SoundFormat = 0;
    v.valueText[4] = QStringLiteral("77.7");
    EXPECT_FALSE(ImNumber1_LostFocus(s, v, mes, 4).fixedText);
    // The count is still 2, one for each horn question above, which proves that the three calls in
    // between asked nothing.
    EXPECT_EQ(prompter.asked.size(), 2);

    // Black smoke: the result is the mean of the three readings as the settings round it.
    v.valueText[23] = QStringLiteral("20");
    v.valueText[24] = QStringLiteral("25");
    v.valueText[25] = QStringLiteral("31");
    mes.SmokeAverageDisplay = 1;
    mes.SmokeAverageMethod = 1;
    // Leaving the middle reading is enough, as all three texts are read again: 20 + 25 + 31 = 76,
    // a third of that is 25.33, and the whole-number display makes it 25.
    l = ImNumber1_LostFocus(s, v, mes, 24);
    EXPECT_EQ(l.smokeResult, 25.0);
    EXPECT_TRUE(l.judge);
    s.kensa.オパシ計測 = 1;
    EXPECT_FALSE(ImNumber1_LostFocus(s, v, mes, 24).smokeResult) << "opacity is judged from its readings";
    // Tread and pad values are not judged.
    for (int f : {7, 14, 15, 22, 26, 33})
        EXPECT_FALSE(ImNumber1_LostFocus(s, v, mes, f).judge) << f;
}

TEST_F(SokkeyItems, APeriodShowsItsLimitsTheExemptionClosesTheExhaustAndABrakeKindSetsItsMarks)
{
    // Periods run from 0 to 9. A tab number just outside that range is refused and leaves the
    // chosen period as it was, which the check on NoiseYearTab confirms.
    EXPECT_FALSE(SSTab2_Click(s, -1, QString()));
    EXPECT_FALSE(SSTab2_Click(s, 10, QString()));
    EXPECT_EQ(s.NoiseYearTab, 0);
    EXPECT_TRUE(SSTab2_Click(s, 4, QStringLiteral("平成13年～")));
    EXPECT_EQ(s.NoiseYearTab, 4);
    EXPECT_EQ(s.NoiseYearCaption, QStringLiteral("平成13年～"));
    mes.NoiseLimit[4][12] = {72, 96, 85};
    mes.NoiseLimit[4][0] = {85, 110, 0};
    // The cells form one flat list, three kinds of noise by 14 classes, so a limit sits at kind *
    // 14 + class row: row 12 lands in cells 12, 26 and 40. Each text ends in two blanks, and a
    // limit of 0 is shown as 0, not left empty.
    const auto cells = NoiseYear_Cells(mes, 4);
    EXPECT_EQ(cells[12], QStringLiteral("72  "));
    EXPECT_EQ(cells[12 + 14], QStringLiteral("96  "));
    EXPECT_EQ(cells[12 + 28], QStringLiteral("85  "));
    EXPECT_EQ(cells[14], QStringLiteral("110  "));
    EXPECT_EQ(cells[28], QStringLiteral("0  "));

    // The exemption box closes the exhaust item with nothing chosen, and opens it on 聴感良好.
    ExhaustExempt e = LvCheck1_Exempt(true);
    EXPECT_FALSE(e.open);
    EXPECT_TRUE(e.choice.isEmpty());
    e = LvCheck1_Exempt(false);
    EXPECT_TRUE(e.open);
    // 16 is code 1 of item 2 (1 << 4), a choice that shows no value field.
    EXPECT_EQ(e.choice, QStringLiteral("16"));

    // A disc brake has no lining (its item is struck through), a drum brake no pad.
    const QString slash = QStringLiteral("／"), blank = QStringLiteral("　");
    struct Case {
        QString caption, pad, lining;
    };
    const Case kinds[3] = {{QStringLiteral("【 パッドの残厚 】"), blank, slash},
                           {QStringLiteral("【 ライニングの残厚 】"), slash, blank},
                           {QStringLiteral("【 パッド/ライニングの残厚 】"), blank, blank}};
    // The kinds run one after another on the same state, so both marks must be written each time.
    // Kind 1 has to turn the lining mark struck by kind 0 back to a blank.
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(LvCheck1_BrakeKind(s, kind), kinds[kind].caption) << kind;
        EXPECT_EQ(s.PadMark, kinds[kind].pad) << kind;
        EXPECT_EQ(s.LiningMark, kinds[kind].lining) << kind;
    }
}

TEST_F(SokkeyItems, AClassLocksTheOtherPeriodsAndAReservedPeriodNeverOpens)
{
    QStringList years;
    for (int t = 0; t < 10; ++t)
        years << (t == 8 ? QStringLiteral("予備") : QStringLiteral("年度%1").arg(t));
    // The arguments are the box clicked, its new state, the period now open and the captions of
    // all ten periods. Box 4 becomes class 5, since 0 is kept for no class.
    ClassChoice c = SSCheck3_Click(s, 4, true, 2, years);
    EXPECT_EQ(s.NoiseClassNo, 5);
    EXPECT_TRUE(c.judge);
    EXPECT_TRUE(c.commitEnabled);
    // The chosen class's row of the three kinds, its box and its caption in cyan.
    for (int cell = 0; cell < 42; ++cell)
        EXPECT_EQ(c.cellColour[size_t(cell)], cell % 14 == 4 ? kJudgeCyan : print::kColourGood) << cell;
    EXPECT_EQ(c.boxLit, 4);
    for (int box = 0; box < 14; ++box)
        EXPECT_EQ(c.captionColour[size_t(box)], box == 4 ? kJudgeCyan : kJudgeFace) << box;
    // An empty value means the tab is left as it is. The open period gets that, and the others are
    // closed so the class cannot end up under another period.
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(c.yearTabEnabled[size_t(t)], t == 2 ? std::nullopt : std::optional<bool>(false)) << t;

    c = SSCheck3_Click(s, 4, false, 2, years);
    EXPECT_EQ(s.NoiseClassNo, 0);
    EXPECT_FALSE(c.judge);
    EXPECT_FALSE(c.commitEnabled);
    for (int cell = 0; cell < 42; ++cell)
        EXPECT_EQ(c.cellColour[size_t(cell)], print::kColourGood) << "no class: every row plain " << cell;
    EXPECT_EQ(c.boxLit, -1);
    EXPECT_EQ(c.captionColour[4], kJudgeFace);
    // Clearing the class opens the other periods again, except number 8. It is recognised by its
    // caption 予備 in the list passed in, so the captions must be in tab order.
    for (int t = 0; t < 10; ++t)
        EXPECT_EQ(c.yearTabEnabled[size_t(t)], t == 2 ? std::nullopt : std::optional<bool>(t != 8)) << t;
}

TEST_F(SokkeyItems, DoubleTyresLocksPerAxleAndTheOdometer)
{
    TwinAxle a = iCheck2_TwinAxle(true, true);
    EXPECT_TRUE(a.outerOpen);
    EXPECT_TRUE(a.outerWhite);
    EXPECT_EQ(a.inner, (std::array<QString, 2>{QStringLiteral("左内"), QStringLiteral("右内")}));
    EXPECT_EQ(a.outer, (std::array<QString, 2>{QStringLiteral("左外"), QStringLiteral("右外")}));
    a = iCheck2_TwinAxle(true, false);
    EXPECT_TRUE(a.outerOpen);
    EXPECT_FALSE(a.outerWhite) << "an axle the car does not have";
    a = iCheck2_TwinAxle(false, true);
    EXPECT_FALSE(a.outerOpen);
    EXPECT_EQ(a.inner, (std::array<QString, 2>{QStringLiteral("左"), QStringLiteral("右")}));
    // Without double tyres the outer labels are still filled, with the same plain left and right
    // as the inner ones.
    EXPECT_EQ(a.outer, a.inner);

    SokkeySettings set;
    for (int box = 0; box < 10; ++box)
        EXPECT_EQ(iCheck3_Follower(set, box), -1) << box;
    set.AxleLockPrint = 1;
    // Boxes 0 to 7 are left and right pairs, so 0, 2, 4 and 6 are followed by 1, 3, 5 and 7. An
    // odd box has no follower, which keeps the link one way, and boxes 8 and 9 stand alone.
    for (int box = 0; box < 10; ++box)
        EXPECT_EQ(iCheck3_Follower(set, box), box < 8 && box % 2 == 0 ? box + 1 : -1) << box;

    s.sharyo.走行距離 = {90000, 52000, 61000, 0, 0, 0};
    s.index.入庫回数 = 2;
    // The visit count picks the mileage to compare with, here element 2, which is 61000. Only a
    // lower reading counts as a replaced odometer; an equal one does not. The 90000 in element 0
    // plays no part.
    EXPECT_TRUE(imNumber2_OdoReplaced(s, 60999));
    EXPECT_FALSE(imNumber2_OdoReplaced(s, 61000));
    s.index.入庫回数 = 0; // no visit slot: nothing to compare with
    EXPECT_FALSE(imNumber2_OdoReplaced(s, 10));
    // A click on the box gives back what the mileage decided, or what the screen opened with.
    s.screen.odoReplaced = true;
    // The box cannot be switched by hand. With no decision from the mileage the click returns
    // odoReplaced, and with one it returns that decision, whichever way odoReplaced stands.
    EXPECT_TRUE(SSCheck1_Click(s, std::nullopt));
    EXPECT_FALSE(SSCheck1_Click(s, false));
    s.screen.odoReplaced = false;
    EXPECT_FALSE(SSCheck1_Click(s, std::nullopt));
    EXPECT_TRUE(SSCheck1_Click(s, true));
}

TEST_F(SokkeyItems, AChangedValueSwitchesItsKindToTheMaintenanceTiming)
{
    const std::array<bool, 2> opened{true, false}; // the opening showed 点検時
    s.set.PadPrintTiming = 3;
    // The second argument chooses the kind: true for the tread, false for the pads. An unchanged
    // kind gets back the pair the screen opened with.
    EXPECT_EQ(Timing_AfterEntry(s, true, opened), opened) << "tread as read";
    EXPECT_EQ(Timing_AfterEntry(s, false, opened), opened) << "pads as read";
    s.screen.tread[9] = 4.5; // an outer tyre
    EXPECT_EQ(Timing_AfterEntry(s, true, opened), (std::array<bool, 2>{false, true}));
    EXPECT_EQ(Timing_AfterEntry(s, false, opened), opened) << "the pads keep their timing";
    // Putting the tread back to 0 makes it count as unchanged again. The timing is worked out from
    // the present values each time and does not remember an earlier change.
    s.screen.tread[9] = 0;
    s.screen.padNew[3] = 1;
    EXPECT_EQ(Timing_AfterEntry(s, false, opened), (std::array<bool, 2>{false, true}));
    EXPECT_EQ(Timing_AfterEntry(s, true, opened), opened);
    s.set.PadPrintTiming = 1; // the timings cannot be chosen
    // The changed pad value is still in place, so the empty answer comes from the setting alone.
    EXPECT_FALSE(Timing_AfterEntry(s, false, opened));
}

TEST_F(SokkeyItems, LockPanelsMarkButtonsAndTheRoadTestText)
{
    std::array<bool, 10> boxes{};
    EXPECT_EQ(LockPanels_Enabled(boxes), (std::array<bool, 6>{}));
    boxes[1] = boxes[6] = boxes[9] = true; // 前々 right, 後々 left, separate brake
    // The first eight boxes share four panels, two to each, and one box of a pair is enough: box 1
    // opens panel 0 and box 6 opens panel 3. Boxes 8 and 9 have panels 4 and 5 to themselves.
    EXPECT_EQ(LockPanels_Enabled(boxes), (std::array<bool, 6>{true, false, false, true, false, true}));
    boxes[8] = true;
    EXPECT_TRUE(LockPanels_Enabled(boxes)[4]);

    EXPECT_EQ(MarkButtons_Captions(0), (std::array<QString, 4>{QStringLiteral("レ"), QStringLiteral("／"),
                                                               QStringLiteral("空"), QStringLiteral("Ｐ")}));
    EXPECT_EQ(MarkButtons_Captions(1), (std::array<QString, 4>{QStringLiteral("良"), QStringLiteral("／"),
                                                               QStringLiteral("空"), QStringLiteral("省")}));
    // The marks follow the mark mode of the vehicle's record-book kind; an unknown kind takes kind 0's.
    const int kinds[][2] = {{0, 0}, {3, 3}, {4, 4}, {5, 0}, {9, 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(Marks_Kind(k[0]), k[1]) << k[0];

    const QString road = QStringLiteral("試運転良好\r\n異音なし");
    RoadTestShown t = ImText4_Change(QString(), road);
    // An emptied field is filled again from the second text, with its line ends turned from CR LF
    // into plain LF. When both are empty there is nothing to put back.
    EXPECT_EQ(t.refill, QStringLiteral("試運転良好\n異音なし"));
    t = ImText4_Change(QString(), QString());
    EXPECT_FALSE(t.refill);
    EXPECT_EQ(t.pointSize, 12);
    // Seven lines still fit at 12 points; the eighth brings the size down to 11. A field that
    // holds text is not refilled.
    EXPECT_EQ(ImText4_Change(QStringLiteral("1\n2\n3\n4\n5\n6\n7"), road).pointSize, 12);
    t = ImText4_Change(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"), road);
    EXPECT_FALSE(t.refill);
    EXPECT_EQ(t.pointSize, 11);
}

TEST_F(SokkeyItems, TheInspectionRowOpensTheRoadTestTheLampHeightsAndTheTimings)
{
    OpeningFrames f = Sokkey_OpeningFrames(s);
    EXPECT_FALSE(f.roadTest);
    EXPECT_FALSE(f.unmeasurable);
    EXPECT_FALSE(f.roadTestTab);
    EXPECT_FALSE(f.timingsOpen);
    EXPECT_TRUE(f.odometer);
    s.kensa.SMT走行テスト識別[1] = 1;
    f = Sokkey_OpeningFrames(s);
    EXPECT_TRUE(f.roadTest);
    EXPECT_TRUE(f.roadTestTab);
    // Element 1 is cleared before element 0 is set. Otherwise the road test would stay open for
    // the old reason and the check would say nothing about element 0.
    s.kensa.SMT走行テスト識別[1] = 0;
    s.kensa.SMT走行テスト識別[0] = 1; // the pre-inspection's answer does not count
    s.kensa.H測定不可 = 1;
    s.set.PadPrintTiming = 3;
    s.BodyKind = 1;
    f = Sokkey_OpeningFrames(s);
    EXPECT_FALSE(f.roadTest);
    EXPECT_TRUE(f.unmeasurable);
    // The tab is open although roadTest is now false, so it does not depend on the road test
    // alone.
    EXPECT_TRUE(f.roadTestTab);
    EXPECT_TRUE(f.timingsOpen);
    EXPECT_FALSE(f.odometer) << "a trailer has no odometer";
}

TEST_F(SokkeyItems, ACellClickSelectsAndALabelClickMovesTheMarkOn)
{
    // Four marks and 19 blanks make 23, one for each item of the full edition. Item 2 is a blank
    // on purpose: the colour it takes when unselected is checked below.
    s.Marks = QStringLiteral("ﾚ/ &") + QString(19, u' ');
    QVector<bool> selected(23);
    // Indexes 0 to 22 are the cells and 23 to 45 the labels of the same items, so label 23 belongs
    // to item 0. A cell click only changes the selection; a label click changes the mark itself.
    MarkClick c = Label2_Click(s, selected, 2, 23);
    EXPECT_EQ(c.toggled, 2);
    EXPECT_EQ(c.colour, print::kColourSelected);
    EXPECT_TRUE(c.buttonsOpen);
    EXPECT_TRUE(selected[2]);
    c = Label2_Click(s, selected, 5, 23);
    EXPECT_TRUE(c.buttonsOpen);
    c = Label2_Click(s, selected, 2, 23);
    EXPECT_FALSE(selected[2]);
    EXPECT_EQ(c.colour, print::kColourToDo) << "an unselected blank shows what is left to do";
    EXPECT_TRUE(c.buttonsOpen) << "cell 5 is still selected";
    c = Label2_Click(s, selected, 5, 23);
    EXPECT_FALSE(c.buttonsOpen);
    EXPECT_FALSE(c.marksChanged);

    const QString cycle = QStringLiteral("/ &ﾚ");
    // The item starts at ﾚ, so the four clicks give /, blank, & and ﾚ again, one full round.
    for (int k = 0; k < 4; ++k) {
        c = Label2_Click(s, selected, 23, 23);
        EXPECT_EQ(c.toggled, -1);
        EXPECT_TRUE(c.marksChanged);
        EXPECT_EQ(s.Marks.at(0), cycle.at(k)) << k;
    }
    EXPECT_EQ(s.Marks.mid(1, 3), QStringLiteral("/ &")) << "the other marks stay";
    // The first edition has 20 items: the cells and labels beyond them take no click.
    for (int index : {20, 22, 43, 45}) {
        c = Label2_Click(s, selected, index, 20);
        EXPECT_EQ(c.toggled, -1) << index;
        EXPECT_FALSE(c.marksChanged) << index;
    }
}

} // namespace
} // namespace lm::test
