#include "platform/dao/dao_connection.h"
#include "platform/dao/engine_error.h"

#include "platform/dao/lock_wait.h"
#include "platform/dao/server_wait.h"
#include "platform/dao/share_vfs.h"
#include "platform/dao/stored_cell.h"
#include "platform/dao/utf8_text.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"

#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMutex>
#include <QUrl>
#include <QVarLengthArray>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>

namespace lm::dao
{

int Connection::busyTimeoutMs = 2000;

namespace
{
qint64 steadyMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
void sleepMs(int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
std::atomic<Connection::BusyClock> busyClock{&steadyMs};
std::atomic<Connection::BusySleep> busySleep{&sleepMs};
} // namespace

void Connection::setBusyClock(BusyClock clock, BusySleep sleep)
{
    busyClock = clock ? clock : &steadyMs;
    busySleep = sleep ? sleep : &sleepMs;
}

void Connection::spendBusyTime()
{
    busySince_ = busyClock.load()() - busyTimeoutMs;
}

void Connection::keepBusyTime(int ms)
{
    busySince_ = busyClock.load()() - busyTimeoutMs + ms;
}

int Connection::busyWait(void* self, int count)
{
    auto* const c = static_cast<Connection*>(self);
    const qint64 now = busyClock.load()();
    // A statement outside a transaction or shared read is a unit of its own.
    if (c->busySince_ < 0 || (count == 0 && c->depth_ == 0 && !c->readOpen_))
        c->busySince_ = now;
    const qint64 left = busyTimeoutMs - (now - c->busySince_);
    if (left <= 0)
        return 0;
    // Short steps first (a reader's lock goes in milliseconds), then a tenth of a second.
    static constexpr int steps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    const int step = count < int(std::size(steps)) ? steps[count] : 100;
    busySleep.load()(int(std::min<qint64>(step, left)));
    return 1;
}

namespace
{

// QT_LOGGING_RULES="lm.dao.sql.debug=true" shows every statement.
Q_LOGGING_CATEGORY(lcSql, "lm.dao.sql", QtWarningMsg)

std::atomic<int> workspaceCounter{0};

// Prepared statements kept per connection; beyond this many the idle ones are dropped.
constexpr int kStatementCacheSize = 256;

// How long a poll of a commit's wait box holds the pending byte for the readers there to finish.
constexpr int kCommitPollHoldMs = 100;

const QString kWorkspacePrefix = QStringLiteral("lmws-");
const QString kWorkspaceSuffix = QStringLiteral(".db");

QString lastMessage(sqlite3* db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
}

// The room the texts of a run take as UTF-8 at most: three bytes a character, and the slack of the last.
qsizetype textRoom(const Connection::Param* params, int count)
{
    qsizetype room = 0;
    for (int i = 0; i < count; ++i) {
        if (const BoundCell* c = params[i].cell) {
            if (c->kind == BoundCell::Text)
                room += 3 * c->text.size();
            else if (c->kind == BoundCell::TextAt)
                room += 3 * c->textAt->size();
        } else if (params[i].value && params[i].value->typeId() == QMetaType::QString) {
            room += 3 * static_cast<const QString*>(params[i].value->constData())->size();
        }
    }
    return room > 0 ? room + detail::kUtf8Slack : 0;
}

// The run's room for `bytes` bytes of texts in `room`, which the statement keeps from run to run: grown
// when it holds fewer, else taken as it is, so that a run needs no allocation of its own. Null when the
// run binds no text to encode.
char* roomForTexts(QByteArray& room, qsizetype bytes)
{
    if (bytes <= 0)
        return nullptr;
    if (bytes > room.size())
        room.resize(bytes);
    return room.data();
}

// Binds a text as UTF-8 (the files' own encoding, so SQLite neither copies nor converts it), encoded once
// at `at` in the run's room for its texts, which stays until the statement is reset.
void bindText(sqlite3_stmt* stmt, int index, const QString& s, char*& at)
{
    if (s.isEmpty()) {
        sqlite3_bind_text(stmt, index, "", 0, SQLITE_STATIC);
        return;
    }
    char* const start = at;
    at = detail::utf8Into(at, s);
    detail::bindUtf8Bytes(stmt, index, start, at - start);
}

// Binds one value; a text as bindText binds it.
void bindValue(sqlite3_stmt* stmt, int index, const QVariant& value, char*& texts)
{
    if (value.typeId() == QMetaType::QString) {
        bindText(stmt, index, *static_cast<const QString*>(value.constData()), texts);
        return;
    }
    // The kinds a row's stored values have, bound as they are.
    switch (value.typeId()) {
    case QMetaType::Int:
        sqlite3_bind_int64(stmt, index, *static_cast<const int*>(value.constData()));
        return;
    case QMetaType::LongLong:
        sqlite3_bind_int64(stmt, index, *static_cast<const qlonglong*>(value.constData()));
        return;
    case QMetaType::Double:
        sqlite3_bind_double(stmt, index, *static_cast<const double*>(value.constData()));
        return;
    default:
        break;
    }
    const QVariant v = detail::toStorage(value);
    if (!v.isValid() || v.isNull()) {
        if (v.metaType().id() == QMetaType::QString) {
            sqlite3_bind_text16(stmt, index, u"", 0, SQLITE_STATIC);
            return;
        }
        sqlite3_bind_null(stmt, index);
        return;
    }
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(stmt, index, v.toLongLong());
        return;
    case QMetaType::Bool:
        sqlite3_bind_int64(stmt, index, v.toBool() ? -1 : 0);
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(stmt, index, v.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(stmt, index, b.constData(), int(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QString s = v.toString();
        sqlite3_bind_text16(stmt, index, s.utf16(), int(s.size() * sizeof(char16_t)), SQLITE_TRANSIENT);
        return;
    }
    }
}

// Binds one cell as it is: a text as bindText binds it, a writer's ASCII text from the cell itself.
void bindCell(sqlite3_stmt* stmt, int index, const BoundCell& c, char*& texts)
{
    switch (c.kind) {
    case BoundCell::Whole:
        sqlite3_bind_int64(stmt, index, c.whole);
        return;
    case BoundCell::Real:
        sqlite3_bind_double(stmt, index, c.real);
        return;
    case BoundCell::Ascii:
        sqlite3_bind_text(stmt, index, c.ascii, c.asciiSize, SQLITE_STATIC);
        return;
    case BoundCell::Text:
        bindText(stmt, index, c.text, texts);
        return;
    case BoundCell::TextAt:
        bindText(stmt, index, *c.textAt, texts);
        return;
    }
}

// Binds one parameter of a run (see Connection::Param).
void bindParam(sqlite3_stmt* stmt, int index, const Connection::Param& p, char*& texts)
{
    if (p.cell)
        bindCell(stmt, index, *p.cell, texts);
    else if (p.value)
        bindValue(stmt, index, *p.value, texts);
    else
        detail::bindUtf8Bytes(stmt, index, p.utf8.empty() ? "" : p.utf8.data(), p.utf8.size());
}

bool isWorkspaceFileName(const QString& name)
{
    return name.startsWith(kWorkspacePrefix) && name.endsWith(kWorkspaceSuffix);
}

} // namespace

size_t qHash(const SqlText& key, size_t seed) noexcept
{
    const QString& t = key.text;
    constexpr qsizetype kStretch = 48;
    if (t.size() <= 3 * kStretch)
        return ::qHash(t, seed);
    const QStringView v(t);
    size_t h = ::qHash(t.size(), seed);
    h ^= ::qHash(v.first(kStretch), seed) + 0x9e3779b9 + (h << 6) + (h >> 2);
    h ^= ::qHash(v.sliced(t.size() / 2 - kStretch / 2, kStretch), seed) + 0x9e3779b9 + (h << 6) + (h >> 2);
    h ^= ::qHash(v.last(kStretch), seed) + 0x9e3779b9 + (h << 6) + (h >> 2);
    return h;
}

QVariant BoundCell::value() const
{
    switch (kind) {
    case Whole:
        return QVariant(whole);
    case Real:
        return QVariant(real);
    case Ascii:
        return QVariant(QString::fromLatin1(ascii, asciiSize));
    case Text:
        break;
    case TextAt:
        return QVariant(textAt->isNull() ? QStringLiteral("") : *textAt);
    }
    return QVariant(text.isNull() ? QStringLiteral("") : text);
}

// ---- Query --------------------------------------------------------------------------------------------

Query::Query(Query&& other) noexcept
    : conn_(other.conn_), stmt_(other.stmt_), cached_(other.cached_), held_(other.held_),
      sql_(std::move(other.sql_)), texts_(std::move(other.texts_))
{
    other.stmt_ = nullptr;
    other.held_ = -1;
}

Query& Query::operator=(Query&& other) noexcept
{
    if (this != &other) {
        finish();
        conn_ = other.conn_;
        stmt_ = other.stmt_;
        cached_ = other.cached_;
        held_ = other.held_;
        sql_ = std::move(other.sql_);
        texts_ = std::move(other.texts_);
        other.stmt_ = nullptr;
        other.held_ = -1;
    }
    return *this;
}

Query::~Query()
{
    finish();
}

bool Query::next()
{
    if (!stmt_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    stepFailed();
}

void Query::stepFailed()
{
    const DaoError e = conn_->stepError();
    finish();
    throw e;
}

bool Query::nextWhole(qint64& value)
{
    if (!stmt_)
        return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        // The column's value taken once, its type and number read from it.
        sqlite3_value* const v = sqlite3_column_value(stmt_, 0);
        if (sqlite3_value_type(v) != SQLITE_INTEGER)
            return false;
        value = sqlite3_value_int64(v);
        return true;
    }
    if (rc == SQLITE_DONE)
        return false;
    stepFailed();
}

qint64 Query::wholeRunFrom(qint64 first)
{
    sqlite3_stmt* const stmt = stmt_;
    if (!stmt)
        return first;
    // The statement stepped and its column read in one loop, the column's value taken once a row (each
    // column call of the engine takes its lock again): nothing asked per row but the row itself.
    qint64 next = first;
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        sqlite3_value* const v = sqlite3_column_value(stmt, 0);
        if (sqlite3_value_type(v) != SQLITE_INTEGER || sqlite3_value_int64(v) != next)
            return next;
        ++next;
    }
    if (rc != SQLITE_DONE)
        stepFailed();
    return next;
}

int Query::columnCount() const
{
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString Query::columnName(int column) const
{
    return QString::fromUtf8(sqlite3_column_name(stmt_, column));
}

QVariant Query::value(int column) const
{
    return cell(column).value();
}

StoredCell Query::cell(int column) const
{
    return detail::cellOf(stmt_, column);
}

void Query::cells(int first, int count, StoredCell* out) const
{
    // Each cell is written whole by its read: none is emptied first.
    for (int i = 0; i < count; ++i)
        detail::refillCell(sqlite3_column_value(stmt_, first + i), out[i]);
}

QVariant StoredCell::value() const
{
    switch (kind) {
    case Whole:
        return QVariant(whole);
    case Real:
        return QVariant(real);
    case Text:
        return QVariant(detail::utf8Text(bytes, size));
    case Blob:
        return QVariant(QByteArray(bytes, size));
    default:
        return QVariant();
    }
}

qint64 Query::int64(int column) const
{
    return sqlite3_column_int64(stmt_, column);
}

void Query::finish()
{
    if (!stmt_)
        return;
    sqlite3_stmt* s = stmt_;
    stmt_ = nullptr;
    if (held_ >= 0) {
        // Reset with its bindings kept: their texts go back with it.
        conn_->giveBackHeld(held_, std::move(texts_));
        held_ = -1;
        return;
    }
    conn_->giveBack(s, cached_, sql_);
    texts_.clear(); // the statement is reset: its texts are no longer bound
}

// ---- Errors and paths ---------------------------------------------------------------------------------

namespace
{
thread_local EngineError lastEngine;
} // namespace

const EngineError& lastEngineError()
{
    return lastEngine;
}

DaoError daoErrorOf(int extended, const QString& text)
{
    lastEngine = {extended, text};
    const int code = extended & 0xff;
    const QString lower = text.toLower();
    auto has = [&](const char* s) { return lower.contains(QLatin1String(s)); };
    int number = ErrReserved;
    if (code == SQLITE_BUSY || has("database is locked"))
        number = ErrCannotLock;
    else if (code == SQLITE_LOCKED || has("database table is locked"))
        number = ErrTableLocked;
    else if (code == SQLITE_READONLY || has("readonly database"))
        number = ErrReadOnly;
    else if (code == SQLITE_CONSTRAINT && has("unique"))
        number = ErrDuplicateKey;
    else if (code == SQLITE_CONSTRAINT && has("not null"))
        number = ErrNullNotAllowed;
    else if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || has("not a database"))
        number = ErrCannotOpenDatabase;
    else if (code == SQLITE_CANTOPEN)
        number = ErrCannotOpenDatabase;
    else if (has("too many attached"))
        number = ErrTooManyDatabases;
    else if (has("no such table"))
        number = ErrTableNotFound;
    else if (has("no such column") || has("has no column"))
        number = ErrItemNotFound;
    else if (code == SQLITE_ERROR && has("syntax error"))
        number = ErrSyntax;
    return DaoError(number, text);
}

void requireExistingFile(const QString& path)
{
    const QFileInfo fi(path);
    // The file is there: its folder is too (one look at the disk, not two).
    if (fi.isFile())
        return;
    if (!fi.dir().exists())
        throw DaoError(ErrPathNotFound, QStringLiteral("'%1' は正しいパスではありません。").arg(fi.path()));
    if (!fi.isFile())
        throw DaoError(ErrFileNotFound, QStringLiteral("ファイル '%1' が見つかりません。").arg(path));
}

QString sqliteUri(const QString& path, bool readOnly)
{
    const QByteArray encoded = QUrl::toPercentEncoding(QFileInfo(path).absoluteFilePath(), "/");
    return QStringLiteral("file:") + QString::fromUtf8(encoded) +
           (readOnly ? QStringLiteral("?mode=ro") : QStringLiteral("?mode=rw"));
}

namespace
{

// The start of a running process (clock ticks after boot), or nothing when no process has that number.
// With the number it tells a process from a later one that was given the same number.
std::optional<qulonglong> processStart(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0)
        return std::nullopt;
    // After the name come the fields from the third on; the start is the 22nd.
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    if (fields.size() < 20)
        return std::nullopt;
    return fields[19].toULongLong();
}

// The computer's part of a workspace file name: its name without path separators.
QString computerPart(const QString& computer)
{
    QString part = computer;
    part.replace(u'/', u'_');
    part.replace(u'\\', u'_');
    return part;
}

// "lmws-<computer>-<pid>-<start>-<n>.db": whose file it is. The computer name may hold "-", so the
// numbers are taken from the end.
struct WorkspaceOwner {
    QString computer;
    qint64 pid = 0;
    qulonglong start = 0;
};

std::optional<WorkspaceOwner> ownerOf(const QString& fileName)
{
    if (!isWorkspaceFileName(fileName))
        return std::nullopt;
    const QString core = fileName.mid(kWorkspacePrefix.size(),
                                      fileName.size() - kWorkspacePrefix.size() - kWorkspaceSuffix.size());
    const QStringList parts = core.split(u'-');
    if (parts.size() < 4)
        return std::nullopt;
    bool pidOk = false, startOk = false, counterOk = false;
    WorkspaceOwner o;
    o.pid = parts[parts.size() - 3].toLongLong(&pidOk);
    o.start = parts[parts.size() - 2].toULongLong(&startOk);
    parts.last().toInt(&counterOk);
    o.computer = parts.mid(0, parts.size() - 3).join(u'-');
    if (!pidOk || !startOk || !counterOk || o.computer.isEmpty())
        return std::nullopt;
    return o;
}

// A journal or super-journal read whole or in part as SQLite reads it to decide on a rollback: through
// the store's VFS, opened to be read (its size and its pages as the file server has them, not as this
// computer's client last saw them).
class JournalReader
{
public:
    explicit JournalReader(const QString& path) : vfs_(sqlite3_vfs_find(ShareVfs_Name()))
    {
        const QByteArray name = QFile::encodeName(path);
        if (!vfs_ || name.isEmpty())
            return;
        room_.resize(size_t(vfs_->szOsFile));
        file_ = reinterpret_cast<sqlite3_file*>(room_.data());
        int out = 0;
        // As SQLite opens the journals a super-journal names (a plain path, no database beside it).
        if (vfs_->xOpen(vfs_, name.constData(), file_, SQLITE_OPEN_READONLY | SQLITE_OPEN_SUPER_JOURNAL,
                        &out) != SQLITE_OK) {
            if (file_->pMethods)
                file_->pMethods->xClose(file_);
            file_ = nullptr;
        }
    }
    ~JournalReader()
    {
        if (file_)
            file_->pMethods->xClose(file_);
    }
    JournalReader(const JournalReader&) = delete;
    JournalReader& operator=(const JournalReader&) = delete;
    bool isOpen() const { return file_ != nullptr; }
    qint64 size() const
    {
        sqlite3_int64 n = -1;
        return file_ && file_->pMethods->xFileSize(file_, &n) == SQLITE_OK ? qint64(n) : -1;
    }
    QByteArray read(qint64 at, qint64 n) const
    {
        QByteArray out(qsizetype(n), '\0');
        return file_ && n > 0 && file_->pMethods->xRead(file_, out.data(), int(n), at) == SQLITE_OK
                   ? out
                   : QByteArray();
    }

private:
    sqlite3_vfs* vfs_;
    std::vector<char> room_;
    sqlite3_file* file_ = nullptr;
};

// The super-journal that a rollback journal names at its end, or "" when it names none. The journal
// ends in the name, its length (4 bytes, big-endian), its checksum (4 bytes) and an 8-byte magic. A
// journal whose first byte is 0 is never played back (SQLite does not count it as hot): it names none.
QString superJournalNamedBy(const QString& journalPath)
{
    static const unsigned char kMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    const JournalReader f(journalPath);
    const qint64 size = f.size();
    const QByteArray first = f.read(0, 1);
    if (size < 16 || first.size() != 1 || first[0] == '\0')
        return {};
    const QByteArray tail = f.read(size - 16, 16);
    if (tail.size() != 16 || std::memcmp(tail.constData() + 8, kMagic, 8) != 0)
        return {};
    const auto* b = reinterpret_cast<const unsigned char*>(tail.constData());
    const qint64 length = (qint64(b[0]) << 24) | (qint64(b[1]) << 16) | (qint64(b[2]) << 8) | qint64(b[3]);
    if (length <= 0 || length > size - 16)
        return {};
    QByteArray name = f.read(size - 16 - length, length);
    const qsizetype nul = name.indexOf('\0');
    if (nul >= 0)
        name.truncate(nul);
    return QFile::decodeName(name);
}

// A super-journal is needed while a journal of one of the job databases it lists still names it: that
// journal is hot, and its rollback needs the super-journal to exist. Once none does, it only takes
// room. The journal of the workspace's own main file does not count: that file goes with its owner.
bool superJournalNeeded(const QString& superPath)
{
    const JournalReader f(superPath);
    const qint64 size = f.size();
    if (!f.isOpen() || size < 0 || size > (1 << 20))
        return true; // cannot tell: keep it
    const QString own = QFileInfo(superPath).fileName();
    for (const QByteArray& child : f.read(0, size).split('\0')) {
        if (child.isEmpty())
            continue;
        const QString childPath = QFile::decodeName(child);
        if (QFileInfo(childPath).fileName().startsWith(kWorkspacePrefix))
            continue;
        const QString named = superJournalNamedBy(childPath);
        if (!named.isEmpty() && QFileInfo(named).fileName() == own)
            return true;
    }
    return false;
}

// True when the workspace file belongs to a process of this computer that has ended.
bool ownerGone(const WorkspaceOwner& o, const QString& computer)
{
    if (o.computer.compare(computerPart(computer), Qt::CaseInsensitive) != 0)
        return false; // another computer's: it alone knows whether the process lives
    const std::optional<qulonglong> start = processStart(o.pid);
    return !start || *start != o.start;
}

} // namespace

void Workspace_RemoveLeftovers(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden);
    const QString computer = env::computerName();
    for (const QString& name : names) {
        const std::optional<WorkspaceOwner> owner = ownerOf(name);
        if (!owner || !ownerGone(*owner, computer))
            continue;
        const QString path = dir.filePath(name);
        // An entry still held in its lock file means a live owner after all.
        bool live = false;
        for (const LockEntry& e : LockFile_Read(LockFile_PathFor(path)))
            live = live || e.live;
        if (live)
            continue;
        // Its super-journals go once no hot journal names them; the file itself once none is left.
        const QString superPrefix = name + QStringLiteral("-mj");
        bool superJournalKept = false;
        for (const QString& other : names) {
            if (!other.startsWith(superPrefix))
                continue;
            const QString superPath = dir.filePath(other);
            if (superJournalNeeded(superPath) || !QFile::remove(superPath))
                superJournalKept = true;
        }
        if (superJournalKept)
            continue;
        QFile::remove(path + QStringLiteral("-journal"));
        QFile::remove(path);
        LockFile_RemoveUnheld(LockFile_PathFor(path));
    }
}

