#include "platform/dao/recordset_impl.h"

#include <QVarLengthArray>

namespace lm::dao
{

namespace
{

// The room of a search of many values: the values' count rounded up to a multiple of this, so that lists
// of nearly the same length share one statement (the rows past the values bound are Null and match none).
constexpr int kValueStep = 8;
// Statements of such searches held at most; past it the one made first goes.
constexpr size_t kKeptShapes = 64;

// A search of many values by its shape: the table as a statement names it, the column compared and how, and
// the room for its values. Its text is made once and its statement held on its connection.
struct EachShape {
    const Connection* conn = nullptr;
    QString target;
    QString column; // quoted
    bool nocase = false;
    bool oneEach = false;
    bool byIndex = false;
    int room = 0;
    QString sql{};
    Connection::Held held{};

    bool is(const EachShape& o) const
    {
        return conn == o.conn && room == o.room && nocase == o.nocase && oneEach == o.oneEach &&
               byIndex == o.byIndex && column == o.column && target == o.target;
    }
};

// The values are a table of their own, row j holding (j, value j), each searched through the column's index
// where it has one (the values first, one search of the index each: CROSS JOIN keeps them the outer loop,
// stepped as they come rather than copied into a table first). Where the column is the table's unique key,
// compared as its index compares, a value matches one row at most, and the rows come as the search finds
// them; else, of the rows one value matches, the one stored first comes first.
QString eachText(const EachShape& s)
{
    QString values;
    values.reserve(s.room * 8);
    for (int j = 0; j < s.room; ++j) {
        values += j == 0 ? QStringLiteral("(") : QStringLiteral(",(");
        values += QString::number(j) + QStringLiteral(",?)");
    }
    return QStringLiteral("SELECT k.column1, t.rowid, t.* FROM (VALUES ") + values +
           QStringLiteral(") AS k") +
           (s.byIndex ? QStringLiteral(" CROSS JOIN ") : QStringLiteral(" JOIN ")) + s.target +
           QStringLiteral(" AS t ON t.") + s.column + QStringLiteral(" = k.column2") +
           (s.nocase ? QStringLiteral(" COLLATE NOCASE") : QString()) +
           (s.oneEach ? QString() : QStringLiteral(" ORDER BY k.column1, t.rowid"));
}

// The kept shape equal to `wanted`, made (its text with it) when there is none.
EachShape& keptShape(EachShape&& wanted)
{
    thread_local std::vector<EachShape> kept;
    for (EachShape& s : kept)
        if (s.is(wanted))
            return s;
    if (kept.size() >= kKeptShapes)
        kept.erase(kept.begin());
    wanted.sql = eachText(wanted);
    kept.push_back(std::move(wanted));
    return kept.back();
}

// Whether findEach searches this set: a table's set opened without criteria or order, not yet moved.
bool searchesEach(const Recordset::Impl& s)
{
    return !s.table.isEmpty() && !s.keysLoaded && !s.fields.isEmpty() && s.baseWhere.isEmpty() &&
           s.orderSql == QLatin1String(" ORDER BY rowid");
}

// The search of findEach for `count` values of column `f`, bound as `params`, value j standing at place
// placeOf[j] of the caller's list.
void searchEach(Recordset::Impl& s, const detail::FieldInfo& f, const Connection::Param* params,
                const int* placeOf, int count, bool stand, const Recordset::EachReader& each)
{
    // The comparison of findFirst's "=": a column that leads an index as its index compares, other text
    // without regard to case.
    EachShape& shape = keptShape(EachShape{s.conn.get(), s.target(), f.quoted, detail::equalsIgnoresCase(f),
                                           detail::equalsFindsOneAtMost(f), f.indexed,
                                           (count + kValueStep - 1) / kValueStep * kValueStep});
    const bool oneEach = shape.oneEach;
    Query q = s.use().queryHeld(shape.held, shape.sql, params, count);
    const int columns = int(s.fields.size());
    std::vector<StoredCell> cells(static_cast<size_t>(columns));
    qint64 last = -1;
    while (q.next()) {
        const qint64 value = q.int64(0);
        if (value < 0 || value >= count || (value == last && !oneEach))
            continue; // a later row of the same value
        last = value;
        q.cells(2, columns, cells.data());
        if (stand) {
            Recordset::Impl::Row row{q.int64(1), {}, false, {}};
            row.values.resize(columns);
            for (int c = 0; c < columns; ++c)
                row.values[c] = q.value(c + 2);
            s.setRows({row});
            s.partial = true;
            s.pos = 0;
            s.edit = Recordset::Impl::EditMode::None;
            s.noMatch = false;
        }
        each(placeOf[value], cells.data());
    }
    q.finish();
    if (stand) {
        s.setRows({});
        s.pos = -1;
        s.partial = false;
    }
}

} // namespace

bool Recordset::findEach(const QString& column, const QVariantList& values, bool stand,
                         const EachReader& each)
{
    Impl& s = *d;
    if (!searchesEach(s))
        return false;
    const detail::FieldInfo& f = s.fields[s.requireOrdinal(column)];
    // The values searched (a Null is not), each with its place in `values`.
    QVarLengthArray<QVariant, 32> wanted;
    QVarLengthArray<int, 32> placeOf;
    for (int i = 0; i < values.size(); ++i) {
        if (values[i].isNull())
            continue;
        wanted.append(detail::toCriterion(values[i], f));
        placeOf.append(i);
    }
    if (wanted.isEmpty())
        return true;
    QVarLengthArray<Connection::Param, 32> params;
    for (const QVariant& v : wanted)
        params.append(Connection::Param{&v, nullptr});
    searchEach(s, f, params.constData(), placeOf.constData(), int(wanted.size()), stand, each);
    return true;
}

bool Recordset::findEachUtf8(const QString& column, const QList<QByteArray>& texts, bool stand,
                             const EachReader& each)
{
    Impl& s = *d;
    if (!searchesEach(s))
        return false;
    const detail::FieldInfo& f = s.fields[s.requireOrdinal(column)];
    if (!f.typed || !detail::isTextColumn(f)) {
        // A column of another type compares the texts as findFirst converts them.
        QVariantList values;
        values.reserve(texts.size());
        for (const QByteArray& t : texts)
            values << (t.isNull() ? QVariant() : QVariant(QString::fromUtf8(t)));
        return findEach(column, values, stand, each);
    }
    // A text is its own criterion: the bytes the column stores.
    QVarLengthArray<Connection::Param, 32> params;
    QVarLengthArray<int, 32> placeOf;
    for (int i = 0; i < texts.size(); ++i) {
        if (texts[i].isNull())
            continue;
        params.append(Connection::Param{nullptr, nullptr, QByteArrayView(texts[i])});
        placeOf.append(i);
    }
    if (!params.isEmpty())
        searchEach(s, f, params.constData(), placeOf.constData(), int(params.size()), stand, each);
    return true;
}

} // namespace lm::dao
