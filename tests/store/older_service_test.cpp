// The older family's service rows: the database chosen by the board, the part block by position, the
// clear rules, the re-key over both databases, the unserved modes and the failures.

#include "base/run_state.h"
#include "store/index_table.h"
#include "store/job_db_fixture.h"
#include "store/older_service.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"
#include "store/vehicle_delete.h"
#include "vehicle/vehicle_id.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

// Kept in the display form, as the records carry it. The tables hold the stored form, so raw SQL
// in these tests must pass it through RegNo_Convert(..., 1) first.
const QString kCar =
    CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"), QStringLiteral("1234"));

// The accessors pick the database from the board at each call, so they show only one of a
// vehicle's possible two rows. The tests therefore steer them with putOnBoard and count the rows
// of each database separately with rowsOf.
class OlderServiceTest : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        // Asked for by name, because Schema_CreateMissing does not create this database by itself;
        // the first test holds that rule.
        schema::Schema_CreateOlderFamily(dbDir);
    }
    // An index row is what makes a vehicle count as on the board, so every service call after this
    // one goes to インデックス.mdb. A failed ASSERT leaves only this helper, and the calling test runs
    // on.
    void putOnBoard(const QString& carIdDisp)
    {
        IndexRec rec;
        rec.車両ID = carIdDisp;
        int msg = 0;
        ASSERT_EQ(Index_Access(ModeWrite, rec, msg), DbOk);
        AllDB_Close();
    }
    // Rows of the vehicle (stored form) in a table of a database, read on a connection of its own.
    int rowsOf(const QString& dbName, const QString& table, const QString& carIdDisp)
    {
        auto db = dao::Database::open(dbFile(dbName), true);
        // The table name cannot be a bound parameter, so it goes into the text through
        // qualified(); the ID is bound in its stored form.
        dao::Recordset rs = db->openQuery(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 車両ID = ?").arg(db->qualified(table)),
            {RegNo_Convert(carIdDisp, 1)});
        // COUNT(*) gives one row even when nothing matches, so the value is read without testing
        // for the end.
        return rs.value(0).toInt();
    }
    static Service7y0Rec sample()
    {
        Service7y0Rec r;
        r.車両ID = kCar;
        r.平均距離 = 12000;
        r.使用条件 = 2;
        // Runs to Service7y0Parts inclusive: the arrays have one element more than there are
        // stored parts, and the read test needs that one filled too.
        for (int i = 0; i <= Service7y0Parts; ++i) {
            // The states cycle through 0, 1, 2; part 5 gets 255 instead, the top of a byte, which
            // a signed column would not give back.
            r.交換状態[i] = uint8_t(i == 5 ? 255 : i % 3);
            // 1 + i % 12 stays within the months 1 to 12: i = 11 gives December and i = 12 January
            // again.
            r.前回点検日[i] = QDateTime(QDate(2024, 1 + i % 12, 1), QTime(0, 0));
            r.交換予定日[i] = QDateTime(QDate(2026, 1 + i % 12, 1), QTime(0, 0));
            // A different value for each part (1000, 2000, 3000 and on), so that a column read
            // into the wrong part is noticed.
            r.前回点検距離[i] = 1000 * (i + 1);
            r.予備値[i] = uint8_t(i + 1);
        }
        r.最終実行日 = QDateTime(QDate(2025, 3, 4), QTime(0, 0));
        // 5.5 and 3.25 are exact in binary, so storing them as float or double loses nothing.
        r.今回タイヤ残溝FL = 5.5f;
        r.前回パッドライニング残厚RR = 3.25f;
        r.担当者 = QStringLiteral("山田");
        return r;
    }
};

