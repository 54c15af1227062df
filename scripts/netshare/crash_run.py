#!/usr/bin/env python3
"""Crash run over two mounts of one share: a workstation saving through mount A is killed (kill -9) inside
its commit (after its "P" line, at a random moment within the commit times seen so far), while two
workstations on mount B keep the folder open, saving and reading every job (lm_share_worker live): a
workstation that stays open must never read a half-saved job, and must not build on one. After each kill
the live workers are given time to read (LIVE_READS passes each), then a check through mount B as another
workstation (integrity, every job whole or absent; the killed one's temp folder renamed away first, as
another computer does not see it). Stops after `kills` kills inside the commit or `max-secs`; then the
live workers are stopped and the folder is checked against every log (no lost update, none half-saved).
A live worker with no new log line for HANG_SECS (60) is hung: the run fails.

  crash_run.py <lm_share_worker> <dbA> <dbB> <work dir(local)> <kills> <max-secs> <vehicles> [seed]

Prints one line per kill and a last line "SUMMARY ..."; exit 0 when every check held, no live read found
a half-saved job, no worker hung and enough kills fell inside the commit. Three workers in a row that
never reached a commit end the run (nothing saves)."""
import os, random, re, shutil, signal, subprocess, sys, time

worker, dba, dbb, out, want, maxsecs, vehicles = sys.argv[1:8]
want, maxsecs = int(want), float(maxsecs)
rng = random.Random(int(sys.argv[8]) if len(sys.argv) > 8 else 11)
on_b = ["/tmp/onB.sh"] if os.path.exists("/tmp/onB.sh") else []
shutil.rmtree(out, ignore_errors=True)
os.makedirs(out)
MAGIC = bytes([0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7])


def hot_journals(d):
    hot = []
    for f in sorted(os.listdir(d)):
        if f.endswith("-journal"):
            # The live workstations delete their journals meanwhile (ENOENT, NFS's ESTALE).
            try:
                with open(os.path.join(d, f), "rb") as j:
                    if j.read(8) == MAGIC:
                        hot.append(f)
            except OSError:
                pass
    return hot


def keep_copy(src, dst):
    """A copy of the folder as it stands; a file the live workers delete meanwhile is left out."""
    os.makedirs(dst, exist_ok=True)
    for f in os.listdir(src):
        try:
            shutil.copy2(os.path.join(src, f), os.path.join(dst, f))
        except OSError:
            pass


def last_step(lines):
    """The last line that tells a step of the save (P, C, F ...), past the timing and wait-box lines."""
    for l in reversed(lines):
        if not l.startswith(("T ", "B ")):
            return l
    return ""


def lines_of(path):
    try:
        with open(path, "rb") as f:
            return f.read().decode("utf-8", "replace").splitlines()
    except OSError:
        return []


S = dict(kills=0, in_commit=0, hot_journal=0, checks_bad=0, half=0, lost=0, integrity_bad=0,
         half_read=0, live_commits=0, live_refused=0, hung=0)
hang_secs = float(os.environ.get("HANG_SECS", "60"))
live_reads = int(os.environ.get("LIVE_READS", "1"))
report_path = os.environ.get("CRASH_REPORT") or os.path.join(out, "report.txt")
# A damaged folder is kept beside the report (outside the guest when the report is).
keep = os.path.dirname(os.path.abspath(report_path))
report = open(report_path, "w")
logs, commit_ms, t_start, k = [], [], time.time(), 0
# The two workstations that keep the folder open through mount B.
live = []
for i in range(2):
    lt = os.path.join(out, "live%d.tmp" % i)
    os.makedirs(lt)
    # Beside the report, so that a run that does not end still shows what the live workers read.
    llog = os.path.join(keep, "live%d.log" % i)
    lp = subprocess.Popen(on_b + [worker, "live", dbb, "LIVEWS%d" % i, vehicles, str(rng.randrange(1 << 30)), llog],
                          env=dict(os.environ, TMPDIR=lt), stdout=open(llog + ".out", "w"),
                          stderr=open(llog + ".err", "w"))
    live.append(dict(p=lp, log=llog, size=-1, moved=time.time(), hung=False))


