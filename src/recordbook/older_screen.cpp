/*
 * Holds the rules that decide which inputs of the print screen are open and how they affect each
 * other, with no widgets involved. OlderInputs_From takes a snapshot of the job and the settings;
 * Mode_Set closes everything, opens the groups of the call mode and ends with PrintSel_Set, which
 * refines them by the chosen options. The click and change handlers update the same OlderScreen
 * and, for the options, run PrintSel_Set again. Frames are both output and input here:
 * Option_Index reads them, so they must be set before a choice is evaluated.
 */
#include "recordbook/older_screen.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "print/kiroku_entries.h"
#include "print/layout_file.h"
#include "recordbook/call_mode.h"
#include "recordbook/record_book_context.h"
#include "settings/key_values.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"

#include <QFileInfo>

namespace lm::recordbook::older
{

namespace
{

// Bits of 進捗状況1, held unsigned because the top one is bit 31.
constexpr uint32_t kAccept = 0x20, kMaint = 0x80, kCertPrinted = 0x10000, kVisualPrinted = 0x20000;
constexpr uint32_t kCompPass = 0x40000000, kCompFail = 0x80000000;

// Frame and the inputs it carries, enabled or disabled together.
void acceptDate(OlderScreen& s, bool on)
{
    s.frame[5] = s.dateOn[0] = on;
}
void chief(OlderScreen& s, bool on)
{
    s.frame[7] = s.comboOn[0] = on;
}
void expiryOn(OlderScreen& s, bool on)
{
    s.frame[6] = s.dateOn[1] = on;
}
void phone(OlderScreen& s, bool on)
{
    s.frame[15] = s.phone = on;
}
void wheelBolt(OlderScreen& s, bool on)
{
    s.frame[16] = s.boxOn[11] = on;
}
// Opens or closes the tank inputs as one block. Box 12 must hold its value before the call, since
// it closes the second capacity again.
void fuelOn(OlderScreen& s, bool on)
{
    s.frame[19] = s.boxOn[12] = s.registerButton = on;
    for (int i = 2; i <= 4; ++i)
        s.numberOn[size_t(i)] = on;
    // A single tank has no second capacity to enter.
    if (s.box[12])
        s.numberOn[4] = false;
}
void other(OlderScreen& s, bool on)
{
    s.otherFrame = s.otherText = on;
}

// What the click of a print-data option enables in the visual-data frame.
void visualOptions(OlderScreen& s, const OlderInputs& in, int index)
{
    // Option 0 prints no visual data, so its frame closes. Otherwise choices 1 and 2 open unless
    // acceptance data stands alone: steps 0x20 offers choice 0 only, steps 0xA0 offers all three.
    if (index != 0) {
        s.frame[4] = s.opt2On[0] = true;
        const bool onlyAccept = (in.steps1 & (kAccept | kMaint)) == kAccept;
        s.opt2On[1] = s.opt2On[2] = !onlyAccept;
    } else {
        s.frame[4] = false;
        s.opt2On.fill(false);
    }
}

// Asks whether the later date is to take the earlier one; No empties it.
void alignDates(QDate& earlier, QDate& later, const QString& text, const QString& title)
{
    // The first argument is the date that should come first but lies after the second. Answer 6 is
    // Yes and copies the second date into it; any other answer leaves it empty for the clerk to
    // enter.
    if (Msg_Question(text, title) == 6)
        earlier = later;
    else
        earlier = QDate();
}

// Picks the starting options from the progress bits. Without acceptance or maintenance data only
// the certificate option is open, with acceptance data alone the visual choice starts at 0, and
// otherwise it starts at 2.
void acceptanceGroup(OlderScreen& s, const OlderInputs& in)
{
    s.frame[2] = s.frame[3] = true;
    const uint32_t data = in.steps1 & (kAccept | kMaint);
    const bool certOnlyPrinted = (in.steps1 & (kCertPrinted | kVisualPrinted)) == kCertPrinted;
    if (data == 0) {
        s.opt1On[0] = true;
        s.opt1 = 0;
    } else if (data == kAccept) {
        s.frame[4] = true;
        s.opt1On.fill(true);
        // Batch mode starts with both parts. Otherwise steps 0x10020, certificate printed and
        // visual data not, starts at 1 to print the rest, while 0x30020, both printed, starts at 2
        // again.
        s.opt1 = s.FormMode == 3 ? 2 : certOnlyPrinted ? 1 : 2;
        s.opt2On[0] = true;
        s.opt2 = 0;
        wheelBolt(s, true);
        // Ticked from 8000 upward in either gross weight; 7999 leaves it off.
        s.box[11] = in.grossWeights[0] > 7999 || in.grossWeights[1] > 7999;
    } else {
        s.frame[4] = true;
        s.opt1On.fill(true);
        s.opt1 = s.FormMode == 3 ? 2 : certOnlyPrinted ? 1 : 2;
        s.opt2 = 2;
    }
    // The option reports the choice as a click, as the user's would.
    visualOptions(s, in, s.opt1);
    // Both dates must be valid, so an empty one raises no question. Equal dates are in order.
    if (in.dateOrderCheck == 1 && s.dates[0].isValid() && s.dates[2].isValid() && s.dates[0] > s.dates[2])
        alignDates(s.dates[0], s.dates[2],
                   QStringLiteral("点検日が整備日より後です｡\r\n点検日を整備日と同じ日にしますか？"),
                   QStringLiteral("点検日と整備日の整合性確認"));
}

// Lock row: its panel and its boxes.
void lockRow(OlderScreen& s, int panel, std::initializer_list<int> boxes)
{
    s.panelOn[size_t(panel)] = true;
    for (int b : boxes)
        s.boxOn[size_t(b)] = true;
}

// Opens the lock boxes that fit the vehicle. Row r owns boxes 2r and 2r + 1, rows 0 and 1 follow
// the front switch, rows 2 and 3 the rear one, and a trailer needs no switch. An axle counts when
// its weight is above 0 or is marked unknown.
void lockRows(OlderScreen& s, const OlderInputs& in)
{
    s.frame[13] = true;
    const bool trailer = in.BodyShapeNo == 1;
    const bool twoWheel = in.BodyShapeNo == 2;
    const int wheel = qBound(0, in.twoWheelBrake, 1);
    const bool switches[4] = {in.lockFront, in.lockFront, in.lockRear, in.lockRear};
    for (int r = 0; r < 4; ++r) {
        const bool axle = in.axleWeights[size_t(r)] > 0 || in.axleUnknown[size_t(r)] == 1;
        if (!((switches[r] || trailer) && axle))
            continue;
        // A two-wheeler gets a single box in its outer rows, on the side given by the roller
        // setting: row 3 with setting 1 opens box 7 and leaves box 6 closed.
        if (twoWheel && (r == 0 || r == 3))
            lockRow(s, r, {2 * r + wheel});
        else
            lockRow(s, r, {2 * r, 2 * r + 1});
    }
    // Parking and separation locks need a known vehicle weight. Position 9 closes the row, and the
    // separation row is for trailers.
    if (in.vehicleWeight > 0) {
        if (in.lockParking && in.parkingPos != 9)
            lockRow(s, 4, {8});
        if (in.lockSeparation && trailer && in.separation != 9)
            lockRow(s, 5, {9});
    }
}

void completionGroup(OlderScreen& s, const OlderInputs& in)
{
    s.frame[8] = true;
    s.frame[9] = s.dateOn[2] = true;
    s.frame[10] = s.dateOn[3] = true;
    s.frame[11] = s.comboOn[1] = true;
    s.numberOn[1] = true;
    if (in.DumpFlag == 1) {
        s.frame[14] = s.boxOn[10] = true;
        s.box[10] = in.dumpRatio != 0;
    }
    // The lock rows open only once the completion inspection has a result, passed or failed.
    if ((in.steps1 & (kCompPass | kCompFail)) != 0)
        lockRows(s, in);
    // Has to follow lockRows, which opens the boxes. A stored lock mark for a box that stayed
    // closed is dropped here, so it neither prints nor is saved.
    for (int b = 0; b < 10; ++b)
        if (!s.boxOn[size_t(b)])
            s.box[size_t(b)] = false;
    if (in.dateOrderCheck == 1 && s.dates[2].isValid() && s.dates[3].isValid() && s.dates[2] > s.dates[3])
        alignDates(s.dates[2], s.dates[3],
                   QStringLiteral("整備日が検査日より後です｡\r\n整備日を検査日と同じ日にしますか？"),
                   QStringLiteral("整備日と検査日の整合性確認"));
    if (in.layout == 3)
        s.nrVisible = s.recallVisible = true;
}

// The single-tank box: a single tank has no second capacity; the count follows the box unless the box
// followed the count.
void singleTank(OlderScreen& s, const OlderInputs& in, bool fromCount)
{
    const bool one = s.box[12];
    if (one)
        s.numbers[4] = 0;
    s.numberOn[4] = !one;
    // Writes the count back only when the clerk used the box, and only when the vehicle had a
    // count at load. Clearing the box gives 2; a typed 3 stays 3 because the change then came from
    // the count.
    if (!fromCount && in.TankCountAtLoad != 0)
        s.numbers[2] = one ? 1 : 2;
}

} // namespace

OlderInputs OlderInputs_From(const RecordBookContext& ctx, const QString& programDir, int32_t prevMileage)
{
    OlderInputs in;
    in.steps1 = uint32_t(ctx.index.進捗状況1);
    in.orderNo = ctx.index.受注番号;
    in.bookKind = ctx.sharyo.記録簿;
    in.BodyShapeNo = ctx.BodyShapeClass;
    in.DumpFlag = ctx.DumpBody;
    const CarModelRec& m = ctx.carModel;
    in.axleWeights = {m.前前軸重, m.前後軸重, m.後前軸重, m.後後軸重};
    for (size_t i = 0; i < 4; ++i)
        in.axleUnknown[i] = m.軸重不明[i];
    in.vehicleWeight = m.車両重量;
    in.parkingPos = m.・駐車位置;
    in.separation = m.・分離;
    in.grossWeights = {m.総重量1, m.総重量2};
    // The fuel-tank test takes a ShashuRec, so a temporary one is given the single field set here,
    // the first gross weight.
    ShashuRec shashu;
    shashu.総重量1 = m.総重量1;
    in.fuelTankVehicle = print::Kiroku_FuelTankItem(shashu, ctx.sharyo, true);
    in.otherItem = print::Kiroku_OtherItem(false, true);
    in.TankCountAtLoad = ctx.sharyo.燃料タンク数;
    in.PrevMileage = prevMileage;
    const BookSettings& st = ctx.settings;
    in.layout = st.KirokuboKind;
    in.expiryMode = st.ExpiryMode;
    in.mileageTiming = st.MileageTiming;
    in.orderNoUnlinked = settings::prt1Number(settings::prtinit::c1::kUnlinkedOrderNo);
    in.HhcType = st.HhcType;
    in.JuryoTallyOn = settings::paths().JuryoTallyOn;
    in.axleLockPrint = ctx.completion.AxleLockPrint;
    in.dumpRatio = settings::prt1Number(settings::prtinit::c1::kDumpRatio);
    in.dateOrderCheck = settings::prt1Number(settings::prtinit::c1::kDateOrderCheck);
    in.twoWheelBrake = ctx.completion.mes.TwoWheelRoller;
    // A switch is on when its file exists in the program folder; the contents are not read. It is
    // looked up when the inputs are built, so a file added later has no effect on an open screen.
    const auto on = [&programDir](const char* name) {
        return QFileInfo::exists(cfgpath::join(programDir, QString::fromUtf8(name)));
    };
    in.lockFront = on("BTロック前輪.ini");
    in.lockRear = on("BTロック後輪.ini");
    in.lockParking = on("BTロック駐車.ini");
    in.lockSeparation = on("BTロック分離.ini");
    return in;
}

// Gives the chosen option, or -1 when frame 2 or the option's own frame is closed or the value is
// outside 0 to 2. A choice left over from another mode therefore has no effect while its frame is
// closed.
int Option_Index(const OlderScreen& s, int frame, int chosen)
{
    if (!s.frame[2] || !s.frame[size_t(frame)])
        return -1;
    return chosen >= 0 && chosen <= 2 ? chosen : -1;
}

// Derives the two choices and opens the inputs they need. Later steps override earlier ones, so
// the order matters: print-data choice, visual-data choice, then the vehicle's shape. With a
// print-data choice of -1 the first block changes nothing and what Mode_Set left stands.
void PrintSel_Set(OlderScreen& s, const OlderInputs& in)
{
    s.PrintDataChoice = Option_Index(s, 3, s.opt1);
    const int c = s.PrintDataChoice;
    if (c == 0 || c == 2) {
        s.orderNo = in.orderNoUnlinked == 1 && (in.orderNo.trimmed().isEmpty() || !in.JuryoTallyOn);
        // Must come before the visual choice is read below, because Option_Index looks at frame 4.
        s.frame[4] = s.opt1 != 0;
        expiryOn(s, in.expiryMode != 3);
        phone(s, in.layout == 5 && (in.bookKind == 0 || in.bookKind == 1));
        // Closed only when the mileage belongs to the visual data (timing not 0) and that data is
        // not printed (choice 0). With timing 1 and choice 1 it opens below, and visual choice 1
        // closes it again.
        s.numberOn[0] = !(in.mileageTiming != 0 && c == 0);
        wheelBolt(s, (in.bookKind != 0 && c == 2) || in.HhcType == 0);
        const bool tanks = in.fuelTankVehicle;
        fuelOn(s, tanks);
        // The tank inputs and the free text exclude each other: the text opens only for a vehicle
        // without the tank item.
        other(s, in.otherItem && !tanks);
    } else if (c == 1) {
        s.orderNo = false;
        s.frame[4] = true;
        expiryOn(s, false);
        phone(s, false);
        s.numberOn[0] = in.mileageTiming == 1;
        if (in.bookKind != 0)
            wheelBolt(s, true);
        fuelOn(s, false);
        other(s, false);
    }
    s.VisualDataChoice = Option_Index(s, 4, s.opt2);
    const int v = s.VisualDataChoice;
    if (v == 0 || v == 2) {
        acceptDate(s, true);
        chief(s, true);
        if (in.mileageTiming == 0 && c != 2)
            s.numberOn[0] = false;
    } else if (v == 1) {
        acceptDate(s, false);
        chief(s, true);
        if (in.mileageTiming == 1)
            s.numberOn[0] = false;
    } else {
        acceptDate(s, false);
        chief(s, false);
    }
    // Comes last so that no earlier rule can reopen the mileages: a trailer has no odometer.
    if (in.BodyShapeNo == 1) {
        s.frame[12] = false;
        s.numberOn[0] = s.numberOn[1] = false;
    }
}

// Closes every input, then opens the groups of the mode, so it can be run again on a screen in
// use. Entered values mostly stay; the options and some boxes are set anew by the groups. Modes 2
// and 4 open no group.
void Mode_Set(OlderScreen& s, const OlderInputs& in)
{
    s.orderNo = false;
    for (int f : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 19})
        s.frame[size_t(f)] = false;
    s.opt1On.fill(false);
    s.opt2On.fill(false);
    s.dateOn.fill(false);
    s.comboOn.fill(false);
    s.boxOn.fill(false);
    s.panelOn.fill(false);
    s.numberOn.fill(false);
    s.phone = false;
    s.registerButton = false;
    other(s, false);
    s.nrVisible = s.recallVisible = false;
    s.axleBoxes = in.axleLockPrint == 1;
    switch (s.FormMode) {
    case 0:
        acceptanceGroup(s, in);
        s.requestsButton = true;
        break;
    case 1:
        completionGroup(s, in);
        s.requestsButton = false;
        break;
    case 3:
        acceptanceGroup(s, in);
        completionGroup(s, in);
        s.requestsButton = true;
        break;
    default:
        break;
    }
    // Runs after the groups because it reads the frames and options they set.
    PrintSel_Set(s, in);
}

