#pragma once
// The store's own SQLite VFS: the file I/O of the VFS it finds in place (the unix VFS), with locking of
// its own that works on a network share.
//
// SQLite's unix locking turns its read lock on the shared range into a write lock at every commit (and
// back again after it). A POSIX lock can be converted so, but an SMB byte-range lock cannot: the cifs
// client refuses a write lock over the process's own read lock (EACCES), so on an SMB share nothing
// could be saved. This VFS takes the same lock bytes as the unix VFS (pending byte, reserved byte,
// shared range), of the same kinds, so that it excludes every other SQLite program on the file, but as
// SQLite's Windows locking does it never converts a lock it holds: while it holds the pending byte
// (which keeps new readers out) it lets its read lock go and then takes the write lock; after a write
// it lets the write lock go and takes the read lock again. The locks are open-file-description locks
// on a descriptor of each open file's own, so they go with their holder however it ends, and two
// connections of one process on one file exclude each other as two computers would. A lock another
// holder keeps is refused with EAGAIN (a local disk, NFS) or EACCES (SMB): both are SQLITE_BUSY.

#include <QString>
#include <sys/stat.h>
#include <sys/types.h>

#include <fcntl.h>

namespace lm::dao
{

// SQLite's lock bytes (those of every SQLite build that keeps the default pending byte).
constexpr long long kPendingByte = 0x40000000LL;
constexpr long long kReservedByte = kPendingByte + 1;
constexpr long long kSharedFirst = kPendingByte + 2;
constexpr long long kSharedSize = 510;

// File controls of the VFS (sqlite3_file_control on a database of a connection): kShareClaimWrite takes
// the file's reserved byte for the caller, so that no other writer starts on it, while SQLite goes on
// reading the file under its read lock (a file claimed so and never written stays out of the commit: no
// super-journal for it, no write lock at the commit); SQLite's own write lock later is the byte held. An
// end of SQLite's locks (the end of its transaction) lets the byte go; kShareClaimEnd lets go one that SQLite
// never used. SQLITE_BUSY when another holder keeps the byte; SQLITE_NOTFOUND, the byte not taken, for a
// file not yet read whose journal a dead writer left (SQLite's own write lock then, which reads first).
constexpr int kShareClaimWrite = 0x4c4d0001;
constexpr int kShareClaimEnd = 0x4c4d0002;
// kShareYieldPending: a file whose write lock was refused (readers still there) holds the pending byte,
// which keeps every new reader out; the byte goes, the file stays at the lock it had before, and SQLite's
// next try at the write lock takes the byte again. A file that has its write lock keeps it.
constexpr int kShareYieldPending = 0x4c4d0003;

// The VFS's name ("lm-share").
const char* ShareVfs_Name();

// Registers the VFS as SQLite's default, over the VFS that was the default then; later calls do nothing.
// Every connection and attachment of the store opens its files through it.
void ShareVfs_Register();

// Whether a write transaction on the database file could have its locks now: no other holder keeps the
// reserved byte, nor a write lock on the pending byte or the shared range. Waits for nothing.
bool ShareVfs_LocksFree(const QString& path);

// The lock call of the VFS: F_OFD_SETLK or F_OFD_GETLK with `lock` on `fd`; 0 or the errno. A test puts
// its own in place (to record the calls, or to answer as a share would) and gets the one before back.
using ShareLockCall = int (*)(int fd, int command, struct flock* lock);
ShareLockCall ShareVfs_SetLockCall(ShareLockCall call);
// The lock call the VFS makes by default (fcntl, tried again after EINTR).
int ShareVfs_SystemLock(int fd, int command, struct flock* lock);

// The read of a look at the locks where a lock test would take the range (an SMB share, whose client
// tests by locking on the server, and whose server refuses a read of a range another handle holds for
// writing): bytes read or -1 with errno, as pread. A test puts its own in place (the look then reads
// through it whatever the file system); null gives back the system's, used on SMB shares only.
using ShareReadCall = ssize_t (*)(int fd, void* buf, size_t n, off_t at);
ShareReadCall ShareVfs_SetReadLook(ShareReadCall call);
// How a file's size is asked of the file server (a journal opened to be read, a database file on an SMB
// share): true and `st` filled (its size at least), false when it cannot be told (the client's stat then).
// A test puts its own in place (to answer as the server while its stat answers as a client's cache);
// null gives back the system's (statx forced to the server).
using ShareSizeCall = bool (*)(int fd, struct statx& st);
ShareSizeCall ShareVfs_SetSizeLook(ShareSizeCall call);
// Every file whose locks are first taken from now on is taken as lying on an SMB share, whatever its file
// system (a test's share, whose lock call answers as the cifs client does); the setting before is given
// back.
bool ShareVfs_TreatAsSmb(bool smb);

} // namespace lm::dao