// ---- Connection ---------------------------------------------------------------------------------------

std::shared_ptr<Connection> Connection::forWorkspace(const QString& folder)
{
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists())
        throw DaoError(ErrPathNotFound, QStringLiteral("'%1' は正しいパスではありません。").arg(folder));
    Workspace_RemoveLeftovers(folder);
    std::shared_ptr<Connection> c(new Connection);
    // The name tells whose file it is (computer, process and its start), so that a later start on
    // this computer can tell the leftovers of its ended processes from the files of live ones.
    const qint64 pid = QCoreApplication::applicationPid();
    const QString name =
        kWorkspacePrefix +
        QStringLiteral("%1-%2-%3-%4")
            .arg(computerPart(env::computerName()), QString::number(pid),
                 QString::number(processStart(pid).value_or(0)), QString::number(++workspaceCounter)) +
        kWorkspaceSuffix;
    const QString path = dir.absoluteFilePath(name);
    // The owner's live entry first, so that no other process takes the new file for a leftover.
    c->workspaceOwner_ = LockFileEntry::acquire(LockFile_PathFor(path), env::computerName());
    c->workspaceMain_ = path;
    c->lazyWrites_ = true;
    QString uri = sqliteUri(path, false);
    uri.replace(QStringLiteral("mode=rw"), QStringLiteral("mode=rwc"));
    c->openConnection(uri);
    return c;
}

