/*
 * Builds UPDATE, INSERT and DELETE statements from lists of columns and values and runs them on
 * the database passed in. Names are quoted into the SQL text while values go as ? parameters bound
 * by position, so each function must collect its values in the order its placeholders appear. A
 * caller's `where` is inserted as it stands, with its own parameters in `whereParams`. Nothing
 * here begins or commits a transaction; that stays with the caller.
 */
#include "store/row_write.h"

#include "store/db_error.h"

#include <algorithm>

namespace lm
{

void Row_UpdateColumns(dao::Database& db, const QString& table, const RowValues& values, const QString& where,
                       const QVariantList& whereParams)
{
    // Without this return the statement would have an empty SET list, which is not valid SQL.
    if (values.isEmpty())
        return;
    QStringList sets;
    QVariantList params;
    for (const auto& [column, value] : values) {
        sets << dao::quoteIdent(column) + QStringLiteral(" = ?");
        params << value;
    }
    db.execute(QStringLiteral("UPDATE ") + db.qualified(table) + QStringLiteral(" SET ") +
                   sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where,
               params + whereParams);
}

namespace
{

// "<column> = ? AND …" of a key, with its values.
QString whereOf(const RowValues& key, QVariantList& params)
{
    // A key of A=1, B=2 gives "A = ? AND B = ?" and appends 1, 2 to `params`. A Null value matches
    // no row, since = is never true for Null.
    QStringList terms;
    for (const auto& [column, value] : key) {
        terms << dao::quoteIdent(column) + QStringLiteral(" = ?");
        params << value;
    }
    return terms.join(QStringLiteral(" AND "));
}

} // namespace

void Row_SetColumnsFrom(dao::Database& db, const QString& table, const QVector<ColumnFrom>& columns,
                        const QString& where, const QVariantList& whereParams)
{
    if (columns.isEmpty())
        return;
    QStringList sets;
    QVariantList params;
    for (const ColumnFrom& c : columns) {
        // A copied column adds no parameter: A from B, B from A and C=5 give three SET terms but
        // one value, 5, ahead of `whereParams`.
        if (!c.source.isEmpty()) {
            sets << dao::quoteIdent(c.column) + QStringLiteral(" = ") + dao::quoteIdent(c.source);
            continue;
        }
        sets << dao::quoteIdent(c.column) + QStringLiteral(" = ?");
        params << c.value;
    }
    db.execute(QStringLiteral("UPDATE ") + db.qualified(table) + QStringLiteral(" SET ") +
                   sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") + where,
               params + whereParams);
}

void Row_InsertColumns(dao::Database& db, const QString& table, const RowValues& values)
{
    QStringList columns;
    QVariantList params;
    for (const auto& [column, value] : values) {
        columns << dao::quoteIdent(column);
        params << value;
    }
    db.execute(QStringLiteral("INSERT INTO ") + db.qualified(table) + QStringLiteral(" (") +
                   columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                   QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")) + u')',
               params);
}

int Row_DeleteKeyed(dao::Database& db, const QString& table, const RowValues& key, bool firstOnly)
{
    QVariantList params;
    const QString where = whereOf(key, params);
    const QString t = db.qualified(table);
    if (!firstOnly)
        return db.execute(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE ") + where, params);
    // The subselect picks the lowest matching rowid: of matches at 4 and 9 only 4 goes. With no
    // match it yields Null, and nothing is deleted.
    return db.execute(QStringLiteral("DELETE FROM ") + t +
                          QStringLiteral(" WHERE rowid = (SELECT rowid FROM ") + t +
                          QStringLiteral(" WHERE ") + where + QStringLiteral(" ORDER BY rowid LIMIT 1)"),
                      params);
}

void Row_FollowOnBoard(dao::Database& board, const QString& table, const RowValues& base,
                       const RowValues& changed, const QString& where, const QVariantList& whereParams)
{
    // One statement per column, so a column that fails its own comparison does not hold back the
    // others.
    for (const auto& [column, value] : changed) {
        const auto was =
            std::find_if(base.begin(), base.end(), [&](const auto& b) { return b.first == column; });
        const QString c = dao::quoteIdent(column);
        // The parentheses keep an OR inside `where` from escaping the added condition.
        board.execute(QStringLiteral("UPDATE ") + board.qualified(table) + QStringLiteral(" SET ") + c +
                          QStringLiteral(" = ? WHERE (") + where + QStringLiteral(") AND COALESCE(") + c +
                          QStringLiteral(", '') = ?"),
                      QVariantList{value} + whereParams +
                          QVariantList{was == base.end() ? QString() : was->second.toString()});
    }
}

void Row_ThrowIfFailed(const RowGuard& g)
{
    // The guard carries only a result code, so number and text come from the current error; call
    // this before another error replaces it.
    if (g.outcome == RowGuard::Failed)
        throw dao::DaoError(currentError().number, currentError().description);
}

} // namespace lm
