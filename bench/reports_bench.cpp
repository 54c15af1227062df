// Prints a vehicle chart of five chosen visits (the customer and vehicle page and five visit pages, each a
// print job of its own) to PDF through Karte_PrintPage and, with the same texts and lines at the same
// places, with bare QPainter calls, one PDF per page as well, in paired rounds (bench/paired_rounds.h);
// goal <= 1.5. Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"
#include "raw_reference.h"

#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "reports/chart/karte_print.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

constexpr double kGoal = 1.5;
constexpr int kRounds = 12;
constexpr int kVisits = 5;
const QString kLayout = QStringLiteral("カルテ(白紙A4縦)");

// A returning customer's vehicle with five visits, each with eight work lines, six parts lines and its
// line results, tyres and pads.
lm::reports::KarteData chartData()
{
    lm::reports::KarteData d;
    d.carId = QStringLiteral("品川　　 300 さ 1234");
    d.VisitCount = kVisits;
    d.customer.依頼者 = d.customer.使用者 = QStringLiteral("見本　太郎");
    d.customer.依頼者住所 = d.customer.使用者住所 = QStringLiteral("東京都品川区大井一丁目2-3");
    d.customer.依頼者電話 = QStringLiteral("03-1234-5678");
    d.customer.メモ = QStringLiteral("オイルは低粘度指定\r\n次回タイヤ交換の相談\r\n");
    for (int s = 1; s <= kVisits; ++s) {
        d.customer.受付日[size_t(s)] = QDateTime(QDate(2020 + s, 6, 1), QTime());
        d.vehicle.走行距離[size_t(s)] = 9000 * s;
    }
    d.vehicle.車台番号 = QStringLiteral("SMP-ZV50-0012345");
    d.vehicle.初度登録 = QDateTime(QDate(2016, 4, 1), QTime());
    d.vehicle.車検満了日 = QDateTime(QDate(2027, 3, 31), QTime());
    d.model.型式 = QStringLiteral("SMP-ZV50");
    d.model.原動機型式 = QStringLiteral("2ZR");
    d.model.排気量 = QStringLiteral("1.79");
    d.model.定員1 = 5;
    d.model.車両重量 = 1360;
    d.model.総重量1 = 1635;
    d.model.前前軸重 = 750;
    d.model.後後軸重 = 610;
    for (size_t i = 0; i < 8; ++i) {
        d.work.区分[i] = QStringLiteral("A");
        d.work.コード[i] = QStringLiteral("W%1").arg(i + 1);
        d.work.指示名[i] = QStringLiteral("作業指示%1 点検調整").arg(i + 1);
    }
    for (size_t i = 0; i < 6; ++i) {
        d.parts.区分[i] = QStringLiteral("A");
        d.parts.コード[i] = QStringLiteral("P%1").arg(i + 1);
        d.parts.部品名[i] = QStringLiteral("交換部品%1").arg(i + 1);
        d.parts.数量[i] = float(i + 1);
    }
    d.kensa.整備結果 = QString(90, u'a');
    d.kensa.入検目視 = QString(90, u'a');
    d.kensa.パッド残り = {8.5f, 8.5f, 0, 0, 0, 0, 9.0f, 9.0f};
    d.kensa.タイヤ溝 = {6.5f, 6.5f, 0, 0, 0, 0, 6.0f, 6.0f};
    d.kensa.SST[1][0] = 1.2f;
    d.kensa.BT右[1][0] = 250;
    d.kensa.BT左[1][0] = 240;
    d.kensa.BT差[1][0] = 10;
    d.kensa.適合証交付番号 = 1001;
    return d;
}

struct Chart {
    lm::reports::KartePrint print;
    std::vector<lm::reports::KarteVisitPage> visits;
};

