// Reading and saving the older-family screens' records: the refusals on reading, the bits, mileage,
// states and values a save stores, the follow-up conversion, the visit's pad values by the marks, and a
// lock that rolls the whole save back so that a repeat stores what one save stores.

#include "service/older/vintra_fixture.h"
#include "service/screens/skr_save.h"
#include "support/store_files.h"
#include "support/stored_row.h"

#include <gtest/gtest.h>

namespace lm::test
{
namespace
{

using namespace service;

using service::VintraSave;

class VintraDataTest : public VintraTest
{
protected:
    // A save of the screens' usual values over `rows` part rows, row 1 not a target.
    static VintraSave saveOf(int rows, bool followUp = false)
    {
        VintraSave s;
        s.followUp = followUp;
        s.driveCond = 2;
        s.annualKm = 12000;
        s.totalKm = 41000;
        s.years = 1;
        s.usageMode = 1;
        s.targets = QVector<bool>(rows, true);
        s.targets[1] = false;
        s.wear.value = {4.5, 4.0, 3.5, 3.0, 7.0, 6.0, 5.0, 4.0};
        s.padMark = QStringLiteral("レ");
        s.liningMark = QStringLiteral("レ");
        s.staff = QStringLiteral("山田");
        s.today = kVintraDay;
        return s;
    }
    static void schedule(Service7y0Rec& r)
    {
        for (int i = 0; i < 14; ++i) {
            r.交換状態[size_t(i)] = 3;
            r.前回点検日[size_t(i)] = QDateTime(QDate(2024, 6, 15), QTime());
            r.交換予定日[size_t(i)] = QDateTime(QDate(2024, 10, 1), QTime());
            r.前回点検距離[size_t(i)] = 41000;
        }
        r.交換状態[2] = 7; // a date the user fixed stays
    }
};

TEST_F(VintraDataTest, ScheduleReadRefusesAVehicleWithoutTheSakuremuInspection)
{
    addVehicle(true, 0, 1);
    service::VintraRecords1 rec;
    rec.carId = CarA;
    EXPECT_FALSE(service::Vintra_ScheduleRead(rec));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ|サクレム車検が行われていません｡")});
    // The all-vehicles screen takes it; without service and visit rows it starts from cleared records.
    service::VintraRecords2 all;
    all.carId = CarA;
    EXPECT_TRUE(service::Vintra_ScheduleRead(all));
    EXPECT_EQ(all.visitSlot, 1);
    EXPECT_EQ(all.service.交換状態[0], 0);
    EXPECT_EQ(all.vehicle.走行距離[0], 40000);
}

TEST_F(VintraDataTest, FollowReadOfAVehicleOffTheBoardTakesItsReceptionCount)
{
    addVehicle(false);
    service::VintraRecords2 rec;
    rec.carId = CarA;
    ASSERT_TRUE(service::Vintra_FollowRead(rec));
    EXPECT_FALSE(rec.inShop);
    EXPECT_EQ(rec.visitSlot, 1);
    // A vehicle nobody knows is an error of the customer table.
    service::VintraRecords2 none;
    none.carId = CarB;
    EXPECT_FALSE(service::Vintra_FollowRead(none));
    EXPECT_EQ(prompter.last().title, QStringLiteral("後日整備(特殊ヴィントラ版)"));
}

TEST_F(VintraDataTest, ScheduleSaveWithOkAndWithPrint)
{
    addVehicle(true, int32_t(print::prog1::SkInspection | print::prog1::DiagPrinted));
    service::VintraRecords1 rec;
    rec.carId = CarA;
    ASSERT_TRUE(service::Vintra_ScheduleRead(rec));
    schedule(rec.service);
    rec.kensa.判定[1] = 5; // the judgement click's bits reach the visit

    VintraSave ok = saveOf(14);
    ok.judgeBits = 0x40000000u;
    ASSERT_EQ(service::Vintra_Write(rec, ok, QStringLiteral("サクレム(標準ヴィントラ版)")), DbOk);
    EXPECT_EQ(uint32_t(progress()),
              print::prog1::SkInspection | print::prog1::DiagEntered | 0x40000000u); // the printed mark gone
    EXPECT_EQ(storedVehicle().走行距離[0], 41000);
    EXPECT_EQ(storedVehicle().走行距離[1], 41000);
    const KensaRec visit = storedVisit();
    EXPECT_EQ(visit.判定[1], 5);
    EXPECT_EQ(visit.タイヤ溝[0], 4.5f);
    EXPECT_EQ(visit.タイヤ溝[7], 3.0f);
    EXPECT_EQ(visit.パッド残り[6], 5.0f);
    Service7y0Rec stored = storedService<Service7y0Rec>();
    EXPECT_EQ(stored.使用条件, 2);
    EXPECT_EQ(stored.平均距離, 12000);
    EXPECT_EQ(stored.最終実行日.date(), kVintraDay);
    EXPECT_EQ(stored.担当者, QStringLiteral("山田"));
    EXPECT_EQ(stored.交換状態[0], 3); // OK keeps the states
    EXPECT_EQ(stored.交換状態[1], 255);
    EXPECT_EQ(stored.前回点検距離[1], 0);
    EXPECT_TRUE(service::Vintra_Date(stored.前回点検日[1]).isNull());
    EXPECT_TRUE(service::Vintra_Date(stored.交換予定日[1]).isNull());
    EXPECT_EQ(stored.今回パッドライニング残厚RR, 4.0f);

    // 印字 with the usage mode 1 turns states 0-5 into computed ones; the printed mark waits for the sheet.
    VintraSave printed = saveOf(14);
    printed.printMode = true;
    ASSERT_EQ(service::Vintra_Write(rec, printed, QStringLiteral("サクレム(標準ヴィントラ版)")), DbOk);
    stored = storedService<Service7y0Rec>();
    EXPECT_EQ(stored.交換状態[0], 2); // four months ahead within a one-year schedule
    EXPECT_EQ(stored.交換状態[2], 7);
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered | 0x40000000u);
    EXPECT_EQ(service::Skr_MarkPrinted(CarA), DbOk);
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered |
                                        print::prog1::DiagPrinted | 0x40000000u);
}

