#pragma once
// A recorded page written out call by call, every field a drawing call keeps (kind, places, text, font,
// size, weight, colour, pen): two pages drawn alike describe alike, and a difference shows where it lies.

#include "platform/printer/print_device.h"

#include <QStringList>

namespace lm::test
{

inline QStringList PageOps_Described(const printer::PrintPage& ops)
{
    QStringList out;
    for (const printer::PrintOp& op : ops)
        out << QStringLiteral("%1 %2,%3 %4,%5 %6 | %7 %8 %9 %10 %11 %12")
                   .arg(op.kind)
                   .arg(op.x1, 0, 'g', 17)
                   .arg(op.y1, 0, 'g', 17)
                   .arg(op.x2, 0, 'g', 17)
                   .arg(op.y2, 0, 'g', 17)
                   .arg(op.text, op.style.fontName)
                   .arg(op.style.fontSize)
                   .arg(op.style.bold)
                   .arg(op.style.color.name())
                   .arg(op.style.drawStyle)
                   .arg(op.style.drawWidth);
    return out;
}

} // namespace lm::test
