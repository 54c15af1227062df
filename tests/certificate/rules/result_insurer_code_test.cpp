// M損保's insurer code: the schema steps that give an older 各種マスター.mdb the code, agency-code and
// formal-name columns (as the database check program runs them), and the lookup of an insurer by its code in
// the sample rows.

#include "certificate/screen_fixture.h"

#include "certificate/electronic/ejibai_return.h"
#include "store/schema_masters.h"

#include <QDir>

namespace lm::certificate
{
namespace
{

class InsurerCodeTest : public test::ScreenTest
{
};

TEST_F(InsurerCodeTest, TheSampleInsurersAreFoundByTheirCode)
{
    EXPECT_EQ(Insurer_NameOfCode(QStringLiteral("02")), QStringLiteral("あおば損害保険"));
    EXPECT_EQ(Insurer_NameOfCode(QStringLiteral("03")), QStringLiteral("さくら共済"));
    EXPECT_FALSE(Insurer_NameOfCode(QStringLiteral("99")));
    EXPECT_FALSE(Insurer_NameOfCode(QStringLiteral("02' OR '1'='1")));
    // An empty code names no insurer, not the rows that have none.
    auto db = dao::Database::open(dbDir + QStringLiteral("/各種マスター.mdb"));
    db->execute(
        QStringLiteral("INSERT INTO M損保 (損保会社名, 優先度, 損保会社コード) VALUES ('無名', 9, '')"));
    db->close();
    EXPECT_FALSE(Insurer_NameOfCode(QString()));
}

TEST_F(InsurerCodeTest, TheSchemaStepsGiveAnOlderMasterTheCodeAgencyAndNameColumns)
{
    const QString folder = path(QStringLiteral("older"));
    const QString file = folder + QStringLiteral("/各種マスター.mdb");
    QDir().mkpath(folder);
    schema::Schema_CreateDatabase(file,
                                  {schema::Table{QStringLiteral("M損保"),
                                                 QStringLiteral("損保会社"),
                                                 0,
                                                 {{QStringLiteral("損保会社名"), dao::ColumnType::Text, 0},
                                                  {QStringLiteral("優先度"), dao::ColumnType::Integer, 0}},
                                                 {}}});
    {
        auto db = dao::Database::open(file);
        db->execute(QStringLiteral("INSERT INTO M損保 (損保会社名, 優先度) VALUES ('旧損保', 1)"));
        EXPECT_EQ(db->schemaVersion(), 1);
        db->close();
    }
    EXPECT_GT(schema::Schema_CreateMasters(folder), 0);
    {
        auto db = dao::Database::open(file);
        EXPECT_EQ(db->schemaVersion(), 4); // every step recorded, the estimates' weight-tax rates the last
        dao::Recordset rs = db->openRecordset(QStringLiteral("M損保"));
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.value(QStringLiteral("損保会社名")).toString(), QStringLiteral("旧損保"));
        EXPECT_EQ(rs.value(QStringLiteral("優先度")).toInt(), 1);
        for (const char* added : {"損保会社コード", "代理店コード1", "代理店コード４", "正式社名"})
            EXPECT_TRUE(rs.value(QString::fromUtf8(added)).isNull()) << added;
        rs.close();
        db->close();
    }
    // A second run finds nothing to do.
    EXPECT_EQ(schema::Schema_CreateMasters(folder), 0);
}

} // namespace
} // namespace lm::certificate
