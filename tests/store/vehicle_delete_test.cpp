// Deleting one vehicle off the board through the shared table of its job accessors: every table the
// deletion walks loses the vehicle's rows (every visit slot), another vehicle keeps its rows, and a
// failure half-way leaves every file as it was.

#include "accessor_fixture.h"
#include "store/kensa_access.h"
#include "store/schema.h"
#include "store/schema_masters.h"
#include "store/vehicle_accessors.h"
#include "store/vehicle_delete.h"

#include <algorithm>
#include <map>

namespace lm::test
{
namespace
{

class VehicleDelete : public AccessorTest
{
protected:
    void SetUp() override
    {
        AccessorTest::SetUp();
        schema::Schema_CreateMasters(dbDir); // 概算見積.mdb
        schema::Schema_CreateOlderFamily(dbDir);
        store(CarA);
        store(CarB);
    }

    // A row of the vehicle in every table the deletion walks, the visit tables in slot 2.
    void store(const QString& id)
    {
        int msg = -1;
        for (VehicleTable t :
             {VehicleTable::Kokyaku, VehicleTable::Sharyo, VehicleTable::Shashu, VehicleTable::Hoken,
              VehicleTable::Yoyaku, VehicleTable::ServiceEstimate, VehicleTable::ServiceSchedule,
              VehicleTable::OlderStandard, VehicleTable::OlderCustom})
            ASSERT_EQ(Vehicle_Access(t, VehicleCall(ModeWrite, id), msg), DbOk) << int(t);
        KensaRec k;
        k.車両ID = id;
        k.VisitSlot = 2;
        ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
        AllDB_Close();
        const QString slot2 = RegNo_Convert(id, 1) + u'2';
        exec(dbname::Sagyo, QStringLiteral("F作業2"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
             {slot2});
        exec(dbname::Buhin, QStringLiteral("F部品2"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
             {slot2});
        exec(QStringLiteral("概算見積"), QStringLiteral("D概算見積"),
             QStringLiteral("INSERT INTO %T (車両ID, 車両No) VALUES (?, ?)"), {RegNo_Convert(id, 1), id});
    }

    // "database/table" → rows whose 車両ID is the vehicle's stored key, with or without a visit digit.
    std::map<QString, int> rowsEverywhere(const QString& id)
    {
        const QString key = RegNo_Convert(id, 1);
        std::map<QString, int> out;
        QVector<std::pair<QString, QStringList>> dbs;
        for (const schema::DatabaseDecl& decl : schema::jobDatabases()) {
            QStringList tables;
            for (const schema::Table& t : schema::tablesOf(decl.flag)) {
                // Code and setting tables of a job database hold no vehicle.
                const bool keyed =
                    std::any_of(t.columns.begin(), t.columns.end(),
                                [](const schema::Column& c) { return c.name == QStringLiteral("車両ID"); });
                if (keyed)
                    tables << t.name;
            }
            dbs.push_back({decl.name, tables});
        }
        dbs.push_back({QStringLiteral("概算見積"), {QStringLiteral("D概算見積")}});
        for (const auto& [dbName, tables] : dbs) {
            for (const QString& table : tables) {
                const int n = cell(dbName, table,
                                   QStringLiteral("SELECT COUNT(*) FROM %T WHERE 車両ID = ? OR "
                                                  "(length(車両ID) = ? AND substr(車両ID, 1, ?) = ?)"),
                                   {key, key.size() + 1, key.size(), key})
                                  .toInt();
                if (n > 0)
                    out[dbName + u'/' + table] = n;
            }
        }
        return out;
    }
};

TEST_F(VehicleDelete, EveryJobTableLosesTheVehicleAndAnotherVehicleKeepsItsRows)
{
    const std::map<QString, int> before = rowsEverywhere(CarB);
    ASSERT_EQ(before.size(), rowsEverywhere(CarA).size());
    ASSERT_GE(before.size(), 13u) << "every table the deletion walks holds a row of the vehicle";

    ASSERT_TRUE(Vehicle_DeleteAll(CarA, QStringLiteral("削除")))
        << (prompter.asked.isEmpty() ? std::string() : prompter.last().text.toStdString());
    EXPECT_EQ(rowsEverywhere(CarA), (std::map<QString, int>{}));
    EXPECT_EQ(rowsEverywhere(CarB), before);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(VehicleDelete, AFailureOfTheLastStepLeavesEveryFileAsItWasAndNamesTheTable)
{
    // The customer row goes last: a fault there comes after every other table was deleted.
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral(
             "CREATE TRIGGER fault BEFORE DELETE ON \"F顧客\" BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    const QByteArray digest = folderDigest(dbDir);
    VehicleDeleteCounters counters;
    EXPECT_FALSE(Vehicle_DeleteAll(CarA, QStringLiteral("削除"), false, &counters));
    EXPECT_EQ(counters.failed, 1);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("削除"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("F顧客"));
    AllDB_Close();
    EXPECT_EQ(folderDigest(dbDir), digest);
}

} // namespace
} // namespace lm::test
