// The measuring-key screen offscreen: its tabs, the noise class the user must choose before leaving the
// noise tab (and before 登録), the mark labels' cycle, the odometer box that only the mileage changes,
// and 登録 storing the keys of the screen; the questions of the opening (smoke, date order, eco import),
// the fixed needle item, the per-axle brake locks, the double tyres and the input timings, the road-test
// text, the focus colours and the result screen opened beside the minimised form; values judged once the
// field took what was typed, the opacity readings taken again, the gauge link's target, Enter through the
// items, values and dates, the tips and captions, and the question that leads to the road-test tab.
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/LvChoice.h"
#include "measure/ResultForm.h"
#include "measure/SokkeyForm.h"
#include "measure/gauge_link.h"
#include "measure/smoke_average.h"
#include "platform/vb/vb.h"
#include "print/eco_import.h"
#include "settings/sysinit_keys.h"
#include "sokkey_form_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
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

TEST_F(SokkeyFormTest, AValueTypedAndLeftIsQuestionedAveragedAndJudgedAsTyped)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    settings::mesIni(0).SoundFormat = 1;
    SokkeyForm* form = open();
    showActive(form);
    form->LvChoice1(3)->setValue(QStringLiteral("128"));
    ImNumber* horn = form->ImNumber1(3);
    struct Case {
        int answer;
        double value;
    };
    for (const Case c : {Case{AnsYes, 87.0}, Case{AnsNo, 87.5}}) {
        prompter.asked.clear();
        prompter.answer(c.answer);
        typeInto(horn, QStringLiteral("87.3"));
        QTest::keyClick(horn, Qt::Key_Tab);
        ASSERT_EQ(prompter.asked.size(), 1) << "the value just typed ends in 3";
        EXPECT_EQ(prompter.last().title, QStringLiteral("警音器の計測値"));
        EXPECT_DOUBLE_EQ(horn->Value().toDouble(), c.value);
        EXPECT_EQ(uint32_t(form->state().kensa.合否) & 0xC0u, 0x80u) << "below the A range";
        EXPECT_TRUE(horn->styleSheet().contains(QStringLiteral("background-color: #ff0000")))
            << horn->styleSheet().toStdString();
    }

    // Black smoke: the result is the average of the three readings, the last one just typed.
    form->LvChoice1(5)->setValue(QStringLiteral("2048"));
    const char* readings[3] = {"10", "11", "11"};
    for (int r = 0; r < 3; ++r) {
        typeInto(form->ImNumber1(23 + r), QString::fromUtf8(readings[r]));
        QTest::keyClick(form->ImNumber1(23 + r), Qt::Key_Tab);
    }
    EXPECT_DOUBLE_EQ(form->ImNumber1(5)->Value().toDouble(), vb::Val(DS_Average(10, 11, 11, mes())));
}

TEST_F(SokkeyFormTest, TakingAnOpacityReadingAgainReopensTheLaterOnesAndDropsTheirVerdict)
{
    addJob(p1::Registered | p1::AcceptVisual);
    withOpacityMeter();
    SokkeyForm* form = open();
    showActive(form);
    form->LvChoice1(5)->setValue(QStringLiteral("2048"));
    // Enter on the empty first reading takes it as 0, which passes: no further reading is needed.
    ImNumber* first = form->ImNumber1(23);
    first->setFocus(Qt::TabFocusReason);
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(first->Value().toDouble(), 0.0);
    ASSERT_EQ(form->state().SmokeVerdict, 0x400);
    ASSERT_FALSE(form->ImNumber1(24)->isEnabled());
    EXPECT_NE(QApplication::focusWidget(), first) << "Enter moves on";

    first->setFocus(Qt::MouseFocusReason);
    for (int r : {24, 25}) {
        EXPECT_TRUE(form->ImNumber1(r)->isEnabled()) << r;
        EXPECT_TRUE(form->ImNumber1(r)->Value().isNull()) << r;
    }
    EXPECT_DOUBLE_EQ(form->ImNumber1(5)->Value().toDouble(), 0.0);
    EXPECT_TRUE(form->ImNumber1(5)->styleSheet().contains(QStringLiteral("background-color: #ffffff")));
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("1"));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(form->state().SmokeVerdict, 0) << "1.00 is above the threshold: the next reading decides";
    EXPECT_TRUE(form->ImNumber1(24)->isEnabled());
    form->SSCommand1(0)->click();
    const KensaRec k = storedKensa();
    EXPECT_EQ(uint32_t(k.判定[1]) & 0xC000C00u, 0u) << "no smoke verdict stored";
    EXPECT_EQ(uint32_t(k.合否) & 0xC00u, 0u);
    EXPECT_EQ(k.オパシ1回目[1], QStringLiteral("1.000"));
}

