/*
 * Turns the clerk's changes to the business calendar into keys of HOLIDAY.ini and brings the
 * settings in memory back in line with the file. Changes that depend on stored entries go through
 * `update`, which decides on freshly loaded settings under the file's lock and speaks to the clerk
 * only afterwards. The closing rules and the schedule have keys known beforehand, so they go
 * straight to `ini::WriteFiles` with the baseline the screen opened with. The flow functions on
 * top translate a `HolidayWrite` into what the screen does next and leave the details in
 * `HolidaySetSnapshot`. They read `holidaySettings()` after the write, so the reload has to come
 * first.
 */
#include "reservations/holiday_settings.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "reservations/business_calendar.h"
#include "reservations/holiday_keys.h"
#include "settings/ini_reader.h"
#include "settings/registration.h"
#include "store/row_edit.h"

#include <algorithm>
#include <variant>

namespace lm::reservations
{

namespace k = holiday;

namespace
{

using lm::vb::kCrLf;

// Collects the keys of one command in the order they are added, so that they reach the file as one
// write.
struct KeyList {
    QList<ini::ProfileKey> keys;
    // An empty value stays in the file as "key=" (a null value would remove the key).
    void add(const QString& section, const QString& key, const QString& value, const QString& field = {})
    {
        keys << ini::ProfileKey{section, key, value.isNull() ? QStringLiteral("") : value, field};
    }
    // Numbers end up in the text overload, so both kinds follow the same rule for empty values. A
    // `QString()` argument picks the text overload and is stored as an empty value.
    void add(const QString& section, const QString& key, int value)
    {
        add(section, key, QString::number(value));
    }
};

// Title for reporting a write's result, used by the closing rules and by the commands that run
// through `update`; the schedule reports under its own title.
const QString kHolidaySettingsTitle = QStringLiteral("予約管理の設定");
// Field text attached to a name when a holiday or a name list is registered. The keys for days and
// counts leave theirs empty.
const QString kHolidayNameField = QStringLiteral("休日名");

// What a command decided from the file as it stands: its keys, or a refusal told after the lock is given
// back (a message never waits for the clerk while the file is locked), or nothing to do.
struct HolidayRefusal {
    QString text, title;
    // Chooses `Msg_Critical` over `Msg_Exclamation`. A full list sets it; a duplicate name or a
    // row changed elsewhere keeps the default.
    bool critical = false;
};
using HolidayDecision = std::variant<KeyList, HolidayRefusal, std::monostate>;

// Shared by the two holiday registrations and by `HolidayNames_Register`, so a name list that is
// too long is reported under the title of its kind's holiday registration.
HolidayRefusal fullListRefusal(HolidayKind kind)
{
    return {QStringLiteral("これ以上登録できません。"),
            kind == HolidayKind::National ? QStringLiteral("国民の祝日の登録")
                                          : QStringLiteral("会社の休日の登録"),
            true};
}

// A command over the file: `decide` runs under the file's lock on the settings the file holds then, so
// free key numbers, running numbers and counts are those of the file, whatever other workstations wrote
// since this one loaded it. Then the reload, so memory follows the file.
HolidayWrite update(const std::function<HolidayDecision(const HolidaySettings& now)>& decide,
                    const ini::Baseline* opened = nullptr)
{
    const QString file = HolidayIni_Path();
    // Lives outside the callback because the message is built from it after the lock is released.
    // If the callback never runs it stays `monostate`, and the write report alone settles the
    // result.
    HolidayDecision decision = std::monostate{};
    const ini::WriteReport r =
        ini::WriteFiles({ini::FileWrite{file, {}, opened, [&]() -> std::optional<QList<ini::ProfileKey>> {
                                            decision = decide(HolidayIni_Load(file));
                                            if (const KeyList* list = std::get_if<KeyList>(&decision))
                                                return list->keys;
                                            // A refusal and "nothing to do" both hand back no
                                            // keys; `decision` keeps them apart for the code
                                            // below.
                                            return std::nullopt;
                                        }}});
    // Checked before the report, because the reason for a refusal is known here and not in `r`.
    // The reload precedes the message, so memory already matches the file while the clerk reads
    // it.
    if (const HolidayRefusal* no = std::get_if<HolidayRefusal>(&decision)) {
        HolidayIni_Read();
        if (no->critical)
            Msg_Critical(no->text, no->title);
        else
            Msg_Exclamation(no->text, no->title);
        return HolidayWrite::Refused;
    }
    // `monostate` is also the starting value, so the status is needed too: only together do they
    // show that the callback ran and chose to do nothing. Memory is not reloaded on this path.
    if (std::holds_alternative<std::monostate>(decision) && r.status == ini::WriteStatus::GivenUp)
        return HolidayWrite::Nothing;
    // Memory keeps its former state here as well. Only `Failed` becomes `WriteFailed`; other
    // results that `Registration_Told` turns down count as refused.
    if (!settings::Registration_Told(r, kHolidaySettingsTitle))
        return r.status == ini::WriteStatus::Failed ? HolidayWrite::WriteFailed : HolidayWrite::Refused;
    HolidayIni_Read();
    return HolidayWrite::Done;
}

// A command whose keys do not depend on what the file holds.
HolidayWrite write(const KeyList& list)
{
    return update([&](const HolidaySettings&) { return HolidayDecision(list); });
}

// Drops the year and pads both parts: 5 March 2025 gives "03/05".
QString holidayMd(const QDate& d)
{
    return d.toString(QStringLiteral("MM/dd"));
}

// The lowest `count` key numbers of 1..last that no entry uses; fewer when the range is full.
QVector<int> freeKeys(const QVector<CalendarEntry>& rows, int last, int count)
{
    // With keys 1, 2 and 4 in use and `count` 2 the result is 3 and 5, so gaps are filled before
    // the range grows. Callers compare the size with what they asked for to notice a full range.
    QVector<int> out;
    for (int n = 1; n <= last && out.size() < count; ++n)
        if (std::none_of(rows.begin(), rows.end(), [n](const CalendarEntry& e) { return e.keyNo == n; }))
            out << n;
    return out;
}

// 0 for an empty list. This differs from the number of entries once there are gaps: keys 1 and 5
// are two entries with highest key 5.
int highestKey(const QVector<CalendarEntry>& rows)
{
    int last = 0;
    for (const CalendarEntry& e : rows)
        last = std::max(last, e.keyNo);
    return last;
}

} // namespace

QList<ini::ProfileKey> ClosingRule_Keys(int rule, int weekday, int weekMask)
{
    // Bits above the fifth week are dropped. A mask of 3 (first and second week) stays 3 and 31
    // becomes -1; a stored -1 passed in again also comes out as -1, because -1 & 31 is 31.
    const int weeks = (weekMask & 31) == 31 ? -1 : (weekMask & 31);
    const QString section = rule == 0 ? k::kRule1 : k::kRule2;
    KeyList list;
    list.add(section, k::kWeekday, weekday);
    list.add(section, k::kWeeks, weeks);
    return list.keys;
}

// Built by the same function as the registration's keys, so both sides have the same form.
// Otherwise an untouched rule for all weeks could look changed, 31 against -1.
ini::Baseline ClosingRule_Shown(int rule, int weekday, int weekMask)
{
    return ini::Baseline(HolidayIni_Path(), ClosingRule_Keys(rule, weekday, weekMask));
}

HolidayWrite ClosingRule_Register(int rule, int weekday, int weekMask, ini::Baseline* opened)
{
    // The range check belongs here because `ClosingRule_Keys` treats any rule other than 0 as ②.
    if (weekday == 0 || rule < 0 || rule > 1)
        return HolidayWrite::Nothing;
    const ini::WriteReport r = ini::WriteFiles(
        {ini::FileWrite{HolidayIni_Path(), ClosingRule_Keys(rule, weekday, weekMask), opened}});
    if (!settings::Registration_Told(r, kHolidaySettingsTitle, {opened}))
        return r.status == ini::WriteStatus::Failed ? HolidayWrite::WriteFailed : HolidayWrite::Refused;
    // Reached only after a successful write. The screen goes on using this baseline for its next
    // registration, so it has to take in what was just stored.
    if (opened)
        opened->settle(r);
    HolidayIni_Read();
    return HolidayWrite::Done;
}

HolidayWrite FiscalStart_Register(int month)
{
    // Months outside 1..12 are dropped without a message.
    if (month < 1 || month > 12)
        return HolidayWrite::Nothing;
    KeyList list;
    list.add(k::kFiscal, k::kFiscalStart, month);
    return write(list);
}

HolidayWrite NationalHoliday_Register(const QString& name, const QDate& day)
{
    if (name.isEmpty() || !day.isValid())
        return HolidayWrite::Nothing;
    // The duplicate check runs on the file's entries, so a name another workstation has just added
    // is found too. Only the name is compared, as a whole, and not the day.
    return update([&](const HolidaySettings& s) -> HolidayDecision {
        for (const CalendarEntry& e : s.NationalHolidays)
            if (e.name == name)
                return HolidayRefusal{QStringLiteral("｢") + name +
                                          QStringLiteral("｣は既に登録されています。"),
                                      QStringLiteral("休日名エラー")};
        const QVector<int> keys = freeKeys(s.NationalHolidays, k::kNationalKeys, 1);
        if (keys.isEmpty())
            return fullListRefusal(HolidayKind::National);
        const QString n = QString::number(keys[0]);
        KeyList list;
        list.add(k::kNational, k::kNationalName + n, name, kHolidayNameField);
        list.add(k::kNational, k::kMonthDay + n, holidayMd(day));
        list.add(k::kNational, k::kNationalCount, s.NationalHolidayCount() + 1);
        return list;
    });
}

HolidayWrite CompanyHoliday_Register(const QString& name, const QVector<QDate>& days)
{
    if (name.isEmpty() || days.isEmpty())
        return HolidayWrite::Nothing;
    return update([&](const HolidaySettings& s) -> HolidayDecision {
        // The running numbers go on from the highest the name has (the name may itself hold a "-").
        int run = 0;
        // Finds the highest running number of this name, 0 if it has none. With 2 as the highest,
        // three new days become -3, -4 and -5; a lower number freed by a delete is not used again.
        for (const CalendarEntry& e : s.CompanyHolidays)
            if (StoredName_Base(e.name) == name)
                run = std::max(run, StoredName_Number(e.name));
        // All keys are taken before anything is listed, which makes the command all or nothing:
        // with 99 of the 100 numbers in use and two days given, one key comes back and neither day
        // is stored.
        const QVector<int> keys = freeKeys(s.CompanyHolidays, k::kCompanyKeys, int(days.size()));
        if (keys.size() < days.size())
            return fullListRefusal(HolidayKind::Company);
        KeyList list;
        // Day i goes with the i-th free key. The keys rise but need not be consecutive, so the
        // running number in the name and the key number are independent of each other.
        for (qsizetype i = 0; i < days.size(); ++i) {
            const QString n = QString::number(keys[i]);
            list.add(k::kCompany, k::kCompanyName + n, name + u'-' + QString::number(run + int(i) + 1),
                     kHolidayNameField);
            list.add(k::kCompany, k::kMonthDay + n, holidayMd(days[i]));
        }
        list.add(k::kCompany, k::kCompanyCount, s.CompanyHolidayCount() + int(days.size()));
        return list;
    });
}

HolidayWrite Holiday_Delete(HolidayKind kind, int row)
{
    const bool national = kind == HolidayKind::National;
    // Picks the list of the kind, both from memory and from the settings loaded under the lock.
    // The explicit reference return type avoids copying the list.
    const auto rowsOf = [national](const HolidaySettings& s) -> const QVector<CalendarEntry>& {
        return national ? s.NationalHolidays : s.CompanyHolidays;
    };
    const QVector<CalendarEntry>& shown = rowsOf(holidaySettings());
    if (row < 0 || row >= shown.size())
        return HolidayWrite::Nothing;
    // A copy of the row as the clerk saw it, to compare with the file's entries. The row index is
    // of no use under the lock, since the file's list may have shifted meanwhile.
    const CalendarEntry entry = shown[row];
    const HolidayWrite written = update([&](const HolidaySettings& s) -> HolidayDecision {
        const QVector<CalendarEntry>& rows = rowsOf(s);
        // Key number, name and day must all agree. The number alone is not enough: another
        // workstation may have deleted entry 4 and registered a different holiday, which then took
        // the free number 4.
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const CalendarEntry& e) {
            return e.keyNo == entry.keyNo && e.name == entry.name && e.monthDay == entry.monthDay;
        });
        // The row shown, changed by another workstation since: nothing is deleted, and each changed value is
        // named as the file holds it now; a row already gone there is no error (nothing to delete).
        if (at == rows.end()) {
            const auto same = std::find_if(rows.begin(), rows.end(),
                                           [&](const CalendarEntry& e) { return e.keyNo == entry.keyNo; });
            if (same == rows.end())
                return std::monostate{};
            const QStringList changed = Row_ChangedNow(
                {{QStringLiteral("休日名"), entry.name}, {QStringLiteral("月日"), entry.monthDay}},
                {{QStringLiteral("休日名"), same->name}, {QStringLiteral("月日"), same->monthDay}});
            return HolidayRefusal{Row_DeleteRefusalText(changed), national
                                                                      ? QStringLiteral("国民の祝日の削除")
                                                                      : QStringLiteral("会社の休日の削除")};
        }
        const QString section = national ? k::kNational : k::kCompany;
        const QString n = QString::number(entry.keyNo);
        KeyList list;
        // The count is the number of entries left, not the highest key: deleting 2 out of 1, 2 and
        // 3 stores a count of 2 while key 3 stays in use. The remaining entries are not
        // renumbered.
        list.add(section, national ? k::kNationalCount : k::kCompanyCount, int(rows.size()) - 1);
        list.add(section, k::kMonthDay + n, QString());
        list.add(section, (national ? k::kNationalName : k::kCompanyName) + n, QString());
        return list;
    });
    // Gone there already: what the delete was for holds, and the screen shows the rows as the file holds
    // them.
    if (written != HolidayWrite::Nothing)
        return written;
    // `update` does not reload when there is nothing to do, so it happens here before Done is
    // returned.
    HolidayIni_Read();
    return HolidayWrite::Done;
}

