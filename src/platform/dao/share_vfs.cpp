#include "platform/dao/share_vfs.h"

#include "platform/dao/server_wait.h"

#include <QFile>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sqlite3.h>
#include <string>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace lm::dao
{
namespace
{

std::atomic<ShareLockCall> shareLockCall{&ShareVfs_SystemLock};
std::atomic<ShareReadCall> readLookCall{nullptr};
std::atomic<bool> treatAsSmb{false};
bool attributesFromServer(int fd, struct statx& st);
std::atomic<ShareSizeCall> sizeLookCall{&attributesFromServer};

sqlite3_vfs* shareBase = nullptr; // the VFS whose file I/O this one uses
sqlite3_vfs shareVfs;

// One open file: the wrapped VFS's file follows this header in the room SQLite gives.
struct ShareFile {
    sqlite3_file base;  // pMethods: this VFS's methods
    sqlite3_file* real; // the wrapped VFS's file
    char* path;         // the main database file's path (nullptr for the other files: no locks)
    char* openedAs;     // the path a journal was found at and opened by, when not its own name
    int sizeFd;         // a journal opened to be read: a descriptor of its own to ask the server its size
    int lockFd;         // the descriptor whose description holds the locks, -1 until the first lock
    bool smb;           // the file lies on an SMB share (known with the lock descriptor)
    long long readFirst, readSize; // what of the shared range a read lock takes (readRangeOf)
    int level;                     // SQLITE_LOCK_NONE ... SQLITE_LOCK_EXCLUSIVE
    bool pending;                  // what the description holds now: the pending byte (write lock) ...
    bool reserved;                 // ... the reserved byte (write lock) ...
    short shared;                  // ... and the shared range: F_UNLCK, F_RDLCK or F_WRLCK
};

constexpr int kHeaderRoom = int((sizeof(ShareFile) + 7) & ~size_t(7));

ShareFile* shareOf(sqlite3_file* f)
{
    return reinterpret_cast<ShareFile*>(f);
}

sqlite3_file* wrappedOf(sqlite3_file* f)
{
    return shareOf(f)->real;
}

// ---- The lock calls -----------------------------------------------------------------------------------

// The file system types of an SMB share (statfs): the cifs client's two.
constexpr long kCifsMagic = 0xFF534D42, kSmb2Magic = 0xFE534D42;

bool heldByAnother(int err)
{
    // A local disk and NFS refuse a held range with EAGAIN, an SMB share with EACCES.
    return err == EAGAIN || err == EACCES;
}

// 0 when the range was locked (or unlocked), else the errno of the refusal.
//
// On an SMB share a refused lock is let go again at once, the range asked for alone (of which the
// descriptor held nothing: every range is asked for only then). Two descriptors of one computer that take
// and let go of one range leave, now and then, a lock that the server keeps for one of them although its
// lock call was refused and nothing holds it as far as this computer knows, refusing every other
// workstation the range until the file closes (seen in the guest: Samba holding a read lock on the shared
// range that no client held, a commit refused for half a minute; scripts/netshare/lock_race.py, which
// finds such a lock after two processes' races, finds none when each refusal is let go so). The unlock
// of a range the client holds nothing of asks nothing of the server.
int setRange(ShareFile* f, short type, long long start, long long length)
{
    struct flock fl {
    };
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = off_t(start);
    fl.l_len = off_t(length);
    const int err = shareLockCall.load()(f->lockFd, F_OFD_SETLK, &fl);
    if (err != 0 && heldByAnother(err) && type != F_UNLCK && f->smb) {
        struct flock none = fl;
        none.l_type = F_UNLCK;
        (void)shareLockCall.load()(f->lockFd, F_OFD_SETLK, &none);
    }
    return err;
}

int lockResult(int err, int ioError)
{
    if (err == 0)
        return SQLITE_OK;
    return heldByAnother(err) ? SQLITE_BUSY : ioError;
}

// What of the shared range a handle's read lock takes. On an SMB share one byte of its own, a different
// one for each handle this process opens: when two handles of one computer (one connection to the server)
// read-lock the whole range and let go one after the other, the server (Samba 4.17) keeps a lock there
// that neither holds, refusing every other workstation's write lock until the handle that kept it locks
// and lets go again alone, or closes (seen in the guest: the server's disk held more read locks on the
// index file's shared range than its clients did, and in 120 s one save went through;
// scripts/netshare/lock_overlap.py: the other mount refused after such a pair, granted after two readers
// of a byte each). Two readers of one computer so never overlap, and a writer's write lock over the whole
// range still meets every reader's byte (as SQLite's unix and Windows locking ask: a write lock over the
// range, a read lock on any of it). Elsewhere the whole range, as SQLite's unix locking takes it.
void readRangeOf(ShareFile* f)
{
    static std::atomic<unsigned> handles{0};
    f->readFirst = kSharedFirst;
    f->readSize = kSharedSize;
    if (!f->smb)
        return;
    // Spread by the process (two processes of one computer each start elsewhere) and by the handle (the
    // handles of one process, one after the other, never meet within the range's size).
    const unsigned handle = handles.fetch_add(1, std::memory_order_relaxed);
    f->readFirst = kSharedFirst + (unsigned(::getpid()) * 97u + handle) % unsigned(kSharedSize);
    f->readSize = 1;
}

// The descriptor of the locks: the main file opened once more, so that its open-file description is
// this file's own (the wrapped VFS keeps its descriptor to itself).
bool openLockFd(ShareFile* f)
{
    if (f->lockFd >= 0)
        return true;
    do
        f->lockFd = ::open(f->path, O_RDWR | O_CLOEXEC);
    while (f->lockFd < 0 && errno == EINTR);
    if (f->lockFd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        f->lockFd = ::open(f->path, O_RDONLY | O_CLOEXEC);
    struct statfs fs {
    };
    f->smb = treatAsSmb.load() || (f->lockFd >= 0 && ::fstatfs(f->lockFd, &fs) == 0 &&
                                   (fs.f_type == kCifsMagic || fs.f_type == kSmb2Magic));
    readRangeOf(f);
    return f->lockFd >= 0;
}

// Each range is let go as it was taken (an SMB client lets go only locks that lie wholly in the range).
int releaseByte(ShareFile* f, bool& held, long long byte)
{
    if (!held)
        return 0;
    const int err = setRange(f, F_UNLCK, byte, 1);
    if (err == 0)
        held = false;
    return err;
}

int releasePending(ShareFile* f)
{
    return releaseByte(f, f->pending, kPendingByte);
}

int releaseReserved(ShareFile* f)
{
    return releaseByte(f, f->reserved, kReservedByte);
}

int releaseShared(ShareFile* f)
{
    if (f->shared == F_UNLCK)
        return 0;
    const bool read = f->shared == F_RDLCK;
    const int err =
        setRange(f, F_UNLCK, read ? f->readFirst : kSharedFirst, read ? f->readSize : kSharedSize);
    if (err == 0)
        f->shared = F_UNLCK;
    return err;
}

// The shared range of `type` (a read lock: the handle's part of it), taken while the description holds
// nothing on it.
int takeShared(ShareFile* f, short type)
{
    const bool read = type == F_RDLCK;
    const int err = setRange(f, type, read ? f->readFirst : kSharedFirst, read ? f->readSize : kSharedSize);
    if (err == 0)
        f->shared = type;
    return err;
}

// The level that the locks the description holds make (after an unlock that failed half-way).
int levelHeld(const ShareFile* f)
{
    if (f->shared == F_WRLCK)
        return SQLITE_LOCK_EXCLUSIVE;
    if (f->pending)
        return SQLITE_LOCK_PENDING;
    if (f->reserved)
        return SQLITE_LOCK_RESERVED;
    return f->shared == F_RDLCK ? SQLITE_LOCK_SHARED : SQLITE_LOCK_NONE;
}

// Every lock of the file let go by closing its lock descriptor (the close lets go every lock its
// description holds, and on a share the server drops them with the handle): for a lock that could not be
// let go and that nothing else would let go before the file closes. The next lock opens a new one.
void dropLocks(ShareFile* f)
{
    if (f->lockFd >= 0)
        ::close(f->lockFd);
    f->lockFd = -1;
    f->pending = f->reserved = false;
    f->shared = F_UNLCK;
    f->level = SQLITE_LOCK_NONE;
}

int lookForWriter(int fd, bool smb, long long start, long long length, bool& held);

// NONE -> SHARED: a read lock on the pending byte for the moment of the step (none is had while a writer
// holds it on its way to EXCLUSIVE), the read lock on the shared range, the pending byte let go. The
// moment's read lock is kept nowhere else: when it cannot be let go (a connection to the server lost), the
// description goes, lest it refuse every other workstation's commit until the file closes.
// On an SMB share the pending byte is looked at instead (a read, which the server refuses where a writer
// holds the byte), never locked: one question to the server instead of two, and no lock that two readers
// of one computer would hold together. A writer that takes the byte just after the look finds the
// reader's read lock at its write lock and waits, as it would for a reader that came before it.
int lockShared(ShareFile* f)
{
    if (f->smb) {
        bool writer = false;
        if (lookForWriter(f->lockFd, true, kPendingByte, 1, writer) != 0)
            return SQLITE_IOERR_LOCK;
        if (writer)
            return SQLITE_BUSY;
        const int err = takeShared(f, F_RDLCK);
        if (err != 0)
            return lockResult(err, SQLITE_IOERR_LOCK);
        f->level = SQLITE_LOCK_SHARED;
        return SQLITE_OK;
    }
    int err = setRange(f, F_RDLCK, kPendingByte, 1);
    if (err != 0)
        return lockResult(err, SQLITE_IOERR_LOCK);
    err = takeShared(f, F_RDLCK);
    if (setRange(f, F_UNLCK, kPendingByte, 1) != 0) {
        dropLocks(f);
        return err != 0 ? lockResult(err, SQLITE_IOERR_LOCK) : SQLITE_IOERR_UNLOCK;
    }
    if (err != 0)
        return lockResult(err, SQLITE_IOERR_LOCK);
    f->level = SQLITE_LOCK_SHARED;
    return SQLITE_OK;
}

// SHARED, RESERVED or PENDING -> EXCLUSIVE. The pending byte first (from then on no new reader comes
// and no other writer gets this far); then the read lock is let go and the write lock on the whole range
// asked for, never over a lock held. Refused (other readers are still there), the read lock is taken
// again (nobody but the holder of the pending byte can have the write lock) and the file stays PENDING,
// as SQLite expects, to be tried again.
int lockExclusive(ShareFile* f)
{
    if (!f->pending) {
        const int err = setRange(f, F_WRLCK, kPendingByte, 1);
        if (err != 0)
            return lockResult(err, SQLITE_IOERR_LOCK);
        f->pending = true;
    }
    f->level = SQLITE_LOCK_PENDING;
    if (releaseShared(f) != 0)
        return SQLITE_IOERR_UNLOCK;
    const int err = takeShared(f, F_WRLCK);
    if (err == 0) {
        f->level = SQLITE_LOCK_EXCLUSIVE;
        return SQLITE_OK;
    }
    if (takeShared(f, F_RDLCK) != 0)
        return SQLITE_IOERR_RDLOCK;
    return lockResult(err, SQLITE_IOERR_LOCK);
}

int shareLock(sqlite3_file* file, int level)
{
    const ServerWait_Call atServer;
    ShareFile* f = shareOf(file);
    if (f->level >= level)
        return SQLITE_OK;
    if (!f->path) {
        f->level = level;
        return SQLITE_OK;
    }
    if (!openLockFd(f))
        return SQLITE_IOERR_LOCK;
    if (level == SQLITE_LOCK_SHARED)
        return lockShared(f);
    if (level == SQLITE_LOCK_RESERVED) {
        if (f->reserved) { // claimed before (kShareClaimWrite): the byte is held already
            f->level = SQLITE_LOCK_RESERVED;
            return SQLITE_OK;
        }
        const int err = setRange(f, F_WRLCK, kReservedByte, 1);
        if (err != 0)
            return lockResult(err, SQLITE_IOERR_LOCK);
        f->reserved = true;
        f->level = SQLITE_LOCK_RESERVED;
        return SQLITE_OK;
    }
    return lockExclusive(f);
}

// EXCLUSIVE, PENDING or RESERVED -> SHARED, or anything -> NONE. Back to SHARED the write lock is let go
// before the read lock is taken, while the pending byte still keeps everyone else from the range.
int shareUnlock(sqlite3_file* file, int level)
{
    const ServerWait_Call atServer;
    ShareFile* f = shareOf(file);
    if (f->level <= level)
        return SQLITE_OK;
    if (!f->path || f->lockFd < 0) {
        f->level = level;
        return SQLITE_OK;
    }
    int rc = SQLITE_OK;
    if (level == SQLITE_LOCK_SHARED && f->shared != F_RDLCK) {
        if (releaseShared(f) != 0) {
            f->level = levelHeld(f);
            return SQLITE_IOERR_UNLOCK;
        }
        if (takeShared(f, F_RDLCK) != 0)
            rc = SQLITE_IOERR_RDLOCK;
    }
    if (level == SQLITE_LOCK_NONE && releaseShared(f) != 0)
        rc = SQLITE_IOERR_UNLOCK;
    // The two bytes held together go in one call (a range lets go every lock that lies wholly in it).
    if (f->pending && f->reserved && setRange(f, F_UNLCK, kPendingByte, 2) == 0)
        f->pending = f->reserved = false;
    const int reserved = releaseReserved(f);
    if (releasePending(f) != 0 || reserved != 0)
        rc = SQLITE_IOERR_UNLOCK;
    f->level = rc == SQLITE_OK ? level : levelHeld(f);
    return rc;
}

// Whether another holder keeps a write lock anywhere in [start, start + length) of the file of `fd`:
// 0 and `held` set, else the errno of a look that failed. The look takes nothing: a lock test where the
// test asks nothing of anyone else (a local disk, NFS: the server's test), and on an SMB share, whose
// client tests a range by locking it on the server for a moment (refusing another workstation's lock
// there meanwhile), a read of the range, which the server refuses where another handle holds it for
// writing.
int lookForWriter(int fd, bool smb, long long start, long long length, bool& held)
{
    ShareReadCall read = readLookCall.load();
    if (!read && smb)
        read = &::pread;
    if (read) {
        char buf[kSharedFirst + kSharedSize - kPendingByte];
        const size_t n = std::min(size_t(length), sizeof buf);
        ssize_t got;
        do
            got = read(fd, buf, n, off_t(start));
        while (got < 0 && errno == EINTR);
        held = got < 0 && heldByAnother(errno);
        return got >= 0 || held ? 0 : errno;
    }
    struct flock writer {
    };
    writer.l_type = F_RDLCK;
    writer.l_whence = SEEK_SET;
    writer.l_start = off_t(start);
    writer.l_len = off_t(length);
    const int err = shareLockCall.load()(fd, F_OFD_GETLK, &writer);
    held = err == 0 && writer.l_type != F_UNLCK;
    return err;
}

// A RESERVED lock or more on the file, this connection's or another description's (another connection
// of this process, another process, another computer).
int shareCheckReserved(sqlite3_file* file, int* out)
{
    const ServerWait_Call atServer;
    ShareFile* f = shareOf(file);
    *out = 0;
    if (f->level >= SQLITE_LOCK_RESERVED) {
        *out = 1;
        return SQLITE_OK;
    }
    if (!f->path)
        return SQLITE_OK;
    if (!openLockFd(f))
        return SQLITE_IOERR_CHECKRESERVEDLOCK;
    // Only a writer locks the reserved byte (for writing).
    bool held = false;
    if (lookForWriter(f->lockFd, f->smb, kReservedByte, 1, held) != 0)
        return SQLITE_IOERR_CHECKRESERVEDLOCK;
    *out = held;
    return SQLITE_OK;
}

// ---- Journals: whether one is there, and where ---------------------------------------------------------

// A rollback journal, a super-journal or a WAL file by its name (SQLite's own suffixes): "-journal",
// "-wal", "-mj" and nine hexadecimal digits.
bool isSuperJournalName(const char* name)
{
    const size_t n = std::strlen(name);
    if (n < 12 || std::memcmp(name + n - 12, "-mj", 3) != 0)
        return false;
    for (size_t i = n - 9; i < n; ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

bool isWalName(const char* name)
{
    const size_t n = std::strlen(name);
    return n >= 4 && std::memcmp(name + n - 4, "-wal", 4) == 0;
}

bool isJournalName(const char* name)
{
    const size_t n = std::strlen(name);
    const auto endsWith = [&](const char* tail) {
        const size_t t = std::strlen(tail);
        return n >= t && std::memcmp(name + n - t, tail, t) == 0;
    };
    return endsWith("-journal") || endsWith("-wal") || isSuperJournalName(name);
}

// The file's type and size as the server has them, and the client's attributes of it made so: a stat
// answers from the attributes the client keeps, which an open on NFSv4 need not refresh (the client
// opens again without asking while another process of this computer holds the file open), so that a
// journal another workstation wrote since reads as empty (seen in the guest: size 0 on the client, 4616
// bytes on the server) and a read of it ends at that size.
bool attributesFromServer(int fd, struct statx& st)
{
    return ::statx(fd, "", AT_EMPTY_PATH | AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_SIZE, &st) == 0;
}

// The pages of the file that this computer's client keeps are let go, on a network share (a local disk
// keeps them right): the next read asks the server.
void dropCachedPages(const char* path)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return;
    struct statfs fs {
    };
    if (::fstatfs(fd, &fs) == 0 &&
        (fs.f_type == 0x6969 || fs.f_type == kCifsMagic || fs.f_type == kSmb2Magic))
        (void)::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

// Whether the folder lies on an SMB share (asked of the file system once a folder: on a share a statfs is
// a question to the server).
bool folderOnSmb(const char* path)
{
    static std::mutex m;
    static std::map<std::string, bool>* const known = new std::map<std::string, bool>;
    const std::string p(path);
    const size_t at = p.rfind('/');
    const std::string folder = at == std::string::npos ? std::string(".")
                               : at == 0               ? std::string("/")
                                                       : p.substr(0, at);
    const std::lock_guard<std::mutex> lock(m);
    const auto it = known->find(folder);
    if (it != known->end())
        return it->second || treatAsSmb.load();
    struct statfs fs {
    };
    const bool smb =
        ::statfs(folder.c_str(), &fs) == 0 && (fs.f_type == kCifsMagic || fs.f_type == kSmb2Magic);
    (*known)[folder] = smb;
    return smb || treatAsSmb.load();
}

// Whether the SMB server has a file of that name: 1 or 0, -1 when it cannot be told so. The cifs client
// keeps a name it did not find for a second and answers a stat and an open from it, whatever another
// workstation made meanwhile (seen in the guest: a journal a writer had made 0.4 s before was "absent" to
// the workstations that kept the folder open and had looked for it just before; they read the dead
// writer's half-saved job). A name about to be made is looked up on the server (the client forgets what
// it did not find): a hard link to it from a folder of another file system is such a name, refused
// before anything is made, EEXIST where the server has the file and EXDEV where it has none.
int nameOnSmbServer(const char* path)
{
    if (::linkat(AT_FDCWD, "/proc", AT_FDCWD, path, 0) == 0)
        return 1; // never so (a folder is not linked): taken as there, and asked by the open
    if (errno == EEXIST)
        return 1;
    return errno == EXDEV || errno == EROFS ? 0 : -1;
}

// Whether the file server has the file now: 1 when it opens (and holds something, as SQLite counts a
// journal), 0 when it is gone, -1 when the open fails otherwise (the caller keeps what it knew). An open
// asks the server (NFS opens close-to-open, SMB opens on the server), a stat may answer from the
// client's cache. A stat that forces the client to the server is believed when it finds no file (NFS
// keeps no name it did not find, as the required mount option says), never when it finds one (the cifs
// client answers for a file another workstation deleted meanwhile): that is the common case of a read,
// one question to the server instead of an open and a close. On an SMB share the name is asked past the
// client's memory of names it did not find (nameOnSmbServer), and a file found so is opened.
int onServer(const char* path)
{
    struct statx st {
    };
    const int named = folderOnSmb(path) ? nameOnSmbServer(path) : -1;
    if (named == 0)
        return 0;
    if (named < 0 && ::statx(AT_FDCWD, path, AT_STATX_FORCE_SYNC, STATX_TYPE | STATX_SIZE, &st) != 0 &&
        (errno == ENOENT || errno == ENOTDIR))
        return 0;
    int fd;
    do
        fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return errno == ENOENT || errno == ESTALE || errno == ENOTDIR ? 0 : -1;
    const bool there = !attributesFromServer(fd, st) || !S_ISREG(st.stx_mode) || st.stx_size > 0;
    ::close(fd); // a journal carries no lock: its descriptor goes without letting one go
    return there ? 1 : 0;
}

// A multi-file commit's journals name each other by the path of the workstation that wrote them: the
// super-journal's name in each journal, the journals' names in the super-journal. Another workstation
// may reach the shared folder by another path (its own mount point of the share, its own drive), where
// that path names nothing: SQLite would then take the journals for those of a commit that went through
// and delete them unplayed, leaving one file of the save written and the others not. The super-journal
// lies in the database folder (beside the workspace's main file): one of that name in the folder of a
// database this process has open is the one named, and the other workstation's folder is this folder.
struct Places {
    std::mutex m;
    std::map<std::string, int> open;              // folder -> database files open in it
    std::map<std::string, std::string> elsewhere; // another workstation's folder -> the folder here
};

// Made once and never destroyed: a database closed by a static destructor at the process's exit (an exit
// without the application's reset) still counts itself out of a live table.
Places& places()
{
    static Places* const p = new Places;
    return *p;
}

std::string folderOf(const std::string& path)
{
    const size_t at = path.rfind('/');
    return at == std::string::npos ? std::string(".") : path.substr(0, at);
}

void countOpen(const char* path, int by)
{
    const std::lock_guard<std::mutex> lock(places().m);
    int& n = places().open[folderOf(path)];
    n += by;
    if (n <= 0)
        places().open.erase(folderOf(path));
}

// Whether `path` lies in `folder` or in a folder below it.
bool inFolder(const std::string& path, const std::string& folder)
{
    return path.size() > folder.size() + 1 && path.compare(0, folder.size(), folder) == 0 &&
           path[folder.size()] == '/';
}

// Whether the super-journal at `path` is the one a workstation wrote that names the folder as `folder`:
// it lists its children's journals by that workstation's path, so one of them lies in `folder` (or below
// it). So the super-journal is known by what it holds, whatever folders of that name this computer has of
// its own.
bool namesJournalIn(const std::string& path, const std::string& folder)
{
    int fd;
    do
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return false;
    struct statx st {
    };
    (void)attributesFromServer(fd, st); // read to its end as the server has it
    // The children's names, each ended by a NUL (a few paths: a bound keeps a stranger file from being
    // read whole).
    std::string text;
    char buf[4096];
    ssize_t n;
    while (text.size() < (1u << 20) && ((n = ::read(fd, buf, sizeof buf)) > 0 || (n < 0 && errno == EINTR)))
        if (n > 0)
            text.append(buf, size_t(n));
    ::close(fd);
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\0', at), text.size());
        if (end > at && inFolder(text.substr(at, end - at), folder))
            return true;
        at = end + 1;
    }
    return false;
}

// The journal `name` where this workstation reaches it, when `name` itself names nothing here: "" when
// it is nowhere. A super-journal is looked for in the folders of the databases open here, and one found
// there is taken only when it names its children in the folder asked for (a folder of that name on this
// computer, another one, does not hide it); a journal in a folder found so, or in a folder below it, is
// looked for in the same folder here.
std::string elsewhere(const char* name)
{
    const bool superJournal = isSuperJournalName(name);
    const std::lock_guard<std::mutex> lock(places().m);
    // A journal of a database here whose folder no other workstation's name led to: nothing to look for.
    // Every read's check for a journal left behind asks this of the journal of each file it reads, so it
    // is answered before any path is taken apart.
    if (!superJournal && places().elsewhere.empty())
        return {};
    const std::string path(name);
    const std::string folder = folderOf(path);
    const std::string file = path.substr(folder.size() + 1);
    // The folder the other workstation named, or one below it (a master's folder inside the database
    // folder), is the same folder below the one here.
    for (const auto& [theirs, ours] : places().elsewhere)
        if (inFolder(path, theirs)) {
            const std::string here = ours + path.substr(theirs.size());
            return onServer(here.c_str()) == 1 ? here : std::string();
        }
    if (!superJournal || places().open.count(folder) > 0)
        return {};
    for (const auto& [open, count] : places().open) {
        const std::string here = open + '/' + file;
        if (onServer(here.c_str()) == 1 && namesJournalIn(here, folder)) {
            places().elsewhere[folder] = open;
            return here;
        }
    }
    return {};
}

// ---- The file I/O of the wrapped VFS ------------------------------------------------------------------

int shareClose(sqlite3_file* file)
{
    const ServerWait_Call atServer;
    ShareFile* f = shareOf(file);
    // Closing the lock descriptor lets go every lock its description holds.
    if (f->lockFd >= 0)
        ::close(f->lockFd);
    f->lockFd = -1;
    if (f->sizeFd >= 0)
        ::close(f->sizeFd); // a journal carries no lock
    f->sizeFd = -1;
    if (f->path)
        countOpen(f->path, -1);
    sqlite3_free(f->path);
    f->path = nullptr;
    const int rc = f->real->pMethods ? f->real->pMethods->xClose(f->real) : SQLITE_OK;
    sqlite3_free(f->openedAs); // the wrapped file kept the name until its close
    f->openedAs = nullptr;
    return rc;
}
int shareRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at)
{
    const ServerWait_Call atServer;
    return wrappedOf(f)->pMethods->xRead(wrappedOf(f), buf, n, at);
}
int shareWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at)
{
    const ServerWait_Call atServer;
    return wrappedOf(f)->pMethods->xWrite(wrappedOf(f), buf, n, at);
}
int shareTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    const ServerWait_Call atServer;
    return wrappedOf(f)->pMethods->xTruncate(wrappedOf(f), size);
}
int shareSync(sqlite3_file* f, int flags)
{
    const ServerWait_Call atServer;
    return wrappedOf(f)->pMethods->xSync(wrappedOf(f), flags);
}
// A journal opened to be read (whether it is hot, its rollback, the super-journal it names at its end) has
// the size the server has (an open does not make every client ask): the client's may be the one it saw before
// another workstation wrote it, and SQLite reads the super-journal's name at the end by it (a journal that
// seems to name none keeps no super-journal alive: deleted, the other files' hot journals then count as a
// commit gone through).
//
// A database file on an SMB share has the size the server has too. The cifs client answers a stat from
// attributes it keeps for a second (its attribute cache; a byte-range lock refreshes nothing, unlike NFS's
// locks), while every read goes to the server: after another workstation's save grew the file, the first
// page (read from the server) counts more pages than the stat's size holds, and SQLite takes the file for
// damaged ("database disk image is malformed", seen in the guest on a save's read of the parts file at
// Samba's defaults); a rollback of a dead writer's journal by that size would write a page of zeros over
// the file's last page to extend it. NFS refreshes a file's attributes when a lock is taken: its stat
// stays the client's.
int shareFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    const ServerWait_Call atServer;
    ShareFile* s = shareOf(f);
    int fd = s->sizeFd;
    if (fd < 0 && s->path && openLockFd(s) && s->smb)
        fd = s->lockFd;
    struct statx st {
    };
    if (fd >= 0 && sizeLookCall.load()(fd, st)) {
        *size = sqlite3_int64(st.stx_size);
        return SQLITE_OK;
    }
    return wrappedOf(f)->pMethods->xFileSize(wrappedOf(f), size);
}
int shareFileControl(sqlite3_file* f, int op, void* arg)
{
    const ServerWait_Call atServer;
    if (op == SQLITE_FCNTL_LOCKSTATE) {
        *static_cast<int*>(arg) = shareOf(f)->level;
        return SQLITE_OK;
    }
    if (op == kShareYieldPending) {
        ShareFile* s = shareOf(f);
        if (!s->path)
            return SQLITE_NOTFOUND;
        if (s->level != SQLITE_LOCK_PENDING || s->lockFd < 0)
            return SQLITE_OK;
        const int err = releasePending(s);
        s->level = levelHeld(s);
        return err == 0 ? SQLITE_OK : SQLITE_IOERR_UNLOCK;
    }
    if (op == kShareClaimWrite || op == kShareClaimEnd) {
        ShareFile* s = shareOf(f);
        if (!s->path)
            return SQLITE_NOTFOUND;
        if (op == kShareClaimEnd)
            return s->level < SQLITE_LOCK_RESERVED && releaseReserved(s) != 0 ? SQLITE_IOERR_UNLOCK
                                                                              : SQLITE_OK;
        if (s->reserved)
            return SQLITE_OK;
        // A claim before SQLite has read the file (which, at its read lock, rolls back a journal that a
        // dead writer left) is taken only where no dead writer's journal lies: to every other reader a
        // journal beside a held reserved byte is a live writer's, not hot, and it reads the file as the
        // dead writer left it, half-saved (seen in the guest: workstations that kept the folder open read
        // it so while each other's claims came and went, and a save then wrote its journal over the dead
        // writer's). A journal with nobody's reserved byte beside it sends the caller SQLite's own way
        // (SQLITE_NOTFOUND), which reads first; one beside a live writer's byte is that writer's, waited
        // for. Looked for again once the byte is held: no writer makes a journal without holding the byte.
        const bool unread = s->level == SQLITE_LOCK_NONE;
        const std::string journal = std::string(s->path) + "-journal";
        if (!openLockFd(s))
            return SQLITE_IOERR_LOCK;
        if (unread && onServer(journal.c_str()) == 1) {
            bool writer = false;
            if (lookForWriter(s->lockFd, s->smb, kReservedByte, 1, writer) != 0)
                return SQLITE_IOERR_LOCK;
            return writer ? SQLITE_BUSY : SQLITE_NOTFOUND;
        }
        const int err = setRange(s, F_WRLCK, kReservedByte, 1);
        if (err == 0)
            s->reserved = true;
        if (err == 0 && unread && onServer(journal.c_str()) == 1)
            return releaseReserved(s) == 0 ? SQLITE_NOTFOUND : SQLITE_IOERR_UNLOCK;
        return lockResult(err, SQLITE_IOERR_LOCK);
    }
    return wrappedOf(f)->pMethods->xFileControl(wrappedOf(f), op, arg);
}
int shareSectorSize(sqlite3_file* f)
{
    return wrappedOf(f)->pMethods->xSectorSize(wrappedOf(f));
}
int shareDeviceCharacteristics(sqlite3_file* f)
{
    return wrappedOf(f)->pMethods->xDeviceCharacteristics(wrappedOf(f));
}
// Shared memory and memory mapping, where the wrapped file has them (another program's WAL file is
// read as the wrapped VFS reads it; the store's own files keep a rollback journal).
int shareShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out)
{
    return wrappedOf(f)->pMethods->xShmMap(wrappedOf(f), region, size, extend, out);
}
int shareShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return wrappedOf(f)->pMethods->xShmLock(wrappedOf(f), offset, n, flags);
}
void shareShmBarrier(sqlite3_file* f)
{
    wrappedOf(f)->pMethods->xShmBarrier(wrappedOf(f));
}
int shareShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return wrappedOf(f)->pMethods->xShmUnmap(wrappedOf(f), deleteFlag);
}
int shareFetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out)
{
    return wrappedOf(f)->pMethods->xFetch(wrappedOf(f), at, n, out);
}
int shareUnfetch(sqlite3_file* f, sqlite3_int64 at, void* p)
{
    return wrappedOf(f)->pMethods->xUnfetch(wrappedOf(f), at, p);
}

