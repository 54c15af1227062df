#include "controls/value_entry.h"

#include "controls/ImText.h"
#include "controls/cp932_entry.h"
#include "controls/refusal_note.h"
#include "platform/codepage/codepage.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <QValidator>

namespace lm
{
namespace
{

class ValueValidator : public QValidator
{
public:
    ValueValidator(QLineEdit* box, ValueKind kind) : QValidator(box), box_(box), kind_(kind)
    {
        box->installEventFilter(this);
    }
    // A key, an input method's text or a drop reaching the box is the clerk's edit, focused or not.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (watched == box_ && t == QEvent::FocusOut)
            RefusalNote_Hide(box_);
        if (watched == box_ && !userEvent_ &&
            (t == QEvent::KeyPress || t == QEvent::InputMethod || t == QEvent::Drop)) {
            userEvent_ = true;
            QTimer::singleShot(0, this, [this] { userEvent_ = false; });
        }
        return false;
    }
    State validate(QString& input, int& pos) const override
    {
        // The program's own text (a record shown while the box is not being edited) stands as it is.
        if (!box_->hasFocus() && !userEvent_)
            return Acceptable;
        const std::optional<QString> typed = ValueRule_Typed(kind_, cp932::heldForm(input));
        if (!typed || !Cp932_Holds(*typed)) {
            Entry_SayRefused(box_, ValueRule_Refusal(kind_));
            return Invalid;
        }
        RefusalNote_Hide(box_);
        if (*typed != input) {
            pos = qMin(pos, int(typed->size()));
            input = *typed;
        }
        return Acceptable;
    }

private:
    QLineEdit* box_;
    ValueKind kind_;
    bool userEvent_ = false;
};

} // namespace

void ValueEntry_Guard(QLineEdit* box, ValueKind kind)
{
    if (auto* text = qobject_cast<ImText*>(box)) {
        text->setConform([kind](const QString& typed) { return ValueRule_Typed(kind, typed); });
        text->setRefusalText(ValueRule_Refusal(kind));
        return;
    }
    box->setValidator(new ValueValidator(box, kind));
}

} // namespace lm