std::shared_ptr<Connection> Connection::forFile(const QString& path, bool readOnly)
{
    const ServerWait_Unit opening({path}, busyTimeoutMs);
    requireExistingFile(path);
    std::shared_ptr<Connection> c(new Connection);
    c->openConnection(sqliteUri(path, readOnly));
    c->exec(QStringLiteral("SELECT count(*) FROM main.sqlite_master"));
    c->attached_[QStringLiteral("main")] =
        Attachment{path, LockFileEntry::acquire(LockFile_PathFor(path), env::computerName()), false};
    return c;
}

std::shared_ptr<Connection> Connection::forUri(const QString& uri)
{
    std::shared_ptr<Connection> c(new Connection);
    c->openConnection(uri);
    return c;
}

void Connection::openConnection(const QString& uri)
{
    const QByteArray name = uri.toUtf8();
    // Every file of the store (ATTACH takes the main file's VFS) locks as a network share needs it.
    ShareVfs_Register();
    const int rc = sqlite3_open_v2(name.constData(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX |
                                       (uri.contains(QLatin1String("mode=rwc")) ? SQLITE_OPEN_CREATE : 0),
                                   nullptr);
    if (rc != SQLITE_OK) {
        const DaoError e = daoErrorOf(rc, lastMessage(db_));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        removeWorkspaceFiles();
        throw e;
    }
    sqlite3_extended_result_codes(db_, 1);
    // A double-quoted name is always a table or column: SQLite would otherwise take one it does not know
    // for a text, and a query naming a column its table lacks would quietly find nothing.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_handler(db_, &Connection::busyWait, this);
    // A read-only connection writes no journal and cannot change the file's mode: as with a read-only
    // attachment, the mode is left as the writers set it.
    if (uri.endsWith(QLatin1String("mode=ro")))
        return;
    try {
        exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    } catch (const DaoError&) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
        removeWorkspaceFiles();
        throw;
    }
}

void Connection::removeWorkspaceFiles()
{
    if (workspaceMain_.isEmpty())
        return;
    QFile::remove(workspaceMain_ + QStringLiteral("-journal"));
    QFile::remove(workspaceMain_);
    // The owner's lock file names a file that is gone: it goes too, unlike a shared database's.
    workspaceOwner_.reset();
    LockFile_RemoveUnheld(LockFile_PathFor(workspaceMain_));
    workspaceMain_.clear();
}

namespace
{
// The connections of this thread whose reads share one read transaction now. A question to the clerk ends
// their shared read, so that no workstation's write waits on a box left open; the reads after it take
// their locks one by one. A thread's list goes when the thread ends (the main thread's at exit, before the
// static objects): a connection that a static object holds closes after it, with a list that outlives it.
struct SharingReads {
    std::vector<Connection*> open;
    ~SharingReads() { gone = true; }
    static inline thread_local bool gone = false;
};

std::vector<Connection*>& sharingReads()
{
    if (SharingReads::gone) {
        static auto* const after = new std::vector<Connection*>; // never destroyed
        return *after;
    }
    thread_local SharingReads reads;
    return reads.open;
}
} // namespace

