#include "controls/value_follow.h"

#include "controls/CSComboBox.h"
#include "controls/ImDate.h"
#include "controls/ImNumber.h"
#include "controls/ImText.h"
#include "controls/LvChoice.h"
#include "controls/OffsetAdjuster.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace lm
{

namespace
{

// Calls its function when the watched control's enabled or shown state changes; lives as long as the
// context it is made under.
class StateWatch : public QObject
{
public:
    StateWatch(QObject* context, QWidget* control, QList<QEvent::Type> types, std::function<void()> then)
        : QObject(context), types_(std::move(types)), then_(std::move(then))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (types_.contains(event->type()))
            then_();
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QEvent::Type> types_;
    std::function<void()> then_;
};

} // namespace

void Control_OnEnabled(QObject* context, QWidget* control, std::function<void()> then)
{
    if (control)
        new StateWatch(context, control, {QEvent::EnabledChange}, std::move(then));
}

void Control_OnShown(QObject* context, QWidget* control, std::function<void()> then)
{
    if (control)
        new StateWatch(context, control, {QEvent::ShowToParent, QEvent::HideToParent}, std::move(then));
}

void Enabled_Follow(QObject* context, QWidget* control, bool& value)
{
    Control_OnEnabled(context, control, [control, &value] { value = control->isEnabled(); });
}

void Control_OnChange(QObject* context, QLineEdit* box, std::function<void()> then)
{
    QObject::connect(box, &QLineEdit::textChanged, context, [then = std::move(then)] { then(); });
}

void Control_OnChange(QObject* context, ImText* box, std::function<void()> then)
{
    QObject::connect(box, &ImText::Changing, context, [then = std::move(then)] { then(); });
}

void Control_OnChange(QObject* context, QPlainTextEdit* box, std::function<void()> then)
{
    QObject::connect(box, &QPlainTextEdit::textChanged, context, [then = std::move(then)] { then(); });
}

void Control_OnChange(QObject* context, ImNumber* box, std::function<void()> then)
{
    QObject::connect(box, &ImNumber::Changing, context, [then = std::move(then)] { then(); });
}

void Control_OnChange(QObject* context, ImDate* box, std::function<void()> then)
{
    QObject::connect(box, &ImDate::Changing, context, [then = std::move(then)] { then(); });
}

void Control_OnChange(QObject* context, QAbstractButton* box, std::function<void()> then)
{
    QObject::connect(box, &QAbstractButton::toggled, context, [then = std::move(then)] { then(); });
}

void Control_OnChange(QObject* context, QComboBox* box, std::function<void()> then)
{
    // A choice moves the position; typing into an editable list changes its text only.
    QObject::connect(box, &QComboBox::currentIndexChanged, context, [then] { then(); });
    QObject::connect(box, &QComboBox::editTextChanged, context, [then] { then(); });
}

void Control_OnChange(QObject* context, CSComboBox* box, std::function<void()> then)
{
    // Two entries may show the same text under different codes: the position counts as well as the text.
    QObject::connect(box, &QComboBox::currentIndexChanged, context, [then] { then(); });
    QObject::connect(box, &CSComboBox::Changing, context, [then] { then(); });
}

void Control_OnChange(QObject* context, LvChoice* box, std::function<void()> then)
{
    QObject::connect(box, &LvChoice::Changing, context, [then = std::move(then)] { then(); });
}

void Control_OnChange(QObject* context, OffsetAdjuster* box, std::function<void()> then)
{
    QObject::connect(box, &OffsetAdjuster::Changing, context, [then = std::move(then)] { then(); });
}

void Value_Follow(QObject* context, QLineEdit* box, QString& value)
{
    Value_Follow(context, box, value, [](const QLineEdit& b) { return b.text(); });
}

void Value_Follow(QObject* context, ImText* box, QString& value)
{
    Value_Follow(context, box, value, [](const ImText& b) { return b.Text(); });
}

void Value_Follow(QObject* context, QPlainTextEdit* box, QString& value)
{
    Value_Follow(context, box, value, [](const QPlainTextEdit& b) {
        return b.toPlainText().replace(u'\n', QStringLiteral("\r\n"));
    });
}

void Value_Follow(QObject* context, LvChoice* box, QString& value)
{
    Value_Follow(context, box, value, [](const LvChoice& b) { return b.Value(); });
}

void Value_Follow(QObject* context, OffsetAdjuster* box, double& value)
{
    Value_Follow(context, box, value, [](const OffsetAdjuster& b) { return b.value(); });
}

void Value_Follow(QObject* context, QAbstractButton* box, bool& value)
{
    Value_Follow(context, box, value, [](const QAbstractButton& b) { return b.isChecked(); });
}

void Value_Follow(QObject* context, QAbstractButton* box, int& value)
{
    Value_Follow(context, box, value, [](const QAbstractButton& b) { return b.isChecked() ? 1 : 0; });
}

QString Value_Trimmed(const QLineEdit& box)
{
    return box.text().trimmed();
}

QString Value_Code(const CSComboBox& box)
{
    return box.codeValue();
}

std::optional<int> Value_Whole(const ImNumber& box)
{
    const QVariant v = box.Value();
    return v.isNull() ? std::nullopt : std::optional<int>(int(v.toDouble()));
}

double Value_Number(const ImNumber& box)
{
    return box.Value().toDouble();
}

void Options_Follow(QObject* context, const std::vector<QAbstractButton*>& options,
                    std::function<void(int position)> answer)
{
    // The answer is worked out from the whole group on each change, so a button unchecked before or after
    // another is checked gives the same answer.
    const auto chosen = [options, answer = std::move(answer)] {
        for (size_t k = 0; k < options.size(); ++k)
            if (options[k] && options[k]->isChecked()) {
                answer(int(k));
                return;
            }
        answer(-1);
    };
    for (QAbstractButton* b : options)
        if (b)
            QObject::connect(b, &QAbstractButton::toggled, context, chosen);
}

void Options_Follow(QObject* context, const std::vector<QAbstractButton*>& options, int& answer)
{
    Options_Follow(context, options, [&answer](int position) { answer = position; });
}

} // namespace lm
