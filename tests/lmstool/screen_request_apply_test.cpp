// The screen base applies what a screen's rules ask: the beep, the focus on the named control (named
// with its index after an underscore or in its "index" property), the keystrokes to the control that
// took it, the list to drop down; the request is cleared.
#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "lmstool/ui/screen.h"
#include "support/scripted_prompter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

// Applies requests to a small real screen and checks the widgets afterwards. A test fills the
// fixture's request with a focus target, keystrokes, a beep or a list to drop down, hands it to
// applyRequest, then looks at focus, text and cursor, and at the request's used fields being empty
// again. A target travels from Sample through kSampleNames to the object names given in
// SampleScreen's constructor, so these three must agree.
enum class Sample { imText1, ImNumber1, ImText5, imDate1, CSComboBox1, Missing };
// Rows stand in the order of Sample, since ControlArray_Name uses the enumerator's value as the
// index. ImText5 alone has the flag set, and its widget carries no index of either kind. Missing
// has a row but no widget.
inline constexpr ControlArrayNames<6> kSampleNames{
    {{"imText1"}, {"ImNumber1"}, {"ImText5", true}, {"imDate1"}, {"CSComboBox1"}, {"Missing"}}};
ControlArrayName ControlArray_Name(Sample a)
{
    return kSampleNames[size_t(a)];
}

class SampleScreen : public Screen
{
public:
    SampleScreen() : Screen(QStringLiteral("SampleForm"))
    {
        auto* layout = new QVBoxLayout(this);
        // The layout gives each widget the screen as its parent, so the screen owns them and the
        // raw pointers below need no delete.
        const auto add = [layout](QWidget* w, const QString& name) {
            w->setObjectName(name);
            layout->addWidget(w);
            return w;
        };
        for (int i = 0; i < 2; ++i)
            text[i] = static_cast<QLineEdit*>(add(new QLineEdit, QStringLiteral("imText1_%1").arg(i)));
        // Both boxes share one object name and differ only in the property, 3 and 4. Index 4
        // therefore means number[1], which a lookup by position would not find.
        for (int i = 0; i < 2; ++i) {
            number[i] = static_cast<QLineEdit*>(add(new QLineEdit, QStringLiteral("ImNumber1")));
            number[i]->setProperty("index", 3 + i);
        }
        single = static_cast<QLineEdit*>(add(new QLineEdit, QStringLiteral("ImText5")));
        date = static_cast<ImDate*>(add(new ImDate, QStringLiteral("imDate1_2")));
        list = static_cast<CSComboBox*>(add(new CSComboBox, QStringLiteral("CSComboBox1_0")));
        list->addItems({QStringLiteral("一"), QStringLiteral("二")});
    }
    std::array<QLineEdit*, 2> text{};
    std::array<QLineEdit*, 2> number{};
    QLineEdit* single = nullptr;
    ImDate* date = nullptr;
    CSComboBox* list = nullptr;
};

class ScreenRequestApply : public ::testing::Test
{
protected:
    void SetUp() override
    {
        screen.show();
        screen.activateWindow();
        // Activation comes later than the call that asks for it; until then setFocus only
        // remembers the widget and no focus event reaches it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    }
    static Control<Sample> at(Sample a, int index = 0) { return {a, index}; }
    ScriptedPrompter prompter;
    SampleScreen screen;
    ScreenRequest<Sample> request;
};

TEST_F(ScreenRequestApply, TheNamedControlTakesTheFocusAndTheRequestIsCleared)
{
    const struct {
        const char* what;
        Control<Sample> control;
        QLineEdit* expected;
    } cases[] = {
        {"index after an underscore", at(Sample::imText1, 1), screen.text[1]},
        {"index in the property", at(Sample::ImNumber1, 4), screen.number[1]},
        {"a single control", at(Sample::ImText5), screen.single},
    };
    for (const auto& c : cases) {
        // Every round starts from a box that no case expects, so a request that moved nothing
        // cannot pass on the focus left by the round before.
        screen.text[0]->setFocus();
        request.focus = c.control;
        EXPECT_TRUE(screen.applyRequest(request)) << c.what;
        EXPECT_EQ(screen.focusWidget(), c.expected) << c.what;
        EXPECT_FALSE(request.focus) << c.what;
    }
    EXPECT_EQ(prompter.beeps, 0);
}

TEST_F(ScreenRequestApply, AControlTheScreenLacksTakesNoFocusAndTheBeepSounds)
{
    screen.text[0]->setFocus();
    request.focus = at(Sample::Missing, 0);
    request.beep = true;
    EXPECT_FALSE(screen.applyRequest(request));
    EXPECT_EQ(screen.focusWidget(), screen.text[0]);
    EXPECT_EQ(prompter.beeps, 1);
    EXPECT_FALSE(request.beep);
    // The name exists here, but only with indexes 0 and 1, so index 7 fails like a missing name.
    request.focus = at(Sample::imText1, 7);
    EXPECT_FALSE(screen.applyRequest(request)) << "no such index";
}

TEST_F(ScreenRequestApply, KeystrokesGoToTheControlThatTookTheFocus)
{
    request.focus = at(Sample::imText1, 0);
    // Typing leaves the cursor at 4, Home brings it to 0 and two Rights to 2.
    request.keys =
        Keys_Typed(QStringLiteral("12ab")) + Keys_Repeat(KeyStep::Home) + Keys_Repeat(KeyStep::Right, 2);
    screen.applyRequest(request);
    EXPECT_EQ(screen.text[0]->text(), QStringLiteral("12ab"));
    EXPECT_EQ(screen.text[0]->cursorPosition(), 2);
    EXPECT_TRUE(request.keys.empty());

    // No focus is asked for this time: the earlier one was cleared, so Tab goes to text[0], which
    // still has it.
    request.keys = Keys_Repeat(KeyStep::Tab);
    screen.applyRequest(request);
    EXPECT_EQ(screen.focusWidget(), screen.text[1]) << "Tab moves on";
}

TEST_F(ScreenRequestApply, TheDateTakesAPreTypedMonthAndDayBehindItsEra)
{
    request.focus = at(Sample::imDate1, 2);
    // The three Rights must come before the digits, so that 0401 fills month and day and the year
    // stays blank. Do not count a Right here as one character: Home and two Rights end at position
    // 1.
    request.keys = Keys_Repeat(KeyStep::Right, 3) + Keys_Typed(QStringLiteral("0401")) +
                   Keys_Repeat(KeyStep::Home) + Keys_Repeat(KeyStep::Right, 2);
    screen.applyRequest(request);
    EXPECT_EQ(screen.focusWidget(), screen.date);
    EXPECT_EQ(screen.date->text(), QStringLiteral("R.04.01"));
    EXPECT_EQ(screen.date->cursorPosition(), 1);
}

TEST_F(ScreenRequestApply, TheListDropsDownOnceTheFocusChangeIsDone)
{
    request.focus = at(Sample::CSComboBox1, 0);
    request.dropDown = at(Sample::CSComboBox1, 0);
    screen.applyRequest(request);
    EXPECT_FALSE(screen.list->view()->isVisible()) << "not before the queued drop";
    // The drop waits in the event queue, so events must run before the list shows. The limit of
    // five rounds makes a list that stays closed a failed check instead of an endless loop.
    for (int i = 0; i < 5 && !screen.list->view()->isVisible(); ++i)
        QApplication::processEvents();
    EXPECT_TRUE(screen.list->view()->isVisible());
    EXPECT_FALSE(request.dropDown);
    screen.list->hidePopup();
}

} // namespace
} // namespace lm::test
