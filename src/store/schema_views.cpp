#include "store/schema_views.h"

#include "store/schema.h"

#include <QStringList>

namespace lm::schema
{

namespace
{

constexpr int kServiceParts = 24;

QString q(const QString& name)
{
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QString customerView()
{
    return QStringLiteral("SELECT k.\"車両ID\", k.\"依頼者\", k.\"受付者\", s.\"車検満了日\", s.\"記録簿\", "
                          "k.\"最終受付日\", k.\"MailAdrs\" FROM \"F顧客\" AS k JOIN \"F車両\" AS s "
                          "ON s.\"車両ID\" = k.\"車両ID\"");
}

// Column 0 the vehicle, 1 the inspector; part j's group of five starts at 2 + 5 j.
QString serviceView()
{
    QStringList cols{QStringLiteral("f.\"車両ID\""), QStringLiteral("f.\"点検者\"")};
    for (int j = 1; j <= kServiceParts; ++j) {
        const QString nn = QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0'));
        cols << QStringLiteral("f.") + q(QStringLiteral("処理区分") + nn)
             << QStringLiteral("f.") + q(QStringLiteral("交換予定日") + nn)
             << QStringLiteral("f.") + q(QStringLiteral("DM発行") + nn)
             << QStringLiteral("COALESCE(e.%1, 0) AS %2")
                    .arg(q(QStringLiteral("EstInt") + nn), q(QStringLiteral("部品数") + nn))
             << QStringLiteral("COALESCE(e.%1, 0) AS %2")
                    .arg(q(QStringLiteral("EstLong1_") + nn), q(QStringLiteral("部品単価") + nn));
    }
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
        dao::Recordset rs = db.openQuery(QStringLiteral("SELECT 1 FROM %1 WHERE type = 'view' AND name = ?")
                                             .arg(db.qualified(QStringLiteral("sqlite_master"))),
                                         {v.name});
        const bool exists = !rs.eof();
        rs.close();
        if (exists)
            continue;
        db.execute(QStringLiteral("CREATE VIEW %1.%2 AS ").arg(q(db.alias()), q(v.name)) + v.select);
        ++created;
    }
    return created;
}

} // namespace lm::schema
