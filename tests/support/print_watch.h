#pragma once
// A check's watch on what the print routines do on the device it prints to (printer::PrintWatch): set on
// the device while it lives, beside the watch the device had before, which it hands every call on to and
// gives back to the device when it goes. Watches on one device end in the order opposite to their start.

#include "platform/printer/print_device.h"

#include <functional>
#include <utility>

namespace lm::test
{

class DeviceWatch
{
public:
    DeviceWatch(printer::PrintDevice& device, printer::PrintWatch watch)
        : device_(device), outer_(device.watch())
    {
        watch_.asked = chained(std::move(watch.asked), outer_ ? &outer_->asked : nullptr);
        watch_.lookedUp = chained(std::move(watch.lookedUp), outer_ ? &outer_->lookedUp : nullptr);
        watch_.drawn = chained(std::move(watch.drawn), outer_ ? &outer_->drawn : nullptr);
        device_.setWatch(&watch_);
    }
    ~DeviceWatch() { device_.setWatch(outer_); }
    DeviceWatch(const DeviceWatch&) = delete;
    DeviceWatch& operator=(const DeviceWatch&) = delete;

private:
    // This watch's call, then the one of the watch before it (which outlives this one).
    template <typename... Args>
    static std::function<void(Args...)> chained(std::function<void(Args...)> own,
                                                const std::function<void(Args...)>* outer)
    {
        if (!outer || !*outer)
            return own;
        if (!own)
            return [outer](Args... args) { (*outer)(args...); };
        return [own = std::move(own), outer](Args... args) {
            own(args...);
            (*outer)(args...);
        };
    }

    printer::PrintDevice& device_;
    const printer::PrintWatch* outer_;
    printer::PrintWatch watch_;
};

// A watch of one kind of call alone: the names asked for, the lookups by whole name, the items drawn at.
inline printer::PrintWatch AskedWatch(std::function<void(const QString& name)> asked)
{
    printer::PrintWatch w;
    w.asked = std::move(asked);
    return w;
}
inline printer::PrintWatch LookupWatch(std::function<void(const QString& name, bool found)> lookedUp)
{
    printer::PrintWatch w;
    w.lookedUp = std::move(lookedUp);
    return w;
}
inline printer::PrintWatch DrawWatch(std::function<void(int item)> drawn)
{
    printer::PrintWatch w;
    w.drawn = std::move(drawn);
    return w;
}

} // namespace lm::test
