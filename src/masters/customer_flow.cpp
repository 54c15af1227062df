/*
 * Carries out the customer master screen's actions on a snapshot: repair, loading the list,
 * change, delete, bulk deletion and search. The change and the single deletion take the same path:
 * the plate fields are resolved to a listed row, the caller shows it, the clerk confirms, the wait
 * for 各種データ succeeds, and only then is anything written. Actions that touched the job databases
 * through the shared handles end with AllDB_Close. Reloading is left to the caller, who is asked
 * for it through the returned outcome, or told by `written` that the master changed.
 */
#include "masters/customer_flow.h"

#include "base/messages.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/key_values.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/vehicle_delete.h"

namespace lm::masters
{

namespace
{

using lm::vb::kCrLf;

QString notListedText(const QString& carIdDisp)
{
    return QStringLiteral("顧客マスターに【") + carIdDisp + QStringLiteral("】は登録されていません！");
}

} // namespace

// With no valid current row the listed values are all empty, so UserMst_Unsaved then reports any
// non-blank text in the detail fields.
CustomerEdit UserMst_Listed(const UserMstSnapshot& s)
{
    return s.current >= 0 && s.current < s.rows.size() ? CustomerEdit_FromRow(s.rows[s.current])
                                                       : CustomerEdit{};
}

bool UserMst_Unsaved(const UserMstSnapshot& s)
{
    return CustomerEdit_Differs(s.detail, UserMst_Listed(s));
}

// An empty result means the screen may go on; an outcome means it has to close, because a wait was
// given up or a database could not be repaired.
std::optional<ScreenOutcome<>> CustomerFlow_Repair()
{
    if (Db_WaitUnlocked(QStringLiteral("各種データ")) == 0 || Db_WaitUnlocked(dbname::Index) == 0)
        return ScreenOutcome<>::close();
    try {
        // The board's copies too: a job that leaves the board moves its copy to the history.
        for (const QString& file : {dbname::Kakushu, dbname::Index}) {
            // Each file is opened by its path and closed again before the next one. An error in
            // the second does not undo what was done in the first.
            auto db = dao::Database::open(JobDb_Path(file));
            Kokyaku_Repair(*db);
            db->close();
        }
    } catch (const dao::DaoError& e) {
        Msg_Exclamation(e.description(), QStringLiteral("顧客マスター保守"));
        return ScreenOutcome<>::close();
    }
    return std::nullopt;
}

void CustomerFlow_Load(UserMstSnapshot& s, const CustomerQuery& query)
{
    try {
        auto db = dao::Database::open(JobDb_Path(dbname::Kakushu), true);
        s.rows = CustomerList_Load(*db, query, s.order);
        db->close();
    } catch (const dao::DaoError& e) {
        // After a failed read the list is empty rather than showing rows of the previous query.
        // `s.current` is not reset here, which is why UserMst_Listed checks it against the row
        // count.
        s.rows.clear();
        Msg_Exclamation(e.description(), QStringLiteral("顧客マスター検索"));
    }
}

// True when a filter was in force: the message has then promised the full list, and the caller has
// to clear the conditions to keep that promise.
bool CustomerFlow_SayEmpty(const UserMstSnapshot& s)
{
    QString text = QStringLiteral("指定した条件を満たすデータは存在しません！");
    if (!s.listUnfiltered)
        text += kCrLf + QStringLiteral("条件をクリアして全てのデータを表示します｡");
    Msg_Exclamation(text, QStringLiteral("顧客マスター検索"));
    return !s.listUnfiltered;
}

CustomerFound CustomerFlow_Find(const UserMstSnapshot& s, const QString& title)
{
    const QString id = RegNo_FromFields(s.plate[0], s.plate[1], s.plate[2], s.plate[3]);
    if (id.isEmpty()) {
        Msg_Exclamation(QStringLiteral("車両登録番号を正しく入力して下さい！"), title);
        CustomerFound refused;
        // The focus goes to the first plate field when it is blank, otherwise to the fourth,
        // whichever part was refused.
        refused.outcome.request.focus =
            Control<UserMstControl>{UserMstControl::imText1, s.plate[0].trimmed().isEmpty() ? 0 : 3};
        return refused;
    }
    const int r = RegNo_Find(s.rows, id);
    if (r < 0) {
        Msg_Exclamation(notListedText(id), title);
        // The ID is handed back even though no row has it; an empty list has no first row to move
        // to.
        return {.toFirstRow = !s.rows.isEmpty(), .carId = id};
    }
    return {.row = r, .carId = id};
}

CustomerOutcome CustomerFlow_Change(const UserMstSnapshot& s, const QString& title,
                                    const CustomerShowFound& showFound)
{
    CustomerOutcome out{CustomerFlow_Find(s, title)};
    // Called for a refused or unlisted plate too, and before the question, so the screen can
    // already show the row the clerk is asked about.
    if (showFound)
        showFound(out.found);
    const int r = out.found.row;
    if (r < 0)
        return out;
    const CustomerRow& row = s.rows[r];
    int buttons = 4;
    if (Msg_Question(QStringLiteral("【") + row.車両No +
                         QStringLiteral("】 の登録内容を変更して構いませんか？"),
                     title, buttons) != AnsYes)
        return out;
    if (Db_WaitUnlocked(QStringLiteral("各種データ")) == 0)
        return out;
    QString failure;
    RowGuard g;
    try {
        // The row as listed is the base of the comparison, so only columns that the detail fields
        // changed from it are written.
        g = Customer_Change(row.車両ID, CustomerEdit_FromRow(row), s.detail);
        if (g.outcome == RowGuard::Failed)
            failure = currentError().description;
    } catch (const DbError& err) {
        failure = err.description();
    } catch (const dao::DaoError& err) {
        failure = err.description();
    }
    // Reached after an exception as well, since Customer_Change may have opened the board before
    // it failed on the second database.
    AllDB_Close();
    if (!failure.isEmpty()) {
        Msg_Exclamation(failure, title);
        // A database failure closes the screen, whereas the two refusals below leave it open.
        out.outcome = ScreenOutcome<>::close();
        return out;
    }
    // Changed or deleted on another workstation since the list was read: nothing written, the typed
    // fields stay.
    if (g.outcome == RowGuard::Gone) {
        Msg_Exclamation(notListedText(row.車両No), title);
        return out;
    }
    if (g.outcome == RowGuard::Changed) {
        Msg_Exclamation(Row_RefusalText(g, QStringLiteral("顧客マスター【") + row.車両No + u'】'), title);
        return out;
    }
    out.written = true;
    return out;
}

CustomerOutcome CustomerFlow_Delete(const UserMstSnapshot& s, const QString& title,
                                    const CustomerShowFound& showFound)
{
    CustomerOutcome out{CustomerFlow_Find(s, title)};
    if (showFound)
        showFound(out.found);
    const int r = out.found.row;
    if (r < 0)
        return out;
    int buttons = 256;
    if (Msg_Question(QStringLiteral("削除すると次回入庫時に新規登録しなければなりませんが") + kCrLf +
                         QStringLiteral("【") + s.rows[r].車両No +
                         QStringLiteral("】を削除して構いませんか？"),
                     title, buttons) != AnsYes)
        return out;
    if (Db_WaitUnlocked(QStringLiteral("各種データ")) == 0)
        return out;
    // Takes the ID built from the plate fields, not the stored 車両ID that the change uses as its
    // key; the bulk deletion converts the stored form before the same call.
    const bool deleted = Vehicle_DeleteAll(out.found.carId, title);
    AllDB_Close();
    if (deleted)
        out.written = true;
    return out;
}

ScreenOutcome<> CustomerFlow_BulkDelete(UserMstSnapshot& s, const QString& title,
                                        const BulkDeletePorts& ports)
{
    const int entry = s.period;
    // Years and cut-off are fixed once, so the offer, both questions and the run agree even if the
    // run passes midnight. With a retention of 5 years, period 6 is the boundary: a row received
    // exactly 5 years ago stays, one received the day before is deleted.
    const int years = settings::sysInt(settings::sysinit::kShikibetsuYears);
    if (!BulkDelete_Offered(entry, int(s.rows.size()), years,
                            settings::sysInt(settings::sysinit::kUnstockedDelete)))
        return {};
    const bool boundary = BulkDelete_IsBoundary(entry, years);
    const QDate cutOff = BulkDelete_CutOff(env::today(), years);
    for (bool second : {false, true}) {
        int buttons = 256;
        if (Msg_Question(BulkDelete_Question(second, boundary, years, cutOff), title, buttons) != AnsYes)
            return {};
    }
    if (Db_WaitUnlocked(QStringLiteral("各種データ")) == 0)
        return {};
    if (ports.running)
        ports.running(true);
    // The run walks `s.rows` itself, not a copy, so the status port must not reload or alter the
    // list meanwhile.
    const BulkDeleteReport report = BulkDelete_Run(s.rows, boundary, cutOff, title, ports.status,
                                                   BulkDelete_RunningText(s.periods[entry].shown));
    AllDB_Close();
    if (ports.running)
        ports.running(false);
    Msg_Info(BulkDelete_ReportText(report), title + QStringLiteral("の結果報告"));
    // With 12 of 12 rows deleted the chosen period would come up empty, so all periods are chosen;
    // with 10 of 12 deleted the period stays.
    if (report.total - report.deleted <= 0)
        s.choosePeriod = PeriodAll;
    ScreenOutcome<> out;
    out.request.reload = true;
    return out;
}

ScreenOutcome<> CustomerFlow_Search(UserMstSnapshot& s, const CustomerSearch& search)
{
    const std::optional<CustomerQuery> query = CustomerSearch_Query(search);
    const QString title = QStringLiteral("顧客マスター検索条件設定");
    ScreenOutcome<> out;
    if (!query) {
        s.searchOpen = false;
        if (s.listUnfiltered)
            return out;
        Msg_Exclamation(QStringLiteral("条件が指定されていません！") + kCrLf +
                            QStringLiteral("全てのデータを表示します｡"),
                        title);
        s.choosePeriod = PeriodAll;
        out.request.reload = true;
        return out;
    }
    if (!s.listUnfiltered) {
        int buttons = 4;
        // Any answer but yes leaves the search open, with the previous query and period still in
        // force.
        if (Msg_Question(QStringLiteral("指定した条件で絞り込み表示中です｡") + kCrLf +
                             QStringLiteral("全データ表示に切り換えますか？"),
                         title, buttons) != AnsYes)
            return out;
        s.choosePeriod = PeriodAll;
    }
    s.searchOpen = false;
    s.search = *query;
    out.request.reload = true;
    return out;
}

} // namespace lm::masters
