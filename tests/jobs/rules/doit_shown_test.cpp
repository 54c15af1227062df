// What the certificate screen's program sets on its controls, worked out in the snapshot without widgets:
// the view-only set-up, the reader button, the body shape's steps, the axles by record book, the second
// rows, the capacity formula, the overwrite panel and the dealer host's exchange.
#include "jobs/intake/doit_shown.h"

#include "support/qstring_printer.h"
#include "vehicle/value_formats.h"

#include <gtest/gtest.h>

namespace lm::intake
{
namespace
{

// Each test fills a DoitFields snapshot, lets one step change it and reads the fields back; some
// steps take a layout or outcome worked out by a rule beforehand, so deciding and applying stay
// separate. Steps run on the same snapshot build on each other, and several tests rely on that
// order to show that a field is reopened or left alone. Where cases must not influence each other,
// the loop makes a new snapshot for each.
TEST(DoitShown, AViewOnlyScreenLeavesThePlateTheUserRowAndTheMonthBoxOpen)
{
    DoitFields f;
    ReadOnly_Apply(f);
    // This list and the next together cover indices 0 to 21 once each, so a text field added to
    // the array has to be placed in one of them. Indices 1 to 3 belong to the plate and 17 is the
    // user.
    for (int i : {0, 1, 2, 3, 17, 18, 19})
        EXPECT_TRUE(f.imText1[size_t(i)].Enabled) << i;
    for (int i : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21})
        EXPECT_FALSE(f.imText1[size_t(i)].Enabled) << i;
    for (const TextField& t : f.imText2)
        EXPECT_FALSE(t.Enabled);
    EXPECT_FALSE(f.ImText3.Enabled);
    for (const DateField& d : f.imDate1)
        EXPECT_FALSE(d.Enabled);
    for (const DateField& d : f.ImDate2)
        EXPECT_FALSE(d.Enabled);
    for (size_t i = 1; i <= 13; ++i)
        EXPECT_FALSE(f.ImNumber1[i].Enabled) << i;
    EXPECT_FALSE(f.ImTime2Enabled);
    EXPECT_FALSE(f.imNumber2.Enabled);
    EXPECT_FALSE(f.LvChoice1Enabled);
    EXPECT_FALSE(f.SSCommand2.Enabled);
    EXPECT_FALSE(f.CSComboBox1[0].Enabled);
    EXPECT_FALSE(f.CSComboBox1[1].Enabled);
    for (int i : {0, 1, 2, 3, 4, 6, 7})
        EXPECT_FALSE(f.LvCheck1[size_t(i)].Enabled) << i;
    // Box 5 is the month box that FirstReg_Apply shows or hides. With the loop above, all ten
    // boxes from 0 to 9 are accounted for.
    for (int i : {5, 8, 9})
        EXPECT_TRUE(f.LvCheck1[size_t(i)].Enabled) << i;
    EXPECT_FALSE(f.Label1[2].Enabled);
}

TEST(DoitShown, TheReaderButtonShowsOnlyWithAReader)
{
    const struct {
        int kind;
        const char16_t* caption;
        bool shown;
    } cases[] = {{0, u"", false}, {1, u" QR", true}, {2, u"ｽｷｬﾝ", true}};
    for (const auto& c : cases) {
        // A new snapshot for each kind, so a caption or visibility set by the case before cannot
        // make the next one pass.
        DoitFields f;
        ReaderButton_Apply(f, ReaderButton_Layout(c.kind, 4));
        EXPECT_EQ(f.SSCommand1[2].Caption, QString::fromUtf16(c.caption)) << c.kind;
        EXPECT_EQ(f.SSCommand1[2].Enabled, c.shown) << c.kind;
        EXPECT_EQ(f.SSCommand1[2].Visible, c.shown) << c.kind;
    }
}

TEST(DoitShown, TheOrderNumberSetUpAndTheUsedNewPlate)
{
    DoitFields f;
    OrderNoSetup o;
    o.title = QStringLiteral("受注番号");
    o.frameEnabled = true;
    o.fieldEnabled = false;
    o.requestEnabled = true;
    OrderNoSetup_Apply(f, o);
    EXPECT_EQ(f.SSFrame2[1].Caption, QStringLiteral("受注番号"));
    EXPECT_TRUE(f.SSFrame2[1].Enabled);
    EXPECT_FALSE(f.imText2[0].Enabled);
    EXPECT_TRUE(f.SSCommand2.Enabled);

    // The order matters: the loop ends on true, so the unset case after it starts from true and
    // would catch a step that treats "no value" as false.
    const bool orderNoReadOnly[] = {false, true};
    for (const bool readOnly : orderNoReadOnly) {
        o.fieldReadOnly = readOnly;
        OrderNoSetup_Apply(f, o);
        EXPECT_EQ(f.OrderNoReadOnly, readOnly);
    }
    o.fieldReadOnly.reset();
    OrderNoSetup_Apply(f, o);
    EXPECT_TRUE(f.OrderNoReadOnly) << "unset: as it was";

    f.imText1[1].Text = QStringLiteral("300");
    f.imText1[2].Text = QStringLiteral("あ");
    // The second flag locks all four plate fields and leaves their text alone. The first flag,
    // used next, empties the class number and kana and makes just those two read-only as far as is
    // checked here. With neither flag both open again, so a lock is not carried over from an
    // earlier call.
    PlateLock_Apply(f, {false, true});
    EXPECT_EQ(f.imText1[1].Text, QStringLiteral("300")) << "a locked plate keeps its class number";
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(f.imText1ReadOnly[i]) << "locked " << i;
    PlateLock_Apply(f, {true, false});
    EXPECT_TRUE(f.imText1[1].Text.isEmpty());
    EXPECT_TRUE(f.imText1[2].Text.isEmpty());
    EXPECT_TRUE(f.imText1ReadOnly[1] && f.imText1ReadOnly[2]);
    PlateLock_Apply(f, {false, false});
    EXPECT_FALSE(f.imText1ReadOnly[1] || f.imText1ReadOnly[2]) << "the class number and kana open again";
}

// A trailer has no engine: capacity 0, displacement 0, no engine model, fuel 該当なし, and the engine
// fields closed; a motorcycle's middle axles are zeroed and closed with their boxes.
TEST(DoitShown, TheBodyShapesStepsOnTheEngineFieldsAndTheAxles)
{
    DoitFields f;
    DoitState s;
    // Every field starts with a value a trailer must not keep, so a step that leaves one untouched
    // shows up.
    f.ImText3.Text = QStringLiteral("5");
    f.ImNumber1[1].Value = 2;
    f.imText1[11].Text = QStringLiteral("2ZR");
    f.imText1[20].Text = QStringLiteral("1.79");
    s.EngineKinds[0] = QStringLiteral("00001");
    s.EngineKindCount = 2;
    BodyShape_Trailer(f, s);
    EXPECT_EQ(f.ImText3.Text, QStringLiteral("0"));
    EXPECT_EQ(f.ImNumber1[1].Value, 0);
    // The expected text comes from the same formatter the displacement uses, with plain 0 when it
    // returns nothing, so a change of the display format does not break this line.
    EXPECT_EQ(f.imText1[20].Text, Displacement_Format(QStringLiteral("0"), 0).value_or(QStringLiteral("0")));
    EXPECT_TRUE(f.imText1[11].Text.isEmpty());
    EXPECT_EQ(f.imText1[12].Text, QStringLiteral("該当なし"));
    // The tag's first five digits are the fuel code, the same 00009 that becomes the only entry in
    // EngineKinds below; the two have to agree.
    EXPECT_EQ(f.imText1[12].Tag, QStringLiteral("00009000"));
    EXPECT_EQ(s.EngineKinds[0], QStringLiteral("00009"));
    EXPECT_EQ(s.EngineKindCount, 1);

    // False first, then true: the fields are seen closing and opening again, and the steps below
    // start from open fields.
    for (const bool on : {false, true}) {
        EngineFields_Enable(f, on);
        for (size_t i : {11u, 12u, 20u})
            EXPECT_EQ(f.imText1[i].Enabled, on) << i;
        EXPECT_EQ(f.ImText3.Enabled, on);
        EXPECT_EQ(f.ImNumber1[1].Enabled, on);
        EXPECT_EQ(f.imNumber2.Enabled, on) << "a trailer has no mileage";
        EXPECT_EQ(f.LvChoice1Enabled, on);
        EXPECT_EQ(f.CSComboBox1[1].Enabled, on);
        EXPECT_EQ(f.ImNumber3.Enabled, on);
        EXPECT_EQ(f.Label1[2].Enabled, on);
        EXPECT_EQ(f.Label1[3].Enabled, on);
        EXPECT_EQ(f.SSFrame2[7].Enabled, on);
    }
    EXPECT_TRUE(f.ImNumber1[10].Enabled && f.ImNumber1[11].Enabled) << "opened with the engine fields";

    BodyShapeOutcome motorcycle;
    motorcycle.middleAxlesZeroed = true;
    f.ImNumber1[11].Value = 400;
    f.ImNumber1[12].Value = 300;
    f.LvCheck1[1].Value = f.LvCheck1[2].Value = 1;
    MiddleAxles_Apply(f, motorcycle);
    // Axle field i goes with box i - 10: field 11 with box 1 and field 12 with box 2.
    for (size_t i : {11u, 12u}) {
        EXPECT_EQ(f.ImNumber1[i].Value, 0) << i;
        EXPECT_FALSE(f.ImNumber1[i].Enabled) << i;
        EXPECT_EQ(f.LvCheck1[i - 10].Value, 0) << i;
        EXPECT_FALSE(f.LvCheck1[i - 10].Enabled) << i;
    }
    // Applied to the snapshot the motorcycle just closed, so what is open afterwards was opened by
    // this outcome. Box 2 stays closed because its flag was not set.
    BodyShapeOutcome lorry;
    lorry.middleAxlesEnabled = true;
    lorry.frontRearBoxEnabled = true;
    MiddleAxles_Apply(f, lorry);
    EXPECT_TRUE(f.ImNumber1[11].Enabled && f.ImNumber1[12].Enabled);
    EXPECT_TRUE(f.LvCheck1[1].Enabled);
    EXPECT_FALSE(f.LvCheck1[2].Enabled) << "only the box the outcome names";

    // Both are closed by hand first; otherwise the check would pass without Yoto_Enable doing
    // anything.
    f.imText1[5].Enabled = f.SSFrame2[5].Enabled = false;
    Yoto_Enable(f);
    EXPECT_TRUE(f.imText1[5].Enabled && f.SSFrame2[5].Enabled);
}

TEST(DoitShown, TheRecordBookKindDecidesTheMiddleAxles)
{
    const struct {
        const char16_t* kind;
        int formMode;
        bool middleZeroed, middleOpen;
    } cases[] = {
        {u"自家用乗用", 0, true, false},
        {u"自家用貨物", 0, false, true},
        {u"自家用乗用", 1, true, true}, // the number change only zeroes
    };
    for (const auto& c : cases) {
        DoitFields f;
        DoitState s;
        // The form mode reaches the step through the state, not as an argument. In mode 1 the
        // passenger kind still zeroes the middle axles but leaves the fields and boxes open; in
        // mode 0 it also closes them.
        s.FormMode = c.formMode;
        f.imText2[3].Text = QString::fromUtf16(c.kind);
        f.ImNumber1[11].Value = 400;
        f.ImNumber1[12].Value = 300;
        f.LvCheck1[1].Value = 1;
        RecordBookAxles_Apply(f, s);
        const std::string name = (QString::fromUtf16(c.kind) + QString::number(c.formMode)).toStdString();
        EXPECT_EQ(f.ImNumber1[11].Value == 0 && f.ImNumber1[12].Value == 0, c.middleZeroed) << name;
        EXPECT_EQ(f.ImNumber1[11].Enabled && f.ImNumber1[12].Enabled, c.middleOpen) << name;
        EXPECT_EQ(f.LvCheck1[1].Enabled && f.LvCheck1[2].Enabled, c.middleOpen) << name;
        // The tick is looked at only where mode 0 zeroes the axles; for the number change nothing
        // is claimed about it.
        if (c.formMode == 0 && c.middleZeroed) {
            EXPECT_EQ(f.LvCheck1[1].Value, 0) << name << ": the box goes with its axle";
        }
        // The outer axles, fields 10 and 13, stay open whatever the kind or mode.
        EXPECT_TRUE(f.ImNumber1[10].Enabled && f.ImNumber1[13].Enabled) << name;
    }
}

TEST(DoitShown, TheSecondRowsAndTheMonthBox)
{
    for (const bool shown : {true, false}) {
        DoitFields f;
        SecondRow_Show(f, shown);
        DimensionRow_Show(f, shown);
        // Bracketed value 20 + i and closing bracket i belong together: a bracket left visible
        // without its value would stand alone on the screen.
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(f.ImNumber1[20 + i].Visible, shown) << 20 + i;
            EXPECT_EQ(f.Label0[i].Visible, shown) << "closing bracket " << i;
        }
        for (size_t i = 14; i <= 16; ++i)
            EXPECT_EQ(f.ImNumber1[i].Visible, shown) << i;
        EXPECT_TRUE(f.ImNumber1[7].Visible) << "the lower rows stay";
    }
    // The month box shows for 軽 (size class 2) only; hidden, it is unticked.
    DoitFields f;
    // Ticked before either layout runs: size class 2 must keep the tick, and class 1 must clear it
    // as it hides the box, so that no unseen tick stays set.
    f.LvCheck1[5].Value = 1;
    FirstReg_Apply(f, FirstReg_Layout(2));
    EXPECT_TRUE(f.LvCheck1[5].Visible);
    EXPECT_EQ(f.LvCheck1[5].Value, 1);
    FirstReg_Apply(f, FirstReg_Layout(1));
    EXPECT_FALSE(f.LvCheck1[5].Visible);
    EXPECT_EQ(f.LvCheck1[5].Value, 0);
}

