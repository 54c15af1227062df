// The board's row load (Grid_Load of 250 jobs, display word 0x121, every job with a completion result so
// that the vehicle, car-model, customer and inspection reads all run) against a plain QSqlQuery program
// that reads the same rows with prepared statements. Both sides run in turns, repeated; the program prints
// the cost per load and the ratio with its goal (<= 1.5). Not a test: run it through scripts/bench.sh.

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
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstdio>

using namespace lm;

namespace
{

constexpr int kJobs = 250;

QString vehicle(int n)
{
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
        k.VisitSlot = 1;
        k.判定[1] = 0x1000;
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
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("ref"));
        db.setDatabaseName(indexFile);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.open();
        QSqlQuery index(db), car(db), model(db), customer(db), inspection(db);
        index.prepare(QStringLiteral("SELECT * FROM \"Fインデックス\" ORDER BY \"車両ID\""));
        car.prepare(QStringLiteral("SELECT * FROM \"F車両\" WHERE \"車両ID\" = ?"));
        model.prepare(QStringLiteral("SELECT * FROM \"F車種\" WHERE \"車両ID\" = ?"));
        customer.prepare(QStringLiteral("SELECT * FROM \"F顧客\" WHERE \"車両ID\" = ?"));
        inspection.prepare(QStringLiteral("SELECT * FROM \"F検査\" WHERE \"車両ID\" = ?"));
        index.exec();
        const int indexColumns = index.record().count();
        auto readAll = [](QSqlQuery& q, const QString& key) {
            q.bindValue(0, key);
            q.exec();
            const int columns = q.record().count();
            while (q.next())
                for (int i = 0; i < columns; ++i)
                    q.value(i).toString();
        };
        while (index.next()) {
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

template <class F> qint64 timed(F f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed();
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
    const int rounds = quick ? 5 : 30;
    qint64 ours = 0, ref = 0;
    int ourRows = 0, refRows = 0;
    for (int r = 0; r < rounds; ++r) {
        jobs::BoardTable table;
        ours += timed([&] { jobs::Grid_Load(table, input, settings); });
        ourRows = table.rowCount;
        ref += timed([&] { refRows = referenceLoad(JobDb_Path(dbname::Index)); });
    }
    if (ourRows != kJobs || refRows != kJobs)
        std::fprintf(stderr, "rows loaded: board %d, reference %d (expected %d)\n", ourRows, refRows, kJobs);
    const double ourMs = double(ours) / rounds / 1e6, refMs = double(ref) / rounds / 1e6;
    const double ratio = ourMs / refMs;
    std::printf(
        "board load of %d jobs (0x121): Grid_Load %.2f ms, QSqlQuery %.2f ms, ratio %.2f (goal <= 1.5) %s\n",
        kJobs, ourMs, refMs, ratio, ratio <= 1.5 ? "OK" : "OVER");
    return 0;
}
