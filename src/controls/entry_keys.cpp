#include "controls/entry_keys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace lm
{

namespace
{
constexpr char kMovesOn[] = "enterMovesOn";
constexpr char kComboWatched[] = "comboListMovesOn";

// What a field holds, to tell whether the screen put something else in it after the entry.
QString heldText(const QWidget* field)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        return line->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    return {};
}

// A box standing in a grid's cell: the grid's own keys move between its cells.
bool inGrid(const QWidget* box)
{
    for (const QWidget* w = box->parentWidget(); w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

bool holdsFocus(QWidget* field)
{
    const QWidget* f = field->window()->focusWidget();
    return f && (f == field || f->focusProxy() == field || field->focusProxy() == f);
}

// Tells a combo box's entry taken in its drop-down from one changed on the closed box: the drop-down's
// window was shown since the last entry. Qt hides the drop-down and then reports the entry activated.
class ComboListWatch : public QObject
{
public:
    explicit ComboListWatch(QComboBox* box) : QObject(box), box_(box)
    {
        box->view()->window()->installEventFilter(this);
        connect(box, &QComboBox::activated, this, [this] {
            if (dropped_)
                ListEntry_MoveOn(box_);
            dropped_ = false;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            dropped_ = true;
        else if (event->type() == QEvent::Hide)
            // Closed without an entry (Escape, a click outside): forgotten once the close is handled.
            QMetaObject::invokeMethod(
                this, [this] { dropped_ = false; }, Qt::QueuedConnection);
        return false;
    }

private:
    QComboBox* box_;
    bool dropped_ = false;
};

} // namespace

void EnterKey_SetMovesOn(QWidget* control, bool on)
{
    control->setProperty(kMovesOn, on);
}

bool EnterKey_MovesOn(const QWidget* control)
{
    return control->property(kMovesOn).toBool();
}

bool EnterKey_MovesOnNow(QWidget* control, QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The window's own focus widget, not hasFocus(): after a dialog that an Enter rule showed, the window
    // may not be active again yet, and the control still is where the focus comes back to.
    if (!enter || !EnterKey_MovesOn(control) || control->window()->focusWidget() != control)
        return false;
    event->accept();
    return true;
}

void Focus_MoveOn(QWidget* from)
{
    if (!from)
        return;
    // As the clerk's Tab: the screen's own Tab sequence and the rules of leaving the field apply.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(from, &release);
}

void ListEntry_MoveOn(QWidget* field)
{
    if (!field)
        return;
    QMetaObject::invokeMethod(
        field,
        [box = QPointer<QWidget>(field), entry = heldText(field)] {
            if (box && heldText(box) == entry && holdsFocus(box))
                Focus_MoveOn(box);
        },
        Qt::QueuedConnection);
}

void ComboLists_MoveOn(QWidget* root)
{
    if (!root)
        return;
    for (QComboBox* box : root->findChildren<QComboBox*>()) {
        if (box->property(kComboWatched).toBool() || inGrid(box))
            continue;
        box->setProperty(kComboWatched, true);
        new ComboListWatch(box);
    }
}

} // namespace lm
