/*
 * Checks how HOLIDAY.ini becomes a calendar that tells open days from rest days. The file is first
 * loaded into holidaySettings(); CalendarRule then applies the closing weekdays to a date, while
 * Calendar_Days turns the stored month and day entries into dated marks for a year.
 * Calendar_IsRestDay answers from such prepared marks, and Holiday_Check answers from the file as
 * it stands at the call. The last test asks both about the same dates and expects the same
 * answers.
 */
#include "reservations/reservation_fixture.h"

#include "reservations/business_calendar.h"

namespace lm::test
{
namespace
{

using namespace reservations;

class CalendarFile : public CalendarTest
{
};

TEST_F(CalendarFile, DefaultsWithoutTheFile)
{
    HolidayIni_Read();
    const HolidaySettings& s = holidaySettings();
    // Weekdays count from 1 for Sunday to 7 for Saturday. Both rules have week mask 0, which
    // selects no week, so Sunday 2 June 2024 gets no flag below although weekday 1 is set.
    EXPECT_EQ(s.ClosingWeekday, (std::array<int, 2>{1, 7}));
    EXPECT_EQ(s.ClosingWeeks, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(s.FiscalStartMonth, 1);
    EXPECT_EQ(s.ReserveStartTime, QStringLiteral("09:00"));
    EXPECT_EQ(s.ReserveEndTime, QStringLiteral("17:00"));
    EXPECT_EQ(s.ReserveInterval, 30);
    EXPECT_EQ(s.ReserveCapacity, 5);
    EXPECT_EQ(s.NationalHolidayCount(), 0);
    // The default rules mark no day.
    CalendarRule rule;
    rule.setRules(s.ClosingWeekday, s.ClosingWeeks);
    EXPECT_EQ(rule.dayFlags(QDate(2024, 6, 2)), 0);
}

TEST_F(CalendarFile, HolidaysByTheirKeysWhateverTheCount)
{
    // The stored count of 3 does not drive the reading. Key 2 is blank and is skipped, key 21 is
    // not taken although it has both a date and a name, and keys 1 and 3 remain. An entry keeps
    // its keyNo, so list index 1 holds key 3.
    holiday({QStringLiteral("[国民の祝日]"), QStringLiteral("祝日数=3"), QStringLiteral("月日1=01/01"),
             QStringLiteral("祝日名1=元日"), QStringLiteral("月日2="), QStringLiteral("祝日名2="),
             QStringLiteral("月日3=02/11"), QStringLiteral("祝日名3=建国記念の日"),
             QStringLiteral("月日21=03/20"), QStringLiteral("祝日名21=春分の日"),
             QStringLiteral("[会社の休日]"), QStringLiteral("休日数=1"), QStringLiteral("月日101=08/13"),
             QStringLiteral("休日名101=夏季休暇-1"), QStringLiteral("[国民の祝日名]"),
             QStringLiteral("祝日名数=2"), QStringLiteral("祝日名1=元日"),
             QStringLiteral("祝日名2=成人の日")});
    const HolidaySettings& s = holidaySettings();
    ASSERT_EQ(s.NationalHolidayCount(), 2);
    EXPECT_EQ(s.NationalHolidays[0].keyNo, 1);
    EXPECT_EQ(s.NationalHolidays[1].keyNo, 3);
    EXPECT_EQ(s.NationalHolidays[1].name, QStringLiteral("建国記念の日"));
    EXPECT_EQ(s.CompanyHolidayCount(), 0) << "key 101 lies past the company range";
    EXPECT_EQ(s.NationalHolidayNames, (QStringList{QStringLiteral("元日"), QStringLiteral("成人の日")}));
}

TEST_F(CalendarFile, WeeksAndSchedule)
{
    // A week mask of -1 has all bits set and closes the weekday in every week, the fifth included,
    // as 30 June shows. Mask 5 is 1 + 4: the second Saturday (bit 2) and the fifth (bit 16) are
    // not in it and stay open. The end time has no key here and keeps its default.
    holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=1"), QStringLiteral("週=-1"),
             QStringLiteral("[定休日②]"), QStringLiteral("曜日=7"), QStringLiteral("週=5"),
             QStringLiteral("[予約スケジュール]"), QStringLiteral("開始時刻=08:30"),
             QStringLiteral("時間間隔=45")});
    const HolidaySettings& s = holidaySettings();
    EXPECT_EQ(s.ClosingWeeks, (std::array<int, 2>{-1, 5}));
    EXPECT_EQ(s.ReserveStartTime, QStringLiteral("08:30"));
    EXPECT_EQ(s.ReserveEndTime, QStringLiteral("17:00"));
    EXPECT_EQ(s.ReserveInterval, 45);
    CalendarRule rule;
    rule.setRules(s.ClosingWeekday, s.ClosingWeeks);
    // June 2024: Saturdays 1, 8, 15, 22, 29; week bits 1 and 4 are the first and third weeks.
    const struct {
        QDate day;
        bool rest;
    } cases[] = {{QDate(2024, 6, 2), true},  {QDate(2024, 6, 30), true}, {QDate(2024, 6, 1), true},
                 {QDate(2024, 6, 8), false}, {QDate(2024, 6, 15), true}, {QDate(2024, 6, 29), false},
                 {QDate(2024, 6, 3), false}};
    for (const auto& c : cases)
        EXPECT_EQ(rule.isRestDay(c.day), c.rest) << c.day.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(rule.dayFlags(QDate(2024, 6, 2)), CalendarRule::kWeeklyRest);
}

class CalendarDays : public CalendarTest
{
protected:
    static QStringList dates(const QVector<CalendarDay>& days)
    {
        QStringList out;
        for (const CalendarDay& d : days)
            out << d.date.toString(QStringLiteral("yyyy-MM-dd")) + u' ' + d.caption;
        return out;
    }
};

TEST_F(CalendarDays, MovedAndMovingHolidays)
{
    holiday({QStringLiteral("[国民の祝日]"), QStringLiteral("月日1=11/03"),
             QStringLiteral("祝日名1=文化の日"), QStringLiteral("月日2=01/10"),
             QStringLiteral("祝日名2=成人の日"), QStringLiteral("月日3=10/10"),
             QStringLiteral("祝日名3=体育の日"), QStringLiteral("月日4=02/29"),
             QStringLiteral("祝日名4=閏日"), QStringLiteral("[年度開始]"), QStringLiteral("開始月=4")});
    // Taken by non-const reference because Calendar_Days also changes the settings it is given:
    // the stored 01/10 of 成人の日 reads 01/13 after the call.
    HolidaySettings& s = holidaySettings();
    CalendarMarks m = Calendar_Days(s, 2024);
    // 3 November 2024 is a Sunday: marked on the Monday; 成人の日 falls in the next January (before April);
    // 体育の日 on the second Monday of October 2024; 4 May joins them.
    EXPECT_EQ(dates(m.national),
              (QStringList{QStringLiteral("2024-11-04 文化の日"), QStringLiteral("2025-01-13 成人の日"),
                           QStringLiteral("2024-10-14 体育の日"), QStringLiteral("2024-02-29 閏日"),
                           QStringLiteral("2024-05-04 特別連休")}));
    EXPECT_EQ(s.NationalHolidays[1].monthDay, QStringLiteral("01/13"));
    // 29 February is no date of 2023: left out that year.
    m = Calendar_Days(s, 2023);
    EXPECT_FALSE(dates(m.national).join(u',').contains(QStringLiteral("閏日")));
    // 8 January 2029 is a Monday: it is 成人の日 (fiscal year from January).
    s.FiscalStartMonth = 1;
    m = Calendar_Days(s, 2029);
    EXPECT_EQ(m.national[1].date, QDate(2029, 1, 8));
}

TEST_F(CalendarDays, BridgeDayOnlyWithANationalHoliday)
{
    // Without a national holiday the extra mark on 4 May is not added, so the national list stays
    // empty. Only the last "-1" of A-B-1 is the running number: the caption drops it and the key
    // keeps it.
    holiday({QStringLiteral("[会社の休日]"), QStringLiteral("月日1=08/13"), QStringLiteral("休日名1=A-B-1")});
    CalendarMarks m = Calendar_Days(holidaySettings(), 2024);
    EXPECT_TRUE(m.national.isEmpty());
    ASSERT_EQ(m.company.size(), 1);
    // A name that holds "-" itself keeps it in the caption.
    EXPECT_EQ(m.company[0].caption, QStringLiteral("A-B"));
    EXPECT_EQ(m.company[0].key, QStringLiteral("A-B-1"));
}

TEST_F(CalendarDays, RestDayOfAPreparedCalendar)
{
    // Three rules meet here, the strongest first: a holiday rests even when it is listed as a
    // special business day, a special business day opens a weekly closing day, and otherwise the
    // weekday rule decides.
    holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=1"), QStringLiteral("週=-1"),
             QStringLiteral("[国民の祝日]"), QStringLiteral("月日1=06/05"), QStringLiteral("祝日名1=記念日"),
             QStringLiteral("[臨時営業日]"), QStringLiteral("日数=2"), QStringLiteral("月日1=06/05"),
             QStringLiteral("営業日1=臨時-1"), QStringLiteral("月日2=06/09"),
             QStringLiteral("営業日2=臨時-2")});
    const CalendarMarks m = Calendar_Days(holidaySettings(), 2024);
    EXPECT_TRUE(Calendar_IsRestDay(m, QDate(2024, 6, 5))) << "a holiday that is also a business day rests";
    EXPECT_FALSE(Calendar_IsRestDay(m, QDate(2024, 6, 9))) << "a Sunday opened as a special business day";
    EXPECT_TRUE(Calendar_IsRestDay(m, QDate(2024, 6, 16)));
    EXPECT_FALSE(Calendar_IsRestDay(m, QDate(2024, 6, 6)));
    EXPECT_EQ(m.special[1].caption, QStringLiteral("臨時"));
}

