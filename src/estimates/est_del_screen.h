#pragma once
// 発行済み見積書の削除 as plain values and flows: the screen's state (the match option, the list's order, the
// estimates listed) and its commands over it: the persons of the choice list and the search, each
// reported under the screen's title when the store fails, and the deletion of every listed estimate after
// its question. Every message goes through the prompter; the screen shows the list and applies the outcome.

#include "base/screen_outcome.h"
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

// The control the deletion's rules put the focus in: the first of the conditions, imText1(0).
enum class EstDelControl { imText1 };
inline constexpr ControlArrayNames<1> kEstDelControlNames{{{"imText1"}}};
inline ControlArrayName ControlArray_Name(EstDelControl a)
{
    return kEstDelControlNames[size_t(a)];
}

// The outcome that puts the focus in the start of the conditions.
ScreenOutcome<EstDelControl> EstDel_FocusStart();

// 削除: the search again (the list shown through `showRows`, so the clerk sees what goes), nothing listed
// said (the focus to the start of the conditions), the question with No the default, the deletion, and the
// list of what is left shown.
ScreenOutcome<EstDelControl> EstDelFlow_Delete(EstDelScreen& s, const EstDelConditions& c,
                                               const std::function<void()>& showRows);

} // namespace lm::estimates
