#pragma once
// A removable medium in a drive named by its Windows letter (the drive of the last backup): the volume
// this system has mounted for it, and the commands that take it out of the drive.

#include "base/config_paths.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lm
{

struct MountedMedium {
    QString mountPoint;
    QString device;
};

// The volume mounted for a drive ("E:" or "E:\"), found as configured drive paths are mapped (a mount
// folder named after the letter); nothing when the drive holds no medium or the text names no drive.
std::optional<MountedMedium> Medium_Find(const QString& drive, const QList<cfgpath::Mount>& mounts);

// The commands that take the medium out, each a program and its arguments, to run in order while each
// succeeds: `eject` where it is installed; else udisks (unmount, then power off); else a plain unmount.
// `installed` says whether a program is found on the search path.
QList<QStringList> Medium_EjectCommands(const MountedMedium& medium,
                                        const std::function<bool(const QString& program)>& installed);

} // namespace lm
