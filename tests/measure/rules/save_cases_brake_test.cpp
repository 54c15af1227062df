// The table of save cases of the line's brake unit (tests/support/save_cases.h): the switch to N/kg
// converts the brake limits the measuring settings hold when it runs, not a copy read earlier. A second
// writer changes every key of the file but the unit meanwhile: the limits written are its limits converted,
// and every other key keeps its value.
#include "measure/brake_standards.h"
#include "settings/mesinit_table.h"
#include "settings/settings_fixture.h"
#include "support/save_cases.h"

namespace lm::test::brake_save_cases_test
{
namespace
{

using namespace measure;

class BrakeSaveCasesTest : public SettingsTest
{
protected:
    QString file() const { return dataFile(QStringLiteral("MESINIT.ini")); }
    RowValues other;
    QList<ini::ProfileKey> expected; // the brake keys the conversion of the other's limits gives

    IniRow everyKey() const { return IniRow::of(file()); }
    void openBrakes()
    {
        writeIni(file(), QStringLiteral("[ﾌﾞﾚｰｷ]\n計測単位=0\n主制動力総和=50\n最大制動力計測開始点=8\n"
                                        "[ｻｲﾄﾞｽﾘｯﾌﾟ]\n保安基準上限=5\n[ﾍｯﾄﾞﾗｲﾄ]\n光度下限=6400\n"));
        settings::MesIni_Read();
    }
    void otherWrites()
    {
        other = everyKey().changeEverything({QStringLiteral("計測単位")});
        settings::MesIniSettings converted = settings::MesIni_Load(file());
        measure::BrakeStd_Convert(converted, 1);
        expected =
            settings::MesIni_Texts(settings::MesIni_Plan(settings::MesPlan::BrakeUnit), converted).keys;
    }
    QStringList brakesLost()
    {
        QStringList written;
        for (const ini::ProfileKey& k : expected)
            written << k.key;
        QStringList lost = everyKey().lost(other, written);
        for (const ini::ProfileKey& k : expected)
            if (ini::GetPrivateProfileString(k.section, k.key, IniRow::absent(), file()) != k.value)
                lost << k.key + QStringLiteral(" not the other's value converted: ") +
                            ini::GetPrivateProfileString(k.section, k.key, IniRow::absent(), file());
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "BrakeUnit_Convert",
             .screen = "line settings: the brake unit switched to N/kg",
             .open = [this] { openBrakes(); },
             .meanwhile = [this] { otherWrites(); },
             .run =
                 [this](bool) { return measure::BrakeUnit_Convert(1, false, 1, file()) ? DbOk : DbNotFound; },
             .check = [this](bool) { return brakesLost(); },
             .writes = "the unit and the brake limits converted from what the file holds now"},
        };
    }
};

TEST_F(BrakeSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::brake_save_cases_test
