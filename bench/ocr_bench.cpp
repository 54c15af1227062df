// Prints a filled OCR sheet no. 1 (registration number, chassis, owner and user with their address codes
// and marks, base location, type, mileage, workshop, names and company lines) and a light-vehicle sheet
// no. 2 filled whole (numbers, model, engine, 諸元, fuel, serial, inspection, device and
// modification codes, mileage, applicant, examinee) to PDF through the sheet's print and, with the same
// texts and bars at the same places, with bare QPainter calls, in paired rounds (bench/paired_rounds.h);
// goal <= 1.3 each. Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"
#include "raw_reference.h"

#include "forms/ocr/ocr_load.h"
#include "forms/ocr/ocr_sheet_print.h"
#include "forms/ocr/ocr_sheet_state.h"
#include "forms/ocr_light/ui/OCRFormK2_2009.h"
#include "platform/printer/printer_output.h"
#include "platform/printer/recording_device.h"
#include "print/layout_file.h"
#include "print/ocr_boxes.h"
#include "print/print_target.h"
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

using namespace lm;
using namespace lm::forms;

constexpr double kGoal = 1.3;
constexpr int kRounds = 15;

// A sheet no. 1 as a clerk leaves it before printing: every section filled, the owner section printed.
OcrSheetState filledSheet()
{
    OcrSheetState st(ocrSheet1());
    OcrSettings cfg;
    cfg.chukoShinkiPrint = 1;
    cfg.remark = 1;
    cfg.company = {QStringLiteral("ルメスタ自動車"), QStringLiteral("ルメスタ自動車株式会社"),
                   QStringLiteral("代表取締役 見本 一郎"), QStringLiteral("東京都練馬区豊玉北5-1")};
    cfg.workshopCode = QStringLiteral("13-12345");
    cfg.printFont = QStringLiteral("ＭＳ ゴシック");
    cfg.ocr.OfficeName = QStringLiteral("東京運輸支局");
    OcrSheet_Open(st, cfg, QStringLiteral("足立　　 330 た 5678"));
    st.FirstActivate = false;
    st.Timer1Running = false;
    OcrFill_Plate(st);
    st.EditChassisNo = QStringLiteral("GK3-1234567");
    OcrFill_Chassis(st);
    OcrFill_Workshop(st);
    const QString mileage = OcrMileage_Text(63300, 63440);
    for (int i = 0; i < 4; ++i)
        st.setSSPanel2(52 + i, mileage.mid(i, 1));
    const QString type = QStringLiteral("123450012");
    for (int i = 0; i < 9; ++i)
        st.setSSPanel2(43 + i, type.mid(i, 1));
    st.setCheck(ocrctl::Kind, 6, 1);
    for (int k = 0; k < 4; ++k)
        st.setCheck(ocrctl::Check1, k, 1);
    st.setText1(1, QStringLiteral("東京オート販売株式会社"));
    st.setText1(2, QStringLiteral("東京都足立区千住5-6"));
    st.setText1(3, QStringLiteral("佐藤 花子"));
    st.setText1(4, QStringLiteral("東京都足立区千住3-10"));
    st.setText1(5, QStringLiteral("旧所有 一郎"));
    st.setText1(6, QStringLiteral("東京都練馬区練馬2-2"));
    st.setText1(11, QStringLiteral("移転登録"));
    print::Ocr_FillBoxes(st, st.imText1(1), 20, 21);
    print::Ocr_FillBoxes(st, st.imText1(3), 20, 83);
    // The address codes as the address master gives them (the benchmark has no master).
    const struct {
        const char16_t *code, *chome, *rest;
        int first;
    } addresses[] = {
        {u"131210001", u"5", u"6-ﾋﾞﾙ", 41}, {u"131210001", u"3", u"10", 104}, {u"13", u"", u"", 141}};
    for (const auto& a : addresses) {
        QString code = QString::fromUtf16(a.code), chome = QString::fromUtf16(a.chome),
                rest = QString::fromUtf16(a.rest);
        print::Ocr_FillBoxesNum(st, code, chome, rest, 22, a.first, a.first + 14, print::kLabelMarked);
    }
    st.at(ocrctl::Date, 0).Date = QDate(2024, 6, 10);
    st.at(ocrctl::Combo, 0).Text = QStringLiteral("東京都");
    return st;
}

