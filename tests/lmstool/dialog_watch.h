#pragma once
// Drives a modal dialog of the code under test: while the watch lives it looks every 20 ms for a visible
// top-level dialog of type D and runs the test's step on each new one once (the step closes it or not).

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

namespace lm::test
{

template <typename D> class DialogWatch
{
public:
    explicit DialogWatch(std::function<void(D*)> step) : step_(std::move(step))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(20);
    }
    int shown = 0; // dialogs the step ran on

private:
    void poll()
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<D*>(w);
            if (!d || !d->isVisible() || d == handled_.data())
                continue;
            handled_ = d;
            ++shown;
            step_(d);
            return;
        }
    }
    std::function<void(D*)> step_;
    QPointer<D> handled_;
    QTimer timer_;
};

} // namespace lm::test