void SSOption1_Click(OlderScreen& s, const OlderInputs& in, int index)
{
    s.opt1 = index;
    // Sets frame 4 and the open visual choices before PrintSel_Set evaluates them.
    visualOptions(s, in, index);
    PrintSel_Set(s, in);
}

void SSOption2_Click(OlderScreen& s, const OlderInputs& in, int index)
{
    s.opt2 = index;
    PrintSel_Set(s, in);
}

void ImNumber1_Change(OlderScreen& s, const OlderInputs& in, int index)
{
    // Skips changes made while the screen is being filled, and those this handler causes itself
    // when it writes a second mileage.
    if (s.FirstActivate || s.MileageBusy)
        return;
    s.MileageBusy = true;
    if (index == 0) {
        // Until one of these two progress bits is set, the inspection mileage follows the entered
        // one. Afterwards it keeps its own value.
        if ((in.steps1 & (0x400000u | 0x1000000u)) == 0)
            s.numbers[1] = s.numbers[0];
        // A mileage that runs backwards means a replaced odometer: previous 50000 and entered
        // 48000 ticks the box, as does an entered value above the one at inspection.
        s.odo = in.PrevMileage > s.numbers[0] || s.numbers[0] > s.numbers[1];
        s.odoTag = s.odo;
    } else if (index == 1) {
        s.odo = s.numbers[0] > s.numbers[1];
        s.odoTag = s.odo;
    } else if (index == 2) {
        const bool one = s.numbers[2] == 1;
        if (one != s.box[12]) {
            s.box[12] = one;
            singleTank(s, in, true);
        }
    }
    s.MileageBusy = false;
}

