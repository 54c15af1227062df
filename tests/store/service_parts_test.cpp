// The service parts table (N部品名 of サクレム(M).mdb) loaded in コード order (the schedule slots), with its
// limit of 24 rows.
#include "master_test_env.h"
#include "store/service_parts.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace lm::test
{
namespace
{

// The part table returned by skrPartTbl() is shared by the whole process, so it is reset before
// and after each test; otherwise rows loaded by one test could be seen by the next.
class ServiceParts : public MasterTest
{
protected:
    void SetUp() override
    {
        MasterTest::SetUp();
        skrPartTbl().reset();
        createMaster(QStringLiteral("サクレム(M).mdb"));
    }
    void TearDown() override
    {
        skrPartTbl().reset();
        MasterTest::TearDown();
    }
    // Codes fall as i rises, so the order of storing is the reverse of the code order. For i = 13
    // the row is code 17, 部品13, S0000013.
    void addRows(int n)
    {
        for (int i = 0; i < n; ++i)
            exec(QStringLiteral("サクレム(M).mdb"),
                 QStringLiteral("INSERT INTO N部品名 (コード, 名称, 部品コード) VALUES (?, ?, ?)"),
                 {30 - i, QStringLiteral("部品%1").arg(i), QStringLiteral("S%1").arg(i, 7, 10, QChar(u'0'))});
    }
};

TEST_F(ServiceParts, RowsComeInCodeOrderFollowedByTheTerminator)
{
    addRows(14); // stored with the codes 30 down to 17
    EXPECT_EQ(SkrPartName_Lookup(), DbOk);
    const SkrPartTable& t = skrPartTbl();
    EXPECT_EQ(t.count, 14);
    // The row stored last has the lowest code, 17, and comes first; 部品0 with code 30 ends at index
    // 13. The terminator follows at index 14, equal to count.
    EXPECT_EQ(t.rows[0][0], QStringLiteral("S0000013"));
    EXPECT_EQ(t.rows[13][1], QStringLiteral("部品0"));
    EXPECT_EQ(t.rows[14][0], QStringLiteral("00000000"));
    EXPECT_EQ(t.rows[14][1], QString());
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("サクレム(M)"));
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("N部品名"));
}

TEST_F(ServiceParts, MoreRowsThanTheScheduleHoldsAndAMissingDatabaseAreErrors)
{
    // One row above the limit of 24. The load is refused as a whole: count stays 0 rather than
    // stopping at 24.
    addRows(25);
    EXPECT_EQ(SkrPartName_Lookup(), DbTableError);
    EXPECT_EQ(skrPartTbl().count, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("サクレム(M) データベース"));

    QFile::remove(dbPath(QStringLiteral("サクレム(M).mdb")));
    EXPECT_EQ(SkrPartName_Lookup(), DbNotOpened);
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("ﾌｧｲﾙ[サクレム(M).mdb]")));
}

TEST_F(ServiceParts, ATableInUseAnswersNine)
{
    addRows(3);
    const QString name = QStringLiteral("other-program");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dbPath(QStringLiteral("サクレム(M).mdb")));
        ASSERT_TRUE(db.open());
        // The exclusive transaction of a second connection keeps the lookup from reading until the
        // rollback.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        EXPECT_EQ(SkrPartName_Lookup(), DbLocked);
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    // Called after the block because Qt wants no QSqlDatabase object of a connection left when it
    // is removed.
    QSqlDatabase::removeDatabase(name);
}

} // namespace
} // namespace lm::test
