// The two car-model screens driven through their widgets: the car-model master's list, panel searches,
// typed field values saved with the offer to the sister rows, the add check and the renumbering button;
// the name-conversion screen's lists, save and e-JIBAI file.
#include "car_model_fixture.h"
#include "name_conversion_fixture.h"

#include "controls/CSComboBox.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "masters/ui/CarMstForm.h"
#include "masters/ui/NameCorrectForm.h"
#include "masters/ui/car_model_env.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "support/gui/box_paste.h"
#include "support/gui/char_rule_paste.h"
#include "support/gui/leave_cases.h"
#include "support/gui/screen_code_lists.h"
#include "support/lists/scripted_code_lists.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace masters;

const QString kFormCar = QStringLiteral("ルメスタ自動車");
const QString kColumns = QStringLiteral("車種コード, 車名コード, 型式, 形状コード, 原動機型式, 通称名, "
                                        "型式指定, 類別区分, 定員1, 右灯高さ, ・燃料種類, ・エンジン");

class CarMstFormTest : public CarModelTest
{
protected:
    void SetUp() override
    {
        CarModelTest::SetUp();
        model(kFormCar, kColumns,
              {123450001, 1, "ABC-1", 1, "E1", QStringLiteral("ルメスタセダン"), "12345", "0001", 5, 70.0, 0,
               6});
        model(kFormCar, kColumns,
              {123450002, 1, "ABC-2", 1, "E2", QStringLiteral("ルメスタセダン"), "12345", "0002", 5, 120.0, 0,
               6});
        carDb(kCmNoDesignation);
        settings::sysIni().CarModelDbList = kFormCar + u':' + kCmNoDesignation + u':';
        open();
    }
    void open()
    {
        form = std::make_unique<CarMstForm>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->env() = env;
        form->load();
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->list().count() > 0; }, 5000));
    }
    void TearDown() override
    {
        form.reset();
        CarModelTest::TearDown();
    }
    QString cell(int row, int column) const
    {
        return form->TDBGrid1->model()->index(row, column).data().toString();
    }
    std::unique_ptr<CarMstForm> form;
};

TEST_F(CarMstFormTest, OpensOnTheFirstCarNameWithItsRowsCountAndShapeNames)
{
    EXPECT_EQ(form->windowTitle(), "車種マスター保守");
    ASSERT_EQ(form->CSComboBox1[0]->count(), 2);
    EXPECT_EQ(form->CSComboBox1[0]->currentText(), kFormCar);
    EXPECT_EQ(form->CSComboBox1[1]->count(), 17);
    EXPECT_EQ(form->CSComboBox1[1]->itemText(16), "19000～19999");
    EXPECT_EQ(form->SSPanel2_0->text(), "登録件数 = 2件");
    EXPECT_EQ(form->SSFrame1[2]->title(), "【 一覧 】 （全データ表示モード）");
    ASSERT_EQ(form->TDBGrid1->model()->rowCount(), 2);
    EXPECT_EQ(cell(0, 0), "12345");
    EXPECT_EQ(cell(1, 1), "0002");
    EXPECT_EQ(cell(0, 2), "ABC-1");
    EXPECT_FALSE(cell(0, 5).isEmpty());
    EXPECT_NE(cell(0, 5), "1"); // the shape's name, not its code
    // The first row is in the fields; the renumbering belongs to 該当なし only.
    EXPECT_EQ(form->SSPanel1[0]->text(), "12345");
    EXPECT_EQ(form->SSPanel1[1]->text(), "0001");
    EXPECT_EQ(form->imText1[3]->Text(), "ABC-1");
    EXPECT_EQ(form->imText1[2]->Text(), "ルメスタセダン");
    EXPECT_TRUE(form->SSCommand4->isHidden());
    EXPECT_TRUE(form->SSCommand1[0]->isEnabled());
    form->CSComboBox1[0]->setCurrentIndex(1);
    EXPECT_EQ(form->SSPanel2_0->text(), "登録件数 = 0件");
    EXPECT_FALSE(form->SSCommand1[0]->isEnabled()); // no add in 該当なし
}

TEST_F(CarMstFormTest, EnterInEachOfTheFourCombosMovesTheFocusOn)
{
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    for (int i = 0; i < 4; ++i) {
        QComboBox* combo = form->CSComboBox1[size_t(i)];
        if (!combo->isEnabled())
            continue;
        combo->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(combo->hasFocus()) << i;
        QTest::keyClick(combo, Qt::Key_Return);
        EXPECT_FALSE(combo->hasFocus()) << "combo " << i;
    }
}

