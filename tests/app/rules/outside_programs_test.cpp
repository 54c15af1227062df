// The copy of the measuring settings that the CSV output program reads: replaced in one step, and when
// the new copy cannot be made the program's old settings file stays and the clerk is told.

#include "app/flows/outside_programs.h"
#include "csv_fixture.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace lm::test::outside_programs_test
{
namespace
{

// Works on raw bytes on both sides of the copy, so the comparisons also cover line ends such as
// the \r\n in the samples.
class CsvMesIni : public CsvMesIniTest
{
protected:
    // A failed open ends only this helper, not the calling test, which runs on with the file
    // unwritten.
    static void write(const QString& file, const QByteArray& bytes)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray read(const QString& file)
    {
        QFile f(file);
        // The marker keeps a file that cannot be opened apart from an empty one, which reads as an
        // empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
};

TEST_F(CsvMesIni, TheCsvFolderGetsTheNewSettingsWhole)
{
    write(source(), "[new]\r\nA=1\r\n");
    write(target(), "[old]\r\n");
    EXPECT_TRUE(app::CsvMesIni_Refresh());
    EXPECT_EQ(read(target()), QByteArray("[new]\r\nA=1\r\n"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(CsvMesIni, ACopyThatCannotBeMadeKeepsTheOldFileAndSaysSo)
{
    // Each case takes away one side only, so the failure can come from that side alone.
    const struct {
        const char* name;
        bool sourceThere;
        bool csvFolderThere;
    } cases[] = {
        {"the data folder's settings are missing", false, true},
        {"the CSV folder is gone", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.asked.clear();
        // Both sides are cleared first, so that nothing written for the first case is still there
        // in the second.
        QFile::remove(source());
        QDir(settings::sysIni().CSVDataDir).removeRecursively();
        if (c.sourceThere)
            write(source(), "[new]\r\n");
        if (c.csvFolderThere) {
            QDir().mkpath(settings::sysIni().CSVDataDir);
            write(target(), "[old]\r\n");
        }
        EXPECT_FALSE(app::CsvMesIni_Refresh());
        EXPECT_EQ(read(target()), c.csvFolderThere ? QByteArray("[old]\r\n") : QByteArray("<none>"));
        // Asserted, not expected, because last() below needs an entry; the count of 1 holds per
        // case since the list is cleared above.
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_TRUE(prompter.last().text.startsWith(
            QStringLiteral("CSV出力先の MESINIT.ini を更新できませんでした｡")));
        EXPECT_TRUE(prompter.last().text.contains(target()));
    }
}

TEST_F(CsvMesIni, WithoutTheCsvOutputNothingIsCopied)
{
    settings::sysIni().key.I[settings::sysinit::kCsvOut] = 0;
    write(source(), "[new]\r\n");
    // True here means that nothing failed, not that a copy was made.
    EXPECT_TRUE(app::CsvMesIni_Refresh());
    EXPECT_EQ(read(target()), QByteArray("<none>"));
}

} // namespace
} // namespace lm::test::outside_programs_test
