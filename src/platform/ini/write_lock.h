#pragma once
// The turn of one writer at a file that several processes change (of this computer, or of others that
// share the folder: the settings INI files, the monthly issue files, the layout files): an exclusive
// open-file-description lock on "<file>.lock" beside it. The kernel (or
// the file server) drops the lock when its holder ends, however it ends, so a writer that died holding it
// stops nobody; the holder removes the lock file before it lets go, so none is left after a write. The
// lock file holds nothing and is never synced: a lock is no data.

#include <QByteArray>
#include <QString>

#include <memory>

namespace lm::ini
{

class WriteLock
{
public:
    // The lock of `file`, waited for in short steps for at most `waitMs` (0: one try). Nothing when it
    // stayed held that long, or when its lock file cannot be made (a missing or closed folder).
    static std::unique_ptr<WriteLock> take(const QString& file, int waitMs);
    // The lock file's name beside `file`.
    static QString pathFor(const QString& file);

    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;
    ~WriteLock();

private:
    WriteLock(QByteArray path, int fd) : path_(std::move(path)), fd_(fd) {}
    QByteArray path_;
    int fd_;
};

} // namespace lm::ini
