// The work-instruction sheet screen as the menu and the record sheet open it: a print on the PDF writer
// stores the values, delivers the page and only then sets the printed mark; a preview and a page that
// cannot be delivered leave the mark unset; closed unprinted, the record sheet comes back with its tab.
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "print/marks.h"
#include "reports/instruction/ui/SijiprtForm.h"
#include "reports/ui/report_screens.h"
#include "reports_fixture.h"
#include "sheet_stand_in.h"
#include "support/gui/date_refusal.h"
#include "support/gui/screen_of.h"
#include "support/late_commit.h"
#include "support/pdf_text.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace lm::test
{
namespace
{

using namespace reports;

class SijiScreenTest : public ReportsTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ReportsTest::SetUp();
        reports::registerScreens(screens);
        shippedLayout(QStringLiteral("指示書(乗用)(2021)"));
        Job j = sampleJob(0);
        j.work.コード[0] = QStringLiteral("001");
        j.work.指示名[0] = QStringLiteral("エンジンオイル交換");
        j.work.処置[0] = QStringLiteral("_");
        addJob(j);
    }
    void TearDown() override
    {
        delete form.data();
        area.reset();
        ReportsTest::TearDown();
    }
    void waitReady()
    {
        for (int i = 0; i < 50 && form && !form->ready(); ++i)
            QApplication::processEvents();
        ASSERT_TRUE(form && form->ready()) << messages().join(u'\n').toStdString();
    }
    void openFromMenu()
    {
        form = qobject_cast<SijiprtForm*>(
            Screen_Create<ScreenId::SijiprtForm>(screens, {InstructionPrint::Menu, VehicleRef{CarA}}));
        ASSERT_TRUE(form);
        form->load();
        form->show();
        waitReady();
    }
    QStringList pdfs() const
    {
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")});
    }
    uint32_t progress() { return uint32_t(stored(keyed<IndexRec>(), Index_Access).進捗状況1); }
    QPointer<SijiprtForm> form;
    std::unique_ptr<QMdiArea> area;
};

TEST_F(SijiScreenTest, PrintStoresDeliversAndThenMarks)
{
    openFromMenu();
    EXPECT_EQ(form->SSPanel1[0]->text(), CarA);
    form->ImNumber1->setValue(41500);
    prompter.answer(AnsOk);
    form->SSCommand1_Click(0);
    ASSERT_GE(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked.first().title, QStringLiteral("作業指示書印字確認"));
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_NE(progress() & print::prog1::InstrPrinted, 0u);
    EXPECT_EQ(stored(keyed<SharyoRec>(), Sharyo_Access).走行距離[1], 41500);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(settings::paths().DataDir + QStringLiteral("/PDF/") + pdfs().first(), words));
    QStringList texts;
    for (const PdfWord& w : words)
        texts << w.text;
    EXPECT_TRUE(texts.contains(QStringLiteral("エンジンオイル交換"))) << texts.join(u' ').toStdString();
    EXPECT_TRUE(form.isNull() || !form->isVisible()) << "the screen closed";
}

// Another workstation's save of the job in flight while the clerk prints (its connection holds the job
// database past the wait, then commits): the save before the print fails as a locked record, told, and the
// screen stays with what the clerk typed for another try; nothing is printed or stored but the other's step.
TEST_F(SijiScreenTest, ASaveRefusedMeanwhileKeepsTheScreenWithTheEntries)
{
    openFromMenu();
    const int32_t mileage = stored(keyed<SharyoRec>(), Sharyo_Access).走行距離[1];
    form->ImNumber1->setValue(41500);
    ASSERT_TRUE(Save_WhileAnotherCommits(dbFile(dbname::Index),
                                         QStringLiteral("UPDATE Fインデックス SET 進捗状況2 = 進捗状況2 | %1")
                                             .arg(print::prog2::RequestsPrinted),
                                         [&] {
                                             prompter.asked.clear();
                                             prompter.answer(AnsOk);
                                             form->SSCommand1_Click(0);
                                         }));
    ASSERT_TRUE(form) << "the screen went";
    EXPECT_FALSE(form->closing()) << "the screen closes with the clerk's entries";
    EXPECT_EQ(form->ImNumber1->Value().toDouble(), 41500);
    EXPECT_EQ(prompter.asked.size(), 2) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(stored(keyed<SharyoRec>(), Sharyo_Access).走行距離[1], mileage);
    EXPECT_EQ(progress() & print::prog1::InstrPrinted, 0u);
    EXPECT_NE(uint32_t(stored(keyed<IndexRec>(), Index_Access).進捗状況2) & print::prog2::RequestsPrinted,
              0u);
}

