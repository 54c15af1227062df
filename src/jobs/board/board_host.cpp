/*
 * Holds the one BoardHost that all callers share by reference.
 */
#include "jobs/board/board_host.h"

namespace lm::jobs
{

BoardHost& boardHost()
{
    static BoardHost h;
    return h;
}

} // namespace lm::jobs
