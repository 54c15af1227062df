/*
 * Checks that a check-in changes two databases together: a job row in Fインデックス, carrying the
 * vehicle's visit count, and the arrival mark 入庫 on its row in F予約. The tests book vehicles, check
 * them in or cancel them, and then read the tables directly through the helpers. Two tests break
 * the work halfway, one by holding a lock on the reservations and one by killing a worker process,
 * and expect both changes or neither.
 */
#include "reservation_fixture.h"

#include "reservations/reserve_checkin.h"
#include "store/index_table.h"
#include "store/kokyaku_table.h"

#include <QProcess>
#include <QRandomGenerator>

namespace lm::test
{
namespace
{

using namespace reservations;

const QDate CheckInDay(2024, 6, 3);

class CheckIn : public ReservationTest
{
protected:
    int arrived(const QString& carId)
    {
        return cell(dbname::Kakushu, QStringLiteral("F予約"),
                    QStringLiteral("SELECT 入庫 FROM %T WHERE 車両ID = ?"), {RegNo_Convert(carId, 1)})
            .toInt();
    }
    QVariant visit(const QString& carId)
    {
        return cell(dbname::Index, QStringLiteral("Fインデックス"),
                    QStringLiteral("SELECT 入庫回数 FROM %T WHERE 車両ID = ?"), {RegNo_Convert(carId, 1)});
    }
    // Fills the first filledDates of the slots 受付日[1] to 受付日[5] with 1 January of 2021 to 2025.
    // gapFirst leaves slot 1 empty, so (4, true) fills slots 2, 3 and 4 only.
    void customer(const QString& carId, int filledDates, bool gapFirst = false)
    {
        KokyakuRec c;
        c.車両ID = carId;
        for (int i = 1; i <= 5; ++i)
            if (i <= filledDates && !(gapFirst && i == 1))
                c.受付日[size_t(i)] = QDateTime(QDate(2020 + i, 1, 1), QTime(0, 0));
        int msg = 0;
        ASSERT_EQ(Kokyaku_Access(ModeWrite, c, msg), DbOk);
        AllDB_Close();
    }
};

TEST_F(CheckIn, AJobRowWithTheVisitCountAndTheArrivalMark)
{
    // The visit count is one more than the dates filled without a gap from slot 1: three give 4, a
    // full five give 6. With slot 1 empty the later three do not count, and the result is 1, as
    // for a vehicle with no customer record.
    const struct {
        int dates;
        bool gapFirst;
        bool hasCustomer;
        int visit;
    } cases[] = {{3, false, true, 4}, {5, false, true, 6}, {4, true, true, 1}, {0, false, false, 1}};
    int n = 0;
    for (const auto& c : cases) {
        const QString id = car(++n);
        SCOPED_TRACE(n);
        book(id, CheckInDay, QTime(9, 0));
        if (c.hasCustomer)
            customer(id, c.dates, c.gapFirst);
        Reserve_CheckIn(id);
        AllDB_Close();
        EXPECT_EQ(visit(id).toInt(), c.visit);
        EXPECT_EQ(arrived(id), 1);
    }
}

TEST_F(CheckIn, AVehicleOnTheBoardKeepsItsJob)
{
    // No customer record exists here, so a job written anew would carry visit count 1; the 3 read
    // afterwards shows that the row on the board was left alone.
    putOnBoard(car(1), 3, 7);
    book(car(1), CheckInDay, QTime(9, 0));
    Reserve_CheckIn(car(1));
    AllDB_Close();
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(1)), 1);
    EXPECT_EQ(visit(car(1)).toInt(), 3);
    EXPECT_EQ(arrived(car(1)), 1);
}

TEST_F(CheckIn, AFailureKeepsNeitherTheJobNorTheMark)
{
    book(car(1), CheckInDay, QTime(9, 0));
    // Another workstation holds the reservations: the job row written first goes back with the failure.
    {
        WriteLock other(dbFile(dbname::Kakushu));
        EXPECT_THROW(Reserve_CheckIn(car(1)), std::exception);
    }
    AllDB_Close();
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(1)), 0);
    EXPECT_EQ(arrived(car(1)), 0);
}

TEST_F(CheckIn, CancelByKey)
{
    book(car(1), CheckInDay, QTime(9, 0));
    book(car(2), CheckInDay, QTime(9, 0));
    EXPECT_TRUE(Reserve_Cancel(car(1)));
    EXPECT_FALSE(Reserve_Cancel(car(1)));
    AllDB_Close();
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F予約"), car(1)), 0);
    EXPECT_EQ(rowsOf(dbname::Kakushu, QStringLiteral("F予約"), car(2)), 1);
}

// A workstation checking reservations in, killed at random moments: each reservation it reached is either
// on the board and marked arrived, or neither.
TEST_F(CheckIn, AKilledCheckInLeavesBothOrNeither)
{
    constexpr int kCars = 60;
    for (int n = 1; n <= kCars; ++n)
        book(car(n), CheckInDay, QTime(9, 0));
    const QString worker = QStringLiteral(LM_RESERVE_WORKER);
    QRandomGenerator random(58);
    for (int round = 0; round < 6; ++round) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(worker, {QStringLiteral("checkin"), dbDir, QStringLiteral("PC%1").arg(round + 2),
                         QString::number(kCars)});
        ASSERT_TRUE(p.waitForStarted());
        // Wait for a few check-ins to be reported, then kill it in the middle of the next ones.
        const int wanted = 2 + int(random.bounded(4));
        int seen = 0;
        QByteArray out;
        // A worker that ends by itself also ends the wait, so the loop does not depend on the
        // wanted number of reports arriving.
        while (seen < wanted && p.state() == QProcess::Running) {
            if (p.waitForReadyRead(30000))
                out += p.readAllStandardOutput();
            seen = int(out.count('\n'));
        }
        p.kill();
        p.waitForFinished(30000);
    }
    int checkedIn = 0;
    for (int n = 1; n <= kCars; ++n) {
        // Exactly one job row counts as on the board, so a vehicle given a second row by a later
        // round reads as false and fails against its arrival mark.
        const bool onBoard = rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(n)) == 1;
        EXPECT_EQ(onBoard, arrived(car(n)) == 1) << "car " << n;
        checkedIn += onBoard ? 1 : 0;
    }
    // Neither change is a valid outcome for a single car, so a worker that did nothing at all
    // would pass the loop above.
    EXPECT_GT(checkedIn, 0);
}

} // namespace
} // namespace lm::test
