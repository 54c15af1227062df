#pragma once
// One SQLite connection of the layer: statements with bound values and DAO error numbers, the
// transaction stack, the attached databases with their lock-file entries, and the column types of
// their tables.

#include "platform/dao/dao.h"
#include "platform/dao/dao_values.h"
#include "platform/dao/lock_file.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <map>

namespace lm::dao
{

class Connection : public std::enable_shared_from_this<Connection>
{
public:
    // A workspace connection: an empty main database of its own in the temporary folder, so that a
    // commit over several attached files is atomic.
    static std::shared_ptr<Connection> forWorkspace();
    // A connection whose main database is an existing file.
    static std::shared_ptr<Connection> forFile(const QString& path, bool readOnly);
    // A plain connection to a URI (used to create a database file).
    static std::shared_ptr<Connection> forUri(const QString& uri);
    ~Connection();

    // Runs a statement with bound values; throws DaoError. The query is finished (no statement stays
    // active), except that a SELECT keeps its rows for the caller to read.
    QSqlQuery exec(const QString& sql, const QVariantList& params = {});

    // Transactions: outermost BEGIN, nested ones savepoints.
    Transaction begin();
    void commit(int depth);
    void rollback(int depth);
    int depth() const { return depth_; }

    // Attached databases.
    void attach(const QString& path, const QString& alias, bool readOnly);
    // Detaches now, or at the end of the open transaction.
    void detach(const QString& alias);
    bool isAttached(const QString& alias) const;
    // Re-opens an attachment that waits for its detach (same file): true when it was reused.
    bool reclaim(const QString& alias, const QString& path);
    int attachedCount() const;

    // A table's name as the database spells it, with its columns ("main" or an alias); the name is
    // matched without regard to width or case. Throws 3078 when there is no such table.
    struct TableInfo {
        QString name;
        QVector<detail::FieldInfo> fields;
    };
    const TableInfo& table(const QString& schema, const QString& table);
    // Names of the tables of a schema (without the layer's own metadata table).
    QStringList tableNames(const QString& schema);
    void forgetFields() { fieldCache_.clear(); }

    // The name of the connection in QSqlDatabase.
    QString name() const { return name_; }
    static int busyTimeoutMs;

private:
    Connection() = default;
    void openConnection(const QString& databaseName);
    void endOfTransaction();
    struct Attachment {
        QString path;
        std::unique_ptr<LockFileEntry> lock;
        bool pendingDetach = false;
    };
    void detachNow(const QString& alias);

    QString name_;
    QString tempMain_;
    int depth_ = 0;
    std::map<QString, Attachment> attached_;
    QHash<QString, TableInfo> fieldCache_;
};

// Maps an SQLite failure to its DAO number.
DaoError daoErrorOf(const QSqlError& error);

// Checks the folder and file of a database that is to be opened: 3044 for a missing folder, 3024 for
// a missing file.
void requireExistingFile(const QString& path);

// "file:<path>?mode=rw" (or ro) with the path's reserved characters escaped.
QString sqliteUri(const QString& path, bool readOnly);

} // namespace lm::dao
