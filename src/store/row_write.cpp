#include "store/row_write.h"

#include "store/db_error.h"

#include <algorithm>

namespace lm
{

void Row_UpdateColumns(dao::Database& db, const QString& table, const RowValues& values, const QString& where,
                       const QVariantList& whereParams)
{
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

void Row_FollowOnBoard(dao::Database& board, const QString& table, const RowValues& base,
                       const RowValues& changed, const QString& where, const QVariantList& whereParams)
{
    for (const auto& [column, value] : changed) {
        const auto was =
            std::find_if(base.begin(), base.end(), [&](const auto& b) { return b.first == column; });
        const QString c = dao::quoteIdent(column);
        board.execute(QStringLiteral("UPDATE ") + board.qualified(table) + QStringLiteral(" SET ") + c +
                          QStringLiteral(" = ? WHERE (") + where + QStringLiteral(") AND COALESCE(") + c +
                          QStringLiteral(", '') = ?"),
                      QVariantList{value} + whereParams +
                          QVariantList{was == base.end() ? QString() : was->second.toString()});
    }
}

void Row_ThrowIfFailed(const RowGuard& g)
{
    if (g.outcome == RowGuard::Failed)
        throw dao::DaoError(currentError().number, currentError().description);
}

} // namespace lm