TEST_F(VintraDataTest, AllVehiclesSavePutsPadOrLiningValuesIntoTheVisitByTheMarks)
{
    struct Case {
        const char* pad;
        const char* lining;
        float front, rear;
    };
    // Pads F/R 3.5/3.0, linings F/R 7.0/6.0 on the screen; the visit held 0.
    const Case cases[] = {
        {"レ", "レ", 3.5f, 6.0f},
        {"レ", "／", 3.5f, 3.0f},
        {"／", "レ", 7.0f, 6.0f},
        {"／", "／", 0.0f, 0.0f},
    };
    addVehicle();
    for (const Case& c : cases) {
        service::VintraRecords2 rec;
        rec.carId = CarA;
        ASSERT_TRUE(service::Vintra_ScheduleRead(rec));
        rec.kensa.パッド残り = {};
        VintraSave s = saveOf(24);
        s.wear.value = {4.5, 4.0, 3.5, 3.0, 7.0, 6.0, 0, 0};
        s.padMark = QString::fromUtf8(c.pad);
        s.liningMark = QString::fromUtf8(c.lining);
        ASSERT_EQ(service::Vintra_Write(rec, s, QStringLiteral("サクレム(特殊ヴィントラ版)")), DbOk);
        const KensaRec visit = storedVisit();
        EXPECT_EQ(visit.パッド残り[0], c.front) << c.pad << c.lining;
        EXPECT_EQ(visit.パッド残り[1], c.front) << c.pad << c.lining;
        EXPECT_EQ(visit.パッド残り[7], c.rear) << c.pad << c.lining;
        EXPECT_EQ(visit.タイヤ溝[6], 4.0f);
    }
}

TEST_F(VintraDataTest, FollowUpSaveOffTheBoardConvertsOnlyWhenAsked)
{
    addVehicle(false);
    for (const bool convert : {false, true}) {
        service::VintraRecords1 rec;
        rec.carId = CarA;
        ASSERT_TRUE(service::Vintra_FollowRead(rec));
        schedule(rec.service);
        VintraSave s = saveOf(14, true);
        s.convert = convert;
        ASSERT_EQ(service::Vintra_Write(rec, s, QStringLiteral("サクレム(標準ヴィントラ版)")), DbOk);
        const Service7y0Rec stored = storedService<Service7y0Rec>();
        EXPECT_EQ(stored.交換状態[0], convert ? 2 : 3);
        EXPECT_EQ(stored.交換状態[2], 7);
    }
    // No index row was made for the vehicle.
    test::StoredRow(test::RowKey<IndexRec>(CarA), DbNotFound);
}

