/*
 * Runs the commands of the screen that maintains the estimate masters and prints their contents.
 * Registering and deleting follow one pattern: check the name, wait for the database, look the
 * name up, ask, write, and read the rows again through EstSet_Requery. The rows held in the state
 * are both what is displayed and what the write is compared with, so the listed entry must be
 * taken before they are read again. The returned outcome tells the screen whether to show the rows
 * anew and which one is current. Printing uses the settings list that EstSetFlow_Preview stored in
 * the state and does not read it itself.
 */
#include "estimates/est_set_screen.h"

#include "base/messages.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "print/pages_print.h"
#include "print/print_target.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/master_paths.h"

#include <algorithm>

namespace lm::estimates
{

namespace
{

const QString kSetAddTitle = QStringLiteral("概算見積ﾏｽﾀｰ追加･変更");
const QString kSetDeleteTitle = QStringLiteral("概算見積ﾏｽﾀｰ削除");
const QString kSetPrintTitle = QStringLiteral("概算見積各種設定内容印字確認");
const QString kSetPaperDoc = QStringLiteral("概算見積設定内容");
constexpr int kSetPaperIndex = 18;

QString setMasterPath()
{
    return Master_Path(QString(), QStringLiteral("概算見積"));
}

// The listed row of the name, judged in the one form names are stored in; -1 when none is listed.
int listedRowOf(const EstSetScreen& s, const QString& name)
{
    const QString wanted = EstName_Normalize(name);
    for (int i = 0; i < s.rows.size(); ++i)
        if (EstName_Normalize(s.rows[i].cells[1].toString()) == wanted)
            return i;
    return -1;
}

} // namespace

int EstSet_Requery(EstSetScreen& s, const QString& name, int row)
{
    try {
        s.rows = EstMaster_Rows(s.EstSetKind);
    } catch (const DbError& e) {
        e.raise();
        DbError_Report(QStringLiteral("概算見積各種設定"));
        s.rows.clear();
    }
    // A listed name wins over the row number. A negative row falls back to the first row, but one
    // past the end is not pulled back: row 7 of 5 gives -1. After a failed read the rows are
    // empty, so the result is -1 as well.
    int current = row;
    if (const int at = name.isEmpty() ? -1 : listedRowOf(s, name); at >= 0)
        current = at;
    if (current < 0 && !s.rows.isEmpty())
        current = 0;
    return current >= 0 && current < s.rows.size() ? current : -1;
}

EstSetOutcome EstSetFlow_Register(EstSetScreen& s, const EstMasterEntry& e)
{
    if (e.name.isEmpty()) {
        Msg_Exclamation(QStringLiteral("項目名を入力してください。"), kSetAddTitle, 0);
        return EstSetOutcome::focusName();
    }
    if (Db_WaitUnlocked(setMasterPath()) == 0)
        return {};
    // Ask first, then write: the write finds the row again in its own transaction.
    bool exists = false;
    if (!DbError_Catch(kSetAddTitle, [&] { exists = EstMaster_Exists(s.EstSetKind, e.name); }))
        return {};
    const QString question = QStringLiteral("[ ") + e.name +
                             (exists ? QStringLiteral(" ] を変更してよろしいですか。")
                                     : QStringLiteral(" ] を追加してよろしいですか。"));
    if (Msg_Question(question, kSetAddTitle) == AnsYes) {
        // The row of that name as the list showed it: only the boxes changed from it are the clerk's.
        std::optional<EstMasterEntry> listed;
        // Stays without a value when the name is not in the list, for instance for a new entry.
        if (const int at = listedRowOf(s, e.name); at >= 0)
            listed = EstMaster_EntryOf(s.rows[at]);
        const EstWriteOutcome out = EstMaster_Register(s.EstSetKind, e, listed);
        if (out.result == EstWrite::Refused)
            Msg_Exclamation(out.message, kSetAddTitle, 0);
        else if (out.result == EstWrite::Failed)
            Msg_Exclamation(QStringLiteral("[ ") + e.name + QStringLiteral(" ] を登録できませんでした。") +
                                QStringLiteral("\r\n") + out.message,
                            kSetAddTitle, 0);
    }
    // Reached after a No, a refusal or a failure too, so the list shows what is stored now. A new
    // name that was declined is not found, and the first row becomes current.
    return {.reread = true, .current = EstSet_Requery(s, e.name)};
}

EstSetOutcome EstSetFlow_Delete(EstSetScreen& s, const QString& name, int currentRow)
{
    // With nothing listed the command ends silently, before the name is even checked.
    if (s.rows.isEmpty())
        return {};
    if (name.isEmpty()) {
        Msg_Exclamation(s.EstSetKind == KindPerson ? QStringLiteral("担当者名を入力してください。")
                                                   : QStringLiteral("項目名を入力してください。"),
                        kSetDeleteTitle, 0);
        return EstSetOutcome::focusName();
    }
    if (Db_WaitUnlocked(setMasterPath()) == 0)
        return {};
    bool exists = false;
    if (!DbError_Catch(kSetDeleteTitle, [&] { exists = EstMaster_Exists(s.EstSetKind, name); }))
        return {};
    if (!exists) {
        Msg_Exclamation(name + QStringLiteral(" は登録されていないため削除出来ません。"), kSetDeleteTitle, 0);
        return {};
    }
    int buttons = 256;
    if (Msg_Question(QStringLiteral("[ ") + name + QStringLiteral(" ] を削除してよろしいですか。"),
                     kSetDeleteTitle, buttons) != AnsYes)
        return {};
    // No current row (-1) counts as the first, since the row to select afterwards is worked out
    // from r.
    const int r = std::max(0, currentRow);
    // The row of that name as the list showed it: changed elsewhere since, it is not deleted.
    std::optional<EstMasterEntry> listed;
    if (const int at = listedRowOf(s, name); at >= 0)
        listed = EstMaster_EntryOf(s.rows[at]);
    const EstWriteOutcome out = EstMaster_Delete(s.EstSetKind, name, listed);
    // A refusal goes on to the reading below, so the clerk sees the row as it now stands; a
    // failure returns and leaves the list as it was.
    if (out.result == EstWrite::Refused)
        Msg_Exclamation(out.message, kSetDeleteTitle, 0);
    else if (out.result == EstWrite::Failed) {
        Msg_Exclamation(QStringLiteral("[ ") + name + QStringLiteral(" ] を削除できませんでした。") +
                            QStringLiteral("\r\n") + out.message,
                        kSetDeleteTitle, 0);
        return {};
    }
    // The returned row is ignored, because the one to select follows from the deleted position.
    EstSet_Requery(s, QString(), -2);
    const int n = int(s.rows.size());
    // Deleting row 2 of 5 leaves 4 rows, and index 2 is now the row that was below it. Deleting
    // row 4, the last, gives r == n and selects row 3. An emptied list gives -1.
    return {.reread = true, .current = n > 0 ? (r == n && r != 0 ? r - 1 : std::min(r, n - 1)) : -1};
}

bool EstSet_SelectPaper()
{
    return print::Printer_Select(kSetPaperIndex, kSetPaperDoc, 0, 0);
}

bool EstSetFlow_Preview(EstSetScreen& s, const std::function<bool()>& startPreview)
{
    // The list is read before the preview opens, so a failed read opens nothing. It stays in the
    // state for EstSetFlow_Print.
    if (!DbError_Catch(QStringLiteral("概算見積各種設定"), [&] { s.list = EstSetList_Read(); }))
        return false;
    if (!startPreview())
        return false;
    s.EstSetPage = 1;
    EstSet_PrintPage(s.list, s.EstSetPage, env::today());
    return true;
}

ScreenOutcome<> EstSetFlow_Print(EstSetScreen& s)
{
    const QString setPaper = QStringLiteral("\n") + Paper_SetPrompt(QStringLiteral("A4"));
    if (Msg_Exclamation(QStringLiteral("概算見積各種設定内容を印字します。") + setPaper, kSetPrintTitle, 1) !=
        AnsOk)
        return ScreenOutcome<>::stay();
    PageRun run;
    run.title = kSetPrintTitle;
    run.selectPrinter = [] { return EstSet_SelectPaper(); };
    // Passes on whether this was the last page, as EstSet_PrintPage reports it. Capturing s by
    // reference is sound because the run ends within this function.
    run.printPage = [&s](int page) {
        s.EstSetPage = page;
        return EstSet_PrintPage(s.list, page, env::today());
    };
    run.announcement = [setPaper](int page) {
        return QString::number(page) + QStringLiteral("枚目の概算見積設定内容を印字します。") + setPaper;
    };
    // Other results of the run, a cancelled one included, leave the screen open.
    return ScreenOutcome<>::closeWhen(Pages_Print(run) == PageRunResult::NoPrinter);
}

} // namespace lm::estimates