// The boxes with key rules (総排気量, 乗車定員, the search panel's 型式指定 and 類別区分) judge a paste by
// the same rules as typed keys, say a refusal, and take full-width digits narrowed.
TEST_F(CarMstFormTest, APasteGoesByTheKeyRulesAndFullWidthDigitsAreTakenNarrowed)
{
    CharRulePastes_Hold({
        {"総排気量", form->imText1[7], QStringLiteral("1.5L"), QStringLiteral("１．５"),
         QStringLiteral("1.5")},
        {"乗車定員", form->imText2, QStringLiteral("5人"), QStringLiteral("５"), QStringLiteral("5")},
    });
    QTest::mouseClick(form->SSCommand1[3], Qt::LeftButton);
    ASSERT_TRUE(form->Picture2->isVisible());
    CharRulePastes_Hold({
        {"型式指定番号", form->ImText3[0], QStringLiteral("12a"), QStringLiteral("１２３"),
         QStringLiteral("123")},
        {"類別区分番号", form->ImText3[1], QStringLiteral("x7"), QStringLiteral("７"), QStringLiteral("7")},
    });
}

TEST_F(CarMstFormTest, TheGridRowShowsInTheFieldsAndANumberSearchThatMissesSaysSo)
{
    form->TDBGrid1->setCurrentIndex(form->TDBGrid1->model()->index(1, 0));
    EXPECT_EQ(form->SSPanel1[1]->text(), "0002");
    EXPECT_EQ(form->ImNumber1[17]->Value().toDouble(), 120.0);
    QTest::mouseClick(form->SSCommand1[3], Qt::LeftButton);
    ASSERT_TRUE(form->Picture2->isVisible());
    EXPECT_FALSE(form->SSFrame1[1]->isEnabled());
    EXPECT_EQ(form->SSCommand3[0]->text(), "検索");
    // Letters are not taken by the number inputs.
    QTest::keyClicks(form->ImText3[0], QStringLiteral("9a8"));
    QTest::keyClicks(form->ImText3[1], QStringLiteral("x7"));
    EXPECT_EQ(form->ImText3[0]->Text(), "98");
    EXPECT_EQ(form->ImText3[1]->Text(), "7");
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand3[0], Qt::LeftButton);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, "型式指定･類別区分[00098-0007] は登録されていません！");
    EXPECT_TRUE(form->snapshot().s.PendingTypeNo.isEmpty());
    EXPECT_FALSE(form->Picture2->isVisible());
    EXPECT_TRUE(form->SSFrame1[1]->isEnabled());
    // A hit moves the grid to the row.
    QTest::mouseClick(form->SSCommand1[3], Qt::LeftButton);
    form->ImText3[0]->setText(QStringLiteral("12345"));
    form->ImText3[1]->setText(QStringLiteral("2"));
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand3[0], Qt::LeftButton);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(form->TDBGrid1->currentIndex().row(), 1);
    EXPECT_EQ(form->SSPanel1[1]->text(), "0002");
}

TEST_F(CarMstFormTest, AnEmptyConditionSearchListsAllAndACommonNameSearchNarrows)
{
    QTest::mouseClick(form->SSCommand1[4], Qt::LeftButton);
    ASSERT_TRUE(form->Picture2->isVisible());
    EXPECT_FALSE(form->ImText3[1]->isVisibleTo(form->Picture2));
    EXPECT_TRUE(form->ImText3[4]->isVisibleTo(form->Picture2));
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand3[0], Qt::LeftButton);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked[0].text, "条件が指定されていません！\r\n全てのデータを表示します｡");
    EXPECT_EQ(form->SSPanel2_0->text(), "登録件数 = 2件");
    QTest::mouseClick(form->SSCommand1[4], Qt::LeftButton);
    form->ImText3[2]->setText(QStringLiteral("ABC-2"));
    QTest::mouseClick(form->SSCommand3[0], Qt::LeftButton);
    EXPECT_EQ(form->SSPanel2_0->text(), "登録件数 = 1件");
    EXPECT_EQ(form->SSFrame1[2]->title(), "【 一覧 】 （絞り込み表示モード）");
    EXPECT_EQ(cell(0, 1), "0002");
}

