// Recordsets: the keys of a table's rows read when the set opens and their values when they are
// visited (a query's rows read at once); edits written back row by row through the table's rowid.

#include "platform/dao/dao_connection.h"
#include "platform/dao/recordset_impl.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QSqlRecord>

namespace lm::dao
{

using detail::FieldInfo;

namespace
{

[[noreturn]] void noCurrentRecord()
{
    throw DaoError(ErrNoCurrentRecord, QStringLiteral("カレント レコードがありません。"));
}

// SQL LIKE with the layer's escape character "\\", without regard to case.
bool likeMatches(const QString& text, const QString& pattern)
{
    QString rx;
    for (int i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\\') && i + 1 < pattern.size())
            rx += QRegularExpression::escape(QString(pattern[++i]));
        else if (c == QLatin1Char('%'))
            rx += QStringLiteral(".*");
        else if (c == QLatin1Char('_'))
            rx += QLatin1Char('.');
        else
            rx += QRegularExpression::escape(QString(c));
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(rx),
                              QRegularExpression::CaseInsensitiveOption |
                                  QRegularExpression::DotMatchesEverythingOption)
        .match(text)
        .hasMatch();
}

bool conditionHolds(const QVariant& value, const QString& op, const QVariant& wanted)
{
    if (op == QLatin1String("LIKE"))
        return !value.isNull() && likeMatches(value.toString(), wanted.toString());
    if (value.isNull() || wanted.isNull())
        return op == QLatin1String("=") ? value.isNull() && wanted.isNull()
                                        : op == QLatin1String("<>") && value.isNull() != wanted.isNull();
    const int c = detail::compareValues(value, wanted);
    if (op == QLatin1String("="))
        return c == 0;
    if (op == QLatin1String("<>"))
        return c != 0;
    if (op == QLatin1String("<"))
        return c < 0;
    if (op == QLatin1String("<="))
        return c <= 0;
    if (op == QLatin1String(">"))
        return c > 0;
    if (op == QLatin1String(">="))
        return c >= 0;
    throw DaoError(ErrSyntax, QStringLiteral("比較演算子 '%1' は使えません。").arg(op));
}

QString opOf(const Condition& c)
{
    static const QStringList allowed{QStringLiteral("="),   QStringLiteral("<>"), QStringLiteral("<"),
                                     QStringLiteral("<="),  QStringLiteral(">"),  QStringLiteral(">="),
                                     QStringLiteral("LIKE")};
    const QString op = c.op.trimmed().toUpper();
    if (!allowed.contains(op))
        throw DaoError(ErrSyntax, QStringLiteral("比較演算子 '%1' は使えません。").arg(c.op));
    return op;
}

} // namespace

int Recordset::Impl::ordinalOf(const QString& column) const
{
    const QString n = normalizedName(column);
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].norm == n)
            return i;
    return -1;
}

int Recordset::Impl::requireOrdinal(const QString& column) const
{
    const int i = ordinalOf(column);
    if (i < 0)
        throw DaoError(ErrItemNotFound,
                       QStringLiteral("列 '%1' はこのコレクションにありません。").arg(column));
    return i;
}

void Recordset::Impl::requireField(int ordinal) const
{
    if (ordinal < 0 || ordinal >= fields.size())
        throw DaoError(ErrItemNotFound,
                       QStringLiteral("列番号 %1 はこのコレクションにありません。").arg(ordinal));
}

int Recordset::Impl::step(int from, int direction) const
{
    int p = from + direction;
    while (p >= 0 && p < rows.size() && rows[p].deleted)
        p += direction;
    return p;
}

const Recordset::Impl::Row& Recordset::Impl::current() const
{
    if (pos < 0 || pos >= rows.size())
        noCurrentRecord();
    if (rows[pos].deleted)
        throw DaoError(ErrRecordDeleted, QStringLiteral("レコードは削除されています。"));
    load(pos);
    return rows[pos];
}

