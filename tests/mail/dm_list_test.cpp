// The direct-mail outputs' data of one vehicle over real job databases (found again through the search,
// read from its vehicle, customer and car-model records) and the result list drawn on a recording target:
// its blocks, headings, page ends and mileage lines.

#include "mail_fixture.h"

#include "base/text_helpers.h"
#include "mail/dm_gather.h"
#include "mail/dm_list_print.h"
#include "platform/printer/recording_device.h"
#include "print/print_target.h"
#include "store/job_db.h"
#include "store/shashu_table.h"
#include "support/paper_check.h"
#include "vehicle/vehicle_id.h"

namespace lm::test::dm_list_test
{
namespace
{

using namespace mail;

// The records hold dates as date-times, so a day is always given as its midnight.
QDateTime listDay(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// One vehicle of the job databases as the outputs read it.
struct Car {
    // The last part of the plate and so the key of the records: vehicles stored side by side need
    // different serials. The default e-mail address and chassis number are built from it too.
    QString serial;
    QString name = QStringLiteral("見本 太郎");
    QDate expiry = QDate(2024, 6, 15);
    // The record book kind sets how long before the expiry the periodic check falls due: 12 months
    // for 0 and 3, 6 months for 1.
    int kirokubo = 0;
    // When false, add() leaves out the car model record as well as the vehicle record.
    bool vehicleRecord = true;
    bool modelByYear = false; // the car model is registered by year (・種別 2)
    // Left invalid, no service row is written, and the later-maintenance search has nothing to
    // find for this vehicle.
    QDate plannedPart1;       // later maintenance: part 1 planned on this day
    // Slot 0 is the latest visit; the slots from 1 on hold the visits from the oldest to the
    // newest, where the latest may appear once more. Invalid entries are not written to the
    // customer record.
    std::array<QDateTime, 6> visits{};
    // Runs parallel to visits: km[i] is the mileage read at visits[i].
    std::array<int32_t, 6> km{};
    // Also the starting point of the average mileage when there is no earlier visit to measure
    // from.
    QDateTime firstReg = listDay(2020, 4, 1);
    QString address = QStringLiteral("東京都品川区見本町1-2 見本ビル");
    QString phone = QStringLiteral("03-0000-0000");
    QString mail; // empty: the serial's address at example.jp
    QString staff = QStringLiteral("鈴木");
    QString chassis; // empty: "X1-" and the serial
    QString model = QStringLiteral("DBA-X1");
    QString carName = QStringLiteral("ルメスタ");
};

// A test stores vehicles with add(), describes the search with source() and gets its hits from
// rows(). The hits then go either to DmOut_Gather() one by one, or to printList(), whose recorded
// pages are read with texts() and count().
class DmOutputTest : public MailTest
{
protected:
    // This is the display form of the plate, which the record functions take as it is. Statements
    // sent straight to a table with exec() need it passed through RegNo_Convert(..., 1) first.
    static QString idOf(const QString& serial)
    {
        return CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"), serial);
    }
    // The function has to return void because it uses ASSERT_. A failed write leaves only this
    // function, before the commit, and the calling test still runs on.
    void add(const Car& c)
    {
        const QString disp = idOf(c.serial);
        int msg = 0;
        dao::Transaction t = DaoWs().beginTrans();
        KokyakuRec k;
        k.車両ID = disp;
        k.依頼者 = c.name;
        k.受付者 = c.staff;
        k.依頼者住所 = c.address;
        k.依頼者郵便番号 = QStringLiteral("140-0001");
        k.依頼者電話 = c.phone;
        k.MailAdrs = c.mail.isEmpty() ? c.serial + QStringLiteral("@example.jp") : c.mail;
        // Slots without a valid date keep the value a new record starts with, so a missing visit
        // is not stored as a date.
        for (size_t i = 0; i < 6; ++i)
            if (c.visits[i].isValid())
                k.受付日[i] = c.visits[i];
        ASSERT_EQ(Kokyaku_Access(ModeWrite, k, msg), DbOk);
        if (c.vehicleRecord) {
            SharyoRec s;
            s.車両ID = disp;
            s.車検満了日 = QDateTime(c.expiry, QTime(0, 0));
            s.記録簿 = uint8_t(c.kirokubo);
            s.初度登録 = c.firstReg;
            s.車台番号 = c.chassis.isEmpty() ? QStringLiteral("X1-") + c.serial : c.chassis;
            s.走行距離 = c.km;
            ASSERT_EQ(Sharyo_Access(ModeWrite, s, msg), DbOk);
            ShashuRec m;
            m.車両ID = disp;
            m.型式 = c.model;
            m.通称名 = c.carName;
            // Kind 2 makes the first registration print by year alone, kind 1 with its month.
            m.・種別 = c.modelByYear ? 2 : 1;
            ASSERT_EQ(Shashu_Access(ModeWrite, m, msg), DbOk);
        }
        // The commit has to come before the databases are closed, and the service row below is
        // written by its own statement outside this transaction.
        t.commit();
        AllDB_Close();
        // The default receptionist 鈴木 gets 田中 as inspector in the service row, so a test can tell
        // from which record a staff name was read. Other names go into both records unchanged. The
        // last value, 0, means nothing has been issued yet for part 1.
        if (c.plannedPart1.isValid())
            exec(dbname::Service, QStringLiteral("Fサービス"),
                 QStringLiteral("INSERT INTO %T (\"車両ID\", \"点検者\", \"処理区分01\", \"交換予定日01\", "
                                "\"DM発行01\") VALUES (?, ?, 2, ?, 0)"),
                 {RegNo_Convert(disp, 1),
                  c.staff == QStringLiteral("鈴木") ? QStringLiteral("田中") : c.staff,
                  QDateTime(c.plannedPart1, QTime(0, 0))});
    }
    // The period is the single month June 2024, both ends given as its first day, and part 1 is
    // the only part searched for.
    DmOutSource source(int kind, int condition = 0)
    {
        DmSearchInput in;
        in.kind = kind;
        in.condition = condition;
        in.startMonth = QDate(2024, 6, 1);
        in.endMonth = QDate(2024, 6, 1);
        in.partSlots = {1};
        DmOutSource src;
        // The plan and the kind and condition beside it must describe the same search, since
        // DmResult_Build() is given all three.
        src.plan = DmSearch_Plan(in);
        src.kind = kind;
        src.condition = condition;
        return src;
    }
    QVector<DmRow> rows(const DmOutSource& src)
    {
        // A failed search is recorded with its error text and the rows are still returned, so
        // callers check their number before they index them.
        const DmBuild b = DmResult_Build(src.plan, src.kind, src.condition, src.personChoice, 0);
        EXPECT_TRUE(b.ok) << b.error.toStdString();
        return b.rows;
    }
    static QVector<DmPart> partList()
    {
        // The slot has to be one of those searched for in source(). Only the slot and name are
        // given; DmOut_Gather() fills in the planned month and whether it lies in the period.
        QVector<DmPart> parts(1);
        parts[0].slot = 1;
        parts[0].name = QStringLiteral("エンジンオイル");
        return parts;
    }
    // Prints the list of every row on a recording target.
    std::unique_ptr<printer::RecordingDevice> printList(const DmOutSource& src, const QVector<DmRow>& r,
                                                        DmListRun* run = nullptr)
    {
        // The print code gets this device by reference, so it must stay alive while the list is
        // drawn; it is then handed to the caller, who reads the finished pages from it.
        auto rec = std::make_unique<printer::RecordingDevice>();
        print::usePreviewTarget(*rec);
        EXPECT_TRUE(print::Printer_Select(23, QStringLiteral("DM検索結果ﾘｽﾄ"), 0, 0));
        DmListInput in;
        in.source = src;
        in.rows = r;
        in.outRows = DmOutRows_Make(r, false);
        in.parts = partList();
        in.startMonth = QDate(2024, 6, 1);
        in.endMonth = QDate(2024, 6, 1);
        // A fixed day keeps the averages stable: a vehicle without an earlier visit is measured
        // from its first registration up to this month.
        in.today = QDate(2024, 5, 20);
        in.reportError = [this](const QString& e) { errors << e; };
        const DmListRun done = DmList_Print(in);
        if (run)
            *run = done;
        return rec;
    }
    // A place to a tenth of a millimetre: "29.2", "180".
    static QString mm(double v) { return QString::number(std::round(v * 10) / 10, 'g', 6); }
    // The texts of a page with their places: "x,y:text".
    static QStringList texts(const printer::PrintPage& page)
    {
        // Place and wording form one string, so a single contains() checks both, and a text moved
        // by a tenth of a millimetre no longer matches.
        QStringList out;
        for (const printer::PrintOp& op : page)
            if (op.kind == printer::PrintOp::Text)
                out << mm(op.x1) + u',' + mm(op.y1) + u':' + op.text;
        return out;
    }
    static int count(const printer::PrintPage& page, const QString& part)
    {
        // Counts the texts that contain the part, not its occurrences: a text holding it twice
        // adds 1.
        int n = 0;
        for (const printer::PrintOp& op : page)
            n += op.kind == printer::PrintOp::Text && op.text.contains(part);
        return n;
    }
    QStringList errors;
};

TEST_F(DmOutputTest, GatherReadsTheHitsRecordsAndLeavesOutAVehicleTheSearchNoLongerFinds)
{
    // The two vehicles differ in name, record book and model kind, so a field left over from the
    // first would show when the second is read.
    Car a;
    a.serial = QStringLiteral("1001");
    a.modelByYear = true;
    a.kirokubo = 3;
    Car b;
    b.serial = QStringLiteral("1002");
    b.name = QStringLiteral("見本 花子");
    add(a);
    add(b);
    const DmOutSource src = source(DmInspection);
    const QVector<DmRow> r = rows(src);
    ASSERT_EQ(r.size(), 2);
    DmOutVehicle v;
    QVector<DmPart> parts = partList();
    ASSERT_EQ(DmOut_Gather(src, r[0], v, parts), DmGathered::Output);
    EXPECT_EQ(v.regNoText, idOf(a.serial));
    EXPECT_EQ(v.custName, a.name);
    EXPECT_EQ(v.custAddr, QStringLiteral("東京都品川区見本町1-2 見本ビル"));
    EXPECT_EQ(v.zip, QStringLiteral("140-0001"));
    EXPECT_EQ(v.phone, QStringLiteral("03-0000-0000"));
    EXPECT_EQ(v.mailAddr, QStringLiteral("1001@example.jp"));
    EXPECT_EQ(v.staff, QStringLiteral("担当 鈴木"));
    // The expiry is 15 June, but the due date is kept as the first day of its month.
    EXPECT_EQ(v.dueDate, QDate(2024, 6, 1));
    EXPECT_EQ(v.kirokubo, 3);
    EXPECT_EQ(v.firstReg, QDate(2020, 4, 1));
    // The era name and era year lead both formats: 1 April 2020 prints as 令和2年4月式 with the month,
    // and with the year alone as 令和2年式.
    EXPECT_EQ(v.firstRegFmt, QStringLiteral("ggge年式")) << "a model registered by year";
    EXPECT_EQ(v.model, QStringLiteral("DBA-X1"));
    EXPECT_EQ(v.carName, QStringLiteral("ルメスタ"));
    EXPECT_EQ(v.chassisNo, QStringLiteral("X1-1001"));
    // The same v is filled again on purpose of the check: the name and format must now be those of
    // the second vehicle.
    ASSERT_EQ(DmOut_Gather(src, r[1], v, parts), DmGathered::Output);
    EXPECT_EQ(v.custName, b.name);
    EXPECT_EQ(v.firstRegFmt, QStringLiteral("ggge年m月式"));

    // The second vehicle's inspection moved out of the period after the search: it is not output with
    // the fields of the vehicle before it.
    exec(dbname::Kakushu, QStringLiteral("F車両"),
         QStringLiteral("UPDATE %T SET \"車検満了日\" = ? WHERE \"車両ID\" = ?"),
         {listDay(2025, 6, 15), RegNo_Convert(idOf(b.serial), 1)});
    // The row still comes from the earlier search. Gathering looks the vehicle up again under the
    // same plan, and an expiry in June 2025 is outside June 2024, so the result has to be tested
    // before v is used.
    EXPECT_EQ(DmOut_Gather(src, r[1], v, parts), DmGathered::Skip);
}

TEST_F(DmOutputTest, ALaterMaintenanceVehicleWithoutAVehicleRecordPrintsWithEmptyVehicleData)
{
    Car c;
    c.serial = QStringLiteral("2001");
    c.vehicleRecord = false;
    c.plannedPart1 = QDate(2024, 6, 20);
    add(c);
    DmOutSource src = source(DmLater);
    // The vehicle is found through its service row alone, as it has no vehicle record to match.
    const QVector<DmRow> r = rows(src);
    ASSERT_EQ(r.size(), 1);
    DmOutVehicle v;
    QVector<DmPart> parts = partList();
    ASSERT_EQ(DmOut_Gather(src, r[0], v, parts), DmGathered::Output);
    EXPECT_EQ(v.kirokubo, 0);
    EXPECT_FALSE(v.firstReg.isValid());
    EXPECT_TRUE(v.chassisNo.isEmpty());
    EXPECT_TRUE(v.model.isEmpty());
    EXPECT_EQ(v.custName, c.name);
    EXPECT_EQ(v.staff, QStringLiteral("担当 田中")) << "the inspector of the service row";
    // The planned day, 20 June, is reduced to its month, and it counts as in the period because
    // the search covers June 2024.
    EXPECT_EQ(parts[0].plan, QStringLiteral("2024年 06月"));
    EXPECT_EQ(parts[0].inPeriod, 1);
    // The row list stays as it is; only the gathering reads this choice again, and 0 switches the
    // staff name from the service row to the customer record.
    src.personChoice = 0;
    ASSERT_EQ(DmOut_Gather(src, r[0], v, parts), DmGathered::Output);
    EXPECT_EQ(v.staff, QStringLiteral("担当 鈴木")) << "the receptionist of the customer record";
}

TEST_F(DmOutputTest, AnOldPlateIsFoundByItsTurnedBackId)
{
    Car c;
    c.serial = QStringLiteral("3001");
    add(c);
    exec(dbname::Kakushu, QStringLiteral("F車両"),
         QStringLiteral("UPDATE %T SET \"旧ナンバープレート\" = 1 WHERE \"車両ID\" = ?"),
         {RegNo_Convert(idOf(c.serial), 1)});
    const DmOutSource src = source(DmInspection);
    const QVector<DmRow> r = rows(src);
    ASSERT_EQ(r.size(), 1);
    // Were the shown plate equal to the stored id, the checks below would pass without any turning
    // back, so the difference is required first.
    ASSERT_NE(r[0].regNo, idOf(c.serial)) << "shown class first";
    DmOutVehicle v;
    QVector<DmPart> parts;
    ASSERT_EQ(DmOut_Gather(src, r[0], v, parts), DmGathered::Output);
    // Two forms have to be kept apart: carId is the stored id that leads to the records, regNoText
    // the plate as the search result shows it.
    EXPECT_EQ(v.carId, idOf(c.serial));
    EXPECT_EQ(v.regNoText, r[0].regNo);
    EXPECT_EQ(v.chassisNo, QStringLiteral("X1-3001"));
}

TEST_F(DmOutputTest, InspectionListBlocksHeadingsAndPageEnds)
{
    // Blocks of 25.6 mm below a 14 mm heading: ten fill a page (the tenth ends at 270 mm).
    struct Case {
        int vehicles;
        int pages;
        int lastPageBlocks;
    };
    // Ten vehicles test a page that is exactly full, eleven the first block that has to move on to
    // a second page.
    for (const Case& c : {Case{10, 1, 10}, Case{11, 2, 1}}) {
        SCOPED_TRACE(c.vehicles);
        // Both cases run in one test and both start at serial 4000, so the records of the first
        // have to be gone before the second is stored.
        exec(dbname::Kakushu, QStringLiteral("F顧客"), QStringLiteral("DELETE FROM %T"));
        exec(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("DELETE FROM %T"));
        for (int i = 0; i < c.vehicles; ++i) {
            Car car;
            car.serial = QString::number(4000 + i);
            // The kinds 0 to 4 take turns, so the page count also shows that no kind makes its
            // block taller.
            car.kirokubo = i % 5;
            add(car);
        }
        const DmOutSource src = source(DmInspection);
        DmListRun run;
        const auto rec = printList(src, rows(src), &run);
        EXPECT_EQ(run.blocks, c.vehicles);
        EXPECT_TRUE(run.handedOver);
        ASSERT_EQ(rec->finished().size(), c.pages) << "no empty page after a full last page";
        const printer::PrintPage& first = rec->finished()[0];
        const QStringList t = texts(first);
        // The digits are mixed in this heading: the １ of the first day is full-width, while the
        // year and month are half-width.
        EXPECT_TRUE(
            t.contains(QStringLiteral("10,8:2024年6月１日から2024年6月末日までに車検を迎える全ての車両")));
        EXPECT_TRUE(t.contains(QStringLiteral("180,8:Page 1")));
        EXPECT_TRUE(t.contains(QStringLiteral("20,19:") + idOf(QStringLiteral("4000"))));
        EXPECT_TRUE(t.contains(QStringLiteral("76,19:令和2年4月式")));
        EXPECT_TRUE(t.contains(QStringLiteral("120,19:DBA-X1")));
        EXPECT_TRUE(t.contains(QStringLiteral("20,22.4:見本 太郎")));
        EXPECT_TRUE(t.contains(QStringLiteral("20,25.8:東京都品川区見本町1-2 見本ビル")));
        EXPECT_TRUE(t.contains(QStringLiteral("20,29.2:TEL 03-0000-0000")));
        EXPECT_TRUE(t.contains(QStringLiteral("76,29.2:E-mail : 4000@example.jp")));
        EXPECT_TRUE(t.contains(QStringLiteral("20,32.6:担当 鈴木")));
        EXPECT_TRUE(t.contains(QStringLiteral("150,32.6:2024年 06月頃に車検")));
        EXPECT_EQ(count(first, QStringLiteral("頃に車検")), 10);
        const printer::PrintPage& last = rec->finished().last();
        EXPECT_EQ(count(last, QStringLiteral("頃に車検")), c.lastPageBlocks);
        EXPECT_EQ(count(last, QStringLiteral("Page %1").arg(c.pages)), 1);
        // One dashed line from 7 to 190 mm belongs to each block, so the full first page must have
        // ten in both cases.
        int dashed = 0;
        for (const printer::PrintOp& op : first)
            dashed +=
                op.kind == printer::PrintOp::Line && op.style.drawStyle == 1 && op.x1 == 7 && op.x2 == 190;
        EXPECT_EQ(dashed, 10);
    }
}

TEST_F(DmOutputTest, PeriodicCheckSuffixesByRecordBookKind)
{
    // The check falls due a year before the expiry (private cars, motorcycles) or 6 months before it.
    const std::pair<int, const char*> cases[] = {
        {0, "頃に12ｹ月点検"}, {3, "頃に12ｹ月点検"}, {1, "頃に6ｹ月点検"}};
    for (const auto& [book, suffix] : cases) {
        Car c;
        c.serial = QString::number(5000 + book);
        c.kirokubo = book;
        // Both dates lead to a check in June 2024: 10 December 2024 less 6 months, and 10 June
        // 2025 less 12 months.
        c.expiry = book == 1 ? QDate(2024, 12, 10) : QDate(2025, 6, 10);
        add(c);
    }
    const DmOutSource src = source(DmPeriodic);
    const auto rec = printList(src, rows(src));
    ASSERT_EQ(rec->finished().size(), 1);
    const QStringList t = texts(rec->finished()[0]);
    // Kinds 0 and 3 share one suffix, so it is found twice on the page, and the 6-month one once.
    for (const auto& [book, suffix] : cases)
        EXPECT_EQ(count(rec->finished()[0], QString::fromUtf8(suffix)), book == 1 ? 1 : 2) << suffix;
    EXPECT_TRUE(t.contains(QStringLiteral("150,32.6:2024年 06月頃に12ｹ月点検")))
        << t.join(u'\n').toStdString();
}

TEST_F(DmOutputTest, LaterMaintenanceListMileagesAndItsEarlierPageEnd)
{
    // Seven vehicles with one planned part: blocks of 30.6 mm, a page ends once less than 62.5 mm are
    // left above 250 mm, so six fit the first page.
    for (int i = 0; i < 7; ++i) {
        // Vehicles 4 to 6 get no visits at all and so cover blocks without any mileage to work
        // from.
        Car c;
        c.serial = QString::number(6000 + i);
        c.plannedPart1 = QDate(2024, 6, 20);
        c.firstReg = listDay(2020, 5, 1);
        if (i == 0) {
            // Last visit in January after one a year before: (30000 - 20000) / 12 a month.
            c.visits = {listDay(2024, 1, 10), listDay(2023, 1, 10), listDay(2024, 1, 10), {}, {}, {}};
            // 10000 km over the 12 months from January 2023 to January 2024 give 833.3 a month,
            // printed as 833.
            c.km = {30000, 20000, 30000, 0, 0, 0};
        } else if (i == 1) {
            // The first visit is the only one: measured from the first registration (48 months).
            c.visits = {listDay(2024, 1, 10), listDay(2024, 1, 10), {}, {}, {}, {}};
            // The 48 months run from May 2020 to May 2024, the month of the fixed today, and not
            // to the visit in January: 24000 / 48 = 500.
            c.km = {24000, 24000, 0, 0, 0, 0};
        } else if (i == 2) {
            // The visit before lies in the same month: the one before that counts.
            c.visits = {
                listDay(2024, 3, 20), listDay(2023, 3, 1), listDay(2024, 3, 1), listDay(2024, 3, 20), {}, {}};
            // The visit of 1 March 2024 is passed over and 1 March 2023 is taken: (13000 - 1000) /
            // 12 = 1000. Using the nearer one would leave a span of zero months.
            c.km = {13000, 1000, 12500, 13000, 0, 0};
        } else if (i == 3) {
            // Registered this month with its one visit: no average to take.
            c.firstReg = listDay(2024, 5, 2);
            // From May 2024 to the fixed today is zero months, so there is nothing to divide by
            // and the figure stays empty.
            c.visits = {listDay(2024, 5, 10), listDay(2024, 5, 10), {}, {}, {}, {}};
            c.km = {50, 50, 0, 0, 0, 0};
        }
        add(c);
    }
    const DmOutSource src = source(DmLater);
    DmListRun run;
    const auto rec = printList(src, rows(src), &run);
    EXPECT_EQ(run.blocks, 7);
    // With blocks starting at 14 mm, five end at 167 mm and leave 83 mm up to 250, enough to go
    // on; six end at 197.6 mm and leave 52.4, less than 62.5, so the seventh opens page 2.
    ASSERT_EQ(rec->finished().size(), 2);
    const printer::PrintPage& first = rec->finished()[0];
    const QStringList t = texts(first);
    EXPECT_TRUE(t.contains(
        QStringLiteral("10,8:2024年6月１日から2024年6月末日までに後日整備で入庫予定のある全ての車両")));
    // Block n's mileage line lies at 33.2 mm + 30.6 mm n.
    const auto avg = [](int block, const QString& km) {
        // The result starts with the vertical place only, and the caller puts the horizontal one
        // in front: block 2 gives 33.2 + 61.2 = 94.4, searched for as "70,94.4:" and the sentence.
        return mm(33.2 + 30.6 * block) +
               QStringLiteral(":前回入庫日から今回入庫日までの１ヶ月の平均走行距離は ") + km +
               QStringLiteral(" km です。");
    };
    EXPECT_TRUE(t.contains(QStringLiteral("70,") + avg(0, QStringLiteral("833"))))
        << t.join(u'\n').toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("20,33.2:担当 田中")));
    EXPECT_TRUE(t.contains(QStringLiteral("50,37.6:エンジンオイル")));
    // June is five months after the last visit in January, which is where the 5 in the estimate
    // below comes from.
    EXPECT_TRUE(t.contains(QStringLiteral("110,37.6:2024年 06月")));
    // (30000 + 833.3 x 5 months) / 1000 rounds to 34.
    EXPECT_TRUE(t.contains(QStringLiteral("163,37.6:34000")));
    EXPECT_TRUE(t.contains(QStringLiteral("177,37.6:km")));
    int bold = 0;
    for (const printer::PrintOp& op : first)
        bold += op.kind == printer::PrintOp::Text && op.style.bold;
    EXPECT_EQ(bold, 6) << "the expected mileage of each block";
    EXPECT_TRUE(t.contains(QStringLiteral("70,") + avg(1, QStringLiteral("500"))));
    EXPECT_TRUE(t.contains(QStringLiteral("70,") + avg(2, QStringLiteral("1000"))));
    // The vehicle registered this month still prints its block, with no average.
    EXPECT_TRUE(t.contains(QStringLiteral("70,") + avg(3, QString()))) << t.join(u'\n').toStdString();
    // Six lines on the first page include those of the vehicles without visits, so the sentence is
    // printed even where there is no history.
    EXPECT_EQ(count(first, QStringLiteral("平均走行距離")), 6);
    EXPECT_EQ(count(rec->finished()[1], QStringLiteral("平均走行距離")), 1);
    EXPECT_TRUE(texts(rec->finished()[1]).contains(QStringLiteral("180,8:Page 2")));
}

// The list on paper, an inspection list and a later-maintenance list: a vehicle with its name, address,
// contacts, chassis number, model and car name at the longest their columns hold and the largest
// mileage, and a vehicle whose records hold nothing but its plate.
TEST_F(DmOutputTest, TheListOnPaperAtItsWidestAndEmptiest)
{
    PaperTables_Defaults();
    Car wide;
    wide.serial = QStringLiteral("7001");
    wide.name = PaperWide(25);
    wide.address = PaperWide(50);
    wide.phone = QString(13, u'8');
    wide.mail = QString(50, u'w');
    wide.staff = PaperWide(10);
    wide.chassis = QString(20, u'W');
    // The model and the common name at the most the car model master takes.
    wide.model = PaperWidest(print::Box::CarModelType);
    wide.carName = PaperWidest(print::Box::CommonName);
    // With this planned part and the default expiry in June 2024, the same vehicle is found by
    // both searches of this test.
    wide.plannedPart1 = QDate(2024, 6, 20);
    wide.visits = {listDay(2024, 1, 10), listDay(2023, 1, 10), {}, {}, {}, {}};
    // A rise of 9999998 km in 12 months gives an average of about 833333, and five months on the
    // estimate is 14167000, so these columns are filled to eight digits.
    wide.km = {9999999, 1, 0, 0, 0, 0};
    add(wide);
    Car empty;
    empty.serial = QStringLiteral("7002");
    empty.name = empty.address = empty.phone = empty.staff = empty.model = empty.carName = QString();
    // A single blank stands for no address here, because add() replaces an empty string with the
    // default address; the chassis number works the same way.
    empty.mail = QStringLiteral(" ");
    empty.chassis = QStringLiteral(" ");
    empty.plannedPart1 = QDate(2024, 6, 20);
    add(empty);
    for (const int kind : {int(DmInspection), int(DmLater)}) {
        const DmOutSource src = source(kind);
        DmListRun run;
        const auto rec = printList(src, rows(src), &run);
        // The count shows that both vehicles were drawn; without it, pages lacking a block could
        // still pass the paper check.
        EXPECT_EQ(run.blocks, 2);
        EXPECT_TRUE(PaperIsClean(rec->finished(), rec->paper().sizeMm(),
                                 kind == DmLater ? QStringLiteral("DM検索結果ﾘｽﾄ 後日整備")
                                                 : QStringLiteral("DM検索結果ﾘｽﾄ 車検")));
    }
}

} // namespace
} // namespace lm::test::dm_list_test
