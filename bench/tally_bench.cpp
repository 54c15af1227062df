// The premium tally's search over a year of contracts: 2,000 in F保険 of each job database (インデックス.mdb
// and 各種データ.mdb), a tenth of them stored in both, through the screen's search (the link of both tables,
// the query with bound values, the second copies dropped, pages, running premiums and totals) and, as
// the reference, through the raw SQLite C API: the same UNION ALL query with the same filter on one
// connection with the second database attached, and the same four values hashed to drop the copies.
// Paired rounds (bench/paired_rounds.h), each side measured on the wall clock and in CPU time, goal <= 1.3
// on both. "--callgrind" runs one round of each side, their instructions dumped under callgrind
// ("valgrind --tool=callgrind --skip-plt=no lm_tally_bench --callgrind" dumps figure1-ours and figure1-raw,
// see DEVELOPING.md). Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"
#include "raw_reference.h"

#include "forms/insurance/hoklist_screen.h"
#include "platform/dao/dao.h"
#include "settings/paths.h"
#include "store/job_db.h"
#include "store/schema.h"
#include "store/schema_masters.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>
#include <string>
#include <unordered_set>

namespace
{

constexpr double kGoal = 1.3;
constexpr int kRounds = 20;
constexpr int kPerDatabase = 2000;
constexpr int kInBoth = kPerDatabase / 10;

const QStringList kInsurers{QStringLiteral("あおば損害保険"), QStringLiteral("みどり海上火災保険"),
                            QStringLiteral("さくら共済")};

struct Contract {
    QString vehicle, certificate, insurer, holder;
    int premium = 0;
    QDate applied;
    int counted = 2;
};

// Contract n of a year: three insurers in turn (the first twice as often), one in five only registered.
Contract contractOf(int n, const QString& prefix)
{
    Contract c;
    c.vehicle = prefix + QString::number(n);
    c.certificate = prefix + QStringLiteral("%1").arg(n, 6, 10, QLatin1Char('0'));
    c.insurer = kInsurers[n % 4 == 3 ? 1 + (n / 4) % 2 : 0];
    c.holder = QStringLiteral("契約者%1").arg(n);
    c.premium = 10000 + n % 9000;
    c.applied = QDate(2024, 1, 1).addDays(n % 366);
    c.counted = n % 5 == 4 ? 1 : 2;
    return c;
}

void fill(const QString& file, const QVector<Contract>& contracts)
{
    auto db = lm::dao::Database::open(file);
    lm::dao::Transaction t = db->beginTrans();
    for (const Contract& c : contracts)
        db->execute(
            QStringLiteral("INSERT INTO F保険 (車両ID, 証明書番号2, 保険会社名2, 保険契約者2, 営業保険料, "
                           "申込日, 集計識別) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            {c.vehicle, c.certificate, c.insurer, c.holder, c.premium, QDateTime(c.applied, QTime(0, 0)),
             c.counted});
    t.commit();
    db->close();
}

void addInsurers(const QString& folder)
{
    auto db = lm::dao::Database::open(QDir(folder).filePath(QStringLiteral("各種マスター.mdb")));
    for (int i = 0; i < kInsurers.size(); ++i)
        db->execute(QStringLiteral("INSERT INTO M損保 (損保会社名, 優先度) VALUES (?, ?)"),
                    {kInsurers[i], i + 1});
    db->close();
}

// What the reference keeps of a search: the lines, the premium total and the pages.
struct RawTally {
    int lines = 0, pages = 0;
    long long total = 0;
};

// The raw side opens and attaches both files for each search and closes them after it, as the screen
// does: it holds no database between its reads, so that another workstation's repair need not wait on it.
class RawSearch
{
public:
    explicit RawSearch(const QString& folder)
        : main_(QDir(folder).filePath(QStringLiteral("インデックス.mdb")).toUtf8()),
          attach_("ATTACH DATABASE '" + QDir(folder).filePath(QStringLiteral("各種データ.mdb")).toUtf8() +
                  "' AS link2")
    {
    }

