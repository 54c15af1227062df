// The backup medium of a drive letter: the mounted volume found for it and the commands that take it
// out, by the programs the system has.
#include "base/removable_media.h"

#include <gtest/gtest.h>

using namespace lm;

namespace lm
{
namespace
{

const QList<cfgpath::Mount> kMountsWithStick{
    {QStringLiteral("/dev/vda"), QStringLiteral("/"), QStringLiteral("ext4")},
    {QStringLiteral("/dev/sdb1"), QStringLiteral("/media/E"), QStringLiteral("vfat")},
    {QStringLiteral("//srv/share"), QStringLiteral("/mnt/share"), QStringLiteral("cifs")}};

TEST(RemovableMedium, TheDriveLetterFindsItsMountedVolume)
{
    struct Case {
        const char* drive;
        const char* device; // "" when no medium is found
    };
    for (const Case c : {Case{"E:", "/dev/sdb1"}, Case{"e:\\", "/dev/sdb1"}, Case{"E:\\BACKUP", "/dev/sdb1"},
                         Case{"F:", ""}, Case{"\\\\srv\\share", ""}, Case{"", ""}}) {
        const auto m = Medium_Find(QString::fromUtf8(c.drive), kMountsWithStick);
        EXPECT_EQ(m ? m->device : QString(), QString::fromUtf8(c.device)) << c.drive;
        if (m) {
            EXPECT_EQ(m->mountPoint, QStringLiteral("/media/E"));
        }
    }
}

TEST(RemovableMedium, EjectUdisksOrUnmountByWhatIsInstalled)
{
    const MountedMedium usb{QStringLiteral("/media/E"), QStringLiteral("/dev/sdb1")};
    const MountedMedium noDevice{QStringLiteral("/media/E"), QStringLiteral("tmpfs")};
    struct Case {
        const char* what;
        MountedMedium medium;
        QStringList installed;
        QList<QStringList> commands;
    };
    const QList<Case> cases{
        {"eject", usb, {QStringLiteral("eject"), QStringLiteral("udisksctl")}, {{"eject", "/dev/sdb1"}}},
        {"udisks",
         usb,
         {QStringLiteral("udisksctl")},
         {{"udisksctl", "unmount", "-b", "/dev/sdb1"}, {"udisksctl", "power-off", "-b", "/dev/sdb1"}}},
        {"neither", usb, {}, {{"umount", "/media/E"}}},
        {"eject without a device", noDevice, {QStringLiteral("eject")}, {{"eject", "/media/E"}}},
        {"udisks without a device", noDevice, {QStringLiteral("udisksctl")}, {{"umount", "/media/E"}}},
    };
    for (const Case& c : cases) {
        const auto installed = [&](const QString& p) { return c.installed.contains(p); };
        EXPECT_EQ(Medium_EjectCommands(c.medium, installed), c.commands) << c.what;
    }
}

} // namespace
} // namespace lm