TEST_F(VintraDataTest, FollowUpSaveWithoutAVisitWritesNoInspectionRowAndOnlyTheLatestMileage)
{
    addVehicle(false);
    // No reception date: visit 0.
    KokyakuRec k;
    k.車両ID = CarA;
    int m = 0;
    ASSERT_EQ(Kokyaku_Access(ModeRead, k, m), DbOk);
    k.受付日[1] = dao::zeroDate();
    save([&](int& mm) { return Kokyaku_Access(ModeWrite, k, mm); });
    AllDB_Close();
    service::VintraRecords2 rec;
    rec.carId = CarA;
    ASSERT_TRUE(service::Vintra_FollowRead(rec));
    ASSERT_EQ(rec.visitSlot, 0);
    const SharyoRec before = storedVehicle();
    ASSERT_EQ(service::Vintra_Write(rec, saveOf(24, true), QStringLiteral("後日整備(標準ヴィントラ版)")),
              DbOk);
    const SharyoRec after = storedVehicle();
    EXPECT_EQ(after.走行距離[0], 41000);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(after.走行距離[size_t(i)], before.走行距離[size_t(i)]);
    EXPECT_EQ(storedVisit().タイヤ溝[0], 6.0f); // the visit 1 row stays as it was
}

TEST_F(VintraDataTest, ALockRollsTheWholeSaveBackAndARepeatStoresOneSave)
{
    addVehicle();
    service::VintraRecords1 rec;
    rec.carId = CarA;
    ASSERT_TRUE(service::Vintra_ScheduleRead(rec));
    schedule(rec.service);
    const service::VintraRecords1 before = rec;
    const VintraSave s = saveOf(14);
    {
        // Another workstation reads the database of the service row: the commit cannot take it.
        ReadLock other(dbFile(dbname::Index));
        EXPECT_EQ(service::Vintra_Write(rec, s, QStringLiteral("サクレム(標準ヴィントラ版)")), DbLocked);
    }
    EXPECT_EQ(prompter.last().title, QStringLiteral("サクレム(標準ヴィントラ版)"));
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection);
    EXPECT_EQ(storedVehicle().走行距離[0], 40000);
    EXPECT_EQ(storedVisit().タイヤ溝[0], 6.0f);
    storedService<Service7y0Rec>(DbNotFound);
    EXPECT_EQ(rec.service.担当者, before.service.担当者);
    EXPECT_EQ(rec.vehicle.走行距離[0], 40000);

    ASSERT_EQ(service::Vintra_Write(rec, s, QStringLiteral("サクレム(標準ヴィントラ版)")), DbOk);
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered);
    EXPECT_EQ(storedVehicle().走行距離[0], 41000);
    EXPECT_EQ(storedService<Service7y0Rec>().担当者, QStringLiteral("山田"));
}

