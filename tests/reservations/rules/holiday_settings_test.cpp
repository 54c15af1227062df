/*
 * Checks the functions that store the calendar's settings in HOLIDAY.ini: closing weekdays,
 * holidays, special business days, lists of holiday names, the start of the year and the
 * reservation schedule. A test prepares the file, calls a register, delete or clear function, and
 * compares its answer with the keys on disk and with holidaySettings(), which follows a successful
 * write. A refusal has to leave the file byte for byte as it was. Several tests change the file
 * from outside, between what the screen or memory shows and the write, to pin down what is merged
 * and what is refused.
 */
#include "reservations/reservation_fixture.h"

#include "platform/ini/ini_file.h"
#include "reservations/holiday_settings.h"
#include "support/permissions.h"

#include "support/processes.h"

namespace lm::test
{
namespace
{

using namespace reservations;

class HolidaySettingsTest : public CalendarTest
{
protected:
    QString value(const QString& section, const QString& key)
    {
        return ini::GetPrivateProfileString(section, key, QStringLiteral("<none>"), holidayFile());
    }
    // One string per entry, as key:name@month/day, so that a single comparison covers the key
    // number, the running number in the name and the date.
    QStringList companyNames() const
    {
        QStringList out;
        for (const CalendarEntry& e : holidaySettings().CompanyHolidays)
            out << QString::number(e.keyNo) + u':' + e.name + u'@' + e.monthDay;
        return out;
    }
};

TEST_F(HolidaySettingsTest, ClosingRules)
{
    HolidayIni_Read();
    // Rule index 0 is section 定休日① and index 1 is 定休日②. All five week bits, 1 + 2 + 4 + 8 + 16 =
    // 31, are stored as -1, which stands for every week; 0 is stored as it is.
    EXPECT_EQ(ClosingRule_Register(0, 1, 1 + 2 + 4 + 8 + 16), HolidayWrite::Done);
    EXPECT_EQ(value(QStringLiteral("定休日①"), QStringLiteral("曜日")), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("定休日①"), QStringLiteral("週")), QStringLiteral("-1"));
    EXPECT_EQ(ClosingRule_Register(1, 7, 0), HolidayWrite::Done);
    EXPECT_EQ(value(QStringLiteral("定休日②"), QStringLiteral("週")), QStringLiteral("0"));
    EXPECT_EQ(holidaySettings().ClosingWeeks, (std::array<int, 2>{-1, 0}));
    // "（なし）" leaves the file alone.
    const QByteArray before = readFile(holidayFile());
    EXPECT_EQ(ClosingRule_Register(1, 0, 2), HolidayWrite::Nothing);
    EXPECT_EQ(readFile(holidayFile()), before);
}

// The clerk changes only the weekday of rule ① while another workstation (a process of its own) stores
// its weeks: the weeks stay the other's; a weekday both changed is told and nothing is written.
TEST_F(HolidaySettingsTest, AClosingRuleWritesOnlyTheKeyTheClerkChanged)
{
    const QString rule = QStringLiteral("定休日①");
    ASSERT_EQ(ClosingRule_Register(0, 2, 31), HolidayWrite::Done);
    // The baseline holds the keys as the screen showed them: weekday 2, all weeks. The clerk then
    // registers weekday 3 with the weeks unchanged at 31, so only 曜日 differs from the baseline and
    // is written. Without the baseline, the 31 would replace the 5 stored meanwhile.
    ini::Baseline shown(holidayFile(), ClosingRule_Keys(0, 2, 31));
    ASSERT_TRUE(Processes_RunAll(1, [&](int) {
        return ini::WritePrivateProfileString(rule, QStringLiteral("週"), QStringLiteral("5"), holidayFile());
    }));
    EXPECT_EQ(ClosingRule_Register(0, 3, 31, &shown), HolidayWrite::Done);
    EXPECT_EQ(value(rule, QStringLiteral("曜日")), QStringLiteral("3"));
    EXPECT_EQ(value(rule, QStringLiteral("週")), QStringLiteral("5")) << "the other workstation's weeks";
    EXPECT_EQ(holidaySettings().ClosingWeeks[0], 5);
    ASSERT_TRUE(Processes_RunAll(1, [&](int) {
        return ini::WritePrivateProfileString(rule, QStringLiteral("曜日"), QStringLiteral("6"),
                                              holidayFile());
    }));
    const QByteArray before = readFile(holidayFile());
    // The clerk's 4 and the other workstation's 6 both depart from the weekday that was shown.
    // Neither can be preferred, so the whole registration is refused.
    EXPECT_EQ(ClosingRule_Register(0, 4, 31, &shown), HolidayWrite::Refused);
    EXPECT_EQ(readFile(holidayFile()), before);
    EXPECT_FALSE(prompter.asked.isEmpty()) << "the refusal is told";
}

TEST_F(HolidaySettingsTest, NationalHolidaysByName)
{
    HolidayIni_Read();
    EXPECT_EQ(NationalHoliday_Register(QStringLiteral("元日"), QDate(2024, 1, 1)), HolidayWrite::Done);
    EXPECT_EQ(value(QStringLiteral("国民の祝日"), QStringLiteral("月日1")), QStringLiteral("01/01"));
    EXPECT_EQ(value(QStringLiteral("国民の祝日"), QStringLiteral("祝日数")), QStringLiteral("1"));
    // The same name on another day is refused; nothing is written.
    const QByteArray before = readFile(holidayFile());
    EXPECT_EQ(NationalHoliday_Register(QStringLiteral("元日"), QDate(2024, 1, 2)), HolidayWrite::Refused);
    EXPECT_EQ(prompter.last().title, QStringLiteral("休日名エラー"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("｢元日｣は既に登録されています。"));
    EXPECT_EQ(readFile(holidayFile()), before);
}

TEST_F(HolidaySettingsTest, CompanyRunningNumbersAndFreeKeys)
{
    // The second name contains a hyphen itself, so the running number has to be taken from after
    // the last one: A-B-2 is followed by A-B-3. The three new days go on from the two stored ones
    // in number as well as in key.
    for (const QString& name : {QStringLiteral("夏季休暇"), QStringLiteral("A-B")}) {
        SCOPED_TRACE(name.toStdString());
        holiday({QStringLiteral("[会社の休日]"), QStringLiteral("休日数=2"), QStringLiteral("月日1=08/13"),
                 QStringLiteral("休日名1=") + name + QStringLiteral("-1"), QStringLiteral("月日2=08/14"),
                 QStringLiteral("休日名2=") + name + QStringLiteral("-2")});
        EXPECT_EQ(CompanyHoliday_Register(name, {QDate(2024, 8, 15), QDate(2024, 8, 16), QDate(2024, 8, 17)}),
                  HolidayWrite::Done);
        EXPECT_EQ(companyNames(), (QStringList{QStringLiteral("1:") + name + QStringLiteral("-1@08/13"),
                                               QStringLiteral("2:") + name + QStringLiteral("-2@08/14"),
                                               QStringLiteral("3:") + name + QStringLiteral("-3@08/15"),
                                               QStringLiteral("4:") + name + QStringLiteral("-4@08/16"),
                                               QStringLiteral("5:") + name + QStringLiteral("-5@08/17")}));
        EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("休日数")), QStringLiteral("5"));
    }
    // A deleted entry keeps its keys, empty; the next holiday takes its number.
    EXPECT_EQ(Holiday_Delete(HolidayKind::Company, 2), HolidayWrite::Done);
    // The delete takes a list index, not a key: index 2 is the row with key 3. The other rows keep
    // their keys and the count drops from 5 to 4.
    EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("月日3")), QString());
    EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("休日名3")), QString());
    EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("休日数")), QStringLiteral("4"));
    EXPECT_EQ(CompanyHoliday_Register(QStringLiteral("創立記念日"), {QDate(2024, 6, 20)}),
              HolidayWrite::Done);
    // Key 3 is reused, but the running number belongs to the name, so a name that is new to the
    // file starts at 1.
    EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("休日名3")), QStringLiteral("創立記念日-1"));
}

