// The vehicle chart's data and its history sheet: the newest visit and each earlier slot read on demand,
// the page of the customer and vehicle, the grids and marks of a visit, the code lookups, the save of the
// edited fields only, and the pages of a section choice with their numbers and the memo's limit.
#include "base/era_dates.h"
#include "lmstool/code_list.h"
#include "platform/env/env.h"
#include "reports/chart/karte_print.h"
#include "reports/karte_fixture.h"
#include "settings/sysinit_keys.h"
#include "store/car_model_master.h"
#include "store/dealer_tables.h"
#include "store/hoken_table.h"
#include "store/service_parts.h"
#include "store/sharyo_table.h"

namespace lm::test
{
namespace
{

using namespace reports;

// The shared master row of model 12345-0001 in the car model database `db`, as stored now.
CarModelRec storedModel(const QString& db)
{
    // The row is found by its two keys, 型式指定 and 類別区分. Each call reads it again, so a test can
    // compare the master before and after a save.
    CarModelRec m;
    m.型式指定 = QStringLiteral("12345");
    m.類別区分 = QStringLiteral("0001");
    int quiet = 0;
    EXPECT_EQ(CarModel_Lookup(CarModelRead, m, quiet, db), DbOk);
    AllDB_Close();
    return m;
}

// Visit n carries its number in its values: 作業n, 部品n, certificate 1000 + n, mileage n × 10000 and
// June 1 of 2019 + n. A wrong slot therefore shows at once in a failed check.
TEST_F(KarteTest, TheNewestVisitLoadsFirstAndEachEarlierSlotOnDemand)
{
    addVisits(3);
    KarteData d = loaded();
    EXPECT_EQ(d.VisitCount, 3);
    EXPECT_EQ(d.work.指示名[0], QStringLiteral("作業3"));
    EXPECT_EQ(d.kensa.適合証交付番号, 1003);
    // The loaders count slots from 1, oldest first, and replace the section held in the data. Slot
    // 1 puts 作業1 where 作業3 stood.
    ASSERT_TRUE(Karte_LoadSagyo(d, 1));
    EXPECT_EQ(d.work.指示名[0], QStringLiteral("作業1"));
    // The sections load independently, so the parts can be of visit 2 while the work is of visit
    // 1. A caller that shows one visit has to load its three sections itself.
    ASSERT_TRUE(Karte_LoadBuhin(d, 2));
    EXPECT_EQ(d.parts.部品名[0], QStringLiteral("部品2"));
    ASSERT_TRUE(Karte_LoadKensa(d, 2));
    EXPECT_TRUE(d.KensaFound);
    EXPECT_EQ(d.kensa.適合証交付番号, 1002);
    const KartePage page = Karte_FillPage(d, 4);
    // The page's history arrays count from 0, unlike the loaders' slots: visit 1 is date2[0]. They
    // cover the three visits whichever sections were loaded last.
    EXPECT_EQ(page.date2[0], QDate(2020, 6, 1));
    EXPECT_EQ(page.date2[2], QDate(2022, 6, 1));
    EXPECT_FALSE(page.date2[3].isValid()) << "an empty slot shows no date";
    EXPECT_DOUBLE_EQ(page.mileage[1], 20000);
    EXPECT_EQ(page.imText1[14], QStringLiteral("見本　太郎"));
}

TEST_F(KarteTest, AMissingInspectionRowOfASlotIsNoError)
{
    addVisits(2);
    KarteData d = loaded();
    // Slot 4 lies beyond the two visits. The load still returns true, so the return value tells of
    // a failure and KensaFound tells whether there is a row to show.
    ASSERT_TRUE(Karte_LoadKensa(d, 4));
    EXPECT_FALSE(d.KensaFound);
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
}

TEST(KarteGrids, TheWorkGridSkipsEmptyLinesAndNamesTheMarks)
{
    SagyoRec w;
    w.指示名[0] = QStringLiteral("一");
    w.指示名[1] = QStringLiteral("二");
    w.区分[1] = QStringLiteral("B");
    w.指示名[3] = QStringLiteral("四");
    w.区分[3] = QStringLiteral("C");
    const QVector<KarteGridRow> rows = Karte_FillSiji(w);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2].no, 3);
    EXPECT_EQ(rows[2].text, QStringLiteral("四"));
    // The mark is the shown word of the line's 区分: "B" gives 後 and "C" gives 依頼.
    EXPECT_EQ(rows[1].mark, QStringLiteral("後"));
    EXPECT_EQ(rows[2].mark, QStringLiteral("依頼"));
}