// What another workstation stores on its own connection while the screen is open: the visit's certificate
// number, the vehicle's inspection expiry and a spare value of the service row; each save writes only what
// it owns and these stand.
// A schedule screen's wear boxes show the service row's values and its mileage box the last mileage; the
// save writes them into the visit's inspection row and the visit's mileage too. Left alone, they are written
// where those still store what the screen opened on; a value another workstation stored there meanwhile
// stays.
TEST_F(VintraDataTest, TheWearAndMileageLeftAloneKeepTheVisitsValuesAnotherStationStored)
{
    const StoreFiles empty = StoreFiles::take(dbDir);
    for (const bool meanwhile : {true, false}) {
        SCOPED_TRACE(meanwhile ? "changed elsewhere" : "not changed elsewhere");
        empty.restore();
        addVehicle(true);
        Service7y0Rec sv;
        sv.車両ID = CarA;
        sv.今回タイヤ残溝FL = 4.0f;
        save([&](int& m) { return SKR_ServiceRec(ModeWrite, sv, m); });
        SharyoRec v = storedVehicle();
        v.走行距離[1] = 39000;
        save([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
        AllDB_Close();
        service::VintraRecords1 rec;
        rec.carId = CarA;
        ASSERT_TRUE(service::Vintra_ScheduleRead(rec));
        ASSERT_EQ(rec.visitSlot, 1);
        if (meanwhile) {
            KensaRec k = storedVisit();
            k.タイヤ溝[0] = 4.8f;
            save([&](int& m) { return Kensa_Access(ModeWrite, k, m); });
            SharyoRec other = storedVehicle();
            other.走行距離[1] = 39500;
            save([&](int& m) { return Sharyo_Access(ModeWrite, other, m); });
            AllDB_Close();
        }
        // The boxes as the screen filled them, the clerk's change the staff only.
        VintraSave s = saveOf(14);
        s.totalKm = 40000;
        s.wear.value = {4.0, 0, 0, 0, 0, 0, 0, 0};
        ASSERT_EQ(service::Vintra_Write(rec, s, QStringLiteral("サクレム(標準ヴィントラ版)")), DbOk);
        EXPECT_FLOAT_EQ(storedVisit().タイヤ溝[0], meanwhile ? 4.8f : 4.0f);
        EXPECT_EQ(storedVehicle().走行距離[1], meanwhile ? 39500 : 40000);
        EXPECT_EQ(storedService<Service7y0Rec>().担当者, QStringLiteral("山田")) << "the clerk's change";
    }
}

TEST_F(VintraDataTest, SchedulesAndFollowUpsKeepWhatAnotherStationStoredMeanwhile)
{
    struct Case {
        const char* name;
        bool onBoard;
        bool followUp;
        bool custom; // the all-vehicles family's F後日整備
    };
    const Case cases[] = {{"ScheduleOnTheBoard", true, false, false},
                          {"CustomScheduleOnTheBoard", true, false, true},
                          {"FollowUpOffTheBoard", false, true, false},
                          {"CustomFollowUpOffTheBoard", false, true, true}};
    const QString key = RegNo_Convert(CarA, 1);
    const StoreFiles empty = StoreFiles::take(dbDir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        empty.restore();
        addVehicle(c.onBoard);
        const QString jobDb = c.onBoard ? dbname::Index : dbname::Kakushu;
        const auto run = [&](auto rec) {
            using Rec = decltype(rec.service);
            Rec sv;
            sv.車両ID = CarA;
            if constexpr (std::is_same_v<Rec, Service7y0Rec>)
                save([&](int& m) { return SKR_ServiceRec(ModeWrite, sv, m); });
            else
                save([&](int& m) { return AftMente_ServiceRec(ModeWrite, sv, m); });
            AllDB_Close();
            rec.carId = CarA;
            ASSERT_TRUE(c.followUp ? service::Vintra_FollowRead(rec) : service::Vintra_ScheduleRead(rec));
            // Meanwhile, on another workstation:
            exec(jobDb, QStringLiteral("F検査"),
                 QStringLiteral("UPDATE %T SET 適合証交付番号 = 4242 WHERE 車両ID = ?"),
                 {key + QStringLiteral("1")});
            exec(jobDb, QStringLiteral("F車両"),
                 QStringLiteral("UPDATE %T SET 車検満了日 = ? WHERE 車両ID = ?"),
                 {QDateTime(QDate(2027, 3, 31), QTime()), key});
            const bool older = !c.onBoard;
            const QString serviceTable =
                std::is_same_v<Rec, Service7y0Rec>
                    ? (older ? QStringLiteral("Fサービス") : QStringLiteral("Fサービス7y0"))
                    : QStringLiteral("F後日整備");
            exec(older ? dbname::OlderFamily : dbname::Index, serviceTable,
                 QStringLiteral("UPDATE %T SET 予備値01 = 9 WHERE 車両ID = ?"), {key});
            ASSERT_EQ(service::Vintra_Write(rec,
                                            saveOf(std::is_same_v<Rec, Service7y0Rec> ? 14 : 24, c.followUp),
                                            QStringLiteral("サクレム")),
                      DbOk);
            EXPECT_EQ(storedVisit().適合証交付番号, 4242);
            EXPECT_EQ(storedVehicle().車検満了日.date(), QDate(2027, 3, 31));
            EXPECT_EQ(storedVehicle().走行距離[0], 41000) << "the save's own mileage";
            const Rec stored = storedService<Rec>();
            EXPECT_EQ(stored.予備値[0], 9);
            EXPECT_EQ(stored.担当者, QStringLiteral("山田")) << "the save's own column";
        };
        if (c.custom)
            run(service::VintraRecords2{});
        else
            run(service::VintraRecords1{});
    }
}

} // namespace
} // namespace lm::test