TEST_F(SijiScreenTest, PreviewAndAnUndeliveredPageLeaveTheJobUnmarked)
{
    openFromMenu();
    form->SSCommand1_Click(2);
    EXPECT_GE(form->preview()->shownPages().size(), 1);
    EXPECT_EQ(progress() & print::prog1::InstrPrinted, 0u);
    EXPECT_TRUE(pdfs().isEmpty());
    form->Preview_PrevBtnClick(2);

    // The PDF folder cannot be made: the page does not reach its file.
    writeFile(settings::paths().DataDir + QStringLiteral("/PDF"), QByteArray("not a folder"));
    form->imDate1[0]->setValue(QDate(2024, 6, 3));
    prompter.answer(AnsOk);
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("作業指示書をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"));
    EXPECT_EQ(progress() & print::prog1::InstrPrinted, 0u);
    EXPECT_EQ(stored(keyed<IndexRec>(), Index_Access).受付日.date(), QDate(2024, 6, 3))
        << "the values were stored before the print";
}

TEST_F(SijiScreenTest, ClosedUnprintedFromTheRecordSheetItComesBackWithItsTab)
{
    area = std::make_unique<QMdiArea>();
    auto* sheet = new SheetStandIn;
    const ScreenHostPorts host = HostOver(screens);
    QMdiSubWindow* sheetWindow = area->addSubWindow(sheet);
    area->show();
    sheetWindow->showMinimized();
    form = qobject_cast<SijiprtForm*>(Screen_OpenBeside(
        sheet, Screen_Opening<ScreenId::SijiprtForm>({InstructionPrint::FromSheet, VehicleRef{CarA}}), host));
    waitReady();
    form->SSCommand1_Click(1);
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents();
    EXPECT_FALSE(sheetWindow->isMinimized());
    EXPECT_EQ(sheet->tabFocused, 1);
    EXPECT_EQ(area->subWindowList().size(), 1) << "only the record sheet is left";
}

// 点検の年月日 holding no date keeps the focus, says why, and takes none of the mileage typed for
// 点検時の走行距離.
TEST_F(SijiScreenTest, ARefusedInspectionDateTakesNothingMeantForTheMileage)
{
    openFromMenu();
    form->activateWindow();
    QApplication::processEvents();
    expectRefusedDateTakesNothing(form->imDate1[1], form->ImNumber1,
                                  {QStringLiteral("R081331"), QStringLiteral("123456789"),
                                   QStringLiteral("41500"), QStringLiteral("R080613"), QDate(2026, 6, 13)});
    EXPECT_NE(form->ImNumber1->Value(), QVariant(123456789.0));
}

TEST_F(SijiScreenTest, AVehicleWithoutFormKindIsRefused)
{
    SharyoRec v = stored(keyed<SharyoRec>(), Sharyo_Access);
    v.記録簿 = 9;
    write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
    AllDB_Close();
    form = qobject_cast<SijiprtForm*>(
        Screen_Create<ScreenId::SijiprtForm>(screens, {InstructionPrint::Menu, VehicleRef{CarA}}));
    form->load();
    form->show();
    for (int i = 0; i < 20 && form && form->isVisible(); ++i)
        QApplication::processEvents();
    ASSERT_GE(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked.first().title, QStringLiteral("指示書印字"));
    EXPECT_TRUE(form.isNull() || !form->isVisible());
}

} // namespace
} // namespace lm::test
