// The table of save cases of the CSV output program's copy of the measuring settings
// (tests/support/save_cases.h): a copy made whole of the data folder's MESINIT.ini as it is at the moment
// of the copy. Another workstation registers the settings again after this one read them: the copy holds
// the file as that registration left it, never the settings this workstation read.
#include "app/flows/outside_programs.h"
#include "platform/ini/ini_file.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/settings_fixture.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "support/save_cases.h"

#include <QDir>

namespace lm::test::csv_save_cases_test
{
namespace
{

class CsvSaveCasesTest : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        settings::paths().DataDir = path(QStringLiteral("data"));
        settings::sysIni().CSVDataDir = path(QStringLiteral("csv"));
        settings::sysIni().key.I[settings::sysinit::kCsvOut] = 1;
        QDir().mkpath(settings::paths().DataDir);
        QDir().mkpath(settings::sysIni().CSVDataDir);
    }
    QString source() const { return settings::paths().DataDir + QStringLiteral("/MESINIT.ini"); }
    QString target() const { return settings::sysIni().CSVDataDir + QStringLiteral("/MESINIT.ini"); }

    void open()
    {
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("計測順序"), QStringLiteral("前輪駆動車0"), QStringLiteral("ｻｲﾄﾞｽﾘｯﾌﾟ")},
             {QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("基準値"), QStringLiteral("50")}},
            source()));
        settings::MesIni_Read(QString());
        writeFile(target(), "[old]\r\n");
    }
    void otherRegisters()
    {
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("ﾌﾞﾚｰｷ"), QStringLiteral("基準値"), QStringLiteral("51")}}, source()));
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "CsvMesIni_Refresh",
             .screen = "measuring settings: the CSV output program's copy after another's registration",
             .open = [this] { open(); },
             .meanwhile = [this] { otherRegisters(); },
             .run = [](bool) { return app::CsvMesIni_Refresh() ? DbOk : DbNotFound; },
             .check =
                 [this](bool) {
                     return readFile(target()) == readFile(source())
                                ? QStringList()
                                : QStringList{
                                      QStringLiteral("the copy is not the data folder's file as it is now")};
                 },
             .writes = "the CSV output program's copy of the settings file, whole"},
        };
    }
};

TEST_F(CsvSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::csv_save_cases_test
