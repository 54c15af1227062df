// Prints a whole 事業用 record book to PDF (the vehicle data and 126 marks, and the completion part of a
// four-axle vehicle) through the record-book sections and, with the same texts and lines at the same
// places, with bare QPainter calls, in paired rounds (bench/paired_rounds.h); then the batch page of the
// regulation-edition-1 book (vehicle data, completion and parts) the same way; goal <= 1.5 each. Times of
// the wall clock, or with "--cpu" of the thread's CPU time; "--callgrind" gives each side's instructions.
// Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"
#include "raw_reference.h"

#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "recordbook/book_marks.h"
#include "recordbook/book_run.h"
#include "recordbook/completion_run.h"
#include "recordbook/older_sections.h"
#include "recordbook/vehicle_sections.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <cstdio>

namespace
{

constexpr double kGoal = 1.5;
constexpr int kRounds = 15;
const QString kLayout = QStringLiteral("記録簿(事業用)(2021)");

lm::recordbook::RecordBookContext jobContext(const QString& dataDir)
{
    lm::recordbook::RecordBookContext ctx;
    ctx.dataDir = dataDir;
    ctx.settings.KirokuboKind = 0;
    ctx.settings.KirokuboVersion = 4;
    ctx.settings.AcceptVisual = 1;
    ctx.settings.MarkInputLimit = 1;
    ctx.sharyo.記録簿 = 2;
    ctx.sharyo.自事 = 1;
    ctx.sharyo.車台番号 = QStringLiteral("XZU605-0012345");
    ctx.sharyo.型式指定 = QStringLiteral("12345");
    ctx.sharyo.類別区分 = QStringLiteral("0001");
    ctx.kokyaku.使用者 = QStringLiteral("鈴木運送株式会社");
    ctx.kokyaku.使用者住所 = QStringLiteral("東京都練馬区豊玉北5-1");
    ctx.RegNoText = QStringLiteral("練馬 100 あ 1234");
    ctx.CarNameText = QStringLiteral("ﾐﾄﾞﾘ");
    ctx.KindName = QStringLiteral("普通");
    ctx.UseName = QStringLiteral("貨物");
    ctx.BodyShapeName = QStringLiteral("ﾊﾞﾝ");
    ctx.FuelName = QStringLiteral("軽油");
    ctx.carModel.・燃料種類 = 1;
    ctx.carModel.型式 = QStringLiteral("TKG-XZU605");
    ctx.carModel.原動機型式 = QStringLiteral("N04C");
    ctx.carModel.定員1 = 3;
    ctx.carModel.積載量1 = 2000;
    ctx.carModel.車両重量 = 2500;
    ctx.carModel.総重量1 = 4665;
    ctx.carModel.前前軸重 = 1500;
    ctx.carModel.後後軸重 = 1000;
    ctx.carModel.排気量 = QStringLiteral("4.00");
    ctx.controls.SSCheck0[0] = ctx.controls.SSCheck0[3] = true;
    ctx.controls.ImNumber1[0].Value = 123456;
    const QString codes = QStringLiteral("ﾚ_$ATCL&/");
    for (int i = 0; i < 132; ++i)
        ctx.kensa.入検目視 += codes.at(i % codes.size());
    // The completion part: a judged four-axle brake page, headlamps, speedometer, marks and inspector.
    ctx.controls.SSCheck0[5] = true;
    ctx.carModel.前後軸重 = 900;
    ctx.carModel.後前軸重 = 1100;
    for (int group : {lm::VgSideSlip, lm::VgMainBrake, lm::VgParkingBrake, lm::VgSpeedometer, lm::VgExhaust,
                      lm::VgHeadlamp})
        lm::Verdict_Set(ctx.kensa.判定[1], group, 1, 1);
    lm::Verdict_SetBeam(ctx.kensa.判定[1], 1);
    for (size_t a = 0; a < 4; ++a) {
        ctx.kensa.BT右[1][a] = int16_t(600 - 50 * int(a));
        ctx.kensa.BT左[1][a] = int16_t(580 - 50 * int(a));
        ctx.kensa.BT差[1][a] = 20;
    }
    ctx.kensa.BT駐車[1] = 900;
    ctx.kensa.HLT光度[1] = {0, 180, 175, 0};
    ctx.kensa.HLT上下[1] = {0, -6.0f, -4.5f, 0};
    ctx.kensa.HLT左右[1] = {0, 5.0f, -3.0f, 0};
    ctx.kensa.SMT[1] = 38.5f;
    ctx.kensa.測定キー = 0x0A5A;
    ctx.kensa.警音器 = 105.4f;
    ctx.carModel.右灯高さ = 70;
    ctx.carModel.左灯高さ = 70;
    ctx.carModel.・エンジン = 3;
    ctx.index.進捗状況1 = 0x40;
    ctx.kensa.完検目視 = QStringLiteral("ﾚﾚﾚ_ﾚﾚﾚﾚ/ﾚﾚﾚﾚﾚﾚﾚﾚﾚﾚﾚﾚﾚﾚ");
    ctx.completion.InspectorPrint = 1;
    ctx.controls.Combo1[1] = QStringLiteral("検査 太郎");
    ctx.settings.PadTiming = 3;
    return ctx;
}

const QString kOlderLayout = QStringLiteral("記録簿(別表3)(新)");

// The same job on the edition-1 book, its batch page with twenty replaced parts.
lm::recordbook::older::OlderBook olderBook(const lm::recordbook::RecordBookContext& ctx)
{
    lm::recordbook::older::OlderBook b;
    b.ctx = ctx;
    b.ctx.settings.KirokuboVersion = 1;
    b.ctx.kensa.入検目視 = b.ctx.kensa.入検目視.left(129);
    b.ctx.controls.SSCheck1_11 = b.ctx.controls.SSCheck1_11Enabled = true;
    b.ctx.controls.imDate1[0].Value = b.ctx.controls.imDate1[3].Value = QDate(2024, 6, 3);
    b.PrintDataChoice = 2;
    b.VisualDataChoice = 0;
    lm::BuhinRec parts;
    for (size_t i = 0; i < 20; ++i) {
        parts.区分[i] = QStringLiteral("A");
        parts.部品名[i] = QStringLiteral("ﾌﾞﾚｰｷﾊﾟｯﾄﾞ%1").arg(i + 1);
        parts.数量[i] = 1;
    }
    b.PartsLines = lm::recordbook::older::OlderParts_Lines(0);
    b.Parts = lm::recordbook::PartsList_Build(parts, b.PartsLines[2]);
    return b;
}

void olderSections(const lm::recordbook::older::OlderBook& b)
{
    lm::recordbook::older::Print_Nuke(b);
    lm::recordbook::older::Print_Kake(b);
    lm::recordbook::older::Print_Parts1(b);
}

// The edition-1 page's run on an opened document (the opening left out as above).
double olderRun(const lm::recordbook::older::OlderBook& b, const QString& pdf)
{
    lm::print::usePrinterTarget();
    lm::print::Printer_Select(0, kOlderLayout, 0, 0);
    lm::print::appPrinter().setPdfPath(pdf);
    lm::bench::Span span;
    olderSections(b);
    if (!lm::print::Print_EndDoc())
        std::fprintf(stderr, "edition-1 document failed\n");
    return span.ms();
}

// Every text and line a drawing left on the recorder.
QVector<lm::printer::PrintOp> drawnOps(const lm::printer::RecordingDevice& recorder)
{
    QVector<lm::printer::PrintOp> ops = recorder.texts();
    for (const lm::printer::PrintPage& page : recorder.pages())
        for (const lm::printer::PrintOp& op : page)
            if (op.kind == lm::printer::PrintOp::Line)
                ops.append(op);
    return ops;
}

// The sections' run on an opened document. Opening it (Printer_Select) reads the installed printer queues
// through the system's lpstat program, a process start of its own that is the same for every document;
// it is left out of the time.
double sectionRun(const lm::recordbook::RecordBookContext& ctx, const QString& pdf)
{
    lm::print::usePrinterTarget();
    lm::print::Printer_Select(0, kLayout, 0, 0);
    lm::print::appPrinter().setPdfPath(pdf);
    lm::bench::Span span;
    lm::recordbook::Print_Nuke(ctx);
    lm::recordbook::Print_Kake(ctx);
    if (!lm::print::Print_EndDoc())
        std::fprintf(stderr, "section document failed\n");
    return span.ms();
}

double rawRun(const QVector<lm::printer::PrintOp>& texts, const QString& pdf)
{
    lm::bench::Span span;
    lm::bench::rawPagePdf(texts, {lm::bench::rawPaperMm(297, 420)}, pdf);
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
    const QString shipped = QStringLiteral(LM_DATA_DIR);
    lm::bench::usePdfPrinting(
        shipped, tmp.path(),
        lm::settings::PaperSizeRec{QStringLiteral("記録簿"), 256, QStringLiteral("A3"), 1, 297, 420, false});
    lm::print::Layout_Load(kLayout, false);
    const lm::recordbook::RecordBookContext ctx = jobContext(shipped);
    const QString refused = lm::recordbook::RecordBook_Check(ctx);
    if (!refused.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(refused));
        return 1;
    }

