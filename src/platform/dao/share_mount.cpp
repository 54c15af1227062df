#include "platform/dao/share_mount.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QVector>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace lm::dao
{
namespace
{

Q_LOGGING_CATEGORY(lcMount, "lm.mount", QtInfoMsg)

std::function<QByteArray()>& mountInfoSource()
{
    static std::function<QByteArray()> source;
    return source;
}

QByteArray systemMountInfo()
{
    QFile f(QStringLiteral("/proc/self/mountinfo"));
    // A file of /proc has no size: it is read to its end.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A field of mountinfo with its escapes (\040 blank, \011 tab, \012 newline, \134 backslash) undone.
QString unescapedField(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3') {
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
    return QFile::decodeName(out);
}

// File systems of this computer's own disks and memory: their locks are the kernel's, for every process
// that uses the folder.
bool isLocalType(const QString& type)
{
    static const QStringList local = {
        QStringLiteral("ext2"),     QStringLiteral("ext3"),     QStringLiteral("ext4"),
        QStringLiteral("xfs"),      QStringLiteral("btrfs"),    QStringLiteral("f2fs"),
        QStringLiteral("jfs"),      QStringLiteral("reiserfs"), QStringLiteral("zfs"),
        QStringLiteral("bcachefs"), QStringLiteral("nilfs2"),   QStringLiteral("tmpfs"),
        QStringLiteral("ramfs"),    QStringLiteral("overlay"),  QStringLiteral("vfat"),
        QStringLiteral("exfat"),    QStringLiteral("ntfs"),     QStringLiteral("ntfs3"),
        QStringLiteral("fuseblk"),  QStringLiteral("hfsplus"),  QStringLiteral("udf"),
        QStringLiteral("iso9660"),  QStringLiteral("squashfs"), QStringLiteral("erofs"),
        QStringLiteral("rootfs"),
    };
    return local.contains(type);
}

bool isSmb(const QString& type)
{
    return type == QLatin1String("cifs") || type == QLatin1String("smb3");
}

bool isNfs(const QString& type)
{
    return type == QLatin1String("nfs") || type == QLatin1String("nfs4");
}

// The option of a share whose locks stay on this computer, or "" when they reach the server.
QString clientOnlyLockOption(const MountEntry& m)
{
    for (const QString& o : m.options) {
        if (isSmb(m.type) && o == QLatin1String("nobrl"))
            return o;
        if (isNfs(m.type) && o == QLatin1String("nolock"))
            return o;
        if (isNfs(m.type) && o.startsWith(QLatin1String("local_lock=")) &&
            o != QLatin1String("local_lock=none"))
            return o;
    }
    return {};
}

// A mount that keeps byte-range locks on this computer by its type, whatever its options: the desktop
// file manager's FUSE mount of a share and sshfs lock only among this computer's processes.
bool clientOnlyLockType(const MountEntry& m)
{
    return m.type == QLatin1String("fuse.gvfsd-fuse") || m.type == QLatin1String("fuse.sshfs");
}

// The option a share's mount must carry and does not, or "" when it has them. With the file server at its
// defaults the client's caches answer for the server where the store needs the server's own answer:
// - cifs with leases (Samba's and a NAS's default) keeps byte-range locks on the client under a write
//   lease and places them on the server only when the lease breaks, when another workstation may hold
//   the range by then (two writers at once), and reads pages it cached under the lease: `nolease`;
// - NFS caches "no such file" for a journal another workstation has just made, for up to a minute, so
//   that a workstation that keeps the folder open reads past a dead writer's hot journal:
//   `lookupcache=positive` (mountinfo: `lookupcache=pos`) or `lookupcache=none`.
QString missingRequiredOption(const MountEntry& m)
{
    if (isSmb(m.type) && !m.options.contains(QLatin1String("nolease")))
        return QStringLiteral("nolease");
    if (isNfs(m.type) && !m.options.contains(QLatin1String("lookupcache=pos")) &&
        !m.options.contains(QLatin1String("lookupcache=positive")) &&
        !m.options.contains(QLatin1String("lookupcache=none")))
        return QStringLiteral("lookupcache=positive");
    return {};
}

// The folder as the mount table names it: absolute, its links resolved (a folder not there yet as its
// clean absolute path).
QString resolvedFolder(const QString& folder)
{
    const QFileInfo fi(folder);
    const QString canonical = fi.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : canonical;
}

// The device of the file system that holds `path`: that of the nearest folder there (a folder not made yet
// will be made on its parent's), none when nothing of the path can be looked at.
std::optional<dev_t> deviceOf(QString path)
{
    for (;;) {
        struct stat st {
        };
        if (::stat(QFile::encodeName(path).constData(), &st) == 0)
            return st.st_dev;
        const QString parent = QFileInfo(path).path();
        if (parent == path || parent.isEmpty())
            return std::nullopt;
        path = parent;
    }
}

} // namespace

QVector<MountEntry> Mount_Parse(const QByteArray& mountinfo)
{
    QVector<MountEntry> mounts;
    for (const QByteArray& line : mountinfo.split('\n')) {
        // id parent major:minor root mount-point options [optional fields...] - type source super-options
        const QList<QByteArray> f = line.split(' ');
        const qsizetype dash = f.indexOf("-");
        if (f.size() < 6 || dash < 6 || dash + 2 >= f.size())
            continue;
        const QList<QByteArray> numbers = f[2].split(':');
        bool majorOk = false;
        bool minorOk = false;
        const uint major = numbers.size() == 2 ? numbers[0].toUInt(&majorOk) : 0;
        const uint minor = numbers.size() == 2 ? numbers[1].toUInt(&minorOk) : 0;
        if (!majorOk || !minorOk)
            continue;
        MountEntry m;
        m.device = makedev(major, minor);
        m.mountPoint = unescapedField(f[4]);
        m.type = QString::fromUtf8(f[dash + 1]);
        m.source = unescapedField(f[dash + 2]);
        for (const QByteArray& o : f[5].split(','))
            m.options << QString::fromUtf8(o);
        if (dash + 3 < f.size())
            for (const QByteArray& o : f[dash + 3].split(','))
                m.options << QString::fromUtf8(o);
        mounts.push_back(m);
    }
    return mounts;
}

std::optional<MountEntry> Mount_Holding(const QVector<MountEntry>& mounts, const QString& path,
                                        std::optional<dev_t> device)
{
    const auto above = [&path](const QString& p) {
        return p == QLatin1String("/") || path == p ||
               (path.startsWith(p) && path.size() > p.size() && path[p.size()] == QLatin1Char('/'));
    };
    const auto deepest = [&](bool ofDevice) {
        std::optional<MountEntry> best;
        for (const MountEntry& m : mounts)
            if ((!ofDevice || m.device == *device) && above(m.mountPoint) &&
                (!best || m.mountPoint.size() >= best->mountPoint.size()))
                best = m;
        return best;
    };
    if (device)
        if (std::optional<MountEntry> own = deepest(true))
            return own;
    return deepest(false);
}

void Mount_SetInfoSource(std::function<QByteArray()> source)
{
    mountInfoSource() = std::move(source);
}

namespace
{

// The mount table as it is now, read and parsed once for every folder a question names.
QVector<MountEntry> mountsNow()
{
    return Mount_Parse(mountInfoSource() ? mountInfoSource()() : systemMountInfo());
}

MountCheck checkIn(const QVector<MountEntry>& mounts, const QString& folder)
{
    const QString path = resolvedFolder(folder);
    const std::optional<MountEntry> mount = Mount_Holding(mounts, path, deviceOf(path));
    MountCheck check;
    // No mount table to read (not Linux, no /proc): the folder is taken as it is.
    if (!mount)
        return check;
    check.mount = *mount;
    if (clientOnlyLockType(*mount)) {
        check.kind = MountKind::Refused;
        check.option = mount->type;
        check.byType = true;
    } else if (isSmb(mount->type) || isNfs(mount->type)) {
        check.option = clientOnlyLockOption(*mount);
        if (check.option.isEmpty()) {
            check.option = missingRequiredOption(*mount);
            check.lacking = !check.option.isEmpty();
        }
        check.kind = check.option.isEmpty() ? MountKind::Share : MountKind::Refused;
    } else if (!isLocalType(mount->type)) {
        check.kind = MountKind::Unknown;
    }
    return check;
}

QString refusalOf(const QString& folder, const MountCheck& check)
{
    if (check.kind == MountKind::Unknown)
        qCInfo(lcMount).noquote() << "folder" << folder << "lies on a mount of type" << check.mount.type
                                  << "(" << check.mount.source << "at" << check.mount.mountPoint
                                  << ") whose locking this program does not know: used as it is";
    if (check.kind != MountKind::Refused)
        return {};
    const QString named =
        QStringLiteral("フォルダー[") + QDir::toNativeSeparators(folder) + QStringLiteral("]は");
    if (check.lacking)
        return named + QStringLiteral("ネットワークの接続に必要な設定(") + check.option +
               QStringLiteral(")がないため使えません｡\r\n") +
               QStringLiteral("このまま複数の端末で使うと他の端末の保存途中のデータを読んだり"
                              "データベースが壊れたりします｡何も書き込まずに中止します｡\r\n") +
               QStringLiteral("接続の設定に") + check.option + QStringLiteral("を加えて接続し直して下さい｡");
    const QString harm =
        QStringLiteral("このまま複数の端末で使うとデータベースが壊れます｡何も書き込まずに中止します｡\r\n");
    if (check.byType)
        return named + QStringLiteral("ファイルのロックがこの端末の中だけで行われる接続(") + check.option +
               QStringLiteral(")にあるため使えません｡\r\n") + harm +
               QStringLiteral("共有フォルダーをSMB(cifs)かNFSで接続し直して下さい｡");
    return named + QStringLiteral("ネットワークの接続でファイルのロックがこの端末の中だけで行われる設定(") +
           check.option + QStringLiteral(")になっているため使えません｡\r\n") + harm +
           QStringLiteral("接続の設定から") + check.option + QStringLiteral("を外して接続し直して下さい｡");
}

QString noticeOf(const QString& folder, const MountCheck& check)
{
    if (check.kind != MountKind::Unknown)
        return {};
    return QStringLiteral("フォルダー[") + QDir::toNativeSeparators(folder) +
           QStringLiteral("]はこのプログラムが知らない種類の接続(") + check.mount.type +
           QStringLiteral(")にあります｡\r\n") +
           QStringLiteral(
               "複数の端末で使うとファイルのロックが効かずにデータベースが壊れるおそれがあります｡\r\n") +
           QStringLiteral("共有フォルダーはSMB(cifs)かNFSで接続して下さい｡");
}

// Each named folder's check, in the folders' order, on one reading of the mount table (an empty name has
// none).
QVector<std::optional<MountCheck>> checksOf(const QStringList& folders)
{
    const QVector<MountEntry> mounts = mountsNow();
    QVector<std::optional<MountCheck>> checks;
    for (const QString& folder : folders)
        checks << (folder.isEmpty() ? std::nullopt : std::optional<MountCheck>(checkIn(mounts, folder)));
    return checks;
}

QString firstRefusal(const QStringList& folders, const QVector<std::optional<MountCheck>>& checks)
{
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString refusal = checks[i] ? refusalOf(folders[i], *checks[i]) : QString();
        if (!refusal.isEmpty())
            return refusal;
    }
    return {};
}

QString noticesOf(const QStringList& folders, const QVector<std::optional<MountCheck>>& checks)
{
    QStringList notices;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString notice = checks[i] ? noticeOf(folders[i], *checks[i]) : QString();
        if (!notice.isEmpty())
            notices << notice;
    }
    return notices.join(QStringLiteral("\r\n\r\n"));
}

} // namespace

MountCheck Mount_Check(const QString& folder)
{
    return checkIn(mountsNow(), folder);
}

QString ShareMount_Refusal(const QString& folder)
{
    return refusalOf(folder, Mount_Check(folder));
}

QString ShareMount_Notice(const QString& folder)
{
    return noticeOf(folder, Mount_Check(folder));
}

QString ShareMount_Notices(const QStringList& folders)
{
    return noticesOf(folders, checksOf(folders));
}

QString ShareMount_FirstRefusal(const QStringList& folders)
{
    return firstRefusal(folders, checksOf(folders));
}

ShareMountAnswer ShareMount_Answer(const QStringList& folders)
{
    const QVector<std::optional<MountCheck>> checks = checksOf(folders);
    return {firstRefusal(folders, checks), noticesOf(folders, checks)};
}

} // namespace lm::dao
