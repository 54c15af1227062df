#pragma once
// The eco-diagnosis export's tests: a job of CarA whose branch code has letters, a user address with a
// comma and a line break, a car model of the "other" name with a lamp height, the export folder made.
#include "jobs/equipment/eco_export.h"
#include "jobs/equipment/equipment_fixture.h"
#include "platform/codepage/codepage.h"

namespace lm::test
{

class EcoExport : public EquipmentTest
{
protected:
    void SetUp() override
    {
        EquipmentTest::SetUp();
        addJob(0, 0x3);
        const QString masters = QStringLiteral("各種マスター");
        exec(masters, QStringLiteral("M支局名"), QStringLiteral("DELETE FROM %T WHERE 名称 = '品川'"));
        exec(masters, QStringLiteral("M支局名"),
             QStringLiteral("INSERT INTO %T (コード, 名称, 優先度) VALUES ('A1', '品川', 1)"));
        settings::sysIni().CSVDataDir = path(QStringLiteral("eco"));
        QDir().mkpath(settings::sysIni().CSVDataDir + QStringLiteral("/PUT"));
        KokyakuRec k;
        k.車両ID = CarA;
        int msg = 0;
        ASSERT_EQ(Kokyaku_Access(ModeRead, k, msg), DbOk);
        k.使用者住所 = QStringLiteral("東京都品川区大井1-2,3\r\nビル");
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
        AllDB_Close();
        editModel([](ShashuRec& m) {
            m.車名コード = CarNameOther;
            m.形状コード = ShapeBox;
            m.右灯高さ = 62.5f;
        });
    }
    QString file()
    {
        return settings::sysIni().CSVDataDir + QStringLiteral("/PUT/") + RegNo_Convert(CarA, 1) + ".CSV";
    }
};

} // namespace lm::test
