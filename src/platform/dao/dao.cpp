// Workspace, databases and transactions of the database layer.

#include "platform/dao/dao.h"

#include <algorithm>
#include <vector>

#include "platform/dao/dao_connection.h"
#include "platform/dao/lock_wait.h"
#include "platform/dao/recordset_impl.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QVarLengthArray>

namespace lm::dao
{

// ---- Transaction ------------------------------------------------------------------------------------

Transaction::Transaction(Transaction&& other) noexcept
    : conn_(std::move(other.conn_)), depth_(other.depth_), active_(other.active_)
{
    other.active_ = false;
}

Transaction::~Transaction()
{
    if (!active_ || !conn_)
        return;
    try {
        conn_->rollback(depth_);
    } catch (...) {
        // A destructor cannot report; the connection's own end rolls back what is left.
    }
}

void Transaction::commit()
{
    if (!active_)
        throw DaoError(ErrNoTransaction, QStringLiteral("トランザクションは終了しています。"));
    try {
        conn_->commit(depth_);
    } catch (...) {
        // An outermost commit that failed (a lock past the busy time) has rolled everything back: the
        // transaction is over, and a rollback by the caller has nothing left to do.
        if (conn_->depth() < depth_)
            active_ = false;
        throw;
    }
    active_ = false;
}

void Transaction::rollback()
{
    if (!active_)
        throw DaoError(ErrNoTransaction, QStringLiteral("トランザクションは終了しています。"));
    active_ = false;
    conn_->rollback(depth_);
}

// ---- Database -----------------------------------------------------------------------------------------

// A walk of whole numbers as the database holds it for one text: the statement held on the connection,
// and its run while a reader steps it.
struct Database::WholeRows::Walk {
    QString sql;
    Connection::Held held;
    Query run;
    std::shared_ptr<Connection> conn; // kept while the run is under way: the statement is given back to it
    bool busy = false;
};

struct Database::Impl {
    // What readByKey keeps for a table read by one column: the set as openRecordset opens it read-only,
    // the search's text and its statement held on the connection, and the room of the row's cells.
    struct KeyedRead {
        KeyedRead() = default;
        KeyedRead(const KeyedRead&) = delete;
        KeyedRead& operator=(const KeyedRead&) = delete;
        ~KeyedRead() { delete set; }
        QString table, keyColumn;             // as the caller names them
        Recordset* const set = new Recordset; // its own, made with it and gone with it
        int keyOrdinal = -1;
        bool textKey = false; // the column holds texts: the key is bound as the text it is
        QString sql;
        Connection::Held held;
        std::vector<StoredCell> cells;
        bool busy = false;   // a read is under way through it
        quint64 checked = 0; // the connection's tables epoch at which it was last found made from the
                             // table's description as it is (0: not yet)
    };
    // Keyed reads kept at most; past it the one made first goes.
    static constexpr size_t kKeyedReads = 16;
    // The walks of whole numbers kept at most (wholeRows), likewise.
    static constexpr size_t kWholeWalks = 8;

    std::shared_ptr<Connection> conn;
    QString path;
    QString alias;
    bool ownConnection = false;
    bool keptFile = false; // opened by openKept: its connection is parked at the close
    bool open = true;
    // The keyed reads of its tables (readByKey), in the order they were made.
    std::vector<std::unique_ptr<KeyedRead>> keyedReads;
    // The walks of whole numbers by their texts (wholeRows), in the order they were made.
    std::vector<std::unique_ptr<WholeRows::Walk>> wholeWalks;

    // A read by key through a read kept for its table and column, made from the table's description as
    // it is (readByKey).
    Recordset::Take readKept(KeyedRead& r, const QString& key,
                             const std::function<void(const StoredCell*, const Recordset&)>& take);

    // The set of `table` as openRecordset opens it.
    void openSet(Recordset& rs, const Connection::TableInfo& info, int options, const Criteria& where,
                 const QString& orderBy) const;