    // The texts the sections draw, for the bare reference.
    lm::printer::RecordingDevice recorder;
    lm::print::usePreviewTarget(recorder);
    lm::print::Printer_Select(0, kLayout, 0, 0);
    lm::recordbook::Print_Nuke(ctx);
    lm::recordbook::Print_Kake(ctx);
    const QVector<lm::printer::PrintOp> texts = drawnOps(recorder);
    if (qEnvironmentVariableIsSet("LM_BENCH_DETAIL")) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 10; ++i)
            (void)lm::recordbook::Marks_Prepare(ctx);
        const double prepare = double(t.nsecsElapsed()) / 1e7;
        t.restart();
        for (int i = 0; i < 10; ++i) {
            recorder.startDoc();
            lm::recordbook::Print_Nuke(ctx);
        }
        std::fprintf(stderr, "tables %.2f ms, section on the recorder %.2f ms\n", prepare,
                     double(t.nsecsElapsed()) / 1e7);
    }
    lm::print::printState().reset();

    const lm::bench::Side sections = [&](int round) {
        return sectionRun(ctx, tmp.filePath(QStringLiteral("sections%1.pdf").arg(round + 1)));
    };
    const lm::bench::Side raw = [&](int round) {
        return rawRun(texts, tmp.filePath(QStringLiteral("raw%1.pdf").arg(round + 1)));
    };
    const lm::bench::PairedResult r =
        lm::bench::pairedRounds(lm::bench::roundsArgument(app.arguments(), kRounds), sections, raw);
    lm::bench::printResult(
        QStringLiteral("record book, 事業用 whole book to PDF, %1 texts and lines").arg(texts.size()), r,
        kGoal, QStringLiteral("sections"), QStringLiteral("bare QPainter"));

    // The edition-1 batch page.
    lm::print::Layout_Load(kOlderLayout, false);
    const lm::recordbook::older::OlderBook older = olderBook(ctx);
    lm::printer::RecordingDevice olderRecorder;
    lm::print::usePreviewTarget(olderRecorder);
    lm::print::Printer_Select(0, kOlderLayout, 0, 0);
    olderSections(older);
    const QVector<lm::printer::PrintOp> olderTexts = drawnOps(olderRecorder);
    lm::print::printState().reset();
    const lm::bench::Side olderSide = [&](int round) {
        return olderRun(older, tmp.filePath(QStringLiteral("older%1.pdf").arg(round + 1)));
    };
    const lm::bench::Side olderRaw = [&](int round) {
        return rawRun(olderTexts, tmp.filePath(QStringLiteral("olderRaw%1.pdf").arg(round + 1)));
    };
    const lm::bench::PairedResult o =
        lm::bench::pairedRounds(lm::bench::roundsArgument(app.arguments(), kRounds), olderSide, olderRaw);
    lm::bench::printResult(
        QStringLiteral("record book, edition-1 batch page to PDF, %1 texts and lines").arg(olderTexts.size()),
        o, kGoal, QStringLiteral("sections"), QStringLiteral("bare QPainter"));
    return 0;
}
