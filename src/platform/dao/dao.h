#pragma once
// A small DAO-like layer over SQLite (QtSql, QSQLITE): a workspace with one connection to which the
// job databases are attached under fixed aliases (so one transaction spans several files), databases
// of their own for masters, dynaset-like recordsets, and transactions as guard objects.
//
// Opening never creates a file: a missing database is error 3024 (3044 for a missing folder). While a
// database is open this computer's entry stands in its lock file "<name>.ldb". Every value reaches SQL
// as a bound parameter; identifiers (tables, columns, aliases) come from the program, never from input.

#include "platform/dao/dao_error.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <vector>

struct sqlite3_stmt;

namespace lm::dao
{

// Column types as the job tables declare them; each maps to one SQLite declared type.
enum class ColumnType { Text, Memo, Boolean, Byte, Integer, Long, Single, Double, Currency, Date };

// An SQL identifier (table or column name) in double quotes with its inner quotes doubled: the one form
// in which statements built from names refer to a table or column.
QString quoteIdent(const QString& identifier);

// Recordset options (the DAO values).
enum RecordsetOption : int { dbDenyWrite = 1, dbReadOnly = 4 };

// One test of a criterion; a Criteria is the AND of its tests. Values are always bound.
struct Condition {
    QString column;
    QVariant value;
    QString op = QStringLiteral("="); // "=", "<>", "<", "<=", ">", ">=", "LIKE" (see likePattern)
};
using Criteria = QVector<Condition>;

// One column of a row as the engine holds it while it stands on the row: nothing is copied, and the
// bytes of a text or blob are valid only during the call the cell is handed to.
struct StoredCell {
    enum Kind : unsigned char { Null, Whole, Real, Text, Blob };
    Kind kind = Null;
    qint64 whole = 0;
    double real = 0;
    const char* bytes = nullptr;
    int size = 0;
    // The value as a row keeps it: Null, qint64, double, QString (from UTF-8) or QByteArray.
    QVariant value() const;
};
// Takes the columns of one row, in the set's column order.
using CellReader = std::function<void(const StoredCell* cells, int count)>;

// One value a writer hands over for a column, already in the form the column stores: a whole number, a
// real, a text (held by the cell and encoded to UTF-8 once, when it is bound) or a short text of ASCII
// characters made by the writer itself (a date as "yyyy-MM-dd HH:mm:ss", a row of digits). See
// Recordset::setCell.
struct BoundCell {
    // TextAt: the text of a record's member, read where it stands (RowCells::bindMembers): the record
    // outlives the write it is bound for, so no copy of the text is taken.
    enum Kind : unsigned char { Whole, Real, Text, Ascii, TextAt };
    Kind kind = Whole;
    qint64 whole = 0;
    double real = 0;
    QString text;
    const QString* textAt = nullptr;
    char ascii[48] = {};
    int asciiSize = 0; // at most sizeof ascii
    // The value as a row keeps it (qint64, double or QString).
    QVariant value() const;
};

// A Jet wildcard pattern ("*" any text, "?" one character) as the pattern of a "LIKE" condition;
// "%", "_" and the backslash in the text match themselves (the layer's LIKE escapes them with a backslash).
QString likePattern(const QString& jetPattern);

// Names compare as Jet compared them: without regard to character width or letter case.
QString normalizedName(const QString& name);

// The date that stands for "no date": 1899-12-30 00:00:00 (OLE serial 0).
QDateTime zeroDate();

class Connection;
class Database;
namespace detail
{
struct FieldInfo;
}

// Rolls back unless committed. Nested guards on one connection are savepoints; only the outermost
// commit writes. Guards end in reverse order of their beginning.
class Transaction
{
public:
    Transaction(Transaction&& other) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    Transaction(const Transaction&) = delete;
    ~Transaction();
    void commit();
    void rollback();
    bool active() const { return active_; }

private:
    friend class Connection;
    Transaction(std::shared_ptr<Connection> conn, int depth) : conn_(std::move(conn)), depth_(depth) {}
    std::shared_ptr<Connection> conn_;
    int depth_ = 0;
    bool active_ = true;
};

// Dynaset-like set of rows of one table (updatable) or of a query (read-only). A table's set reads what
// the caller searches or visits (a search reads the first matching row through the table's indexes);
// a query's rows are read when it opens. Values are converted when they are read. Edits go back to the
// table row by row, as in a dynaset, each to the row as it was read: a row that another user changed
// or deleted meanwhile fails with 3197. A deny-write set (dbDenyWrite) outside a transaction holds the
// write locks of its connection while open, so no other user writes meanwhile; each stored change is
// committed at once.
class Recordset
{
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;

