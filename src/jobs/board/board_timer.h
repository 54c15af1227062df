#pragma once
// The board's two timers. While one timer's tick runs, the other is held off so that no tick of it comes
// in between; released, it goes on with the time it had left. Started again from nothing instead, the
// ten-second timer would be put a whole interval away by every tick of the three-second line watch and
// never come.

#include <QTimer>
#include <algorithm>

namespace lm::jobs
{

class BoardTimer : public QTimer
{
public:
    BoardTimer()
    {
        // The first tick after a release came after the time left; the ticks after it keep the interval.
        connect(this, &QTimer::timeout, this, [this] { restoreInterval(); });
    }
    // Starts the timer with its full interval.
    void start()
    {
        restoreInterval();
        QTimer::start();
    }
    // Switches the timer off and remembers whether it ran and how much of its interval was left.
    void hold()
    {
        heldOn_ = isActive();
        heldLeft_ = heldOn_ ? std::max(0, remainingTime()) : 0;
        stop();
    }
    // Gives the timer back the state it had at `hold`: when it ran, its next tick comes after the time
    // that was left then.
    void release()
    {
        if (!heldOn_) {
            stop();
            return;
        }
        if (!shortened_)
            interval_ = interval();
        shortened_ = true;
        QTimer::start(heldLeft_);
    }

private:
    void restoreInterval()
    {
        if (!shortened_)
            return;
        shortened_ = false;
        setInterval(interval_);
    }

    bool heldOn_ = false;
    int heldLeft_ = 0;
    bool shortened_ = false;
    int interval_ = 0;
};

} // namespace lm::jobs
