// The start's check of the database and data folders' mounts.
#include "store/share_folder.h"

#include "platform/dao/share_mount.h"
#include "support/test_env.h"

#include <QDir>
#include <QScopeGuard>
#include <gtest/gtest.h>

namespace lm
{
namespace
{

class ShareFolderCheck : public test::TestEnv
{
};

// The folders of a start are answered on one reading of the mount table, for their refusal and their
// notices alike (the table of a machine with many mounts is long; it was read and parsed four times).
TEST_F(ShareFolderCheck, TheFoldersOfAStartAreAnsweredOnOneReadingOfTheMountTable)
{
    const QString db = QDir(tmp.path()).filePath(QStringLiteral("db"));
    const QString data = QDir(tmp.path()).filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(db));
    ASSERT_TRUE(QDir().mkpath(data));
    int reads = 0;
    dao::Mount_SetInfoSource([&reads] {
        ++reads;
        return QByteArray("22 1 259:201 / / rw,relatime shared:1 - ext4 /dev/sda1 rw,errors=remount-ro\n");
    });
    const auto unhook = qScopeGuard([] { dao::Mount_SetInfoSource({}); });
    EXPECT_TRUE(ShareFolders_Allowed({db, data}, QStringLiteral("起動")));
    EXPECT_EQ(reads, 1);
}

} // namespace
} // namespace lm
