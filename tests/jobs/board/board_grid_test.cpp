/*
 * Checks how a job's two progress words become marks on the board, and how the board table is
 * loaded from the index database. The first tests call the mark and legend functions directly with
 * bit patterns and settings. The grid tests store jobs through the fixture, run Grid_Load into a
 * BoardTable, then compare the rows, the messages recorded by the prompter and the shared state
 * that outlives a load. Several load twice, because the outcome depends on what an earlier load
 * left behind. The last test covers turning bookmarks into row indexes.
 */
#include "board_fixture.h"
#include "support/late_commit.h"

#include "print/marks.h"

namespace lm::test
{
namespace
{

using jobs::BoardTable;
using jobs::Grid_Load;
using jobs::GridLoadInput;

// One row of the mark table: two progress words, the column to read and the text it must show.
// hhcType comes last with a default of 1, so a case names it just where the text depends on that
// setting. The name becomes part of the test's name, so it must be unique and hold nothing but
// letters, digits and underscores.
struct MarkCase {
    const char* name;
    uint32_t f1, f2;
    int column;
    const char16_t* expected;
    int hhcType = 1;
};

class ProgressMarkTable : public ::testing::TestWithParam<MarkCase>
{
};

TEST_P(ProgressMarkTable, StepWordsGiveTheCellText)
{
    const MarkCase& c = GetParam();
    print::ProgressMarkSettings s;
    s.HhcType = c.hhcType;
    EXPECT_EQ(print::Progress_Mark(c.f1, c.f2, s).cell(c.column), QString::fromUtf16(c.expected));
}

// Some cases work as pairs. Bits 0x8 and 0x80000 together give a full mark in column 5, while
// 0x80000 with 0x800 in the second word gives the open triangle. The two file link cases share
// words and type 5, yet column 12 shows a mark and column 11 stays empty.
INSTANTIATE_TEST_SUITE_P(Cells, ProgressMarkTable,
                         ::testing::Values(MarkCase{"trailer", 0x1, 0x8000, 2, u" ト●"},
                                           MarkCase{"sk_before_statutory", 0x201, 0x100001, 2, u"乗★"},
                                           MarkCase{"reservation_hides_result", 0x40000800, 0, 9, u"完予"},
                                           MarkCase{"pre_reserved", 0x10000400, 0, 9, u"前予"},
                                           MarkCase{"fail_with_gaps", 0x80000000, 0x40000, 9, u"完△"},
                                           MarkCase{"electronic_issuer_and_sticker", 0x5000000, 0x2800000, 16,
                                                    u"◆□"},
                                           MarkCase{"paper_cert", 0x1000000, 0, 16, u"●"},
                                           MarkCase{"instr_printed", 0x8 | 0x80000, 0, 5, u"●"},
                                           MarkCase{"requests_only", 0x80000, 0x800, 5, u"△"},
                                           MarkCase{"visual_on_paper_empty", 0x40, 0, 7, u"", 0},
                                           MarkCase{"send_empty_for_pc", 0x4, 0, 4, u"", 2},
                                           MarkCase{"file_link_book", 0x10000, 0, 12, u"△", 5},
                                           MarkCase{"file_link_no_accept", 0x10000, 0, 11, u"", 5},
                                           MarkCase{"nothing", 0, 0, 2, u""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressMarks, StickerAndReservationFlags)
{
    // These are the words of the electronic sticker case above plus 0x8000000 in the second word,
    // the bit that raises the unconfirmed flag.
    const auto m = print::Progress_Mark(0x5000000, 0x2800000 | 0x8000000, {});
    EXPECT_TRUE(m.stickerUnconfirmed);
    const auto r = print::Progress_Mark(0x400, 0x10000, {});
    EXPECT_TRUE(r.reserved);
    EXPECT_TRUE(r.line2);
    print::ProgressMarkSettings hand;
    hand.InstrHandwritten = 1;
    // The same words give a mark under default settings, so the blank comes from InstrHandwritten
    // alone. QString's comparison treats null and empty strings as equal, so either passes.
    EXPECT_EQ(print::Progress_Mark(0x8 | 0x80000, 0, hand).cell(5), QString());
}

TEST(ProgressMarks, LegendOfMeasureKeyColumnAndTrailerEntry)
{
    print::MarkLegendSettings s;
    s.KirokuboVersion = 1;
    EXPECT_FALSE(print::MarkLegend(2, s).contains(QStringLiteral("[ト]")));
    s.KirokuboVersion = 2;
    EXPECT_TRUE(print::MarkLegend(2, s).contains(QStringLiteral("　[ト]トレーラー")));
    EXPECT_EQ(print::MarkLegend(10, s), QStringLiteral("[●]入力済"));
}

class GridLoad : public BoardTest
{
protected:
    // The values overlap on purpose: jobs 2 and 3 share the second date and the first text, jobs 1
    // and 3 share the second text. Sorts 2, 3 and 4 therefore meet a tie. Changing a value here
    // can change the expected orders in the sort test.
    void addSortJobs()
    {
        addJob(job(QStringLiteral("品川　　 500 さ 1234"), 0x1, 0, QStringLiteral("2024-06-05 10:00:00"),
                   QStringLiteral("2024-06-01 00:00:00"), QStringLiteral("Ｂ店"), QStringLiteral("佐藤")),
               1);
        addJob(job(QStringLiteral("練馬　　 300 あ   12"), 0x1, 0, QStringLiteral("2024-06-04 10:00:00"),
                   QStringLiteral("2024-06-02 00:00:00"), QStringLiteral("Ａ店"), QStringLiteral("鈴木")),
               2);
        addJob(job(QStringLiteral("足立　　 500 た 5678"), 0x1, 0, QStringLiteral("2024-06-06 10:00:00"),
                   QStringLiteral("2024-06-02 00:00:00"), QStringLiteral("Ａ店"), QStringLiteral("佐藤")),
               3);
    }
};

TEST_F(GridLoad, EachSortChoiceGivesItsOrder)
{
    addSortJobs();
    const QString a = QStringLiteral("品川　　 500 さ 1234"), b = QStringLiteral("練馬　　 300 あ   12"),
                  c = QStringLiteral("足立　　 500 た 5678");
    // Sort 0 compares the serials 12, 1234 and 5678, giving b, a, c. Sort 2 puts a first with
    // 06-01, then b before c on the shared 06-02, the lower serial leading. Its reverse is c, b,
    // a, so the tie is turned round as well.
    struct Case {
        int type, seq;
        QStringList order;
    };
    // The stored ID begins with the serial number, so the registration order runs by serial first.
    const Case cases[] = {{0, 0, {b, a, c}}, {0, 1, {c, a, b}}, {1, 0, {b, a, c}}, {2, 0, {a, b, c}},
                          {2, 1, {c, b, a}}, {3, 0, {b, c, a}}, {4, 0, {a, c, b}}};
    for (const Case& k : cases) {
        // A fresh table for each case keeps rows of the previous order from satisfying the check.
        BoardTable t;
        const auto out = Grid_Load(t, GridLoadInput{k.type, k.seq, 0}, jobs::boardSettings());
        ASSERT_TRUE(out.loaded);
        EXPECT_EQ(registrations(t), k.order) << "sort " << k.type << " seq " << k.seq;
    }
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(GridLoad, CellsOfARowByDisplayWord)
{
    addJob(job(QStringLiteral("品川　　 500 さ 1234"), 0x1 | 0x100, 0x1,
               QStringLiteral("2024-06-05 10:30:00"), QStringLiteral("2024-06-01 00:00:00"),
               QStringLiteral("ＡＢ店"), QStringLiteral("ｻﾄｳ"), QStringLiteral("A-77")),
           1);
    BoardTable t;
    ASSERT_TRUE(Grid_Load(t, GridLoadInput{0, 0, 0}, jobs::boardSettings()).loaded);
    // r refers into t.rows, so t must not be reloaded while r is in use; the load with date mode 2
    // goes into its own table.
    const jobs::BoardRow& r = t.rows[0];
    EXPECT_EQ(r[0].toInt(), 1);
    EXPECT_EQ(r[2].toString(), QStringLiteral("乗●"));
    EXPECT_EQ(r[10].toString(), QStringLiteral("●"));
    EXPECT_EQ(r[18].toString(), QStringLiteral("06/05 10:30"));
    EXPECT_EQ(r[19].toString(), QStringLiteral("06/01"));
    // The name was stored with full-width letters and is shown with half-width ones.
    EXPECT_EQ(r[20].toString(), QStringLiteral("AB店"));
    EXPECT_EQ(r[25].toString(), QStringLiteral("A-77"));
    EXPECT_EQ(r[28].toInt(), 0); // no vehicle record
    BoardTable t2;
    ASSERT_TRUE(Grid_Load(t2, GridLoadInput{0, 0, 2}, jobs::boardSettings()).loaded);
    EXPECT_EQ(t2.rows[0][18].toString(), QString());
    // The grid column 18 shows the reception date with date mode 2, column 20 the second text column.
    EXPECT_EQ(jobs::Row_CellValue(t2, jobs::Row_MakeBookmark(0), 18, 2).toString(), QStringLiteral("06/01"));
    EXPECT_EQ(jobs::Row_CellValue(t2, jobs::Row_MakeBookmark(0), 20, 0x10).toString(), QStringLiteral("ｻﾄｳ"));
}

TEST_F(GridLoad, A251stJobKeepsThePreviousRowsAndCount)
{
    addSortJobs();
    BoardTable t;
    ASSERT_TRUE(Grid_Load(t, GridLoadInput{}, jobs::boardSettings()).loaded);
    const QStringList before = registrations(t);
    {
        // The inner block closes this separate connection before the board is loaded again.
        auto db = dao::Database::open(dbFile(dbname::Index));
        dao::Transaction tr = db->beginTrans();
        // Three jobs are already stored, so 248 more make 251. The serial is padded to four
        // places, from 1 to 248, which keeps each ID distinct.
        for (int n = 0; n < 248; ++n)
            db->execute(QStringLiteral("INSERT INTO Fインデックス (車両ID, レコード, 入庫回数, 進捗状況1) "
                                       "VALUES (?, ?, 1, 1)"),
                        {QStringLiteral("%1横浜　　300に").arg(n + 1, 4), n + 10});
        tr.commit();
    }
    const auto out = Grid_Load(t, GridLoadInput{}, jobs::boardSettings());
    EXPECT_FALSE(out.loaded);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("インデックス データベース"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[Fインデックス]が開けません｡") +
                                        QStringLiteral("\r\n") + QStringLiteral("作業を中断します｡"));
    // The refused load must leave the caller's table as it was: still three rows, in the order
    // captured before the insert.
    EXPECT_EQ(t.rowCount, 3);
    EXPECT_EQ(registrations(t), before);
    EXPECT_TRUE(runState().WorkAbort);
}

TEST_F(GridLoad, EmptyStepWordCountsAsZero)
{
    // The INSERT names neither progress word, so the row has no stored steps. It must still load,
    // with an empty mark cell.
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("INSERT INTO %T (車両ID, レコード) VALUES (?, 1)"), {RegNo_Convert(CarA, 1)});
    BoardTable t;
    ASSERT_TRUE(Grid_Load(t, GridLoadInput{}, jobs::boardSettings()).loaded);
    EXPECT_EQ(t.rowCount, 1);
    EXPECT_EQ(t.rows[0][2].toString(), QString());
}

TEST_F(GridLoad, MissingIndexDatabaseAsksOnlyAtTheFirstLoad)
{
    QFile::remove(dbFile(dbname::Index));
    BoardTable t;
    // No declines to end the program, so the load goes on to report the file that cannot be
    // opened: two messages in all.
    prompter.answer(AnsNo);
    auto out = Grid_Load(t, GridLoadInput{}, jobs::boardSettings());
    EXPECT_FALSE(out.loaded);
    EXPECT_FALSE(out.endProgram);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("データベース『インデックス.MDB』を開けません！"));
    EXPECT_TRUE(
        prompter.asked[0].text.endsWith(QStringLiteral("今すぐルメスタシステムの起動を中止しますか？")));
    EXPECT_EQ(prompter.asked[1].text.section(QStringLiteral("\r\n"), 0, 0),
              QStringLiteral("ﾌｧｲﾙ[インデックス.mdb]が開けません｡"));
    // Emptying the record lets the next count cover the second load alone, where the question
    // about ending the program is not repeated.
    prompter.asked.clear();
    out = Grid_Load(t, GridLoadInput{}, jobs::boardSettings());
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("インデックス データベース"));
    EXPECT_FALSE(QFile::exists(dbFile(dbname::Index))); // opening never creates it
}

TEST_F(GridLoad, YesAtTheFirstMissingDatabaseEndsTheProgram)
{
    QFile::remove(dbFile(dbname::Index));
    BoardTable t;
    prompter.answer(AnsYes);
    EXPECT_TRUE(Grid_Load(t, GridLoadInput{}, jobs::boardSettings()).endProgram);
    // Yes stops at the question; the notice that follows a No does not appear.
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(GridLoad, ConfirmedStickersAreClearedInTheDatabase)
{
    addJob(job(CarA, 0x1 | 0x5000000, 0x2800000 | 0x8000000), 1);
    BoardTable t;
    auto out = Grid_Load(t, GridLoadInput{}, jobs::boardSettings());
    EXPECT_TRUE(out.stickerUnconfirmed);
    // The request lasts for one load: Grid_Load clears the bit, then resets this flag itself.
    jobs::boardShared().StickerConfirmNow = true;
    out = Grid_Load(t, GridLoadInput{}, jobs::boardSettings());
    EXPECT_FALSE(out.stickerUnconfirmed);
    EXPECT_FALSE(jobs::boardShared().StickerConfirmNow);
    // Reading the word back from the database proves the change was stored and not just shown.
    // 0xA800000 loses 0x8000000 and becomes 0x2800000.
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT 進捗状況2 FROM %T"))
                  .toLongLong(),
              0x2800000);
}

// Guards against a lost update. If the load wrote back the whole word it had read earlier, the 0x4
// committed meanwhile by the other station would vanish. Clearing the single bit in the stored
// value gives 0x2800004.
TEST_F(GridLoad, AConfirmedStickerClearsOnlyItsBitOfTheWordAsStored)
{
    addJob(job(CarA, 0x1 | 0x5000000, 0x2800000 | 0x8000000), 1);
    jobs::boardShared().StickerConfirmNow = true;
    // The workspace waits for the other station's lock as long as a workstation would.
    AllDB_Close();
    // addJob has already used the database, so the old workspace is dropped before the 10 second
    // wait is set and the board loads.
    storeState().workspace.reset();
    dao::Workspace::setBusyTimeoutMs(10000);
    // While the board loads, another workstation is committing a step of the same job.
    test::LateCommit other(dbFile(dbname::Index),
                           QStringLiteral("UPDATE Fインデックス SET 進捗状況2 = 進捗状況2 | 4"));
    BoardTable t;
    Grid_Load(t, GridLoadInput{}, jobs::boardSettings());
    // The join must come before the checks, so that the other station's write has finished when
    // the word is read.
    other.join();
    EXPECT_TRUE(other.committed());
    EXPECT_EQ(cell(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("SELECT 進捗状況2 FROM %T"))
                  .toLongLong(),
              0x2800000 | 0x4);
}

TEST(BoardBookmarks, NullBookmarkCountsFromEitherEnd)
{
    // With no bookmark the direction picks the end: -1 starts from the last of five rows, index 4,
    // and 1 from index 0.
    EXPECT_EQ(jobs::Row_IndexFromBookmark(QVariant(), -1, 5), 4);
    EXPECT_EQ(jobs::Row_IndexFromBookmark(QVariant(), 1, 5), 0);
    // The text "4" is refused although 4 would be a valid index among five rows. An empty table
    // has no row to start from, so a null bookmark gives kNoRow there too.
    EXPECT_EQ(jobs::Row_IndexFromBookmark(QStringLiteral("4"), 1, 5), jobs::kNoRow);
    EXPECT_EQ(jobs::Row_IndexFromBookmark(QVariant(), 1, 0), jobs::kNoRow);
}

} // namespace
} // namespace lm::test
