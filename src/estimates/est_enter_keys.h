#pragma once
// Enter in the entry fields of the estimate screens: each watched field runs its own action (move the
// focus, calculate) once the field has taken its typed value.

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>
#include <vector>

namespace lm::estimates
{

// Calls `action` on Enter in any of the watched controls, after the control has taken its typed value.
class EnterKeys : public QObject
{
public:
    using QObject::QObject;
    void watch(QWidget* w, std::function<void()> action)
    {
        actions_.push_back({w, std::move(action)});
        w->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        for (auto& [w, action] : actions_)
            if (w == watched) {
                w->clearFocus(); // a number box takes its typed text as it loses the focus
                QTimer::singleShot(0, this, action);
                return true;
            }
        return false;
    }

private:
    std::vector<std::pair<QWidget*, std::function<void()>>> actions_;
};

} // namespace lm::estimates
