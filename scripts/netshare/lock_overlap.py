#!/usr/bin/env python3
"""Two processes of one workstation (one mount, so one connection to the server) hold read locks at once
and let them go one after the other; then the other mount asks for a write lock over them. An SMB server
that takes a connection's handles as one holder keeps the first one's lock on its disk for nobody and
refuses the other mount (Samba 4.17). Tried two ways: both read-lock the same range (SQLite's shared range,
then the pending byte, as two readers took them), and each a byte of its own (as the store's VFS takes
them on SMB).

  lock_overlap.py <file via mount A> <file via mount B> [--way range|bytes]

Prints, for each way, the other mount's write lock errno after both let go (0: granted); exits 1 when the
way given (bytes by default: the store's) left a lock that refused it."""
import fcntl, os, struct, sys

F_OFD_SETLK = getattr(fcntl, "F_OFD_SETLK", 37)
PENDING, SHARED, SHARED_LEN = 1073741824, 1073741826, 510


def lk(fd, typ, start, length):
    try:
        fcntl.fcntl(fd, F_OFD_SETLK, struct.pack("hhqqi", typ, 0, start, length, 0))
        return 0
    except OSError as e:
        return e.errno


def holder(path, rng, steps, done):
    """A process of mount B: read-locks `rng` at step 0, lets it go at its step, holds its descriptor
    open until told; each step is awaited from the parent (a byte on `steps`), each done reported."""
    fd = os.open(path, os.O_RDWR)
    for what in ("lock", "unlock"):
        os.read(steps, 1)
        err = lk(fd, fcntl.F_RDLCK if what == "lock" else fcntl.F_UNLCK, *rng)
        os.write(done, bytes([err]))
    os.read(steps, 1)
    os.close(fd)
    os._exit(0)


def trial(pa, pb, ranges):
    """ranges: the (start, length) each of two processes of mount B read-locks (the first locks, the
    second locks, the first lets go, the second lets go); then the other mount's write lock over them all,
    both descriptors still open. Returns (errnos of the two read locks, errno of the write lock)."""
    kids = []
    for rng in ranges:
        steps_r, steps_w = os.pipe()
        done_r, done_w = os.pipe()
        pid = os.fork()
        if pid == 0:
            holder(pb, rng, steps_r, done_w)
        kids.append((pid, steps_w, done_r))
    got = []
    for order in (0, 1, 0, 1):
        pid, steps_w, done_r = kids[order]
        os.write(steps_w, b"x")
        got.append(os.read(done_r, 1)[0])
    start = min(r[0] for r in ranges)
    end = max(r[0] + r[1] for r in ranges)
    other = os.open(pa, os.O_RDWR)
    err = lk(other, fcntl.F_WRLCK, start, end - start)
    if err == 0:
        lk(other, fcntl.F_UNLCK, start, end - start)
    os.close(other)
    for pid, steps_w, done_r in kids:
        os.write(steps_w, b"x")
        os.waitpid(pid, 0)
    return (got[0], got[1]), err


pa, pb = sys.argv[1], sys.argv[2]
way = sys.argv[sys.argv.index("--way") + 1] if "--way" in sys.argv else "bytes"
ways = {
    "range": [(SHARED, SHARED_LEN), (SHARED, SHARED_LEN)],
    "pending": [(PENDING, 1), (PENDING, 1)],
    "bytes": [(SHARED + 7, 1), (SHARED + 104, 1)],
}
result = {}
for name, ranges in ways.items():
    got, err = trial(pa, pb, ranges)
    result[name] = err
    print("%s: read locks errno %d/%d; the other mount's write lock after both let go: errno %d%s"
          % (name, got[0], got[1], err, " (kept for nobody)" if err else ""))
sys.exit(1 if result["pending" if way == "pending" else way] else 0)
