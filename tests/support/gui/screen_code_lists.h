#pragma once
// Hands a screen the code lists a test answers (a script, or the real windows), keeping the rest of the
// host ports it was handed.

#include "lmstool/ui/screen.h"

namespace lm::test
{

inline void Screen_HandCodeLists(Screen& screen, const CodeListPorts& lists)
{
    ScreenHostPorts host = screen.host();
    host.codeLists = lists;
    screen.setHost(std::move(host));
}

// The host ports `host` with the code lists `lists`.
inline ScreenHostPorts WithCodeLists(ScreenHostPorts host, const CodeListPorts& lists)
{
    host.codeLists = lists;
    return host;
}

} // namespace lm::test
