#pragma once
// A save or read that waits on the file server past the busy time (a write, a sync, an open or a read that
// the server answers late): the thread that would draw the wait box is the one waiting in the system call,
// so the box is decided by one watch thread of the process instead. A save (the outermost write
// transaction) and a shared read tell the watch when they begin and end, and every call of the share VFS
// when it goes to the file server and comes back (a few stores of the thread's own, no system call, no
// thread started); past the busy time of the begin, a thread found at the file server at two looks of the
// watch in a row (a tenth of a second apart) is told to the installed notice, on the watch's thread, and
// the notice goes when the save or read ends, when the thread is found away from the server with no call
// made since the last look (it works or waits for the clerk), or when a lock wait box comes up (it says
// what waits, and the busy time begins anew when it closes). Without a notice installed (the companion
// tools, most tests) the begin and end cost one load each and no watch thread runs.

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

namespace lm::dao
{

// Told on the watch's own thread, never on the waiting one: `files` the databases of the saves and reads
// that wait on the file server now (the notice shows them; told again when they change), empty when none
// does any more (the notice goes).
using ServerWaitNotice = std::function<void(const QStringList& files)>;
// The notice the program installs (an empty one takes it away, after a notice under way was told).
void ServerWait_Install(ServerWaitNotice notice);

// A save or shared read of this thread begins, waiting on `files` (each database's path), `busyMs` its
// busy time; and ends. They nest (a master's read inside a save): the outermost counts.
void ServerWait_Begin(const QStringList& files, int busyMs);
void ServerWait_End();
// The databases of the open save or read of this thread changed (a file attached meanwhile).
void ServerWait_Files(const QStringList& files);

namespace detail
{
// What a thread's calls of the VFS write for the watch: set on the thread once its first save or read
// began with a notice installed.
struct ServerWaitCalls {
    std::atomic<unsigned> calls{0}; // odd while a call of the VFS is under way on the thread
    int depth = 0;                  // calls under way on the thread (one within another), the thread's own
};
extern thread_local ServerWaitCalls* serverWaitCalls;
} // namespace detail

// While one lives, this thread is at the file server (each call of the share VFS holds one).
class ServerWait_Call
{
public:
    ServerWait_Call() : calls_(detail::serverWaitCalls)
    {
        if (calls_ && calls_->depth++ == 0)
            step();
    }
    ~ServerWait_Call()
    {
        if (calls_ && --calls_->depth == 0)
            step();
    }
    ServerWait_Call(const ServerWait_Call&) = delete;
    ServerWait_Call& operator=(const ServerWait_Call&) = delete;

private:
    void step()
    {
        calls_->calls.store(calls_->calls.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }
    detail::ServerWaitCalls* const calls_;
};

// While one lives (a lock wait box of this thread is up: it says what waits), the thread's notice does not
// show, and goes if shown; the busy time of its save or read begins anew when it ends.
class ServerWait_BoxUp
{
public:
    ServerWait_BoxUp();
    ~ServerWait_BoxUp();
    ServerWait_BoxUp(const ServerWait_BoxUp&) = delete;
    ServerWait_BoxUp& operator=(const ServerWait_BoxUp&) = delete;
};

} // namespace lm::dao