Connection::~Connection()
{
    std::erase(sharingReads(), this);
    if (db_) {
        for (sqlite3_stmt* s : std::as_const(idle_))
            sqlite3_finalize(s);
        idle_.clear();
        for (HeldStatement& h : held_)
            sqlite3_finalize(h.stmt);
        held_.clear();
        if (depth_ > 0)
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        watchEnd();
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    attached_.clear(); // lock-file entries go with the connection
    removeWorkspaceFiles();
}

void Connection::fail(int code) const
{
    throw daoErrorOf(code, lastMessage(db_));
}

Query Connection::query(const QString& sql, const QVariantList& params)
{
    QVarLengthArray<Param, 16> bound;
    for (const QVariant& v : params)
        bound.append(Param{&v, nullptr});
    return query(sql, bound.constData(), int(bound.size()));
}

int Connection::exec(const QString& sql, const Param* params, int count)
{
    Query q = query(sql, params, count);
    while (q.next()) {
    }
    return sqlite3_changes(db_);
}

sqlite3_stmt* Connection::prepare(const QString& sql)
{
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v3(db_, reinterpret_cast<const char*>(sql.toUtf8().constData()), -1,
                                      SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        fail(sqlite3_extended_errcode(db_));
    }
    return stmt;
}

void Connection::bindAll(Query& q, const Param* params, int count, qsizetype textChars)
{
    // One room for every text of the run: it never grows, so a bound text stays where it was written.
    char* texts = roomForTexts(q.texts_, textChars < 0   ? textRoom(params, count)
                                         : textChars > 0 ? 3 * textChars + detail::kUtf8Slack
                                                         : 0);
    for (int i = 0; i < count; ++i)
        bindParam(q.stmt_, i + 1, params[i], texts);
}

Query Connection::query(const QString& sql, const Param* params, int count)
{
    qCDebug(lcSql).noquote() << sql; // statements only: the bound values may be personal data
    sqlite3_stmt* stmt = idle_.take(SqlText{sql});
    bool cached = true;
    if (!stmt) {
        stmt = prepare(sql);
        // Statements that change the schema or the attachments are not kept.
        const QString head = sql.left(8).toUpper();
        cached = !head.startsWith(QLatin1String("ATTACH")) && !head.startsWith(QLatin1String("DETACH")) &&
                 !head.startsWith(QLatin1String("CREATE")) && !head.startsWith(QLatin1String("ALTER")) &&
                 !head.startsWith(QLatin1String("DROP"));
    }
    // The statement's text is the key under which it goes back to the cache.
    Query q(this, stmt, cached, sql);
    bindAll(q, params, count);
    return q;
}

namespace
{
// Statements held per connection at most; beyond, runs take the kept statements by their text.
constexpr size_t kHeldStatements = 64;
std::atomic<quint64> heldOwners{0};

// Whether a held statement's text is this very text: the same characters where they stand, in an
// allocation the held copy shares, which therefore cannot have changed (raw data that nobody owns can
// change where it stands, so such a text is compared by its characters instead).
inline bool preparedFromThisText(const QString& held, const QString& sql)
{
    return held.constData() == sql.constData() && held.size() == sql.size() && held.data_ptr().isMutable();
}
} // namespace

Query Connection::takeHeld(Held& held, const QString& sql, int count, bool& fallback)
{
    fallback = false;
    // What nearly every run finds: its statement held here, idle, prepared from this very text. The rest
    // (a first run, a text of its own, a run under way) is worked out out of line.
    if (heldOwner_ != 0 && holdsSlotOf(held)) {
        const HeldStatement& h = held_[size_t(held.slot)];
        if (!h.busy && h.stmt && preparedFromThisText(h.sql, sql))
            return runOfHeld(held.slot, count);
    }
    return takeHeldAnew(held, sql, count, fallback);
}

Query Connection::takeHeldAnew(Held& held, const QString& sql, int count, bool& fallback)
{
    if (heldOwner_ == 0)
        heldOwner_ = ++heldOwners;
    const bool mine = holdsSlotOf(held);
    if ((mine && held_[size_t(held.slot)].busy) || (!mine && held_.size() >= kHeldStatements)) {
        // A run of it is under way, or too many are held.
        fallback = true;
        return query(sql, nullptr, 0);
    }
    if (!mine) {
        held = Held{heldOwner_, int(held_.size())};
        held_.push_back(HeldStatement{});
    }
    HeldStatement& h = held_[size_t(held.slot)];
    const bool sameText = h.stmt && (preparedFromThisText(h.sql, sql) || h.sql == sql);
    if (!sameText) {
        qCDebug(lcSql).noquote() << sql;
        sqlite3_finalize(h.stmt);
        h.stmt = nullptr;
        h.texts.clear();
        h.stmt = prepare(sql);
        h.parameters = sqlite3_bind_parameter_count(h.stmt);
        h.sql = sql;
    }
    return runOfHeld(held.slot, count);
}

bool Connection::holdsSlotOf(const Held& held) const
{
    return held.owner == heldOwner_ && held.slot >= 0 && size_t(held.slot) < held_.size();
}

Query Connection::runOfHeld(int slot, int count)
{
    HeldStatement& h = held_[size_t(slot)];
    Query q(this, h.stmt, false, QString());
    q.held_ = slot;
    h.busy = true;
    q.texts_ = std::move(h.texts);
    // A run that binds fewer parameters than the statement has leaves none of the last run's bound.
    if (count < h.parameters)
        sqlite3_clear_bindings(h.stmt);
    return q;
}

Query Connection::queryHeld(Held& held, const QString& sql, const Param* params, int count,
                            qsizetype textChars)
{
    bool fallback = false;
    Query q = takeHeld(held, sql, count, fallback);
    bindAll(q, params, count, fallback ? -1 : textChars);
    return q;
}

int Connection::execHeldRow(Held& held, const QString& sql, const RowCells& row, const Param* extra,
                            int extraCount, qsizetype textChars)
{
    const unsigned char* const set = row.set_.data();
    const size_t columns = row.set_.size();
    int count = extraCount;
    for (size_t i = 0; i < columns; ++i)
        count += set[i] != 0 ? 1 : 0;
    bool fallback = false;
    Query q = takeHeld(held, sql, count, fallback);
    // One room for every text of the run, as bindAll makes it.
    char* texts = roomForTexts(q.texts_, textChars > 0 ? 3 * textChars + detail::kUtf8Slack : 0);
    int index = 0;
    for (size_t i = 0; i < columns; ++i) {
        if (set[i] == 1 || set[i] == 3)
            bindCell(q.stmt_, ++index, row.cells_[i], texts);
        else if (set[i] == 2)
            bindValue(q.stmt_, ++index, row.values_[qsizetype(i)], texts);
    }
    for (int i = 0; i < extraCount; ++i)
        bindParam(q.stmt_, ++index, extra[i], texts);
    while (q.next()) {
    }
    return sqlite3_changes(db_);
}

bool Connection::takeHeldRow(Held& held, const QString& sql, Query& run, RowCells::Binding& binding)
{
    const bool mine =
        held.owner == heldOwner_ && heldOwner_ != 0 && held.slot >= 0 && size_t(held.slot) < held_.size();
    if (mine ? held_[size_t(held.slot)].busy : held_.size() >= kHeldStatements)
        return false;
    bool fallback = false;
    // Every parameter the text has is bound again by the run: none of the last run's is cleared.
    run = takeHeld(held, sql, std::numeric_limits<int>::max(), fallback);
    if (fallback) {
        run.finish();
        return false;
    }
    binding.stmt = run.stmt_;
    return true;
}

int Connection::runHeldRow(Query& run, const RowCells& row, const int* parameter, int columns,
                           const Param* extra, int extraCount, qsizetype textChars)
{
    const unsigned char* const set = row.set_.data();
    char* texts = roomForTexts(run.texts_, textChars > 0 ? 3 * textChars + detail::kUtf8Slack : 0);
    for (const int i : row.pending_) {
        if (set[i] == 1)
            bindCell(run.stmt_, parameter[i], row.cells_[size_t(i)], texts);
        else if (set[i] == 2)
            bindValue(run.stmt_, parameter[i], row.values_[i], texts);
    }
    for (int i = 0; i < extraCount; ++i)
        bindParam(run.stmt_, columns + 1 + i, extra[i], texts);
    while (run.next()) {
    }
    const int changed = sqlite3_changes(db_);
    run.finish();
    return changed;
}

int Connection::execHeld(Held& held, const QString& sql, const Param* params, int count, qsizetype textChars)
{
    Query q = queryHeld(held, sql, params, count, textChars);
    while (q.next()) {
    }
    return sqlite3_changes(db_);
}

QByteArrayView Connection::keyUtf8(const QString& key)
{
    if (key.size() != lastKey_.size() || key != lastKey_ || lastKeyUtf8_.isNull()) {
        // Encoded as a bound text is (bindText), into a room of its own.
        lastKeyUtf8_.resize(3 * key.size() + detail::kUtf8Slack);
        char* const end = detail::utf8Into(lastKeyUtf8_.data(), key);
        lastKeyUtf8_.resize(end - lastKeyUtf8_.constData());
        lastKey_ = key;
    }
    return QByteArrayView(lastKeyUtf8_);
}

void Connection::giveBackHeld(int slot, QByteArray&& texts)
{
    HeldStatement& h = held_[size_t(slot)];
    sqlite3_reset(h.stmt);
    h.texts = std::move(texts);
    h.busy = false;
}

void Connection::giveBack(sqlite3_stmt* stmt, bool cached, const QString& sql)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!cached || idle_.size() >= kStatementCacheSize) {
        sqlite3_finalize(stmt);
        return;
    }
    // A second copy (two runs of one text at once) goes; the first stays kept.
    sqlite3_stmt*& kept = idle_[SqlText{sql}];
    if (kept)
        sqlite3_finalize(stmt);
    else
        kept = stmt;
}

void Connection::execOwn(Held& held, const QString& sql)
{
    // The begin and end of a transaction or shared read, run around every read and save of a job: the
    // statement held for it is stepped and reset as it is, without a run's room for bound values.
    const bool mine =
        held.owner == heldOwner_ && heldOwner_ != 0 && held.slot >= 0 && size_t(held.slot) < held_.size();
    if (!mine || held_[size_t(held.slot)].busy || !held_[size_t(held.slot)].stmt ||
        !detail::sameText(held_[size_t(held.slot)].sql, sql)) {
        execHeld(held, sql, nullptr, 0, 0);
        return;
    }
    sqlite3_stmt* const stmt = held_[size_t(held.slot)].stmt;
    int rc = SQLITE_ROW;
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) {
        sqlite3_reset(stmt);
        return;
    }
    const DaoError e = stepError();
    sqlite3_reset(stmt);
    throw e;
}

DaoError Connection::stepError() const
{
    return daoErrorOf(sqlite3_extended_errcode(db_), lastMessage(db_));
}