void SSCheck3_Click(OlderScreen& s)
{
    // The box shows a computed result, so a click is undone from the tag. While the mileage
    // handler is busy, the new state is its own and is left alone.
    if (!s.MileageBusy)
        s.odo = s.odoTag;
}

void SSCheck1_Click(OlderScreen& s, const OlderInputs& in, int index)
{
    // With one mark per axle, the even box stands for both wheels and its state is copied to its
    // odd neighbour: box 4 sets box 5.
    if (index >= 0 && index < 8 && index % 2 == 0 && in.axleLockPrint == 1)
        s.box[size_t(index + 1)] = s.box[size_t(index)];
    if (index == 12 && !s.FirstActivate)
        singleTank(s, in, false);
}

void SSCheck2_Click(OlderScreen& s, int index)
{
    // Ticking one phone kind clears the other; index ^ 1 turns 0 into 1 and 1 into 0. Clearing a
    // box leaves the other alone, so both can be off.
    if (index >= 0 && index <= 1 && s.phoneKind[size_t(index)])
        s.phoneKind[size_t(index ^ 1)] = false;
}

void imText2_GotFocus(OlderScreen& s)
{
    // Exactly ten full-width dashes stand for an empty entry and are removed so the clerk can type
    // at once. Any other text stays.
    if (s.other == QString(10, QChar(0xFF0D)))
        s.other.clear();
}

