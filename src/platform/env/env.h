#pragma once
// Machine facts the program reads from its surroundings: the clock, this computer's name and the
// user's name. Tests fix them so that date rules and multi-terminal rules can be checked.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

namespace lm::env
{

QDateTime now();
QDate today();
// Fixes the clock (tests, demo); std::nullopt returns to the system clock.
void setNow(std::optional<QDateTime> fixed);

// This computer's name as the operating system reports it (host name), unless fixed.
QString computerName();
void setComputerName(std::optional<QString> fixed);

QString userName();

// Monotonic milliseconds, for waits that must not depend on the wall clock.
qint64 elapsedMs();
// Replaces the monotonic clock (tests drive waits with it); an empty function returns to the system's.
void setElapsedSource(std::function<qint64()> source);

} // namespace lm::env
