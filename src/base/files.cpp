#include "base/files.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "platform/env/env.h"
#include "platform/ini/write_lock.h"
#include "platform/registry/registry.h"
#include "platform/vb/vb.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTimeZone>
#include <functional>
#include <memory>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>

namespace lm
{
namespace
{

QString thisComputer()
{
    const QString& name = runState().TerminalName;
    return name.isEmpty() ? env::computerName() : name;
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

// The error code shown when the share cannot be reached: the network path was not found.
constexpr int kErrorBadNetPath = 53;

} // namespace

void FlagFile_Set(const QString& path, bool on)
{
    const QString onPath = cfgpath::toLocal(path);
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
    QFile f(cfgpath::toLocal(path));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly))
        return QDateTime(QDate(1601, 1, 1), QTime(0, 0), QTimeZone::utc()).toLocalTime();
    const QDateTime t = f.fileTime(QFileDevice::FileModificationTime).toLocalTime();
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute(), t.time().second()));
}

QString Path_HostName(const QString& path)
{
    const QString expanded = cfgpath::expandMappedDrive(path);
    if (cfgpath::isNetworkPath(expanded))
        return cfgpath::hostOf(expanded, {});
    const QString host = cfgpath::hostOf(cfgpath::toLocal(expanded), cfgpath::systemMounts());
    return host.isEmpty() ? thisComputer() : host;
}

