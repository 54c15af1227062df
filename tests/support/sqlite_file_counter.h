#pragma once
// A VFS over SQLite's default one that counts what the files of a process's connections ask of the
// system: super-journals opened, syncs and the lock calls (a lock taken or given back), while it is
// installed as the default VFS, and the database files it opens.

#include <cstring>
#include <sqlite3.h>

namespace lm::test
{

// The files SQLite opens and syncs while it is installed as the default VFS: super-journals opened, and
// the syncs of every file.
class SyncCounter
{
public:
    SyncCounter()
    {
        base_ = sqlite3_vfs_find(nullptr);
        vfs_ = *base_;
        vfs_.zName = "lm-sync-counter";
        vfs_.szOsFile = int(sizeof(File));
        vfs_.xOpen = &SyncCounter::open;
        methods_ =
            sqlite3_io_methods{1,       close,   read,          write,       truncate,   sync,   fileSize,
                               lock,    unlock,  checkReserved, fileControl, sectorSize, device, nullptr,
                               nullptr, nullptr, nullptr,       nullptr,     nullptr};
        self() = this;
        sqlite3_vfs_register(&vfs_, 1);
    }
    ~SyncCounter()
    {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(base_, 1);
        self() = nullptr;
    }
    int superJournals = 0;
    int syncs = 0;
    int locks = 0;          // xLock and xUnlock calls
    int databaseOpens = 0;  // main database files opened (an ATTACH, a connection's own file)
    int exclusiveLocks = 0; // xLock calls for the write lock of a commit, one a file committed

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* real;
    };
    static SyncCounter*& self()
    {
        static SyncCounter* s = nullptr;
        return s;
    }
    static sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        SyncCounter& c = *self();
        auto* w = reinterpret_cast<File*>(file);
        w->real = static_cast<sqlite3_file*>(sqlite3_malloc(c.base_->szOsFile));
        std::memset(w->real, 0, size_t(c.base_->szOsFile));
        const int rc = c.base_->xOpen(c.base_, name, w->real, flags, outFlags);
        if (rc != SQLITE_OK) {
            sqlite3_free(w->real);
            w->base.pMethods = nullptr;
            return rc;
        }
        if ((flags & SQLITE_OPEN_SUPER_JOURNAL) != 0)
            ++c.superJournals;
        if ((flags & SQLITE_OPEN_MAIN_DB) != 0)
            ++c.databaseOpens;
        w->base.pMethods = &c.methods_;
        return SQLITE_OK;
    }
    static int close(sqlite3_file* f)
    {
        const int rc = real(f)->pMethods ? real(f)->pMethods->xClose(real(f)) : SQLITE_OK;
        sqlite3_free(real(f));
        return rc;
    }
    static int read(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
    {
        return real(f)->pMethods->xRead(real(f), b, n, o);
    }
    static int write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
    {
        return real(f)->pMethods->xWrite(real(f), b, n, o);
    }
    static int truncate(sqlite3_file* f, sqlite3_int64 n) { return real(f)->pMethods->xTruncate(real(f), n); }
    static int sync(sqlite3_file* f, int flags)
    {
        ++self()->syncs;
        return real(f)->pMethods->xSync(real(f), flags);
    }
    static int fileSize(sqlite3_file* f, sqlite3_int64* n)
    {
        return real(f)->pMethods->xFileSize(real(f), n);
    }
    static int lock(sqlite3_file* f, int l)
    {
        ++self()->locks;
        if (l == SQLITE_LOCK_EXCLUSIVE)
            ++self()->exclusiveLocks;
        return real(f)->pMethods->xLock(real(f), l);
    }
    static int unlock(sqlite3_file* f, int l)
    {
        ++self()->locks;
        return real(f)->pMethods->xUnlock(real(f), l);
    }
    static int checkReserved(sqlite3_file* f, int* r)
    {
        return real(f)->pMethods->xCheckReservedLock(real(f), r);
    }
    static int fileControl(sqlite3_file* f, int op, void* a)
    {
        return real(f)->pMethods->xFileControl(real(f), op, a);
    }
    static int sectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
    static int device(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

    sqlite3_vfs* base_ = nullptr;
    sqlite3_vfs vfs_{};
    sqlite3_io_methods methods_{};
};

} // namespace lm::test
