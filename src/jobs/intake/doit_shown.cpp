/*
 * Decisions made elsewhere are written into DoitFields, the plain copy of the screen's fields,
 * mostly as text, Enabled and Visible. Several functions write the same flags, for example those
 * of the middle axle fields, so the last call wins and the order of calls matters. Overwrite_Ask
 * and Overwrite_Chosen form a pair around the clerk's answer, as HostExchange_Begin and
 * HostExchange_End do around an exchange.
 */
#include "jobs/intake/doit_shown.h"

#include "vehicle/value_formats.h"

namespace lm::intake
{

int Unit_Index(const DoitFields& f)
{
    if (f.LvChoice1 == QStringLiteral("1"))
        return 0;
    if (f.LvChoice1 == QStringLiteral("2"))
        return 1;
    // No unit chosen gives -1, which Unit_Set turns back into an empty choice.
    return -1;
}

void Unit_Set(DoitFields& f, int index)
{
    f.LvChoice1 = index == 0 ? QStringLiteral("1") : index == 1 ? QStringLiteral("2") : QString();
}

void ReadOnly_Apply(DoitFields& f)
{
    // Fields 0 to 3 and 17 to 19 are left alone; the plate fields 0 to 3 are locked by
    // PlateLock_Apply through their read-only flags instead.
    for (int i : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21})
        f.imText1[size_t(i)].Enabled = false;
    for (TextField& t : f.imText2)
        t.Enabled = false;
    f.ImText3.Enabled = false;
    for (DateField& d : f.imDate1)
        d.Enabled = false;
    for (DateField& d : f.ImDate2)
        d.Enabled = false;
    for (size_t i = 1; i <= 13; ++i)
        f.ImNumber1[i].Enabled = false;
    f.ImTime2Enabled = false;
    f.imNumber2.Enabled = false;
    f.LvChoice1Enabled = false;
    f.SSCommand2.Enabled = false;
    for (ComboField& c : f.CSComboBox1)
        c.Enabled = false;
    for (int i : {0, 1, 2, 3, 4, 6, 7})
        f.LvCheck1[size_t(i)].Enabled = false;
    f.Label1[2].Enabled = false;
}

void ReaderButton_Apply(DoitFields& f, const ReaderButtonLayout& l)
{
    DoitControlState& b = f.SSCommand1[2];
    b.Caption = l.caption;
    b.Enabled = l.enabled;
    // Without a reader the button is hidden, not just greyed, because the layout's enabled flag
    // drives both.
    b.Visible = l.enabled;
}

void OrderNoSetup_Apply(DoitFields& f, const OrderNoSetup& o)
{
    f.SSFrame2[1].Caption = o.title;
    f.SSFrame2[1].Enabled = o.frameEnabled;
    f.imText2[0].Enabled = o.fieldEnabled;
    // Without a value the read-only flag stays as it was.
    if (o.fieldReadOnly)
        f.OrderNoReadOnly = *o.fieldReadOnly;
    f.SSCommand2.Enabled = o.requestEnabled;
}

void PlateLock_Apply(DoitFields& f, const PlateLock& lock)
{
    // Released first, so that class number and kana can be typed again once the vehicle is no
    // longer a used one without a plate. The full lock comes last and therefore wins.
    f.imText1ReadOnly[1] = f.imText1ReadOnly[2] = false;
    if (lock.usedNew) {
        f.imText1[1].Text.clear();
        f.imText1[2].Text.clear();
        f.imText1ReadOnly[1] = f.imText1ReadOnly[2] = true;
    }
    if (lock.locked)
        for (size_t i = 0; i < 4; ++i)
            f.imText1ReadOnly[i] = true;
}

void Capacity_Apply(DoitFields& f, const CapacityChange& c)
{
    // Tag, bracket value and text are written only when the change carries them; the bracket's
    // Enabled is set on each call.
    if (c.tag)
        f.ImText3.Tag = *c.tag;
    NumberField& bracket = f.ImNumber1[1];
    if (c.bracketValue)
        NumberField_Set(bracket, int32_t(*c.bracketValue));
    bracket.Enabled = c.bracketEnabled;
    if (c.text)
        f.ImText3.Text = *c.text;
}

void FirstReg_Apply(DoitFields& f, const FirstRegLayout& l)
{
    CheckField& month = f.LvCheck1[5];
    // The tick is removed before the box is hidden, so that no unseen tick stays in force.
    if (!l.monthBoxVisible)
        month.Value = 0;
    month.Visible = l.monthBoxVisible;
}

void SecondRow_Show(DoitFields& f, bool shown)
{
    for (size_t i = 0; i < 4; ++i) {
        f.ImNumber1[20 + i].Visible = shown;
        f.Label0[i].Visible = shown;
    }
}

void DimensionRow_Show(DoitFields& f, bool shown)
{
    for (size_t k = 0; k < 3; ++k)
        f.ImNumber1[14 + k].Visible = shown;
}