    // The connection for a use of the database: inside a workspace transaction its first use takes the
    // database's write lock for the transaction (Connection::claimForWrite), before anything is read.
    Connection& connection() const
    {
        if (!open || !conn)
            throw DaoError(ErrReserved, QStringLiteral("データベースは閉じられています。"));
        if (conn->depth() > 0 && claimedIn != conn->transactionSerial()) {
            conn->claimForWrite(alias);
            claimedIn = conn->transactionSerial();
        }
        return *conn;
    }
    mutable quint64 claimedIn = 0; // the transaction this database was last claimed for
    // The qualified names given out, by table: a save or a read names its tables in every statement.
    mutable QHash<QString, QString> qualifiedNames;
};

Database::Database(std::unique_ptr<Impl> impl) : d(std::move(impl)) {}

Database::~Database()
{
    close();
}

std::shared_ptr<Database> Database::open(const QString& path, bool readOnly)
{
    auto impl = std::make_unique<Impl>();
    impl->conn = Connection::forFile(path, readOnly);
    impl->path = path;
    impl->alias = QStringLiteral("main");
    impl->ownConnection = true;
    return std::shared_ptr<Database>(new Database(std::move(impl)));
}

std::shared_ptr<Database> Database::openKept(const QString& path, bool readOnly, QString* heldBy)
{
    std::shared_ptr<Connection> conn = Connection::forKeptFile(path, readOnly, heldBy);
    if (!conn)
        return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->conn = std::move(conn);
    impl->path = path;
    impl->alias = QStringLiteral("main");
    impl->ownConnection = true;
    impl->keptFile = true;
    return std::shared_ptr<Database>(new Database(std::move(impl)));
}

void Database::closeKeptFiles()
{
    Connection::closeParkedFiles();
}

QString Database::path() const
{
    return d->path;
}

QString Database::alias() const
{
    return d->alias;
}

bool Database::isOpen() const
{
    return d->open;
}

void Database::close()
{
    if (!d || !d->open)
        return;
    d->open = false;
    // A keyed read under way (its reader closed the database) goes once it ends.
    std::erase_if(d->keyedReads, [](const std::unique_ptr<Impl::KeyedRead>& r) { return !r->busy; });
    std::erase_if(d->wholeWalks, [](const std::unique_ptr<WholeRows::Walk>& w) { return !w->busy; });
    if (!d->ownConnection && d->conn)
        d->conn->detach(d->alias);
    if (d->keptFile)
        Connection::parkFile(std::move(d->conn));
    d->conn.reset();
}

QString Database::qualified(const QString& table) const
{
    if (const auto it = d->qualifiedNames.constFind(table); it != d->qualifiedNames.constEnd())
        return *it;
    QString name = quoteIdent(d->alias) + QLatin1Char('.') + quoteIdent(table);
    d->qualifiedNames.insert(table, name);
    return name;
}

QString Database::qualifiedIn(const QString& before, const QString& table, const QString& after) const
{
    // Kept by the three texts apart, a character between them that no name holds, beside the names.
    QString key;
    key.reserve(before.size() + table.size() + after.size() + 2);
    key += before;
    key += QChar(u'\0');
    key += table;
    key += QChar(u'\0');
    key += after;
    if (const auto it = d->qualifiedNames.constFind(key); it != d->qualifiedNames.constEnd())
        return *it;
    QString text = before + qualified(table) + after;
    d->qualifiedNames.insert(key, text);
    return text;
}

bool Database::writeByKey(const QString& table, const QString& keyColumn, const QVariant& key,
                          const std::function<void(RowCells&)>& fill,
                          const std::function<void(RowCells&)>& adding)
{
    return RowCells::Writer::save(d->connection(), d->alias, table, keyColumn, key, fill, adding);
}

bool Database::removeByKey(const QString& table, const QString& keyColumn, const QVariant& key)
{
    return RowCells::Writer::remove(d->connection(), d->alias, table, keyColumn, key);
}

namespace
{

// "列1, 列2 DESC" of a table's own columns, rebuilt from the table's names.
QString orderClause(const QString& orderBy, const Recordset::Impl& rs)
{
    if (orderBy.trimmed().isEmpty())
        return QStringLiteral(" ORDER BY rowid");
    static const QRegularExpression dir(QStringLiteral("\\s+(ASC|DESC)$"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList parts;
    for (QString item : orderBy.split(QLatin1Char(','))) {
        item = item.trimmed();
        QString direction;
        if (const auto m = dir.match(item); m.hasMatch()) {
            direction = QLatin1Char(' ') + m.captured(1).toUpper();
            item.truncate(m.capturedStart());
        }
        parts << quoteIdent(rs.fields.at(rs.requireOrdinal(item.trimmed())).name) + direction;
    }
    return QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

// Room for one more in a database's kept reads or walks: at `limit` the first one not under way goes (one
// under way stays, and the list grows past the limit while all are).
template <class Kept> void makeRoomIn(std::vector<std::unique_ptr<Kept>>& kept, size_t limit)
{
    if (kept.size() < limit)
        return;
    const auto idle =
        std::find_if(kept.begin(), kept.end(), [](const std::unique_ptr<Kept>& k) { return !k->busy; });
    if (idle != kept.end())
        kept.erase(idle);
}

} // namespace

void Database::Impl::openSet(Recordset& rs, const Connection::TableInfo& info, int options,
                             const Criteria& where, const QString& orderBy) const
{
    rs.d->conn = conn;
    rs.d->schema = alias;
    rs.d->table = info.name;
    rs.d->fields = info.fields;
    if (!info.uniqueKeys.isEmpty())
        rs.d->keyColumns = info.uniqueKeys.first();
    rs.d->selectList = info.selectList;
    rs.d->ordinals = info.ordinals;
    rs.d->texts = info.texts;
    rs.d->updatable = (options & dbReadOnly) == 0;
    rs.d->baseWhere = rs.d->whereSql(where, rs.d->baseParams);
    rs.d->orderSql = orderClause(orderBy, *rs.d);
    rs.d->open = true;
    rs.d->denyWrite = rs.d->updatable && (options & dbDenyWrite) != 0;
    rs.d->holdWriteLock();
}

Recordset Database::openRecordset(const QString& table, int options, const Criteria& where,
                                  const QString& orderBy)
{
    Connection& c = d->connection();
    const Connection::TableInfo& info = c.table(d->alias, table);
    Recordset rs;
    d->openSet(rs, info, options, where, orderBy);
    return rs;
}

Recordset::Take Database::readByKey(const QString& table, const QString& keyColumn, const QString& key,
                                    const std::function<void(const StoredCell*, const Recordset&)>& take)
{
    Connection& c = d->connection();
    std::vector<std::unique_ptr<Impl::KeyedRead>>& kept = d->keyedReads;
    auto it = std::find_if(kept.begin(), kept.end(), [&](const std::unique_ptr<Impl::KeyedRead>& r) {
        return !r->busy && detail::sameText(r->table, table) && detail::sameText(r->keyColumn, keyColumn);
    });
    // A read found made from the table's description while the connection's descriptions have stayed as
    // they were since is made from it still: the description is not looked up again.
    const quint64 epoch = c.tablesEpoch();
    if (it != kept.end() && (*it)->checked == epoch)
        return d->readKept(**it, key, take);
    const Connection::TableInfo& info = c.table(d->alias, table);
    // Made from the table's description as it still is.
    const auto describedBy = [&info](const Impl::KeyedRead& r) {
        const Recordset::Impl& s = *r.set->d;
        return s.fields.constData() == info.fields.constData() && s.fields.size() == info.fields.size() &&
               s.texts == info.texts;
    };
    if (it == kept.end() || !describedBy(**it)) {
        if (it != kept.end())
            kept.erase(it);
        makeRoomIn(kept, Impl::kKeyedReads);
        auto made = std::make_unique<Impl::KeyedRead>();
        made->table = table;
        made->keyColumn = keyColumn;
        d->openSet(*made->set, info, dbReadOnly, {}, QString());
        Recordset::Impl& s = *made->set->d;
        // The column is looked for as the search looks for it, and missing it fails alike.
        made->keyOrdinal = s.requireOrdinal(keyColumn);
        const detail::FieldInfo& f = s.fields.at(made->keyOrdinal);
        made->textKey = f.typed && detail::isTextColumn(f);
        if (made->textKey) {
            // The text of the set's own search by the column, so that both find the same row alike.
            QVariantList unused;
            made->sql = s.selectText(true, s.whereSql(Criteria{{keyColumn, key}}, unused), true, false,
                                     detail::equalsFindsOneAtMost(f));
        }
        kept.push_back(std::move(made));
        it = kept.end() - 1;
    }
    Impl::KeyedRead& r = **it;
    if (!r.textKey) {
        // A column of another type takes the key as the set's search converts it.
        Recordset rs;
        d->openSet(rs, info, dbReadOnly, {}, QString());
        return rs.findFirstTaking(Criteria{{keyColumn, key}},
                                  [&](const StoredCell* cells, int) { take(cells, rs); });
    }
    // table() may have run statements of its own: the epoch is the one it leaves.
    r.checked = c.tablesEpoch();
    return d->readKept(r, key, take);
}

Recordset::Take Database::Impl::readKept(KeyedRead& r, const QString& key,
                                         const std::function<void(const StoredCell*, const Recordset&)>& take)
{
    Recordset::Impl& s = *r.set->d;
    // As a set just opened: on no row, nothing searched yet (what a reader may ask of it meanwhile).
    s.rows.clear();
    s.liveRows = 0;
    s.pos = -1;
    s.partial = false;
    s.keysLoaded = false;
    s.noMatch = false;
    r.busy = true;
    Impl* const db = this;
    KeyedRead* const inUse = &r;
    const auto done = qScopeGuard([db, inUse] {
        inUse->busy = false;
        if (!db->open) // the reader closed the database: what it kept goes
            std::erase_if(db->keyedReads,
                          [inUse](const std::unique_ptr<Impl::KeyedRead>& k) { return k.get() == inUse; });
    });
    // The key bound as its UTF-8, made once for the reads of the same key one after another.
    Connection& run = s.use();
    const Connection::Param param{nullptr, nullptr, run.keyUtf8(key)};
    Query q = run.queryHeld(r.held, r.sql, &param, 1, 0);
    if (!q.next()) {
        s.noMatch = true;
        return Recordset::Take::NoMatch;
    }
    r.cells.resize(size_t(s.fields.size()));
    q.cells(1, int(r.cells.size()), r.cells.data());
    take(r.cells.data(), *r.set);
    return Recordset::Take::Taken;
}

namespace
{

// The result columns of a query: each takes the type of the table's column of its name, found through
// the table's names (as spelt and folded).
QVector<detail::FieldInfo> queryFields(Connection& c, const QString& alias, const Query& q,
                                       const QString& typesFrom)
{
    const Connection::TableInfo* types = typesFrom.isEmpty() ? nullptr : &c.table(alias, typesFrom);
    QVector<detail::FieldInfo> fields;
    for (int i = 0; i < q.columnCount(); ++i) {
        const QString name = q.columnName(i);
        if (types) {
            // The table's own description of the column, when it has one (the name folded only when
            // it is not spelt as the table spells it).
            auto it = types->ordinals.constFind(name);
            if (it == types->ordinals.constEnd())
                it = types->ordinals.constFind(normalizedName(name));
            if (it != types->ordinals.constEnd()) {
                fields.push_back(types->fields.at(*it));
                continue;
            }
        }
        detail::FieldInfo f;
        f.name = name;
        f.norm = normalizedName(name);
        f.quoted = quoteIdent(name);
        fields.push_back(f);
    }
    return fields;
}

} // namespace

void Database::eachRow(const QString& sql, const QVariantList& params, const QString& typesFrom,
                       const std::function<void(const StoredCell*, const QVector<detail::FieldInfo>&)>& take)
{
    Connection& c = d->connection();
    if (!typesFrom.isEmpty())
        c.table(d->alias, typesFrom); // the table's description first: it may run statements of its own
    Query q = c.query(sql, params);
    const QVector<detail::FieldInfo> fields = queryFields(c, d->alias, q, typesFrom);
    std::vector<StoredCell> cells(size_t(fields.size()));
    while (q.next()) {
        q.cells(0, int(fields.size()), cells.data());
        take(cells.data(), fields);
    }
}

void Database::eachRowWhile(const QString& sql, const QVariantList& params,
                            const std::function<bool(const StoredCell*, int)>& take)
{
    Query q = d->connection().query(sql, params);
    const int columns = q.columnCount();
    QVarLengthArray<StoredCell, 8> cells(columns);
    while (q.next()) {
        q.cells(0, columns, cells.data());
        if (!take(cells.data(), columns))
            break;
    }
}

Database::WholeRows Database::wholeRows(const QString& sql)
{
    Connection& c = d->connection();
    std::vector<std::unique_ptr<WholeRows::Walk>>& kept = d->wholeWalks;
    auto it = std::find_if(kept.begin(), kept.end(), [&](const std::unique_ptr<WholeRows::Walk>& w) {
        return !w->busy && detail::sameText(w->sql, sql);
    });
    if (it == kept.end()) {
        makeRoomIn(kept, Impl::kWholeWalks);
        auto made = std::make_unique<WholeRows::Walk>();
        made->sql = sql;
        kept.push_back(std::move(made));
        it = kept.end() - 1;
    }
    WholeRows::Walk& w = **it;
    w.run = c.queryHeld(w.held, w.sql, nullptr, 0);
    w.conn = d->conn;
    w.busy = true;
    return WholeRows(d.get(), &w);
}

Database::WholeRows::WholeRows(WholeRows&& other) noexcept : db_(other.db_), walk_(other.walk_)
{
    other.walk_ = nullptr;
}

Database::WholeRows::~WholeRows()
{
    end();
}

bool Database::WholeRows::next(qint64& value)
{
    if (!walk_)
        return false;
    if (walk_->run.nextWhole(value))
        return true;
    end();
    return false;
}

qint64 Database::WholeRows::runFrom(qint64 first)
{
    if (!walk_)
        return first;
    const qint64 next = walk_->run.wholeRunFrom(first);
    end();
    return next;
}

void Database::WholeRows::end()
{
    if (!walk_)
        return;
    Walk* const w = walk_;
    walk_ = nullptr;
    w->run.finish();
    w->conn.reset();
    w->busy = false;
    if (!db_->open) // the reader closed the database meanwhile: what it kept goes
        std::erase_if(db_->wholeWalks, [w](const std::unique_ptr<Walk>& k) { return k.get() == w; });
}

Recordset Database::openQuery(const QString& sql, const QVariantList& params, const QString& typesFrom)
{
    Connection& c = d->connection();
    if (!typesFrom.isEmpty())
        c.table(d->alias, typesFrom);
    Query q = c.query(sql, params);
    Recordset rs;
    rs.d->conn = d->conn;
    rs.d->schema = d->alias;
    // The set finds its own columns by name as the result columns find their types.
    rs.d->fields = queryFields(c, d->alias, q, typesFrom);
    // The first column of a name answers for it, a name as spelt before a folded one, as a search
    // through the columns in that order would.
    const int columns = int(rs.d->fields.size());
    for (int i = columns - 1; i >= 0; --i)
        rs.d->ordinals.insert(rs.d->fields[i].norm, i);
    for (int i = columns - 1; i >= 0; --i)
        rs.d->ordinals.insert(rs.d->fields[i].name, i);
    // A query's rows are read at once, so no statement stays open; each row's cells are kept packed as
    // SQLite gave them, and converted when they are asked for.
    QVector<Recordset::Impl::Row> rows;
    while (q.next()) {
        Recordset::Impl::Row row;
        row.packed = PackedCells::pack(q, columns);
        rows.push_back(std::move(row));
    }
    q.finish();
    rs.d->setRows(std::move(rows));
    rs.d->keysLoaded = true;
    rs.d->pos = rs.d->rows.isEmpty() ? -1 : 0;
    rs.d->open = true;
    return rs;
}

int Database::execute(const QString& sql, const QVariantList& params)
{
    Connection& c = d->connection();
    const int changed = c.exec(sql, params);
    const QString head = sql.trimmed().left(6).toUpper();
    if (head == QLatin1String("ALTER ") || head == QLatin1String("CREATE") ||
        head == QLatin1String("DROP T") || head.startsWith(QLatin1String("DROP")))
        c.forgetFields(); // the statement changed a table's columns or indexes
    return changed;
}

bool Database::hasTable(const QString& table) const
{
    return !d->connection().tableNamed(d->alias, table).isEmpty();
}

QStringList Database::tableNames() const
{
    return d->connection().tableNames(d->alias);
}

QString Database::tableDescription(const QString& table) const
{
    Connection& c = d->connection();
    const QString meta = QString::fromLatin1(detail::kMetaTable);
    Query exists =
        c.query(QStringLiteral("SELECT count(*) FROM %1.sqlite_master WHERE type = 'table' AND name = ?")
                    .arg(quoteIdent(d->alias)),
                {meta});
    if (!exists.next() || exists.int64(0) == 0)
        return QString();
    exists.finish();
    Query q = c.query(QStringLiteral("SELECT name, description FROM %1").arg(qualified(meta)));
    const QString n = normalizedName(table);
    while (q.next())
        if (normalizedName(q.value(0).toString()) == n)
            return q.value(1).toString();
    return QString();
}

void Database::setTableDescription(const QString& table, const QString& description)
{
    Connection& c = d->connection();
    const QString meta = qualified(QString::fromLatin1(detail::kMetaTable));
    c.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name TEXT PRIMARY KEY, description TEXT)").arg(meta));
    c.exec(QStringLiteral("INSERT OR REPLACE INTO %1 (name, description) VALUES (?, ?)").arg(meta),
           {table, description});
}

int Database::schemaVersion() const
{
    Query q = d->connection().query(QStringLiteral("PRAGMA %1.user_version").arg(quoteIdent(d->alias)));
    return q.next() ? int(q.int64(0)) : 0;
}

void Database::setSchemaVersion(int version)
{
    d->connection().exec(
        QStringLiteral("PRAGMA %1.user_version = %2").arg(quoteIdent(d->alias), QString::number(version)));
}

void createDatabaseFile(const QString& path)
{
    const QFileInfo fi(path);
    if (!fi.dir().exists())
        throw DaoError(ErrPathNotFound, QStringLiteral("'%1' は正しいパスではありません。").arg(fi.path()));
    if (fi.exists())
        throw DaoError(ErrDatabaseExists, QStringLiteral("データベース '%1' は既にあります。").arg(path));
    QString uri = sqliteUri(path, false);
    uri.replace(QStringLiteral("mode=rw"), QStringLiteral("mode=rwc"));
    auto conn = Connection::forUri(uri);
    conn->exec(QStringLiteral("CREATE TABLE %1 (name TEXT PRIMARY KEY, description TEXT)")
                   .arg(quoteIdent(QString::fromLatin1(detail::kMetaTable))));
}

void Database::attach(const QString& path, const QString& alias, bool readOnly)
{
    d->connection().attach(path, alias, readOnly);
}

QString Database::attachUnlessHeld(const QString& path, const QString& alias, bool readOnly)
{
    return d->connection().attach(path, alias, readOnly, true);
}

void Database::detach(const QString& alias)
{
    d->connection().detach(alias);
}

Transaction Database::beginTrans()
{
    return LockWait_Begin(d->connection());
}

// ---- Workspace ----------------------------------------------------------------------------------------

Workspace::Workspace(const QString& folder)
    : conn_(Connection::forWorkspace(folder.isEmpty() ? QDir::tempPath() : folder))
{
}

Workspace::~Workspace() = default;

std::shared_ptr<Database> Workspace::openDatabase(const QString& path, const QString& alias, bool readOnly)
{
    static const QRegularExpression aliasRule(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!aliasRule.match(alias).hasMatch() ||
        alias.compare(QLatin1String("main"), Qt::CaseInsensitive) == 0 ||
        alias.compare(QLatin1String("temp"), Qt::CaseInsensitive) == 0)
        throw DaoError(ErrReserved, QStringLiteral("別名 '%1' は使えません。").arg(alias));
    if (conn_->isAttached(alias))
        throw DaoError(ErrReserved, QStringLiteral("別名 '%1' は使用中です。").arg(alias));
    if (!conn_->reclaim(alias, path))
        conn_->attach(path, alias, readOnly);
    return databaseOf(path, alias);
}

std::shared_ptr<Database> Workspace::openKeptDatabase(const QString& path, const QString& alias,
                                                      QString* heldBy)
{
    if (heldBy)
        heldBy->clear();
    if (conn_->isAttached(alias) || !conn_->unpark(alias, path, heldBy)) {
        std::shared_ptr<Database> opened;
        if (!heldBy) {
            opened = openDatabase(path, alias);
        } else {
            if (conn_->isAttached(alias))
                throw DaoError(ErrReserved, QStringLiteral("別名 '%1' は使用中です。").arg(alias));
            *heldBy = conn_->attach(path, alias, false, true);
            if (!heldBy->isEmpty())
                return nullptr;
            opened = databaseOf(path, alias);
        }
        conn_->keepBetweenCommands(alias);
        return opened;
    }
    if (heldBy && !heldBy->isEmpty())
        return nullptr;
    return databaseOf(path, alias);
}

std::shared_ptr<Database> Workspace::databaseOf(const QString& path, const QString& alias)
{
    auto impl = std::make_unique<Database::Impl>();
    impl->conn = conn_;
    impl->path = path;
    impl->alias = alias;
    return std::shared_ptr<Database>(new Database(std::move(impl)));
}

Transaction Workspace::beginTrans()
{
    return LockWait_Begin(*conn_);
}

bool Workspace::inTransaction() const
{
    return conn_->depth() > 0;
}

int Workspace::attachedCount() const
{
    return conn_->attachedCount();
}

Workspace::KeepAttached::KeepAttached(Workspace& ws) : conn_(ws.conn_)
{
    conn_->keepAttachments();
}

Workspace::KeepAttached::~KeepAttached()
{
    conn_->releaseAttachments();
}

Workspace::ReadTogether::ReadTogether(Workspace& ws) : conn_(ws.conn_)
{
    conn_->beginReading();
}

Workspace::ReadTogether::~ReadTogether()
{
    conn_->endReading();
}

quint64 Workspace::snapshot() const
{
    return conn_->snapshot();
}

bool Workspace::readsTogether() const
{
    return conn_->readingTogether();
}

void Workspace::setBusyTimeoutMs(int ms)
{
    Connection::busyTimeoutMs = ms;
}

int Workspace::busyTimeoutMs()
{
    return Connection::busyTimeoutMs;
}

} // namespace lm::dao
