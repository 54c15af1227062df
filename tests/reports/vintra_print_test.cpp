// The older family's schedule screen printing through the main window's sheet routine into the PDF
// writer: the values are stored first, each sheet is asked for, and the diagnosis mark of the job is set
// only once a sheet reached the PDF file.

#include "platform/printer/printer_output.h"
#include "reports/diagnosis/vintra_print_sheet.h"
#include "service/older/ui/VintraScreen.h"
#include "service/older/vintra_fixture.h"
#include "service/older/vintra_flow.h"
#include "service/older/vintra_ops.h"
#include "service/ui/service_screens.h"
#include "support/pdf_text.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

namespace lm::test
{
namespace
{

using namespace reports;

// Runs the schedule screen, and the print flow beneath it, on files copied into the test's data
// folder, with the PDF writer standing as the printer. What happened is read back from two places:
// the PDF files in that folder and the progress bits stored for the job. Answers to the print
// questions are queued on the prompter before the action that asks them and are taken in order.
// The flow tests build on the screen fixture, so they share its settings and print port but call
// the flow directly with sheets made from the stored records.
class VintraPrintTest : public VintraTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    // The base set-up runs first because the lines after it read the data folder's path. PosDir is
    // pointed at that same folder, so layouts and tables copied there are found through either
    // path.
    void SetUp() override
    {
        VintraTest::SetUp();
        const QString data = settings::paths().DataDir;
        settings::paths().PosDir = data;
        for (const QString& name :
             {QStringLiteral("愛車診断(診断).txt"), QStringLiteral("愛車診断(整備).txt")})
            QFile::copy(QStringLiteral(LM_DATA_DIR "/") + name, data + u'/' + name);
        for (const QString& name : {QStringLiteral("SRV1(新).tbl"), QStringLiteral("NewITM1(新).tbl")})
            QFile::copy(QStringLiteral(LM_SOURCE_DIR "/data/data/") + name, data + u'/' + name);
        // With the PDF writer as the printer, a printed sheet leaves a file that the tests can
        // count and read.
        settings::sysIni().PrinterName = printer::pdfWriterName();
        settings::prtIni().cond4.I[settings::prtinit::c4::kDiagnosisLimit] = 1;
        service::registerScreens(screens, ports);
    }
    void TearDown() override
    {
        // The screen goes before the base fixture is torn down and while the registry and ports it
        // was created with still exist. The pointer is null if the screen is already gone, and
        // deleting null does nothing.
        delete form.data();
        VintraTest::TearDown();
    }
    QStringList pdfs() const
    {
        // A folder that does not exist lists as empty, so this gives no files before the first
        // print or after the folder is removed.
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")});
    }
    QPointer<service::VintraScreen> form;
    // The sheets print as the program prints them.
    service::VintraPorts ports{reports::Vintra_PrintSheet};
};

TEST_F(VintraPrintTest, CancelledDiagnosisSheetThenScheduleSheetPrintsOnlyTheScheduleAndMarksTheJob)
{
    addVehicle();
    form = qobject_cast<service::VintraScreen*>(
        Screen_Create<ScreenId::SKR7y0Form1>(screens, VehicleOpen{VehicleRef{CarA}}));
    ASSERT_TRUE(form);
    form->load();
    // Events are handled for at most 50 rounds, until the grid has rows or the screen has closed
    // itself.
    for (int i = 0; i < 50 && form->grid().data.isEmpty() && !form->closed(); ++i)
        QApplication::processEvents();
    ASSERT_FALSE(form->closed());
    prompter.answer(2); // 愛車診断書(F-7101): Cancel
    prompter.answer(1); // 整備スケジュール(F-7102): OK
    form->SSCommand1_Click(2);
    EXPECT_TRUE(form->closed());
    const QStringList titles = [&] {
        QStringList t;
        for (const auto& r : prompter.asked)
            t << r.title;
        return t;
    }();
    EXPECT_TRUE(titles.contains(QStringLiteral("愛車診断書印字確認")));
    EXPECT_TRUE(titles.contains(QStringLiteral("整備スケジュール印字確認")));
    ASSERT_EQ(pdfs().size(), 1);
    // The whole value is compared, so an unexpected extra bit fails as well as a missing one.
    EXPECT_EQ(uint32_t(progress()),
              print::prog1::SkInspection | print::prog1::DiagEntered | print::prog1::DiagPrinted);
    QVector<PdfWord> words;
    if (pdfWords(settings::paths().DataDir + QStringLiteral("/PDF/") + pdfs().first(), words)) {
        QString all;
        // The words are joined without separators, so an item name that the PDF splits into
        // several words is still found.
        for (const PdfWord& w : words)
            all += w.text;
        EXPECT_TRUE(all.contains(QStringLiteral("エンジンオイル"))) << all.toStdString();
    }
}

TEST_F(VintraPrintTest, BothSheetsDeclinedStoreTheValuesButLeaveThePrintedMark)
{
    addVehicle();
    form = qobject_cast<service::VintraScreen*>(
        Screen_Create<ScreenId::SKR7y0Form1>(screens, VehicleOpen{VehicleRef{CarA}}));
    ASSERT_TRUE(form);
    form->load();
    for (int i = 0; i < 50 && form->grid().data.isEmpty() && !form->closed(); ++i)
        QApplication::processEvents();
    prompter.answer(2);
    prompter.answer(2);
    form->SSCommand1_Click(2);
    EXPECT_TRUE(pdfs().isEmpty());
    // DiagEntered shows that the values were stored although both questions were cancelled; only
    // DiagPrinted is absent.
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered);
}