int ClosingDays_Cancel(const QVector<QDate>& days, bool writeCount)
{
    int added = 0;
    const HolidayWrite r = update([&](const HolidaySettings& s) -> HolidayDecision {
        // A rule object of its own, filled from the settings loaded under the lock, so the choice
        // of days follows the file and not the shared `calendarRule()`.
        CalendarRule rule;
        rule.setRules(s.ClosingWeekday, s.ClosingWeeks);
        int count = s.SpecialBusinessDayCount();
        // Reset inside the callback, so that the number returned belongs to the run that produced
        // the keys.
        added = 0;
        KeyList list;
        for (const QDate& d : days) {
            // An equality, not a bit test: a day whose flags hold anything besides the weekly
            // closing is passed over.
            if (rule.dayFlags(d) != CalendarRule::kWeeklyRest)
                continue;
            // Numbers continue from the stored count, and key and name share them: with a count of
            // 3, two qualifying days become 臨時-4 and 臨時-5 and the count becomes 5.
            const QString n = QString::number(++count);
            list.add(k::kSpecial, k::kSpecialName + n, QStringLiteral("臨時-") + n);
            list.add(k::kSpecial, k::kMonthDay + n, holidayMd(d));
            ++added;
        }
        if (added == 0 && !writeCount)
            return std::monostate{};
        list.add(k::kSpecial, k::kSpecialCount, count);
        return list;
    });
    // Done for every result, ahead of the returns, so the shared rule matches the settings in
    // memory even if nothing was written.
    calendarRule().setRules(holidaySettings().ClosingWeekday, holidaySettings().ClosingWeeks);
    // 0 means that no day qualified and no count was asked for; a refusal and a failed write both
    // give -1.
    if (r == HolidayWrite::Nothing)
        return 0;
    return r == HolidayWrite::Done ? added : -1;
}

