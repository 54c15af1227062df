// The measuring-key screen offscreen: its tabs, the noise class the user must choose before leaving the
// noise tab (and before 登録), the mark labels' cycle, the odometer box that only the mileage changes,
// 登録 storing the keys of the screen, a trailer's noise class and boxes, the fixed needle item, the
// per-axle brake locks, the road-test text and tab, and the vehicle panel's display form.
#include "controls/ImNumber.h"
#include "measure/ui/ResultForm.h"
#include "measure/ui/SokkeyForm.h"
#include "sokkey_form_fixture.h"
#include "support/gui/hand_on_entering.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

TEST_F(SokkeyFormTest, WithoutAClassTheNoiseTabMustBeAnsweredFirst)
{
    addJob(p1::Registered | p1::AcceptVisual);
    withoutClass();
    SokkeyForm* form = open();
    ASSERT_EQ(form->state().NoiseClassNo, 0) << "no class derivable for this body";
    EXPECT_EQ(form->SSTab1()->count(), 4);
    EXPECT_EQ(form->SSTab1()->currentIndex(), 2);
    EXPECT_FALSE(form->SSCommand1(0)->isEnabled());
    form->SSTab1()->setCurrentIndex(0);
    EXPECT_EQ(form->SSTab1()->currentIndex(), 2) << "back on the noise tab";
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("騒音規制"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("この車両へ適用する騒音規制値が指定されていません！"));
    form->SSCheck3(2)->click();
    EXPECT_TRUE(form->SSCommand1(0)->isEnabled());
    EXPECT_EQ(form->state().NoiseClassNo, 3);
    // The class's row of limits and its caption stand out.
    const auto& limits = mes().NoiseLimit[size_t(form->state().NoiseYearTab)][2];
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(form->SSPanel3(2 + 14 * k)->text(), QStringLiteral("%1  ").arg(limits[size_t(k)])) << k;
        EXPECT_TRUE(
            form->SSPanel3(2 + 14 * k)->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
        EXPECT_TRUE(
            form->SSPanel3(3 + 14 * k)->styleSheet().contains(QStringLiteral("background-color: #e0e0e0")));
    }
    EXPECT_TRUE(form->SSCheck3(2)->styleSheet().contains(QStringLiteral("#00ffff")));
    form->SSCheck3(2)->click();
    EXPECT_FALSE(form->SSCommand1(0)->isEnabled()) << "unticked again";
    EXPECT_TRUE(form->SSPanel3(2)->styleSheet().contains(QStringLiteral("background-color: #e0e0e0")));
    EXPECT_TRUE(form->SSCheck3(2)->styleSheet().isEmpty());
}

// The information panel's text and its 注意 picture show together: a tab without a note hides both, so no
// warning picture stands beside an empty place.
TEST_F(SokkeyFormTest, TheWarningPictureShowsAndHidesWithTheInformationText)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    const auto panelShown = [form] {
        return form->SSPanel2()->isVisibleTo(form) && !form->SSPanel2()->text().isEmpty();
    };
    for (int tab : {1, 0, 1, 2}) {
        form->SSTab1()->setCurrentIndex(tab);
        EXPECT_EQ(form->Picture1(0)->isVisibleTo(form), panelShown()) << "tab " << tab;
    }
    form->SSTab1()->setCurrentIndex(1);
    EXPECT_FALSE(form->Picture1(0)->isVisibleTo(form)) << "the sight tab has no note";
    form->SSTab1()->setCurrentIndex(0);
    EXPECT_TRUE(form->Picture1(0)->isVisibleTo(form));
}

TEST_F(SokkeyFormTest, MarkLabelsCycleAndTheOdometerFollowsOnlyTheMileage)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    ASSERT_EQ(form->state().Marks.size(), 23);
    QLabel* item = form->Label2(23);
    QLabel* mark = form->Label2(0);
    // The set pattern is empty, so the mark starts blank; the cycle is ﾚ, /, blank, &.
    const QString cycle[5] = {QStringLiteral("&"), QStringLiteral("ﾚ"), QStringLiteral("/"),
                              QStringLiteral(" "), QStringLiteral("&")};
    for (const QString& expected : cycle) {
        QTest::mouseClick(item, Qt::LeftButton);
        EXPECT_EQ(form->state().Marks.left(1), expected);
    }
    EXPECT_EQ(mark->text(), QStringLiteral("Ｐ"));
    QTest::mouseClick(item, Qt::LeftButton);
    EXPECT_EQ(mark->text(), QStringLiteral("レ"));

    // The visit's mileage is 52,000: a lower entry means the odometer was replaced.
    form->imNumber2()->setValue(51999);
    EXPECT_TRUE(form->SSCheck1()->isChecked());
    form->imNumber2()->setValue(52000);
    EXPECT_FALSE(form->SSCheck1()->isChecked());
    form->SSCheck1()->click();
    EXPECT_FALSE(form->SSCheck1()->isChecked()) << "a click changes nothing";
}

