#pragma once
// 概算見積各種設定 as plain values and flows: the screen's whole state (the master kind chosen, its rows, the
// tax choice, the settings as shown, the settings list of the preview and its page) and one function per
// command over it: the rows read, a row added or changed and a row deleted with their questions, and the
// settings list printed on paper or in the preview. Every message goes through the prompter; the screen
// shows the state and applies the outcome.

#include "base/screen_outcome.h"
#include "estimates/est_masters.h"
#include "estimates/est_settings.h"
#include "platform/ini/ini_file.h"

#include <QString>
#include <QVector>
#include <functional>

namespace lm::estimates
{

struct EstSetScreen {
    int EstSetLastPick = -1;
    int EstSetKind = 0;
    int EstSetTaxSel = 0;
    int EstSetPage = 1;
    bool EstSetFirst = true;
    EstSetList list;             // the settings list of the preview and the print
    QVector<EstMasterRow> rows;  // the rows of the master chosen
    ini::Baseline settingsShown; // what the settings page's 登録 would have written when it was filled
};

// The rows of the chosen master read again (a failure is reported and leaves none), and the row to make
// current: the row of `name`, else row `row`, else the first; -1 for none.
int EstSet_Requery(EstSetScreen& s, const QString& name, int row = -1);

// The control the settings' rules put the focus in: the name box ImText1(0).
enum class EstSetControl { ImText1 };
inline constexpr ControlArrayNames<1> kEstSetControlNames{{{"ImText1"}}};
inline ControlArrayName ControlArray_Name(EstSetControl a)
{
    return kEstSetControlNames[size_t(a)];
}

// What the screen does after a master command: the rows shown again with `current` current (-1: the entry
// cleared), and its outcome (the name box focused).
struct EstSetOutcome {
    bool reread = false;
    int current = -1;
    ScreenOutcome<EstSetControl> outcome{};
    bool operator==(const EstSetOutcome&) const = default;
    // The name box focused: the entry lacks its name.
    static EstSetOutcome focusName()
    {
        EstSetOutcome o;
        o.outcome.request.focus = Control<EstSetControl>{EstSetControl::ImText1, 0};
        return o;
    }
};

// 登録 of the entry: the question whether to add or change it, the write, the rows read again at its name.
EstSetOutcome EstSetFlow_Register(EstSetScreen& s, const EstMasterEntry& e);
// 削除 of the entry's name: the checks and the question, the delete, the rows read again with the row
// below (or, for the last, the one above) current. `currentRow` is the grid's current row.
EstSetOutcome EstSetFlow_Delete(EstSetScreen& s, const QString& name, int currentRow);

// The paper of the settings list chosen on the print target.
bool EstSet_SelectPaper();
// The settings list read and shown in the preview from its first page: `startPreview` opens the preview
// and chooses its paper. False when the list could not be read or the paper not chosen.
bool EstSetFlow_Preview(EstSetScreen& s, const std::function<bool()>& startPreview);
// The settings list printed on paper after its question, page by page; no printer found ends the
// screen.
ScreenOutcome<> EstSetFlow_Print(EstSetScreen& s);

} // namespace lm::estimates
