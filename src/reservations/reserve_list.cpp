/*
 * Carries out the list's commands on a ReserveListScreen and answers with what the screen does
 * next. Counting and reading go through onKakushu, which opens the database, runs the work, closes
 * and reports; check-in and cancel do their own waiting, closing and reporting, then read the list
 * and counts again through it. Print and preview both start in startRun, which copies the shown
 * query and its count into a fresh run that the page drawing then uses. ReserveList_CountDay with
 * `first` set has to come before ReserveList_RefreshCounts, which reuses the queries stored by it.
 */
#include "reservations/reserve_list.h"

#include "base/messages.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "print/pages_print.h"
#include "print/print_target.h"
#include "reservations/reserve_checkin.h"
#include "settings/paper_sizes.h"
#include "store/accessor_frame.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/job_db.h"

#include <algorithm>

namespace lm::reservations
{

namespace
{

const QString kSource = QStringLiteral("各種ﾃﾞｰﾀ");
const QString kListTable = QStringLiteral("F予約");
const QString kPrintTitle = QStringLiteral("入庫予定車両情報印字");
const QString kConfirmTitle = QStringLiteral("入庫予定車両情報印字確認");
// One index serves the name in the prompts, the height that decides the rows per page, and the
// printer selection; they must go on meaning the same paper.
constexpr int kPaperIndex = 22;

QString setPaperText()
{
    const auto& t = settings::paperSizeTbl();
    return Paper_SetPrompt(t[kPaperIndex].FormName);
}

// Runs counting work on 各種データ.mdb; a failure is reported and the step ends.
bool onKakushu(const std::function<void(dao::Database&)>& work)
{
    // KakushuDB_Open answers 0 when it fails; that becomes DbNotOpened and `work` is not run.
    int msg = 0;
    DbResult failure = DbOk;
    if (KakushuDB_Open(msg) != 0) {
        failure = DbNotOpened;
    } else {
        try {
            work(*storeState().KakushuDb);
        } catch (const dao::DaoError& e) {
            failure = Frame_ResultOf(e);
        }
    }
    // Closed on success and failure alike, and before the report, so the database is not held
    // while a message waits for the clerk.
    AllDB_Close();
    if (failure == DbOk)
        return true;
    Err_Raise(failure, kSource, kListTable);
    DbError_Report(QStringLiteral("予約台数表示"));
    return false;
}

// Counts slot `i` from its stored query, so CountSql[i] must be set first. A DaoError leaves the
// old count in place and goes up to onKakushu, which ends the remaining counts of that step too.
void count(ReserveListScreen& s, dao::Database& db, int i)
{
    s.counts[size_t(i)] = ReserveQuery_Count(db, s.CountSql[size_t(i)]);
}

// The list of the handed-over query read again after a change of the bookings.
bool rereadList(ReserveListScreen& s)
{
    // On a failed read both the rows and shownCount keep their old values, so the two still agree
    // for a later print.
    if (!ReserveList_ReadRows(s, s.shown.query))
        return false;
    s.shownCount = int(s.rows.size());
    return true;
}

// The checks before a print or preview and the run's pages; false when nothing is to be printed.
bool startRun(ReserveListScreen& s, const QString& caption)
{
    if (s.shownCount == 0) {
        Msg_Exclamation(QStringLiteral("入庫予定車両がないため印字できません。"), kPrintTitle, 0);
        return false;
    }
    // The blocks are 18 mm high below a 50 mm head: a paper too short for one block cannot print.
    const int perPage = ReserveList_RowsPerPage(settings::paperSizeTbl()[kPaperIndex].Height);
    if (perPage < 1) {
        Msg_Exclamation(QStringLiteral("予約情報の用紙が短いため印字できません。"), kPrintTitle, 0);
        return false;
    }
    // Starting from an empty run drops what an earlier print or preview left. Date and time are
    // taken once here, so the pages of one run carry the same stamp.
    s.run = ReserveListRun{};
    s.run.query = s.shown.query;
    s.run.count = s.shownCount;
    s.run.caption = caption;
    s.run.rowsPerPage = perPage;
    s.run.pageCount = Print_PageCount(s.run.count, perPage);
    s.run.today = env::today();
    s.run.printTime = env::now().time();
    s.run.pageNo = 1;
    return true;
}

} // namespace

bool ReserveList_CountDay(ReserveListScreen& s, const QDate& day, bool first, const QDate& today)
{
    return onKakushu([&](dao::Database& db) {
        // Slots 2 to 4 depend on `today` and not on `day`, so choosing another day leaves them
        // alone. The left-over query and its caption both get yesterday: with today 10 May they
        // are given 9 May.
        if (first) {
            s.CountSql[2] = ReserveQuery_All();
            count(s, db, 2);
            s.CountSql[3] = ReserveQuery_Week(today);
            count(s, db, 3);
            s.captions[3] = ReserveQuery_WeekCaption(today);
            s.CountSql[4] = ReserveQuery_LeftOver(today.addDays(-1));
            count(s, db, 4);
            s.captions[4] = ReserveQuery_LeftOverCaption(today.addDays(-1));
        }
        // Slot 0 gets its query here but no count; counts[0] is read by ReserveList_RefreshCounts.
        s.CountSql[0] = ReserveQuery_Day(day);
        s.CountSql[1] = ReserveQuery_Month(day);
        count(s, db, 1);
        s.captions[1] = ReserveQuery_MonthCaption(day);
        s.CountSql[5] = ReserveQuery_LoanCars(day);
        count(s, db, 5);
    });
}

bool ReserveList_RefreshCounts(ReserveListScreen& s)
{
    return onKakushu([&](dao::Database& db) {
        for (int i : {0, 5, 1, 2, 3, 4})
            count(s, db, i);
    });
}

bool ReserveList_CountLoanCars(ReserveListScreen& s, const QDate& day)
{
    // The query is built for this count alone and CountSql[5] stays as it was, so the next
    // ReserveList_RefreshCounts counts the loan cars of the day last given to
    // ReserveList_CountDay.
    return onKakushu(
        [&](dao::Database& db) { s.counts[5] = ReserveQuery_Count(db, ReserveQuery_LoanCars(day)); });
}

bool ReserveList_ReadRows(ReserveListScreen& s, const ReserveQuery& q)
{
    // Read into a local first, so a read that fails half-way cannot leave a partial list in the
    // screen.
    QVector<ReserveRow> read;
    const bool ok = onKakushu([&](dao::Database& db) { read = ReserveQuery_Rows(db, q); });
    if (ok)
        s.rows = read;
    return ok;
}

bool ReserveList_CheckPeriod(const QDate& from, const QDate& to)
{
    // The end must be later than the start: 1 April to 2 April passes, 1 April to 1 April is
    // refused, and so is a missing date on either side.
    if (from.isValid() && to.isValid() && from < to)
        return true;
    Msg_Exclamation(QStringLiteral("期間が正しく設定されていません。"), QStringLiteral("期間設定エラー"), 0);
    return false;
}

bool ReserveList_RowChosen(int row, const QString& title)
{
    // Tests the lower bound alone. The callers index s.rows with the row afterwards, so it must
    // also be below the row count.
    if (row >= 0)
        return true;
    Msg_Exclamation(QStringLiteral("車両が選択されていません。"), title, 0);
    return false;
}

namespace
{

// How a list command leaves the screen open: the list read again (the row made current after it), the
// grid taking the focus.
struct After {
    bool rowsRead = false;
    int current = -1;
    bool focusList = false;
};

// The outcome of `after`: a screen that stays shows its counts again, and its list when it was read.
ReserveListOutcome stays(ReserveListScreen& s, const After& after = {})
{
    // Both are overwritten by each command that stays open, so a list read by an earlier command
    // does not make the grid fill again after one that read nothing.
    s.rowsRead = after.rowsRead;
    s.current = after.current;
    ReserveListOutcome out;
    out.request.reload = true;
    if (after.focusList)
        out.request.focus = Control<ReserveListControl>{ReserveListControl::TDBGrid1, 0};
    return out;
}

} // namespace

ReserveListOutcome ReserveListFlow_CheckIn(ReserveListScreen& s, int row)
{
    const QString title = QStringLiteral("入庫(個別)");
    if (!ReserveList_RowChosen(row, title))
        return stays(s);
    const QString id = s.rows[row].車両No;
    if (Msg_Question(QStringLiteral("[") + id + QStringLiteral("] の入庫処理を行ないます。") + u'\r' +
                         QStringLiteral("よろしいですか？"),
                     title) != AnsYes)
        return stays(s);
    // An answer of 0 gives the command up with the booking untouched and the screen open.
    if (Db_WaitUnlocked(JobDb_Path(dbname::Kakushu)) == 0)
        return stays(s);
    try {
        const BookingStep step = Reserve_CheckIn(id);
        AllDB_Close();
        // Checked in or cancelled on another workstation meanwhile: said, and the list shows it so.
        if (step != BookingStep::Done)
            Msg_Exclamation(BookingStep_Text(step, id), title);
    } catch (const DbError& e) {
        // Unlike a failed cancel, a failed check-in ends the screen, without reading counts or
        // list again.
        e.raise();
        DbError_Report(title);
        AllDB_Close();
        return ReserveListOutcome::close();
    } catch (const dao::DaoError& e) {
        Err_Raise(Frame_ResultOf(e), kSource, kListTable);
        DbError_Report(title);
        AllDB_Close();
        return ReserveListOutcome::close();
    }
    AllDB_Close();
    // Runs also when the check-in was refused, since the booking was then changed elsewhere. The
    // result of the reading is not looked at: if it fails, the rows kept from before are shown
    // again.
    ReserveList_RefreshCounts(s);
    rereadList(s);
    return stays(s, {.rowsRead = true});
}

ReserveListOutcome ReserveListFlow_Cancel(ReserveListScreen& s, int row)
{
    const QString title = QStringLiteral("予約取消");
    if (!ReserveList_RowChosen(row, title))
        return stays(s);
    const QString no = s.rows[row].車両No;
    // Taken from the row before the question, this is the booking the clerk saw; Reserve_Cancel
    // gets it along with the vehicle number to compare with the stored one.
    const YoyakuRec shown = ReserveRow_Booking(s.rows[row]);
    if (Msg_Question(QStringLiteral("[") + no + QStringLiteral("] の予約を取消してよろしいですか。"),
                     title) != AnsYes) {
        s.shownCount = int(s.rows.size());
        ReserveList_RefreshCounts(s);
        return stays(s);
    }
    if (Db_WaitUnlocked(JobDb_Path(dbname::Kakushu)) == 0)
        return stays(s);
    try {
        // Only the booking as the list shows it is cancelled: one checked in or changed meanwhile stays.
        const BookingStep step = Reserve_Cancel(no, shown);
        AllDB_Close();
        if (step != BookingStep::Done)
            Msg_Exclamation(BookingStep_Text(step, no), title);
    } catch (const DbError& e) {
        // ErrBase is taken off the number because Err_Raise adds to a bare result code, as the
        // DaoError branch passes it. After the report the flow goes on to read the list again.
        Err_Raise(e.number() - ErrBase, QStringLiteral("****"), kListTable);
        DbError_Report(title);
    } catch (const dao::DaoError& e) {
        Err_Raise(Frame_ResultOf(e), QStringLiteral("****"), kListTable);
        DbError_Report(title);
    }
    AllDB_Close();
    // With five rows, cancelling row 4 leaves four and gives min(4, 3) = 3, while cancelling row 2
    // stays on 2. Cancelling the sole row gives min(0, -1) = -1, no row. A failed reading also
    // leaves -1.
    After after{.rowsRead = true};
    // The highlight stays where the row was, on the new last row when it was the last.
    if (rereadList(s))
        after.current = std::min(row, int(s.rows.size()) - 1);
    ReserveList_RefreshCounts(s);
    return stays(s, after);
}

bool ReserveList_SelectPaper()
{
    return print::Printer_Select(kPaperIndex, QStringLiteral("入庫予定車両情報"), 0, 0);
}

ReserveListOutcome ReserveListFlow_Print(ReserveListScreen& s, const QString& caption)
{
    // Lives until the function returns, so it spans the checks, the question and the pages.
    const print::PrintTargetScope paper;
    if (!startRun(s, caption))
        return stays(s, {.focusList = true});
    if (Msg_Exclamation(QStringLiteral("現在表示されている入庫予定車両情報を印字します。") + u'\r' +
                            setPaperText(),
                        kConfirmTitle, 1) != AnsOk)
        return stays(s, {.focusList = true});
    PageRun run;
    run.title = kConfirmTitle;
    run.selectPrinter = [] { return ReserveList_SelectPaper(); };
    // The page number comes from Pages_Print and replaces the 1 set by startRun. The screen is
    // captured by reference, so `run` must not be kept beyond this call.
    run.printPage = [&s](int page) {
        s.run.pageNo = page;
        return ReserveList_PrintPage(s.run);
    };
    run.announcement = [](int page) {
        return QString::number(page) + QStringLiteral("枚目の入庫予定車両情報を印字します。") + u'\n' +
               setPaperText();
    };
    // Having no printer is the one result that closes the screen; other ends of the run leave it
    // open.
    if (Pages_Print(run) == PageRunResult::NoPrinter)
        return ReserveListOutcome::close();
    return stays(s);
}

ReserveListOutcome ReserveListFlow_Preview(ReserveListScreen& s, const QString& caption,
                                           const std::function<bool()>& startPreview)
{
    if (!startRun(s, caption))
        return stays(s, {.focusList = true});
    // The run is complete before the preview opens, and pageNo is still 1 from startRun, so the
    // drawing below gives the first page. When `startPreview` answers false nothing is drawn.
    if (!startPreview())
        return ReserveListOutcome::close();
    ReserveList_PrintPage(s.run);
    return stays(s);
}

} // namespace lm::reservations
