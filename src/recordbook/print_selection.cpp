/*
 * Works out which section boxes are offered and ticked, and what each box makes available on the
 * screen. SelectionInputs_From gathers the inputs; WorkDates_Check offers boxes for the call mode,
 * ticks them by the progress bits and passes each through SSCheck0_Click, the same handler a click
 * uses. That handler calls the box's helper, derives the flags several boxes share and lets
 * DateFields_Enable override them for periodic sheets. WorkDates_OrderCheck runs last because it
 * compares only dates that ended up enabled. All results land in the caller's SelectionState.
 */
#include "recordbook/print_selection.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "print/kiroku_entries.h"
#include "print/layout_file.h"
#include "recordbook/book_unfilled.h"
#include "recordbook/completion_common.h"
#include "recordbook/record_book_context.h"
#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "store/shashu_table.h"

#include <QFileInfo>

namespace lm::recordbook
{

namespace
{

using lm::vb::kCrLf;

// True when at least one of the given bits is set, not only when all are; the brake-result test
// relies on this by passing two bits at once.
bool has(uint32_t word, uint32_t bits)
{
    return (word & bits) != 0;
}

bool item(const QString& name)
{
    int i = 0;
    return print::Layout_FindItem(name, i);
}

bool dealerLink(const SelectionInputs& in)
{
    return in.HhcType == 5 || in.HhcType == 6;
}

// The wheel-nut advice: ticked for a heavy vehicle, available only on the books that print it.
void wheelNuts(SelectionState& s, const SelectionInputs& in, bool ticked)
{
    // One weight of 8000 or more among the three is enough: 7990, 8000 and 0 count as heavy.
    const bool heavy =
        std::any_of(in.grossWeights.begin(), in.grossWeights.end(), [](int w) { return w >= 8000; });
    s.nutAdvice = heavy && ticked;
    s.nutFrame = ticked && in.bookKind != 0;
    // Book kind 0 has no advice frame, so the advice is cleared there even for a heavy vehicle.
    if (!s.nutFrame)
        s.nutAdvice = false;
}

// One axle's lock panel and tyre boxes.
void axleLocks(SelectionState& s, const SelectionInputs& in, int axle, bool switchOn)
{
    // Body class 1 needs no switch file, but every class needs an axle weight above zero or the
    // axle marked as of unknown weight. Otherwise the panel and boxes stay as brakeLocks cleared
    // them.
    if (!((switchOn || in.BodyShapeClass == 1) &&
          (in.axleWeights[size_t(axle)] > 0 || in.axleUnknown[size_t(axle)] == 1)))
        return;
    s.lockPanel[size_t(axle)] = true;
    if (in.BodyShapeClass == 2) {
        // Class 2 gets one box of the pair, picked by the setting held to 0 or 1: axle 1 with
        // setting 1 gives box 3. Other classes get both, so axle 2 gives boxes 4 and 5.
        s.lockBox[size_t(2 * axle + qBound(0, in.twoWheelBrake, 1))] = true;
    } else {
        s.lockBox[size_t(2 * axle)] = true;
        s.lockBox[size_t(2 * axle + 1)] = true;
    }
}

void brakeLocks(SelectionState& s, const SelectionInputs& in, bool ticked)
{
    // Either result bit is enough. Without one, all panels and boxes simply follow the tick, since
    // there is nothing yet to narrow them by.
    const bool result = has(in.steps1, 0x40000000u | 0x80000000u);
    if (!ticked || !result) {
        s.brakeFrame = ticked;
        s.lockPanel.fill(ticked);
        s.lockBox.fill(ticked);
        return;
    }
    s.brakeFrame = true;
    // Cleared first because the steps below only ever switch panels and boxes on; a lock left from
    // an earlier call would otherwise stay.
    s.lockPanel.fill(false);
    s.lockBox.fill(false);
    axleLocks(s, in, 0, in.lockFront);
    axleLocks(s, in, 1, in.lockFront);
    axleLocks(s, in, 2, in.lockRear);
    axleLocks(s, in, 3, in.lockRear);
    // The parking and separate brakes have one box each, 8 and 9, after the eight of the axles. A
    // position of 9 rules the lock out even when its switch file exists.
    if (in.vehicleWeight > 0) {
        if (in.lockParking && in.parkingPos != 9)
            s.lockPanel[4] = s.lockBox[8] = true;
        if (in.lockSeparation && in.separation != 9 && in.BodyShapeClass == 1)
            s.lockPanel[5] = s.lockBox[9] = true;
    }
}

// Some controls belong to this box or to another one depending on a setting: the mileage at the
// check and the nut advice here or in acceptanceBox, the next inspection date here or in
// completionBox. Each test lets a single box own the control; without it, a later unticked box
// would switch off what this one switched on.
void vehicleBox(SelectionState& s, const SelectionInputs& in, bool ticked)
{
    s.orderNo = ticked && in.orderNoUnprinted.isEmpty();
    s.dateEnabled[1] = ticked && in.expiryMode != 3;
    if (in.mileageTiming == 0)
        s.mileageCheck = ticked;
    if (in.HhcType == 0)
        wheelNuts(s, in, ticked);
    bool en = ticked && in.fuelTankVehicle;
    // When the fuel-tank note goes to the remark field, the fuel frame stays off and the remark
    // takes the configured text. A remark the clerk typed is kept: only an empty one, or one of
    // exactly ten full-width hyphens, is replaced.
    if (en && in.fuelToOther == 1) {
        en = false;
        if (s.otherText.isEmpty() || s.otherText == QString(10, QChar(0xFF0D)))
            s.otherText = in.fuelToOtherText;
    }
    s.fuel = en;
    s.phone = ticked && in.hasPhoneItem;
    if (in.nextBase == 0)
        s.dateEnabled[4] = ticked && in.hasNextItem;
    // Reads s.fuel, so it must come after that is set: the remark is offered only while the fuel
    // frame is not.
    s.other = in.hasOtherItem && !s.fuel && ticked;
}

void acceptanceBox(SelectionState& s, const SelectionInputs& in, bool ticked)
{
    s.dateEnabled[0] = ticked && in.checkDateOff == 0;
    // In layout 11 the chief goes with box 4 instead, handled in SSCheck0_Click, so this box must
    // leave him alone.
    if (in.layout != 11)
        s.chief = ticked;
    if (in.mileageTiming == 1)
        s.mileageCheck = ticked;
    if (in.HhcType != 0)
        wheelNuts(s, in, ticked);
}

void completionBox(SelectionState& s, const SelectionInputs& in, bool ticked)
{
    // Layout 11 ties the maintenance date to box 4 as well; setting it here would overwrite that,
    // since box 5 is applied after box 4.
    if (in.layout != 11)
        s.dateEnabled[2] = ticked && in.maintDateOff == 0;
    s.dateEnabled[3] = ticked && in.inspectDateOff == 0;
    s.inspectors = ticked;
    s.mileageInsp = ticked;
    brakeLocks(s, in, ticked);
    // The formula hangs on the frame: with the ratio setting at 0, the frame can show while the
    // formula stays off.
    s.dumpFrame = ticked && in.hasDumpItem && in.IsDump == 1;
    s.dumpFormula = s.dumpFrame && in.dumpRatio != 0;
    s.nr = ticked && in.hasNrItem;
    s.recall = ticked && in.hasRecallItem;
    if (in.nextBase == 1)
        s.dateEnabled[4] = ticked && in.hasNextItem;
}

} // namespace

// The layout must already be loaded, because the item flags are found by searching it. The result
// is a snapshot: a later change to the job, the settings or the switch files is not seen until
// this is called again.
SelectionInputs SelectionInputs_From(const RecordBookContext& ctx, const QString& programDir)
{
    SelectionInputs in;
    const BookSettings& st = ctx.settings;
    // Held unsigned so that the top bit, 0x80000000, can be tested like the others.
    in.steps1 = uint32_t(ctx.index.進捗状況1);
    in.steps2 = uint32_t(ctx.index.進捗状況2);
    in.bookKind = ctx.sharyo.記録簿;
    in.inspectKind = ctx.sharyo.検査;
    // The wheel-nut advice and the fuel tanks go by the job's own car-model row: a model filled in from
    // the master alone asks for neither.
    in.grossWeights = {ctx.shashuRow.総重量1, ctx.shashuRow.総重量2, ctx.shashuRow.総重量3};
    in.axleWeights = {ctx.carModel.前前軸重, ctx.carModel.前後軸重, ctx.carModel.後前軸重,
                      ctx.carModel.後後軸重};
    for (size_t i = 0; i < 4; ++i)
        in.axleUnknown[i] = ctx.carModel.軸重不明[i];
    in.vehicleWeight = ctx.carModel.車両重量;
    in.parkingPos = ctx.carModel.・駐車位置;
    in.separation = ctx.carModel.・分離;
    in.BodyShapeClass = ctx.BodyShapeClass;
    // The body name may be written in full-width or half-width katakana, so both spellings are
    // looked for.
    in.IsDump = ctx.BodyShapeName.contains(QStringLiteral("ダンプ")) ||
                        ctx.BodyShapeName.contains(QStringLiteral("ﾀﾞﾝﾌﾟ"))
                    ? 1
                    : 0;
    // Only the first gross weight is filled in; the other fields of this temporary row keep their
    // defaults.
    ShashuRec shashu;
    shashu.総重量1 = ctx.shashuRow.総重量1;
    in.fuelTankVehicle = print::Kiroku_FuelTankItem(shashu, ctx.sharyo, true);
    in.layout = st.KirokuboKind;
    in.expiryMode = st.ExpiryMode;
    in.mileageTiming = st.MileageTiming;
    in.maintDateOff = st.MaintDateOff;
    in.checkDateOff = st.InspectDateOff;
    in.jointPrint = st.JointPrint;
    in.kinds = {st.SheetKind, st.OtherSheetKind};
    in.issueNoPrint = st.IssueNoPrint;
    in.lastApplicationPrint = st.LastApplicationPrint;
    in.HhcType = st.HhcType;
    in.inspectDateOff = settings::prt1Number(settings::prtinit::c1::kBookInspectDate);
    in.orderNoUnlinked = settings::prt1Number(settings::prtinit::c1::kUnlinkedOrderNo);
    in.nextBase = settings::prt1Number(settings::prtinit::c1::kNextInspectBase);
    in.dumpRatio = settings::prt1Number(settings::prtinit::c1::kDumpRatio);
    in.fuelToOther = settings::prt1Number(settings::prtinit::c1::kFuelTankToOther);
    // An empty setting leaves the default text of the struct in place.
    if (const QString t = settings::prt1Text(settings::prtinit::c1::kFuelTankOtherText); !t.isEmpty())
        in.fuelToOtherText = t;
    in.dateOrderCheck = settings::prt1Number(settings::prtinit::c1::kDateOrderCheck);
    in.twoWheelBrake = settings::mesIni(0).TwoWheelRoller;
    // A switch is on when its file exists; the content is not read.
    const auto on = [&programDir](const char* name) {
        return QFileInfo::exists(programDir + u'/' + QString::fromUtf8(name));
    };
    in.lockFront = on("BTロック前輪.ini");
    in.lockRear = on("BTロック後輪.ini");
    in.lockParking = on("BTロック駐車.ini");
    in.lockSeparation = on("BTロック分離.ini");
    in.hasPhoneItem = item(QStringLiteral("依頼者電話*"));
    in.hasNextItem = item(QStringLiteral("次回点検*"));
    in.hasOtherItem = item(QStringLiteral("その他(任意文字)*"));
    in.hasDumpItem = item(QStringLiteral("荷台容積比*"));
    // The frames are offered only where the layout's print fills their items.
    in.hasNrItem = item(QStringLiteral("NR装置(有)")) && Completion_PrintsNrRecall(in.layout);
    in.hasRecallItem = item(QStringLiteral("リコール*")) && Completion_PrintsNrRecall(in.layout);
    in.orderNoUnprinted =
        BookLayout_UnprintedReason(in.layout, in.bookKind, st.KirokuboVersion, QStringLiteral("オーダーNO"));
    return in;
}

bool SSCheck0_Click(SelectionState& s, const SelectionInputs& in, int index, bool ticked)
{
    if (index < 0 || index > 5)
        return false;
    // With HhcType 5 or 6 the completion box needs progress bit 0x100. The refusal returns before
    // any dependent control is touched, and the message is held back while the screen loads.
    if (index == 5 && ticked && dealerLink(in) && !has(in.steps1, 0x100)) {
        if (!s.loading)
            Msg_Exclamation(QStringLiteral("検査結果を印字するための情報が足りません｡") + kCrLf +
                                QStringLiteral("処理を中断して測定キー入力を行って下さい｡"),
                            QStringLiteral("記録簿検査結果印字"));
        s.box[5] = false;
        return false;
    }
    s.box[size_t(index)] = ticked;
    // Boxes 1 and 2 have no controls of their own, so they pass through to the shared flags below.
    switch (index) {
    case 0:
        vehicleBox(s, in, ticked);
        break;
    case 3:
        acceptanceBox(s, in, ticked);
        break;
    case 4:
        if (in.layout == 11) {
            s.chief = ticked;
            s.dateEnabled[2] = ticked && in.maintDateOff == 0;
        }
        break;
    case 5:
        completionBox(s, in, ticked);
        break;
    default:
        break;
    }
    // These flags depend on several boxes, so they are worked out after the helper has run. The
    // mileage frame, for example, stays while either of its two mileages is available.
    s.mileageFrame = s.mileageCheck || s.mileageInsp;
    s.printButtons = std::any_of(s.box.begin(), s.box.end(), [](bool b) { return b; });
    s.modeButton = s.box[5] && !dealerLink(in);
    s.requestsButton = s.box[0];
    // Must follow the helpers and the mileage frame, as it overwrites some of their results on
    // periodic sheets.
    DateFields_Enable(s, in);
    return true;
}

void DateFields_Enable(SelectionState& s, const SelectionInputs& in)
{
    // Inspection kinds 4 and 5 each have their own sheet setting, and 99 there turns the rule off
    // for that kind.
    const bool sheet = (in.inspectKind == 4 && in.kinds.sheetKind != 99) ||
                       (in.inspectKind == 5 && in.kinds.otherSheetKind != 99);
    if (in.jointPrint != 1 || !sheet)
        return;
    // Box 0 alone decides here, whatever boxes 3 and 5 set before; the inspection mileage is not
    // touched.
    const bool t = s.box[0];
    s.dateEnabled[0] = t && in.checkDateOff == 0;
    s.dateEnabled[2] = t && in.maintDateOff == 0;
    s.chief = t;
    s.mileageFrame = t;
    s.mileageCheck = t;
}

void WorkDates_OrderCheck(SelectionState& s, const SelectionInputs& in)
{
    if (in.dateOrderCheck != 1)
        return;
    auto& d = s.dates;
    // Dates that are disabled or empty never count as later, and equal dates pass.
    const auto later = [&s, &d](int a, int b) {
        return s.dateEnabled[size_t(a)] && s.dateEnabled[size_t(b)] && d[size_t(a)].isValid() &&
               d[size_t(b)].isValid() && d[size_t(a)] > d[size_t(b)];
    };
    if (later(0, 2)) {
        const int answer = Msg_Question(QStringLiteral("点検日が整備日より後です｡") + kCrLf +
                                            QStringLiteral("点検日を整備日と同じ日にしますか？"),
                                        QStringLiteral("点検日と整備日の整合性確認"));
        // Answer 6 copies the maintenance date; any other answer empties the acceptance date.
        d[0] = answer == 6 ? d[2] : QDate();
    }
    const CallGroup g = CallMode_Group(s.formMode);
    if (g == CallGroup::Acceptance || g == CallGroup::None)
        return;
    if (later(2, 3)) {
        const int answer = Msg_Question(QStringLiteral("整備日が検査日より後です｡") + kCrLf +
                                            QStringLiteral("整備日を検査日と同じ日にしますか？"),
                                        QStringLiteral("整備日と検査日の整合性確認"));
        d[2] = answer == 6 ? d[3] : QDate();
    }
}

namespace
{

// Ticks a box only where it is available.
void tickIf(SelectionState& s, int i)
{
    if (s.boxEnabled[size_t(i)])
        s.box[size_t(i)] = true;
}

// Ticks boxes by three progress bits: v goes with box 0, a with box 3 and p with box 1, and
// broadly a clear bit ticks its box. With only v set, for example, boxes 1, 3 and 4 are ticked
// where offered. When all three are set, the whole group is ticked again. It only adds ticks, and
// those set without tickIf may land on a box that is not offered; WorkDates_Check clears them
// afterwards.
void reprintRule(SelectionState& s, uint32_t steps1)
{
    const bool v = has(steps1, 0x10000), a = has(steps1, 0x20000), p = has(steps1, 0x100000);
    const auto acceptance = [&s] {
        s.box[3] = true;
        tickIf(s, 4);
    };
    const bool three = s.boxEnabled[3];
    if (!v && !a && !p) {
        s.box[0] = true;
        tickIf(s, 1);
        if (three)
            acceptance();
    } else if (v && !a && !p) {
        tickIf(s, 1);
        if (three)
            acceptance();
        else
            s.box[0] = true;
    } else if (!v && a && !p) {
        s.box[0] = true;
        tickIf(s, 1);
    } else if (v && a && !p) {
        tickIf(s, 1);
        tickIf(s, 4);
        // With neither box 1 nor box 4 on offer nothing would be ticked, so boxes 0 and 3 are
        // chosen again.
        if (!s.boxEnabled[1] && !s.boxEnabled[4])
            s.box[0] = s.box[3] = true;
    } else if (!v && !a && p) {
        s.box[0] = true;
        if (three)
            acceptance();
    } else if (v && !a && p) {
        if (three) {
            acceptance();
        } else {
            s.box[0] = true;
            s.box[1] = true;
        }
    } else if (!v && a && p) {
        s.box[0] = true;
    } else {
        s.box[0] = s.box[1] = s.box[3] = true;
        tickIf(s, 4);
    }
}

void completionRule(SelectionState& s, uint32_t steps1)
{
    if (!has(steps1, 0x100000))
        tickIf(s, 1);
    tickIf(s, 2);
    // Ticked without asking whether it is offered; in the all-in-one mode the box is cleared later
    // if no brake result exists.
    s.box[5] = true;
}

} // namespace

void WorkDates_Check(SelectionState& s, const SelectionInputs& in)
{
    const uint32_t st = in.steps1;
    const bool certificate = (in.issueNoPrint == 1 || in.lastApplicationPrint == 1) && has(st, 0x1000000);
    auto& en = s.boxEnabled;
    const CallGroup g = CallMode_Group(s.formMode);
    switch (g) {
    case CallGroup::Acceptance:
        // The offered boxes must be set before the rules run, because tickIf and reprintRule read
        // them.
        en = {true, has(st, 0x10), certificate, has(st, 0x20), has(st, 0x80), false};
        reprintRule(s, st);
        break;
    case CallGroup::Completion:
        en = {false, has(st, 0x10), certificate, false, false, true};
        completionRule(s, st);
        break;
    case CallGroup::Parts:
        en = {false, true, false, false, false, false};
        s.box[1] = true;
        break;
    case CallGroup::AllInOne:
        en = {true,          has(st, 0x10), certificate,
              has(st, 0x20), has(st, 0x80), has(st, 0x40000000u | 0x80000000u)};
        if (dealerLink(in)) {
            // Here the ticks are assigned afresh: a box is ticked while its progress bit is clear.
            // Box 4 takes its bit from the second progress word.
            s.box = {!has(st, 0x10000), !has(st, 0x100000),        !has(st, 0x1000000),
                     !has(st, 0x20000), !has(in.steps2, 0x400000), !has(st, 0x40000)};
            bool any = false;
            for (size_t i = 0; i < 6; ++i)
                any = any || (s.box[i] && en[i]);
            // If no offered box is left to tick, all offered ones are ticked, so a finished job
            // can be printed again.
            if (!any)
                for (size_t i = 0; i < 6; ++i)
                    s.box[i] = en[i];
        } else {
            reprintRule(s, st);
            completionRule(s, st);
        }
        break;
    case CallGroup::None:
        break;
    }
    // Unticked boxes go through the handler too, so that their controls are switched off. The
    // order counts where two boxes set the same control, as the later one wins.
    for (int i = 0; i < 6; ++i) {
        if (!en[size_t(i)])
            s.box[size_t(i)] = false;
        SSCheck0_Click(s, in, i, s.box[size_t(i)]);
    }
    DateFields_Enable(s, in);
    WorkDates_OrderCheck(s, in);
}

} // namespace lm::recordbook
