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

// Watches one guarded box for what the clerk leaves in it: a text edited by the clerk (a program's text
// clears the mark) that is no whole value of the kind is said under the box once the box is left (after
// the box's own leaving, which hides its notes).
class WholeWatch : public QObject
{
public:
    WholeWatch(QLineEdit* box, ValueKind kind, const QString& name)
        : QObject(box), box_(box), kind_(kind), name_(name)
    {
        // The clerk's edit signals textEdited beside textChanged, the program's textChanged alone: a text
        // other than the last the clerk gave is the program's.
        connect(box, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (t != editedText_)
                edited_ = false;
        });
        connect(box, &QLineEdit::textEdited, this, [this](const QString& t) {
            edited_ = true;
            editedText_ = t;
        });
        box->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusOut)
            QTimer::singleShot(0, this, [this] {
                if (!box_->hasFocus() && !whole())
                    Entry_SayRefused(box_, ValueRule_Refusal(kind_));
            });
        return false;
    }
    bool whole() const { return !edited_ || ValueRule_Whole(kind_, box_->text()); }
    QLineEdit* box() const { return box_; }
    QString refusal() const
    {
        return name_.isEmpty() ? ValueRule_Refusal(kind_)
                               : name_ + QStringLiteral(": ") + ValueRule_Refusal(kind_);
    }

private:
    QLineEdit* box_;
    ValueKind kind_;
    QString name_;
    bool edited_ = false;
    QString editedText_;
};

} // namespace

void ValueEntry_Guard(QLineEdit* box, ValueKind kind, const QString& name)
{
    new WholeWatch(box, kind, name);
    if (auto* text = qobject_cast<ImText*>(box)) {
        text->setConform([kind](const QString& typed) { return ValueRule_Typed(kind, typed); });
        text->setRefusalText(ValueRule_Refusal(kind));
        return;
    }
    box->setValidator(new ValueValidator(box, kind));
}

QLineEdit* ValueEntry_RefuseUnwhole(QWidget* within)
{
    // In the order the screen made its boxes.
    for (QLineEdit* box : within->findChildren<QLineEdit*>()) {
        for (QObject* child : box->children()) {
            // The watch has no meta-object of its own: a cast by the type itself.
            auto* watch = dynamic_cast<WholeWatch*>(child);
            if (!watch || watch->whole())
                continue;
            box->setFocus(Qt::OtherFocusReason);
            Entry_SayRefused(box, watch->refusal());
            return box;
        }
    }
    return nullptr;
}

} // namespace lm