// The print run as a flow with no screen: the schedule sheet of CarA's records, asked for twice.
class VintraPrintFlowTest : public VintraPrintTest
{
protected:
    // Both entries carry the same sheet and differ only in question and title, so a test can tell
    // from the titles which one was asked.
    QVector<service::VintraSheetAsk> asks()
    {
        service::VintraEngine engine(service::VintraFamily::ServiceFeature,
                                     service::VintraSettings::current(), kVintraDay);
        // The engine is declared before the ops made from it and so is destroyed after them.
        const std::unique_ptr<service::VintraOps> ops = service::VintraOps_Make(engine);
        ops->carId() = CarA;
        EXPECT_TRUE(ops->scheduleRead());
        service::VintraSheet sheet;
        sheet.body = service::VintraSheet::Schedule2;
        sheet.layout = QStringLiteral("愛車診断(整備)");
        sheet.offsetX = 17;
        sheet.offsetY = 16;
        sheet.carIdDisp = CarA;
        sheet.customer = ops->customer();
        sheet.vehicle = ops->vehicle();
        sheet.model = ops->model();
        return {{QStringLiteral("一枚目を印字します。"), QStringLiteral("一枚目"), sheet},
                {QStringLiteral("二枚目を印字します。"), QStringLiteral("二枚目"), sheet}};
    }
    QStringList titles() const
    {
        QStringList t;
        for (const auto& r : prompter.asked)
            t << r.title;
        return t;
    }
};

TEST_F(VintraPrintFlowTest, EachSheetIsAskedForAndTheJobMarkedOnceOneReachedThePrinter)
{
    struct Case {
        int first, second; // the answers: 1 OK, 2 Cancel
        bool marks;
        int pdfs;
        bool printedMark;
    };
    // The first case cancels one sheet and prints the other: one PDF, marked. The second prints
    // none, so nothing is marked although marking is on. The third prints both, yet stays unmarked
    // because marking is off.
    const Case cases[] = {{2, 1, true, 1, true}, {2, 2, true, 0, false}, {1, 1, false, 2, false}};
    addVehicle();
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The progress is put back for each case, since the mark set by the first would otherwise
        // still be there in the second.
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
             {qint64(print::prog1::SkInspection)});
        AllDB_Close();
        QDir(settings::paths().DataDir + QStringLiteral("/PDF")).removeRecursively();
        const QVector<service::VintraSheetAsk> a = asks();
        // Cleared after the sheets are built, so the titles compared below come from the flow
        // alone.
        prompter.asked.clear();
        prompter.answer(c.first);
        prompter.answer(c.second);
        // The flow ends in close even when both sheets were cancelled; declining is not a failure.
        EXPECT_EQ(service::VintraFlow_Print(a, c.marks, CarA, ports), ScreenOutcome<>::close());
        EXPECT_EQ(titles(), (QStringList{QStringLiteral("一枚目"), QStringLiteral("二枚目")}));
        // The flow adds the line about loading paper to the question each sheet brings.
        EXPECT_EQ(prompter.asked[0].text,
                  QStringLiteral("一枚目を印字します。\r\n"
                                 "プリンターに用紙をセットし印字可状態にして下さい。"));
        EXPECT_EQ(pdfs().size(), c.pdfs);
        EXPECT_EQ((uint32_t(progress()) & print::prog1::DiagPrinted) != 0, c.printedMark);
    }
}

TEST_F(VintraPrintFlowTest, APrinterGoneBetweenSheetsKeepsTheScreenWithThePrintedSheetMarked)
{
    addVehicle();
    // The first sheet goes to the PDF writer; then the printer is gone.
    int calls = 0;
    const service::VintraPorts printerGone{[&](const service::VintraSheet& sheet) {
        return ++calls == 1 ? reports::Vintra_PrintSheet(sheet) : service::VintraPrinted::NoPrinter;
    }};
    // Three sheets: the usual two and the first once more. The printer fails at the second, so a
    // third title would show that the flow had gone on.
    const QVector<service::VintraSheetAsk> a = asks() << asks().first();
    prompter.answer(1);
    prompter.answer(1);
    EXPECT_EQ(service::VintraFlow_Print(a, true, CarA, printerGone), ScreenOutcome<>::stay());
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("一枚目"), QStringLiteral("二枚目")}))
        << "no further sheet is asked for";
    EXPECT_EQ(pdfs().size(), 1);
    // The sheet printed before the failure keeps its mark although the run ends in stay.
    EXPECT_NE(uint32_t(progress()) & print::prog1::DiagPrinted, 0u);

    // Without a print routine nothing is printed and nothing marked.
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
         {qint64(print::prog1::SkInspection)});
    AllDB_Close();
    prompter.answer(1);
    EXPECT_EQ(service::VintraFlow_Print(asks(), true, CarA, service::VintraPorts{}), ScreenOutcome<>::stay());
    // The progress was reset above, so a mark found here could only come from this run.
    EXPECT_EQ(uint32_t(progress()) & print::prog1::DiagPrinted, 0u);
}

} // namespace
} // namespace lm::test