    bool isOpen() const;
    void close();

    int recordCount() const;
    bool bof() const;
    bool eof() const;
    // moveFirst fails on an empty set ("no current record"), as a single move must; a walk over every row
    // starts with rewind, which leaves an empty set at its end.
    void moveFirst();
    void rewind();
    void moveLast();
    void moveNext();
    void movePrevious();

    // Moves to the first row that matches; noMatch() tells whether one was found (the current row
    // stays where it was when none matched). Text compares as text, numbers as numbers.
    bool findFirst(const Criteria& criteria);
    bool findFirst(const QString& column, const QVariant& value);
    bool findNext(const Criteria& criteria);
    // findFirst for a reader that converts the values itself: the first matching row's columns go to
    // `take` straight from the engine (Taken), and the set keeps only the row's place, reading its values
    // again when they are asked for. A set that cannot search its table that way (a query, or one whose
    // keys are read) moves as findFirst does and answers Found without calling `take`.
    enum class Take { NoMatch, Taken, Found };
    Take findFirstTaking(const Criteria& criteria, const CellReader& take);
    // The columns of a row that findFirstTaking hands over, for a reader that needs only some of a wide
    // row: a SELECT list over the table's columns (names or expressions of them), made by `make` from the
    // set's columns once for each description of the table and kept under `name` with the table's
    // statements. A column the engine does not hand over is one it does not take from the row: a list
    // that leaves out what the reader never uses is work the engine saves on every row.
    struct TakenColumns {
        QString name;
        std::function<QString(const QVector<detail::FieldInfo>& fields)> make;
    };
    // findFirstTaking with the cells of `columns`, in its list's order.
    Take findFirstTaking(const Criteria& criteria, const TakenColumns& columns, const CellReader& take);
    // findFirst for a writer: of the first matching row only its place and its key are read (its other
    // values are read when they are asked for), so that a row written whole is not read whole first. A
    // set that cannot search its table that way moves as findFirst does.
    bool findFirstPlace(const Criteria& criteria);
    // findFirst for several values of one column at once, by one statement: for each value i, in their
    // order, the row findFirst(column, values[i]) would find (of several, the one stored first) is handed
    // to `each(i, cells)`, its columns as the engine holds them (as findFirstTaking hands them), while the
    // set stands on it when `stand` is set (its values read as findFirst reads them; else the set has no
    // current row); a value no row holds, and a Null, is not handed over. Only a table's set opened
    // without criteria or order (in the order stored), not yet moved, searches so: false for another,
    // nothing handed over.
    using EachReader = std::function<void(int value, const StoredCell* cells)>;
    bool findEach(const QString& column, const QVariantList& values, bool stand, const EachReader& each);
    // findEach for texts given as QString::toUtf8 gives them (keys worked out once for the searches of
    // several tables): as findEach with the values QString::fromUtf8(texts[i]), a null one a Null.
    bool findEachUtf8(const QString& column, const QList<QByteArray>& texts, bool stand,
                      const EachReader& each);
    bool noMatch() const;

    int fieldCount() const;
    const QString& fieldName(int ordinal) const;
    ColumnType fieldType(int ordinal) const;
    int fieldSize(int ordinal) const;           // Text: maximum characters; 0 when unlimited
    int ordinalOf(const QString& column) const; // -1 when there is no such column