int Connection::exec(const QString& sql, const QVariantList& params)
{
    Query q = query(sql, params);
    while (q.next()) {
    }
    return sqlite3_changes(db_);
}

qint64 Connection::lastInsertRowid() const
{
    return sqlite3_last_insert_rowid(db_);
}

Transaction Connection::begin()
{
    if (depth_ == 0) {
        endRead(); // a write transaction takes its locks itself, not on top of a shared read
        // A workspace's databases join at their first use (claimForWrite): a commit then involves only
        // the files the transaction used, and one file commits through its own journal alone.
        static const QString deferred = QStringLiteral("BEGIN DEFERRED"),
                             immediate = QStringLiteral("BEGIN IMMEDIATE");
        watchBegin();
        try {
            execOwn(beginHeld_, lazyWrites_ ? deferred : immediate);
        } catch (const DaoError&) {
            watchEnd();
            throw;
        }
        ++transactionSerial_;
    } else
        exec(QStringLiteral("SAVEPOINT lm_sp%1").arg(depth_));
    ++depth_;
    return Transaction(shared_from_this(), depth_);
}

void Connection::commit(int depth)
{
    if (depth != depth_ || depth_ == 0)
        throw DaoError(ErrNoTransaction,
                       QStringLiteral("開始されていないトランザクションを確定しようとしました。"));
    if (depth_ == 1) {
        try {
            // The busy handler waits for readers to finish within the time-out. A transaction that took
            // the write locks of several files and changed none ends without a commit, which would write
            // and sync a super-journal for them (one file commits nothing by itself when unchanged). One
            // that changed some of them commits those alone: the files it only read under their write
            // locks (a job's index probed for a vehicle saved off the board) leave the commit's count of
            // files, so that one changed file commits through its own journal.
            static const QString commitText = QStringLiteral("COMMIT"), endText = QStringLiteral("ROLLBACK");
            const WriteStates states = writeStates();
            if (states.changed == 0 && states.unchanged.size() >= 2) {
                execOwn(endUnchangedHeld_, endText);
            } else if (states.changed + states.unchanged.size() >= 2 && !states.unchanged.isEmpty()) {
                const UnchangedLeftOut leftOut(*this, states.unchanged);
                commitWaiting(commitHeld_);
            } else {
                commitWaiting(commitHeld_);
            }
        } catch (const DaoError& e) {
            // Still busy (or failed): nothing is written, every file stays as it was.
            if (!sqlite3_get_autocommit(db_))
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            depth_ = 0;
            endOfTransaction();
            watchEnd();
            throw;
        }
    } else {
        exec(QStringLiteral("RELEASE lm_sp%1").arg(depth_ - 1));
    }
    --depth_;
    if (depth_ == 0) {
        endOfTransaction();
        watchEnd();
    }
}

// The COMMIT, and past the busy time (readers of its files still there) the installed wait: each of
// its polls tries the COMMIT once more (a busy COMMIT leaves the transaction open, and nothing of it
// written). Between the tries the pending byte goes, so that the other workstations read meanwhile
// (held, it keeps every new reader out for as long as the box stands); each try holds it for a moment
// in which the readers there finish. Without a wait, or given up, the 3262 goes to the caller.
void Connection::commitWaiting(Held& held)
{
    static const QString commitText = QStringLiteral("COMMIT");
    try {
        execOwn(held, commitText);
        return;
    } catch (const DaoError& e) {
        if (e.number() != ErrCannotLock || sqlite3_get_autocommit(db_))
            throw;
        yieldPending();
        std::optional<DaoError> failed;
        bool done = false;
        const auto tryOnce = [&] {
            keepBusyTime(kCommitPollHoldMs);
            try {
                execOwn(held, commitText);
                done = true;
            } catch (const DaoError& again) {
                if (again.number() == ErrCannotLock && !sqlite3_get_autocommit(db_)) {
                    yieldPending();
                    return false;
                }
                failed = again;
            }
            return true;
        };
        const bool waited = LockWait_Commit(writtenFiles(), tryOnce);
        if (failed)
            throw *failed;
        if (!waited || !done)
            throw;
    }
}

void Connection::yieldPending()
{
    for (int i = 0;; ++i) {
        const char* const name = sqlite3_db_name(db_, i);
        if (!name)
            break;
        if (i != 1 && sqlite3_txn_state(db_, name) == SQLITE_TXN_WRITE)
            sqlite3_file_control(db_, name, kShareYieldPending, nullptr);
    }
}

QStringList Connection::writtenFiles() const
{
    QStringList files;
    if (sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE) {
        const char* name = sqlite3_db_filename(db_, "main");
        if (name && *name)
            files << QString::fromUtf8(name);
    }
    for (const auto& [alias, a] : attached_)
        if (sqlite3_txn_state(db_, alias.toUtf8().constData()) == SQLITE_TXN_WRITE)
            files << a.path;
    return files;
}

void Connection::rollback(int depth)
{
    if (depth != depth_ || depth_ == 0)
        throw DaoError(ErrNoTransaction,
                       QStringLiteral("開始されていないトランザクションを取り消そうとしました。"));
    try {
        if (depth_ == 1) {
            if (!sqlite3_get_autocommit(db_))
                exec(QStringLiteral("ROLLBACK"));
        } else {
            exec(QStringLiteral("ROLLBACK TO lm_sp%1").arg(depth_ - 1));
            exec(QStringLiteral("RELEASE lm_sp%1").arg(depth_ - 1));
        }
    } catch (const DaoError&) {
        // SQLite may already have rolled the transaction back itself (after some errors).
        if (depth_ != 1)
            throw;
    }
    --depth_;
    if (depth_ == 0) {
        endOfTransaction();
        watchEnd();
    }
}

const QStringList& Connection::watchFiles()
{
    if (!watchFilesKnown_) {
        watchFiles_.clear();
        for (const auto& [alias, a] : attached_)
            if (!a.parked)
                watchFiles_ << a.path;
        watchFilesKnown_ = true;
    }
    return watchFiles_;
}

void Connection::watchBegin()
{
    if (std::exchange(watched_, true))
        return;
    ServerWait_Begin(watchFiles(), busyTimeoutMs);
}

void Connection::watchEnd()
{
    if (std::exchange(watched_, false))
        ServerWait_End();
}

void Connection::watchFilesChanged()
{
    watchFilesKnown_ = false;
    if (watched_)
        ServerWait_Files(watchFiles());
}

void Connection::endOfTransaction()
{
    endVfsClaims(); // SQLite has let its locks go: a claim it never used goes now
    if (keeps_ > 0)
        return;
    std::vector<QString> pending;
    for (const auto& [alias, a] : attached_)
        if (a.pendingDetach)
            pending.push_back(alias);
    for (const QString& alias : pending)
        detachOrPark(alias);
}

namespace
{

// The file a path names now, as the file server has it (an open asks it; a stat may answer from the
// client's cache): device and inode, none when it does not open.
std::optional<std::pair<quint64, quint64>> fileIdentity(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return std::nullopt;
    // The open asked the server for the name; the file it gave is the client's to tell (its device and
    // inode never change), so nothing more is asked.
    struct statx st {
    };
    const bool known =
        ::statx(fd, "", AT_EMPTY_PATH | AT_STATX_DONT_SYNC, STATX_INO, &st) == 0 && (st.stx_mask & STATX_INO);
    ::close(fd);
    if (!known)
        return std::nullopt;
    return std::pair<quint64, quint64>{quint64(makedev(st.stx_dev_major, st.stx_dev_minor)),
                                       quint64(st.stx_ino)};
}

} // namespace

void Connection::keepBetweenCommands(const QString& alias)
{
    const auto it = attached_.find(alias);
    if (it == attached_.end())
        return;
    const std::optional<std::pair<quint64, quint64>> id = fileIdentity(it->second.path);
    it->second.kept = id.has_value();
    if (id) {
        it->second.device = id->first;
        it->second.inode = id->second;
    }
}

void Connection::detachOrPark(const QString& alias)
{
    const auto it = attached_.find(alias);
    if (it == attached_.end())
        return;
    Attachment& a = it->second;
    int level = -1;
    // Parked only while nothing of SQLite holds the file (no statement under way reads it): between
    // commands this workstation holds no lock on it, and no entry in its lock file.
    if (a.kept && depth_ == 0 && keeps_ == 0 && !readOpen_ &&
        sqlite3_file_control(db_, alias.toUtf8().constData(), SQLITE_FCNTL_LOCKSTATE, &level) == SQLITE_OK &&
        level == SQLITE_LOCK_NONE) {
        a.lock.reset();
        a.pendingDetach = false;
        a.parked = true;
        watchFilesChanged();
        return;
    }
    detachNow(alias);
}