constexpr sqlite3_io_methods shareMethods(int version)
{
    return sqlite3_io_methods{version,
                              shareClose,
                              shareRead,
                              shareWrite,
                              shareTruncate,
                              shareSync,
                              shareFileSize,
                              shareLock,
                              shareUnlock,
                              shareCheckReserved,
                              shareFileControl,
                              shareSectorSize,
                              shareDeviceCharacteristics,
                              version >= 2 ? shareShmMap : nullptr,
                              version >= 2 ? shareShmLock : nullptr,
                              version >= 2 ? shareShmBarrier : nullptr,
                              version >= 2 ? shareShmUnmap : nullptr,
                              version >= 3 ? shareFetch : nullptr,
                              version >= 3 ? shareUnfetch : nullptr};
}

const sqlite3_io_methods shareMethodsBy[3] = {shareMethods(1), shareMethods(2), shareMethods(3)};

// The methods that offer what the wrapped file offers, no more.
const sqlite3_io_methods* methodsFor(const sqlite3_io_methods* real)
{
    int version = real->iVersion < 1 ? 1 : real->iVersion > 3 ? 3 : real->iVersion;
    if (version >= 2 && !real->xShmMap)
        version = 1;
    if (version >= 3 && !real->xFetch)
        version = 2;
    return &shareMethodsBy[version - 1];
}