// A formula for the capacity takes the place of the bracketed capacity; an all-zero text is 0 again,
// with the bracket back.
TEST(DoitShown, TheCapacityFormulaTakesTheBracketsPlace)
{
    DoitFields f;
    f.ImNumber1[1].Value = 2;
    f.ImText3.Text = QStringLiteral("2+3");
    // Capacity_OnChange works out the change from the text, the form mode and whether the bracket
    // is open now; Capacity_Apply carries it out. For 2+3 the bracket drops from 2 to 0 and
    // closes, and the formula text stays.
    Capacity_Apply(f, Capacity_OnChange(f.ImText3.Text, 0, f.ImNumber1[1].Enabled));
    EXPECT_EQ(f.ImNumber1[1].Value, 0);
    EXPECT_FALSE(f.ImNumber1[1].Enabled);
    EXPECT_EQ(f.ImText3.Text, QStringLiteral("2+3"));

    f.ImText3.Text = QStringLiteral("00");
    // The bracket is passed in as closed, left so by the formula, so its reopening here comes from
    // the rule and not from the earlier state.
    Capacity_Apply(f, Capacity_OnChange(f.ImText3.Text, 0, f.ImNumber1[1].Enabled));
    EXPECT_EQ(f.ImText3.Text, QStringLiteral("0"));
    EXPECT_EQ(f.ImText3.Tag, QStringLiteral("0"));
    EXPECT_TRUE(f.ImNumber1[1].Enabled);

    // The number change keeps the bracket as it is.
    f.ImNumber1[1].Enabled = false;
    f.ImText3.Text = QStringLiteral("5");
    // The same closed bracket as in the step before, but form mode 1 hands it back closed.
    Capacity_Apply(f, Capacity_OnChange(f.ImText3.Text, 1, f.ImNumber1[1].Enabled));
    EXPECT_FALSE(f.ImNumber1[1].Enabled);
}

