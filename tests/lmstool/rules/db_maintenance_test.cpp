// The database-maintenance object on real job databases: old vehicles go with all their data, vehicles
// on the board, recent ones and those without a reception date stay; the car-model check records itself.
#include "lmstool/DbMaintenance.h"

#include "settings/paths.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kokyaku_table.h"
#include "store/schema.h"
#include "store/schema_masters.h"
#include "store/sharyo_table.h"
#include "store/vehicle_delete.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"
#include "vehicle/vehicle_id.h"

#include <QDir>

namespace lm::test
{
namespace
{

// Builds empty job and master databases in a folder of the test and sets the age limit to three
// years. Tests add vehicles through the store's own access functions, run the maintenance, and
// then look into the database file directly with has().
class Maintenance : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        // Collects every message, so a test can check both its wording and that none appeared.
        // TearDown takes it out again, because the prompter is a member and goes away with the
        // fixture.
        setPrompter(&prompter);
        storeState().reset();
        settings::paths().reset();
        settings::sysIni().reset();
        const QString db = path(QStringLiteral("db"));
        QDir().mkpath(db);
        QDir().mkpath(path(QStringLiteral("program")));
        // The store and the settings each hold the database folder, and both are set to the same
        // place so that code using either one works on the same files.
        storeState().DataBaseDir = db;
        settings::paths().DataBaseDir = db;
        settings::paths().ProgramDir = path(QStringLiteral("program/"));
        schema::Schema_CreateMissing(db);
        schema::Schema_CreateMasters(db);
        // The setting is found by its name in the colon-separated key list, so the test survives a
        // key being added before it. The name has to be in the list, as indexOf gives -1
        // otherwise.
        const int years =
            int(settings::sysinit::kSysIniKeyList.split(u':').indexOf(QStringLiteral("識別年数")));
        settings::sysIni().key.I[years] = 3;
    }
    void TearDown() override
    {
        storeState().reset();
        settings::paths().reset();
        settings::sysIni().reset();
        setPrompter(nullptr);
        TestEnv::TearDown();
    }
    // A customer with a vehicle record and its latest reception date (invalid: none).
    void vehicle(const QString& id, const QDate& lastReception)
    {
        KokyakuRec customer;
        customer.車両ID = id;
        // For an invalid date the field is left as it is, which makes the customer without a
        // reception date.
        if (lastReception.isValid())
            customer.受付日[0] = QDateTime(lastReception, QTime(0, 0));
        SharyoRec car;
        car.車両ID = id;
        car.車台番号 = QStringLiteral("X-1");
        int showMsg = 0;
        // An answer of 0 means the record was written. A failing ASSERT leaves only this helper,
        // not the test that called it.
        ASSERT_EQ(Kokyaku_Access(1, customer, showMsg), 0);
        ASSERT_EQ(Sharyo_Access(1, car, showMsg), 0);
        // Closes the store's databases, so that what follows opens the files anew.
        AllDB_Close();
    }
    // Whether 各種データ.mdb still holds the vehicle's customer row and vehicle record.
    bool has(const QString& id)
    {
        auto db = dao::Database::open(path(QStringLiteral("db/各種データ.mdb")), true);
        // Records are stored under a converted form of the ID, so the query has to use that form
        // and not the ID as the tests write it.
        const QString stored = RegNo_Convert(id, 1);
        int rows[2] = {0, 0};
        const char* tables[] = {"F顧客", "F車両"};
        for (int i = 0; i < 2; ++i) {
            // A table name cannot be bound as a parameter and is put into the text; the ID is
            // bound.
            dao::Recordset rs = db->openQuery(QStringLiteral("SELECT 車両ID FROM \"%1\" WHERE 車両ID = ?")
                                                  .arg(QString::fromUtf8(tables[i])),
                                              {stored});
            rows[i] = rs.recordCount();
            rs.close();
        }
        db->close();
        // Checked on every call, so a vehicle deleted from only one of the two tables fails the
        // test even where the answer itself looks right.
        EXPECT_EQ(rows[0], rows[1]) << "customer row and vehicle data go together";
        return rows[0] > 0;
    }
    ScriptedPrompter prompter;
    const QString oldId = QStringLiteral("品川　　 500 さ 1001");
    const QString recentId = QStringLiteral("品川　　 500 さ 1002");
    const QString boardId = QStringLiteral("品川　　 500 さ 1003");
    const QString undatedId = QStringLiteral("品川　　 500 さ 1004");
};

