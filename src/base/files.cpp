#include "base/files.h"

#include "base/messages.h"
#include "base/run_state.h"
#include "platform/env/env.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>
#include <optional>

namespace lm
{
namespace
{

bool isSeparator(QChar c)
{
    return c == QLatin1Char('\\') || c == QLatin1Char('/');
}

bool isNetworkPath(const QString& path)
{
    return path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1]);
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

// A mount's device as network path parts: "//srv/share/sub" and "srv:/export/sub" alike.
QStringList deviceParts(const files::Mount& m)
{
    if (m.device.startsWith(QLatin1String("//")))
        return networkParts(m.device);
    const int colon = m.device.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return {};
    QStringList parts{m.device.left(colon)};
    parts += m.device.mid(colon + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts;
}

// Number of leading parts of `path` that equal the mount's device parts (case ignored, as share names
// are), or -1 when the device is not a prefix of the path.
int matchedParts(const QStringList& path, const QStringList& device)
{
    QStringList dev = device;
    while (!dev.isEmpty() && dev.last().isEmpty())
        dev.removeLast();
    if (dev.isEmpty() || dev.size() > path.size())
        return -1;
    for (int i = 0; i < dev.size(); ++i)
        if (dev[i].compare(path[i], Qt::CaseInsensitive) != 0)
            return -1;
    return int(dev.size());
}

QString thisComputer()
{
    const QString& name = runState().TerminalName;
    return name.isEmpty() ? env::computerName() : name;
}

// Decodes the octal escapes ("\040" for a blank) of a mount table field.
QString decodeMountField(const QByteArray& field)
{
    QByteArray out;
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            bool ok = false;
            const int code = field.mid(i + 1, 3).toInt(&ok, 8);
            if (ok) {
                out.append(char(code));
                i += 3;
                continue;
            }
        }
        out.append(field[i]);
    }
    return QString::fromUtf8(out);
}

bool isNetworkType(const QString& type)
{
    return type == QLatin1String("cifs") || type == QLatin1String("smb3") || type == QLatin1String("smbfs") ||
           type.startsWith(QLatin1String("nfs"));
}

// One version marker at `pos` (just after "LMFILEVERSION="): four 16-bit numbers and the end sentinel.
std::optional<QString> versionAt(const QByteArray& bytes, qsizetype pos)
{
    const qsizetype end = bytes.indexOf('\x02', pos);
    if (end < 0 || end - pos > 23)
        return std::nullopt;
    const QList<QByteArray> parts = bytes.mid(pos, end - pos).split('.');
    if (parts.size() != 4)
        return std::nullopt;
    int v[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        v[i] = parts[i].toInt(&ok);
        if (!ok || v[i] < 0 || v[i] > 0xFFFF)
            return std::nullopt;
    }
    const QString major = v[0] == 0 ? QString() : QString::number(v[0]);
    return QStringLiteral("%1.%2.%3")
        .arg(major)
        .arg(v[1], 2, 10, QLatin1Char('0'))
        .arg(v[3], 4, 10, QLatin1Char('0'));
}

QString netDriveFailureText(int errorCode)
{
    return QStringList{
        QString::number(errorCode) + QStringLiteral(":接続先のｺﾝﾋﾟｭｰﾀが見つかりません｡"),
        QStringLiteral("動作環境をｽﾀﾝﾄﾞｱﾛｰﾝ(ｳﾞｧﾝﾄﾚﾙ単独)に変更します｡"),
        QStringLiteral("下記の設定が間違っていないか確認して下さい｡"),
        QStringLiteral("Point①･･･ﾈｯﾄﾜｰｸﾌﾟﾛﾊﾟﾃｨのﾌﾟﾛﾄｺﾙやIPｱﾄﾞﾚｽは正しいか？"),
        QStringLiteral("Point②･･･指定したﾊﾟｽ名はﾈｯﾄﾜｰｸﾄﾞﾗｲﾌﾞ割当できるか？"),
        QStringLiteral("Point③･･･相手先と接続するためのﾊﾟｽﾜｰﾄﾞは正しいか？"),
        QStringLiteral("設定に問題が無ければ配線ﾐｽや断線など物理的なﾄﾗﾌﾞﾙ"),
        QStringLiteral("あるいは接続先の設定に原因があると考えられます｡"),
        QStringLiteral("接続先よりも先にﾙﾒｽﾀｼｽﾃﾑを起動してしまった場合は"),
        QStringLiteral("接続先が起動してからﾙﾒｽﾀｼｽﾃﾑを再起動して下さい｡"),
    }
        .join(QStringLiteral("\r\n"));
}

