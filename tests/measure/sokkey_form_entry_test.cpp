// Typing on the measuring-key screen offscreen: values judged once the field took what was typed, the
// opacity readings taken again, the focus colours of fields and buttons with the gauge's target field,
// Enter through the items, values, dates, brake kinds and pads, and the tips, captions and input timings
// that follow the class, the smoke item, the sign, the exemption and the double tyres, and a value field
// entered after a choice's notice.
#include "controls/ImDate.h"
#include "measure/gauge_link.h"
#include "measure/smoke_average.h"
#include "measure/ui/SokkeyForm.h"
#include "sokkey_form_fixture.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

// Drives the horn and black smoke fields by keystrokes, because the question, the averaging and
// the judgement must work on what was just typed and not on the value the field held before. Tab
// commits each entry.
TEST_F(SokkeyFormTest, AValueTypedAndLeftIsQuestionedAveragedAndJudgedAsTyped)
{
    addJob(p1::Registered | p1::AcceptVisual);
    // addJob stores the car model with engine 1. The change to 3 has to be in the database before
    // open(), since the screen takes its state from the stored rows.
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
    // Both answers round the same typed 87.3 to a half step: Yes gives 87.0 and No gives 87.5.
    // Clearing asked at the start of each round makes the count of one below refer to that round
    // alone.
    for (const Case c : {Case{AnsYes, 87.0}, Case{AnsNo, 87.5}}) {
        prompter.asked.clear();
        prompter.answer(c.answer);
        typeInto(horn, QStringLiteral("87.3"));
        QTest::keyClick(horn, Qt::Key_Tab);
        ASSERT_EQ(prompter.asked.size(), 1) << "the value just typed ends in 3";
        EXPECT_EQ(prompter.last().title, QStringLiteral("警音器の計測値"));
        EXPECT_DOUBLE_EQ(horn->Value().toDouble(), c.value);
        // Bits 6 and 7 of 合否 carry the horn's verdict. 0x80 is the failing one, shown with a red
        // background; a horn value of 100 in the focus test gives 0x40.
        EXPECT_EQ(uint32_t(form->state().kensa.合否) & 0xC0u, 0x80u) << "below the A range";
        EXPECT_TRUE(horn->styleSheet().contains(QStringLiteral("background-color: #ff0000")))
            << horn->styleSheet().toStdString();
    }

    // Black smoke: the result is the average of the three readings, the last one just typed.
    form->LvChoice1(5)->setValue(QStringLiteral("2048"));
    // The mean of 10, 11 and 11 is 10.666..., not a round figure, so a result taken from only one
    // or two readings or rounded differently would show.
    const char* readings[3] = {"10", "11", "11"};
    // Fields 23 to 25 hold the three readings and field 5 the result. Leaving the third field by
    // Tab commits it, so the result is complete when it is read after the loop.
    for (int r = 0; r < 3; ++r) {
        typeInto(form->ImNumber1(23 + r), QString::fromUtf8(readings[r]));
        QTest::keyClick(form->ImNumber1(23 + r), Qt::Key_Tab);
    }
    // The expected figure comes from DS_Average with the same settings the fixture uses, so the
    // check follows whatever rounding those settings choose instead of fixing a number here.
    EXPECT_DOUBLE_EQ(form->ImNumber1(5)->Value().toDouble(), vb::Val(DS_Average(10, 11, 11, mes())));
}

