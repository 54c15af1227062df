#pragma once
// A rule run on entering a control that hands the focus on at once: a filter installed after a screen's
// own runs before it, so the control's focus-out comes before the screen sees its focus-in.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace lm::test
{

class HandOnEntering : public QObject
{
public:
    explicit HandOnEntering(QWidget* next) : next_(next) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched != next_)
            next_->setFocus(Qt::OtherFocusReason);
        return false;
    }

private:
    QWidget* next_;
};

} // namespace lm::test