    // Values of the current row (or of the edit buffer while editing), converted to the column's
    // type: QString, int, qint64, double, bool, QDateTime; a Null column is a null QVariant.
    QVariant value(const QString& column) const;
    QVariant value(int ordinal) const;
    // The values of the current row as they are stored (Null, qint64, double, QString), for a reader of
    // every column that converts them itself (detail::readsAsStored tells which it may take as they are);
    // valid until the set moves or changes. Throws as value() does; not during an edit.
    const QVector<QVariant>& currentStored() const;
    // The set's columns. Sets of one table on one connection share the list while its description
    // holds: a reader may keep a copy to know the same columns again by the list's address.
    const QVector<detail::FieldInfo>& fieldInfos() const;
    void setValue(const QString& column, const QVariant& v);
    void setValue(int ordinal, const QVariant& v);
    // setValue for a writer that gives the value in the column's stored form itself (a whole number for
    // an integer column in its range, a real for a real column, a text for a text column, a date's text
    // for a date column): bound as it is, without a conversion. A text longer than its column throws as
    // setValue does.
    void setCell(int ordinal, BoundCell&& cell);

    void addNew();
    void edit();
    void update(); // writes the added or edited row
    void cancelUpdate();
    void remove(); // deletes the current row; the position stays on it until a move
    bool isEditing() const;

    struct Impl; // inner state (recordset_impl.h)

private:
    friend class Database;
    std::unique_ptr<Impl> d;
};

// A member of a record that a writer binds into a row's cell as it is (RowCells::bindMembers): its kind,
// its place in the record, the column it goes to, and what the column takes of it: a whole number in
// [low, high], a text of `high` characters at most (0: any length).
struct MemberCell {
    enum Kind : unsigned char { Other, Text, Byte, Int16, Int32, Single, Date };
    Kind kind = Other;
    int at = -1;               // the column's position
    std::ptrdiff_t offset = 0; // bytes from the record's start
    qint64 low = 0, high = 0;
};

// The columns a writer sets on one row that Database::writeByKey stores: by position, each as a cell in
// its stored form (as Recordset::setCell takes it) or as a value converted for its column (as
// Recordset::setValue converts it). A column not set keeps what is stored (a new row: its default).
class RowCells
{
public:
    int fieldCount() const;
    const QString& fieldName(int ordinal) const;
    int ordinalOf(const QString& column) const; // -1 when there is no such column
    // The table's columns; the list is the one the table's sets share (see Recordset::fieldInfos).
    const QVector<detail::FieldInfo>& fieldInfos() const { return *fields_; }
    void setCell(int ordinal, BoundCell&& cell);
    // setCell for a writer that writes the cell in place: `bind(cell)` fills the column's cell and says
    // whether it did; false leaves the column as it was. A text longer than its column throws.
    template <class Bind> bool bindCell(int ordinal, Bind&& bind)
    {
        if (ordinal < 0 || size_t(ordinal) >= set_.size())
            requireField(ordinal);
        BoundCell& cell = cells_[size_t(ordinal)];
        if (!bind(cell))
            return false;
        if (cell.kind == BoundCell::Text) {
            requireFits(ordinal);
            textChars_ += cell.text.size();
        }
        if (held_)
            setOverFound(ordinal, 1);
        else
            mark(size_t(ordinal), 1);
        return true;
    }
    void setValue(int ordinal, const QVariant& v);
    void setValue(const QString& column, const QVariant& v);
    bool isSet(int ordinal) const { return set_[size_t(ordinal)] != 0; }
    // Binds the member of `record` each of the steps names into its column's cell as it is: a
    // text as the member itself (TextAt: `record` stays as it is until the row is written), a number as a
    // whole number or a real, a date as its stored text (an invalid one as the zero date). A step of kind
    // Other, or whose column is not there, or whose value its column does not take as it is (a text longer
    // than it holds, a number outside its range, a real that is not finite, a date outside the years
    // dateChars writes) leaves its column as it was: the steps' indices go to `left` (room for every step),
    // in order. The number of steps left. Over a row found by a write that compares with it, a member whose
    // column holds it already leaves the column unset (it keeps what it holds).
    // The steps are held by the caller for many rows (a list's steps for a table): a write whose statement
    // is taken before its cells are set binds them by a plan it keeps for them.
    int bindMembers(const void* record, const QVector<MemberCell>& steps, int* left);

