// Two figures of the issue register and the monthly report, each in paired rounds (bench/paired_rounds.h):
//  - 200 register rows (10 sheets) of register layout 1 with its frame printed to PDF through the print
//    run (register rows read from the job databases, each sheet asked for and written out, every round
//    from the position as stored) against bare QPainter drawing the same texts, rules and frames into the
//    same number of PDF files, wall clock and CPU time, goal <= 1.2; the run must print every sheet;
//  - a period of twelve reporting months loaded into the report's grid against raw reads of the same
//    twelve files, goal <= 1.5.
// Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"
#include "raw_reference.h"

#include "certificate/register/register_frame.h"
#include "certificate/register/register_row.h"
#include "certificate/register/register_run.h"
#include "certificate/report/report_screen.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "platform/vb/vb.h"
#include "print/hoteki_issue.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/register_position.h"
#include "settings/sysinit_settings.h"
#include "store/daicho_table.h"
#include "store/hoken_table.h"
#include "store/job_db.h"
#include "store/schema.h"
#include "vehicle/vehicle_id.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtEndian>
#include <cstdio>

namespace
{

using namespace lm;

constexpr double kGoal = 1.5;
constexpr double kPrintGoal = 1.2;
constexpr int kRounds = 12;
constexpr int kRows = 200;

// Answers every question with its first button (Yes, OK), as a clerk printing the whole range.
class FirstButton : public Prompter
{
public:
    int ask(const MessageRequest& r) override
    {
        const int set = r.buttons & 0x7;
        return set == 1 ? AnsOk : set == 4 ? AnsYes : AnsOk;
    }
};

void registerRows()
{
    for (int n = 1; n <= kRows; ++n) {
        const QString car = CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                       QString::number(n));
        DaichoRec d;
        d.車両ID = car;
        d.交付番号 = n;
        d.適合証交付日 = QDateTime(QDate(2024, 6, 3), QTime());
        HokenRec h;
        h.車両ID = car;
        h.車種 = int16_t(n % 10);
        h.標章 = 1;
        h.継中構区分 = uint8_t(n % 7);
        h.完成検査日 = QDateTime(QDate(2024, 6, 1), QTime());
        h.保険期間自 = QDateTime(QDate(2024, 6, 1), QTime());
        h.保険期間至 = QDateTime(QDate(2026, 7, 1), QTime());
        h.車台番号 = QStringLiteral("ABC12-%1").arg(n, 7, 10, QLatin1Char('0'));
        h.整備依頼者名 = QStringLiteral("株式会社ミドリ運送");
        int m = 0;
        Daicho_Access(ModeWrite, d, m);
        Hoken_Access(ModeWrite, h, m);
    }
    AllDB_Close();
}

certificate::RegisterRunSetup form1Setup(certificate::RegisterRun& run)
{
    using namespace certificate;
    const RegisterLayoutChoice choice = RegisterLayout_Choose(QStringLiteral("台帳(様式1)"), 0);
    print::LoadedLayout& l = print::loadedLayout();
    l.LayoutScale = choice.scaleX;
    l.LayoutScaleY = choice.scaleY;
    print::Layout_Load(choice.fileName, choice.scaling);
    const RegisterParams params = RegisterParams_Read(l);
    run.startNo = 1;
    run.endNo = kRows;
    run.startRow = 1;
    return RegisterRunSetup_FromSettings(choice, RowFormat_FromSettings(choice, params, false));
}

// The texts, lines and boxes of every sheet, as the run draws them, for the reference.
QVector<printer::PrintPage> recordedSheets(const certificate::RegisterRunSetup& setup,
                                           certificate::RegisterRun run)
{
    class Recorder : public printer::RecordingDevice
    {
    public:
        bool endDoc() override
        {
            sheets.append(pages().value(0));
            return RecordingDevice::endDoc();
        }
        QVector<printer::PrintPage> sheets;
    } recorder;
    print::usePreviewTarget(recorder);
    run.stored = settings::RegisterPosition_Read(settings::RegisterPosition_Path());
    certificate::Register_PrintRun(run, setup);
    print::printState().reset();
    return recorder.sheets;
}

// One print run to PDF from the position as stored, as the screen starts it: a run that took the
// position of an earlier round for another workstation's would stop after its first sheet. The sheets it
// printed are counted into `sheets`.
bench::WallCpu runToPdf(const certificate::RegisterRunSetup& setup, certificate::RegisterRun run, int& sheets)
{
    print::usePrinterTarget();
    run.stored = settings::RegisterPosition_Read(settings::RegisterPosition_Path());
    const bench::WallCpu ms = bench::wallCpuMs([&] { certificate::Register_PrintRun(run, setup); });
    sheets = run.printFailed || run.positionMoved ? -1 : run.sheetsPrinted;
    return ms;
}