// Panels 4 and 5 flip boxes 8 and 9. Panels 0 to 3 act on a pair: panel 1 flips boxes 2 and 3
// together when they are equal and leaves them when they differ. With one box open, that box alone
// flips.
void SSPanel2_Click(OlderScreen& s, int index)
{
    if (index == 4 || index == 5) {
        bool& b = s.box[size_t(index + 4)];
        b = !b;
        return;
    }
    if (index < 0 || index > 3)
        return;
    const size_t l = size_t(2 * index), r = l + 1;
    const bool le = s.boxOn[l], re = s.boxOn[r];
    bool L = s.box[l], R = s.box[r];
    if (le && re) {
        if (L == R)
            L = R = !L;
    } else if (le) {
        L = !L;
    } else if (re) {
        R = !R;
    }
    if (le)
        s.box[l] = L;
    if (re)
        s.box[r] = R;
}

// Switches between batch mode and the mode the screen was opened in. The returned caption names
// where the next click leads, so entering batch from mode 0 gives 入検モード. Mode_Set then rebuilds
// the enabled state.
QString BatchToggle(OlderScreen& s, const OlderInputs& in)
{
    QString caption;
    if (s.batchOn) {
        s.batchOn = false;
        s.FormMode = s.Tag;
        caption = QStringLiteral("一括モード");
    } else {
        s.batchOn = true;
        s.FormMode = 3;
        switch (s.Tag) {
        case 0:
            caption = QStringLiteral("入検モード");
            break;
        case 1:
            caption = QStringLiteral("完検モード");
            break;
        case 2:
        case 4:
            caption = QStringLiteral("部品モード");
            break;
        default:
            caption = QStringLiteral("一括モード");
            break;
        }
    }
    Mode_Set(s, in);
    return caption;
}

