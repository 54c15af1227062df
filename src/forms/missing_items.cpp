#include "forms/missing_items.h"

namespace lm
{

QString MissingItems_Message(const QStringList& names)
{
    QString out = QStringLiteral("未入力の項目があります。");
    if (!names.isEmpty())
        out += u'\n';
    for (const QString& name : names)
        out += QStringLiteral("｢") + name + QStringLiteral("｣");
    return out;
}

} // namespace lm
