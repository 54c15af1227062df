#pragma once
// Inner state of a Recordset, shared by the recordset and the database that opens it.

#include "platform/dao/dao.h"
#include "platform/dao/dao_values.h"

#include <memory>

namespace lm::dao
{

class Connection;

struct Recordset::Impl {
    struct Row {
        qint64 rowid = 0;
        QVector<QVariant> values; // empty until the row is read
        bool deleted = false;
    };
    enum class EditMode { None, Adding, Editing };

    std::shared_ptr<Connection> conn;
    QString schema; // alias of the database on the connection
    QString table;  // empty for a read-only query
    bool open = false;
    bool updatable = false;
    QVector<detail::FieldInfo> fields;
    // A table's set keeps the keys of its rows and reads their values when they are visited, a few
    // rows at a time, like a dynaset; a query's set holds its rows from the start.
    mutable QVector<Row> rows;
    // A deleted row stays the current one until the next move, so BOF and EOF keep their state until then.
    bool onDeletedCurrent() const { return pos >= 0 && pos < rows.size() && rows[pos].deleted; }
    int pos = -1; // -1 before the first row, rows.size() after the last
    bool noMatch = false;
    EditMode edit = EditMode::None;
    QVector<QVariant> buffer;
    QVector<bool> dirty;

    int ordinalOf(const QString& column) const;
    int requireOrdinal(const QString& column) const;
    void requireField(int ordinal) const;
    void requireWritable() const;
    // The next live row from `from` in `direction` (+1/-1); out of range when there is none.
    int step(int from, int direction) const;
    const Row& current() const;
    bool find(const Criteria& criteria, int from);
    // Reads the values of the row at `index` and of the unread rows after it.
    void load(int index) const;
    void reloadRow(Row& row) const;

    // " WHERE ..." of a criteria over the set's columns, with its bound values ("" when empty).
    QString whereSql(const Criteria& where, QVariantList& params) const;
};

} // namespace lm::dao