    struct Writer; // the kept statements of a table (recordset_impl.h)

private:
    friend struct Writer;
    friend class Connection; // binds the cells set straight into a statement (Connection::execHeldRow)
    RowCells();
    ~RowCells();
    RowCells(const RowCells&) = delete;
    RowCells& operator=(const RowCells&) = delete;
    void requireField(int ordinal) const;
    void requireFits(int ordinal) const; // the text cell of the column fits it
    struct MemberBinding;
    struct MemberPlan;
    struct BoundList;
    // The plan of the steps among `plans`, made and kept there when none is: with the parameter of each
    // column of the statement the steps are bound into, or none for a comparison. A plan named by a list
    // of `bound` is not the one that makes room.
    const MemberPlan& planOf(std::vector<std::unique_ptr<MemberPlan>>& plans,
                             const QVector<MemberCell>& steps, const int* parameter,
                             const std::vector<BoundList>* bound) const;
    // bindMembers over a row found (held_), by the plan of the steps kept for comparisons: a member whose
    // column holds it is not set.
    int compareMembers(const void* record, const MemberPlan& plan, int* left);
    // bindMembers while a binding is on, by the binding's plan of the steps.
    int bindPlanned(const void* record, const MemberPlan& plan, int* left);
    // bindMembers without a binding: each member set as its column's cell, each column checked as it comes.
    int bindMembersOnce(const void* record, const MemberCell* steps, int count, int* left);
    // The column `ordinal` just set as `how` (1 its cell, 2 its value) over a row found (held_): set where
    // the row's column holds something else, else left unset (it keeps what it holds), whatever was set
    // for it before.
    void setOverFound(int ordinal, unsigned char how);
    const QVector<detail::FieldInfo>* fields_ = nullptr; // the writer's copy of the table's list
    const QHash<QString, int>* ordinals_ = nullptr;
    std::vector<BoundCell> cells_; // by position: the cells set
    QVector<QVariant> values_;     // by position: the values set, in their stored form
    // by position: 0 not set, 1 a cell, 2 a value, 3 a member bound into the write's statement already
    // (its cell is made only for a write that turns out to need another statement)
    std::vector<unsigned char> set_;
    qsizetype textChars_ = 0; // at least the characters of the texts set (a text set again counts twice)
    // A write whose statement is taken before its cells are set (Writer::save): bindMembers binds each
    // member straight into it. Null otherwise.
    struct Binding;
    Binding* binding_ = nullptr;
    // A write over a row found (Writer::save): the search that stands on it, whose column 1 + i is the
    // row's column i, read where SQLite holds it as each column set is compared with it (bindMembers for
    // its members, setOverFound for a cell or value): a column that holds what is set for it already is
    // left unset, so that the columns set are the ones the write changes. Null otherwise.
    sqlite3_stmt* held_ = nullptr;
    // The plans of the lists compared with a row found (compareMembers): one loop over steps sorted by
    // what they do, so that each kind's compare runs in turn and a row's loop takes the same branches.
    std::vector<std::unique_ptr<MemberPlan>> comparePlans_;
    const int* parameter_ = nullptr; // the binding's parameter of each column (0: none)
    // While a binding is on: the columns set as cells or values but not bound yet (a column set again may
    // be there twice).
    std::vector<int> pending_;
    // Marks column `o` set as `how` (set_).
    void mark(size_t o, unsigned char how)
    {
        if (parameter_ && how != 3)
            pending_.push_back(int(o));
        set_[o] = how;
    }
};

// Creates a new, empty database file (rollback journal, with its metadata table). Only the schema
// creates databases. Throws 3044 for a missing folder, 3204 when the file exists.
void createDatabaseFile(const QString& path);

// One open database: attached to a workspace under an alias, or on a connection of its own.
class Database
{
    struct Impl;

public:
    // A database on a connection of its own (masters). Throws DaoError.
    static std::shared_ptr<Database> open(const QString& path, bool readOnly = false);
    // open for a file that the program opens for every command (a master): closed with no transaction or
    // read open, its connection stays open between commands holding no lock of SQLite and no entry of the
    // lock file, so that between commands the folder is as free as if it were closed; opened again, it
    // takes its entry again and is used as it stands when the path still names the file it holds (device
    // and inode, asked of the file server by an open), else the file is opened anew. With `heldBy`, a
    // file that other computers hold is not opened: nullptr, and their names in it as LockHolders_Text
    // words them (read through the one open of the lock file that takes this computer's entry otherwise).
    static std::shared_ptr<Database> openKept(const QString& path, bool readOnly = false,
                                              QString* heldBy = nullptr);
    // Closes the connections kept by openKept between commands.
    static void closeKeptFiles();
    ~Database();