void RecordBookAxles_Apply(DoitFields& f, const DoitState& s)
{
    const AxleFieldState st = AxleFields_ForRecordBook(f.imText2[3].Text, s.ShapeKind, s.FormMode);
    if (st.zeroMiddleAxles) {
        NumberField_Set(f.ImNumber1[11], 0);
        NumberField_Set(f.ImNumber1[12], 0);
    }
    // Zeroing above does not depend on this flag: the middle axles can be emptied while all the
    // Enabled flags stay as they are.
    if (!st.setEnabled)
        return;
    f.ImNumber1[10].Enabled = st.frontFront;
    f.ImNumber1[11].Enabled = st.frontRear;
    f.ImNumber1[12].Enabled = st.rearFront;
    f.ImNumber1[13].Enabled = st.rearRear;
    // Box 1 belongs to number field 11 and box 2 to field 12.
    for (size_t box : {1u, 2u}) {
        if (st.clearMiddleBoxes)
            f.LvCheck1[box].Value = 0;
        f.LvCheck1[box].Enabled = !st.clearMiddleBoxes;
    }
}

void BodyShape_Trailer(DoitFields& f, DoitState& s)
{
    s.EngineKinds[0] = QStringLiteral("00009");
    s.EngineKindCount = 1;
    f.ImText3.Text = QStringLiteral("0");
    NumberField_Set(f.ImNumber1[1], 0);
    // The displacement is formatted in the unit now chosen, so the unit must be set before this
    // call; a plain "0" stands in when no format results.
    f.imText1[20].Text =
        Displacement_Format(QStringLiteral("0"), Unit_Index(f)).value_or(QStringLiteral("0"));
    f.imText1[11].Text.clear();
    // Tag and text are set together, since the Tag carries the code for the name shown.
    f.imText1[12].Tag = TrailerFuelTag;
    f.imText1[12].Text = QStringLiteral("該当なし");
}

void EngineFields_Enable(DoitFields& f, bool on)
{
    f.ImText3.Enabled = on;
    f.ImNumber1[1].Enabled = on;
    f.imText1[11].Enabled = on;
    f.imText1[20].Enabled = on;
    f.LvChoice1Enabled = on;
    f.imText1[12].Enabled = on;
    f.Label1[2].Enabled = on;
    f.CSComboBox1[1].Enabled = on;
    f.ImNumber3.Enabled = on;
    f.Label1[3].Enabled = on;
    f.SSFrame2[7].Enabled = on;
    f.imNumber2.Enabled = on;
    // Switching off leaves these two axle fields alone. Switching on enables field 11 too, so
    // MiddleAxles_Apply must come afterwards if that field is to stay off.
    if (on) {
        f.ImNumber1[10].Enabled = true;
        f.ImNumber1[11].Enabled = true;
    }
}

void MiddleAxles_Apply(DoitFields& f, const BodyShapeOutcome& out)
{
    // Zeroing takes precedence over enabling, and with neither flag set nothing changes. Enabling
    // does not bring back values or ticks that were cleared earlier.
    if (out.middleAxlesZeroed) {
        for (size_t i : {11u, 12u}) {
            NumberField_Set(f.ImNumber1[i], 0);
            f.ImNumber1[i].Enabled = false;
            f.LvCheck1[i - 10].Value = 0;
            f.LvCheck1[i - 10].Enabled = false;
        }
    } else if (out.middleAxlesEnabled) {
        f.ImNumber1[11].Enabled = true;
        f.ImNumber1[12].Enabled = true;
        if (out.frontRearBoxEnabled)
            f.LvCheck1[1].Enabled = true;
        if (out.rearFrontBoxEnabled)
            f.LvCheck1[2].Enabled = true;
    }
}

void Yoto_Enable(DoitFields& f)
{
    f.imText1[5].Enabled = true;
    f.SSFrame2[5].Enabled = true;
}

void EntryArea_Apply(DoitFields& f, bool enabled)
{
    f.EntryAreaEnabled = enabled;
    f.SSFrame2[0].Enabled = enabled;
    f.SSCommand1[0].Enabled = enabled;
    // Only Enabled changes here: a reader button hidden by ReaderButton_Apply stays hidden.
    f.SSCommand1[2].Enabled = enabled;
}

void Overwrite_Ask(DoitFields& f, const QString& caption, const QString& itemName, const QString& readValue,
                   const QString& fieldValue)
{
    EntryArea_Apply(f, false);
    DoitFields::OverwriteAsk& ask = f.Overwrite;
    ask.Visible = true;
    // The copy is needed because replace changes the string it is called on.
    ask.Caption = QString(caption).replace(u'＊', itemName);
    ask.Values = {readValue, fieldValue};
    // An answer left from an earlier question must not decide this one.
    ask.Choice.clear();
}

QString Overwrite_Chosen(DoitFields& f)
{
    DoitFields::OverwriteAsk& ask = f.Overwrite;
    // Any choice other than "1", an empty one included, keeps the value the field already had.
    const QString chosen = ask.Choice == QStringLiteral("1") ? ask.Values[0] : ask.Values[1];
    ask.Visible = false;
    EntryArea_Apply(f, true);
    return chosen;
}

void HostExchange_Begin(DoitFields& f)
{
    f.SSCommand1[0].Enabled = false;
    // While the exchange runs, the cancel button serves to break it off; HostExchange_End gives it
    // its usual caption back.
    f.SSCommand1[1].Caption = QStringLiteral("通信中断");
    f.SSCommand2.Enabled = false;
}

void HostExchange_End(DoitFields& f)
{
    f.SSCommand1[1].Caption = QStringLiteral("ｷｬﾝｾﾙ");
    f.SSCommand2.Enabled = true;
}

} // namespace lm::intake
