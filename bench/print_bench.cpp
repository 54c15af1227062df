// Prints a record-book page to PDF through the print engine and, on the same items, with bare QPainter
// calls, in paired rounds (bench/paired_rounds.h); goal <= 1.3. Times of the wall clock, or with "--cpu" of
// the thread's CPU time; "--callgrind" gives each side's instructions. Not a test: run it through
// scripts/bench.sh.
#include "paired_rounds.h"

#include "platform/codepage/codepage.h"
#include "platform/printer/printer_output.h"
#include "print/layout_file.h"
#include "print/marks.h"
#include "print/print_target.h"
#include "print/print_text.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QApplication>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

constexpr double kGoal = 1.3;
constexpr int kRounds = 15;

struct Item {
    QString name, value;
    double size, x, y;
};

// A record-book page: 60 text fields and 120 inspection marks.
QVector<Item> pageItems()
{
    QVector<Item> items;
    for (int i = 0; i < 60; ++i)
        items.append({QStringLiteral("項目%1").arg(i), QStringLiteral("整備記録 %1 ABC-123").arg(i),
                      double(9 + i % 3), 10.0 + (i % 3) * 65, 15.0 + (i / 3) * 6});
    const QString marks = QStringLiteral("レ×△ＡＴＣＬ／");
    for (int i = 0; i < 120; ++i)
        items.append({QStringLiteral("目視%1").arg(i), QString(marks.at(i % marks.size())), 10,
                      12.0 + (i % 6) * 32, 140.0 + (i / 6) * 7});
    return items;
}

// Opening the document (Printer_Select) reads the installed printer queues through the system's lpstat
// program, a process start of its own that is the same for every document; it is left out of the time.
double engineRun(const QVector<Item>& items, const QString& pdf)
{
    lm::print::usePrinterTarget();
    lm::print::Printer_Select(0, QStringLiteral("A4"), 0, 0);
    lm::print::appPrinter().setPdfPath(pdf);
    lm::bench::Span span;
    for (const Item& it : items) {
        if (it.name.startsWith(QStringLiteral("目視"))) {
            QString mark = it.value;
            lm::print::Print_Marks(it.name, mark, false);
        } else {
            lm::print::Print_ItemText(it.name, it.value, lm::print::AlignLeft, 0, 0, false);
        }
    }
    if (!lm::print::Print_EndDoc())
        std::fprintf(stderr, "engine document failed\n");
    return span.ms();
}

double rawRun(const QVector<Item>& items, const QString& pdf)
{
    lm::bench::Span span;
    QPdfWriter printer(pdf);
    printer.setResolution(1200);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p(&printer);
    const double dpmm = printer.logicalDpiX() / 25.4;
    QFont font(QStringLiteral("IPAGothic"));
    p.setPen(Qt::black);
    for (const Item& it : items) {
        font.setPointSizeF(it.size);
        p.setFont(font);
        p.drawText(QPointF(it.x * dpmm, it.y * dpmm + p.fontMetrics().ascent()), it.value);
    }
    p.end();
    return span.ms();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    lm::bench::useBenchOptions(app.arguments());
    QTemporaryDir tmp;
    lm::settings::paths().PosDir = tmp.path();
    lm::settings::paths().DataDir = tmp.path();
    lm::settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
    lm::settings::sysIni().PrinterName = lm::printer::pdfWriterName();
    for (lm::settings::PaperSizeRec& r : lm::settings::paperSizeTbl())
        r = lm::settings::PaperSizeRec{QStringLiteral("記録簿"), 9, QStringLiteral("A4"), 1, 210, 297, false};

    const QVector<Item> items = pageItems();
    QString layout;
    for (const Item& it : items)
        layout += QStringLiteral("%1,%2,%3,%4\r\n").arg(it.name).arg(it.size).arg(it.x).arg(it.y);
    QFile f(lm::print::layoutFilePath(QStringLiteral("記録簿")));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(lm::cp932::encode(layout));
    f.close();
    lm::print::Layout_Load(QStringLiteral("記録簿"), false);

    // Each round writes files of its own, so neither side finds the other's file in its way.
    const lm::bench::Side engine = [&](int round) {
        return engineRun(items, tmp.filePath(QStringLiteral("engine%1.pdf").arg(round + 1)));
    };
    const lm::bench::Side raw = [&](int round) {
        return rawRun(items, tmp.filePath(QStringLiteral("raw%1.pdf").arg(round + 1)));
    };
    const lm::bench::PairedResult r =
        lm::bench::pairedRounds(lm::bench::roundsArgument(app.arguments(), kRounds), engine, raw);
    lm::bench::printResult(QStringLiteral("print page, record-book page to PDF, %1 items").arg(items.size()),
                           r, kGoal, QStringLiteral("engine"), QStringLiteral("bare QPainter"));
    return 0;
}
