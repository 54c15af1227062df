#pragma once
// The six wear thicknesses of SYSINIT.ini [ﾏｽﾀｰ関係] (tyre tread, brake pad, shoe lining; each new, then its
// service limit) as the screens that edit them check them before storing: the service schedules reckon
// wear from the new value down to the limit, so each is required and above 0 and each limit below the new
// value it belongs to (a limit of 0 shows months left on a worn-out pad, a limit over its new value calls
// every part due at once).

#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace lm::settings
{

// The deepest tread or thickest pad or lining a measurement typed on the service and diagnosis sheets can
// give, in mm: a new truck tyre's tread stays below it, so 99.9 (what the stored field holds) is a slip.
constexpr double kWearMeasureMaxMm = 30.0;

// The parts of the three pairs, as the screens name them: "タイヤ", "ブレーキ･パッド",
// "ブレーキ･シュー＆ライニング".
QString WearPart_Name(int pair);

// The first fault of the values (a null value is an empty field), in field order: the message naming the
// field, and the field (0 to 5). Nullopt when all six hold.
struct WearRefusal {
    QString message;
    int field = 0;
};
std::optional<WearRefusal> WearLimits_Check(const std::array<QVariant, 6>& values);

} // namespace lm::settings