// How often, and how far apart, a journal's making is tried again on an SMB share while the server keeps
// the deleted one's name for another workstation's open of it (a look is a few round trips): a second in
// all, within the busy time.
constexpr int kJournalMakeTries = 50;
constexpr useconds_t kJournalMakeGapUs = 20000;

int shareOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    const ServerWait_Call atServer;
    ShareFile* f = shareOf(file);
    f->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kHeaderRoom);
    std::memset(f->real, 0, size_t(shareBase->szOsFile));
    f->path = nullptr;
    f->openedAs = nullptr;
    f->lockFd = -1;
    f->sizeFd = -1;
    f->smb = false;
    f->level = SQLITE_LOCK_NONE;
    f->pending = f->reserved = false;
    f->shared = F_UNLCK;
    file->pMethods = nullptr;
    // A journal another workstation named (SQLite opens the super-journal and looks into its children
    // so, to see whether the super-journal is still needed) is opened where it lies here.
    if (name && (flags & SQLITE_OPEN_SUPER_JOURNAL) && !(flags & SQLITE_OPEN_CREATE) && onServer(name) == 0) {
        const std::string here = elsewhere(name);
        if (!here.empty() && !(f->openedAs = sqlite3_mprintf("%s", here.c_str())))
            return SQLITE_NOMEM;
    }
    int rc = shareBase->xOpen(shareBase, f->openedAs ? f->openedAs : name, f->real, flags, outFlags);
    // A journal made on an SMB share while another workstation's open still holds the name of the one
    // deleted just before (its look whether a journal is there, the hot-journal check of SQLite): the
    // server keeps that name, delete pending, until the other handle closes, and refuses every open of it
    // meanwhile. Seen in the guest at Samba's defaults: a save refused with "unable to open database file"
    // (result 2) while another workstation waited on the file and looked at its journal again and again.
    // Tried again for the moment of such an open; still refused, the save is told the file is in use.
    if (rc == SQLITE_CANTOPEN && name && (flags & SQLITE_OPEN_MAIN_JOURNAL) && (flags & SQLITE_OPEN_CREATE) &&
        folderOnSmb(name)) {
        for (int tries = 0; rc == SQLITE_CANTOPEN && tries < kJournalMakeTries; ++tries) {
            if (f->real->pMethods)
                f->real->pMethods->xClose(f->real);
            std::memset(f->real, 0, size_t(shareBase->szOsFile));
            ::usleep(kJournalMakeGapUs);
            rc = shareBase->xOpen(shareBase, name, f->real, flags, outFlags);
        }
        if (rc == SQLITE_CANTOPEN)
            rc = SQLITE_BUSY;
    }
    if (rc != SQLITE_OK) {
        if (f->real->pMethods)
            f->real->pMethods->xClose(f->real);
        sqlite3_free(f->openedAs);
        f->openedAs = nullptr;
        return rc;
    }
    // A journal opened to be read, not made (whether it is hot, its rollback, a super-journal and the
    // journals it names) is read as the server has it: the client may keep pages and the size of that
    // file from before another workstation wrote it (a journal file is written again in place when it was
    // left behind); its size is asked of the server through a descriptor of its own (shareFileSize).
    if (name && (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_SUPER_JOURNAL)) &&
        !(flags & SQLITE_OPEN_CREATE)) {
        const char* const at = f->openedAs ? f->openedAs : name;
        dropCachedPages(at);
        f->sizeFd = ::open(at, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    }
    // Only a main database file is locked (journals and temporary files never are).
    if (name && (flags & SQLITE_OPEN_MAIN_DB)) {
        f->path = sqlite3_mprintf("%s", name);
        if (!f->path) {
            f->real->pMethods->xClose(f->real);
            return SQLITE_NOMEM;
        }
        countOpen(f->path, 1);
    }
    file->pMethods = methodsFor(f->real->pMethods);
    return SQLITE_OK;
}

