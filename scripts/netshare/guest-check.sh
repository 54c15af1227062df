#!/bin/bash
# Runs inside the check's guest (see scripts/netshare-check.sh): sets up the server of one protocol on the
# guest's loopback with two mounts as two workstations, then runs the checks with the database folder on
# the share and prints one line per check, "<protocol> <check>: PASS|FAIL <what was seen>".
#   guest-check.sh <smb|nfs3|nfs4> <build dir> <details dir>
# Run lengths come from the environment (defaults are the ones the check is judged by):
#   LOAD_SECS=120 LOAD_VEHICLES=40 LOAD_MIN_COMMITS=3 (each worker) HANG_SECS=60 WAIT_MARGIN_MS=3000
#   CRASH_KILLS=30 CRASH_MAX_SECS=2700 CRASH_VEHICLES=10 (the jobs the live workers read after each kill) VANISH_MAX_SECS=150
#   VANISH_BOUND_SECS=100 (NFSv4; SMB: VANISH_BOUND_SMB=75) VANISH_AWAY_SECS=60 (NFSv3) BENCH_ROUNDS=10 BENCH_SAVES=25 BENCH_HISTORY=10000 CHECKS="dbmend size load crash vanish refuse speed"
# SMB_OPTS and NFS_OPTS: the client mount options every workstation's mount takes besides its defaults
# (by default the ones the program requires); a mount without them is among the refused ones.
set -u
PROTO=$1 BUILD=$2 OUT=$3
HERE=$(cd "$(dirname "$0")" && pwd)
LOAD_SECS=${LOAD_SECS:-120} LOAD_VEHICLES=${LOAD_VEHICLES:-40} CRASH_KILLS=${CRASH_KILLS:-30}
CRASH_MAX_SECS=${CRASH_MAX_SECS:-2700} VANISH_MAX_SECS=${VANISH_MAX_SECS:-150}
VANISH_BOUND_SECS=${VANISH_BOUND_SECS:-100} BENCH_ROUNDS=${BENCH_ROUNDS:-10} BENCH_HISTORY=${BENCH_HISTORY:-10000}
CHECKS=${CHECKS:-dbmend size load crash vanish refuse speed}
LOAD_MIN_COMMITS=${LOAD_MIN_COMMITS:-3} HANG_SECS=${HANG_SECS:-60} WAIT_MARGIN_MS=${WAIT_MARGIN_MS:-3000}
# The options the program requires of a share's mount (share_mount.cpp), each a mount must carry.
SMB_REQUIRED=${SMB_REQUIRED-nolease} NFS_REQUIRED=${NFS_REQUIRED-lookupcache=positive}
SMB_OPTS=${SMB_OPTS-$SMB_REQUIRED} NFS_OPTS=${NFS_OPTS-$NFS_REQUIRED}
export HANG_SECS
WORKER=$BUILD/tests/helpers/lm_share_worker DBMEND=$BUILD/tools/DbMend/DbMend BENCH=$BUILD/bench/lm_share_bench
LUMESTA=$BUILD/lumesta
mkdir -p "$OUT"; exec 3>&1 >"$OUT/setup.txt" 2>&1
line() { echo "$PROTO $*" >&3; echo "== $PROTO $*"; }
now() { date +%s.%N; }
since() { echo "$(now) - $1" | bc | sed 's/^\./0./' | cut -c1-6; }

# ---- The server and the two workstations' mounts -------------------------------------------------------
# A: the workstation whose folder is $MA, B: the other one ($MB). `onB CMD...` runs a command as B: for
# NFSv4 in a network and UTS namespace of its own ("ws2", veth 10.10.0.2 -> server 10.10.0.1) with a mount
# of its own, so that the server sees two NFSv4 clients, as two PCs are; for SMB and NFSv3 B's own mount
# (its own user and connection on SMB) is in the guest's namespace. V: the mount of a workstation that
# vanishes (its connection or address can be cut on its own). N: a mount whose locks stay on the client.
# SMB_EXTRA: lines added to the server's [global] section (the check is judged with Samba's defaults).
# The second computer's network: a namespace "ws2" with a veth link 10.10.0.2 -> the server's 10.10.0.1.
setup_ws2() {
    ip netns add ws2; ip link add v1 type veth peer name v2; ip link set v2 netns ws2
    ip addr add 10.10.0.1/24 dev v1; ip link set v1 up
    ip netns exec ws2 ip addr add 10.10.0.2/24 dev v2; ip netns exec ws2 ip link set v2 up
    ip netns exec ws2 ip link set lo up
}
# An option list with the extra options appended (none: as it is).
with() { [ -n "$2" ] && echo "$1,$2" || echo "$1"; }

