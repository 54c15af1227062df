#pragma once
// Inner state of a Recordset, shared by the recordset and the database that opens it.

#include "platform/dao/dao.h"
#include "platform/dao/dao_connection.h"
#include "platform/dao/dao_values.h"

#include <QHash>
#include <QVarLengthArray>
#include <memory>
#include <optional>
#include <vector>

namespace lm::dao
{

class Connection;
class Query;

// The cells of one row in one block: a slot per column (its kind, and its number or the place and size of
// its bytes), then the bytes of its texts and blobs, as SQLite gave them.
namespace PackedCells
{
QByteArray pack(const Query& q, int columns);
// The value as Query::value gives it.
QVariant cell(const QByteArray& packed, int columns, int column);
QVector<QVariant> unpack(const QByteArray& packed, int columns);
} // namespace PackedCells

// One row of a set (Recordset::Impl::Row).
struct RecordsetRow {
    qint64 rowid = 0;
    QVector<QVariant> values; // as stored; empty until the row is read
    bool deleted = false;
    QVector<QVariant> keys{}; // the key columns as read, for a row found by its place only
    // A query's row as read, its cells packed (PackedCells) while `values` is empty: a caller that
    // asks for a few columns of every row decodes only those, and the row holds one block instead of a
    // value per column. Unpacked into `values` when the row is used whole.
    QByteArray packed{};
};

} // namespace lm::dao

// A set's rows move as blocks when their list grows (their members are Qt's own values).
Q_DECLARE_TYPEINFO(lm::dao::RecordsetRow, Q_RELOCATABLE_TYPE);

namespace lm::dao
{

struct Recordset::Impl {
    using Row = RecordsetRow;
    enum class EditMode { None, Adding, Editing };

    std::shared_ptr<Connection> conn;
    QString schema; // alias of the database on the connection
    QString table;  // empty for a read-only query
    bool open = false;
    bool updatable = false;
    QVector<detail::FieldInfo> fields;
    QStringList keyColumns;       // a table's first unique key: an edit finds its row by these values as read
    QString selectList;           // the quoted column names, as a SELECT lists them
    QHash<QString, int> ordinals; // the columns by name and by folded name
    std::shared_ptr<detail::WriteTexts> texts; // the table's write statements, shared by its sets
    // The names a caller asked for, with their columns: a loop that asks for the same few names on every
    // row finds them by their text's address. The names are held, so no other text can take an address.
    mutable QVector<QPair<QString, int>> recentNames;
    mutable qsizetype nextRecentName = 0; // where the next name is looked for first

    // A table's set is its base query (bound WHERE, order). Nothing is read when it opens: a search asks
    // SQLite for the first matching row only, and the keys of all rows are read the first time the caller
    // moves through the set or asks for its size; values are read when a row is visited.
    QString baseWhere; // " WHERE ..." or ""
    QVariantList baseParams;
    QString orderSql; // " ORDER BY ..."
    bool keysLoaded = false;
    bool partial = false; // rows holds only the row a search found; its place in the set is not known yet

    mutable QVector<Row> rows;
    // Rows not deleted, kept as rows change so that the end and start tests need no count of the rows: a
    // loop that tests them on every row stays linear in the set's size.
    mutable int liveRows = 0;
    void setRows(QVector<Row> fresh);
    void appendRow(Row row);
    void markDeleted(int index) const;
    // A deleted row stays the current one until the next move, so BOF and EOF keep their state until then.
    bool onDeletedCurrent() const { return pos >= 0 && pos < rows.size() && rows[pos].deleted; }
    int pos = -1; // -1 before the first row, rows.size() after the last
    bool noMatch = false;
    EditMode edit = EditMode::None;
    QVector<QVariant> buffer; // values set during an edit, already in their stored form
    QVector<bool> dirty;
    std::vector<BoundCell> cells; // values set as cells during an edit (setCell)
    QVector<int> cellOf;          // by column: its place in `cells`, -1 when set by value or not set
    void startEdit(EditMode mode);