TEST_F(OlderServiceTest, DatabaseIsCreatedOnlyOnRequestWithPartColumnsByPosition)
{
    // A folder of its own, since the fixture has already made the older family's database in
    // dbDir.
    const QString other = path(QStringLiteral("other"));
    QDir().mkpath(other);
    schema::Schema_CreateMissing(other);
    EXPECT_FALSE(QFileInfo::exists(other + QStringLiteral("/LM7y0データ.mdb")));
    // The first call reports that it made something and the second returns 0, so the call can be
    // repeated on a folder that is already complete.
    EXPECT_GT(schema::Schema_CreateOlderFamily(other), 0);
    EXPECT_EQ(schema::Schema_CreateOlderFamily(other), 0);

    auto older = dao::Database::open(other + QStringLiteral("/LM7y0データ.mdb"), true);
    auto index = dao::Database::open(other + QStringLiteral("/インデックス.mdb"), true);
    const struct {
        dao::Database* db;
        QString table;
        int lastPartColumn;
    } cases[] = {{older.get(), QStringLiteral("Fサービス"), 72},
                 {older.get(), QStringLiteral("F後日整備"), 122},
                 {index.get(), QStringLiteral("Fサービス7y0"), 72},
                 {index.get(), QStringLiteral("F後日整備"), 122}};
    // The part block starts at column 3 with five columns to a part. Fourteen parts end at 3 + 14
    // * 5 - 1 = 72, and the 24 parts of the custom variant at 3 + 24 * 5 - 1 = 122.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        dao::Recordset rs = c.db->openRecordset(c.table, dao::dbReadOnly);
        EXPECT_EQ(rs.fieldName(0), QStringLiteral("車両ID"));
        EXPECT_EQ(rs.fieldName(1), QStringLiteral("平均距離"));
        EXPECT_EQ(rs.fieldName(2), QStringLiteral("使用条件"));
        const dao::ColumnType kinds[] = {dao::ColumnType::Byte, dao::ColumnType::Date, dao::ColumnType::Date,
                                         dao::ColumnType::Long, dao::ColumnType::Byte};
        // (at - 3) % 5 is the place within a part: column 3 gives 0, a Byte; column 6 gives 3, the
        // Long; column 8 gives 0 again, where the second part begins.
        for (int at = 3; at <= c.lastPartColumn; ++at)
            EXPECT_EQ(rs.fieldType(at), kinds[(at - 3) % 5]) << at;
        // The first column after the block has a name of its own, which proves that the block is
        // neither shorter nor longer than computed.
        EXPECT_EQ(rs.fieldName(c.lastPartColumn + 1), QStringLiteral("最終実行日"));
        EXPECT_GE(rs.ordinalOf(QStringLiteral("担当者")), 0);
    }
}

// The interval tables come with the database, filled with their reference rows, and an emptied one is
// filled again when the database is checked; a folder without the database stays without it.
TEST_F(OlderServiceTest, IntervalTablesComeWithTheDatabaseAndItsReferenceRows)
{
    // Opened for writing, as the rows of one table are deleted through it further down.
    auto older = dao::Database::open(dbFile(dbname::OlderFamily));
    const struct {
        QString table;
        int rows;
    } cases[] = {{TermTable, TermRows}, {TermCustomTable, TermCustomRows}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        dao::Recordset rs = older->openRecordset(c.table, dao::dbReadOnly);
        EXPECT_EQ(rs.fieldName(0), QStringLiteral("部品名"));
        for (int i = 0; i < TermIntervals; ++i)
            EXPECT_EQ(rs.fieldName(1 + i), Term_ColumnName(i));
        QStringList names;
        for (; !rs.eof(); rs.moveNext())
            names << rs.value(0).toString();
        EXPECT_EQ(names.size(), c.rows);
        // The names are joined and searched as one text, so a word is also found inside a longer
        // part name.
        for (const char16_t* word : {u"タイヤ(前)", u"タイヤ(後)", u"パッド", u"ライニング", u"プラグ"})
            EXPECT_TRUE(names.join(u'/').contains(QString::fromUtf16(word)));
        EXPECT_EQ(older->tableDescription(c.table).isEmpty(), false);
    }
    // The index counts from 0 and leaves out the name column: interval 5 is the table's column 6.
    EXPECT_EQ(Term_ColumnName(5), QStringLiteral("交換走行距離3"));
    EXPECT_EQ(Term_TableOf(0), TermCustomTable);
    EXPECT_EQ(Term_TableOf(2), TermTable);
    // A number without a table gives an empty name, which a caller has to test before building SQL
    // from it.
    EXPECT_TRUE(Term_TableOf(3).isEmpty());

    older->execute(QStringLiteral("DELETE FROM ") + older->qualified(TermTable));
    // Closed before the check runs, so that the refill does not meet this connection; the table is
    // then counted on a new one.
    older->close();
    schema::Schema_CreateMissing(dbDir);
    older = dao::Database::open(dbFile(dbname::OlderFamily), true);
    EXPECT_EQ(older->openQuery(QStringLiteral("SELECT COUNT(*) FROM ") + older->qualified(TermTable))
                  .value(0)
                  .toInt(),
              TermRows);
    older->close();

    const QString bare = path(QStringLiteral("bare"));
    QDir().mkpath(bare);
    // Filling the masters' shipped rows must not bring the database into a folder that lacks it.
    ShippedData_Fill(bare, ShippedSet::Masters);
    EXPECT_FALSE(QFileInfo::exists(bare + QStringLiteral("/LM7y0データ.mdb")));
}