HolidayWrite Holidays_Clear()
{
    return update([](const HolidaySettings& s) -> HolidayDecision {
        KeyList list;
        // The weekdays stay chosen, but a week sum of 0 names no week of the month.
        list.add(k::kRule1, k::kWeekday, 1);
        list.add(k::kRule1, k::kWeeks, 0);
        list.add(k::kRule2, k::kWeekday, 7);
        list.add(k::kRule2, k::kWeeks, 0);
        // Runs up to the highest key and not the count, since entries behind a gap would otherwise
        // survive: with keys 1 and 5 in use, 1 to 5 are emptied. Without entries the section is
        // left alone, its count included.
        if (const int last = highestKey(s.CompanyHolidays); last > 0) {
            for (int n = 1; n <= last; ++n) {
                list.add(k::kCompany, k::kMonthDay + QString::number(n), QString());
                list.add(k::kCompany, k::kCompanyName + QString::number(n), QString());
            }
            list.add(k::kCompany, k::kCompanyCount, 0);
        }
        if (const int last = highestKey(s.SpecialBusinessDays); last > 0) {
            for (int n = 1; n <= last; ++n) {
                list.add(k::kSpecial, k::kSpecialName + QString::number(n), QString());
                list.add(k::kSpecial, k::kMonthDay + QString::number(n), QString());
            }
            list.add(k::kSpecial, k::kSpecialCount, 0);
        }
        return list;
    });
}

