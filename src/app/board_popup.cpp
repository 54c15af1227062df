/*
 * Treats the display setting as three hexadecimal digits, one for each display group, while sort
 * type and sequence are whole values. Checked takes a group's digit out, and Choose replaces it
 * and keeps the other two.
 */
#include "app/board_popup.h"

#include "jobs/board/board_order.h"

namespace lm::app
{

int BoardGroup_Checked(BoardGroup group, int sortType, int sortSeq, int dispType)
{
    switch (group) {
    case BoardGroup::Sort:
        return sortType;
    case BoardGroup::Seq:
        return sortSeq;
    case BoardGroup::Disp:
        return dispType & 0xF;
    case BoardGroup::Disp2:
        return (dispType & 0xF0) / 16;
    case BoardGroup::Disp3:
        return (dispType & 0xF00) / 256;
    }
    return 0;
}

int BoardGroup_Choose(BoardGroup group, int index, int dispType)
{
    switch (group) {
    case BoardGroup::Sort:
    case BoardGroup::Seq:
        return index;
    case BoardGroup::Disp:
        return (dispType & 0xFF0) + index;
    case BoardGroup::Disp2:
        // With dispType 0x213 and index 3, the mask leaves 0x203 and 3 * 16 adds 0x30, giving
        // 0x233. An index above 15 would spill into the Disp3 digit.
        return index * 16 + (dispType & 0xF0F);
    case BoardGroup::Disp3:
        return index * 256 + (dispType & 0xFF);
    }
    return dispType;
}

QString BoardGroup_Key(BoardGroup group)
{
    switch (group) {
    case BoardGroup::Sort:
        return jobs::kBoardSortTypeKey;
    case BoardGroup::Seq:
        return jobs::kBoardSortSeqKey;
    default:
        return jobs::kBoardDispTypeKey;
    }
}

} // namespace lm::app
