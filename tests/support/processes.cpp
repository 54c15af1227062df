/*
 * Forks one child per index and folds their exit statuses into one bool.
 */
#include "support/processes.h"

#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace lm::test
{

bool Processes_RunAll(int count, const std::function<bool(int index)>& work)
{
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid < 0)
            return false;
        if (pid == 0)
            _exit(work(i) ? 0 : 1);
        children.push_back(pid);
    }
    bool all = true;
    for (pid_t pid : children) {
        int status = 0;
        // waitpid comes before `all` in the chain, so one failed child does not keep the later
        // ones from being reaped.
        all = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && all;
    }
    return all;
}

} // namespace lm::test
