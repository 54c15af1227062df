#include "store/row_write.h"

#include "store/db_error.h"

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

void Row_ThrowIfFailed(const RowGuard& g)
{
    if (g.outcome == RowGuard::Failed)
        throw dao::DaoError(currentError().number, currentError().description);
}

} // namespace lm
