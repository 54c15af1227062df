// The address master driven through its boxes, lists and buttons over the sample address set: a jurisdiction
// shown, a short town code refused, a town registered and deleted, letters kept out of the code boxes.
#include "base/run_state.h"
#include "masters/AdrMstForm.h"
#include "masters_fixture.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace lm::test
{
namespace
{

using namespace masters;

class AdrMstFormTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        schema::Schema_CreateMasters(dbDir);
        MasterSamples_FillAddresses(dbDir);
        runState().CityCodeDigits = 2;
        form = std::make_unique<AdrMstForm>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->load();
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        MastersTest::TearDown();
    }
    std::unique_ptr<AdrMstForm> form;
};

TEST_F(AdrMstFormTest, BrowseRegisterAndDeleteATown)
{
    EXPECT_FALSE(form->Option1[3]->isEnabled()) << "only the old set at start";
    form->CSComboBox2->setCurrentText(QStringLiteral("東京"));
    ASSERT_EQ(form->List1[1]->count(), 1);
    EXPECT_EQ(form->imText1[4]->text(), QStringLiteral("東京都"));
    ASSERT_EQ(form->List1[2]->count(), 4);
    EXPECT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数は2件です"));

    QTest::keyClicks(form->imText1[2], QStringLiteral("12a3"));
    EXPECT_EQ(form->imText1[2]->text(), QStringLiteral("123")) << "letters are kept out";
    form->imText1[3]->setText(QStringLiteral("45"));
    form->imText1[6]->setText(QStringLiteral("新町"));
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().text, QStringLiteral("町村コードを入力して下さい！"));
    EXPECT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数は2件です"));

    form->imText1[2]->setText(QStringLiteral("0003"));
    form->imText1[3]->setText(QStringLiteral("001"));
    prompter.answer(6);
    form->SSCommand1_Click(0);
    EXPECT_EQ(prompter.last().title, QStringLiteral("東京マスター追加登録"));
    EXPECT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数は3件です"));
    EXPECT_EQ(form->imText1[6]->text(), QStringLiteral("新町"));

    prompter.answer(6);
    form->SSCommand1_Click(1);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("]を削除します｡\r\nよろしいですか？")));
    EXPECT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数は2件です"));

    form->SSCommand1_Click(4);
    form->SSCommand1_Click(1);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("削除するデータを特定する事が出来ません！")));
}

TEST_F(AdrMstFormTest, ItsFrameGoesWhenItCloses)
{
    EXPECT_TRUE(FrameGoesWith<AdrMstForm>(new AdrMstForm, [](AdrMstForm& f) { f.SSCommand2->click(); }));
}

} // namespace
} // namespace lm::test
