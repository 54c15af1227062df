#pragma once
// The item names of the free columns (special structures, other items, maintenance advice): focus
// decoration of a name box, the refusals of a click, the Enter key, the change bookkeeping (the changed
// flag and the input timings) and the place and master table of the pick list.

#include "jobs/record_sheet/list_commands.h"
#include "jobs/record_sheet/sheet_state.h"

#include <QString>
#include <functional>
#include <optional>

namespace lm::seibi
{

// Gives the box its focus decoration (green, the list hint) unless the results forbid changes; clears
// the mark selection of its picture. Returns whether the box was decorated.
bool NameBox_GotFocus(SheetState& s, BoxArray a, int p);
// Gives a decorated box its colour and tip back.
void NameBox_LostFocus(SheetState& s, BoxArray a, int p);
// The box's text changed (outside the loading): DataChanged and the name's input timing.
void NameBox_Changed(SheetState& s, BoxArray a, int p);
// The printed items the box at (a, p) feeds (print/box_limits.h): a special structure's, an other check's
// or an advice line's name (the box's group); none for another box.
std::optional<print::Box> NameBox_Printed(const SheetState& s, BoxArray a, int p);
// The position Enter moves the focus to.
int NameBox_EnterTarget(const SheetState& s, BoxArray a, int p);

// A click on a box: refused with message A or B, ignored, or opening the pick list (when the box had
// the focus and was decorated already).
enum class BoxClick { Ignore, RefusedA, RefusedB, OpenList };
BoxClick NameBox_Click(SheetState& s, BoxArray a, int p, bool decorated);
// The click as the sheet answers it: a refusal shows its message (after B the sheet's tab takes the
// focus); a click that picks opens the box's pick list through `openList`.
ScreenOutcome<SheetControl> NameBoxFlow_Click(SheetState& s, BoxArray a, int p, bool decorated,
                                              const std::function<void()>& openList);

// Where the pick list of a box opens (twips on the screen from the sheet's place) and what it lists.
struct PickList {
    bool placed = false;  // false: below the box (a two-wheeler's boxes have no place of their own)
    bool noGroup = false; // the position is in none of the three groups: nothing opens
    int x = 0, y = 0;
    QString title;
    QString table;
    QString currentCode;
};
PickList FreeItemList_Place(const SheetState& s, int p, int sheetLeft, int sheetTop, int tabLeft, int tabTop,
                            bool otherTabVisible);
// The same, telling the clerk when the position has no place of a group; nothing then opens.
std::optional<PickList> FreeItemListFlow_Place(const SheetState& s, int p, int sheetLeft, int sheetTop,
                                               int tabLeft, int tabTop, bool otherTabVisible);

// Deselects every selected mark label of the sheet (through their clicks).
void MarkSelection_Clear(SheetState& s);

// The name and mark input timings of a free item position (nullptr where the item has none).
InputTiming* NameTiming_Member(KensaRec& k, int position);
InputTiming* OtherMarkTiming_Member(KensaRec& k, int position);

inline const QString kNameListHint =
    QStringLiteral("事前に点検項目をマスター登録してある場合もう一度クリックするとリスト表示します。");

} // namespace lm::seibi
