#include "platform/dao/server_wait.h"

#include <QtGlobal>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <vector>

namespace lm::dao
{
namespace detail
{
thread_local ServerWaitCalls* serverWaitCalls = nullptr;
} // namespace detail

namespace
{

// Between two looks of the watch at a thread past its busy time: two in a row that find it at the file
// server show the notice.
constexpr int kLookMs = 100;
// While saves and reads go on (and for a while after the last one), the watch looks this often whether a
// new one began, so that a begin never has to wake it; then it sleeps until a begin wakes it.
constexpr int kActiveLookMs = 250;
constexpr qint64 kActiveForMs = 10000;

qint64 watchNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct WatchSlot : detail::ServerWaitCalls {
    // Written by the slot's thread (and `due` by the watch when it takes a notice back).
    std::atomic<qint64> due{0}; // when the busy time of the open save or read ends; 0 while none is open
    std::atomic<int> busyMs{0};
    std::atomic<int> boxes{0}; // lock wait boxes up on the thread
    int units = 0;             // saves and reads open on the thread, one within another (the thread's own)
    std::mutex filesMutex;
    QStringList files; // under filesMutex
    // The watch's.
    std::atomic<bool> shown{false};
    bool looked = false; // the last look was made under the same `due`
    qint64 lookedDue = 0;
    unsigned lookedCalls = 0;
};

struct Watch {
    std::mutex m; // the slots and the watch's sleep
    std::condition_variable wake;
    std::vector<WatchSlot*> slots;
    std::atomic<bool> sleeping{false};
    std::atomic<bool> installed{false};
    bool started = false;
    std::mutex noticeMutex; // held while the notice is told or changed
    ServerWaitNotice notice;
    QStringList told; // what the notice shows now

