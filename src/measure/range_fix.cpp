#include "measure/range_fix.h"

#include "base/messages.h"
#include "platform/vb/vb.h"

#include <cfloat>
#include <cmath>
#include <functional>

namespace lm::measure
{

namespace
{
struct TypeRange {
    double lo, hi;
    std::function<QVariant(double)> convert; // throws VbError when the value does not fit
};

std::optional<TypeRange> rangeOf(int code)
{
    switch (code) {
    case 2:
        return TypeRange{0, 255, [](double v) { return QVariant(int(vb::CByte(v))); }};
    case 3:
        return TypeRange{-32768, 32767, [](double v) { return QVariant(int(vb::CInt(v))); }};
    case 4:
        return TypeRange{-2147483648.0, 2147483647.0, [](double v) { return QVariant(vb::CLng(v)); }};
    case 5:
        return TypeRange{-922337203685477.5808, 922337203685477.5807,
                         [](double v) { return QVariant(vb::CCur(v).toDouble()); }};
    case 6:
        return TypeRange{-double(FLT_MAX), double(FLT_MAX), [](double v) { return QVariant(vb::CSng(v)); }};
    case 7:
        return TypeRange{-DBL_MAX, DBL_MAX, [](double v) { return QVariant(v); }};
    case 20:
        return TypeRange{-79228162514264337593543950335.0, 79228162514264337593543950335.0, [](double v) {
                             if (std::abs(v) > 79228162514264337593543950335.0)
                                 throw vb::VbError(vb::ErrOverflow);
                             return QVariant(v);
                         }};
    default:
        return std::nullopt;
    }
}

std::optional<QVariant> tryConvert(const TypeRange& t, double v)
{
    try {
        return t.convert(v);
    } catch (const vb::VbError&) {
        return std::nullopt;
    }
}

// The value stepped toward zero in whole units until it converts. Far outside the type (or where a unit
// step no longer changes the value) the steps end at the type's limit on that side.
QVariant stepIntoRange(const TypeRange& t, double v)
{
    const double limit = v > 0 ? t.hi : t.lo;
    const QVariant atLimit = tryConvert(t, limit).value_or(QVariant(limit));
    // Beyond 2^52 a unit step no longer changes a double: the steps would never end.
    if (!std::isfinite(v) || std::abs(v) >= 4503599627370496.0)
        return atLimit;
    const double step = v > 0 ? -1 : 1;
    const double distance = std::floor(std::abs(v - limit));
    double w = distance > 2 ? v + step * (distance - 2) : v;
    for (int i = 0; i < 8; ++i) {
        if (const auto r = tryConvert(t, w))
            return *r;
        w += step;
    }
    return atLimit;
}
} // namespace

QVariant Result_RangeFix(const QVariant& value, int fieldType)
{
    const std::optional<TypeRange> t = rangeOf(fieldType);
    if (!t)
        return value;
    QVariant replacement;
    QString given;
    if (!vb::IsNumeric(value)) {
        given = value.toString();
        replacement = t->convert(0);
    } else {
        double v = 0;
        try {
            v = vb::CDbl(value);
            given = vb::Format(v);
        } catch (const vb::VbError&) {
            // A number too large even for a Double ("1e400") lies beyond the type's limit on its side.
            given = value.toString().trimmed();
            v = given.startsWith(u'-') ? -HUGE_VAL : HUGE_VAL;
        }
        if (std::isfinite(v) && tryConvert(*t, v))
            return value;
        replacement = stepIntoRange(*t, v);
    }
    Msg_Info(QStringLiteral("このデータは処理できる範囲内にありません｡") + QStringLiteral("\r\n") +
                 QStringLiteral("現在の値 ") + given + QStringLiteral(" を ") + vb::Format(replacement) +
                 QStringLiteral(" へ変更します｡"),
             QStringLiteral("データ型エラー！"));
    return replacement;
}

} // namespace lm::measure