// The pages of the PDF files in a folder.
int pdfPages(const QString& folder)
{
    int pages = 0;
    for (const QString& name : QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
        QFile f(QDir(folder).filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray bytes = f.readAll();
        for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1))
            pages += bytes.mid(at + 11, 1) != "s";
    }
    return pages;
}

bench::WallCpu rawSheets(const QVector<printer::PrintPage>& sheets, const QString& folder, int round)
{
    const bench::RawPage page{bench::rawPaperMm(420, 297),
                              {printer::PrintOp::Text, printer::PrintOp::Line, printer::PrintOp::Box}};
    return bench::wallCpuMs([&] {
        for (int s = 0; s < sheets.size(); ++s)
            bench::rawPagePdf(sheets[s], page,
                              QDir(folder).filePath(QStringLiteral("raw%1_%2.pdf").arg(round + 1).arg(s)));
    });
}

// Twelve month files with counts, June 2023 to May 2024.
void monthFiles(const QString& folder)
{
    for (int m = 0; m < 12; ++m) {
        const QDate start = QDate(2023, 6, 1).addMonths(m);
        print::HotekiJissekiRecord r;
        r.PeriodStart = vb::toSerial(start);
        for (auto& row : r.count)
            for (qint16& c : row)
                c = qint16(m + 1);
        QFile f(QDir(folder).filePath(
            QStringLiteral("保適実績(%1).dat").arg(start.toString(QStringLiteral("yy年MM月")))));
        if (f.open(QIODevice::WriteOnly))
            f.write(r.toBytes());
    }
}

