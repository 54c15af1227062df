#include "controls/focus_return.h"

#include "base/focus_passing.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMdiSubWindow>
#include <QPointer>

namespace lm
{
namespace
{

// Whether the widget now holding the focus is the window frame the field stands in (a click on the screen's
// background gives it the focus; it hands it back to the field it last had).
bool isOwnFrame(const QWidget* now, const QWidget* field)
{
    const auto* frame = qobject_cast<const QMdiSubWindow*>(now);
    return frame && field && frame->isAncestorOf(field);
}

// The field the focus was taken from, until it comes back there or goes on to another control of the same
// window (only one field holds the focus at a time: one is all there is to keep).
QPointer<const QWidget>& taken()
{
    static QPointer<const QWidget> field;
    static const bool watching = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
            const QWidget* f = field.data();
            if (f && now && now != f && now->window() == f->window() && !isOwnFrame(now, f))
                field = nullptr;
        });
        return true;
    }();
    (void)watching;
    return field;
}

// The watch of one box, a child of the box: gone when it has answered or the box goes.
class LeavingWatch : public QObject
{
public:
    LeavingWatch(QWidget* box, std::function<void()> left) : QObject(box), box_(box), left_(std::move(left))
    {
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            // The box's own window frame hands the focus straight back to it.
            if (!now || now->window()->windowType() == Qt::Popup || now->window() != box_->window() ||
                isOwnFrame(now, box_))
                return;
            const bool back = now == box_;
            disconnect(qApp, nullptr, this, nullptr);
            deleteLater();
            if (!back)
                left_();
        });
    }

private:
    QWidget* box_;
    std::function<void()> left_;
};

// Stands first among the box's watchers: put back in front each time the box is entered, after any a screen
// installed since (the last installed is asked first).
class TakeFirst : public QObject
{
public:
    TakeFirst(QWidget* box, std::function<void()> take) : QObject(box), take_(std::move(take))
    {
        box->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            watched->installEventFilter(this);
        else if (event->type() == QEvent::FocusOut &&
                 !Focus_Passing(static_cast<const QFocusEvent*>(event)->reason()))
            take_();
        return false;
    }

private:
    std::function<void()> take_;
};

} // namespace

void Focus_TakeFirstOnLeaving(QWidget* box, std::function<void()> take)
{
    new TakeFirst(box, std::move(take));
}

void Focus_WatchLeavingWhilePassing(QWidget* box, std::function<void()> left)
{
    for (QObject* child : box->children())
        if (auto* before = dynamic_cast<LeavingWatch*>(child)) {
            QObject::disconnect(qApp, nullptr, before, nullptr);
            before->deleteLater();
        }
    new LeavingWatch(box, std::move(left));
}

bool Focus_InNotHeld(const QObject* control, const QEvent* event)
{
    const auto* w = qobject_cast<const QWidget*>(control);
    return w && event->type() == QEvent::FocusIn && !w->hasFocus();
}

bool Focus_Passes(const QObject* field, const QEvent* event)
{
    const auto* w = qobject_cast<const QWidget*>(field);
    if (!w)
        return false;
    if (event->type() == QEvent::FocusOut) {
        const bool passes = Focus_Passing(static_cast<const QFocusEvent*>(event)->reason()) ||
                            isOwnFrame(QApplication::focusWidget(), w);
        taken() = passes ? w : nullptr;
        return passes;
    }
    if (event->type() != QEvent::FocusIn)
        return false;
    const bool back = taken() == w;
    taken() = nullptr;
    return back;
}

} // namespace lm