    // A deny-write set outside a transaction holds the write locks from its opening until its first
    // stored change, and again from the next edit, so that no other user writes meanwhile.
    bool denyWrite = false;
    std::optional<Transaction> hold;
    void holdWriteLock();
    void releaseWriteLock();
    // The connection for a statement of the set: inside a workspace transaction the set's database
    // joins it first (Connection::claimForWrite), also for a set opened before the transaction.
    Connection& use() const
    {
        conn->claimForWrite(schema);
        return *conn;
    }

    // The stored value of a row's column, from its packed cells when it was not unpacked.
    QVariant storedAt(int index, int ordinal) const;
    // The stored value of the current row's column (the checks of current()), unpacking nothing.
    QVariant currentStoredAt(int ordinal);

    int ordinalOf(const QString& column) const;
    int requireOrdinal(const QString& column) const;
    void requireField(int ordinal) const;
    void requireWritable() const;
    void ensureKeys();
    // The next live row from `from` in `direction` (+1/-1); out of range when there is none.
    int step(int from, int direction) const;
    const Row& current();
    bool find(const Criteria& criteria, int from);
    // The search of a table's set; with `take`, the found row's columns go to it and the row's values
    // are read again when asked for.
    // With `columns`, the cells `take` gets are those of its list.
    bool findFirstInTable(const Criteria& criteria, const CellReader* take = nullptr, bool placeOnly = false,
                          const TakenColumns* columns = nullptr);
    // The run of findFirstInTable's search for a criteria of one column "=" a value on a set without a
    // base query, by the table's held statement (detail::WriteTexts::KeySearch); nullopt for any
    // other criteria. `bound` keeps the value bound for the run.
    std::optional<Query> keySearch(const Criteria& criteria, QVariant& bound,
                                   const TakenColumns* columns = nullptr);
    // The SELECT of the first row by `where` with the columns of `list` (a SELECT list) after its rowid;
    // `oneAtMost`: `where` finds one row at most, which needs neither an order nor a limit.
    QString firstRowText(const QString& list, const QString& where, bool oneAtMost = false) const;
    // The key columns' positions, and the SELECT list of rowid and the keys (for a search of a place).
    QVector<int> keyOrdinals() const;
    // Reads the values of the row at `index` and of the unread rows after it.
    void load(int index) const;
    QString columnList() const;
    // " AND <key> IS ?..." of the row as read, so that a write never reaches a row that took its place.
    QString rowMatch(const Row& row, QVariantList& params) const;
    // "schema"."table", quoted once.
    const QString& target() const;
    mutable QString quotedTarget;
    // The INSERT (or UPDATE ... WHERE rowid = ? and the row's match) of the columns marked in `written`.
    QString writeText(const QByteArray& written, bool insert) const;