TEST_F(OlderServiceTest, RowFollowsTheBoardBetweenTheTwoDatabases)
{
    Service7y0Rec rec = sample();
    int msg = 0;
    // Not on the board: LM7y0データ.mdb, the key in stored form.
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, rec, msg), DbOk);
    // The accessor leaves the database and table it used in storeState(), which shows its choice
    // even when the call finds no row.
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("LM7y0データ"));
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("Fサービス"));
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), kCar), 1);

    putOnBoard(kCar);
    Service7y0Rec board;
    board.車両ID = kCar;
    // On the board the LM7y0データ row is not seen: not found, record cleared but for its ID.
    EXPECT_EQ(SKR_ServiceRec(ModeRead, board, msg), DbNotFound);
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("Fサービス7y0"));
    EXPECT_EQ(board.車両ID, kCar);
    // Filled anew, because the failed read above has cleared the record.
    board = sample();
    board.平均距離 = 777;
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, board, msg), DbOk);
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, board, msg), DbOk); // updates, adds no second row
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fサービス7y0"), kCar), 1);
    ASSERT_EQ(SKR_ServiceRec(ModeDelete, board, msg), DbOk);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fサービス7y0"), kCar), 0);
    // The deletion went by the board as well: only the index copy is gone, and the row written
    // before the vehicle came onto the board is still there.
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), kCar), 1);
    AllDB_Close();
}

TEST_F(OlderServiceTest, JobDeletionMovesTheRowFromTheBoardToTheOlderDatabase)
{
    // The board's deletion: read while the job is on the board, delete that copy, drop the job, store the
    // row read before.
    putOnBoard(kCar);
    Service7y0Rec rec = sample();
    int msg = 0;
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, rec, msg), DbOk);
    // A second record, so that what is stored at the end can only have come from the read.
    Service7y0Rec held;
    held.車両ID = kCar;
    ASSERT_EQ(SKR_ServiceRec(ModeRead, held, msg), DbOk);
    // Must come before the index row is deleted. Once the vehicle is off the board the accessor
    // turns to LM7y0データ.mdb, and the copy in インデックス.mdb would stay behind.
    ASSERT_EQ(SKR_ServiceRec(ModeDelete, held, msg), DbOk);
    IndexRec index;
    index.車両ID = kCar;
    ASSERT_EQ(Index_Access(ModeDelete, index, msg), DbOk);
    // The same call as at the start, but with the index row gone it now writes to LM7y0データ.mdb.
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, held, msg), DbOk);
    AllDB_Close();
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fサービス7y0"), kCar), 0);
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), kCar), 1);
    Service7y0Rec back;
    back.車両ID = kCar;
    ASSERT_EQ(SKR_ServiceRec(ModeRead, back, msg), DbOk);
    EXPECT_EQ(back.担当者, QStringLiteral("山田"));
}