// The drive letter of the shared database (registry Map\MapDrive) stands for its share
// (Map\NetResource), as the drive was connected to it: "Z:\db" becomes "\\SRV\share\db".
QString expandMappedDrive(const QString& path)
{
    if (path.size() < 2 || path[1] != QLatin1Char(':') || (path.size() > 2 && !isSeparator(path[2])))
        return path;
    const QString none = QStringLiteral("(none)");
    const QString drive = registry::GetSetting(QStringLiteral("Map"), QStringLiteral("MapDrive"), none);
    if (drive == none || drive.compare(path.left(2), Qt::CaseInsensitive) != 0)
        return path;
    QString share = registry::GetSetting(QStringLiteral("Map"), QStringLiteral("NetResource"), none);
    if (share == none || !isNetworkPath(share))
        return path;
    while (!share.isEmpty() && isSeparator(share.back()))
        share.chop(1);
    return share + path.mid(2);
}

// The error code shown when the share cannot be reached: the network path was not found.
constexpr int kErrorBadNetPath = 53;

} // namespace

namespace files
{

QList<Mount> parseNetworkMounts(const QByteArray& mountTable)
{
    QList<Mount> mounts;
    for (const QByteArray& line : mountTable.split('\n')) {
        const QList<QByteArray> f = line.simplified().split(' ');
        if (f.size() < 3)
            continue;
        Mount m{decodeMountField(f[0]), decodeMountField(f[1]), QString::fromUtf8(f[2])};
        if (isNetworkType(m.type))
            mounts.append(m);
    }
    return mounts;
}

QList<Mount> systemNetworkMounts()
{
    QFile f(QStringLiteral("/proc/self/mounts"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return parseNetworkMounts(f.readAll());
}

QString localPath(const QString& path, const QList<Mount>& mounts)
{
    if (!isNetworkPath(path))
        return withSlashes(path);
    const QStringList parts = networkParts(path);
    const Mount* best = nullptr;
    int bestLength = 0;
    for (const Mount& m : mounts) {
        const int n = matchedParts(parts, deviceParts(m));
        if (n >= 2 && n > bestLength) {
            best = &m;
            bestLength = n;
        }
    }
    if (!best)
        return QString();
    QStringList rest = parts.mid(bestLength);
    return rest.isEmpty() ? best->mountPoint
                          : best->mountPoint + QLatin1Char('/') + rest.join(QLatin1Char('/'));
}

QString localPath(const QString& path)
{
    const QString expanded = expandMappedDrive(path);
    return isNetworkPath(expanded) ? localPath(expanded, systemNetworkMounts()) : withSlashes(expanded);
}

QString hostName(const QString& path, const QList<Mount>& mounts)
{
    if (isNetworkPath(path)) {
        const QStringList parts = networkParts(path);
        // "\\SRV" alone names no server: a server name ends at its separator.
        return parts.size() > 1 ? parts.first() : QString();
    }
    const QString local = QDir::cleanPath(QFileInfo(withSlashes(path)).absoluteFilePath());
    const Mount* best = nullptr;
    for (const Mount& m : mounts) {
        const QString point = QDir::cleanPath(m.mountPoint);
        const bool inside =
            local == point ||
            local.startsWith(point.endsWith(QLatin1Char('/')) ? point : point + QLatin1Char('/'));
        if (inside && (!best || point.size() > best->mountPoint.size()))
            best = &m;
    }
    if (best) {
        const QStringList dev = deviceParts(*best);
        if (!dev.isEmpty())
            return dev.first();
    }
    return thisComputer();
}

} // namespace files

void FlagFile_Set(const QString& path, bool on)
{
    const QString onPath = files::localPath(path);
    if (onPath.isEmpty())
        return;
    const QString offPath = onPath.left(onPath.size() - 1) + QLatin1Char('_');
    const bool onExists = QFileInfo::exists(onPath);
    const bool offExists = QFileInfo::exists(offPath);
    if (!onExists && !offExists) {
        QFile f(on ? onPath : offPath);
        (void)f.open(QIODevice::WriteOnly);
    } else if (onExists && offExists) {
        QFile::remove(offPath);
    }
}

QDateTime File_GetTime(const QString& path)
{
    QFile f(files::localPath(path));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return QDateTime(QDate(1601, 1, 1), QTime(0, 0), QTimeZone::utc()).toLocalTime();
    const QDateTime t = f.fileTime(QFileDevice::FileModificationTime).toLocalTime();
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

QString Path_HostName(const QString& path)
{
    return files::hostName(expandMappedDrive(path), files::systemNetworkMounts());
}

void Dir_CreatePath(const QString& givenPath)
{
    const QString path = expandMappedDrive(givenPath);
    if (isNetworkPath(path)) {
        QString local = files::localPath(path);
        if (local.isEmpty())
            throw vb::VbError(ErrPathNotFound);
        while (local.endsWith(QLatin1Char('/')) && local.size() > 1)
            local.chop(1);
        if (!QDir().mkdir(local))
            throw vb::VbError(QFileInfo(QFileInfo(local).path()).isDir() ? ErrPathFileAccess
                                                                         : ErrPathNotFound);
        return;
    }
    const QString local = withSlashes(path);
    const QStringList parts = local.split(QLatin1Char('/'));
    QString built;
    // The last part (after the last separator) is not a folder to create.
    for (int i = 0; i + 1 < parts.size(); ++i) {
        const QString& part = parts[i];
        if (i == 0) {
            built = part.isEmpty() ? QStringLiteral("/") : part; // root, a drive ("C:") or a relative start
            if (part.endsWith(QLatin1Char(':')) || part.isEmpty())
                continue;
        } else if (part.isEmpty()) {
            continue;
        } else {
            built = built.endsWith(QLatin1Char('/')) ? built + part : built + QLatin1Char('/') + part;
        }
        if (!QFileInfo(built).isDir() && !QDir().mkdir(built))
            throw vb::VbError(ErrPathFileAccess);
    }
}

QString FileVersion_Get(const QString& path)
{
    QFile f(files::localPath(path));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        throw vb::VbError(ErrFileNotFound);
    // Program files can be large: they are scanned in place.
    const qint64 size = f.size();
    const uchar* data = size > 0 ? f.map(0, size) : nullptr;
    const QByteArray bytes =
        data ? QByteArray::fromRawData(reinterpret_cast<const char*>(data), size) : f.readAll();
    // Built in two pieces so that this program's own code holds no copy of the marker's start.
    const QByteArray needle = QByteArray("\x01") + QByteArray("LMFILE") + QByteArray("VERSION=");
    for (qsizetype at = bytes.indexOf(needle); at >= 0; at = bytes.indexOf(needle, at + 1))
        if (const auto version = versionAt(bytes, at + needle.size()))
            return *version;
    throw vb::VbError(vb::ErrInvalidCall);
}

bool NetDrive_Map()
{
    const QString none = QStringLiteral("(none)");
    const QString map = QStringLiteral("Map");
    if (registry::GetSetting(map, QStringLiteral("MapDrive"), none) == none)
        return true;
    const QString share = registry::GetSetting(map, QStringLiteral("NetResource"), none);
    if (share == none)
        return true;
    // Map\LogonPassword is not read: the system's mount of the share carries its credentials, and the
    // password must not pass through this program.
    const QString local = files::localPath(share);
    if (!local.isEmpty() && QFileInfo(local).isDir())
        return true;
    Msg_Critical(netDriveFailureText(kErrorBadNetPath), QStringLiteral("ﾈｯﾄﾜｰｸﾄﾞﾗｲﾌﾞﾏｯﾋﾟﾝｸﾞ"), 0);
    return false;
}

} // namespace lm
