#pragma once
// One SQLite connection of the layer: statements prepared once and kept, bound values and DAO error
// numbers, the transaction stack, the attached databases with their lock-file entries, and the column
// types of their tables.

#include "platform/dao/dao.h"
#include "platform/dao/dao_values.h"
#include "platform/dao/lock_file.h"

#include <QByteArrayView>
#include <QHash>
#include <QSet>
#include <QVarLengthArray>
#include <map>
#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace lm::dao
{

class Connection;

// A statement's text as the key of the kept statements. Its hash reads the length and a few stretches of
// the text (start, middle, end), so that the text of a long write (an INSERT of two hundred columns) is
// not read whole for every run; equal hashes still compare the whole texts.
struct SqlText {
    QString text;
    // A text kept by the table's statements is the same text every run: shared, it is equal unread.
    bool operator==(const SqlText& other) const
    {
        return (text.constData() == other.text.constData() && text.size() == other.text.size()) ||
               text == other.text;
    }
};
size_t qHash(const SqlText& key, size_t seed = 0) noexcept;

// One run of a prepared statement. Rows are stepped as the caller asks; the statement goes back to the
// connection's cache (reset, bindings cleared) when the run ends or the object is destroyed.
class Query
{
public:
    Query() = default;
    Query(Query&& other) noexcept;
    Query& operator=(Query&& other) noexcept;
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;
    ~Query();

    // Steps to the next row: false after the last one. Throws DaoError.
    bool next();
    // next() for a reader of whole numbers: the next row's first column into `value`, and false after the
    // last row or at a row whose first column holds no whole number. Throws DaoError as next() does.
    bool nextWhole(qint64& value);
    // The rows stepped while each one's first column holds the next whole number from `first` on (first,
    // first + 1, ...): the first number no row holds in turn. The row that breaks the run is the last one
    // read. Throws DaoError as next() does.
    qint64 wholeRunFrom(qint64 first);
    int columnCount() const;
    QString columnName(int column) const;
    // A value of the current row as SQLite stores it: Null, qint64, double, QString or QByteArray.
    QVariant value(int column) const;
    qint64 int64(int column) const;
    // A column of the current row as SQLite holds it, without a copy (valid until the next step).
    StoredCell cell(int column) const;
    // Columns first to first + count - 1 of the current row as cell() gives them, into `out`.
    void cells(int first, int count, StoredCell* out) const;
    // Ends the run and gives the statement back.
    void finish();
    // The statement of the run, for a reader of the current row's columns one by one
    // (detail::cellOf); valid until the run ends.
    sqlite3_stmt* statement() const { return stmt_; }

private:
    friend class Connection;
    // A step that failed: the run ends and its error is thrown.
    [[noreturn]] void stepFailed();
    Query(Connection* conn, sqlite3_stmt* stmt, bool cached, const QString& sql)
        : conn_(conn), stmt_(stmt), cached_(cached), sql_(sql)
    {
    }
    Connection* conn_ = nullptr;
    sqlite3_stmt* stmt_ = nullptr;
    bool cached_ = false;
    int held_ = -1;    // >= 0: a held statement (Connection::queryHeld), given back to its slot
    QString sql_;      // the key under which a kept statement goes back to the cache
    QByteArray texts_; // the bound texts as UTF-8, one after another, kept until the statement is reset
};

class Connection : public std::enable_shared_from_this<Connection>
{
public:
    // A workspace connection: an empty main database of its own in `folder` (the shared database
    // folder), so that a commit over several attached files is atomic for every computer that opens
    // them: SQLite writes the super-journal of such a commit beside the main file.
    static std::shared_ptr<Connection> forWorkspace(const QString& folder);
    // A connection whose main database is an existing file.
    static std::shared_ptr<Connection> forFile(const QString& path, bool readOnly);
    // forFile for a file that the program opens for every command (a master): given back (parkFile) with
    // no transaction or read open and no lock of SQLite on the file, the connection stays open holding no
    // entry of the lock file; asked for the same file again, it takes its entry again and is used as it
    // stands when the path still names the file it holds (device and inode, asked by an open), else it is
    // closed and a new one opened. With `heldBy`, a file that other computers hold is not opened: nullptr,
    // and their names in it (read through the one open of the lock file that takes this computer's entry
    // otherwise).
    static std::shared_ptr<Connection> forKeptFile(const QString& path, bool readOnly, QString* heldBy);
    // Gives a connection of forKeptFile back: parked when it holds nothing of SQLite (a few are kept, the
    // one parked first goes past them), else closed.
    static void parkFile(std::shared_ptr<Connection> c);
    // Closes every parked connection (at the end of the store, and where files are to go).
    static void closeParkedFiles();
    // A plain connection to a URI (used to create a database file).
    static std::shared_ptr<Connection> forUri(const QString& uri);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // One value to bind: a value (converted as the column of unknown type stores it), a cell, bound as it
    // is, or (neither set) a text given as its UTF-8, bound as those bytes. Each stays where it is until the
    // run ends.
    struct Param {
        const QVariant* value = nullptr;
        const BoundCell* cell = nullptr;
        QByteArrayView utf8{};
    };
    // A statement with bound values, ready to step (prepared once per connection and kept). Throws DaoError.
    Query query(const QString& sql, const QVariantList& params = {});
    Query query(const QString& sql, const Param* params, int count);
    // Runs a statement to its end; returns the number of rows it changed.
    int exec(const QString& sql, const QVariantList& params = {});
    int exec(const QString& sql, const Param* params, int count);
    qint64 lastInsertRowid() const;

    // A statement that one caller runs again and again (a table's writer: its search and its writes),
    // held for it under a number instead of being looked up by its text on every run. Its bindings are
    // not cleared between runs: each run binds every parameter again, and the texts of the last run stay
    // in a room kept with the statement until then. `held` names the caller's statement on this
    // connection (made or re-made when it names none here, or when `sql` is another text); while the
    // statement runs, or when too many are held, the run takes the kept statements of query().
    struct Held {
        quint64 owner = 0; // the connection's number (heldOwner_), 0 for none
        int slot = -1;
    };
    // `textChars`, when not negative, is at least the characters of the run's texts, counted by the
    // caller as it set them (so that they are not counted again here).
    Query queryHeld(Held& held, const QString& sql, const Param* params, int count, qsizetype textChars = -1);
    int execHeld(Held& held, const QString& sql, const Param* params, int count, qsizetype textChars = -1);
    // execHeld of a row's write: the columns `row` set, in their order (a cell as it is, a value as a row
    // keeps it), then the `extra` parameters; `textChars` counts the characters of the texts of both.
    int execHeldRow(Held& held, const QString& sql, const RowCells& row, const Param* extra, int extraCount,
                    qsizetype textChars);
    // The held statement of a row's write taken before the row's cells are set, so that the members are
    // bound into it as they are set (RowCells::Binding, whose statement this sets): false, nothing taken,
    // when the held statement is under way or too many are held.
    bool takeHeldRow(Held& held, const QString& sql, Query& run, RowCells::Binding& binding);
    // The run of such a statement: the cells `row` set and did not bind yet (RowCells::pending_), each at
    // its column's `parameter`, then the `extra` parameters after the parameters of the text's `columns`
    // columns; `textChars` counts the characters of the texts among them at least. The rows changed.
    int runHeldRow(Query& run, const RowCells& row, const int* parameter, int columns, const Param* extra,
                   int extraCount, qsizetype textChars);

    // The UTF-8 of a key that reads and saves bind one after another (a job's vehicle, read, searched or
    // removed by its key in each of its tables): made once while they ask for the same text, and kept
    // until another key is asked for (a statement binds it as it stands here for its run).
    QByteArrayView keyUtf8(const QString& key);

    // Transactions: nested ones are savepoints. The outermost of a workspace connection takes no lock
    // when it begins: each attached database joins it with its write lock (waited for within the busy
    // time-out) at its first use inside it (claimForWrite), before anything of it is read, so that a
    // commit syncs only the files the transaction changed and needs no super-journal when that is one.
    // On any other connection the outermost is BEGIN IMMEDIATE (the write locks of every attached
    // database at once). A COMMIT that stays busy past the time-out (readers of its files) shows the
    // installed wait, trying again at each of its polls; without one, or given up, it rolls the
    // transaction back and throws 3262.
    Transaction begin();
    // The write lock of the attached database `schema` for the open transaction, taken at its first use
    // in it; nothing outside a transaction, for a read-only attachment or when taken already. Throws
    // DaoError (3262 when another writer holds it past the busy time-out).
    void claimForWrite(const QString& schema)
    {
        if (depth_ > 0 && lazyWrites_)
            claimAttached(schema);
    }
    // The outermost transaction or shared read begun last (see snapshot): a user of one database that
    // has claimed it in this transaction need not ask again.
    quint64 transactionSerial() const { return transactionSerial_; }
    void commit(int depth);
    void rollback(int depth);
    int depth() const { return depth_; }
    // The transaction or shared read open now (a number no earlier one had), 0 when neither is.
    quint64 snapshot() const { return depth_ > 0 || readOpen_ ? transactionSerial_ : 0; }

    // Attached databases. With `unlessHeld` a file that other computers hold is not attached: their
    // names come back, worded as LockHolders_Text words them ("" when the file was attached).
    QString attach(const QString& path, const QString& alias, bool readOnly, bool unlessHeld = false);
    // Detaches now, or at the end of the open transaction (or of the last keep, see below).
    void detach(const QString& alias);
    // Detaches are held back while a keep is on (Workspace::KeepAttached); the last release does them.
    void keepAttachments();
    void releaseAttachments();
    // Reads outside a transaction in one deferred read transaction while a reading is on
    // (Workspace::ReadTogether); it keeps the attachments as a keep does. A write transaction's begin
    // ends the read transaction first.
    void beginReading();
    void endReading();
    bool readingTogether() const { return readOpen_; }
    bool isAttached(const QString& alias) const;
    // Re-opens an attachment that waits for its detach (same file): true when it was reused.
    bool reclaim(const QString& alias, const QString& path);
    // An attachment kept between commands (Workspace::openKeptDatabase): its detach outside any
    // transaction, read or keep, with no lock of SQLite on the file, leaves it attached and gives back
    // this computer's lock-file entry (parked). unpark takes it back for `path`: the entry taken again and
    // true when the path still names the file held (device and inode, asked by an open); else the parked
    // attachment is detached and false comes back. With `heldBy`, while other computers hold the file
    // their names come back in it (true, the attachment left parked) and no entry is taken.
    void keepBetweenCommands(const QString& alias);
    bool unpark(const QString& alias, const QString& path, QString* heldBy = nullptr);
    int attachedCount() const;

    // A table's name as the database spells it, with its columns ("main" or an alias); the name is
    // matched without regard to width or case. Throws 3078 when there is no such table.
    struct TableInfo {
        QString name;
        QVector<detail::FieldInfo> fields;
        QVector<QStringList> uniqueKeys; // columns of each unique index
        QString selectList;              // the quoted column names, as a SELECT lists them
        QHash<QString, int> ordinals;    // position of each column by its name and its folded name
        int schemaVersion = -1;          // the file's schema version when read; -1 for the main schema
        std::shared_ptr<detail::WriteTexts> texts = std::make_shared<detail::WriteTexts>();
    };
    const TableInfo& table(const QString& schema, const QString& table);
    // A number that changes whenever table() may answer a name otherwise (a description read, dropped or
    // checked again, a file attached or detached), unique among the process's connections: what table()
    // gave for a name under one number it gives again while the number stays.
    quint64 tablesEpoch() const { return tablesEpoch_; }
    // The description of a file's table read by any connection of this process at the file's present
    // schema version (see table()); kept for the others once read.
    struct SharedKey;
    static std::optional<TableInfo> sharedTable(const SharedKey& key);
    static void keepSharedTable(const SharedKey& key, const TableInfo& info);
    // Names of the tables of a schema (without the layer's own metadata table).
    QStringList tableNames(const QString& schema);
    // The name of a schema's table as the schema spells it, matched without regard to width or case; empty
    // when there is none.
    QString tableNamed(const QString& schema, const QString& table);
    // Forgets every table description (a statement changed a table's columns or indexes).
    void forgetFields();

    static int busyTimeoutMs;
    // The clock (milliseconds, steady) and the sleep of the busy wait; a test gives its own.
    using BusyClock = qint64 (*)();
    using BusySleep = void (*)(int ms);
    static void setBusyClock(BusyClock clock, BusySleep sleep);
    // The busy time of the open unit begun anew (a begin, a wait the clerk saw through), or spent (a try
    // that must not wait: the look after the time-out, a poll of the wait box).
    void freshBusyTime() { busySince_ = -1; }
    void spendBusyTime();
    // The busy time spent but for `ms` (a poll of the wait box that gives the readers a moment).
    void keepBusyTime(int ms);
    // The files the open transaction has written to (its commit waits for their readers).
    QStringList writtenFiles() const;

private:
    // The busy wait: every wait of one transaction or shared read (a begin, each file's claim, the
    // commit's wait for readers) takes from one busy time, counted on the clock (a lock call on a file
    // server takes a round trip of its own); outside them each statement has its own.
    static int busyWait(void* self, int count);
    qint64 busySince_ = -1; // when the open unit's first wait began, -1 before it
    void commitWaiting(Held& held);
    // The watch of a save or shared read that waits on the file server (platform/dao/server_wait.h): told
    // when the outermost transaction or shared read begins and ends, with the databases it may wait on
    // (the attached files, kept, made again when an attachment comes or goes).
    void watchBegin();
    void watchEnd();
    void watchFilesChanged();
    const QStringList& watchFiles();
    QStringList watchFiles_;
    bool watchFilesKnown_ = false;
    bool watched_ = false;
    // Every file of the open transaction lets go the pending byte its refused commit holds.
    void yieldPending();
    friend class Query;
    Connection() = default;
    void openConnection(const QString& uri);
    void endOfTransaction();
    void endRead();
    [[noreturn]] void fail(int code) const;
    // The error of the statement whose step failed last, as the layer reports it.
    DaoError stepError() const;
    void giveBack(sqlite3_stmt* stmt, bool cached, const QString& sql);
    void giveBackHeld(int slot, QByteArray&& texts);
    sqlite3_stmt* prepare(const QString& sql);
    void bindAll(Query& q, const Param* params, int count, qsizetype textChars = -1);
    // The run of a held statement with `count` parameters to bind (see queryHeld); a run of the kept
    // statements of query() when the held one is under way or too many are held (`fallback` set then, the
    // statement not bound).
    Query takeHeld(Held& held, const QString& sql, int count, bool& fallback);
    // takeHeld for all but a run of the held statement of the same text: a first run (the statement
    // prepared), another text (prepared anew), a run under way or too many held (the fallback).
    [[gnu::noinline]] Query takeHeldAnew(Held& held, const QString& sql, int count, bool& fallback);
    // The run of the held statement in `slot`, taken.
    inline Query runOfHeld(int slot, int count);
    // Whether `held` names a statement this connection holds (it was taken here, its slot still there).
    inline bool holdsSlotOf(const Held& held) const;
    bool reserveWrite(const QString& alias);
    struct Attachment {
        QString path;
        std::unique_ptr<LockFileEntry> lock;
        bool pendingDetach = false;
        bool readOnly = false;
        quint64 claimed = 0;  // the transaction (transactionSerial_) that holds its write lock
        QString reserveSql{}; // the empty write that takes the lock, once the file is known to take it
        Held reserveHeld{};   // its statement, held
        // The pragmas that take the file out of a commit it has nothing in and bring it back (see
        // UnchangedLeftOut), made at their first use, and their statements, held.
        QString leaveOutSql{}, rejoinSql{};
        Held leaveOutHeld{}, rejoinHeld{};
        // Kept between commands (keepBetweenCommands): the file's identity when attached, and whether it
        // is parked now (attached, no entry, no lock).
        bool kept = false, parked = false;
        quint64 device = 0, inode = 0;
    };
    // Detaches an attachment outside a transaction, or parks it when it is kept between commands and
    // SQLite holds no lock of its file.
    void detachOrPark(const QString& alias);
    void claimAttached(const QString& schema);
    // The write lock of an attached file as the share VFS's claim (kShareClaimWrite), waited for within the
    // busy time-out: false when the file is not the VFS's (SQLite's own write lock is taken then). Throws
    // 3262 past the time-out. The claims go at the end of the transaction (endVfsClaims).
    bool claimByVfs(const QString& alias);
    void endVfsClaims();
    bool claimedByVfs_ = false; // the open transaction holds a claim of the VFS
    // The open transaction holds the write lock of one of the connection's files.
    bool writesAnyFile() const;
    // The files the open transaction holds the write locks of: how many it changed (or cannot tell of),
    // and the attached ones it has changed nothing in.
    struct WriteStates {
        int changed = 0;
        QVarLengthArray<Attachment*, 4> unchanged;
    };
    WriteStates writeStates();
    // While one lives, the attached files given to it (unchanged in the open transaction) count not into
    // its commit: the commit of one changed file beside them needs no super-journal.
    class UnchangedLeftOut
    {
    public:
        UnchangedLeftOut(Connection& c, const QVarLengthArray<Attachment*, 4>& files);
        ~UnchangedLeftOut();
        UnchangedLeftOut(const UnchangedLeftOut&) = delete;
        UnchangedLeftOut& operator=(const UnchangedLeftOut&) = delete;

    private:
        Connection& conn_;
        QVarLengthArray<Attachment*, 4> left_;
    };
    QString aliasOf(const Attachment& a) const;
    // Whether the connection's database at `index`, named `name`, opens its journal with the first page a
    // transaction changes in it (not so in the mode without a journal).
    bool opensJournal(int index, const char* name);
    struct KnownJournal {
        const char* name = nullptr; // the database's name as SQLite keeps it when its mode was asked
        bool opens = false;
    };
    std::vector<KnownJournal> journals_; // by the databases' places; forgotten at every attach and detach
    void detachNow(const QString& alias);
    void removeWorkspaceFiles();

    sqlite3* db_ = nullptr;
    QString lastKey_;                               // the key keyUtf8 gave last
    QByteArray lastKeyUtf8_;                        // and its UTF-8
    QString workspaceMain_;                         // the workspace's own main file, removed at close
    std::unique_ptr<LockFileEntry> workspaceOwner_; // live while this process uses workspaceMain_
    int depth_ = 0;
    bool lazyWrites_ = false;       // a workspace: databases join a transaction at their first use
    quint64 transactionSerial_ = 0; // counts the outermost transactions and shared reads begun
    int keeps_ = 0;
    int reading_ = 0;       // live ReadTogether objects
    bool readOpen_ = false; // their read transaction is open
    std::map<QString, Attachment> attached_;
    // Table descriptions by schema name (the main schema) or file, and table. Those of attached files are
    // checked against the file's version once per attachment, and come from the process's shared
    // descriptions (sharedTable) when another connection read them at that version: opening a file again,
    // on this connection or a later one, costs one schema-version read instead of the column and index
    // lists.
    QHash<QString, TableInfo> fieldCache_;
    QSet<QString> verifiedTables_;
    // The descriptions table() gave last, by the names they were asked for, while the descriptions and
    // the attachments stay as they were (a save of a job asks for each of its tables on every row). Room
    // for more tables than one job's read or save reaches (its index, customer, vehicle and inspection
    // rows and the work and parts lines' four tables each): a read that asks for more tables than there is
    // room for, in turn, would find none of them here.
    struct Recent {
        QString schema, table;
        const TableInfo* info = nullptr;
    };
    Recent recentTables_[16];
    int nextRecent_ = 0;
    static quint64 newTablesEpoch();
    quint64 tablesEpoch_ = newTablesEpoch(); // see tablesEpoch(); a new one at every forgetRecentTables

    // The table names of each schema as last read, with the file and the schema version they were read at:
    // a schema whose version has moved on (a table made or dropped here or by another workstation) or a
    // file attached in its place is read again. A start asks the index file for its tables' names about
    // thirty times.
    struct KeptNames {
        QString path;
        int version = -1;
        QStringList names;
        QHash<QString, QString> byNorm; // each name by its folded form
    };
    std::map<QString, KeptNames> keptNames_;
    const KeptNames& namesOf(const QString& schema);

    const TableInfo& remember(const QString& schema, const QString& table, const TableInfo& info);
    void forgetRecentTables();
    int schemaVersion(const QString& schema);
    QHash<SqlText, sqlite3_stmt*> idle_; // prepared statements not in use, by SQL text
    struct HeldStatement {
        QString sql;
        sqlite3_stmt* stmt = nullptr;
        QByteArray texts;   // the texts its bindings point into
        int parameters = 0; // of its text, asked once when it is prepared
        bool busy = false;
    };
    std::vector<HeldStatement> held_;
    quint64 heldOwner_ = 0; // unique among the process's connections
    // The outermost transaction's begin and commit (and those of a shared read), held: every save and
    // every read of a job runs them.
    Held beginHeld_, beginReadHeld_, commitHeld_, endUnchangedHeld_;
    void execOwn(Held& held, const QString& sql);
};

// Maps an SQLite result code and message to the DAO number.
DaoError daoErrorOf(int code, const QString& message);

// Checks the folder and file of a database that is to be opened: 3044 for a missing folder, 3024 for
// a missing file.
void requireExistingFile(const QString& path);

// "file:<path>?mode=rw" (or ro) with the path's reserved characters escaped.
QString sqliteUri(const QString& path, bool readOnly);

// Leftover workspace files of processes that ended without closing them (a crash), removed once no
// journal of a job database still names their super-journal. Other processes' live files stay.
void Workspace_RemoveLeftovers(const QString& folder);

} // namespace lm::dao
