// The edition-1 record-book print screen driven through its widgets offscreen on real job databases,
// the shipped edition-1 layouts and a PDF writer: the refusal of a vehicle without a style, a batch
// print read back from the PDF with its bits stored, a locked save, the lock panels, the preview's print
// button, the parts slip of the remaining parts and the inspector the completion print needs.
#include "controls/ImNumber.h"
#include "controls/Preview.h"
#include "recordbook/kirokubo_form_fixture.h"
#include "recordbook/ui/KirokuboForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

class OlderFormTest : public KirokuboFormTest
{
protected:
    void SetUp() override
    {
        KirokuboFormTest::SetUp();
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = 1;
        const QString data = settings::paths().DataDir;
        for (int kind = 0; kind <= 3; ++kind)
            QFile::copy(QStringLiteral(LM_DATA_DIR "/NewITM%1(新).tbl").arg(kind),
                        data + QStringLiteral("/NewITM%1(新).tbl").arg(kind));
        settings::paths().BmpDir = QStringLiteral(LM_DATA_DIR);
    }
    void TearDown() override
    {
        Screen_Unregister(screens, ScreenId::KirokuboForm);
        KirokuboFormTest::TearDown();
    }
    KirokuboForm* openOlder(int mode)
    {
        return openScreen<KirokuboForm>(QStringLiteral("KirokuboForm"), mode);
    }
    // A job with its acceptance marks, completion marks and a passed main brake, in batch mode.
    KirokuboForm* openBatchJob()
    {
        addJob(0, 0x1 | 0x10 | 0x20 | 0x40000000);
        changeKensa([](KensaRec& k) {
            k.入検目視 = QString(90, QChar(u'ﾚ'));
            k.完検目視 = QStringLiteral("ﾚﾚﾚ");
            Verdict_Set(k.判定[1], VgMainBrake, 1, 1);
            k.BT右[1] = {310, 0, 0, 250};
            k.BT左[1] = {300, 0, 0, 240};
        });
        prompter.defaultAnswer = 6;
        return openOlder(3);
    }
    QStringList pdfTexts(const QString& file)
    {
        QVector<test::PdfWord> words;
        EXPECT_TRUE(test::pdfWords(file, words));
        QStringList texts;
        for (const test::PdfWord& w : words)
            texts << w.text;
        return texts;
    }
};

TEST_F(OlderFormTest, VehicleWithoutAStyleIsRefused)
{
    addJob(9, 0x1);
    EXPECT_EQ(openOlder(3), nullptr);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("記録簿の様式が指定されていないため実行できません｡\r\n"
                                                   "同一性を開いて様式を指定するか､手書きして下さい｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿完検印字"));
}

TEST_F(OlderFormTest, BatchPrintToPdfStoresTheMarksOnceDelivered)
{
    KirokuboForm* form = openBatchJob();
    ASSERT_NE(form, nullptr) << (prompter.asked.isEmpty() ? std::string()
                                                          : prompter.last().text.toStdString());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("全国標準 ： 記録簿（一括）印字"));
    EXPECT_TRUE(form->SSOption1(2)->isChecked());
    EXPECT_TRUE(form->SSOption2(0)->isChecked());
    EXPECT_FALSE(form->SSOption2(1)->isEnabled());
    form->Combo1(1)->setEditText(QStringLiteral("検査 一郎"));
    prompter.defaultAnswer = 1;
    const qsizetype before = prompter.asked.size();
    form->SSCommand1(0)->click();
    ASSERT_GT(prompter.asked.size(), before);
    EXPECT_EQ(prompter.asked[before].title, QStringLiteral("一括印字確認"));
    const QStringList files = pdfs();
    QString said;
    for (const MessageRequest& r : prompter.asked)
        said += r.title + QStringLiteral(": ") + r.text + QStringLiteral("\n");
    ASSERT_EQ(files.size(), 1) << said.toStdString();
    const QStringList texts = pdfTexts(files[0]);
    const QString all = texts.join(QString());
    EXPECT_TRUE(texts.contains(QStringLiteral("品川"))) << all.toStdString();
    EXPECT_GE(std::count(texts.cbegin(), texts.cend(), QStringLiteral("レ")), 50); // the acceptance marks
    EXPECT_TRUE(all.contains(QStringLiteral("3100"))) << all.toStdString(); // axle 1's right force in N
    // The passenger book's sixteen lines hold the fourteen parts.
    EXPECT_TRUE(all.contains(QStringLiteral("パーツ14")));
    EXPECT_FALSE(all.contains(QStringLiteral("その他の部品は別紙参照の事")));
    // The bits of every section, once the document was delivered; the brake verdict is judged again from
    // the records.
    EXPECT_EQ(storedSteps() & ~0xC0000000u,
              0x1u | 0x10u | 0x20u | 0x10000u | 0x20000u | 0x40000u | 0x40u | 0x100000u);
    EXPECT_NE(storedSteps() & 0xC0000000u, 0u);
}