TEST_F(CarMstFormTest, ATypedValueIsSavedAndOfferedToTheSisterRow)
{
    form->ImNumber1[1]->setFocus();
    form->ImNumber1[1]->selectAll();
    QTest::keyClicks(form->ImNumber1[1], QStringLiteral("7"));
    form->imText1[2]->setFocus();
    EXPECT_EQ(form->ImNumber1[1]->Value().toDouble(), 7.0);
    prompter.asked.clear();
    prompter.defaultAnswer = AnsYes;
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked[0].text, "型式指定･類別区分番号 [12345-0001] を変更してよろしいですか？");
    EXPECT_EQ(value(kFormCar, QStringLiteral("SELECT 定員1 FROM M車種 WHERE 類別区分 = '0001'")).toInt(), 7);
    // The sister row's capacity stays its own, its headlamp height too.
    EXPECT_EQ(value(kFormCar, QStringLiteral("SELECT 定員1 FROM M車種 WHERE 類別区分 = '0002'")).toInt(), 5);
    EXPECT_EQ(
        value(kFormCar, QStringLiteral("SELECT 右灯高さ FROM M車種 WHERE 類別区分 = '0002'")).toDouble(),
        120.0);
    EXPECT_EQ(form->SSPanel1[1]->text(), "0001");
    // The engine model is carried, and the grid shows the sister row as it now stands.
    EXPECT_EQ(
        value(kFormCar, QStringLiteral("SELECT 原動機型式 FROM M車種 WHERE 類別区分 = '0002'")).toString(),
        "E1");
    EXPECT_EQ(cell(1, 3), "E1");
}

// The markers the master holds for values it does not know (定員 99, 積載量 and 車両重量 99999, 総重量
// 999999, axle weights 32767) show as empty boxes; a save with the boxes left empty writes the markers back,
// and a value typed into one of them is stored as typed.
TEST_F(CarMstFormTest, NotHeldValuesShowEmptyAndASaveWritesTheMarkersBack)
{
    const char* const columns[] = {"定員2",   "積載量1",  "積載量2",  "車両重量", "総重量1",
                                   "総重量2", "前前軸重", "前後軸重", "後前軸重", "後後軸重"};
    const int markers[] = {99, 99999, 99999, 99999, 999999, 999999, 32767, 32767, 32767, 32767};
    const int boxes[] = {2, 3, 4, 5, 6, 7, 12, 13, 14, 15};
    QStringList sets;
    QVariantList values;
    for (size_t i = 0; i < std::size(columns); ++i) {
        sets << QStringLiteral("%1 = ?").arg(QString::fromUtf8(columns[i]));
        values << markers[i];
    }
    sql(kFormCar,
        QStringLiteral("UPDATE M車種 SET ") + sets.join(u',') + QStringLiteral(" WHERE 類別区分 = '0001'"),
        values);
    form.reset();
    open();
    for (int b : boxes) {
        EXPECT_TRUE(form->ImNumber1[size_t(b)]->Value().isNull()) << b;
        EXPECT_TRUE(form->ImNumber1[size_t(b)]->text().isEmpty())
            << b << ": " << form->ImNumber1[size_t(b)]->text().toStdString();
    }
    EXPECT_EQ(form->ImNumber1[1]->Value().toInt(), 5) << "a value held shows as it is";
    form->show();
    form->ImNumber1[1]->setFocus();
    form->ImNumber1[1]->selectAll();
    QTest::keyClicks(form->ImNumber1[1], QStringLiteral("7"));
    form->ImNumber1[3]->setFocus();
    QTest::keyClicks(form->ImNumber1[3], QStringLiteral("350"));
    form->imText1[2]->setFocus();
    prompter.asked.clear();
    prompter.answer(AnsYes); // the change; the offer to the sister row is refused
    prompter.defaultAnswer = AnsNo;
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    const QString row = QStringLiteral(" FROM M車種 WHERE 類別区分 = '0001'");
    EXPECT_EQ(value(kFormCar, QStringLiteral("SELECT 定員1") + row).toInt(), 7)
        << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(value(kFormCar, QStringLiteral("SELECT 積載量1") + row).toInt(), 350);
    for (size_t i = 0; i < std::size(columns); ++i) {
        if (i == 1)
            continue;
        const QString query = QStringLiteral("SELECT %1").arg(QString::fromUtf8(columns[i])) + row;
        EXPECT_EQ(value(kFormCar, query).toInt(), markers[i]) << columns[i];
    }
}

