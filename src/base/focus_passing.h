#pragma once
// Which focus changes the clerk made. A message box, a code list, a menu or another window taking the
// focus for a while and giving it back moves the focus too: the field under it was neither left nor entered,
// so a screen runs no leave or entry rule for such a change (an entry rule that opens a list would otherwise
// open it again as soon as the list before it closed).

#include <Qt>

namespace lm
{

inline bool Focus_Passing(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

} // namespace lm
