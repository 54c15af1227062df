#!/usr/bin/env bash
# The shared folder on real network shares: builds a qemu guest (no KVM: emulated) from Debian's packages
# (its kernel, Samba, the NFS server, the cifs and NFS clients) whose root is this machine's own root file
# system over 9p, read-only, and runs in it, once per protocol, the checks of scripts/netshare/guest-check.sh
# with the database folder on the share and two mounts as two workstations: DbMend, the load run, the crash
# run, the vanished client, the refused mounts and the speed pair (bench/share_bench.cpp). One line per check:
#   "<smb|nfs3|nfs4> <check>: PASS|FAIL <what was seen>"; exit 0 when every check passed.
# SMB is Samba with its defaults and the cifs client with its defaults (vers=3.1.1, nosharesock, two users);
# NFS v3 with its lock manager, NFS v4.2 with the second workstation in a network namespace of its own (two
# client identities, as two PCs). Not part of .ci/run (it takes most of an hour).
#
#   scripts/netshare-check.sh [--install] [--jobs N] [--protocols "smb nfs3 nfs4"] [--checks "..."]
#                             [--load-secs 120] [--crash-kills 30] [--crash-max-secs 2700] [--vanish-bound 100] [--bench-rounds 10]
#                             [--bench-history 10000] [--cpus 4] [--memory 4096] [--work build/netshare]
#                             [--programs DIR] [--taskset CPUS]
# --taskset CPUS  runs the guests on those host CPUs only (e.g. 3-9, on a machine shared with others).
# --programs DIR  takes DbMend, lm_share_worker and lm_share_bench from the build folder DIR as they are
#                 (no build); by default the script builds them in build/.
# --install  installs the Debian packages the guest needs (apt-get); without it a missing one is named.
# --jobs N   runs N guests at once, one per protocol (1 by default).
# SMB_EXTRA in the environment adds lines to Samba's [global] section (e.g. "smb2 leases = no"), for a trial
# of a server setting; the check is judged with Samba's defaults.
# The details of each check (worker logs, reports, setup) land in <work>/<protocol>/out/details.
set -uo pipefail
# The whole script is read before it runs (an edit meanwhile does not change a running check).
{
cd "$(dirname "$0")/.."
ROOT=$PWD
PACKAGES="qemu-system-x86 linux-image-amd64 busybox-static samba cifs-utils nfs-kernel-server bc"
TASKSET=""
INSTALL=0 JOBS=1 PROTOCOLS="smb nfs3 nfs4" CPUS=4 MEMORY=4096 WORK=$ROOT/build/netshare PROGRAMS=""
export LOAD_SECS=120 CRASH_KILLS=30 CRASH_MAX_SECS=2700 VANISH_BOUND_SECS=100 BENCH_ROUNDS=10 BENCH_HISTORY=10000
export CHECKS="dbmend size load crash vanish refuse speed"
while [ $# -gt 0 ]; do
    case $1 in
    --install) INSTALL=1 ;;
    --jobs) JOBS=$2; shift ;;
    --protocols) PROTOCOLS=$2; shift ;;
    --checks) CHECKS=$2; shift ;;
    --load-secs) LOAD_SECS=$2; shift ;;
    --crash-kills) CRASH_KILLS=$2; shift ;;
    --crash-max-secs) CRASH_MAX_SECS=$2; shift ;;
    --vanish-bound) VANISH_BOUND_SECS=$2; shift ;;
    --bench-rounds) BENCH_ROUNDS=$2; shift ;;
    --bench-history) BENCH_HISTORY=$2; shift ;;
    --cpus) CPUS=$2; shift ;;
    --memory) MEMORY=$2; shift ;;
    --work) WORK=$2; shift ;;
    --programs) PROGRAMS=$2; shift ;;
    --taskset) TASKSET="taskset -c $2"; shift ;;
    *) echo "unknown option $1 (see the head of $0)" >&2; exit 64 ;;
    esac
    shift