double rawPeriod(const QString& folder, int64_t& sum)
{
    return bench::timedMs([&] {
        sum = 0;
        for (const QString& name : QDir(folder).entryList({QStringLiteral("保適実績*.dat")}, QDir::Files)) {
            QFile f(QDir(folder).filePath(name));
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QByteArray bytes = f.read(print::kJissekiRecordSize);
            for (int i = 8; i + 2 <= bytes.size(); i += 2)
                sum += qFromLittleEndian<qint16>(bytes.constData() + i);
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::useBenchOptions(app.arguments());
    FirstButton answers;
    setPrompter(&answers);
    QTemporaryDir tmp;
    const QString db = tmp.filePath(QStringLiteral("db")), data = tmp.filePath(QStringLiteral("data"));
    const QString report = tmp.filePath(QStringLiteral("report"));
    for (const QString& d : {db, data, data + QStringLiteral("/PDF"), report})
        QDir().mkpath(d);
    settings::paths().DataBaseDir = db;
    settings::paths().DataDir = data;
    settings::paths().PosDir = QStringLiteral(LM_DATA_DIR);
    settings::paths().HotekiReportDir = report;
    storeState().DataBaseDir = db;
    schema::Schema_CreateMissing(db);
    settings::sysIni().PrintFont = QStringLiteral("ＭＳ ゴシック");
    settings::sysIni().PrinterName = printer::pdfWriterName();
    settings::PrtIniSettings& prt = settings::prtIni();
    prt.PrtIniKey2 = settings::prtinit::kPrtIniKey2List.split(u':', Qt::SkipEmptyParts);
    prt.cond2 = settings::SectionValues(69);
    prt.cond2.S[settings::prtinit::c2::kRegisterLayout] = QStringLiteral("台帳(様式1)");
    prt.cond2.I[settings::prtinit::c2::kMonthStartDay] = 1;
    for (int i : {settings::prtinit::c2::kIssueDatePrint, settings::prtinit::c2::kStickerDatePrint,
                  settings::prtinit::c2::kExpiryPrint})
        prt.cond2.I[i] = 0; // every date prints
    for (settings::PaperSizeTable* t : {&settings::paperSizeTbl(), &settings::paperSizeTblPv()})
        settings::parsePaperEntry(settings::defaultPaperEntry(15, false), (*t)[15]);
    registerRows();

    certificate::RegisterRun run;
    const certificate::RegisterRunSetup setup = form1Setup(run);
    const QVector<printer::PrintPage> sheets = recordedSheets(setup, run);
    int ops = 0;
    for (const printer::PrintPage& s : sheets)
        ops += int(s.size());
    if (qEnvironmentVariableIsSet("LM_BENCH_DETAIL")) {
        // Where the run's time goes: the rows and frames drawn on a recorder (no printer, no file), the
        // printer's selection of each sheet, and the database reads of the rows.
        printer::RecordingDevice recorder;
        const double drawn = bench::timedMs([&] {
            print::usePreviewTarget(recorder);
            certificate::RegisterRun r = run;
            certificate::Register_PrintRun(r, setup);
        });
        const double selects = bench::timedMs([&] {
            print::usePrinterTarget();
            for (int i = 0; i < 10; ++i)
                print::Printer_Select(15, QStringLiteral("保適交付簿"), 0, 0);
            print::Print_AbortDoc();
        });
        const double reads = bench::timedMs([&] {
            certificate::SheetCounts c;
            certificate::RegisterRow row;
            for (int n = 1; n <= kRows; ++n) {
                certificate::Daicho_ReadRow(n, row, c);
                certificate::Daicho_LoadRow(row);
            }
            AllDB_Close();
        });
        const double positions = bench::timedMs([&] {
            for (int i = 0; i < 10; ++i)
                settings::RegisterPosition_Write({std::nullopt, i, i});
        });
        // The same sheets replayed onto the PDF writer: its rendering alone.
        double rendering = 0;
        for (int i = 0; i < sheets.size(); ++i) {
            printer::PrinterOutput out;
            out.selectPrinter(printer::pdfWriterName());
            out.setPdfPath(tmp.filePath(QStringLiteral("replay%1.pdf").arg(i)));
            out.setPaper(
                printer::paperFor(0, QStringLiteral("A3"), 2, 297, 420, QStringLiteral("保適交付簿")));
            out.startDoc();
            for (const printer::PrintOp& op : sheets[i]) {
                out.setFontName(op.style.fontName);
                out.setFontSize(op.style.fontSize);
                out.setBold(op.style.bold);
                out.setColor(op.style.color);
                out.setDrawWidth(op.style.drawWidth);
                if (op.kind == printer::PrintOp::Text)
                    out.drawText(op.x1, op.y1, op.text);
                else if (op.kind == printer::PrintOp::Line)
                    out.drawLine(op.x1, op.y1, op.x2, op.y2);
                else if (op.kind == printer::PrintOp::Box)
                    out.drawBox(op.x1, op.y1, op.x2, op.y2);
            }
            rendering += bench::timedMs([&] { out.endDoc(); });
        }
        std::fprintf(
            stderr,
            "run on a recorder %.1f ms, 10 printer selections %.1f ms, row reads %.1f ms, 10 print-position "
            "writes %.1f ms, PDF rendering of the sheets %.1f ms\n",
            drawn, selects, reads, positions, rendering);
        print::printState().reset();
    }
    const int rounds = bench::roundsArgument(app.arguments(), kRounds);
    const QString pdfFolder = data + QStringLiteral("/PDF");
    int printed = 0;
    bool sameWork = true;
    const bench::PairedWallCpu printing = bench::pairedRoundsWallCpu(
        rounds,
        [&](int) {
            // Each round's files alone, so that its pages can be counted against the sheets recorded.
            for (const QString& name : QDir(pdfFolder).entryList({QStringLiteral("*.pdf")}, QDir::Files))
                QFile::remove(QDir(pdfFolder).filePath(name));
            const bench::WallCpu ms = runToPdf(setup, run, printed);
            sameWork = sameWork && printed == sheets.size() && pdfPages(pdfFolder) == sheets.size();
            return ms;
        },
        [&](int round) { return rawSheets(sheets, tmp.path(), round); });
    if (!sameWork) {
        std::fprintf(stderr, "the print run printed %d sheets (%d PDF pages) against %d sheets recorded\n",
                     printed, pdfPages(pdfFolder), int(sheets.size()));
        return 2;
    }
    bool met = bench::printWallCpu(
        QStringLiteral(
            "register, %1 rows of 台帳(様式1) with its frame on %2 sheets to PDF, %3 texts and rules")
            .arg(kRows)
            .arg(sheets.size())
            .arg(ops),
        printing, kPrintGoal, QStringLiteral("print run"), QStringLiteral("bare QPainter"));

    monthFiles(report);
    env::setNow(QDateTime(QDate(2024, 5, 20), QTime(10, 0)));
    certificate::ReportSnapshot s;
    certificate::Report_Open(s, QDate(2024, 5, 20));
    int64_t rawSum = 0;
    const bench::PairedResult loading = bench::pairedRounds(
        std::max(rounds, 30), [&](int) { return bench::timedMs([&] { certificate::Period_Option(s, 3); }); },
        [&](int) { return rawPeriod(report, rawSum); });
    met =
        bench::printResult(QStringLiteral("report, a period of 12 months loaded (grid total %1, raw sum %2)")
                               .arg(s.grid[137] + s.grid[136])
                               .arg(rawSum),
                           loading, kGoal, QStringLiteral("Period_Load"), QStringLiteral("raw reads")) &&
        met;
    setPrompter(nullptr);
    return met ? 0 : 1;
}