    QString path() const;
    QString alias() const;
    bool isOpen() const;
    // Detaches (or closes the own connection) and removes this computer's lock-file entry. Inside a
    // workspace transaction the detach waits for the transaction's end.
    void close();

    // A table as an updatable dynaset (or read-only with dbReadOnly), optionally narrowed by criteria
    // and ordered by columns ("列1, 列2 DESC" of the table's own column names).
    Recordset openRecordset(const QString& table, int options = 0, const Criteria& where = {},
                            const QString& orderBy = QString());
    // Attaches a further file to this database's own connection under `alias` (with this computer's
    // lock-file entry), e.g. to read two files' tables side by side.
    void attach(const QString& path, const QString& alias, bool readOnly);
    // The same, unless other computers hold the file: then nothing is attached and their names come back
    // as LockHolders_Text words them ("" when the file was attached). The check is the entry's own read
    // of the lock file.
    QString attachUnlessHeld(const QString& path, const QString& alias, bool readOnly);
    // Detaches a file attached so (its lock-file entry blanked), at once or at the end of the transaction
    // open then.
    void detach(const QString& alias);
    // A read-only query. Write table names in the SQL with qualified(); values as "?" placeholders.
    // With `typesFrom` the result columns of that table's names take its column types.
    Recordset openQuery(const QString& sql, const QVariantList& params = {},
                        const QString& typesFrom = QString());
    // A read-only query stepped once through one prepared statement: each row's columns go to `take` as
    // the engine holds them (`fields` types them as openQuery types its set's columns), and nothing of
    // the rows is kept.
    void eachRow(
        const QString& sql, const QVariantList& params, const QString& typesFrom,
        const std::function<void(const StoredCell* cells, const QVector<detail::FieldInfo>& fields)>& take);
    // eachRow for a reader that stops: the rows go to `take` while it returns true, and no row after the
    // first for which it returns false is read.
    void eachRowWhile(const QString& sql, const QVariantList& params,
                      const std::function<bool(const StoredCell* cells, int count)>& take);
    // The rows of a read-only query of whole numbers, stepped as their reader asks: next() gives the
    // first column of the next row while it holds a whole number, and false after the last row or at the
    // first row whose first column holds anything else (no row after it is read). The statement takes no
    // values and is held by the database for its text (prepared once per connection, nothing converted or
    // kept per row), for a count or a walk of numbers that a save or a read asks for every time. The
    // statement is given back when the object goes. Throws DaoError.
    class WholeRows
    {
    public:
        WholeRows(WholeRows&& other) noexcept;
        WholeRows& operator=(WholeRows&&) = delete;
        WholeRows(const WholeRows&) = delete;
        WholeRows& operator=(const WholeRows&) = delete;
        ~WholeRows();
        bool next(qint64& value);
        // The rest of the walk stepped while each row holds the next whole number from `first` on (first,
        // first + 1, ...): the first number no row holds in turn, the walk ended there (no row after the
        // one that breaks the run is read; next() gives false after it).
        qint64 runFrom(qint64 first);

