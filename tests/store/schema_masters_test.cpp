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

// ---- key indexes of files made by an older version ------------------------------------------------------

class OldKeyIndexTest : public MasterTest
{
protected:
    const QString file = QStringLiteral("車種/ホイールベース.mdb");
    // The wheelbase master as an older version made it: keys compared as written.
    void makeOldMaster(const QVariantList& models)
    {
        QDir().mkpath(dbPath(QStringLiteral("車種")));
        QFile(dbPath(file)).open(QIODevice::WriteOnly);
        exec(file, QStringLiteral(
                       "CREATE TABLE Mホイールベース (型式 TEXT, 車名 TEXT, ホイールベース INTEGER, 更新日 "
                       "REAL)"));
        exec(file,
             QStringLiteral("CREATE UNIQUE INDEX Mホイールベース_一意1 ON Mホイールベース (型式, 車名)"));
        for (const QVariant& m : models)
            exec(file, QStringLiteral("INSERT INTO Mホイールベース VALUES (?, 'トヨタ', 250, 0)"), {m});
    }
    QVariantList keyCollations()
    {
        return column(
            file,
            QStringLiteral("SELECT coll FROM pragma_index_xinfo('Mホイールベース_一意1') WHERE key = 1"));
    }
};

TEST_F(OldKeyIndexTest, AreMadeAgainComparedWithoutRegardToCaseSoAKeySearchUsesThem)
{
    makeOldMaster({QStringLiteral("ABC-1"), QStringLiteral("DEF-2")});
    ASSERT_EQ(keyCollations(), (QVariantList{QStringLiteral("BINARY"), QStringLiteral("BINARY")}));

    EXPECT_GT(schema::Schema_CreateMasters(dbDir), 0);
    EXPECT_EQ(keyCollations(), (QVariantList{QStringLiteral("NOCASE"), QStringLiteral("NOCASE")}));
    auto db = dao::Database::open(dbPath(file));
    {
        // The search by key is answered by the index, and finds the key in another case.
        auto rs =
            db->openQuery(QStringLiteral("EXPLAIN QUERY PLAN SELECT * FROM Mホイールベース WHERE 型式 = ? "
                                         "COLLATE NOCASE AND 車名 = ? COLLATE NOCASE"),
                          {QStringLiteral("abc-1"), QStringLiteral("トヨタ")});
        ASSERT_FALSE(rs.eof());
        EXPECT_TRUE(rs.value(3).toString().startsWith(QStringLiteral("SEARCH")))
            << rs.value(3).toString().toStdString();
    }
    auto rs = db->openRecordset(QStringLiteral("Mホイールベース"));
    EXPECT_TRUE(rs.findFirst({{QStringLiteral("型式"), QStringLiteral("abc-1")},
                              {QStringLiteral("車名"), QStringLiteral("トヨタ")}}));
    EXPECT_EQ(rs.value(QStringLiteral("型式")).toString(), QStringLiteral("ABC-1"));
    rs.close();
    db->close();
    EXPECT_EQ(schema::Schema_CreateMasters(dbDir), 0); // nothing left to mend
}

TEST_F(OldKeyIndexTest, KeysDifferingOnlyInCaseKeepTheOldIndexAndTheirRows)
{
    makeOldMaster({QStringLiteral("ABC-1"), QStringLiteral("abc-1")});
    EXPECT_NO_THROW(schema::Schema_CreateMasters(dbDir));
    EXPECT_EQ(keyCollations(), (QVariantList{QStringLiteral("BINARY"), QStringLiteral("BINARY")}));
    EXPECT_EQ(scalar(file, QStringLiteral("SELECT COUNT(*) FROM Mホイールベース")).toInt(), 2);
}

// A key not found by its two numbers is looked for by its model code: in a car-name database made now and
// in one made before that search had its index, both searches are answered by an index, never by reading
// every model.
TEST_F(SchemaMastersTest, TheModelCodeSearchOfACarNameDatabaseIsAnsweredByAnIndex)
{
    // The older file: the table as declared, without any plain index.
    const QString older = QStringLiteral("車種/古い.mdb");
    schema::Schema_CreateDatabase(dbPath(older), schema::carModelTables());
    for (const QVariant& index :
         column(older, QStringLiteral("SELECT name FROM pragma_index_list('M車種') WHERE \"unique\" = 0")))
        exec(older, QStringLiteral("DROP INDEX \"%1\"").arg(index.toString()));
    schema::Schema_CreateDatabase(dbPath(older), schema::carModelTables());
    schema::Schema_CreateMasters(dbDir);
    for (const QString& file : {QStringLiteral("車種/該当なし.mdb"), older}) {
        auto db = dao::Database::open(dbPath(file), true);
        {
            auto rs = db->openQuery(
                QStringLiteral("EXPLAIN QUERY PLAN SELECT 1 FROM \"M車種\" WHERE (\"型式指定\" = ? AND "
                               "\"類別区分\" = ?) OR \"車種コード\" = ? LIMIT 1"),
                {QStringLiteral("12345"), QStringLiteral("0001"), 123450001});
            ASSERT_FALSE(rs.eof()) << file.toStdString();
            for (; !rs.eof(); rs.moveNext())
                EXPECT_FALSE(rs.value(3).toString().startsWith(QStringLiteral("SCAN")))
                    << file.toStdString() << ": " << rs.value(3).toString().toStdString();
        }
        db->close();
    }
}

// The vehicle's copy of a model (F車種) holds 車両ID followed by the master's columns, in their order.
TEST_F(SchemaMastersTest, TheVehicleCopyHasTheMastersColumnsInTheirOrder)
{
    auto names = [&](const QString& relative, const QString& table) {
        QStringList out;
        for (const QVariant& v :
             column(relative, QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table}))
            out << v.toString();
        return out;
    };
    schema::Schema_CreateMissing(dbDir);
    schema::Schema_CreateMasters(dbDir);
    const QStringList master = names(QStringLiteral("車種/該当なし.mdb"), QStringLiteral("M車種"));
    const QStringList copy = names(QStringLiteral("各種データ.mdb"), QStringLiteral("F車種"));
    ASSERT_EQ(master.size(), 58);
    EXPECT_EQ(copy, QStringList{QStringLiteral("車両ID")} + master.mid(0, master.size() - 1));
    EXPECT_EQ(master.last(), QStringLiteral("更新日"));
}

TEST_F(SchemaMastersTest, OneCarModelPerDesignationAndCategory)
{
    schema::Schema_CreateMasters(dbDir);
    const QString master = QStringLiteral("車種/該当なし.mdb");
    const QVariantList keys =
        column(master, QStringLiteral("SELECT ii.name FROM pragma_index_list('M車種') il, "
                                      "pragma_index_info(il.name) ii WHERE il.\"unique\" = 1"));
    EXPECT_EQ(keys, (QVariantList{QStringLiteral("型式指定"), QStringLiteral("類別区分")}));
}

} // namespace
} // namespace lm::test
