// The address master driven through its boxes, lists and buttons over the sample address set: a jurisdiction
// shown, a short town code refused, a town registered and deleted, letters kept out of the code boxes.
#include "base/run_state.h"
#include "masters/ui/AdrMstForm.h"
#include "masters_fixture.h"
#include "masters_screen_fixture.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"
#include "support/gui/leave_cases.h"
#include "support/gui/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <memory>

namespace lm::test
{
namespace
{

using namespace masters;

// Drives the real address form over a freshly filled sample database, through its widgets and its
// click handlers. SetUp loads and shows the form, and the tests then choose a jurisdiction, fill
// the code and name boxes and press buttons. Results are read back from the count in SSPanel1, the
// boxes, the focus and the prompter's last message. An answer to a question has to be given to the
// prompter before the click that raises it.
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
        // The unique_ptr owns the form. Were it to delete itself on closing, the pointer would
        // dangle and reset would delete it a second time; tests also read isVisible after the
        // close.
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->load();
        form->show();
    }
    void TearDown() override
    {
        // The form is destroyed first, while what the base class set up for it still stands.
        form.reset();
        MastersTest::TearDown();
    }
    std::unique_ptr<AdrMstForm> form;
};

TEST_F(AdrMstFormTest, BrowseRegisterAndDeleteATown)
{
    EXPECT_FALSE(form->Option1[3]->isEnabled()) << "only the old set at start";
    // Choosing the jurisdiction is enough to fill the lists: its single prefecture is put into box
    // 4 without a click, and that prefecture's four cities are listed.
    form->CSComboBox2->setCurrentText(QStringLiteral("東京"));
    ASSERT_EQ(form->List1[1]->count(), 1);
    EXPECT_EQ(form->imText1[4]->text(), QStringLiteral("東京都"));
    ASSERT_EQ(form->List1[2]->count(), 4);
    EXPECT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数は2件です"));

    // Typed key by key so that the box can drop the letter, leaving 123. With 45 in the next box,
    // both parts are one digit shorter than the 0003 and 001 used below, and registering is
    // refused with the count still 2.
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

    // The boxes still hold the town just registered, so the delete button finds that same row and
    // the count goes from 3 back to 2.
    prompter.answer(6);
    form->SSCommand1_Click(1);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("]を削除します｡\r\nよろしいですか？")));
    EXPECT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数は2件です"));

    // Button 4 empties the boxes, which leaves the delete button nothing to identify a town by.
    form->SSCommand1_Click(4);
    form->SSCommand1_Click(1);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("削除するデータを特定する事が出来ません！")));
}