// The shipped calendar's rules (Sundays and the 2nd and 4th Saturdays closed, the year from April), its
// moving holidays as stored, and a Sunday opened for business.
QStringList shippedCalendarOf2025()
{
    // Week mask 10 is 2 + 8, the second and fourth weeks. The blank 月日1 among the company holidays
    // is an unused key, so the first entry there has key 2.
    return {QStringLiteral("[定休日①]"),    QStringLiteral("曜日=1"),
            QStringLiteral("週=-1"),        QStringLiteral("[定休日②]"),
            QStringLiteral("曜日=7"),       QStringLiteral("週=10"),
            QStringLiteral("[国民の祝日]"), QStringLiteral("祝日数=4"),
            QStringLiteral("月日1=01/08"),  QStringLiteral("祝日名1=成人の日"),
            QStringLiteral("月日2=02/23"),  QStringLiteral("祝日名2=天皇誕生日"),
            QStringLiteral("月日3=10/08"),  QStringLiteral("祝日名3=体育の日"),
            QStringLiteral("月日4=11/23"),  QStringLiteral("祝日名4=勤労感謝の日"),
            QStringLiteral("[会社の休日]"), QStringLiteral("月日1="),
            QStringLiteral("月日2=01/02"),  QStringLiteral("休日名2=年末年始休暇-1"),
            QStringLiteral("[臨時営業日]"), QStringLiteral("日数=1"),
            QStringLiteral("月日1=03/02"),  QStringLiteral("営業日1=臨時-1"),
            QStringLiteral("[年度開始]"),   QStringLiteral("開始月=4")};
}

