/*
 * Builds the SELECT texts of two joins and brings the stored views of a database in line with
 * them. The texts are put together once, and the creation step compares them with what SQLite
 * keeps in sqlite_master. A view whose stored text already ends in the current SELECT is left
 * alone, and any other is dropped if present and created again.
 */
#include "store/schema_views.h"

#include "store/schema.h"

#include <QStringList>

namespace lm::schema
{

namespace
{

constexpr int kServiceParts = 24;

// Quotes an identifier for SQL. The name goes in unchanged, so it must not hold a double quote
// itself.
QString q(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The search's columns, then what the outputs print of a hit.
QString customerView()
{
    // The inner join drops a customer row that has no F車両 row with the same 車両ID.
    return QStringLiteral(
        "SELECT k.\"車両ID\", k.\"依頼者\", k.\"受付者\", s.\"車検満了日\", s.\"記録簿\", "
        "k.\"最終受付日\", k.\"MailAdrs\", s.\"初度登録\", s.\"車種コード\", s.\"車台番号\", "
        "s.\"型式指定\", s.\"類別区分\", s.\"車種DB\", k.\"依頼者住所\", k.\"依頼者郵便番号\", "
        "k.\"依頼者電話\" FROM \"F顧客\" AS k JOIN \"F車両\" AS s ON s.\"車両ID\" = k.\"車両ID\"");
}

// Column 0 the vehicle, 1 the inspector; part j's group of five starts at 2 + 5 j.
QString serviceView()
{
    QStringList cols{QStringLiteral("f.\"車両ID\""), QStringLiteral("f.\"点検者\"")};
    for (int j = 1; j <= kServiceParts; ++j) {
        // Column names carry the part number in two digits: part 3 reads 処理区分03, and its group
        // starts at column 2 + 5 * 3 = 17.
        const QString nn = QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0'));
        cols << QStringLiteral("f.") + q(QStringLiteral("処理区分") + nn)
             << QStringLiteral("f.") + q(QStringLiteral("交換予定日") + nn)
             << QStringLiteral("f.") + q(QStringLiteral("DM発行") + nn)
             << QStringLiteral("COALESCE(e.%1, 0) AS %2")
                    .arg(q(QStringLiteral("EstInt") + nn), q(QStringLiteral("部品数") + nn))
             << QStringLiteral("COALESCE(e.%1, 0) AS %2")
                    .arg(q(QStringLiteral("EstLong1_") + nn), q(QStringLiteral("部品単価") + nn));
    }
    // The left join keeps a vehicle that has no F見積 row; COALESCE then gives 0 for its counts and
    // costs.
    return QStringLiteral("SELECT ") + cols.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM \"Fサービス\" AS f LEFT JOIN \"F見積\" AS e ON e.\"車両ID\" = f.\"車両ID\"");
}

} // namespace

const QVector<View>& jobViews()
{
    static const QVector<View> views{{QStringLiteral("DM顧客"), InKakushu, customerView()},
                                     {QStringLiteral("DMサービス"), InService, serviceView()}};
    return views;
}

int Schema_CreateViews(dao::Database& db, int dbFlag)
{
    int created = 0;
    for (const View& v : jobViews()) {
        if (v.database != dbFlag)
            continue;
        dao::Recordset rs = db.openQuery(QStringLiteral("SELECT sql FROM %1 WHERE type = 'view' AND name = ?")
                                             .arg(db.qualified(QStringLiteral("sqlite_master"))),
                                         {v.name});
        const bool exists = !rs.eof();
        // SQLite keeps the text of the CREATE statement, so an equal tail means an equal
        // definition. Even a change of spacing in the SELECT makes the view be created again.
        const bool current = exists && rs.value(0).toString().endsWith(v.select);
        // Both answers are taken before this close, and the close comes before the DROP, which
        // SQLite refuses while a read of the same database is still open.
        rs.close();
        if (current)
            continue;
        // A view of an earlier definition is made again.
        if (exists)
            db.execute(QStringLiteral("DROP VIEW %1.%2").arg(q(db.alias()), q(v.name)));
        // The SELECT is appended last and unaltered, because the comparison above looks for it at
        // the end of the stored text.
        db.execute(QStringLiteral("CREATE VIEW %1.%2 AS ").arg(q(db.alias()), q(v.name)) + v.select);
        ++created;
    }
    return created;
}

} // namespace lm::schema
