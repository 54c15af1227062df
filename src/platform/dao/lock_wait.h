#pragma once
// A write transaction that meets another holder's locks past the busy time-out. Without a wait installed
// (the companion tools, the tests) the begin fails with 3262 as it always did. The program installs its
// wait box: the clerk is told which databases wait for which workstations, the box closes by itself once
// their locks are free and the begin is tried again, and 中止 gives the 3262 up to the caller. A
// workstation that vanished while it held a lock so holds the others up for as long as the file server
// keeps its lock, in a box that says so, never in a frozen screen.

#include <QString>
#include <QStringList>
#include <functional>

namespace lm::dao
{

class Connection;
class Transaction;

// `held` names the databases and who holds them, one a line ("『インデックス.mdb』 端末『PC02』");
// `free` tells at once, without waiting, whether their locks could be had now. True: try again; false:
// give up.
using LockWaitAsk = std::function<bool(const QString& held, const std::function<bool()>& free)>;
// The wait the program installs (an empty one takes it away).
void LockWait_Install(LockWaitAsk ask);

// The outermost begin of a write transaction on `conn` (Connection::begin), waiting as the installed wait
// says while other holders keep the locks.
Transaction LockWait_Begin(Connection& conn);

// A workspace transaction's claim of the write lock of `file` stayed busy past the time-out: true to try
// it again (its lock was let go meanwhile, once, or the installed wait waited until it was free), false
// to give the 3262 up to the caller (no wait installed, or 中止).
bool LockWait_ClaimAgain(Connection& conn, const QString& file, bool& triedAgain);

// A COMMIT of `files` stayed busy past the time-out (their readers are still there): the installed wait
// is shown with `tryOnce` as its poll (the COMMIT tried once more without waiting: true when it went
// through or failed otherwise). False without a wait installed or when the clerk gave up.
bool LockWait_Commit(const QStringList& files, const std::function<bool()>& tryOnce);

} // namespace lm::dao
