#include "reservations/holiday_settings.h"

#include "base/messages.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "reservations/business_calendar.h"
#include "reservations/holiday_keys.h"
#include "settings/ini_reader.h"

#include <algorithm>

namespace lm::reservations
{

namespace k = holiday;

namespace
{

using lm::vb::kCrLf;

struct KeyList {
    QList<ini::ProfileKey> keys;
    // An empty value stays in the file as "key=" (a null value would remove the key).
    void add(const QString& section, const QString& key, const QString& value)
    {
        keys << ini::ProfileKey{section, key, value.isNull() ? QStringLiteral("") : value};
    }
    void add(const QString& section, const QString& key, int value)
    {
        add(section, key, QString::number(value));
    }
};

// One replacement of the file, then the reload; a failed replacement is reported and changes nothing.
HolidayWrite write(const KeyList& list)
{
    if (!ini::WriteProfileKeys(list.keys, HolidayIni_Path())) {
        settings::IniWrite_Failed(HolidayIni_Path(), QStringLiteral("予約管理の設定"));
        return HolidayWrite::WriteFailed;
    }
    HolidayIni_Read();
    return HolidayWrite::Done;
}

QString holidayMd(const QDate& d)
{
    return d.toString(QStringLiteral("MM/dd"));
}

// The lowest `count` key numbers of 1..last that no entry uses; fewer when the range is full.
QVector<int> freeKeys(const QVector<CalendarEntry>& rows, int last, int count)
{
    QVector<int> out;
    for (int n = 1; n <= last && out.size() < count; ++n)
        if (std::none_of(rows.begin(), rows.end(), [n](const CalendarEntry& e) { return e.keyNo == n; }))
            out << n;
    return out;
}

int highestKey(const QVector<CalendarEntry>& rows)
{
    int last = 0;
    for (const CalendarEntry& e : rows)
        last = std::max(last, e.keyNo);
    return last;
}

HolidayWrite refuseFull(HolidayKind kind)
{
    Msg_Critical(QStringLiteral("これ以上登録できません。"), kind == HolidayKind::National
                                                                 ? QStringLiteral("国民の祝日の登録")
                                                                 : QStringLiteral("会社の休日の登録"));
    return HolidayWrite::Refused;
}

} // namespace

HolidayWrite ClosingRule_Register(int rule, int weekday, int weekMask)
{
    if (weekday == 0 || rule < 0 || rule > 1)
        return HolidayWrite::Nothing;
    const int weeks = (weekMask & 31) == 31 ? -1 : (weekMask & 31);
    const QString section = rule == 0 ? k::kRule1 : k::kRule2;
    KeyList list;
    list.add(section, k::kWeekday, weekday);
    list.add(section, k::kWeeks, weeks);
    return write(list);
}

HolidayWrite FiscalStart_Register(int month)
{
    if (month < 1 || month > 12)
        return HolidayWrite::Nothing;
    KeyList list;
    list.add(k::kFiscal, k::kFiscalStart, month);
    return write(list);
}

HolidayWrite NationalHoliday_Register(const QString& name, const QDate& day)
{
    const HolidaySettings& s = holidaySettings();
    if (name.isEmpty() || !day.isValid())
        return HolidayWrite::Nothing;
    for (const CalendarEntry& e : s.NationalHolidays)
        if (e.name == name) {
            Msg_Exclamation(QStringLiteral("｢") + name + QStringLiteral("｣は既に登録されています。"),
                            QStringLiteral("休日名エラー"));
            return HolidayWrite::Refused;
        }
    const QVector<int> keys = freeKeys(s.NationalHolidays, k::kNationalKeys, 1);
    if (keys.isEmpty())
        return refuseFull(HolidayKind::National);
    const QString n = QString::number(keys[0]);
    KeyList list;
    list.add(k::kNational, k::kNationalName + n, name);
    list.add(k::kNational, k::kMonthDay + n, holidayMd(day));
    list.add(k::kNational, k::kNationalCount, s.NationalHolidayCount() + 1);
    return write(list);
}

HolidayWrite CompanyHoliday_Register(const QString& name, const QVector<QDate>& days)
{
    const HolidaySettings& s = holidaySettings();
    if (name.isEmpty() || days.isEmpty())
        return HolidayWrite::Nothing;
    // The running numbers go on from the highest the name has (the name may itself hold a "-").
    int run = 0;
    for (const CalendarEntry& e : s.CompanyHolidays)
        if (StoredName_Base(e.name) == name)
            run = std::max(run, StoredName_Number(e.name));
    const QVector<int> keys = freeKeys(s.CompanyHolidays, k::kCompanyKeys, int(days.size()));
    if (keys.size() < days.size())
        return refuseFull(HolidayKind::Company);
    KeyList list;
    for (qsizetype i = 0; i < days.size(); ++i) {
        const QString n = QString::number(keys[i]);
        list.add(k::kCompany, k::kCompanyName + n, name + u'-' + QString::number(run + int(i) + 1));
        list.add(k::kCompany, k::kMonthDay + n, holidayMd(days[i]));
    }
    list.add(k::kCompany, k::kCompanyCount, s.CompanyHolidayCount() + int(days.size()));
    return write(list);
}

HolidayWrite Holiday_Delete(HolidayKind kind, int row)
{
    const HolidaySettings& s = holidaySettings();
    const bool national = kind == HolidayKind::National;
    const QVector<CalendarEntry>& rows = national ? s.NationalHolidays : s.CompanyHolidays;
    if (row < 0 || row >= rows.size())
        return HolidayWrite::Nothing;
    const QString section = national ? k::kNational : k::kCompany;
    const QString n = QString::number(rows[row].keyNo);
    KeyList list;
    list.add(section, national ? k::kNationalCount : k::kCompanyCount, int(rows.size()) - 1);
    list.add(section, k::kMonthDay + n, QString());
    list.add(section, (national ? k::kNationalName : k::kCompanyName) + n, QString());
    return write(list);
}

int ClosingDays_Cancel(const QVector<QDate>& days, bool writeCount)
{
    const HolidaySettings& s = holidaySettings();
    CalendarRule& rule = calendarRule();
    rule.setRules(s.ClosingWeekday, s.ClosingWeeks);
    int count = s.SpecialBusinessDayCount();
    int added = 0;
    KeyList list;
    for (const QDate& d : days) {
        if (rule.dayFlags(d) != CalendarRule::kWeeklyRest)
            continue;
        const QString n = QString::number(++count);
        list.add(k::kSpecial, k::kSpecialName + n, QStringLiteral("臨時-") + n);
        list.add(k::kSpecial, k::kMonthDay + n, holidayMd(d));
        ++added;
    }
    if (added == 0 && !writeCount)
        return 0;
    list.add(k::kSpecial, k::kSpecialCount, count);
    return write(list) == HolidayWrite::Done ? added : -1;
}

HolidayWrite Holidays_Clear()
{
    const HolidaySettings& s = holidaySettings();
    KeyList list;
    list.add(k::kRule1, k::kWeekday, 1);
    list.add(k::kRule1, k::kWeeks, 0);
    list.add(k::kRule2, k::kWeekday, 7);
    list.add(k::kRule2, k::kWeeks, 0);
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
    return write(list);
}

HolidayWrite HolidayNames_Register(const QStringList& company, const QStringList& national)
{
    KeyList list;
    const auto names = [&](const QString& section, const QString& countKey, const QString& nameKey,
                           const QStringList& values) {
        const int count = int(std::min<qsizetype>(values.size(), k::kNameKeys));
        list.add(section, countKey, count);
        for (int i = 1; i <= k::kNameKeys; ++i)
            list.add(section, nameKey + QString::number(i), i <= count ? values[i - 1] : QString());
    };
    names(k::kCompanyNames, k::kCompanyNameCount, k::kCompanyName, company);
    names(k::kNationalNames, k::kNationalNameCount, k::kNationalName, national);
    return write(list);
}

bool NameList_Add(QStringList& names, const QString& name, HolidayKind kind)
{
    if (name.isEmpty())
        return false;
    const QString title = kind == HolidayKind::Company ? QStringLiteral("会社の休日名の追加")
                                                       : QStringLiteral("国民の祝日名の追加");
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

HolidayWrite Schedule_Register(const std::optional<QTime>& start, const std::optional<QTime>& end,
                               const std::optional<int>& interval, const std::optional<int>& capacity)
{
    if (!start || !end || !(*start < *end)) {
        Msg_Exclamation(ScheduleTimes_Message(), ScheduleTimes_Title());
        return HolidayWrite::Refused;
    }
    // Without a slot length the window cannot be cut into slots.
    if (!interval || *interval <= 0) {
        Msg_Exclamation(QStringLiteral("時間間隔に０分は設定できません。") + kCrLf +
                            QStringLiteral("１分以上の時間間隔を設定してください。"),
                        ScheduleTimes_Title());
        return HolidayWrite::Refused;
    }
    KeyList list;
    list.add(k::kSchedule, k::kStartTime, start->toString(QStringLiteral("HH:mm")));
    list.add(k::kSchedule, k::kEndTime, end->toString(QStringLiteral("HH:mm")));
    list.add(k::kSchedule, k::kInterval, *interval);
    list.add(k::kSchedule, k::kCapacity, capacity.value_or(0));
    return write(list);
}

} // namespace lm::reservations