// Whether a journal is there, as SQLite asks before it rolls one back, and as it looks through a
// super-journal's children. On a network share the client answers a stat from what it saw last (NFS's
// attribute and name caches, the cifs client's for a second or more). A journal that another workstation
// wrote since can be "absent" so: a stat answers with the size the client saw when the journal was just
// made, empty, which SQLite counts as no journal (seen in the guest: the client's stat said 0 bytes while
// an open of it found 9,289 on the server), and a workstation that keeps the folder open then reads past a
// dead writer's hot journal, the half-saved job, and writes its own journal over it at its next save.
// And a journal that another mount deleted meanwhile can still be "there", and SQLite's open of it then
// fails, so that a rollback that went through ends in "unable to open database file". So a rollback
// journal or a super-journal is there when the server has it (an open, its size asked of the server); one
// that another workstation named by its own path is looked for where it lies here. A write-ahead log
// (another program's; the store never writes one) is the client's answer, checked with the server when
// the client finds one.
int shareAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    const ServerWait_Call atServer;
    if (flags != SQLITE_ACCESS_EXISTS || !isJournalName(name))
        return shareBase->xAccess(shareBase, name, flags, out);
    const bool rollbackJournal = !isWalName(name);
    const int there = rollbackJournal ? onServer(name) : -1;
    if (there >= 0) {
        *out = there;
    } else {
        const int rc = shareBase->xAccess(shareBase, name, flags, out);
        if (rc != SQLITE_OK)
            return rc;
        if (*out && !rollbackJournal && onServer(name) == 0)
            *out = 0;
    }
    if (!*out && !elsewhere(name).empty())
        *out = 1;
    return SQLITE_OK;
}

