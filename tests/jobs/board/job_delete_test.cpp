#include "board_fixture.h"

#include "jobs/board/job_delete.h"
#include "store/kensa_access.h"
#include "store/kokyaku_table.h"
#include "store/sharyo_table.h"
#include "store/yoyaku_table.h"

#include <QDir>

namespace lm::test
{
namespace
{

using jobs::Delete_Job;

class JobDelete : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        jobs::deleteStepProbe() = nullptr;
        // A job on the board with its customer, vehicle and inspection rows and a reservation.
        int msg = 0;
        IndexRec index;
        index.車両ID = CarA;
        index.入庫回数 = 1;
        index.進捗状況1 = 0x1;
        ASSERT_EQ(Index_Access(ModeWrite, index, msg), DbOk);
        KokyakuRec customer;
        customer.車両ID = CarA;
        customer.依頼者 = QStringLiteral("山田");
        ASSERT_EQ(Kokyaku_Access(ModeWrite, customer, msg), DbOk);
        SharyoRec car;
        car.車両ID = CarA;
        car.車台番号 = QStringLiteral("ABC-1");
        ASSERT_EQ(Sharyo_Access(ModeWrite, car, msg), DbOk);
        KensaRec k;
        k.車両ID = CarA;
        k.VisitSlot = 1;
        ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
        YoyakuRec r;
        r.車両ID = CarA;
        ASSERT_EQ(Yoyaku_Access(ModeWrite, r, msg), DbOk);
        AllDB_Close();
        runState().CurCarId = CarA;
    }
    void TearDown() override
    {
        jobs::deleteStepProbe() = nullptr;
        BoardTest::TearDown();
    }
    QStringList markers() const { return QDir(dbDir).entryList({QStringLiteral("*.inf")}, QDir::Files); }
    // Where the job's rows are: index rows, customer and vehicle rows of the board and of the history,
    // the reservation.
    std::vector<int> where()
    {
        return {rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA),
                rowsOf(dbname::Index, QStringLiteral("F顧客"), CarA),
                rowsOf(dbname::Index, QStringLiteral("F車両"), CarA),
                rowsOf(dbname::Kakushu, QStringLiteral("F顧客"), CarA),
                rowsOf(dbname::Kakushu, QStringLiteral("F車両"), CarA),
                rowsOf(dbname::Kakushu, QStringLiteral("F予約"), CarA)};
    }
};

TEST_F(JobDelete, MovesTheJobIntoTheHistoryAndDeletesTheReservation)
{
    ASSERT_EQ(where(), (std::vector<int>{1, 1, 1, 0, 0, 1}));
    EXPECT_TRUE(Delete_Job(true, false, jobs::boardSettings()));
    EXPECT_EQ(where(), (std::vector<int>{0, 0, 0, 1, 1, 0}));
    EXPECT_EQ(
        cell(dbname::Kakushu, QStringLiteral("F顧客"), QStringLiteral("SELECT 依頼者 FROM %T")).toString(),
        QStringLiteral("山田"));
    EXPECT_TRUE(markers().isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(JobDelete, AFaultHalfWayLeavesEveryDatabaseUnchanged)
{
    const std::vector<int> before = where();
    for (const char16_t* step : {u"F検査", u"Fインデックス", u"F車両", u"F予約"}) {
        int calls = 0;
        jobs::deleteStepProbe() = [&calls, step](const QString& table) {
            // The second report of a table is the history write, after the index rows were deleted.
            if (table == QString::fromUtf16(step) && ++calls == (table == QStringLiteral("F車両") ? 2 : 1))
                throw DbError::fromResult(DbTableError, QStringLiteral("各種データ"), table);
        };
        prompter.asked.clear();
        EXPECT_FALSE(Delete_Job(true, false, jobs::boardSettings()));
        EXPECT_EQ(where(), before) << QString::fromUtf16(step).toStdString();
        EXPECT_TRUE(markers().isEmpty());
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("進捗データ削除"));
    }
}

TEST_F(JobDelete, AnotherTerminalsMarkerRefusesAndIsLeftAlone)
{
    writeFile(dbDir + QStringLiteral("/PC02.inf"), QByteArray());
    EXPECT_FALSE(Delete_Job(true, false, jobs::boardSettings()));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("作業進捗データ削除"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("他の端末『PC02』が削除処理中です｡"));
    EXPECT_EQ(markers(), QStringList{QStringLiteral("PC02.inf")});
    EXPECT_EQ(where()[0], 1);
}

TEST_F(JobDelete, AMarkerOfATerminalGoneLongAgoIsCleared)
{
    const QString stale = dbDir + QStringLiteral("/PC02.inf");
    writeFile(stale, QByteArray());
    QFile f(stale);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-2 * 3600), QFileDevice::FileModificationTime));
    f.close();
    EXPECT_TRUE(Delete_Job(true, false, jobs::boardSettings()));
    EXPECT_TRUE(markers().isEmpty());
    EXPECT_EQ(where()[0], 0);
}

TEST_F(JobDelete, AJobWithoutItsIndexRowIsReported)
{
    runState().CurCarId = CarB;
    EXPECT_FALSE(Delete_Job(true, false, jobs::boardSettings()));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾃｰﾌﾞﾙ[Fインデックス]に指定ﾚｺｰﾄﾞがありません｡") +
                                        QStringLiteral("\r\n") + QStringLiteral("作業を中断します｡"));
    EXPECT_TRUE(markers().isEmpty());
}

TEST_F(JobDelete, AuxiliaryDeletionWritesNoHistory)
{
    EXPECT_TRUE(Delete_Job(false, true, jobs::boardSettings()));
    EXPECT_EQ(where(), (std::vector<int>{0, 0, 0, 0, 0, 1}));
}

TEST(ExpiryYears, ByRecordBookKindAndClassNumber)
{
    EXPECT_EQ(jobs::ExpiryYears(0, 0, CarA), 2);
    EXPECT_EQ(jobs::ExpiryYears(1, 0, CarA), 1);
    EXPECT_EQ(jobs::ExpiryYears(3, 0, QStringLiteral("品川　　 300 さ 1234")), 2);
    EXPECT_EQ(jobs::ExpiryYears(3, 0, QStringLiteral("品川　　 600 さ 1234")), 0);
    EXPECT_EQ(jobs::ExpiryYears(3, 0, QStringLiteral("品川　　     さ 1234")), 2);
    EXPECT_EQ(jobs::ExpiryYears(3, 2, QStringLiteral("品川　　 600 さ 1234")), 2);
}

} // namespace
} // namespace lm::test
