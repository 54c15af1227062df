// The direct-mail search of 車検整備 over 20,000 vehicles of DM顧客 (F顧客 joined with F車両): the search
// plan run through the program's database layer with the rows' list columns read, against a plain
// QSqlQuery running the same statement with the same bound dates on its own connection, in paired rounds
// (bench/paired_rounds.h); goal <= 1.5. Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"

#include "mail/dm_query.h"
#include "platform/dao/dao.h"
#include "store/job_db.h"
#include "store/schema.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <sqlite3.h>

using namespace lm;

namespace
{

constexpr int kRows = 20000;

// 20,000 customers and their vehicles, expiries spread over two years from 2024.
void fill(const QString& file)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* k = nullptr;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO F顧客 (車両ID, 依頼者, 受付者, 最終受付日) VALUES (?, ?, ?, ?)", -1,
                       &k, nullptr);
    sqlite3_prepare_v2(db, "INSERT INTO F車両 (車両ID, 車検満了日, 記録簿) VALUES (?, ?, ?)", -1, &s,
                       nullptr);
    for (int i = 0; i < kRows; ++i) {
        const QByteArray id = QStringLiteral("%1品川500さ").arg(i, 4, 10, QLatin1Char('0')).toUtf8();
        const QByteArray name = QStringLiteral("顧客 %1").arg(i).toUtf8();
        const QByteArray expiry =
            QDate(2024, 1, 1).addDays(i % 730).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        sqlite3_bind_text(k, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 3, "受付", -1, SQLITE_STATIC);
        sqlite3_bind_text(k, 4, "2023-05-01 00:00:00", -1, SQLITE_STATIC);
        sqlite3_step(k);
        sqlite3_reset(k);
        sqlite3_bind_text(s, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, expiry.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 3, i % 5);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(k);
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

struct Hit {
    QString name, person;
    QDate due;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    QTemporaryDir dir;
    storeState().DataBaseDir = dir.path();
    schema::Schema_CreateMissing(dir.path());
    const QString file = JobDb_Path(dbname::Kakushu);
    fill(file);
    mail::DmSearchInput in;
    in.kind = mail::DmInspection;
    in.condition = 0;
    in.startMonth = QDate(2024, 6, 1);
    in.endMonth = QDate(2024, 11, 1);
    const mail::DmSearchPlan plan = mail::DmSearch_Plan(in);
    auto db = dao::Database::open(dir.path() + u'/' + plan.query.dbFile, true);
    const QString sql = QStringLiteral("SELECT * FROM ") + db->qualified(plan.query.table) +
                        QStringLiteral(" WHERE ") + plan.query.where;

    QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
    raw.setDatabaseName(file);
    raw.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    raw.open();
    const QString rawSql = QStringLiteral("SELECT * FROM \"DM顧客\" WHERE ") + plan.query.where;
    QVector<Hit> ours, reference;
    const int rounds = lm::bench::roundsArgument(app.arguments(), quick ? 10 : 30);
    const lm::bench::PairedResult search = lm::bench::pairedRounds(
        rounds,
        [&](int) {
            return lm::bench::timedMs([&] {
                ours.clear();
                dao::Recordset rs = db->openQuery(sql, plan.query.params);
                for (; !rs.eof(); rs.moveNext())
                    ours.push_back(
                        {rs.value(1).toString(), rs.value(2).toString(), rs.value(3).toDateTime().date()});
                rs.close();
            });
        },
        [&](int) {
            return lm::bench::timedMs([&] {
                reference.clear();
                QSqlQuery q(raw);
                q.setForwardOnly(true);
                q.prepare(rawSql);
                for (const QVariant& p : plan.query.params)
                    q.addBindValue(p.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
                q.exec();
                while (q.next())
                    reference.push_back({q.value(1).toString(), q.value(2).toString(),
                                         QDate::fromString(q.value(3).toString().left(10), Qt::ISODate)});
            });
        });
    db->close();
    raw.close();
    if (ours.size() != reference.size() || ours.isEmpty()) {
        std::fprintf(stderr, "rows %lld / %lld\n", qlonglong(ours.size()), qlonglong(reference.size()));
        return 1;
    }
    const bool met = lm::bench::printResult(
        QStringLiteral("車検整備 search of %1 vehicles, %2 hits").arg(kRows).arg(ours.size()), search, 1.5,
        QStringLiteral("DmSearch_Plan + dao"), QStringLiteral("QSqlQuery"));
    return met ? 0 : 1;
}
