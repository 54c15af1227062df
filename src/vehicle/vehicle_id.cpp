#include "vehicle/vehicle_id.h"

#include "platform/vb/vb.h"

namespace lm
{

namespace
{

const QChar kWideSpace(0x3000);

// Characters start..start+length-1 (1-based), cut at the end of the text.
QString mid(const QString& s, int start, int length)
{
    return s.mid(start - 1, length);
}

QString leftPadded(const QString& text, int width, QChar pad)
{
    return (text + QString(width, pad)).left(width);
}

} // namespace

QString CarID_Make(const QString& office, const QString& classNo, const QString& kana, const QString& serial)
{
    const QString officePart = leftPadded(office, 4, kWideSpace);
    QString head;
    if (office.contains(QStringLiteral("中古新規"))) {
        // No plates: class and kana are blank whatever the fields hold.
        head = officePart + QString(4, QLatin1Char(' ')) + QLatin1Char(' ') + kWideSpace;
    } else {
        head = officePart + QLatin1Char(' ') + leftPadded(classNo, 3, QLatin1Char(' ')) + QLatin1Char(' ') +
               (kana + kWideSpace).left(1);
    }
    return head + QLatin1Char(' ') + (QString(4, QLatin1Char(' ')) + serial).right(4);
}

QString RegNo_Convert(const QString& id, int flag)
{
    if (flag != 0)
        return mid(id, 12, 4) + mid(id, 1, 4) + mid(id, 6, 3) + mid(id, 10, 1);
    return mid(id, 5, 4) + QLatin1Char(' ') + mid(id, 9, 3) + QLatin1Char(' ') + mid(id, 12, 1) +
           QLatin1Char(' ') + mid(id, 1, 4);
}

std::array<QString, 4> CarID_Parts(const QString& carIdDisp)
{
    const auto part = [&](int from, int length) { return vb::TrimAll(carIdDisp.mid(from, length)); };
    return {part(0, 4), part(5, 3), part(9, 1), part(11, 4)};
}

std::array<QString, 4> CarID_PlateBoxes(const QString& shown, const QString& storedId, bool& classFirst)
{
    classFirst = !storedId.isEmpty() && shown != RegNo_Convert(storedId, 0);
    if (!classFirst)
        return CarID_Parts(shown);
    const auto part = [&](int from, int length) { return vb::TrimAll(shown.mid(from, length)); };
    return {part(4, 4), part(0, 3), part(9, 1), part(11, 4)};
}

} // namespace lm
