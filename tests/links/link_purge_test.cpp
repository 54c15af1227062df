// The privacy deletion of the links' files: dealer-host logs and e-CRB/TECSET archives by their day.
#include "links/link_purge.h"

#include "links_fixture.h"

namespace lm::test
{
namespace
{

using namespace links;

// Days are counted back from the date passed in, so the outcome doesn't depend on the clock.
TEST_F(LinksTest, ThePrivacyDeletionRemovesTheLinksDaysPastTheYears)
{
    const QString data = settings::paths().DataDir, hhc = settings::paths().HhcTempDir;
    // Four years before 2024-06-03 is 2020-06-03, so 2020-06-02 is the first day past the limit.
    // Both spellings of a day are covered, with dashes and without.
    const QStringList old{data + QStringLiteral("/ai21Log/2020-06-02"),
                          hhc + QStringLiteral("/Stock/20200101"), hhc + QStringLiteral("/NotFind/20190101"),
                          hhc + QStringLiteral("/Error/20200602")};
    // The limit day itself stays, and so does a folder whose name is no date.
    const QStringList kept{data + QStringLiteral("/ai21Log/2020-06-03"),
                           hhc + QStringLiteral("/Stock/20240601"), hhc + QStringLiteral("/Error/notadate"),
                           data + QStringLiteral("/ai21Log/keep")};
    for (const QString& d : old + kept)
        writeFile(d + QStringLiteral("/x.log"), "personal data");
    writeFile(data + QStringLiteral("/ai21Log/Wsk20200101.log"), "old socket log");
    writeFile(data + QStringLiteral("/ai21Log/Wsk20240601.log"), "new socket log");
    // Five is the four old folders and one socket log; the x.log inside each folder isn't counted.
    EXPECT_EQ(links::Links_PrivacyPurge(4, QDate(2024, 6, 3)), 5);
    for (const QString& d : old)
        EXPECT_FALSE(QDir(d).exists()) << d.toStdString();
    for (const QString& d : kept)
        EXPECT_TRUE(QDir(d).exists()) << d.toStdString();
    EXPECT_FALSE(QFile::exists(data + QStringLiteral("/ai21Log/Wsk20200101.log")));
    EXPECT_TRUE(QFile::exists(data + QStringLiteral("/ai21Log/Wsk20240601.log")));
    // Zero years deletes nothing, although folders dated before that day remain.
    EXPECT_EQ(links::Links_PrivacyPurge(0, QDate(2024, 6, 3)), 0);
}

} // namespace
} // namespace lm::test
