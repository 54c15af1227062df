// The table of save cases of the business calendar's settings (tests/support/save_cases.h): 登録 of a
// closing rule (every week stored as -1, shown as the five weeks ticked) and of the reservation schedule
// (times stored without their leading zero, shown as hh:mm), every key the command writes changed by a
// second writer: with nothing changed nothing is written; one box changed is refused over the other's
// change of its key and written alone over every other key changed.
#include "reservations/reservation_fixture.h"

#include "platform/ini/ini_file.h"
#include "reservations/holiday_settings.h"
#include "support/save_cases.h"

namespace lm::test
{
namespace
{

using namespace reservations;

class SaveCasesTest : public CalendarTest
{
protected:
    RowValues other; // the keys as the second writer left them
    std::unique_ptr<ini::Baseline> baseline;

    // ---- closing rule ① ----
    IniRow ruleKeys() const { return {holidayFile(), ClosingRule_Keys(0, 2, 31)}; }
    void openRule()
    {
        ASSERT_TRUE(
            ini::WriteProfileKeys({{QStringLiteral("定休日①"), QStringLiteral("曜日"), QStringLiteral("2")},
                                   {QStringLiteral("定休日①"), QStringLiteral("週"), QStringLiteral("-1")}},
                                  holidayFile()));
        HolidayIni_Read();
        baseline = std::make_unique<ini::Baseline>(ClosingRule_Shown(0, 2, 31));
    }
    DbResult registerRule(bool touch)
    {
        const HolidayWrite w = ClosingRule_Register(0, touch ? 5 : 2, 31, baseline.get());
        return w == HolidayWrite::Done ? DbOk : DbChangedElsewhere;
    }
    QStringList ruleLost(bool touch)
    {
        return ruleKeys().lostBut(other, touch, QStringLiteral("曜日"), QStringLiteral("5"));
    }

    // ---- the reservation schedule ----
    const std::optional<QTime> start = QTime(9, 0), end = QTime(18, 0);
    IniRow scheduleKeys() const { return {holidayFile(), Schedule_Keys(start, end, 30, 2)}; }
    void openSchedule()
    {
        // The times as another program wrote them: without the leading zero (the fields show hh:mm).
        QList<ini::ProfileKey> stored = Schedule_Keys(start, end, 30, 2);
        for (ini::ProfileKey& k : stored)
            if (k.value.startsWith(u'0'))
                k.value = k.value.mid(1);
        ASSERT_TRUE(ini::WriteProfileKeys(stored, holidayFile()));
        HolidayIni_Read();
        baseline = std::make_unique<ini::Baseline>(Schedule_Shown(Schedule_Keys(start, end, 30, 2)));
    }
    DbResult registerSchedule(bool touch)
    {
        const HolidayWrite w = Schedule_Register(start, end, 30, touch ? 4 : 2, baseline.get());
        return w == HolidayWrite::Done ? DbOk : DbChangedElsewhere;
    }
    QString capacityKey() const { return Schedule_Keys(start, end, 30, 2).back().key; }
    QStringList scheduleLost(bool touch)
    {
        return scheduleKeys().lostBut(other, touch, capacityKey(), QStringLiteral("4"));
    }

    // ---- 登録 of a national holiday: a key number free in the file as it is now, its count counted there
    // ----
    IniRow nationalKeys() const { return IniRow::of(holidayFile(), {QStringLiteral("国民の祝日")}); }
    void openNational()
    {
        holiday({QStringLiteral("[国民の祝日]"), QStringLiteral("祝日数=2"), QStringLiteral("月日1=01/01"),
                 QStringLiteral("祝日名1=元日"), QStringLiteral("月日3=02/11"),
                 QStringLiteral("祝日名3=建国記念の日")});
        HolidayIni_Read();
    }
    // The second writer: every key changed and the free number 2 taken by a holiday of its own.
    void nationalOther()
    {
        ASSERT_TRUE(ini::WriteProfileKeys(
            {{QStringLiteral("国民の祝日"), QStringLiteral("月日2"), QStringLiteral("01/08")},
             {QStringLiteral("国民の祝日"), QStringLiteral("祝日名2"), QStringLiteral("成人の日")}},
            holidayFile()));
        other = nationalKeys().changeEverything();
    }
    QStringList nationalLost()
    {
        const QString section = QStringLiteral("国民の祝日");
        QStringList lost = nationalKeys().lost(other, {QStringLiteral("祝日数")});
        const auto value = [&](const QString& key) {
            return ini::GetPrivateProfileString(section, key, IniRow::absent(), holidayFile());
        };
        if (value(QStringLiteral("祝日名4")) != QStringLiteral("昭和の日") ||
            value(QStringLiteral("月日4")) != QStringLiteral("04/29"))
            lost << QStringLiteral("the new holiday not at the number free now (4): ") +
                        value(QStringLiteral("祝日名4"));
        for (const auto& [key, before] : other)
            if (key == section + QStringLiteral(".祝日数") &&
                value(QStringLiteral("祝日数")).toInt() != before.toString().toInt() + 1)
                lost << QStringLiteral("祝日数 not the file's count and one: ") +
                            value(QStringLiteral("祝日数"));
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "ClosingRule_Register",
             .screen = "business calendar: 登録 of closing rule ① (the weekday)",
             .open = [this] { openRule(); },
             .meanwhile = [this] { other = ruleKeys().changeEverything(); },
             .run = [this](bool touch) { return registerRule(touch); },
             .check = [this](bool touch) { return ruleLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { other = ruleKeys().changeEverything({QStringLiteral("曜日")}); }},
            {.save = "Schedule_Register",
             .screen = "business calendar: 登録 of the reservation schedule (the capacity)",
             .open = [this] { openSchedule(); },
             .meanwhile = [this] { other = scheduleKeys().changeEverything(); },
             .run = [this](bool touch) { return registerSchedule(touch); },
             .check = [this](bool touch) { return scheduleLost(touch); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { other = scheduleKeys().changeEverything({capacityKey()}); }},
            {.save = "update",
             .screen = "business calendar: 登録 of a national holiday",
             .open = [this] { openNational(); },
             .meanwhile = [this] { nationalOther(); },
             .run =
                 [](bool) {
                     return NationalHoliday_Register(QStringLiteral("昭和の日"), QDate(2024, 4, 29)) ==
                                    HolidayWrite::Done
                                ? DbOk
                                : DbChangedElsewhere;
                 },
             .check = [this](bool) { return nationalLost(); },
             .writes = "a holiday at the number free in the file now, and the file's count and one"},
        };
    }
};

TEST_F(SaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test