TEST_F(SokkeyFormTest, AFocusedFieldShowsCyanAndTheGaugeFillsTheTreadOrPadField)
{
    addJob(p1::Registered | p1::AcceptVisual);
    QList<std::pair<int, QWidget*>> bound;
    gaugeLinkHooks().setControl = [&](int slot, QWidget*, QWidget* target) {
        bound << std::pair{slot, target};
    };
    SokkeyForm* form = open();
    showActive(form);
    ImNumber* tread = form->ImNumber1(7);
    ImNumber* pad = form->ImNumber1(15);
    ASSERT_TRUE(tread->isEnabled() && pad->isEnabled());
    const QString before = tread->styleSheet();
    bound.clear();
    tread->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(tread->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    EXPECT_EQ(bound, (QList<std::pair<int, QWidget*>>{{0, tread}, {1, nullptr}}));
    bound.clear();
    pad->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tread->styleSheet(), before) << "the colour it had comes back";
    EXPECT_EQ(bound, (QList<std::pair<int, QWidget*>>{{1, pad}, {0, nullptr}}));
    gaugeLinkHooks() = {};

    // A judged field shows its judgement again when it is left.
    form->LvChoice1(3)->setValue(QStringLiteral("128"));
    ImNumber* horn = form->ImNumber1(3);
    typeInto(horn, QStringLiteral("100"));
    EXPECT_TRUE(horn->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    pad->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(horn->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    EXPECT_EQ(uint32_t(form->state().kensa.合否) & 0xC0u, 0x40u);
}

TEST_F(SokkeyFormTest, EnterMovesFromTheItemsToTheValuesAndThroughTheDates)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    SokkeyForm* form = open();
    showActive(form);
    int firstOpen = 7;
    while (!form->ImNumber1(firstOpen)->isEnabled())
        ++firstOpen;
    form->LvChoice1(5)->setFocus();
    QTest::keyClick(form->LvChoice1(5)->button(0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->ImNumber1(firstOpen)) << "on to the first tread value";
    form->LvChoice1(0)->setFocus();
    QTest::keyClick(form->LvChoice1(0)->button(0), Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), form->LvChoice1(0)->button(0)) << "on to the next control";

    ImNumber* lastPad = form->ImNumber1(22);
    ASSERT_TRUE(lastPad->isEnabled());
    lastPad->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lastPad, Qt::Key_Return);
    EXPECT_EQ(form->SSTab1()->currentIndex(), 1) << "the acceptance marks exist: on to the visual tab";

    // The dates and the mileage: Enter moves on; the mileage is cyan while it has the focus.
    QTest::mouseClick(form->Label2(0), Qt::LeftButton);
    ASSERT_TRUE(form->SSCommand2(1)->isEnabled()) << "a mark cell is selected";
    form->imDate1(1)->setFocus(Qt::TabFocusReason);
    const QString marks = form->state().Marks;
    EXPECT_TRUE(form->SSCommand2(1)->isEnabled()) << "the mark buttons keep their state";
    form->SSCommand2(1)->click();
    EXPECT_EQ(form->state().Marks, marks) << "entering a date ended the selection";
    form->imDate1(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->imDate1(0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->imDate1(1));
    QTest::keyClick(form->imDate1(1), Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), form->imNumber2());
    EXPECT_TRUE(form->imNumber2()->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    QTest::keyClick(form->imNumber2(), Qt::Key_Return);
    EXPECT_EQ(form->SSTab1()->currentIndex(), 0);
    EXPECT_FALSE(form->imNumber2()->styleSheet().contains(QStringLiteral("#00ffff")));
}

TEST_F(SokkeyFormTest, TipsAndCaptionsFollowTheClassTheSmokeItemAndTheSign)
{
    addJob(p1::Registered | p1::AcceptVisual);
    withoutClass();
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    SokkeyForm* form = open();
    ASSERT_EQ(form->state().NoiseClassNo, 0);
    EXPECT_TRUE(form->ImNumber1(4)->toolTip().isEmpty()) << "no limit without a class";
    form->SSCheck3(2)->click();
    EXPECT_TRUE(form->ImNumber1(4)->toolTip().endsWith(QStringLiteral("dB以下 ")))
        << form->ImNumber1(4)->toolTip().toStdString();
    EXPECT_TRUE(form->Label3(31)->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    EXPECT_FALSE(form->Label3(29)->styleSheet().contains(QStringLiteral("#00ffff")));
    QTest::mouseClick(form->Label3(31), Qt::LeftButton);
    EXPECT_FALSE(form->SSCheck3(2)->isChecked()) << "a click on the caption unticks the class";
    EXPECT_FALSE(form->Label3(31)->styleSheet().contains(QStringLiteral("#00ffff")));
    form->SSCheck3(2)->click();

    form->LvChoice1(5)->setValue(QStringLiteral("2048"));
    EXPECT_FALSE(form->LvChoice1(5)->toolTip().isEmpty());
    EXPECT_EQ(form->LvChoice1(5)->toolTip(), form->ImNumber1(5)->toolTip() + form->ImNumber1(23)->toolTip());
    form->LvChoice1(5)->setValue(QStringLiteral("1024"));
    EXPECT_TRUE(form->LvChoice1(5)->toolTip().isEmpty());

    // Judged values lose a typed sign, except the speed lamp's.
    form->LvChoice1(0)->setValue(QStringLiteral("3"));
    form->ImNumber1(0)->setValue(-50);
    EXPECT_DOUBLE_EQ(form->ImNumber1(0)->Value().toDouble(), 50.0);
    form->LvChoice1(6)->setValue(QStringLiteral("8192"));
    form->ImNumber1(6)->setValue(-3);
    EXPECT_DOUBLE_EQ(form->ImNumber1(6)->Value().toDouble(), -3.0);
}

TEST_F(SokkeyFormTest, TheExemptionClosesTheExhaustItemAndTheTimingsAndErrorCarryTheirTexts)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    form->LvChoice1(2)->setValue(QStringLiteral("32"));
    ASSERT_FALSE(form->ImNumber1(2)->isHidden());
    click(form->LvCheck1(3));
    EXPECT_TRUE(form->ImNumber1(2)->isHidden()) << "the first item hides the value";
    EXPECT_FALSE(form->LvChoice1(2)->isEnabled());
    EXPECT_EQ(form->LvChoice1(2)->ListIndex(), -1);
    click(form->LvCheck1(3));
    EXPECT_TRUE(form->LvChoice1(2)->isEnabled());
    EXPECT_EQ(form->LvChoice1(2)->Value(), QStringLiteral("16"));

    EXPECT_EQ(form->SSOption1(0)->toolTip(), QStringLiteral("赤で印字されます(カラープリンターの場合)"));
    EXPECT_EQ(form->SSOption1(3)->toolTip(), QStringLiteral("黒で印字されます"));
    EXPECT_EQ(form->SSTab2()->toolTip(),
              QStringLiteral("規制年度を切り替える場合はチェックマークを外して下さい｡"));
    form->ImNumber4(0)->setValue(2);
    EXPECT_EQ(form->ImNumber4(0)->text(), QStringLiteral("+2.0"));
    form->ImNumber4(0)->setValue(-3);
    EXPECT_EQ(form->ImNumber4(0)->text(), QStringLiteral("-3.0"));
    bool captioned = false;
    for (QLabel* l : form->ImNumber4(0)->parentWidget()->findChildren<QLabel*>())
        captioned = captioned || l->text() == QStringLiteral("検査車が40㎞/hを指示した時の誤差");
    EXPECT_TRUE(captioned);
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

TEST_F(SokkeyFormTest, TheSmokeQuestionLetsTheClerkStopOrGoOn)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    settings::mesIni(0).SmokeTester = 1;
    settings::mesIni(0).SmokeAllVehicles = 0;
    struct Case {
        int answer;
        bool stays;
    };
    for (const Case c : {Case{AnsNo, false}, Case{AnsYes, true}}) {
        delete form_;
        prompter.asked.clear();
        prompter.answer(c.answer);
        form_ = new SokkeyForm;
        form_->Form_Load();
        form_->show();
        form_->Form_Activate();
        ASSERT_FALSE(prompter.asked.isEmpty());
        const MessageRequest& q = prompter.asked.first();
        EXPECT_TRUE(q.custom);
        EXPECT_EQ(q.title, QStringLiteral("黒煙計測結果の入力確認"));
        EXPECT_EQ(q.captions, (QStringList{QStringLiteral("処理続行"), QStringLiteral("処理中止")}));
        EXPECT_TRUE(q.text.startsWith(QStringLiteral("処理しようとしている車両はディーゼル車です｡")));
        ASSERT_EQ(form_.isNull() || !form_->isVisible(), !c.stays) << c.answer;
        if (!c.stays)
            continue;
        EXPECT_TRUE(form_->LvChoice1(5)->isEnabled());
        EXPECT_EQ(form_->SSFrame1(7)->toolTip(),
                  QStringLiteral("計測結果を入力できますが計測した場合その結果で上書きされます｡"));
    }
}

TEST_F(SokkeyFormTest, SmokeAlwaysMeasuredOnTheLineLocksTheChoiceWithoutAsking)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    settings::mesIni(0).SmokeTester = 3;
    settings::mesIni(0).SmokeAllVehicles = 1;
    SokkeyForm* form = open();
    for (const MessageRequest& m : prompter.asked)
        EXPECT_FALSE(m.custom) << m.title.toStdString();
    EXPECT_FALSE(form->LvChoice1(5)->isEnabled());
    EXPECT_TRUE(form->SSFrame1(7)->isEnabled());
    EXPECT_EQ(form->SSFrame1(7)->toolTip(),
              QStringLiteral("必ず検査ラインで計測する設定になっているため入力できません｡"));
}

