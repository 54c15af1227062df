// The car diagnosis sheet screen as the menu opens it: without a line a click cycles a judgement and the
// print stores the stage's bits and the values before the page and the printed mark after it; with a
// line the edited pads print but the inspection row keeps the line's values; a preview stores nothing.
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "print/marks.h"
#include "reports/diagnosis/ui/ReportForm.h"
#include "reports/ui/report_screens.h"
#include "reports_fixture.h"
#include "service/screens/ui/skr_widgets.h"
#include "store/kensa_codec.h"
#include "support/late_commit.h"
#include "support/pdf_text.h"

#include <QApplication>
#include <QPointer>

namespace lm::test
{
namespace
{

using namespace reports;

class ReportScreenTest : public ReportsTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        ReportsTest::SetUp();
        reports::registerScreens(screens);
        shippedLayout(QStringLiteral("愛車診断"));
        Job j = sampleJob(2);
        j.index.進捗状況1 = int32_t(0x1 | 0x40000000u);
        // Side slip, main and parking brake passed at the completion inspection.
        j.kensa.判定[1] = int32_t(0x1 | 0x4 | 0x10);
        j.kensa.SST[1][0] = -2.3f;
        j.kensa.BT左[1][0] = 240;
        j.kensa.BT右[1][0] = 250;
        j.kensa.パッド残り = {8, 8, 0, 0, 0, 0, 4, 4};
        j.model.前前軸重 = 800;
        addJob(j);
    }
    void TearDown() override
    {
        delete form.data();
        ReportsTest::TearDown();
    }
    void open()
    {
        form = qobject_cast<ReportForm*>(
            Screen_Create<ScreenId::ReportForm>(screens, VehicleOpen{VehicleRef{CarA}}));
        ASSERT_TRUE(form);
        form->load();
        form->show();
        for (int i = 0; i < 50 && form && !form->ready(); ++i)
            QApplication::processEvents();
        ASSERT_TRUE(form && form->ready()) << messages().join(u'\n').toStdString();
    }
    QStringList pdfs() const
    {
        return QDir(settings::paths().DataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")});
    }
    QStringList pdfTexts()
    {
        QVector<PdfWord> words;
        EXPECT_TRUE(pdfWords(settings::paths().DataDir + QStringLiteral("/PDF/") + pdfs().value(0), words));
        QStringList out;
        for (const PdfWord& w : words)
            out << w.text;
        return out;
    }
    QPointer<ReportForm> form;
};

// The header's dates read as the date boxes show a date: the last reception and the first registration.
TEST_F(ReportScreenTest, ItsDatesShowTheFormOfTheDateBoxes)
{
    open();
    EXPECT_EQ(form->SSPanel1[0]->text(), QStringLiteral("令和 06年06月01日"));
    EXPECT_EQ(form->SSPanel1[8]->text(), QStringLiteral("令和 02年04月"));
}

TEST_F(ReportScreenTest, WithoutALineAClickedJudgementAndTheValuesAreStoredAndThePrintMarked)
{
    settings::sysIni().NoLineLink = true;
    open();
    EXPECT_EQ(form->judges->Label3[0]->text(), QStringLiteral("合格"));
    form->SSPanel3_Click(0);
    EXPECT_EQ(form->judges->Label3[0]->text(), QStringLiteral("不合格"));
    form->imNumber2[4]->setValue(6.5);
    prompter.answer(AnsOk);
    form->SSCommand1_Click(0);
    ASSERT_EQ(pdfs().size(), 1) << messages().join(u'\n').toStdString();
    const uint32_t bits = uint32_t(stored(keyed<IndexRec>(), Index_Access).進捗状況1);
    EXPECT_EQ(bits & 0xC0000000u, 0x80000000u) << "the clicked stage's fail bit replaced its pass bit";
    EXPECT_NE(bits & print::prog1::DiagPrinted, 0u);
    KensaRec k = storedKensa();
    EXPECT_FLOAT_EQ(k.パッド残り[0], 6.5f);
    EXPECT_EQ((uint32_t(k.判定[1]) >> 2) & 3u, 2u) << "the brake judged failed";
    const QStringList texts = pdfTexts();
    EXPECT_TRUE(texts.contains(QStringLiteral("OUT")));
    EXPECT_TRUE(texts.contains(QStringLiteral("2.3")));
    EXPECT_TRUE(texts.contains(QStringLiteral("855")));
    EXPECT_TRUE(texts.contains(QStringLiteral("6.5")));
}

TEST_F(ReportScreenTest, WithALineTheEditedPadsPrintButTheLinesValuesStay)
{
    settings::sysIni().NoLineLink = false;
    open();
    form->SSPanel3_Click(0);
    EXPECT_EQ(form->judges->Label3[0]->text(), QStringLiteral("合格")) << "no click with a line";
    form->imNumber2[4]->setValue(2.5);
    form->SSCommand1_Click(2);
    EXPECT_GE(form->preview()->shownPages().size(), 1);
    EXPECT_EQ(uint32_t(stored(keyed<IndexRec>(), Index_Access).進捗状況1) & print::prog1::DiagPrinted, 0u)
        << "a preview stores nothing";
    form->Preview_PrevBtnClick(2);
    prompter.answer(AnsOk);
    form->SSCommand1_Click(0);
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_TRUE(pdfTexts().contains(QStringLiteral("2.5")));
    EXPECT_FLOAT_EQ(storedKensa().パッド残り[0], 8.0f);
    EXPECT_NE(uint32_t(stored(keyed<IndexRec>(), Index_Access).進捗状況1) & print::prog1::DiagPrinted, 0u);
}

TEST_F(ReportScreenTest, CancellingTheConfirmationNeitherStoresNorPrints)
{
    open();
    form->imNumber2[4]->setValue(3);
    prompter.answer(AnsCancel);
    form->SSCommand1_Click(0);
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_FLOAT_EQ(storedKensa().パッド残り[0], 8.0f);
    EXPECT_TRUE(form->ready()) << "the screen stays";
}

// Another workstation's save of the visit's pads in flight while the clerk prints (its connection holds the
// job database past the wait, then commits): the save before the print fails as a locked record, told, and
// the screen stays with what the clerk typed for another try; nothing is printed, and the row holds the
// other's pads.
TEST_F(ReportScreenTest, ASaveRefusedMeanwhileKeepsTheScreenWithTheEntries)
{
    settings::sysIni().NoLineLink = true;
    open();
    form->imNumber2[4]->setValue(6.5);
    const std::array<float, 8> pads{5, 8, 0, 0, 0, 0, 4, 4};
    ASSERT_TRUE(Save_WhileAnotherCommits(
        dbFile(dbname::Index),
        QStringLiteral("UPDATE F検査 SET パッド残り = '%1'").arg(kensa::TenthsDigits_Encode(pads)), [&] {
            prompter.asked.clear();
            prompter.answer(AnsOk);
            form->SSCommand1_Click(0);
        }));
    ASSERT_TRUE(form) << "the screen went";
    EXPECT_FALSE(form->closing()) << "the screen closes with the clerk's entries";
    EXPECT_EQ(form->imNumber2[4]->Value().toDouble(), 6.5);
    ASSERT_EQ(prompter.asked.size(), 2) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_FLOAT_EQ(storedKensa().パッド残り[0], 5.0f);
    EXPECT_EQ(uint32_t(stored(keyed<IndexRec>(), Index_Access).進捗状況1) & print::prog1::DiagPrinted, 0u);
}

} // namespace
} // namespace lm::test
