// The start-up steps before the main window: the program ends with a non-zero code when it cannot find
// its folders, and loads everything quietly on a demo installation.
#include "settings/settings_fixture.h"

#include "app/startup.h"
#include "base/run_state.h"
#include "platform/registry/registry.h"
#include "store/job_db.h"

namespace lm::test
{
namespace
{

using StartUpTest = SettingsTest;

TEST_F(StartUpTest, WithoutDataFolderTheProgramSaysSoAndEndsWithAnError)
{
    const auto exitCode = app::StartUp_Prepare({QStringLiteral("/r[") + path("db") + "]"}, path("program"));
    ASSERT_TRUE(exitCode.has_value());
    EXPECT_NE(*exitCode, 0);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().text, "レジストリ『DataPath』が不正です｡");
    EXPECT_EQ(prompter.last().icon, IconCritical);
    EXPECT_FALSE(runState().StartingUp);
}

TEST_F(StartUpTest, SwitchesAreRememberedAndTheSettingsLoadQuietly)
{
    const QDir shipped(shippedDataDir());
    for (const QString& name : shipped.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(shipped.filePath(name), dataFile(name)));
    const auto exitCode = app::StartUp_Prepare(
        {QStringLiteral("/r[") + path("db") + "]", QStringLiteral("/i[") + path("data") + "]"},
        path("program"));
    EXPECT_FALSE(exitCode.has_value());
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.last().text.toStdString();
    EXPECT_EQ(registry::GetSetting("Path", "DataDir"), path("data"));
    EXPECT_EQ(registry::GetSetting("Path", "DataBaseDir"), path("db"));
    EXPECT_EQ(storeState().DataBaseDir, path("db")) << "the data store opens its databases there";
}

} // namespace
} // namespace lm::test
