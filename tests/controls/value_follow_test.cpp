// A screen's state following its controls: each kind of control hands its value in before a rule
// connected to the same change runs (wherever that rule was connected), a reader that answers none keeps
// the state, and what the program sets on a control (enabled with its frame, shown) is handed back as it
// is set.

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/value_follow.h"
#include "support/test_env.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <vector>

namespace lm
{
namespace
{

class ValueFollowTest : public test::TestEnv
{
protected:
    QGroupBox frame;
};

// One control of each kind the screens follow, with the rule connected to its change before the follower
// and the program's change that the rule must see in the state.
struct RuleCase {
    const char* name;
    // Builds the control in `parent`, follows it into `state` (after connecting `rule` to its change) and
    // changes it; answers the text the state must hold.
    std::function<QString(QWidget* parent, QString& state, const std::function<void()>& rule)> run;
};

const std::vector<RuleCase>& ruleCases()
{
    static const std::vector<RuleCase> cases = {
        {"number box",
         [](QWidget* parent, QString& state, const std::function<void()>& rule) {
             auto* box = new ImNumber(parent);
             QObject::connect(box, &ImNumber::Change, parent, rule);
             Value_Follow(parent, box, state, [](const ImNumber& b) { return b.Value().toString(); });
             box->setValue(42);
             return QStringLiteral("42");
         }},
        {"choice",
         [](QWidget* parent, QString& state, const std::function<void()>& rule) {
             auto* box = new LvChoice(parent);
             box->setContents(QStringLiteral("1;一\n2;二"));
             QObject::connect(box, &LvChoice::Change, parent, rule);
             Value_Follow(parent, box, state);
             box->setValue(QStringLiteral("2"));
             return QStringLiteral("2");
         }},
        {"text box",
         [](QWidget* parent, QString& state, const std::function<void()>& rule) {
             auto* box = new ImText(parent);
             QObject::connect(box, &ImText::Change, parent, rule);
             Value_Follow(parent, box, state);
             box->setText(QStringLiteral("入力"));
             return QStringLiteral("入力");
         }},
        {"code list",
         [](QWidget* parent, QString& state, const std::function<void()>& rule) {
             auto* box = new CSComboBox(parent);
             box->setColumnWidths({0, 10});
             box->addEntries({QStringLiteral("1;一"), QStringLiteral("2;二")});
             QObject::connect(box, &CSComboBox::Change, parent, rule);
             Value_Follow(parent, box, state, Value_Code);
             box->setCodeValue(QStringLiteral("2"));
             return QStringLiteral("2");
         }},
        {"date box",
         [](QWidget* parent, QString& state, const std::function<void()>& rule) {
             auto* box = new ImDate(parent);
             QObject::connect(box, &ImDate::Change, parent, rule);
             Value_Follow(parent, box, state, [](const ImDate& b) { return b.date().toString(Qt::ISODate); });
             box->setValue(QDate(2026, 12, 30));
             return QStringLiteral("2026-12-30");
         }},
    };
    return cases;
}

TEST_F(ValueFollowTest, ARuleConnectedToTheChangeFirstReadsTheStateWithTheNewValue)
{
    for (const RuleCase& c : ruleCases()) {
        SCOPED_TRACE(c.name);
        QWidget parent;
        QString state, seenByRule;
        const QString expected = c.run(&parent, state, [&] { seenByRule = state; });
        EXPECT_EQ(state, expected);
        EXPECT_EQ(seenByRule, expected);
    }
}

// Two entries that show the same text are told apart by their code: the list's position counts as well as
// its text.
TEST_F(ValueFollowTest, EntriesOfOneTextAreFollowedByTheirCode)
{
    auto* box = new CSComboBox(&frame);
    box->setColumnWidths({0, 10});
    box->addEntries({QStringLiteral("1;同じ"), QStringLiteral("2;同じ")});
    QString code;
    Value_Follow(&frame, box, code, Value_Code);
    box->setCodeValue(QStringLiteral("2"));
    EXPECT_EQ(code, QStringLiteral("2"));
    box->setCodeValue(QStringLiteral("1"));
    EXPECT_EQ(code, QStringLiteral("1"));
}

TEST_F(ValueFollowTest, AReaderThatAnswersNoneKeepsTheStateAndAnOptionalStateTakesNone)
{
    auto* box = new ImNumber(&frame);
    int whole = 7;
    std::optional<double> value = 7.0;
    Value_Follow(&frame, box, whole, Value_Whole);
    Value_Follow(&frame, box, value, [](const ImNumber& b) {
        return b.Value().isNull() ? std::nullopt : std::optional<double>(b.Value().toDouble());
    });
    box->setValue(12.0);
    EXPECT_EQ(whole, 12);
    EXPECT_EQ(value, 12.0);
    box->setValue(QVariant());
    EXPECT_EQ(whole, 12) << "an empty box keeps the whole number";
    EXPECT_EQ(value, std::nullopt) << "an optional takes the empty box as none";
}

TEST_F(ValueFollowTest, EnabledFollowsTheControlAndTheFrameAroundItAndShownFollowsItsOwnHiding)
{
    auto* inner = new QGroupBox(&frame);
    auto* box = new ImNumber(inner);
    bool enabled = true;
    int shownChanges = 0;
    Enabled_Follow(&frame, box, enabled);
    Control_OnShown(&frame, box, [&] { ++shownChanges; });
    inner->setEnabled(false);
    EXPECT_FALSE(enabled) << "closed with its frame";
    inner->setEnabled(true);
    EXPECT_TRUE(enabled);
    box->setEnabled(false);
    EXPECT_FALSE(enabled);
    box->hide();
    box->show();
    EXPECT_EQ(shownChanges, 2);
}

TEST_F(ValueFollowTest, OptionsAnswerTheirPositionOrNoneAndANullPlaceKeepsTheOthersPositions)
{
    auto* l = new QVBoxLayout(&frame);
    std::vector<QAbstractButton*> options{nullptr};
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(&frame);
        l->addWidget(o);
        options.push_back(o);
    }
    int answer = 9;
    Options_Follow(&frame, options, answer);
    options[2]->setChecked(true);
    EXPECT_EQ(answer, 2);
    options[1]->setChecked(true);
    EXPECT_EQ(answer, 1);
    options[1]->setAutoExclusive(false);
    options[1]->setChecked(false);
    EXPECT_EQ(answer, -1);
}

} // namespace
} // namespace lm