TEST_F(SokkeyFormTest, ALaterMaintenanceDateIsCopiedOrEmptiedByTheAnswer)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeKensa([](KensaRec& k) {
        k.整備日 = QDateTime(QDate(2024, 5, 10), QTime(0, 0));
        k.完成検査日 = QDateTime(QDate(2024, 5, 9), QTime(0, 0));
    });
    setPrt1(QStringLiteral("点検日と整備日と検査日の前後関係チェック"), 1);
    struct Case {
        int answer;
        QVariant maintenance;
    };
    for (const Case& c : {Case{AnsYes, QDate(2024, 5, 9)}, Case{AnsNo, QVariant()}}) {
        delete form_;
        prompter.asked.clear();
        prompter.answer(c.answer);
        SokkeyForm* form = open();
        ASSERT_FALSE(prompter.asked.isEmpty());
        EXPECT_EQ(prompter.asked.first().title, QStringLiteral("整備日と検査日の整合性確認"));
        EXPECT_EQ(prompter.asked.first().text,
                  QStringLiteral("整備日が検査日より後です｡\r\n整備日を検査日と同じ日にしますか？"));
        EXPECT_EQ(form->imDate1(0)->Value().toDate(), c.maintenance.toDate()) << c.answer;
        EXPECT_EQ(form->imDate1(0)->Value().isNull(), c.maintenance.isNull());
        EXPECT_EQ(form->imDate1(1)->Value().toDate(), QDate(2024, 5, 9));
    }
    delete form_;
    prompter.asked.clear();
    setPrt1(QStringLiteral("点検日と整備日と検査日の前後関係チェック"), 0);
    SokkeyForm* unchecked = open();
    EXPECT_TRUE(prompter.asked.isEmpty()) << "nothing is asked with the check off";
    EXPECT_EQ(unchecked->imDate1(0)->Value().toDate(), QDate(2024, 5, 10));
}

