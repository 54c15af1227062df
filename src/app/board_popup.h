#pragma once
// The progress board's sort and display choices of the popup menu: which item each stored value
// checks, and the value a choice stores.

#include <QString>

namespace lm::app
{

// The five groups of the popup menu.
enum class BoardGroup { Sort, Seq, Disp, Disp2, Disp3 };

// The index of the item of `group` that the stored values check.
int BoardGroup_Checked(BoardGroup group, int sortType, int sortSeq, int dispType);
// The new value of the group's setting after choosing item `index` (SortType, SortSeq or DispType).
int BoardGroup_Choose(BoardGroup group, int index, int dispType);
// The registry value (Setting\...) that keeps the group's setting.
QString BoardGroup_Key(BoardGroup group);

} // namespace lm::app
