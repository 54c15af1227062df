// A fresh installation made from the shipped data folder starts and loads every settings file quietly.
#include "settings_fixture.h"

#include "settings/settings_load.h"

namespace lm::test
{
namespace
{

using DemoInstallationTest = SettingsTest;

TEST_F(DemoInstallationTest, LoadsEverySettingsFileWithoutAMessage)
{
    // Only plain files are copied, not subfolders. QFile::copy refuses to overwrite, so a name
    // already present in the test's data folder stops the test here.
    const QDir shipped(shippedDataDir());
    for (const QString& name : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), dataFile(name))) << name.toStdString();
    // The database folder goes in the brackets of /r and the data folder in those of /i; both are
    // passed to Path_Set ahead of the two loads.
    const QStringList args{QStringLiteral("/r[") + path(QStringLiteral("db")) + QLatin1Char(']'),
                           QStringLiteral("/i[") + path(QStringLiteral("data")) + QLatin1Char(']')};
    ASSERT_EQ(settings::Path_Set({args, path(QStringLiteral("program"))}), settings::PathSetResult::Ok);
    settings::loadSettingsBeforeDatabaseCheck();
    settings::loadSettingsAfterDatabaseCheck();
    // The streamed text is evaluated only when the check fails, so last() is reached only with at
    // least one message asked.
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    EXPECT_EQ(settings::prtIni().MarkItemCount, (std::array<int, 5>{0, 90, 110, 129, 41}));
    EXPECT_TRUE(settings::sysIni().MainCaption.startsWith(QStringLiteral("ルメスタシステム Ver3.02.0015")));
    EXPECT_TRUE(settings::sysIni().MainCaption.endsWith(QStringLiteral("　【 端末名 PC01 】")));
}

} // namespace
} // namespace lm::test
