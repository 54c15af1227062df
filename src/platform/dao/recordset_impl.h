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
        QVector<QVariant> values;
        bool deleted = false;
    };
    enum class EditMode { None, Adding, Editing };

    std::shared_ptr<Connection> conn;
    QString schema; // alias of the database on the connection
    QString table;  // empty for a read-only query
    bool open = false;
    bool updatable = false;
    QVector<detail::FieldInfo> fields;
    QVector<Row> rows;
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
    void reloadRow(Row& row);
};

} // namespace lm::dao
