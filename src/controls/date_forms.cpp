#include "controls/date_forms.h"

#include "controls/ImDate.h"

namespace lm
{

QString DateForm_Pattern(DateKind kind)
{
    switch (kind) {
    case DateKind::Day:
        return QStringLiteral("ggg ee年mm月dd日");
    case DateKind::Month:
        return QStringLiteral("ggg ee年mm月");
    case DateKind::Year:
        return QStringLiteral("ggg ee年");
    }
    return QString();
}

void DateForm_Apply(ImDate* field, DateKind kind)
{
    field->setDisplayFormat(DateForm_Pattern(kind));
}

} // namespace lm
