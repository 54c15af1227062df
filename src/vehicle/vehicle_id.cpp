#include "vehicle/vehicle_id.h"

#include "platform/vb/vb.h"

#include <algorithm>
#include <initializer_list>

namespace lm
{

namespace
{

const QChar kWideSpace(0x3000);

QString leftPadded(const QString& text, int width, QChar pad)
{
    return (text + QString(width, pad)).left(width);
}

// The parts one after another in one text, allocated once at its length.
QString joined(std::initializer_list<QStringView> parts)
{
    qsizetype size = 0;
    for (const QStringView p : parts)
        size += p.size();
    QString out(size, Qt::Uninitialized);
    char16_t* at = reinterpret_cast<char16_t*>(out.data());
    for (const QStringView p : parts) {
        std::copy(p.utf16(), p.utf16() + p.size(), at);
        at += p.size();
    }
    return out;
}

QString convertId(const QString& id, int flag)
{
    // Built in one text: every store access converts its key. A part is characters start..start+length-1
    // (1-based), cut at the end of the text.
    const auto part = [&id](int start, int length) { return QStringView(id).mid(start - 1, length); };
    if (flag != 0) {
        if (id.isEmpty())
            return id; // no parts: the text itself, empty or Null
        return joined({part(12, 4), part(1, 4), part(6, 3), part(10, 1)});
    }
    const QStringView blank(u" ");
    return joined({part(5, 4), blank, part(9, 3), blank, part(12, 1), blank, part(1, 4)});
}

// Whether the display form `id` is the one its stored form converts back to: every part whole and each
// separator a blank.
bool convertsBack(const QString& id)
{
    return id.size() == CarIdDispLength && id.at(4) == u' ' && id.at(8) == u' ' && id.at(10) == u' ';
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
    // The last conversion each way is kept: the accessors of one job convert its one vehicle's ID again
    // and again. A null text and an empty one are told apart (the stored form of an empty ID is the text
    // itself).
    struct Last {
        QString in, out;
    };
    thread_local Last last[2];
    Last& kept = last[flag != 0 ? 1 : 0];
    if (!kept.in.isNull() && !id.isNull() && id.size() == kept.in.size() &&
        (id.constData() == kept.in.constData() || id == kept.in))
        return kept.out;
    kept.in = id;
    kept.out = convertId(id, flag);
    // A job's rows hand the stored form back, and the index row's read turns it into the display form
    // again: that conversion is this one backwards.
    if (flag != 0 && convertsBack(id))
        last[0] = Last{kept.out, id};
    return kept.out;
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
