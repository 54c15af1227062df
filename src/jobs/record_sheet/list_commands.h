#pragma once
// The six commands that change the lists' contents: add the current row of a master, add an entry the
// user types, and delete the current row, with what a part linked to an inspection item does to the
// marks when it comes or goes.

#include "base/screen_outcome.h"
#include "jobs/record_sheet/master_list.h"
#include "jobs/record_sheet/sheet_state.h"
#include "lmstool/free_entry.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace lm::seibi
{

// What the free-entry dialog is given and what it answers.
using FreeEntryRequest = FreeEntry::Request;
using FreeEntryAnswer = FreeEntry::Answer;

// The dialogs the commands ask; the screen fills them, tests script them.
struct ListDialogs {
    std::function<float(const QString& partName)> quantity; // -1 when cancelled
    std::function<FreeEntryAnswer(const FreeEntryRequest&)> freeEntry;
};

// The lists a command puts the focus in, by the sheet's arrays: TDBGrid1(0) the work list, TDBGrid2(0)
// the work master, TDBGrid2(1) the parts master.
enum class SheetControl { TDBGrid1, TDBGrid2, SSTab1 };
inline constexpr ControlArrayNames<3> kSheetControlNames{{{"TDBGrid1"}, {"TDBGrid2"}, {"SSTab1", true}}};
inline ControlArrayName ControlArray_Name(SheetControl a)
{
    return kSheetControlNames[size_t(a)];
}

// Where the focus goes after a command.
enum class ListFocus { Unchanged, WorkList, WorkMaster, PartsMaster };

// What a command leaves for the screen: its outcome (the focus in the list it goes to), and whether the
// command ran to its end (false after a limit refusal, on an empty list or with an empty master). Only a
// parts command that ran to its end sets the print button by the parts count.
struct ListOutcome {
    ScreenOutcome<SheetControl> outcome{};
    bool ranToEnd = true;
    ListOutcome() = default;
    ListOutcome(ListFocus focus, bool ranToEnd);
};

// The command of SSCommand3(index): 0 delete work, 1 add work from the master, 2 delete parts, 3 add
// parts from the master, 4 typed work, 5 typed part. Sets DataChanged (outside the loading) only when the
// command changed a list or a mark it stores.
ListOutcome SSCommand3_Click(SheetState& s, int index, MasterList& work, MasterList& parts,
                             const ListDialogs& dialogs);

// The kind word of the work commands: 作業指示 in 作業指示, 依頼事項 in every other mode.
QString WorkKind_Word(const SheetState& s);

} // namespace lm::seibi