    private:
        friend class Database;
        struct Walk; // what the database holds for one text (dao.cpp)
        WholeRows(Database::Impl* db, Walk* walk) : db_(db), walk_(walk) {}
        void end(); // gives the statement back
        Database::Impl* db_ = nullptr;
        Walk* walk_ = nullptr;
    };
    WholeRows wholeRows(const QString& sql);
    // Runs a statement; returns the number of rows it changed.
    int execute(const QString& sql, const QVariantList& params = {});
    // "alias"."table", for SQL text.
    QString qualified(const QString& table) const;
    // before + qualified(table) + after: the text of a statement a save or a read runs every time, kept
    // with the qualified names.
    QString qualifiedIn(const QString& before, const QString& table, const QString& after) const;

    bool hasTable(const QString& table) const;
    QStringList tableNames() const;
    // The description kept for the table in the database's metadata ("" when none).
    QString tableDescription(const QString& table) const;

    // Keeps a description for the table in the database's metadata.
    void setTableDescription(const QString& table, const QString& description);
    // The schema version kept in the database (0 for a new file).
    int schemaVersion() const;
    void setSchemaVersion(int version);

    // Stores one row of `table` whole, found by its `keyColumn` (a column of one of the table's unique
    // keys) holding `key`, through the key's index. `fill` sets the row's columns; of a found row only the
    // columns whose values differ from what it holds are rewritten, and a row that holds every value set
    // is not written at all (its file is neither changed nor synced); a row whose key another user
    // changed, or that was deleted, since the search fails with 3197. Else a new row is added with what
    // `adding` sets (before `fill`) and the key. The statements are made once per table and set of
    // columns, kept, and prepared once per connection. Outside a transaction the search and the write are
    // one. True when a row was added. Throws DaoError.
    bool writeByKey(const QString& table, const QString& keyColumn, const QVariant& key,
                    const std::function<void(RowCells&)>& fill,
                    const std::function<void(RowCells&)>& adding = {});

    // The row of `table` whose `keyColumn` holds the text `key`, read as openRecordset(table, dbReadOnly) and
    // findFirstTaking({{keyColumn, key}}, ...) on it read it: the found row's columns go to `take` with the
    // set they come from (standing on no row, as a set just opened), and Taken comes back; NoMatch when no
    // row holds the key. The set, the statement of its search and the room for the row's cells stay with
    // the database for the next read of the table by the same column (a job's accessors read one row of
    // each of its tables by the vehicle's key on every call): nothing is made again for the next row but
    // the key's bound text. A change of the table's description makes them again; a read of the same
    // table made inside `take` reads by a set of its own. A key column that holds no text reads as the
    // two calls read it. Throws DaoError as they do.
    Recordset::Take readByKey(const QString& table, const QString& keyColumn, const QString& key,
                              const std::function<void(const StoredCell* cells, const Recordset& set)>& take);

    // Removes the row of `table` whose `keyColumn` (as for writeByKey) holds `key`, searched as writeByKey
    // searches it (through the key's index) and removed by the same statement, after the write lock of
    // the table's database (so no other user's write comes between the search and the removal), kept as
    // writeByKey keeps its own. Outside a transaction the removal is one of its own. False when there is
    // no such row. Throws DaoError.
    bool removeByKey(const QString& table, const QString& keyColumn, const QVariant& key);

