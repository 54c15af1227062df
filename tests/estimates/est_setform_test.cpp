// The estimate settings screen driven through its widgets: a master row added, changed and deleted with
// the questions answered, a name typed in half width finding its full-width row, the settings saved,
// and the list previewed and printed page by page.

#include "est_form_fixture.h"

#include "controls/ImText.h"
#include "controls/Preview.h"
#include "estimates/ui/MitsumoriSetForm.h"
#include "estimates/ui/estimate_screens.h"
#include "print/box_limits.h"
#include "support/paper_tables.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace lm::test
{
namespace
{

using estimates::MitsumoriSetForm;

class EstSetFormTest : public EstimateTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        EstimateTest::SetUp();
        estimates::registerScreens(screens);
        test::PaperTables_Set(settings::PaperSizeRec{QStringLiteral("自賠責保険料集計表"), 0,
                                                     QStringLiteral("A4"), 1, 210, 297, false},
                              {18});
        form = Screen_OpenIn<MitsumoriSetForm>(screens, area, QStringLiteral("MitsumoriSetForm"));
    }
    void TearDown() override
    {
        if (form)
            delete form->parentWidget();
        EstimateTest::TearDown();
    }
    QStringList listed() const
    {
        QStringList out;
        for (int r = 0; r < form->TDBGrid1->model()->rowCount(); ++r)
            out << form->TDBGrid1->model()->index(r, 1).data().toString();
        return out;
    }
    QMdiArea area;
    QPointer<MitsumoriSetForm> form;
};

TEST_F(EstSetFormTest, MasterRowsAddedChangedAndDeleted)
{
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->SSFrame1[0]->title(), QStringLiteral("【 基本料金 】"));
    const QStringList before = listed();
    ASSERT_EQ(before.size(), 4);
    // The first row shows in the entry area.
    EXPECT_EQ(form->ImText1[0]->text(), before[0]);
    // Expenses: "ABC" added (Yes), then "ＡＢＣ" changed (Yes).
    form->Combo1->setCurrentIndex(1);
    QTest::mouseClick(form->SSCommand1[3], Qt::LeftButton);
    form->ImText1[0]->setText(QStringLiteral(" ABC "));
    form->ImNumber1[0]->setValue(2000);
    prompter.answer(AnsYes);
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text, QStringLiteral("[ ＡＢＣ ] を追加してよろしいですか。"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積ﾏｽﾀｰ追加･変更"));
    form->ImText1[0]->setText(QStringLiteral("ＡＢＣ"));
    form->ImNumber1[0]->setValue(2500);
    prompter.answer(AnsYes);
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text, QStringLiteral("[ ＡＢＣ ] を変更してよろしいですか。"));
    EXPECT_EQ(listed().count(QStringLiteral("ＡＢＣ")), 1);
    EXPECT_EQ(form->TDBGrid1->currentIndex().row(), listed().indexOf(QStringLiteral("ＡＢＣ")));
    // A change answered No leaves the row as it was.
    form->ImNumber1[0]->setValue(9999);
    prompter.answer(AnsNo);
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_EQ(form->ImNumber1[0]->Value().toInt(), 2500);
    // Delete answered No, then Yes: the last row deleted makes the one before it current.
    prompter.answer(AnsNo);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    EXPECT_EQ(prompter.last().buttons & 0x300, 256); // No is the default button
    EXPECT_EQ(listed().count(QStringLiteral("ＡＢＣ")), 1);
    const int rows = int(listed().size());
    prompter.answer(AnsYes);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    EXPECT_EQ(listed().size(), rows - 1);
    EXPECT_EQ(form->TDBGrid1->currentIndex().row(), rows - 2);
    // A name the master lacks.
    form->ImText1[0]->setText(QStringLiteral("ない項目"));
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ない項目 は登録されていないため削除出来ません。"));
    // Persons: the name alone, its own empty-name message on delete.
    form->Combo1->setCurrentIndex(4);
    EXPECT_EQ(form->Label1[0]->text(), QStringLiteral("担当者"));
    EXPECT_FALSE(form->ImNumber1[0]->isVisible());
    form->ImText1[0]->setText(QStringLiteral("新人"));
    prompter.answer(AnsYes);
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_TRUE(listed().contains(QStringLiteral("新人")));
    QTest::mouseClick(form->SSCommand1[3], Qt::LeftButton);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text, QStringLiteral("担当者名を入力してください。"));
}