// A model code whose symbol no list holds, stored without its regulation: the row display asks for it
// once, neither at the opening nor again after a save or on coming back to the row; Enter in 型式 asks.
TEST_F(CarMstFormTest, TheRegulationOfAnUnknownModelCodeIsAskedOnceAndNotAtTheOpening)
{
    form.reset();
    model(kFormCar, kColumns,
          {123450000, 1, "QQQ-1", 1, "E0", QStringLiteral("ルメスタバン"), "12345", "0000", 5, 70.0, 0, 9});
    regulationAsked.clear();
    open();
    EXPECT_EQ(form->SSPanel1[1]->text(), "0000");
    EXPECT_TRUE(regulationAsked.isEmpty());
    const auto showRow = [&](const QString& kind) {
        for (int r = 0; r < form->TDBGrid1->model()->rowCount(); ++r) {
            form->TDBGrid1->setCurrentIndex(form->TDBGrid1->model()->index(r, 0));
            if (form->SSPanel1[1]->text() == kind)
                return;
        }
        ADD_FAILURE() << "no row " << kind.toStdString();
    };
    showRow(QStringLiteral("0001"));
    showRow(QStringLiteral("0000"));
    EXPECT_EQ(regulationAsked, QStringList{QStringLiteral("QQQ-1")});
    prompter.defaultAnswer = AnsYes;
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    showRow(QStringLiteral("0002"));
    showRow(QStringLiteral("0000"));
    EXPECT_EQ(regulationAsked.size(), 1);
    form->imText1[3]->setFocus();
    QTest::keyClick(form->imText1[3], Qt::Key_Return);
    EXPECT_EQ(regulationAsked.size(), 2);
}

TEST_F(CarMstFormTest, AnAddOfAKeyHeldElsewhereIsRefusedNamingTheDatabase)
{
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    ASSERT_TRUE(form->Picture2->isVisible());
    EXPECT_EQ(form->SSCommand3[0]->text(), "追加");
    form->ImText3[0]->setText(QStringLiteral("12345"));
    form->ImText3[1]->setText(QStringLiteral("1"));
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand3[0], Qt::LeftButton);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.contains(u'[' + kFormCar + QStringLiteral("] に登録されています｡")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(form->Picture2->isVisible());
    EXPECT_TRUE(form->SSPanel2_1->isHidden());
    // A free key opens the emptied fields under it; the save adds the model.
    form->ImText3[0]->setText(QStringLiteral("123"));
    form->ImText3[1]->setText(QStringLiteral("4"));
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand3[0], Qt::LeftButton);
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    EXPECT_FALSE(form->Picture2->isVisible());
    EXPECT_EQ(form->SSPanel1[0]->text(), "00123");
    EXPECT_EQ(form->SSPanel1[1]->text(), "0004");
    EXPECT_TRUE(form->imText1[3]->Text().isEmpty());
    form->imText1[2]->setText(QStringLiteral("新型"));
    prompter.defaultAnswer = AnsYes;
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked[0].text, "型式指定･類別区分番号 [00123-0004] を追加してよろしいですか？");
    EXPECT_EQ(value(kFormCar, QStringLiteral("SELECT 通称名 FROM M車種 WHERE 型式指定 = '00123'")).toString(),
              "新型");
    EXPECT_EQ(form->SSPanel2_0->text(), "登録件数 = 3件");
}

TEST_F(CarMstFormTest, TheNoDesignationListOffersTheRenumbering)
{
    model(kCmNoDesignation, QStringLiteral("車種コード, 型式指定, 類別区分, 通称名"),
          {899999999, "89999", "9999", QStringLiteral("システム")});
    form->CSComboBox1[0]->setCurrentIndex(1);
    EXPECT_EQ(form->SSPanel2_0->text(), "登録件数 = 1件");
    EXPECT_FALSE(form->SSCommand4->isHidden());
    EXPECT_EQ(form->SSCommand4->toolTip(),
              QStringLiteral("使われていないデータを削除して自動ナンバーリングします｡"));
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              "型式指定･類別区分番号 [89999-9999] はシステム管理コードのため登録できません｡");
    form->CSComboBox1[0]->setCurrentIndex(0);
    EXPECT_TRUE(form->SSCommand4->isHidden());
}