// A light-vehicle sheet no. 2 with every box, panel and field of its three pages filled.
OcrSheetState filledSheet2()
{
    OcrSheetState st(ocrSheetK2());
    OcrSettings cfg;
    cfg.ocr.ChassisDigitMode = 2;
    cfg.ocr.MidFixed = 20;
    cfg.examinee = 1;
    cfg.examineeName = {QStringLiteral("検査代行"), QStringLiteral("受検一郎")};
    cfg.examineeAddress = {QStringLiteral("埼玉県さいたま市大宮区桜木町1-7")};
    cfg.printFont = QStringLiteral("ＭＳ ゴシック");
    cfg.ocr.OfficeName = QStringLiteral("埼玉事務所");
    OcrSheet_Open(st, cfg, QStringLiteral("大宮　　 580 ら  100"));
    st.FirstActivate = false;
    st.Timer1Running = false;
    OcrFill_Plate(st);
    st.EditChassisNo = QStringLiteral("JF3-1234567");
    OcrFill_Chassis(st);
    const QString mileage = OcrMileage_Text(63300, 63440);
    for (int i = 0; i < 4; ++i)
        st.setSSPanel2(12 + i, mileage.mid(i, 1));
    CarModelRec model;
    model.定員1 = 4;
    model.積載量1 = 350;
    model.車両重量 = 890;
    model.前前軸重 = 540;
    model.後後軸重 = 350;
    model.長さ = 339;
    model.幅 = 147;
    model.高さ = 179;
    model.排気量 = QStringLiteral("0.658");
    const QStringList shogen = OcrShogen_Captions(model);
    for (int i = 0; i < shogen.size(); ++i)
        st.setSSPanel2(43 + i, shogen[i]);
    const print::OcrControls panels{ocrctl::Panel,
                                    [&st](int i, const QString& v, bool) { st.setSSPanel2(i, v); }};
    const print::OcrLabels marks{[&st](int i, quint32 c) { st.setLabel3(i, c); }};
    print::Ocr_FillCharBoxes(QStringLiteral("DBA-JF3"), 15, panels, 16, &marks, 16);
    print::Ocr_FillCharBoxes(QStringLiteral("S07B"), 12, panels, 31, &marks, 31);
    print::Ocr_FillCharBoxes(QStringLiteral("5A0ら  12"), 8, panels, 75, &marks, 0);
    // Every character box: a digit, a letter in the serial.
    for (int i : st.indices(ocrctl::Box))
        if (st.at(ocrctl::Box, i).Visible)
            st.setImText2(i,
                          i >= 50 && i <= 72 && i % 3 == 0 ? QStringLiteral("X") : QString::number(i % 10));
    st.setCheck(ocrctl::Kind, 0, 1);
    st.setText1(0, QStringLiteral("1"));
    st.setText1(1, QStringLiteral("田中 美咲"));
    st.setText1(2, QStringLiteral("埼玉県さいたま市大宮区桜木町1-7"));
    st.setText1(3, QStringLiteral("検査代行\r\n受検一郎"));
    st.setText1(4, QStringLiteral("埼玉県さいたま市大宮区桜木町1-7"));
    st.setText1(5, QStringLiteral("型式変更"));
    st.at(ocrctl::Date, 0).Date = QDate(2024, 6, 10);
    st.setCheck(ocrctl::Check2, 0, 1);
    return st;
}

// The sheet's print on an opened document. Opening it (Printer_Select) reads the installed printer queues
// through the system's lpstat program, a process start of its own that is the same for every document;
// it is left out of the time.
double sheetRun(const OcrSheetState& st, const QString& pdf)
{
    lm::print::usePrinterTarget();
    lm::print::Layout_Load(st.LayoutName, false);
    lm::print::Printer_Select(st.traits().paperIndex, st.PaperName, 0, 0);
    lm::print::appPrinter().setPdfPath(pdf);
    QElapsedTimer t;
    t.start();
    if (!OcrSheet_Print(st))
        std::fprintf(stderr, "sheet document failed\n");
    return double(t.nsecsElapsed()) / 1e6;
}

double rawRun(const lm::printer::PrintPage& page, const QString& pdf)
{
    return lm::bench::timedMs([&] {
        lm::bench::rawPagePdf(page,
                              {lm::bench::rawPaperMm(297, 420),
                               {lm::printer::PrintOp::Text, lm::printer::PrintOp::FillBox},
                               {}},
                              pdf);
    });
}

// The sheet's print against the bare reference of the same page.
void measure(const QString& label, const OcrSheetState& st, const QStringList& arguments,
             const QString& folder)
{
    // What the print draws, for the bare reference.
    lm::printer::RecordingDevice recorder;
    lm::print::Layout_Load(st.LayoutName, false);
    lm::print::usePreviewTarget(recorder);
    lm::print::Printer_Select(st.traits().paperIndex, st.PaperName, 0, 0);
    OcrSheet_Draw(st);
    const lm::printer::PrintPage page = recorder.pages().first();
    if (qEnvironmentVariableIsSet("LM_BENCH_DETAIL")) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 20; ++i) {
            recorder.startDoc();
            OcrSheet_Draw(st);
        }
        std::fprintf(stderr, "the sheet drawn on the recorder %.2f ms\n", double(t.nsecsElapsed()) / 2e7);
    }
    lm::print::printState().reset();

    const QString stem = lm::ScreenId_Name(st.traits().screen);
    const lm::bench::Side sheet = [&](int round) {
        return sheetRun(st, folder + u'/' + stem + QStringLiteral("_sheet%1.pdf").arg(round + 1));
    };
    const lm::bench::Side raw = [&](int round) {
        return rawRun(page, folder + u'/' + stem + QStringLiteral("_raw%1.pdf").arg(round + 1));
    };
    const lm::bench::PairedResult r =
        lm::bench::pairedRounds(lm::bench::roundsArgument(arguments, kRounds), sheet, raw);
    lm::bench::printResult(label.arg(page.size()), r, kGoal, QStringLiteral("Sheet_Print"),
                           QStringLiteral("bare QPainter"));
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir tmp;
    lm::bench::usePdfPrinting(
        QStringLiteral(LM_DATA_DIR), tmp.path(),
        lm::settings::PaperSizeRec{QStringLiteral("OCR"), 256, QStringLiteral("A3"), 1, 297, 420, false});
    measure(QStringLiteral("OCR sheet no. 1 to PDF, %1 texts and marks"), filledSheet(), app.arguments(),
            tmp.path());
    measure(QStringLiteral("light-vehicle OCR sheet no. 2 to PDF, %1 texts and marks"), filledSheet2(),
            app.arguments(), tmp.path());
    return 0;
}
