// Lists in SYSINIT.ini that several workstations extend at once: each addition is made under the file's
// lock on the list the file holds then, so none of four workstations' additions is lost.
#include "lmstool/exhaust_choice.h"
#include "platform/ini/ini_file.h"
#include "settings/paths.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_keys.h"
#include "support/processes.h"
#include "support/test_env.h"

namespace lm::test
{
namespace
{

class SharedListsTest : public TestEnv
{
};

TEST_F(SharedListsTest, RegulationSymbolsOfFourWorkstationsAtOnceAreAllKept)
{
    settings::paths().reset();
    settings::paths().DataDir = path(QString());
    const QString file = path(settings::sysinit::kFileName);
    constexpr int kStations = 4, kSymbols = 25;
    ASSERT_TRUE(Processes_RunAll(kStations, [](int station) {
        bool all = true;
        for (int i = 0; i < kSymbols; ++i)
            all = Regulation_RegisterSymbol(1, QStringLiteral("W%1X%2-ABC").arg(station).arg(i)) && all;
        return all;
    }));
    const QString key = settings::haigasKey(0, settings::sysinit::kHaigasMarks);
    const QStringList marks = ini::GetPrivateProfileString(settings::sysinit::kHaigas, key, QString(), file)
                                  .split(u':', Qt::SkipEmptyParts);
    EXPECT_EQ(marks.size(), kStations * kSymbols);
    for (int station = 0; station < kStations; ++station)
        for (int i = 0; i < kSymbols; ++i)
            EXPECT_TRUE(marks.contains(QStringLiteral("W%1X%2").arg(station).arg(i))) << station << ' ' << i;
}

} // namespace
} // namespace lm::test