// Opened [A, B], edited [B, C] and stored [A, B, D] give [B, D, C]: A was deleted on the screen, D
// came from elsewhere and stays, C is new. A name the screen still shows but another workstation
// deleted is not brought back, and one added on both sides appears once.
QStringList NameList_Merge(const QStringList& opened, const QStringList& edited, const QStringList& stored)
{
    QStringList out;
    for (const QString& name : stored)
        if (edited.contains(name) || !opened.contains(name))
            out << name;
    for (const QString& name : edited)
        if (!opened.contains(name) && !out.contains(name))
            out << name;
    return out;
}

HolidayWrite HolidayNames_Register(const HolidayNameLists& opened, const HolidayNameLists& edited)
{
    return update([&](const HolidaySettings& s) -> HolidayDecision {
        KeyList list;
        const QStringList lists[2] = {
            NameList_Merge(opened.company, edited.company, s.CompanyHolidayNames),
            NameList_Merge(opened.national, edited.national, s.NationalHolidayNames)};
        // The limit applies to the merged lists, because two lists that fit on their own screens
        // can exceed it together: 18 names at opening, two added here and one elsewhere make 21.
        // One list over the limit stops both from being written.
        for (int i = 0; i < 2; ++i)
            if (lists[i].size() > k::kNameKeys)
                return fullListRefusal(i == 0 ? HolidayKind::Company : HolidayKind::National);
        const auto names = [&](const QString& section, const QString& countKey, const QString& nameKey,
                               const QStringList& values) {
            const int count = int(values.size());
            list.add(section, countKey, count);
            // Writes all 20 keys each time. With three names, keys 4 to 20 are emptied, so names
            // from a longer list do not linger behind the new end.
            for (int i = 1; i <= k::kNameKeys; ++i)
                list.add(section, nameKey + QString::number(i), i <= count ? values[i - 1] : QString(),
                         kHolidayNameField);
        };
        // The numbered key words are the same as those of the holidays themselves; only the
        // section tells a name list from the holidays.
        names(k::kCompanyNames, k::kCompanyNameCount, k::kCompanyName, lists[0]);
        names(k::kNationalNames, k::kNationalNameCount, k::kNationalName, lists[1]);
        return list;
    });
}