TEST_F(HolidaySettingsTest, AFullRangeIsRefused)
{
    // Fills the 20 keys of the national range and 99 of the 100 company keys. The company names
    // run from 休-1 to 休-99 because the numbering goes by name; that they all share one date does
    // not matter here.
    QStringList lines{QStringLiteral("[国民の祝日]")};
    for (int n = 1; n <= 20; ++n)
        lines << QStringLiteral("月日%1=01/%2").arg(n).arg(n, 2, 10, QChar(u'0'))
              << QStringLiteral("祝日名%1=日%1").arg(n);
    lines << QStringLiteral("[会社の休日]");
    for (int n = 1; n <= 99; ++n)
        lines << QStringLiteral("月日%1=03/01").arg(n) << QStringLiteral("休日名%1=休-%1").arg(n);
    holiday(lines);
    const QByteArray before = readFile(holidayFile());
    EXPECT_EQ(NationalHoliday_Register(QStringLiteral("新しい日"), QDate(2024, 2, 1)), HolidayWrite::Refused);
    EXPECT_EQ(prompter.last().text, QStringLiteral("これ以上登録できません。"));
    // One key is left: two days do not fit, and neither is stored.
    EXPECT_EQ(CompanyHoliday_Register(QStringLiteral("休"), {QDate(2024, 3, 2), QDate(2024, 3, 3)}),
              HolidayWrite::Refused);
    EXPECT_EQ(readFile(holidayFile()), before);
    // A single day fits into the last key. Its success shows that the refusal before it was due to
    // the number of days and not to the name.
    EXPECT_EQ(CompanyHoliday_Register(QStringLiteral("休"), {QDate(2024, 3, 2)}), HolidayWrite::Done);
    EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("休日名100")), QStringLiteral("休-100"));
}