TEST_F(OlderServiceTest, ReadGivesBackEveryStoredValueButNeverTheLastElement)
{
    Service7y0Rec rec = sample();
    int msg = 0;
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, rec, msg), DbOk);

    Service7y0Rec back;
    back.車両ID = kCar;
    // Markers in the element past the stored parts. The written record holds other values there
    // (14 % 3 = 2 and 15), so 42 and 43 survive only if the read neither clears nor fills that
    // element.
    back.交換状態[Service7y0Parts] = 42;
    back.予備値[Service7y0Parts] = 43;
    ASSERT_EQ(SKR_ServiceRec(ModeRead, back, msg), DbOk);
    EXPECT_EQ(back.平均距離, 12000);
    EXPECT_EQ(back.使用条件, 2);
    for (int i = 0; i < Service7y0Parts; ++i) {
        EXPECT_EQ(back.交換状態[i], rec.交換状態[i]) << i;
        EXPECT_EQ(back.前回点検日[i].date(), rec.前回点検日[i].date()) << i;
        EXPECT_EQ(back.交換予定日[i].date(), rec.交換予定日[i].date()) << i;
        EXPECT_EQ(back.前回点検距離[i], rec.前回点検距離[i]) << i;
        EXPECT_EQ(back.予備値[i], rec.予備値[i]) << i;
    }
    EXPECT_EQ(back.交換状態[Service7y0Parts], 42);
    EXPECT_EQ(back.予備値[Service7y0Parts], 43);
    EXPECT_EQ(back.最終実行日.date(), QDate(2025, 3, 4));
    EXPECT_FLOAT_EQ(back.今回タイヤ残溝FL, 5.5f);
    EXPECT_FLOAT_EQ(back.前回パッドライニング残厚RR, 3.25f);
    EXPECT_EQ(back.担当者, QStringLiteral("山田"));

    // A Null column keeps the cleared value.
    {
        auto db = dao::Database::open(dbFile(dbname::OlderFamily));
        // No WHERE is needed, as the table holds this one row. The connection ends with the block,
        // before the accessor reads again.
        db->execute(QStringLiteral("UPDATE Fサービス SET 担当者 = NULL, 平均距離 = NULL"));
    }
    back.担当者 = QStringLiteral("x");
    ASSERT_EQ(SKR_ServiceRec(ModeRead, back, msg), DbOk);
    // The record held "x" and 12000 before the read, so the empty text and the 0 show that it is
    // cleared first and that a Null then overwrites nothing.
    EXPECT_EQ(back.担当者, QString());
    EXPECT_EQ(back.平均距離, 0);
}

TEST_F(OlderServiceTest, CustomVariantStoresTwentyFourParts)
{
    AftMenteRec rec;
    rec.車両ID = kCar;
    // 23 is the last of the 24 elements; its state is column 3 + 23 * 5 = 118 and its distance
    // column 121. 98765 does not fit in 16 bits, so the distance needs the Long column.
    rec.交換状態[23] = 7;
    rec.前回点検距離[23] = 98765;
    rec.前回ライニング残厚R = 1.5f;
    int msg = 0;
    ASSERT_EQ(AftMente_ServiceRec(ModeWrite, rec, msg), DbOk);
    // This table has the same name in both databases, unlike Fサービス and Fサービス7y0, so the table name
    // alone does not tell which one was used.
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("F後日整備"));
    AftMenteRec back;
    back.車両ID = kCar;
    ASSERT_EQ(AftMente_ServiceRec(ModeRead, back, msg), DbOk);
    EXPECT_EQ(back.交換状態[23], 7);
    EXPECT_EQ(back.前回点検距離[23], 98765);
    EXPECT_FLOAT_EQ(back.前回ライニング残厚R, 1.5f);
}

TEST_F(OlderServiceTest, RekeyOnTheBoardChangesBothDatabasesAndAnswersTheSecond)
{
    const QString newId =
        CarID_Make(QStringLiteral("品川"), QStringLiteral("300"), QStringLiteral("あ"), QStringLiteral("12"));
    int msg = 0;
    // Rows in both databases: both re-keyed, 0.
    Service7y0Rec rec = sample();
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, rec, msg), DbOk); // LM7y0データ
    putOnBoard(kCar);
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, rec, msg), DbOk); // インデックス
    EXPECT_EQ(SKR_ServiceRec(ModeRekey, rec, msg, newId, 0), DbOk);
    // The re-key changes the rows and not the record passed in; a caller going on with the new ID
    // has to set it itself.
    EXPECT_EQ(rec.車両ID, kCar);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fサービス7y0"), newId), 1);
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), newId), 1);
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), kCar), 0);

    // A row only on the board: that row changes, the answer is the second pass's 4.
    AftMenteRec custom;
    custom.車両ID = kCar;
    // Re-keying the service rows left the index row under kCar, so the vehicle is still on the
    // board and this row goes into インデックス.mdb only.
    ASSERT_EQ(AftMente_ServiceRec(ModeWrite, custom, msg), DbOk);
    // DbNotFound here does not mean that nothing changed: the first pass has re-keyed the index
    // row, and the second pass, finding none in LM7y0データ.mdb, sets the answer.
    EXPECT_EQ(AftMente_ServiceRec(ModeRekey, custom, msg, newId, 0), DbNotFound);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("F後日整備"), newId), 1);
    EXPECT_EQ(storeState().AccDbName, QStringLiteral("LM7y0データ"));
    AllDB_Close();
}

