// Without an installed prompter (the companion tools), a wait on a held database neither hangs nor spins.
#include "platform/dao/lock_file.h"
#include "platform/env/prompter.h"

#include "support/test_env.h"

#include <chrono>
#include <thread>

using namespace lm;

namespace
{

// Holds a lock file as PC02 and asks the prompter to watch it, expecting AnsOk once the holder
// lets go and AnsCancel when the wait limit passes first.
class DefaultPrompterTest : public test::TestEnv
{
protected:
    void TearDown() override
    {
        // The give-up test cuts this limit to 300 ms, so it is raised again before later tests
        // wait.
        setUnattendedWaitLimitMs(60000);
        TestEnv::TearDown();
    }
    // The wait counts as over once the lock file lists no holder.
    int askWatching(const QString& lockPath)
    {
        MessageRequest r;
        r.custom = true;
        r.buttons = 1;
        r.watchPath = lockPath;
        r.released = [lockPath] { return LockHolders_Text(lockPath).isEmpty(); };
        return prompter().ask(r);
    }
};

TEST_F(DefaultPrompterTest, WatchAnswersRetryOnceTheOtherComputerLetsGo)
{
    auto other = dao::LockFileEntry::acquire(path("a.ldb"), "PC02");
    ASSERT_TRUE(other);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        other.reset();
    });
    EXPECT_EQ(askWatching(path("a.ldb")), AnsOk);
    release.join();
}

TEST_F(DefaultPrompterTest, WatchGivesUpAfterTheLimit)
{
    // Held until the test ends, so only the limit can end the wait.
    auto other = dao::LockFileEntry::acquire(path("a.ldb"), "PC02");
    ASSERT_TRUE(other);
    setUnattendedWaitLimitMs(300);
    EXPECT_EQ(askWatching(path("a.ldb")), AnsCancel);
}

} // namespace
