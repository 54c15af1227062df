// The table of save cases of the equipment's 登録 (tests/support/save_cases.h): the job's rows, the
// car-model master the registered equipment is carried to, and the handheld's sent mark. Run with nothing
// touched after another writer changed every column, every change stays but the equipment step's own bit;
// run with one box changed, that box's column is written and nothing else.
#include "jobs/equipment/equipment_fixture.h"
#include "jobs/equipment/soubi_save.h"
#include "print/marks.h"
#include "store/car_model_fields.h"
#include "store/car_model_master.h"
#include "support/save_cases.h"

namespace lm::test::soubi_save_cases_test
{
namespace
{

using namespace soubi;
namespace p1 = print::prog1;

class SoubiSaveCasesTest : public EquipmentTest
{
protected:
    SoubiState s;
    JobRows other;
    CarModelRec otherMaster;

    void openScreen()
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"));
        addJob(0, p1::Registered);
        exec(
            dbname::Index, QStringLiteral("F車両"),
            QStringLiteral("UPDATE %T SET 車種DB = 'ルメスタ自動車', 型式指定 = '12345', 類別区分 = '0001'"));
        s = opened();
        confirmAll(s);
    }
    // The box the touched case changes: "H unmeasurable", a column of the visit's inspection row only.
    DbResult registerEquipment(bool touch, bool markOnly = false)
    {
        if (touch)
            s.hUnmeasurable = !s.hUnmeasurable;
        return Soubi_Save(s, markOnly, 1) == SaveResult::Saved ? DbOk : DbChangedElsewhere;
    }
    // The bits of 進捗状況1 but `own` hold the second writer's; the other columns what it left.
    QStringList jobLost(bool touch, uint32_t own)
    {
        const JobRows now = JobRows_Stored(CarA);
        QStringList lost;
        if (((uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1)) & ~own) != 0)
            lost << QStringLiteral("Fインデックス.進捗状況1 (a bit not the screen's: %1)")
                        .arg(uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1), 0, 16);
        if ((uint32_t(now.index.進捗状況1) & own) != own)
            lost << QStringLiteral("Fインデックス.進捗状況1 (its own bit not set)");
        QStringList edited{QStringLiteral("Fインデックス.進捗状況1")};
        if (touch) {
            edited << QStringLiteral("F検査.H測定不可");
            if (now.kensa.H測定不可 != (s.hUnmeasurable ? 1 : 0))
                lost << QStringLiteral("F検査.H測定不可 not the box's: %1").arg(now.kensa.H測定不可);
        }
        return lost + JobRows_Lost(other, CarA, 1, edited);
    }

    // The model's row in the car-model master, as stored now.
    static CarModelRec storedMaster()
    {
        CarModelRec m;
        m.型式指定 = QStringLiteral("12345");
        m.類別区分 = QStringLiteral("0001");
        int msg = 0;
        EXPECT_EQ(CarModel_Lookup(CarModelRead, m, msg, QStringLiteral("ルメスタ自動車")), DbOk);
        AllDB_Close();
        return m;
    }
    void openWithMaster()
    {
        openScreen();
        CarModelRec master;
        master.型式指定 = QStringLiteral("12345");
        master.類別区分 = QStringLiteral("0001");
        master.車両重量 = 1200;
        master.通称名 = QStringLiteral("マスター通称");
        int msg = 0;
        ASSERT_EQ(CarModel_Lookup(CarModelWrite, master, msg, QStringLiteral("ルメスタ自動車")), DbOk);
        AllDB_Close();
        s = opened();
        confirmAll(s);
    }
    // The second writer on the master: every equipment column the screen shows, and the weight and name.
    void changeMaster()
    {
        CarModelRec m = storedMaster();
        m.右灯高さ += 3;
        m.左灯高さ += 4;
        m.・前照灯数 = uint8_t(m.・前照灯数 == 1 ? 2 : 1);
        m.・分離 = uint8_t(m.・分離 == 1 ? 0 : 1);
        m.四輪操舵 = m.四輪操舵 == 1 ? 0 : 1;
        m.SST許容差_保安 += 1;
        m.車両重量 = 1250;
        m.通称名 = QStringLiteral("他端末の通称");
        int msg = 0;
        ASSERT_EQ(CarModel_Lookup(CarModelWrite, m, msg, QStringLiteral("ルメスタ自動車")), DbOk);
        AllDB_Close();
        otherMaster = storedMaster();
    }
    // The master's columns that lost the second writer's value; with a box changed, the lamps box (the
    // touched case's) is the screen's.
    QStringList masterLost(bool touch)
    {
        const CarModelRec now = storedMaster();
        QStringList lost;
        const QStringList changed = Row_Changed(otherMaster, now, CarModel_FieldList());
        for (const QString& c : changed)
            if (!(touch && c == QStringLiteral("・前照灯数")))
                lost << c;
        if (touch && now.・前照灯数 != 1)
            lost << QStringLiteral("・前照灯数 not the box's: %1").arg(now.・前照灯数);
        return lost;
    }

    // The second writer over every column of the job's rows. The model's side-slip limits are stored as
    // pairs that a row's write derives from its centre form, so they are given limits of their own in
    // their stored form (the screen proposes the defaults for a model that has none).
    void changeEverything()
    {
        JobRows_ChangeEverything(CarA);
        exec(dbname::Index, QStringLiteral("F車種"),
             QStringLiteral("UPDATE %T SET SSTフラグ1_保安 = 1, SST基準値1_保安 = 3, SSTフラグ2_保安 = 2, "
                            "SST基準値2_保安 = 3, SSTフラグ1_社内 = 1, SST基準値1_社内 = 2, "
                            "SSTフラグ2_社内 = 2, SST基準値2_社内 = 2"));
        other = JobRows_Stored(CarA);
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Soubi_Save",
             .screen = "equipment: 登録 (H unmeasurable)",
             .open = [this] { openScreen(); },
             .meanwhile = [this] { changeEverything(); },
             .run = [this](bool touch) { return registerEquipment(touch); },
             .check = [this](bool touch) { return jobLost(touch, p1::Equipment); }},
            {.save = "afterSoubiCommit",
             .screen = "equipment: 登録 carried to the car-model master (前照灯数)",
             .open = [this] { openWithMaster(); },
             .meanwhile = [this] { changeMaster(); },
             .run =
                 [this](bool touch) {
                     if (touch && !Soubi_SetCode(s.code[FLamps], QStringLiteral("前照灯数"), 1))
                         return DbNotFound;
                     return Soubi_Save(s, false, 1) == SaveResult::Saved ? DbOk : DbChangedElsewhere;
                 },
             .check = [this](bool touch) { return masterLost(touch); }},
            {.save = "sendMark",
             .screen = "equipment: the handheld's sent mark",
             .open = [this] { openScreen(); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run = [this](bool) { return registerEquipment(false, true); },
             .check = [this](bool) { return jobLost(false, p1::EquipmentSent); },
             .writes = "the sent bit of 進捗状況1"},
        };
    }
};

TEST_F(SoubiSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::soubi_save_cases_test
