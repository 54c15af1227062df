#pragma once
// An item a layout carries that no print of this program fills, and why: listed beside the code that lays
// the layout out, so that the paper checks count every other item as the print's to draw.

#include <QString>

namespace lm::print
{

struct LayoutUnfilledItem {
    QString item;
    QString reason;
};

} // namespace lm::print
