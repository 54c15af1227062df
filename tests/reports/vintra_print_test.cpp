// The older family's schedule screen printing through the main window's sheet routine into the PDF
// writer: the values are stored first, each sheet is asked for, and the diagnosis mark of the job is set
// only once a sheet reached the PDF file.

#include "platform/printer/printer_output.h"
#include "reports/diagnosis/vintra_print_sheet.h"
#include "service/older/ui/VintraScreen.h"
#include "service/older/vintra_fixture.h"
#include "support/pdf_text.h"

#include <QApplication>
#include <QDir>
#include <QPointer>

namespace lm::test
{
namespace
{

using namespace reports;

class VintraPrintTest : public VintraTest
{
protected:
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
        settings::sysIni().PrinterName = printer::pdfWriterName();
        settings::prtIni().cond4.I[settings::prtinit::c4::kDiagnosisLimit] = 1;
        service::vintraPrintHooks().print = reports::Vintra_PrintSheet;
        service::registerOlderScreens();
    }
    void TearDown() override
    {
        delete form.data();
        service::vintraPrintHooks() = service::VintraPrintHooks{};
        VintraTest::TearDown();
    }
    QStringList pdfs() const
    {
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")});
    }
    QPointer<service::VintraScreen> form;
};

TEST_F(VintraPrintTest, CancelledDiagnosisSheetThenScheduleSheetPrintsOnlyTheScheduleAndMarksTheJob)
{
    addVehicle();
    form = qobject_cast<service::VintraScreen*>(Screen_Create(QStringLiteral("SKR7y0Form1")));
    ASSERT_TRUE(form);
    form->load();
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
    EXPECT_EQ(uint32_t(progress()),
              print::prog1::SkInspection | print::prog1::DiagEntered | print::prog1::DiagPrinted);
    QVector<PdfWord> words;
    if (pdfWords(settings::paths().DataDir + QStringLiteral("/PDF/") + pdfs().first(), words)) {
        QString all;
        for (const PdfWord& w : words)
            all += w.text;
        EXPECT_TRUE(all.contains(QStringLiteral("エンジンオイル"))) << all.toStdString();
    }
}

TEST_F(VintraPrintTest, BothSheetsDeclinedStoreTheValuesButLeaveThePrintedMark)
{
    addVehicle();
    form = qobject_cast<service::VintraScreen*>(Screen_Create(QStringLiteral("SKR7y0Form1")));
    ASSERT_TRUE(form);
    form->load();
    for (int i = 0; i < 50 && form->grid().data.isEmpty() && !form->closed(); ++i)
        QApplication::processEvents();
    prompter.answer(2);
    prompter.answer(2);
    form->SSCommand1_Click(2);
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered);
}

} // namespace
} // namespace lm::test
