/*
 * Runs Index_Access and IndexRecNo_GetFree against a board table on disk and checks four things:
 * the result code, the caller's record, the stored row and the messages shown. A test typically
 * seeds the table through putOnBoard or exec, makes its call through the fixture's helper, then
 * judges the outcome by a second read, by SQL or by what the prompter recorded. Records carry
 * vehicle ids in display form while the table keys them in a rearranged form. The names of the
 * last database and table used, and the abort flag, are shared state that the calls leave behind
 * for the tests to inspect.
 */
#include "accessor_fixture.h"

#include "base/run_state.h"
#include "store/index_recno.h"
#include "store/index_table.h"

namespace lm::test
{
namespace
{

const QString kIndexTableName = QStringLiteral("Fインデックス");

class IndexAccess : public AccessorTest
{
protected:
    // With the defaults a miss shows no message; passing -1 for showMsg turns messages on. The
    // record goes by reference because a read fills it, and a read that misses clears it.
    DbResult call(int mode, IndexRec& rec, int showMsg = 0, NotFoundFlag notFound = std::nullopt,
                  const QString& newId = QString())
    {
        return Index_Access(mode, rec, showMsg, newId, notFound);
    }
    IndexRec recFor(const QString& id)
    {
        IndexRec r;
        r.車両ID = id;
        return r;
    }
};

TEST_F(IndexAccess, NewRowTakesLowestFreeBoardNumber)
{
    putOnBoard(CarB, 1, 1);
    // CarB holds number 1, so 1, 2 and 4 are in use and the new row must get the gap at 3, not 5.
    exec(dbname::Index, kIndexTableName,
         QStringLiteral("INSERT INTO %T (車両ID, レコード) VALUES ('x2', 2), ('x4', 4)"));
    // Given in display form, the id is stored as the key queried below: the last four digits move
    // to the front and the half-width spaces go, while the full-width ones stay.
    IndexRec rec = recFor(QStringLiteral("品川　　 500 さ 1234"));
    rec.受注番号 = QStringLiteral("A-1");
    // A new row ignores the number its caller set: 77 is free as well, yet 3 is stored.
    rec.レコード = 77;
    ASSERT_EQ(call(ModeWrite, rec), DbOk);
    EXPECT_EQ(cell(dbname::Index, kIndexTableName, QStringLiteral("SELECT レコード FROM %T WHERE 車両ID = ?"),
                   {QStringLiteral("1234品川　　500さ")})
                  .toInt(),
              3);
    EXPECT_EQ(rec.レコード, 77); // the caller's record is not told the new number
    EXPECT_EQ(storeState().AccDbName, dbname::Index);
    EXPECT_EQ(storeState().AccTblName, kIndexTableName);
}

// The lowest number from 1 that no row holds, whatever numbers the rows hold (none, gaps, numbers below 1,
// rows without one), and the row count of a board of more than 250 rows.
TEST_F(IndexAccess, FreeBoardNumberIsTheLowestNoRowHolds)
{
    // The number column is filled from both sources at once: "(0), (NULL), (3)" with upTo 2 gives
    // 0, NULL, 3, 1 and 2, so 4 is free. Boards of 251 rows expect 251 under either rule, the
    // lowest gap or the row count; the 260-row board is the one that tells them apart, giving 260
    // and not 261.
    struct Case {
        const char* numbers; // the rows' numbers, as SQL values
        int upTo;            // and the numbers 1..upTo besides
        int free;
    };
    const Case cases[] = {
        {"", 0, 1},
        {"(2), (3)", 0, 1},
        {"", 3, 4},
        {"(5)", 3, 4},
        {"(0), (-4), (NULL)", 0, 1},
        {"(0), (NULL), (3)", 2, 4},
        {"(1), (3), (4), (7)", 0, 2},
        {"", 249, 250},
        {"", 250, 251},
        {"(252)", 250, 251},
        {"", 260, 260},
        {"(0)", 250, 251},
        {"(300)", 250, 251},
        // A number column cell that holds no whole number ends the numbers in use.
        {"('x')", 3, 4},
        {"(2.5)", 2, 3},
    };
    for (const Case& c : cases) {
        // The cases share one table, so rows left from the case before would change the answer.
        exec(dbname::Index, kIndexTableName, QStringLiteral("DELETE FROM %T"));
        // An empty VALUES list is a syntax error in SQL, hence the guard. The keys need coalesce
        // because 'v' joined to NULL is NULL, and their prefix keeps them apart from the 'r' keys
        // of the sequence below.
        if (*c.numbers)
            exec(dbname::Index, kIndexTableName,
                 QStringLiteral("INSERT INTO %T (車両ID, レコード) SELECT 'v' || coalesce(column1, 'none'), "
                                "column1 FROM (VALUES %1)")
                     .arg(QString::fromLatin1(c.numbers)));
        // The recursive query emits 1 before it tests its bound, so running it with upTo 0 would
        // still add a row numbered 1.
        if (c.upTo > 0)
            exec(dbname::Index, kIndexTableName,
                 QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                "INSERT INTO %T (車両ID, レコード) SELECT 'r' || i, i FROM n"),
                 {c.upTo});
        EXPECT_EQ(IndexRecNo_GetFree(), c.free) << c.numbers << " and 1.." << c.upTo;
        AllDB_Close();
    }
}

TEST_F(IndexAccess, FailedNumberSearchOfANewRowIsReportedOnce)
{
    // A board table whose number column is gone: the search for a free number fails.
    exec(dbname::Index, kIndexTableName, QStringLiteral("ALTER TABLE %T RENAME COLUMN レコード TO 番号"));
    IndexRec rec = recFor(CarA);
    // The search fails inside the write, so both steps could report it; exactly one message may
    // reach the user.
    EXPECT_EQ(call(ModeWrite, rec, -1), DbTableError);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[Fインデックス]が開けません｡\r\n作業を中断します｡"));
}

// A write to an existing row replaces the data columns as a whole: fields the caller left unset
// overwrite what was stored. To change one field, read the row first, then write it back.
TEST_F(IndexAccess, WriteKeepsKeyAndNumberAndReplacesDataColumns)
{
    putOnBoard(CarA, 2, 5);
    exec(dbname::Index, kIndexTableName, QStringLiteral("UPDATE %T SET 受注番号 = 'old', 進捗状況1 = 9"));
    // The number is left unset here, yet the row must still hold 5 afterwards: an update does not
    // take it from the record.
    IndexRec rec = recFor(CarA);
    rec.進捗状況2 = 0x40;
    rec.入庫回数 = 3;
    rec.完成予定 = QDateTime(QDate(2024, 7, 1), QTime(17, 30));
    ASSERT_EQ(call(ModeWrite, rec), DbOk);

    IndexRec back = recFor(CarA);
    ASSERT_EQ(call(ModeRead, back), DbOk);
    EXPECT_EQ(back.レコード, 5);
    EXPECT_EQ(back.受注番号, QString());
    EXPECT_EQ(back.進捗状況1, 0);
    EXPECT_EQ(back.進捗状況2, 0x40);
    EXPECT_EQ(back.入庫回数, 3);
    EXPECT_EQ(back.完成予定, rec.完成予定);
    // A date that was never set reads back as the zero date, not as an invalid QDateTime.
    EXPECT_EQ(back.受付日, dao::zeroDate());
    EXPECT_EQ(rowsOf(dbname::Index, kIndexTableName, CarA), 1);
}

// A record's date past the year 9999 is refused by the write, not stored where no read can take it back:
// the row stays as it was and stays readable.
TEST_F(IndexAccess, ADateNoReadTakesBackIsRefusedAndTheRowStaysReadable)
{
    putOnBoard(CarA, 2, 5);
    IndexRec rec = recFor(CarA);
    // Reading first makes the record a valid copy of the row, so the date is the sole reason the
    // write can fail.
    ASSERT_EQ(call(ModeRead, rec), DbOk);
    const QDateTime before = rec.完成予定;
    rec.完成予定 = QDateTime(QDate(10000, 1, 1), QTime(17, 0));
    EXPECT_NE(call(ModeWrite, rec), DbOk);

    IndexRec back = recFor(CarA);
    ASSERT_EQ(call(ModeRead, back), DbOk);
    EXPECT_EQ(back.完成予定, before);
}

TEST_F(IndexAccess, ReadByBoardNumberGivesDisplayIdAndTrimmedFileName)
{
    putOnBoard(CarA, 1, 4);
    exec(dbname::Index, kIndexTableName,
         QStringLiteral("UPDATE %T SET 車両ファイル名 = '  car.dat ', 完成予定 = NULL"));
    // No vehicle id is set, so the row is found by its number, 4, and the id comes back from the
    // row in display form.
    IndexRec rec;
    rec.レコード = 4;
    ASSERT_EQ(call(ModeRead, rec), DbOk);
    EXPECT_EQ(rec.車両ID, CarA);
    EXPECT_EQ(rec.車両ファイル名, QStringLiteral("car.dat"));
    EXPECT_EQ(rec.完成予定, dao::zeroDate());
}

TEST_F(IndexAccess, NewRowWithoutVehicleIdIsRefused)
{
    IndexRec rec;
    // A board number does not stand in for the missing key: the write fails and the table stays
    // empty.
    rec.レコード = 9;
    EXPECT_EQ(call(ModeWrite, rec, -1), DbTableError);
    EXPECT_EQ(cell(dbname::Index, kIndexTableName, QStringLiteral("SELECT COUNT(*) FROM %T")).toInt(), 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[Fインデックス]が開けません｡\r\n作業を中断します｡"));
}

TEST_F(IndexAccess, ExistsReturnsVisitAndChangesNothingElse)
{
    putOnBoard(CarA, 4, 2);
    IndexRec rec = recFor(CarA);
    rec.受注番号 = QStringLiteral("keep");
    // Of the record, the visit count is filled in, 4 here, and the order number must survive,
    // unlike in a read. A miss stays silent in this mode even with messages on.
    EXPECT_EQ(call(ModeExists, rec, -1), DbOk);
    EXPECT_EQ(rec.入庫回数, 4);
    EXPECT_EQ(rec.受注番号, QStringLiteral("keep"));
    IndexRec other = recFor(CarB);
    EXPECT_EQ(call(ModeExists, other, -1), DbNotFound);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(IndexAccess, NullVisitMakesExistsFail)
{
    putOnBoard(CarA);
    exec(dbname::Index, kIndexTableName, QStringLiteral("UPDATE %T SET 入庫回数 = NULL"));
    IndexRec rec = recFor(CarA);
    // The row is there but its visit cannot be delivered, so the result is a table error and not
    // DbNotFound.
    EXPECT_EQ(call(ModeExists, rec), DbTableError);
}

TEST_F(IndexAccess, RekeyThenReadByNewId)
{
    putOnBoard(CarA, 1, 3);
    IndexRec rec = recFor(CarA);
    // The row moves to the new key with its board number, and nothing remains under the old one.
    ASSERT_EQ(call(ModeRekey, rec, 0, std::nullopt, CarB), DbOk);
    IndexRec back = recFor(CarB);
    ASSERT_EQ(call(ModeRead, back), DbOk);
    EXPECT_EQ(back.レコード, 3);
    EXPECT_EQ(rowsOf(dbname::Index, kIndexTableName, CarA), 0);
}

class IndexModes : public IndexAccess, public ::testing::WithParamInterface<ModeCase>
{
};

// The caller's order number is preset so that a read which leaves the record alone is noticed,
// whether the row was found or not.
TEST_P(IndexModes, FollowTheModeTable)
{
    const ModeCase& c = GetParam();
    if (c.rowExists)
        putOnBoard(CarA, 1, 1);
    IndexRec rec = recFor(CarA);
    rec.受注番号 = QStringLiteral("caller");
    // showMsg is 0 and the not-found flag -1, so a message seen here comes from the flag alone.
    // The new id is passed in every mode, though it matters to a rekey.
    EXPECT_EQ(call(c.mode, rec, 0, -1, CarA), c.result);
    EXPECT_EQ(prompter.asked.size(), c.message ? 1 : 0);
    if (c.message) {
        EXPECT_EQ(prompter.last().title, QStringLiteral("Fインデックスエラー"));
        EXPECT_EQ(prompter.last().text, CarA + QStringLiteral("が見つかりません｡"));
    }
    EXPECT_EQ(rowsOf(dbname::Index, kIndexTableName, CarA), c.rowAfter ? 1 : 0);
    if (c.mode == ModeRead) {
        EXPECT_EQ(rec.受注番号, QString()); // read, or cleared after a miss
    }
    EXPECT_EQ(storeState().AccTblName, kIndexTableName);
}

// Modes 2, 3, 5, 7 and 9 have no action: with the row present they still answer DbNotFound with
// the message, and the row must survive.
INSTANTIATE_TEST_SUITE_P(Modes, IndexModes,
                         ::testing::Values(ModeCase{"ReadFound", 0, true, DbOk, false, true},
                                           ModeCase{"ReadMissing", 0, false, DbNotFound, true, false},
                                           ModeCase{"WriteMissingAdds", 1, false, DbOk, false, true},
                                           ModeCase{"DeleteFound", 4, true, DbOk, false, false},
                                           ModeCase{"DeleteMissing", 4, false, DbNotFound, true, false},
                                           ModeCase{"RekeyMissing", 6, false, DbNotFound, true, false},
                                           ModeCase{"ExistsMissingIsSilent", 8, false, DbNotFound, false,
                                                    false},
                                           ModeCase{"Mode2", 2, true, DbNotFound, true, true},
                                           ModeCase{"Mode3", 3, true, DbNotFound, true, true},
                                           ModeCase{"Mode5", 5, true, DbNotFound, true, true},
                                           ModeCase{"Mode7", 7, true, DbNotFound, true, true},
                                           ModeCase{"Mode9", 9, true, DbNotFound, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IndexAccess, NotFoundFlagFollowsShowMsgWhenOmitted)
{
    IndexRec rec = recFor(CarA);
    EXPECT_EQ(call(ModeRead, rec, 0), DbNotFound);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(call(ModeRead, rec, -1), DbNotFound);
    EXPECT_EQ(prompter.asked.size(), 1);
    // An explicit 0 overrides showMsg -1, so the count stays at the one message from the call
    // before.
    EXPECT_EQ(call(ModeRead, rec, -1, 0), DbNotFound);
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(IndexAccess, LockedByAnotherProgramGivesNineWithReport)
{
    putOnBoard(CarA);
    IndexRec rec = recFor(CarA);
    // Taken after the row is seeded, since seeding needs to write too, and held until the end of
    // the test, when its destructor rolls back.
    WriteLock lock(dbFile(dbname::Index));
    EXPECT_EQ(call(ModeWrite, rec, -1), DbLocked);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("インデックス データベース"));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("他の処理で[Fインデックス]が使用されているため開けません｡\r\n作業を中断します｡"));
    // Being locked out also raises the program-wide abort flag, besides the result code and the
    // message.
    EXPECT_TRUE(runState().WorkAbort);
    EXPECT_EQ(storeState().AccDbName, dbname::Index);
}

} // namespace
} // namespace lm::test
