// The direct-mail search of 車検整備 over 20,000 vehicles of DM顧客 (F顧客 joined with F車両): the search
// plan run through the program's database layer with the rows' list columns read, against a plain
// QSqlQuery running the same statement with the same bound dates on its own connection, in paired rounds
// (bench/paired_rounds.h); goal <= 1.5. Then the result list of 500 vehicles printed to PDF (each
// vehicle's data gathered from its records, the blocks drawn and the file written) against bare QPainter
// drawing the same texts and lines on the same pages into a PDF; goal <= 2. Not a test: run it through
// scripts/bench.sh.
#include "paired_rounds.h"

#include "mail/dm_list_print.h"
#include "mail/dm_query.h"
#include "platform/dao/dao.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/schema.h"
#include "vehicle/vehicle_id.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QPdfWriter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

using namespace lm;

namespace
{

constexpr int kRows = 20000;

// Customers and their vehicles with every listed field: the expiry of vehicle i given by `expiry`.
void fill(const QString& file, int count, const std::function<QDate(int i)>& expiry)
{
    sqlite3* db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* k = nullptr;
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO F顧客 (車両ID, 依頼者, 受付者, 依頼者住所, 依頼者郵便番号, 依頼者電話, "
                       "MailAdrs, 最終受付日) VALUES (?, ?, '鈴木', '東京都品川区見本町1-2 見本ビル', "
                       "'140-0001', '03-0000-0000', ?, '2023-06-01 00:00:00')",
                       -1, &k, nullptr);
    sqlite3_prepare_v2(db,
                       "INSERT INTO F車両 (車両ID, 車検満了日, 記録簿, 初度登録, 車台番号) VALUES (?, ?, ?, "
                       "'2018-04-01 00:00:00', ?)",
                       -1, &s, nullptr);
    for (int i = 0; i < count; ++i) {
        // Plates hold four digits: the kana tells the ten-thousands apart.
        const QString kana = QString(QChar(u'さ' + i / 10000));
        const QByteArray id = RegNo_Convert(CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), kana,
                                                       QString::number(i % 10000)),
                                            1)
                                  .toUtf8();
        const QByteArray name = QStringLiteral("顧客 %1").arg(i).toUtf8();
        const QByteArray mail = QStringLiteral("c%1@example.jp").arg(i).toUtf8();
        const QByteArray chassis = QStringLiteral("X1-%1").arg(i, 6, 10, QLatin1Char('0')).toUtf8();
        const QByteArray due = expiry(i).toString(QStringLiteral("yyyy-MM-dd 00:00:00")).toUtf8();
        sqlite3_bind_text(k, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 2, name.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(k, 3, mail.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(k);
        sqlite3_reset(k);
        sqlite3_bind_text(s, 1, id.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(s, 2, due.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(s, 3, i % 5);
        sqlite3_bind_text(s, 4, chassis.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(s);
        sqlite3_reset(s);
    }
    sqlite3_finalize(k);
    sqlite3_finalize(s);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

constexpr int kListed = 500;

// Opening the document (Printer_Select) reads the installed printer queues through the system's lpstat
// program, a process start of its own that is the same for every document; it is left out of the time.
double listRun(const mail::DmListInput& in, const QString& pdf)
{
    print::usePrinterTarget();
    print::Printer_Select(23, QStringLiteral("DM検索結果ﾘｽﾄ"), 0, 0);
    print::appPrinter().setPdfPath(pdf);
    lm::bench::Span span;
    if (!mail::DmList_Print(in).handedOver)
        std::fprintf(stderr, "list document failed\n");
    return span.ms();
}

// The same pages drawn with bare QPainter calls: texts at their places and sizes, the dashed separators
// and the heading boxes.
double rawListRun(const QVector<printer::PrintPage>& pages, const QSizeF& paperMm, const QString& pdf)
{
    lm::bench::Span span;
    QPdfWriter printer(pdf);
    printer.setResolution(1200);
    printer.setPageLayout(
        QPageLayout(QPageSize(paperMm, QPageSize::Millimeter), QPageLayout::Portrait, QMarginsF()));
    QPainter p(&printer);
    const double dpmm = printer.logicalDpiX() / 25.4;
    QFont font(QStringLiteral("IPAGothic"));
    for (qsizetype n = 0; n < pages.size(); ++n) {
        if (n > 0)
            printer.newPage();
        for (const printer::PrintOp& op : pages[n]) {
            if (op.kind == printer::PrintOp::Text) {
                font.setPointSizeF(op.style.fontSize);
                font.setBold(op.style.bold);
                p.setFont(font);
                p.drawText(QPointF(op.x1 * dpmm, op.y1 * dpmm + p.fontMetrics().ascent()), op.text);
            } else {
                p.setPen(QPen(Qt::black, 1, op.style.drawStyle == 1 ? Qt::DashLine : Qt::SolidLine));
                const QPointF a(op.x1 * dpmm, op.y1 * dpmm), b(op.x2 * dpmm, op.y2 * dpmm);
                if (op.kind == printer::PrintOp::Box)
                    p.drawRect(QRectF(a, b));
                else
                    p.drawLine(a, b);
            }
        }
    }
    p.end();
    return span.ms();
}

struct Hit {
    QString name, person;
    QDate due;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lm::bench::useBenchOptions(app.arguments());
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    QTemporaryDir dir;
    storeState().DataBaseDir = dir.path();
    schema::Schema_CreateMissing(dir.path());
    const QString file = JobDb_Path(dbname::Kakushu);
    // 20,000 vehicles with expiries spread over two years from 2024.
    fill(file, kRows, [](int i) { return QDate(2024, 1, 1).addDays(i % 730); });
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
    bool met = lm::bench::printResult(
        QStringLiteral("車検整備 search of %1 vehicles, %2 hits").arg(kRows).arg(ours.size()), search, 1.5,
        QStringLiteral("DmSearch_Plan + dao"), QStringLiteral("QSqlQuery"));

    // The result list: a database folder of its own with the 500 listed vehicles.
    QTemporaryDir listDir;
    storeState().DataBaseDir = listDir.path();
    settings::paths().DataDir = listDir.path();
    settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
    settings::sysIni().PrinterName = printer::pdfWriterName();
    settings::paperSizeTbl()[23] = settings::PaperSizeRec{
        QStringLiteral("ストックフォーム"), 0, QStringLiteral("連続用紙"), 1, 254, 279.4, false};
    schema::Schema_CreateMissing(listDir.path());
    // 500 vehicles, all with the inspection in June 2024.
    fill(JobDb_Path(dbname::Kakushu), kListed, [](int i) { return QDate(2024, 6, 1 + i % 30); });
    mail::DmListInput list;
    list.source.kind = mail::DmInspection;
    in.startMonth = in.endMonth = QDate(2024, 6, 1);
    list.source.plan = mail::DmSearch_Plan(in);
    const mail::DmBuild built = mail::DmResult_Build(list.source.plan, mail::DmInspection, 0, 0, 0);
    list.rows = built.rows;
    list.outRows = mail::DmOutRows_Make(built.rows, false);
    list.startMonth = list.endMonth = QDate(2024, 6, 1);
    list.today = QDate(2024, 5, 20);
    list.reportError = [](const QString& e) { std::fprintf(stderr, "%s\n", qPrintable(e)); };
    printer::RecordingDevice recorded;
    print::usePreviewTarget(recorded);
    print::Printer_Select(23, QStringLiteral("DM検索結果ﾘｽﾄ"), 0, 0);
    const mail::DmListRun shape = mail::DmList_Print(list);
    if (shape.blocks != kListed) {
        std::fprintf(stderr, "blocks %d / %d (%lld rows%s)\n", shape.blocks, kListed,
                     qlonglong(built.rows.size()), shape.stopped ? ", a record read failed" : "");
        return 1;
    }
    const QSizeF paper = recorded.paper().sizeMm();
    const lm::bench::PairedResult pdf = lm::bench::pairedRounds(
        lm::bench::roundsArgument(app.arguments(), quick ? 10 : 15),
        [&](int round) {
            return listRun(list, listDir.filePath(QStringLiteral("list%1.pdf").arg(round + 1)));
        },
        [&](int round) {
            return rawListRun(recorded.finished(), paper,
                              listDir.filePath(QStringLiteral("raw%1.pdf").arg(round + 1)));
        });
    met &= lm::bench::printResult(QStringLiteral("result list of %1 vehicles to PDF, %2 pages")
                                      .arg(kListed)
                                      .arg(recorded.finished().size()),
                                  pdf, 2.0, QStringLiteral("DmList_Print"), QStringLiteral("bare QPainter"));
    return met ? 0 : 1;
}
