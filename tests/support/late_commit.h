#pragma once
// Another workstation's write in flight while a save starts: a connection of its own, on a thread of its
// own, holds the database's write lock with its statement run but not yet committed, and commits once
// `delayMs` have passed. A save that reads the row before its own transaction has begun reads what stood
// before that commit and writes it back over it; one that reads inside its transaction waits for the lock
// and reads the committed row. The workspace's busy time-out must outlast the delay.

#include <QString>
#include <functional>
#include <thread>

namespace lm::test
{

class LateCommit
{
public:
    // Returns once the lock is held and `sql` has run (or failed: the test then fails).
    LateCommit(const QString& file, const QString& sql, int delayMs = 300);
    // Commits once `ready` holds (looked at every few milliseconds, for at most 10 s), after `then` ran on
    // its thread: another workstation's step between two moments of the save (a file it adds once the
    // save has begun), with the save's next write waiting for the lock meanwhile.
    LateCommit(const QString& file, const QString& sql, std::function<bool()> ready,
               std::function<void()> then);
    ~LateCommit();
    LateCommit(const LateCommit&) = delete;
    LateCommit& operator=(const LateCommit&) = delete;

    // Waits for the commit.
    void join();
    // Whether the statement ran and the commit went through (after join).
    bool committed() const { return committed_; }

private:
    void start(const QString& file, const QString& sql, std::function<void()> beforeCommit);
    std::thread thread_;
    bool committed_ = false;
};

// Runs `save` while another workstation's save is in flight: `sql` run on a connection of its own that holds
// the database's write lock until `save` has returned, then commits. True when the other's commit went
// through. A save that waits less long than it (the job-database tests wait 100 ms) fails as locked.
bool Save_WhileAnotherCommits(const QString& file, const QString& sql, const std::function<void()>& save);

} // namespace lm::test