bool NameList_Add(QStringList& names, const QString& name, HolidayKind kind)
{
    if (name.isEmpty())
        return false;
    const QString title = kind == HolidayKind::Company ? QStringLiteral("会社の休日名の追加")
                                                       : QStringLiteral("国民の祝日名の追加");
    // Tested before the duplicate check, so a full list is reported as full even if it already
    // holds the name.
    if (names.size() >= k::kNameKeys) {
        Msg_Critical(QStringLiteral("これ以上登録できません。"), title);
        return false;
    }
    if (names.contains(name)) {
        Msg_Exclamation(QStringLiteral("｢") + name + QStringLiteral("」は既に登録されています。"), title);
        return false;
    }
    names << name;
    return true;
}

bool NameList_Delete(QStringList& names, int row, HolidayKind kind)
{
    if (row < 0 || row >= names.size())
        return false;
    const bool company = kind == HolidayKind::Company;
    // Looks at the settings in memory. The search is for part of a name because company holidays
    // are stored with a running number: "A" is held back by "A-1", but also by "BA-1".
    const HolidaySettings& s = holidaySettings();
    // A name still carried by a stored holiday (a plain search in the stored names) stays.
    for (const CalendarEntry& e : company ? s.CompanyHolidays : s.NationalHolidays)
        if (e.name.contains(names[row])) {
            Msg_Exclamation(QStringLiteral("｢") + names[row] +
                                (company ? QStringLiteral("」は会社の休日に登録されています。")
                                         : QStringLiteral("」は国民の祝日に登録されています。")) +
                                kCrLf + QStringLiteral("休日の設定で休日を削除後、実行してください。"),
                            company ? QStringLiteral("会社の休日名の削除")
                                    : QStringLiteral("国民の祝日名の削除"));
            return false;
        }
    names.removeAt(row);
    return true;
}

