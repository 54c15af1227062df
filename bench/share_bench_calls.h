#pragma once

// The file calls of lm_share_bench, counted where they enter the C library (share_bench_calls.cpp): each
// kind that can reach a share's server (an open asks the server for the name, a stat or a read may, a
// lock, an unlock, a write at a sync and a sync always do). The server's own count of what reached it is
// read beside them (share_bench.cpp, the client's statistics).

namespace lm::bench
{
struct FileCalls {
    long lock = 0, unlock = 0, test = 0, sync = 0;
    long open = 0, close = 0, stat = 0, statfs = 0, read = 0, write = 0, unlink = 0, truncate = 0;
};
// Each kind of call by its name in the bench's lines, in their order.
struct FileCallKind {
    const char* name;
    long FileCalls::*count;
};
inline constexpr FileCallKind kFileCallKinds[] = {
    {"lock", &FileCalls::lock},   {"unlock", &FileCalls::unlock},     {"lock test", &FileCalls::test},
    {"sync", &FileCalls::sync},   {"open", &FileCalls::open},         {"close", &FileCalls::close},
    {"stat", &FileCalls::stat},   {"statfs", &FileCalls::statfs},     {"read", &FileCalls::read},
    {"write", &FileCalls::write}, {"truncate", &FileCalls::truncate}, {"unlink", &FileCalls::unlink}};
// The calls this process made so far (one thread: the bench starts no other that makes file calls).
FileCalls& fileCalls();
} // namespace lm::bench