void Dir_CreatePath(const QString& givenPath)
{
    const QString path = cfgpath::expandMappedDrive(givenPath);
    if (cfgpath::isNetworkPath(path)) {
        QString local = cfgpath::toLocal(path);
        if (local.isEmpty())
            throw vb::VbError(ErrPathNotFound);
        while (local.endsWith(QLatin1Char('/')) && local.size() > 1)
            local.chop(1);
        if (!QDir().mkdir(local))
            throw vb::VbError(QFileInfo(QFileInfo(local).path()).isDir() ? ErrPathFileAccess
                                                                         : ErrPathNotFound);
        return;
    }
    const QString local = cfgpath::toLocal(path);
    if (local.isEmpty())
        throw vb::VbError(ErrPathNotFound);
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

bool FolderMake(const QString& path)
{
    const QString before = QDir::currentPath();
    bool made = true;
    try {
        // With a final separator the last level counts as a folder to make as well.
        Dir_CreatePath(cfgpath::withTrailingSeparator(path));
    } catch (const vb::VbError&) {
        made = false;
    }
    QDir::setCurrent(before);
    return made;
}

QString FileVersion_Get(const QString& path)
{
    QFile f(cfgpath::toLocal(path));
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
    const QString local = cfgpath::toLocal(share);
    if (!local.isEmpty() && QFileInfo(local).isDir())
        return true;
    Msg_Critical(netDriveFailureText(kErrorBadNetPath), QStringLiteral("ﾈｯﾄﾜｰｸﾄﾞﾗｲﾌﾞﾏｯﾋﾟﾝｸﾞ"), 0);
    return false;
}

namespace
{

// Whether the whole of `name` matches `pattern` ("*" and "?" as wildcards, any letter case).
bool wildcardMatches(QStringView name, QStringView pattern)
{
    const auto same = [](QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); };
    qsizetype n = 0, p = 0, starAt = -1, resumeAt = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

namespace
{

// Hands each file of `dir` whose name matches `pattern` to `take` until it answers false; whether it did.
bool eachFolderFile(const QString& dir, const QString& pattern,
                    const std::function<bool(const QString&)>& take)
{
    // A bracket is a set in QDir's wildcards: such a pattern is left to QDir.
    if (pattern.contains(u'[')) {
        for (const QString& name : QDir(dir).entryList({pattern}, QDir::Files, QDir::Unsorted))
            if (!take(name))
                return true;
        return false;
    }
    // The pattern's literal start, as the bytes of a name: a name that does not start so is passed over
    // before it is decoded (most of a large folder). Only letters without case beyond ASCII's are
    // compared so, ASCII's in either case.
    qsizetype leadSize = 0;
    for (; leadSize < pattern.size(); ++leadSize) {
        const QChar c = pattern[leadSize];
        if (c == u'*' || c == u'?' || (c.unicode() >= 0x80 && (c.toLower() != c || c.toUpper() != c)))
            break;
    }
    const QByteArray leadBytes = QFile::encodeName(pattern.left(leadSize));
    const QByteArray folder = QFile::encodeName(dir);
    DIR* d = ::opendir(folder.constData());
    if (!d)
        return false;
    bool stopped = false;
    while (const dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.' || qstrnicmp(e->d_name, leadBytes.constData(), leadBytes.size()) != 0)
            continue;
        const QString name = QFile::decodeName(e->d_name);
        if (!wildcardMatches(name, pattern))
            continue;
        bool file = e->d_type == DT_REG;
        if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
            // The system did not say, or a link: what it names counts, as QDir counts it.
            struct stat st;
            file = ::stat((folder + '/' + e->d_name).constData(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (file && !take(name)) {
            stopped = true;
            break;
        }
    }
    ::closedir(d);
    return stopped;
}

} // namespace

QStringList Folder_Files(const QString& dir, const QString& pattern)
{
    QStringList names;
    eachFolderFile(dir, pattern, [&names](const QString& name) {
        names << name;
        return true;
    });
    return names;
}

bool Folder_HasFile(const QString& dir, const QString& pattern)
{
    return eachFolderFile(dir, pattern, [](const QString&) { return false; });
}

QString Picture_Path(const QString& dir, const QString& name)
{
    const QString bare = name.startsWith(u'/') || name.startsWith(u'\\') ? name.mid(1) : name;
    if (bare.isEmpty())
        return {};
    const QDir d(dir);
    if (d.exists(bare))
        return d.filePath(bare);
    for (const QString& entry : d.entryList(QDir::Files))
        if (entry.compare(bare, Qt::CaseInsensitive) == 0)
            return d.filePath(entry);
    return {};
}

bool FileName_IsSafe(const QString& name)
{
    // Blanks alone name no file: the file system drops them and the name falls on the folder itself. A
    // blank or a dot at the end is dropped by a Windows share, so the name would not be the one written.
    if (name.trimmed().isEmpty() || name == QStringLiteral(".") || name.contains(QStringLiteral("..")) ||
        name.back().isSpace() || name.back() == u'.')
        return false;
    // A stem of blanks only ("   .csv") names no vehicle and no document.
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot >= 0 && name.left(dot).trimmed().isEmpty())
        return false;
    static const QString forbidden = QStringLiteral("/\\:*?<>|\"");
    // Format characters (U+202E turning the text round, U+200B unseen) make a name read as another.
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ||
            c.unicode() == 0x7F || forbidden.contains(c))
            return false;
    return true;
}

bool FileName_Check(const QString& name, const QString& title)
{
    if (FileName_IsSafe(name))
        return true;
    Msg_Exclamation(QStringLiteral("\"") + name + QStringLiteral("\"は使えないファイル名です｡"), title);
    return false;
}

bool File_SaveWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

bool File_SaveOwn(const QString& path, const QByteArray& bytes)
{
    return File_SaveWhole(path, bytes);
}

bool File_SaveExchange(const QString& path, const QByteArray& bytes)
{
    return File_SaveWhole(path, bytes);
}

SharedFileSave
File_SaveShared(const QString& path,
                const std::function<std::optional<QByteArray>(const std::optional<QByteArray>& now)>& edit,
                int waitMs)
{
    if (!QFileInfo(path).absoluteDir().exists())
        return SharedFileSave::Failed;
    const std::unique_ptr<ini::WriteLock> lock = ini::WriteLock::take(path, waitMs);
    if (!lock)
        return SharedFileSave::Locked;
    std::optional<QByteArray> now;
    QFile f(path);
    if (f.exists()) {
        if (!f.open(QIODevice::ReadOnly))
            return SharedFileSave::Failed;
        now = f.readAll();
        if (f.error() != QFileDevice::NoError)
            return SharedFileSave::Failed;
        f.close();
    }
    const std::optional<QByteArray> next = edit(now);
    if (!next || next == now)
        return SharedFileSave::Unchanged;
    return File_SaveWhole(path, *next) ? SharedFileSave::Saved : SharedFileSave::Failed;
}

} // namespace lm