class CarMstLeaveTest : public CarMstFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// A capacity typed over the first model, registered or not, and the screen left with 終了 or its close box.
// The car-name list and the number search panel are no entries.
TEST_P(CarMstLeaveTest, ATypedValueIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    const QString capacity = QStringLiteral("SELECT 定員1 FROM M車種 WHERE 類別区分 = '0001'");
    QTest::mouseClick(form->SSCommand1[3], Qt::LeftButton);
    ASSERT_TRUE(form->Picture2->isVisible());
    form->ImText3[0]->setFocus();
    QTest::keyClicks(form->ImText3[0], QStringLiteral("12345"));
    QTest::mouseClick(form->SSCommand3[1], Qt::LeftButton);
    ASSERT_FALSE(form->Picture2->isVisible());
    if (c.typed) {
        form->ImNumber1[1]->setFocus();
        form->ImNumber1[1]->selectAll();
        QTest::keyClicks(form->ImNumber1[1], QStringLiteral("7"));
        form->imText1[2]->setFocus();
        ASSERT_EQ(form->ImNumber1[1]->Value().toDouble(), 7.0);
    }
    if (c.stored) {
        prompter.defaultAnswer = AnsYes;
        QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
        ASSERT_EQ(value(kFormCar, capacity).toInt(), 7);
    }
    prompter.asked.clear();
    prompter.defaultAnswer = c.answer;
    leaveScreen(c, form.get(), form->SSCommand2);
    QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(), c.asked ? leaveQuestion() : QStringList{});
    EXPECT_EQ(form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(form->ImNumber1[1]->Value().toDouble(), 7.0) << "what was typed is kept";
        EXPECT_EQ(value(kFormCar, capacity).toInt(), 5) << "nothing was stored";
    }
}

// The headlamp count taken from its code list over the first model, through the code lists the program
// opens (the screen's ports, here answered by a script), is an entry as a typed value is.
TEST_P(CarMstLeaveTest, ACodeListChoiceIsDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    ScriptedCodeLists scripted;
    Screen_HandCodeLists(*form, scripted.ports());
    form->env().codeList = CmEnv_Program(form->host().codeLists).codeList;
    const QString lamps = QStringLiteral("SELECT ・前照灯数 FROM M車種 WHERE 類別区分 = '0001'");
    QTest::mouseClick(form->SSCommand1[3], Qt::LeftButton);
    ASSERT_TRUE(form->Picture2->isVisible());
    form->ImText3[0]->setFocus();
    QTest::keyClicks(form->ImText3[0], QStringLiteral("12345"));
    QTest::mouseClick(form->SSCommand3[1], Qt::LeftButton);
    ASSERT_FALSE(form->Picture2->isVisible());
    ASSERT_NE(form->imText1[5]->text(), QStringLiteral("4灯式"));
    if (c.typed) {
        scripted.choose(QStringLiteral("前照灯数"), QStringLiteral("4灯式"));
        QTest::mouseClick(form->imText1[5], Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(form->imText1[5]->text(), QStringLiteral("4灯式"));
    }
    scripted.expectAllUsed();
    if (c.stored) {
        prompter.defaultAnswer = AnsYes;
        QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
        ASSERT_EQ(value(kFormCar, lamps).toInt(), 1);
    }
    prompter.asked.clear();
    prompter.defaultAnswer = c.answer;
    leaveScreen(c, form.get(), form->SSCommand2);
    QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(), c.asked ? leaveQuestion() : QStringList{});
    EXPECT_EQ(form->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(form->imText1[5]->text(), QStringLiteral("4灯式")) << "the choice is kept";
        EXPECT_EQ(value(kFormCar, lamps).toInt(), 0) << "nothing was stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Leaves, CarMstLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()), leaveCaseName);

// A value typed over one model is behind once the grid shows another: closing asks nothing.
TEST_F(CarMstFormTest, AValueTypedOverAModelLeftForAnotherAsksNothing)
{
    form->ImNumber1[1]->setFocus();
    form->ImNumber1[1]->selectAll();
    QTest::keyClicks(form->ImNumber1[1], QStringLiteral("7"));
    form->TDBGrid1->setCurrentIndex(form->TDBGrid1->model()->index(1, 0));
    ASSERT_EQ(form->SSPanel1[1]->text(), "0002");
    prompter.asked.clear();
    form->close();
    QApplication::processEvents();
    EXPECT_EQ(prompter.titledTexts(), QStringList{});
    EXPECT_FALSE(form->isVisible());
}

// ---- name conversion -------------------------------------------------------------------------------------

class NameCorrectFormTest : public NameConversionTest
{
protected:
    void TearDown() override
    {
        form.reset();
        NameConversionTest::TearDown();
    }
    void open(bool eJibai)
    {
        settings::prtIni().cond4.I[settings::prtinit::c4::kEJibaiLink] = eJibai ? 1 : 0;
        form = std::make_unique<NameCorrectForm>();
        form->Form_Load();
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->shownKind() == 0; }, 5000));
    }
    std::unique_ptr<NameCorrectForm> form;
};

