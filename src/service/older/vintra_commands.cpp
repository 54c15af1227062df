/*
 * Fills the snapshot of an older-family screen from its records and carries out its buttons, with
 * the snapshot as the one state shared by the steps. A load reads through s.ops, blanks the rows,
 * then adds header, car picture, judgements and brakes, so later steps can override the targets
 * the rows start with. The follow-up's load relies on its opening having read the interval rows,
 * and marks the vehicle loaded only at its end. Saving and printing take their data from the same
 * snapshot, and sheets are built only once the save has stored.
 */
#include "service/older/vintra_commands.h"

#include "lmstool/code_list.h"
#include "print/item_marks.h"
#include "print/marks.h"
#include "service/screens/afm_logic.h"
#include "service/screens/skr_load.h"
#include "settings/prtinit_settings.h"
#include "store/db_error.h"
#include "vehicle/vehicle_id.h"

namespace lm::service
{

namespace
{

// The stage a visit stands in: pre-inspection once it has a pre-inspection verdict, else completion.
int stageOf(int32_t progress)
{
    // Gives 1 while neither verdict bit is set and 0 once either is. The save uses the number to
    // choose which pair of verdict bits to replace: 0xC0000000 for 1, 0x30000000 for 0.
    return (uint32_t(progress) & (print::prog1::PrePassed | print::prog1::PreFailed)) == 0 ? 1 : 0;
}

// The grid's rows laid out afresh: the part names, every row a target (the screens of all vehicles: a
// named part, and once service data was saved one not stored as outside the schedule).
void initRows(VintraSnapshot& s, bool keepStored)
{
    const int32_t bits = s.ops->index().進捗状況1;
    const bool saved = (uint32_t(bits) & (print::prog1::DiagPrinted | print::prog1::DiagEntered)) != 0;
    VintraGrid& g = s.grid;
    for (int r = 0; r < g.data.size(); ++r) {
        for (QVariant& c : g.data[r])
            c = QString();
        const QString& name = s.engine.PartNames[size_t(r)];
        g.data[r][2] = name;
        bool target = true;
        // A save writes state 255 for each row that is not a target, so this brings the earlier
        // choice back. Before the first save the state is ignored: a named part at 255 starts as 1
        // without the saved bits and as 0 with them.
        if (s.variant.family == VintraFamily::AllVehicles)
            target = !name.isEmpty() && (!keepStored || !saved || s.ops->state(r) != 255);
        g.data[r][0] = target ? 1 : 0;
        // Cleared with the cells so that no check of the vehicle shown before stays on the row.
        g.savedCheckDate[r] = QDate();
        g.savedCheckKm[r] = 0;
    }
}

// The header band, and the mileage it derives: the total gives the averages, a stored annual average
// then replaces the derived one.
void takeHeader(VintraSnapshot& s)
{
    // A schedule screen passes true, while a follow-up passes whether the vehicle still has an
    // index row.
    const VintraHeader h = s.ops->header(s.variant.followUp ? s.ops->inShop() : true);
    s.header = h;
    // Without an order to show, s.order keeps what it held.
    if (h.orderShown)
        s.order = {true, h.orderCaption};
    s.mileage = VintraMileage{};
    s.mileage.field[0] = h.totalKm;
    // The total has to go first: run after the annual figure, its derivation would replace the
    // stored average.
    Vintra_MileageChanged(s, 0);
    if (h.annualKm) {
        s.mileage.field[1] = *h.annualKm;
        Vintra_MileageChanged(s, 1);
    }
}

// The car picture's items and marks of the service-feature screens. False after the message when its item
// table cannot be read: the picture cannot be shown without it.
bool takeDiagram(VintraSnapshot& s)
{
    if (!s.serviceFeature())
        return true;
    std::array<print::SkrExtraItem, 3> extras;
    const KensaRec& k = s.ops->kensa();
    // Once the maintenance results bit is set the marks come from the results, before that from
    // the visual check at reception.
    const bool results = (uint32_t(s.ops->index().進捗状況1) & print::prog1::MaintResults) != 0;
    try {
        print::Skr_LoadMarkTable(s.ops->vehicle(), k, results ? k.整備結果 : k.入検目視, s.items, extras);
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(s.variant.caption);
        // Both loads close the screen on this false.
        return false;
    }
    QStringList marks;
    for (const print::SkrMarkItem& it : s.items)
        marks << it.mark;
    s.label0 = {};
    s.ops->partLabels(s.grid, marks, s.label0, s.label1);
    return true;
}

int bodyShapeNo(const VintraSnapshot& s)
{
    // A shape code the lookup does not know counts as 0.
    return BodyKind_Lookup(s.ops->model().形状コード).value_or(0);
}

void takeBrakes(VintraSnapshot& s)
{
    VintraOps& o = *s.ops;
    // The marks are kept in the engine because the save takes them from there; for one of the two
    // record types they decide whether pad or lining thickness goes into the visit.
    s.engine.PadMark = print::Get_ItemMark(QStringLiteral("パッド"), o.index(), o.vehicle(), o.kensa());
    s.engine.LiningMark =
        print::Get_ItemMark(QStringLiteral("ライニング"), o.index(), o.vehicle(), o.kensa());
    o.brakeSetup(s.grid, s.brakes);
    s.usageHint = Vintra_UsageHint();
}

// What both screens lay out once the records are read, after the heading and the rows. False when the car
// picture cannot be shown.
bool layOut(VintraSnapshot& s, bool scheduleScreen)
{
    // The caller must have set s.stage and laid out the rows: the judgements take the stage, and
    // the picture and brake steps work on the grid.
    takeHeader(s);
    if (!takeDiagram(s))
        return false;
    s.judges = s.ops->judges(scheduleScreen, bodyShapeNo(s), s.stage, s.wear);
    takeBrakes(s);
    return true;
}

// The shown vehicle emptied before another is read.
void clearVehicle(VintraSnapshot& s)
{
    VintraHeader cleared;
    // The staff entry outlives the change of vehicle; everything else in the header starts empty.
    cleared.staff = s.header.staff;
    s.header = cleared;
    s.wear = VintraWear{};
    s.mileage = VintraMileage{};
    // Saves and sheets read the mileage from the engine, so clearing s.mileage alone would leave
    // the last vehicle's figures in them.
    s.engine.TotalKm = s.engine.AnnualKm = s.engine.MonthlyKm = 0;
    s.monthsShown = false;
    s.grid.resize(s.engine.PartRowCount);
    // Stays false until Vintra_StartStyle raises it, so a refused or unreadable vehicle shows no
    // computed rows.
    s.gridShown = false;
}

// Holds what the sheets have in common; the caller adds layout, offsets and the content of its
// body.
VintraSheet sheetBase(const VintraSnapshot& s, VintraSheet::Body body)
{
    VintraSheet sheet;
    sheet.body = body;
    sheet.carIdDisp = s.carId;
    sheet.totalKm = s.engine.TotalKm;
    sheet.annualKm = s.engine.AnnualKm;
    sheet.customer = s.ops->customer();
    sheet.vehicle = s.ops->vehicle();
    sheet.model = s.ops->model();
    sheet.judges = Vintra_JudgeTexts(s.judges);
    sheet.inCharge = s.header.staff;
    sheet.step = s.grid.years;
    return sheet;
}

} // namespace

ScreenOutcome<> VintraLoad_Open(VintraSnapshot& s)
{
    int last = 0;
    if (!s.engine.IntervalMaster_Count(s.grid, last, s.printShown))
        return ScreenOutcome<>::close();
    // Kept for the print run, which passes it on when it collects the parts of a schedule sheet.
    s.lastIndex = last;
    s.grid.resize(s.engine.PartRowCount);
    return ScreenOutcome<>::stay();
}

ScreenOutcome<> VintraLoad_Schedule(VintraSnapshot& s, const QString& carId)
{
    s.carId = carId;
    s.ops->carId() = carId;
    // The id is set before the read, which finds its records by it. The interval table is not
    // tried when the records fail.
    if (!s.ops->scheduleRead() || !s.engine.IntervalMaster_Load())
        return ScreenOutcome<>::close();
    s.grid.resize(s.engine.PartRowCount);
    Vintra_ShowHead(s);
    initRows(s, true);
    const int32_t bits = s.ops->index().進捗状況1;
    // Without a new judgement the save gets 0 bits and leaves the stored verdict alone.
    s.judgeBits.reset();
    s.stage = stageOf(bits);
    // A vehicle the board gave no display text for falls back to its id.
    const QString display = s.boardPlate.value_or(carId);
    // Old-style plates show the class number first, as the board's display text has it.
    s.plate.text = Vintra_PlateOf(s.ops->vehicle().旧ナンバープレート && !display.isEmpty() ? display : carId,
                                  RegNo_Convert(carId, 1));
    if (!layOut(s, true))
        return ScreenOutcome<>::close();
    return ScreenOutcome<>::stay();
}

ScreenOutcome<> VintraLoad_FollowOpen(VintraSnapshot& s)
{
    // These two flags keep the save and print buttons idle until a vehicle has been loaded.
    s.vehicleLoaded = false;
    s.reloadNeeded = true;
    if (!s.engine.IntervalMaster_Load())
        return ScreenOutcome<>::close();
    s.grid.resize(s.engine.PartRowCount);
    return ScreenOutcome<>::stay();
}

ScreenOutcome<> VintraLoad_Follow(VintraSnapshot& s, const std::function<void()>& shown)
{
    s.reloadNeeded = false;
    // Dropped before anything can fail, so each early return below leaves a screen that cannot
    // save.
    s.vehicleLoaded = false;
    clearVehicle(s);
    if (shown)
        shown();
    s.ops->reset();
    // Set after the reset, so the id stands whatever the reset clears.
    s.ops->carId() = s.carId;
    if (!s.ops->followRead())
        return ScreenOutcome<>::stay();
    // A vehicle without an index row has its progress bits taken from the customer row.
    const int32_t flags = s.ops->inShop() ? s.ops->index().進捗状況1 : s.ops->customer().進捗状況1;
    s.stage = stageOf(flags);
    if (!Vintra_FollowUpAllowed(s.variant.family, uint32_t(flags)))
        return ScreenOutcome<>::stay();
    Vintra_ShowHead(s);
    // The rows are laid out before the brake and picture rules set their targets.
    s.ops->index().進捗状況1 = flags;
    // The rows and the picture read their progress bits from the index row, which is why the
    // flags, possibly the customer's, were copied there first.
    initRows(s, true);
    if (!layOut(s, false))
        return ScreenOutcome<>::close();
    // The style is marked before the vehicle counts as loaded: its rows are computed once the mileage
    // has been confirmed.
    Vintra_StartStyle(s, flags);
    if (shown)
        shown();
    Vintra_TellPreviousMileage();
    // Comes last, so the buttons do not act on this vehicle while the notice is still open.
    s.vehicleLoaded = true;
    return ScreenOutcome<>::stay();
}

std::array<QString, 4> Vintra_PlateOf(const QString& display, const QString& stored)
{
    bool classFirst = false;
    return Plate_Boxes(display, stored, classFirst);
}

void Vintra_StartStyle(VintraSnapshot& s, int32_t progress)
{
    const bool stored = (uint32_t(progress) & (print::prog1::DiagPrinted | print::prog1::DiagEntered)) != 0;
    // Without either diagnosis bit no style has been saved, and 1 is taken instead of asking the
    // service row.
    s.engine.DriveCond = stored ? s.ops->drivingStyle() : 1;
    s.gridShown = true;
    Vintra_SelectStyle(s, s.engine.DriveCond, Vintra_RowSetter(s));
}

VintraSave Vintra_SaveOf(const VintraSnapshot& s, bool printMode)
{
    VintraSave v;
    v.printMode = printMode;
    v.followUp = s.variant.followUp;
    // No judgement becomes 0, which the save takes as leaving the verdict bits unchanged.
    v.judgeBits = s.judgeBits.value_or(0);
    v.stage = s.stage;
    v.driveCond = s.engine.DriveCond;
    v.annualKm = s.engine.AnnualKm;
    v.totalKm = s.engine.TotalKm;
    v.years = s.grid.years;
    v.usageMode = s.engine.settings().usageMode;
    // One flag per row, in row order, since the save matches them to the service row's slots by
    // position. A false clears that slot's dates and mileage and stores 255.
    for (int r = 0; r < s.grid.data.size(); ++r)
        v.targets << (s.grid.data[r][0].toInt() == 1);
    v.wear = s.wear;
    v.padMark = s.engine.PadMark;
    v.liningMark = s.engine.LiningMark;
    v.staff = s.header.staff;
    v.today = s.engine.today();
    return v;
}

QVector<VintraSheetAsk> Vintra_SheetAsks(const VintraSnapshot& s)
{
    QVector<VintraSheetAsk> asks;
    if (s.serviceFeature()) {
        VintraSheet d = sheetBase(s, VintraSheet::Diagnosis1);
        d.layout = QStringLiteral("愛車診断(診断)");
        d.offsetX = 17;
        d.offsetY = 16;
        // The three lists grow together, so one index names the same item in each.
        for (const print::SkrMarkItem& it : s.items) {
            d.itemNames << it.name;
            d.firstMarks << it.mark;
            d.secondMarks << it.spare;
        }
        for (int i = 0; i < 8; ++i) {
            d.wear[size_t(i)] = s.wear.value[size_t(i)];
            d.wearText[size_t(i)] = s.wearText[size_t(i)];
        }
        asks << VintraSheetAsk{QStringLiteral("愛車診断書(F-7101)を印字します。"),
                               QStringLiteral("愛車診断書印字確認"), d};
        VintraSheet sch = sheetBase(s, VintraSheet::Schedule1);
        sch.layout = QStringLiteral("愛車診断(整備)");
        sch.offsetX = 19;
        sch.offsetY = 18;
        sch.parts = s.ops->sheetParts(s.grid, s.lastIndex);
        asks << VintraSheetAsk{QStringLiteral("整備スケジュール(F-7102)を印字します。"),
                               QStringLiteral("整備スケジュール印字確認"), sch};
    } else {
        VintraSheet sch = sheetBase(s, VintraSheet::Schedule2);
        const auto& prt = settings::prtIni();
        // A nonzero setting forces the fixed layout; at 0 the configured diagnosis layout is used.
        sch.layout = prt.HyojunYoshiki() != 0 ? QStringLiteral("愛車診断(整備)") : prt.DiagnosisLayout();
        sch.offsetX = 17;
        sch.offsetY = 16;
        sch.parts = s.ops->sheetParts(s.grid, s.lastIndex);
        asks << VintraSheetAsk{QStringLiteral("愛車診断書を印字します。"),
                               QStringLiteral("愛車診断書印字確認"), sch};
    }
    return asks;
}

ScreenOutcome<> VintraCmd_Click(VintraSnapshot& s, int index, const VintraPorts& ports,
                                const std::function<void()>& shown)
{
    // Handled before the guards, so closing works before activation and with no vehicle loaded.
    if (index == 1)
        return ScreenOutcome<>::close();
    if (s.firstActivate)
        return ScreenOutcome<>::stay();
    if (s.variant.followUp && !Vintra_VehicleReady(s.vehicleLoaded, s.reloadNeeded))
        return ScreenOutcome<>::stay();
    if (index == 0) {
        const VintraSaveOutcome out =
            VintraFlow_Save(Vintra_SaveOf(s, false), s.variant.family, s.variant.writeTitle, *s.ops);
        // A failed save passes on its own outcome, which may keep the screen open.
        return out.stored ? ScreenOutcome<>::close() : out.outcome;
    }
    if (index != 2 || !s.printShown)
        return ScreenOutcome<>::stay();
    if (s.variant.family == VintraFamily::AllVehicles) {
        // Every row is computed before the save: the rows below the first screenful, then the first.
        const VintraEngine::DataSet rowSet = Vintra_RowSetter(s);
        // Scrolls to row 10 or to the last full window, whichever is nearer the top, and never
        // below 0. If the window had 12 lines, 15 rows would give 3 and 30 rows would give 10.
        Vintra_ScrollRows(s, std::min<int>(10, std::max<int>(0, int(s.grid.data.size()) - VintraLines)),
                          rowSet);
        Vintra_ScrollRows(s, 0, rowSet);
        if (shown)
            shown();
    }
    // Saved in print mode, where a schedule screen with usageMode 1 works out the states of its
    // target rows anew from their dates, if they stand at 5 or below.
    const VintraSaveOutcome out =
        VintraFlow_Save(Vintra_SaveOf(s, true), s.variant.family, s.variant.writeTitle, *s.ops);
    if (!out.stored)
        return out.outcome;
    // True on the schedule screens, and on a follow-up while the vehicle has an index row.
    const bool marks = !s.variant.followUp || s.ops->inShop();
    return VintraFlow_Print(Vintra_SheetAsks(s), marks, s.carId, ports);
}

} // namespace lm::service
