#include "jobs/board/index_print.h"

#include "base/messages.h"
#include "platform/env/env.h"
#include "store/db_error.h"
#include "store/job_db.h"

namespace lm::jobs
{

IndexPrtEnd IndexPrt_Page(IndexPrtSnapshot& s)
{
    useListFont();
    try {
        ProcessList_PrintPage(s.list);
    } catch (const DbError& e) {
        // The screen closes, and its preview with it.
        e.raise();
        DbError_Report(QStringLiteral("工程情報リスト印字"));
        return IndexPrtEnd::Close;
    }
    return IndexPrtEnd::Stay;
}

IndexPrtEnd IndexPrt_Print(IndexPrtSnapshot& s, const ProcessListChoice& choice, bool preview,
                           const IndexPrtPorts& ports)
{
    if (choice.scope == 3 && !choice.date.isValid()) {
        Msg_Exclamation(QStringLiteral("完成予定日を入力して下さい！"), QStringLiteral("日付指定エラー！"));
        return IndexPrtEnd::Stay;
    }
    bool unload = false;
    if (!ProcessList_Load(choice, s.list, unload))
        return unload ? IndexPrtEnd::Close : IndexPrtEnd::Stay;
    if (preview) {
        if (!ports.openPreview || !ports.openPreview())
            return IndexPrtEnd::Close;
        s.list.stamp = env::now();
        s.list.page = 1;
        return IndexPrt_Page(s);
    }
    const bool printed = ProcessList_Print(s.list);
    AllDB_Close();
    return printed ? IndexPrtEnd::Stay : IndexPrtEnd::Close;
}

} // namespace lm::jobs