TEST_F(OlderFormTest, AMissingPictureDisablesOnlyThePreviewAndTheBookPrints)
{
    // The picture folder lacks the book's picture: the print goes on the pre-printed paper all the same.
    QTemporaryDir pictures;
    settings::paths().BmpDir = pictures.path();
    KirokuboForm* form = openBatchJob();
    ASSERT_NE(form, nullptr);
    form->Combo1(1)->setEditText(QStringLiteral("検査 一郎"));
    const qsizetype before = prompter.asked.size();
    // The preview has no picture to show: its button goes grey, and the print of its window still prints.
    form->SSCommand1(2)->click();
    EXPECT_FALSE(form->SSCommand1(2)->isEnabled());
    ASSERT_TRUE(form->preview()->isVisible());
    prompter.defaultAnswer = 1;
    form->Preview_PrevBtnClick(3);
    QString said;
    for (qsizetype i = before; i < prompter.asked.size(); ++i)
        said +=
            prompter.asked[i].title + QStringLiteral(": ") + prompter.asked[i].text + QStringLiteral("\n");
    EXPECT_FALSE(said.contains(QStringLiteral("ビットマップ"))) << said.toStdString();
    ASSERT_EQ(pdfs().size(), 1) << said.toStdString();
    EXPECT_TRUE(pdfTexts(pdfs()[0]).join(QString()).contains(QStringLiteral("3100")));
    EXPECT_EQ(storedSteps() & 0x40000u, 0x40000u); // the completion section is marked printed
}

TEST_F(OlderFormTest, ALockedSaveKeepsTheScreenOpenAndStoresNothing)
{
    addJob(0, 0x1 | 0x10);
    KirokuboForm* form = openOlder(0);
    ASSERT_NE(form, nullptr);
    prompter.defaultAnswer = 1;
    const QString before = test::storedRows(dbDir);
    {
        WriteLock lock(dbFile(dbname::Index));
        prompter.asked.clear();
        form->SSCommand1(0)->click();
        EXPECT_FALSE(watched.isNull());
        EXPECT_FALSE(form->closing());
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿印字")) << "the failure is not told";
        form->SSCommand1(0)->click();
        EXPECT_FALSE(watched.isNull());
        EXPECT_FALSE(form->closing());
    }
    EXPECT_EQ(test::storedRows(dbDir), before);
    EXPECT_TRUE(pdfs().isEmpty());
    form->SSCommand1(0)->click();
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(storedSteps() & 0x10000u, 0x10000u);
}

// Another workstation corrects the mileage while the screen is open; the clerk prints without touching
// it: nothing is printed or stored, the refusal names the mileage as stored now, and a yes opens the job
// again, so that the next print prints the stored mileage.
TEST_F(OlderFormTest, APrintOverAMileageChangedElsewhereIsRefusedAndTheScreenOpensAgain)
{
    addJob(0, 0x1 | 0x10);
    KirokuboForm* form = openOlder(0);
    ASSERT_NE(form, nullptr);
    exec(dbname::Index, QStringLiteral("F車両"), QStringLiteral("UPDATE %T SET 最終走行距離 = 61000"));
    const QString before = test::storedRows(dbDir);
    prompter.defaultAnswer = 1;
    prompter.onAsk = [this](const MessageRequest& r) {
        if (r.text.contains(QStringLiteral("開き直しますか")))
            prompter.answer(AnsYes);
    };
    form->SSCommand1(0)->click();
    prompter.onAsk = {};
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("最終走行距離【61000】")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(pdfs().isEmpty()) << "nothing printed";
    EXPECT_EQ(test::storedRows(dbDir), before) << "nothing stored";
    ASSERT_FALSE(watched.isNull());
    form->SSCommand1(0)->click();
    ASSERT_EQ(pdfs().size(), 1) << "opened again on the stored rows: " << prompter.last().text.toStdString();
    EXPECT_TRUE(pdfTexts(pdfs()[0]).join(QString()).contains(QStringLiteral("61,000")))
        << pdfTexts(pdfs()[0]).join(u' ').toStdString();
}

