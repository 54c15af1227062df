// The board's row load (Grid_Load of 250 jobs, display word 0x121, every job with a completion result so
// that the vehicle, car-model, customer and inspection reads all run) against a plain QSqlQuery program
// that reads the same rows with prepared statements, in paired rounds (bench/paired_rounds.h); goal <= 1.5.
// Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"

#include "jobs/board/board_grid.h"
#include "platform/env/prompter.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/schema.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>

using namespace lm;

namespace
{

// Fills a temporary store with one index, customer, car, model and inspection row per job, then
// times the board's loader and a hand-written one over those rows. The data directory and the
// schema have to be in place before fillBoard, and fillBoard has to finish before either side
// reads. Each side reports how many rows it saw, and main compares both counts with kJobs before
// it prints a result.
constexpr int kJobs = 250;

QString vehicle(int n)
{
    // Pads the number with blanks to four places, so n = 0 ends in "   1" and n = 249 in " 250".
    // The five records of a job share this key.
    return QStringLiteral("品川　　 300 さ %1").arg(n + 1, 4);
}

void fillBoard()
{
    dao::Transaction tr = DaoWs().beginTrans();
    for (int n = 0; n < kJobs; ++n) {
        int msg = 0;
        IndexRec index;
        index.車両ID = vehicle(n);
        index.入庫回数 = 1;
        // The bits are joined as unsigned and give 0x40000101, which still fits a positive
        // int32_t.
        index.進捗状況1 = int32_t(0x40000001u | 0x100u);
        index.進捗状況2 = 0x1;
        index.受付店舗 = QStringLiteral("本店");
        index.受付者 = QStringLiteral("佐藤");
        KokyakuRec customer;
        customer.車両ID = vehicle(n);
        customer.依頼者 = QStringLiteral("依頼者%1").arg(n);
        customer.使用者 = QStringLiteral("使用者%1").arg(n);
        SharyoRec car;
        car.車両ID = vehicle(n);
        car.初度登録 = QDateTime(QDate(2015, 4, 1), QTime());
        ShashuRec model;
        model.車両ID = vehicle(n);
        model.通称名 = QStringLiteral("プリウス");
        KensaRec k;
        k.車両ID = vehicle(n);
        // Slot 1 matches the "1" that referenceLoad appends to the vehicle ID when it looks up
        // F検査.
        k.VisitSlot = 1;
        k.判定[1] = 0x1000;
        // A nonzero return counts as a failure and skips the job's remaining tables, while the
        // loop goes on with the next job.
        if (Index_Access(ModeWrite, index, msg) || Kokyaku_Access(ModeWrite, customer, msg) ||
            Sharyo_Access(ModeWrite, car, msg) || Shashu_Access(ModeWrite, model, msg) ||
            Kensa_Access(ModeWrite, k, msg))
            std::fprintf(stderr, "fill failed at %d\n", n);
    }
    tr.commit();
    AllDB_Close();
}

// The reference: the same rows through prepared statements of a plain connection.
int referenceLoad(const QString& indexFile)
{
    int rows = 0;
    {
        // The inner block destroys the queries and the handle before removeDatabase, because Qt
        // warns about a connection that is still in use. The name has to be free again for the
        // next round.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ref"));
        db.setDatabaseName(indexFile);
        // Connect options take effect only when set before open().
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        QSqlQuery index(db), car(db), model(db), customer(db), inspection(db);
        index.prepare(QStringLiteral("SELECT * FROM \"Fインデックス\" ORDER BY \"車両ID\""));
        car.prepare(QStringLiteral("SELECT * FROM \"F車両\" WHERE \"車両ID\" = ?"));
        model.prepare(QStringLiteral("SELECT * FROM \"F車種\" WHERE \"車両ID\" = ?"));
        customer.prepare(QStringLiteral("SELECT * FROM \"F顧客\" WHERE \"車両ID\" = ?"));
        inspection.prepare(QStringLiteral("SELECT * FROM \"F検査\" WHERE \"車両ID\" = ?"));
        index.exec();
        // Taken once for all rows, since record() builds a whole record description at each call.
        const int indexColumns = index.record().count();
        // Runs a prepared statement again for another key and turns every column into a string, so
        // the values are really fetched. A key without a row just leaves the loop at once.
        auto readAll = [](QSqlQuery& q, const QString& key) {
            q.bindValue(0, key);
            q.exec();
            const int columns = q.record().count();
            while (q.next())
                for (int i = 0; i < columns; ++i)
                    q.value(i).toString();
        };
        while (index.next()) {
            // Relies on the vehicle ID being the first column of Fインデックス, as SELECT * returns the
            // columns in table order.
            const QString key = index.value(0).toString();
            for (int i = 0; i < indexColumns; ++i)
                index.value(i).toString();
            readAll(car, key);
            readAll(model, key);
            readAll(customer, key);
            readAll(inspection, key + QStringLiteral("1"));
            ++rows;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("ref"));
    return rows;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    QTemporaryDir dir;
    storeState().DataBaseDir = dir.path();
    schema::Schema_CreateMissing(dir.path());
    fillBoard();
    jobs::BoardSettings settings;
    settings.marks.HhcType = 1;
    const jobs::GridLoadInput input{0, 0, 0x121};
    int ourRows = 0, refRows = 0;
    const lm::bench::Side ours = [&](int) {
        // The table is new in every round and is built outside the timed lambda, so only Grid_Load
        // is measured.
        jobs::BoardTable table;
        const double ms = lm::bench::timedMs([&] { jobs::Grid_Load(table, input, settings); });
        ourRows = table.rowCount;
        return ms;
    };
    const lm::bench::Side ref = [&](int) {
        return lm::bench::timedMs([&] { refRows = referenceLoad(JobDb_Path(dbname::Index)); });
    };
    const lm::bench::PairedResult r =
        lm::bench::pairedRounds(lm::bench::roundsArgument(app.arguments(), quick ? 10 : 20), ours, ref);
    // The counts are those of the last round, as each round overwrites them.
    if (ourRows != kJobs || refRows != kJobs) {
        std::fprintf(stderr, "rows loaded: board %d, reference %d (expected %d)\n", ourRows, refRows, kJobs);
        return 1;
    }
    lm::bench::printResult(QStringLiteral("board load, %1 jobs (0x121)").arg(kJobs), r, 1.5,
                           QStringLiteral("Grid_Load"), QStringLiteral("QSqlQuery"));
    return 0;
}
