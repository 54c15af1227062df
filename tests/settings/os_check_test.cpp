/*
 * Checks how a platform number and a version text become a system code, a short name and the full
 * name stored in the registry. OsVersion_Lookup is tested alone as a table, OS_Apply with made-up
 * facts, and OS_Check with those of the running machine. The results land in the shared osInfo()
 * and in the WindowsName setting, so the fixture resets the first around each test and works in a
 * registry environment. A scripted prompter answers the question asked for an unknown system.
 */
#include "platform/registry/registry.h"
#include "settings/os_check.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QSysInfo>

namespace lm::settings
{
namespace
{

class OsCheckTest : public lm::test::RegistryEnv
{
protected:
    void SetUp() override
    {
        RegistryEnv::SetUp();
        osInfo().reset();
    }
    void TearDown() override
    {
        osInfo().reset();
        RegistryEnv::TearDown();
    }
    QString windowsName() const
    {
        return registry::GetSetting(QStringLiteral("User"), QStringLiteral("WindowsName"));
    }
    lm::test::ScriptedPrompter prompter;
};

// The platform is part of the lookup: 4.0 is Windows NT4.0 on platform 2 but Windows 95 on
// platform 1, and 4.10 is unknown on platform 2.
TEST(OsVersionTable, MapsVersionsToCodesAndNames)
{
    struct Case {
        int platform;
        const char* version;
        int code;
        const char* name;
    } cases[] = {
        {2, "10.0.19045", 11, "Windows 10"}, {2, "6.3.9600", 10, "Windows 8.1"},
        {2, "6.1.7601", 8, "Windows 7"},     {2, "5.2", 6, "Windows XP(64)"},
        {2, "4.0", 4, "Windows NT4.0"},      {1, "4.0", 1, "Windows 95"},
        {1, "4.10.2222", 2, "Windows 98"},   {1, "4.90", 3, "Windows Me"},
        {2, "4.10", 0, "Unknown Windows"},   {2, "11.0", 0, "Unknown Windows"},
        {0, "10.0", 0, "Unknown Windows"},   {2, "", 0, "Unknown Windows"},
    };
    for (const Case& c : cases) {
        const OsVersionRow row = OsVersion_Lookup(c.platform, QString::fromLatin1(c.version));
        EXPECT_EQ(row.code, c.code) << c.platform << " " << c.version;
        EXPECT_EQ(row.name, QString::fromLatin1(c.name)) << c.platform << " " << c.version;
    }
}

// The stored name is the caption without the leading Microsoft, in any case, and without outer
// spaces, followed by the third part of the version as the build. The short name comes from the
// table, so 10.0.22631 stays Windows 10 beside a Windows 11 caption.
TEST_F(OsCheckTest, NtFamilyKeepsItsCaptionAndBuild)
{
    struct Case {
        const char* version;
        const char* caption;
        int code;
        const char* shortName;
        const char* windowsName;
    } cases[] = {
        {"10.0.22631", "Microsoft Windows 11 Pro", 11, "Windows 10", "Windows 11 Pro (Build22631)"},
        {"6.3.9600", "microsoft Windows Server 2012 R2 Standard ", 10, "Windows 8.1",
         "Windows Server 2012 R2 Standard (Build9600)"},
        {"6.1.7601", "Microsoft Windows 7 Professional", 8, "Windows 7",
         "Windows 7 Professional (Build7601)"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(OS_Apply(OsFacts{2, QString::fromLatin1(c.version), QString::fromLatin1(c.caption), {}}));
        EXPECT_EQ(osInfo().OsPlatform, 2);
        EXPECT_EQ(osInfo().OsCode, c.code);
        EXPECT_EQ(osInfo().OsShortName, QString::fromLatin1(c.shortName));
        EXPECT_EQ(windowsName(), QString::fromLatin1(c.windowsName));
    }
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(OsCheckTest, SecondEditionOfWindows98)
{
    // The letter A marks the Second Edition, and the spaces around it must not matter. Only the
    // full name changes.
    EXPECT_TRUE(OS_Apply(OsFacts{1, QStringLiteral("4.10.2222"), {}, QStringLiteral(" A ")}));
    EXPECT_EQ(osInfo().OsName, QStringLiteral("Windows 98 Second Edition"));
    EXPECT_EQ(osInfo().OsShortName, QStringLiteral("Windows 98"));
}

TEST_F(OsCheckTest, UnknownVersionAsksAndNoEndsBeforeAnythingIsWritten)
{
    prompter.answer(AnsNo);
    EXPECT_FALSE(
        OS_Apply(OsFacts{2, QStringLiteral("12.0.30000"), QStringLiteral("Microsoft Windows 12"), {}}));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("OSプラットフォーム不明"));
    EXPECT_EQ(prompter.last().icon, IconQuestion);
    // Only the low four bits are compared, so other flags in the same number do not disturb the
    // check.
    EXPECT_EQ(prompter.last().buttons & 0xF, 4);
    const QStringList lines = prompter.last().text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.first(),
              QStringLiteral("このコンピューターのOSプラットフォーム(Windows製品名)が不明なため"));
    EXPECT_EQ(lines.last(), QStringLiteral("このままルメスタシステムの起動処理を続行しますか？"));
    EXPECT_TRUE(windowsName().isEmpty());

    prompter.answer(AnsYes);
    EXPECT_TRUE(
        OS_Apply(OsFacts{2, QStringLiteral("12.0.30000"), QStringLiteral("Microsoft Windows 12"), {}}));
    // Going on with an unknown system leaves code 0 and the unknown short name, but the caption is
    // still stored.
    EXPECT_EQ(osInfo().OsCode, 0);
    EXPECT_EQ(osInfo().OsShortName, QStringLiteral("Unknown Windows"));
    EXPECT_EQ(windowsName(), QStringLiteral("Windows 12 (Build30000)"));
}

TEST_F(OsCheckTest, LinuxIsAKnownCurrentSystem)
{
    EXPECT_TRUE(OS_Check());
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(osInfo().OsPlatform, 2);
    // Linux takes the same platform and code as Windows 10, so it passes as known without a
    // question.
    EXPECT_EQ(osInfo().OsCode, 11);
    EXPECT_FALSE(osInfo().OsName.isEmpty());
    EXPECT_EQ(osInfo().OsShortName, osInfo().OsName);
    EXPECT_EQ(windowsName(),
              osInfo().OsName + QStringLiteral(" (Build") + QSysInfo::kernelVersion() + QStringLiteral(")"));
}

} // namespace
} // namespace lm::settings
