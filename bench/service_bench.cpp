// Prints the car diagnosis sheet of a 24-row schedule to PDF (header, diagnosis block with the visual
// items, and the schedule lines with their estimate) through the sheet's sections and, with the same texts
// at the same places, with bare QPainter calls, in paired rounds (bench/paired_rounds.h); goal <= 1.5. Not
// a test: run it through scripts/bench.sh.
#include "paired_rounds.h"
#include "raw_reference.h"

#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/diagnosis_layout.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "service/screens/skr_sheet.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

constexpr double kGoal = 1.5;
constexpr int kRounds = 15;

// Builds the one fixed sheet that is recorded and then printed in the rounds. Only the visual
// items' names are read from dataDir; the other values are set here, so they stay the same from
// run to run.
lm::service::SkrSheet sheetOf(const QString& dataDir)
{
    lm::service::SkrSheet s;
    s.receptionSet = true;
    s.receptionDate = QDate(2024, 6, 3);
    s.name = QStringLiteral("見本　太郎");
    s.address = QStringLiteral("東京都品川区大井一丁目2-3");
    s.phones = {QStringLiteral("03-0000-0000"), QStringLiteral("03-1111-1111"), QString()};
    s.plate = QStringLiteral("品川 300 さ 1234");
    s.carName = QStringLiteral("ルメスタ自動車");
    s.model = QStringLiteral("SMP-ZV50");
    s.firstRegistration = QDate(2016, 4, 1);
    s.totalKm = QStringLiteral("81000");
    s.annualKm = 7594;
    s.companies = {QStringLiteral("見本自動車工業"), QStringLiteral("東京都品川区"), QString(), QString(),
                   QString()};
    s.judge = {QStringLiteral("合格"), QStringLiteral("合格"), QStringLiteral("注意"),
               QStringLiteral("合格"), QStringLiteral("合格"), QStringLiteral("不合格")};
    s.itemNames = lm::print::diagnosisVisualItems(dataDir);
    // Stops at the end of the name list or at 31, whichever comes first. The two patterns run
    // apart: item 0 gets × and Ａ, item 3 × and Ｂ, item 4 レ and Ａ.
    for (int i = 0; i < s.itemNames.size() && i < 31; ++i) {
        s.marks[size_t(i)] = i % 3 == 0 ? QStringLiteral("×") : QStringLiteral("レ");
        s.treatments[size_t(i)] = i % 4 == 0 ? QStringLiteral("Ａ") : QStringLiteral("Ｂ");
    }
    s.wear = {6.5f, 6.5f, 5.0f, 5.0f, 8.0f, 8.0f, 4.0f, 4.0f};
    s.otherNames = {QStringLiteral("追加点検一"), QStringLiteral("追加点検二"), QString()};
    s.otherMarks = QStringLiteral("a_");
    s.serviceData = s.difficulty = s.vehicleClass = true;
    for (int r = 0; r < 24; ++r) {
        lm::service::SkrSheetLine l;
        l.name = QStringLiteral("整備部品%1の点検と交換").arg(r + 1);
        // Over the 24 lines the states 0, 1 and 2 come eight times each, the due dates run monthly
        // from 2024-06-01 to 2026-05-01, and the amounts rise by 150 from 5,700 (2,700 + 3,000) to
        // 9,150 (5,000 + 4,150).
        l.state = uint8_t(r % 3);
        l.due = QDate(2024, 6, 1).addMonths(r);
        l.labour = 2700 + 100 * r;
        l.time = 20 + r;
        l.cost = 3000 + 50 * r;
        l.qtyText = QStringLiteral("1.0");
        l.qty = 1;
        l.amount = l.labour + l.cost;
        s.lines << l;
    }
    s.total = QStringLiteral("167,100");
    return s;
}

// The sections' run on an opened document; opening it (the printer queues) is the same for every
// document and is left out of the time, as in the record-book benchmark.
double sectionRun(const lm::service::SkrSheet& s, const QString& pdf)
{
    // Main's recording leaves the preview target in use, so the printer target is chosen here.
    // Printer_Select takes the same arguments as in the recording, to keep both runs on the same
    // document setup.
    lm::print::usePrinterTarget();
    lm::print::Printer_Select(13, QStringLiteral("愛車診断書"), 0, 0);
    lm::print::appPrinter().setPdfPath(pdf);
    QElapsedTimer t;
    t.start();
    lm::service::Header_Prt(s);
    lm::service::Sindan_Prt(s);
    lm::service::Seibi_Prt(s);
    // Ending the document is part of the time. A failure is reported on stderr and the elapsed
    // time is still returned, in milliseconds: 12,500,000 ns gives 12.5.
    if (!lm::print::Print_EndDoc())
        std::fprintf(stderr, "section document failed\n");
    return double(t.nsecsElapsed()) / 1e6;
}

double rawRun(const QVector<lm::printer::PrintOp>& texts, const QString& pdf)
{
    return lm::bench::timedMs([&] {
        // 297 by 420 mm repeats the paper size main registers for this document; change the two
        // together.
        lm::bench::rawPagePdf(texts, {lm::bench::rawPaperMm(297, 420), {lm::printer::PrintOp::Text}}, pdf);
    });
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication, which loads its platform plugin when constructed. A
    // platform already named in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    const QString shipped = QStringLiteral(LM_DATA_DIR);
    lm::bench::usePdfPrinting(shipped, tmp.path(),
                              lm::settings::PaperSizeRec{QStringLiteral("愛車診断書"), 256,
                                                         QStringLiteral("A3"), 1, 297, 420, false});
    // Loaded once, ahead of the recording and the rounds, so this call is in none of the times.
    lm::print::Layout_Load(QStringLiteral("愛車診断"), false);
    const lm::service::SkrSheet sheet = sheetOf(shipped);

    // The texts the sections draw, for the bare reference.
    lm::printer::RecordingDevice recorder;
    // Runs the same three sections in the same order as sectionRun, into the recorder. A section
    // added to one has to be added to the other, or the raw side draws different texts from the
    // sheet.
    lm::print::usePreviewTarget(recorder);
    lm::print::Printer_Select(13, QStringLiteral("愛車診断書"), 0, 0);
    lm::service::Header_Prt(sheet);
    lm::service::Sindan_Prt(sheet);
    lm::service::Seibi_Prt(sheet);
    const QVector<lm::printer::PrintOp> texts = recorder.texts();
    // The recording is not ended with Print_EndDoc; once its texts are copied out, the print state
    // is cleared here, before the first timed round.
    lm::print::printState().reset();

    const lm::bench::Side sections = [&](int round) {
        // Each round writes a file of its own, sections1.pdf for round 0; the temporary folder
        // takes them all with it when main returns.
        return sectionRun(sheet, tmp.filePath(QStringLiteral("sections%1.pdf").arg(round + 1)));
    };
    const lm::bench::Side raw = [&](int round) {
        return rawRun(texts, tmp.filePath(QStringLiteral("raw%1.pdf").arg(round + 1)));
    };
    const lm::bench::PairedResult r =
        lm::bench::pairedRounds(lm::bench::roundsArgument(app.arguments(), kRounds), sections, raw);
    // The goal is only reported here: the result of printResult is not used, and the exit code is
    // 0 whether or not the ratio meets it.
    lm::bench::printResult(
        QStringLiteral("diagnosis sheet, 24 schedule lines to PDF, %1 texts").arg(texts.size()), r, kGoal,
        QStringLiteral("sections"), QStringLiteral("bare QPainter"));
    return 0;
}
