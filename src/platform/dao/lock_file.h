#pragma once
// The lock file beside a shared database (<name>.ldb): one 64-byte entry per computer that has the
// database open, the computer name in the first 32 bytes (CP932, NUL-terminated). Other workstations
// read it to wait until a database is free.
//
// An entry is live only while its owner holds a byte-range lock on it, so the entry of a computer
// that crashed never blocks the others: it reads as stale and its slot is reused. The lock covers the
// entry's second half (its unused user name), never the name, and each slot's name is read by itself: a
// file server whose locks refuse reads of the range they cover (SMB) still lets the holders be named. A
// released entry is blanked and the file stays in place (it lists nobody then); LockFile_RemoveUnheld takes
// away a file that no program holds, as the program does for its folders at start and at end.

#include <QString>
#include <QVector>
#include <memory>
#include <sys/types.h>

namespace lm::dao
{

constexpr int kLockEntrySize = 64;
constexpr int kLockNameSize = 32;

struct LockEntry {
    int slot = 0;
    QString computer; // "" for a live slot whose name the file server refused to let be read
    bool live = false;
};

// The read of the lock file's bytes: pread's result and errno. A test puts its own in place (to refuse a
// range another description holds, as an SMB server does) and gets the one before back; nullptr puts the
// system's back.
using LockFileReadCall = ssize_t (*)(int fd, void* buf, size_t size, off_t at);
LockFileReadCall LockFile_SetReadCall(LockFileReadCall call);
ssize_t LockFile_SystemRead(int fd, void* buf, size_t size, off_t at);
// The write of an entry's bytes (pwrite's result and errno) and the push of `size` bytes from `at` to the
// file server (0, or -1 and errno): a network client keeps a write in its cache until the file is synced,
// locked again or closed, and another workstation reads an entry only once it is on the server. A test
// puts its own in place (to hold writes as such a client does) and gets the one before back; nullptr puts
// the system's back.
using LockFileWriteCall = ssize_t (*)(int fd, const void* buf, size_t size, off_t at);
using LockFilePushCall = int (*)(int fd, off_t at, off_t size);
LockFileWriteCall LockFile_SetWriteCall(LockFileWriteCall call);
LockFilePushCall LockFile_SetPushCall(LockFilePushCall call);

// "<folder>/<name>.ldb" for "<folder>/<name>.mdb" (any extension).
QString LockFile_PathFor(const QString& databasePath);

// Every non-empty entry of the lock file, in file order; empty when the file is missing.
QVector<LockEntry> LockFile_Read(const QString& lockPath);

// Removes a lock file that no program holds: the whole file is locked first, so a slot taken before
// (even one whose name is not written yet) keeps it, and a program that opened the file meanwhile finds
// it gone once it gets its slot and starts again on a new file. False when it is held or not removed.
bool LockFile_RemoveUnheld(const QString& lockPath);

// This computer's entry in a database's lock file, held while the database is open; released, it is
// blanked and the file left for the next holder.
class LockFileEntry
{
public:
    // Claims a free or stale slot and writes `computer` into it; nullptr when the file cannot be used.
    static std::unique_ptr<LockFileEntry> acquire(const QString& lockPath, const QString& computer);
    // acquire unless other computers hold the database: the file opened once, its entries read (the
    // holders' live locks asked), and a slot taken only when no other computer holds one; else nullptr
    // and their names in `holders`, worded as LockHolders_Text words them. A file that cannot be used
    // gives nullptr and no holders.
    static std::unique_ptr<LockFileEntry> acquireUnlessHeld(const QString& lockPath, const QString& computer,
                                                            QString& holders);
    ~LockFileEntry();
    LockFileEntry(const LockFileEntry&) = delete;
    LockFileEntry& operator=(const LockFileEntry&) = delete;
    int slot() const { return slot_; }
    // The other computers that hold the database beside this entry, worded as LockHolders_Text words
    // them ("" when none): read through the entry's own descriptor, so that the check before a read
    // opens nothing more.
    QString otherHolders() const;

private:
    static std::unique_ptr<LockFileEntry> take(const QString& lockPath, const QString& computer,
                                               bool unlessHeld, QString& holders);
    LockFileEntry(QString computer, int fd, int slot) : computer_(std::move(computer)), fd_(fd), slot_(slot)
    {
    }
    QString computer_;
    int fd_;
    int slot_;
};

} // namespace lm::dao

// The other computers that hold the database, as "端末『A』と端末『B』", or "" when there are none
// (file missing, shorter than one entry, or only this computer's and stale entries). A holder whose name
// could not be read is "他の端末".
QString LockHolders_Text(const QString& lockFilePath);
