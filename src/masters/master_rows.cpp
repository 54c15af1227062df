/*
 * Reads a master file on short-lived read-only connections, either to list its tables or to load
 * the rows of one table. A load resolves the requested table name against the file's own tables,
 * builds the SELECT from quoted identifiers and a bound search text, copies the rows out and then
 * counts the whole table. Database errors in a load do not leave it as exceptions: they end up in
 * the result's fields. The table listing lets them through to its caller.
 */
#include "masters/master_rows.h"

#include "base/text_helpers.h"
#include "platform/dao/dao.h"
#include "platform/dao/dao_values.h"
#include "store/item_master_rows.h"

namespace lm::masters
{

namespace
{

using dao::detail::quoteIdent;

bool isLock(int number)
{
    return number == dao::ErrTableLocked || number == dao::ErrReadOnly || number == dao::ErrCannotLock;
}

QString storedTable(dao::Database& db, const QString& table)
{
    // Both sides are normalized for the comparison, but the file's own spelling is returned, and
    // that is what goes into the SQL. An empty result means the file has no such table.
    const QString wanted = dao::normalizedName(table);
    for (const QString& t : db.tableNames())
        if (dao::normalizedName(t) == wanted)
            return t;
    return QString();
}

} // namespace

QVector<TableInfo> MasterTables_Read(const QString& path)
{
    auto db = dao::Database::openKept(path, true);
    QVector<TableInfo> out;
    for (const QString& t : db->tableNames())
        out << TableInfo{t, db->tableDescription(t)};
    db->close();
    return out;
}

MasterRows MasterRows_Load(const RowQuery& q)
{
    MasterRows out;
    // Column names cannot be bound as parameters, so just these four may reach ORDER BY. Others in
    // q.order are dropped silently, and with none left the query has no ORDER BY.
    const QStringList sortable{QStringLiteral("コード"), QStringLiteral("指示名"), QStringLiteral("部品名"),
                               QStringLiteral("優先度")};
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::openKept(q.path, true);
        const QString stored = storedTable(*db, q.table);
        if (stored.isEmpty())
            throw dao::DaoError(dao::ErrTableNotFound,
                                QStringLiteral("ﾃｰﾌﾞﾙ[") + q.table + QStringLiteral("]が開けません｡"));
        const QString from = db->qualified(stored);
        QString sql = QStringLiteral("SELECT * FROM ") + from;
        QVariantList params;
        if (!q.nameContains.isEmpty()) {
            sql +=
                QStringLiteral(" WHERE ") + quoteIdent(q.nameColumn) + QStringLiteral(" LIKE ? ESCAPE '\\'");
            params << Text_LikeContains(q.nameContains);
        }
        QStringList order;
        for (const QString& c : q.order)
            if (sortable.contains(c))
                order << quoteIdent(c);
        if (!order.isEmpty())
            sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
        {
            dao::Recordset rs = db->openQuery(sql, params, stored);
            // Column presence is tested once, before the loop. The first flag column stands for
            // all five.
            const bool flagged = rs.ordinalOf(VisualItem_FlagColumn(0)) >= 0;
            const bool priced = !q.priceColumn.isEmpty() && rs.ordinalOf(q.priceColumn) >= 0;
            for (; !rs.eof(); rs.moveNext()) {
                MasterRow r;
                const QVariant code = rs.value(QStringLiteral("コード"));
                r.code = code.isNull() ? QString() : code.toString();
                r.name = rs.value(q.nameColumn).toString();
                if (priced)
                    r.price = rs.value(q.priceColumn).toLongLong();
                if (flagged)
                    for (int i = 0; i < 5; ++i)
                        r.flags[size_t(i)] = rs.value(VisualItem_FlagColumn(i)).toInt();
                out.rows << r;
            }
        }
        // The count has no WHERE, so with a name filter it can be larger than the number of rows
        // returned.
        dao::Recordset count =
            db->openQuery(QStringLiteral("SELECT Count(*) AS ") + quoteIdent(QStringLiteral("Total Cnt")) +
                          QStringLiteral(" FROM ") + from);
        out.count = count.value(0).toInt();
        count.close();
        db->close();
        out.ok = true;
    } catch (const dao::DaoError& e) {
        // db is still null when the opening itself failed. Rows read before an error are dropped,
        // so a failed load never shows a partial list.
        if (db)
            db->close();
        out.inUse = isLock(e.number());
        out.error = e.description();
        out.rows.clear();
    }
    return out;
}

} // namespace lm::masters