TEST(KarteGrids, APartDueWithoutAServicePartShowsNoMonths)
{
    // The finished part ("Z") needs no code for its mark. The put-off one ("B") needs a due date,
    // which the empty service record cannot give, yet its row and quantity stay in the grid.
    BuhinRec b;
    b.部品名[0] = QStringLiteral("済んだ部品");
    b.区分[0] = QStringLiteral("Z");
    b.部品名[1] = QStringLiteral("後日の部品");
    b.コード[1] = QStringLiteral("NOPART");
    b.区分[1] = QStringLiteral("B");
    b.数量[1] = 1.5f;
    const QVector<KarteGridRow> rows = Karte_FillBuhin(b, ServiceRec{}, QDate(2024, 6, 1));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].mark, QStringLiteral("済"));
    EXPECT_EQ(rows[1].mark, QString());
    EXPECT_FLOAT_EQ(rows[1].quantity, 1.5f);
}

// A part put off ("B") names the months until its service item is due; an item without a due date (never
// stored, or the stored zero date) shows nothing.
TEST(KarteGrids, APutOffPartShowsTheMonthsUntilItsDueDateOrNothingWithoutOne)
{
    SkrPartTable& table = skrPartTbl();
    // The table is shared by whatever calls skrPartTbl(), so the test keeps a copy and puts it
    // back when the grid is filled.
    const SkrPartTable kept = table;
    table.reset();
    // A row's place in this table is also the index of its due date in the service record: BELT in
    // row 2 reads 交換予定日[2]. Reordering the rows would pair parts with other dates.
    table.rows[0] = {QStringLiteral("OIL"), QStringLiteral("エンジンオイル")};
    table.rows[1] = {QStringLiteral("WIPER"), QStringLiteral("ワイパー")};
    table.rows[2] = {QStringLiteral("BELT"), QStringLiteral("ベルト")};
    table.count = 3;
    ServiceRec service;
    service.交換予定日[0] = QDateTime(QDate(2024, 12, 1), QTime());
    // A missing date comes in two forms: the untouched default, as at index 1 for WIPER, and this
    // stored zero date. Counting months from either would print a meaningless number.
    service.交換予定日[2] = dao::zeroDate();
    BuhinRec b;
    const char* codes[3] = {"OIL", "WIPER", "BELT"};
    for (int i = 0; i < 3; ++i) {
        b.部品名[size_t(i)] = QStringLiteral("部品");
        b.コード[size_t(i)] = QString::fromUtf8(codes[i]);
        b.区分[size_t(i)] = QStringLiteral("B");
    }
    const QVector<KarteGridRow> rows = Karte_FillBuhin(b, service, QDate(2024, 6, 1));
    // The table is restored before the first ASSERT, because a failing ASSERT leaves the test at
    // once and the three rows would stay for the tests after it.
    table = kept;
    ASSERT_EQ(rows.size(), 3);
    // From 2024-06-01 to 2024-12-01 is six months, shown as a bare number.
    EXPECT_EQ(rows[0].mark, QStringLiteral("6"));
    EXPECT_EQ(rows[1].mark, QString()) << "no due date stored";
    EXPECT_EQ(rows[2].mark, QString()) << "the zero date";
}

