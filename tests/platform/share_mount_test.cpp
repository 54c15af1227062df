// The mount of a shared folder read from mountinfo lines: a share whose locks stay on this computer (by an
// option, or by its type) is refused naming the folder and the option or type, a share whose locks reach
// the server and a local disk are used, a type this program does not know is used, told and logged. The
// folders are real ones of the test's folder, so that their mount is found by their device as the
// program finds it; "@T@" in a case's lines stands for that folder, "@D@" for its device.

#include "platform/dao/share_mount.h"

#include "support/test_env.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace lm;

namespace lm::dao
{
namespace
{

// The root and a memory file system on devices no test folder lies on.
const QByteArray kRoot = "22 1 259:201 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n"
                         "25 22 0:251 / /run rw,nosuid,nodev shared:5 - tmpfs tmpfs rw,size=8g\n";

struct MountCase {
    const char* what;
    QByteArray lines; // below the root
    const char* folder;
    MountKind kind;
    const char* option; // the option or type the refusal names
    const char* mountPoint;
    bool made = true; // whether the folder is there (else only the folder above it)
};

const MountCase kCases[] = {
    {"a local disk", "", "@T@/srv/db", MountKind::Local, "", "/"},
    {"a memory file system", "30 22 @D@ / @T@ rw - tmpfs tmpfs rw\n", "@T@/db", MountKind::Local, "", "@T@"},
    {"SMB with the cifs defaults and nolease",
     "40 22 @D@ / @T@/shop rw,relatime shared:30 - cifs //nas/shop rw,vers=3.1.1,cache=strict,username=ws1,"
     "uid=1000,noforceuid,gid=1000,noforcegid,addr=192.168.1.10,file_mode=0755,dir_mode=0755,soft,nounix,"
     "serverino,nolease,mapposix,rsize=4194304,wsize=4194304,bsize=1048576,echo_interval=60,actimeo=1,"
     "closetimeo=1\n",
     "@T@/shop/db", MountKind::Share, "", "@T@/shop"},
    {"SMB with nobrl",
     "40 22 @D@ / @T@/shop rw,relatime shared:30 - cifs //nas/shop rw,vers=3.1.1,cache=strict,nobrl,"
     "soft,nounix,serverino,mapposix,echo_interval=60\n",
     "@T@/shop/db", MountKind::Refused, "nobrl", "@T@/shop"},
    {"smb3 with nobrl, the mount point itself",
     "40 22 @D@ / @T@/shop rw - smb3 //nas/shop rw,vers=3.0,nobrl\n", "@T@/shop", MountKind::Refused, "nobrl",
     "@T@/shop"},
    {"NFSv3 with its lock manager",
     "41 22 @D@ / @T@/nfs rw,relatime shared:31 - nfs nas:/export rw,vers=3,rsize=1048576,wsize=1048576,"
     "namlen=255,hard,proto=tcp,timeo=600,retrans=2,sec=sys,lookupcache=pos,mountaddr=192.168.1.10,"
     "mountvers=3,"
     "mountport=20048,mountproto=udp,local_lock=none,addr=192.168.1.10\n",
     "@T@/nfs/lumesta/db", MountKind::Share, "", "@T@/nfs"},
    {"NFSv3 with nolock",
     "41 22 @D@ / @T@/nfs rw,relatime shared:31 - nfs nas:/export rw,vers=3,hard,nolock,proto=tcp,"
     "local_lock=all,addr=192.168.1.10\n",
     "@T@/nfs/db", MountKind::Refused, "nolock", "@T@/nfs"},
    {"NFSv3 with flock kept on the client",
     "41 22 @D@ / @T@/nfs rw - nfs nas:/export rw,vers=3,hard,proto=tcp,local_lock=flock,addr=10.0.0.2\n",
     "@T@/nfs/db", MountKind::Refused, "local_lock=flock", "@T@/nfs"},
    {"NFSv4.2",
     "42 22 @D@ / @T@/nfs4 rw,relatime shared:32 - nfs4 nas:/ rw,vers=4.2,rsize=1048576,wsize=1048576,"
     "namlen=255,hard,proto=tcp,timeo=600,retrans=2,sec=sys,clientaddr=192.168.1.20,lookupcache=none,"
     "local_lock=none,"
     "addr=192.168.1.10\n",
     "@T@/nfs4/db", MountKind::Share, "", "@T@/nfs4"},
    {"sshfs",
     "43 22 @D@ / @T@/remote rw,nosuid,nodev,relatime shared:33 - fuse.sshfs nas:/srv rw,user_id=1000\n",
     "@T@/remote/db", MountKind::Refused, "fuse.sshfs", "@T@/remote"},
    {"the file manager's FUSE mount of a share",
     "44 22 @D@ / @T@/gvfs rw,nosuid,nodev,relatime shared:34 - fuse.gvfsd-fuse gvfsd-fuse "
     "rw,user_id=1000,group_id=1000\n",
     "@T@/gvfs/smb-share:server=nas,share=shop/db", MountKind::Refused, "fuse.gvfsd-fuse", "@T@/gvfs"},
    {"a mount this program does not know", "45 22 @D@ / @T@/p9 rw - 9p shop rw,trans=virtio\n", "@T@/p9/db",
     MountKind::Unknown, "", "@T@/p9"},
    {"a local disk mounted inside a share",
     "40 22 0:250 / @T@/shop rw - cifs //nas/shop rw,vers=3.1.1,nobrl\n"
     "46 40 @D@ / @T@/shop/local rw,relatime - ext4 /dev/sdb1 rw\n",
     "@T@/shop/local/db", MountKind::Local, "", "@T@/shop/local"},
    {"a name that only begins like the mount point",
     "40 22 0:250 / @T@/shop rw - cifs //nas/shop rw,vers=3.1.1,nobrl\n", "@T@/shopping/db", MountKind::Local,
     "", "/"},
    {"the later of two mounts on one point",
     "40 22 0:250 / @T@/shop rw - cifs //nas/shop rw,vers=3.1.1\n"
     "47 22 @D@ / @T@/shop rw - cifs //nas/shop rw,vers=3.1.1,nobrl\n",
     "@T@/shop/db", MountKind::Refused, "nobrl", "@T@/shop"},
    {"a later mount on a folder above hides a refused one deeper down",
     "40 22 0:250 / @T@/shop/db rw - cifs //nas/old rw,vers=3.1.1,nobrl\n"
     "48 22 @D@ / @T@/shop rw - cifs //nas/shop rw,vers=3.1.1,nolease\n",
     "@T@/shop/db", MountKind::Share, "", "@T@/shop"},
    {"a later refused mount on a folder above hides a share deeper down",
     "40 22 0:250 / @T@/shop/db rw - cifs //nas/old rw,vers=3.1.1\n"
     "49 22 @D@ / @T@ rw - cifs //nas/shop rw,vers=3.1.1,nobrl\n",
     "@T@/shop/db", MountKind::Refused, "nobrl", "@T@"},
    {"a folder not made yet, on its parent's mount", "40 22 @D@ / @T@/shop rw - cifs //nas/shop rw,nobrl\n",
     "@T@/shop/new/db", MountKind::Refused, "nobrl", "@T@/shop", false},
    {"a mount point with a blank in its name",
     "50 22 @D@ / @T@/shop\\040share rw - nfs nas:/export rw,vers=3,nolock,local_lock=all\n",
     "@T@/shop share/db", MountKind::Refused, "nolock", "@T@/shop share"},
    {"a mount point with a CR in its name",
     "51 22 @D@ / @T@/shop\rA rw - cifs //nas/shop rw,vers=3.1.1,nobrl\n", "@T@/shop\rA/db",
     MountKind::Refused, "nobrl", "@T@/shop\rA"},
    {"a mount point with a VT in its name", "52 22 @D@ / @T@/shop\vB rw - nfs nas:/export rw,vers=3,nolock\n",
     "@T@/shop\vB/db", MountKind::Refused, "nolock", "@T@/shop\vB"},
    {"a source with an FF in its name", "53 22 @D@ / @T@/shop rw - cifs //nas/sh\fop rw,vers=3.1.1,nobrl\n",
     "@T@/shop/db", MountKind::Refused, "nobrl", "@T@/shop"},
    {"optional fields before the separator",
     "54 22 @D@ / @T@/opt rw,relatime shared:40 master:7 propagate_from:2 - nfs nas:/e rw,vers=3,nolock\n",
     "@T@/opt/db", MountKind::Refused, "nolock", "@T@/opt"},
};

class ShareMount : public test::TestEnv
{
protected:
    void TearDown() override
    {
        Mount_SetInfoSource({});
        TestEnv::TearDown();
    }
    QString root() const { return QDir(tmp.path()).canonicalPath(); }
    // `text` with the test's folder and its device in place of "@T@" and "@D@".
    QByteArray placed(const char* text) const
    {
        struct stat st {
        };
        EXPECT_EQ(::stat(QFile::encodeName(root()).constData(), &st), 0);
        const QByteArray device =
            QByteArray::number(major(st.st_dev)) + ':' + QByteArray::number(minor(st.st_dev));
        return QByteArray(text).replace("@T@", QFile::encodeName(root())).replace("@D@", device);
    }
    QString placedPath(const char* text) const { return QFile::decodeName(placed(text)); }
    void useLines(const QByteArray& lines)
    {
        const QByteArray all = kRoot + lines;
        Mount_SetInfoSource([all] { return all; });
    }
};

TEST_F(ShareMount, EachMountIsTakenAsItsLocksReachTheOtherWorkstations)
{
    for (const MountCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const QString folder = placedPath(c.folder);
        ASSERT_TRUE(QDir().mkpath(c.made ? folder : QFileInfo(folder).path()));
        useLines(placed(c.lines.constData()));
        const MountCheck check = Mount_Check(folder);
        EXPECT_EQ(check.kind, c.kind);
        EXPECT_EQ(check.option, QString::fromUtf8(c.option));
        EXPECT_EQ(check.mount.mountPoint, placedPath(c.mountPoint));
        const QString refusal = ShareMount_Refusal(folder);
        if (c.kind == MountKind::Refused) {
            EXPECT_TRUE(refusal.contains(folder)) << refusal.toStdString();
            EXPECT_TRUE(refusal.contains(QString::fromUtf8(c.option))) << refusal.toStdString();
        } else {
            EXPECT_EQ(refusal, QString()) << refusal.toStdString();
        }
        const QString notice = ShareMount_Notice(folder);
        EXPECT_EQ(notice.isEmpty(), c.kind != MountKind::Unknown) << notice.toStdString();
    }
}

// A share whose mount lacks an option the store needs with the server at its defaults (cifs leases, the
// NFS client's cached "no such file") is refused naming the option to add; with it the share is used.
TEST_F(ShareMount, AShareWithoutARequiredOptionIsRefusedNamingTheOptionToAdd)
{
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
        useLines(QByteArray("40 22 0:50 / /mnt/shop rw - ") + c.line + "\n");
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

// The fields of a line are split on the single blank: CR, VT and FF stay in the field the kernel wrote them
// in, and its escapes are undone.
TEST_F(ShareMount, AFieldKeepsEveryCharacterTheKernelWritesRaw)
{
    const QVector<MountEntry> m = Mount_Parse("60 22 0:61 / /mnt/a\rb\\040c\\011d\\134e rw,relatime - cifs "
                                              "//nas/x\vy\fz rw,vers=3.1.1,nobrl\n");
    ASSERT_EQ(m.size(), 1);
    EXPECT_EQ(m[0].mountPoint, QStringLiteral("/mnt/a\rb c\td\\e"));
    EXPECT_EQ(m[0].type, QStringLiteral("cifs"));
    EXPECT_EQ(m[0].source, QStringLiteral("//nas/x\vy\fz"));
    EXPECT_EQ(m[0].device, makedev(0, 61));
    EXPECT_TRUE(m[0].options.contains(QStringLiteral("nobrl")));
}

// The unknown mount is used, told and named in the start-up log; a known one writes no line and tells
// nothing.
TEST_F(ShareMount, AnUnknownMountTypeIsUsedToldAndLogged)
{
    static QStringList logged;
    logged.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& text) {
            if (QByteArray(context.category) == "lm.mount")
                logged << text;
        });
    const auto unhook = qScopeGuard([previous] { qInstallMessageHandler(previous); });
    const QString folder = placedPath("@T@/remote/db");
    ASSERT_TRUE(QDir().mkpath(folder));
    useLines(placed("43 22 @D@ / @T@/remote rw - davfs https://nas/dav rw\n"));
    EXPECT_EQ(ShareMount_Refusal(folder), QString());
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(folder));
    EXPECT_TRUE(logged[0].contains(QStringLiteral("davfs")));
    const QString notices = ShareMount_Notices({folder, QString(), placedPath("@T@/remote")});
    EXPECT_EQ(notices.count(QStringLiteral("(davfs)")), 2) << notices.toStdString();
    EXPECT_TRUE(notices.contains(folder)) << notices.toStdString();
    useLines(placed("40 22 @D@ / @T@/remote rw - cifs //nas/shop rw,vers=3.1.1,nolease\n"));
    EXPECT_EQ(ShareMount_Refusal(folder), QString());
    EXPECT_EQ(ShareMount_Notices({folder}), QString());
    EXPECT_EQ(logged.size(), 1);
}

// Without a mount table to read the folder is taken as it is.
TEST_F(ShareMount, NoMountTableRefusesNothing)
{
    Mount_SetInfoSource([] { return QByteArray("not a mount line\n"); });
    EXPECT_EQ(Mount_Check(QStringLiteral("/mnt/shop/db")).kind, MountKind::Local);
    EXPECT_EQ(ShareMount_Refusal(QStringLiteral("/mnt/shop/db")), QString());
}

} // namespace
} // namespace lm::dao
