#include "store/schema_masters.h"

#include "master_test_env.h"

namespace lm::test
{
namespace
{

using SchemaMastersTest = MasterTest;

TEST_F(SchemaMastersTest, MissingColumnsAreAddedAndRowsKeptAndASecondRunChangesNothing)
{
    // A set master of an older version without the OBD column, holding one pattern.
    QFile(dbPath(QStringLiteral("セットマスター.mdb"))).open(QIODevice::WriteOnly);
    exec(QStringLiteral("セットマスター.mdb"),
         QStringLiteral("CREATE TABLE Mセット (テーブル名 TEXT, 種別 INTEGER)"));
    exec(QStringLiteral("セットマスター.mdb"), QStringLiteral("INSERT INTO Mセット VALUES ('古い', 2)"));

    EXPECT_GT(schema::Schema_CreateMasters(dbDir), 0);
    EXPECT_EQ(column(QStringLiteral("セットマスター.mdb"),
                     QStringLiteral("SELECT name FROM pragma_table_info('Mセット')"))
                  .size(),
              12);
    EXPECT_EQ(scalar(QStringLiteral("セットマスター.mdb"),
                     QStringLiteral("SELECT テーブル名 || 種別 FROM Mセット")),
              QVariant(QStringLiteral("古い2")));
    EXPECT_TRUE(QFileInfo::exists(dbPath(QStringLiteral("車種/該当なし.mdb"))));
    EXPECT_TRUE(QFileInfo::exists(dbPath(QStringLiteral("車種/ホイールベース.mdb"))));

    EXPECT_EQ(schema::Schema_CreateMasters(dbDir), 0);
}

} // namespace
} // namespace lm::test