// The insurance of the chart is one document's, whole: after the certificate (its period and number) an
// insurance application (its own start as the copy, its end, its insurer, no number yet) shows the
// application's period, insurer and (empty) number, never the certificate's start with the application's
// end. Axles the car lacks show no weight, and the base location is the intake's.
TEST(KartePage, TheLatestInsuranceDocumentWholeNoWeightForMissingAxlesAndTheBaseLocation)
{
    KarteData d;
    d.InIndexDb = true;
    d.index.進捗状況1 = 0x1;
    const auto at = [](int y, int m, int day) { return QDateTime(QDate(y, m, day), QTime()); };
    // A reference into the data, so the changes further down reach the chart. The page is a filled
    // copy and has to be filled again after them.
    HokenRec& h = d.hoken;
    h.保険会社名1 = QStringLiteral("保険会社X");
    h.証明書番号1 = QStringLiteral("CD12345");
    h.保険期間自 = at(2024, 6, 1);
    h.保険期間至 = at(2026, 6, 1);
    h.使用本拠地 = QStringLiteral("東京都");
    // The four weights go to number1[10] to number1[13] in this order. A weight of 0 means that
    // the car has no such axle and gives an empty optional, not 0.
    d.model.前前軸重 = 700;
    d.model.前後軸重 = 0;
    d.model.後前軸重 = 0;
    d.model.後後軸重 = 600;
    const QString pattern = QStringLiteral("ggg ee年mm月dd日");
    // The expected text uses the same formatter as dates on the chart, so these checks are about
    // which two dates are chosen. The written form itself is checked as a literal in the test of a
    // job on the board.
    const auto period = [&](const QDateTime& from, const QDateTime& to) {
        return ImDate_Format(QVariant(from.date()), pattern) + QStringLiteral(" ～ ") +
               ImDate_Format(QVariant(to.date()), pattern);
    };
    KartePage page = Karte_FillPage(d, 4);
    EXPECT_EQ(page.imText2[0], QStringLiteral("保険会社X"));
    EXPECT_EQ(page.imText2[1], QStringLiteral("CD12345"));
    EXPECT_EQ(page.imText2[2], period(h.保険期間自, h.保険期間至));
    EXPECT_EQ(page.number1[10], 700.0);
    EXPECT_FALSE(page.number1[11].has_value()) << "no front-rear axle";
    EXPECT_FALSE(page.number1[12].has_value()) << "no rear-front axle";
    EXPECT_EQ(page.number1[13], 600.0);
    EXPECT_EQ(page.baseLocation, QStringLiteral("東京都"));

    // The insurance application writes its own set and period.
    h.保険会社名2 = QStringLiteral("保険会社Y");
    h.保険契約者2 = QStringLiteral("見本　太郎");
    h.保険期間自控 = at(2026, 6, 1);
    // Both documents share this end date, so the application overwrites the certificate's. Pairing
    // the start by field alone would show 2024 to 2028, a period that neither document has; the
    // right one is 2026 to 2028.
    h.保険期間至 = at(2028, 6, 1);
    page = Karte_FillPage(d, 4);
    EXPECT_EQ(page.imText2[0], QStringLiteral("保険会社Y"));
    // CD12345 is still in the record. It belongs to the certificate, so it must not appear beside
    // the application's insurer.
    EXPECT_EQ(page.imText2[1], QString());
    EXPECT_EQ(page.imText2[2], period(h.保険期間自控, h.保険期間至));
}

TEST(KarteMarksOfATest, ATrailerShowsSlashesExceptForTheBrakes)
{
    KensaRec k;
    // The results are recorded as judged, and bit 0x1 alone gives SST a "○" for an ordinary car,
    // as the next test shows. The trailer's slash must win over the recorded result.
    k.判定[1] = int32_t(0x1 | 0x4 | 0x10 | 0x100);
    KarteMarkInputs in;
    in.bodyShapeNo = 1;
    const KarteMarks m = Karte_JudgeMarks(k, in);
    const QString slash = QStringLiteral("／");
    EXPECT_EQ(m.SST, slash);
    EXPECT_EQ(m.SMT, slash);
    EXPECT_EQ(m.HLT, slash);
    EXPECT_EQ(m.GAS, slash);
    EXPECT_EQ(m.HON, slash);
    EXPECT_EQ(m.ExhNoise, slash);
    EXPECT_EQ(m.BT, QStringLiteral("○"));
    EXPECT_EQ(m.PBT, QStringLiteral("○"));
}

