// Folders named in settings: Windows paths mapped to their mounts, joins, and folder creation.
#include "base/config_paths.h"
#include "platform/registry/registry.h"
#include "support/test_env.h"

#include <QFile>
#include <QFileInfo>

using namespace lm;

namespace
{

const QList<cfgpath::Mount> kMountsWithNas = {
    {QStringLiteral("/dev/vda"), QStringLiteral("/"), QStringLiteral("ext4")},
    {QStringLiteral("//NAS2/data"), QStringLiteral("/mnt/nas"), QStringLiteral("cifs")},
    {QStringLiteral("//nas2/data/sub dir"), QStringLiteral("/mnt/sub dir"), QStringLiteral("cifs")},
    {QStringLiteral("fs3:/export"), QStringLiteral("/mnt/nfs"), QStringLiteral("nfs4")},
    {QStringLiteral("/dev/sdb1"), QStringLiteral("/mnt/d"), QStringLiteral("ext4")},
    // A local folder that happens to carry a share's name is no network mount.
    {QStringLiteral("//lookalike/data"), QStringLiteral("/srv/lookalike"), QStringLiteral("ext4")},
};

TEST(ConfigPathsTest, MapsEveryFormOfConfiguredPath)
{
    struct Case {
        const char* configured;
        const char* local;
    } cases[] = {
        // UNC paths through the mount of their share; the longer mount wins; case of the share ignored.
        {"\\\\nas2\\DATA\\ルメスタ\\SYSINIT.ini", "/mnt/nas/ルメスタ/SYSINIT.ini"},
        {"\\\\NAS2\\data\\sub dir\\a", "/mnt/sub dir/a"},
        {"\\\\NAS2\\data", "/mnt/nas"},
        {"//fs3/export/", "/mnt/nfs/"},
        {"\\\\linepc\\share\\Line1\\", ""}, // share not mounted: nothing local
        {"\\\\lookalike\\data\\x", ""},
        // Drive letters: the volume mounted at a folder named after the letter.
        {"D:\\Exchange\\Out\\", "/mnt/d/Exchange/Out/"},
        {"d:\\x.csv", "/mnt/d/x.csv"},
        {"D:", "/mnt/d"},
        {"E:\\Exchange\\", ""},
        // Relative and local paths keep their text with "/" separators; a trailing separator stays.
        {"Line1\\OA2FA\\", "Line1/OA2FA/"},
        {"data/x", "data/x"},
        {"/var/lumesta/data/", "/var/lumesta/data/"},
        {"/var/lumesta/data", "/var/lumesta/data"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cfgpath::toLocal(QString::fromUtf8(c.configured), kMountsWithNas),
                  QString::fromUtf8(c.local))
            << c.configured;
}

TEST(ConfigPathsTest, HostOfNetworkAndLocalPaths)
{
    struct Case {
        const char* path;
        const char* host;
    } cases[] = {
        {"\\\\SRV1\\share\\x", "SRV1"},  {"//SRV1/share", "SRV1"}, {"\\\\SRV1", ""},
        {"/mnt/nas/Data/x.mdb", "NAS2"}, {"/mnt/nfs", "fs3"},      {"/mnt/nasx/y", ""},
        {"/var/lumesta/db", ""},         {"/mnt/d/x", ""},         {"/srv/lookalike/x", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cfgpath::hostOf(QString::fromUtf8(c.path), kMountsWithNas), QString::fromUtf8(c.host))
            << c.path;
}

TEST(ConfigPathsTest, JoinsWithOneSeparator)
{
    EXPECT_EQ(cfgpath::join(QStringLiteral("/a"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(cfgpath::join(QStringLiteral("/a/"), QStringLiteral("b")), QStringLiteral("/a/b"));
    EXPECT_EQ(cfgpath::join(QStringLiteral("C:\\a\\"), QStringLiteral("b")), QStringLiteral("C:\\a\\b"));
    EXPECT_EQ(cfgpath::join(QString(), QStringLiteral("b")), QStringLiteral("b"));
    EXPECT_EQ(cfgpath::withoutTrailingSeparator(QStringLiteral("/a//")), QStringLiteral("/a"));
    EXPECT_EQ(cfgpath::withoutTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(cfgpath::withTrailingSeparator(QStringLiteral("/a")), QStringLiteral("/a/"));
}

class MakeFolderTest : public lm::test::RegistryEnv
{
};

TEST_F(MakeFolderTest, CreatesLocalFoldersAndRefusesUnmountedShares)
{
    EXPECT_EQ(cfgpath::makeFolder(path(QStringLiteral("a\\b/c\\"))), cfgpath::FolderResult::Ok);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("a/b/c"))).isDir());
    EXPECT_EQ(cfgpath::makeFolder(path(QStringLiteral("a/b/c"))), cfgpath::FolderResult::Ok);

    // A share or drive that is not mounted is never created as a folder of the working folder.
    for (const char* unmounted : {"\\\\linepc\\share\\Line1\\OA2FA", "Q:\\Exchange\\Out\\"})
        EXPECT_EQ(cfgpath::makeFolder(QString::fromUtf8(unmounted)), cfgpath::FolderResult::NotMapped)
            << unmounted;
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("\\\\linepc")));

    // A file in the way.
    QFile file(path(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(cfgpath::makeFolder(path(QStringLiteral("plain/sub"))), cfgpath::FolderResult::Failed);
}

TEST_F(MakeFolderTest, MappedDriveLetterStandsForItsShare)
{
    registry::SaveSetting(QStringLiteral("Map"), QStringLiteral("MapDrive"), QStringLiteral("Z:"));
    registry::SaveSetting(QStringLiteral("Map"), QStringLiteral("NetResource"),
                          QStringLiteral("\\\\NAS2\\lm\\"));
    EXPECT_EQ(cfgpath::expandMappedDrive(QStringLiteral("z:\\DB\\x.mdb")),
              QStringLiteral("\\\\NAS2\\lm\\DB\\x.mdb"));
    EXPECT_EQ(cfgpath::expandMappedDrive(QStringLiteral("Y:\\DB")), QStringLiteral("Y:\\DB"));
}

} // namespace
