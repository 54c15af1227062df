// The deletion screen of issued estimates driven through its widgets: every estimate listed at its
// opening, a search by person, the deletion of the listed estimates after the question, the list searched
// again, and the refusal when nothing matches.

#include "est_form_fixture.h"

#include "controls/ImText.h"
#include "estimates/ui/MitsumoriDelForm.h"
#include "estimates/ui/estimate_screens.h"
#include "support/gui/code_list_windows.h"
#include "support/gui/screen_code_lists.h"

#include <QApplication>
#include <QTest>

namespace lm::test
{
namespace
{

using estimates::MitsumoriDelForm;

class EstDelFormTest : public EstimateTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        EstimateTest::SetUp();
        estimates::registerScreens(screens);
        addEstimate(1, QDate(2024, 5, 2), QStringLiteral("山田 太郎"), QStringLiteral("見本 一郎"), CarA);
        addEstimate(2, QDate(2024, 5, 1), QStringLiteral("50%商事"), QStringLiteral("試験 花子"), CarA);
        addEstimate(3, QDate(2024, 5, 3), QStringLiteral("鈴木"), QStringLiteral("見本 一郎"), CarA);
        form = Screen_OpenIn<MitsumoriDelForm>(screens, area, QStringLiteral("MitsumoriDelForm"));
    }
    void TearDown() override
    {
        if (form)
            delete form->parentWidget();
        EstimateTest::TearDown();
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < form->TDBGrid1->model()->rowCount(); ++r)
            out << form->TDBGrid1->model()->index(r, c).data().toString();
        return out;
    }
    QMdiArea area;
    QPointer<MitsumoriDelForm> form;
};

TEST_F(EstDelFormTest, SearchDeleteAndTheListAfterwards)
{
    ASSERT_NE(form, nullptr);
    // Every estimate, oldest first, numbers in the estimate-number form.
    EXPECT_EQ(column(0),
              (QStringList{QStringLiteral("0000002"), QStringLiteral("0000001"), QStringLiteral("0000003")}));
    EXPECT_EQ(column(1),
              (QStringList{QStringLiteral("令和 06年05月01日"), QStringLiteral("令和 06年05月02日"),
                           QStringLiteral("令和 06年05月03日")}));
    EXPECT_EQ(form->Combo1->count(), 2);
    EXPECT_EQ(form->Combo1->currentIndex(), -1);
    // A heading sorts the list.
    form->TDBGrid1_HeadClick(0);
    EXPECT_EQ(column(0).first(), QStringLiteral("0000001"));
    // "%" in a name matches only a "%".
    form->imText1[2]->setText(QStringLiteral("%"));
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_EQ(column(3), (QStringList{QStringLiteral("50%商事")}));
    // The person's estimates deleted after Yes; the list shows what is left.
    QTest::mouseClick(form->SSCommand1[3], Qt::LeftButton);
    form->Combo1->setCurrentIndex(0); // 見本 一郎
    prompter.answer(AnsNo);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    EXPECT_EQ(prompter.last().title, QStringLiteral("発行済み見積書の削除"));
    EXPECT_EQ(column(0).size(), 2);
    prompter.answer(AnsYes);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    EXPECT_TRUE(column(0).isEmpty());
    EXPECT_EQ(cell(QStringLiteral("概算見積"), QStringLiteral("D概算見積"),
                   QStringLiteral("SELECT COUNT(*) FROM %T"))
                  .toInt(),
              1);
    EXPECT_EQ(cell(QStringLiteral("概算見積"), QStringLiteral("D諸費用"),
                   QStringLiteral("SELECT COUNT(*) FROM %T WHERE 見積No <> 2"))
                  .toInt(),
              0);
    // Nothing left to match.
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral(
                  "設定された条件の見積書データは存在しません。\r\n削除条件設定後、再度実行してください。"));
}

// The office box entered while empty opens the office list in its own window; closed with nothing chosen,
// the focus it gives back opens no second list.
TEST_F(EstDelFormTest, TheOfficeListClosedWithNothingChosenOpensNoSecondList)
{
    ASSERT_NE(form, nullptr);
    const CodeListWindows windows;
    Screen_HandCodeLists(*form, windows.ports());
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    ImText* office = form->imText1[3];
    ASSERT_TRUE(CodeListWindows::enterEmptyAndClose(office));
    EXPECT_EQ(windows.opened(), 1);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EstDelFormTest, PlateBoxes)
{
    ASSERT_NE(form, nullptr);
    form->imText1[6]->setText(QStringLiteral("007"));
    EXPECT_EQ(form->imText1[6]->text(), QStringLiteral("7"));
    form->imText1[6]->setText(QStringLiteral("0"));
    EXPECT_EQ(form->imText1[6]->text(), QString());
    form->imText1[4]->setText(QStringLiteral("500"));
    form->imText1[3]->setText(QStringLiteral("中古新規"));
    EXPECT_TRUE(form->imText1[4]->text().isEmpty());
    EXPECT_TRUE(form->imText1[4]->isReadOnly());
    form->imText1[3]->setText(QStringLiteral("品川"));
    EXPECT_FALSE(form->imText1[4]->isReadOnly());
}

} // namespace
} // namespace lm::test