TEST_F(HolidaySettingsTest, ClosingDaysBecomeSpecialBusinessDays)
{
    holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=1"), QStringLiteral("週=-1"),
             QStringLiteral("[定休日②]"), QStringLiteral("曜日=7"), QStringLiteral("週=2")});
    // A Sunday, a second Saturday, a Monday and a first Saturday of June 2024.
    EXPECT_EQ(ClosingDays_Cancel({QDate(2024, 6, 2), QDate(2024, 6, 8), QDate(2024, 6, 3), QDate(2024, 6, 1)},
                                 true),
              2);
    // Only 2 June (weekday 1, every week) and 8 June (weekday 7, mask 2, the second Saturday) are
    // closing days. The Monday and the first Saturday are passed over without using up a number,
    // so 8 June becomes 臨時-2.
    EXPECT_EQ(value(QStringLiteral("臨時営業日"), QStringLiteral("日数")), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("臨時営業日"), QStringLiteral("営業日2")), QStringLiteral("臨時-2"));
    EXPECT_EQ(value(QStringLiteral("臨時営業日"), QStringLiteral("月日2")), QStringLiteral("06/08"));
    // A day that is no closing day writes nothing when the count need not be written.
    const QByteArray before = readFile(holidayFile());
    EXPECT_EQ(ClosingDays_Cancel({QDate(2024, 6, 3)}, false), 0);
    EXPECT_EQ(readFile(holidayFile()), before);
}

TEST_F(HolidaySettingsTest, ClearKeepsNationalHolidaysAndNames)
{
    // The company entry sits at key 7 while the stored count is 1, so a clear that went by the
    // count would miss it.
    holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=2"), QStringLiteral("週=-1"),
             QStringLiteral("[国民の祝日]"), QStringLiteral("祝日数=1"), QStringLiteral("月日1=01/01"),
             QStringLiteral("祝日名1=元日"), QStringLiteral("[会社の休日]"), QStringLiteral("休日数=1"),
             QStringLiteral("月日7=08/13"), QStringLiteral("休日名7=夏-1"), QStringLiteral("[会社の休日名]"),
             QStringLiteral("休日名数=1"), QStringLiteral("休日名1=夏")});
    EXPECT_EQ(Holidays_Clear(), HolidayWrite::Done);
    const HolidaySettings& s = holidaySettings();
    EXPECT_EQ(s.ClosingWeekday, (std::array<int, 2>{1, 7}));
    EXPECT_EQ(s.ClosingWeeks, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(s.CompanyHolidayCount(), 0);
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("月日%1").arg(n)), QString());
    EXPECT_EQ(s.NationalHolidayCount(), 1);
    EXPECT_EQ(s.CompanyHolidayNames, QStringList{QStringLiteral("夏")});
}

// クリア asks first: no leaves the file; yes clears as Holidays_Clear does. Times not in order are said.
TEST_F(HolidaySettingsTest, TheClearAsksFirstAndTimesOutOfOrderAreSaid)
{
    holiday({QStringLiteral("[会社の休日]"), QStringLiteral("休日数=1"), QStringLiteral("月日1=08/13"),
             QStringLiteral("休日名1=夏-1")});
    const QByteArray before = readFile(holidayFile());
    prompter.answer(AnsNo);
    EXPECT_FALSE(HolidayFlow_Clear());
    EXPECT_EQ(prompter.last().title, QStringLiteral("カレンダーのクリア"));
    EXPECT_EQ(readFile(holidayFile()), before);
    prompter.answer(AnsYes);
    EXPECT_TRUE(HolidayFlow_Clear());
    EXPECT_EQ(holidaySettings().CompanyHolidayCount(), 0);

    prompter.asked.clear();
    // True means that the times were refused and the clerk was told. A time that is not set cannot
    // be out of order, so the missing start passes without a message.
    EXPECT_FALSE(ScheduleTimes_Refuse(QTime(9, 0), QTime(17, 0)));
    EXPECT_FALSE(ScheduleTimes_Refuse(std::nullopt, QTime(17, 0)));
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(ScheduleTimes_Refuse(QTime(17, 0), QTime(9, 0)));
    EXPECT_EQ(prompter.titledTexts(), QStringList{ScheduleTimes_Title() + u'|' + ScheduleTimes_Message()});
}