TEST_F(NameCorrectFormTest, AnEditedConvertedNameIsSavedAndOnlyItsRowChanges)
{
    open(false);
    EXPECT_EQ(form->Combo1->count(), 2);
    ASSERT_EQ(form->TDBGrid1->rowCount(), 3);
    EXPECT_EQ(form->TDBGrid1->item(1, 0)->text(), "LUMESTA");
    form->TDBGrid1->item(1, 1)->setText(QStringLiteral("ルメスタ自動車"));
    EXPECT_EQ(form->rows()[1].converted, "ルメスタ自動車");
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              "車名の自動変換用ﾃﾞｰﾀﾍﾞｰｽを書き換えました。\r\n処理を終了する場合は「終了｣ﾎﾞﾀﾝをｸﾘｯｸします。");
    EXPECT_EQ(converted("LUMESTA"), "ルメスタ自動車");
    EXPECT_EQ(converted("TOYOTA"), "トヨタ");
    // A stored source name with blanks is not found through its trimmed form: its row stays.
    EXPECT_EQ(converted(" SPACE "), "空白");
    // Another kind replaces the rows: what was typed and not saved is gone when the car names come back.
    form->TDBGrid1->item(0, 1)->setText(QStringLiteral("未保存"));
    form->Combo1->setCurrentIndex(1);
    EXPECT_EQ(form->shownKind(), 1);
    form->Combo1->setCurrentIndex(0);
    EXPECT_EQ(form->TDBGrid1->item(0, 1)->text(), "トヨタ");
    EXPECT_EQ(form->TDBGrid1->item(1, 1)->text(), "ルメスタ自動車");
}

class NameCorrectLeaveTest : public NameCorrectFormTest, public ::testing::WithParamInterface<LeaveCase>
{
};

// An edited converted name, stored with 登録 or not, and the screen left with 終了 or its close box.
TEST_P(NameCorrectLeaveTest, EditedNamesAreDroppedOnlyWhenTheClerkSaysSo)
{
    const LeaveCase& c = GetParam();
    open(false);
    QPointer<NameCorrectForm> shown = form.release(); // the screen deletes itself when it closes
    shown->show();
    if (c.typed)
        shown->TDBGrid1->item(1, 1)->setText(QStringLiteral("ルメスタ自動車"));
    if (c.stored) {
        QTest::mouseClick(shown->SSCommand1[0], Qt::LeftButton);
        ASSERT_EQ(converted("LUMESTA"), "ルメスタ自動車");
    }
    leaveAnswering(c, prompter, shown, shown->SSCommand1[1],
                   [&] { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); });
    EXPECT_EQ(shown && shown->isVisible(), c.stays);
    if (c.stays) {
        EXPECT_EQ(shown->TDBGrid1->item(1, 1)->text(), "ルメスタ自動車") << "what was typed is kept";
        EXPECT_EQ(converted("LUMESTA"), "ルメスタ") << "nothing was stored";
        // A refused 終了 leaves the screen working: another kind still loads.
        shown->Combo1->setCurrentIndex(1);
        EXPECT_EQ(shown->shownKind(), 1);
    }
    delete shown.data();
}

INSTANTIATE_TEST_SUITE_P(Leaves, NameCorrectLeaveTest, ::testing::ValuesIn(leaveCasesWithStore()),
                         leaveCaseName);

