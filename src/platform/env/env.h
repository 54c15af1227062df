#pragma once
// Machine facts the program reads from its surroundings: the clock, this computer's name, the user's name
// and the mounted volumes. Tests fix them so that date rules, multi-terminal rules and path mappings can
// be checked.

#include <QDate>
#include <QDateTime>
#include <QList>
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

// One mounted volume.
struct Mount {
    QString device;     // "//srv/share" (cifs), "srv:/export" (nfs), "/dev/sdb1", ...
    QString mountPoint; // local folder
    QString type;       // cifs, smb3, nfs4, ext4, ...
};
// The volumes mounted on this system (QStorageInfo).
QList<Mount> mountedVolumes();
// Replaces the mount table (tests give the volumes a workshop's machine would have); an empty function
// returns to the system's.
void setMountSource(std::function<QList<Mount>()> source);

} // namespace lm::env
