#include "platform/dao/dao_connection.h"

#include "platform/env/env.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSqlError>
#include <QUrl>
#include <atomic>

namespace lm::dao
{

int Connection::busyTimeoutMs = 2000;

namespace
{

// QT_LOGGING_RULES="lm.dao.sql.debug=true" shows every statement.
Q_LOGGING_CATEGORY(lcSql, "lm.dao.sql", QtWarningMsg)

std::atomic<int> connectionCounter{0};

constexpr int kSqliteError = 1, kSqliteBusy = 5, kSqliteLocked = 6, kSqliteReadOnly = 8, kSqliteCorrupt = 11,
              kSqliteCantOpen = 14, kSqliteConstraint = 19, kSqliteNotADb = 26;

bool isWrite(const QString& sql)
{
    const QString head = sql.trimmed().left(8).toUpper();
    return !head.startsWith(QLatin1String("SELECT")) && !head.startsWith(QLatin1String("PRAGMA")) &&
           !head.startsWith(QLatin1String("WITH"));
}

} // namespace

DaoError daoErrorOf(const QSqlError& error)
{
    const int code = error.nativeErrorCode().toInt() & 0xff;
    const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const QString lower = text.toLower();
    auto has = [&](const char* s) { return lower.contains(QLatin1String(s)); };
    int number = ErrReserved;
    if (code == kSqliteBusy || has("database is locked"))
        number = ErrCannotLock;
    else if (code == kSqliteLocked || has("database table is locked"))
        number = ErrTableLocked;
    else if (code == kSqliteReadOnly || has("readonly database"))
        number = ErrReadOnly;
    else if (code == kSqliteConstraint && has("unique"))
        number = ErrDuplicateKey;
    else if (code == kSqliteConstraint && has("not null"))
        number = ErrNullNotAllowed;
    else if (code == kSqliteNotADb || code == kSqliteCorrupt || has("not a database"))
        number = ErrCannotOpenDatabase;
    else if (code == kSqliteCantOpen)
        number = ErrCannotOpenDatabase;
    else if (has("too many attached"))
        number = ErrTooManyDatabases;
    else if (has("no such table"))
        number = ErrTableNotFound;
    else if (has("no such column") || has("has no column"))
        number = ErrItemNotFound;
    else if (code == kSqliteError && has("syntax error"))
        number = ErrSyntax;
    return DaoError(number, text);
}

void requireExistingFile(const QString& path)
{
    const QFileInfo fi(path);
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

std::shared_ptr<Connection> Connection::forWorkspace()
{
    std::shared_ptr<Connection> c(new Connection);
    c->tempMain_ = QDir::temp().filePath(QStringLiteral("lumesta-ws-%1-%2.db")
                                             .arg(QCoreApplication::applicationPid())
                                             .arg(connectionCounter.load() + 1));
    QFile::remove(c->tempMain_);
    c->openConnection(c->tempMain_);
    return c;
}

std::shared_ptr<Connection> Connection::forFile(const QString& path, bool readOnly)
{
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

void Connection::openConnection(const QString& databaseName)
{
    name_ = QStringLiteral("lm_dao_%1").arg(++connectionCounter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(databaseName);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        const DaoError e = daoErrorOf(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name_);
        name_.clear();
        throw e;
    }
    exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
}

Connection::~Connection()
{
    if (name_.isEmpty())
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        if (depth_ > 0)
            db.rollback();
        db.close();
    }
    attached_.clear(); // lock-file entries go with the connection
    QSqlDatabase::removeDatabase(name_);
    if (!tempMain_.isEmpty())
        QFile::remove(tempMain_);
}

QSqlQuery Connection::exec(const QString& sql, const QVariantList& params)
{
    QSqlQuery q(QSqlDatabase::database(name_, false));
    qCDebug(lcSql).noquote() << sql; // statements only: the bound values may be personal data
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw daoErrorOf(q.lastError());
    for (const QVariant& p : params)
        q.addBindValue(detail::toStorage(p));
    if (!q.exec()) {
        const DaoError e = daoErrorOf(q.lastError());
        q.finish();
        throw e;
    }
    if (isWrite(sql))
        q.finish();
    return q;
}

Transaction Connection::begin()
{
    if (depth_ == 0)
        exec(QStringLiteral("BEGIN"));
    else
        exec(QStringLiteral("SAVEPOINT lm_sp%1").arg(depth_));
    ++depth_;
    return Transaction(shared_from_this(), depth_);
}

void Connection::commit(int depth)
{
    if (depth != depth_ || depth_ == 0)
        throw DaoError(ErrNoTransaction,
                       QStringLiteral("開始されていないトランザクションを確定しようとしました。"));
    if (depth_ == 1)
        exec(QStringLiteral("COMMIT"));
    else
        exec(QStringLiteral("RELEASE lm_sp%1").arg(depth_ - 1));
    --depth_;
    if (depth_ == 0)
        endOfTransaction();
}

void Connection::rollback(int depth)
{
    if (depth != depth_ || depth_ == 0)
        throw DaoError(ErrNoTransaction,
                       QStringLiteral("開始されていないトランザクションを取り消そうとしました。"));
    try {
        if (depth_ == 1) {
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
    if (depth_ == 0)
        endOfTransaction();
}

void Connection::endOfTransaction()
{
    std::vector<QString> pending;
    for (const auto& [alias, a] : attached_)
        if (a.pendingDetach)
            pending.push_back(alias);
    for (const QString& alias : pending)
        detachNow(alias);
}

void Connection::attach(const QString& path, const QString& alias, bool readOnly)
{
    requireExistingFile(path);
    if (attached_.size() - attached_.count(QStringLiteral("main")) >= 10)
        throw DaoError(ErrTooManyDatabases, QStringLiteral("これ以上データベースを開けません。"));
    exec(QStringLiteral("ATTACH DATABASE ? AS ?"), {sqliteUri(path, readOnly), alias});
    try {
        // Reading the catalogue proves that the file is a database (and meets a held lock now).
        exec(QStringLiteral("SELECT count(*) FROM %1.sqlite_master").arg(detail::quoteIdent(alias)));
        if (depth_ == 0 && !readOnly)
            exec(QStringLiteral("PRAGMA %1.journal_mode = DELETE").arg(detail::quoteIdent(alias)));
    } catch (const DaoError&) {
        try {
            exec(QStringLiteral("DETACH DATABASE ?"), {alias});
        } catch (const DaoError&) {
            attached_[alias] = Attachment{path, nullptr, true};
        }
        throw;
    }
    attached_[alias] =
        Attachment{path, LockFileEntry::acquire(LockFile_PathFor(path), env::computerName()), false};
}

void Connection::detach(const QString& alias)
{
    auto it = attached_.find(alias);
    if (it == attached_.end())
        return;
    if (depth_ > 0) {
        it->second.pendingDetach = true;
        return;
    }
    detachNow(alias);
}

void Connection::detachNow(const QString& alias)
{
    try {
        exec(QStringLiteral("DETACH DATABASE ?"), {alias});
    } catch (const DaoError&) {
        return; // still in use: stays attached, the next detach tries again
    }
    attached_.erase(alias);
    fieldCache_.clear();
}

bool Connection::isAttached(const QString& alias) const
{
    const auto it = attached_.find(alias);
    return it != attached_.end() && !it->second.pendingDetach;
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
        if (alias != QLatin1String("main") && !a.pendingDetach)
            ++n;
    return n;
}

QStringList Connection::tableNames(const QString& schema)
{
    QSqlQuery q = exec(QStringLiteral("SELECT name FROM %1.sqlite_master WHERE type = 'table' ORDER BY name")
                           .arg(detail::quoteIdent(schema)));
    QStringList names;
    while (q.next()) {
        const QString n = q.value(0).toString();
        if (!n.startsWith(QLatin1String("sqlite_")) && n != QLatin1String(detail::kMetaTable))
            names << n;
    }
    return names;
}

const Connection::TableInfo& Connection::table(const QString& schema, const QString& tableName)
{
    const QString key = schema + QChar(0x1f) + normalizedName(tableName);
    auto it = fieldCache_.find(key);
    if (it != fieldCache_.end())
        return *it;
    TableInfo info;
    for (const QString& n : tableNames(schema))
        if (normalizedName(n) == normalizedName(tableName))
            info.name = n;
    if (info.name.isEmpty())
        throw DaoError(ErrTableNotFound, QStringLiteral("テーブル '%1' が見つかりません。").arg(tableName));
    QSqlQuery q = exec(QStringLiteral("SELECT name, type FROM pragma_table_info(?, ?) ORDER BY cid"),
                       {info.name, schema});
    while (q.next()) {
        detail::FieldInfo f;
        f.name = q.value(0).toString();
        f.norm = normalizedName(f.name);
        f.type = detail::typeFromDeclared(q.value(1).toString(), &f.size);
        f.typed = true;
        info.fields.push_back(f);
    }
    return *fieldCache_.insert(key, info);
}

} // namespace lm::dao
