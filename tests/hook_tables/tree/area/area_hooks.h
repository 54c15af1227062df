#pragma once
#include <functional>

struct AreaHooks {
    std::function<void()> step;
};
AreaHooks& areaHooks();

// Read only: not a table one can change.
const AreaHooks& readHooks();
