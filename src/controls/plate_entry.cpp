#include "controls/plate_entry.h"

#include "controls/ImText.h"

namespace lm
{
namespace
{

// Refuses a typed text holding a digit (half- or full-width); anything else is taken as typed.
std::optional<QString> noDigits(const QString& typed)
{
    for (const QChar c : typed)
        if (c.isDigit())
            return std::nullopt;
    return typed;
}

} // namespace

void PlateEntry_Shape(ImText* office, ImText* classNo, ImText* kana, ImText* serial)
{
    office->setConform(noDigits);
    kana->setConform(noDigits);
    classNo->setFormat(QStringLiteral("9A"));
    serial->setFormat(QStringLiteral("9"));
}

} // namespace lm
