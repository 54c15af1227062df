#pragma once
// The check of a box against the table of printed items: what the box holds after the clerk typed or
// pasted more than any of its items prints is within every item the box feeds, counted as that item counts.

#include "platform/codepage/codepage.h"
#include "print/box_limits.h"

#include <QString>
#include <gtest/gtest.h>

namespace lm::test
{

// More than any item of the table holds: a value to paste into a box under test.
inline QString BoxOverlong()
{
    return QString(130, QChar(0x3042));
}

inline ::testing::AssertionResult BoxHeldWithinItsItems(print::Box box, const QString& held,
                                                        const char* where)
{
    int fed = 0;
    for (const print::PrintedItem& item : print::PrintedItems()) {
        if (!item.fedBy.contains(box))
            continue;
        ++fed;
        const int count = item.count == print::Count::Chars     ? int(held.size())
                          : item.count == print::Count::Columns ? cp932::byteLength(held)
                                                                : int(held.count(u'\n') + 1);
        if (count > item.capacity)
            return ::testing::AssertionFailure()
                   << where << " holds " << count << " where " << item.document.toStdString() << " "
                   << item.item.toStdString() << " prints " << item.capacity;
    }
    if (fed == 0)
        return ::testing::AssertionFailure() << where << ": the table names no item this box feeds";
    return ::testing::AssertionSuccess();
}

} // namespace lm::test