// Goes through one full cycle: a first reading that passes and closes the other two, a return to
// that field which reopens them, a higher reading that decides nothing yet, and a save that must
// not carry the old pass into the database.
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
    // 0x400 is the passing smoke verdict. These two assertions set the starting point: unless the
    // first reading has passed and closed the second, the reopening checked further down would
    // prove nothing.
    ASSERT_EQ(form->state().SmokeVerdict, 0x400);
    ASSERT_FALSE(form->ImNumber1(24)->isEnabled());
    EXPECT_NE(QApplication::focusWidget(), first) << "Enter moves on";

    // Merely entering the first field again is enough to restart the measurement; no key has been
    // pressed when the later readings are found open and empty.
    first->setFocus(Qt::MouseFocusReason);
    for (int r : {24, 25}) {
        EXPECT_TRUE(form->ImNumber1(r)->isEnabled()) << r;
        EXPECT_TRUE(form->ImNumber1(r)->Value().isNull()) << r;
    }
    // The old result of 0 is still in the result field at this point, but its background is back
    // to white, so the number no longer stands as a judged value.
    EXPECT_DOUBLE_EQ(form->ImNumber1(5)->Value().toDouble(), 0.0);
    EXPECT_TRUE(form->ImNumber1(5)->styleSheet().contains(QStringLiteral("background-color: #ffffff")));
    // The field still holds the 0 from the first round. Selecting it makes the typed 1 replace
    // that text instead of being added to it.
    first->selectAll();
    QTest::keyClicks(first, QStringLiteral("1"));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(form->state().SmokeVerdict, 0) << "1.00 is above the threshold: the next reading decides";
    EXPECT_TRUE(form->ImNumber1(24)->isEnabled());
    // Pressing this button writes the inspection row, which storedKensa() then reads back from the
    // database, so the checks below see what was stored and not the screen's state.
    form->SSCommand1(0)->click();
    const KensaRec k = storedKensa();
    // The mask covers two pairs of bits, 10 and 11 as well as 26 and 27. A pass of 0x400 left over
    // from the first reading would appear as bit 10.
    EXPECT_EQ(uint32_t(k.判定[1]) & 0xC000C00u, 0u) << "no smoke verdict stored";
    EXPECT_EQ(uint32_t(k.合否) & 0xC00u, 0u);
    // The reading is stored as text with three decimals, so the typed 1 comes back as 1.000.
    EXPECT_EQ(k.オパシ1回目[1], QStringLiteral("1.000"));
}