TEST_F(SokkeyFormTest, TheEcoImportFillsTheScreenAndItsFileGoesOnlyWithTheSave)
{
    addJob(p1::Registered | p1::AcceptVisual);
    settings::sysIni().key.I[settings::sysinit::kCsvOut] = 1;
    settings::sysIni().CSVDataDir = path(QStringLiteral("eco"));
    const QString eco = print::ecoGetFile(CarA);
    QDir().mkpath(QFileInfo(eco).path());
    QStringList f(47, QStringLiteral("0"));
    for (int i = 0; i < 8; ++i)
        f[i] = QString::number(3.5 + i); // tread, then pads, of the outer axles
    writeFile(eco, cp932::encode(f.join(u',') + QStringLiteral("\r\n")));
    prompter.answer(AnsYes);
    SokkeyForm* form = open();
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked.first().text, QStringLiteral("記録簿手入力ﾃﾞｰﾀを取り込みますか？"));
    EXPECT_DOUBLE_EQ(form->ImNumber1(7)->Value().toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(form->ImNumber1(15)->Value().toDouble(), 7.5);
    EXPECT_TRUE(QFile::exists(eco)) << "kept until the values are stored";
    form->SSCommand1(0)->click();
    EXPECT_FALSE(QFile::exists(eco));
    const KensaRec k = storedKensa();
    EXPECT_FLOAT_EQ(k.タイヤ溝[0], 3.5f);
    EXPECT_FLOAT_EQ(k.パッド残り[0], 7.5f);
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

TEST_F(SokkeyFormTest, DoubleTyresAndChangedValuesSwitchCaptionsAndTimings)
{
    addJob(p1::Registered | p1::AcceptVisual, QString(23, u'ﾚ'), QString(23, u'ﾚ'), 1);
    settings::prtIni().cond1.I[settings::prtinit::c1::kPadPrintTiming] = 3;
    SokkeyForm* form = open();
    const bool tread0 = form->SSOption1(0)->isChecked(), tread1 = form->SSOption1(1)->isChecked();
    const bool pad2 = form->SSOption1(2)->isChecked();
    ASSERT_NE(tread0, tread1) << "one timing of the stored record is shown";
    // Axle 3 (後々) exists; a goods vehicle may have double tyres there.
    ASSERT_TRUE(form->iCheck2(27)->isEnabled());
    EXPECT_EQ(form->Label1(25)->text(), QStringLiteral("左"));
    EXPECT_FALSE(form->ImNumber1(32)->isEnabled());
    click(form->iCheck2(27));
    EXPECT_EQ(form->Label1(25)->text(), QStringLiteral("左内"));
    EXPECT_EQ(form->Label1(26)->text(), QStringLiteral("右内"));
    EXPECT_EQ(form->Label1(42)->text(), QStringLiteral("左外"));
    EXPECT_EQ(form->Label1(43)->text(), QStringLiteral("右外"));
    EXPECT_TRUE(form->ImNumber1(32)->isEnabled());
    EXPECT_TRUE(form->iCheck2(22)->isEnabled());
    form->ImNumber1(32)->setValue(4.5);
    click(form->iCheck2(27));
    EXPECT_EQ(form->Label1(25)->text(), QStringLiteral("左"));
    EXPECT_FALSE(form->ImNumber1(32)->isEnabled());
    EXPECT_DOUBLE_EQ(form->ImNumber1(32)->Value().toDouble(), 4.5) << "the outer value stays";

    EXPECT_TRUE(form->SSOption1(1)->isChecked()) << "an outer tread typed on this screen";
    // Back to the stored values: the stored timing again.
    form->ImNumber1(32)->setValue(0);
    EXPECT_EQ(form->SSOption1(0)->isChecked(), tread0) << "back to the stored values";
    form->ImNumber1(7)->setValue(5.5);
    EXPECT_FALSE(form->SSOption1(0)->isChecked());
    EXPECT_TRUE(form->SSOption1(1)->isChecked());
    EXPECT_EQ(form->SSOption1(2)->isChecked(), pad2) << "the pads are untouched";
    form->ImNumber1(7)->setValue(0);
    EXPECT_EQ(form->SSOption1(0)->isChecked(), tread0);
    EXPECT_EQ(form->SSOption1(1)->isChecked(), tread1);
    click(form->iCheck2(8));
    EXPECT_TRUE(form->SSOption1(3)->isChecked()) << "a new pad ticked";

    // Typed thicknesses below zero or above the field's maximum are refused.
    ImNumber* pad = form->ImNumber1(15);
    for (const char* typed : {"-2", "150", "abc"}) {
        pad->setText(QString());
        QTest::keyClicks(pad, QString::fromUtf8(typed));
        QTest::keyClick(pad, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(pad->Value().toDouble(), 0.0) << typed;
    }
    EXPECT_FALSE(form->SSOption1(2)->isChecked());
}

TEST_F(SokkeyFormTest, APrivateCarsOuterAxlesTakeNoDoubleTyres)
{
    addJob(p1::Registered | p1::AcceptVisual); // record book of private passenger cars
    changeKensa([](KensaRec& k) { k.Wタイヤ = {1, 1, 1, 1}; });
    SokkeyForm* form = open();
    for (int w : {24, 27}) {
        EXPECT_FALSE(form->iCheck2(w)->isEnabled()) << w;
        EXPECT_EQ(form->iCheck2(w)->Value(), QStringLiteral("0")) << w;
    }
    EXPECT_FALSE(form->ImNumber1(26)->isEnabled()) << "no outer tyre to measure";
    EXPECT_EQ(form->Label1(19)->text(), QStringLiteral("左"));
    form->SSCommand1(0)->click();
    EXPECT_EQ(storedKensa().Wタイヤ[0], 0);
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

TEST_F(SokkeyFormTest, CommandButtonsShowCyanWhileFocused)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    QPushButton* stop = form->SSCommand1(1);
    QPushButton* mark = form->SSCommand2(4);
    stop->setStyleSheet(QStringLiteral("background-color: #123456;"));
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(stop, &in);
    EXPECT_TRUE(stop->styleSheet().contains(QStringLiteral("#00ffff")));
    QApplication::sendEvent(stop, &out);
    EXPECT_EQ(stop->styleSheet(), QStringLiteral("background-color: #123456;"));
    QApplication::sendEvent(mark, &in);
    EXPECT_TRUE(mark->styleSheet().contains(QStringLiteral("#00ffff")));
    QApplication::sendEvent(mark, &out);
    EXPECT_TRUE(mark->styleSheet().isEmpty());
}

TEST_F(SokkeyFormTest, EnterInTheBrakeKindBoxesLeadsToTheVisualTab)
{
    settings::sysIni().key.I[settings::sysinit::kHhcType] = 0;
    settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = 1;
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    ASSERT_TRUE(form->SSFrame1(21)->isEnabled());
    form->SSTab1()->setCurrentIndex(0);
    QTest::keyClick(form->LvCheck1(2)->button(0), Qt::Key_Return);
    EXPECT_EQ(form->SSTab1()->currentIndex(), 1);
}

TEST_F(SokkeyFormTest, EnterInTheLastPadFieldLeadsToTheBrakeKindOrOn)
{
    // The older family without a handheld asks the brake kind; otherwise the marks come next.
    addJob(p1::Registered | p1::AcceptVisual);
    for (int vintra : {1, 0}) {
        delete form_;
        settings::sysIni().key.I[settings::sysinit::kHhcType] = vintra == 1 ? 0 : 1;
        settings::prtIni().cond4.I[settings::prtinit::c4::kVintraMode] = vintra;
        SokkeyForm* form = open();
        showActive(form);
        form->SSTab1()->setCurrentIndex(0);
        form->ImNumber1(22)->setFocus();
        QTest::keyClick(form->ImNumber1(22), Qt::Key_Return);
        if (vintra == 1)
            EXPECT_TRUE(form->LvCheck1(0)->button(0)->hasFocus());
        else
            EXPECT_EQ(form->SSTab1()->currentIndex(), 1);
    }
}

TEST_F(SokkeyFormTest, OpacityTypedOnScreenIsJudgedFromItsValue)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) {
        m.・エンジン = 3;
        m.オパシ車種 = 0;
    });
    changeKensa([](KensaRec& k) { k.オパシ計測 = 1; });
    SokkeyForm* form = open(); // no meter on the line: nothing is asked
    form->LvChoice1(5)->setValue(QStringLiteral("2048"));
    ImNumber* first = form->ImNumber1(23);
    ASSERT_TRUE(first->isVisible() || !first->isHidden());
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("0.5"));
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(first->Value().toDouble(), 0.5);
    EXPECT_EQ(form->state().SmokeVerdict, 0x400) << "0.50 passes the threshold";
    EXPECT_FALSE(form->ImNumber1(24)->isEnabled()) << "no further reading is needed";
    EXPECT_FALSE(form->ImNumber1(25)->isEnabled());
    EXPECT_NEAR(form->ImNumber1(5)->Value().toDouble(), 0.5, 1e-9);
}

