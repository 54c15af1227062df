#include "controls/wheel_guard.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QWheelEvent>

namespace lm
{

namespace
{

// The list or spin box an event's receiver belongs to (the line edit of a spin box or of an editable list
// counts as the box), or null.
QWidget* ChoiceBox_Of(QObject* receiver)
{
    auto* w = qobject_cast<QWidget*>(receiver);
    if (!w)
        return nullptr;
    if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
        return w;
    if (auto* parent = w->parentWidget();
        parent && (qobject_cast<QComboBox*>(parent) || qobject_cast<QAbstractSpinBox*>(parent)) &&
        !w->isWindow())
        return parent;
    return nullptr;
}

// Offers the wheel to the widgets around the box, nearest first, until one takes it (the page's scroll
// area scrolls). The box's own event is then taken, so the toolkit offers it no further.
void Wheel_HandOn(QWidget* box, QWidget* receiver, QWheelEvent& e)
{
    for (QWidget* around = box->parentWidget(); around; around = around->parentWidget()) {
        QWheelEvent moved(receiver->mapTo(around, e.position()), e.globalPosition(), e.pixelDelta(),
                          e.angleDelta(), e.buttons(), e.modifiers(), e.phase(), e.inverted(), e.source());
        moved.ignore();
        QCoreApplication::sendEvent(around, &moved);
        if (moved.isAccepted() || around->isWindow())
            break;
    }
    e.accept();
}

bool WheelGuard_Filter(QObject* receiver, QEvent* event)
{
    QWidget* box = ChoiceBox_Of(receiver);
    if (!box)
        return false;
    if (event->type() == QEvent::Polish) {
        // The toolkit gives these boxes the focus on a wheel turn; the clerk gives it by click or tab.
        if (box == receiver && box->focusPolicy() == Qt::WheelFocus)
            box->setFocusPolicy(Qt::StrongFocus);
        return false;
    }
    if (event->type() != QEvent::Wheel || box->hasFocus())
        return false;
    Wheel_HandOn(box, static_cast<QWidget*>(receiver), *static_cast<QWheelEvent*>(event));
    return true;
}

class WheelGuard final : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        return WheelGuard_Filter(receiver, event) || QObject::eventFilter(receiver, event);
    }
};

} // namespace

void WheelGuard_Install(QApplication& app)
{
    app.installEventFilter(new WheelGuard(&app));
}

} // namespace lm