TEST_F(SokkeyFormTest, AFocusedFieldShowsCyanAndTheGaugeFillsTheTreadOrPadField)
{
    addJob(p1::Registered | p1::AcceptVisual);
    QList<std::pair<int, QWidget*>> bound;
    // The hook replaces the gauge's binding call and records each slot with its target field. It
    // is set before open() so that the screen finds it in place from the start.
    gauge.setControl = [&](int slot, QWidget*, QWidget* target) { bound << std::pair{slot, target}; };
    SokkeyForm* form = open();
    showActive(form);
    ImNumber* tread = form->ImNumber1(7);
    ImNumber* pad = form->ImNumber1(15);
    ASSERT_TRUE(tread->isEnabled() && pad->isEnabled());
    const QString before = tread->styleSheet();
    // Opening and showing the screen may already have bound fields, so the list is emptied just
    // before the focus change that is to be checked.
    bound.clear();
    tread->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(tread->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    // The list comparison fixes the order too: the slot of the entered field is bound first, then
    // the other slot is released with a null target. Treads use slot 0 and pads slot 1.
    EXPECT_EQ(bound, (QList<std::pair<int, QWidget*>>{{0, tread}, {1, nullptr}}));
    bound.clear();
    pad->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tread->styleSheet(), before) << "the colour it had comes back";
    EXPECT_EQ(bound, (QList<std::pair<int, QWidget*>>{{1, pad}, {0, nullptr}}));

    // A judged field shows its judgement again when it is left.
    form->LvChoice1(3)->setValue(QStringLiteral("128"));
    ImNumber* horn = form->ImNumber1(3);
    typeInto(horn, QStringLiteral("100"));
    EXPECT_TRUE(horn->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    pad->setFocus(Qt::TabFocusReason);
    // A passing value has the same cyan background as a focused field, so the colour does not
    // change on leaving. The 0x40 in the verdict bits below is what shows that the value was
    // judged and passed.
    EXPECT_TRUE(horn->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    EXPECT_EQ(uint32_t(form->state().kensa.合否) & 0xC0u, 0x40u);
}

// Follows Enter along the whole route: items, tread values, last pad, visual tab, the two dates,
// the mileage and back to the first tab. Each step starts from a focus set by the test or reached
// by the step before.
TEST_F(SokkeyFormTest, EnterMovesFromTheItemsToTheValuesAndThroughTheDates)
{
    addJob(p1::Registered | p1::AcceptVisual);
    changeModel([](ShashuRec& m) { m.・エンジン = 3; });
    SokkeyForm* form = open();
    showActive(form);
    // Which tread fields are open depends on the car model, so the first enabled one is searched
    // for from field 7 on. The job must open at least one, as the loop has no other end.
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
    // Entering a date ends the cell selection but leaves the mark buttons enabled. The button can
    // therefore still be clicked, and comparing Marks before and after shows that the click has no
    // cell to write to.
    form->imDate1(1)->setFocus(Qt::TabFocusReason);
    const QString marks = form->state().Marks;
    EXPECT_TRUE(form->SSCommand2(1)->isEnabled()) << "the mark buttons keep their state";
    form->SSCommand2(1)->click();
    EXPECT_EQ(form->state().Marks, marks) << "entering a date ended the selection";
    form->imDate1(0)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->imDate1(0), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form->imDate1(1));
    QTest::keyClick(form->imDate1(1), Qt::Key_Return);
    // An assertion that stops the test, because the following Enter is sent to the mileage field
    // and only means something if the focus really arrived there.
    ASSERT_EQ(QApplication::focusWidget(), form->imNumber2());
    EXPECT_TRUE(form->imNumber2()->styleSheet().contains(QStringLiteral("background-color: #00ffff")));
    QTest::keyClick(form->imNumber2(), Qt::Key_Return);
    EXPECT_EQ(form->SSTab1()->currentIndex(), 0);
    EXPECT_FALSE(form->imNumber2()->styleSheet().contains(QStringLiteral("#00ffff")));
}

// The tip of the noise value depends on a class being ticked, so the job starts without one:
// NoiseClassNo is 0 and the tip is empty until the tick supplies a limit in dB.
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
    // The caption is a plain label, so the click is sent as a mouse event. It acts on the check
    // box it belongs to, and the highlight goes together with the tick.
    QTest::mouseClick(form->Label3(31), Qt::LeftButton);
    EXPECT_FALSE(form->SSCheck3(2)->isChecked()) << "a click on the caption unticks the class";
    EXPECT_FALSE(form->Label3(31)->styleSheet().contains(QStringLiteral("#00ffff")));
    form->SSCheck3(2)->click();

    form->LvChoice1(5)->setValue(QStringLiteral("2048"));
    EXPECT_FALSE(form->LvChoice1(5)->toolTip().isEmpty());
    // The smoke item's tip is put together from two others, the result field's followed by the
    // first reading's. With item 1024 there is no tip, as the next lines show.
    EXPECT_EQ(form->LvChoice1(5)->toolTip(), form->ImNumber1(5)->toolTip() + form->ImNumber1(23)->toolTip());
    form->LvChoice1(5)->setValue(QStringLiteral("1024"));
    EXPECT_TRUE(form->LvChoice1(5)->toolTip().isEmpty());

    // Judged values lose a typed sign, except the speed lamp's.
    form->LvChoice1(0)->setValue(QStringLiteral("3"));
    // The minus is dropped for values set by the program as well as typed ones: -50 becomes 50.
    // Field 6 is the exception and keeps -3, where the sign is part of the reading.
    form->ImNumber1(0)->setValue(-50);
    EXPECT_DOUBLE_EQ(form->ImNumber1(0)->Value().toDouble(), 50.0);
    form->LvChoice1(6)->setValue(QStringLiteral("8192"));
    form->ImNumber1(6)->setValue(-3);
    EXPECT_DOUBLE_EQ(form->ImNumber1(6)->Value().toDouble(), -3.0);
}

