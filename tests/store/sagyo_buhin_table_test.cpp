/*
 * Checks how the work and parts accessors spread the lines of one visit over numbered tables and
 * put them together again. Lines go in groups of three into a code, an action and a name column,
 * and a row's key is the converted vehicle ID followed by the visit digit. The tests write through
 * an accessor and inspect the raw columns, or insert raw columns and read them through the
 * accessor. Others follow which database a visit reaches, and the parameterised suite covers the
 * modes that act on all visits of a vehicle in both databases.
 */
#include "accessor_fixture.h"

#include "store/sagyo_buhin_table.h"

namespace lm::test
{
namespace
{

const QString kWork1 = QStringLiteral("F作業1");

class LineTables : public AccessorTest
{
protected:
    // The visit is narrowed to uint8_t, so larger numbers would wrap. The tests use 1 to 5.
    SagyoRec work(const QString& id, int visit)
    {
        SagyoRec r;
        r.車両ID = id;
        r.入庫回数 = uint8_t(visit);
        return r;
    }
    // The index i counts from 0 over all tables of the visit: 0 is the first line of table 1 and
    // 30 the first of table 2.
    static void line(SagyoRec& r, int i, const QString& kubun, const QString& code, const QString& action,
                     const QString& name)
    {
        r.区分[i] = kubun;
        r.コード[i] = code;
        r.処置[i] = action;
        r.指示名[i] = name;
    }
    // The key is the stored one, visit digit included, not the plain vehicle ID. Only %1 is filled
    // in here; arg leaves %T as it is for cell to replace.
    QVariant column(const QString& db, const QString& table, const QString& col, const QString& key)
    {
        return cell(db, table, QStringLiteral("SELECT %1 FROM %T WHERE 車両ID = ?").arg(col), {key});
    }
    // A row in every table 1 to 5 for visits 1 to 5 of a vehicle.
    void everyVisitRow(const QString& db, const QString& family, const QString& id)
    {
        // Writes 25 rows per database, five tables times five visits, which is the figure the
        // every-visit tests count against.
        withDb(db, [&](dao::Database& d) {
            for (int n = 1; n <= 5; ++n)
                for (int v = 1; v <= 5; ++v)
                    d.execute(QStringLiteral("INSERT INTO %1 (車両ID) VALUES (?)")
                                  .arg(d.qualified(family + QString::number(n))),
                              {RegNo_Convert(id, 1) + QString::number(v)});
        });
    }
    // Counts a vehicle's rows over all visits. The underscore in LIKE matches exactly one
    // character, the visit digit. Passing a smaller number of tables keeps the query away from the
    // later ones, which is needed when one has been dropped.
    int familyRows(const QString& db, const QString& family, const QString& id, int tables = 5)
    {
        int n = 0;
        withDb(db, [&](dao::Database& d) {
            for (int t = 1; t <= tables; ++t) {
                dao::Recordset rs = d.openQuery(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 車両ID LIKE ?")
                                                    .arg(d.qualified(family + QString::number(t))),
                                                {RegNo_Convert(id, 1) + QStringLiteral("_")});
                n += rs.value(0).toInt();
            }
        });
        return n;
    }
};

TEST_F(LineTables, GroupIsStoredPackedAndReadBackSqueezed)
{
    SagyoRec rec = work(CarA, 2);
    line(rec, 30, QStringLiteral("A"), QStringLiteral("C01"), QString(), QStringLiteral("オイル交換"));
    line(rec, 32, QString(), QStringLiteral("C03"), QStringLiteral("X"), QStringLiteral(" 点検 "));
    int msg = -1;
    ASSERT_EQ(Sagyo_Access(ModeWrite, rec, msg), DbOk);
    // The write also changes the caller's record: the empty action has become the blank that is
    // stored for it.
    EXPECT_EQ(rec.処置[30], QStringLiteral(" "));

    const QString key = RegNo_Convert(CarA, 1) + QStringLiteral("2");
    const QString pad12(12, QLatin1Char(' '));
    // Each line takes 16 characters, one for 区分 and 15 for the padded code. The empty 区分 of the
    // second line is kept as a blank, otherwise its code would start one position too early.
    EXPECT_EQ(column(dbname::Sagyo, QStringLiteral("F作業2"), QStringLiteral("コード01"), key).toString(),
              QStringLiteral("AC01") + pad12 + QStringLiteral(" C03") + pad12);
    EXPECT_EQ(column(dbname::Sagyo, QStringLiteral("F作業2"), QStringLiteral("処置01"), key).toString(),
              QStringLiteral(" X"));
    // Names have no fixed width. A caret ends each one, and the blanks around the second name are
    // kept.
    EXPECT_EQ(column(dbname::Sagyo, QStringLiteral("F作業2"), QStringLiteral("指示名01"), key).toString(),
              QStringLiteral("オイル交換^ 点検 ^"));
    // Nothing was entered in table 1. A Null and an empty column both compare equal to QString(),
    // so this does not tell the two apart.
    EXPECT_EQ(column(dbname::Sagyo, kWork1, QStringLiteral("コード01"), key).toString(), QString());

    SagyoRec back = work(CarA, 2);
    ASSERT_EQ(Sagyo_Access(ModeRead, back, msg), DbOk);
    EXPECT_EQ(back.コード[30], QStringLiteral("C01") + pad12);
    EXPECT_EQ(back.処置[30], QStringLiteral(" "));
    EXPECT_EQ(back.区分[31], QStringLiteral(" "));
    EXPECT_EQ(back.コード[31], QStringLiteral("C03") + pad12);
    EXPECT_EQ(back.指示名[31], QStringLiteral(" 点検 "));
    // Index 32 held this name when it was written. It is empty now because the line moved up to
    // 31.
    EXPECT_TRUE(back.指示名[32].isEmpty());
    EXPECT_EQ(storeState().AccDbName, dbname::Sagyo);
    // The shared state carries the family name without a table number.
    EXPECT_EQ(storeState().AccTblName, QStringLiteral("F作業"));
}

// Lines in any group of any table read back, whatever the groups before and after them hold: a group
// with no line in its code column is passed over, one with lines is read whole (the first lines of a
// group, as a group keeps its lines squeezed).
TEST_F(LineTables, LinesOfEveryPlaceReadBackBetweenEmptyGroups)
{
    // The places include a full group (0 to 2), lone lines, and the groups on both sides of a
    // table boundary (27 and 30, 57 and 60). Every group used is filled from its first line on,
    // for example 45 and 46, so squeezing moves nothing and each line must return to its own
    // index.
    const int places[] = {0, 1, 2, 12, 27, 30, 45, 46, 57, 60, 75, 87, 90, 105, 117, 118};
    SagyoRec rec = work(CarA, 1);
    for (int i : places)
        line(rec, i, QStringLiteral("K"), QStringLiteral("C%1").arg(i), QStringLiteral("1"),
             QStringLiteral("名%1").arg(i));
    int msg = 0;
    ASSERT_EQ(Sagyo_Access(ModeWrite, rec, msg), DbOk);
    SagyoRec back = work(CarA, 1);
    // Old text in the receiving record has to give way to the stored 名1.
    back.指示名[1] = QStringLiteral("stale");
    ASSERT_EQ(Sagyo_Access(ModeRead, back, msg), DbOk);
    for (int i = 0; i < LineCount; ++i) {
        const bool stored = std::find(std::begin(places), std::end(places), i) != std::end(places);
        EXPECT_EQ(back.指示名[i], stored ? QStringLiteral("名%1").arg(i) : QString()) << "line " << i;
        // Codes come back padded to 15 characters, hence the trimming before the comparison.
        EXPECT_EQ(back.コード[i].trimmed(), stored ? QStringLiteral("C%1").arg(i) : QString())
            << "line " << i;
        EXPECT_EQ(back.処置[i], stored ? QStringLiteral("1") : QString()) << "line " << i;
    }
}

// Parts differ from work lines in two ways: the quantity is stored as fixed text, 2.0 as 02.0, and
// the blanks around the name are dropped on writing, where a work line keeps them.
TEST_F(LineTables, PartsQuantityAndTrimmedNameRoundTrip)
{
    BuhinRec rec;
    rec.車両ID = CarA;
    rec.入庫回数 = 1;
    rec.区分[0] = QStringLiteral("P");
    rec.コード[0] = QStringLiteral("B1");
    rec.数量[0] = 2.0f;
    rec.部品名[0] = QStringLiteral("  ワイパー ");
    int msg = 0;
    ASSERT_EQ(Buhin_Access(ModeWrite, rec, msg), DbOk);
    const QString key = RegNo_Convert(CarA, 1) + QStringLiteral("1");
    EXPECT_EQ(column(dbname::Buhin, QStringLiteral("F部品1"), QStringLiteral("数量01"), key).toString(),
              QStringLiteral("02.0"));
    EXPECT_EQ(column(dbname::Buhin, QStringLiteral("F部品1"), QStringLiteral("部品名01"), key).toString(),
              QStringLiteral("ワイパー^"));
    BuhinRec back;
    back.車両ID = CarA;
    back.入庫回数 = 1;
    ASSERT_EQ(Buhin_Access(ModeRead, back, msg), DbOk);
    EXPECT_FLOAT_EQ(back.数量[0], 2.0f);
    EXPECT_EQ(back.部品名[0], QStringLiteral("ワイパー"));
    EXPECT_EQ(storeState().AccDbName, dbname::Buhin);
}

// When a board visit has no row yet in some table, the write adds rows from there on but leaves
// them empty, and it blanks the same lines in the caller's record. DbOk therefore does not mean
// that the lines were stored.
TEST_F(LineTables, NewBoardRowsStartEmptyFromTheFirstMissingTable)
{
    putOnBoard(CarA, 2);
    SagyoRec rec = work(CarA, 2);
    line(rec, 0, QStringLiteral("A"), QStringLiteral("C1"), QStringLiteral("1"), QStringLiteral("n1"));
    line(rec, 93, QStringLiteral("B"), QStringLiteral("C2"), QStringLiteral("2"), QStringLiteral("n2"));
    int msg = 0;
    ASSERT_EQ(Sagyo_Access(ModeWrite, rec, msg), DbOk);
    EXPECT_TRUE(rec.指示名[0].isEmpty()); // the caller's record is cleared too
    EXPECT_TRUE(rec.指示名[93].isEmpty());
    SagyoRec back = work(CarA, 2);
    ASSERT_EQ(Sagyo_Access(ModeRead, back, msg), DbOk);
    EXPECT_EQ(storeState().AccDbName, dbname::Index);
    EXPECT_TRUE(back.指示名[0].isEmpty());
    EXPECT_TRUE(back.指示名[93].isEmpty());
    // One new row in each of tables 1 to 4; the last argument leaves table 5 out of the count.
    EXPECT_EQ(familyRows(dbname::Index, QStringLiteral("F作業"), CarA, 4), 4);
    EXPECT_EQ(familyRows(dbname::Sagyo, QStringLiteral("F作業"), CarA), 0);

    // Tables written before the first missing one keep their lines.
    const QString key = RegNo_Convert(CarB, 1) + QStringLiteral("1");
    putOnBoard(CarB, 1, 2);
    exec(dbname::Index, kWork1, QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"), {key});
    SagyoRec partly = work(CarB, 1);
    line(partly, 0, QStringLiteral("A"), QStringLiteral("C1"), QStringLiteral("1"), QStringLiteral("n1"));
    line(partly, 93, QStringLiteral("B"), QStringLiteral("C2"), QStringLiteral("2"), QStringLiteral("n2"));
    ASSERT_EQ(Sagyo_Access(ModeWrite, partly, msg), DbOk);
    SagyoRec partBack = work(CarB, 1);
    ASSERT_EQ(Sagyo_Access(ModeRead, partBack, msg), DbOk);
    EXPECT_EQ(partBack.指示名[0], QStringLiteral("n1"));
    EXPECT_TRUE(partBack.指示名[93].isEmpty());
}

// The counterpart for a vehicle that is not on the board: its rows are missing too, but the new
// ones take the lines and the caller's record keeps them.
TEST_F(LineTables, HistoryRowsReceiveTheCallersLines)
{
    SagyoRec rec = work(CarA, 2);
    line(rec, 93, QStringLiteral("B"), QStringLiteral("C2"), QStringLiteral("2"), QStringLiteral("n2"));
    int msg = 0;
    ASSERT_EQ(Sagyo_Access(ModeWrite, rec, msg), DbOk);
    EXPECT_EQ(storeState().AccDbName, dbname::Sagyo);
    EXPECT_EQ(rec.指示名[93], QStringLiteral("n2"));
}

// Being on the board is not enough; the visit has to match as well. The board holds visit 2, so
// visit 3 goes to the history database and the index gains no row.
TEST_F(LineTables, OtherVisitOfBoardVehicleGoesToHistory)
{
    putOnBoard(CarA, 2);
    SagyoRec rec = work(CarA, 3);
    line(rec, 0, QStringLiteral("A"), QStringLiteral("C1"), QStringLiteral("1"), QStringLiteral("n1"));
    int msg = 0;
    ASSERT_EQ(Sagyo_Access(ModeWrite, rec, msg), DbOk);
    EXPECT_EQ(storeState().AccDbName, dbname::Sagyo);
    EXPECT_EQ(familyRows(dbname::Index, QStringLiteral("F作業"), CarA), 0);
}

TEST_F(LineTables, CaretInANameIsStoredWide)
{
    SagyoRec rec = work(CarA, 1);
    // A caret ends a name in the stored column. Kept as it is, a^b would read as two names and
    // push "next" out of its place. The write stores the full-width form instead, and reading does
    // not turn it back.
    line(rec, 0, QStringLiteral("A"), QStringLiteral("C1"), QStringLiteral("1"), QStringLiteral("a^b"));
    line(rec, 1, QStringLiteral("A"), QStringLiteral("C2"), QStringLiteral("1"), QStringLiteral("next"));
    int msg = -1;
    ASSERT_EQ(Sagyo_Access(ModeWrite, rec, msg), DbOk);
    SagyoRec back = work(CarA, 1);
    ASSERT_EQ(Sagyo_Access(ModeRead, back, msg), DbOk);
    EXPECT_EQ(back.指示名[0], QStringLiteral("a＾b"));
    EXPECT_EQ(back.指示名[1], QStringLiteral("next"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(LineTables, LineThatBreaksTheLayoutIsRefusedNamingTheField)
{
    SagyoRec rec = work(CarA, 1);
    line(rec, 0, QStringLiteral("A"), QStringLiteral("C1"), QStringLiteral("1"), QStringLiteral("fine"));
    line(rec, 40, QStringLiteral("A"), QStringLiteral("1234567890123456"), QStringLiteral("1"),
         QStringLiteral("n"));
    int msg = -1;
    EXPECT_EQ(Sagyo_Access(ModeWrite, rec, msg), DbTableError);
    EXPECT_EQ(familyRows(dbname::Sagyo, QStringLiteral("F作業"), CarA), 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("作業データ データベース"));
    // The message counts lines from 1, so index 40 is reported as 41, and it names the numbered
    // table instead of the family.
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("ﾃｰﾌﾞﾙ[F作業2]の[コード]に入らない値があります｡(41行目)\r\n作業を中断します｡"));
}

// A visit need not have rows in all its tables. With table 1 present the read is DbOk and ends
// quietly at the gap; without even table 1 it is DbNotFound.
TEST_F(LineTables, ReadStopsAtTheFirstMissingTable)
{
    const QString key = RegNo_Convert(CarA, 1) + QStringLiteral("1");
    // The code AC1 is inserted without its padding, so the read also has to accept a last code
    // shorter than 16 characters.
    exec(dbname::Sagyo, kWork1,
         QStringLiteral("INSERT INTO %T (車両ID, コード01, 処置01, 指示名01) VALUES (?, 'AC1', '1', 'x^')"),
         {key});
    SagyoRec rec = work(CarA, 1);
    int msg = -1;
    EXPECT_EQ(Sagyo_Access(ModeRead, rec, msg), DbOk);
    EXPECT_EQ(rec.指示名[0], QStringLiteral("x"));

    SagyoRec missing = work(CarA, 4);
    missing.指示名[5] = QStringLiteral("stale");
    EXPECT_EQ(Sagyo_Access(ModeRead, missing, msg, QString(), -1), DbNotFound);
    // The record is emptied even when nothing is found, so text from an earlier visit cannot
    // linger in it.
    EXPECT_TRUE(missing.指示名[5].isEmpty());
    // Both reads ran with msg at -1, so a single message means that the first one reported nothing
    // about the missing later tables.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("F作業エラー"));
}

// A group's lines are what its code column holds: a Null or empty code holds none, whatever its action
// and text columns hold; a code with lines needs its text column (another program may have left it Null).
TEST_F(LineTables, AGroupIsReadByItsCodeColumn)
{
    // In the fourth case group 2 has the action 9 and the name 後 but a Null code, so it counts as
    // empty and the result is "前|". In the last case group 1 has a code and a Null name column,
    // which is an error rather than an empty name.
    const struct {
        const char* values; // code, action and text of group 1, then of group 2
        DbResult result;
        const char* names; // the names read back for lines 1 and 4 (groups 1 and 2), "|"-joined
    } cases[] = {
        {"NULL, '1', '残り^', 'AC1', '1', '名^'", DbOk, "|名"},
        {"'', '1', '残り^', 'AC1', '2', '名^'", DbOk, "|名"},
        {"'AC1', '1', '前^', '', NULL, NULL", DbOk, "前|"},
        {"'AC1', '1', '前^', NULL, '9', '後^'", DbOk, "前|"},
        {"'AC1', '1', NULL, '', '', ''", DbTableError, ""},
    };
    for (const auto& c : cases) {
        const QString key = RegNo_Convert(CarA, 1) + QStringLiteral("1");
        // All cases share one key, so the row of the previous case has to go first.
        exec(dbname::Sagyo, kWork1, QStringLiteral("DELETE FROM %T"));
        // The values are pasted into the statement instead of being bound, which lets a case spell
        // out NULL next to an empty string.
        exec(dbname::Sagyo, kWork1,
             QStringLiteral("INSERT INTO %T (車両ID, コード01, 処置01, 指示名01, コード02, 処置02, 指示名02) "
                            "VALUES (?, %1)")
                 .arg(QString::fromUtf8(c.values)),
             {key});
        SagyoRec rec = work(CarA, 1);
        int msg = 0;
        EXPECT_EQ(Sagyo_Access(ModeRead, rec, msg), c.result) << c.values;
        if (c.result == DbOk) {
            // Groups hold three lines, so the first lines of groups 1 and 2 are at indexes 0 and
            // 3. After an error the names are not compared.
            EXPECT_EQ(rec.指示名[0] + u'|' + rec.指示名[3], QString::fromUtf8(c.names)) << c.values;
        }
    }
}

// The code column announces one line, but its name has no closing caret. The read reports this
// instead of taking the rest of the text as the name.
TEST_F(LineTables, BrokenStoredGroupIsATableError)
{
    const QString key = RegNo_Convert(CarA, 1) + QStringLiteral("1");
    exec(dbname::Sagyo, kWork1,
         QStringLiteral(
             "INSERT INTO %T (車両ID, コード01, 処置01, 指示名01) VALUES (?, 'AC1', '1', 'no end')"),
         {key});
    SagyoRec rec = work(CarA, 1);
    int msg = 0;
    EXPECT_EQ(Sagyo_Access(ModeRead, rec, msg), DbTableError);
}

// An unserved mode answers DbOk here, keeps the record and adds no row. The one-row accessors
// answer DbNotFound in that case, so the two kinds cannot share a check.
TEST_F(LineTables, UnservedModeTouchesNothing)
{
    SagyoRec rec = work(CarA, 1);
    line(rec, 0, QStringLiteral("A"), QStringLiteral("C1"), QStringLiteral("1"), QStringLiteral("n1"));
    int msg = -1;
    EXPECT_EQ(Sagyo_Access(ModeExists, rec, msg, QString(), -1), DbOk);
    EXPECT_EQ(familyRows(dbname::Sagyo, QStringLiteral("F作業"), CarA), 0);
    EXPECT_EQ(rec.指示名[0], QStringLiteral("n1"));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Deleting a visit that has no rows counts as done, and even -1 as the last argument brings up no
// message.
TEST_F(LineTables, DeleteOfAVisitAnswersZeroWithoutRows)
{
    SagyoRec rec = work(CarA, 1);
    int msg = -1;
    EXPECT_EQ(Sagyo_Access(ModeDelete, rec, msg, QString(), -1), DbOk);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// Modes 5 and 6 for both families: every visit of every table of both databases, whatever visit the
// caller's record names.
struct EveryVisitCase {
    const char* name;
    bool parts;
    int mode;
};

// Inherits the row helpers and picks the family and its history database from the parameter, so
// that one test body serves both work and parts.
class LineEveryVisit : public LineTables, public ::testing::WithParamInterface<EveryVisitCase>
{
protected:
    QString family() const { return GetParam().parts ? QStringLiteral("F部品") : QStringLiteral("F作業"); }
    QString history() const { return GetParam().parts ? dbname::Buhin : dbname::Sagyo; }
    // The record is built here and dropped on return, so these tests judge by result, msg and rows
    // only.
    DbResult call(int mode, const QString& id, int visit, int& msg, const QString& newId)
    {
        if (GetParam().parts) {
            BuhinRec r;
            r.車両ID = id;
            r.入庫回数 = uint8_t(visit);
            return Buhin_Access(mode, r, msg, newId);
        }
        SagyoRec r = work(id, visit);
        return Sagyo_Access(mode, r, msg, newId);
    }
};

TEST_P(LineEveryVisit, ReachesBothDatabasesWhateverTheVisit)
{
    putOnBoard(CarA, 2);
    everyVisitRow(dbname::Index, family(), CarA);
    everyVisitRow(history(), family(), CarA);
    int msg = -1;
    // The board has visit 2 and the record names visit 5, yet the rows of all five visits must
    // change.
    ASSERT_EQ(call(GetParam().mode, CarA, 5, msg, CarB), DbOk);
    // After a re-key all 25 rows are found under CarB. The count accepts one character after the
    // ID, so the visit digit has to survive the change.
    const int expectedNew = GetParam().mode == ModeRekey ? 25 : 0;
    for (const QString& db : {dbname::Index, history()}) {
        EXPECT_EQ(familyRows(db, family(), CarA), 0) << db.toStdString();
        EXPECT_EQ(familyRows(db, family(), CarB), expectedNew) << db.toStdString();
    }
    // The history database is worked on after the index, so it is the one left in the shared
    // state.
    EXPECT_EQ(storeState().AccDbName, history());
    EXPECT_EQ(storeState().AccTblName, family());
}

TEST_P(LineEveryVisit, FailureHalfWayLeavesBothFilesAsTheyWere)
{
    putOnBoard(CarA, 2);
    everyVisitRow(dbname::Index, family(), CarA);
    everyVisitRow(history(), family(), CarA);
    // Table 5 of the history database refuses its change.
    exec(history(), family() + QStringLiteral("5"), QStringLiteral("DROP TABLE %T"));
    int msg = 0;
    EXPECT_EQ(call(GetParam().mode, CarA, 2, msg, CarB), DbTableError);
    EXPECT_EQ(familyRows(dbname::Index, family(), CarA), 25);
    // Counts four tables times five visits. Table 5 is left out because it was dropped, and
    // querying it would fail.
    EXPECT_EQ(familyRows(history(), family(), CarA, 4), 20);
    EXPECT_EQ(familyRows(dbname::Index, family(), CarB), 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Modes, LineEveryVisit,
                         ::testing::Values(EveryVisitCase{"WorkRekey", false, ModeRekey},
                                           EveryVisitCase{"WorkDeleteAll", false, ModeDeleteAll},
                                           EveryVisitCase{"PartsRekey", true, ModeRekey},
                                           EveryVisitCase{"PartsDeleteAll", true, ModeDeleteAll}),
                         [](const auto& info) { return std::string(info.param.name); });

// The result comes from the last database alone. The 25 index rows are deleted for good although
// the history has none and the answer is DbNotFound, so a caller must not take that answer to mean
// that nothing was deleted.
TEST_F(LineTables, DeleteAllAnswersFourWhenTheLastDatabaseHadNothing)
{
    putOnBoard(CarA, 1);
    everyVisitRow(dbname::Index, QStringLiteral("F作業"), CarA);
    SagyoRec rec = work(CarA, 1);
    int msg = 0;
    EXPECT_EQ(Sagyo_Access(ModeDeleteAll, rec, msg), DbNotFound);
    EXPECT_EQ(familyRows(dbname::Index, QStringLiteral("F作業"), CarA), 0);
}

} // namespace
} // namespace lm::test