void Recordset::Impl::load(int index) const
{
    if (!rows[index].values.isEmpty() || fields.isEmpty())
        return;
    constexpr int kWindow = 64;
    QStringList cols{QStringLiteral("rowid")};
    for (const FieldInfo& f : fields)
        cols << detail::quoteIdent(f.name);
    QVariantList ids;
    QHash<qint64, int> at;
    for (int i = index; i < rows.size() && ids.size() < kWindow; ++i) {
        if (!rows[i].values.isEmpty() || rows[i].deleted)
            continue;
        at.insert(rows[i].rowid, i);
        ids << rows[i].rowid;
    }
    QStringList marks;
    for (int i = 0; i < ids.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery q = conn->exec(QStringLiteral("SELECT %1 FROM %2.%3 WHERE rowid IN (%4)")
                                 .arg(cols.join(QStringLiteral(", ")), detail::quoteIdent(schema),
                                      detail::quoteIdent(table), marks.join(QStringLiteral(", "))),
                             ids);
    while (q.next()) {
        Row& row = rows[at.value(q.value(0).toLongLong())];
        row.values.resize(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            row.values[i] = detail::fromStorage(q.value(i + 1), fields[i]);
    }
    q.finish();
    // A row that another user deleted meanwhile reads as deleted.
    for (int i = index; i < rows.size() && i < index + kWindow; ++i)
        if (rows[i].values.isEmpty() && at.contains(rows[i].rowid))
            rows[i].deleted = true;
    if (rows[index].deleted)
        throw DaoError(ErrRecordDeleted, QStringLiteral("レコードは削除されています。"));
}

QString Recordset::Impl::whereSql(const Criteria& where, QVariantList& params) const
{
    QStringList tests;
    for (const Condition& c : where) {
        const detail::FieldInfo& f = fields[requireOrdinal(c.column)];
        const QString op = opOf(c);
        const QString col = detail::quoteIdent(f.name);
        if (c.value.isNull() && (op == QLatin1String("=") || op == QLatin1String("<>"))) {
            tests << col + (op == QLatin1String("=") ? QStringLiteral(" IS NULL")
                                                     : QStringLiteral(" IS NOT NULL"));
            continue;
        }
        const bool text = f.type == ColumnType::Text || f.type == ColumnType::Memo;
        if (op == QLatin1String("LIKE"))
            tests << col + QStringLiteral(" LIKE ? ESCAPE '\\'");
        else
            tests << col + QLatin1Char(' ') + op + QStringLiteral(" ?") +
                         (text ? QStringLiteral(" COLLATE NOCASE") : QString());
        params << (op == QLatin1String("LIKE") ? c.value : detail::toCriterion(c.value, f));
    }
    return tests.isEmpty() ? QString() : QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND "));
}

void Recordset::Impl::requireWritable() const
{
    if (!updatable)
        throw DaoError(ErrReadOnly,
                       QStringLiteral("データベースまたはオブジェクトは読み取り専用なので更新できません。"));
}

void Recordset::Impl::reloadRow(Row& row) const
{
    QStringList cols;
    for (const FieldInfo& f : fields)
        cols << detail::quoteIdent(f.name);
    QSqlQuery q = conn->exec(
        QStringLiteral("SELECT %1 FROM %2.%3 WHERE rowid = ?")
            .arg(cols.join(QStringLiteral(", ")), detail::quoteIdent(schema), detail::quoteIdent(table)),
        {row.rowid});
    if (!q.next())
        return;
    row.values.resize(fields.size());
    for (int i = 0; i < fields.size(); ++i)
        row.values[i] = detail::fromStorage(q.value(i), fields[i]);
}

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

bool Recordset::isOpen() const
{
    return d && d->open;
}

void Recordset::close()
{
    d = std::make_unique<Impl>();
}

int Recordset::recordCount() const
{
    int n = 0;
    for (const auto& r : d->rows)
        n += r.deleted ? 0 : 1;
    return n;
}

bool Recordset::bof() const
{
    return d->pos < 0 || (recordCount() == 0 && !d->onDeletedCurrent());
}

bool Recordset::eof() const
{
    return d->pos >= d->rows.size() || (recordCount() == 0 && !d->onDeletedCurrent());
}

void Recordset::moveFirst()
{
    cancelUpdate();
    const int p = d->step(-1, +1);
    if (p >= d->rows.size())
        noCurrentRecord();
    d->pos = p;
}

void Recordset::moveLast()
{
    cancelUpdate();
    const int p = d->step(d->rows.size(), -1);
    if (p < 0)
        noCurrentRecord();
    d->pos = p;
}

void Recordset::moveNext()
{
    if (eof())
        noCurrentRecord();
    cancelUpdate();
    d->pos = d->step(d->pos, +1);
}

void Recordset::movePrevious()
{
    if (bof())
        noCurrentRecord();
    cancelUpdate();
    d->pos = d->step(d->pos, -1);
}

bool Recordset::findFirst(const Criteria& criteria)
{
    return d->find(criteria, d->step(-1, +1));
}

bool Recordset::findFirst(const QString& column, const QVariant& value)
{
    return findFirst(Criteria{{column, value}});
}

bool Recordset::findNext(const Criteria& criteria)
{
    return d->find(criteria, d->step(std::max(d->pos, -1), +1));
}

bool Recordset::Impl::find(const Criteria& criteria, int from)
{
    // A table's set asks the table which of its rows match; a query's set tests its rows itself.
    QSet<qint64> matching;
    QVector<QPair<int, QVariant>> tests;
    if (!table.isEmpty()) {
        QVariantList params;
        const QString where = whereSql(criteria, params);
        QSqlQuery q = conn->exec(QStringLiteral("SELECT rowid FROM %1.%2")
                                         .arg(detail::quoteIdent(schema), detail::quoteIdent(table)) +
                                     where,
                                 params);
        while (q.next())
            matching.insert(q.value(0).toLongLong());
    } else {
        // Criteria values take the column's type first, so "3" finds 3 and a date finds its text.
        for (const Condition& c : criteria) {
            const int i = requireOrdinal(c.column);
            opOf(c);
            tests.push_back(
                {i, c.op.trimmed().toUpper() == QLatin1String("LIKE")
                        ? c.value
                        : detail::fromStorage(detail::toCriterion(c.value, fields[i]), fields[i])});
        }
    }
    for (int p = from; p >= 0 && p < rows.size(); p = step(p, +1)) {
        bool all = true;
        if (!table.isEmpty()) {
            all = matching.contains(rows[p].rowid);
        } else {
            for (int k = 0; k < tests.size() && all; ++k)
                all = conditionHolds(rows[p].values[tests[k].first], criteria[k].op.trimmed().toUpper(),
                                     tests[k].second);
        }
        if (all) {
            edit = EditMode::None;
            pos = p;
            noMatch = false;
            return true;
        }
    }
    noMatch = true;
    return false;
}

bool Recordset::noMatch() const
{
    return d->noMatch;
}

int Recordset::fieldCount() const
{
    return d->fields.size();
}

QString Recordset::fieldName(int ordinal) const
{
    d->requireField(ordinal);
    return d->fields[ordinal].name;
}

ColumnType Recordset::fieldType(int ordinal) const
{
    d->requireField(ordinal);
    return d->fields[ordinal].type;
}

int Recordset::fieldSize(int ordinal) const
{
    d->requireField(ordinal);
    return d->fields[ordinal].size;
}

int Recordset::ordinalOf(const QString& column) const
{
    return d->ordinalOf(column);
}

QVariant Recordset::value(const QString& column) const
{
    return value(d->requireOrdinal(column));
}

QVariant Recordset::value(int ordinal) const
{
    d->requireField(ordinal);
    if (d->edit != Impl::EditMode::None)
        return d->buffer[ordinal];
    return d->current().values[ordinal];
}

void Recordset::setValue(const QString& column, const QVariant& v)
{
    setValue(d->requireOrdinal(column), v);
}

void Recordset::setValue(int ordinal, const QVariant& v)
{
    d->requireField(ordinal);
    if (d->edit == Impl::EditMode::None)
        throw DaoError(ErrUpdateWithoutEdit,
                       QStringLiteral("AddNew または Edit を実行せずに値を設定しました。"));
    // Checked and converted now, so a value that does not fit fails where it is set.
    d->buffer[ordinal] = detail::fromStorage(detail::toStorage(v, d->fields[ordinal]), d->fields[ordinal]);
    d->dirty[ordinal] = true;
}

void Recordset::addNew()
{
    d->requireWritable();
    d->edit = Impl::EditMode::Adding;
    d->buffer = QVector<QVariant>(d->fields.size());
    d->dirty = QVector<bool>(d->fields.size(), false);
}

void Recordset::edit()
{
    d->requireWritable();
    d->buffer = d->current().values;
    d->dirty = QVector<bool>(d->fields.size(), false);
    d->edit = Impl::EditMode::Editing;
}

void Recordset::update()
{
    if (d->edit == Impl::EditMode::None)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("AddNew または Edit を実行せずに更新しました。"));
    QStringList cols;
    QVariantList values;
    for (int i = 0; i < d->fields.size(); ++i) {
        if (!d->dirty[i])
            continue;
        cols << detail::quoteIdent(d->fields[i].name);
        values << detail::toStorage(d->buffer[i], d->fields[i]);
    }
    const QString target = detail::quoteIdent(d->schema) + QLatin1Char('.') + detail::quoteIdent(d->table);
    if (d->edit == Impl::EditMode::Adding) {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        const QString sql = cols.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(target)
                                           : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                 .arg(target, cols.join(QStringLiteral(", ")),
                                                      marks.join(QStringLiteral(", ")));
        d->conn->exec(sql, values);
        QSqlQuery id = d->conn->exec(QStringLiteral("SELECT last_insert_rowid()"));
        Impl::Row row{id.next() ? id.value(0).toLongLong() : 0, d->buffer, false};
        d->reloadRow(row);
        d->rows.push_back(row);
        if (d->pos >= d->rows.size() - 1)
            d->pos = d->rows.size(); // an empty set stays at its end until a move
    } else if (!cols.isEmpty()) {
        Impl::Row& row = d->rows[d->pos];
        values << row.rowid;
        d->conn->exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                          .arg(target, cols.join(QStringLiteral(" = ?, "))),
                      values);
        d->reloadRow(row);
    }
    d->edit = Impl::EditMode::None;
}

void Recordset::cancelUpdate()
{
    if (d)
        d->edit = Impl::EditMode::None;
}

void Recordset::remove()
{
    d->requireWritable();
    const Impl::Row& row = d->current();
    d->conn->exec(QStringLiteral("DELETE FROM %1.%2 WHERE rowid = ?")
                      .arg(detail::quoteIdent(d->schema), detail::quoteIdent(d->table)),
                  {row.rowid});
    d->rows[d->pos].deleted = true;
    d->edit = Impl::EditMode::None;
}

bool Recordset::isEditing() const
{
    return d->edit != Impl::EditMode::None;
}

} // namespace lm::dao