TEST_F(SokkeyFormTest, RegisterStoresTheChosenKeys)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    ASSERT_NE(form->state().NoiseClassNo, 0);
    form->LvChoice1(3)->setValue(QStringLiteral("128"));
    form->ImNumber1(3)->setValue(113);
    form->Keys_Judge();
    EXPECT_EQ(uint32_t(form->state().kensa.合否) & 0xC0u, 0x80u);
    EXPECT_TRUE(form->ImNumber1(3)->styleSheet().contains(QStringLiteral("#ff0000")));
    form->LvChoice1(7)->setValue(QStringLiteral("32768"));
    form->SSCommand1(0)->click();
    const KensaRec k = storedKensa();
    EXPECT_EQ(MeasureKey_Choice(k.測定キー, 3), 128);
    EXPECT_EQ(MeasureKey_Choice(k.測定キー, 7), 32768);
    EXPECT_FLOAT_EQ(k.警音器, 113.0f);
    EXPECT_EQ(flags(1) & p1::MeasureKeys, p1::MeasureKeys);
}

// What 登録 stores is what the screen took as the clerk entered it: the horn's value and the road test's
// text are stored although their boxes show others by then, put there behind the screen's back.
TEST_F(SokkeyFormTest, RegisterStoresTheEnteredValuesNotTheBoxesReadBack)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    ImNumber* horn = form->ImNumber1(3);
    horn->setValue(113);
    Q_EMIT horn->LostFocus();
    form->ImText4()->setPlainText(QStringLiteral("異音なし"));
    {
        const QSignalBlocker quiet(horn);
        horn->setValue(90);
    }
    {
        const QSignalBlocker quiet(form->ImText4());
        form->ImText4()->setPlainText(QStringLiteral("別の文"));
    }
    ASSERT_EQ(horn->Value().toDouble(), 90.0);
    form->SSCommand1(0)->click();
    EXPECT_FLOAT_EQ(storedKensa().警音器, 113.0f);
    EXPECT_EQ(form->state().screen.roadTestText, QStringLiteral("異音なし"));
}

// A value the box shows rounded and the clerk leaves alone keeps what another workstation stored while the
// screen was open; the value the clerk typed is stored.
TEST_F(SokkeyFormTest, AValueShownRoundedAndLeftAloneKeepsWhatAnotherStationStored)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeKensa([](KensaRec& k) { k.指示針 = 12.3456f; });
    SokkeyForm* form = open();
    EXPECT_NE(form->ImNumber1(1)->Value().toDouble(), double(12.3456f)) << "shown rounded";
    exec(dbname::Index, QStringLiteral("F検査"), QStringLiteral("UPDATE %T SET 指示針 = 20.5"));
    form->ImNumber1(3)->setValue(113);
    form->SSCommand1(0)->click();
    const KensaRec k = storedKensa();
    EXPECT_FLOAT_EQ(k.指示針, 20.5f);
    EXPECT_FLOAT_EQ(k.警音器, 113.0f);
}

TEST_F(SokkeyFormTest, TheFirstEditionShowsTwentyMarks)
{
    settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = 0;
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    EXPECT_EQ(form->state().Marks.size(), 20);
    EXPECT_FALSE(form->Label2(19)->isHidden());
    for (int i : {20, 21, 22, 43, 44, 45})
        EXPECT_TRUE(form->Label2(i)->isHidden()) << i;
}

TEST_F(SokkeyFormTest, OnlyTheRoadTestQuestionLeadsToTheRoadTestTab)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeKensa([](KensaRec& k) { k.SMT走行テスト識別[1] = 1; });
    settings::mesIni(0).HornAllNumeric = 1;
    SokkeyForm* form = open();
    form->LvChoice1(3)->setValue(QStringLiteral("64"));
    prompter.asked.clear();
    prompter.answer(AnsNo);
    form->SSCommand1(0)->click();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("警音器全数検査"));
    EXPECT_EQ(form->SSTab1()->currentIndex(), 0) << "the horn question keeps the tab";
    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    form->SSCommand1(0)->click();
    EXPECT_EQ(prompter.last().title, QStringLiteral("走行テスト結果確認"));
    EXPECT_EQ(form->SSTab1()->currentIndex(), 3);
}

