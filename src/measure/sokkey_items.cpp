/*
 * Turns control events and the opened job into small result structs that say what to show, open,
 * colour, judge or focus. Most functions only read the state; the mark click, the reopening of
 * readings, the choice of noise period or class and the brake kind also write to it. Three rules
 * stop to ask or tell the clerk something: the horn weighting, the trailer's running noise and a
 * doubtful noise decimal. While the screen is being filled, a key item's change asks for no
 * judging or focus and shows no notice.
 */
#include "measure/sokkey_items.h"

#include "base/messages.h"
#include "measure/smoke_average.h"
#include "measure/sokkey_panel.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "print/marks.h"

namespace lm::measure
{

namespace
{
// A field in whole units or tenths, signed: a sign typed is dropped once the value is judged.
FieldFormat wholeOrTenths(bool tenths, double whole)
{
    // A noise or smoke reading is never below nought.
    return {tenths ? QStringLiteral("##0.0") : QStringLiteral("##0"), 0, tenths ? whole + 0.9 : whole,
            std::nullopt};
}

// The horn's weighting that does not suit the vehicle's first registration, told with its date.
void hornWeightingNotice(const SokkeyState& s, int value)
{
    const QDate first = s.sharyo.初度登録.date();
    const QDate cut(2004, 1, 1);
    QString notice;
    // The cut date itself belongs to the newer side: a vehicle registered on 2004-01-01 gets no
    // notice for 128 but gets one for 192.
    if (value == 128 && first < cut)
        notice = QStringLiteral("A特性は平成16年1月1日以降の製作車に適用する基準です｡");
    else if (value == 192 && first >= cut)
        notice = QStringLiteral("C特性は平成15年12月31日以前の製作車に適用する基準です｡");
    if (notice.isEmpty())
        return;
    QString when = vb::FormatDate(first, QStringLiteral("ggge年"));
    // The month is left out when the record marks it as not valid, so the notice then names only
    // the year.
    if (s.sharyo.初度登録月無効 != 1)
        when += vb::FormatDate(first, QStringLiteral("m月"));
    Msg_Exclamation(notice + QStringLiteral("\r\nこの車両の初度登録は") + when + QStringLiteral("です｡"),
                    QStringLiteral("聴感補正回路特性確認"));
}

// A noise value that is the mean of two whole readings: the clerk chooses .0 or .5.
std::optional<QString> noiseDecimal(const SokkeyState& s, const SokkeyView& v,
                                    const settings::MesIniSettings& mes, int index)
{
    if (mes.SoundFormat != 1)
        return std::nullopt;
    // The relative regulation shows its exhaust value whole (see Sokkey_Formats), so there is no
    // decimal to question.
    if (index == 2 && Noise_IsRelative(s.model.騒音規制年度))
        return std::nullopt;
    const QString& shown = v.valueText[size_t(index)];
    if (!NoiseDecimal_Doubtful(shown))
        return std::nullopt;
    // Indexed by field number less 2, so the function may only be called for fields 2 to 4.
    const char* titles[3] = {"排気騒音の計測値", "警音器の計測値", "定常走行騒音の計測値"};
    const bool yes =
        Msg_Question(
            QStringLiteral("２回の計測値(整数)を平均するので小数点以下は０か５になる筈です｡\r\n"
                           "『はい』を選ぶと０に､『いいえ』を選ぶと５になります｡どちらか選んで下さい｡"),
            QString::fromUtf8(titles[index - 2])) == AnsYes;
    return NoiseDecimal_Fixed(shown, yes);
}
} // namespace

SokkeyLayout Sokkey_Layout(const SokkeySettings& set)
{
    SokkeyLayout out;
    out.older = set.VintraMode == 1 && set.HhcType == 0;
    out.markHint =
        set.HhcType != 0
            ? QStringLiteral("項目名を直接クリックすると レ⇒／⇒空⇒Ｐ⇒レ… の順に切り替わります｡")
            : QStringLiteral("ハンドヘルド未使用（手書記入）に設定されているため目視記号と整備完了日は編集で"
                             "きません！");
    out.picture =
        set.KirokuboVersion != 0 ? QStringLiteral("完検目視(2004).gif") : QStringLiteral("完検目視.gif");
    out.placeArea = set.KirokuboVersion != 0 ? u'N' : u'O';
    // Version 1 already has the newer picture and places but no print button; that takes 2 or
    // more.
    out.printButton = set.KirokuboVersion > 1;
    return out;
}

OpenedButtons Sokkey_OpenedButtons(const SokkeyState& s)
{
    OpenedButtons out;
    // Any one of the top four bits is enough.
    out.results = (s.openedFlags1 & 0xF0000000u) != 0;
    out.visualTab = s.sharyo.記録簿 != 3 && (s.openedFlags1 & print::prog1::AcceptVisual) != 0;
    return out;
}

std::array<std::optional<FieldFormat>, 26> Sokkey_Formats(const SokkeyState& s, const KeysPlan& plan,
                                                          const settings::MesIniSettings& mes)
{
    std::array<std::optional<FieldFormat>, 26> out{};
    // The loop sets all three noise fields alike; the relative regulation replaces field 2
    // afterwards, so the order matters.
    for (int i = 2; i <= 4; ++i)
        out[size_t(i)] = wholeOrTenths(mes.SoundFormat != 0, 999);
    // The relative regulation's exhaust limit is a whole number.
    if (Noise_IsRelative(s.model.騒音規制年度))
        out[2] = wholeOrTenths(false, 999);
    // Returns before the black-smoke formats below, which would overwrite the same four fields.
    if (plan.opacity) {
        const QString perMetre = QStringLiteral("m-1");
        out[5] = FieldFormat{QStringLiteral("0.00"), 0, 9.99, perMetre};
        for (int r = 23; r <= 25; ++r)
            out[size_t(r)] = FieldFormat{QStringLiteral("#.###"), 0, 9.999, perMetre};
        return out;
    }
    // The result follows the setting DS_Average rounds by, where 1 means whole numbers; the
    // readings follow SmokeUnit, so the two can differ in decimals. In tenths the upper limit is
    // 999.9.
    out[5] = wholeOrTenths(mes.SmokeAverageDisplay != 1, 999);
    for (int r = 23; r <= 25; ++r)
        out[size_t(r)] = wholeOrTenths(mes.SmokeUnit != 0, 999);
    return out;
}

ReadingShown Sokkey_Reading(const SokkeyState& s, const KeysPlan& plan, int reading)
{
    // The text of a reading sits one slot above its number: reading 0 has its text in slot 1 and
    // its value in slot 0.
    const bool taken = !s.screen.smokeText[size_t(reading + 1)].trimmed().isEmpty();
    ReadingShown out;
    if (plan.opacity && taken)
        out.format = QStringLiteral("0.000");
    // A black-smoke reading gets its value even when its text is blank; an opacity reading does
    // not.
    if (!plan.opacity || taken)
        out.value = s.screen.reading[size_t(reading)];
    return out;
}

OpeningPage Sokkey_OpeningPage(const SokkeyState& s)
{
    OpeningPage out;
    const bool relative = Noise_IsRelative(s.model.騒音規制年度);
    out.noiseTabEnabled = !relative;
    // The branches are in order of precedence. A trailer leaves the page as it is, whatever class
    // is stored. A stored class comes before the relative regulation and needs no judge here,
    // because ticking its box as by a click makes SSCheck3_Click ask for it. With neither, 登録 is
    // held back. Class 14 ticks box 13.
    if (s.BodyKind == 1) {
        out.noiseTabVisible = false;
        out.yearTabsEnabled = false;
    } else if (s.NoiseClassNo != 0) {
        out.tab = 0;
        out.classBox = s.NoiseClassNo - 1;
    } else if (relative) {
        out.tab = 0;
        out.judge = true;
    } else {
        out.tab = 2;
        out.commitDisabled = true;
    }
    return out;
}

OpeningFrames Sokkey_OpeningFrames(const SokkeyState& s)
{
    OpeningFrames out;
    out.roadTest = s.kensa.SMT走行テスト識別[1] == 1;
    out.unmeasurable = s.kensa.H測定不可 == 1;
    out.roadTestTab = out.roadTest || out.unmeasurable;
    // The same setting value decides in Timing_AfterEntry whether an entry may move the timings.
    out.timingsOpen = s.set.PadPrintTiming == 3;
    out.odometer = s.BodyKind != 1;
    return out;
}

MarkClick Label2_Click(SokkeyState& s, QVector<bool>& selected, int index, int markCount)
{
    MarkClick out;
    if (index >= 0 && index < markCount && index < selected.size()) {
        selected[index] = !selected[index];
        out.toggled = index;
        // An unselected cell goes back to the colour its own mark calls for, not to a fixed one.
        out.colour = selected[index] ? print::kColourSelected : Mark_ResetColour(s.Marks.at(index), 1);
        out.buttonsOpen = selected.contains(true);
        return out;
    }
    // Item labels are offset by 23, so label 25 moves mark 2 on. The selection of the cells is not
    // touched.
    if (index >= 23 && index < 23 + markCount && index - 23 < s.Marks.size()) {
        const int i = index - 23;
        s.Marks[i] = Mark_Next(s.Marks.at(i));
        out.marksChanged = true;
    }
    return out;
}

ItemChange LvChoice1_Change(const SokkeyState& s, const SokkeyView& v, const settings::MesIniSettings& mes,
                            int item, int value)
{
    ItemChange out;
    // Each item has its own choice codes. Items 0, 1 and 4 show their field for a single code;
    // items 2, 3 and 5 to 6 show it for all but one.
    switch (item) {
    case 0:
        out.shown = value == 3;
        break;
    case 1:
        out.shown = value == 12;
        break;
    case 2:
        // With nothing chosen, applies stays false and the field is left as it is, rather than
        // being hidden.
        if (value == 0)
            return out;
        out.shown = value != 16;
        break;
    case 3:
        out.shown = value != 64;
        if (out.shown && !v.filling)
            hornWeightingNotice(s, value);
        break;
    case 4:
        out.shown = value == 512;
        if (out.shown && !v.filling && s.BodyKind == 1)
            Msg_Info(QStringLiteral("トレーラーの定常走行騒音は保安基準が無いため\r\n"
                                    "入力した数値の合否は判定できません！"),
                     QStringLiteral("トレーラー定常走行騒音"));
        break;
    case 5:
        // Choice 1024 hides the smoke fields unless the record's second visual opacity flag is
        // set.
        out.shown = value != 1024 || s.kensa.オパシ視認[1] == 1;
        break;
    case 6:
        out.shown = value != 4096;
        break;
    default:
        return out;
    }
    // Set before the return for a hidden field, so that the caller also carries out the hiding.
    out.applies = true;
    out.readings = item == 5;
    out.tips = item == 2 || item == 3;
    if (!out.shown)
        return out;
    out.req.JudgeRequest = !v.filling;
    // Returns whether or not the meter suits, so no focus is asked for on these fields; the
    // request to judge still stands.
    if (item == 5 && (mes.SmokeAllVehicles == 1 || Smoke_LineDone(s))) {
        // The line supplies these values: the fields stay closed.
        out.smokeClosed = Smoke_MeterSuits(s, mes);
        return out;
    }
    // The smoke item sends the focus to the first reading, not to result field 5, and the other
    // items to the field of their own number.
    if (!v.filling) {
        // A value kept from an earlier choice is typed over.
        out.req.FocusRequest = SokkeyField{SokkeyControl::ImNumber1, item == 5 ? kFirstReading : item};
        out.req.SelectRequest = true;
    }
    return out;
}

int KeyItem_StoredChoice(const SokkeySettings& set, int item, bool itemOpen, int shown)
{
    // A closed item is stored as 0 so that a choice still on the screen is not kept. Item 1 is the
    // exception when NeedleSlash is 1: its shown choice is stored even when closed.
    return itemOpen || (item == 1 && set.NeedleSlash == 1) ? shown : 0;
}

ValueEntry ImNumber1_GotFocus(const SokkeyState& s, int index, bool tabStop, bool readOnly)
{
    ValueEntry out;
    out.highlight = tabStop;
    // A field the keyboard skips does not become the gauge's target; the slot then stays -1.
    if ((ValueField_IsTread(index) || ValueField_IsPad(index)) && tabStop)
        out.gaugeSlot = ValueField_IsTread(index) ? 0 : 1;
    // Set on every entry to an opacity reading, whether or not it already holds a value;
    // Readings_Reopen holds what starting over means.
    out.restart = ValueField_IsReading(index) && s.kensa.オパシ計測 == 1;
    // A black-smoke value the line supplies is not typed: the choice of the item takes the focus.
    if ((index == 5 || ValueField_IsReading(index)) && s.kensa.オパシ計測 == 0 && readOnly)
        out.req.FocusRequest = SokkeyField{SokkeyControl::LvChoice1, 5};
    return out;
}

ReadingsReopen Readings_Reopen(SokkeyState& s, int index)
{
    ReadingsReopen out;
    // Reading 23 reopens 24 and 25; reading 25 gives 26, so nothing is reopened.
    out.from = index + 1;
    out.resultReset = index == kFirstReading;
    // Both verdicts go whichever reading is taken again, since each rested on the old set; only
    // the shown result waits for the first reading.
    s.SmokeVerdict = 0;
    s.SmokeOwnVerdict = 0;
    return out;
}

ValueLeave ImNumber1_LostFocus(const SokkeyState& s, const SokkeyView& v, const settings::MesIniSettings& mes,
                               int index)
{
    ValueLeave out;
    // Tread and pad values and fields from 26 on leave with judge false, so typing there does not
    // start a judgement.
    if (ValueField_IsTread(index) || ValueField_IsPad(index) || index >= 26)
        return out;
    if (index >= 2 && index <= 4)
        out.fixedText = noiseDecimal(s, v, mes, index);
    // Black smoke: the result is the average of the readings.
    if (ValueField_IsReading(index) && s.kensa.オパシ計測 != 1) {
        // Val reads an empty field as 0, and DS_Average still divides by three: 10, 12 and a blank
        // average 7.33 before rounding.
        std::array<float, 3> r{};
        for (int i = 0; i < 3; ++i)
            r[size_t(i)] = float(vb::Val(v.valueText[size_t(kFirstReading + i)]));
        // The average comes back as text and is read into a number again. Readings 10.5, 10.6 and
        // 10.9 give 10.67, then 10.7 when one decimal is rounded up.
        out.smokeResult = vb::Val(DS_Average(r[0], r[1], r[2], mes));
    }
    out.judge = true;
    return out;
}

bool SSTab2_Click(SokkeyState& s, int tab, const QString& caption)
{
    // Tested before anything is written, so a refused position leaves both the period and its
    // caption as they were.
    if (tab < 0 || tab > 9)
        return false;
    s.NoiseYearTab = tab;
    s.NoiseYearCaption = caption;
    return true;
}

std::array<QString, 42> NoiseYear_Cells(const settings::MesIniSettings& mes, int tab)
{
    std::array<QString, 42> out;
    // Not checked here: tab must be 0 to 9, the range SSTab2_Click accepts.
    const auto& limits = mes.NoiseLimit[size_t(tab)];
    for (int r = 0; r < 14; ++r)
        for (int k = 0; k < 3; ++k)
            out[size_t(r + 14 * k)] =
                vb::Format(double(limits[size_t(r)][size_t(k)]), QStringLiteral("##0")) +
                QStringLiteral("  ");
    return out;
}

ExhaustExempt LvCheck1_Exempt(bool ticked)
{
    // Choice 16 is the one for which LvChoice1_Change hides the exhaust value field, so clearing
    // the box opens the item without asking for a number.
    return {!ticked, ticked ? QString() : QStringLiteral("16")};
}

QString LvCheck1_BrakeKind(SokkeyState& s, int kind)
{
    const BrakeKindMarks m = BrakeKind_Marks(kind);
    // Both marks are written together from one kind, so they cannot be left over from different
    // kinds.
    s.PadMark = m.pad;
    s.LiningMark = m.lining;
    return m.caption;
}

ClassChoice SSCheck3_Click(SokkeyState& s, int box, bool ticked, int currentYearTab,
                           const QStringList& yearCaptions)
{
    ClassChoice out;
    // Boxes count from 0 and classes from 1, which leaves 0 free to mean that no class is chosen.
    s.NoiseClassNo = ticked ? box + 1 : 0;
    out.judge = ticked;
    out.commitEnabled = ticked;
    // Everything is first set to its plain colour, which also clears the highlight of a box ticked
    // before.
    out.cellColour.fill(print::kColourGood);
    out.captionColour.fill(kJudgeFace);
    if (ticked) {
        // The class has one cell for each noise kind: box 4 lights cells 4, 18 and 32.
        for (int k = 0; k < 3; ++k)
            out.cellColour[size_t(box + 14 * k)] = kJudgeCyan;
        out.boxLit = box;
        out.captionColour[size_t(box)] = kJudgeCyan;
    }
    for (int t = 0; t < 10; ++t) {
        // The current period gets no entry, so its tab stays as it is and the chosen class remains
        // in view.
        if (t != currentYearTab)
            out.yearTabEnabled[size_t(t)] = !ticked;
        // Must follow the line above: clearing the class opens the other periods, and this closes
        // the reserved ones again. It applies to the current period too.
        if (t < yearCaptions.size() && yearCaptions[t].contains(QStringLiteral("予備")))
            out.yearTabEnabled[size_t(t)] = false;
    }
    return out;
}

TwinAxle iCheck2_TwinAxle(bool twin, bool axleEnabled)
{
    TwinAxle out;
    out.outerOpen = twin;
    // A twin axle that is not enabled opens its outer fields but does not whiten them.
    out.outerWhite = twin && axleEnabled;
    for (int side = 0; side < 2; ++side) {
        const QString name = side == 0 ? QStringLiteral("左") : QStringLiteral("右");
        out.inner[size_t(side)] = name + (twin ? QStringLiteral("内") : QString());
        out.outer[size_t(side)] = name + (twin ? QStringLiteral("外") : QString());
    }
    return out;
}

int iCheck3_Follower(const SokkeySettings& set, int index)
{
    // Even boxes 0, 2, 4 and 6 lead boxes 1, 3, 5 and 7. Odd boxes lead nothing, so a tick is not
    // passed back, and boxes 8 and 9 stand alone.
    return set.AxleLockPrint == 1 && index >= 0 && index < 8 && index % 2 == 0 ? index + 1 : -1;
}

std::optional<std::array<bool, 2>> Timing_AfterEntry(const SokkeyState& s, bool tyre,
                                                     const std::array<bool, 2>& opened)
{
    if (s.set.PadPrintTiming != 3)
        return std::nullopt;
    const SokkeyScreen& c = s.screen;
    // Compared with the record each time, not with the last entry, so typing the old value back
    // restores the opened timings.
    const bool changed =
        tyre ? TyreTiming_Changed(s.kensa, c.tread, c.treadNew) : PadTiming_Changed(s.kensa, c.pad, c.padNew);
    // Values changed on this screen were taken during the maintenance.
    return changed ? std::array<bool, 2>{false, true} : opened;
}

std::array<bool, 6> LockPanels_Enabled(const std::array<bool, 10>& boxes)
{
    std::array<bool, 6> out{};
    // An axle panel covers two boxes, panel 2 covering 4 and 5, and one that can be ticked is
    // enough to open it.
    for (int p = 0; p < 4; ++p)
        out[size_t(p)] = boxes[size_t(2 * p)] || boxes[size_t(2 * p + 1)];
    out[4] = boxes[8];
    out[5] = boxes[9];
    return out;
}

std::array<QString, 4> MarkButtons_Captions(int markMode)
{
    // Each pair holds the symbol first and the word second; mid takes one character, so レ良 gives レ
    // in mode 0 and 良 otherwise.
    const QString designs[4] = {QStringLiteral("レ良"), QStringLiteral("／／"), QStringLiteral("空空"),
                                QStringLiteral("Ｐ省")};
    std::array<QString, 4> out;
    for (int b = 0; b < 4; ++b)
        out[size_t(b)] = designs[b].mid(markMode != 0 ? 1 : 0, 1);
    return out;
}

RoadTestShown ImText4_Change(const QString& text, const QString& defaultText)
{
    RoadTestShown out;
    // Without a default text an empty field falls through and counts as one line, which keeps 12
    // points.
    if (text.isEmpty() && !defaultText.isEmpty()) {
        out.refill = QString(defaultText).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return out;
    }
    // Lines are counted by line feeds, so a trailing one adds a line: seven feeds make eight parts
    // and give 11 points.
    out.pointSize = text.split(u'\n').size() > 7 ? 11 : 12;
    return out;
}

bool imNumber2_OdoReplaced(const SokkeyState& s, int32_t entered)
{
    const int slot = s.index.入庫回数;
    // Mileages are kept for visits 1 to 5; for any other visit number 0 is compared, without
    // reading the array.
    const int32_t visit = slot >= 1 && slot <= 5 ? s.sharyo.走行距離[size_t(slot)] : 0;
    return Odometer_Replaced(visit, entered);
}

bool SSCheck1_Click(const SokkeyState& s, std::optional<bool> byMileage)
{
    // An answer worked out from the mileage comes first; without one the box keeps what the screen
    // state holds.
    return byMileage.value_or(s.screen.odoReplaced);
}

} // namespace lm::measure