// The settings screen's state: names added and not registered, a schedule typed or changed, are unsaved
// until their 登録; the registered lists are shown as the file holds them, another workstation's name too.
TEST_F(HolidaySettingsTest, TheSettingsScreensEntriesCountUntilTheirRegistration)
{
    holiday({QStringLiteral("[会社の休日名]"), QStringLiteral("休日名数=1"), QStringLiteral("休日名1=夏")});
    HolidaySetSnapshot s;
    HolidaySet_ShowNames(s);
    const QList<ini::ProfileKey> shown = Schedule_Keys(QTime(9, 0), QTime(17, 0), 30, 5);
    // The schedule as the screen first shows it. Later values are compared with this baseline, so
    // changing only the interval from 30 to 45 is enough to count as unsaved.
    s.scheduleShown = ini::Baseline(holidayFile(), shown);
    EXPECT_FALSE(HolidaySet_Unsaved(s, shown)) << "nothing before the first activation";
    s.firstActivation = false;
    EXPECT_FALSE(HolidaySet_Unsaved(s, shown));
    EXPECT_TRUE(HolidaySet_Unsaved(s, Schedule_Keys(QTime(9, 0), QTime(17, 0), 45, 5)));
    s.scheduleTyped = true;
    EXPECT_TRUE(HolidaySet_Unsaved(s, shown)) << "a field typed and not yet left";
    // Registering settles both reasons for being unsaved: the typed mark is taken back, and the
    // values with 45 become the ones to compare with.
    EXPECT_TRUE(HolidayFlow_RegisterSchedule(s, QTime(9, 0), QTime(17, 0), 45, 5));
    EXPECT_FALSE(HolidaySet_Unsaved(s, Schedule_Keys(QTime(9, 0), QTime(17, 0), 45, 5)));

    const QList<ini::ProfileKey> now = Schedule_Keys(QTime(9, 0), QTime(17, 0), 45, 5);
    // The new name is so far only in the screen's lists; the file learns of it when the names are
    // registered.
    ASSERT_TRUE(NameList_Add(s.names.company, QStringLiteral("冬"), HolidayKind::Company));
    EXPECT_TRUE(HolidaySet_Unsaved(s, now));
    // Another workstation adds a name meanwhile; both are kept.
    holiday({QStringLiteral("[会社の休日名]"), QStringLiteral("休日名数=2"), QStringLiteral("休日名1=夏"),
             QStringLiteral("休日名2=春")});
    // 春 was stored after the screen took its names and 冬 was added on the screen. The registration
    // keeps both and then refreshes the lists from the result, which is how 春 reaches the screen.
    ASSERT_TRUE(HolidayFlow_RegisterNames(s));
    EXPECT_FALSE(HolidaySet_Unsaved(s, now));
    EXPECT_TRUE(s.names.company.contains(QStringLiteral("春")));
    EXPECT_TRUE(s.names.company.contains(QStringLiteral("冬")));
}