bool Connection::unpark(const QString& alias, const QString& path, QString* heldBy)
{
    const ServerWait_Unit opening({path}, busyTimeoutMs); // the file's identity, its lock-file entry
    const auto it = attached_.find(alias);
    if (it == attached_.end() || !it->second.parked)
        return false;
    Attachment& a = it->second;
    const std::optional<std::pair<quint64, quint64>> id = fileIdentity(path);
    if (QFileInfo(a.path).absoluteFilePath() != QFileInfo(path).absoluteFilePath() || !id ||
        id->first != a.device || id->second != a.inode) {
        // Another file in its place (or none): the one held goes, the caller attaches what is there.
        detachNow(alias);
        return false;
    }
    // The entry stands before the first read, as at an attach; the descriptions are checked against the
    // file's schema again, which another workstation may have changed between commands.
    const QString lockPath = LockFile_PathFor(a.path);
    if (heldBy) {
        a.lock = LockFileEntry::acquireUnlessHeld(lockPath, env::computerName(), *heldBy);
        if (!a.lock && heldBy->isEmpty())
            *heldBy = LockHolders_Text(lockPath);
        if (!heldBy->isEmpty())
            return true; // still parked: the caller waits for the holders and asks again
    } else {
        a.lock = LockFileEntry::acquire(lockPath, env::computerName());
    }
    a.parked = false;
    watchFilesChanged();
    forgetRecentTables();
    verifiedTables_.clear();
    return true;
}

namespace
{

// Connections of forKeptFile given back between commands, the one given back last first.
struct ParkedFiles {
    static constexpr size_t kMost = 32;
    std::mutex mutex;
    std::vector<std::shared_ptr<Connection>> connections;
};

ParkedFiles& parkedFiles()
{
    static ParkedFiles* const parked = new ParkedFiles; // closed by closeParkedFiles, never by an exit
    return *parked;
}

} // namespace

std::shared_ptr<Connection> Connection::forKeptFile(const QString& path, bool readOnly, QString* heldBy)
{
    if (heldBy)
        heldBy->clear();
    const QString full = QFileInfo(path).absoluteFilePath();
    const ServerWait_Unit opening({full}, busyTimeoutMs);
    std::shared_ptr<Connection> c;
    {
        ParkedFiles& parked = parkedFiles();
        const std::lock_guard guard(parked.mutex);
        const auto it =
            std::find_if(parked.connections.begin(), parked.connections.end(), [&](const auto& p) {
                const Attachment& a = p->attached_.at(QStringLiteral("main"));
                return a.readOnly == readOnly && a.path == full;
            });
        if (it != parked.connections.end()) {
            c = std::move(*it);
            parked.connections.erase(it);
        }
    }
    const QString lockPath = LockFile_PathFor(path);
    if (c) {
        Attachment& a = c->attached_.at(QStringLiteral("main"));
        const std::optional<std::pair<quint64, quint64>> id = fileIdentity(full);
        if (id && id->first == a.device && id->second == a.inode) {
            if (heldBy) {
                a.lock = LockFileEntry::acquireUnlessHeld(lockPath, env::computerName(), *heldBy);
                if (!a.lock && heldBy->isEmpty())
                    *heldBy = LockHolders_Text(lockPath);
                if (!heldBy->isEmpty()) {
                    parkFile(std::move(c));
                    return nullptr;
                }
            } else {
                a.lock = LockFileEntry::acquire(lockPath, env::computerName());
            }
            // Another workstation may have changed the file's tables meanwhile: checked again at their use.
            c->forgetRecentTables();
            c->verifiedTables_.clear();
            return c;
        }
        c.reset(); // another file in its place (or none): the one held goes
    }
    requireExistingFile(path);
    std::unique_ptr<LockFileEntry> lock;
    if (heldBy) {
        lock = LockFileEntry::acquireUnlessHeld(lockPath, env::computerName(), *heldBy);
        if (!lock && heldBy->isEmpty())
            *heldBy = LockHolders_Text(lockPath);
        if (!heldBy->isEmpty())
            return nullptr;
    } else {
        lock = LockFileEntry::acquire(lockPath, env::computerName());
    }
    c.reset(new Connection);
    c->openConnection(sqliteUri(path, readOnly));
    c->exec(QStringLiteral("SELECT count(*) FROM main.sqlite_master"));
    Attachment& a = c->attached_[QStringLiteral("main")];
    a = Attachment{full, std::move(lock), false, readOnly};
    c->keepBetweenCommands(QStringLiteral("main"));
    return c;
}

void Connection::parkFile(std::shared_ptr<Connection> c)
{
    if (!c)
        return;
    // Files attached to it for a while (a search over several masters) go first; one still in use keeps
    // its entry, so the connection is closed with it.
    if (c->depth_ == 0 && c->keeps_ == 0 && !c->readOpen_)
        for (auto other = c->attached_.begin(); other != c->attached_.end();) {
            const QString alias = other->first;
            ++other;
            if (alias != QLatin1String("main"))
                c->detachNow(alias);
        }
    const auto it = c->attached_.find(QStringLiteral("main"));
    int level = -1;
    if (c->attached_.size() != 1 || it == c->attached_.end() || !it->second.kept || c->depth_ != 0 ||
        c->keeps_ != 0 || c->readOpen_ || !sqlite3_get_autocommit(c->db_) ||
        sqlite3_file_control(c->db_, "main", SQLITE_FCNTL_LOCKSTATE, &level) != SQLITE_OK ||
        level != SQLITE_LOCK_NONE)
        return; // closed as it goes
    it->second.lock.reset();
    std::shared_ptr<Connection> past;
    ParkedFiles& parked = parkedFiles();
    const std::lock_guard guard(parked.mutex);
    parked.connections.insert(parked.connections.begin(), std::move(c));
    if (parked.connections.size() > ParkedFiles::kMost) {
        past = std::move(parked.connections.back());
        parked.connections.pop_back();
    }
}

void Connection::closeParkedFiles()
{
    std::vector<std::shared_ptr<Connection>> closing;
    {
        ParkedFiles& parked = parkedFiles();
        const std::lock_guard guard(parked.mutex);
        closing.swap(parked.connections);
    }
}

void Connection::claimAttached(const QString& schema)
{
    const auto it = attached_.find(schema);
    if (it == attached_.end() || it->second.readOnly || it->second.claimed == transactionSerial_)
        return;
    // Its first use in the transaction: the write lock before any read, waited for as BEGIN IMMEDIATE
    // waits, so that the rows the transaction reads stay as read until it commits and a later write
    // never meets another writer's lock with a read lock of its own held (which SQLite refuses at once).
    Attachment& a = it->second;
    bool triedAgain = false;
    for (;;) {
        try {
            if (claimByVfs(schema)) {
                // The write lock is the VFS's claim: SQLite reads the file under its read lock, and a file
                // only read stays out of the commit (no super-journal, no write lock at the commit).
            } else if (!a.reserveSql.isEmpty()) {
                execHeld(a.reserveHeld, a.reserveSql, nullptr, 0, 0);
            } else if (reserveWrite(schema)) {
                a.reserveSql = QStringLiteral("DELETE FROM %1.%2 WHERE 0")
                                   .arg(detail::quoteIdent(schema),
                                        detail::quoteIdent(QString::fromLatin1(detail::kMetaTable)));
            }
            break;
        } catch (const DaoError& e) {
            // Past the busy time-out the clerk is told what waits, as at the begin of a write; but only
            // while this transaction writes no other file yet, so that two workstations that claimed
            // their files in opposite orders never wait on each other.
            if (e.number() != ErrCannotLock || writesAnyFile() ||
                !LockWait_ClaimAgain(*this, a.path, triedAgain))
                throw;
        }
    }
    a.claimed = transactionSerial_;
}

bool Connection::writesAnyFile() const
{
    if (sqlite3_txn_state(db_, "main") == SQLITE_TXN_WRITE)
        return true;
    for (const auto& [alias, attachment] : attached_)
        if ((depth_ > 0 && attachment.claimed == transactionSerial_) ||
            sqlite3_txn_state(db_, alias.toUtf8().constData()) == SQLITE_TXN_WRITE)
            return true;
    return false;
}

bool Connection::claimByVfs(const QString& alias)
{
    // Waited for by SQLite's own busy handler: the one busy time of the transaction, on its clock, so
    // that the wait box comes when a write lock SQLite waits for would bring it.
    const QByteArray name = alias.toUtf8();
    for (int count = 0;; ++count) {
        const int rc = sqlite3_file_control(db_, name.constData(), kShareClaimWrite, nullptr);
        if (rc == SQLITE_OK) {
            claimedByVfs_ = true;
            return true;
        }
        if (rc == SQLITE_NOTFOUND)
            return false; // a file of another VFS, or a dead writer's journal to roll back first:
                          // SQLite's own write lock (reserveWrite)
        if (rc != SQLITE_BUSY || busyWait(this, count) == 0)
            throw daoErrorOf(rc, QStringLiteral("database is locked"));
    }
}

void Connection::endVfsClaims()
{
    if (!claimedByVfs_)
        return;
    claimedByVfs_ = false;
    for (const auto& [alias, a] : attached_)
        if (a.claimed == transactionSerial_)
            sqlite3_file_control(db_, alias.toUtf8().constData(), kShareClaimEnd, nullptr);
}

