#pragma once
// The message of an application or slip that lacks entries: "未入力の項目があります。" and, on the next line,
// each missing entry named as the screen labels it, in its brackets, in the screen's order.

#include <QString>
#include <QStringList>

namespace lm
{

QString MissingItems_Message(const QStringList& names);

} // namespace lm
