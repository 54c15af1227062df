/*
 * Writes ten fixed bookings, dated relative to today, into an empty F予約 table. The database folder
 * travels through the shared storeState(), which is reset first, so a caller must not rely on what
 * it held before. The bookings go through Yoyaku_Access one by one inside a single transaction.
 * After a successful open, each return path closes the databases again.
 */
#include "sample_reservations.h"

#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "store/job_db.h"
#include "store/yoyaku_table.h"
#include "vehicle/vehicle_id.h"

using namespace lm;

namespace
{

struct SampleBooking {
    const char16_t* office;
    const char16_t* classNo;
    const char16_t* kana;
    int serial;
    // Negative values lie in the past: -1 gives yesterday.
    int day; // from today
    int hour, minute;
    // These go unchanged into 検査, 入庫方法, 代車 and 入庫.
    uint8_t work, arrival, loanCar, arrived;
    const char16_t* requester;
    const char16_t* phone;
};

// Five bookings fill tomorrow's 10:00 slot (the sample window takes five a slot); the job 品川 300 さ 1234 on
// the board arrived on its reservation today; one booking of yesterday is still waiting.
const SampleBooking kBookings[] = {
    {u"品川", u"300", u"さ", 1234, 0, 9, 0, 0, 1, 0, 1, u"山田 太郎", u"03-3771-0001"},
    {u"品川", u"500", u"す", 2001, 1, 10, 0, 0, 1, 0, 0, u"佐藤 一郎", u"03-3771-0002"},
    {u"品川", u"500", u"す", 2002, 1, 10, 0, 1, 0, 1, 0, u"高橋 二郎", u"03-3771-0003"},
    {u"練馬", u"330", u"せ", 2003, 1, 10, 10, 2, 1, 0, 0, u"田中 三郎", u"03-3991-0004"},
    {u"練馬", u"330", u"せ", 2004, 1, 10, 20, 3, 2, 0, 0, u"伊藤 四郎", u"03-3991-0005"},
    {u"足立", u"580", u"そ", 2005, 1, 10, 25, 0, 1, 1, 0, u"渡辺 五郎", u"03-3881-0006"},
    {u"足立", u"500", u"た", 2006, 1, 14, 0, 0, 0, 0, 0, u"中村 六郎", u"03-3881-0007"},
    {u"横浜", u"300", u"ち", 2007, 2, 9, 30, 1, 1, 1, 0, u"小林 七子", u"045-201-0008"},
    {u"大宮", u"580", u"つ", 2008, 6, 15, 0, 2, 0, 0, 0, u"加藤 八重", u"048-641-0009"},
    {u"品川", u"300", u"て", 2009, -1, 11, 0, 0, 1, 0, 0, u"吉田 九郎", u"03-3771-0010"},
};

QString text(const char16_t* s)
{
    return QString::fromUtf16(s);
}

} // namespace

bool SampleReservations_Fill(const QString& folder)
{
    storeState().reset();
    // KakushuDB_Open takes no folder argument, so the folder has to be set before it, and after
    // the reset.
    storeState().DataBaseDir = folder;
    int msg = 0;
    if (KakushuDB_Open(msg) != 0)
        return false;
    {
        // A single existing row, sample or not, is enough to leave the table alone.
        dao::Recordset rs = storeState().KakushuDb->openRecordset(QStringLiteral("F予約"), dao::dbReadOnly);
        if (!rs.eof()) {
            rs.close();
            AllDB_Close();
            return true;
        }
    }
    // Read once, so bookings stay on consistent days even if midnight passes during the loop.
    const QDate today = env::now().date();
    dao::Transaction t = DaoWs().beginTrans();
    for (const SampleBooking& b : kBookings) {
        YoyakuRec r;
        r.車両ID = CarID_Make(text(b.office), text(b.classNo), text(b.kana), QString::number(b.serial));
        r.車両No = r.車両ID;
        r.予約日 = QDateTime(today.addDays(-3), QTime(0, 0));
        r.入庫予定日 = QDateTime(today.addDays(b.day), QTime(0, 0));
        // Only the time matters here, so the date part is the DAO zero date; the day itself is in
        // 入庫予定日.
        r.入庫予定時刻 = QDateTime(dao::zeroDate().date(), QTime(b.hour, b.minute));
        r.検査 = b.work;
        r.入庫方法 = b.arrival;
        r.代車 = b.loanCar;
        r.入庫 = b.arrived;
        r.依頼者 = r.使用者 = text(b.requester);
        r.依頼者電話 = text(b.phone);
        r.受付者 = QStringLiteral("見本 一郎");
        r.メモ = QStringLiteral("SAMPLE");
        // One failed booking undoes the earlier ones too; a half-filled table would make the next
        // call return early.
        if (Yoyaku_Access(ModeWrite, r, msg) != DbOk) {
            t.rollback();
            AllDB_Close();
            return false;
        }
    }
    t.commit();
    AllDB_Close();
    return true;
}
