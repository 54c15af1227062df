// Recordsets: a table's set asks SQLite for the rows the caller searches or visits, values converted when
// read (a query's rows read at once); edits written back row by row to the row as it was read.

#include "platform/dao/dao_connection.h"
#include "platform/dao/lock_wait.h"
#include "platform/dao/recordset_impl.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include <QHash>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QVarLengthArray>
#include <utility>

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
    if (c.op == QLatin1String("="))
        return c.op; // the usual search, without the clean-up below
    const QString op = c.op.trimmed().toUpper();
    if (!allowed.contains(op))
        throw DaoError(ErrSyntax, QStringLiteral("比較演算子 '%1' は使えません。").arg(c.op));
    return op;
}

} // namespace

namespace PackedCells
{

namespace
{

struct Slot {
    StoredCell::Kind kind;
    int size;    // bytes of a text or blob
    qint64 word; // a whole number, a real's bits, or where the bytes start (-1: none)
};

Slot slotOf(const QByteArray& packed, int column)
{
    Slot s;
    std::memcpy(&s, packed.constData() + qsizetype(sizeof(Slot)) * column, sizeof(Slot));
    return s;
}

} // namespace

QByteArray pack(const Query& q, int columns)
{
    StoredCell cells[64];
    std::vector<StoredCell> more;
    StoredCell* cell = cells;
    if (columns > 64) {
        more.resize(size_t(columns));
        cell = more.data();
    }
    qsizetype bytes = qsizetype(sizeof(Slot)) * columns;
    q.cells(0, columns, cell);
    for (int i = 0; i < columns; ++i)
        bytes += cell[i].size;
    QByteArray packed(bytes, Qt::Uninitialized);
    char* out = packed.data();
    qint64 at = qint64(sizeof(Slot)) * columns;
    for (int i = 0; i < columns; ++i) {
        const StoredCell& c = cell[i];
        Slot slot{c.kind, c.size, 0};
        switch (c.kind) {
        case StoredCell::Whole:
            slot.word = c.whole;
            break;
        case StoredCell::Real:
            std::memcpy(&slot.word, &c.real, sizeof(double));
            break;
        case StoredCell::Text:
        case StoredCell::Blob:
            slot.word = c.bytes ? at : -1; // an empty value SQLite gave without bytes stays so
            if (c.size > 0)
                std::memcpy(out + at, c.bytes, size_t(c.size));
            at += c.size;
            break;
        default:
            break;
        }
        std::memcpy(out + qsizetype(sizeof(Slot)) * i, &slot, sizeof(Slot));
    }
    return packed;
}

QVariant cell(const QByteArray& packed, int columns, int column)
{
    if (column < 0 || column >= columns || packed.size() < qsizetype(sizeof(Slot)) * columns)
        return QVariant();
    const Slot s = slotOf(packed, column);
    StoredCell c;
    c.kind = s.kind;
    switch (s.kind) {
    case StoredCell::Whole:
        c.whole = s.word;
        break;
    case StoredCell::Real:
        std::memcpy(&c.real, &s.word, sizeof(double));
        break;
    case StoredCell::Text:
    case StoredCell::Blob:
        c.bytes = s.word < 0 ? nullptr : packed.constData() + s.word;
        c.size = s.size;
        break;
    default:
        break;
    }
    return c.value();
}

QVector<QVariant> unpack(const QByteArray& packed, int columns)
{
    QVector<QVariant> values(columns);
    for (int i = 0; i < columns; ++i)
        values[i] = cell(packed, columns, i);
    return values;
}

} // namespace PackedCells

QVariant Recordset::Impl::storedAt(int index, int ordinal) const
{
    const Row& row = rows[index];
    if (row.values.isEmpty() && !row.packed.isEmpty())
        return PackedCells::cell(row.packed, int(fields.size()), ordinal);
    return row.values.value(ordinal);
}

QVariant Recordset::Impl::currentStoredAt(int ordinal)
{
    if (keysLoaded && pos >= 0 && pos < rows.size() && !rows[pos].deleted && rows[pos].values.isEmpty() &&
        !rows[pos].packed.isEmpty())
        return PackedCells::cell(rows[pos].packed, int(fields.size()), ordinal);
    return current().values[ordinal];
}