// Ticks and unticks the exemption while an exhaust value is showing, then checks fixed tips, the
// signed display of the error field and its caption.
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
    // Lifting the exemption does not bring back the 32 chosen earlier. The item reopens with 16.
    EXPECT_EQ(form->LvChoice1(2)->Value(), QStringLiteral("16"));

    EXPECT_EQ(form->SSOption1(0)->toolTip(), QStringLiteral("赤で印字されます(カラープリンターの場合)"));
    EXPECT_EQ(form->SSOption1(3)->toolTip(), QStringLiteral("黒で印字されます"));
    EXPECT_EQ(form->SSTab2()->toolTip(),
              QStringLiteral("規制年度を切り替える場合はチェックマークを外して下さい｡"));
    form->ImNumber4(0)->setValue(2);
    EXPECT_EQ(form->ImNumber4(0)->text(), QStringLiteral("+2.0"));
    form->ImNumber4(0)->setValue(-3);
    EXPECT_EQ(form->ImNumber4(0)->text(), QStringLiteral("-3.0"));
    // The caption is looked up by its text among the labels under the field's parent, so the check
    // does not depend on the label's index or position.
    bool captioned = false;
    for (QLabel* l : form->ImNumber4(0)->parentWidget()->findChildren<QLabel*>())
        captioned = captioned || l->text() == QStringLiteral("検査車が40㎞/hを指示した時の誤差");
    EXPECT_TRUE(captioned);
}

// Options 0 and 1 show the tread timing, options 2 and 3 the pad timing. The first of each pair is
// expected for unchanged values, the second once something differs from the stored record, and
// going back to the stored values must restore the first state.
TEST_F(SokkeyFormTest, DoubleTyresAndChangedValuesSwitchCaptionsAndTimings)
{
    addJob(p1::Registered | p1::AcceptVisual, QString(23, u'ﾚ'), QString(23, u'ﾚ'), 1);
    settings::prtIni().cond1.I[settings::prtinit::c1::kPadPrintTiming] = 3;
    SokkeyForm* form = open();
    // The states right after opening are kept as the reference for later comparisons, since they
    // depend on the stored record and not on anything done in this test.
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
    // Unticking the double tyre closes the outer field without clearing it. The 4.5 left in it
    // still counts as a changed tread, so option 1 stays selected until the field is set back to
    // 0.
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

    // Typed thicknesses above the field's maximum or not a number are refused; a thickness holds no value
    // below nought, so a typed minus is refused at its key and the digits after it are taken.
    ImNumber* pad = form->ImNumber1(15);
    // Each case starts from an empty field, so neither text can build on the one before. A refused
    // entry leaves 0 behind, not a shortened or clamped number.
    for (const char* typed : {"150", "abc"}) {
        pad->setText(QString());
        QTest::keyClicks(pad, QString::fromUtf8(typed));
        QTest::keyClick(pad, Qt::Key_Return);
        EXPECT_DOUBLE_EQ(pad->Value().toDouble(), 0.0) << typed;
    }
    EXPECT_FALSE(form->SSOption1(2)->isChecked());
    pad->setText(QString());
    QTest::keyClicks(pad, QStringLiteral("-2"));
    QTest::keyClick(pad, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(pad->Value().toDouble(), 2.0) << "the minus refused, the 2 taken";
}

// The stored row claims double tyres on all four entries, which this record-book kind does not
// allow. Opening must clear and lock the boxes, and saving must write the cleared state over the
// stored 1.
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

TEST_F(SokkeyFormTest, AWeightingChosenAgainLeavesTheHornValueToBeTypedOverAfterItsNotice)
{
    // The vehicle was first registered in 2020: the C weighting is told as unusual.
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    showActive(form);
    ImNumber* horn = form->ImNumber1(3);
    LvChoice* weighting = form->LvChoice1(3);
    // The choice moves the focus straight to the horn field with its text selected, so typing
    // replaces the old value. This is the behaviour the second choice must match despite the
    // notice in between.
    QTest::mouseClick(weighting->button(1), Qt::LeftButton); // 数値(A特性), no notice
    ASSERT_TRUE(horn->hasFocus());
    EXPECT_EQ(horn->selectedText(), horn->text());
    QTest::keyClicks(horn, QStringLiteral("120"));
    QTest::keyClick(horn, Qt::Key_Tab);
    ASSERT_DOUBLE_EQ(horn->Value().toDouble(), 120);

    // The notice is a window of its own: it holds the activation while it is shown.
    QWidget notice;
    notice.resize(200, 80);
    // The callback takes the activation away from the screen and hands it back, as a real message
    // window would. An assertion failing inside it leaves only the callback, not the test.
    prompter.onAsk = [&](const MessageRequest&) {
        notice.show();
        notice.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&notice));
        notice.hide();
        form->activateWindow();
    };
    QTest::mouseClick(weighting->button(2), Qt::LeftButton); // 数値(C特性)
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("聴感補正回路特性確認"));
    // Counted after the notice has been answered, so that any later increase can only come from a
    // refused key.
    const int beeps = prompter.beeps; // the notice's own
    // The focus returns only when the window system has activated the screen again, which happens
    // in the event loop. The test therefore waits for it instead of checking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return horn->hasFocus(); }));
    EXPECT_TRUE(horn->styleSheet().contains(QStringLiteral("background-color: #00ffff")))
        << "entered as a field: " << horn->styleSheet().toStdString();
    EXPECT_EQ(horn->selectedText(), QStringLiteral("120"));
    QTest::keyClicks(horn, QStringLiteral("118"));
    QTest::keyClick(horn, Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(horn->Value().toDouble(), 118) << "typed over, not appended";
    EXPECT_EQ(prompter.beeps, beeps) << "nothing refused";
    // The callback refers to the local notice widget and form pointer, so it is removed before
    // they go out of scope.
    prompter.onAsk = nullptr;
}