TEST_F(SokkeyFormTest, ResultsMinimiseTheFormAndClosingThemRestoresIt)
{
    addJob(p1::Registered | p1::AcceptVisual | p1::CompPassed);
    pictures({QStringLiteral("計測結果4輪.gif"), QStringLiteral("黒煙3回.gif")});
    Measure_RegisterScreens();
    QMdiArea area;
    area.resize(1400, 900);
    auto* form = new SokkeyForm;
    QMdiSubWindow* sub = area.addSubWindow(form);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    form->Form_Load();
    sub->show();
    form->Form_Activate();
    ASSERT_TRUE(form->SSCommand1(3)->isVisibleTo(form));
    form->SSCommand1(3)->click();
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_EQ(flags(1) & p1::MeasureKeys, p1::MeasureKeys) << "saved first";
    QMdiSubWindow* results = nullptr;
    for (QMdiSubWindow* w : area.subWindowList())
        if (qobject_cast<ResultForm*>(w->widget()))
            results = w;
    ASSERT_NE(results, nullptr);
    results->close();
    EXPECT_FALSE(sub->isMinimized());
    EXPECT_TRUE(sub->isVisible());
}

TEST_F(SokkeyFormTest, TheVehiclePanelShowsTheBoardsDisplayForm)
{
    addJob(p1::Registered | p1::AcceptVisual);
    ResultForm::boardCarIdDisp() = [] { return QStringLiteral("330 足立　　 た 5678"); };
    SokkeyForm* form = open();
    ResultForm::boardCarIdDisp() = {};
    EXPECT_EQ(form->SSPanel1(0)->text(), QStringLiteral("330 足立　　 た 5678"));
}