TEST_F(OlderFormTest, PanelsAndPreviewPrintButton)
{
    addJob(0, 0x1 | 0x10 | 0x40000000);
    changeKensa([](KensaRec& k) { Verdict_Set(k.判定[1], VgMainBrake, 1, 1); });
    QFile(settings::paths().ProgramDir + QStringLiteral("/BTロック前輪.ini")).open(QIODevice::WriteOnly);
    cond1("軸単位ブレーキロック印字", 0);
    prompter.defaultAnswer = 6;
    KirokuboForm* form = openOlder(1);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->SSCheck1(0)->isEnabled() && form->SSCheck1(1)->isEnabled());
    form->SSCheck1(1)->click();
    form->SSPanel2(0)->click();
    EXPECT_FALSE(form->SSCheck1(0)->isChecked()) << "a panel with one box ticked changes nothing";
    EXPECT_TRUE(form->SSCheck1(1)->isChecked());
    form->SSCheck1(1)->click();
    form->SSPanel2(0)->click();
    EXPECT_TRUE(form->SSCheck1(0)->isChecked() && form->SSCheck1(1)->isChecked());

    // The preview, then its print button prints as 印字 does.
    form->Combo1(1)->setEditText(QStringLiteral("検査 一郎"));
    form->SSCommand1(2)->click();
    ASSERT_TRUE(form->preview()->isVisible()) << prompter.last().text.toStdString();
    EXPECT_TRUE(pdfs().isEmpty());
    prompter.defaultAnswer = 1;
    form->Preview_PrevBtnClick(3);
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(storedSteps() & 0x40000u, 0x40000u);
}

TEST_F(OlderFormTest, CompletionPrintNeedsTheInspector)
{
    addJob(0, 0x1 | 0x40000000);
    prompter.defaultAnswer = 6;
    KirokuboForm* form = openOlder(1);
    ASSERT_NE(form, nullptr);
    form->Combo1(1)->setEditText(QString());
    form->SSCommand1(0)->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("完検印字確認"));
    EXPECT_TRUE(
        prompter.last().text.contains(QStringLiteral("自動車検査員の氏名は必ず入力･選択して下さい｡")));
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_FALSE(watched.isNull());
}

TEST_F(OlderFormTest, TheRemainingPartsSlipStartsWithTheMovedPart)
{
    addJob(0, 0x1 | 0x10, 20);
    cond1("交換部品票印字", 2);
    KirokuboForm* form = openOlder(2);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->job().job.parts.overflow);
    EXPECT_EQ(form->job().job.parts.rows[15].name, QStringLiteral("その他の部品は別紙参照の事"));
    prompter.defaultAnswer = 1;
    form->SSCommand1(0)->click();
    const QStringList files = pdfs();
    ASSERT_EQ(files.size(), 2) << prompter.last().text.toStdString();
    const auto slipFile = std::find_if(files.cbegin(), files.cend(), [](const QString& f) {
        return f.contains(QStringLiteral("交換部品票"));
    });
    ASSERT_NE(slipFile, files.cend());
    // The slip: the sixteenth part (moved behind the note) on its first line, no note.
    const QString slip = pdfTexts(*slipFile).join(u' ');
    EXPECT_TRUE(slip.contains(QStringLiteral("パーツ16"))) << slip.toStdString();
    EXPECT_TRUE(slip.contains(QStringLiteral("パーツ20")));
    EXPECT_FALSE(slip.contains(QStringLiteral("パーツ15")));
    EXPECT_FALSE(slip.contains(QStringLiteral("別紙参照")));
    EXPECT_TRUE(watched.isNull() || !watched->isVisible());
}

} // namespace
} // namespace lm::recordbook
