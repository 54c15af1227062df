#pragma once
// Several workstations as processes of their own: each child runs the work with its index and exits with
// 0 when the work returned true; the parent waits for every child.

#include <functional>

namespace lm::test
{

// True when every one of `count` children exited normally with 0.
bool Processes_RunAll(int count, const std::function<bool(int index)>& work);

} // namespace lm::test
