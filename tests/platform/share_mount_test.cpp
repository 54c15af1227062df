// The mount of a shared folder read from mountinfo lines: a share whose locks stay on this computer is
// refused naming the folder and the option, a share whose locks reach the server and a local disk are
// used, a type this program does not know is used and logged.

#include "platform/dao/share_mount.h"

#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace lm;

namespace lm::dao
{
namespace
{

const QByteArray kRoot = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
                         "25 22 0:23 / /tmp rw,nosuid,nodev shared:5 - tmpfs tmpfs rw,size=8g\n";

struct MountCase {
    const char* what;
    QByteArray lines; // below the root and /tmp
    const char* folder;
    MountKind kind;
    const char* option; // the option the refusal names
    const char* mountPoint;
};

const MountCase kCases[] = {
    {"a local disk", "", "/srv/lumesta/db", MountKind::Local, "", "/"},
    {"a memory file system", "", "/tmp/db", MountKind::Local, "", "/tmp"},
    {"SMB with the cifs defaults and nolease",
     "40 22 0:50 / /mnt/shop rw,relatime shared:30 - cifs //nas/shop rw,vers=3.1.1,cache=strict,username=ws1,"
     "uid=1000,noforceuid,gid=1000,noforcegid,addr=192.168.1.10,file_mode=0755,dir_mode=0755,soft,nounix,"
     "serverino,nolease,mapposix,rsize=4194304,wsize=4194304,bsize=1048576,echo_interval=60,actimeo=1\n",
     "/mnt/shop/db", MountKind::Share, "", "/mnt/shop"},
    {"SMB with nobrl",
     "40 22 0:50 / /mnt/shop rw,relatime shared:30 - cifs //nas/shop rw,vers=3.1.1,cache=strict,nobrl,"
     "soft,nounix,serverino,mapposix,echo_interval=60\n",
     "/mnt/shop/db", MountKind::Refused, "nobrl", "/mnt/shop"},
    {"smb3 with nobrl", "40 22 0:50 / /mnt/shop rw - smb3 //nas/shop rw,vers=3.0,nobrl\n", "/mnt/shop",
     MountKind::Refused, "nobrl", "/mnt/shop"},
    {"NFSv3 with its lock manager",
     "41 22 0:51 / /mnt/nfs rw,relatime shared:31 - nfs nas:/export rw,vers=3,rsize=1048576,wsize=1048576,"
     "namlen=255,hard,proto=tcp,timeo=600,retrans=2,sec=sys,lookupcache=pos,mountaddr=192.168.1.10,mountvers="
     "3,"
     "mountport=20048,mountproto=udp,local_lock=none,addr=192.168.1.10\n",
     "/mnt/nfs/lumesta/db", MountKind::Share, "", "/mnt/nfs"},
    {"NFSv3 with nolock",
     "41 22 0:51 / /mnt/nfs rw,relatime shared:31 - nfs nas:/export rw,vers=3,hard,nolock,proto=tcp,"
     "local_lock=all,addr=192.168.1.10\n",
     "/mnt/nfs/db", MountKind::Refused, "nolock", "/mnt/nfs"},
    {"NFSv3 with flock kept on the client",
     "41 22 0:51 / /mnt/nfs rw - nfs nas:/export rw,vers=3,hard,proto=tcp,local_lock=flock,addr=10.0.0.2\n",
     "/mnt/nfs/db", MountKind::Refused, "local_lock=flock", "/mnt/nfs"},
    {"NFSv4.2",
     "42 22 0:52 / /mnt/nfs4 rw,relatime shared:32 - nfs4 nas:/ rw,vers=4.2,rsize=1048576,wsize=1048576,"
     "namlen=255,hard,proto=tcp,timeo=600,retrans=2,sec=sys,clientaddr=192.168.1.20,lookupcache=none,"
     "local_lock=none,addr=192.168.1.10\n",
     "/mnt/nfs4/db", MountKind::Share, "", "/mnt/nfs4"},
    {"a mount this program does not know",
     "43 22 0:53 / /home/shop/remote rw,nosuid,nodev,relatime shared:33 - fuse.sshfs nas:/srv "
     "rw,user_id=1000\n",
     "/home/shop/remote/db", MountKind::Unknown, "", "/home/shop/remote"},
    {"a local disk mounted inside a share",
     "40 22 0:50 / /mnt/shop rw - cifs //nas/shop rw,vers=3.1.1,nobrl\n"
     "44 40 8:17 / /mnt/shop/local rw,relatime - ext4 /dev/sdb1 rw\n",
     "/mnt/shop/local/db", MountKind::Local, "", "/mnt/shop/local"},
    {"a name that only begins like the mount point",
     "40 22 0:50 / /mnt/shop rw - cifs //nas/shop rw,vers=3.1.1,nobrl\n", "/mnt/shopping/db",
     MountKind::Local, "", "/"},
    {"the later of two mounts on one point",
     "40 22 0:50 / /mnt/shop rw - cifs //nas/shop rw,vers=3.1.1,nolease\n"
     "45 22 0:54 / /mnt/shop rw - cifs //nas/shop rw,vers=3.1.1,nolease,nobrl\n",
     "/mnt/shop/db", MountKind::Refused, "nobrl", "/mnt/shop"},
    {"a mount point with a blank in its name",
     "46 22 0:55 / /mnt/shop\\040share rw - nfs nas:/export rw,vers=3,nolock,local_lock=all\n",
     "/mnt/shop share/db", MountKind::Refused, "nolock", "/mnt/shop share"},
    {"optional fields before the separator",
     "47 22 0:56 / /mnt/opt rw,relatime shared:40 master:7 propagate_from:2 - nfs nas:/e rw,vers=3,nolock\n",
     "/mnt/opt/db", MountKind::Refused, "nolock", "/mnt/opt"},
};

TEST(ShareMount, EachMountIsTakenAsItsLocksReachTheOtherWorkstations)
{
    const auto restore = qScopeGuard([] { Mount_SetInfoSource({}); });
    for (const MountCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const QByteArray lines = kRoot + c.lines;
        Mount_SetInfoSource([lines] { return lines; });
        const QString folder = QString::fromUtf8(c.folder);
        const MountCheck check = Mount_Check(folder);
        EXPECT_EQ(check.kind, c.kind);
        EXPECT_EQ(check.option, QString::fromUtf8(c.option));
        EXPECT_EQ(check.mount.mountPoint, QString::fromUtf8(c.mountPoint));
        const QString refusal = ShareMount_Refusal(folder);
        if (c.kind == MountKind::Refused) {
            EXPECT_TRUE(refusal.contains(folder)) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.option))) << refusal.toStdString();
        } else {
            EXPECT_EQ(refusal, QString()) << refusal.toStdString();
        }
    }
}

