#!/usr/bin/env python3
"""Whether a workstation that keeps a file open sees the size another workstation's write gave it. The
other mount grows the file by a page and then writes the new page count into the first page, as a
SQLite commit does (its header's page count); this mount, under a read lock as the store's reader takes
it, reads that count (reads go to the server) and then asks the file's size: once by the client's stat
(what SQLite's unix VFS asks), once by a stat forced to the server (statx AT_STATX_FORCE_SYNC). A size
short of the count is what SQLite reports as "database disk image is malformed". The cifs client keeps a
file's attributes for a second and a lock refreshes nothing; NFS refreshes them at the lock.

  size_probe.py <file via mount A> <onB command> <file via mount B> [--rounds N] [--way client|server]

Prints how often each way was short; exits 1 when the way judged (the one the store takes on that
protocol, given by --way) was short at least once."""
import ctypes, fcntl, os, struct, subprocess, sys

F_OFD_SETLK = getattr(fcntl, "F_OFD_SETLK", 37)
PAGE = 4096
SHARED_BYTE = 1073741826 + 7


def writer(path):
    """The other workstation: each line on stdin grows the file by a page, then writes the count."""
    fd = os.open(path, os.O_RDWR)
    for _ in sys.stdin:
        pages = struct.unpack(">I", os.pread(fd, 4, 28))[0] + 1
        os.pwrite(fd, bytes([pages % 251]) * PAGE, (pages - 1) * PAGE)
        os.pwrite(fd, struct.pack(">I", pages), 28)
        os.fsync(fd)
        sys.stdout.write("%d\n" % pages)
        sys.stdout.flush()
    os._exit(0)


libc = ctypes.CDLL(None, use_errno=True)


def server_size(fd):
    buf = ctypes.create_string_buffer(256)
    if libc.statx(fd, b"", 0x1000 | 0x2000, 0x200, buf) != 0:  # AT_EMPTY_PATH|AT_STATX_FORCE_SYNC, STATX_SIZE
        raise OSError(ctypes.get_errno(), "statx")
    return struct.unpack_from("Q", buf.raw, 40)[0]


def lock(fd, typ):
    fcntl.fcntl(fd, F_OFD_SETLK, struct.pack("hhqqi", typ, 0, SHARED_BYTE, 1, 0))


if sys.argv[1] == "--writer":
    writer(sys.argv[2])
pa, onb, pb = sys.argv[1], sys.argv[2], sys.argv[3]
rounds = int(sys.argv[sys.argv.index("--rounds") + 1]) if "--rounds" in sys.argv else 100
way = sys.argv[sys.argv.index("--way") + 1] if "--way" in sys.argv else "server"
with open(pa, "wb") as f:
    f.write(b"\0" * 28 + struct.pack(">I", 1) + b"\0" * (PAGE - 32))
fd = os.open(pa, os.O_RDWR)
other = subprocess.Popen(onb.split() + [sys.executable, os.path.abspath(__file__), "--writer", pb],
                         stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
short = {"client": 0, "server": 0}
worst = 0
for _ in range(rounds):
    # A read of this workstation just before the other's save: its client has looked at the file.
    lock(fd, fcntl.F_RDLCK)
    os.pread(fd, 100, 0)
    os.fstat(fd)
    lock(fd, fcntl.F_UNLCK)
    other.stdin.write("grow\n")
    other.stdin.flush()
    other.stdout.readline()
    # The next read: the count from the first page, then the size each way.
    lock(fd, fcntl.F_RDLCK)
    pages = struct.unpack(">I", os.pread(fd, 4, 28))[0]
    sizes = {"client": os.fstat(fd).st_size, "server": server_size(fd)}
    lock(fd, fcntl.F_UNLCK)
    for k, v in sizes.items():
        if v < pages * PAGE:
            short[k] += 1
            worst = max(worst, pages - v // PAGE)
other.stdin.close()
other.wait()
os.close(fd)
print("%d rounds: the client's stat short of the first page's count %d times, the stat forced to the server "
      "%d times (at most %d pages short); judged: %s" % (rounds, short["client"], short["server"], worst, way))
sys.exit(1 if short[way] else 0)
