/*
 * Runs Reserve_CheckIn and Reserve_Cancel on real database files and checks the two tables they
 * must keep in step: the reservation row with its 入庫 mark, and the job row with its visit count. A
 * test books vehicles, changes or locks the stored rows where the case needs it, runs the step and
 * reads both tables back. The tests that call the step in this process use AllDB_Close first, so
 * the check reads what was stored. The last test runs check-ins in a worker process and kills it
 * to see that the pair is never split.
 */
#include "reservations/reservation_fixture.h"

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
    // The row is looked up by the converted plate, RegNo_Convert(carId, 1), not by the text car()
    // gives. A NULL mark also reads as 0.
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
    // Fills 受付日 from index 1, one date a year from 2021-01-01. With gapFirst index 1 stays empty:
    // four dates then fill only 2, 3 and 4.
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
    // The expected visit is one more than the dates filled without a gap from the first: three
    // give 4, five give 6. An empty first date gives 1 although later ones are filled, as does a
    // vehicle with no customer record.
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
    // This vehicle has no customer record, so a newly written job would get visit 1. Reading 3
    // afterwards shows that the row already on the board was kept.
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
        // The lock lives only in this block, so it is released before the tables are read below.
        WriteLock other(dbFile(dbname::Kakushu));
        EXPECT_THROW(Reserve_CheckIn(car(1)), std::exception);
    }
    AllDB_Close();
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(1)), 0);
    EXPECT_EQ(arrived(car(1)), 0);
}

// The booking as a list showed it, changed on another connection before the clerk's click.
TEST_F(CheckIn, CancelAndCheckInMeetTheBookingAsStoredNow)
{
    const QString kaku = dbname::Kakushu, table = QStringLiteral("F予約");
    book(car(1), CheckInDay, QTime(9, 0));
    book(car(2), CheckInDay, QTime(9, 0));
    // Takes the booking as a list would have read it. The check is EXPECT because a lambda that
    // returns a value cannot use ASSERT.
    const auto shownOf = [&](const QString& id) {
        YoyakuRec r;
        r.車両ID = id;
        int msg = 0;
        EXPECT_EQ(Yoyaku_Access(ModeRead, r, msg), DbOk);
        AllDB_Close();
        return r;
    };
    const YoyakuRec one = shownOf(car(1)), two = shownOf(car(2));
    struct Case {
        const char* name;
        QString meanwhile;
        BookingStep step;
        QString text;
    } cases[] = {
        {"moved to another time",
         QStringLiteral("UPDATE %T SET 入庫予定時刻 = '1899-12-30 14:00:00' WHERE 車両ID = ?"),
         BookingStep::Changed,
         QStringLiteral("予約【品川　　 500 さ    "
                        "1】は他の端末で変更されています｡\r\n表示し直した内容を確認して下さい｡")},
        {"checked in", QStringLiteral("UPDATE %T SET 入庫 = 1 WHERE 車両ID = ?"), BookingStep::Arrived,
         QStringLiteral("車両登録番号[") + car(1) + QStringLiteral("]は既に入庫済みです。")},
        {"cancelled", QStringLiteral("DELETE FROM %T WHERE 車両ID = ?"), BookingStep::Gone,
         QStringLiteral("予約【品川　　 500 さ    1】は他の端末で削除されています｡")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same 9:00 booking, so the one snapshot taken above fits all
        // three and only the statement run in between differs from it.
        exec(kaku, table, QStringLiteral("DELETE FROM %T WHERE 車両ID = ?"), {RegNo_Convert(car(1), 1)});
        book(car(1), CheckInDay, QTime(9, 0));
        exec(kaku, table, c.meanwhile, {RegNo_Convert(car(1), 1)});
        // Comparing the whole file catches a write to any row, not just to this vehicle's.
        const QByteArray before = readFile(dbFile(kaku));
        EXPECT_EQ(Reserve_Cancel(car(1), one), c.step);
        AllDB_Close();
        EXPECT_EQ(readFile(dbFile(kaku)), before) << "nothing deleted";
        EXPECT_EQ(BookingStep_Text(c.step, car(1)), c.text);
    }
    // As shown: cancelled, and the other vehicle's booking stays.
    EXPECT_EQ(Reserve_Cancel(car(2), two), BookingStep::Done);
    AllDB_Close();
    EXPECT_EQ(rowsOf(kaku, table, car(2)), 0);
    // A check-in of a booking checked in or cancelled meanwhile writes nothing and says so.
    book(car(3), CheckInDay, QTime(9, 0), 1);
    EXPECT_EQ(Reserve_CheckIn(car(3)), BookingStep::Arrived);
    // No booking was ever made for car(4), which reads the same as one cancelled meanwhile.
    EXPECT_EQ(Reserve_CheckIn(car(4)), BookingStep::Gone);
    AllDB_Close();
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(3)), 0);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(4)), 0);
}

// A workstation checking reservations in, killed at random moments: each reservation it reached is either
// on the board and marked arrived, or neither.
TEST_F(CheckIn, AKilledCheckInLeavesBothOrNeither)
{
    constexpr int kCars = 60;
    for (int n = 1; n <= kCars; ++n)
        book(car(n), CheckInDay, QTime(9, 0));
    const QString worker = QStringLiteral(LM_RESERVE_WORKER);
    // The fixed seed repeats the same waiting counts in each run; the exact moment of the kill
    // still varies with timing.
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
        // Only finished lines count, from 2 to 5 of them. The state check ends the loop if the
        // worker exits before reporting that many.
        while (seen < wanted && p.state() == QProcess::Running) {
            if (p.waitForReadyRead(30000))
                out += p.readAllStandardOutput();
            seen = int(out.count('\n'));
        }
        // The worker gets no chance to roll back or close anything itself. Waiting for its end
        // keeps two rounds from overlapping and the final reads from racing it.
        p.kill();
        p.waitForFinished(30000);
    }
    int checkedIn = 0;
    for (int n = 1; n <= kCars; ++n) {
        // Exactly one job row is required, so a reservation checked in twice by successive workers
        // would fail the comparison too.
        const bool onBoard = rowsOf(dbname::Index, QStringLiteral("Fインデックス"), car(n)) == 1;
        EXPECT_EQ(onBoard, arrived(car(n)) == 1) << "car " << n;
        checkedIn += onBoard ? 1 : 0;
    }
    // Without this the test would also pass if no check-in had ever been stored.
    EXPECT_GT(checkedIn, 0);
}

} // namespace
} // namespace lm::test
