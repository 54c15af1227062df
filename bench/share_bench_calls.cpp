// The file calls of lm_share_bench counted as they enter the C library: the program defines these for
// itself (the target exports them), so that SQLite's library, Qt and the store reach them first; each
// passes the call on to the kernel unchanged. The byte-range locks and syncs are counted in
// share_bench.cpp (its fcntl needs the lock structure's header).
//
// This file includes no header that declares these functions: with 64-bit file offsets the C library's
// headers name open, pread, stat ... as aliases of their "64" twins, which would clash with the
// definitions here. The types are those of x86-64 Linux, where each call below is one system call with
// the same arguments.
#include "share_bench_calls.h"

#include <cstdarg>
#include <sys/syscall.h>

extern "C" long syscall(long number, ...) noexcept;

namespace lm::bench
{
FileCalls& fileCalls()
{
    static FileCalls calls;
    return calls;
}
} // namespace lm::bench

namespace
{
using lm::bench::fileCalls;
constexpr int kAtFdCwd = -100;
constexpr int kCreate = 0100, kTmpFile = 020200000, kNoFollow = 0x100;
using Size = unsigned long;
using SSize = long;

// An open's mode is there only when the file may be created.
unsigned modeOf(int flags, va_list ap)
{
    return (flags & kCreate) || (flags & kTmpFile) == kTmpFile ? va_arg(ap, unsigned) : 0u;
}
int openAt(int dir, const char* path, int flags, unsigned mode)
{
    ++fileCalls().open;
    return int(syscall(SYS_openat, dir, path, flags, mode));
}
int statAt(int dir, const char* path, void* st, int flags)
{
    ++fileCalls().stat;
    return int(syscall(SYS_newfstatat, dir, path, st, flags));
}
} // namespace

extern "C" {
int open(const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const unsigned mode = modeOf(flags, ap);
    va_end(ap);
    return openAt(kAtFdCwd, path, flags, mode);
}
int openat(int dir, const char* path, int flags, ...)
{
    va_list ap;
    va_start(ap, flags);
    const unsigned mode = modeOf(flags, ap);
    va_end(ap);
    return openAt(dir, path, flags, mode);
}
// The checked forms a fortified build calls for an open without O_CREAT.
int __open_2(const char* path, int flags)
{
    return openAt(kAtFdCwd, path, flags, 0);
}
int __openat_2(int dir, const char* path, int flags)
{
    return openAt(dir, path, flags, 0);
}
int close(int fd)
{
    ++fileCalls().close;
    return int(syscall(SYS_close, fd));
}

int stat(const char* path, void* st)
{
    return statAt(kAtFdCwd, path, st, 0);
}
int lstat(const char* path, void* st)
{
    return statAt(kAtFdCwd, path, st, kNoFollow);
}
int fstatat(int dir, const char* path, void* st, int flags)
{
    return statAt(dir, path, st, flags);
}
int fstat(int fd, void* st)
{
    ++fileCalls().stat;
    return int(syscall(SYS_fstat, fd, st));
}
int statx(int dir, const char* path, int flags, unsigned mask, void* st)
{
    ++fileCalls().stat;
    return int(syscall(SYS_statx, dir, path, flags, mask, st));
}
int access(const char* path, int mode)
{
    ++fileCalls().stat;
    return int(syscall(SYS_faccessat, kAtFdCwd, path, mode));
}
int faccessat(int dir, const char* path, int mode, int flags)
{
    ++fileCalls().stat;
    return int(flags == 0 ? syscall(SYS_faccessat, dir, path, mode)
                          : syscall(SYS_faccessat2, dir, path, mode, flags));
}
int statfs(const char* path, void* st)
{
    ++fileCalls().statfs;
    return int(syscall(SYS_statfs, path, st));
}
int fstatfs(int fd, void* st)
{
    ++fileCalls().statfs;
    return int(syscall(SYS_fstatfs, fd, st));
}

SSize read(int fd, void* buf, Size n)
{
    ++fileCalls().read;
    return syscall(SYS_read, fd, buf, n);
}
SSize pread(int fd, void* buf, Size n, long at)
{
    ++fileCalls().read;
    return syscall(SYS_pread64, fd, buf, n, at);
}
SSize write(int fd, const void* buf, Size n)
{
    ++fileCalls().write;
    return syscall(SYS_write, fd, buf, n);
}
SSize pwrite(int fd, const void* buf, Size n, long at)
{
    ++fileCalls().write;
    return syscall(SYS_pwrite64, fd, buf, n, at);
}
int ftruncate(int fd, long size)
{
    ++fileCalls().truncate;
    return int(syscall(SYS_ftruncate, fd, size));
}
int unlink(const char* path)
{
    ++fileCalls().unlink;
    return int(syscall(SYS_unlinkat, kAtFdCwd, path, 0));
}
int unlinkat(int dir, const char* path, int flags)
{
    ++fileCalls().unlink;
    return int(syscall(SYS_unlinkat, dir, path, flags));
}

// The "64" twins: the same calls on x86-64.
int open64(const char* path, int flags, ...) __attribute__((alias("open")));
int openat64(int dir, const char* path, int flags, ...) __attribute__((alias("openat")));
int __open64_2(const char* path, int flags) __attribute__((alias("__open_2")));
int __openat64_2(int dir, const char* path, int flags) __attribute__((alias("__openat_2")));
int stat64(const char* path, void* st) __attribute__((alias("stat")));
int lstat64(const char* path, void* st) __attribute__((alias("lstat")));
int fstatat64(int dir, const char* path, void* st, int flags) __attribute__((alias("fstatat")));
int fstat64(int fd, void* st) __attribute__((alias("fstat")));
int statfs64(const char* path, void* st) __attribute__((alias("statfs")));
int fstatfs64(int fd, void* st) __attribute__((alias("fstatfs")));
SSize pread64(int fd, void* buf, Size n, long at) __attribute__((alias("pread")));
SSize pwrite64(int fd, const void* buf, Size n, long at) __attribute__((alias("pwrite")));
int ftruncate64(int fd, long size) __attribute__((alias("ftruncate")));
}