TEST_F(NameCorrectFormTest, TheEJibaiFileIsWrittenInPriorityOrderKeepingOldKeys)
{
    const QString file = settings::paths().DataDir + QStringLiteral("/車名(eJIBAI).ini");
    open(true);
    ASSERT_EQ(form->Combo1->count(), 3);
    form->Combo1->setCurrentIndex(2);
    ASSERT_EQ(form->TDBGrid1->rowCount(), 3);
    EXPECT_EQ(form->TDBGrid1->item(0, 0)->text(), "ルメスタ自動車");
    EXPECT_EQ(form->TDBGrid1->item(0, 1)->text(), "ﾙﾒｽﾀ自動車");
    EXPECT_EQ(form->rows()[1].converted, "ｻﾝﾌﾟﾙ工業");
    // 終了 waits for the file.
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "車名変換INIﾌｧｲﾙ作成");
    // A key from before stays in its place; the master's names follow in priority order.
    ini::WritePrivateProfileString(QStringLiteral("車名変換"), QStringLiteral("旧メーカー"),
                                   QStringLiteral("ｷｭｳ"), file);
    form->TDBGrid1->item(2, 1)->setText(QStringLiteral("ﾃｽﾄ"));
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text,
              "自賠責(eJIBAI)"
              "の車名変換用INIﾌｧｲﾙを書き換えました。\r\n処理を終了する場合は「終了｣ﾎﾞﾀﾝをｸﾘｯｸします。");
    EXPECT_EQ(ini::ProfileKeyNames(QStringLiteral("車名変換"), file),
              (QStringList{"旧メーカー", "ルメスタ自動車", "サンプル工業", "テスト重機"}));
    EXPECT_EQ(
        ini::GetPrivateProfileString(QStringLiteral("車名変換"), QStringLiteral("テスト重機"), {}, file),
        "ﾃｽﾄ");
    prompter.asked.clear();
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Another workstation corrects names while this screen shows the list.
TEST_F(NameCorrectFormTest, ARegisterWritesOnlyTheEditedNamesAndIsRefusedOverOnesChangedElsewhere)
{
    const auto other = [&](const char* sql) { convExec(sql); };
    open(false);
    other("UPDATE 車名 SET 名称1 = 'よそのルメスタ' WHERE 名称2 = 'LUMESTA'");
    form->TDBGrid1->item(0, 1)->setText(QStringLiteral("トヨタ自動車"));
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_EQ(converted("TOYOTA"), "トヨタ自動車");
    EXPECT_EQ(converted("LUMESTA"), "よそのルメスタ")
        << "a row this screen did not edit keeps its correction";

    form->TDBGrid1->item(1, 1)->setText(QStringLiteral("こちらのルメスタ"));
    form->TDBGrid1->item(0, 1)->setText(QStringLiteral("トヨタ"));
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_EQ(prompter.last().title, "自動変換ﾃﾞｰﾀﾍﾞｰｽ更新");
    EXPECT_EQ(prompter.last().text, "【LUMESTA】の変換後の名称は他の端末で変更されています｡\r\n"
                                    "保存されている内容を確認してから登録し直して下さい｡");
    EXPECT_EQ(converted("LUMESTA"), "よそのルメスタ");
    EXPECT_EQ(converted("TOYOTA"), "トヨタ自動車") << "nothing of the refused 登録 is written";

    // The e-JIBAI file: a key another workstation wrote meanwhile keeps its value.
    const QString file = settings::paths().DataDir + QStringLiteral("/車名(eJIBAI).ini");
    open(true);
    form->Combo1->setCurrentIndex(2);
    ASSERT_EQ(form->TDBGrid1->rowCount(), 3);
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton); // the file made from the offered names
    ini::WritePrivateProfileString(QStringLiteral("車名変換"), QStringLiteral("ルメスタ自動車"),
                                   QStringLiteral("ﾖｿ"), file);
    form->TDBGrid1->item(2, 1)->setText(QStringLiteral("ﾃｽﾄ"));
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_EQ(
        ini::GetPrivateProfileString(QStringLiteral("車名変換"), QStringLiteral("ルメスタ自動車"), {}, file),
        "ﾖｿ");
    EXPECT_EQ(
        ini::GetPrivateProfileString(QStringLiteral("車名変換"), QStringLiteral("テスト重機"), {}, file),
        "ﾃｽﾄ");
    const QByteArray before = readFile(file);
    form->TDBGrid1->item(0, 1)->setText(QStringLiteral("ｺﾁﾗ"));
    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    EXPECT_EQ(prompter.last().text, "次の車名は他の端末で変更されています｡\r\nルメスタ自動車\r\n"
                                    "保存されている内容を確認してから登録し直して下さい｡");
    EXPECT_EQ(readFile(file), before);
}