    RawTally run(const QString& insurer, const QDate& from, const QDate& to)
    {
        sqlite3_open_v2(main_.constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db_, attach_.constData(), nullptr, nullptr, nullptr);
        const RawTally t = search(insurer, from, to);
        sqlite3_close(db_);
        db_ = nullptr;
        return t;
    }

private:
    RawTally search(const QString& insurer, const QDate& from, const QDate& to)
    {
        static const char* sql =
            "SELECT 証明書番号2, 保険契約者2, 営業保険料, 申込日 FROM (SELECT 証明書番号2, 保険会社名2, "
            "保険契約者2, 営業保険料, 申込日, 集計識別 FROM main.\"F保険\" UNION ALL SELECT 証明書番号2, "
            "保険会社名2, 保険契約者2, 営業保険料, 申込日, 集計識別 FROM link2.\"F保険\") WHERE 集計識別 = "
            "?1 "
            "AND 申込日 >= ?2 AND 申込日 < ?3 AND 保険会社名2 = ?4 ORDER BY 証明書番号2";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
        const QByteArray fromText = (from.toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).toUtf8();
        const QByteArray toText =
            (to.addDays(1).toString(Qt::ISODate) + QStringLiteral(" 00:00:00")).toUtf8();
        const QByteArray name = insurer.toUtf8();
        sqlite3_bind_int(st, 1, 2);
        sqlite3_bind_text(st, 2, fromText.constData(), int(fromText.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 3, toText.constData(), int(toText.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 4, name.constData(), int(name.size()), SQLITE_STATIC);
        RawTally t;
        std::unordered_set<std::string> kept;
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string key;
            for (int c = 0; c < 4; ++c) {
                if (const auto* text = sqlite3_column_text(st, c))
                    key.append(reinterpret_cast<const char*>(text));
                key.push_back('\x1f');
            }
            if (!kept.insert(std::move(key)).second)
                continue;
            ++t.lines;
            t.total += sqlite3_column_int64(st, 2);
        }
        sqlite3_finalize(st);
        t.pages = (t.lines + 19) / 20;
        return t;
    }

    QByteArray main_, attach_;
    sqlite3* db_ = nullptr;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    lm::bench::useBenchOptions(app.arguments());
    QTemporaryDir tmp;
    const QString folder = tmp.path();
    lm::bench::useStoreFolder(folder);
    lm::schema::Schema_CreateMasters(folder);
    addInsurers(folder);
    QVector<Contract> shop, other;
    for (int n = 0; n < kPerDatabase; ++n)
        shop << contractOf(n, QStringLiteral("A"));
    // A tenth of the second database's contracts are the same records as in the first.
    for (int n = 0; n < kPerDatabase - kInBoth; ++n)
        other << contractOf(n, QStringLiteral("B"));
    for (int n = 0; n < kInBoth; ++n)
        other << shop[n * 10];
    fill(QDir(folder).filePath(QStringLiteral("インデックス.mdb")), shop);
    fill(QDir(folder).filePath(QStringLiteral("各種データ.mdb")), other);

    const QDate from(2024, 1, 1), to(2024, 12, 31);
    lm::forms::HokListSettings set;
    lm::forms::HokListSnap snap;
    if (!lm::forms::HokList_Open(snap, set, to) || snap.insurers.isEmpty()) {
        std::fprintf(stderr, "the tally could not be opened\n");
        return 2;
    }
    snap.insurer = 0;
    snap.from = from;
    snap.to = to;
    RawSearch raw(folder);
    int oursLines = 0;
    RawTally rawTally;
    const int rounds = lm::bench::roundsArgument(app.arguments(), kRounds);
    const auto oursSide = [&](int) {
        const lm::bench::WallCpu ms = lm::bench::wallCpuMs([&] { lm::forms::Tally_Search(snap, set); });
        oursLines = snap.tally.RowCount;
        return ms;
    };
    const auto rawSide = [&](int) {
        return lm::bench::wallCpuMs([&] { rawTally = raw.run(kInsurers[0], from, to); });
    };
    const lm::bench::PairedWallCpu r = lm::bench::pairedRoundsWallCpu(rounds, oursSide, rawSide);
    if (oursLines != rawTally.lines || snap.tally.summary.TotalPremium != rawTally.total ||
        snap.tally.PageCount != rawTally.pages) {
        std::fprintf(
            stderr,
            "the two sides differ: %d lines (%d yen, %d pages) against %d lines (%lld yen, %d pages)\n",
            oursLines, snap.tally.summary.TotalPremium, snap.tally.PageCount, rawTally.lines, rawTally.total,
            rawTally.pages);
        return 2;
    }
    std::printf("%d lines on %d pages of %d + %d contracts\n", oursLines, snap.tally.PageCount, kPerDatabase,
                kPerDatabase);
    return lm::bench::printWallCpu(QStringLiteral("Premium tally search over a year"), r, kGoal,
                                   QStringLiteral("Tally_Search"), QStringLiteral("raw SQLite"))
               ? 0
               : 1;
}