setup_smb() {
    local S=/mnt/disk/smb
    setup_ws2
    mkdir -p $S/{priv,lock,state,cache,pid,ncalrpc} /mnt/disk/share
    cp /etc/passwd /etc/group /tmp/
    for u in wsa:2001 wsb:2002 wsn:2003 wsd:2004 wsv:2005; do
        echo "${u%:*}:x:${u#*:}:${u#*:}::/tmp:/bin/false" >>/tmp/passwd; echo "${u%:*}:x:${u#*:}:" >>/tmp/group
    done
    mount --bind /tmp/passwd /etc/passwd; mount --bind /tmp/group /etc/group
    cat >$S/smb.conf <<EOC
[global]
  interfaces = lo 10.10.0.1/24
  bind interfaces only = yes
  private dir = $S/priv
  lock directory = $S/lock
  state directory = $S/state
  cache directory = $S/cache
  pid directory = $S/pid
  ncalrpc dir = $S/ncalrpc
  log file = $OUT/smblog.%m
  server role = standalone server
  disable netbios = yes
  load printers = no
  server min protocol = SMB2_10
  include = $S/extra.conf
$SMB_EXTRA
[share]
  path = /mnt/disk/share
  read only = no
  force user = root
EOC
    : >$S/extra.conf
    for u in wsa wsb wsn wsd wsv; do printf 'pw1\npw1\n' | smbpasswd -c $S/smb.conf -s -a $u; done
    chmod 777 /mnt/disk/share
    smbd --foreground --no-process-group -s $S/smb.conf --debug-stdout -d 1 >$OUT/smbd.out 2>&1 &
    local i; for i in $(seq 1 120); do (exec 9<>/dev/tcp/127.0.0.1/445) 2>/dev/null && break; sleep 1; done
    echo "smbd listening after ${i} s"
    mkdir -p /mnt/wsA /mnt/wsB /mnt/wsN /mnt/wsD /mnt/wsV
    local d=vers=3.1.1,password=pw1,nosharesock,uid=0,gid=0,file_mode=0666,dir_mode=0777 o
    o=$(with $d "$SMB_OPTS")
    # The first connections of a slow guest may be dropped while smbd starts up: each mount tried again.
    cifs() { local t; for t in 1 2 3 4 5 6; do mount -t cifs //127.0.0.1/share "$@" && return 0; sleep 10; done; return 1; }
    cifs /mnt/wsA -o $o,username=wsa && cifs /mnt/wsB -o $o,username=wsb && cifs /mnt/wsN -o $o,username=wsn,nobrl || return 1
    # The vanishing workstation mounts from its own network (see check_vanish): its options kept here.
    VOPTS=$o,username=wsv VSRC=//10.10.0.1/share
    REFUSED=/mnt/wsN:nobrl
    # A mount with the client's defaults, which lacks the required options.
    if [ -n "$SMB_REQUIRED" ]; then
        cifs /mnt/wsD -o $d,username=wsd || return 1
        for r in ${SMB_REQUIRED//,/ }; do REFUSED="$REFUSED /mnt/wsD:$r"; done
    fi
    grep cifs /proc/mounts; smbd --version
    MA=/mnt/wsA MB=/mnt/wsB MV=/mnt/wsV
}

setup_nfs() {
    mkdir -p /var/lib/nfs/sm /var/lib/nfs/sm.bak /var/lib/nfs/rpc_pipefs /var/lib/nfs/v4recovery /mnt/disk/nfsexp
    touch /var/lib/nfs/etab /var/lib/nfs/rmtab /var/lib/nfs/state
    ip addr add 10.9.9.2/32 dev lo
    setup_ws2
    rpcbind -w; rpc.statd --no-notify; mount -t nfsd nfsd /proc/fs/nfsd
    modprobe lockd; echo 15 >/proc/sys/fs/nfs/nlm_grace_period; echo 15 >/proc/fs/nfsd/nfsv4gracetime
    chmod 777 /mnt/disk/nfsexp
    for c in 127.0.0.1 10.9.9.2 10.10.0.2; do
        exportfs -o rw,sync,no_root_squash,no_subtree_check,insecure,fsid=0 $c:/mnt/disk/nfsexp; done
    rpc.nfsd 8; rpc.mountd; exportfs -v
    echo "v4 lease $(cat /proc/fs/nfsd/nfsv4leasetime) s, grace $(cat /proc/fs/nfsd/nfsv4gracetime) s"
    mkdir -p /mnt/nA /mnt/nB /mnt/nV /mnt/nN /mnt/nD
    local r
    if [ "$PROTO" = nfs3 ]; then
        local d=vers=3,nosharecache,retry=0 o
        o=$(with $d "$NFS_OPTS")
        timeout 60 mount -t nfs -o $o 127.0.0.1:/mnt/disk/nfsexp /mnt/nA &&
            timeout 60 mount -t nfs -o $o 127.0.0.1:/mnt/disk/nfsexp /mnt/nB &&
            timeout 60 mount -t nfs -o $o 10.9.9.2:/mnt/disk/nfsexp /mnt/nV &&
            timeout 60 mount -t nfs -o $o,nolock 127.0.0.1:/mnt/disk/nfsexp /mnt/nN || return 1
        mkdir -p /mnt/nL; timeout 60 mount -t nfs -o $o,local_lock=all 127.0.0.1:/mnt/disk/nfsexp /mnt/nL || return 1
        MA=/mnt/nA MB=/mnt/nB MV=/mnt/nV REFUSED="/mnt/nN:nolock /mnt/nL:local_lock=all"
        if [ -n "$NFS_REQUIRED" ]; then
            timeout 60 mount -t nfs -o $d 127.0.0.1:/mnt/disk/nfsexp /mnt/nD || return 1
            for r in ${NFS_REQUIRED//,/ }; do REFUSED="$REFUSED /mnt/nD:$r"; done
        fi
    else
        # NFSv4 has no mount whose locks stay on the client (nolock and local_lock are NFSv3's); a mount
        # without the required options is refused.
        timeout 60 mount -t nfs -o $(with vers=4.2,retry=0 "$NFS_OPTS") 127.0.0.1:/ /mnt/nA || return 1
        MA=/mnt/nA MB=/mnt/nC MV=/mnt/nC REFUSED=""
        if [ -n "$NFS_REQUIRED" ]; then
            timeout 60 mount -t nfs -o vers=4.2,retry=0,nosharecache 127.0.0.1:/ /mnt/nD || return 1
            for r in ${NFS_REQUIRED//,/ }; do REFUSED="$REFUSED /mnt/nD:$r"; done
        fi
    fi
    grep -E ' nfs4? ' /proc/mounts
}

# The command as workstation B (see above). B is another computer: in a mount namespace of its own A's
# mount is not there, so that a path A wrote into the shared folder (a multi-file commit's super-journal
# and journals name each other by the writer's path) names nothing for B, as on a second PC, instead of
# reaching the file through A's own client.
A_MOUNT=/mnt/nA; [ "$PROTO" = smb ] && A_MOUNT=/mnt/wsA
cat >/tmp/onB.sh <<EOF
#!/bin/bash
if [ "$PROTO" = nfs4 ]; then
    exec ip netns exec ws2 unshare -u bash -c 'hostname ws2; umount -l $A_MOUNT 2>/dev/null; mkdir -p /mnt/nC;
        grep -q " /mnt/nC " /proc/mounts || timeout 60 mount -t nfs -o $(with vers=4.2,retry=0 "$NFS_OPTS") 10.10.0.1:/ /mnt/nC;
        exec "\$@"' onB "\$@"
fi
exec unshare -m --propagation private bash -c 'umount -l $A_MOUNT 2>/dev/null; exec "\$@"' onB "\$@"
EOF
chmod +x /tmp/onB.sh

case $PROTO in
smb) setup_smb ;;
nfs3 | nfs4) setup_nfs ;;
esac || { line "setup: FAIL (mounts not made, see setup.txt)"; exit 1; }
[ "$PROTO" = nfs4 ] && /tmp/onB.sh grep -E ' /mnt/nC ' /proc/mounts
stat -c '%n dev=%d' $MA $MB 2>/dev/null; [ "$PROTO" = nfs4 ] && /tmp/onB.sh stat -c '%n dev=%d' $MB

fresh_db() { rm -rf "$1"; mkdir -p "$1"; }
# A database folder made once by DbMend and copied for every check that needs a fresh one.
SEED=/tmp/seed
seed() { [ -d $SEED ] || { mkdir -p $SEED && $DBMEND "/r[$SEED]" >$OUT/seed-dbmend.txt 2>&1; }; fresh_db "$1"; cp -r $SEED/. "$1"/; }
files_of() { ls -la "$1" 2>&1 | tail -n +2 | awk '{print $5, $9}' | tr '\n' ';'; }

check_dbmend() {
    local D=$MA/dbmend t0; fresh_db $D; t0=$(now)
    $DBMEND "/r[$D]" >$OUT/dbmend.txt 2>&1; local rc=$? secs; secs=$(since $t0)
    echo "files: $(files_of $D)"
    # The folder as the other workstation finds it: every database passes the check.
    TMPDIR=/tmp/dbmend-chk /tmp/onB.sh $WORKER check ${D/#$MA/$MB} 0 >$OUT/dbmend-check.txt 2>&1
    local crc=$?
    if [ $rc = 0 ] && [ $crc = 0 ]; then
        line "DbMend: PASS created the folder in $secs s; $(grep CHECK $OUT/dbmend-check.txt | cut -c1-60)"
    else
        line "DbMend: FAIL exit $rc after $secs s: $(grep -v '^$' $OUT/dbmend.txt | tail -2 | tr '\n' ' ' | cut -c1-200); check of the folder: $(tail -1 $OUT/dbmend-check.txt | cut -c1-120)"
    fi
}

# The load run: two workers through mount A, two through mount B, then the check through A.
check_load() {
    # The logs land beside the details as they are written (outside the guest), so that a run that does
    # not end still shows where it stood.
    # (a load run named again in CHECKS runs again: the details of each run before are kept as load-<n>)
    local D=$MA/load R=$OUT/load i n=1; seed $D
    while [ -d $R ]; do [ -d $OUT/load-$n ] && n=$((n + 1)) || mv $R $OUT/load-$n; done; mkdir -p $R
    local DB=${D/#$MA/$MB} T="timeout -s KILL $((LOAD_SECS + 300))" pids=""
    for i in 0 1 2 3; do
        mkdir -p /tmp/load/t$i
        if [ $i -lt 2 ]; then
            TMPDIR=/tmp/load/t$i $T $WORKER worker $D WS$i $LOAD_SECS $LOAD_VEHICLES $((1000 + i)) $R/w$i.log >$R/w$i.out 2>$R/w$i.err &
            pids="$pids $!"
        else
            TMPDIR=/tmp/load/t$i $T /tmp/onB.sh $WORKER worker $DB WS$i $LOAD_SECS $LOAD_VEHICLES $((1000 + i)) $R/w$i.log >$R/w$i.out 2>$R/w$i.err &
            pids="$pids $!"
        fi
    done
    # Where the workers stand every 30 s (a worker stuck in the file system shows its wait there), and a
    # worker whose log has had no new line for HANG_SECS while it runs is hung: noted with its state and
    # kernel wait (the screen of a program would be frozen there), which fails the run by itself.
    (while :; do date -u +%T; ps -eo pid,stat,wchan:32,etime,args | grep '[l]m_share_worker'; sleep 30; done >$R/ps.txt 2>&1) &
    local watch=$!
    # On SMB the server's own tables (byte-range locks and which connection holds them, every few
    # seconds: smbstatus is slow in the guest) and the kernel's lock table every second (the clients'
    # own record of the locks they hold, and the POSIX locks Samba takes on the disk's files for them),
    # to name the holder of a range a save is refused while no workstation's trace holds it.
    local smbwatch=""
    if [ "$PROTO" = smb ]; then
        (while :; do echo "== $(date +%s.%N | cut -c1-14) $(date -u +%T)"; smbstatus -s /mnt/disk/smb/smb.conf -B 2>&1 | sed -n '/^Byte range/,$p' | grep -v '^$'; sleep 1; done >$R/smbstatus.txt 2>&1) &
        smbwatch=$!
        (while :; do echo "== $(date +%s.%N | cut -c1-14)"; cat /proc/locks; sleep 1; done >$R/proclocks.txt 2>&1) &
        smbwatch="$smbwatch $!"
        { ls -i $D/*.mdb /mnt/disk/share/load/*.mdb; stat -c '%n %D' $D /mnt/disk/share; pgrep -a smbd; } >$R/inodes.txt 2>&1
    fi
    (
        set -- $pids
        sleep $HANG_SECS
        while :; do
            for i in 0 1 2 3; do
                local p; eval p=\${$((i + 1))}
                kill -0 $p 2>/dev/null || continue
                grep -q "^w$i " $R/hung.txt 2>/dev/null && continue
                local age=$(($(date +%s) - $(stat -c %Y $R/w$i.log 2>/dev/null || date +%s)))
                if [ $age -gt $HANG_SECS ]; then
                    local wp; wp=$(pgrep -f "^$WORKER worker .* WS$i " | head -1)
                    echo "w$i no log line for ${age} s, $(ps -o stat=,wchan:32= -p ${wp:-$p} | tr -s ' ')" >>$R/hung.txt
                    { echo "w$i kernel stack:"; cat /proc/${wp:-$p}/stack; } >>$R/hung-stacks.txt 2>&1
                fi
            done
            sleep 5
        done
    ) &
    local hungwatch=$!
    wait $pids
    kill $hungwatch 2>/dev/null
    mkdir -p /tmp/load/tc
    TMPDIR=/tmp/load/tc timeout -s KILL 900 $WORKER check $D $LOAD_VEHICLES $R/w?.log >$R/check.txt 2>&1; local rc=$?
    kill $watch $smbwatch 2>/dev/null
    local refusals halfreads stuck hung few untold slow late
    stuck=$(grep -L '^saved=' $R/w?.out | wc -l)
    hung=$(cat $R/hung.txt 2>/dev/null | tr '\n' ';')
    refusals=$(cat $R/w?.log | awk '$1=="F"{print $2"@"$3}' | sort | uniq -c | awk '{printf "%s%s x%s", s, $2, $1; s=", "}')
    halfreads=$(cat $R/w?.log | grep -c '^H ')
    # Each worker saved at least LOAD_MIN_COMMITS times; every refusal is "locked" (told to the clerk with
    # the lock message), never another error; a save or read that took longer than the busy time and
    # the margin showed the wait box (a "B" line) before it ended.
    few=$(for i in 0 1 2 3; do n=$(grep -c '^C ' $R/w$i.log 2>/dev/null); [ "${n:-0}" -lt $LOAD_MIN_COMMITS ] && echo "w$i:${n:-0}"; done | tr '\n' ' ')
    untold=$(cat $R/w?.log | awk '$1=="F" && $2!=9' | wc -l)
    local busy=$((2000 + WAIT_MARGIN_MS))
    # (each step's T line follows its outcome: C committed, F refused; a read's F only when refused)
    slow=$(cat $R/w?.log | awk -v b=$busy '$1=="T" && $3>b && $4==0{n++; if($3>m)m=$3; k[$2 (p=="F" ? " refused" : ($2=="save" ? " committed" : " read"))]++}
        {p=$1} END{if(n){printf "%d (longest %.1f s:", n, m/1000; for(x in k) printf " %s %d", x, k[x]; printf ")"}}')
    late=$(cat $R/w?.log | awk -v b=$busy '$1=="B" && $2>b{n++; if($2>m)m=$2} END{if(n) printf "%d (latest %.1f s)", n, m/1000}')
    # (a box is the lock wait's, "B <ms> lock", or the notice of a wait on the file server, "B <ms> server")
    local boxes; boxes=$(cat $R/w?.log | awk '$1=="B"{n++; t+=$2; if($2>m)m=$2; if($3=="server")s++} END{if(n) printf "%d (%d of a wait on the server), at %.1f s on average, %.1f s at most", n, s, t/n/1000, m/1000; else print 0}')
    local c; c=$(grep CHECK $R/check.txt)
    local said="half-read jobs $halfreads; commits a worker: $(for i in 0 1 2 3; do grep -c "^C " $R/w$i.log 2>/dev/null; done | tr '\n' '/' | sed 's#/$##'); refusals: ${refusals:-none}; wait boxes: $boxes; waits past $((busy / 1000)) s without the box: ${slow:-0}, boxes shown after it: ${late:-0}"
    if [ $rc = 0 ] && [ "$halfreads" = 0 ] && [ "$stuck" = 0 ] && [ -z "$hung" ] && [ -z "$few" ] && [ "$untold" = 0 ] && [ -z "$slow" ] && [ -z "$late" ]; then
        line "load run ($LOAD_SECS s, 4 workers, 2 a mount): PASS ${c#CHECK ok }; $said"
    else
        line "load run ($LOAD_SECS s, 4 workers, 2 a mount): FAIL ${c:-no check line: $(tail -1 $R/check.txt)}; $said; hung: ${hung:-none}; fewer than $LOAD_MIN_COMMITS commits: ${few:-none}; refusals not 'locked': $untold; $stuck workers without their summary (refused at start, or killed after $((LOAD_SECS + 300)) s); worker errors: $(cat $R/w?.err | sort | uniq -c | head -3 | tr '\n' ' ' | cut -c1-200)"
    fi
}

check_crash() {
    local D=$MA/crash; seed $D
    CRASH_REPORT=$OUT/crash-report.txt python3 $HERE/crash_run.py $WORKER $D ${D/#$MA/$MB} /tmp/crash $CRASH_KILLS $CRASH_MAX_SECS ${CRASH_VEHICLES:-10} >$OUT/crash.txt 2>&1
    local rc=$? s; s=$(grep '^SUMMARY' $OUT/crash.txt)
    local what="crash run (kill -9 inside the commit through A while two workers on B save and read)"
    if [ $rc = 0 ]; then line "$what: PASS ${s#SUMMARY }"
    else line "$what: FAIL ${s:-$(tail -2 $OUT/crash.txt | tr '\n' ' ')}"; fi
}

# A workstation holding a save vanishes; the other one saves as soon as it can. The README's bound: SMB
# frees the locks when the server drops the connection (with the README's socket options about 60 s; with
# Samba's defaults TCP's own, hours: there the save must stay refused, each refusal told, for
# VANISH_MAX_SECS), NFSv4 at the lease's end (90 s; the bound adds the save's own time in the guest),
# NFSv3 never while the workstation is away (its lock manager keeps them; no bound): there the save must
# stay refused for VANISH_AWAY_SECS and go through once the workstation is back. The holder vanishes as a
# pulled cable does: on SMB and NFSv4 it is a computer of its own network (ws2) whose link is cut, on NFSv3
# its address is taken away; then the holder is killed (its computer is gone).
check_vanish() {
    if [ "$PROTO" = smb ]; then
        vanish_one "Samba's defaults" none
        # The README's socket options, for the connections made from now on.
        echo "  socket options = TCP_NODELAY SO_KEEPALIVE TCP_KEEPIDLE=30 TCP_KEEPINTVL=10 TCP_KEEPCNT=3" >/mnt/disk/smb/extra.conf
        smbcontrol -s /mnt/disk/smb/smb.conf smbd reload-config
        vanish_one "the README's socket options" ${VANISH_BOUND_SMB:-75}
    else
        vanish_one "" $([ $PROTO = nfs4 ] && echo ${VANISH_BOUND_NFS4:-$VANISH_BOUND_SECS} || echo none)
    fi
}
vanish_one() {
    local how=$1 bound=$2 R=/tmp/vanish D HOLDER PROBE VD; rm -rf $R; mkdir -p $R/tv $R/tp
    local title="vanished client${how:+ ($how)}"
    case $PROTO in
    nfs4) D=$MA/vanish; HOLDER="/tmp/onB.sh"; PROBE=""; VD=$MB/vanish ;;
    smb) D=$MA/vanish; PROBE=""; VD=$MV/vanish
        HOLDER="ip netns exec ws2 bash -c 'mkdir -p $MV; mount -t cifs $VSRC $MV -o $VOPTS || exit 7; exec \"\$@\"' hold" ;;
    nfs3) D=$MB/vanish; HOLDER=""; PROBE="/tmp/onB.sh"; VD=$MV/vanish ;;
    esac
    seed $MA/vanish
    eval "TMPDIR=$R/tv $HOLDER $WORKER hold $VD WSV" >$R/hold.out 2>&1 &
    local i; for i in $(seq 1 240); do grep -q HOLDING $R/hold.out && break; sleep 0.5; done
    local HP; HP=$(pgrep -f "^$WORKER hold" | head -1)
    TMPDIR=$R/tp $PROBE $WORKER once $D WSB 2 3 >$R/before.txt 2>&1
    case $PROTO in
    smb) ip netns exec ws2 ip link set v2 down; echo "the holder's cable pulled (its link down)" ;;
    nfs3) ip addr del 10.9.9.2/32 dev lo; echo "the holder's address removed" ;;
    nfs4) ip link set v1 down; echo "the holder's link down" ;;
    esac
    kill -9 "$HP"; local T0; T0=$(now)
    local wait=$VANISH_MAX_SECS; [ $PROTO = nfs3 ] && wait=${VANISH_AWAY_SECS:-60}
    TMPDIR=$R/tp $PROBE $WORKER once $D WSB 3 $wait >$R/after.txt 2>&1; local rc=$? took; took=$(since $T0)
    local held=no; grep -q '^save 9 ' $R/before.txt && held=yes
    if [ $PROTO = nfs3 ]; then
        ip addr add 10.9.9.2/32 dev lo; local T1; T1=$(now)
        TMPDIR=$R/tp $PROBE $WORKER once $D WSB 4 $VANISH_MAX_SECS >$R/back.txt 2>&1; local brc=$? back; back=$(since $T1)
        cp -r $R $OUT/vanish
        if [ $held = yes ] && [ $rc != 0 ] && [ $brc = 0 ]; then
            line "$title: PASS (README: no bound on NFSv3) the other workstation's save refused for ${took} s while the holder was away ($(tail -1 $R/after.txt)); saved ${back} s after it came back"
        else
            line "$title: FAIL while it held: $(head -1 $R/before.txt); while away: $(tail -1 $R/after.txt) at ${took} s; once back: $(tail -1 $R/back.txt) at ${back} s"
        fi
        return
    fi
    cp -r $R $OUT/vanish-${bound}
    [ "$PROTO" = nfs4 ] && ip link set v1 up
    if [ "$bound" = none ]; then
        # Samba's defaults: the dead connection is kept (TCP's bound): the save stays refused, and told.
        ip netns exec ws2 ip link set v2 up
        if [ $held = yes ] && [ $rc != 0 ] && grep -q '^save 9 ' $R/after.txt; then
            line "$title: PASS (README: TCP's bound, hours) the other workstation's save still refused after ${took} s ($(tail -1 $R/after.txt)); while it held: $(head -1 $R/before.txt)"
        else
            line "$title: FAIL the other workstation's save: $(tail -1 $R/after.txt) at ${took} s (README: refused while the server keeps the dead connection); while it held: $(head -1 $R/before.txt)"
        fi
        # The link back: the holder's computer answers again and its dead process's locks go.
        TMPDIR=$R/tp $WORKER once $D WSB 5 $VANISH_MAX_SECS >$R/back.txt 2>&1
        echo "after the link came back: $(tail -1 $R/back.txt)"
        return
    fi
    [ "$PROTO" = smb ] && ip netns exec ws2 ip link set v2 up
    if [ $rc = 0 ] && [ "$(echo "$took <= $bound" | bc)" = 1 ] && [ $held = yes ]; then
        line "$title: PASS the other workstation saved ${took} s after the holder vanished (bound $bound s); while it held: $(head -1 $R/before.txt)"
    else
        line "$title: FAIL the other workstation's save: $(tail -1 $R/after.txt) at ${took} s (bound $bound s); while it held: $(head -1 $R/before.txt)"
    fi
}

# A mount whose locks stay on the client, or that lacks an option the program requires: DbMend, the
# program itself (build/lumesta, offscreen, its database folder there) and a workstation of the check refuse
# it at start, naming the option, with nothing written.
check_refuse() {
    # REFUSE_EXTRA: more "<mount>:<option>" pairs to try (a mount the program must not take, for a trial).
    REFUSED="$REFUSED ${REFUSE_EXTRA:-}"
    [ -n "${REFUSED// /}" ] || { line "refused mount: FAIL no mount to refuse was made"; return; }
    seed $MA/refused-seed
    local m
    for m in $REFUSED; do refuse_one ${m%%:*} ${m#*:}; done
}
# What a folder holds, names, sizes and times (nothing written: the same before and after).
digest() { find "$1" -printf '%P %s %T@\n' 2>&1 | sort | md5sum | cut -c1-12; }
# The program started on folder $1 (database folder; the data folder beside it) with a fresh registry: its
# log until the refusal shows (the box then waits for the clerk: the program is ended), at most 180 s.
program_on() {
    local H=/tmp/lmhome-$RANDOM; mkdir -p $H/.config/Lumesta "$2"
    printf '[Path]\nDataBaseDir=%s\nDataDir=%s\n' "$1" "$2" >$H/.config/Lumesta/LMWIN.ini
    (cd $H && HOME=$H XDG_CONFIG_HOME=$H/.config XDG_RUNTIME_DIR=$H QT_QPA_PLATFORM=offscreen TMPDIR=$H exec $LUMESTA) >$3 2>&1 &
    local p=$! i
    for i in $(seq 1 360); do
        grep -q 'ルメスタシステムを起動できません' $3 && break
        kill -0 $p 2>/dev/null || break
        sleep 0.5
    done
    sleep 2; kill -9 $p 2>/dev/null; wait $p 2>/dev/null
}
refuse_one() {
    local MN=$1 OPT=$2 D=$1/refused-$RANDOM; fresh_db $D
    local name=${OPT%%=*}
    $DBMEND "/r[$D]" >$OUT/refuse-dbmend.txt 2>&1; local rc=$?
    local written; written=$(ls -A $D | wc -l)
    local msg; msg=$(grep -v '^$' $OUT/refuse-dbmend.txt | tail -1 | cut -c1-200)
    # The program itself, on a complete folder behind such a mount (and its data folder there too).
    local before after; before=$(digest $MN/refused-seed)
    program_on $MN/refused-seed $MN/refused-data-$RANDOM $OUT/refuse-program.txt
    after=$(digest $MN/refused-seed)
    local pmsg; pmsg=$(grep 'ルメスタシステムを起動できません' $OUT/refuse-program.txt | head -1 | LC_ALL=C.UTF-8 sed -E 's/^(.{0,90}).*/\1/')
    # A workstation of the check starting on it.
    TMPDIR=/tmp $WORKER once $MN/refused-seed WSN 1 5 >$OUT/refuse-worker.txt 2>&1; local wrc=$?
    local wmsg; wmsg=$(grep -v '^$' $OUT/refuse-worker.txt | tail -2 | tr '\n' ' ' | cut -c1-120)
    if [ $rc != 0 ] && [ "$written" = 0 ] && grep -q -- "$name" $OUT/refuse-dbmend.txt &&
        grep 'ルメスタシステムを起動できません' $OUT/refuse-program.txt | grep -q -- "$name" && [ "$before" = "$after" ] &&
        [ $wrc != 0 ] && grep -q -- "$name" $OUT/refuse-worker.txt; then
        line "refused mount ($OPT): PASS DbMend exit $rc, nothing written: \"$msg\"; the program: \"$pmsg\", its folder unchanged; a save at start: $wmsg"
    else
        line "refused mount ($OPT): FAIL DbMend exit $rc, $written files written: \"$msg\"; the program: \"${pmsg:-$(tail -2 $OUT/refuse-program.txt | tr '\n' ' ' | cut -c1-160)}\", folder $([ "$before" = "$after" ] && echo unchanged || echo CHANGED); a save: exit $wrc $wmsg"
    fi
}

# Two processes of one workstation contend for one lock range; after both let go, the other workstation's
# write lock there must be granted (no lock kept by the server for a handle that holds none). With
# RACE_LET_GO=1 the probe lets a refused lock go as the store's VFS does.
check_lockrace() {
    local D=$MA/race; fresh_db $D; head -c 4096 /dev/zero >$D/f.mdb
    python3 $HERE/lock_race.py $D/f.mdb ${D/#$MA/$MB}/f.mdb ${RACE_SECS:-60} ${RACE_LET_GO:+--let-go} >$OUT/lockrace.txt 2>&1
    local rc=$? s; s=$(tr '\n' ' ' <$OUT/lockrace.txt | cut -c1-300)
    [ $rc = 0 ] && line "lock race (two processes of one mount): PASS $s" || line "lock race (two processes of one mount): FAIL $s"
}

# Two descriptors of one mount hold read locks at once and let go; the other mount's write lock over them
# must then be granted. OVERLAP_WAY=range (or pending) judges SQLite's own way (both on the same range),
# which the SMB server answers by keeping a lock for nobody; the default judges the store's (a byte each).
check_overlap() {
    local D=$MA/overlap; fresh_db $D; head -c 4096 /dev/zero >$D/f.mdb
    python3 $HERE/lock_overlap.py $D/f.mdb ${D/#$MA/$MB}/f.mdb --way ${OVERLAP_WAY:-bytes} >$OUT/overlap.txt 2>&1
    local rc=$? s; s=$(tr '\n' ' ' <$OUT/overlap.txt | cut -c1-400)
    [ $rc = 0 ] && line "overlapping read locks of one mount (${OVERLAP_WAY:-bytes}): PASS $s" || line "overlapping read locks of one mount (${OVERLAP_WAY:-bytes}): FAIL $s"
}

# The other workstation grows a file and writes its new page count into the first page, as a commit does;
# this one, under a read lock, reads the count and asks the size as the store does (on SMB a stat forced
# to the server, on NFS the client's stat, which the lock refreshed): never short of the count (SQLite's
# "database disk image is malformed"). SIZE_WAY=client (or server) judges that way instead.
check_size() {
    local D=$MA/size way=${SIZE_WAY:-}; fresh_db $D
    [ -n "$way" ] || { [ "$PROTO" = smb ] && way=server || way=client; }
    python3 $HERE/size_probe.py $D/f.mdb /tmp/onB.sh ${D/#$MA/$MB}/f.mdb --rounds ${SIZE_ROUNDS:-100} --way $way >$OUT/size.txt 2>&1
    local rc=$? s; s=$(tr '\n' ' ' <$OUT/size.txt | cut -c1-300)
    [ $rc = 0 ] && line "file size after another's save ($way): PASS $s" || line "file size after another's save ($way): FAIL $s"
}

check_speed() {
    local D=$MA/speed; fresh_db $D
    # On SMB SQLite's own unix locking cannot commit (it converts its read lock), and a raw side without
    # locks (unix-none) saves the round trips that make a share's cost: the raw side there is plain SQLite
    # through the store's VFS (lm-share), the same lock bytes as SQLite's own take on NFS, so that the pair
    # weighs the accessors against raw SQLite that locks as it must. (On NFS the raw side is SQLite's own
    # unix VFS, so that the pair weighs the store's VFS too.)
    local raw=unix; [ "$PROTO" = smb ] && raw=${SMB_RAW_VFS:-lm-share}
    TMPDIR=/tmp timeout -s KILL 3600 $BENCH --folder $D --rounds $BENCH_ROUNDS --saves ${BENCH_SAVES:-25} --history $BENCH_HISTORY --raw-vfs $raw >$OUT/speed.txt 2>&1
    local rc=$?
    grep -E '^(saves|reads|board|calls)' $OUT/speed.txt | while IFS= read -r l; do line "speed: $l"; done
    grep -E '^  (wall|CPU)' $OUT/speed.txt | sed 's/^  /      /' >&3
    [ $rc = 0 ] && line "speed pair: PASS" || line "speed pair: FAIL exit $rc $(grep -i -E 'fail|error|locked' $OUT/speed.txt | head -2 | tr '\n' ' ' | cut -c1-200)"
}

for c in $CHECKS; do
    echo "==== $c $(date -u +%T)"
    check_$c
done
echo "==== end $(date -u +%T)"
# What the kernel said meanwhile (the cifs client's and the NFS client's complaints), and the server's view.
dmesg >$OUT/dmesg.txt 2>&1
[ "$PROTO" != smb ] || smbstatus -s /mnt/disk/smb/smb.conf >$OUT/smbstatus.txt 2>&1
