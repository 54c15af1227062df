#pragma once
// The workshop's business calendar: HOLIDAY.ini loaded into one settings struct (weekly closing rules,
// national and company holidays, special business days, fiscal-year start, the reservation window), the
// shared weekly-rule object, the days a calendar marks in a year, and the rest-day test of a prepared
// calendar, which the mailed reservations apply to the file as it is now.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace lm::reservations
{

// One numbered entry of the file: its "mm/dd", its name (company holidays: the stored name with its
// running number) and the number n of its keys.
struct CalendarEntry {
    QString monthDay;
    QString name;
    int keyNo = 0;
};

struct HolidaySettings {
    std::array<int, 2> ClosingWeekday{1, 7}; // rule ① and ②: 0 none, 1 Sunday .. 7 Saturday
    std::array<int, 2> ClosingWeeks{0, 0};   // week bits 1..16, -1 every week
    QVector<CalendarEntry> NationalHolidays;
    QVector<CalendarEntry> CompanyHolidays;
    QVector<CalendarEntry> SpecialBusinessDays;
    QStringList NationalHolidayNames;
    QStringList CompanyHolidayNames;
    int FiscalStartMonth = 1;
    QString ReserveStartTime = QStringLiteral("09:00");
    QString ReserveEndTime = QStringLiteral("17:00");
    int ReserveInterval = 30; // minutes per slot
    int ReserveCapacity = 5;  // reservations per slot

    int NationalHolidayCount() const { return int(NationalHolidays.size()); }
    int CompanyHolidayCount() const { return int(CompanyHolidays.size()); }
    int SpecialBusinessDayCount() const { return int(SpecialBusinessDays.size()); }
    void reset() { *this = HolidaySettings{}; }
};
HolidaySettings& holidaySettings();

// DataDir/HOLIDAY.ini.
QString HolidayIni_Path();

// The whole file as it is now. A missing file or key gives the defaults. Holidays are the non-empty
// entries under keys 1..20 (national) and 1..100 (company), whatever the stored counts say; special
// business days are keys 1 to 日数; the name lists the non-empty names of keys 1..20.
HolidaySettings HolidayIni_Load();
// The same load of a given file (a command reading the file under its lock).
HolidaySettings HolidayIni_Load(const QString& file);
// Loads the whole file into holidaySettings().
void HolidayIni_Read();

// Month and day of an "mm/dd" text in a year; invalid when the text is no date of that year (02/30, or
// 02/29 in a common year).
QDate MonthDay_Date(const QString& monthDay, int year);
// A stored company-holiday or special-day text up to its last "-" (the name without its running number);
// a text without "-" whole.
QString StoredName_Base(const QString& stored);
// The running number after the last "-", 0 when there is none.
int StoredName_Number(const QString& stored);

// The weekly closing rules of the calendar: per weekday the weeks of the month on which it is a rest
// day. A weekday's n-th occurrence in a month lies in its n-th week (days 1-7 the first, 8-14 the
// second, ...).
class CalendarRule
{
public:
    static constexpr int kWeeklyRest = 16; // the day flags of a weekly closing day

    // Replaces the weeks of one weekday (1 Sunday .. 7 Saturday); -1 every week, 0 none.
    void setWeekRest(int weekday, int weeks);
    int weekRest(int weekday) const;
    // Both closing rules at once; a weekday named by both rests on the weeks of either.
    void setRules(const std::array<int, 2>& weekdays, const std::array<int, 2>& weeks);
    // kWeeklyRest for a weekly closing day, else 0.
    int dayFlags(const QDate& date) const;
    bool isRestDay(const QDate& date) const { return (dayFlags(date) & 31) != 0; }

    static int weekOfMonth(const QDate& date);
    static QDate firstDayOfMonth(const QDate& date);
    static QDate lastDayOfMonth(const QDate& date);

private:
    std::array<int, 8> rests_{}; // by weekday 1..7
};

// The one shared rule object of the program (the mailed reservations test dates against it).
CalendarRule& calendarRule();
// Hands the shared rule object the two closing rules as loaded (the board does so when reservations
// arrive by mail).
void CalendarRule_SetLoaded();

// One marked day of a calendar: its date, the key of its day group and the caption shown as its tip.
struct CalendarDay {
    QDate date;
    QString key;
    QString caption;
    bool moved = false; // a national holiday moved from its Sunday to the Monday after
};

// What a calendar shows of the business calendar in one year: the special business days (HW), the
// national holidays with the moved ones and 4 May (NH), the company holidays (CH) and the weekly rests.
struct CalendarMarks {
    QVector<CalendarDay> special, national, company;
    CalendarRule weekly;
    int firstYear = 0, lastYear = -1; // the calendar years marked
};

// The marks of the year: stored month/days in that year (those that are no date of it are left out),
// a national holiday on a Sunday moved to the Monday, 成人の日 and 体育の日 on the second Monday of January
// and October (a month before the fiscal-year start moves to the next year), whose computed month/day
// replaces the stored one in `s` (memory only), and "特別連休" on 4 May when any national holiday is
// stored.
CalendarMarks Calendar_Days(HolidaySettings& s, int year);

// The marks of every calendar year from `firstYear` to `lastYear`, for a calendar that shows months of
// several years: each year's stored month/days, Sunday shifts and 4 May, and 成人の日 and 体育の日 on the
// second Monday of January and October of that year. The stored month/days in memory are not changed.
CalendarMarks Calendar_DaysOfYears(const HolidaySettings& s, int firstYear, int lastYear);

// Rest day of a prepared calendar: a national or company holiday is one, a special business day is not,
// otherwise the weekly rules decide. A day both holiday and special business day is a rest day. Days of
// the years marked compare by date, days of other years by month and day.
bool Calendar_IsRestDay(const CalendarMarks& marks, const QDate& date);

// Rest day of the mailed reservations: the calendar's own rule (Calendar_IsRestDay) over the marks of
// the date's year, from HOLIDAY.ini as it is now: moved holidays, 成人の日 and 体育の日 on their Mondays
// and 4 May are rest days, a special business day is none.
bool Holiday_Check(const QDate& date);

} // namespace lm::reservations