// Each LeaveCase says whether a town name is typed, whether it is registered before leaving, and
// whether the form is expected to stay open.
class AdrMstLeaveTest : public AdrMstFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// A town name typed for a new town code, registered or not, and the screen left with 終了 or its close box.
TEST_P(AdrMstLeaveTest, ATypedTownIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    form->CSComboBox2->setCurrentText(QStringLiteral("東京"));
    ASSERT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数は2件です"));
    form->imText1[2]->setText(QStringLiteral("0003"));
    form->imText1[3]->setText(QStringLiteral("001"));
    QLineEdit* town = form->imText1[6];
    // Without typed, only the two code boxes are filled and the town name is left alone.
    if (c.typed) {
        town->setFocus();
        town->clear();
        typeText(town, QStringLiteral("新町"));
        ASSERT_EQ(town->text(), QStringLiteral("新町"));
    }
    // The count of 3 proves the town was stored before the form is left, so nothing typed is still
    // waiting to be saved.
    if (c.stored) {
        prompter.answer(AnsYes);
        QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
        ASSERT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数は3件です"));
    }
    // The callback lets pending events run, so that a close has taken effect before isVisible is
    // read.
    leaveAnswering(c, prompter, form.get(), form->SSCommand2, [&] { QApplication::processEvents(); });
    EXPECT_EQ(form->isVisible(), c.stays);
    // A case that stays must be typed and not stored: the checks expect 新町 in the box and a count
    // of 2, while a stored case has reached 3.
    if (c.stays) {
        EXPECT_EQ(town->text(), QStringLiteral("新町")) << "what was typed is kept";
        EXPECT_EQ(form->SSPanel1->text(), QStringLiteral("登録件数は2件です")) << "nothing was stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, AdrMstLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()), leaveCaseName);

// The hidden entry modes are reached by the mouse: a click on a heading with both Ctrl and Shift held.
TEST_F(AdrMstFormTest, CtrlShiftClickOnAHeadingSwitchesTheEntryMode)
{
    // The focus checks below rely on QApplication::focusWidget, which needs the form to be the
    // active window.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->CSComboBox2->setCurrentText(QStringLiteral("東京"));
    // The rows run in order on one form and the mode carries over. Either key alone leaves 0, as
    // do both keys on panel 1; both on panel 3 give 1, a plain click there keeps 1, and both on
    // panel 2 give 2.
    const struct {
        int panel;
        Qt::KeyboardModifiers keys;
        int mode;
    } clicks[] = {
        {3, Qt::ControlModifier, 0},
        {3, Qt::ShiftModifier, 0},
        {1, Qt::ControlModifier | Qt::ShiftModifier, 0},
        {3, Qt::ControlModifier | Qt::ShiftModifier, 1},
        {3, Qt::NoModifier, 1},
        {2, Qt::ControlModifier | Qt::ShiftModifier, 2},
    };
    for (const auto& c : clicks) {
        QTest::mouseClick(form->SSPanel2[size_t(c.panel)], Qt::LeftButton, c.keys);
        EXPECT_EQ(form->state().entryMode, c.mode) << "panel " << c.panel << " keys " << int(c.keys);
    }

    // Mode 1 (new towns): the full town code hands the focus to the town name.
    QTest::mouseClick(form->SSPanel2[3], Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    // The four digits of 0003 fill the first code box and move the focus to box 3; the three of
    // 001 then move it on to the name in box 6.
    form->imText1[2]->setFocus();
    QTest::keyClicks(form->imText1[2], QStringLiteral("0003"));
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[3]);
    QTest::keyClicks(form->imText1[3], QStringLiteral("001"));
    EXPECT_EQ(QApplication::focusWidget(), form->imText1[6]);
    // Mode 2 (lookups): the full town code hands the focus to the lookup button.
    QTest::mouseClick(form->SSPanel2[2], Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
    // Box 2 still holds 0003 from mode 1, so only the last three digits need typing again to
    // complete the town code.
    form->imText1[3]->clear();
    form->imText1[3]->setFocus();
    QTest::keyClicks(form->imText1[3], QStringLiteral("001"));
    EXPECT_EQ(QApplication::focusWidget(), form->SSCommand1[2]);
}

// The pictures that ship: every button but 消去, whose picture is not among them.
TEST_F(AdrMstFormTest, ButtonsShowTheShippedPicturesAndTheirTips)
{
    // SetUp has already loaded a form with the earlier folder, so the path is changed first and a
    // second form built to load its pictures from there.
    settings::paths().BmpDir = QStringLiteral(LM_SHIPPED_DATA_DIR);
    form = std::make_unique<AdrMstForm>();
    form->load();
    for (int i : {0, 1, 2, 3})
        EXPECT_FALSE(form->SSCommand1[size_t(i)]->icon().isNull()) << i;
    EXPECT_FALSE(form->SSCommand2->icon().isNull());
    // Listed in button order, so the index of a tip is the index of its button in SSCommand1.
    const QStringList tips{QStringLiteral("【マスター内容】の住所を登録します。"),
                           QStringLiteral("【マスター内容】に表示されている住所を削除します。"),
                           QStringLiteral("住所コードから住所を検索します。"),
                           QStringLiteral("住所から住所コードを検索します。"),
                           QStringLiteral("【マスター内容】の表示をクリアします。")};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form->SSCommand1[size_t(i)]->toolTip(), tips[i]) << i;
    EXPECT_EQ(form->SSCommand2->toolTip(), QStringLiteral("住所マスター保守を終了します。"));
}

TEST_F(AdrMstFormTest, ItsFrameGoesWhenItCloses)
{
    // A separate form is used because the fixture's has deletion on close switched off; this one
    // keeps its own setting and is closed through its 終了 button.
    EXPECT_TRUE(FrameGoesWith<AdrMstForm>(new AdrMstForm, [](AdrMstForm& f) { f.SSCommand2->click(); }));
}

} // namespace
} // namespace lm::test
