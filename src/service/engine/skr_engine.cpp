/*
 * Works out when the parts of a vehicle are due and what their service costs, on an SkrEngine
 * handed to each routine. Skr_MastersApply must come first, since it sizes the rows, grid and
 * per-part tables that are all indexed by the same row number. Skr_RowSchedule then settles a
 * row's state, and Skr_RowLabour and Skr_RowPartCost read that state to fill the cost cells and
 * the total. LabelRow has to hold the table of Skr_LabelRows before marks are set.
 */
#include "service/engine/skr_engine.h"

#include "base/era_dates.h"
#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "settings/mitsumori_settings.h"
#include "settings/sysinit_settings.h"
#include "store/kensa_access.h"
#include "store/service_masters.h"

#include <algorithm>

namespace lm::service
{

namespace
{

const QString kNotApplicable = QStringLiteral("／");

// The column of the per-part tables that a list entry stands for: its コード (1 to 10), else its place.
QVector<int> columnsOf(const QVector<ServiceNameRow>& rows)
{
    // Code 3 gives column 2 wherever it stands; code 0 in the fifth place gives column 4; code 11
    // in the twelfth place gives -1, no column.
    QVector<int> columns;
    for (int i = 0; i < rows.size(); ++i) {
        const int code = rows[i].code;
        columns << (code >= 1 && code <= kConditionColumns ? code - 1 : i < kConditionColumns ? i : -1);
    }
    return columns;
}

// Both no choice (-1) and a list entry without a column end as -1, which the callers must test
// before indexing a table.
int columnOf(const QVector<int>& columns, int choice)
{
    return choice >= 0 && choice < columns.size() ? columns[choice] : -1;
}

// Returns -1 for a slot without a row; the master loops skip such entries.
int rowOfPart(const SkrEngine& e, int partCode)
{
    return int(e.rowSlot.indexOf(partCode));
}

int roundedMonths(double value)
{
    return int(vb::Round(value));
}

} // namespace

// Cells hold numbers or formatted text. The amounts are written without a thousands separator,
// because Val stops reading at a comma.
double SkrGrid::number(int column, int row) const
{
    const QVariant& v = at(column, row);
    if (!v.isValid() || v.isNull())
        return 0;
    if (v.typeId() == QMetaType::QString)
        return vb::Val(v.toString());
    return v.toDouble();
}

void SkrGrid::clearRow(int row)
{
    // The name is taken out before the fill wipes every cell, then put back. The row starts
    // ticked, so the schedule routines work on it at once.
    auto& r = cells_[row];
    const QVariant name = r[ColName];
    r.fill(QVariant());
    r[ColTick] = 1;
    r[ColDiagnosis] = 99;
    r[ColName] = name;
    r[ColLastDate] = QString();
    r[ColLastKm] = 0;
    r[ColDueDate] = QString();
    r[ColBar] = QString();
    for (int c = ColLabour; c <= ColAmount; ++c)
        r[size_t(c)] = 0;
}

SkrSettings SkrSettings::current()
{
    const settings::SysIniSettings& s = settings::sysIni();
    SkrSettings t;
    t.tyreNew = s.TyreNew();
    t.tyreLimit = s.TyreLimit();
    t.padNew = s.PadNew();
    t.padLimit = s.PadLimit();
    t.liningNew = s.LiningNew();
    t.liningLimit = s.LiningLimit();
    t.taxDisplay = settings::mitsumoriIni().TaxDisplay;
    t.taxRate = settings::mitsumoriIni().TaxRate;
    return t;
}

PreviousVisitReader PreviousVisit_Stored()
{
    // The lambda captures nothing, so it may outlive the caller. Any result but DbOk gives
    // nullopt, which the wear rule turns into 0 months.
    return [](const QString& carId, int slot) -> std::optional<KensaRec> {
        KensaRec k;
        k.車両ID = carId;
        k.VisitSlot = uint8_t(slot);
        int msg = 0;
        if (Kensa_Access(ModeRead, k, msg) != DbOk)
            return std::nullopt;
        return k;
    };
}

std::array<int, 41> Skr_LabelRows()
{
    // Lines not listed get 25, which can never be a real row because at most 24 parts have one.
    // Rows 2 and 8 appear on no line, so their marks are shown nowhere.
    std::array<int, 41> rows{};
    rows.fill(kNoRow);
    const std::pair<int, int> map[] = {{1, 1},  {4, 0},  {8, 7},  {13, 9},  {14, 13}, {18, 3},
                                       {19, 5}, {20, 4}, {21, 6}, {23, 11}, {24, 12}, {29, 10}};
    for (const auto& [line, row] : map)
        rows[size_t(line)] = row;
    return rows;
}

int Skr_LineOfRow(const SkrEngine& e, int row)
{
    // Only the first 31 entries of LabelRow are searched, as the mark arrays indexed with the
    // result have that size.
    for (int i = 0; i < kItemLines; ++i)
        if (e.work.LabelRow[size_t(i)] == row)
            return i;
    return -1;
}

QString Skr_MonthText(const QDate& date)
{
    return date.isValid() ? Wareki_Format(date, QStringLiteral("g ee年mm月")) : QString();
}

QDate Skr_MonthStart(const QDate& date)
{
    return date.isValid() ? QDate(date.year(), date.month(), 1) : QDate();
}

int Skr_MonthsBetween(const QDate& from, const QDate& to)
{
    // Days are ignored: 30 November 2023 to 1 February 2024 is 12 + 2 - 11 = 3 months. Both dates
    // must be valid.
    return (to.year() - from.year()) * 12 + to.month() - from.month();
}

QDate Skr_StoredDate(const QDateTime& stored)
{
    const QDate d = stored.date();
    return d.isValid() && d != dao::zeroDate().date() ? d : QDate();
}

QDateTime Skr_StoreDate(const QDate& date)
{
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : dao::zeroDate();
}

void Skr_MastersApply(SkrEngine& e, const ServiceMasters& m)
{
    e.conditions = ServiceMaster_Names(m.conditions);
    e.difficulties = ServiceMaster_Names(m.difficulties);
    e.classes = ServiceMaster_Names(m.classes);
    e.inspectors = ServiceMaster_Names(m.inspectors);
    e.conditionColumn = columnsOf(m.conditions);
    e.difficultyColumn = columnsOf(m.difficulties);
    e.classColumn = columnsOf(m.classes);

    // Rebuilding drops every row's dates, states and estimates, so vehicle data has to be put in
    // after this call. Of two parts with the same code the first one wins.
    e.rowSlot.clear();
    e.work.PartRow.clear();
    QStringList names;
    for (const ServicePart& p : m.parts) {
        // Only a slot of the 24 of the service records can hold a part's schedule.
        if (p.code < 1 || p.code > 24 || e.rowSlot.contains(p.code))
            continue;
        e.rowSlot << p.code;
        SkrPartRow row;
        row.BuhinCode = p.buhinCode;
        e.work.PartRow << row;
        names << p.name;
    }
    const int n = e.partCount();
    e.grid.resize(n);
    for (int r = 0; r < n; ++r) {
        // The name goes in before clearRow, which keeps it and resets the rest of the row.
        e.grid.at(ColName, r) = names[r];
        e.grid.clearRow(r);
    }
    // New tables start at zero, so a part without a master entry has no interval, no work time and
    // no price.
    e.work.Interval = QVector<std::array<std::array<int32_t, 2>, kConditionColumns>>(n);
    e.work.WorkTime = QVector<std::array<int32_t, kConditionColumns>>(n);
    e.work.PartPrice = QVector<std::array<int32_t, kConditionColumns>>(n);
    for (const ServiceInterval& iv : m.intervals)
        if (const int r = rowOfPart(e, iv.partCode); r >= 0)
            for (int k = 0; k < kConditionColumns; ++k)
                e.work.Interval[r][size_t(k)] = {iv.months[size_t(k)], iv.km[size_t(k)]};
    if (!m.difficulties.isEmpty())
        for (const ServicePartValues& v : m.workTimes)
            if (const int r = rowOfPart(e, v.partCode); r >= 0)
                e.work.WorkTime[r] = v.v;
    if (!m.classes.isEmpty())
        for (const ServicePartValues& v : m.prices)
            if (const int r = rowOfPart(e, v.partCode); r >= 0)
                e.work.PartPrice[r] = v.v;
}

bool Skr_LoadMasters(SkrEngine& e)
{
    ServiceMasters m;
    ServiceMasterFailure f;
    const DbResult r = ServiceMasters_Load(m, f);
    // The engine is filled with whatever was read before the result is judged, so its rows and
    // tables agree in size even when false is returned.
    Skr_MastersApply(e, m);
    const QString stop = QStringLiteral("\r\n作業を中断します｡");
    // An error that names no table concerns the database as a whole. The checks below run in order
    // and the first that applies shows the only message: first table, no driving condition, any
    // other table, no part.
    if (r == DbNotOpened || (r != DbOk && f.table.isEmpty())) {
        Msg_Exclamation(f.description + stop, QStringLiteral("サクレム(M).mdb DATABASE ERROR"));
        return false;
    }
    const auto tableError = [&] {
        const QString text = r == DbLocked ? QStringLiteral("他の処理で") + f.table +
                                                 QStringLiteral("が使用されている為、ｵｰﾌﾟﾝ出来ませんでした｡")
                                           : f.description;
        Msg_Exclamation(text + stop, f.table + QStringLiteral(" TABLE ERROR"));
        return false;
    };
    const QString& first = ServiceMaster_TableNames().first();
    if (r != DbOk && f.table == first)
        return tableError();
    if (m.conditions.isEmpty()) {
        Msg_Critical(
            QStringLiteral(
                "運転条件が登録されていないため作業を中断します｡\r運転条件登録後、再度実行してください｡"),
            QStringLiteral("運転条件未登録"));
        return false;
    }
    if (r != DbOk)
        return tableError();
    if (e.partCount() == 0) {
        Msg_Critical(
            QStringLiteral(
                "部品名が登録されていないため処理を中断します｡\r部品名登録後、再度実行してください｡"),
            QStringLiteral("部品名未登録"));
        return false;
    }
    return true;
}

void Skr_SetRowMark(SkrEngine& e, int row, const QString& mark)
{
    const int line = Skr_LineOfRow(e, row);
    if (line >= 0)
        e.StateMarkText[size_t(line)] = mark;
}

// Works on states as follows: 6 to 8 keep the user's due date until it arrives, while 0 to 5 are
// computed afresh, so a 3, 4 or 5 set by a screen is replaced by 0, 1 or 2. An unticked row keeps
// its old values and mark.
void Skr_RowSchedule(SkrEngine& e, int row)
{
    if (!e.grid.ticked(row))
        return;
    SkrPartRow& p = e.work.PartRow[row];
    // The fallback is stored in the row, not just displayed, so Skr_RowMonths below counts from
    // the registration month. With no registration date either, the date stays null.
    if (!p.LastDate.isValid())
        p.LastDate = Skr_MonthStart(e.firstRegistration);
    e.grid.at(ColLastDate, row) = Skr_MonthText(p.LastDate);
    e.grid.at(ColLastKm, row) = vb::Format(double(p.LastKm), QStringLiteral("#####0"));
    const QDate today = env::today();
    const auto& marks = e.work.StateMark;
    int months = 0;
    QString mark;
    if (p.State > 5) {
        // A due date is the first of its month, so the part becomes due on that day and not at the
        // month's end. The months stay 0 here.
        if (!p.DueDate.isValid() || today >= p.DueDate) {
            // The user's date has come: due now; the date itself is kept.
            p.State = StateNow;
            e.grid.at(ColDueDate, row) = Skr_MonthText(today);
            mark = marks[3];
        } else {
            months = Skr_MonthsBetween(today, p.DueDate);
            e.grid.at(ColDueDate, row) = Skr_MonthText(p.DueDate);
            p.BarColor = kBarGreen;
            // State 6 takes mark 0, state 7 mark 1 and state 8 mark 2; mark 3 is kept for a part
            // due now.
            mark = marks[p.State == StateUserFar ? 0 : p.State == StateUserNow ? 1 : 2];
        }
    } else {
        months = Skr_RowMonths(e, row);
        // Set before the cap below, so a part due in 30 months shows its true month although its
        // bar stops at the horizon.
        p.DueDate = Skr_MonthStart(today.addMonths(months));
        e.grid.at(ColDueDate, row) = Skr_MonthText(p.DueDate);
        const int horizon = e.horizonYears * 12;
        // With a horizon of 2 years the limit is 24: 24 months or more count as no service, 1 to
        // 23 as later, and 0 as now.
        if (months >= horizon) {
            months = horizon;
            p.BarColor = kBarBlue;
            p.State = StateNoService;
            mark = QString();
        } else if (months < 1) {
            months = 0;
            p.State = StateNow;
            mark = marks[3];
        } else {
            p.BarColor = kBarGrey;
            p.State = StateLater;
            mark = marks[2];
        }
    }
    Skr_SetRowMark(e, row, mark);
    p.Months = months;
}

// Takes the earlier of two limits, by time and by distance. With 24 months allowed and 10 gone,
// time leaves 14. Last replaced at 30000 km with 40000 allowed and 65000 on the meter, 5000 km are
// left; at 1000 a month that is 5, so the result is 5. No chosen condition, or no usable limit,
// gives 0.
int Skr_RowMonths(const SkrEngine& e, int row)
{
    const int c = columnOf(e.conditionColumn, e.condition);
    if (c < 0)
        return 0;
    const SkrPartRow& p = e.work.PartRow[row];
    const auto& iv = e.work.Interval[row][size_t(c)];
    std::optional<int> byTime, byDistance;
    if (iv[0] > 0) {
        // A part without any known replacement or registration date is taken as due.
        const int span = p.LastDate.isValid() ? Skr_MonthsBetween(p.LastDate, env::today()) : iv[0];
        byTime = span < iv[0] ? iv[0] - span : 0;
    }
    // Without a monthly mileage the distance limit is left out, which also keeps the division
    // below from dividing by zero.
    if (iv[1] > 0 && e.monthlyKm > 0) {
        if (row == kTyreRow) {
            byDistance = Skr_TyreMonths(e, row);
        } else if (row == kFrontPadRow || row == kRearPadRow) {
            byDistance = Skr_PadMonths(e, row);
        } else {
            // Widened to 64 bits so that last mileage plus interval cannot overflow.
            const int64_t rest = int64_t(p.LastKm) + iv[1] - e.totalKm;
            byDistance = rest > 0 ? roundedMonths(double(rest) / e.monthlyKm) : 0;
        }
    }
    if (byTime && byDistance)
        return std::min(*byTime, *byDistance);
    return byTime ? *byTime : byDistance ? *byDistance : 0;
}

namespace
{

// The wear rule of the tyres, pads and linings: the months until the smallest measured value of the
// row reaches the limit, by the wear since the last replacement (or since the previous visit).
int wearMonths(const SkrEngine& e, int row, const QVector<int>& inputs, float newValue, float limit,
               bool tyre)
{
    const SkrPartRow& p = e.work.PartRow[row];
    std::optional<KensaRec> previous;
    // A previous visit is needed only when a last mileage is recorded and this is not the first
    // slot. If it cannot be read the part counts as due, rather than being measured against the
    // new value.
    if (p.LastKm != 0 && e.visitSlot > 1) {
        previous = e.previousVisit ? e.previousVisit(e.carId, e.visitSlot - 1) : std::nullopt;
        if (!previous)
            return 0;
    }
    // Turns an input index into the index of the stored arrays: inputs 0 to 3 are tyres and 4 to 7
    // pads, and both groups use elements 0, 1, 6 and 7.
    constexpr int kPositions[8] = {0, 1, 6, 7, 0, 1, 6, 7};
    float v = 0;
    int position = 0;
    bool first = true;
    for (const int i : inputs) {
        const float value = e.wear[size_t(i)];
        // On equal values the later input wins. This matters because the position also picks which
        // earlier value is compared.
        if (first || value <= v) {
            v = value;
            position = kPositions[i];
            first = false;
        }
    }
    float reference = newValue;
    if (previous)
        reference = tyre ? previous->タイヤ溝[size_t(position)] : previous->パッド残り[size_t(position)];
    const bool noWear = v >= reference;
    const int c = columnOf(e.conditionColumn, e.condition);
    const int32_t km = c >= 0 ? e.work.Interval[row][size_t(c)][1] : 0;
    double t = 0;
    // With no wear to measure, the distance left in the interval is used. This also keeps a zero
    // difference out of the division below.
    if (noWear && km > 0) {
        t = double(p.LastKm) + km - e.totalKm;
    } else if (double(reference) - double(v) > 0) {
        // A tyre new at 8 mm with 6 mm left after 20000 km wears 1 mm in 10000 km. Down to a limit
        // of 1.6 mm that leaves 4.4 x 10000 = 44000 km, or 44 months at 1000 km a month. A value
        // under the limit turns negative and ends as 0.
        const double perUnit = vb::Round(double(e.totalKm - p.LastKm) / (double(reference) - double(v)));
        t = vb::Round((double(v) - double(limit)) * perUnit);
    }
    if (t < 1) {
        // A part as good as new lasts its whole interval; without a new value there is no such rule.
        if (newValue > 0 && v >= newValue)
            t = vb::Round(double(v) * km / double(newValue));
        if (t < 1)
            return 0;
    }
    return e.monthlyKm > 0 ? roundedMonths(t / e.monthlyKm) : 0;
}

bool notApplicable(const SkrEngine& e, int line)
{
    return e.itemMark[size_t(line)] == kNotApplicable;
}

} // namespace

int Skr_TyreMonths(const SkrEngine& e, int row)
{
    // All three lines must carry the mark before the tyres drop out; one without it is enough for
    // the measured values to count.
    if (row != kTyreRow || (notApplicable(e, 27) && notApplicable(e, 28) && notApplicable(e, 29)))
        return 0;
    return wearMonths(e, row, {0, 1, 2, 3}, e.settings.tyreNew, e.settings.tyreLimit, true);
}

int Skr_PadMonths(const SkrEngine& e, int row)
{
    if (row != kFrontPadRow && row != kRearPadRow)
        return 0;
    const bool frontOut = notApplicable(e, 23), rearOut = notApplicable(e, 24);
    // The last test also covers both axles being out, so the choice of inputs below always has at
    // least one axle that applies.
    if ((row == kFrontPadRow && frontOut) || (row == kRearPadRow && rearOut) || (frontOut && rearOut))
        return 0;
    // With one axle's brake not applying, every pad value counts for the other.
    const QVector<int> inputs = frontOut != rearOut   ? QVector<int>{4, 5, 6, 7}
                                : row == kFrontPadRow ? QVector<int>{4, 5}
                                                      : QVector<int>{6, 7};
    const bool front = row == kFrontPadRow;
    // The last argument makes the wear rule compare with the stored pad values instead of the tyre
    // grooves.
    return wearMonths(e, row, inputs, front ? e.settings.padNew : e.settings.liningNew,
                      front ? e.settings.padLimit : e.settings.liningLimit, false);
}

int32_t Skr_LabourOf(int32_t minutes, int32_t ratePerHour)
{
    const int64_t sixtieths = int64_t(minutes) * ratePerHour;
    if (sixtieths <= 0)
        return 0;
    // Minutes times rate is yen in sixtieths, so 6000 of them make 100 yen, and adding 5999 rounds
    // up. 50 minutes at 8000 yen give 400000, then 67 hundreds, so 6700 yen. The 64-bit product
    // avoids overflow.
    return int32_t((sixtieths + 5999) / 6000 * 100);
}

void Skr_TotalShow(SkrEngine& e)
{
    double total = 0;
    // The tick is not looked at, so an amount standing in an unticked row is part of the total.
    for (int r = 0; r < e.partCount(); ++r)
        total = vb::Round(total + e.grid.number(ColAmount, r));
    e.totalCaption = total == 0 ? QString() : vb::Format(total, QStringLiteral("###,###"));
}

// Needs the state from Skr_RowSchedule: a row without service gets zero time and labour. The
// amount is built from the cells, so the labour cell must be written before it.
void Skr_RowLabour(SkrEngine& e, int row)
{
    if (!e.grid.ticked(row))
        return;
    SkrPartRow& p = e.work.PartRow[row];
    p.labourTaxed = false;
    if (p.State != StateNoService) {
        const int c = columnOf(e.difficultyColumn, e.difficulty);
        const int32_t minutes = c >= 0 ? e.work.WorkTime[row][size_t(c)] : 0;
        e.grid.at(ColTime, row) = minutes;
        // A labour figure from the estimate replaces the computed one, while the time cell still
        // shows the master's minutes. With tax included at 5 percent, 10000 is shown as 10500 and
        // EstLabour stays 10000.
        if (p.EstLabour != 0) {
            p.labourTaxed = e.settings.taxDisplay == 0;
            e.grid.at(ColLabour, row) =
                p.labourTaxed
                    ? QVariant(double(vb::CSng((1 + double(e.settings.taxRate) / 100) * p.EstLabour)))
                    : QVariant(double(p.EstLabour));
        } else
            e.grid.at(ColLabour, row) = Skr_LabourOf(minutes, e.labourRate);
    } else {
        e.grid.at(ColLabour, row) = 0;
        e.grid.at(ColTime, row) = 0;
    }
    e.grid.at(ColAmount, row) = e.grid.number(ColPartCost, row) + e.grid.number(ColLabour, row);
    Skr_TotalShow(e);
}

void Skr_RowPartCost(SkrEngine& e, int row)
{
    if (!e.grid.ticked(row))
        return;
    const SkrPartRow& p = e.work.PartRow[row];
    // A row without service gets count 0, which brings its parts cost to 0 as well.
    e.grid.at(ColQty, row) =
        p.State != StateNoService ? QVariant(vb::Format(double(p.Qty), QStringLiteral("#0.0"))) : QVariant(0);
    const int c = columnOf(e.classColumn, e.vehicleClass);
    double price = c >= 0 ? e.work.PartPrice[row][size_t(c)] : 0;
    // Tax is added to the unit price and rounded before multiplying: 1200 yen at 10 percent is
    // 1320, and four pieces cost 5280.
    if (e.settings.taxDisplay == 0)
        price = vb::Round((1 + double(e.settings.taxRate) / 100) * price);
    // The count is read back from its cell, so the cost follows the one-decimal figure on display.
    e.grid.at(ColPartCost, row) =
        vb::Format(double(float(e.grid.number(ColQty, row))) * price, QStringLiteral("#####0"));
    // Labour comes from its cell as it stands, so after a labour change Skr_RowLabour has to run
    // to bring the amount up to date.
    e.grid.at(ColAmount, row) =
        vb::Format(vb::Round(e.grid.number(ColPartCost, row)) + vb::Round(e.grid.number(ColLabour, row)),
                   QStringLiteral("#####0"));
    Skr_TotalShow(e);
}

std::optional<SkrBar> Skr_Bar(const SkrEngine& e, int position, int firstVisible)
{
    // With row 5 at the top, bar position 3 belongs to row 8.
    const int row = firstVisible + position;
    if (row < 0 || row >= e.partCount())
        return std::nullopt;
    const SkrPartRow& p = e.work.PartRow[row];
    return SkrBar{e.grid.ticked(row) ? p.Months : 0, p.BarColor};
}

} // namespace lm::service
