/*
 * Runs the preview and the paper print of the selection screen. Both read the rows first; a
 * preview then draws page one on the given device, while paper hands the whole run to
 * ProcessList_Print. Later preview pages draw from the rows already read.
 */
#include "jobs/board/index_print.h"

#include "base/messages.h"
#include "platform/env/env.h"
#include "print/print_target.h"
#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::jobs
{

namespace
{

// Draws the current page on the target of the caller's run.
ScreenOutcome<> drawPage(ProcessList& list)
{
    useListFont();
    try {
        ProcessList_PrintPage(list);
    } catch (const DbError& e) {
        // The screen closes, and its preview with it.
        e.raise();
        DbError_Report(QStringLiteral("工程情報リスト印字"));
        return ScreenOutcome<>::close();
    }
    return ScreenOutcome<>::stay();
}

} // namespace

ScreenOutcome<> IndexPrt_Page(IndexPrtSnapshot& s, printer::PrintDevice& device)
{
    // Declared before the target, so it is destroyed after it: the target is given back while the
    // session is still open.
    const JobDbSession session;
    const print::PrintTargetScope target(&device);
    return drawPage(s.list);
}

ScreenOutcome<> IndexPrt_Print(IndexPrtSnapshot& s, const ProcessListChoice& choice, bool preview,
                               const IndexPrtPorts& ports)
{
    if (choice.scope == 3 && !choice.date.isValid()) {
        Msg_Exclamation(QStringLiteral("完成予定日を入力して下さい！"), QStringLiteral("日付指定エラー！"));
        return ScreenOutcome<>::stay();
    }
    const JobDbSession session;
    // A value here means stop: the screen stays when there is nothing to print and closes when the
    // index database failed.
    if (const std::optional<ScreenOutcome<>> stopped = ProcessList_Load(choice, s.list))
        return *stopped;
    if (preview) {
        if (!ports.device)
            return ScreenOutcome<>::close();
        const print::PrintTargetScope target(ports.device);
        if (ports.show)
            ports.show();
        if (!print::Printer_Select(20, QStringLiteral("工程情報リスト"), 0, 0))
            return ScreenOutcome<>::close();
        // Stamp and page are set once per preview; IndexPrt_Page sets neither, so the caller moves
        // the page number before redrawing.
        s.list.stamp = env::now();
        s.list.page = 1;
        return drawPage(s.list);
    }
    const print::PrintTargetScope paper;
    return ProcessList_Print(s.list);
}

} // namespace lm::jobs
