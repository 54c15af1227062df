/*
 * Reads the holiday file into HolidaySettings, works out the dates it marks and answers whether a
 * day is a rest day. Data runs from HolidayIni_Load() through Calendar_Days() or
 * Calendar_DaysOfYears() into CalendarMarks, which Calendar_IsRestDay() tests. Two function-level
 * statics hold shared state: the settings, replaced by HolidayIni_Read(), and the weekly rule,
 * which follows them only when CalendarRule_SetLoaded() is called afterwards. Holiday_Check() uses
 * neither and loads the file on each call.
 */
#include "reservations/business_calendar.h"

#include "base/ini_access.h"
#include "platform/ini/ini_file.h"
#include "reservations/holiday_keys.h"
#include "settings/paths.h"

#include <QRegularExpression>

namespace lm::reservations
{

namespace k = holiday;

HolidaySettings& holidaySettings()
{
    static HolidaySettings s;
    return s;
}

QString HolidayIni_Path()
{
    return settings::paths().DataDir + u'/' + k::kFileName;
}

namespace
{

int intKey(const QString& section, const QString& key, int def, const QString& file)
{
    return ini::GetPrivateProfileInt(section, key, def, file);
}

QString textKey(const QString& section, const QString& key, const QString& def, const QString& file)
{
    return IniStr_Get(section, key, def, file);
}

// The non-empty numbered entries 1..last of a section, in key order.
QVector<CalendarEntry> numberedEntries(const QString& section, const QString& nameKey, int last,
                                       const QString& file)
{
    QVector<CalendarEntry> rows;
    for (int n = 1; n <= last; ++n) {
        // An empty month/day marks an unused slot, even when the slot has a name.
        const QString md = textKey(section, k::kMonthDay + QString::number(n), QString(), file);
        if (md.isEmpty())
            continue;
        // The key number travels with the row because gaps are skipped: with keys 1 and 3 filled,
        // the two rows carry 1 and 3.
        rows << CalendarEntry{md, textKey(section, nameKey + QString::number(n), QString(), file), n};
    }
    return rows;
}

QStringList nameList(const QString& section, const QString& nameKey, const QString& file)
{
    QStringList names;
    for (int i = 1; i <= k::kNameKeys; ++i) {
        const QString name = textKey(section, nameKey + QString::number(i), QString(), file);
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

} // namespace

HolidaySettings HolidayIni_Load()
{
    return HolidayIni_Load(HolidayIni_Path());
}

HolidaySettings HolidayIni_Load(const QString& file)
{
    // Every key of the calendar from one version of the file.
    const ini::HeldFile held(file);
    HolidaySettings s;
    // The weeks default to 0, so a missing file names two weekdays but closes on neither.
    s.ClosingWeekday[0] = intKey(k::kRule1, k::kWeekday, 1, file);
    s.ClosingWeeks[0] = intKey(k::kRule1, k::kWeeks, 0, file);
    s.ClosingWeekday[1] = intKey(k::kRule2, k::kWeekday, 7, file);
    s.ClosingWeeks[1] = intKey(k::kRule2, k::kWeeks, 0, file);
    // The counts are not trusted: entries past them, or fewer than they say, are what the file holds.
    s.NationalHolidays = numberedEntries(k::kNational, k::kNationalName, k::kNationalKeys, file);
    s.NationalHolidayNames = nameList(k::kNationalNames, k::kNationalName, file);
    s.CompanyHolidays = numberedEntries(k::kCompany, k::kCompanyName, k::kCompanyKeys, file);
    s.CompanyHolidayNames = nameList(k::kCompanyNames, k::kCompanyName, file);
    // Here the stored count does set the range, and 0 or less gives no entries. Empty entries are
    // kept in the list; Calendar_Days() drops them because their text is no date.
    const int special = intKey(k::kSpecial, k::kSpecialCount, 0, file);
    for (int n = 1; n <= special; ++n)
        s.SpecialBusinessDays << CalendarEntry{
            textKey(k::kSpecial, k::kMonthDay + QString::number(n), QString(), file),
            textKey(k::kSpecial, k::kSpecialName + QString::number(n), QString(), file), n};
    s.FiscalStartMonth = intKey(k::kFiscal, k::kFiscalStart, 1, file);
    s.ReserveStartTime = textKey(k::kSchedule, k::kStartTime, QStringLiteral("09:00"), file);
    s.ReserveEndTime = textKey(k::kSchedule, k::kEndTime, QStringLiteral("17:00"), file);
    s.ReserveInterval = intKey(k::kSchedule, k::kInterval, 30, file);
    s.ReserveCapacity = intKey(k::kSchedule, k::kCapacity, 5, file);
    return s;
}

void HolidayIni_Read()
{
    // The whole struct is replaced, which also discards month/days that Calendar_Days() rewrote in
    // memory.
    holidaySettings() = HolidayIni_Load();
}

QDate MonthDay_Date(const QString& monthDay, int year)
{
    // One or two digits and blanks around the parts are accepted, as in " 3 / 7 "; anything
    // further, such as a year, makes the match fail.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})\\s*/\\s*(\\d{1,2})\\s*$"));
    const auto m = re.match(monthDay);
    if (!m.hasMatch())
        return {};
    return QDate(year, m.captured(1).toInt(), m.captured(2).toInt());
}

QString StoredName_Base(const QString& stored)
{
    // Searching from the end keeps dashes inside the name: "A-B-12" gives "A-B".
    const qsizetype dash = stored.lastIndexOf(u'-');
    return dash < 0 ? stored : stored.left(dash);
}

int StoredName_Number(const QString& stored)
{
    const qsizetype dash = stored.lastIndexOf(u'-');
    if (dash < 0)
        return 0;
    bool ok = false;
    const int n = stored.mid(dash + 1).trimmed().toInt(&ok);
    // A suffix that is no positive number counts as none, so "A-x" and "A-0" both give 0.
    return ok && n > 0 ? n : 0;
}

// ---- weekly rules ----------------------------------------------------------------------------------

void CalendarRule::setWeekRest(int weekday, int weeks)
{
    // Weekdays outside 1 to 7 are ignored, which keeps the index inside the array; slot 0 stays
    // unused.
    if (weekday >= 1 && weekday <= 7)
        rests_[size_t(weekday)] = weeks;
}

int CalendarRule::weekRest(int weekday) const
{
    return weekday >= 1 && weekday <= 7 ? rests_[size_t(weekday)] : 0;
}

void CalendarRule::setRules(const std::array<int, 2>& weekdays, const std::array<int, 2>& weeks)
{
    // Cleared first, so weekdays that neither rule names lose any earlier rest weeks.
    rests_.fill(0);
    for (size_t i = 0; i < 2; ++i)
        if (weekdays[i] >= 1 && weekdays[i] <= 7) {
            int& r = rests_[size_t(weekdays[i])];
            // Every week (-1) wins over single weeks, otherwise the week bits are joined: the same
            // weekday with 1 and 4 gives 5, the first and third weeks.
            r = (r == -1 || weeks[i] == -1) ? -1 : (r | weeks[i]);
        }
}

int CalendarRule::weekOfMonth(const QDate& date)
{
    // Day 7 gives 6 / 7 + 1 = 1, day 8 gives 2 and day 31 gives 5, so a month has at most five
    // weeks.
    return (date.day() - 1) / 7 + 1;
}

int CalendarRule::dayFlags(const QDate& date) const
{
    if (!date.isValid())
        return 0;
    // Turns Qt's numbering into the file's: Sunday 7 becomes 1, Monday 1 becomes 2, Saturday 6
    // becomes 7.
    const int weekday = date.dayOfWeek() % 7 + 1; // Qt: Monday 1 .. Sunday 7
    const int weeks = rests_[size_t(weekday)];
    // Week n is bit n - 1: the third week gives 4, which matches a stored 5 but not a stored 2.
    const int bit = 1 << (weekOfMonth(date) - 1);
    return (weeks == -1 || (weeks & bit) != 0) ? kWeeklyRest : 0;
}

QDate CalendarRule::firstDayOfMonth(const QDate& date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate CalendarRule::lastDayOfMonth(const QDate& date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

CalendarRule& calendarRule()
{
    static CalendarRule rule;
    return rule;
}

void CalendarRule_SetLoaded()
{
    const HolidaySettings& s = holidaySettings();
    calendarRule().setRules(s.ClosingWeekday, s.ClosingWeeks);
}

// ---- the days of a year ------------------------------------------------------------------------------

namespace
{

const QString kComingOfAge = QStringLiteral("成人の日");
const QString kSportsDay = QStringLiteral("体育の日");

// The second Monday of a month: the first Monday among its 8th and the six days after.
QDate secondMonday(int year, int month)
{
    // At most six steps are needed: when the 8th is a Tuesday, the loop ends on the 14th.
    QDate d(year, month, 8);
    while (d.dayOfWeek() != Qt::Monday)
        d = d.addDays(1);
    return d;
}

} // namespace

CalendarMarks Calendar_Days(HolidaySettings& s, int year)
{
    CalendarMarks marks;
    marks.weekly.setRules(s.ClosingWeekday, s.ClosingWeeks);
    marks.firstYear = marks.lastYear = year;
    for (const CalendarEntry& e : s.SpecialBusinessDays) {
        const QDate d = MonthDay_Date(e.monthDay, year);
        if (d.isValid())
            marks.special << CalendarDay{d, e.name, StoredName_Base(e.name)};
    }
    if (!s.NationalHolidays.isEmpty()) {
        for (CalendarEntry& e : s.NationalHolidays) {
            QDate d;
            bool moved = false;
            if (e.name == kComingOfAge || e.name == kSportsDay) {
                const int month = e.name == kComingOfAge ? 1 : 10;
                // With a fiscal start of 4 and year 2024, January lies before the start and is
                // taken from 2025, while October stays in 2024.
                d = secondMonday(month < s.FiscalStartMonth ? year + 1 : year, month);
                e.monthDay = d.toString(QStringLiteral("MM/dd"));
            } else {
                d = MonthDay_Date(e.monthDay, year);
                // Only holidays with a stored date shift; the two computed above are Mondays
                // already. For example, 02/11 is a Sunday in 2024 and is marked on 12 February
                // with moved set.
                moved = d.isValid() && d.dayOfWeek() == Qt::Sunday;
                if (moved)
                    d = d.addDays(1);
            }
            if (d.isValid())
                marks.national << CalendarDay{d, e.name, e.name, moved};
        }
        const QString bridge = QStringLiteral("特別連休");
        // Added as it stands, without the Sunday shift, and only inside this branch, so an empty
        // national list gets no 4 May either.
        marks.national << CalendarDay{QDate(year, 5, 4), bridge, bridge};
    }
    for (const CalendarEntry& e : s.CompanyHolidays) {
        const QDate d = MonthDay_Date(e.monthDay, year);
        if (d.isValid())
            marks.company << CalendarDay{d, e.name, StoredName_Base(e.name)};
    }
    return marks;
}

CalendarMarks Calendar_DaysOfYears(const HolidaySettings& s, int firstYear, int lastYear)
{
    CalendarMarks all;
    all.weekly.setRules(s.ClosingWeekday, s.ClosingWeeks);
    all.firstYear = firstYear;
    all.lastYear = lastYear;
    for (int year = firstYear; year <= lastYear; ++year) {
        // Each year on its own: the moving holidays fall in that calendar year.
        HolidaySettings one = s;
        // With the year starting in January, neither month 1 nor month 10 lies before it, so both
        // computed holidays stay in this year. Working on the copy keeps their rewritten
        // month/days out of the caller's settings.
        one.FiscalStartMonth = 1;
        const CalendarMarks m = Calendar_Days(one, year);
        all.special += m.special;
        all.national += m.national;
        all.company += m.company;
    }
    return all;
}

bool Calendar_IsRestDay(const CalendarMarks& marks, const QDate& date)
{
    // Outside the marked years only month and day are compared: with marks for 2024 alone, a
    // holiday moved to 12 February also matches 12 February 2025.
    const bool marked = date.year() >= marks.firstYear && date.year() <= marks.lastYear;
    const auto sameDay = [&](const QVector<CalendarDay>& days) {
        for (const CalendarDay& d : days)
            if (marked ? d.date == date : (d.date.month() == date.month() && d.date.day() == date.day()))
                return true;
        return false;
    };
    // The order of the tests is the precedence: holidays beat special business days, and those
    // beat the weekly rules.
    if (sameDay(marks.national) || sameDay(marks.company))
        return true;
    if (sameDay(marks.special))
        return false;
    return marks.weekly.isRestDay(date);
}

// Marking just the date's own year is enough, because Calendar_IsRestDay() then compares full
// dates.
bool Holiday_Check(const QDate& date)
{
    // The screens' own rule over the file as it is now (another workstation may have changed it).
    return Calendar_IsRestDay(Calendar_DaysOfYears(HolidayIni_Load(), date.year(), date.year()), date);
}

} // namespace lm::reservations