Chart chartOf(const lm::reports::KarteData& d)
{
    lm::reports::KartePage page;
    page.imText1[14] = page.imText1[17] = d.customer.依頼者;
    page.imText1[16] = page.imText1[19] = d.customer.依頼者住所;
    page.imText1[9] = d.model.型式;
    page.imText1[10] = d.vehicle.車台番号;
    page.imText1[11] = d.model.原動機型式;
    page.imText1[20] = d.model.排気量;
    page.imText2[6] = d.customer.依頼者電話;
    page.memo = d.customer.メモ;
    for (int s = 0; s < kVisits; ++s) {
        page.date2[size_t(s)] = d.customer.受付日[size_t(s + 1)].date();
        page.mileage[size_t(s)] = d.vehicle.走行距離[size_t(s + 1)];
    }
    Chart c;
    c.print = lm::reports::KartePrint::of(d, page, QStringLiteral("品川 300 さ 1234"));
    for (int s = 0; s < kVisits; ++s) {
        c.print.choice.work[size_t(s)] = c.print.choice.inspection[size_t(s)] = true;
        c.visits.push_back(lm::reports::Karte_VisitPage(d, page, s, QDate(2026, 6, 1)));
    }
    return c;
}

// The chart's pages through the sheet's own print, each page a job of its own as the screen runs them.
double chartRun(const Chart& c)
{
    QElapsedTimer t;
    t.start();
    if (lm::reports::Karte_PrintPage(c.print, 0, QString(), nullptr) != lm::service::SheetPrinted::Printed)
        std::fprintf(stderr, "page 0 failed\n");
    for (int s = 0; s < kVisits; ++s)
        if (lm::reports::Karte_PrintPage(c.print, s + 1, QString(), &c.visits[size_t(s)]) !=
            lm::service::SheetPrinted::Printed)
            std::fprintf(stderr, "visit page %d failed\n", s + 1);
    return double(t.nsecsElapsed()) / 1e6;
}

// The same pages' texts and lines, one PDF each, with bare QPainter calls.
double rawRun(const QVector<lm::printer::PrintPage>& pages, const QString& folder, int round)
{
    return lm::bench::timedMs([&] {
        for (int n = 0; n < pages.size(); ++n)
            lm::bench::rawPagePdf(pages[n], {},
                                  folder + QStringLiteral("/raw%1_%2.pdf").arg(round + 1).arg(n));
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString shipped = QStringLiteral(LM_DATA_DIR);
    lm::bench::usePdfPrinting(
        shipped, tmp.path(),
        lm::settings::PaperSizeRec{QStringLiteral("カルテ"), 9, QStringLiteral("A4"), 1, 210, 297, false});
    const Chart chart = chartOf(chartData());

    // The pages the sheet draws, for the bare reference.
    lm::printer::RecordingDevice recorder;
    lm::print::usePreviewTarget(recorder);
    QVector<lm::printer::PrintPage> pages;
    for (int n = 0; n <= kVisits; ++n) {
        lm::reports::Karte_PrintPage(chart.print, n, QString(),
                                     n == 0 ? nullptr : &chart.visits[size_t(n - 1)]);
        if (recorder.finished().isEmpty()) {
            std::fprintf(stderr, "page %d drew nothing\n", n);
            return 1;
        }
        pages << recorder.finished().last();
    }
    qsizetype ops = 0;
    for (const lm::printer::PrintPage& p : pages)
        ops += p.size();
    lm::print::printState().reset();
    lm::print::usePrinterTarget();

    const lm::bench::Side sheet = [&](int) { return chartRun(chart); };
    const lm::bench::Side raw = [&](int round) { return rawRun(pages, tmp.path(), round); };
    const lm::bench::PairedResult r =
        lm::bench::pairedRounds(lm::bench::roundsArgument(app.arguments(), kRounds), sheet, raw);
    lm::bench::printResult(
        QStringLiteral("vehicle chart, five visits, six pages to PDF, %1 texts and lines").arg(ops), r, kGoal,
        QStringLiteral("Karte_PrintPage"), QStringLiteral("bare QPainter"));
    return 0;
}