QString OlderMode_Caption(int formMode)
{
    switch (formMode) {
    case 0:
        return QStringLiteral("記録簿（入検）印字");
    case 1:
        return QStringLiteral("記録簿（完検）印字");
    case 2:
    case 4:
        return QStringLiteral("記録簿（部品）印字");
    case 3:
        return QStringLiteral("記録簿（一括）印字");
    default:
        return {};
    }
}

QString OlderMode_Title(int formMode)
{
    switch (formMode) {
    case 0:
        return QStringLiteral("入検印字確認");
    case 1:
        return QStringLiteral("完検印字確認");
    case 2:
    case 4:
        return QStringLiteral("部品印字確認");
    case 3:
        return QStringLiteral("一括印字確認");
    default:
        return {};
    }
}

// Gives the sections as bits: 1 vehicle data, 2 completion, 4 parts. Completion takes pending
// parts along (6, else 2), batch prints all three whether or not parts are pending, and an unknown
// mode gives 0, which prints no section.
int OlderMode_PrintData(int formMode, bool partsPending)
{
    switch (formMode) {
    case 0:
        return 1;
    case 1:
        return partsPending ? 6 : 2;
    case 2:
    case 4:
        return 4;
    case 3:
        return 7;
    default:
        return 0;
    }
}

QString OlderWindow_Caption(int kirokuboKind, int formMode)
{
    const QString style =
        kirokuboKind >= 0 && kirokuboKind <= 10 ? Layout_Caption(kirokuboKind) : QStringLiteral("様式不明");
    return style + QStringLiteral(" ： ") + OlderMode_Caption(formMode);
}

} // namespace lm::recordbook::older