TEST(DoitShown, TheUnitChoiceByPosition)
{
    // The stored text counts from 1 and the index from 0; an empty text is -1. Unit_Set has to
    // turn each index back into the same text, including -1 into empty.
    const std::pair<const char16_t*, int> units[] = {{u"1", 0}, {u"2", 1}, {u"", -1}};
    for (const auto& [value, index] : units) {
        DoitFields f;
        f.LvChoice1 = QString::fromUtf16(value);
        EXPECT_EQ(Unit_Index(f), index) << index;
        DoitFields back;
        Unit_Set(back, index);
        EXPECT_EQ(back.LvChoice1, f.LvChoice1) << index;
    }
}

// The overwrite panel closes the entry area while it asks, and hands the chosen value to the field.
TEST(DoitShown, TheOverwritePanelAsksAndHandsOnTheChosenValue)
{
    const struct {
        const char16_t* choice;
        const char16_t* taken;
    } cases[] = {{u"1", u"ZVW30-1234567"}, {u"2", u"ZVW30-7654321"}};
    for (const auto& c : cases) {
        DoitFields f;
        // The ＊ in the message is replaced by the item name. Choice 1 stands for the first value
        // passed and choice 2 for the second.
        Overwrite_Ask(f, QStringLiteral("QRコードと車種マスターの＊が違います！"), QStringLiteral("車台番号"),
                      QStringLiteral("ZVW30-1234567"), QStringLiteral("ZVW30-7654321"));
        EXPECT_TRUE(f.Overwrite.Visible);
        EXPECT_EQ(f.Overwrite.Caption, QStringLiteral("QRコードと車種マスターの車台番号が違います！"));
        EXPECT_FALSE(f.Overwrite.decided()) << "決定 waits for a choice";
        EXPECT_FALSE(f.EntryAreaEnabled);
        EXPECT_FALSE(f.SSFrame2[0].Enabled);
        EXPECT_FALSE(f.SSCommand1[0].Enabled) << "the entry area waits too";
        EXPECT_FALSE(f.SSCommand1[2].Enabled);
        f.Overwrite.Choice = QString::fromUtf16(c.choice);
        ASSERT_TRUE(f.Overwrite.decided());
        // More than a read: the call also hides the panel and reopens the entry area, so the
        // checks after it depend on it having run.
        EXPECT_EQ(Overwrite_Chosen(f), QString::fromUtf16(c.taken))
            << QString::fromUtf16(c.choice).toStdString();
        EXPECT_FALSE(f.Overwrite.Visible);
        EXPECT_TRUE(f.EntryAreaEnabled && f.SSFrame2[0].Enabled && f.SSCommand1[0].Enabled);
    }
}

TEST(DoitShown, TheDealerHostsExchangeTurnsTheCancelButtonIntoItsInterrupt)
{
    DoitFields f;
    // Set by hand because the exchange replaces this caption, and the end of the exchange must
    // show it again.
    f.SSCommand1[1].Caption = QStringLiteral("ｷｬﾝｾﾙ");
    HostExchange_Begin(f);
    EXPECT_FALSE(f.SSCommand1[0].Enabled);
    EXPECT_EQ(f.SSCommand1[1].Caption, QStringLiteral("通信中断"));
    EXPECT_FALSE(f.SSCommand2.Enabled);
    // Ending brings back the caption and the request button but deliberately not button 0, so
    // whoever ends an exchange has to enable that one separately.
    HostExchange_End(f);
    EXPECT_EQ(f.SSCommand1[1].Caption, QStringLiteral("ｷｬﾝｾﾙ"));
    EXPECT_TRUE(f.SSCommand2.Enabled);
    EXPECT_FALSE(f.SSCommand1[0].Enabled) << "registering waits for the screen's answer to the exchange";
}

} // namespace
} // namespace lm::intake
