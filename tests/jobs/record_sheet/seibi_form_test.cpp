// The record sheet driven through its widgets offscreen: opening in each mode, the refusals that close it,
// a mark picked through the item popup, registration and the print hand-over to a screen not built yet.
#include "controls/ImNumber.h"
#include "jobs/record_sheet/SeibiForm.h"
#include "lmstool/ItemPopup.h"
#include "print/marks.h"
#include "sheet_fixture.h"
#include "support/shipped_data.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace seibi;

class SeibiFormTest : public SheetTest
{
protected:
    void SetUp() override
    {
        SheetTest::SetUp();
        ShippedData_InstallScreens(settings::paths().DataDir);
        screenHooks().menuEnable = [this](bool enabled, bool&, bool) { menus.append(enabled); };
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
        screenHooks().menuEnable = {};
        SheetTest::TearDown();
    }
    void open(int mode)
    {
        runState().InputMode[0] = mode;
        runState().CurCarId = CarA;
        form = new SeibiForm();
        form->load();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    QPointer<SeibiForm> form;
    QVector<bool> menus;
};

TEST_F(SeibiFormTest, AJobNoLongerOnTheBoardClosesTheSheetWithTheNotFoundMessage)
{
    open(ModeMokushi);
    EXPECT_TRUE(form.isNull()) << "the sheet closed";
    EXPECT_EQ(messages().last(),
              QStringLiteral("整備結果|ﾃｰﾌﾞﾙ[Fインデックス]に指定ﾚｺｰﾄﾞがありません｡\r\n作業を中断します｡"));
    ASSERT_FALSE(menus.isEmpty());
    EXPECT_TRUE(menus.last()) << "the menus are enabled again";
}

TEST_F(SeibiFormTest, AMissingPositionFileIsNamedUnderTheModesTitle)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    QFile::remove(settings::paths().PosDir + QStringLiteral("/整備(乗用)(2007).txt"));
    open(ModeSeibi);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(messages().last(),
              QStringLiteral("整備結果|処理に必要な位置ファイルが見つかりません｡\r\nファイル名 = ") +
                  settings::paths().PosDir + QStringLiteral("/整備(乗用)(2007).txt"));
}

TEST_F(SeibiFormTest, EachModeShowsItsTabs)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeBuhin);
    ASSERT_FALSE(form.isNull());
    ASSERT_TRUE(form->setUp());
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(form->SSTab1->isTabVisible(t), t == 3) << t;
    EXPECT_EQ(form->SSTab1->currentIndex(), 3);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("交換部品"));
    delete form.data();

    open(ModeIrai);
    ASSERT_TRUE(form->setUp());
    for (int t = 0; t < 5; ++t)
        EXPECT_EQ(form->SSTab1->isTabVisible(t), t == 2) << t;
    EXPECT_FALSE(form->SSCommand1[2]->isVisibleTo(form)) << "no print in request-items mode";
    EXPECT_EQ(form->windowTitle(), QStringLiteral("作業指示 (依頼事項限定モード)"));
}

TEST_F(SeibiFormTest, APopupMarkTurnsTheItemCyanAndRegistrationStoresIt)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeMokushi);
    ASSERT_TRUE(form->setUp());
    EXPECT_EQ(form->SSTab1->currentIndex(), 0);
    ItemLabelWidget* item = form->labels[size_t(LabelArray::Label2)][5];
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("レ"));
    QTest::mouseClick(item, Qt::LeftButton);
    ASSERT_NE(form->popup, nullptr);
    EXPECT_EQ(form->popup->selection(), QStringLiteral("5:"));
    form->popup->choose(QStringLiteral("×"));
    EXPECT_EQ(item->text(), QStringLiteral("×"));
    EXPECT_EQ(item->palette().color(QPalette::Window), QColor(0, 255, 255));
    EXPECT_TRUE(form->state().DataChanged);

    QTest::mouseClick(form->SSCommand1[0], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull()) << "登録 closes the sheet";
    EXPECT_EQ(storedKensa().入検目視.at(5), u'_');
    EXPECT_EQ(flags1() & print::prog1::AcceptVisual, print::prog1::AcceptVisual);
    EXPECT_EQ(flags2() & print::prog2::AcceptSheet, print::prog2::AcceptSheet);
}

TEST_F(SeibiFormTest, PrintingToAScreenNotBuiltYetKeepsTheSheetOpen)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeSeibi);
    ASSERT_TRUE(form->setUp());
    QTest::mouseClick(form->SSCommand1[2], Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(messages().last(),
              QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ|画面『KirokuboNewForm』はこのバージョンに組み込まれていません｡"));
    EXPECT_EQ(flags1() & print::prog1::MaintResults, print::prog1::MaintResults)
        << "registered before the hand-over";
    EXPECT_FALSE(form->state().DataChanged);
}

TEST_F(SeibiFormTest, ClosingWithChangesAsksAndNoKeepsTheSheet)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeSeibi);
    ASSERT_TRUE(form->setUp());
    form->ImNumber1[2]->setFocus();
    form->ImNumber1[2]->setValue(45000);
    EXPECT_TRUE(form->state().DataChanged);
    EXPECT_EQ(form->state().f.ImNumber1[3], 45000) << "the inspection mileage follows";
    prompter.answer(7);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_FALSE(form.isNull());
    EXPECT_EQ(messages().last(), QStringLiteral("処理中断確認|変更を保存しないで終了しますか？"));
    prompter.answer(6);
    QTest::mouseClick(form->SSCommand1[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(form.isNull());
}

TEST_F(SeibiFormTest, ATreadTypedAndLeftWithTabKeepsTheTypedValue)
{
    addJob(0, 0x21, 0, QString(90, u'ﾚ'));
    open(ModeSeibi);
    ASSERT_TRUE(form->setUp());
    form->show();
    form->SSTab1->setCurrentIndex(4);
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.data()));
    QApplication::processEvents(); // the hidden mark panel hands the activation back
    ImNumber* tread = form->ImNumber1[7];
    ASSERT_TRUE(tread->isEnabled()) << "the front-front axle is there";
    tread->setFocus();
    ASSERT_TRUE(tread->hasFocus());
    QTest::keyClicks(tread, QStringLiteral("5.5"));
    QTest::keyClick(tread, Qt::Key_Tab);
    EXPECT_FALSE(tread->hasFocus()) << "Tab moved on";
    EXPECT_EQ(tread->text(), QStringLiteral("5.5"));
    EXPECT_EQ(form->state().f.ImNumber1[7], 5.5);
    EXPECT_TRUE(form->state().DataChanged);
    // Tab leads to the right tyre of the axle, not to the 新品 check between them.
    ImNumber* right = form->ImNumber1[8];
    ASSERT_TRUE(right->hasFocus());
    QTest::keyClicks(right, QStringLiteral("6"));
    QTest::keyClick(right, Qt::Key_Tab);
    EXPECT_EQ(right->text(), QStringLiteral("6.0"));
    EXPECT_EQ(form->state().f.ImNumber1[8], 6.0);
}

} // namespace
} // namespace lm::test