TEST_F(SokkeyFormTest, CommandButtonsShowCyanWhileFocused)
{
    addJob(p1::Registered | p1::AcceptVisual);
    SokkeyForm* form = open();
    QPushButton* stop = form->SSCommand1(1);
    QPushButton* mark = form->SSCommand2(4);
    showActive(form);
    // The button gets a colour of its own first, so that restoring the former style can be told
    // apart from simply clearing it. The mark button, which had none, must end with an empty
    // style.
    stop->setStyleSheet(QStringLiteral("background-color: #123456;"));
    stop->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(stop->styleSheet().contains(QStringLiteral("#00ffff")));
    mark->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(stop->styleSheet(), QStringLiteral("background-color: #123456;"));
    EXPECT_TRUE(mark->styleSheet().contains(QStringLiteral("#00ffff")));
    form->SSCommand1(0)->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(mark->styleSheet().isEmpty());
}

TEST_F(SokkeyFormTest, EnterInTheBrakeKindBoxesLeadsToTheVisualTab)
{
    // These two settings together open the brake kind frame. They are made before open(), and the
    // assertion on the frame confirms that they took effect.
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
        // The screen of the previous round is destroyed before the settings change, so each round
        // opens its own screen under its own settings.
        delete form_;
        // Both settings switch together: the first round uses mode 1 with type 0, the second mode
        // 0 with type 1. In the first, Enter goes to the brake kind box, in the second directly to
        // the visual tab.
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
    // The screen is not explicitly activated in this test, and a child of an unshown window is
    // never visible. The second half of the condition accepts a field that has merely not been
    // hidden itself.
    ASSERT_TRUE(first->isVisible() || !first->isHidden());
    first->setFocus();
    QTest::keyClicks(first, QStringLiteral("0.5"));
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_DOUBLE_EQ(first->Value().toDouble(), 0.5);
    EXPECT_EQ(form->state().SmokeVerdict, 0x400) << "0.50 passes the threshold";
    EXPECT_FALSE(form->ImNumber1(24)->isEnabled()) << "no further reading is needed";
    EXPECT_FALSE(form->ImNumber1(25)->isEnabled());
    // The result is the first reading alone. Averaging in the two unused readings as 0 would give
    // about 0.17 instead of 0.5.
    EXPECT_NEAR(form->ImNumber1(5)->Value().toDouble(), 0.5, 1e-9);
}

} // namespace
} // namespace lm::test