int Recordset::Impl::ordinalOf(const QString& column) const
{
    // The name as the table spells it first; only another spelling needs the width and case folding.
    if (!ordinals.isEmpty()) {
        if (const auto it = ordinals.constFind(column); it != ordinals.constEnd())
            return *it;
        return ordinals.value(normalizedName(column), -1);
    }
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name == column)
            return i;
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

void Recordset::Impl::holdWriteLock()
{
    if (denyWrite && !hold && conn && conn->depth() == 0)
        hold.emplace(LockWait_Begin(*conn));
    // The set's own database joins the transaction (its own, or the caller's when the set was opened
    // before it) with its write lock before the row is read for a change.
    if (updatable && conn)
        conn->claimForWrite(schema);
}

void Recordset::Impl::releaseWriteLock()
{
    if (!hold)
        return;
    // Only while the set's own transaction is the innermost: a caller's transaction ends it instead.
    if (hold->active() && conn->depth() == 1)
        hold->commit();
    hold.reset();
}

QString Recordset::Impl::columnList() const
{
    // A table's columns in the order its fields were read (pragma_table_info by cid), which is the order
    // of "*": the short text keeps building, hashing and caching the statement cheap.
    if (!table.isEmpty())
        return QStringLiteral("*");
    if (!selectList.isEmpty())
        return selectList;
    QStringList cols;
    for (const FieldInfo& f : fields)
        cols << f.quoted;
    return cols.join(QStringLiteral(", "));
}

void Recordset::Impl::setRows(QVector<Row> fresh)
{
    rows = std::move(fresh);
    liveRows = 0;
    for (const Row& r : rows)
        liveRows += r.deleted ? 0 : 1;
}

void Recordset::Impl::appendRow(Row row)
{
    liveRows += row.deleted ? 0 : 1;
    rows.push_back(std::move(row));
}

void Recordset::Impl::markDeleted(int index) const
{
    if (!rows[index].deleted)
        --liveRows;
    rows[index].deleted = true;
}

void Recordset::Impl::ensureKeys()
{
    if (keysLoaded || table.isEmpty())
        return;
    const bool hadPartial = partial && pos >= 0 && pos < rows.size();
    const Row found = hadPartial ? rows[pos] : Row{};
    QVector<Row> keys;
    // A set opened for a key is small: its rows come with their values in the same statement.
    const bool withValues = !baseWhere.isEmpty();
    Query q = use().query(selectText(withValues, baseWhere, false), baseParams);
    while (q.next()) {
        Row row{q.int64(0), {}, false};
        if (withValues) {
            row.values.resize(fields.size());
            for (int i = 0; i < fields.size(); ++i)
                row.values[i] = q.value(i + 1);
        }
        keys.push_back(row);
    }
    q.finish();
    setRows(std::move(keys));
    keysLoaded = true;
    partial = false;
    pos = rows.isEmpty() ? -1 : 0;
    if (hadPartial) {
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].rowid == found.rowid) {
                rows[i] = found;
                if (found.deleted)
                    --liveRows;
                pos = i;
                break;
            }
        }
    }
}

int Recordset::Impl::step(int from, int direction) const
{
    int p = from + direction;
    while (p >= 0 && p < rows.size() && rows[p].deleted)
        p += direction;
    return p;
}

const Recordset::Impl::Row& Recordset::Impl::current()
{
    if (!keysLoaded && !partial)
        ensureKeys();
    if (pos < 0 || pos >= rows.size())
        noCurrentRecord();
    if (rows[pos].deleted)
        throw DaoError(ErrRecordDeleted, QStringLiteral("レコードは削除されています。"));
    load(pos);
    return rows[pos];
}

Recordset::Impl::Row& Recordset::Impl::currentPlace()
{
    if (pos >= 0 && pos < rows.size() && rows[pos].values.isEmpty() && !rows[pos].keys.isEmpty() &&
        !rows[pos].deleted)
        return rows[pos];
    current();
    return rows[pos];
}

void Recordset::Impl::startEdit(EditMode mode)
{
    // The buffers keep their room from one edit to the next: a save of many rows allocates them once.
    buffer.fill(QVariant(), fields.size());
    dirty.fill(false, fields.size());
    cellOf.fill(-1, fields.size());
    cells.clear();
    cells.reserve(size_t(fields.size()));
    edit = mode;
}