TEST_F(SokkeyFormTest, ATrailersNoiseClassIsStoredWithItsYear)
{
    addJob(p1::Registered | p1::AcceptVisual, QString(23, u'ﾚ'), QString(23, u'ﾚ'), 4);
    changeModel([](ShashuRec& m) {
        m.形状コード = 40;
        m.騒音判定基準 = 2;
        m.騒音規制年度 = QString();
    });
    SokkeyForm* form = open();
    ASSERT_EQ(form->state().BodyKind, 1);
    ASSERT_EQ(form->state().NoiseClassNo, 2);
    const QString year = form->SSTab2()->tabText(form->state().NoiseYearTab);
    form->SSCommand1(0)->click();
    ShashuRec m;
    m.車両ID = CarA;
    int msg = 0;
    ASSERT_EQ(Shashu_Access(ModeRead, m, msg), DbOk);
    AllDB_Close();
    EXPECT_EQ(m.騒音規制年度, year);
    EXPECT_EQ(m.騒音判定基準, 2);
}

TEST_F(SokkeyFormTest, TheFixedNeedleItemIsStoredAsNoSwing)
{
    addJob(p1::Registered | p1::AcceptVisual);
    setPrt1(QStringLiteral("指示針振れの斜線"), 1);
    SokkeyForm* form = open();
    EXPECT_FALSE(form->SSFrame1(3)->isEnabled());
    EXPECT_FALSE(form->LvChoice1(1)->isEnabled());
    EXPECT_EQ(form->LvChoice1(1)->Value(), QStringLiteral("4"));
    form->SSCommand1(0)->click();
    EXPECT_EQ(MeasureKey_Choice(storedKensa().測定キー, 1), 4);
}

TEST_F(SokkeyFormTest, LocksRecordedPerAxleShowOneBoxThatTicksBothTyres)
{
    addJob(p1::Registered | p1::AcceptVisual | p1::CompPassed);
    for (const char* name : {"BTロック前輪.ini", "BTロック後輪.ini"})
        writeFile(settings::paths().ProgramDir + QString::fromUtf8(name), QByteArray());
    setPrt1(QStringLiteral("軸単位ブレーキロック印字"), 1);
    // The line's completion result: the front axle brakes enough, the rear one does not.
    changeKensa([](KensaRec& k) {
        k.BT右[1][0] = 250;
        k.BT左[1][0] = 240;
        k.BT右[1][3] = 10;
        k.BT左[1][3] = 10;
    });
    SokkeyForm* form = open();
    EXPECT_TRUE(form->SSPanel4(0)->styleSheet().contains(QStringLiteral("#00ff00")))
        << form->SSPanel4(0)->styleSheet().toStdString();
    EXPECT_TRUE(form->SSPanel4(3)->styleSheet().contains(QStringLiteral("background-color: #ff0000")))
        << form->SSPanel4(3)->styleSheet().toStdString();
    ASSERT_TRUE(form->iCheck3(0)->isEnabled()) << "the front axle can be locked";
    for (int r : {1, 3, 5, 7})
        EXPECT_TRUE(form->iCheck3(r)->isHidden()) << r;
    EXPECT_EQ(form->iCheck3(0)->pos(), form->iCheck3(1)->pos()) << "the box stands where the right one was";
    click(form->iCheck3(0));
    EXPECT_EQ(form->iCheck3(1)->Value(), QStringLiteral("1"));
    click(form->iCheck3(0));
    EXPECT_EQ(form->iCheck3(1)->Value(), QStringLiteral("0"));
    form->iCheck3(7)->setValue(QStringLiteral("1"));
    EXPECT_EQ(form->iCheck3(6)->Value(), QStringLiteral("0")) << "a right box never copies";
    click(form->iCheck3(6));
    form->SSCommand1(0)->click();
    const KensaRec k = storedKensa();
    EXPECT_EQ(k.ブレーキロック[6], 1);
    EXPECT_EQ(k.ブレーキロック[7], 1);
    EXPECT_EQ(k.ブレーキロック[0], 0);
}

