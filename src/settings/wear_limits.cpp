/*
 * Checks six thicknesses laid out as new/limit pairs: index / 2 names the part, and an odd index
 * is the limit.
 */
#include "settings/wear_limits.h"

namespace lm::settings
{

QString WearPart_Name(int pair)
{
    static const char16_t* const names[3] = {u"タイヤ", u"ブレーキ･パッド", u"ブレーキ･シュー＆ライニング"};
    return pair >= 0 && pair < 3 ? QString::fromUtf16(names[pair]) : QString();
}

std::optional<WearRefusal> WearLimits_Check(const std::array<QVariant, 6>& values)
{
    // Field 3, for example, is pair 1 and odd, so its message speaks of ブレーキ･パッドの使用限界.
    for (int i = 0; i < 6; ++i) {
        const QString field = WearPart_Name(i / 2) + QStringLiteral("の") +
                              (i % 2 == 0 ? QStringLiteral("新品") : QStringLiteral("使用限界"));
        if (values[size_t(i)].isNull())
            return WearRefusal{field + QStringLiteral("の厚さを入力して下さい｡"), i};
        if (values[size_t(i)].toDouble() <= 0)
            return WearRefusal{field + QStringLiteral("の厚さは0より大きい値を入力して下さい｡"), i};
    }
    // Compares only after every field has passed the loop above; a limit equal to its new value is
    // refused too.
    for (int i = 1; i < 6; i += 2)
        if (values[size_t(i)].toDouble() >= values[size_t(i - 1)].toDouble())
            return WearRefusal{
                WearPart_Name(i / 2) + QStringLiteral("の使用限界は新品より小さい値を入力して下さい｡"), i};
    return std::nullopt;
}

} // namespace lm::settings
