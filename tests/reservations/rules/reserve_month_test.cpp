// The month screen's day panels as it reads them: the pending reservations of each shown day from
// 各種データ.mdb, which is closed again, so the file is free for the other workstations; a database
// that cannot be read is told and shows nothing.
#include "reservations/reservation_fixture.h"

#include "platform/dao/lock_file.h"
#include "reservations/reserve_month.h"

#include <QFile>

namespace lm::test
{
namespace reserve_month_test
{

using namespace reservations;

class MonthPanels : public ReservationTest
{
protected:
    int countOn(const QVector<DayPanel>& panels, const QDate& day) const
    {
        for (const DayPanel& p : panels)
            if (p.date == day)
                return p.count;
        return -1;
    }
};

TEST_F(MonthPanels, ThePanelsAreReadAndTheDatabaseClosedAgain)
{
    book(car(1), QDate(2024, 6, 4), QTime(9, 0));
    book(car(2), QDate(2024, 6, 4), QTime(10, 0));
    book(car(3), QDate(2024, 6, 5), QTime(9, 0), 1);
    const std::optional<QVector<DayPanel>> panels =
        ReserveCount_Read(QDate(2024, 6, 1), 2, Calendar_DaysOfYears(holidaySettings(), 2024, 2024));
    ASSERT_TRUE(panels);
    EXPECT_EQ(countOn(*panels, QDate(2024, 6, 4)), 2);
    EXPECT_EQ(countOn(*panels, QDate(2024, 6, 5)), 0) << "an arrived vehicle is no pending reservation";
    EXPECT_EQ(storeState().KakushuDbOpen, 0);
    EXPECT_TRUE(dao::LockFile_Read(dao::LockFile_PathFor(dbFile(dbname::Kakushu))).isEmpty());
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(MonthPanels, ADatabaseThatCannotBeReadIsToldAndShowsNothing)
{
    QFile::remove(dbFile(dbname::Kakushu));
    EXPECT_FALSE(ReserveCount_Read(QDate(2024, 6, 1), 2, {}));
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.last().title, QStringLiteral("予約台数表示"));
    EXPECT_EQ(storeState().KakushuDbOpen, 0);
}

} // namespace reserve_month_test
} // namespace lm::test