// A super-journal another workstation named is deleted where it lies here.
int shareDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    const ServerWait_Call atServer;
    int rc = shareBase->xDelete(shareBase, name, syncDir);
    if (rc == SQLITE_IOERR_DELETE_NOENT && isJournalName(name)) {
        const std::string here = elsewhere(name);
        if (!here.empty())
            rc = shareBase->xDelete(shareBase, here.c_str(), syncDir);
    }
    return rc;
}

} // namespace

const char* ShareVfs_Name()
{
    return "lm-share";
}

int ShareVfs_SystemLock(int fd, int command, struct flock* lock)
{
    for (;;) {
        if (::fcntl(fd, command, lock) == 0)
            return 0;
        if (errno != EINTR)
            return errno;
    }
}

ShareLockCall ShareVfs_SetLockCall(ShareLockCall call)
{
    return shareLockCall.exchange(call ? call : &ShareVfs_SystemLock);
}

ShareReadCall ShareVfs_SetReadLook(ShareReadCall call)
{
    return readLookCall.exchange(call);
}

ShareSizeCall ShareVfs_SetSizeLook(ShareSizeCall call)
{
    return sizeLookCall.exchange(call ? call : &attributesFromServer);
}

bool ShareVfs_TreatAsSmb(bool smb)
{
    return treatAsSmb.exchange(smb);
}

