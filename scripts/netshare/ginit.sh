#!/bin/bash
# PID 1 of the check's guest (the host's root over 9p, read-only): tmpfs where the guest writes, the cifs, NFS
# and nfsd modules, the ext4 disk image of the shares at /mnt/disk. Then it runs every <out>/cmd-*.sh in turn
# (output beside it as .out, "exit N" as its last line); a file <out>/poweroff syncs, unmounts and powers off.
export PATH=/usr/sbin:/usr/bin:/sbin:/bin
mount -t tmpfs -o size=512m tmp /mnt
mkdir -p /mnt/out /mnt/disk
mount -t 9p -o trans=virtio,version=9p2000.L,rw,msize=262144 out /mnt/out
exec >/mnt/out/ginit.log 2>&1
# The guest writes its scratch files in a tmpfs of its own over /tmp; a work folder of the check that lies
# in the host's /tmp (these scripts and programs) is bound back in at its place.
WORK=$(dirname "$(dirname "$(readlink -f "$0")")")
case $WORK in /tmp/*) mkdir -p /mnt/keep && mount --bind "$WORK" /mnt/keep ;; esac
mount -t tmpfs -o size=2g tmp /tmp
case $WORK in /tmp/*) mkdir -p "$WORK" && mount --move /mnt/keep "$WORK" ;; esac
for d in /run /var/lib/samba /var/cache/samba /var/log/samba /var/lib/nfs /var/run /root /etc/samba; do
    mount -t tmpfs tmp $d 2>/dev/null
done
mkdir -p /run/samba /var/lib/nfs/rpc_pipefs /var/lib/nfs/v4recovery /run/rpcbind /var/lib/samba/private /run/lock
mount -t devpts devpts /dev/pts 2>/dev/null; mkdir -p /dev/shm; mount -t tmpfs tmp /dev/shm
for m in virtio_blk ext4 cifs nfs nfsv3 nfsv4 nfsd veth; do modprobe $m || echo "modprobe $m failed"; done
ip link set lo up; hostname guestvm
mount -t ext4 -o noatime /dev/vda /mnt/disk && echo "disk mounted"
echo "guest up $(uname -r) $(nproc) cpus"; grep -E 'cifs|nfs|smb3' /proc/filesystems | tr '\n' ' '; echo
touch /mnt/out/ready
while true; do
    for c in /mnt/out/cmd-*.sh; do
        [ -f "$c" ] || continue
        n=${c%.sh}; mv "$c" "$n.running"
        ( cd /tmp; bash "$n.running" > "$n.out" 2>&1; echo "exit $?" >> "$n.out" )
        mv "$n.running" "$n.done"
    done
    if [ -f /mnt/out/poweroff ]; then
        rm -f /mnt/out/poweroff; sync; umount -a -t cifs,nfs,nfs4 2>/dev/null; sync; echo o > /proc/sysrq-trigger
    fi
    sleep 0.5
done
