// The diagnosis screen's print as a flow over the job, with no screen: the paper question, the boxes
// taken and the job saved only after OK, the sheet on the PDF writer, the printed mark of a final print
// that reached it (none for the provisional one), and a sheet that does not reach the printer told with the
// job left unmarked though its values are stored.

#include "service_fixture.h"

#include "print/marks.h"
#include "service/screens/skr_rules.h"
#include "service/screens/skr_save.h"
#include "service/screens/skr_sheet.h"
#include "settings/sysinit_settings.h"

#include <QDir>

namespace lm::test
{
namespace skr_print_flow_test
{

using namespace service;

class SkrPrintFlow : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        settings::paths().PosDir = settings::paths().DataDir;
        QFile::copy(QStringLiteral(LM_DATA_DIR "/愛車診断.txt"),
                    settings::paths().DataDir + QStringLiteral("/愛車診断.txt"));
        settings::sysIni().PrinterName = printer::pdfWriterName();
        addJob();
        job = loadJob();
        Condition_Chosen(job, 0, 1);
        Condition_Chosen(job, 1, 0);
        Condition_Chosen(job, 2, 0);
    }
    // Whether the print's outcome ends the screen.
    bool print(int button)
    {
        return SkrFlow_PrintAndSave(
                   job, button, [this] { ++taken; },
                   [this] { return SkrSheet_Of(job, QString(), {}, QVariant()); })
            .closes();
    }
    int pdfCount() const
    {
        return int(QDir(settings::paths().DataDir + QStringLiteral("/PDF"))
                       .entryList({QStringLiteral("*.pdf")})
                       .size());
    }
    bool printedMark() { return (uint32_t(storedIndex().進捗状況1) & print::prog1::DiagPrinted) != 0; }
    SkrJob job;
    int taken = 0;
};

TEST_F(SkrPrintFlow, ACancelledQuestionTakesNothingAndStoresNothing)
{
    const QDateTime lastRun = storedService().最終実行日;
    ASSERT_NE(lastRun.date(), QDate(2024, 6, 3));
    prompter.answer(AnsCancel);
    EXPECT_FALSE(print(0)) << "the screen stays";
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral(
                  "ｻｸﾚﾑ印字確認|愛車診断書を印字します。\nﾌﾟﾘﾝﾀに診断書をｾｯﾄし印字可状態にして下さい。")});
    EXPECT_EQ(taken, 0);
    EXPECT_EQ(pdfCount(), 0);
    EXPECT_EQ(storedService().最終実行日, lastRun);
}

TEST_F(SkrPrintFlow, TheFinalPrintStoresPrintsAndMarksTheProvisionalOneDoesNotMark)
{
    for (int button : {2, 0}) {
        SCOPED_TRACE(button);
        prompter.asked.clear();
        prompter.answer(AnsOk);
        EXPECT_TRUE(print(button)) << "the screen closes";
        EXPECT_EQ(prompter.asked.size(), 1) << prompter.titledTexts().join(u'\n').toStdString();
        EXPECT_EQ(printedMark(), button == 0);
    }
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(pdfCount(), 2);
    EXPECT_EQ(storedService().最終実行日.date(), QDate(2024, 6, 3));
}

TEST_F(SkrPrintFlow, ASheetThatDoesNotReachThePrinterIsToldAndLeavesTheJobUnmarked)
{
    // The PDF folder cannot be made: the document does not reach its file.
    writeFile(settings::paths().DataDir + QStringLiteral("/PDF"), QByteArray("not a folder"));
    prompter.answer(AnsOk);
    EXPECT_TRUE(print(0));
    EXPECT_EQ(prompter.last().title, QStringLiteral("サクレム"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("愛車診断書をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"));
    EXPECT_FALSE(printedMark());
    EXPECT_EQ(storedService().最終実行日.date(), QDate(2024, 6, 3))
        << "the values were stored before the print";
}

// Another workstation changes the quantity of the engine oil's parts line while the screen is open, a line
// whose state code this save changes too: the save is refused naming the line, nothing is printed or
// stored, and the screen stays with what the clerk typed.
TEST_F(SkrPrintFlow, ASaveRefusedOverAChangeElsewhereKeepsTheScreenWithTheEntries)
{
    ASSERT_EQ(Skr_DataSave(job, 0), DbOk);
    job = loadJob();
    Condition_Chosen(job, 0, 1);
    Condition_Chosen(job, 1, 0);
    Condition_Chosen(job, 2, 0);
    Grid_DblClick(job, 0, ColName);
    job.phoneHome = QStringLiteral("03-5555-5555");
    job.engine.wear[0] = 7.0f;
    const SkrJob typed = job;
    const BuhinRec other = changeLineElsewhere(QStringLiteral("S0000001"));
    const ServiceRec service = storedService();

    prompter.answer(AnsOk);
    EXPECT_FALSE(print(0)) << "the screen stays";
    ASSERT_EQ(prompter.asked.size(), 2) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("S0000001")))
        << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(job.phoneHome, QStringLiteral("03-5555-5555"));
    EXPECT_EQ(job.engine.wear, typed.engine.wear);
    for (int r = 0; r < job.engine.partCount(); ++r)
        EXPECT_EQ(job.engine.work.PartRow[r].State, typed.engine.work.PartRow[r].State) << r;
    EXPECT_EQ(pdfCount(), 0);
    EXPECT_EQ(storedParts().数量, other.数量) << "nothing written";
    EXPECT_EQ(storedParts().区分, other.区分);
    EXPECT_EQ(storedService().最終実行日, service.最終実行日);
}

} // namespace skr_print_flow_test
} // namespace lm::test
