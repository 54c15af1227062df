#pragma once
// Reservation tests: a data folder whose HOLIDAY.ini the test writes (CP932, CRLF, as the shop's file),
// the job databases of a database folder, the business calendar and hand-over values reset, and the
// scripted prompter and code lists answering.

#include "base/run_state.h"
#include "platform/codepage/codepage.h"
#include "reservations/business_calendar.h"
#include "settings/paths.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "store/accessor_fixture.h"
#include "store/master_samples.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"
#include "store/yoyaku_table.h"
#include "support/lists/scripted_code_lists.h"

#include <QDir>

namespace lm::test
{

// The data folder's HOLIDAY.ini of a test, written as lines (CP932, CRLF) and loaded.
struct HolidayFile {
    QString dataDir;
    QString file() const { return dataDir + QStringLiteral("/HOLIDAY.ini"); }
    void write(const QStringList& lines) const
    {
        writeFile(file(), cp932::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        reservations::HolidayIni_Read();
    }
    // Points the program at the data folder and starts the business calendar afresh.
    void setUp(const QString& folder)
    {
        dataDir = folder;
        QDir().mkpath(dataDir);
        settings::paths().DataDir = dataDir;
        reservations::holidaySettings().reset();
        reservations::calendarRule() = reservations::CalendarRule{};
    }
    static void tearDown()
    {
        reservations::holidaySettings().reset();
        reservations::calendarRule() = reservations::CalendarRule{};
        settings::paths().reset();
    }
};

// The business calendar alone: a data folder, no databases.
class CalendarTest : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        settings::paths().reset();
        files.setUp(path(QStringLiteral("data")));
        dataDir = files.dataDir;
    }
    void TearDown() override
    {
        HolidayFile::tearDown();
        TestEnv::TearDown();
    }
    QString holidayFile() const { return files.file(); }
    void holiday(const QStringList& lines) { files.write(lines); }

    HolidayFile files;
    QString dataDir;
    ScriptedPrompter prompter;
};

// The reservations on the job databases of a database folder, with the business calendar and the
// hand-over values reset.
class ReservationTest : public AccessorTest
{
protected:
    void SetUp() override
    {
        AccessorTest::SetUp();
        settings::paths().reset();
        files.setUp(path(QStringLiteral("data")));
        dataDir = files.dataDir;
        settings::paths().DataBaseDir = dbDir;
        runState().CityCodeDigits = 2;
    }
    void TearDown() override
    {
        HolidayFile::tearDown();
        AccessorTest::TearDown();
    }

    QString holidayFile() const { return files.file(); }
    void holiday(const QStringList& lines) { files.write(lines); }

    // A pending (or arrived) reservation of a vehicle on a day at a time, through the accessor.
    void book(const QString& carId, const QDate& day, const QTime& time, int arrived = 0, int loanCar = 0)
    {
        YoyakuRec r;
        r.車両ID = carId;
        r.車両No = carId;
        r.入庫予定日 = QDateTime(day, QTime(0, 0));
        r.入庫予定時刻 = QDateTime(QDate(1899, 12, 30), time);
        r.入庫 = uint8_t(arrived);
        r.代車 = uint8_t(loanCar);
        r.依頼者 = QStringLiteral("依頼 ") + carId.right(4).trimmed();
        int msg = 0;
        ASSERT_EQ(Yoyaku_Access(ModeWrite, r, msg), DbOk);
        AllDB_Close();
    }
    // The vehicle IDs 品川 500 さ <n> (n 1..9999).
    static QString car(int n)
    {
        return CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                          QString::number(n));
    }

    HolidayFile files;
    QString dataDir;
    ScriptedCodeLists codeLists;
};

// The booking entry's rules: the car-model databases listed, the shipped and sample masters (car names,
// addresses), the business calendar read.
class BookingEntryTest : public ReservationTest
{
protected:
    void SetUp() override
    {
        ReservationTest::SetUp();
        settings::sysIni().reset();
        settings::sysIni().CarModelDbList = QStringLiteral("サンプル工業:ルメスタ自動車:");
        settings::shikibetsuIni().ShikibetsuRules[11] =
            QStringLiteral("40:41:42:43:50:51:52:80:480-499:580-599:");
        schema::Schema_CreateMasters(dbDir);
        ShippedData_Fill(dbDir, ShippedSet::Masters);
        ShippedData_Fill(dbDir, ShippedSet::Samples);
        MasterSamples_FillAddresses(dbDir);
        reservations::HolidayIni_Read();
    }
    void TearDown() override
    {
        settings::sysIni().reset();
        settings::shikibetsuIni().reset();
        ReservationTest::TearDown();
    }
};

} // namespace lm::test
