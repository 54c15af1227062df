#pragma once
// 発行済み見積書の削除 as plain values and flows: the screen's state (the match option, the list's order, the
// estimates listed) and its commands over it: the persons of the choice list and the search, each
// reported under the screen's title when the store fails, and the deletion of every listed estimate after
// its question. Every message goes through the prompter; the screen shows the list and applies the outcome.

#include "estimates/est_deletion.h"

#include <QStringList>
#include <functional>

namespace lm::estimates
{

struct EstDelScreen {
    int MatchOption = 0;
    int SortClause = 1; // the list's order: 発行年月日
    bool FirstActivate = true;
    QVector<EstDelRow> rows;
};

// The persons of the choice list; false after the report.
bool EstDel_ReadPersons(QStringList& persons);
// The estimates the conditions select into the rows; false after the report (the rows stay).
bool EstDelFlow_Search(EstDelScreen& s, const EstDelConditions& c);

// What the screen does after the deletion: the start of the conditions focused.
struct EstDelOutcome {
    bool focusStart = false;
    bool operator==(const EstDelOutcome&) const = default;
};
// 削除: the search again (the list shown through `showRows`, so the clerk sees what goes), nothing listed
// said, the question with No the default, the deletion, and the list of what is left shown.
EstDelOutcome EstDelFlow_Delete(EstDelScreen& s, const EstDelConditions& c,
                                const std::function<void()>& showRows);

} // namespace lm::estimates