TEST(NameConversionIni, NamesThatWouldBreakTheFileAreRefusedAndTheOthersWritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("車名(eJIBAI).ini"));
    const QVector<NcRow> rows{{QStringLiteral("A=B"), QStringLiteral("x")},
                              {QStringLiteral("良い名"), QStringLiteral("ﾖｲ")},
                              {QStringLiteral("[X]"), QStringLiteral("x")},
                              {QStringLiteral(";C"), QStringLiteral("x")},
                              {QStringLiteral("改\n行"), QStringLiteral("x")},
                              {QStringLiteral("値に改行"), QStringLiteral("a\r\nb")}};
    bool ok = false;
    EXPECT_EQ(NameConv_WriteIni(rows, rows, file, &ok),
              (QStringList{"A=B", "[X]", ";C", "改\n行", "値に改行"}));
    EXPECT_TRUE(ok);
    EXPECT_EQ(ini::ProfileKeyNames(QStringLiteral("車名変換"), file), QStringList{"良い名"});
    // An empty list makes no file.
    const QString none = dir.filePath(QStringLiteral("none.ini"));
    EXPECT_TRUE(NameConv_WriteIni({}, {}, none, &ok).isEmpty());
    EXPECT_FALSE(QFile::exists(none));
}

// A car name or a conversion CP932 lacks ("Škoda", "Renault Mégane") refuses the whole write: the file
// stays byte for byte, the name and the character are told (it used to write "?koda").
TEST(NameConversionIni, ANameTheFileCannotHoldRefusesTheWrite)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("車名(eJIBAI).ini"));
    ASSERT_TRUE(ini::WritePrivateProfileString(QStringLiteral("車名変換"), QStringLiteral("トヨタ"),
                                               QStringLiteral("ﾄﾖﾀ"), file));
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray before = in.readAll();
    in.close();
    for (const NcRow& row : {NcRow{QStringLiteral("Škoda"), QStringLiteral("ｼｭｺﾀﾞ")},
                             NcRow{QStringLiteral("ルノー"), QStringLiteral("Renault Mégane")}}) {
        bool ok = true;
        ini::WriteReport report;
        NameConv_WriteIni({}, {{QStringLiteral("良い名"), QStringLiteral("ﾖｲ")}, row}, file, &ok, nullptr,
                          &report);
        EXPECT_FALSE(ok);
        EXPECT_EQ(report.status, ini::WriteStatus::Unencodable);
        EXPECT_EQ(report.refused.field, QStringLiteral("車名 ") + row.source);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), before);
        in.close();
    }
}

// The controls the rules can give the focus are controls of the screen (the text boxes count from 1).
TEST_F(CarMstFormTest, EveryArrayTheRulesNameIsAControlOfTheScreen)
{
    for (const ControlArrayName& array : masters::kCmControlNames) {
        const int first = QLatin1String(array.name) == QLatin1String("imText1") ? 1 : 0;
        EXPECT_NE(form->control(array.name, first), nullptr) << array.name;
    }
}

// What 変更 writes is what the screen took as the clerk typed it: the capacity is written although its box
// shows another value by then, put there behind the screen's back.
// The model's common name, its type and its engine model print (record books, instruction sheets, chart,
// estimate, postcards): a paste keeps the head their printed items hold, says the cut, and a key at the
// full box adds nothing.
TEST_F(CarMstFormTest, ThePrintedBoxesTakeWhatTheirPrintedItemsHold)
{
    BoxPastes_HeldWithinTheirItems({{form->imText1[2], print::Box::CommonName},
                                    {form->imText1[3], print::Box::CarModelType},
                                    {form->imText1[6], print::Box::EngineModel}});
    // A key at the full box adds nothing.
    for (ImText* box : {form->imText1[2], form->imText1[3], form->imText1[6]}) {
        const QString kept = box->text();
        QTest::keyClicks(box, QStringLiteral("8"));
        EXPECT_EQ(box->text(), kept) << box->objectName().toStdString();
    }
}

TEST_F(CarMstFormTest, AChangeWritesTheTypedValueNotTheBoxReadBack)
{
    form->ImNumber1[1]->setFocus();
    form->ImNumber1[1]->selectAll();
    QTest::keyClicks(form->ImNumber1[1], QStringLiteral("7"));
    form->imText1[2]->setFocus();
    ASSERT_EQ(form->ImNumber1[1]->Value().toDouble(), 7.0);
    {
        const QSignalBlocker quiet(form->ImNumber1[1]);
        form->ImNumber1[1]->setValue(3);
    }
    prompter.asked.clear();
    prompter.defaultAnswer = AnsYes;
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(value(kFormCar, QStringLiteral("SELECT 定員1 FROM M車種 WHERE 類別区分 = '0001'")).toInt(), 7);
}

} // namespace
} // namespace lm::test