done
# The guest finds its pieces under the work folder from its own root: the folders are taken as absolute
# (a relative one is relative to this checkout).
case $WORK in /*) ;; *) WORK=$ROOT/$WORK ;; esac
case $PROGRAMS in /* | "") ;; *) PROGRAMS=$ROOT/$PROGRAMS ;; esac

# ---- What the guest is made of ---------------------------------------------------------------------------
missing=""
for p in $PACKAGES; do dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"; done
if [ -n "$missing" ]; then
    if [ $INSTALL = 1 ]; then
        apt-get update -q >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing >/dev/null ||
            { echo "setup: FAIL apt-get install$missing"; exit 1; }
    else
        echo "setup: FAIL missing Debian packages:$missing (run with --install)"; exit 1
    fi
fi
KERNEL=$(ls /boot/vmlinuz-* 2>/dev/null | sort -V | tail -1)
KVER=${KERNEL#/boot/vmlinuz-}
[ -n "$KVER" ] && [ -d /lib/modules/$KVER ] || { echo "setup: FAIL no kernel in /boot with its modules"; exit 1; }

if [ -z "$PROGRAMS" ]; then
    export CCACHE_BASEDIR=/work
    cmake --preset default >/dev/null && cmake --build build -j4 --target DbMend lm_share_worker lm_share_bench lumesta >build/netshare-build.log 2>&1 ||
        { echo "setup: FAIL build (build/netshare-build.log)"; exit 1; }
    PROGRAMS=$ROOT/build
fi

rm -rf "$WORK"; mkdir -p "$WORK/initrd"/{bin,mods,proc,sys,dev,newroot}
cp /bin/busybox "$WORK/initrd/bin/busybox"
for m in virtio_ring virtio virtio_pci_legacy_dev virtio_pci_modern_dev virtio_pci netfs fscache 9pnet 9pnet_virtio 9p; do
    f=$(find /lib/modules/$KVER -name "$m.ko" -o -name "$m.ko.xz" | head -1)
    case $f in *.xz) xz -dc "$f" >"$WORK/initrd/mods/$m.ko" ;; *) cp "$f" "$WORK/initrd/mods/" ;; esac
done
# The guest runs a copy of its scripts and programs, so that an edit or a build meanwhile does not change
# a running check.
cp -r scripts/netshare "$WORK/scripts"
mkdir -p "$WORK/build/tools/DbMend" "$WORK/build/tests/helpers" "$WORK/build/bench"
for f in tools/DbMend/DbMend tests/helpers/lm_share_worker bench/lm_share_bench lumesta; do cp "$PROGRAMS/$f" "$WORK/build/$f"; done
sed "s#@HERE@#$WORK/scripts#" scripts/netshare/initrd-init >"$WORK/initrd/init"; chmod +x "$WORK/initrd/init"
(cd "$WORK/initrd" && find . | cpio -o -H newc 2>/dev/null | gzip) >"$WORK/initrd.gz"

# One guest per protocol: its own disk image for the shares and its own exchange folder.
run_guest() {
    local proto=$1 G=$WORK/$1
    mkdir -p "$G/out"
    truncate -s 4G "$G/disk.img" && mkfs.ext4 -q -F "$G/disk.img"
    cat >"$G/out/cmd-01.sh" <<EOF
export LOAD_SECS=$LOAD_SECS CRASH_KILLS=$CRASH_KILLS CRASH_MAX_SECS=$CRASH_MAX_SECS VANISH_BOUND_SECS=$VANISH_BOUND_SECS BENCH_ROUNDS=$BENCH_ROUNDS
export BENCH_HISTORY=$BENCH_HISTORY CHECKS="$CHECKS" SMB_EXTRA="${SMB_EXTRA:-}" CRASH_TRACE="${CRASH_TRACE:-}"
$(for v in BENCH_SAVES SMB_OPTS NFS_OPTS SMB_REQUIRED NFS_REQUIRED LOAD_MIN_COMMITS HANG_SECS WAIT_MARGIN_MS VANISH_MAX_SECS VANISH_BOUND_SMB REFUSE_EXTRA LIVE_READS LM_VFS_TRACE RACE_SECS RACE_LET_GO OVERLAP_WAY SIZE_WAY SIZE_ROUNDS; do [ -n "${!v+x}" ] && echo "export $v=\"${!v}\""; done)
bash $WORK/scripts/guest-check.sh $proto $WORK/build /mnt/out/details
EOF
    $TASKSET qemu-system-x86_64 -accel tcg,thread=multi -cpu max -smp "$CPUS" -m "$MEMORY" -display none -monitor none \
        -serial file:"$G/console.log" -kernel "$KERNEL" -initrd "$WORK/initrd.gz" -append 'console=ttyS0 quiet' \
        -fsdev local,id=h,path=/,security_model=none,readonly=on -device virtio-9p-pci,fsdev=h,mount_tag=hostroot \
        -fsdev local,id=o,path="$G/out",security_model=none -device virtio-9p-pci,fsdev=o,mount_tag=out \
        -drive file="$G/disk.img",if=virtio,format=raw,cache=none </dev/null >"$G/qemu.log" 2>&1 &
    local qp=$! t0=$SECONDS
    while [ ! -f "$G/out/cmd-01.done" ] && kill -0 $qp 2>/dev/null && [ $((SECONDS - t0)) -lt 7200 ]; do sleep 2; done
    if [ -f "$G/out/cmd-01.out" ]; then
        grep -E "^$proto " "$G/out/cmd-01.out"
        grep -q "^exit 0" "$G/out/cmd-01.out" || echo "$proto guest: FAIL the checks ended with $(tail -1 "$G/out/cmd-01.out")"
    else
        echo "$proto guest: FAIL no result (console: $(tail -c 300 "$G/console.log" | tr -d '\r' | tr '\n' ' '))"
    fi
    touch "$G/out/poweroff"
    for _ in $(seq 1 60); do kill -0 $qp 2>/dev/null || break; sleep 1; done
    kill $qp 2>/dev/null
    rm -f "$G/disk.img"
}

echo "netshare check: $(git rev-parse --short HEAD) kernel $KVER, Samba $(dpkg-query -W -f '${Version}' samba), nfs-kernel-server $(dpkg-query -W -f '${Version}' nfs-kernel-server), SQLite $(sqlite3 --version 2>/dev/null | cut -d' ' -f1), $(date -u '+%F %T') UTC"
echo "lengths: load $LOAD_SECS s, crash $CRASH_KILLS kills, vanish bound $VANISH_BOUND_SECS s, bench $BENCH_ROUNDS rounds to $BENCH_HISTORY vehicles"
running=0
for p in $PROTOCOLS; do
    run_guest "$p" >"$WORK/$p.lines" 2>&1 &
    running=$((running + 1))
    if [ $running -ge "$JOBS" ]; then wait -n; running=$((running - 1)); fi
done
wait
for p in $PROTOCOLS; do cat "$WORK/$p.lines"; done | tee "$WORK/result.txt"
grep -q ': FAIL' "$WORK/result.txt" && exit 1
exit 0
}
