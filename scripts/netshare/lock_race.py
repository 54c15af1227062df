#!/usr/bin/env python3
"""Two processes of one workstation (one mount) take and let go open-file-description locks on one range of
one file, over and over, as two connections of the program do; then both let go of everything and a
process through the other mount asks for a write lock on the range. A lock that the file server granted
and the client's kernel then refused (EAGAIN: another description of this client still listed there) is
kept by the server for a handle that holds nothing as far as the client knows, and refuses the other
workstation until the handle closes.

  lock_race.py <file via mount A> <file via mount B> <seconds> [--let-go]

--let-go: a refused lock is let go at once (F_UNLCK of its range), as the store's VFS does.
Prints the refusals by errno and "ORPHANS n" (the other mount's write lock refused after all let go)."""
import fcntl, os, struct, sys, time, random, collections

F_OFD_SETLK = getattr(fcntl, "F_OFD_SETLK", 37)
START, LEN = 1073741826, 510


def lk(fd, typ, start=START, length=LEN):
    try:
        fcntl.fcntl(fd, F_OFD_SETLK, struct.pack("hhqqi", typ, 0, start, length, 0))
        return 0
    except OSError as e:
        return e.errno


def worker(path, secs, seed, letgo, counts_path):
    rng = random.Random(seed)
    fd = os.open(path, os.O_RDWR)
    counts = collections.Counter()
    end = time.time() + secs
    while time.time() < end:
        typ = fcntl.F_WRLCK if rng.random() < 0.3 else fcntl.F_RDLCK
        err = lk(fd, typ)
        counts[(typ, err)] += 1
        if err == 0:
            time.sleep(rng.uniform(0, 0.01))
            lk(fd, fcntl.F_UNLCK)
        elif letgo:
            lk(fd, fcntl.F_UNLCK)
    lk(fd, fcntl.F_UNLCK)
    with open(counts_path, "w") as f:
        for (typ, err), n in sorted(counts.items()):
            f.write("%s errno %d: %d\n" % ("write" if typ == fcntl.F_WRLCK else "read", err, n))
    # The descriptor stays open (as the program keeps its files attached) until told.
    with open(counts_path + ".done", "w"):
        pass
    while not os.path.exists(counts_path + ".end"):
        time.sleep(0.1)
    os.close(fd)


pa, pb, secs = sys.argv[1], sys.argv[2], float(sys.argv[3])
letgo = "--let-go" in sys.argv
out = os.path.join("/tmp", "lockrace-%d" % os.getpid())
os.makedirs(out)
kids = []
for i in range(2):
    pid = os.fork()
    if pid == 0:
        worker(pb, secs, i, letgo, os.path.join(out, "w%d" % i))
        os._exit(0)
    kids.append(pid)
while not all(os.path.exists(os.path.join(out, "w%d.done" % i)) for i in range(2)):
    time.sleep(0.2)
fa = os.open(pa, os.O_RDWR)
err = lk(fa, fcntl.F_WRLCK)
if err == 0:
    lk(fa, fcntl.F_UNLCK)
for i in range(2):
    print("w%d: %s" % (i, open(os.path.join(out, "w%d" % i)).read().strip().replace("\n", "; ")))
print("ORPHANS %d (the other mount's write lock: errno %d, with both holders' descriptors still open)" % (err != 0, err))
for i in range(2):
    open(os.path.join(out, "w%d.end" % i), "w").close()
for p in kids:
    os.waitpid(p, 0)
sys.exit(1 if err else 0)
