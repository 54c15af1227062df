#include "platform/dao/recordset_impl.h"

namespace lm::dao
{

bool Recordset::findEach(const QString& column, const QVariantList& values, bool stand,
                         const EachReader& each)
{
    Impl& s = *d;
    if (s.table.isEmpty() || s.keysLoaded || s.fields.isEmpty() || !s.baseWhere.isEmpty() ||
        s.orderSql != QLatin1String(" ORDER BY rowid"))
        return false;
    const detail::FieldInfo& f = s.fields[s.requireOrdinal(column)];
    // The comparison of findFirst's "=": a column that leads an index as its index compares, other text
    // without regard to case.
    const bool text = f.type == ColumnType::Text || f.type == ColumnType::Memo;
    const bool asDeclared = f.indexed && !f.nocaseIndex;
    QString list;
    QVariantList params;
    params.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) {
        if (values[i].isNull())
            continue;
        list += (params.isEmpty() ? QStringLiteral("(") : QStringLiteral(",(")) + QString::number(i) +
                QStringLiteral(",?)");
        params << detail::toCriterion(values[i], f);
    }
    if (params.isEmpty())
        return true;
    // The values are a table of their own, each searched through the column's index. Where the column is
    // the table's unique key, compared as its index compares, a value matches one row at most, and the rows
    // come as the search finds them; else, of the rows one value matches, the one stored first comes first.
    const bool oneEach =
        s.keyColumns.size() == 1 && s.keyColumns.front() == f.name && (!text || f.nocaseIndex);
    const QString sql = QStringLiteral("SELECT k.column1, t.rowid, t.* FROM (VALUES ") + list +
                        QStringLiteral(") AS k JOIN ") + s.target() + QStringLiteral(" AS t ON t.") +
                        f.quoted + QStringLiteral(" = k.column2") +
                        (text && !asDeclared ? QStringLiteral(" COLLATE NOCASE") : QString()) +
                        (oneEach ? QString() : QStringLiteral(" ORDER BY k.column1, t.rowid"));
    Query q = s.conn->query(sql, params);
    const int columns = int(s.fields.size());
    std::vector<StoredCell> cells(static_cast<size_t>(columns));
    qint64 last = -1;
    while (q.next()) {
        const qint64 value = q.int64(0);
        if (value == last && !oneEach)
            continue; // a later row of the same value
        last = value;
        for (int c = 0; c < columns; ++c)
            cells[size_t(c)] = q.cell(c + 2);
        if (stand) {
            Impl::Row row{q.int64(1), {}, false, {}};
            row.values.resize(columns);
            for (int c = 0; c < columns; ++c)
                row.values[c] = q.value(c + 2);
            s.setRows({row});
            s.partial = true;
            s.pos = 0;
            s.edit = Impl::EditMode::None;
            s.noMatch = false;
        }
        each(int(value), cells.data());
    }
    q.finish();
    if (stand) {
        s.setRows({});
        s.pos = -1;
        s.partial = false;
    }
    return true;
}

} // namespace lm::dao