QString ScheduleTimes_Message()
{
    return QStringLiteral("設定した開始または終了時刻が間違っています。") + kCrLf +
           QStringLiteral("正しい時刻を設定してください。");
}

QString ScheduleTimes_Title()
{
    return QStringLiteral("予約スケジュール時刻設定");
}

// Turns the field values into the text form stored in the file. The baseline comparison works on
// these texts, so changing a format here would make untouched fields look edited.
QList<ini::ProfileKey> Schedule_Keys(const std::optional<QTime>& start, const std::optional<QTime>& end,
                                     const std::optional<int>& interval, const std::optional<int>& capacity)
{
    KeyList list;
    // Hours and minutes only, zero-padded: five past nine is "09:05". A missing time gives an
    // empty value.
    const auto time = [](const std::optional<QTime>& t) {
        return t ? t->toString(QStringLiteral("HH:mm")) : QStringLiteral("");
    };
    list.add(k::kSchedule, k::kStartTime, time(start));
    list.add(k::kSchedule, k::kEndTime, time(end));
    list.add(k::kSchedule, k::kInterval, interval ? QString::number(*interval) : QStringLiteral(""));
    // An empty capacity and a typed 0 both give "0", so no difference between them can be detected
    // later.
    list.add(k::kSchedule, k::kCapacity, capacity.value_or(0));
    return list.keys;
}

