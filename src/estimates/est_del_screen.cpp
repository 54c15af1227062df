/*
 * Drives the deletion command from the conditions to the refreshed list, with EstDelScreen::rows
 * as the link between the steps: the search fills it, `showRows` displays it, and the deletion
 * takes its numbers from it. Store failures in reading end in DbError_Catch under the screen's
 * title.
 */
#include "estimates/est_del_screen.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/estimate_tables.h"
#include "store/master_paths.h"

namespace lm::estimates
{

namespace
{

const QString kDelTitle = QStringLiteral("発行済み見積書の削除");

} // namespace

bool EstDel_ReadPersons(QStringList& persons)
{
    return DbError_Catch(kDelTitle, [&] { persons = EstPersons_Read(); });
}

bool EstDelFlow_Search(EstDelScreen& s, const EstDelConditions& c)
{
    QVector<EstDelRow> rows;
    // The result goes into a local list first, so a search that fails halfway leaves the rows on
    // display as they were.
    if (!DbError_Catch(kDelTitle, [&] { rows = EstDel_Search(c, s.SortClause); }))
        return false;
    s.rows = rows;
    return true;
}

ScreenOutcome<EstDelControl> EstDel_FocusStart()
{
    ScreenOutcome<EstDelControl> o;
    o.request.focus = Control<EstDelControl>{EstDelControl::imText1, 0};
    return o;
}

ScreenOutcome<EstDelControl> EstDelFlow_Delete(EstDelScreen& s, const EstDelConditions& c,
                                               const std::function<void()>& showRows)
{
    if (!EstDelFlow_Search(s, c))
        return {};
    showRows();
    if (s.rows.isEmpty()) {
        Msg_Exclamation(QStringLiteral("設定された条件の見積書データは存在しません。") +
                            QStringLiteral("\r\n") + QStringLiteral("削除条件設定後、再度実行してください。"),
                        kDelTitle, 0);
        return EstDel_FocusStart();
    }
    // A result of 0 ends the command before the question is asked; the list found above stays
    // shown.
    if (Db_WaitUnlocked(Master_Path(QString(), QStringLiteral("概算見積"))) == 0)
        return {};
    // 256 is 0x100, the bit that makes the second button the default: No, in a Yes/No box.
    int buttons = 256;
    if (Msg_Question(QStringLiteral("設定された条件で見積書データを削除します。") + QStringLiteral("\r\n") +
                         QStringLiteral("検索を実行すれば削除するデータが一覧に表示されます。") +
                         QStringLiteral("\r\n") + QStringLiteral("削除されたデータは復旧できません。") +
                         QStringLiteral("\r\n") + QStringLiteral("よろしいですか。"),
                     kDelTitle, buttons) != AnsYes)
        return {};
    // The numbers come from the rows the clerk was shown, not from a new search after the answer,
    // so an estimate issued while the question was open is not included.
    QVector<int32_t> numbers;
    for (const EstDelRow& r : s.rows)
        numbers << r.number;
    EstDel_Delete(numbers);
    // The list shows what is left.
    if (EstDelFlow_Search(s, c))
        showRows();
    return {};
}

} // namespace lm::estimates