void Recordset::Impl::load(int index) const
{
    if (!rows[index].values.isEmpty() || fields.isEmpty())
        return;
    if (!rows[index].packed.isEmpty()) {
        // A query's row used whole: its cells are converted once and the block goes.
        rows[index].values = PackedCells::unpack(rows[index].packed, int(fields.size()));
        rows[index].packed = QByteArray();
        return;
    }
    constexpr int kWindow = 64;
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
    Query q = use().query(QStringLiteral("SELECT rowid, %1 FROM %2 WHERE rowid IN (%3)")
                              .arg(columnList(), target(), marks.join(QStringLiteral(", "))),
                          ids);
    while (q.next()) {
        Row& row = rows[at.value(q.int64(0))];
        row.values.resize(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            row.values[i] = q.value(i + 1);
    }
    q.finish();
    // A row that another user deleted meanwhile reads as deleted.
    for (auto it = at.cbegin(); it != at.cend(); ++it)
        if (rows[it.value()].values.isEmpty())
            markDeleted(it.value());
    if (rows[index].deleted)
        throw DaoError(ErrRecordDeleted, QStringLiteral("レコードは削除されています。"));
}

QString Recordset::Impl::whereSql(const Criteria& where, QVariantList& params) const
{
    if (where.isEmpty())
        return QString();
    // The values are bound every time; the text depends on the columns, the operators and the Null tests
    // only, and is made once for each such shape.
    QString shape;
    shape.reserve(where.size() * 3);
    QVarLengthArray<QString, 4> ops;
    for (const Condition& c : where) {
        const int i = requireOrdinal(c.column);
        const QString op = opOf(c);
        const bool nullTest = c.value.isNull() && (op == QLatin1String("=") || op == QLatin1String("<>"));
        shape += QChar(char16_t(i + 1));
        shape += op;
        shape += QChar(nullTest ? u'\1' : u'\2');
        if (!nullTest)
            params << (op == QLatin1String("LIKE") ? c.value : detail::toCriterion(c.value, fields[i]));
        ops.append(op);
    }
    if (texts)
        if (const auto it = texts->wheres.constFind(shape); it != texts->wheres.constEnd())
            return *it;
    QStringList tests;
    for (int n = 0; n < where.size(); ++n) {
        const Condition& c = where[n];
        const detail::FieldInfo& f = fields[requireOrdinal(c.column)];
        const QString& op = ops[n];
        const QString& col = f.quoted;
        if (c.value.isNull() && (op == QLatin1String("=") || op == QLatin1String("<>"))) {
            tests << col + (op == QLatin1String("=") ? QStringLiteral(" IS NULL")
                                                     : QStringLiteral(" IS NOT NULL"));
            continue;
        }
        const bool text = detail::isTextColumn(f);
        // A column that leads an index compares with the index's collation for "=", so the index answers
        // the search; other text compares without regard to case, as the original engine did.
        const bool nocase = op == QLatin1String("=") ? detail::equalsIgnoresCase(f) : text;
        if (op == QLatin1String("LIKE"))
            tests << col + QStringLiteral(" LIKE ? ESCAPE '\\'");
        else
            tests << col + QLatin1Char(' ') + op + QStringLiteral(" ?") +
                         (nocase ? QStringLiteral(" COLLATE NOCASE") : QString());
    }
    const QString sql = QStringLiteral(" WHERE ") + tests.join(QStringLiteral(" AND "));
    if (texts && texts->wheres.size() < 64)
        texts->wheres.insert(shape, sql);
    return sql;
}

QVector<int> Recordset::Impl::keyOrdinals() const
{
    QVector<int> out;
    for (const QString& k : keyColumns)
        if (const int i = ordinalOf(k); i >= 0)
            out << i;
    return out;
}

QString Recordset::Impl::selectText(bool values, const QString& where, bool firstOnly, bool keysOnly,
                                    bool oneAtMost) const
{
    // One file's table may be attached under another alias: the alias is part of the key.
    QString key;
    key.reserve(schema.size() + where.size() + orderSql.size() + 3);
    key += QChar(keysOnly ? u'P' : values ? u'V' : u'K');
    key += QChar(oneAtMost ? u'o' : firstOnly ? u'1' : u'*');
    key += schema;
    key += QChar(u'\0');
    key += where;
    key += QChar(u'\0');
    key += orderSql;
    if (texts)
        if (const auto it = texts->selects.constFind(key); it != texts->selects.constEnd())
            return *it;
    QString list;
    if (keysOnly)
        for (const int i : keyOrdinals())
            list += QStringLiteral(", ") + fields[i].quoted;
    else if (values)
        list = QStringLiteral(", ") + columnList();
    const QString sql = QStringLiteral("SELECT rowid") + list + QStringLiteral(" FROM ") + target() + where +
                        (oneAtMost   ? QString()
                         : firstOnly ? orderSql + QStringLiteral(" LIMIT 1")
                                     : orderSql);
    if (texts && texts->selects.size() < 64)
        texts->selects.insert(key, sql);
    return sql;
}

QString Recordset::Impl::rowMatch(const Row& row, QVariantList& params) const
{
    QString sql;
    if (keyColumns.isEmpty()) {
        // Without a unique key the whole row as read identifies it.
        for (int i = 0; i < fields.size(); ++i) {
            if (fields[i].type == ColumnType::Memo)
                continue;
            sql += QStringLiteral(" AND ") + fields[i].quoted + QStringLiteral(" IS ?");
            params << row.values.value(i);
        }
        return sql;
    }
    // A row found by its place only holds its key as read.
    const bool byKeys = row.values.isEmpty() && !row.keys.isEmpty();
    int k = 0;
    for (const int i : keyOrdinals()) {
        sql += QStringLiteral(" AND ") + fields[i].quoted + QStringLiteral(" IS ?");
        params << (byKeys ? row.keys.value(k++) : row.values.value(i));
    }
    return sql;
}

const QString& Recordset::Impl::target() const
{
    if (quotedTarget.isEmpty()) {
        // Kept with the table's description, by the alias the file is attached under.
        QString* kept = texts ? &texts->targets[schema] : nullptr;
        if (kept && !kept->isEmpty()) {
            quotedTarget = *kept;
        } else {
            quotedTarget = detail::quoteIdent(schema) + QLatin1Char('.') + detail::quoteIdent(table);
            if (kept)
                *kept = quotedTarget;
        }
    }
    return quotedTarget;
}

QString Recordset::Impl::writeText(const QByteArray& written, bool insert) const
{
    // One file's table may be attached under another alias: the alias is part of the text's key.
    const QByteArray key = written + schema.toUtf8();
    if (texts) {
        const auto& made = insert ? texts->inserts : texts->updates;
        if (const auto it = made.constFind(key); it != made.constEnd())
            return *it;
    }
    const QString& into = target();
    QStringList cols;
    for (int i = 0; i < fields.size(); ++i)
        if (written[i])
            cols << fields[i].quoted;
    QString sql;
    if (insert) {
        QStringList marks;
        for (int i = 0; i < cols.size(); ++i)
            marks << QStringLiteral("?");
        sql = cols.isEmpty()
                  ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(into)
                  : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(into, cols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    } else {
        // The row's match depends on the table's key only: its text is the same for every row.
        QVariantList unused;
        sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = ?")
                  .arg(into, cols.join(QStringLiteral(" = ?, "))) +
              rowMatch(Row{}, unused);
    }
    if (texts && (insert ? texts->inserts : texts->updates).size() < 64)
        (insert ? texts->inserts : texts->updates).insert(key, sql);
    return sql;
}

void Recordset::Impl::requireWritable() const
{
    if (!updatable)
        throw DaoError(ErrReadOnly,
                       QStringLiteral("データベースまたはオブジェクトは読み取り専用なので更新できません。"));
}

Recordset::Recordset() : d(std::make_unique<Impl>()) {}
Recordset::~Recordset()
{
    if (d && d->hold) {
        try {
            d->releaseWriteLock();
        } catch (const DaoError&) {
            // Nothing of the set's own is pending (each change is stored at once); the locks are gone.
        }
    }
}
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&& other) noexcept
{
    if (this != &other) {
        close();
        d = std::move(other.d);
    }
    return *this;
}

bool Recordset::isOpen() const
{
    return d && d->open;
}

void Recordset::close()
{
    if (d && d->hold) {
        try {
            d->releaseWriteLock();
        } catch (const DaoError&) {
            // Nothing of the set's own is pending (each change is stored at once); the locks are gone.
        }
    }
    d = std::make_unique<Impl>();
}

int Recordset::recordCount() const
{
    d->ensureKeys();
    return d->liveRows;
}

bool Recordset::bof() const
{
    if (d->partial)
        return false;
    d->ensureKeys();
    return d->pos < 0 || (d->liveRows == 0 && !d->onDeletedCurrent());
}

bool Recordset::eof() const
{
    if (d->partial)
        return false;
    d->ensureKeys();
    return d->pos >= d->rows.size() || (d->liveRows == 0 && !d->onDeletedCurrent());
}

void Recordset::moveFirst()
{
    d->ensureKeys();
    cancelUpdate();
    const int p = d->step(-1, +1);
    if (p >= d->rows.size())
        noCurrentRecord();
    d->pos = p;
}

void Recordset::rewind()
{
    d->ensureKeys();
    cancelUpdate();
    d->pos = d->step(-1, +1);
}

void Recordset::moveLast()
{
    d->ensureKeys();
    cancelUpdate();
    const int p = d->step(d->rows.size(), -1);
    if (p < 0)
        noCurrentRecord();
    d->pos = p;
}

void Recordset::moveNext()
{
    d->ensureKeys();
    if (eof())
        noCurrentRecord();
    cancelUpdate();
    d->pos = d->step(d->pos, +1);
}

void Recordset::movePrevious()
{
    d->ensureKeys();
    if (bof())
        noCurrentRecord();
    cancelUpdate();
    d->pos = d->step(d->pos, -1);
}

bool Recordset::findFirst(const Criteria& criteria)
{
    if (!d->table.isEmpty() && !d->keysLoaded)
        return d->findFirstInTable(criteria);
    return d->find(criteria, d->step(-1, +1));
}

bool Recordset::findFirst(const QString& column, const QVariant& value)
{
    return findFirst(Criteria{{column, value}});
}

bool Recordset::findNext(const Criteria& criteria)
{
    d->ensureKeys();
    return d->find(criteria, d->step(std::max(d->pos, -1), +1));
}

Recordset::Take Recordset::findFirstTaking(const Criteria& criteria, const CellReader& take)
{
    if (d->table.isEmpty() || d->keysLoaded || d->fields.isEmpty())
        return findFirst(criteria) ? Take::Found : Take::NoMatch;
    return d->findFirstInTable(criteria, &take) ? Take::Taken : Take::NoMatch;
}

Recordset::Take Recordset::findFirstTaking(const Criteria& criteria, const TakenColumns& columns,
                                           const CellReader& take)
{
    if (d->table.isEmpty() || d->keysLoaded || d->fields.isEmpty())
        return findFirst(criteria) ? Take::Found : Take::NoMatch;
    return d->findFirstInTable(criteria, &take, false, &columns) ? Take::Taken : Take::NoMatch;
}

QString Recordset::Impl::firstRowText(const QString& list, const QString& where, bool oneAtMost) const
{
    return QStringLiteral("SELECT rowid, ") + list + QStringLiteral(" FROM ") + target() + where +
           (oneAtMost ? QString() : orderSql + QStringLiteral(" LIMIT 1"));
}

bool Recordset::findFirstPlace(const Criteria& criteria)
{
    if (d->table.isEmpty() || d->keysLoaded || d->fields.isEmpty() || d->keyColumns.isEmpty())
        return findFirst(criteria);
    return d->findFirstInTable(criteria, nullptr, true);
}

std::optional<Query> Recordset::Impl::keySearch(const Criteria& criteria, QVariant& bound,
                                                const TakenColumns* columns)
{
    if (!texts || criteria.size() != 1 || !baseWhere.isEmpty())
        return std::nullopt;
    const Condition& c = criteria.front();
    if (c.op.size() != 1 || c.op.front() != u'=' || c.value.isNull())
        return std::nullopt;
    // A search run row after row names its column by the same text each time: the column's position is the
    // one found when the search was kept.
    const auto same = detail::sameText;
    std::vector<detail::WriteTexts::KeySearch>& kept = texts->keySearches;
    const QString& taken = columns ? columns->name : QString();
    auto it = std::find_if(kept.begin(), kept.end(), [&](const detail::WriteTexts::KeySearch& k) {
        return same(k.column, c.column) && same(k.schema, schema) && same(k.order, orderSql) &&
               same(k.columns, taken);
    });
    if (it == kept.end()) {
        const int ordinal = requireOrdinal(c.column);
        it = std::find_if(kept.begin(), kept.end(), [&](const detail::WriteTexts::KeySearch& k) {
            return k.ordinal == ordinal && same(k.schema, schema) && same(k.order, orderSql) &&
                   same(k.columns, taken);
        });
        if (it == kept.end()) {
            // The text as the general search spells it, so that both find the same row alike.
            QVariantList unused;
            const QString where = whereSql(criteria, unused);
            const bool one = detail::equalsFindsOneAtMost(fields.at(ordinal));
            kept.push_back({schema, c.column, ordinal, orderSql, taken,
                            columns ? firstRowText(columns->make(fields), where, one)
                                    : selectText(true, where, true, false, one)});
            it = kept.end() - 1;
        }
    }
    const detail::FieldInfo& f = fields.at(it->ordinal);
    // A text compared with a text column is its own criterion (what toCriterion would make of it).
    const bool asItIs = c.value.typeId() == QMetaType::QString && f.typed && detail::isTextColumn(f);
    if (!asItIs)
        bound = detail::toCriterion(c.value, f); // read-only: the list stays shared
    const Connection::Param p{asItIs ? &c.value : &bound, nullptr};
    Connection::Held held{it->heldOwner, it->heldSlot};
    Query q = use().queryHeld(held, it->sql, &p, 1);
    it->heldOwner = held.owner;
    it->heldSlot = held.slot;
    return q;
}

bool Recordset::Impl::findFirstInTable(const Criteria& criteria, const CellReader* take, bool placeOnly,
                                       const TakenColumns* columns)
{
    // Only the first matching row of the set is read, through the table's indexes.
    QVariant bound;
    std::optional<Query> byKey = placeOnly ? std::nullopt : keySearch(criteria, bound, columns);
    Query q = byKey ? std::move(*byKey) : [&] {
        QVariantList params = baseParams;
        QString where = whereSql(criteria, params);
        if (!baseWhere.isEmpty())
            where = where.isEmpty() ? baseWhere : baseWhere + QStringLiteral(" AND ") + where.mid(7);
        return use().query(columns ? firstRowText(columns->make(fields), where)
                                   : selectText(true, where, true, placeOnly),
                           params);
    }();
    if (!q.next()) {
        noMatch = true;
        return false;
    }
    Row row{q.int64(0), {}, false, {}};
    if (placeOnly) {
        const int keys = q.columnCount() - 1;
        row.keys.resize(keys);
        for (int i = 0; i < keys; ++i)
            row.keys[i] = q.value(i + 1);
    } else if (take) {
        // The cells of the row, in a buffer kept for the next search at the same depth: a read allocates
        // nothing here, and a search that the reader makes keeps the reader's cells as they are.
        thread_local std::vector<std::vector<StoredCell>> buffers;
        thread_local size_t depth = 0;
        if (buffers.size() <= depth)
            buffers.resize(depth + 1);
        std::vector<StoredCell> cells = std::move(buffers[depth]);
        const int count = columns ? q.columnCount() - 1 : int(fields.size());
        cells.resize(size_t(count));
        q.cells(1, count, cells.data());
        ++depth;
        const auto giveBack = qScopeGuard([&] {
            --depth;
            buffers[depth] = std::move(cells);
        });
        (*take)(cells.data(), int(cells.size()));
    } else {
        row.values.resize(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            row.values[i] = q.value(i + 1);
    }
    q.finish();
    setRows({row});
    partial = true;
    pos = 0;
    edit = EditMode::None;
    noMatch = false;
    return true;
}

bool Recordset::Impl::find(const Criteria& criteria, int from)
{
    // A table's set asks the table which of its rows match; a query's set tests its rows itself.
    QSet<qint64> matching;
    QVector<QPair<int, QVariant>> tests;
    if (!table.isEmpty()) {
        QVariantList params;
        const QString where = whereSql(criteria, params);
        Query q = use().query(QStringLiteral("SELECT rowid FROM ") + target() + where, params);
        while (q.next())
            matching.insert(q.int64(0));
    } else {
        // Criteria values take the column's type first, so "3" finds 3 and a date finds its text.
        for (const Condition& c : criteria) {
            const int i = requireOrdinal(c.column);
            opOf(c);
            tests.push_back(
                {i, c.op.trimmed().toUpper() == QLatin1String("LIKE")
                        ? c.value
                        : detail::fromStorage(detail::toCriterion(c.value, fields.at(i)), fields.at(i))});
        }
    }
    for (int p = from; p >= 0 && p < rows.size(); p = step(p, +1)) {
        bool all = true;
        if (!table.isEmpty()) {
            all = matching.contains(rows[p].rowid);
        } else {
            for (int k = 0; k < tests.size() && all; ++k)
                all = conditionHolds(
                    detail::fromStorage(storedAt(p, tests[k].first), fields.at(tests[k].first)),
                    criteria[k].op.trimmed().toUpper(), tests[k].second);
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

const QString& Recordset::fieldName(int ordinal) const
{
    d->requireField(ordinal);
    return d->fields.at(ordinal).name;
}

ColumnType Recordset::fieldType(int ordinal) const
{
    d->requireField(ordinal);
    return d->fields.at(ordinal).type;
}

int Recordset::fieldSize(int ordinal) const
{
    d->requireField(ordinal);
    return d->fields.at(ordinal).size;
}

int Recordset::ordinalOf(const QString& column) const
{
    return d->ordinalOf(column);
}

QVariant Recordset::value(const QString& column) const
{
    // A name asked for before, by the address of its text: held in the list, an allocated text keeps its
    // address to itself; a text without an allocation (a literal, raw data) is compared as well. A loop
    // over the columns asks for them in the same order on every row: the one after the last found is
    // tried first.
    const auto& recent = d->recentNames;
    const auto same = [&column](const QString& name) {
        return name.constData() == column.constData() && name.size() == column.size() &&
               (name.data_ptr().isMutable() || name == column);
    };
    const qsizetype next = d->nextRecentName < recent.size() ? d->nextRecentName : 0;
    for (qsizetype n = 0; n < recent.size(); ++n) {
        const qsizetype i = (next + n) % recent.size();
        if (same(recent[i].first)) {
            d->nextRecentName = i + 1;
            return value(recent[i].second);
        }
    }
    const int ordinal = d->requireOrdinal(column);
    if (d->recentNames.size() < 64 && !column.isNull()) {
        d->recentNames.append({column, ordinal});
        d->nextRecentName = d->recentNames.size();
    }
    return value(ordinal);
}

QVariant Recordset::value(int ordinal) const
{
    d->requireField(ordinal);
    if (d->edit != Impl::EditMode::None) {
        // During an edit: the value set, else (editing) the row's as read, else (a new row) none.
        if (d->dirty[ordinal])
            return detail::fromStorage(d->cellOf[ordinal] >= 0 ? d->cells[size_t(d->cellOf[ordinal])].value()
                                                               : d->buffer[ordinal],
                                       d->fields.at(ordinal));
        if (d->edit == Impl::EditMode::Adding)
            return QVariant();
        return detail::fromStorage(d->current().values[ordinal], d->fields.at(ordinal));
    }
    return detail::fromStorage(d->currentStoredAt(ordinal), d->fields.at(ordinal));
}

const QVector<detail::FieldInfo>& Recordset::fieldInfos() const
{
    return d->fields;
}

const QVector<QVariant>& Recordset::currentStored() const
{
    if (d->edit != Impl::EditMode::None)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("編集中の行は読めません。"));
    return d->current().values;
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
    // Checked and converted now, so a value that does not fit fails where it is set; kept as it is stored.
    d->buffer[ordinal] = detail::toStorage(v, d->fields.at(ordinal));
    d->dirty[ordinal] = true;
    d->cellOf[ordinal] = -1;
}

void Recordset::setCell(int ordinal, BoundCell&& cell)
{
    d->requireField(ordinal);
    if (d->edit == Impl::EditMode::None)
        throw DaoError(ErrUpdateWithoutEdit,
                       QStringLiteral("AddNew または Edit を実行せずに値を設定しました。"));
    if (cell.kind == BoundCell::Text)
        detail::requireTextFits(cell.text, d->fields.at(ordinal));
    d->dirty[ordinal] = true;
    if (const int at = d->cellOf[ordinal]; at >= 0) {
        d->cells[size_t(at)] = std::move(cell);
        return;
    }
    d->cellOf[ordinal] = int(d->cells.size());
    d->cells.push_back(std::move(cell));
}

void Recordset::addNew()
{
    d->requireWritable();
    d->holdWriteLock();
    d->startEdit(Impl::EditMode::Adding);
}

void Recordset::edit()
{
    d->requireWritable();
    d->holdWriteLock();
    d->currentPlace(); // the row exists (its values are read, unless its key is at hand)
    d->startEdit(Impl::EditMode::Editing);
}

void Recordset::update()
{
    if (d->edit == Impl::EditMode::None)
        throw DaoError(ErrUpdateWithoutEdit, QStringLiteral("AddNew または Edit を実行せずに更新しました。"));
    // The columns set, in their stored form since setValue (or as cells), and the statement for that set
    // of columns; the values are bound from where they are kept, nothing copied.
    QByteArray written(d->fields.size(), '\0');
    QVarLengthArray<Connection::Param, 256> params;
    for (int i = 0; i < d->fields.size(); ++i) {
        if (!d->dirty[i])
            continue;
        written[i] = 1;
        const int cell = d->cellOf[i];
        params.append(cell >= 0 ? Connection::Param{nullptr, &d->cells[size_t(cell)]}
                                : Connection::Param{&d->buffer[i], nullptr});
    }
    const bool adding = d->edit == Impl::EditMode::Adding;
    if (adding) {
        d->use().exec(d->writeText(written, true), params.constData(), int(params.size()));
        if (d->keysLoaded) {
            // The new row joins the set at its end; its values are read when it is visited.
            d->appendRow(Impl::Row{d->conn->lastInsertRowid(), {}, false});
            if (d->pos >= d->rows.size() - 1)
                d->pos = d->rows.size(); // an empty set stays at its end until a move
        }
    } else if (!params.isEmpty()) {
        Impl::Row& row = d->rows[d->pos];
        QVariantList match{row.rowid};
        d->rowMatch(row, match);
        for (const QVariant& m : std::as_const(match))
            params.append(Connection::Param{&m, nullptr});
        const int changed =
            d->use().exec(d->writeText(written, false), params.constData(), int(params.size()));
        if (changed == 0)
            throw DaoError(ErrDataChanged,
                           QStringLiteral("他のユーザーがこのレコードを変更または削除しました。"));
        // The set's copy of the row follows the write; a row held by its place only stays so (its values
        // are read when asked for).
        if (!row.values.isEmpty())
            for (int i = 0; i < d->fields.size(); ++i)
                if (d->dirty[i])
                    row.values[i] = d->cellOf[i] >= 0 ? d->cells[size_t(d->cellOf[i])].value() : d->buffer[i];
        if (row.values.isEmpty() && !row.keys.isEmpty()) {
            int k = 0;
            for (const int i : d->keyOrdinals()) {
                if (d->dirty[i])
                    row.keys[k] = d->cellOf[i] >= 0 ? d->cells[size_t(d->cellOf[i])].value() : d->buffer[i];
                ++k;
            }
        }
    }
    d->edit = Impl::EditMode::None;
    d->releaseWriteLock();
}

void Recordset::cancelUpdate()
{
    if (d)
        d->edit = Impl::EditMode::None;
}

void Recordset::remove()
{
    d->requireWritable();
    d->holdWriteLock();
    // The row as it was found: a row found by its place goes by its key as read, so that a row that took
    // its place meanwhile stays.
    const Impl::Row& row = d->currentPlace();
    QVariantList params{row.rowid};
    const QString match = d->rowMatch(row, params);
    const int changed = d->use().exec(
        QStringLiteral("DELETE FROM ") + d->target() + QStringLiteral(" WHERE rowid = ?") + match, params);
    if (changed == 0)
        throw DaoError(ErrDataChanged,
                       QStringLiteral("他のユーザーがこのレコードを変更または削除しました。"));
    d->markDeleted(d->pos);
    d->edit = Impl::EditMode::None;
    d->releaseWriteLock();
}

bool Recordset::isEditing() const
{
    return d->edit != Impl::EditMode::None;
}

} // namespace lm::dao
