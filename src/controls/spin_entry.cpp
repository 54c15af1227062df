#include "controls/spin_entry.h"

#include "controls/refusal_note.h"
#include "platform/vb/vb.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace lm
{

namespace
{

// What the box takes, in its own words: its range with the decimals it shows.
QString spinRefusal(const QAbstractSpinBox* box)
{
    if (const auto* d = qobject_cast<const QDoubleSpinBox*>(box))
        return Entry_NumberRefusal(d->minimum(), d->maximum(), d->decimals());
    if (const auto* i = qobject_cast<const QSpinBox*>(box))
        return Entry_NumberRefusal(i->minimum(), i->maximum(), 0);
    return {};
}

// The keys and pastes that reach the box, judged as the box's own validation would judge the text they
// make, before the box drops them.
class SpinRefusals : public QObject
{
public:
    explicit SpinRefusals(QAbstractSpinBox* box) : QObject(box), box_(box)
    {
        box->installEventFilter(this);
        if (QLineEdit* e = edit())
            connect(e, &QLineEdit::textChanged, this, [this] { RefusalNote_Hide(box_); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_)
            return false;
        if (event->type() == QEvent::FocusOut) {
            RefusalNote_Hide(box_);
            return false;
        }
        if (event->type() != QEvent::KeyPress || box_->isReadOnly())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        QString put;
        if (key->matches(QKeySequence::Paste))
            put = QApplication::clipboard()->text();
        else if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                 !key->text().isEmpty() && key->text()[0].isPrint())
            put = key->text();
        // Full-width digits, signs and points are the same number: taken narrowed.
        const QString narrow = vb::StrConv(put, vb::vbNarrow);
        QLineEdit* e = edit();
        if (e && !put.isEmpty() && narrow != put && takes(narrow)) {
            RefusalNote_Hide(box_);
            e->insert(narrow);
            return true;
        }
        if (put.isEmpty() || takes(put))
            return false;
        Entry_SayRefused(box_, spinRefusal(box_));
        return true;
    }

private:
    QLineEdit* edit() const { return box_->findChild<QLineEdit*>(); }
    // Whether the text `put` makes in place of the selection (or at the caret) may still become a value.
    bool takes(const QString& put) const
    {
        const QLineEdit* e = edit();
        if (!e)
            return true;
        int caret = 0;
        QString text = Entry_TextWithPut(e, put, caret);
        // A box that holds no value below nought takes no minus: the box's own check lets a minus stand while
        // the clerk types (its least value is nought too) and the value then ends as nought or turned round.
        if (minimum() >= 0 && text.contains(QLatin1Char('-')))
            return false;
        return box_->validate(text, caret) != QValidator::Invalid;
    }
    double minimum() const
    {
        if (const auto* d = qobject_cast<const QDoubleSpinBox*>(box_))
            return d->minimum();
        if (const auto* i = qobject_cast<const QSpinBox*>(box_))
            return i->minimum();
        return -1;
    }

    QAbstractSpinBox* box_;
};

} // namespace

void SpinEntry_SayRefusals(QAbstractSpinBox* box)
{
    new SpinRefusals(box);
}

} // namespace lm
