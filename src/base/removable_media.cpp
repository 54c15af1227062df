/*
 * Matches a drive letter to a mounted volume, then chooses the commands that release it. Nothing
 * is run here; the caller gets the command lists.
 */
#include "base/removable_media.h"

#include <QDir>

namespace lm
{

std::optional<MountedMedium> Medium_Find(const QString& drive, const QList<cfgpath::Mount>& mounts)
{
    if (!cfgpath::hasDriveLetter(drive))
        return std::nullopt;
    // Only the letter and colon count, so "E:" and "E:\data" both look up "E:\".
    const QString point = cfgpath::toLocal(drive.left(2) + QLatin1Char('\\'), mounts);
    if (point.isEmpty())
        return std::nullopt;
    // Cleaning both paths lets "/media/E/" match "/media/E".
    for (const cfgpath::Mount& m : mounts)
        if (QDir::cleanPath(m.mountPoint) == QDir::cleanPath(point))
            return MountedMedium{m.mountPoint, m.device};
    return std::nullopt;
}

QList<QStringList> Medium_EjectCommands(const MountedMedium& medium,
                                        const std::function<bool(const QString& program)>& installed)
{
    // A source outside /dev/ is no device node to pass on, so the mount point stands in and
    // udisksctl is passed over.
    const bool hasDevice = medium.device.startsWith(QLatin1String("/dev/"));
    if (installed(QStringLiteral("eject")))
        return {{QStringLiteral("eject"), hasDevice ? medium.device : medium.mountPoint}};
    if (hasDevice && installed(QStringLiteral("udisksctl")))
        return {
            {QStringLiteral("udisksctl"), QStringLiteral("unmount"), QStringLiteral("-b"), medium.device},
            {QStringLiteral("udisksctl"), QStringLiteral("power-off"), QStringLiteral("-b"), medium.device}};
    return {{QStringLiteral("umount"), medium.mountPoint}};
}

} // namespace lm
