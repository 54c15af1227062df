/*
 * Applies the rules between the visit's entry fields: which ones are open, what their labels say
 * and which stage option is chosen. TyreTab_Setup works out the enabled flags, fills the open
 * fields from the record in s.kensa and keeps the opening's options in SSOption1Tag. After that
 * the change events compare the fields with the same record and either pick a stage by input mode
 * or go back to those kept options. FormLoading keeps the opening from counting as an edit, and
 * MileageSyncing stops the mileage rule from re-entering itself.
 */
#include "jobs/record_sheet/visit_fields.h"

#include "print/kiroku_entries.h"
#include "print/marks.h"

#include <cmath>

namespace lm::seibi
{

namespace
{

// An axle counts as present when its weight is flagged unknown or is not zero, so a missing weight
// alone does not close its fields. The index a runs from 0 to 3, front to rear.
bool sheetAxlePresent(const SheetState& s, int a)
{
    static const int16_t CarModelRec::*kWeights[4] = {&CarModelRec::前前軸重, &CarModelRec::前後軸重,
                                                      &CarModelRec::後前軸重, &CarModelRec::後後軸重};
    return s.carModel.軸重不明[size_t(a)] != 0 || s.carModel.*kWeights[a] != 0;
}

// Reads BodyShapeClass, so BodyShape_Lookup must have run before. It can only lock the two
// mileages and the odometer check, never open them.
void mileageRule(SheetState& s)
{
    if (s.BodyShapeClass != 1)
        return;
    s.f.ImNumber1Enabled[2] = false;
    s.f.ImNumber1Enabled[3] = false;
    s.f.SSCheck3Enabled = false;
}

// The record holds floats and the field a double: 3.2 stored as a float widens to about
// 3.20000005, so an exact comparison would report an untouched field as changed.
bool differs(double field, float stored)
{
    return std::fabs(field - double(stored)) > 0.0001;
}

// first is 0 for the tyre pair of options and 2 for the pad pair; first + 1 is its partner.
void applyStage(SheetState& s, int first, bool differsFromRecord)
{
    if (differsFromRecord) {
        if (s.inputMode == ModeSiji || s.inputMode == ModeMokushi) {
            s.f.SSOption1[size_t(first)] = true;
            s.f.SSOption1[size_t(first + 1)] = false;
        } else if (s.inputMode == ModeSeibi) {
            s.f.SSOption1[size_t(first)] = false;
            s.f.SSOption1[size_t(first + 1)] = true;
        }
        // In other input modes a difference leaves the pair as it stands.
        return;
    }
    for (int i : {first, first + 1})
        s.f.SSOption1[size_t(i)] = s.f.SSOption1Tag[size_t(i)] == QStringLiteral("True");
}

// Sets one pair and leaves the other alone: index 3 gives first = 2, so option 2 goes off and
// option 3 on.
void setOption(SheetState& s, int index)
{
    const int first = index < 2 ? 0 : 2;
    s.f.SSOption1[size_t(first)] = index == first;
    s.f.SSOption1[size_t(first + 1)] = index == first + 1;
}

} // namespace

QString TyreLabel_Caption(const QString& word)
{
    return word + QString(15, u' ') + QStringLiteral("㎜");
}

void TyreTab_Setup(SheetState& s)
{
    mileageRule(s);
    SheetFields& f = s.f;
    for (int a = 0; a < 4; ++a) {
        f.Label1[size_t(19 + 2 * a)] = TyreLabel_Caption(QStringLiteral("左"));
        f.Label1[size_t(20 + 2 * a)] = TyreLabel_Caption(QStringLiteral("右"));
        f.Label1[size_t(35 + 2 * a)] = TyreLabel_Caption(QStringLiteral("左"));
        f.Label1[size_t(36 + 2 * a)] = TyreLabel_Caption(QStringLiteral("右"));
        f.Label1[size_t(27 + 2 * a)] = TyreLabel_Caption(QStringLiteral("左"));
        f.Label1[size_t(28 + 2 * a)] = TyreLabel_Caption(QStringLiteral("右"));
    }
    // This pass settles the enabled flags that the filling pass further down reads, so the two
    // cannot be merged or swapped.
    for (int a = 0; a < 4; ++a) {
        if (!sheetAxlePresent(s, a)) {
            f.iCheck2Enabled[size_t(24 + a)] = false;
            f.SSFrame1Enabled[size_t(11 + a)] = false;
            f.Label1Enabled[size_t(11 + a)] = false;
            f.ImNumber1Enabled[size_t(7 + 2 * a)] = false;
            f.ImNumber1Enabled[size_t(8 + 2 * a)] = false;
            f.SSFrame1Enabled[size_t(16 + a)] = false;
            f.Label1Enabled[size_t(15 + a)] = false;
            f.ImNumber1Enabled[size_t(15 + 2 * a)] = false;
            f.ImNumber1Enabled[size_t(16 + 2 * a)] = false;
        } else if ((a == 0 || a == 3) && s.BodyShapeClass == 2) {
            // With class 2 the first and last axles keep one side. For axle 3 with TwoWheelBrake
            // 0, side is 1 and fields 14 and 22 are closed.
            f.iCheck2Enabled[size_t(24 + a)] = false;
            const int side = s.set.TwoWheelBrake != 0 ? 0 : 1; // the side the tester does not use
            f.ImNumber1Enabled[size_t(7 + 2 * a + side)] = false;
            f.ImNumber1Enabled[size_t(15 + 2 * a + side)] = false;
        } else {
            f.iCheck2Enabled[size_t(24 + a)] = s.kind() != 0;
        }
    }
    if (s.kind() == 0 || s.kind() == 3)
        f.tyreFrameCaption = QStringLiteral("【タイヤの残溝】");
    if (s.inputMode != ModeBuhin && s.inputMode != ModeIrai) {
        for (int i = 0; i < 4; ++i)
            f.SSOption1Enabled[size_t(i)] = s.set.PadTiming == 3;
        bool hasData = false;
        setOption(s, print::SeibiMark_Get1(s.kensa, hasData, s.inputMode) == 1 ? 1 : 0);
        const uint8_t pad = print::SeibiMark_Get2(s.kensa, hasData, s.inputMode);
        setOption(s, pad == 0 ? 2 : 3);
        // The snapshot has to follow both setOption calls, because applyStage later restores the
        // pairs from it.
        for (int i = 0; i < 4; ++i)
            f.SSOption1Tag[size_t(i)] =
                f.SSOption1[size_t(i)] ? QStringLiteral("True") : QStringLiteral("False");
    }
    for (int a = 0; a < 4; ++a) {
        // A closed double-tyre check is forced to 0, which makes the switch below close the outer
        // fields of an absent axle too. The switch must come before the filling, which tests the
        // flags it sets.
        f.iCheck2[size_t(24 + a)] = f.iCheck2Enabled[size_t(24 + a)] ? s.kensa.Wタイヤ[size_t(a)] : 0;
        DoubleTyre_Switch(s, a);
        // Links a number field to its 新品 check and its place in the record. For axle 1, field 9
        // goes with check 2 and tyre slot 2, field 25 with check 18 and tyre slot 10, field 17
        // with check 10 and pad slot 2.
        const struct {
            int number, check, stored;
            bool pad;
        } fields[] = {{7 + 2 * a, 2 * a, 2 * a, false},           {8 + 2 * a, 2 * a + 1, 2 * a + 1, false},
                      {23 + 2 * a, 16 + 2 * a, 8 + 2 * a, false}, {24 + 2 * a, 17 + 2 * a, 9 + 2 * a, false},
                      {15 + 2 * a, 8 + 2 * a, 2 * a, true},       {16 + 2 * a, 9 + 2 * a, 2 * a + 1, true}};
        for (const auto& fl : fields) {
            if (f.ImNumber1Enabled[size_t(fl.number)]) {
                f.ImNumber1[size_t(fl.number)] =
                    fl.pad ? s.kensa.パッド残り[size_t(fl.stored)] : s.kensa.タイヤ溝[size_t(fl.stored)];
                f.iCheck2[size_t(fl.check)] =
                    fl.pad ? s.kensa.パッド新品[size_t(fl.stored)] : s.kensa.タイヤ新品[size_t(fl.stored)];
            } else {
                // Fields 7-14, 15-22 and 23-30 map to labels 19-26, 27-34 and 35-42; field 17
                // gives label 29.
                const int label = fl.number < 15   ? 19 + (fl.number - 7)
                                  : fl.number < 23 ? 27 + (fl.number - 15)
                                                   : 35 + (fl.number - 23);
                f.Label1Enabled[size_t(label)] = false;
                f.iCheck2Enabled[size_t(fl.check)] = false;
            }
        }
    }
}

// With the check on, the first tyre pair becomes the inner tyres and the pair at 23 + 2a opens as
// the outer ones. Captions and enabled flags change here, the entered values do not.
void DoubleTyre_Switch(SheetState& s, int a)
{
    SheetFields& f = s.f;
    const bool w = f.iCheck2[size_t(24 + a)] == 1;
    f.ImNumber1Enabled[size_t(23 + 2 * a)] = w;
    f.ImNumber1Enabled[size_t(24 + 2 * a)] = w;
    f.Label1[size_t(19 + 2 * a)] = TyreLabel_Caption(w ? QStringLiteral("左内") : QStringLiteral("左"));
    f.Label1[size_t(20 + 2 * a)] = TyreLabel_Caption(w ? QStringLiteral("右内") : QStringLiteral("右"));
    f.Label1[size_t(35 + 2 * a)] = TyreLabel_Caption(w ? QStringLiteral("左外") : QStringLiteral("左"));
    f.Label1[size_t(36 + 2 * a)] = TyreLabel_Caption(w ? QStringLiteral("右外") : QStringLiteral("右"));
    f.Label1Enabled[size_t(35 + 2 * a)] = w;
    f.Label1Enabled[size_t(36 + 2 * a)] = w;
    f.iCheck2Enabled[size_t(16 + 2 * a)] = w;
    f.iCheck2Enabled[size_t(17 + 2 * a)] = w;
}

void Check2_Changed(SheetState& s, int index)
{
    if (index >= 24 && index <= 27) {
        if (!s.FormLoading)
            s.DataChanged = true;
        // Runs during loading as well, since the outer fields must follow the check whoever set
        // it.
        DoubleTyre_Switch(s, index - 24);
        return;
    }
    if (s.FormLoading)
        return;
    s.DataChanged = true;
    if (s.set.PadTiming != 3)
        return;
    if ((index >= 0 && index <= 7) || (index >= 16 && index <= 23))
        TyreStage_Update(s);
    else if (index >= 8 && index <= 15)
        PadStage_Update(s);
}

void Number1_Changed(SheetState& s, int index)
{
    if (s.FormLoading)
        return;
    s.DataChanged = true;
    SheetFields& f = s.f;
    if (index == 2 || index == 3) {
        if (s.MileageSyncing)
            return;
        // A change event raised by the writes below returns early while this is set.
        s.MileageSyncing = true;
        bool replaced = false;
        if (index == 2) {
            // The inspection mileage follows the current one until hasBits reports the certificate
            // or OCR marks; from then on it keeps its own value.
            if (!hasBits(s.index.進捗状況1, print::prog1::CertIssued | print::prog1::OcrPrinted) &&
                f.ImNumber1[3] != f.ImNumber1[2])
                f.ImNumber1[3] = f.ImNumber1[2];
            // A reading below the previous visit's means a replaced odometer: 1200 after 52000
            // sets the check. The second test matters when the copy above was skipped.
            replaced = double(s.PrevMileage) > f.ImNumber1[2] || f.ImNumber1[2] > f.ImNumber1[3];
        } else {
            replaced = f.ImNumber1[2] > f.ImNumber1[3];
        }
        f.SSCheck3 = replaced ? 1 : 0;
        f.SSCheck3Tag = QString::number(f.SSCheck3);
        s.MileageSyncing = false;
        return;
    }
    if (s.set.PadTiming != 3)
        return;
    if ((index >= 7 && index <= 14) || (index >= 23 && index <= 30))
        TyreStage_Update(s);
    else if (index >= 15 && index <= 22)
        PadStage_Update(s);
}

// Undoes the user's click by restoring the tag. During a mileage update it must not, because
// SSCheck3 is written before its tag and the old tag would overwrite the new result.
void OdometerCheck_Clicked(SheetState& s)
{
    if (!s.FormLoading)
        s.DataChanged = true;
    if (!s.MileageSyncing)
        s.f.SSCheck3 = s.f.SSCheck3Tag.toInt();
}

void StageOption_Clicked(SheetState& s)
{
    if (!s.FormLoading)
        s.DataChanged = true;
}

void Date_Changed(SheetState& s)
{
    if (!s.FormLoading)
        s.DataChanged = true;
}

// Fields 7-14 are compared with tyre slots 0-7 and fields 23-30 with slots 8-15. diff is assigned
// afresh on each pass, so the !diff in the loop conditions is what preserves a difference once
// found.
void TyreStage_Update(SheetState& s)
{
    const SheetFields& f = s.f;
    bool diff = false;
    for (int i = 0; i < 8 && !diff; ++i)
        diff = differs(f.ImNumber1[size_t(7 + i)], s.kensa.タイヤ溝[size_t(i)]) ||
               differs(f.ImNumber1[size_t(23 + i)], s.kensa.タイヤ溝[size_t(8 + i)]);
    for (int i = 0; i < 8 && !diff; ++i)
        diff = f.iCheck2[size_t(i)] != s.kensa.タイヤ新品[size_t(i)] ||
               f.iCheck2[size_t(16 + i)] != s.kensa.タイヤ新品[size_t(8 + i)];
    applyStage(s, 0, diff);
}

// Pad values and their checks use the same eight slots, so one loop covers both; the result goes
// to options 2 and 3.
void PadStage_Update(SheetState& s)
{
    const SheetFields& f = s.f;
    bool diff = false;
    for (int i = 0; i < 8 && !diff; ++i)
        diff = differs(f.ImNumber1[size_t(15 + i)], s.kensa.パッド残り[size_t(i)]) ||
               f.iCheck2[size_t(8 + i)] != s.kensa.パッド新品[size_t(i)];
    applyStage(s, 2, diff);
}

} // namespace lm::seibi
