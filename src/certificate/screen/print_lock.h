#pragma once
// The certificate print lock HotekiPrtOn.ini in the database folder: one line, the quoted name of the
// terminal that has the certificate screen open, CR LF. Only one terminal at a time prints certificates,
// because the issue numbers and the register are shared. The marker is created atomically, so of two
// terminals opening the screen at once exactly one holds it; a marker of a terminal that is gone is
// cleared once it has not been renewed for `staleSeconds` (the open screen renews it); a terminal
// removes only its own marker.

#include "base/share_markers.h"

#include <QString>

namespace lm::certificate
{

struct PrintLockOptions {
    int staleSeconds = 600; // a marker not renewed for this long belongs to a terminal that is gone
    ShareClock clock;       // the share's clock (unset: a file written in the folder)
    bool takeOver = false;  // with the guard off: another terminal's marker is replaced by this one's
};

// "<database folder>/HotekiPrtOn.ini".
QString PrintLock_Path(const QString& dbDir);

// The terminal named in the marker: empty when there is no marker (a stale one is cleared first) or it
// names this terminal. A marker that cannot be read names no terminal ("").
struct PrintLockHolder {
    bool heldByOther = false;
    QString name;
};
PrintLockHolder PrintLock_Holder(const QString& dbDir, const QString& terminal,
                                 const PrintLockOptions& options = {});

// Takes the lock for this terminal. Taken: the marker now names this terminal (a marker of its own left
// behind is renewed; with `takeOver` another terminal's is replaced, its name in `holder`). HeldByOther:
// another terminal holds it (its name in `holder`). Failed: the folder takes no marker.
enum class PrintLockTake { Taken, HeldByOther, Failed };
PrintLockTake PrintLock_Take(const QString& dbDir, const QString& terminal, QString& holder,
                             const PrintLockOptions& options = {});

// Renews this terminal's marker (the open screen calls it while it stays open). False when the marker
// is not this terminal's.
bool PrintLock_Refresh(const QString& dbDir, const QString& terminal);

// Deletes the marker when it names this terminal; another terminal's marker stays.
bool PrintLock_Release(const QString& dbDir, const QString& terminal);

} // namespace lm::certificate
