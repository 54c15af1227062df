#pragma once
// The small-master window's state as plain values, and its commands as flows over it: the switch to a kind
// (with the hold of its table), the read of the kind's rows for the grid, the checks before 変更, 削除 and
// 追加 (a car name in use, the weight-tax amounts) and the weight-tax change in place. Their messages go
// through the prompter; each returns what the window is to do next.

#include "base/screen_outcome.h"
#include "masters/small_masters.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm::masters
{

// The small-master window's controls a command puts the focus in: the number fields, the grid.
enum class OtherMstControl { ImNumber1, TDBGrid1 };
inline constexpr ControlArrayNames<2> kOtherMstControlNames{{{"ImNumber1"}, {"TDBGrid1", true}}};
inline ControlArrayName ControlArray_Name(OtherMstControl a)
{
    return kOtherMstControlNames[size_t(a)];
}
using SmOutcome = ScreenOutcome<OtherMstControl>;

// What the small-master window holds besides its controls.
struct OtherMstSnapshot {
    int openKind = 0;          // the kind the screen was opened on
    QVector<SmKindEntry> list; // the kinds offered
    SmShown shown;             // the kind shown and acted on
    SmTableHold hold;          // this workstation's hold of the shown table
    SmDesignLayout design;     // the designed places, before anything moves
    bool firstActivate = true;
    bool laidOut = false;       // the entry fields are laid out for the kind shown
    QVector<QVariantList> rows; // the cells of the rows the grid shows, in its columns
    int row = -1;               // the grid's current row, -1 none
    // What each entry field shows, by SmField: a text field its text, a number field its number (none:
    // empty), handed in as they change.
    std::array<QVariant, 7> fields{};
    bool busy = false;              // a command works: the row copy leaves the fields alone
    bool filling = false;           // the kind list is being filled: no switch
    std::array<bool, 3> edited{};   // a number field was typed into since it was entered
    std::optional<QString> standOn; // the code of the row the grid stands on when the rows are read again
};

// What entry field `f` shows as the state holds it: a text field's text trimmed, a number field's number
// (empty for none).
QString OtherMst_FieldText(const OtherMstSnapshot& s, SmField f);

// Waits on a database another workstation holds; false when the clerk gave up.
bool SmallMaster_WaitFree(const QString& dbPath);
// Switches to the list entry at `position`; `wait` waits on a database and answers whether it is free. The
// window closes when the database could not be read. The kind taken is laid out and its rows read again
// (`reload`), the grid then taking the focus, also when the kind chosen was held elsewhere and left the
// list (said so), the list's first kind shown instead. Nothing changes when the kind shown was chosen
// again or the clerk gave up waiting: the list shows the kind shown.
SmOutcome SmallMasterFlow_Switch(OtherMstSnapshot& s, int position,
                                 const std::function<bool(const QString& dbPath)>& wait);

// The rows of a kind as the grid shows them: each row's cells in the kind's columns, and the count text.
struct SmRows {
    QVector<QVariantList> cells;
    QString countText;
};
// The kind's rows; none (after its message) when its table could not be read: the window closes.
std::optional<SmRows> SmallMasterFlow_Rows(int kind);

// 変更 (0), 削除 (1) and 追加 (2) over the grid's current row and the weight-tax fields as the state holds
// them: a renamed or removed car name that vehicles or databases name is refused; the weight-tax kinds
// change their two amounts in place after their check and question; the other kinds run the entry dialog
// through `dialog` (SmallMasterFlow_Dialog). Nothing happens without a kind to act on or with one held
// elsewhere; a missing weight-tax amount takes the focus; else the grid takes it, after the rows are read
// again standing on the weight-tax row (`standOn`) when that row was written or looked for.
SmOutcome SmallMasterFlow_Command(OtherMstSnapshot& s, int index,
                                  const std::function<bool(const QString& dbPath)>& wait,
                                  const std::function<void()>& dialog);

// The entry dialog of button `index` failed on its database: said under the button's title.
void SmallMasterFlow_DialogFailed(const OtherMstSnapshot& s, int index, const dao::DaoError& e);
// The entry dialog of button `index` run by `dialog`; a database it cannot use is said as above.
void SmallMasterFlow_Dialog(const OtherMstSnapshot& s, int index, const std::function<void()>& dialog);

// The code the grid's code column shows for `code` of a kind, to find its row by; nothing when the code
// names no row (empty, or no number where the kind's code is one).
std::optional<QString> SmallMaster_RowKey(int kind, const QString& code);

} // namespace lm::masters