TEST_F(CalendarDays, MailedRestDaysAreTheCalendarsOwn)
{
    holiday(shippedCalendarOf2025());
    // With the year starting in April, 成人の日 of January 2025 belongs to the year 2024. The calendar
    // asked for 2025 alone must still mark 13 January, so it also has to take in that part of the
    // year before.
    const CalendarMarks shown = Calendar_DaysOfYears(holidaySettings(), 2025, 2025);
    struct Case {
        QDate date;
        bool rest;
        const char* why;
    } cases[] = {
        {QDate(2025, 1, 8), false, "成人の日's stored day is an open Wednesday"},
        {QDate(2025, 1, 13), true, "成人の日 on the second Monday"},
        {QDate(2025, 10, 8), false, "体育の日's stored day"},
        {QDate(2025, 10, 13), true, "体育の日 on the second Monday"},
        {QDate(2025, 2, 23), true, "a Sunday"},
        {QDate(2025, 2, 24), true, "天皇誕生日 moved from its Sunday"},
        {QDate(2025, 11, 24), true, "勤労感謝の日 moved from its Sunday"},
        {QDate(2025, 3, 2), false, "a Sunday opened as a special business day"},
        {QDate(2025, 5, 4), true, "特別連休"},
        {QDate(2025, 1, 2), true, "a company holiday"},
        {QDate(2025, 6, 14), true, "the second Saturday"},
        {QDate(2025, 6, 21), false, "the third Saturday"},
        {QDate(2025, 6, 18), false, "a Wednesday"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Holiday_Check(c.date), c.rest) << c.why;
        EXPECT_EQ(Calendar_IsRestDay(shown, c.date), c.rest) << "the screens' calendar: " << c.why;
    }
    // The file as it is now: a company holiday another workstation stored after this one loaded it.
    const HolidaySettings loaded = holidaySettings();
    QStringList later = shippedCalendarOf2025();
    // Inserted just before the next section, so the line becomes the last one of the company
    // holidays. 18 June 2025 is the Wednesday that was open in the table above.
    later.insert(later.indexOf(QStringLiteral("[臨時営業日]")), QStringLiteral("月日3=06/18"));
    holiday(later);
    // holiday() has also loaded the new file. Putting the earlier copy back makes memory older
    // than the file, the only state in which the check below can tell which of the two was read.
    holidaySettings() = loaded;
    EXPECT_TRUE(Holiday_Check(QDate(2025, 6, 18))) << "read from the file, not the settings in memory";
}

} // namespace
} // namespace lm::test
