/*
 * Runs the day schedule screen: loading, double-clicks, bulk check-in, leaving, printing and
 * preview. A flow that ends the screen first records the destination in ReturnTo, and for the
 * entry form or the list also the data in the handover, then returns a close outcome.
 * Schedule_Closing reads both afterwards to build the next screen's opening, so they must be set
 * before the close is returned. A default outcome asks for no close.
 */
#include "reservations/schedule_screen.h"

#include "base/messages.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "print/pages_print.h"
#include "print/print_target.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_print.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::reservations
{

namespace
{

const QString kScheduleConfirmTitle = QStringLiteral("日付別予約ｽｹｼﾞｭｰﾙ印字確認");
const QString kScheduleSetPaper = Paper_SetPrompt(QStringLiteral("A4"));

} // namespace

bool Schedule_Read(ScheduleScreen& s, const QDate& day)
{
    // Emptied before the load, so after a failure the grid shows the requested day without rows
    // instead of keeping those of an earlier day.
    s.grid = ScheduleGrid{};
    s.grid.day = day;
    DbResult failure = DbOk;
    int msg = 0;
    if (KakushuDB_Open(msg) != 0) {
        failure = DbNotOpened;
    } else {
        try {
            // Assigned once the load has returned; an exception leaves the empty grid in place.
            s.grid = Schedule_Load(*storeState().KakushuDb, holidaySettings(), day);
        } catch (const dao::DaoError& e) {
            failure = Frame_ResultOf(e);
        }
    }
    // Reached after success, a failed open and a caught load error alike, and before the error is
    // reported.
    AllDB_Close();
    if (failure == DbOk)
        return true;
    Err_Raise(failure, QStringLiteral("各種ﾃﾞｰﾀ"), QStringLiteral("F予約"));
    DbError_Report(QStringLiteral("ｽｹｼﾞｭｰﾙ表示"));
    return false;
}

ScheduleOutcome ScheduleFlow_Pick(ScheduleScreen& s, int row, int column, const QDate& shown)
{
    ReserveHandover& h = s.handover;
    const ScheduleClickResult r = Schedule_DblClick(s.grid, row, column, holidaySettings().ReserveCapacity);
    // Correct and New leave the switch by break and go on to the entry form; the other cases
    // return from inside it and leave handover and ReturnTo untouched.
    switch (r.what) {
    case ScheduleClick::Nothing:
        return {};
    case ScheduleClick::Arrived:
        Msg_Exclamation(QStringLiteral("この車両は既に入庫処理済です。"), QStringLiteral("車両選択"), 0);
        return {};
    case ScheduleClick::Full:
        Msg_Exclamation(Schedule_FullMessage(r.time, holidaySettings().ReserveCapacity),
                        QStringLiteral("予約受付"), 0);
        return {};
    case ScheduleClick::Correct:
        h.ReserveCarId = r.carNo;
        h.Entry = EntryMode::Correct;
        break;
    case ScheduleClick::New:
        h.Entry = EntryMode::New;
        h.ReserveTime = r.time;
        break;
    }
    h.ReserveFormCaller = EntryCaller::Schedule;
    // The date comes from the caller's `shown`, not from the grid's own day.
    h.ReserveDate = shown;
    s.ReturnTo = ScheduleReturn::Entry;
    return {.outcome = ScreenOutcome<>::close()};
}

ScheduleOutcome ScheduleFlow_CheckInAll(ScheduleScreen& s, const QDate& shown)
{
    // The date is compared once, so the wording of the question and its button argument cannot
    // disagree.
    const bool today = shown == env::today();
    int buttons = today ? 0 : 256;
    const QString text =
        today
            ? QStringLiteral("今日の全ての予約車両の入庫処理を行ないます。\r\nよろしいですか？")
            : QStringLiteral("表示されている日付は今日の日付と違います。\r\n入庫処理(一括)を行ないますか？");
    if (Msg_Question(text, QStringLiteral("入庫確認"), buttons) != AnsYes)
        return {};
    // The failure has been reported by then, so all that remains is to go back to the month.
    if (!Schedule_CheckInAll(s.grid)) {
        s.ReturnTo = ScheduleReturn::Month;
        return {.outcome = ScreenOutcome<>::close()};
    }
    // The check-in changed the table but not the grid in memory; the refill brings the new states
    // in.
    return {.refill = true};
}

ScheduleOutcome ScheduleFlow_Leave(ScheduleScreen& s, int index, const QDate& shown)
{
    ReserveHandover& h = s.handover;
    switch (index) {
    // Opens the entry form for the day as a whole, so unlike a click on a slot's time it hands
    // over no start time.
    case 1:
        h.ReserveFormCaller = EntryCaller::Schedule;
        h.Entry = EntryMode::New;
        h.ReserveDate = shown;
        s.ReturnTo = ScheduleReturn::Entry;
        break;
    case 2:
        h.ListFromSchedule = true;
        h.ReserveDate = shown;
        s.ReturnTo = ScheduleReturn::StatusList;
        break;
    default:
        s.ReturnTo = ScheduleReturn::Month;
        break;
    }
    return {.outcome = ScreenOutcome<>::close()};
}

ScheduleClosing Schedule_Closing(const ScheduleScreen& s)
{
    ScheduleClosing c{.opens = std::nullopt, .handover = s.handover};
    // Cleared on the copy before an opening is built from it, so neither screen receives a
    // ListRestore; the screen's own handover stays as it was.
    c.handover.ListRestore.reset();
    // For a return to the month neither branch applies, and `opens` stays empty.
    if (s.ReturnTo == ScheduleReturn::Entry)
        c.opens = Screen_Opening<ScreenId::ReserveForm>(c.handover);
    else if (s.ReturnTo == ScheduleReturn::StatusList)
        c.opens = Screen_Opening<ScreenId::ReserveListForm>(c.handover);
    return c;
}

bool Schedule_SelectPaper()
{
    return print::Printer_Select(18, QStringLiteral("日付別予約ｽｹｼﾞｭｰﾙ"), 0, 0);
}

ScheduleOutcome ScheduleFlow_Print(ScheduleScreen& s, const QString& dateText)
{
    // Lives until the function returns, so it spans the question and the whole print run.
    const print::PrintTargetScope paper;
    if (Msg_Exclamation(dateText + QStringLiteral("の日付別予約ｽｹｼﾞｭｰﾙを印字します。") +
                            QStringLiteral("\r\n") + kScheduleSetPaper,
                        kScheduleConfirmTitle, 1) != AnsOk)
        return {};
    PageRun run;
    run.title = kScheduleConfirmTitle;
    run.selectPrinter = [] { return Schedule_SelectPaper(); };
    // Holds the screen by reference, which is fine while the run stays local to this function.
    // PageNo is set before the page is printed, so the screen already carries the number of the
    // page in progress.
    run.printPage = [&s, dateText](int page) {
        s.PageNo = page;
        return Schedule_PrintPage(s.grid, dateText, page);
    };
    run.announcement = [](int page) {
        return QString::number(page) + QStringLiteral("枚目の日付別予約ｽｹｼﾞｭｰﾙを印字します。") +
               QStringLiteral("\r\n") + kScheduleSetPaper;
    };
    Pages_Print(run);
    // A print run, and a printer not found, end the schedule.
    s.ReturnTo = ScheduleReturn::Month;
    return {.outcome = ScreenOutcome<>::close()};
}

ScheduleOutcome ScheduleFlow_Preview(ScheduleScreen& s, const QString& dateText,
                                     const std::function<bool()>& startPreview)
{
    // Without a started preview there is nothing to draw on, so the schedule closes to the month.
    if (!startPreview()) {
        s.ReturnTo = ScheduleReturn::Month;
        return {.outcome = ScreenOutcome<>::close()};
    }
    // The preview begins with page 1, and PageNo is set to match; the screen is not closed.
    s.PageNo = 1;
    Schedule_PrintPage(s.grid, dateText, 1);
    return {};
}

} // namespace lm::reservations