TEST_F(OlderServiceTest, UnservedModeAndMissingRowAnswerFourWithTheMessageOnlyWhenAsked)
{
    Service7y0Rec rec = sample();
    int msg = 0;
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, rec, msg), DbOk);
    int loud = -1;
    // A mode without a handler gives the same answer and message as a missing row, although the
    // row exists; it is counted below to show that it was left alone.
    EXPECT_EQ(SKR_ServiceRec(2, rec, loud), DbNotFound);
    // ASSERT, not EXPECT, because last() needs at least one recorded message.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("Fサービスエラー"));
    EXPECT_EQ(prompter.last().text, kCar + QStringLiteral("が見つかりません｡"));
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), kCar), 1);

    Service7y0Rec other;
    other.車両ID = CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                              QStringLiteral("9999"));
    // The closing 0 silences the message even though loud is -1, so the count of messages stays at
    // 1.
    EXPECT_EQ(SKR_ServiceRec(ModeDelete, other, loud, QString(), 0), DbNotFound);
    EXPECT_EQ(prompter.asked.size(), 1);

    // A re-key without a row answers 4 as well (the common accessors answer 0), with the message.
    EXPECT_EQ(SKR_ServiceRec(ModeRekey, other, loud, kCar), DbNotFound);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.last().text, other.車両ID + QStringLiteral("が見つかりません｡"));
    // The failed re-key aimed at kCar's own ID; its existing row is neither doubled nor lost.
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), kCar), 1);
}

TEST_F(OlderServiceTest, MissingOlderDatabaseAnswersOneWithTheFileMessage)
{
    QFile::remove(dbFile(dbname::OlderFamily));
    Service7y0Rec rec;
    rec.車両ID = kCar;
    int quiet = 0;
    // With 0 the failure is told by the answer alone; the same read with -1 below shows the
    // message too.
    EXPECT_EQ(SKR_ServiceRec(ModeRead, rec, quiet), DbNotOpened);
    EXPECT_TRUE(prompter.asked.isEmpty());
    int loud = -1;
    EXPECT_EQ(SKR_ServiceRec(ModeRead, rec, loud), DbNotOpened);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("LM7y0データ データベース"));
    EXPECT_TRUE(prompter.last().text.startsWith(QStringLiteral("ﾌｧｲﾙ[LM7y0データ.mdb]が開けません｡")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(runState().WorkAbort);
    // Trying to open a missing database must not leave an empty one behind, which later calls
    // would take for the real one.
    EXPECT_FALSE(QFileInfo::exists(dbFile(dbname::OlderFamily)));
}

TEST_F(OlderServiceTest, LockedTableAnswersNine)
{
    Service7y0Rec rec = sample();
    int msg = 0;
    // Written before the lock is taken, so the refused call below would have been an update of an
    // existing row.
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, rec, msg), DbOk);
    // Holds the file until the end of the test; the accessor has to give DbLocked back instead of
    // failing in some other way.
    WriteLock lock(dbFile(dbname::OlderFamily));
    EXPECT_EQ(SKR_ServiceRec(ModeWrite, rec, msg), DbLocked);
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("Fサービス"));
}

TEST_F(OlderServiceTest, DeletingAVehicleRemovesBothOlderRowsAndWorksWithoutTheDatabase)
{
    Service7y0Rec std = sample();
    AftMenteRec custom;
    custom.車両ID = kCar;
    schema::Schema_CreateMasters(dbDir); // the estimates the deletion also clears
    int msg = 0;
    ASSERT_EQ(SKR_ServiceRec(ModeWrite, std, msg), DbOk);
    ASSERT_EQ(AftMente_ServiceRec(ModeWrite, custom, msg), DbOk);
    // A refused deletion prints the last message, if there was one, since the returned bool does
    // not tell the reason.
    ASSERT_TRUE(Vehicle_DeleteAll(kCar, QStringLiteral("削除"), false))
        << (prompter.asked.isEmpty() ? std::string() : prompter.last().text.toStdString());
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("Fサービス"), kCar), 0);
    EXPECT_EQ(rowsOf(dbname::OlderFamily, QStringLiteral("F後日整備"), kCar), 0);

    QFile::remove(dbFile(dbname::OlderFamily));
    // The service accessors answer DbNotOpened for a missing database, but deleting a vehicle must
    // still succeed, as there are no older rows to remove.
    EXPECT_TRUE(Vehicle_DeleteAll(kCar, QStringLiteral("削除"), true));
    // Covers both deletions: neither of them may have shown a message.
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::test