TEST(KarteMarksOfATest, TheInHouseStandardMakesACautionOnlyWhenJudged)
{
    KensaRec k;
    // The low half holds the legal result and the high half the in-house one, here 0x20001. The
    // same row gives "○" without ownCriteria and "△" with it, so the caution depends on the input
    // and not on the row alone.
    k.判定[1] = int32_t(0x1 | (0x2 << 16));
    KarteMarkInputs in;
    EXPECT_EQ(Karte_JudgeMarks(k, in).SST, QStringLiteral("○"));
    in.ownCriteria = 1;
    EXPECT_EQ(Karte_JudgeMarks(k, in).SST, QStringLiteral("△"));
}

TEST(KarteMarksOfATest, KilowattsAndUnmeasuredNoiseAndAnEmptyRow)
{
    KensaRec k;
    k.測定キー = int32_t(2 << 4);
    KarteMarkInputs in;
    // The noise mark has to tell a blank from a slash: this measuring key leaves it blank, while
    // kilowatts or a row without any key give "／".
    EXPECT_EQ(Karte_JudgeMarks(k, in).ExhNoise, QString()) << "a tester without noise class";
    in.kw = true;
    EXPECT_EQ(Karte_JudgeMarks(k, in).GAS, QStringLiteral("／"));
    EXPECT_EQ(Karte_JudgeMarks(k, in).ExhNoise, QStringLiteral("／"));
    const KarteMarks empty = Karte_JudgeMarks(KensaRec{}, KarteMarkInputs{});
    EXPECT_EQ(empty.ExhNoise, QStringLiteral("／"));
    // The eight marks are joined so that one comparison proves them all blank. The exhaust noise
    // is left out because it shows a slash on an empty row.
    EXPECT_EQ(empty.SST + empty.BT + empty.PBT + empty.SMT + empty.HLT + empty.GAS + empty.HON +
                  empty.RunNoise,
              QString());
    const KarteTyrePad t = Karte_FillTyrePad(KensaRec{});
    EXPECT_DOUBLE_EQ(t.value[0], 0.0);
    EXPECT_FALSE(t.isNew[8]);
}

// The page holds 24 values in three blocks of eight: tyres 0 to 7 at 0 to 7, pads at 8 to 15,
// outer tyres 8 to 15 at 16 to 23. So pad 3 goes to 8 + 3 = 11 and outer tyre 10 to 10 + 8 = 18,
// its new-tyre flag with it.
TEST(KarteTyres, TheOuterTyresStandAfterThePads)
{
    KensaRec k;
    k.タイヤ溝[2] = 5.5f;  // axle 1, left
    k.タイヤ溝[10] = 4.5f; // axle 1, left outer
    k.タイヤ新品[10] = 1;
    k.パッド残り[3] = 7.0f; // axle 1, right
    const KarteTyrePad t = Karte_FillTyrePad(k);
    EXPECT_DOUBLE_EQ(t.value[2], 5.5);
    EXPECT_DOUBLE_EQ(t.value[18], 4.5);
    EXPECT_TRUE(t.isNew[18]);
    EXPECT_DOUBLE_EQ(t.value[11], 7.0);
}