Connection::WriteStates Connection::writeStates()
{
    WriteStates states;
    for (int i = 0;; ++i) {
        const char* const name = sqlite3_db_name(db_, i);
        if (!name)
            break;
        if (i == 1 || sqlite3_txn_state(db_, name) != SQLITE_TXN_WRITE)
            continue; // the temporary database, or a file the transaction only reads
        // A rollback journal opens with the first page the transaction changes in its file. A file without
        // a journal changes pages with none open: the layer never sets that mode, and a file that has it
        // is committed as it is, as is the workspace's own main file.
        sqlite3_file* journal = nullptr;
        const auto it = attached_.find(QString::fromUtf8(name));
        if (it != attached_.end() &&
            sqlite3_file_control(db_, name, SQLITE_FCNTL_JOURNAL_POINTER, &journal) == SQLITE_OK && journal &&
            journal->pMethods == nullptr && opensJournal(i, name))
            states.unchanged.push_back(&it->second);
        else
            ++states.changed;
    }
    return states;
}

Connection::UnchangedLeftOut::UnchangedLeftOut(Connection& c, const QVarLengthArray<Attachment*, 4>& files)
    : conn_(c)
{
    // SQLite counts a file into a commit's super-journal by its journal mode: one kept in memory counts
    // not. A file the transaction has not changed takes the mode (SQLite refuses it to a changed one, and
    // the answer then names the mode it kept), has nothing to commit and gives its lock back at the end as
    // before; its own mode comes back after the commit, also a failed one.
    static const QString memory = QStringLiteral("memory");
    for (Attachment* a : files) {
        const QString alias = c.aliasOf(*a);
        if (a->leaveOutSql.isEmpty()) {
            a->leaveOutSql = QStringLiteral("PRAGMA %1.journal_mode = MEMORY").arg(detail::quoteIdent(alias));
            a->rejoinSql = QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(detail::quoteIdent(alias));
        }
        Query mode = c.queryHeld(a->leaveOutHeld, a->leaveOutSql, nullptr, 0);
        if (mode.next() && mode.value(0).toString().compare(memory, Qt::CaseInsensitive) == 0)
            left_.push_back(a);
    }
}

Connection::UnchangedLeftOut::~UnchangedLeftOut()
{
    for (Attachment* a : left_) {
        try {
            Query mode = conn_.queryHeld(a->rejoinHeld, a->rejoinSql, nullptr, 0);
            mode.next();
        } catch (...) {
            // The mode is the connection's own (no file keeps it): a file that stayed in memory mode
            // would commit its next changes unsynced, so the attachment is dropped at the transaction's
            // end and opened again at its next use.
            a->pendingDetach = true;
        }
    }
}

QString Connection::aliasOf(const Attachment& a) const
{
    for (const auto& [alias, each] : attached_)
        if (&each == &a)
            return alias;
    return {};
}

bool Connection::opensJournal(int index, const char* name)
{
    // A file loses its journal only by this connection's own pragma, which the layer runs where a file is
    // opened or attached (forgetting what is known here) and never to that mode; a write-ahead log that
    // another program leaves is the journal SQLite points to, open. So the mode is asked once per file
    // while the connection's files stay as they are.
    if (size_t(index) >= journals_.size())
        journals_.resize(size_t(index) + 1);
    KnownJournal& known = journals_[size_t(index)];
    if (known.name != name) {
        Query mode =
            query(QStringLiteral("PRAGMA %1.journal_mode").arg(detail::quoteIdent(QString::fromUtf8(name))));
        known.opens =
            mode.next() && mode.value(0).toString().compare(QLatin1String("off"), Qt::CaseInsensitive) != 0;
        known.name = name;
    }
    return known.opens;
}

// True when the file had the layer's metadata table, whose empty delete took the lock.
bool Connection::reserveWrite(const QString& alias)
{
    // Inside a write transaction a database attached late takes its write lock before its first read:
    // a read first would make the later write fail at once instead of waiting for another writer.
    // Loading the schema leaves no lock behind; the empty delete takes the write lock with the busy wait.
    const QByteArray schema = alias.toUtf8();
    const QString meta = QString::fromLatin1(detail::kMetaTable);
    const bool hasMeta =
        sqlite3_table_column_metadata(db_, schema.constData(), detail::kMetaTable, nullptr, nullptr, nullptr,
                                      nullptr, nullptr, nullptr) == SQLITE_OK;
    if (hasMeta)
        exec(QStringLiteral("DELETE FROM %1.%2 WHERE 0")
                 .arg(detail::quoteIdent(alias), detail::quoteIdent(meta)));
    else
        exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1.%2 (name TEXT PRIMARY KEY, description TEXT)")
                 .arg(detail::quoteIdent(alias), detail::quoteIdent(meta)));
    return hasMeta;
}

QString Connection::attach(const QString& path, const QString& alias, bool readOnly, bool unlessHeld)
{
    const ServerWait_Unit opening({path}, busyTimeoutMs); // its lock-file entry, its catalogue's read
    if (const auto parked = attached_.find(alias); parked != attached_.end() && parked->second.parked)
        detachNow(alias); // a file kept between commands gives its alias to the one opened now
    forgetRecentTables();
    journals_.clear(); // the files' places among the connection's databases change
    requireExistingFile(path);
    for (auto it = attached_.begin();
         attached_.size() - attached_.count(QStringLiteral("main")) >= 10 && it != attached_.end();) {
        const auto next = std::next(it);
        if (it->second.parked)
            detachNow(it->first); // room for the file opened now
        it = next;
    }
    if (attached_.size() - attached_.count(QStringLiteral("main")) >= 10)
        throw DaoError(ErrTooManyDatabases, QStringLiteral("これ以上データベースを開けません。"));
    // The entry stands before the first read, so that no workstation takes the file for free while it is
    // read; with `unlessHeld` the other holders are read first through the same open of the lock file,
    // and no entry is taken while one is there.
    const QString lockPath = LockFile_PathFor(path);
    QString holders;
    std::unique_ptr<LockFileEntry> lock =
        unlessHeld ? LockFileEntry::acquireUnlessHeld(lockPath, env::computerName(), holders)
                   : LockFileEntry::acquire(lockPath, env::computerName());
    if (unlessHeld) {
        // A lock file this workstation may not write gives no entry: it is read on its own then.
        if (!lock && holders.isEmpty())
            holders = LockHolders_Text(lockPath);
        if (!holders.isEmpty())
            return holders;
    }
    exec(QStringLiteral("ATTACH DATABASE ? AS ?"), {sqliteUri(path, readOnly), alias});
    try {
        if (depth_ == 0) {
            // The attach has read the catalogue already: the file is a database, and a held lock was
            // met then.
            if (!readOnly)
                exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(detail::quoteIdent(alias)));
        } else if (!readOnly) {
            if (!claimByVfs(alias))
                reserveWrite(alias);
        } else {
            Query probe =
                query(QStringLiteral("SELECT 1 FROM %1.sqlite_master").arg(detail::quoteIdent(alias)));
        }
    } catch (const DaoError&) {
        try {
            exec(QStringLiteral("DETACH DATABASE ?"), {alias});
        } catch (const DaoError&) {
            attached_[alias] = Attachment{path, nullptr, true};
            watchFilesChanged();
        }
        throw;
    }
    Attachment& a = attached_[alias];
    a = Attachment{path, std::move(lock), false, readOnly, 0};
    keptNames_.erase(alias); // a file put in the place of one of the same version is read anew
    if (depth_ > 0 && !readOnly)
        a.claimed = transactionSerial_; // reserveWrite took its write lock above
    watchFilesChanged();
    return {};
}

void Connection::detach(const QString& alias)
{
    auto it = attached_.find(alias);
    if (it == attached_.end())
        return;
    if (depth_ > 0 || keeps_ > 0) {
        it->second.pendingDetach = true;
        return;
    }
    detachOrPark(alias);
}

void Connection::keepAttachments()
{
    ++keeps_;
}

void Connection::beginReading()
{
    ++reading_;
    keepAttachments();
    if (depth_ == 0 && !readOpen_ && sqlite3_get_autocommit(db_)) {
        static const QString deferred = QStringLiteral("BEGIN DEFERRED");
        freshBusyTime(); // the reads of one shared read wait within one busy time
        execOwn(beginReadHeld_, deferred);
        readOpen_ = true;
        watchBegin();
        ++transactionSerial_;
        static const bool released = [] {
            Prompter_AddRelease([] {
                const std::vector<Connection*> open = sharingReads();
                for (Connection* c : open)
                    c->endRead();
            });
            return true;
        }();
        (void)released;
        sharingReads().push_back(this);
    }
}

void Connection::endReading()
{
    if (reading_ == 0)
        return;
    if (--reading_ == 0)
        endRead();
    releaseAttachments();
}

void Connection::endRead()
{
    if (!readOpen_)
        return;
    readOpen_ = false;
    std::erase(sharingReads(), this);
    // Nothing was written: the end only lets the read locks go. SQLite may have ended it already after
    // an error.
    if (!sqlite3_get_autocommit(db_)) {
        try {
            static const QString commitText = QStringLiteral("COMMIT");
            execOwn(commitHeld_, commitText); // a walk of reads ends many shared reads
        } catch (const DaoError&) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }
    watchEnd(); // after the locks went: their release is a call to the file server too
}

void Connection::releaseAttachments()
{
    if (keeps_ > 0 && --keeps_ == 0 && depth_ == 0)
        endOfTransaction();
}