TEST_F(HolidaySettingsTest, NamesAndSchedule)
{
    HolidayIni_Read();
    // The first argument holds the lists as they were shown, here empty, and the second the lists
    // wanted, company names before national ones. With nothing shown before, every wanted name
    // counts as added.
    EXPECT_EQ(HolidayNames_Register(
                  {}, {{QStringLiteral("夏季休暇")}, {QStringLiteral("元日"), QStringLiteral("成人の日")}}),
              HolidayWrite::Done);
    EXPECT_EQ(value(QStringLiteral("会社の休日名"), QStringLiteral("休日名数")), QStringLiteral("1"));
    // One name was registered, yet key 20 exists and is blank: the keys behind the last name are
    // written empty, so a longer list stored earlier leaves no names behind.
    EXPECT_EQ(value(QStringLiteral("会社の休日名"), QStringLiteral("休日名20")), QString());
    EXPECT_EQ(holidaySettings().NationalHolidayNames.size(), 2);

    EXPECT_EQ(Schedule_Register(QTime(8, 30), QTime(18, 0), 45, 3), HolidayWrite::Done);
    EXPECT_EQ(value(QStringLiteral("予約スケジュール"), QStringLiteral("開始時刻")), QStringLiteral("08:30"));
    EXPECT_EQ(value(QStringLiteral("予約スケジュール"), QStringLiteral("時間間隔")), QStringLiteral("45"));
    EXPECT_EQ(value(QStringLiteral("予約スケジュール"), QStringLiteral("予約台数")), QStringLiteral("3"));
    EXPECT_EQ(holidaySettings().ReserveInterval, 45);
    // A slot of 0 minutes and a start not before the end are refused: the file stays.
    const QByteArray before = readFile(holidayFile());
    EXPECT_EQ(Schedule_Register(QTime(9, 0), QTime(17, 0), 0, 5), HolidayWrite::Refused);
    // The start must be earlier than the end. Equal times are refused as well, as the next call
    // shows, since they leave no room for a slot.
    EXPECT_EQ(Schedule_Register(QTime(17, 0), QTime(9, 0), 30, 5), HolidayWrite::Refused);
    EXPECT_EQ(Schedule_Register(QTime(9, 0), QTime(9, 0), 30, 5), HolidayWrite::Refused);
    EXPECT_EQ(prompter.last().title, QStringLiteral("予約スケジュール時刻設定"));
    EXPECT_EQ(readFile(holidayFile()), before);
}

TEST_F(HolidaySettingsTest, AFailedWriteChangesNothing)
{
    holiday({QStringLiteral("[年度開始]"), QStringLiteral("開始月=4")});
    // The data folder made read-only: the replacement cannot be written.
    PermissionsObeyed obeyed;
    // The test rests on the system honouring the read-only folder. Under an account that may write
    // anyway the failure would not occur, so the test stops here with the reason.
    ASSERT_TRUE(obeyed.ok()) << obeyed.why().toStdString();
    setReadOnly(dataDir, true);
    const HolidayWrite r = FiscalStart_Register(1);
    // Made writable again before the checks, so that a failed one cannot leave a locked folder for
    // the clean-up.
    setReadOnly(dataDir, false);
    EXPECT_EQ(r, HolidayWrite::WriteFailed);
    // Memory must not run ahead of the file: the month stays 4 in both when the write fails.
    EXPECT_EQ(holidaySettings().FiscalStartMonth, 4);
    EXPECT_EQ(value(QStringLiteral("年度開始"), QStringLiteral("開始月")), QStringLiteral("4"));
}