    // " WHERE ..." of a criteria over the set's columns, with its bound values ("" when empty).
    QString whereSql(const Criteria& where, QVariantList& params) const;
    // "SELECT rowid[, columns] FROM target" + where + order (+ " LIMIT 1" for the first row only), kept
    // with the table's texts; with `keysOnly` the columns are the table's key columns. With `oneAtMost`
    // (`where` finds one row at most: detail::equalsFindsOneAtMost) the row found is the first as it is,
    // without the order and the limit, whose steps the engine would run for nothing.
    QString selectText(bool values, const QString& where, bool firstOnly, bool keysOnly = false,
                       bool oneAtMost = false) const;
    // The current row's place checked (a row, not deleted) without reading its values when its key is at
    // hand.
    Row& currentPlace();
};

// Room for the UTF-8 of the texts a write binds one by one: blocks that stay where they are until the
// room is used again, so that every text bound stays put until the statement runs, without knowing
// beforehand how many there are.
class TextBlocks
{
public:
    // Room for `bytes` bytes from where the last text ended; `end` below says where this one ends.
    char* take(qsizetype bytes)
    {
        if (block_ < blocks_.size() && blocks_[block_].size - used_ >= bytes)
            return blocks_[block_].data.get() + used_;
        return takeNew(bytes);
    }
    void end(char* at) { used_ = qsizetype(at - blocks_[block_].data.get()); }
    void clear()
    {
        block_ = 0;
        used_ = 0;
    }

private:
    char* takeNew(qsizetype bytes); // the room in a block after the present one
    struct Block {
        std::unique_ptr<char[]> data;
        qsizetype size = 0;
    };
    std::vector<Block> blocks_;
    size_t block_ = 0;
    qsizetype used_ = 0;
};

// A list's members bound into a taken statement: the record and the plan they were bound by.
struct RowCells::BoundList {
    const void* record = nullptr;
    const MemberPlan* plan = nullptr;
};

// The statement of a row's write taken before the row's cells are set (RowCells::Writer::save), with the
// parameter of each column in it: RowCells::bindMembers binds each member straight into it.
struct RowCells::Binding {
    sqlite3_stmt* stmt = nullptr;
    const int* parameter = nullptr; // by column position: its parameter, 0 when the text has none
    TextBlocks* texts = nullptr;
    // The statement's plans of the lists bound into it.
    std::vector<std::unique_ptr<MemberPlan>>* plans = nullptr;
    // The lists bound into it by this write, in order: a write that turns out to need another statement
    // makes their members' cells from them (Writer::cellsOfBoundLists).
    std::vector<BoundList>* bound = nullptr;
};

// What RowCells::bindMembers does with one step of a list while a binding is on, worked out once for the
// steps and the statement's parameters (MemberPlan); over a row found, how it compares the step's member
// with the row's column (no parameters: no step is CellOnly).
struct RowCells::MemberBinding {
    // What it does: left to the caller (kind Other, or a column the row lacks); set as its column's cell
    // only (the statement lacks the column); else set and bound at the column's parameter as its kind
    // (a whole number checked against the column's range where its member's type has values beyond it).
    enum Op : unsigned char {
        Left,
        CellOnly,
        Text,
        Single,
        Date,
        Byte,
        Int16,
        Int32,
        ByteChecked,
        Int16Checked,
        Int32Checked
    };
    Op op = Left;
    int step = 0;      // its index among the steps
    int at = 0;        // the column
    int parameter = 0; // the column's parameter in the statement
    int limit = 0;     // Text: the most characters the column holds (0: any)
    std::ptrdiff_t offset = 0;
};

// A list's steps as bindMembers binds them into one statement: a row's binding is one loop over these
// small steps, without each column's checks and parameter looked up again for every row. Kept with the
// statement's text (its parameters), and made again when the text is; a comparison's plan, which has no
// parameters, with the writer's cells (RowCells::comparePlans_).
struct RowCells::MemberPlan {
    QVector<MemberCell> steps; // held, so that while it is kept their address names these steps
    // The steps left to the caller first, in their order, then the others by what they do, so that a
    // row's loop takes the same branch run after run (`byOp`); in the steps' order instead where two of
    // them set one column, as the later one must win.
    std::vector<MemberBinding> run;
    int leftSteps = 0; // the steps of kind Left at the run's start
    bool byOp = false;
};

// The statements of Database::writeByKey for one table under one alias, made from the table's
// description as a set makes them (so both write a row alike), and the cells of the row being written.
struct RowCells::Writer {
    Recordset::Impl shape; // the table as a set sees it; no connection: only its texts are made from it
    RowCells cells;
    bool busy = false; // a call is writing through it
    // The searches of the row by one column: [0] its place (rowid and first unique key), [1] the row whole
    // (rowid, then every column in the table's order).
    QString searchColumn, search[2];
    int keyOrdinal = -1;
    QVector<int> keyOrdinals; // the positions of the first unique key's columns
    // A write's columns (one byte each, 1 set) and text.
    struct Kept {
        QByteArray written; // 1 for each column the text writes
        QString text;
        std::vector<int> parameter; // by column position: its parameter in the text, 0 for none
        int columns = 0;            // the columns it writes; the row's match follows their parameters
        Connection::Held held;      // its statement, held on the connection last written on
        // the lists bound into it as their members are set (bindMembers); each plan stays where it is
        // while kept, as the lists bound by a write name it
        std::vector<std::unique_ptr<MemberPlan>> plans;
        // Whether the text writes the columns the cells set, no more and no fewer.
        bool writes(const std::vector<unsigned char>& set) const;
        // Made for the columns the cells set.
        void make(const Recordset::Impl& shape, const std::vector<unsigned char>& set, bool insert);
    };
    // The rewrites of the sets of columns written last, the latest first: a table's saves change the same
    // few columns again and again (a step done, a date set), each set by a statement of its own.
    std::vector<Kept> rewrites;
    Kept addition;
    TextBlocks texts; // the texts and dates bound as the members are set (RowCells::Binding)
    // The lists a write bound (RowCells::Binding::bound), kept with their room from write to write.
    std::vector<BoundList> boundLists;
    // The cells of the members the lists of boundLists bound, for a write by another statement: each column
    // still marked as bound gets its cell from the last list that bound it.
    void cellsOfBoundLists();
    // The removal of the first row whose column `removalColumn` holds the key, searched and removed by
    // one statement (Database::removeByKey).
    QString removal, removalColumn;
    int removalOrdinal = -1; // that column's place
    // The found row's key columns that hold a text, as their stored bytes (keyIsText: 1), bound back as
    // they were read by the match of the row's write (matchParams), without a text made of them.
    std::vector<QByteArray> keyTexts;
    std::vector<unsigned char> keyIsText;
    // The row a call found (its rowid and first unique key, or without a key its values), kept with its
    // room for the next call.
    Recordset::Impl::Row found;
    // The statements of the searches ([0] the place, [1] the row whole) and of the removal, held on the
    // connection last written on.
    Connection::Held searchHeld[2], removalHeld;