void Connection::detachNow(const QString& alias)
{
    try {
        exec(QStringLiteral("DETACH DATABASE ?"), {alias});
    } catch (const DaoError&) {
        return; // still in use: stays attached, the next detach tries again
    }
    attached_.erase(alias);
    watchFilesChanged();
    keptNames_.erase(alias);
    forgetRecentTables();
    journals_.clear();
    // Entries of the main schema follow no file; every other entry is checked again at its next use.
    for (auto it = fieldCache_.begin(); it != fieldCache_.end();)
        it = it->schemaVersion < 0 ? fieldCache_.erase(it) : std::next(it);
    verifiedTables_.clear();
}

bool Connection::isAttached(const QString& alias) const
{
    const auto it = attached_.find(alias);
    return it != attached_.end() && !it->second.pendingDetach && !it->second.parked;
}

bool Connection::reclaim(const QString& alias, const QString& path)
{
    auto it = attached_.find(alias);
    if (it == attached_.end() || !it->second.pendingDetach ||
        QFileInfo(it->second.path).absoluteFilePath() != QFileInfo(path).absoluteFilePath())
        return false;
    it->second.pendingDetach = false;
    return true;
}

int Connection::attachedCount() const
{
    int n = 0;
    for (const auto& [alias, a] : attached_)
        if (alias != QLatin1String("main") && !a.pendingDetach && !a.parked)
            ++n;
    return n;
}

const Connection::KeptNames& Connection::namesOf(const QString& schema)
{
    const auto att = attached_.find(schema);
    const QString path = att != attached_.end() ? att->second.path : QString();
    const int version = schemaVersion(schema);
    KeptNames& kept = keptNames_[schema];
    if (kept.version == version && kept.path == path)
        return kept;
    kept = KeptNames{};
    Query q = query(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name")
                        .arg(detail::quoteIdent(schema)));
    while (q.next()) {
        const QString n = q.value(0).toString();
        if (!n.startsWith(QLatin1String("sqlite_")) && n != QLatin1String(detail::kMetaTable))
            kept.names << n;
    }
    for (const QString& n : std::as_const(kept.names))
        kept.byNorm.insert(normalizedName(n), n);
    kept.path = path;
    kept.version = version;
    return kept;
}

QStringList Connection::tableNames(const QString& schema)
{
    return namesOf(schema).names;
}

QString Connection::tableNamed(const QString& schema, const QString& table)
{
    return namesOf(schema).byNorm.value(normalizedName(table));
}

// A table of a file as one description serves every connection: the file (by its path and the file it
// names now, so that a file put in its place is described again), the table, and the schema version the
// description was read at (any change of the file's tables or indexes moves it on).
struct Connection::SharedKey {
    QString text;
};

namespace
{

std::optional<Connection::SharedKey> sharedKeyOf(const QString& path, const QString& table, int version)
{
    struct stat st {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    return Connection::SharedKey{path + QChar(0x1f) + QString::number(qulonglong(st.st_dev)) + u':' +
                                 QString::number(qulonglong(st.st_ino)) + QChar(0x1f) +
                                 QString::number(version) + QChar(0x1f) + table};
}

QMutex& sharedTablesMutex()
{
    static QMutex m;
    return m;
}

QHash<QString, Connection::TableInfo>& sharedTables()
{
    static QHash<QString, Connection::TableInfo> tables;
    return tables;
}

} // namespace

std::optional<Connection::TableInfo> Connection::sharedTable(const SharedKey& key)
{
    QMutexLocker lock(&sharedTablesMutex());
    const auto it = sharedTables().constFind(key.text);
    if (it == sharedTables().constEnd())
        return std::nullopt;
    TableInfo info = *it;
    info.texts = std::make_shared<detail::WriteTexts>(); // a connection's own statement texts
    return info;
}

void Connection::keepSharedTable(const SharedKey& key, const TableInfo& info)
{
    constexpr int kMaxTables = 4096; // far more than the program's files hold; a bound against growth
    QMutexLocker lock(&sharedTablesMutex());
    if (sharedTables().size() >= kMaxTables)
        sharedTables().clear();
    TableInfo kept = info;
    kept.texts = std::make_shared<detail::WriteTexts>();
    sharedTables().insert(key.text, kept);
}

void Connection::forgetFields()
{
    forgetRecentTables();
    fieldCache_.clear();
    verifiedTables_.clear();
}

const Connection::TableInfo& Connection::remember(const QString& schema, const QString& table,
                                                  const TableInfo& info)
{
    Recent& r = recentTables_[nextRecent_];
    nextRecent_ = (nextRecent_ + 1) % int(std::size(recentTables_));
    r = Recent{schema, table, &info};
    return info;
}

quint64 Connection::newTablesEpoch()
{
    static std::atomic<quint64> epochs{0};
    return ++epochs;
}

void Connection::forgetRecentTables()
{
    for (Recent& r : recentTables_)
        r.info = nullptr;
    tablesEpoch_ = newTablesEpoch();
}

const Connection::TableInfo& Connection::table(const QString& schema, const QString& tableName)
{
    for (const Recent& r : recentTables_)
        if (r.info && detail::sameText(r.table, tableName) && detail::sameText(r.schema, schema))
            return *r.info;
    const auto att = attached_.find(schema);
    const bool ofFile = att != attached_.end() && !att->second.path.isEmpty();
    const QString key = (ofFile ? att->second.path : schema) + QChar(0x1f) + tableName;
    QHash<QString, TableInfo>& cache = fieldCache_;
    auto it = cache.find(key);
    if (it != cache.end()) {
        if (!ofFile || verifiedTables_.contains(key))
            return remember(schema, tableName, *it);
        if (it->schemaVersion == schemaVersion(schema)) {
            verifiedTables_.insert(key);
            return remember(schema, tableName, *it);
        }
        forgetRecentTables(); // the descriptions change: those remembered may move
        cache.erase(it);
    }
    TableInfo info;
    std::optional<SharedKey> shared;
    if (ofFile) {
        info.schemaVersion = schemaVersion(schema);
        shared = sharedKeyOf(att->second.path, tableName, info.schemaVersion);
        if (shared) {
            if (std::optional<TableInfo> known = sharedTable(*shared)) {
                verifiedTables_.insert(key);
                forgetRecentTables();
                return remember(schema, tableName, *fieldCache_.insert(key, *known));
            }
        }
    }
    info.name = tableNamed(schema, tableName);
    if (info.name.isEmpty())
        throw DaoError(ErrTableNotFound, QStringLiteral("テーブル '%1' が見つかりません。").arg(tableName));
    {
        Query q = query(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid"),
                        {info.name, schema});
        while (q.next()) {
            detail::FieldInfo f;
            f.name = q.value(0).toString();
            f.norm = normalizedName(f.name);
            f.type = detail::typeFromDeclared(q.value(1).toString(), &f.size);
            f.typed = true;
            info.fields.push_back(f);
        }
    }
    // Columns that lead an index compare with the index's collation for "=", so the index answers.
    QStringList indexes;
    QVector<bool> unique;
    {
        Query q =
            query(QStringLiteral("SELECT name, [unique] FROM pragma_index_list(?, ?)"), {info.name, schema});
        while (q.next()) {
            indexes << q.value(0).toString();
            unique << (q.int64(1) != 0);
        }
    }
    for (int i = 0; i < indexes.size(); ++i) {
        QStringList cols;
        QString leadingCollation;
        Query q = query(
            QStringLiteral("SELECT name, coll FROM pragma_index_xinfo(?, ?) WHERE key = 1 ORDER BY seqno"),
            {indexes[i], schema});
        while (q.next()) {
            if (cols.isEmpty())
                leadingCollation = q.value(1).toString().toUpper();
            cols << q.value(0).toString();
        }
        for (detail::FieldInfo& f : info.fields) {
            if (!cols.isEmpty() && f.name == cols.first() && !f.indexed) {
                f.indexed = true;
                f.nocaseIndex = leadingCollation == QLatin1String("NOCASE");
            }
        }
        if (unique[i] && cols.size() == 1)
            for (detail::FieldInfo& f : info.fields)
                if (f.name == cols.first()) {
                    f.uniqueAlone = true;
                    f.uniqueNocase = f.uniqueNocase || leadingCollation == QLatin1String("NOCASE");
                }
        if (unique[i] && !cols.isEmpty())
            info.uniqueKeys << cols;
    }
    QStringList quoted;
    for (detail::FieldInfo& f : info.fields)
        f.quoted = detail::quoteIdent(f.name);
    for (int i = int(info.fields.size()) - 1; i >= 0; --i) {
        // Backwards, so that of two columns with one folded name the first wins, as a search in order would.
        info.ordinals.insert(info.fields[i].norm, i);
        info.ordinals.insert(info.fields[i].name, i);
    }
    for (const detail::FieldInfo& f : info.fields)
        quoted << f.quoted;
    info.selectList = quoted.join(QStringLiteral(", "));
    if (ofFile)
        verifiedTables_.insert(key);
    if (shared)
        keepSharedTable(*shared, info);
    forgetRecentTables();
    return remember(schema, tableName, *fieldCache_.insert(key, info));
}

int Connection::schemaVersion(const QString& schema)
{
    Query q = query(QStringLiteral("PRAGMA %1.schema_version").arg(detail::quoteIdent(schema)));
    return q.next() ? int(q.int64(0)) : 0;
}

} // namespace lm::dao