    // A transaction on this database's connection (the workspace's for an attached database).
    Transaction beginTrans();

private:
    friend class Workspace;
    friend class Connection;
    explicit Database(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

// The workspace: one SQLite connection holding the job databases attached under fixed aliases. Its
// transactions take the write lock of each attached database at the database's first use inside them
// (any statement, search or set of it), before anything of it is read, and a database attached inside a
// transaction takes it at once (unless read-only): the commit involves only the files the transaction
// used, one file commits through its own journal alone, several through a super-journal. A lock held by
// another user past the busy time-out is 3262, at that first use and at the commit alike (a commit that
// fails so rolls back).
class Workspace
{
public:
    // The workspace's own main file lies in `folder` (the shared database folder), one per process,
    // removed when the workspace ends; without a folder in the temporary folder (local files only).
    explicit Workspace(const QString& folder = QString());
    ~Workspace();
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // Attaches an existing database under `alias` (letters and digits). Works inside an open
    // transaction: the database joins it. Throws DaoError (3024, 3044, 3048, 3049, 3262 ...).
    std::shared_ptr<Database> openDatabase(const QString& path, const QString& alias, bool readOnly = false);
    // openDatabase for a file that the program opens for every command (a job database): closed with no
    // transaction or read open on the workspace, it stays attached between commands holding no lock of
    // SQLite and no entry of the lock file, so that between commands the folder is as free as if it were
    // closed; opened again under its alias, it takes its entry again and is used as it stands when the
    // path still names the file it holds (device and inode, asked of the file server by an open), else it
    // is attached anew. With `heldBy`, a file that other computers hold is not opened: nullptr, and their
    // names in it as LockHolders_Text words them (read through the one open of the lock file that takes
    // this computer's entry otherwise).
    std::shared_ptr<Database> openKeptDatabase(const QString& path, const QString& alias,
                                               QString* heldBy = nullptr);

    Transaction beginTrans();
    bool inTransaction() const;
    int attachedCount() const; // databases attached and not closed

    // While one lives, databases closed on this workspace stay attached with this computer's lock-file
    // entries, and opening one again under its alias takes it back at no cost: a walk that opens and
    // closes the same files for every record keeps them for the whole walk. They detach when the last one
    // ends (at the end of the transaction open then).
    class KeepAttached
    {
    public:
        explicit KeepAttached(Workspace& ws);
        ~KeepAttached();
        KeepAttached(const KeepAttached&) = delete;
        KeepAttached& operator=(const KeepAttached&) = delete;

    private:
        std::shared_ptr<Connection> conn_;
    };

    // While one lives, the workspace's reads outside a transaction share one read lock of each database
    // they touch, taken at the first read of it and let go when the last one ends: a walk that reads row
    // after row takes each file's lock and checks its journal once, not once per statement. Other users
    // may read meanwhile; their writes wait (within the busy time-out) until it ends, so it is held over
    // reads only, never over a question to the user. A transaction begun meanwhile ends the shared read
    // first; the reads after it take their locks one by one again. Databases closed meanwhile stay
    // attached until it ends, as under KeepAttached.
    class ReadTogether
    {
    public:
        explicit ReadTogether(Workspace& ws);
        ~ReadTogether();
        ReadTogether(const ReadTogether&) = delete;
        ReadTogether& operator=(const ReadTogether&) = delete;

    private:
        std::shared_ptr<Connection> conn_;
    };
    // Whether the reads share their locks now (a ReadTogether lives and no transaction ended it).
    bool readsTogether() const;
    // The transaction or shared read open now, by a number that no earlier one had; 0 when neither is
    // open. What was read under one stays as read while the number stays (other users cannot write
    // meanwhile), apart from this workspace's own writes.
    quint64 snapshot() const;

    // The busy time-out after which a lock held by another connection becomes error 3262.
    static void setBusyTimeoutMs(int ms);
    static int busyTimeoutMs();

private:
    std::shared_ptr<Database> databaseOf(const QString& path, const QString& alias);
    std::shared_ptr<Connection> conn_;
};

} // namespace lm::dao