TEST_F(KarteTest, ADealerCodeIsPaddedAndLookedUpAndOtherTextsAreRefused)
{
    // Stored under the plain number 123, although the screen shows the code padded to five digits
    // as 00123. The lookup has to find it from the converted code.
    DealerRec dealer{123, QStringLiteral("山田自動車"), QStringLiteral("東京都港区芝公園")};
    int show = 0;
    ASSERT_EQ(Dealer_Lookup(1, dealer, show), DbOk);
    AllDB_Close();
    const CodeFormResult f = CodeFormConv_Text(QStringLiteral("123"), 15, 0);
    EXPECT_EQ(f.text, QStringLiteral("00123"));
    const KarteCodeLookup found = Karte_CodeLookup(f.result, 2);
    EXPECT_EQ(found.kind, KarteCodeLookup::Dealer);
    EXPECT_EQ(found.name, QStringLiteral("山田自動車"));
    EXPECT_EQ(found.address, QStringLiteral("東京都港区芝公園"));
    // Eight digits take a hyphen after the fourth. The last argument chooses the direction: 0
    // gives the form for display, 1 takes the hyphen out again.
    EXPECT_EQ(CodeFormConv_Text(QStringLiteral("01234567"), 15, 0).text, QStringLiteral("0123-4567"));
    EXPECT_EQ(CodeFormConv_Text(QStringLiteral("0123-4567"), 15, 1).text, QStringLiteral("01234567"));
    // Two ways to be refused: a character that is no digit, and a length that fits no code, here
    // seven digits.
    EXPECT_EQ(Karte_CodeLookup(QStringLiteral("12a"), 2).kind, KarteCodeLookup::Refused);
    EXPECT_EQ(Karte_CodeLookup(QStringLiteral("1234567"), 2).kind, KarteCodeLookup::Refused);
    // Emptied here so that the check below sees just the questions of the nine-digit lookup. That
    // code counts as an address code, but yields an empty address without asking.
    prompter.asked.clear();
    const KarteCodeLookup newSet = Karte_CodeLookup(QStringLiteral("123456789"), 2);
    EXPECT_EQ(newSet.kind, KarteCodeLookup::Address);
    EXPECT_EQ(newSet.address, QString());
    EXPECT_TRUE(prompter.asked.empty()) << "a code of the other set is not looked up";
}

// The result has three states, and nullopt is not the same as false. Among these cases a first
// text that differs from the second gives true, with or without a requester code.
TEST(KarteAddressEnter, EnterAsksThePostalLookupByTheRequesterCode)
{
    EXPECT_EQ(Karte_AddressEnter(QStringLiteral("東京都"), QString(), QStringLiteral("00123")),
              std::optional<bool>(true));
    EXPECT_EQ(Karte_AddressEnter(QStringLiteral("東京都"), QString(), QString()), std::optional<bool>(true));
    EXPECT_EQ(Karte_AddressEnter(QString(), QStringLiteral("x"), QString()), std::optional<bool>(false));
    EXPECT_EQ(Karte_AddressEnter(QStringLiteral("東京都"), QStringLiteral("東京都"), QString()),
              std::nullopt);
    // Two empty texts are equal and still give false, not nullopt, so the test for an empty first
    // text must come before the test for equal texts.
    EXPECT_EQ(Karte_AddressEnter(QString(), QString(), QString()), std::optional<bool>(false));
}

// The order matters: the chart is loaded, then the other station writes, then the chart is saved.
// Were the chart loaded after those writes, it would hold their values and the test would prove
// nothing.
TEST_F(KarteTest, TheSaveWritesOnlyTheEditedFieldsAndKeepsAnotherStationsChanges)
{
    Job j = sampleJob(2);
    j.model.型式指定 = QStringLiteral("12345");
    j.model.類別区分 = QStringLiteral("0001");
    addJob(j);
    KarteData d = loaded();
    KartePage page = Karte_FillPage(d, 4);
    // Another station changes the vehicle and the shop while the chart is open.
    SharyoRec other = stored(keyed<SharyoRec>(), Sharyo_Access);
    other.車台番号 = QStringLiteral("OTHER-1");
    write([&](int& m) { return Sharyo_Access(ModeWrite, other, m); });
    // The row is read before it is changed because the write takes a whole record; a fresh one
    // would blank the other fields.
    KokyakuRec shop = stored(keyed<KokyakuRec>(), Kokyaku_Access);
    shop.受付店舗 = QStringLiteral("別店舗");
    shop.使用者住所 = QStringLiteral("別の住所");
    write([&](int& m) { return Kokyaku_Access(ModeWrite, shop, m); });
    AllDB_Close();
    // These three edits reach different records: the phone and the memo go to the customer row,
    // the common name to the vehicle's model copy and the shared master.
    page.imText2[6] = QStringLiteral("03-1111-2222");
    page.imText2[8] = QStringLiteral("ルメスタ");
    page.memo = QStringLiteral("メモ");
    ASSERT_EQ(Karte_SaveCar(d, Karte_EditsOf(page)), DbOk) << messages().join(u'\n').toStdString();
    EXPECT_EQ(stored(keyed<SharyoRec>(), Sharyo_Access).車台番号, QStringLiteral("OTHER-1"));
    // The phone and memo of this chart and the shop and address of the other station meet in one
    // row. The page still shows the old address, so an edit is a difference from the loaded data,
    // not from the stored row.
    const KokyakuRec c = stored(keyed<KokyakuRec>(), Kokyaku_Access);
    EXPECT_EQ(c.依頼者電話, QStringLiteral("03-1111-2222"));
    EXPECT_EQ(c.メモ, QStringLiteral("メモ"));
    EXPECT_EQ(c.受付店舗, QStringLiteral("別店舗"));
    EXPECT_EQ(c.使用者住所, QStringLiteral("別の住所")) << "a field left as loaded is not written";
    EXPECT_EQ(stored(keyed<ShashuRec>(), Shashu_Access).通称名, QStringLiteral("ルメスタ"));
    const CarModelRec master = storedModel(j.vehicle.車種DB);
    EXPECT_EQ(master.通称名, QStringLiteral("ルメスタ"));
    EXPECT_TRUE(d.model.通称名.isEmpty()) << "the chart's car model keeps its old name";
}

