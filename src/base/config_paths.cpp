/*
 * Turns configured path texts into local paths by comparing them with the mount list, and finds
 * the server a path lies on. The one-argument toLocal first swaps the mapped drive letter for its
 * share, then the form of the path selects the network or the drive lookup. An empty result means
 * that no mount matched, and exists and makeFolder test for it before they touch the disk. Network
 * paths and mount devices are both cut into parts, so that they compare by whole names.
 */
#include "base/config_paths.h"

#include "platform/registry/registry.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace lm::cfgpath
{
namespace
{

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

QString withSlashes(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// The parts of a network path after its two leading separators: server, share, folders ...
QStringList networkParts(const QString& path)
{
    return withSlashes(path.mid(2)).split(QLatin1Char('/'));
}

bool isNetworkType(const QString& type)
{
    // The prefix test also takes in types such as nfs4.
    return type == QLatin1String("cifs") || type == QLatin1String("smb3") || type == QLatin1String("smbfs") ||
           type.startsWith(QLatin1String("nfs"));
}

// A network mount's device as network path parts: "//srv/share/sub" and "srv:/export/sub" alike.
QStringList deviceParts(const Mount& m)
{
    if (!isNetworkType(m.type))
        return {};
    if (m.device.startsWith(QLatin1String("//")))
        return networkParts(m.device);
    const qsizetype colon = m.device.indexOf(QLatin1Char(':'));
    // A colon at position 0 leaves no server name, so the device counts as no network mount.
    if (colon <= 0)
        return {};
    QStringList parts{m.device.left(colon)};
    // "srv:/export/sub" gives srv, export, sub; the empty part before the first slash must go, or
    // it would be compared with a folder name.
    parts += m.device.mid(colon + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts;
}

// Number of leading parts of `path` that equal the device parts (case ignored, as share names are), or
// -1 when the device is not a prefix of the path.
int matchedParts(const QStringList& path, QStringList device)
{
    // A device written "//srv/share/" ends in an empty part, which would not match the folder name
    // at that place in the path.
    while (!device.isEmpty() && device.last().isEmpty())
        device.removeLast();
    if (device.isEmpty() || device.size() > path.size())
        return -1;
    for (qsizetype i = 0; i < device.size(); ++i)
        if (device[i].compare(path[i], Qt::CaseInsensitive) != 0)
            return -1;
    return int(device.size());
}

// The mount folder followed by the parts of the path below the mount (a trailing separator of the path
// is kept as an empty last part).
QString appendParts(const QString& base, const QStringList& rest)
{
    if (rest.isEmpty())
        return base;
    return withTrailingSeparator(base) + rest.join(QLatin1Char('/'));
}

QString networkToLocal(const QString& path, const QList<Mount>& mounts)
{
    const QStringList parts = networkParts(path);
    const Mount* best = nullptr;
    int bestLength = 0;
    for (const Mount& m : mounts) {
        const int n = matchedParts(parts, deviceParts(m));
        // At least the server and the share must match. With //srv/share and //srv/share/sub both
        // mounted, \\srv\share\sub\a matches 2 and 3 parts, so the second mount wins and only "a"
        // is left to append. On equal length the earlier mount stays.
        if (n >= 2 && n > bestLength) {
            best = &m;
            bestLength = n;
        }
    }
    return best ? appendParts(best->mountPoint, parts.mid(bestLength)) : QString();
}

// "D:\rest" on the volume mounted at a folder named after the letter.
QString driveToLocal(const QString& path, const QList<Mount>& mounts)
{
    const QString letter = path.left(1);
    for (const Mount& m : mounts) {
        // A mount point "/mnt/d/" would otherwise yield an empty name after its last slash.
        const QString point = withoutTrailingSeparator(m.mountPoint);
        const QString name = point.mid(point.lastIndexOf(QLatin1Char('/')) + 1);
        if (name.compare(letter, Qt::CaseInsensitive) == 0) {
            QString rest = withSlashes(path.mid(2));
            // Leading separators go because the join adds its own: D:\db on /mnt/d gives "db" and
            // then /mnt/d/db.
            while (rest.startsWith(QLatin1Char('/')))
                rest.remove(0, 1);
            return rest.isEmpty() ? point : withTrailingSeparator(point) + rest;
        }
    }
    return QString();
}

} // namespace

QList<Mount> systemMounts()
{
    return env::mountedVolumes();
}

bool isNetworkPath(const QString& path)
{
    return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
}

bool hasDriveLetter(const QString& path)
{
    // isLetter accepts letters of other scripts, so the range check limits it to ASCII. "D:rest",
    // with no separator after the colon, does not count as a drive path.
    return path.size() >= 2 && path[0].isLetter() && path[0].unicode() < 0x80 &&
           path[1] == QLatin1Char(':') && (path.size() == 2 || isSeparator(path[2]));
}

bool endsWithSeparator(const QString& path)
{
    return !path.isEmpty() && isSeparator(path.back());
}

QString expandMappedDrive(const QString& path)
{
    if (!hasDriveLetter(path))
        return path;
    const QString none = QStringLiteral("(none)");
    const QString map = QStringLiteral("Map");
    const QString drive = registry::GetSetting(map, QStringLiteral("MapDrive"), none);
    // The setting is compared with two characters of the path, so it has to hold the letter and
    // its colon, as in "Z:".
    if (drive == none || drive.compare(path.left(2), Qt::CaseInsensitive) != 0)
        return path;
    const QString share = registry::GetSetting(map, QStringLiteral("NetResource"), none);
    if (share == none || !isNetworkPath(share))
        return path;
    return withoutTrailingSeparator(share) + path.mid(2);
}

QString toLocal(const QString& path, const QList<Mount>& mounts)
{
    if (isNetworkPath(path))
        return networkToLocal(path, mounts);
    if (hasDriveLetter(path))
        return driveToLocal(path, mounts);
    return withSlashes(path);
}

QString toLocal(const QString& path)
{
    const QString expanded = expandMappedDrive(path);
    // Plain local paths return here, so the mounts are read only for a path that needs them.
    if (!isNetworkPath(expanded) && !hasDriveLetter(expanded))
        return withSlashes(expanded);
    return toLocal(expanded, systemMounts());
}

bool exists(const QString& path)
{
    const QString local = toLocal(path);
    return !local.isEmpty() && QFileInfo::exists(local);
}

QString hostOf(const QString& path, const QList<Mount>& mounts)
{
    if (isNetworkPath(path)) {
        const QStringList parts = networkParts(path);
        // "\\SRV" alone names no server: a server name ends at its separator.
        return parts.size() > 1 ? parts.first() : QString();
    }
    // The path is made absolute and cleaned so that relative paths and ".." compare by the place
    // they lead to.
    const QString local = QDir::cleanPath(QFileInfo(withSlashes(path)).absoluteFilePath());
    const Mount* best = nullptr;
    for (const Mount& m : mounts) {
        // Skipping devices without parts also keeps first() below from being called on an empty
        // list.
        if (deviceParts(m).isEmpty())
            continue;
        const QString point = QDir::cleanPath(m.mountPoint);
        // The added separator keeps /mnt/srv from claiming /mnt/srv2/a.
        const bool inside = local == point || local.startsWith(withTrailingSeparator(point));
        // Mounts can be nested; the longest mount point is the innermost one and decides the
        // server.
        if (inside && (!best || point.size() > QDir::cleanPath(best->mountPoint).size()))
            best = &m;
    }
    return best ? deviceParts(*best).first() : QString();
}

QString join(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return name;
    return withTrailingSeparator(folder) + name;
}

QString withTrailingSeparator(const QString& folder)
{
    return endsWithSeparator(folder) ? folder : folder + QLatin1Char('/');
}

QString withoutTrailingSeparator(QString folder)
{
    // The size limit keeps the root "/" from being cut to an empty string.
    while (folder.size() > 1 && endsWithSeparator(folder))
        folder.chop(1);
    return folder;
}

FolderResult makeFolder(const QString& configuredFolder)
{
    const QString local = toLocal(configuredFolder);
    if (local.isEmpty())
        return FolderResult::NotMapped;
    if (QFileInfo(local).isDir())
        return FolderResult::Ok;
    return QDir().mkpath(local) && QFileInfo(local).isDir() ? FolderResult::Ok : FolderResult::Failed;
}

} // namespace lm::cfgpath