// Four reception workstations adding company holidays to one HOLIDAY.ini at once: every holiday is kept,
// each under a key of its own, with running numbers per name and the count of the file.
TEST_F(HolidaySettingsTest, FourWorkstationsAddingHolidaysLoseNone)
{
    HolidayIni_Read();
    // Each process adds 20 days under a name of its own, in a month of its own. The 80 entries
    // stay below the 100 company keys, so a refusal for lack of space cannot be the cause of a
    // failure.
    EXPECT_TRUE(Processes_RunAll(4, [](int w) {
        for (int i = 0; i < 20; ++i)
            if (CompanyHoliday_Register(QStringLiteral("休暇%1").arg(w), {QDate(2024, 1 + w, 1 + i)}) !=
                HolidayWrite::Done)
                return false;
        return true;
    }));
    // The entries were written by other processes, so this one sees them only after loading the
    // file again.
    HolidayIni_Read();
    const QVector<CalendarEntry>& rows = holidaySettings().CompanyHolidays;
    EXPECT_EQ(rows.size(), 80);
    EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("休日数")), QStringLiteral("80"));
    for (int w = 0; w < 4; ++w) {
        QStringList runs;
        for (const CalendarEntry& e : rows)
            if (StoredName_Base(e.name) == QStringLiteral("休暇%1").arg(w))
                runs << QString::number(StoredName_Number(e.name));
        // Sorted as numbers, because as text "10" would come before "2". The comparison with 1 to
        // 20 then shows a lost number as well as one given twice.
        std::sort(runs.begin(), runs.end(),
                  [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
        QStringList expected;
        for (int i = 1; i <= 20; ++i)
            expected << QString::number(i);
        EXPECT_EQ(runs, expected) << w;
    }
}

TEST_F(HolidaySettingsTest, DeletingARowAnotherWorkstationChangedDeletesNothing)
{
    HolidayIni_Read();
    ASSERT_EQ(CompanyHoliday_Register(QStringLiteral("夏季"), {QDate(2024, 8, 13)}), HolidayWrite::Done);
    // Memory shows 夏季-1 at key 1; another workstation deletes it and adds 冬季 under key 1 meanwhile.
    writeFile(holidayFile(),
              cp932::encode(QStringLiteral("[会社の休日]\r\n休日数=1\r\n休日名1=冬季-1\r\n月日1=12/29\r\n")));
    // Index 0 is 夏季-1 in memory, while key 1 of the file now holds 冬季-1. Deleting by key alone
    // would remove the other workstation's holiday, so the stored entry is compared first. The
    // refusal names what the file holds, and the list in memory is brought up to date with it.
    EXPECT_EQ(Holiday_Delete(HolidayKind::Company, 0), HolidayWrite::Refused);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("休日名【冬季-1】")))
        << prompter.last().text.toStdString();
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("月日【12/29】")));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("削除していません")));
    EXPECT_EQ(value(QStringLiteral("会社の休日"), QStringLiteral("休日名1")), QStringLiteral("冬季-1"));
    EXPECT_EQ(companyNames(), QStringList{QStringLiteral("1:冬季-1@12/29")});
    // Deleted there already: no error, nothing said, the list as the file holds it.
    HolidayIni_Read();
    // Written with writeFile and not with holiday(), which would load the file as well; the row
    // must still be in memory for the delete to have something to look for.
    writeFile(holidayFile(), cp932::encode(QStringLiteral("[会社の休日]\r\n休日数=0\r\n")));
    prompter.asked.clear();
    EXPECT_EQ(Holiday_Delete(HolidayKind::Company, 0), HolidayWrite::Done);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_TRUE(holidaySettings().CompanyHolidays.isEmpty()) << "the rows as the file holds them";
}

TEST_F(HolidaySettingsTest, NameListsMergeWithNamesAnotherWorkstationAdded)
{
    HolidayIni_Read();
    ASSERT_EQ(HolidayNames_Register({}, {{QStringLiteral("夏季"), QStringLiteral("冬季")}, {}}),
              HolidayWrite::Done);
    // A copy of the names as this screen shows them. Compared with the list it wants to store, it
    // tells that 冬季 was deleted and 棚卸 added. Only these two changes are applied to the file's
    // present list, so 創立記念日, which is in neither, is kept, and the new name goes to the end.
    const HolidayNameLists shown{holidaySettings().CompanyHolidayNames, {}};
    // Another workstation adds 創立記念日; this screen deletes 冬季 and adds 棚卸.
    ASSERT_EQ(
        HolidayNames_Register(
            shown, {{QStringLiteral("夏季"), QStringLiteral("冬季"), QStringLiteral("創立記念日")}, {}}),
        HolidayWrite::Done);
    ASSERT_EQ(HolidayNames_Register(shown, {{QStringLiteral("夏季"), QStringLiteral("棚卸")}, {}}),
              HolidayWrite::Done);
    EXPECT_EQ(holidaySettings().CompanyHolidayNames,
              (QStringList{QStringLiteral("夏季"), QStringLiteral("創立記念日"), QStringLiteral("棚卸")}));
}

TEST_F(HolidaySettingsTest, AHolidayNameCp932CannotHoldIsRefusedAndTheFileStays)
{
    HolidayIni_Read();
    ASSERT_EQ(CompanyHoliday_Register(QStringLiteral("夏季"), {QDate(2024, 8, 13)}), HolidayWrite::Done);
    const QByteArray before = readFile(holidayFile());
    // Neither ñ nor the emoji exists in CP932; the message names the first one met. The name is
    // refused as a whole rather than stored with a replacement character.
    EXPECT_EQ(CompanyHoliday_Register(QStringLiteral("Año新年会😀"), {QDate(2024, 1, 4)}),
              HolidayWrite::Refused);
    EXPECT_EQ(readFile(holidayFile()), before);
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral(
            "『休日名』の「ñ」はﾌｧｲﾙ[HOLIDAY.ini]に書き込めない文字です｡\r\n設定は変更されていません｡"));
    // The lists of names obey the same rule as the holidays themselves.
    EXPECT_EQ(HolidayNames_Register({}, {{QStringLiteral("Año新年会😀")}, {}}), HolidayWrite::Refused);
    EXPECT_EQ(readFile(holidayFile()), before);
}

} // namespace
} // namespace lm::test