HolidayWrite Schedule_Register(const std::optional<QTime>& start, const std::optional<QTime>& end,
                               const std::optional<int>& interval, const std::optional<int>& capacity,
                               ini::Baseline* opened)
{
    // Equal times are refused too, and so is a window past midnight: 22:00 to 02:00 has its start
    // after its end.
    if (!start || !end || !(*start < *end)) {
        Msg_Exclamation(ScheduleTimes_Message(), ScheduleTimes_Title());
        return HolidayWrite::Refused;
    }
    // Without a slot length the window cannot be cut into slots.
    if (!interval || *interval <= 0) {
        // A missing interval gets the same message as 0 or a negative one.
        Msg_Exclamation(QStringLiteral("時間間隔に０分は設定できません。") + kCrLf +
                            QStringLiteral("１分以上の時間間隔を設定してください。"),
                        ScheduleTimes_Title());
        return HolidayWrite::Refused;
    }
    KeyList list;
    list.keys = Schedule_Keys(start, end, interval, capacity);
    const ini::WriteReport r = ini::WriteFiles({ini::FileWrite{HolidayIni_Path(), list.keys, opened}});
    if (!settings::Registration_Told(r, ScheduleTimes_Title(), {opened}))
        return r.status == ini::WriteStatus::Failed ? HolidayWrite::WriteFailed : HolidayWrite::Refused;
    // The screen stays open: what it shows is now what the file holds.
    if (opened)
        opened->settle(r);
    HolidayIni_Read();
    return HolidayWrite::Done;
}

bool HolidayFlow_Clear()
{
    int buttons = 256;
    // Any answer other than yes leaves the calendar untouched.
    if (Msg_Question(QStringLiteral("国民の休日を除き現在の休日情報を全てクリアします。\r\nよろしいですか？"),
                     QStringLiteral("カレンダーのクリア"), buttons) != AnsYes)
        return false;
    Holidays_Clear();
    return true;
}

std::pair<QDate, QDate> FiscalYear_Days(const QDate& today)
{
    // Only the calendar year of `today` counts: with start month 4, any day of 2025 gives
    // 2025-04-01 to 2026-03-31. The clamp keeps the date valid when the month in the settings is
    // outside 1..12.
    const QDate first(today.year(), std::clamp(holidaySettings().FiscalStartMonth, 1, 12), 1);
    return {first, first.addMonths(12).addDays(-1)};
}

namespace
{

// The details travel in the snapshot; the outcome itself only asks for the reload. What an earlier
// command left in `again` is replaced as a whole.
HolidayOutcome shownAgain(HolidaySetSnapshot& s, const HolidayShownAgain& again)
{
    s.again = again;
    HolidayOutcome out;
    out.request.reload = true;
    return out;
}

} // namespace

// `rule` must already be 0 or 1 on entry, since it picks the baseline from the two-element array
// before `ClosingRule_Register` checks it.
HolidayOutcome HolidayFlow_ClosingRule(HolidaySetSnapshot& s, int rule, int weekday, int weekMask)
{
    if (ClosingRule_Register(rule, weekday, weekMask, &s.closingShown[size_t(rule)]) != HolidayWrite::Done)
        return {};
    return shownAgain(s, {});
}

HolidayOutcome HolidayFlow_FiscalStart(HolidaySetSnapshot& s, int month, const QDate& shownDay,
                                       const QDate& today)
{
    HolidayOutcome out;
    if (month >= 1 && FiscalStart_Register(month) == HolidayWrite::Done) {
        // Has to follow the registration, because `FiscalYear_Days` takes the start month from the
        // reloaded settings. With a new start month of 4 and `today` in 2025, a shown day of
        // 2025-02-10 moves to 2025-04-01.
        const auto [first, last] = FiscalYear_Days(today);
        out = shownAgain(s, {.range = true, .day = std::clamp(shownDay, first, last)});
    }
    // Outside the condition, so the focus moves to the calendar even when no month was chosen or
    // the write did not succeed.
    out.request.focus = Control<HolidayControl>{HolidayControl::imCalendar1};
    return out;
}

HolidayOutcome HolidayFlow_Delete(HolidaySetSnapshot& s, HolidayKind kind, int row, const QDate& shownDay)
{
    // A refused delete has read the file again: the list and the calendar show what it holds now.
    const HolidayWrite r = Holiday_Delete(kind, row);
    // Nothing and WriteFailed leave the screen as it is, with no reload asked for.
    if (r != HolidayWrite::Done && r != HolidayWrite::Refused)
        return {};
    return shownAgain(s, {.day = shownDay, .listRow = row});
}