TEST_F(KarteTest, TheSaveTouchesTheSharedCarModelOnlyForANewCommonNameAndThenOnlyItsName)
{
    // The vehicle record names the model; the vehicle's own copy of it carries no keys and a weight of its
    // own.
    Job j = sampleJob(2);
    j.vehicle.型式指定 = QStringLiteral("12345");
    j.vehicle.類別区分 = QStringLiteral("0001");
    // The copy weighs 1000 and the master 1200, so a save that wrote the vehicle's copy into the
    // master would show in the weight.
    j.model.車両重量 = 1000;
    addJob(j);
    // The shared master row of the model, as the shop keeps it for every vehicle of the model.
    CarModelRec master = j.model;
    master.型式指定 = QStringLiteral("12345");
    master.類別区分 = QStringLiteral("0001");
    master.車両重量 = 1200;
    master.通称名 = QStringLiteral("マスター通称");
    int quiet = 0;
    ASSERT_EQ(CarModel_Lookup(CarModelWrite, master, quiet, j.vehicle.車種DB), DbOk);
    KarteData d = loaded();
    KartePage page = Karte_FillPage(d, 4);
    // The first save edits just the memo, to prove the master is left alone. The second, from the
    // same data and page, changes the common name.
    page.memo = QStringLiteral("メモだけ");
    ASSERT_EQ(Karte_SaveCar(d, Karte_EditsOf(page)), DbOk);
    EXPECT_EQ(storedModel(j.vehicle.車種DB).車両重量, 1200)
        << "no common name edited: the master is not touched";
    EXPECT_EQ(storedModel(j.vehicle.車種DB).通称名, QStringLiteral("マスター通称"));

    page.imText2[8] = QStringLiteral("新しい通称");
    ASSERT_EQ(Karte_SaveCar(d, Karte_EditsOf(page)), DbOk);
    EXPECT_EQ(storedModel(j.vehicle.車種DB).通称名, QStringLiteral("新しい通称"));
    EXPECT_EQ(storedModel(j.vehicle.車種DB).車両重量, 1200) << "only the common name is written";
    EXPECT_EQ(stored(keyed<ShashuRec>(), Shashu_Access).車両重量, 1000);
    // storedModel finds rows by their keys and could not see a row without them, so the table is
    // queried directly.
    auto db = dao::Database::open(dbDir + QStringLiteral("/車種/ルメスタ自動車.mdb"), true);
    EXPECT_EQ(
        db->openQuery(QStringLiteral("SELECT COUNT(*) FROM M車種 WHERE 型式指定 = ''")).value(0).toInt(), 0)
        << "no model without keys is added";
    db->close();
}