bool ShareVfs_LocksFree(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true; // nothing to wait for: the begin says what is wrong
    // The reserved byte held (another writer), or a write lock on the pending byte or the shared range (a
    // writer on its way to its commit or in it): one look over them all finds each, as only a writer
    // locks those bytes for writing.
    struct statfs fs {
    };
    const bool smb = ::fstatfs(fd, &fs) == 0 && (fs.f_type == kCifsMagic || fs.f_type == kSmb2Magic);
    bool held = true;
    const bool free =
        lookForWriter(fd, smb, kPendingByte, kSharedFirst + kSharedSize - kPendingByte, held) == 0 && !held;
    ::close(fd);
    return free;
}

void ShareVfs_Register()
{
    static std::once_flag once;
    std::call_once(once, [] {
        sqlite3_initialize();
        shareBase = sqlite3_vfs_find(nullptr);
        // The wrapped VFS's own calls (names, time, randomness) serve as they are; whether a journal is
        // there, and where, is asked of the file server (shareAccess, shareDelete, shareOpen).
        shareVfs = *shareBase;
        shareVfs.pNext = nullptr;
        shareVfs.zName = ShareVfs_Name();
        shareVfs.szOsFile = kHeaderRoom + shareBase->szOsFile;
        shareVfs.xOpen = shareOpen;
        shareVfs.xAccess = shareAccess;
        shareVfs.xDelete = shareDelete;
        sqlite3_vfs_register(&shareVfs, 1);
    });
}

// Registered before the process opens its first database, so that no connection of the process (another
// library's included) takes the unix VFS's process-wide POSIX locks beside these: closing a descriptor
// would let those go.
[[maybe_unused]] const bool shareVfsRegistered = (ShareVfs_Register(), true);

} // namespace lm::dao
