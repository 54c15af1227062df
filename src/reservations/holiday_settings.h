#pragma once
// The commands that keep HOLIDAY.ini: the closing-day rules, the fiscal-year start, national and
// company holidays, special business days, clearing the calendar, the two holiday-name lists and the
// reservation schedule. Each command writes its keys in one replacement of the file (other workstations
// see all of them or none) and then reloads the file, so memory follows it; a refused command writes
// nothing and says why.

#include "base/screen_outcome.h"
#include "platform/ini/ini_file.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <QVector>
#include <array>
#include <optional>
#include <utility>

namespace lm::reservations
{

// The kinds of the special holidays, in the order of the settings screen's list.
enum class HolidayKind { Company = 0, National = 1 };

enum class HolidayWrite {
    Done,
    Nothing,     // nothing to do (no name, no day, no entry): nothing written, nothing said
    Refused,     // refused with a message: nothing written
    WriteFailed, // the file could not be replaced (reported): it is as it was
};

// The keys of closing rule 0 (①) or 1 (②) as the screen gives them: the weekday, and the week mask (1..16
// summed) with all five weeks as -1.
QList<ini::ProfileKey> ClosingRule_Keys(int rule, int weekday, int weekMask);
// The rule's keys as the screen shows them, with what HOLIDAY.ini holds of them now: its registration's
// baseline.
ini::Baseline ClosingRule_Shown(int rule, int weekday, int weekMask);
// 登録 of closing rule 0 (①) or 1 (②): weekday 0 does nothing. With the screen's baseline (the rule's keys
// as it showed them) only the key the clerk changed is written; one another workstation changed meanwhile
// to another value as well is told, nothing written. The settings are read again from the file.
HolidayWrite ClosingRule_Register(int rule, int weekday, int weekMask, ini::Baseline* opened = nullptr);

// The month in which the fiscal year starts (1..12).
HolidayWrite FiscalStart_Register(int month);

// A national holiday on the month and day of `day`, under the lowest key number 1..20 no entry uses. A
// name already in the list, or a full list, is refused.
HolidayWrite NationalHoliday_Register(const QString& name, const QDate& day);

// Company holidays of one name on the days given (in that order), each stored as the name, "-" and its
// running number after the highest one the name has, under the lowest free key numbers 1..100. Days
// that do not all fit are refused as a whole. Key numbers, running numbers and the count are taken under
// the file's lock from what the file holds then (so are those of the other commands).
HolidayWrite CompanyHoliday_Register(const QString& name, const QVector<QDate>& days);

// Deletes row `row` of the kind's holidays as memory shows it: its keys stay in the file with empty
// values. A row another workstation changed meanwhile is refused, naming each value the file holds now (the
// settings are reloaded); one it deleted is no error (Done, the settings reloaded).
HolidayWrite Holiday_Delete(HolidayKind kind, int row);

// 定休日の取消: each day that the two closing rules make a weekly closing day becomes a special business
// day "臨時-"n. With `writeCount` the count is written (and the file reloaded) even when no day
// qualified. Returns the number of days added (-1 when the write failed).
int ClosingDays_Cancel(const QVector<QDate>& days, bool writeCount);

// 休日のクリア: both closing rules back to Sunday and Saturday without weeks, every company holiday and
// special business day emptied; national holidays, the name lists, the fiscal start and the schedule stay.
HolidayWrite Holidays_Clear();
// カレンダーのクリア: asked first, then cleared. False when the clerk said no.
bool HolidayFlow_Clear();

// The two holiday-name lists (at most 20 each).
struct HolidayNameLists {
    QStringList company, national;
};
// A list as the clerk's edits make it of the file's list now: the stored names without those the screen
// deleted since it showed `opened`, then the names it added.
QStringList NameList_Merge(const QStringList& opened, const QStringList& edited, const QStringList& stored);
// Both name lists registered from the screen's edits since it showed `opened`, merged under the file's
// lock with what the file holds then (another workstation's additions stay): counts and keys 1..20, empty
// past the count. A list that would pass 20 names is refused.
HolidayWrite HolidayNames_Register(const HolidayNameLists& opened, const HolidayNameLists& edited);

// The settings screen's control a command puts the focus in: the calendar.
enum class HolidayControl { imCalendar1 };
inline constexpr ControlArrayNames<1> kHolidayControlNames{{{"imCalendar1", true}}};
inline ControlArrayName ControlArray_Name(HolidayControl a)
{
    return kHolidayControlNames[size_t(a)];
}
using HolidayOutcome = ScreenOutcome<HolidayControl>;

// What a calendar command's reload shows again, left in the state by its flow.
struct HolidayShownAgain {
    bool range = false; // the fiscal year's days, shown from its first month
    std::optional<QDate>
        day{}; // the calendar on this day, every mark read again; none: its weekly closing days
    std::optional<int> listRow{}; // the kind's holiday list filled again, standing on this row
    bool unselect = false;        // the company days picked are let go
};

// The reservation-settings screen's state: the name lists as edited on the second tab and as it showed
// them, the schedule as shown (with the file's values then) and whether a schedule field was typed since,
// where closing leads, and what the last calendar command shows again.
struct HolidaySetSnapshot {
    HolidayShownAgain again;
    HolidayNameLists names;
    HolidayNameLists namesShown;
    ini::Baseline scheduleShown;
    std::array<ini::Baseline, 2> closingShown; // the two closing rules as shown
    bool scheduleTyped = false;
    bool openCalendarOnClose = false;
    bool firstActivation = true;
};
// The name lists taken from the file as read now (the tab shown again, or after their 登録).
void HolidaySet_ShowNames(HolidaySetSnapshot& s);
// 登録 of the name lists: the screen's edits merged into the file's lists, then shown as the file holds
// them. False (nothing changed on the screen) when not written.
bool HolidayFlow_RegisterNames(HolidaySetSnapshot& s);
// 登録 of the schedule as the fields give it. True when stored (the fields then count as shown).
bool HolidayFlow_RegisterSchedule(HolidaySetSnapshot& s, const std::optional<QTime>& start,
                                  const std::optional<QTime>& end, const std::optional<int>& interval,
                                  const std::optional<int>& capacity);
// The first and last day of the fiscal year that holds `today`'s year from the fiscal start month.
std::pair<QDate, QDate> FiscalYear_Days(const QDate& today);
// 登録 of closing rule 0 (①) or 1 (②) as ClosingRule_Register does it; once written the calendar shows its
// weekly closing days again.
HolidayOutcome HolidayFlow_ClosingRule(HolidaySetSnapshot& s, int rule, int weekday, int weekMask);
// The fiscal start month chosen (none: nothing): once written the calendar shows the new fiscal year, on
// `shownDay` kept within it. The calendar takes the focus.
HolidayOutcome HolidayFlow_FiscalStart(HolidaySetSnapshot& s, int month, const QDate& shownDay,
                                       const QDate& today);
// 削除 of row `row` of the kind's holidays (Holiday_Delete): once done, or refused (the file read again), the
// calendar is shown again on `shownDay` and the list stands on the row.
HolidayOutcome HolidayFlow_Delete(HolidaySetSnapshot& s, HolidayKind kind, int row, const QDate& shownDay);
// 登録 of a holiday of the name chosen: a national one on `day`, a company one on the days picked. Nothing
// without a name or a day. Once written the company days picked are let go, the calendar is shown again on
// `shownDay` and the list stands on the kind's last holiday.
HolidayOutcome HolidayFlow_Register(HolidaySetSnapshot& s, HolidayKind kind, const QString& name,
                                    const std::optional<QDate>& day, const QVector<QDate>& picked,
                                    const QDate& shownDay);
// 年間カレンダー (0), 休日のクリア (1) and 終了 (2), each closing the screen once the clerk agreed to drop
// the entries: the first two leave for the year's calendar, 休日のクリア after it has cleared the calendar
// (the clerk's no keeps the screen).
ScreenOutcome<> HolidayFlow_Leave(HolidaySetSnapshot& s, int index);
// True when the screen holds names or a schedule its 登録 has not stored (`scheduleNow`: the schedule's keys
// as the fields give them).
bool HolidaySet_Unsaved(const HolidaySetSnapshot& s, const QList<ini::ProfileKey>& scheduleNow);

// The reservation schedule's keys as the fields give them (a missing value as an empty one).
QList<ini::ProfileKey> Schedule_Keys(const std::optional<QTime>& start, const std::optional<QTime>& end,
                                     const std::optional<int>& interval, const std::optional<int>& capacity);
// What the schedule fields show: the baseline of the schedule's registration, taken from the file now.
ini::Baseline Schedule_Shown(const QList<ini::ProfileKey>& shown);
// The reservation schedule. A missing time, a start not before the end and a slot of 0 minutes are
// refused; an empty capacity is stored as 0. With the screen's baseline only the values it changed are
// written (a value changed meanwhile by another workstation as well is told, nothing written).
HolidayWrite Schedule_Register(const std::optional<QTime>& start, const std::optional<QTime>& end,
                               const std::optional<int>& interval, const std::optional<int>& capacity,
                               ini::Baseline* opened = nullptr);

// 追加 to a holiday-name list on the screen (nothing is written): an empty name does nothing; a full list
// (20 names) and a name already in it are refused with their messages. True when added.
bool NameList_Add(QStringList& names, const QString& name, HolidayKind kind);
// 削除 of row `row` of a holiday-name list on the screen: a name that a stored holiday of the kind holds is
// refused (its message). True when deleted.
bool NameList_Delete(QStringList& names, int row, HolidayKind kind);

// The message of a start that is not before the end, and its title (the time fields show it too).
QString ScheduleTimes_Message();
QString ScheduleTimes_Title();
// A start and an end both typed, the start not before the end: said (with no button of its own default),
// true.
bool ScheduleTimes_Refuse(const std::optional<QTime>& start, const std::optional<QTime>& end);

} // namespace lm::reservations