// A share whose mount lacks an option the store needs with the server at its defaults (cifs leases, the
// NFS client's cached "no such file") is refused naming the option to add; with it the share is used.
TEST(ShareMount, AShareWithoutARequiredOptionIsRefusedNamingTheOptionToAdd)
{
    const auto restore = qScopeGuard([] { Mount_SetInfoSource({}); });
    const struct {
        const char* what;
        const char* line;
        const char* missing; // "": used
    } cases[] = {
        {"cifs defaults", "cifs //nas/shop rw,vers=3.1.1,cache=strict,soft,actimeo=1", "nolease"},
        {"cifs cache=none alone", "cifs //nas/shop rw,vers=3.1.1,cache=none,soft", "nolease"},
        {"smb3 with nolease", "smb3 //nas/shop rw,vers=3.0,nolease", ""},
        {"nfs defaults", "nfs nas:/export rw,vers=3,hard,proto=tcp,local_lock=none", "lookupcache=positive"},
        {"nfs4 defaults", "nfs4 nas:/ rw,vers=4.2,hard,proto=tcp,local_lock=none", "lookupcache=positive"},
        {"nfs4 lookupcache=pos", "nfs4 nas:/ rw,vers=4.2,hard,lookupcache=pos,local_lock=none", ""},
        {"nfs lookupcache=none", "nfs nas:/export rw,vers=3,hard,lookupcache=none", ""},
        // A mount that keeps its locks here is refused for that first.
        {"nfs nolock without lookupcache", "nfs nas:/export rw,vers=3,nolock", "nolock"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QByteArray lines = kRoot + "40 22 0:50 / /mnt/shop rw - " + c.line + "\n";
        Mount_SetInfoSource([lines] { return lines; });
        const MountCheck check = Mount_Check(QStringLiteral("/mnt/shop/db"));
        const QString missing = QString::fromUtf8(c.missing);
        EXPECT_EQ(check.kind, missing.isEmpty() ? MountKind::Share : MountKind::Refused);
        EXPECT_EQ(check.option, missing);
        const QString refusal = ShareMount_Refusal(QStringLiteral("/mnt/shop/db"));
        if (missing.isEmpty()) {
            EXPECT_EQ(refusal, QString()) << refusal.toStdString();
            continue;
        }
        EXPECT_TRUE(refusal.contains(QStringLiteral("/mnt/shop/db"))) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains(QStringLiteral("(") + missing + QStringLiteral(")")))
            << refusal.toStdString();
        // The clerk is told to add the option where it lacks, to take it away where it is set.
        EXPECT_EQ(refusal.contains(QStringLiteral("を加えて")), check.lacking) << refusal.toStdString();
    }
}

// The unknown mount is used and named in the start-up log; a known one writes no line.
TEST(ShareMount, AnUnknownMountTypeIsUsedWithALineInTheLog)
{
    const auto restore = qScopeGuard([] { Mount_SetInfoSource({}); });
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (QByteArray(context.category) == "lm.mount")
                logged << text;
        });
    const auto unhook = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    const QByteArray sshfs = kRoot + "43 22 0:53 / /mnt/remote rw - fuse.sshfs nas:/srv rw,user_id=1000\n";
    Mount_SetInfoSource([sshfs] { return sshfs; });
    EXPECT_EQ(ShareMount_Refusal(QStringLiteral("/mnt/remote/db")), QString());
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(QStringLiteral("/mnt/remote/db")));
    EXPECT_TRUE(logged[0].contains(QStringLiteral("fuse.sshfs")));
    const QByteArray cifs = kRoot + "40 22 0:50 / /mnt/remote rw - cifs //nas/shop rw,vers=3.1.1,nolease\n";
    Mount_SetInfoSource([cifs] { return cifs; });
    EXPECT_EQ(ShareMount_Refusal(QStringLiteral("/mnt/remote/db")), QString());
    EXPECT_EQ(logged.size(), 1);
}

// Without a mount table to read the folder is taken as it is.
TEST(ShareMount, NoMountTableRefusesNothing)
{
    const auto restore = qScopeGuard([] { Mount_SetInfoSource({}); });
    Mount_SetInfoSource([] { return QByteArray("not a mount line\n"); });
    EXPECT_EQ(Mount_Check(QStringLiteral("/mnt/shop/db")).kind, MountKind::Local);
    EXPECT_EQ(ShareMount_Refusal(QStringLiteral("/mnt/shop/db")), QString());
}

} // namespace
} // namespace lm::dao
