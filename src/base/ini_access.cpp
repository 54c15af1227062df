#include "base/ini_access.h"

#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"

#include <cmath>
#include <limits>

namespace lm
{
namespace
{

// Key tails (from the fifth character) that some files hold in full-width form only.
const QStringList kWideTails = {QStringLiteral("保限1"), QStringLiteral("保限2"),
                                QStringLiteral("事業者/事業場")};
// Print-position keys that some files hold in full-width form only.
const QStringList kWidePositionKeys = {QStringLiteral("継続3号上下"), QStringLiteral("継続3号左右"),
                                       QStringLiteral("継続2号上下"), QStringLiteral("継続2号左右")};

int16_t toInt16(qint64 value)
{
    if (value < std::numeric_limits<int16_t>::min() || value > std::numeric_limits<int16_t>::max())
        throw vb::VbError(vb::ErrOverflow);
    return int16_t(value);
}

// The text up to a terminating NUL, as the profile buffer held it.
QString beforeTerminator(const QString& text)
{
    const int nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

QString readText(const QString& section, const QString& key, const QString& def, const QString& file,
                 int bufferBytes)
{
    return beforeTerminator(ini::GetPrivateProfileString(section, key, def, file, bufferBytes));
}

// A Double as the runtime writes it into text, so that the default converts back unchanged. A whole
// number short of 15 digits is its digits alone in that form (most defaults): written as an integer.
QString doubleText(double value)
{
    if (value == std::trunc(value) && std::abs(value) < 1e15)
        return QString::number(qint64(value));
    return QString::number(value, 'g', 15);
}

constexpr int kNumberBuffer = 20;
constexpr int kTextBuffer = 8000;

} // namespace

void KeyArray::check(int index) const
{
    if (index < 0 || index >= items_.size())
        throw vb::VbError(ErrSubscript);
}

QString& KeyArray::operator[](int index)
{
    check(index);
    return items_[index];
}

const QString& KeyArray::operator[](int index) const
{
    check(index);
    return items_[index];
}

int16_t IniInt_Get(const QString& section, const QString& key, int def, const QString& file)
{
    const int value = ini::GetPrivateProfileInt(section, key, kIniIntMissing, file);
    if (value != kIniIntMissing)
        return toInt16(value);
    const QString tail = key.mid(4);
    if (kWideTails.contains(tail)) {
        const QString wideKey = key.left(4) + vb::StrConv(tail, vb::vbWide);
        return toInt16(ini::GetPrivateProfileInt(section, wideKey, def, file));
    }
    return toInt16(def);
}

double IniDblPos_Get(const QString& section, const QString& key, double def, const QString& file)
{
    const QString text = vb::Trim(readText(section, key, QStringLiteral("255"), file, kNumberBuffer));
    if (text != QLatin1String("255"))
        return vb::CDbl(text);
    if (kWidePositionKeys.contains(key)) {
        const QString wideKey = vb::StrConv(key, vb::vbWide);
        return vb::CDbl(vb::Trim(readText(section, wideKey, doubleText(def), file, kNumberBuffer)));
    }
    return def;
}

double IniDbl_Get(const QString& section, const QString& key, double def, const QString& file)
{
    return vb::CDbl(vb::Trim(readText(section, key, doubleText(def), file, kNumberBuffer)));
}

QString IniStr_Get(const QString& section, const QString& key, const QString& def, const QString& file,
                   int16_t keepLeading)
{
    const QString text = readText(section, key, def, file, kTextBuffer);
    return keepLeading == 0 ? vb::Trim(text) : vb::RTrim(text);
}

void ColonList_Split(const QString& list, KeyArray& keys, int16_t first)
{
    int colon = list.indexOf(QLatin1Char(':'));
    if (colon < 0)
        throw vb::VbError(vb::ErrInvalidCall);
    int index = first;
    int start = 0;
    while (colon >= 0) {
        keys[index] = list.mid(start, colon - start);
        ++index;
        start = colon + 1;
        colon = list.indexOf(QLatin1Char(':'), start);
    }
}

} // namespace lm