TEST_F(SokkeyFormTest, TheGaugeLinkStartsOnlyWhenItIsActive)
{
    addJob(p1::Registered | p1::AcceptVisual);
    EXPECT_FALSE(TrasasActive()) << "no link installed";
    EXPECT_FALSE(Trasas_Connect(true)) << "not connected";
    SokkeyForm* form = open();
    EXPECT_TRUE(form->Picture1(3)->isHidden());
    EXPECT_TRUE(form->Picture1(4)->isHidden());
    delete form_;

    // A link installed by the outside-links side: asked, connected, three indicator slots bound.
    bool asked = false;
    int disconnects = 0;
    QList<int> boundSlots;
    gaugeLinkHooks().active = [] { return true; };
    gaugeLinkHooks().connect = [&](bool ask) {
        asked = ask;
        return true;
    };
    gaugeLinkHooks().setControl = [&](int slot, QWidget* indicator, QWidget*) {
        if (indicator)
            boundSlots << slot;
    };
    gaugeLinkHooks().disconnect = [&] { ++disconnects; };
    form = open();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(form->Picture1(3)->isHidden());
    EXPECT_FALSE(form->Picture1(4)->isHidden());
    EXPECT_EQ(boundSlots, (QList<int>{0, 1, 2}));
    int cancel = 0;
    form->Form_Unload(cancel);
    EXPECT_EQ(disconnects, 1);
    gaugeLinkHooks() = {};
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

} // namespace
} // namespace lm::test
