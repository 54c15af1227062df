// The steps both record-book screens open a job with, on real job databases: the screen's own reads run
// on the job as read, a vehicle without a style and a fault of a record end the opening with a message,
// the parts come with the limits the screen gives, and the index row is read again after the sheet.

#include "recordbook/book_load.h"
#include "recordbook/kirokubo_form_fixture.h"

#include "store/db_error.h"

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

// Runs BookJob_Read against job databases that addJob fills, with a callback standing for the
// screen's own reads. The job is read first, then a vehicle without a style is refused, and only
// after that does the callback run; its false result or its exception ends the opening. The
// prompter records the messages, so the tests can tell a quiet refusal from a reported fault. The
// mileage test at the end needs no database and fills a BookJob by hand.
class BookJobTest : public KirokuboFormTest
{
protected:
    bool read(BookJob& job, const std::function<bool()>& reads)
    {
        // The result is kept until the databases are closed, so a refused opening closes them too.
        // Exceptions from the callback come back as false, which lets the close be reached.
        const bool opened =
            BookJob_Read(job, test::CarA, 0, 0, QDate(2024, 6, 1), BookSettings_FromLoaded(), reads);
        AllDB_Close();
        return opened;
    }
};

TEST_F(BookJobTest, TheScreensReadsRunOnTheJobAsReadWithItsOwnLimits)
{
    addJob(0, 0x1 | 0x20000 | 0x40000, 7);
    BookJob job;
    bool ran = false;
    ASSERT_TRUE(read(job, [&] {
        ran = true;
        EXPECT_EQ(job.ctx.sharyo.車台番号, QStringLiteral("GK3-1234567")) << "the job is read first";
        // A limit of 5 overflows with the seven parts added above, while 0 sets no limit, as the
        // second job shows.
        BookParts_Read(job, test::CarA, {5, 0, 0, 0, 0});
        BookNames_Read(job, 1);
        return true;
    }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(job.ctx.today, QDate(2024, 6, 1));
    EXPECT_EQ(job.limits, (std::array<int, 5>{5, 0, 0, 0, 0}));
    EXPECT_TRUE(job.parts.overflow) << "seven parts in a column of five";
    EXPECT_EQ(job.parts.row(0).name, QStringLiteral("ﾊﾟｰﾂ1"));
    EXPECT_EQ(job.names[0].items.value(0), QStringLiteral("手書き記入"));
    EXPECT_TRUE(job.names[2].items.isEmpty()) << "one inspector list asked for";

    // The same job with room for every part, and the reads' own refusal ends the opening quietly.
    BookJob again;
    EXPECT_FALSE(read(again, [&] {
        BookParts_Read(again, test::CarA, {0, 0, 0, 0, 0});
        return false;
    }));
    EXPECT_FALSE(again.parts.overflow);
    EXPECT_EQ(again.parts.rows.size(), 7);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(BookJobTest, AVehicleWithoutAStyleIsRefusedBeforeTheScreensReads)
{
    addJob(9, 0x1);
    BookJob job;
    bool ran = false;
    // The assignment is intended: it records the call and returns true, so a false result can come
    // only from the refusal.
    EXPECT_FALSE(read(job, [&] { return ran = true; }));
    EXPECT_FALSE(ran);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿完検印字"));
}

TEST_F(BookJobTest, AFaultOfARecordEndsTheOpeningWithAMessage)
{
    addJob(0, 0x1);
    BookJob job;
    // The return type is spelled out because a lambda that only throws would deduce void, which
    // does not convert to std::function<bool()>.
    EXPECT_FALSE(read(job, []() -> bool { throw RecordBookError(QStringLiteral("読めません")); }));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("読めません"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿印字"));

    // Cleared so that the count of one below belongs to the second fault alone.
    prompter.asked.clear();
    EXPECT_FALSE(read(job, []() -> bool {
        throw DbError(DbLocked, QStringLiteral("記録簿印字"), QStringLiteral("F部品"));
    }));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿印字"));
}

TEST_F(BookJobTest, TheIndexRowIsReadAgainAfterTheSheetChangedIt)
{
    addJob(0, 0x1);
    BookJob job;
    ASSERT_TRUE(read(job, [] { return true; }));
    EXPECT_EQ(uint32_t(job.ctx.index.進捗状況1), 0x1u);
    // Changes the row behind the job's back; the job still holds 0x1 until the reread brings in
    // 0x10001.
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("UPDATE %T SET 進捗状況1 = ?"),
         {int32_t(0x1 | 0x10000)});
    EXPECT_TRUE(BookJob_Reread(job.ctx, -1));
    AllDB_Close();
    EXPECT_EQ(uint32_t(job.ctx.index.進捗状況1), 0x1u | 0x10000u);

    job.ctx.index.車両ID = QStringLiteral("品川 500 ん 9999");
    // Differs from the stored value, so a failed reread that still overwrote the field would show.
    job.ctx.index.進捗状況1 = 0x2;
    EXPECT_FALSE(BookJob_Reread(job.ctx, -1)) << "no index row for that vehicle";
    AllDB_Close();
    EXPECT_EQ(uint32_t(job.ctx.index.進捗状況1), 0x2u) << "what it held is kept";
}

TEST(BookJobMileages, ThePreviousVisitsMileagesFromTheSecondVisitOn)
{
    struct Case {
        int visit;
        int32_t prev, prevInsp;
    };
    // Visit n takes element n - 1: visit 2 reads 1000 and 1100, visit 5 reads 4000 and 4400. Visit
    // 1 gives 0 although element 0 holds 9, and visit 6 gives 0 although element 5 is filled.
    for (const Case c : {Case{1, 0, 0}, Case{2, 1000, 1100}, Case{5, 4000, 4400}, Case{6, 0, 0}}) {
        BookJob job;
        job.ctx.index.入庫回数 = decltype(job.ctx.index.入庫回数)(c.visit);
        job.ctx.sharyo.走行距離 = {9, 1000, 2000, 3000, 4000, 5000};
        job.ctx.sharyo.検査時走行距離 = {9, 1100, 2200, 3300, 4400, 5500};
        job.ctx.sharyo.燃料タンク数 = 2;
        BookJob_FillMileages(job);
        EXPECT_EQ(job.PrevMileage, c.prev) << c.visit;
        EXPECT_EQ(job.PrevInspMileage, c.prevInsp) << c.visit;
        EXPECT_EQ(job.TankCountLoaded, 2);
    }
}

} // namespace
} // namespace lm::recordbook