def live_state():
    """Each live worker's log size, noted when it grew; a worker whose log stayed as it was for hang_secs
    is marked hung (with its state and kernel wait)."""
    for w in live:
        try:
            size = os.path.getsize(w["log"])
        except OSError:
            size = -1
        if size != w["size"]:
            w["size"], w["moved"] = size, time.time()
        elif not w["hung"] and w["p"].poll() is None and time.time() - w["moved"] > hang_secs:
            w["hung"] = True
            S["hung"] += 1
            try:
                st = open("/proc/%d/stat" % w["p"].pid).read().split()[2]
                wchan = open("/proc/%d/wchan" % w["p"].pid).read()
            except OSError:
                st, wchan = "?", "?"
            report.write("live worker %s hung: no log line for %.0f s, state %s in %s\n" % (
                os.path.basename(w["log"]), time.time() - w["moved"], st, wchan))


def passes(path):
    """How many passes (a save and its sweep of reads) a live log has finished."""
    return sum(1 for l in lines_of(path) if l.startswith("T save"))


# Every live worker has opened the folder before the first kill.
t_ready = time.time()
while time.time() - t_ready < 300 and not all("READY" in lines_of(w["log"]) for w in live):
    time.sleep(0.5)
while S["in_commit"] < want and time.time() - t_start < maxsecs and not (k >= 3 and S["in_commit"] == 0):
    # The killed workstation's log (and its trace, LM_VFS_TRACE) beside the report: the guest's own
    # temporary folder goes with the guest.
    log, tmp = os.path.join(keep, "k%03d.log" % k), os.path.join(out, "tmp%03d" % k)
    os.makedirs(tmp)
    p = subprocess.Popen([worker, "worker", dba, "CRASHWS", "0", vehicles, str(rng.randrange(1 << 30)), log],
                         env=dict(os.environ, TMPDIR=tmp), stdout=subprocess.DEVNULL,
                         stderr=open(log + ".err", "w"))
    skip = rng.randrange(2)  # whole saves let through first
    estimate = sorted(commit_ms)[len(commit_ms) // 2] / 1000.0 if commit_ms else 0.3
    delay = rng.uniform(0, estimate * 1.1)
    seen_p, t_p, t0, size, last = 0, None, time.time(), -1, ""
    while time.time() - t0 < 120:
        # The log is read again only when it grew (the guest's two CPUs are the worker's to use).
        try:
            grown = os.path.getsize(log)
        except OSError:
            grown = -1
        if grown != size:
            size = grown
            last = last_step(lines_of(log))
        if last.startswith("P ") and t_p is None:
            t_p, seen_p = time.time(), seen_p + 1
        if last.startswith("C ") and t_p is not None:
            commit_ms.append((time.time() - t_p) * 1000)
            t_p = None
        if t_p is not None and seen_p > skip and time.time() - t_p >= delay:
            break
        if p.poll() is not None:
            break
        time.sleep(0.004)
    # (a worker that ended by itself, e.g. its open refused, is not killed)
    if p.poll() is None:
        os.kill(p.pid, signal.SIGKILL)
    p.wait()
    S["kills"] += 1
    logs.append(log)
    last = last_step(lines_of(log))
    inside = last.startswith("P ")
    S["in_commit"] += inside
    hot = hot_journals(dba)
    S["hot_journal"] += bool(hot)
    os.rename(tmp, tmp + ".unreachable")
    # The live workers read the folder as the killed one left it (each finishes a pass that began after
    # the kill) before anyone else opens it.
    start = [passes(w["log"]) for w in live]
    tw = time.time()
    while time.time() - tw < 2 * hang_secs:
        live_state()
        if all(w["hung"] or w["p"].poll() is not None or passes(w["log"]) >= s0 + 1 + live_reads
               for w, s0 in zip(live, start)):
            break
        time.sleep(0.2)
    chk_tmp = os.path.join(out, "tmpchk")
    os.makedirs(chk_tmp, exist_ok=True)
    tc = time.time()
    trace = ["strace", "-f", "-tt", "-e", "trace=%file,openat,close,unlink,fcntl,pread64,pwrite64,ftruncate,fsync,fdatasync", "-o",
             os.path.join(keep, "strace%03d.txt" % k)] if os.environ.get("CRASH_TRACE") else []
    if trace:
        keep_copy(dba, os.path.join(keep, "before%03d" % k))
    r = subprocess.run(["timeout", "-s", "KILL", "900"] + on_b + trace + [worker, "check", dbb, vehicles, "--live"],
                       env=dict(os.environ, TMPDIR=chk_tmp, LM_VFS_TRACE_TO=os.path.join(keep, "check%03d.vfs" % k)),
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    tc = time.time() - tc
    text = r.stdout.decode("utf-8", "replace")
    cl = [l for l in text.splitlines() if l.startswith("CHECK")]
    after = hot_journals(dba)
    get = lambda key: int(re.search(key + r"=(\d+)", cl[0]).group(1)) if cl and re.search(key + r"=(\d+)", cl[0]) else 0
    S["half"] += get("half")
    S["lost"] += get("lostUpdates") + get("notDurable")
    S["integrity_bad"] += get("integrityBad")
    report.write("kill %d: last=[%s] inside-commit=%d hot=%s after-check-hot=%s check %.1f s exit=%d %s\n" % (
        k, last[:40], inside, ",".join(hot) or "-", ",".join(after) or "-", tc, r.returncode,
        cl[0] if cl else "NO CHECK LINE: " + text[-300:].replace("\n", " ")))
    if r.returncode != 0:
        S["checks_bad"] += 1
        report.write("".join("    " + l + "\n" for l in text.splitlines() if not l.startswith("CHECK"))[:3000])
        # The damaged folder is kept beside the report (the live workers go on with it).
        keep_copy(dba, os.path.join(keep, "bad%03d" % k))
    report.flush()
    live_state()
    k += 1
# The live workers end their step and stop (a hung one is killed).
for w in live:
    if w["p"].poll() is None:
        w["p"].send_signal(signal.SIGTERM)
for w in live:
    try:
        w["p"].wait(timeout=max(hang_secs, 120))
    except subprocess.TimeoutExpired:
        if not w["hung"]:
            S["hung"] += 1
            report.write("live worker %s did not stop within %.0f s of SIGTERM\n" % (os.path.basename(w["log"]),
                                                                                       max(hang_secs, 120)))
        w["p"].kill()
        w["p"].wait()
    ll = lines_of(w["log"])
    S["live_commits"] += sum(1 for l in ll if l.startswith("C "))
    S["live_refused"] += sum(1 for l in ll if l.startswith("F "))
    for l in ll:
        if l.startswith("H "):
            S["half_read"] += 1
            report.write("half-read by %s: %s\n" % (os.path.basename(w["log"]), l))
    logs.append(w["log"])
# The folder as it stands at the end, every database of it checked (the checks after each kill took the
# files the workstations write).
chk_tmp = os.path.join(out, "tmpchk")
os.makedirs(chk_tmp, exist_ok=True)
r = subprocess.run(["timeout", "-s", "KILL", "900"] + on_b + [worker, "check", dbb, vehicles] + logs,
                   env=dict(os.environ, TMPDIR=chk_tmp), stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
text = r.stdout.decode("utf-8", "replace")
final = [l for l in text.splitlines() if l.startswith("CHECK")]
report.write("final check, every file: exit=%d %s\n" % (r.returncode, final[0] if final else text[-300:].replace("\n", " ")))
S["final_check_bad"] = int(r.returncode != 0)
median = int(sorted(commit_ms)[len(commit_ms) // 2]) if commit_ms else 0
report.write("SUMMARY %s commit-median-ms=%d secs=%d\n" % (" ".join("%s=%d" % kv for kv in S.items()), median,
                                                          time.time() - t_start))
report.close()
print(open(report_path).read())
sys.exit(0 if S["checks_bad"] == 0 and S["final_check_bad"] == 0 and S["in_commit"] >= want and
         S["half_read"] == 0 and S["hung"] == 0 and S["live_commits"] > 0 else 1)
