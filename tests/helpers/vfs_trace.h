#pragma once

// A tracing VFS over the store's own (the default VFS when installed): one line per call that decides
// whether a journal is hot and what a reader sees (a journal's presence, its first bytes and its super-
// journal pointer, the locks and the reserved test of the main files, the change counter read, deletes),
// so that a guest run can show what a workstation that stays open saw at another's kill.

#include <sqlite3.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace lm::helpers
{
namespace vfstrace
{

inline sqlite3_vfs* below = nullptr;
inline sqlite3_vfs traced;
inline std::FILE* out = nullptr;
inline std::mutex m;

struct File {
    sqlite3_file base;
    sqlite3_file* real;
    std::string name;
    int flags;
};

inline void line(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
inline void line(const char* fmt, ...)
{
    const std::lock_guard<std::mutex> lock(m);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(out, "%.3f %d ",
                 double(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()) / 1000,
                 int(::getpid()));
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(out, fmt, ap);
    va_end(ap);
    std::fputc('\n', out);
    // Written out at each line: a workstation killed inside its commit leaves every call it made.
    std::fflush(out);
}

inline const char* tail(const std::string& s)
{
    const size_t at = s.rfind('/');
    return at == std::string::npos ? s.c_str() : s.c_str() + at + 1;
}

inline File* of(sqlite3_file* f)
{
    return reinterpret_cast<File*>(f);
}
inline bool isMain(sqlite3_file* f)
{
    return of(f)->flags & SQLITE_OPEN_MAIN_DB;
}
inline bool isJournal(sqlite3_file* f)
{
    return of(f)->flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL);
}

inline int xClose(sqlite3_file* f)
{
    const int rc = of(f)->real->pMethods->xClose(of(f)->real);
    if (isJournal(f))
        line("close %s", tail(of(f)->name));
    of(f)->name.~basic_string();
    return rc;
}
inline int xRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at)
{
    const int rc = of(f)->real->pMethods->xRead(of(f)->real, buf, n, at);
    const auto* b = static_cast<const unsigned char*>(buf);
    if (isJournal(f) && (at == 0 || n < 600))
        line("read %s at=%lld n=%d rc=%d first=%02x%02x%02x%02x", tail(of(f)->name), (long long)at, n, rc,
             b[0], n > 1 ? b[1] : 0, n > 2 ? b[2] : 0, n > 3 ? b[3] : 0);
    else if (isMain(f) && ((at == 24 && n == 16) || at == 0))
        line("read %s at=%lld n=%d rc=%d counter=%02x%02x%02x%02x", tail(of(f)->name), (long long)at, n, rc,
             b[24 - at], b[25 - at], b[26 - at], b[27 - at]);
    return rc;
}
inline int xWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at)
{
    const int rc = of(f)->real->pMethods->xWrite(of(f)->real, buf, n, at);
    if (isMain(f) && at == 0)
        line("write %s page1 rc=%d counter=%02x%02x%02x%02x", tail(of(f)->name), rc,
             static_cast<const unsigned char*>(buf)[24], static_cast<const unsigned char*>(buf)[25],
             static_cast<const unsigned char*>(buf)[26], static_cast<const unsigned char*>(buf)[27]);
    return rc;
}
inline int xTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return of(f)->real->pMethods->xTruncate(of(f)->real, size);
}
inline int xSync(sqlite3_file* f, int flags)
{
    return of(f)->real->pMethods->xSync(of(f)->real, flags);
}
inline int xFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    const int rc = of(f)->real->pMethods->xFileSize(of(f)->real, size);
    if (isJournal(f) || isMain(f))
        line("size %s rc=%d size=%lld", tail(of(f)->name), rc, (long long)*size);
    return rc;
}
inline int xLock(sqlite3_file* f, int level)
{
    const int rc = of(f)->real->pMethods->xLock(of(f)->real, level);
    if (isMain(f))
        line("lock %s %d rc=%d", tail(of(f)->name), level, rc);
    return rc;
}
inline int xUnlock(sqlite3_file* f, int level)
{
    const int rc = of(f)->real->pMethods->xUnlock(of(f)->real, level);
    if (isMain(f))
        line("unlock %s %d rc=%d", tail(of(f)->name), level, rc);
    return rc;
}
inline int xCheckReservedLock(sqlite3_file* f, int* out)
{
    const int rc = of(f)->real->pMethods->xCheckReservedLock(of(f)->real, out);
    line("reserved? %s rc=%d held=%d", tail(of(f)->name), rc, *out);
    return rc;
}
inline int xFileControl(sqlite3_file* f, int op, void* arg)
{
    const int rc = of(f)->real->pMethods->xFileControl(of(f)->real, op, arg);
    // The store's own file controls (its claim of the reserved byte, its end, the pending byte let go):
    // locks taken and let go outside SQLite's lock calls.
    if (isMain(f) && (op & 0x7fff0000) == 0x4c4d0000)
        line("control %s %x rc=%d", tail(of(f)->name), unsigned(op), rc);
    return rc;
}
inline int xSectorSize(sqlite3_file* f)
{
    return of(f)->real->pMethods->xSectorSize(of(f)->real);
}
inline int xDeviceCharacteristics(sqlite3_file* f)
{
    return of(f)->real->pMethods->xDeviceCharacteristics(of(f)->real);
}

