/*
 * Turns each event of the two service screens into changes of the job's engine, then tells the
 * screen what to redraw. The schedule depends on the driving condition, labour on the difficulty
 * and parts cost on the vehicle class, so each input recalculates just the figures that hang on
 * it, and a list still at -1 is left out. Work on a row goes to its record in PartRow and to its
 * grid cells, and the request that comes back asks for a reload so that the grid shows them.
 * SkrGridState carries the last cell from one grid event to the next, and Tab_Gate resets its
 * column when it lets a tab change through.
 */
#include "service/screens/skr_rules.h"

#include "base/messages.h"
#include "platform/env/env.h"
#include "platform/vb/vb.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"

namespace lm::service
{

namespace
{

const QString kRuleNotApplicable = QStringLiteral("／");
const QString kNotInScope = QStringLiteral("該当しない項目を選択しました !");
const QString kNoticeTitle = QStringLiteral("注意ﾒｯｾｰｼﾞ");

bool followUp(const SkrJob& job)
{
    return job.screen == SkrScreen::FollowUp;
}

// Passes unticked rows too; the function given must cope with them.
void everyRow(SkrJob& job, const std::function<void(SkrEngine&, int)>& fn)
{
    for (int r = 0; r < job.engine.partCount(); ++r)
        fn(job.engine, r);
}

// The row again by its conditions: schedule, then labour and parts cost where their lists are chosen.
void recompute(SkrEngine& e, int row)
{
    if (e.condition >= 0)
        Skr_RowSchedule(e, row);
    if (e.difficulty >= 0)
        Skr_RowLabour(e, row);
    if (e.vehicleClass >= 0)
        Skr_RowPartCost(e, row);
}

SkrRequest reloadAt(int row, int column)
{
    SkrRequest q;
    q.reload = true;
    q.currentRow = row;
    q.currentColumn = column;
    return q;
}

// Switches a row between later and now (and, on the follow-up screen, done and now); false for a state
// that does not switch.
bool switchRow(SkrJob& job, int row)
{
    // DueSaved holds the computed month while a row is switched to now, and switching back
    // restores it. States set by hand match neither branch, so a click on the state mark leaves
    // them alone and only a double-click in the grid undoes them.
    SkrEngine& e = job.engine;
    SkrPartRow& p = e.work.PartRow[row];
    const auto& marks = e.work.StateMark;
    const bool fu = followUp(job);
    if (p.State == StateLater || (fu && p.State == StateDone)) {
        p.DueSaved = p.DueDate;
        p.DueDate = Skr_MonthStart(env::today());
        p.BarColor = kBarYellow;
        Skr_SetRowMark(e, row, marks[fu ? 3 : 1]);
        p.State = p.State == StateDone ? StateDoneSwitched : StateSwitched;
    } else if (p.State == StateSwitched || (fu && p.State == StateDoneSwitched)) {
        p.DueDate = p.DueSaved;
        p.BarColor = kBarGrey;
        // The mark must be chosen before the state changes below, because it depends on whether
        // the row came from done or from later.
        Skr_SetRowMark(e, row, marks[fu && p.State == StateDoneSwitched ? 1 : 2]);
        p.State = p.State == StateDoneSwitched ? StateDone : StateLater;
    } else {
        return false;
    }
    e.grid.at(ColDueDate, row) = Skr_MonthText(p.DueDate);
    return true;
}

void leaveOut(SkrEngine& e, int row)
{
    // Only the grid cells are emptied. The row's PartRow record keeps its dates, mileage and
    // quantity, so ticking the row again can recompute from them.
    e.grid.at(ColTick, row) = 0;
    for (int c = ColLastDate; c <= ColBar; ++c)
        e.grid.at(c, row) = QString();
    for (int c = ColLabour; c <= ColAmount; ++c)
        e.grid.at(c, row) = 0;
    // The total has to follow once the amounts are zero, or it would still include this row.
    Skr_TotalShow(e);
}

// A due date given by hand: green, with the state by the months until it.
void setDueDate(SkrEngine& e, int row, const QDate& due)
{
    SkrPartRow& p = e.work.PartRow[row];
    p.DueSaved = p.DueDate;
    p.DueDate = due;
    e.grid.at(ColDueDate, row) = Skr_MonthText(due);
    // Months stays within 0 and the horizon. With horizonYears 2 the horizon is 24: a month
    // already past gives 0 and the now state, 5 months ahead gives 5 and the later state, and 30
    // months ahead is cut to 24 with the far state.
    int months = Skr_MonthsBetween(env::today(), due);
    const int horizon = e.horizonYears * 12;
    const auto& marks = e.work.StateMark;
    if (months < horizon) {
        if (months < 1) {
            p.State = StateUserNow;
            months = 0;
            Skr_SetRowMark(e, row, marks[1]);
        } else {
            p.State = StateUserLater;
            Skr_SetRowMark(e, row, marks[2]);
        }
    } else {
        p.State = StateUserFar;
        months = horizon;
        Skr_SetRowMark(e, row, marks[0]);
    }
    p.Months = months;
    p.BarColor = kBarGreen;
}

} // namespace

bool Skr_DealerLayout()
{
    return settings::prtIni().DiagnosisLayout() == settings::prtinit::kGroupDiagnosisLayout;
}

SkrInput Grid_InputOf(const SkrJob& job, const QString& title, const QString& prompt, const QVariant& value,
                      bool date, SkrNumberKind kind)
{
    // Limits start at 0 and the format empty, which is how a date request leaves them.
    SkrInput in;
    in.title = title;
    in.prompt = prompt;
    in.date = date;
    in.value = value;
    switch (kind) {
    case SkrNumberKind::Mileage:
        in.format = QStringLiteral("#####0");
        // A replacement cannot lie beyond the vehicle's mileage. At 45000 km the range is 1 to
        // 45000 and a stored 0 opens as 1; with no mileage known both limits are 0.
        in.upper = job.mileage;
        in.lower = job.mileage != 0 ? 1 : 0;
        in.rangeMessage = QStringLiteral("入力できるのは1km～総走行距離の範囲です！");
        if (value.toDouble() == 0)
            in.value = in.lower;
        break;
    case SkrNumberKind::Count:
        in.format = QStringLiteral("#0.0");
        in.upper = 99.9;
        break;
    case SkrNumberKind::Labour:
        in.format = QStringLiteral("#####0");
        in.upper = 999999;
        break;
    case SkrNumberKind::None:
        break;
    }
    return in;
}

double Mileage_UpperLimit(const SkrJob& job, double value)
{
    // Without an annual value there is nothing to measure against, so the box is open to six
    // digits. Otherwise the limit is the total mileage, raised to a value already above it: total
    // 30000 with 35000 in the box gives 35000.
    if (job.engine.annualKm == 0)
        return 999999;
    return value < job.engine.totalKm ? job.engine.totalKm : value;
}

SkrRequest Mileage_LostFocus(SkrJob& job, double value, const QString& tag)
{
    SkrEngine& e = job.engine;
    // The value goes into the engine before it is checked, so a refused 0 stays there and keeps
    // the tab gate closed unless noLineLink is set. 10000 km a year gives 833 a month.
    e.annualKm = vb::CLng(value);
    e.monthlyKm = vb::CLng(double(e.annualKm) / 12);
    if (job.noLineLink || e.annualKm != 0) {
        // No condition means no schedule yet; Condition_Chosen computes the rows once one is
        // picked.
        if (e.condition < 0)
            return {};
        everyRow(job, [](SkrEngine& en, int r) { Skr_RowSchedule(en, r); });
        return reloadAt(0, ColName);
    }
    SkrRequest q;
    // The dealer layout accepts an empty mileage without message or focus change.
    if (!Skr_DealerLayout()) {
        Msg_Critical(QStringLiteral("年間の平均走行距離は必ず入力して下さい。"),
                     tag + QStringLiteral("入力"));
        q.outcome.request.focus = Control<SkrControl>{SkrControl::ImNumber1};
    }
    return q;
}

void Mileage_RangeMessage(double limit, bool lower, const QString& tag)
{
    const QString n = vb::Format(limit, QString());
    const QString first = lower ? QStringLiteral("年間平均走行距離に") + n +
                                      QStringLiteral("を下回る値を入力する事は出来ません。")
                                : QStringLiteral("総走行距離は") + n +
                                      QStringLiteral("kmです。\nこれを超える値を入力する事は出来ません。");
    Msg_Critical(first + u'\n' + tag + QStringLiteral("を正しく入力して下さい。"),
                 tag + QStringLiteral("入力"));
}

void Wear_RangeMessage(double limit, bool lower, const QString& tag)
{
    const QString first =
        vb::Format(limit, QString()) + (lower ? QStringLiteral("を下回る値を入力する事は出来ません。")
                                              : QStringLiteral("を超える値を入力する事は出来ません。"));
    Msg_Critical(first + u'\n' + tag + QStringLiteral("を正しく入力して下さい。"),
                 tag + QStringLiteral("入力"));
}

SkrRequest Condition_Chosen(SkrJob& job, int index, int choice)
{
    SkrEngine& e = job.engine;
    switch (index) {
    case 0:
        e.condition = choice;
        if (choice < 0)
            return {};
        // The choice is already kept, so the schedule is computed by Mileage_LostFocus as soon as
        // the mileage is entered.
        if (e.annualKm == 0) {
            SkrRequest q;
            q.outcome.request.beep = true;
            q.outcome.request.focus = Control<SkrControl>{SkrControl::ImNumber1};
            return q;
        }
        // Labour and parts cost are redone along with the schedule, where their lists are chosen.
        everyRow(job, recompute);
        break;
    case 1:
        e.difficulty = choice;
        if (choice < 0)
            return {};
        everyRow(job, [](SkrEngine& en, int r) { Skr_RowLabour(en, r); });
        break;
    case 2:
        e.vehicleClass = choice;
        if (choice < 0)
            return {};
        everyRow(job, [](SkrEngine& en, int r) { Skr_RowPartCost(en, r); });
        break;
    default:
        // The inspector list, index 3, ends here because no row depends on it.
        return {};
    }
    SkrRequest q = reloadAt(0, ColName);
    q.scrollTop = true;
    q.outcome.request.focus = Control<SkrControl>{SkrControl::SSTab1};
    return q;
}

SkrRequest Tab_Gate(SkrJob& job, SkrGridState& grid)
{
    const SkrEngine& e = job.engine;
    // noLineLink opens the gate on the diagnosis screen only; the follow-up screen asks for
    // nothing but a total mileage.
    const bool open =
        followUp(job) ? e.totalKm != 0 : (e.condition >= 0 && e.annualKm != 0) || job.noLineLink;
    SkrRequest q;
    if (open) {
        grid.lastColumn = 0;
        return q;
    }
    q.accepted = false;
    q.outcome.request.beep = true;
    q.tab = 0;
    q.outcome.request.focus = Control<SkrControl>{SkrControl::ImNumber1};
    return q;
}

SkrRequest Wear_LostFocus(SkrJob& job, int index, float value)
{
    SkrEngine& e = job.engine;
    if (index < 0 || index > 7)
        return {};
    e.wear[size_t(index)] = value;
    int row = 0;
    if (e.condition >= 0) {
        const bool front = e.itemMark[23] == kRuleNotApplicable, rear = e.itemMark[24] == kRuleNotApplicable;
        if (index <= 3)
            row = kTyreRow;
        else if (!front && !rear)
            row = index <= 5 ? kFrontPadRow : kRearPadRow;
        else
            row = front ? kRearPadRow : kFrontPadRow;
    }
    if (row < e.partCount())
        Skr_RowSchedule(e, row);
    SkrRequest q;
    q.reload = true;
    return q;
}

SkrRequest Grid_CellChange(SkrJob& job, SkrGridState& grid, int row, int column, int visibleRow,
                           const SkrAsk& ask)
{
    SkrEngine& e = job.engine;
    SkrRequest q;
    if (row < 0 || row >= e.partCount())
        return q;
    // The same cell reported again must not act twice, or a tick would flip back and a dialog
    // would reopen. On the tick column the cursor is moved on to the diagnosis column instead.
    if (column == grid.lastColumn && visibleRow == grid.lastRow) {
        if (column == ColTick) {
            q.currentColumn = ColDiagnosis;
            grid.lastColumn = ColDiagnosis;
        }
        return q;
    }
    // The cell is remembered before the mileage check below, so a repeated event for it does not
    // bring the message up again. visibleRow serves only this comparison; row addresses the data.
    grid.lastColumn = column;
    grid.lastRow = visibleRow;
    if (!followUp(job) && !job.noLineLink && e.annualKm == 0 && !Skr_DealerLayout()) {
        Msg_Critical(QStringLiteral("年間の平均走行距離は必ず入力して下さい。"),
                     QStringLiteral("年間平均走行距離入力"));
        q.outcome.request.focus = Control<SkrControl>{SkrControl::ImNumber1};
        return q;
    }
    const QString name = e.grid.at(ColName, row).toString();
    const bool ticked = e.grid.ticked(row);
    SkrPartRow& p = e.work.PartRow[row];
    switch (column) {
    case ColTick:
        if (followUp(job))
            return q;
        if (!ticked) {
            e.grid.at(ColTick, row) = 1;
            recompute(e, row);
        } else {
            leaveOut(e, row);
        }
        q.reload = true;
        q.currentColumn = ColName;
        return q;
    case ColLastDate:
    case ColLastKm: {
        if (!ticked || e.condition < 0)
            return q;
        // A cancelled dialog changes nothing.
        if (column == ColLastDate) {
            const auto v = ask(Grid_InputOf(job, name, QStringLiteral("交換した日付は？"), p.LastDate, true,
                                            SkrNumberKind::None));
            if (!v || !v->toDate().isValid())
                return q;
            // Dates are kept by month, so the day picked is dropped before the row is recomputed.
            p.LastDate = Skr_MonthStart(v->toDate());
        } else {
            const auto v = ask(Grid_InputOf(job, name, QStringLiteral("交換した時の走行距離は？"),
                                            e.grid.number(ColLastKm, row), false, SkrNumberKind::Mileage));
            if (!v)
                return q;
            p.LastKm = vb::CLng(v->toDouble());
        }
        recompute(e, row);
        q.reload = true;
        return q;
    }
    case ColDueDate: {
        if (!ticked || e.condition < 0)
            return q;
        const auto v = ask(Grid_InputOf(job, name, QStringLiteral("交換する日付は？"), p.DueDate, true,
                                        SkrNumberKind::None));
        if (!v || !v->toDate().isValid())
            return q;
        const QDate due = Skr_MonthStart(v->toDate());
        // Confirming the same month leaves the row computed; going on would turn it into one set
        // by hand.
        if (due == p.DueDate)
            return q;
        setDueDate(e, row, due);
        q.reload = true;
        return q;
    }
    case ColLabour: {
        // A difficulty is required because fillEstimate stores labour only when one is chosen.
        if (!ticked || e.condition < 0 || e.difficulty < 0)
            return q;
        const auto v = ask(Grid_InputOf(job, name, QStringLiteral("工賃は？"), e.grid.number(ColLabour, row),
                                        false, SkrNumberKind::Labour));
        if (!v)
            return q;
        e.grid.at(ColLabour, row) = double(float(v->toDouble()));
        p.labourTaxed = false; // typed labour is stored as typed
        // The amount and total are brought up to date here directly, since Skr_RowLabour would
        // replace the typed figure.
        e.grid.at(ColAmount, row) = e.grid.number(ColLabour, row) + e.grid.number(ColPartCost, row);
        Skr_TotalShow(e);
        q.reload = true;
        return q;
    }
    case ColQty: {
        // As with labour, the estimate keeps a quantity only when its list, here the vehicle
        // class, is chosen.
        if (!ticked || e.condition < 0 || e.vehicleClass < 0)
            return q;
        const auto v = ask(Grid_InputOf(job, name, QStringLiteral("部品数は？"), e.grid.number(ColQty, row),
                                        false, SkrNumberKind::Count));
        if (!v)
            return q;
        p.Qty = float(v->toDouble());
        Skr_RowPartCost(e, row);
        q.reload = true;
        return q;
    }
    default:
        return q;
    }
}

SkrRequest Grid_DblClick(SkrJob& job, int row, int column)
{
    SkrEngine& e = job.engine;
    SkrRequest q;
    if (column != ColName || row < 0 || row >= e.partCount())
        return q;
    if (!e.grid.ticked(row)) {
        q.outcome.request.beep = followUp(job);
        Msg_Exclamation(kNotInScope, kNoticeTitle);
        return q;
    }
    SkrPartRow& p = e.work.PartRow[row];
    if (p.State >= StateUserFar) {
        // Back to the computed schedule.
        p.State = uint8_t(p.State - 6);
        Skr_RowSchedule(e, row);
    } else if (!switchRow(job, row)) {
        return q;
    }
    q.reload = true;
    return q;
}

SkrRequest StateMark_Click(SkrJob& job, int line)
{
    SkrEngine& e = job.engine;
    SkrRequest q;
    if (line < 0 || line >= kItemLines)
        return q;
    if (e.itemMark[size_t(line)] == kRuleNotApplicable) {
        Msg_Exclamation(kNotInScope, kNoticeTitle);
        return q;
    }
    // LabelRow leads from an item line to its schedule row; a line without a usable, named row
    // ignores the click.
    const int row = e.work.LabelRow[size_t(line)];
    if (row < 0 || row >= e.partCount() || e.grid.at(ColName, row).toString().isEmpty())
        return q;
    if (!switchRow(job, row))
        return q;
    return reloadAt(row, ColDueDate);
}

} // namespace lm::service