TEST_F(Maintenance, OldVehiclesOffTheBoardAreDeletedWithTheirData)
{
    // The dates lie on both sides of the limit for a test day of 3 June 2024: 2 June 2021 is one
    // day over three years, 3 June 2021 is exactly three.
    vehicle(oldId, QDate(2021, 6, 2));
    vehicle(recentId, QDate(2021, 6, 3));
    vehicle(boardId, QDate(2019, 1, 1));
    vehicle(undatedId, QDate());
    // The vehicle of 2019 is old enough to be deleted; this index entry is the one thing that
    // keeps it.
    IndexRec onBoard;
    onBoard.車両ID = boardId;
    int showMsg = 0;
    ASSERT_EQ(Index_Access(1, onBoard, showMsg), 0);
    AllDB_Close();

    DbMaintenance m;
    m.Mode = 0;
    m.Run(0);
    // One vehicle is deleted and one is counted as in the shop. The recent and the undated vehicle
    // appear in none of the three counts.
    EXPECT_EQ(m.deleted, 1);
    EXPECT_EQ(m.inShop, 1);
    EXPECT_EQ(m.failed, 0);
    EXPECT_FALSE(has(oldId));
    EXPECT_TRUE(has(recentId)) << "exactly three years is not older";
    EXPECT_TRUE(has(boardId));
    EXPECT_TRUE(has(undatedId));
    // The run passes over the vehicle on the board without a message, unlike the direct deletion
    // in the next test.
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(Maintenance, AVehicleOnTheBoardIsRefusedWithItsMessage)
{
    vehicle(boardId, QDate(2019, 1, 1));
    IndexRec onBoard;
    onBoard.車両ID = boardId;
    int showMsg = 0;
    ASSERT_EQ(Index_Access(1, onBoard, showMsg), 0);
    AllDB_Close();
    // The second argument is the calling function's title and appears as the title of the message.
    // The refusal is answered with false, and the vehicle keeps its data.
    EXPECT_FALSE(Vehicle_DeleteAll(boardId, QStringLiteral("顧客マスター指定削除")));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "顧客マスター指定削除");
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("入力済みデータや計測済みデータが失われてしまうので\r\n入庫中の【") + boardId +
                  QStringLiteral("】は削除できません｡"));
    EXPECT_TRUE(has(boardId));
}

TEST_F(Maintenance, CarModelCheckCompletesEachDatabaseAndRecordsIt)
{
    QDir().mkpath(path(QStringLiteral("db/車種")));
    // An empty file stands in for a car-model database without tables; the check has to create M車種
    // in it, as verified at the end.
    writeFile(path(QStringLiteral("db/車種/トヨタ.mdb")), QByteArray());
    DbMaintenance m;
    m.Mode = 1;
    m.Run(0);
    // 該当なし.mdb is checked as well, although the test never created it, and it comes after the
    // databases found in the folder.
    EXPECT_EQ(m.checked, (QStringList{QStringLiteral("トヨタ.mdb"), QStringLiteral("該当なし.mdb")}));
    // The record of the check goes to the program folder and not to the database folder.
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("program/F_SHASHU_MAKE.LOG"))));
    auto db = dao::Database::open(path(QStringLiteral("db/車種/トヨタ.mdb")), true);
    EXPECT_TRUE(db->hasTable(QStringLiteral("M車種")));
    db->close();
}

} // namespace
} // namespace lm::test