// Tab through the tread depths goes left to right along the axles and stays in the group; the pads follow
// the same way.
TEST_F(SokkeyFormTest, TabFollowsEachTyreGroupsBoxesInOrder)
{
    addJob(p1::Registered | p1::AcceptVisual | p1::CompPassed);
    SokkeyForm* form = open();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    form->SSTab1()->setCurrentIndex(0);
    QApplication::processEvents();
    struct Case {
        int from, to;
    };
    // The middle axles of a two-axle car are not in use: the rear axle follows the front one.
    const Case cases[] = {{7, 8}, {8, 13}, {15, 16}, {16, 21}};
    for (const Case& c : cases) {
        ImNumber* from = form->ImNumber1(c.from);
        ASSERT_TRUE(from->isEnabled() && from->isVisible()) << c.from;
        from->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(from->hasFocus()) << c.from;
        QTest::keyClick(from, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), form->ImNumber1(c.to))
            << "Tab from " << c.from << " went to "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "");
    }
}

TEST_F(SokkeyFormTest, TheRoadTestWarnsAtTheEighthLineAndRefillsWhenEmptied)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeKensa([](KensaRec& k) { k.SMT走行テスト識別[1] = 1; });
    SokkeyForm* form = open();
    QPlainTextEdit* text = form->ImText4();
    ASSERT_TRUE(text->isEnabled());
    text->setPlainText(QStringLiteral("1\n2\n3\n4\n5\n6"));
    QTextCursor end = text->textCursor();
    end.movePosition(QTextCursor::End);
    text->setTextCursor(end);
    prompter.asked.clear();
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "a seventh line fits";
    EXPECT_EQ(text->font().pointSize(), 12);
    QTest::keyClick(text, Qt::Key_Return);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("走行テスト行数オーバー！"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("7行を超えると指定整備記録簿の走行テスト欄に収まりません！\r\n"
                             "8行目以降も入力できますが、印字できるのは7行目までです。"));
    EXPECT_EQ(text->toPlainText().split(u'\n').size(), 8) << "the eighth line is still entered";
    EXPECT_EQ(text->font().pointSize(), 11);
    text->clear();
    EXPECT_TRUE(text->toPlainText().startsWith(QStringLiteral("基準車(ナンバー"))) << "the template is back";
    EXPECT_EQ(text->font().pointSize(), 12);
}

TEST_F(SokkeyFormTest, TheVehiclePanelShowsTheBoardsDisplayForm)
{
    addJob(p1::Registered | p1::AcceptVisual);
    board.plateShown = [] { return QStringLiteral("330 足立　　 た 5678"); };
    SokkeyForm* form = open();
    EXPECT_EQ(form->SSPanel1(0)->text(), QStringLiteral("330 足立　　 た 5678"));
}

TEST_F(SokkeyFormTest, ATrailerHasNoMileageNorOdometerBox)
{
    addJob(p1::Registered | p1::AcceptVisual, QString(23, u'ﾚ'), QString(23, u'ﾚ'), 4);
    changeModel([](ShashuRec& m) { m.形状コード = 40; });
    SokkeyForm* form = open();
    ASSERT_EQ(form->state().BodyKind, 1);
    EXPECT_FALSE(form->imNumber2()->isEnabled());
    EXPECT_FALSE(form->SSCheck1()->isEnabled());
    EXPECT_EQ(form->Label1(45)->text(), QStringLiteral("この車両には前照灯がありません"));
    EXPECT_FALSE(form->SSTab1()->isTabVisible(2)) << "no noise class for a trailer";
}

// Only the command button that holds the focus shows cyan, also where the focus only passed through one.
TEST_F(SokkeyFormTest, OnlyTheButtonHoldingTheFocusShowsIt)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    showActive(form);
    QWidget* enter = form->SSCommand1(0);
    QWidget* stop = form->SSCommand1(1);
    QWidget* print = form->SSCommand2(4); // a mark button
    // Cyan by its style sheet or by its palette (the shared focus colour).
    const auto cyan = [](QWidget* w) {
        return w->styleSheet().contains(QStringLiteral("#00ffff")) ||
               w->palette().color(QPalette::Button) == QColor(0, 255, 255);
    };
    HandOnEntering handOn(stop);
    enter->installEventFilter(&handOn);
    enter->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(stop->hasFocus());
    EXPECT_TRUE(cyan(stop));
    EXPECT_FALSE(cyan(enter)) << "登録 only passed the focus on";
    enter->removeEventFilter(&handOn);
    print->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(cyan(print));
    EXPECT_FALSE(cyan(enter));
    EXPECT_FALSE(cyan(stop));
}

} // namespace
} // namespace lm::test
