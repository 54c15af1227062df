#include "area/area_hooks.h"

// Defined where it is declared: counted once, at its declaration.
AreaHooks& areaHooks()
{
    static AreaHooks hooks;
    return hooks;
}

namespace
{
// Defined without a declaration elsewhere.
std::function<void(int)>& stepProbe()
{
    static std::function<void(int)> probe;
    return probe;
}
} // namespace
