// The service masters of サクレム(M).mdb: the schema step that brings an older file up to the service
// screens' tables, and the load that reads the name tables in コード order with 32-bit values.
#include "master_test_env.h"
#include "store/service_masters.h"

namespace lm::test
{
namespace
{

const QString kFile = QStringLiteral("サクレム(M).mdb");

class ServiceMastersTest : public MasterTest
{
protected:
    void insertName(const QString& table, int code, const QString& name)
    {
        // A table name cannot be bound as an SQL parameter, so it is put into the text, while the
        // code and the name are bound.
        exec(kFile, QStringLiteral("INSERT INTO \"%1\" (コード, 名称) VALUES (?, ?)").arg(table),
             {code, name});
    }
};

TEST_F(ServiceMastersTest, StepTwoAddsTheUnitAndTheServiceTablesKeepingThePartRows)
{
    // A file of the first step: N部品名 without 単位.
    dao::createDatabaseFile(dbPath(kFile));
    // Made by hand with three columns, so the schema step meets an existing table that it must
    // extend rather than create.
    exec(kFile, QStringLiteral("CREATE TABLE N部品名 (コード INTEGER, 名称 TEXT, 部品コード TEXT)"));
    exec(kFile, QStringLiteral("INSERT INTO N部品名 VALUES (1, 'オイル', 'S0000001')"));
    // Only the declaration of this file is applied, with its own version, so the result does not
    // depend on the other master databases.
    for (const auto& decl : schema::masterDatabases())
        if (decl.file == kFile)
            schema::Schema_CreateDatabase(dbPath(kFile), decl.tables, decl.version);

    auto db = dao::Database::open(dbPath(kFile));
    EXPECT_EQ(db->schemaVersion(), 2);
    // The same list of names that the service masters offer is checked here, so a table named
    // there but not declared in the schema fails the test.
    for (const QString& table : ServiceMaster_TableNames())
        EXPECT_TRUE(db->hasTable(table)) << table.toStdString();
    EXPECT_EQ(db->tableDescription(QStringLiteral("N交換時期")), QStringLiteral("交換時期"));
    db->close();
    EXPECT_EQ(column(kFile, QStringLiteral("SELECT 名称 FROM N部品名")),
              QVariantList{QStringLiteral("オイル")});
    // Counts the column by name: 0 would mean it was not added to the old table.
    EXPECT_EQ(
        scalar(kFile, QStringLiteral("SELECT count(*) FROM pragma_table_info('N部品名') WHERE name = '単位'"))
            .toInt(),
        1);
}

TEST_F(ServiceMastersTest, LoadsNamesInCodeOrderAndValuesOfThirtyTwoBits)
{
    createMaster(kFile);
    // Stored with code 2 before code 1, so reading in order of insertion would put ハード first and
    // fail the comparison below.
    insertName(QStringLiteral("N運転条件"), 2, QStringLiteral("ハード"));
    insertName(QStringLiteral("N運転条件"), 1, QStringLiteral("ノーマル"));
    insertName(QStringLiteral("N車格"), 1, QStringLiteral("普通車"));
    // Again the higher code goes in first: parts[0] must be 11 and parts[1] must be 12.
    exec(kFile,
         QStringLiteral(
             "INSERT INTO N部品名 (コード, 名称, 単位, 部品コード) VALUES (12, 'パッド', 6, 'S0000011'),"
             " (11, 'タイヤ', 2, 'S0000014')"));
    // Both prices exceed 32767, the largest signed 16-bit value. Cut to 16 bits, 40000 would
    // become -25536 and 70000 would become 4464.
    exec(kFile,
         QStringLiteral("INSERT INTO N部品代 (部品コード, 部品代1, 部品代2) VALUES (11, 40000, 70000)"));
    // The period is 0 while the distance is 40000, so the distance too is checked beyond the
    // 16-bit range.
    exec(kFile,
         QStringLiteral("INSERT INTO N交換時期 (部品コード, 交換期間1, 交換距離1) VALUES (12, 0, 40000)"));
    exec(kFile, QStringLiteral("INSERT INTO N作業時間 (部品コード, 作業時間1) VALUES (12, NULL)"));

    ServiceMasters m;
    ServiceMasterFailure failure;
    ASSERT_EQ(ServiceMasters_Load(m, failure), DbOk);
    EXPECT_EQ(ServiceMaster_Names(m.conditions),
              (QStringList{QStringLiteral("ノーマル"), QStringLiteral("ハード")}));
    ASSERT_EQ(m.parts.size(), 2);
    EXPECT_EQ(m.parts[0].code, 11);
    EXPECT_EQ(m.parts[0].name, QStringLiteral("タイヤ"));
    EXPECT_EQ(m.parts[0].unit, 2);
    EXPECT_EQ(m.parts[1].buhinCode, QStringLiteral("S0000011"));
    ASSERT_EQ(m.prices.size(), 1);
    EXPECT_EQ(m.prices[0].v[0], 40000);
    EXPECT_EQ(m.prices[0].v[1], 70000);
    ASSERT_EQ(m.intervals.size(), 1);
    EXPECT_EQ(m.intervals[0].km[0], 40000);
    ASSERT_EQ(m.workTimes.size(), 1);
    EXPECT_EQ(m.workTimes[0].v[0], 0); // a Null cell
    // No inspector was inserted: an empty table gives an empty list, and the load still answers
    // DbOk.
    EXPECT_TRUE(m.inspectors.isEmpty());
}

TEST_F(ServiceMastersTest, AFailureNamesItsTable)
{
    createMaster(kFile);
    // The file still opens and one table is gone, so the answer is DbTableError and not
    // DbNotOpened.
    exec(kFile, QStringLiteral("DROP TABLE N車格"));
    ServiceMasters m;
    ServiceMasterFailure failure;
    EXPECT_EQ(ServiceMasters_Load(m, failure), DbTableError);
    EXPECT_EQ(failure.table, QStringLiteral("N車格"));
    EXPECT_FALSE(failure.description.isEmpty());

    // The same failure object is used again. It still holds N車格 from the first load, so the empty
    // table name below shows that a file that cannot be opened leaves no earlier name behind.
    QFile::remove(dbPath(kFile));
    EXPECT_EQ(ServiceMasters_Load(m, failure), DbNotOpened);
    EXPECT_EQ(failure.table, QString());
}

} // namespace
} // namespace lm::test
