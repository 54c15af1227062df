/*
 * Checks how the job databases are created, completed and raised to a newer version. The fixture
 * has already made them when a test starts, so a test either reads them as they stand or first
 * damages them (a file removed, a column or index dropped) and calls Schema_CreateMissing on the
 * same folder. Its return value counts the pieces added, and the tests compare it exactly. Handles
 * are kept in inner blocks where the schema step must follow their release.
 */
#include "store/schema.h"

#include "job_db_fixture.h"
#include "platform/dao/lock_file.h"

#include <QFileInfo>

namespace lm::test
{
namespace
{

using SchemaTest = JobDbTest;

TEST_F(SchemaTest, EveryJobDatabaseIsCreatedWithItsTablesAndVersion)
{
    for (const auto& decl : schema::jobDatabases()) {
        if (decl.onRequest)
            continue; // the older-family database has a test of its own
        auto db = dao::Database::open(dbFile(decl.name), true);
        EXPECT_EQ(db->schemaVersion(), decl.version) << decl.name.toStdString();
        for (const schema::Table& t : schema::tablesOf(decl.flag)) {
            ASSERT_TRUE(db->hasTable(t.name)) << t.name.toStdString();
            EXPECT_EQ(db->tableDescription(t.name), t.description);
            // The field count is asserted before the loop over the columns, because t.columns[i]
            // is read with the recordset's index.
            dao::Recordset rs = db->openRecordset(t.name, dao::dbReadOnly);
            ASSERT_EQ(rs.fieldCount(), t.columns.size()) << t.name.toStdString();
            for (int i = 0; i < rs.fieldCount(); ++i) {
                EXPECT_EQ(rs.fieldName(i), t.columns[i].name) << "column order of " << t.name.toStdString();
                EXPECT_EQ(rs.fieldType(i), t.columns[i].type) << t.columns[i].name.toStdString();
            }
        }
    }
    // Each database of the loop was closed as its handle left scope, so the lock file beside the
    // index database must read as empty again.
    EXPECT_TRUE(dao::LockFile_Read(dbFile(dbname::Index).replace(".mdb", ".ldb")).isEmpty());
}

TEST_F(SchemaTest, RunTwiceChangesNothingAndKeepsData)
{
    addIndexRow(QStringLiteral("1234品川500さ"), 1);
    // Taken after the row is stored, so the digest also covers data, and a write that the returned
    // 0 did not report would still show.
    const QByteArray before = folderDigest(dbDir);
    EXPECT_EQ(schema::Schema_CreateMissing(dbDir), 0);
    EXPECT_EQ(folderDigest(dbDir), before);
}

TEST_F(SchemaTest, MissingPiecesAreAddedAroundExistingRows)
{
    addIndexRow(QStringLiteral("1234品川500さ"), 1);
    QFile::remove(dbFile(dbname::Buhin));
    {
        auto db = dao::Database::open(dbFile(dbname::Index));
        db->execute(QStringLiteral("ALTER TABLE Fインデックス DROP COLUMN 車両ファイル名"));
    }
    // One for the Buhin file, one for each of its tables, and one for the dropped column: with
    // three tables the sum would be 5.
    EXPECT_EQ(schema::Schema_CreateMissing(dbDir), 1 + int(schema::tablesOf(schema::InBuhin).size()) + 1);
    auto db = dao::Database::open(dbFile(dbname::Index), true);
    dao::Recordset rs = db->openRecordset(QStringLiteral("Fインデックス"));
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.value(QStringLiteral("車両ID")), QVariant(QStringLiteral("1234品川500さ")));
    // Asked by name only, since SQLite appends an added column at the end of the table.
    EXPECT_GE(rs.ordinalOf(QStringLiteral("車両ファイル名")), 0);
    EXPECT_TRUE(QFileInfo::exists(dbFile(dbname::Buhin)));
}

// A reservation table of the first step gains the index on its planned arrival day, which the day
// searches then use; its rows stay.
TEST_F(SchemaTest, TheReservationsGainTheirDayIndex)
{
    // Opens the file anew at each call, so it sees the index as it is at that moment. Column 3 of
    // EXPLAIN QUERY PLAN holds the text that names the index used.
    const auto plan = [this] {
        auto db = dao::Database::open(dbFile(dbname::Kakushu), true);
        dao::Recordset rs =
            db->openQuery(QStringLiteral("EXPLAIN QUERY PLAN SELECT COUNT(*) FROM F予約 WHERE 入庫予定日 >= "
                                         "'2024-06-03' AND 入庫予定日 < '2024-06-04'"));
        QStringList steps;
        for (; !rs.eof(); rs.moveNext())
            steps << rs.value(3).toString();
        return steps.join(u';');
    };
    EXPECT_TRUE(plan().contains(QStringLiteral("F予約_索引1"))) << plan().toStdString();
    {
        auto db = dao::Database::open(dbFile(dbname::Kakushu));
        db->execute(QStringLiteral("DROP INDEX F予約_索引1"));
        db->execute(QStringLiteral("INSERT INTO F予約 (車両ID) VALUES ('1234品川500さ')"));
        // Without the lower version the file would not pass for one of the first step; the run
        // below must raise it to 2.
        db->setSchemaVersion(1);
    }
    EXPECT_EQ(schema::Schema_CreateMissing(dbDir), 1);
    EXPECT_TRUE(plan().contains(QStringLiteral("F予約_索引1")));
    auto db = dao::Database::open(dbFile(dbname::Kakushu), true);
    EXPECT_EQ(db->schemaVersion(), 2);
    EXPECT_EQ(db->openRecordset(QStringLiteral("F予約")).recordCount(), 1);
}

TEST_F(SchemaTest, BoardKeysAreUnique)
{
    addIndexRow(QStringLiteral("A"), 1);
    // Each call repeats just one value of the stored row ('A', 1). A single key over the pair
    // would let both ('A', 2) and ('B', 1) through, so two separate keys are proved.
    EXPECT_THROW(addIndexRow(QStringLiteral("A"), 2), dao::DaoError);
    EXPECT_THROW(addIndexRow(QStringLiteral("B"), 1), dao::DaoError);
}

TEST_F(SchemaTest, MissingFolderIsAnError)
{
    // Caught by hand rather than with EXPECT_THROW, because the error number is checked too;
    // ADD_FAILURE covers a call that returns normally.
    try {
        schema::Schema_CreateMissing(path(QStringLiteral("無い")));
        ADD_FAILURE();
    } catch (const dao::DaoError& e) {
        EXPECT_EQ(e.number(), dao::ErrPathNotFound);
    }
}

} // namespace
} // namespace lm::test