TEST_F(EstSetFormTest, SettingsSavedFromThePage)
{
    ASSERT_NE(form, nullptr);
    form->SSTab1->setCurrentIndex(1);
    EXPECT_FALSE(form->SSCommand3[1]->isVisible());
    form->SSOption1[1]->setChecked(true);
    form->ImNumber1[3]->setValue(10);
    form->ImText1_1->setPlainText(QStringLiteral("一\n二\n三\n四\n五"));
    QTest::mouseClick(form->SSCommand1[4], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text, QStringLiteral("設定値を登録しました。"));
    EXPECT_EQ(settings::mitsumoriIni().TaxRate, 10.0f);
    EXPECT_EQ(settings::mitsumoriIni().TaxDisplay, 1);
    EXPECT_EQ(settings::mitsumoriIni().CompanyLines,
              (QStringList{QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三"),
                           QStringLiteral("四")}));
}

// The company's lines print one an item on the estimate (four of them): lines pasted after the shown ones
// keep the lines the estimate prints, each line's head, and the box says what it cut — never more lines
// taken than the four the save writes.
TEST_F(EstSetFormTest, TheCompanyLinesTakeWhatTheEstimatePrints)
{
    ASSERT_NE(form, nullptr);
    form->SSTab1->setCurrentIndex(1);
    const print::BoxLimit limit = print::Box_Limit(print::Box::EstCompany);
    ASSERT_EQ(limit.lines, 4);
    QPlainTextEdit* box = form->ImText1_1;
    box->setPlainText(QStringLiteral("一行目\n二行目"));
    box->setFocus(Qt::TabFocusReason);
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    box->setTextCursor(end);
    const QString longLine(limit.chars + 6, QChar(0x3042));
    QApplication::clipboard()->setText(u'\n' + QStringList(4, longLine).join(u'\n'));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    const QString kept = QStringList{QStringLiteral("一行目"), QStringLiteral("二行目"),
                                     QString(limit.chars, QChar(0x3042)), QString(limit.chars, QChar(0x3042))}
                             .join(u'\n');
    EXPECT_TRUE(QTest::qWaitFor([&] { return box->toPlainText() == kept; }, 5000))
        << box->toPlainText().split(u'\n').size() << " lines kept";
    ASSERT_FALSE(prompter.statuses.isEmpty());
    EXPECT_TRUE(prompter.statuses.last().text.contains(
        QStringLiteral("この欄(1行%1文字・4行まで印字)").arg(limit.chars)))
        << prompter.statuses.last().text.toStdString();
}

TEST_F(EstSetFormTest, ListPreviewAndPrint)
{
    ASSERT_NE(form, nullptr);
    // 19 basic fees: two pages.
    for (int i = 0; i < 15; ++i)
        exec(QStringLiteral("概算見積"), QStringLiteral("M基本料金"),
             QStringLiteral("INSERT INTO %T (項目名, 金額, 非課税) VALUES (?, 100, 0)"),
             {QStringLiteral("追加%1").arg(i)});
    QTest::mouseClick(form->SSCommand3[1], Qt::LeftButton);
    Preview* p = form->preview();
    ASSERT_NE(p, nullptr);
    form->Preview_PrevBtnClick(0); // page 1: nothing
    form->Preview_PrevBtnClick(1);
    form->Preview_PrevBtnClick(1); // the last page: nothing
    // Print: the first confirmation, cancelled.
    prompter.answer(AnsCancel);
    form->Preview_PrevBtnClick(3);
    EXPECT_EQ(prompter.last().title, QStringLiteral("概算見積各種設定内容印字確認"));
    EXPECT_TRUE(pdfs().isEmpty());
    // Again, printed: page 2 is announced with OK only.
    QTest::mouseClick(form->SSCommand3[1], Qt::LeftButton);
    prompter.answer(AnsOk);
    prompter.answer(AnsOk);
    form->Preview_PrevBtnClick(3);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral(
                  "2枚目の概算見積設定内容を印字します。\nﾌﾟﾘﾝﾀにA4用紙をｾｯﾄし印字可状態にして下さい。"));
    EXPECT_EQ(prompter.last().buttons & 0xF, 0);
    EXPECT_EQ(pdfs().size(), 2);
    EXPECT_FALSE(form->closed());
    EXPECT_EQ(form->kind(), 0);
    EXPECT_EQ(form->TDBGrid1->model()->rowCount(), 19);
}

} // namespace
} // namespace lm::test