inline const sqlite3_io_methods methods = {1,
                                           xClose,
                                           xRead,
                                           xWrite,
                                           xTruncate,
                                           xSync,
                                           xFileSize,
                                           xLock,
                                           xUnlock,
                                           xCheckReservedLock,
                                           xFileControl,
                                           xSectorSize,
                                           xDeviceCharacteristics,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr,
                                           nullptr};

inline int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    File* f = of(file);
    f->real =
        reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + ((sizeof(File) + 7) & ~size_t(7)));
    std::memset(f->real, 0, size_t(below->szOsFile));
    new (&f->name) std::string(name ? name : "");
    f->flags = flags;
    file->pMethods = nullptr;
    const int rc = below->xOpen(below, name, f->real, flags, outFlags);
    if (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL))
        line("open %s flags=%x rc=%d", tail(f->name), flags, rc);
    if (rc != SQLITE_OK) {
        if (f->real->pMethods)
            f->real->pMethods->xClose(f->real);
        f->name.~basic_string();
        return rc;
    }
    file->pMethods = &methods;
    return SQLITE_OK;
}
inline int xAccess(sqlite3_vfs*, const char* name, int flags, int* res)
{
    const int rc = below->xAccess(below, name, flags, res);
    // After the store's answer (so as not to change it), what the client says of the name itself: the name
    // looked up, the file opened and its size as the client keeps it and as the server has it.
    int looked = -2, opened = -2;
    long long size = -2, forced = -2;
    if (flags == SQLITE_ACCESS_EXISTS && (std::strstr(name, "-journal") || std::strstr(name, "-mj")) &&
        !*res) {
        looked = ::access(name, F_OK) == 0 ? 1 : -errno;
        const int fd = ::open(name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        opened = fd >= 0 ? 1 : -errno;
        if (fd >= 0) {
            struct stat st {
            };
            size = ::fstat(fd, &st) == 0 ? (long long)st.st_size : -1;
            struct statx sx {
            };
            forced = ::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_SIZE, &sx) == 0
                         ? (long long)sx.stx_size
                         : -1;
            ::close(fd);
        }
    }
    if (flags == SQLITE_ACCESS_EXISTS)
        line("access %s rc=%d exists=%d raw: access=%d open=%d size=%lld server-size=%lld", tail(name), rc,
             *res, looked, opened, size, forced);
    return rc;
}
inline int xDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    const int rc = below->xDelete(below, name, syncDir);
    line("delete %s rc=%d", tail(name), rc);
    return rc;
}

// Installs the trace as the default VFS, over the one that is default now, writing to `path`.
inline void install(const char* path)
{
    out = std::fopen(path, "a");
    if (!out)
        return;
    std::setvbuf(out, nullptr, _IOFBF, 1 << 20);
    below = sqlite3_vfs_find(nullptr);
    traced = *below;
    traced.pNext = nullptr;
    traced.zName = "lm-trace";
    traced.szOsFile = int((sizeof(File) + 7) & ~size_t(7)) + below->szOsFile;
    traced.xOpen = xOpen;
    traced.xAccess = xAccess;
    traced.xDelete = xDelete;
    sqlite3_vfs_register(&traced, 1);
}

} // namespace vfstrace
} // namespace lm::helpers