// A job on the board whose certificate holds its insurer, certificate number and period shows them,
// although the customer row takes the job's steps only when the job leaves the board.
TEST_F(KarteTest, TheInsuranceTheCertificateHoldsShowsForAJobOnTheBoard)
{
    addVisits(1);
    HokenRec h;
    h.車両ID = CarA;
    h.保険会社名1 = QStringLiteral("見本損保");
    h.証明書番号1 = QStringLiteral("AB12345678");
    h.保険期間自 = QDateTime(QDate(2024, 6, 20), QTime());
    h.保険期間至 = QDateTime(QDate(2026, 7, 20), QTime());
    write([&](int& m) { return Hoken_Access(ModeWrite, h, m); });
    AllDB_Close();
    const KarteData d = loaded();
    // This precondition gives the test its meaning: with steps in the customer row, the insurance
    // could show for another reason.
    ASSERT_EQ(d.customer.進捗状況1, 0) << "the customer row has no steps while the job is on the board";
    const KartePage page = Karte_FillPage(d, 4);
    EXPECT_EQ(page.imText2[0], QStringLiteral("見本損保"));
    EXPECT_EQ(page.imText2[1], QStringLiteral("AB12345678"));
    // Reiwa years are the western year less 2018: 2024 is 06 and 2026 is 08. The screen has
    // half-width digits, and the paper below prints the same period in full width.
    EXPECT_EQ(page.imText2[2], QStringLiteral("令和 06年06月20日 ～ 令和 08年07月20日"));
    // The paper keeps the form its sheet prints.
    shippedLayout(QStringLiteral("カルテ(白紙A4縦)"));
    print::usePreviewTarget(rec);
    ASSERT_EQ(
        Karte_PrintPage(KartePrint::of(d, page, QStringLiteral("品川 500 あ 1234")), 0, QString(), nullptr),
        service::SheetPrinted::Printed);
    EXPECT_EQ(pageTextAt(QStringLiteral("保険期間")),
              QStringLiteral("令和０６年０６月２０日　～　令和０８年０７月２０日"));
    EXPECT_EQ(pageTextAt(QStringLiteral("初度登録")), QStringLiteral("令和０２年０４月"));
}

TEST(KartePageCount, OnePageAndOneForEachChosenVisit)
{
    // The first page, of the customer and vehicle, counts even when no section is chosen.
    KarteChoice none;
    EXPECT_EQ(Karte_Pages(none).count, 1);
    KarteChoice c;
    c.work[0] = true;
    c.inspection[2] = true;
    // Work and inspection of one visit share a page, so three choices on two visits make 1 + 2 = 3
    // pages. pageOf holds the printed number, from 2 on, and 0 for a visit without a page.
    c.work[2] = true;
    const KartePages p = Karte_Pages(c);
    EXPECT_EQ(p.count, 3);
    EXPECT_EQ(p.pageOf[0], 2);
    EXPECT_EQ(p.pageOf[1], 0);
    EXPECT_EQ(p.pageOf[2], 3);
}