HolidayOutcome HolidayFlow_Register(HolidaySetSnapshot& s, HolidayKind kind, const QString& name,
                                    const std::optional<QDate>& day, const QVector<QDate>& picked,
                                    const QDate& shownDay)
{
    // A day is required for company holidays as well, although only `picked` is stored for them.
    if (name.isEmpty() || !day)
        return {};
    const bool national = kind == HolidayKind::National;
    const HolidayWrite r =
        national ? NationalHoliday_Register(name, *day) : CompanyHoliday_Register(name, picked);
    if (r != HolidayWrite::Done)
        return {};
    // Read after the registration, so the row count includes the new entries.
    const HolidaySettings& h = holidaySettings();
    const int last = int(national ? h.NationalHolidays.size() : h.CompanyHolidays.size()) - 1;
    return shownAgain(s, {.day = shownDay, .listRow = last, .unselect = !national});
}

ScreenOutcome<> HolidayFlow_Leave(HolidaySetSnapshot& s, int index)
{
    if (index == 1 && !HolidayFlow_Clear())
        return ScreenOutcome<>::stay();
    s.openCalendarOnClose = index != 2;
    return ScreenOutcome<>::close();
}

bool ScheduleTimes_Refuse(const std::optional<QTime>& start, const std::optional<QTime>& end)
{
    // A missing time is accepted here, unlike in `Schedule_Register`, so a clerk who has filled in
    // only one of the two fields gets no message yet.
    if (!start || !end || *start < *end)
        return false;
    Msg_Exclamation(ScheduleTimes_Message(), ScheduleTimes_Title(), 0);
    return true;
}

void HolidaySet_ShowNames(HolidaySetSnapshot& s)
{
    const HolidaySettings& h = holidaySettings();
    // Both copies start out equal: `names` takes the edits while `namesShown` stays as the
    // reference for the merge and for `HolidaySet_Unsaved`. Edits not yet registered are
    // overwritten.
    s.names = {h.CompanyHolidayNames, h.NationalHolidayNames};
    s.namesShown = s.names;
}

bool HolidayFlow_RegisterNames(HolidaySetSnapshot& s)
{
    // On any other result both lists stay as they are, so the clerk's edits remain for another
    // try.
    if (HolidayNames_Register(s.namesShown, s.names) != HolidayWrite::Done)
        return false;
    // The lists as the file holds them now, other workstations' names included.
    HolidaySet_ShowNames(s);
    return true;
}

bool HolidayFlow_RegisterSchedule(HolidaySetSnapshot& s, const std::optional<QTime>& start,
                                  const std::optional<QTime>& end, const std::optional<int>& interval,
                                  const std::optional<int>& capacity)
{
    if (Schedule_Register(start, end, interval, capacity, &s.scheduleShown) != HolidayWrite::Done)
        return false;
    // Cleared only after storing. Together with the settled baseline this lets
    // `HolidaySet_Unsaved` report the schedule as stored.
    s.scheduleTyped = false;
    return true;
}

bool HolidaySet_Unsaved(const HolidaySetSnapshot& s, const QList<ini::ProfileKey>& scheduleNow)
{
    // While this flag is set the screen counts as having nothing to lose, whatever the other
    // fields hold.
    if (s.firstActivation)
        return false;
    // The name lists are compared in order. `scheduleTyped` is enough by itself, even when the
    // value typed equals the old one. The closing rules do not take part.
    return s.names.company != s.namesShown.company || s.names.national != s.namesShown.national ||
           s.scheduleTyped || s.scheduleShown.differs(scheduleNow);
}

ini::Baseline Schedule_Shown(const QList<ini::ProfileKey>& shown)
{
    // Uses the same path that `Schedule_Register` writes to, so its comparison is with the same
    // file.
    return ini::Baseline(HolidayIni_Path(), shown);
}

} // namespace lm::reservations