    // The names it was last taken by on a connection (alias, table), under that connection's tables
    // epoch (Connection::tablesEpoch): while the epoch stays, the same names find it again without the
    // table's description being looked up.
    quint64 takenEpoch = 0;
    QString takenAlias, takenTable;

    static std::unique_ptr<Writer> make(const Connection::TableInfo& info, const QString& alias);
    bool describes(const Connection::TableInfo& info, const QString& alias) const;
    // Whether it was last taken by these names under this epoch.
    bool takenBy(quint64 epoch, const QString& alias, const QString& table) const;
    // takenBy for names given by the very texts it was taken by (their characters where they were).
    bool takenByTexts(quint64 epoch, const QString& alias, const QString& table) const;
    const QString& searchText(const QString& keyColumn, bool whole);
    // The kept rewrite of the columns the cells set: the one that writes them, else one made for them
    // in place of the one used longest ago.
    Kept& rewriteOfSet();

    // The search of the row whose `keyColumn` holds `key`: its rowid, and its first unique key as read
    // into row.keys (or, without a key, the whole row into row.values). False when there is none. With
    // `standing`, the row is searched whole and `standing` is left on it, its columns after the rowid
    // (Query::cell(1 + position)) until it is finished, and its match is not read (readMatch reads it
    // from `standing` when the row is to be written).
    bool find(Connection& c, const QString& keyColumn, const QVariant& key, Recordset::Impl::Row& row,
              Query* standing = nullptr);
    // The found row's match (rowMatch) read from the search `q` standing on it: a search of the row whole
    // (`whole`) or of its place.
    void readMatch(const Query& q, Recordset::Impl::Row& row, bool whole);
    // The values that match a found row as read: its first unique key, or without a key the whole row
    // (put in `whole`), in the order of rowMatch's text.
    const QVariantList& rowMatch(const Recordset::Impl::Row& row, QVariantList& whole) const;
    // The parameters of a write or removal of the found row: its rowid, then its match (rowMatch), a
    // text key as the bytes read; `textChars` grows by the characters of the texts among them.
    void matchParams(const QVariant& rowid, const Recordset::Impl::Row& row, QVariantList& whole,
                     QVarLengthArray<Connection::Param, 8>& params, qsizetype& textChars) const;

    // Database::removeByKey on a connection.
    static bool remove(Connection& c, const QString& alias, const QString& table, const QString& keyColumn,
                       const QVariant& key);
    // Database::writeByKey on a connection: the database's alias and a table with a unique key.
    static bool save(Connection& c, const QString& alias, const QString& table, const QString& keyColumn,
                     const QVariant& key, const std::function<void(RowCells&)>& fill,
                     const std::function<void(RowCells&)>& adding);
};

} // namespace lm::dao