TEST(KarteMemo, LinesEndAtCarriageReturns)
{
    // A carriage return ends a line and takes a following line feed with it; a line feed alone
    // stays inside its line. One empty entry follows the last line, so two returns give four
    // entries and an empty text gives two.
    EXPECT_EQ(Karte_MemoLines(QStringLiteral("a\r\nb\rc\nd")),
              (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c\nd"), QString()}));
    EXPECT_EQ(Karte_MemoLines(QString()), (QStringList{QString(), QString()}));
}

// Prints a job of three visits with a memo too long for the page. The work of visit 1 and the
// inspection of visit 3 are chosen, which makes three pages: the first, then one for each of the
// two visits.
class KartePrintTest : public KarteTest
{
protected:
    void SetUp() override
    {
        KarteTest::SetUp();
        shippedLayout(QStringLiteral("カルテ(白紙A4縦)"));
        QStringList lines;
        // The lines are numbered so that the text found at a position tells which memo line landed
        // there.
        for (int i = 1; i <= 40; ++i)
            lines << QStringLiteral("メモ%1").arg(i);
        // The memo has to be set before the visits are added and the chart loaded, or the loaded
        // chart would not hold it.
        memo = lines.join(QStringLiteral("\r\n"));
        addVisits(3);
        d = loaded();
        page = Karte_FillPage(d, 4);
        p = KartePrint::of(d, page, QStringLiteral("品川 500 あ 1234"));
        p.choice.work[0] = true;
        p.choice.inspection[2] = true;
        print::usePreviewTarget(rec);
    }
    KarteData d;
    KartePage page;
    KartePrint p;
};

TEST_F(KartePrintTest, TheFirstPageNamesThePageOfEachPrintedVisitAndCutsTheMemo)
{
    EXPECT_EQ(p.layout, QStringLiteral("カルテ(白紙A4縦)"));
    ASSERT_EQ(Karte_PrintPage(p, 0, QString(), nullptr), service::SheetPrinted::Printed);
    EXPECT_EQ(pageTextAt(QStringLiteral("ページ(1枚目)")), QStringLiteral("1/3"));
    EXPECT_EQ(pageTextAt(QStringLiteral("別紙参照(1回目)")), QStringLiteral("別紙 2/3"));
    // Visit 2 exists but none of its sections is chosen, so it is named as not issued instead of
    // given a page number.
    EXPECT_EQ(pageTextAt(QStringLiteral("別紙参照(2回目)")), QStringLiteral("未 発 行"));
    EXPECT_EQ(pageTextAt(QStringLiteral("別紙参照(3回目)")), QStringLiteral("別紙 3/3"));
    // A slot without a visit prints nothing (the job has three visits).
    EXPECT_EQ(pageTextAt(QStringLiteral("別紙参照(4回目)")), QString());
    EXPECT_EQ(pageTextAt(QStringLiteral("タイトル(1枚目)")), QStringLiteral("カルテ（車歴管理票）"));
    EXPECT_EQ(pageTextAt(QStringLiteral("メモ")), QStringLiteral("メモ1"));
    EXPECT_EQ(pageTextAt(QStringLiteral("メモ"), 37 * 3.5), QStringLiteral("メモ38"));
    EXPECT_TRUE(
        pageTextAt(QStringLiteral("メモ"), 38 * 3.5).contains(QStringLiteral("これ以上は印字できません")));
    EXPECT_EQ(pageTextAt(QStringLiteral("メモ"), 39 * 3.5), QString());
    EXPECT_GT(pageLines(), 0) << "plain paper takes the ruled lines";
    EXPECT_FALSE(QFile::exists(settings::paths().DataDir + QStringLiteral("/KarteMemo.txt")));
}

TEST_F(KartePrintTest, AVisitPagePrintsItsChosenSectionsUnderTheCopyName)
{
    // The loaded chart holds the newest visit, so the three sections of visit 1 must be loaded
    // before its page is built; otherwise the page would carry the work of visit 3.
    ASSERT_TRUE(Karte_LoadSagyo(d, 1) && Karte_LoadBuhin(d, 1) && Karte_LoadKensa(d, 1));
    // The visit is counted from 0 here and from 1 in the loaders above: both mean the oldest
    // visit, with certificate 1001.
    const KarteVisitPage v = Karte_VisitPage(d, page, 0, env::today());
    EXPECT_EQ(v.cert.certNo, QStringLiteral("1001"));
    // The page argument also counts from 0, so 1 is the sheet that prints "2/3".
    ASSERT_EQ(Karte_PrintPage(p, 1, QStringLiteral("お客様控"), &v), service::SheetPrinted::Printed);
    EXPECT_EQ(pageTextAt(QStringLiteral("タイトル(2枚目以降)")),
              QStringLiteral("カルテ（車歴管理票） お客様控"));
    EXPECT_EQ(pageTextAt(QStringLiteral("ページ(2枚目以降)")), QStringLiteral("2/3"));
    EXPECT_EQ(pageTextAt(QStringLiteral("作業指示")), QStringLiteral("作業1"));
    EXPECT_EQ(pageTextAt(QStringLiteral("交換部品")), QStringLiteral("部品1"));
    // The page data does hold the inspection, as it was loaded above. What prints is decided by
    // the choice, where visit 1 has its work alone.
    EXPECT_EQ(pageTextAt(QStringLiteral("合否(主ブレーキ)")), QString()) << "its inspection is not chosen";
    p.dupForm = true;
    ASSERT_EQ(Karte_PrintPage(p, 1, QString(), &v), service::SheetPrinted::Printed);
    EXPECT_EQ(pageLines(), 0) << "the pre-printed form has its lines";
}

} // namespace
} // namespace lm::test