    void run();
    void tell(const QStringList& files);
    void wakeUp()
    {
        const std::lock_guard<std::mutex> g(m);
        wake.notify_one();
    }
};

// Never destroyed: the watch thread may still look at it while the process exits.
Watch& watch()
{
    static Watch* const w = new Watch;
    return *w;
}

// The thread's slot, made at its first save or read with a notice installed, gone with the thread.
struct SlotOwner {
    WatchSlot* slot = nullptr;
    ~SlotOwner()
    {
        if (!slot)
            return;
        {
            const std::lock_guard<std::mutex> g(watch().m);
            std::erase(watch().slots, slot);
        }
        detail::serverWaitCalls = nullptr;
        delete slot;
    }
};
thread_local SlotOwner slotOwner;

void Watch::tell(const QStringList& files)
{
    const std::lock_guard<std::mutex> g(noticeMutex);
    if (files == told)
        return;
    told = files;
    if (notice)
        notice(files);
}

void Watch::run()
{
    std::unique_lock<std::mutex> lk(m);
    qint64 lastOpen = watchNowMs();
    for (;;) {
        const qint64 now = watchNowMs();
        qint64 next = now + kActiveLookMs;
        bool open = false;
        QStringList waiting;
        for (WatchSlot* s : slots) {
            const qint64 due = s->due.load();
            bool show = false;
            if (due == 0) {
                s->looked = false;
            } else if (s->boxes.load() > 0 || now < due) {
                open = true;
                s->looked = false;
                next = std::min(next, s->boxes.load() > 0 ? now + kLookMs : due);
            } else {
                open = true;
                const unsigned calls = s->calls.load(std::memory_order_acquire);
                const bool atServer = (calls & 1) != 0;
                const bool again = s->looked && s->lookedDue == due;
                if (s->shown.load())
                    show = again && (atServer || calls != s->lookedCalls);
                else
                    show = again && atServer && (s->lookedCalls & 1) != 0;
                if (s->shown.load() && !show) {
                    // It went on without the server (it works, or waits for the clerk): the notice goes,
                    // and shows again only after a busy time more at the server.
                    qint64 was = due;
                    s->due.compare_exchange_strong(was, now + s->busyMs.load());
                    s->looked = false;
                } else {
                    s->looked = true;
                    s->lookedDue = due;
                    s->lookedCalls = calls;
                }
                next = std::min(next, now + kLookMs);
            }
            s->shown.store(show);
            if (show) {
                const std::lock_guard<std::mutex> g(s->filesMutex);
                for (const QString& f : std::as_const(s->files))
                    if (!waiting.contains(f))
                        waiting << f;
            }
        }
        if (open)
            lastOpen = now;
        lk.unlock();
        tell(waiting);
        lk.lock();
        if (open || now - lastOpen < kActiveForMs) {
            wake.wait_until(lk, std::chrono::steady_clock::time_point(std::chrono::milliseconds(next)));
            continue;
        }
        // Nothing open for a while: asleep until a begin wakes it (it looks at the sleep flag after its
        // store, this after its own; so one of them sees the other's).
        sleeping.store(true);
        const bool begun =
            std::any_of(slots.begin(), slots.end(), [](const WatchSlot* s) { return s->due.load() != 0; });
        if (!begun)
            wake.wait(lk);
        sleeping.store(false);
        lastOpen = watchNowMs();
    }
}

WatchSlot* threadSlot()
{
    WatchSlot* s = slotOwner.slot;
    if (!s) {
        s = new WatchSlot;
        {
            const std::lock_guard<std::mutex> g(watch().m);
            watch().slots.push_back(s);
        }
        slotOwner.slot = s;
        detail::serverWaitCalls = s;
    }
    return s;
}

} // namespace

void ServerWait_Install(ServerWaitNotice notice)
{
    Watch& w = watch();
    {
        const std::lock_guard<std::mutex> g(w.noticeMutex);
        if (!w.told.isEmpty() && w.notice)
            w.notice({});
        w.told.clear();
        w.notice = std::move(notice);
        w.installed.store(bool(w.notice));
    }
    const std::lock_guard<std::mutex> g(w.m);
    if (w.installed.load() && !w.started) {
        w.started = true;
        std::thread([&w] { w.run(); }).detach();
    }
}

void ServerWait_Begin(const QStringList& files, int busyMs)
{
    Watch& w = watch();
    if (!w.installed.load(std::memory_order_relaxed))
        return;
    WatchSlot* s = threadSlot();
    if (s->units++ > 0)
        return;
    {
        const std::lock_guard<std::mutex> g(s->filesMutex);
        s->files = files;
    }
    s->busyMs.store(busyMs, std::memory_order_relaxed);
    s->due.store(watchNowMs() + std::max(busyMs, 1));
    if (w.sleeping.load())
        w.wakeUp();
}

void ServerWait_End()
{
    WatchSlot* s = slotOwner.slot;
    if (!s || s->units == 0 || --s->units > 0)
        return;
    s->due.store(0);
    if (s->shown.load())
        watch().wakeUp(); // the notice goes at once
}

void ServerWait_Files(const QStringList& files)
{
    WatchSlot* s = slotOwner.slot;
    if (!s || s->units == 0)
        return;
    const std::lock_guard<std::mutex> g(s->filesMutex);
    s->files = files;
}

ServerWait_BoxUp::ServerWait_BoxUp()
{
    WatchSlot* s = slotOwner.slot;
    if (!s)
        return;
    ++s->boxes;
    if (s->shown.load())
        watch().wakeUp();
}

ServerWait_BoxUp::~ServerWait_BoxUp()
{
    WatchSlot* s = slotOwner.slot;
    if (!s)
        return;
    // The busy time begins anew where the box closed (the clerk saw the wait through).
    qint64 due = s->due.load();
    if (due != 0)
        s->due.compare_exchange_strong(due, watchNowMs() + std::max(s->busyMs.load(), 1));
    --s->boxes;
}

} // namespace lm::dao
