/*
 * Works out in how many months each part of a vehicle falls due for replacement, and turns that
 * into grid rows, meters, states and inspection verdicts. IntervalMaster_Take fills the interval
 * table and the role rows, and Mileage_Change and DriveCond_Select supply the distances and the
 * driving condition; dueMonths reads all of these, so they have to be set before a row is
 * calculated. The months a row recalculation returns are the input of the matching Meter_Set.
 * Clicks and the popup change the service record, then hand the row to a callback. Public methods
 * ending in 1 or 2 mostly forward to one shared template, once per record type.
 */
#include "service/older/vintra_engine.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/job_db.h"
#include "store/stage_verdict.h"
#include "vehicle/vehicle_id.h"

#include <algorithm>
#include <cmath>

namespace lm::service
{

namespace
{

const QString kErrTitle = QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ");
// The full-width slash marks a brake type the vehicle lacks. PadMark and LiningMark are compared
// with it exactly, so a half-width slash there would count as fitted.
const QString kNotFitted = QStringLiteral("／");

// Two forms mean "no date": an invalid value and the DAO zero date. The time of day is ignored, so
// a zero date carrying a time still counts as empty.
bool isZeroDate(const QDateTime& d)
{
    return !d.isValid() || d.date() == dao::zeroDate().date();
}

// The previous-measurement member of the record at the position of a wear input.
float& prevWear(Service7y0Rec& r, int input)
{
    // The order must match the array in Judge_Set1: one input number selects both the current
    // value in VintraWear and the previous value here. There is no bounds check, so the -1 of
    // wearInput must be filtered out before the call.
    float* m[] = {&r.前回タイヤ残溝FL,           &r.前回タイヤ残溝FR,           &r.前回タイヤ残溝RL,
                  &r.前回タイヤ残溝RR,           &r.前回パッドライニング残厚FL, &r.前回パッドライニング残厚FR,
                  &r.前回パッドライニング残厚RL, &r.前回パッドライニング残厚RR};
    return *m[input];
}
float& prevWear(AftMenteRec& r, int input)
{
    // Six inputs, in the order Judge_Set2 fills them: tyre front and rear, pad front and rear,
    // lining front and rear.
    float* m[] = {&r.前回タイヤ残溝F, &r.前回タイヤ残溝R,     &r.前回パッド残厚F,
                  &r.前回パッド残厚R, &r.前回ライニング残厚F, &r.前回ライニング残厚R};
    return *m[input];
}
float prevWearOf(const Service7y0Rec& r, int input)
{
    // The cast lets reading share the lookup of the writable version; the value is returned as a
    // copy and the record is not changed.
    return prevWear(const_cast<Service7y0Rec&>(r), input);
}
float prevWearOf(const AftMenteRec& r, int input)
{
    return prevWear(const_cast<AftMenteRec&>(r), input);
}

// The smaller of two inputs (the first on ties).
int smaller(const VintraWear& w, int a, int b)
{
    return w.value[size_t(a)] <= w.value[size_t(b)] ? a : b;
}

// State 1 has no case of its own and gets the red of the default, as does any value outside 0-8.
qint32 stateColor(int state)
{
    switch (state) {
    case 0:
        return kVintraBlue;
    case 2:
        return kVintraSilver;
    case 3:
    case 5:
        return kVintraYellow;
    case 4:
        return kVintraOrange;
    case 6:
    case 7:
    case 8:
        return kVintraGreen;
    default:
        return kVintraRed;
    }
}

// Takes the number of part slots from the record's own array type, so the bounds checks of the
// shared templates follow whichever record they are compiled for.
template <class Rec> constexpr int slotsOf()
{
    return int(std::tuple_size_v<decltype(Rec::交換状態)>);
}

// For these engine kinds the plug row is not a target. With smokeMeter 0 the exhaust gas cell is
// also read from the other result word and cannot be toggled.
bool smokeEngine(int engineKind)
{
    return engineKind == 3 || engineKind == 4 || engineKind == 8 || (engineKind >= 10 && engineKind <= 12);
}

// Extracts one two-bit code. With word 0x24, shift 2 gives 9 & 3 = 1 (pass) and shift 4 gives 2
// (fail).
int bits(int32_t word, int shift)
{
    return int((uint32_t(word) >> shift) & 3u);
}

// The back colour is more than decoration: Judge_Toggle reads it to find the next verdict, so the
// colours for pass, caution and nothing must stay distinct. An unknown caption becomes an empty
// grey cell.
VintraJudge judgeLook(const QString& caption)
{
    if (caption == QStringLiteral("不合格"))
        return {caption, 0x0000FF, kVintraWhite};
    if (caption == QStringLiteral("合格"))
        return {caption, kVintraCyan, 0};
    if (caption == QStringLiteral("注意"))
        return {caption, kVintraYellow, 0};
    return {QString(), kVintraGrey, 0};
}

// pass 1 / fail 2 / none 0, with caution when the in-house bits fail.
QString verdict(int safety, bool caution)
{
    // A safety failure is tested first, so caution can only weaken a pass. Codes 0 and 3 both give
    // an empty text, meaning not judged.
    if (safety == 2)
        return QStringLiteral("不合格");
    if (safety == 1)
        return caution ? QStringLiteral("注意") : QStringLiteral("合格");
    return QString();
}

} // namespace

QString Vintra_UsageHint()
{
    return QStringLiteral(
        "日付/距離をＷクリックすると変更できます。予定日を変更すると予測機能は働きません。\r\n"
        "後日/今回の切換や変更した予定日を元に戻す場合は部品名称をＷクリックして下さい。");
}

// A snapshot: the engine calculates from the copy it was given, so a later change of the settings
// takes effect through a new snapshot. The order number settings are the exception, as header()
// reads them directly.
VintraSettings VintraSettings::current()
{
    VintraSettings s;
    const auto& prt = settings::prtIni();
    const auto& sys = settings::sysIni();
    s.sindanLimit = prt.SindanLimit();
    s.usageMode = prt.UsageMode();
    s.ownCriteria = sys.OwnCriteriaJudge();
    s.smokeMeter = settings::mesIni(0).SmokeTester;
    s.tyreNew = sys.TyreNew();
    s.tyreLimit = sys.TyreLimit();
    s.padNew = sys.PadNew();
    s.padLimit = sys.PadLimit();
    s.liningNew = sys.LiningNew();
    s.liningLimit = sys.LiningLimit();
    return s;
}

// Drops the old contents of the rows. The four vectors must keep one length, because commit and
// click check a row against data alone and then index the others with it. The meter range uses the
// years set at this moment; Schedule_Head sets it again.
void VintraGrid::resize(int rows)
{
    data = QVector<std::array<QVariant, VintraCols>>(rows);
    savedCheckDate = QVector<QDate>(rows);
    savedCheckKm = QVector<int32_t>(rows, 0);
    meters = QVector<VintraMeter>(rows, VintraMeter{0, years * 12, kVintraRed});
}

// The texts leave in another order than the cells: brake, headlight, side slip, speedometer,
// exhaust gas, horn.
std::array<QString, 6> Vintra_JudgeTexts(const VintraJudges& j)
{
    return {j[0].caption, j[3].caption, j[2].caption, j[1].caption, j[4].caption, j[5].caption};
}

// Counts calendar months and ignores the day: 31 January to 1 February is 1, 1 to 31 January is 0.
// The result is negative when `to` lies in an earlier month. An invalid date has no usable year,
// so callers put today in its place.
int Vintra_MonthDiff(const QDate& from, const QDate& to)
{
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

// Counterpart of Vintra_Stored: the zero date of the database becomes an invalid QDate, and back
// again, so the calculations can simply test isValid().
QDate Vintra_Date(const QDateTime& stored)
{
    return isZeroDate(stored) ? QDate() : stored.date();
}

QDateTime Vintra_Stored(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : dao::zeroDate();
}

VintraEngine::VintraEngine(VintraFamily family, VintraSettings settings, QDate today)
    : family_(family), settings_(settings), today_(today)
{
}

// Counting and loading both ask here, so the row count and the rows come from the same table.
QString VintraEngine::table() const
{
    return settings_.sindanLimit == 0 ? TermCustomTable : TermTable;
}

int VintraEngine::storedRows() const
{
    return family_ == VintraFamily::ServiceFeature ? Service7y0Parts : AftMenteParts;
}

// ---- replacement intervals ----------------------------------------------------------------------------

bool VintraEngine::IntervalMaster_Count(VintraGrid& grid, int& lastIndex, bool& printShown)
{
    // Cleared before any check, so a failed count leaves no intervals of an earlier table behind.
    // A part without interval and wear figure is then due in 0 months.
    IntervalTable = {};
    grid.firstRow = 0;
    grid.lastRow = 13;
    grid.topRow = 0;
    // A usage mode outside 0-2 ends the call without a message. Mode 2 works but hides printing.
    if (settings_.usageMode < 0 || settings_.usageMode > 2)
        return false;
    printShown = settings_.usageMode != 2;
    try {
        auto db = dao::Database::open(JobDb_Path(dbname::OlderFamily), true);
        dao::Recordset rs =
            db->openQuery(QStringLiteral("SELECT COUNT(*) FROM ") + db->qualified(table()), {});
        const int count = rs.value(0).toInt();
        db->close();
        // An empty table counts as a failure; otherwise lastIndex would become -1.
        if (count <= 0)
            return false;
        lastIndex = count - 1;
        PartRowCount = count;
    } catch (const dao::DaoError&) {
        // Silent here, whereas IntervalMaster_Load reports a database error to the user.
        return false;
    }
    return true;
}

// The rows are read in rowid order because the position is the part's identity: the role rows and
// the arrays of the service record are indexed by it. Another order would attach stored schedules
// to the wrong parts.
bool VintraEngine::IntervalMaster_Load()
{
    QVector<TermRow> rows;
    try {
        auto db = dao::Database::open(JobDb_Path(dbname::OlderFamily), true);
        QStringList cols{QStringLiteral("部品名")};
        for (int i = 0; i < TermIntervals; ++i)
            cols << Term_ColumnName(i);
        dao::Recordset rs = db->openQuery(QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
                                              QStringLiteral(" FROM ") + db->qualified(table()) +
                                              QStringLiteral(" ORDER BY rowid"),
                                          {});
        // One empty or non-numeric cell clears the flag for the rest of the read. The zeros stored
        // from then on are never used, since the whole table is refused below.
        bool numeric = true;
        for (; !rs.eof(); rs.moveNext()) {
            TermRow r;
            r.部品名 = rs.value(0).isNull() ? QString() : rs.value(0).toString();
            for (int i = 0; i < TermIntervals; ++i) {
                const QVariant v = rs.value(1 + i);
                numeric = numeric && !v.isNull() && vb::IsNumeric(v);
                r.intervals[size_t(i)] = numeric ? vb::CLng(v) : 0;
            }
            rows << r;
        }
        db->close();
        if (!numeric || rows.isEmpty()) {
            Err_Raise(DbTableError, dbname::OlderFamily, table());
            DbError_Report(QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽｴﾗｰ【LM7y0データの") + table() + QStringLiteral("】"));
            return false;
        }
    } catch (const dao::DaoError& e) {
        Err_FromDao(e, dbname::OlderFamily);
        DbError_Report(QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽｴﾗｰ【LM7y0データの") + table() + QStringLiteral("】"));
        return false;
    }
    return IntervalMaster_Take(rows);
}

// Takes rows already in memory, without touching the database. Role -1 means the table has no such
// row, and the roles are reset first because the search below takes a row only while its role is
// still -1.
bool VintraEngine::IntervalMaster_Take(const QVector<TermRow>& rows)
{
    for (int* role : {&PadRowAll, &PadRowFront, &PadRowRear, &LiningRowAll, &LiningRowFront, &LiningRowRear,
                      &TyreRowAll, &TyreRowFront, &TyreRowRear, &PlugRow})
        *role = -1;
    // The service record keeps a fixed number of parts: a longer table would show rows whose schedule
    // is never stored, so it is refused before anything is shown.
    if (rows.size() > storedRows()) {
        ErrState& err = currentError();
        // The number is 0 because no database error occurred; the description carries the limit
        // and the number of rows found.
        err.number = 0;
        err.source = dbname::OlderFamily;
        err.description = QStringLiteral("[") + table() + QStringLiteral("]の部品は") +
                          QString::number(storedRows()) + QStringLiteral("行までです｡(") +
                          QString::number(rows.size()) + QStringLiteral("行あります)");
        DbError_Report(QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽｴﾗｰ【LM7y0データの") + table() + QStringLiteral("】"));
        return false;
    }
    PartNames = {};
    PartRowCount = int(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QString& name = rows[r].部品名;
        PartNames[size_t(r)] = name;
        // The first matching row wins. A name with 前 or 後 takes the front or rear role; the role
        // for both axles goes to a name with neither, and only while no front or rear row has been
        // found. "タイヤ(前)" followed by "タイヤ(後)" thus leaves TyreRowAll at -1, while a single "タイヤ"
        // sets it.
        const auto side = [&](int& all, int& front, int& rear) {
            if (name.contains(u'前') && front == -1)
                front = r;
            if (name.contains(u'後') && rear == -1)
                rear = r;
            if (all == -1 && front == -1 && rear == -1)
                all = r;
        };
        if (!name.isEmpty()) {
            // The groups do not exclude each other: a name holding both a pad word and a lining
            // word gets a role in both. The wear calculation then treats the row as a pad, because
            // it tests pads first.
            if (name.contains(QStringLiteral("パッド")) || name.contains(QStringLiteral("ディスク")))
                side(PadRowAll, PadRowFront, PadRowRear);
            if (name.contains(QStringLiteral("ライニング")) || name.contains(QStringLiteral("シュー")))
                side(LiningRowAll, LiningRowFront, LiningRowRear);
            if (name.contains(QStringLiteral("タイヤ")))
                side(TyreRowAll, TyreRowFront, TyreRowRear);
            if (name.contains(QStringLiteral("プラグ")) && PlugRow == -1)
                PlugRow = r;
        }
        for (int c = 0; c < TermIntervals; ++c)
            IntervalTable[size_t(r)][size_t(c)] = rows[r].intervals[size_t(c)];
    }
    return true;
}

// ---- grid rows, states and meters -----------------------------------------------------------------------

VintraEngine::Head VintraEngine::Schedule_Head(VintraGrid& grid, int recordBookKind,
                                               const QString& caption) const
{
    // The years set here decide the meter length, the month headings and the limit between states
    // 0 and 2, so this belongs before the rows are recalculated.
    grid.years = recordBookKind == 0 ? 2 : 1;
    Head h;
    const QString base = QStringLiteral("整備ｽｹｼﾞｭｰﾙ");
    // The years are added only to the bare base caption. A caption that already carries them, or a
    // different one, is returned as it is, so a repeated call does not add them twice.
    h.caption = caption == base
                    ? base + QStringLiteral(" (") + QString::number(grid.years) + QStringLiteral("年)")
                    : caption;
    // Thirteen headings span the whole period including both ends. With 2 years the step is 2
    // months: starting in April they read 4, 6, 8 and so on, and the last is April again.
    for (int k = 0; k < 13; ++k)
        h.months[size_t(k)] = today_.addMonths(grid.years * k).month();
    for (VintraMeter& m : grid.meters) {
        m.max = grid.years * 12;
        m.value = 0;
    }
    return h;
}

// Brings one row up to date and returns the months to its replacement, which meterSet needs next.
// States 3-5 keep their state but get a new due date, states 6-8 keep the due date entered by
// hand, and any other value has both date and state computed.
template <class Rec> int VintraEngine::rowRecalc(VintraGrid& g, int row, Rec& rec, const VintraWear& w) const
{
    // A row outside the record or the grid returns 0 and changes nothing.
    if (row < 0 || row >= slotsOf<Rec>() || row >= g.data.size())
        return 0;
    // A missing check date or distance is filled with today and the current total, in the record
    // itself and not just on the grid. This must come before dueMonths, which measures elapsed
    // time and distance from these two values.
    if (isZeroDate(rec.前回点検日[size_t(row)]))
        rec.前回点検日[size_t(row)] = Vintra_Stored(today_);
    g.data[row][3] = rec.前回点検日[size_t(row)].date();
    if (rec.前回点検距離[size_t(row)] == 0)
        rec.前回点検距離[size_t(row)] = TotalKm;
    g.data[row][4] = rec.前回点検距離[size_t(row)];
    uint8_t& state = rec.交換状態[size_t(row)];
    int m = 0;
    if (state >= 3 && state <= 5) {
        m = dueMonths(row, rec, w);
        rec.交換予定日[size_t(row)] = Vintra_Stored(today_.addMonths(m));
    } else if (state >= 6 && state <= 8) {
        // A missing due date counts as today and gives 0. A due date in an earlier month gives a
        // negative number, which meterSet shows as an empty meter.
        m = Vintra_MonthDiff(today_, Vintra_Date(rec.交換予定日[size_t(row)]).isValid()
                                         ? rec.交換予定日[size_t(row)].date()
                                         : today_);
    } else {
        m = dueMonths(row, rec, w);
        rec.交換予定日[size_t(row)] = Vintra_Stored(today_.addMonths(m));
        // With a 1-year grid, 12 months or more gives state 0 (beyond the grid), 0 months gives 1
        // (due now) and 5 months gives 2 (due within the grid). The 255 set by a double-click also
        // ends up here.
        state = m >= g.years * 12 ? 0 : m < 1 ? 1 : 2;
    }
    return m;
}

int VintraEngine::Row_Recalc1(VintraGrid& grid, int row, Service7y0Rec& rec, const VintraWear& wear) const
{
    return rowRecalc(grid, row, rec, wear);
}
int VintraEngine::Row_Recalc2(VintraGrid& grid, int row, AftMenteRec& rec, const VintraWear& wear) const
{
    return rowRecalc(grid, row, rec, wear);
}

// Expects the months returned by the recalculation of the same row, after that call has stored the
// due date and the state in the record.
template <class Rec> void VintraEngine::meterSet(VintraGrid& g, int row, int months, const Rec& rec) const
{
    if (row < 0 || row >= slotsOf<Rec>() || row >= g.data.size())
        return;
    const QDate next = Vintra_Date(rec.交換予定日[size_t(row)]);
    // Without a due date the cell gets an empty string, which the popup later recognises as no
    // date by its type.
    g.data[row][5] = next.isValid() ? QVariant(next) : QVariant(QString());
    VintraMeter& m = g.meters[row];
    m.max = g.years * 12;
    // Keeps the bar between 0 and its length: on a 24-month grid, 30 months shows 24 and -3 shows
    // 0.
    m.value = months >= m.max ? m.max : months > 0 ? months : 0;
    // A due date before today is red whatever the state, even for a date set by hand that would
    // otherwise be green. Today itself is not yet late.
    m.color = next.isValid() && next < today_ ? kVintraRed : stateColor(rec.交換状態[size_t(row)]);
}

void VintraEngine::Meter_Set1(VintraGrid& grid, int row, int months, const Service7y0Rec& rec) const
{
    meterSet(grid, row, months, rec);
}
void VintraEngine::Meter_Set2(VintraGrid& grid, int row, int months, const AftMenteRec& rec) const
{
    meterSet(grid, row, months, rec);
}

// ---- months to the next replacement ---------------------------------------------------------------------

bool VintraEngine::isTyre(int row) const
{
    // The test for row >= 0 matters because an unassigned role is -1: without it, row -1 would
    // pass as a tyre whenever one of the roles is missing. The two tests below rely on the same
    // guard.
    return row >= 0 && (row == TyreRowAll || row == TyreRowFront || row == TyreRowRear);
}
bool VintraEngine::isPad(int row) const
{
    return row >= 0 && (row == PadRowAll || row == PadRowFront || row == PadRowRear);
}
bool VintraEngine::isLining(int row) const
{
    return row >= 0 && (row == LiningRowAll || row == LiningRowFront || row == LiningRowRear);
}

int VintraEngine::Wheel_MostWorn(const VintraWear& wear, int first)
{
    int best = first;
    for (int i = first + 1; i <= first + 3; ++i)
        if (wear.value[size_t(best)] > wear.value[size_t(i)])
            best = i;
    return best;
}

// Chooses the measured value that decides a row, as an index into VintraWear, or -1 for a part
// without wear measurement. For the service-feature family inputs 0-3 are the tyres and 4-7 the
// thickness at the four wheels, shared by pads and linings; the other family has one input per
// axle and kind.
int VintraEngine::wearInput(int row, const VintraWear& w) const
{
    // Both flags are false when the vehicle has pads and linings together. The pad row for both
    // axles then reads the front inputs and the lining row the rear ones.
    const bool padsOnly = LiningMark == kNotFitted && PadMark != kNotFitted;
    const bool liningsOnly = PadMark == kNotFitted && LiningMark != kNotFitted;
    const bool all = family_ == VintraFamily::AllVehicles;
    if (isTyre(row)) {
        if (row == TyreRowAll)
            return all ? smaller(w, 0, 1) : Wheel_MostWorn(w, 0);
        if (row == TyreRowFront)
            return all ? 0 : smaller(w, 0, 1);
        return all ? 1 : smaller(w, 2, 3);
    }
    if (isPad(row)) {
        if (row == PadRowAll) {
            if (all)
                return padsOnly ? smaller(w, 2, 3) : 2;
            return padsOnly ? Wheel_MostWorn(w, 4) : smaller(w, 4, 5);
        }
        if (row == PadRowFront)
            return all ? 2 : smaller(w, 4, 5);
        return all ? 3 : smaller(w, 6, 7);
    }
    if (isLining(row)) {
        if (row == LiningRowAll) {
            if (all)
                return liningsOnly ? smaller(w, 4, 5) : 5;
            return liningsOnly ? Wheel_MostWorn(w, 4) : smaller(w, 6, 7);
        }
        if (row == LiningRowFront)
            return all ? 4 : smaller(w, 4, 5);
        return all ? 5 : smaller(w, 6, 7);
    }
    return -1;
}

// Differs from wearInput in the pad and lining rows that cover both axles: here the most worn of
// both axles is taken whatever the marks say. The popup uses this choice both to show the previous
// value and to store it, so the two stay on the same member.
int VintraEngine::popupInput(int row, const VintraWear& w) const
{
    const bool all = family_ == VintraFamily::AllVehicles;
    if (isTyre(row))
        return wearInput(row, w);
    if (isPad(row) && row == PadRowAll)
        return all ? smaller(w, 2, 3) : Wheel_MostWorn(w, 4);
    // Excluding pads keeps the precedence of wearInput for a row that holds both roles.
    if (!isPad(row) && isLining(row) && row == LiningRowAll)
        return all ? smaller(w, 4, 5) : Wheel_MostWorn(w, 4);
    return wearInput(row, w);
}

// Projects the wear so far onto the remaining tread. With limit 2, previous 6 at 40000 km and
// measured 5 at 50000 km, the rate is 10000 km per unit; the 3 units left last 30000 km, or 30
// months at 1000 km a month.
std::optional<int> VintraEngine::wearMonths(int row, int32_t checkKm, int32_t intervalKm, double measured,
                                            double previous) const
{
    // Starts with the lining figures, so a row that is neither tyre nor pad is taken as a lining.
    // dueMonths calls this for wear rows only.
    double fresh = settings_.liningNew, limit = settings_.liningLimit;
    if (isTyre(row)) {
        fresh = settings_.tyreNew;
        limit = settings_.tyreLimit;
    } else if (isPad(row)) {
        fresh = settings_.padNew;
        limit = settings_.padLimit;
    }
    // The settings are single-precision, as the measured values are.
    const double c = float(measured), p = float(previous), lim = float(limit), nw = float(fresh);
    // At or below the limit the part is due now, whatever distance was driven. Past this line the
    // remaining thickness is positive.
    if (c <= lim)
        return 0;
    double rate = 0;
    // A rate needs both distance driven since the check and a loss of thickness. Without a
    // previous value (0) the second test fails and the interval is used: 30000 km over new 8 less
    // limit 2 gives 5000 km per unit.
    if (checkKm < TotalKm && p > c) {
        rate = vb::CLng(double(TotalKm - checkKm) / (p - c));
    } else {
        // Without an earlier measurement the interval's distance spreads over the whole tread; a new
        // value equal to its limit gives no wear figure at all.
        if (nw - lim == 0)
            return std::nullopt;
        rate = vb::CLng(intervalKm / (nw - lim));
    }
    const int32_t remaining = vb::CLng((c - lim) * rate);
    // dueMonths has already ruled out a MonthlyKm of zero or less, so this division needs no test
    // of its own.
    return vb::CLng(double(remaining) / MonthlyKm);
}

// A wear figure decides alone when there is one. Otherwise the time interval and the distance
// interval are both turned into months and the earlier one counts.
template <class Rec> int VintraEngine::dueMonths(int row, const Rec& rec, const VintraWear& w) const
{
    // Protects the table index and the division by MonthlyKm. The 0 returned here reads as due now
    // in a row whose state is computed.
    if (DriveCond < 0 || DriveCond > 2 || MonthlyKm <= 0 || row < 0 || row >= VintraMaxRows)
        return 0;
    // The intervals lie in pairs of months and distance, one pair per driving condition: condition
    // 1 uses columns 2 and 3.
    const int32_t months = IntervalTable[size_t(row)][size_t(2 * DriveCond)];
    const int32_t km = IntervalTable[size_t(row)][size_t(2 * DriveCond + 1)];
    const QDate check = Vintra_Date(rec.前回点検日[size_t(row)]);
    const int32_t checkKm = rec.前回点検距離[size_t(row)];
    if (isTyre(row) || isPad(row) || isLining(row)) {
        const int input = wearInput(row, w);
        if (const auto m = wearMonths(row, checkKm, km, w.value[size_t(input)], prevWearOf(rec, input)))
            return *m;
    }
    std::optional<int> byTime, byKm;
    if (months > 0) {
        // With an interval of 24 months and a check 10 months ago, 14 are left. An interval
        // already used up gives 0, not a negative number.
        const int elapsed = Vintra_MonthDiff(check.isValid() ? check : today_, today_);
        byTime = months > elapsed ? months - elapsed : 0;
    }
    if (km > 0) {
        // Checked at 30000 km with an interval of 40000 km and a total of 50000 km, 20000 km are
        // left: 20 months at 1000 km a month.
        const int32_t left = checkKm + km - TotalKm;
        byKm = left > 0 ? vb::CLng(double(left) / MonthlyKm) : 0;
    }
    // Taking the smaller one means that whichever limit is reached first decides; 14 months by
    // time and 20 by distance give 14.
    if (byTime && byKm)
        return std::min(*byTime, *byKm);
    // An interval of 0 in the table means that kind of limit does not exist. With neither, the
    // result is 0.
    return byTime ? *byTime : byKm ? *byKm : 0;
}

int VintraEngine::Due_Months1(int row, const Service7y0Rec& rec, const VintraWear& wear) const
{
    return dueMonths(row, rec, wear);
}
int VintraEngine::Due_Months2(int row, const AftMenteRec& rec, const VintraWear& wear) const
{
    return dueMonths(row, rec, wear);
}

// ---- check popup ------------------------------------------------------------------------------------------

template <class Rec>
void VintraEngine::commit(VintraGrid& g, VintraPopup& p, int button, Rec& rec, const VintraWear& w,
                          const DataSet& dataSet) const
{
    // Button 0 takes over the entries; any other button just closes the popup and leaves the
    // record alone. Fields left empty or 0 keep their stored value.
    const int r = p.row;
    const bool inRange = r >= 0 && r < slotsOf<Rec>() && r < g.data.size();
    if (button == 0 && inRange) {
        if (p.checkDate.isValid()) {
            // The old value is put aside only if nothing is saved yet, so after several edits a
            // double-click on a row in state 3 still brings back the first one. The distance below
            // follows the same rule.
            if (!g.savedCheckDate[r].isValid())
                g.savedCheckDate[r] = Vintra_Date(rec.前回点検日[size_t(r)]);
            rec.前回点検日[size_t(r)] = Vintra_Stored(p.checkDate);
        }
        if (p.checkKm != 0) {
            if (g.savedCheckKm[r] == 0)
                g.savedCheckKm[r] = rec.前回点検距離[size_t(r)];
            rec.前回点検距離[size_t(r)] = vb::CLng(p.checkKm);
        }
        // The entry is stored as the previous measurement, belonging to the check date and
        // distance above. wearMonths compares it with the current measurement to get the wear
        // rate.
        if (p.measured != 0) {
            const int input = popupInput(r, w);
            if (input >= 0)
                prevWear(rec, input) = vb::CSng(p.measured);
        }
        // Without the edited flag, confirming a popup that merely shows the calculated date would
        // turn it into a fixed one and stop the prediction.
        if (p.nextDate.isValid() && p.nextDateEdited) {
            rec.交換予定日[size_t(r)] = Vintra_Stored(p.nextDate);
            const int s = Vintra_MonthDiff(today_, p.nextDate);
            // States 6, 7 and 8 are the fixed counterparts of 0, 1 and 2. On a 2-year grid a date
            // 24 months ahead gives 6, one in this month 7 and one 10 months ahead 8.
            rec.交換状態[size_t(r)] = uint8_t(s >= g.years * 12 ? 6 : s < 1 ? 7 : 8);
        }
        p.visible = false;
        p.measured = 0;
        // Called after the record has received the entries, since a recalculation of the row reads
        // them from there.
        if (dataSet)
            dataSet(r);
    }
    p.visible = false;
    g.currentCol = 1;
}

void VintraEngine::EditPrompt_Commit1(VintraGrid& grid, VintraPopup& popup, int button, Service7y0Rec& rec,
                                      const VintraWear& wear, const DataSet& Data_Set1) const
{
    commit(grid, popup, button, rec, wear, Data_Set1);
}
void VintraEngine::EditPrompt_Commit2(VintraGrid& grid, VintraPopup& popup, int button, AftMenteRec& rec,
                                      const VintraWear& wear, const DataSet& Data_Set1) const
{
    commit(grid, popup, button, rec, wear, Data_Set1);
}

// ---- grid double-click ----------------------------------------------------------------------------------

void VintraEngine::setTarget(VintraGrid& g, int row, bool on) const
{
    // Does not check the row; callers do so first.
    g.data[row][0] = on ? 1 : 0;
}

// Column 0 switches a part on or off, column 2 moves its state and columns 3-5 open the popup.
// Apart from column 0, a click needs a part that is switched on and an annual distance. The result
// tells the screen where the focus goes.
template <class Rec>
VintraEngine::ClickFocus VintraEngine::click(VintraGrid& g, int row, int column, Rec& rec, VintraPopup& p,
                                             const VintraWear& w, const DataSet& dataSet) const
{
    if (row < 0 || row >= g.data.size() || row >= slotsOf<Rec>())
        return ClickFocus::None;
    const size_t r = size_t(row);
    if (column == 0) {
        // A row without a part name can never be switched on: it takes the other branch and is
        // cleared again.
        if (g.data[row][0].toInt() == 0 && !PartNames[r].isEmpty()) {
            setTarget(g, row, true);
            if (dataSet)
                dataSet(row);
        } else {
            // Switching a part off erases its schedule from the record too. When it is switched on
            // again, the next recalculation starts from today and the current total.
            setTarget(g, row, false);
            for (int c = 3; c <= 5; ++c)
                g.data[row][c] = QString();
            g.meters[row].value = 0;
            rec.前回点検日[r] = dao::zeroDate();
            rec.交換予定日[r] = dao::zeroDate();
            rec.前回点検距離[r] = 0;
            rec.交換状態[r] = 0;
        }
        g.currentCol = 2;
        return ClickFocus::None;
    }
    if (g.data[row][0].toInt() == 0) {
        Msg_Critical(QStringLiteral("該当しない項目を選択しました！"), kErrTitle);
        return ClickFocus::None;
    }
    if (AnnualKm == 0) {
        Msg_Critical(QStringLiteral("年間の平均走行距離は必ず入力して下さい！"), kErrTitle);
        return ClickFocus::AnnualKm;
    }
    if (column == 2) {
        const uint8_t s = rec.交換状態[r];
        // States 0-2 become 3, with today and the current total as the new check; the old values
        // are put aside first so that the next double-click can undo it.
        if (s <= 2) {
            g.savedCheckDate[row] = Vintra_Date(rec.前回点検日[r]);
            g.savedCheckKm[row] = rec.前回点検距離[r];
            rec.前回点検日[r] = Vintra_Stored(today_);
            rec.前回点検距離[r] = TotalKm;
            rec.交換状態[r] = 3;
        } else if (s == 3) {
            // If no date had been put aside, this stores the zero date, which the next
            // recalculation replaces with today.
            rec.前回点検日[r] = Vintra_Stored(g.savedCheckDate[row]);
            rec.前回点検距離[r] = g.savedCheckKm[row];
            g.savedCheckDate[row] = QDate();
            g.savedCheckKm[row] = 0;
            // State 2 is provisional: the recalculation computes states 0-2 afresh from the months
            // left.
            rec.交換状態[r] = 2;
        } else if (s >= 6 && s <= 8) {
            g.savedCheckDate[row] = QDate();
            g.savedCheckKm[row] = 0;
            // 255 lies outside the states 3-8 that keep their meaning, so the next recalculation
            // drops the date entered by hand and computes date and state again.
            rec.交換状態[r] = 255;
        } else {
            // States 4 and 5 do not react to a double-click on the part name, and the row callback
            // is not run.
            return ClickFocus::None;
        }
        if (dataSet)
            dataSet(row);
        return ClickFocus::None;
    }
    if (column < 3 || column > 5)
        return ClickFocus::None;
    p.loading = true;
    // Starts unedited, so that confirming the popup leaves the due date alone unless it is changed
    // in there.
    p.nextDateEdited = false;
    p.visible = true;
    p.row = row;
    p.partName = g.data[row][2].toString();
    p.question = QStringLiteral("点検した日付と距離は？");
    // The popup starts from what the grid shows; an empty or unreadable cell stays empty.
    const auto dateOf = [](const QVariant& v) {
        // Checks the stored type instead of converting, because a cleared cell holds an empty
        // string.
        return v.metaType().id() == QMetaType::QDate ? v.toDate() : QDate();
    };
    const auto numberOf = [](const QVariant& v) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        // A text cell counts as 0 even if it could be read as a number; commit treats 0 as not
        // entered.
        return ok && v.metaType().id() != QMetaType::QString ? d : 0.0;
    };
    p.checkDate = dateOf(g.data[row][3]);
    p.checkKm = numberOf(g.data[row][4]);
    p.checkKmMax = TotalKm;
    // -1 marks a part without wear measurement: the field is disabled and shows 0, which commit
    // does not store.
    const int input = popupInput(row, w);
    p.measuredEnabled = input >= 0;
    if (isTyre(row))
        p.question = QStringLiteral("点検した日付と距離と溝の深さは？");
    else if (input >= 0)
        p.question = QStringLiteral("点検した日付と距離と厚みは？");
    p.measured = input >= 0 ? double(prevWearOf(rec, input)) : 0.0;
    p.nextDate = dateOf(g.data[row][5]);
    p.focus = column == 3   ? VintraPopup::CheckDate
              : column == 4 ? VintraPopup::CheckKm
                            : VintraPopup::NextDate;
    p.loading = false;
    return ClickFocus::Popup;
}

VintraEngine::ClickFocus VintraEngine::Grid_Click1(VintraGrid& grid, int row, int column, Service7y0Rec& rec,
                                                   VintraPopup& popup, const VintraWear& wear,
                                                   const std::array<int, 31>& labelRow,
                                                   const std::array<QString, 4>& stateLetter,
                                                   std::array<QString, 31>& label1,
                                                   const DataSet& Data_Set1) const
{
    // Must run before the letter is chosen, because it changes the state the letter is taken from.
    const ClickFocus f = click(grid, row, column, rec, popup, wear, Data_Set1);
    if (column == 2 && row >= 0 && row <= Service7y0Parts && rec.交換状態[size_t(row)] <= 3 &&
        grid.data.value(row)[0].toInt() != 0 && AnnualKm != 0) {
        for (int i = 0; i < 31; ++i)
            if (labelRow[size_t(i)] == row) {
                // stateLetter has four entries; the test for state <= 3 above keeps the index
                // within them.
                label1[size_t(i)] = stateLetter[rec.交換状態[size_t(row)]];
                break;
            }
    }
    return f;
}

VintraEngine::ClickFocus VintraEngine::Grid_Click2(VintraGrid& grid, int row, int column, AftMenteRec& rec,
                                                   VintraPopup& popup, const VintraWear& wear,
                                                   const DataSet& Data_Set1) const
{
    return click(grid, row, column, rec, popup, wear, Data_Set1);
}

// ---- unbound grid access and car-picture labels
// ------------------------------------------------------------

int VintraEngine::Grid_RowIndex(const QVariant& start, int offset) const
{
    // Without a start the offset counts from the ends: 1 is the first row, -1 the last. With a
    // start it is added: "5" and -1 give row 4. Anything outside the table becomes -9999,
    // including offset 0 without a start.
    int index = 0;
    if (start.isNull() || !start.isValid())
        index = offset >= 0 ? offset - 1 : PartRowCount + offset;
    else
        index = vb::ValInt(start.toString()).value_or(0) + offset;
    return index >= 0 && index < PartRowCount ? index : -9999;
}

// A bookmark is the row index written as decimal text, the form Grid_RowIndex reads back. An empty
// variant means there is no such row.
QVariant VintraEngine::Grid_Bookmark(const QVariant& start, int offset) const
{
    const int index = Grid_RowIndex(start, offset);
    return index < 0 ? QVariant() : QVariant(QString::number(index));
}

QVariant VintraEngine::Grid_CellValue(const VintraGrid& grid, const QVariant& bookmark, int column) const
{
    // The row is checked twice because Grid_RowIndex knows only the number of parts, while the
    // grid may have been sized differently.
    const int row = Grid_RowIndex(bookmark, 0);
    if (row < 0 || row >= grid.data.size() || column < 0 || column >= VintraCols)
        return QVariant();
    return grid.data[row][size_t(column)];
}

// Links the labels of the car picture to table positions, so it depends on the row order of the
// interval table. Two labels may share a row: 19 and 20 both stand for row 7. Labels not listed
// keep VintraNoPart.
std::array<int, 31> VintraEngine::Vintra_LabelRows()
{
    std::array<int, 31> rows;
    rows.fill(VintraNoPart);
    const std::pair<int, int> pairs[] = {{4, 0},   {5, 1},   {10, 2},  {13, 4}, {14, 3}, {15, 5},
                                         {17, 6},  {19, 7},  {20, 7},  {21, 9}, {22, 9}, {23, 8},
                                         {24, 13}, {25, 10}, {26, 11}, {28, 12}};
    for (const auto& [label, row] : pairs)
        rows[size_t(label)] = row;
    return rows;
}

// Indexed by the states 0-3. States 1 and 3 share a letter.
std::array<QString, 4> VintraEngine::Vintra_StateLetters()
{
    return {QStringLiteral(" "), QStringLiteral("Ａ"), QStringLiteral("Ｂ"), QStringLiteral("Ａ")};
}

void VintraEngine::PartLabels_Set(VintraGrid& grid, const QStringList& itemMarks, const Service7y0Rec& rec,
                                  std::array<QString, 31>& label0, std::array<QString, 31>& label1) const
{
    const std::array<int, 31> labelRow = Vintra_LabelRows();
    const std::array<QString, 4> letters = Vintra_StateLetters();
    // Limits the loop to the 31 labels, whatever the length of the list of marks.
    const int count = std::min<int>(int(itemMarks.size()), 31);
    for (int i = 0; i < count; ++i) {
        const QString& m = itemMarks[i];
        label0[size_t(i)] = m;
        const int r = labelRow[size_t(i)];
        if (r < 0 || r >= PartRowCount || r >= grid.data.size())
            continue;
        // Narrowing first makes full-width and half-width slashes equal. Either one switches the
        // part off.
        if (vb::StrConv(m, vb::vbNarrow) == QStringLiteral("/")) {
            setTarget(grid, r, false);
        } else {
            setTarget(grid, r, true);
            // For states above 3 there is no letter, and the label keeps its text.
            if (rec.交換状態[size_t(r)] <= 3)
                label1[size_t(i)] = letters[rec.交換状態[size_t(r)]];
        }
        // Where two labels share a row, the later one wins: row 7 ends with 20, and with the
        // target setting of that label's mark.
        grid.data[r][1] = i;
    }
}

// ---- brake entries, header, judgements
// -----------------------------------------------------------------------

void VintraEngine::BrakeEntry_Setup1(VintraGrid& grid, int engineKind, VintraBrakeView& v) const
{
    // With pads and linings together the pads are taken to be in front and the linings at the
    // rear, the same split wearInput uses. With neither, both frames and the entries 4-7 are
    // locked.
    const bool pads = PadMark != kNotFitted, linings = LiningMark != kNotFitted;
    const QString padF = QStringLiteral("パッド(前)"), padR = QStringLiteral("パッド(後)");
    const QString linF = QStringLiteral("シュー/ライニング(前)"),
                  linR = QStringLiteral("シュー/ライニング(後)");
    if (pads && !linings) {
        v.caption[2] = padF;
        v.caption[3] = padR;
    } else if (!pads && linings) {
        v.caption[2] = linF;
        v.caption[3] = linR;
    } else if (pads && linings) {
        v.caption[2] = padF;
        v.caption[3] = linR;
    } else {
        v.frameEnabled[2] = v.frameEnabled[3] = false;
        for (int i = 4; i < 8; ++i)
            v.entryEnabled[size_t(i)] = false;
    }
    for (int r = 0; r < PartRowCount && r < grid.data.size(); ++r) {
        // Stays empty for rows that are neither brake nor plug, so their target setting is left
        // untouched. With pads and linings together, the front pad row and the rear lining row are
        // switched on, the rear pad row and the front lining row off.
        std::optional<bool> on;
        if (r == PadRowAll)
            on = v.caption[2] == padF || v.caption[3] == padR;
        else if (r == PadRowFront)
            on = v.caption[2] == padF;
        else if (r == PadRowRear)
            on = v.caption[3] == padR;
        else if (r == LiningRowAll)
            on = v.caption[2] == linF || v.caption[3] == linR;
        else if (r == LiningRowFront)
            on = v.caption[2] == linF;
        else if (r == LiningRowRear)
            on = v.caption[3] == linR;
        else if (r == PlugRow)
            on = !smokeEngine(engineKind);
        if (on)
            setTarget(grid, r, *on);
    }
}

void VintraEngine::BrakeEntry_Setup2(VintraGrid& grid, int engineKind, VintraBrakeView& v) const
{
    // Here each axle and kind has an entry of its own, numbered like the wear inputs. With both
    // kinds fitted only 2 (front pads) and 5 (rear linings) stay open; with one kind, both of its
    // axles do.
    const bool pads = PadMark != kNotFitted, linings = LiningMark != kNotFitted;
    v.frameEnabled[1] = pads;
    v.frameEnabled[2] = linings;
    v.entryEnabled[2] = pads;
    v.entryEnabled[3] = pads && !linings;
    v.entryEnabled[4] = linings && !pads;
    v.entryEnabled[5] = linings;
    for (int r = 0; r < PartRowCount && r < grid.data.size(); ++r) {
        std::optional<bool> on;
        if (r == PadRowAll)
            on = v.entryEnabled[2] || v.entryEnabled[3];
        else if (r == PadRowFront)
            on = v.entryEnabled[2];
        else if (r == PadRowRear)
            on = v.entryEnabled[3];
        else if (r == LiningRowAll)
            on = v.entryEnabled[4] || v.entryEnabled[5];
        else if (r == LiningRowFront)
            on = v.entryEnabled[4];
        else if (r == LiningRowRear)
            on = v.entryEnabled[5];
        else if (r == PlugRow)
            on = !smokeEngine(engineKind);
        if (on)
            setTarget(grid, r, *on);
    }
}

// Collects the heading values of a vehicle and resets the engine's distances as a side effect. The
// total and annual distance are only returned here; they reach the engine through Mileage_Change.
template <class Rec>
VintraHeader VintraEngine::header(const IndexRec& index, const KokyakuRec& customer, const SharyoRec& vehicle,
                                  const Rec& rec, const CarModelRec& model, bool inShop)
{
    // Clears the figures of the vehicle shown before. Until new ones are set, dueMonths returns 0
    // because MonthlyKm is 0.
    TotalKm = AnnualKm = MonthlyKm = 0;
    VintraHeader h;
    h.requester = customer.依頼者;
    h.chassis = vehicle.車台番号;
    h.phone = customer.依頼者電話;
    const auto& sys = settings::sysIni();
    // The order number needs a vehicle in the shop and a digit count above 0 in the settings.
    if (inShop && sys.OrderNoDigits() > 0) {
        h.orderShown = true;
        h.orderCaption = sys.OrderNoTitleLong();
        h.orderNo = index.受注番号;
    }
    h.firstRegistrationFormat = vehicle.初度登録月無効 == 1 && model.・種別 == 2
                                    ? QStringLiteral("ggg ee年__月")
                                    : QStringLiteral("ggg ee年mm月");
    h.firstRegistration = Vintra_Date(vehicle.初度登録);
    h.totalKm = vehicle.走行距離[0];
    if (rec.平均距離 > 0)
        h.annualKm = rec.平均距離;
    // A staff name of nothing but blanks counts as missing and is replaced by the person who took
    // the order.
    h.staff = vb::Trim(rec.担当者).isEmpty() ? customer.受付者 : rec.担当者;
    return h;
}

VintraHeader VintraEngine::Header_Set1(const IndexRec& index, const KokyakuRec& customer,
                                       const SharyoRec& vehicle, const Service7y0Rec& rec,
                                       const CarModelRec& model, bool inShop)
{
    return header(index, customer, vehicle, rec, model, inShop);
}
VintraHeader VintraEngine::Header_Set2(const IndexRec& index, const KokyakuRec& customer,
                                       const SharyoRec& vehicle, const AftMenteRec& rec,
                                       const CarModelRec& model, bool inShop)
{
    return header(index, customer, vehicle, rec, model, inShop);
}

// Turns the stored two-bit codes into six captioned cells. An empty caption means not judged,
// which is also what the follow-up screens get for all cells.
VintraJudges VintraEngine::judges(bool scheduleScreen, const CarModelRec& model, const KensaRec& kensa,
                                  int bodyShapeNo, int stage) const
{
    // The double-tyre notice comes first, on every screen.
    static const char* axles[] = {"前々軸", "前後軸", "後前軸", "後々軸"};
    QStringList twin;
    for (int a = 0; a < 4; ++a)
        if (kensa.Wタイヤ[size_t(a)] == 1)
            twin << QString::fromUtf8(axles[a]);
    if (!twin.isEmpty())
        Msg_Exclamation(QStringLiteral("この車両の") + twin.join(QStringLiteral("と")) +
                            QStringLiteral("はWタイヤです｡\r\n表示されているのは内タイヤの残溝です｡\r\n"
                                           "プログラムはWタイヤに対応していません｡\r\n"
                                           "整備スケジュールは内タイヤの残溝を基準に算出します｡"),
                        QStringLiteral("タイヤの残溝に関する注意事項"));
    VintraJudges j;
    if (!scheduleScreen)
        return j;
    const bool s = bodyShapeNo == 1;
    // Stage 0 reads the first word; any other stage reads the second.
    const int32_t W = kensa.判定[size_t(stage == 0 ? 0 : 1)];
    const int32_t G = kensa.合否;
    const bool own = settings_.ownCriteria == 1;
    const bool sep = model.・分離 != 9;
    // The safety code sits in the lower half and the in-house code 16 bits higher. Codes 1 and 2
    // give 注意 when in-house criteria are in use, otherwise 合格.
    const auto simple = [&](int low, int high) { return verdict(bits(W, low), own && bits(W, high) == 2); };
    QString side, brake, speed, gas, head, horn;
    if (!s)
        side = simple(0, 16);
    if (s) {
        if ((bits(W, 6) == 2 && sep) || bits(W, 4) == 2 || bits(W, 2) == 2)
            brake = QStringLiteral("不合格");
        else if (bits(W, 2) == 1 && bits(W, 4) == 1 && bits(W, 6) == 1 && sep)
            brake = verdict(1, own && ((bits(W, 22) == 2 && sep) || bits(W, 20) == 2 || bits(W, 18) == 2));
    } else {
        // One failed code fails the brake, but a pass needs both. With one passed and the other
        // still 0, the cell stays empty.
        if (bits(W, 4) == 2 || bits(W, 2) == 2)
            brake = QStringLiteral("不合格");
        else if (bits(W, 2) == 1 && bits(W, 4) == 1)
            brake = verdict(1, own && (bits(W, 18) == 2 || bits(W, 20) == 2));
    }
    if (!s) {
        speed = simple(8, 24);
        // Without a smoke meter the result of such an engine comes from the other word, which
        // gives no in-house code, so caution cannot arise.
        if (smokeEngine(model.・エンジン) && settings_.smokeMeter == 0)
            gas = verdict(bits(G, 10), false);
        else
            gas = simple(10, 26);
        head = simple(12, 28);
    }
    if (s) {
        // For this body shape the horn cell looks at one code alone; otherwise three codes must
        // pass together and a single failure fails the cell.
        horn = verdict(bits(G, 8), false);
    } else if (bits(G, 4) == 1 && bits(G, 6) == 1 && bits(G, 8) == 1) {
        horn = QStringLiteral("合格");
    } else if (bits(G, 4) == 2 || bits(G, 6) == 2 || bits(G, 8) == 2) {
        horn = QStringLiteral("不合格");
    }
    j[0] = judgeLook(brake);
    j[1] = judgeLook(speed);
    j[2] = judgeLook(side);
    j[3] = judgeLook(head);
    j[4] = judgeLook(gas);
    j[5] = judgeLook(horn);
    // Cells 1-4 are not filled for body shape 1. Marking them so keeps Judge_Toggle from treating
    // their empty captions as judgements still open.
    for (int c = 1; c <= 4; ++c)
        j[size_t(c)].applies = !s;
    return j;
}

VintraJudges VintraEngine::Judge_Set1(bool scheduleScreen, const CarModelRec& model, const KensaRec& kensa,
                                      const Service7y0Rec& rec, int bodyShapeNo, int stage,
                                      VintraWear& wear) const
{
    // Besides judging, this loads the current measurements, so it has to run before rows with wear
    // parts are calculated. The order is that of prevWear.
    const float v[] = {rec.今回タイヤ残溝FL,           rec.今回タイヤ残溝FR,
                       rec.今回タイヤ残溝RL,           rec.今回タイヤ残溝RR,
                       rec.今回パッドライニング残厚FL, rec.今回パッドライニング残厚FR,
                       rec.今回パッドライニング残厚RL, rec.今回パッドライニング残厚RR};
    for (int i = 0; i < 8; ++i)
        wear.value[size_t(i)] = v[i];
    return judges(scheduleScreen, model, kensa, bodyShapeNo, stage);
}

VintraJudges VintraEngine::Judge_Set2(bool scheduleScreen, const CarModelRec& model, const KensaRec& kensa,
                                      const AftMenteRec& rec, int bodyShapeNo, int stage,
                                      VintraWear& wear) const
{
    const float v[] = {rec.今回タイヤ残溝F, rec.今回タイヤ残溝R,     rec.今回パッド残厚F,
                       rec.今回パッド残厚R, rec.今回ライニング残厚F, rec.今回ライニング残厚R};
    for (int i = 0; i < 6; ++i)
        wear.value[size_t(i)] = v[i];
    // This family has six inputs; the last two are zeroed so that no values of another vehicle
    // remain.
    wear.value[6] = wear.value[7] = 0;
    return judges(scheduleScreen, model, kensa, bodyShapeNo, stage);
}

// Moves one cell to its next verdict, writes the cells back into the inspection record and returns
// the stage's judgement bits. An empty result means the label cannot be toggled and nothing was
// changed in the record.
std::optional<uint32_t> VintraEngine::Judge_Toggle(int& labelIndex, VintraJudges& judges, KensaRec& kensa,
                                                   int engineKind, int stage) const
{
    // Labels 21 and 28 are both the exhaust gas cell, so both numbers must be refused before the
    // shift below.
    if (smokeEngine(engineKind) && settings_.smokeMeter == 0 && (labelIndex == 21 || labelIndex == 28))
        return std::nullopt;
    // Two label groups stand for the same cells. 17-22 are moved onto 24-29, and the caller gets
    // the moved number back through the reference.
    if (labelIndex >= 17 && labelIndex <= 22)
        labelIndex += 7;
    if (labelIndex < 24 || labelIndex > 29)
        return std::nullopt;
    const int cell = labelIndex - 24;
    VintraJudge& j = judges[size_t(cell)];
    QString next;
    // The cycle is empty, pass, caution, fail, empty. Caution appears only with in-house criteria
    // and not for the horn; a failed cell matches no branch and so becomes empty.
    if (j.back == kVintraGrey)
        next = QStringLiteral("合格");
    else if (j.back == kVintraCyan)
        next = settings_.ownCriteria == 1 && cell != 5 ? QStringLiteral("注意") : QStringLiteral("不合格");
    else if (j.back == kVintraYellow)
        next = QStringLiteral("不合格");
    // judgeLook builds a new cell from the caption alone, so the flag has to be carried over by
    // hand.
    const bool applies = j.applies;
    j = judgeLook(next);
    j.applies = applies;

    // The codes of the six cells into the visit's words: safety standard low, in-house high.
    int32_t& W = kensa.判定[size_t(stage == 0 ? 0 : 1)];
    const auto put = [](int32_t& word, int shift, int code) {
        // Clears the pair before setting it, otherwise codes would mix: 1 followed by 2 would read
        // as 3. The other pairs of the word are kept.
        word = int32_t((uint32_t(word) & ~(3u << shift)) | (uint32_t(code) << shift));
    };
    // The inverse of verdict(): caution is stored as a safety pass with an in-house failure, so
    // reading the record again shows the same caption.
    const auto codes = [](const QString& c) -> std::pair<int, int> {
        if (c == QStringLiteral("合格"))
            return {1, 1};
        if (c == QStringLiteral("注意"))
            return {1, 2};
        if (c == QStringLiteral("不合格"))
            return {2, 2};
        return {0, 0};
    };
    // The position in this list is the cell number. The brake has two pairs, and both get the same
    // code.
    const std::array<std::vector<std::pair<int, int>>, 5> fields{{
        {{2, 18}, {4, 20}}, // brake
        {{8, 24}},          // speedometer
        {{0, 16}},          // side slip
        {{12, 28}},         // headlight
        {{10, 26}},         // exhaust gas
    }};
    for (int c = 0; c < 5; ++c) {
        const auto [safety, house] = codes(judges[size_t(c)].caption);
        for (const auto& [low, high] : fields[size_t(c)]) {
            put(W, low, safety);
            put(W, high, house);
        }
    }
    const QString& h = judges[5].caption;
    const int horn = h == QStringLiteral("合格") ? 1 : h == QStringLiteral("不合格") ? 2 : 0;
    // The one horn cell stands for three codes, which are set together.
    for (int shift : {4, 6, 8})
        put(kensa.合否, shift, horn);

    bool any = false, failed = false, unjudged = false;
    for (int c = 0; c < 6; ++c) {
        const VintraJudge& j = judges[size_t(c)];
        any = any || !j.caption.isEmpty();
        failed = failed || (c < 5 && j.caption == QStringLiteral("不合格"));
        unjudged = unjudged || (j.applies && j.caption.isEmpty());
    }
    // When the last caption has been cleared, the stage carries no judgement bits at all.
    if (!any)
        return 0u;
    // A cell of the vehicle left empty leaves the stage not judged: no failure is no pass.
    return StageVerdict_Apply(0, stage == 0 ? 0 : 1, StageVerdict_Fold(failed, unjudged));
}

// ---- inputs
// -------------------------------------------------------------------------------------------------------

void VintraEngine::Mileage_Change(int index, VintraMileage& m, const QDate& firstRegistration)
{
    // Fields 0, 1 and 2 are the total, annual and monthly distance. A change runs downwards
    // through the recursive calls and never upwards, so a typed annual figure leaves the total
    // alone.
    if (index < 0 || index > 2)
        return;
    double& f = m.field[size_t(index)];
    f = std::abs(f);
    if (index == 0) {
        TotalKm = vb::CLng(f);
        // Without a total nothing can be predicted, so the dependent figures are cleared as well;
        // grid clicks then ask for the annual distance.
        if (TotalKm == 0) {
            m.field[1] = m.field[2] = 0;
            AnnualKm = MonthlyKm = 0;
            return;
        }
        const QDate reg = firstRegistration.isValid() ? firstRegistration : today_;
        const int months = Vintra_MonthDiff(reg, today_);
        const qint64 days = reg.daysTo(today_);
        // 36000 km over 18 months gives 24000 a year. For a registration in the current month the
        // days count: 500 km in 10 days gives 18250. A vehicle registered today, or without a
        // registration date, has its total taken as one day's distance.
        if (months != 0)
            m.field[1] = double(TotalKm) / months * 12;
        else if (days != 0)
            m.field[1] = double(TotalKm) / double(days) * 365;
        else
            m.field[1] = double(TotalKm) * 365;
        Mileage_Change(1, m, firstRegistration);
    } else if (index == 1) {
        AnnualKm = vb::CLng(f);
        // Divides the rounded annual figure: 18250 gives 1520.83 in the field and 1521 in
        // MonthlyKm.
        m.field[2] = AnnualKm / 12.0;
        Mileage_Change(2, m, firstRegistration);
    } else {
        MonthlyKm = vb::CLng(f);
    }
}

// Tells whether a total or annual distance has been entered. The caller holds `warned`, so the
// message appears once until the caller resets it.
bool VintraEngine::Mileage_Leave(int index, const VintraMileage& m, bool& warned) const
{
    if (index != 0 && index != 1)
        return false;
    if (m.field[size_t(index)] == 0) {
        if (!warned) {
            warned = true;
            Msg_Critical(QStringLiteral("交換時期の予測に必要です！必ず入力して下さい！"), kErrTitle);
        }
        return false;
    }
    return true;
}

double VintraEngine::Input_RangeError(bool mileage, double typed, double minValue, double maxValue,
                                      double totalKm, RangeFocus& focus) const
{
    // Expects a value already found out of range: anything not below the minimum is answered with
    // the maximum.
    const double v = typed < minValue ? minValue : maxValue;
    focus = RangeFocus::None;
    // A distance is corrected without a message unless the total itself is missing.
    if (mileage) {
        if (totalKm == 0) {
            Msg_Critical(QStringLiteral("総走行距離は必ず入力して下さい！"), kErrTitle);
            focus = RangeFocus::TotalKm;
        }
        return v;
    }
    Msg_Critical(QStringLiteral("入力できるのは") + vb::Format(minValue) + QStringLiteral("～") +
                     vb::Format(maxValue) + QStringLiteral("の範囲です！"),
                 kErrTitle);
    focus = RangeFocus::Field;
    return v;
}

// Finds the row that a wear input belongs to, preferring the row that covers both axles. The
// result is -1 if the table has neither that row nor the one for the axle.
int VintraEngine::Wear_Row(int index) const
{
    const auto either = [](int first, int second) { return first != -1 ? first : second; };
    if (family_ == VintraFamily::AllVehicles) {
        switch (index) {
        case 0:
            return either(TyreRowAll, TyreRowFront);
        case 1:
            return either(TyreRowAll, TyreRowRear);
        case 2:
            return either(PadRowAll, PadRowFront);
        case 3:
            return either(PadRowAll, PadRowRear);
        case 4:
            return either(LiningRowAll, LiningRowFront);
        case 5:
            return either(LiningRowAll, LiningRowRear);
        default:
            return -1;
        }
    }
    switch (index) {
    case 0:
    case 1:
        return either(TyreRowAll, TyreRowFront);
    case 2:
    case 3:
        return either(TyreRowAll, TyreRowRear);
    case 4:
    case 5:
        return either(PadRowAll, PadRowFront);
    case 6:
    case 7:
        return either(LiningRowAll, LiningRowRear);
    default:
        return -1;
    }
}

int VintraEngine::Wear_Focus(int index, int& gridFirstRow, int& gridLine) const
{
    const int row = Wear_Row(index);
    if (row == -1)
        return -1;
    gridFirstRow = row <= 13 ? 0 : 14;
    gridLine = row - gridFirstRow;
    return row;
}

void VintraEngine::DriveCond_Select(int index, std::array<qint32, 3>& labelBack, int first, int last,
                                    const DataSet& Data_Set1)
{
    // Set before the callbacks below, because the condition selects the interval columns that a
    // recalculation of the rows reads.
    DriveCond = index;
    // A label that is not white is already the selected one, so the colours stay as they are. The
    // rows are still handed to the callback.
    if (index >= 0 && index < 3 && labelBack[size_t(index)] == kVintraWhite) {
        labelBack.fill(kVintraWhite);
        labelBack[size_t(index)] = kVintraYellow;
    }
    if (Data_Set1)
        for (int row = first; row <= last; ++row)
            Data_Set1(row);
}

void VintraEngine::RegNo_Change(int index, VintraPlate& plate, QString& carId, bool& changed) const
{
    if (index < 0 || index > 3)
        return;
    // The trimmed text is written back, so the plate field itself loses its outer blanks.
    plate.text[size_t(index)] = vb::Trim(plate.text[size_t(index)]);
    if (index == 0) {
        // Unlocks the two middle fields first and locks them again only for 中古新規; changing the
        // first field to something else therefore makes them usable again.
        for (int i : {1, 2}) {
            plate.readOnly[size_t(i)] = false;
            plate.back[size_t(i)] = kVintraTip;
        }
        if (plate.text[0] == QStringLiteral("中古新規")) {
            for (int i : {1, 2}) {
                plate.text[size_t(i)].clear();
                plate.readOnly[size_t(i)] = true;
                plate.back[size_t(i)] = kVintraGrey;
            }
        }
    }
    const QString id = CarID_Make(plate.text[0], plate.text[1], plate.text[2], plate.text[3]);
    // Reports a change only when the composed number really differs, for example not when just a
    // blank was typed and trimmed away.
    changed = id != carId;
    if (changed)
        carId = id;
}

} // namespace lm::service
