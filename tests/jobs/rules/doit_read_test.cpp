// Loading a vehicle's job records: the visit slot, the board limit, the model code from the records or
// the next system code, and the vehicle picked in the board's vehicle search.

#include "jobs/intake/carmodel_intake.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/intake_fixture.h"

#include "store/kokyaku_table.h"

#include <gtest/gtest.h>

namespace lm::test::doit_read_test
{
namespace
{

using namespace lm::intake;

// The fixture adds nothing to IntakeTest; it gives these tests their own group. Each test puts
// what it needs into the store or the typed plate, fills a DoitSnapshot, runs Doit_Read on it,
// then checks the state left in the snapshot and, where messages matter, what prompter was asked.
class DoitReadTest : public IntakeTest
{
};

TEST_F(DoitReadTest, NewVehicleGetsSlotOneTheBoardBitAndTheFirstSystemCode)
{
    // Nothing is stored for this plate, so the Found flags below stay 0 and the slot, the board
    // bit and the model code must come from the load itself.
    DoitSnapshot snap = typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                   QStringLiteral("1234"));
    ASSERT_TRUE(Doit_Read(1, snap));
    const DoitState& s = snap.s;
    EXPECT_EQ(s.JobCarId, CarA);
    EXPECT_EQ(s.IndexFound, 0);
    EXPECT_EQ(s.KokyakuFound, 0);
    EXPECT_EQ(s.SharyoFound, 0);
    EXPECT_EQ(s.ShashuFound, 0);
    EXPECT_EQ(s.CarModelKnown, 0);
    EXPECT_EQ(s.indexRec.入庫回数, 1);
    EXPECT_EQ(s.indexRec.進捗状況2, 0x10);
    EXPECT_EQ(s.PrevMileage, 0);
    EXPECT_EQ(s.KatashikiShitei, QStringLiteral("90000"));
    EXPECT_EQ(s.RuibetsuKubun, QStringLiteral("1000"));
    // The combined code is 型式指定 times 10000 plus 類別区分: 90000 * 10000 + 1000 = 900001000.
    EXPECT_EQ(s.sharyoRec.車種コード, 900001000);
    EXPECT_EQ(s.shashuRec.類別区分, QStringLiteral("1000"));
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(storeState().IndexDbOpen, 0); // every shared database closed
}

TEST_F(DoitReadTest, SystemCodeFollowsTheHighestEntry)
{
    // 類別区分 counts up as four digits: 999 gives 1000, and 0042 gives 0043 with its leading zeros
    // kept. After 9999 it returns to 0000 and 型式指定 takes the carry, so 90003/9999 becomes
    // 90004/0000.
    struct Case {
        const char* katashiki;
        const char* ruibetsu;
        const char* next;
    } cases[] = {
        {"90000", "999", "900001000"}, {"90003", "0042", "900030043"}, {"90003", "9999", "900040000"}};
    for (const Case& c : cases)
        EXPECT_EQ(SystemCode_After(QString::fromUtf8(c.katashiki), QString::fromUtf8(c.ruibetsu)).joined(),
                  QString::fromUtf8(c.next));

    // The same carry, now through a whole load: the stored entry is 90007/9999, so the new vehicle
    // gets 90008/0000.
    addSystemModel(QStringLiteral("90007"), QStringLiteral("9999"));
    DoitSnapshot snap = typedPlate(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                                   QStringLiteral("1234"));
    ASSERT_TRUE(Doit_Read(1, snap));
    EXPECT_EQ(snap.s.KatashikiShitei, QStringLiteral("90008"));
    EXPECT_EQ(snap.s.RuibetsuKubun, QStringLiteral("0000"));
}

TEST_F(DoitReadTest, FiveStoredVisitsLoadTheFifthSlotAndItsPreviousMileage)
{
    // The column names mix digit widths (受付日1 is half-width, 受付日２ to 受付日５ are full-width), and the
    // SQL has to spell them that way. No Fインデックス row is added, so the visit number can only come
    // from these five dates.
    exec(dbname::Kakushu, QStringLiteral("F顧客"),
         QStringLiteral("INSERT INTO %T (車両ID, 受付日1, 受付日２, 受付日３, 受付日４, 受付日５) VALUES (?, "
                        "'2019-01-01', '2020-01-01', '2021-01-01', '2022-01-01', '2023-01-01')"),
         {RegNo_Convert(CarA, 1)});
    // The mileage stands in slot 4, the one before the slot being loaded, which is why 41000 is
    // expected as the previous mileage of visit 5.
    exec(dbname::Kakushu, QStringLiteral("F車両"),
         QStringLiteral(
             "INSERT INTO %T (車両ID, 走行距離4, 型式指定, 類別区分) VALUES (?, 41000, '12345', '0007')"),
         {RegNo_Convert(CarA, 1)});
    DoitSnapshot snap;
    snap.s.JobCarId = CarA;
    ASSERT_TRUE(Doit_Read(0, snap));
    EXPECT_EQ(snap.s.KokyakuFound, kTrue);
    EXPECT_EQ(snap.s.indexRec.入庫回数, 5);
    EXPECT_EQ(snap.s.PrevMileage, 41000);
    // The code is known; no car-model database holds it, which the search says.
    EXPECT_EQ(snap.s.CarModelKnown, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("車種ﾏｽﾀｰ検索"));
    EXPECT_EQ(snap.s.KatashikiShitei, QStringLiteral("12345"));
    EXPECT_EQ(snap.s.RuibetsuKubun, QStringLiteral("0007"));
}

TEST_F(DoitReadTest, AStoredModelCodeThatIsNoNumberIsSaidAndTakenAsUnknown)
{
    // A row another program wrote: the code part beyond its digits, beyond the double range or negative
    // is said, and the vehicle takes the next system code as one of unknown model does.
    const struct {
        // 1e999 overflows a double. 99999999999 and 9E99 are finite doubles but too large for
        // their five-digit and four-digit parts. The message names the refused part and quotes the
        // stored text in brackets.
        const char *katashiki, *ruibetsu;
        const char* said; // empty: the stored code is used
    } cases[] = {
        {"12345", "0007", ""},
        {"1e999", "0007", "車両ﾃﾞｰﾀの型式指定[1e999]は数値として扱えません｡車種ｺｰﾄﾞは不明として扱います｡"},
        {"99999999999", "0007",
         "車両ﾃﾞｰﾀの型式指定[99999999999]は数値として扱えません｡車種ｺｰﾄﾞは不明として扱います｡"},
        {"-5", "0007", "車両ﾃﾞｰﾀの型式指定[-5]は数値として扱えません｡車種ｺｰﾄﾞは不明として扱います｡"},
        {"12345", "9E99", "車両ﾃﾞｰﾀの類別区分[9E99]は数値として扱えません｡車種ｺｰﾄﾞは不明として扱います｡"},
    };
    for (const auto& c : cases) {
        // Each case starts with a single F車両 row for CarA and an empty message list; otherwise
        // front() below would still be the message of an earlier case.
        exec(dbname::Kakushu, QStringLiteral("F車両"), QStringLiteral("DELETE FROM %T"), {});
        exec(dbname::Kakushu, QStringLiteral("F車両"),
             QStringLiteral("INSERT INTO %T (車両ID, 型式指定, 類別区分) VALUES (?, ?, ?)"),
             {RegNo_Convert(CarA, 1), QString::fromUtf8(c.katashiki), QString::fromUtf8(c.ruibetsu)});
        prompter.asked.clear();
        DoitSnapshot snap;
        snap.s.JobCarId = CarA;
        ASSERT_TRUE(Doit_Read(0, snap)) << c.katashiki;
        const bool refused = *c.said != 0;
        ASSERT_FALSE(prompter.asked.isEmpty()) << c.katashiki;
        // One bad part discards the whole code: with 12345/9E99 the valid 12345 is not kept
        // either, and both parts come from the next system code.
        if (refused) {
            EXPECT_EQ(prompter.asked.front().text, QString::fromUtf8(c.said));
            EXPECT_EQ(prompter.asked.front().title, QStringLiteral("同一性データ読み込み"));
            EXPECT_EQ(snap.s.CarModelKnown, 0);
            EXPECT_EQ(snap.s.KatashikiShitei, QStringLiteral("90000"));
            EXPECT_EQ(snap.s.RuibetsuKubun, QStringLiteral("1000"));
            EXPECT_EQ(snap.s.sharyoRec.車種コード, 900001000);
        } else {
            // The code is used; no car-model database holds it, which the search says.
            EXPECT_EQ(prompter.asked.front().title, QStringLiteral("車種ﾏｽﾀｰ検索"));
            EXPECT_EQ(snap.s.KatashikiShitei, QStringLiteral("12345"));
            // 12345 * 10000 + 7 = 123450007; the leading zeros of 0007 do not show in the number.
            EXPECT_EQ(snap.s.sharyoRec.車種コード, 123450007);
        }
    }
}

TEST_F(DoitReadTest, FullBoardRefusesANewVehicleButLoadsOneOnTheBoard)
{
    // BoardLimit - 1 filler rows and the row of CarA fill the board exactly to its limit.
    QList<int> rows;
    for (int n = 1; n < BoardLimit; ++n)
        rows << n;
    addIndexRows(rows);
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("INSERT INTO %T (車両ID, レコード, 入庫回数) VALUES (?, ?, 1)"),
         {RegNo_Convert(CarA, 1), BoardLimit});
    DoitSnapshot snap;
    snap.s.JobCarId = CarB;
    // CarB has no row on the board and would need a new one, so the load returns false, marks the
    // intake as cancelled and gives one message.
    EXPECT_FALSE(Doit_Read(0, snap));
    EXPECT_EQ(snap.s.IntakeCancelled, kTrue);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("車検システムの受付(登録)台数が250台に達しています｡\r\n"
                                                   "作業進捗画面への車両追加(新規および呼出)はできません｡\r\n"
                                                   "必要の無い車両データを作業進捗画面から削除して下さい｡"));

    // CarA already holds a row and needs no further place. The message list is not cleared in
    // between, so a count still at 1 means this load asked nothing.
    DoitSnapshot onBoard;
    onBoard.s.JobCarId = CarA;
    EXPECT_TRUE(Doit_Read(0, onBoard));
    EXPECT_EQ(onBoard.s.IndexFound, kTrue);
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(DoitReadTest, ReservationIsDroppedForAJobWithProgress)
{
    // The reservation stays when both fields are 0, and also with only the top bit of 進捗状況1 and
    // 0x10 in 進捗状況2. Bit 0x1 of 進捗状況1 is what makes the second case lose it.
    struct Case {
        int32_t f1, f2;
        int yoyakuFound;
    } cases[] = {{0, 0, kTrue}, {0x1, 0x10, 0}, {int32_t(0x80000000), 0x10, kTrue}};
    // Inserted once for all cases. The third case finds the reservation again after the second
    // dropped it, so dropping it changes the loaded state and leaves the stored row alone.
    exec(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("INSERT INTO %T (車両ID) VALUES (?)"),
         {RegNo_Convert(CarA, 1)});
    for (const Case& c : cases) {
        exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"));
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral(
                 "INSERT INTO %T (車両ID, レコード, 入庫回数, 進捗状況1, 進捗状況2) VALUES (?, 1, 1, ?, ?)"),
             {RegNo_Convert(CarA, 1), c.f1, c.f2});
        DoitSnapshot snap;
        snap.s.JobCarId = CarA;
        ASSERT_TRUE(Doit_Read(0, snap));
        EXPECT_EQ(snap.s.YoyakuFound, c.yoyakuFound) << c.f1 << " " << c.f2;
        EXPECT_EQ(snap.s.LoadedCarId, CarA);
    }
}

TEST_F(DoitReadTest, VehicleSearchPickFillsThePlateInEitherForm)
{
    // The second form puts the class before the office and pads with full-width spaces. Both must
    // fill imText1 in the order office, class, kana, serial.
    struct Case {
        QString disp;
    } cases[] = {{CarA}, {QStringLiteral("500 品川　　 さ 1234")}};
    for (const Case& c : cases) {
        DoitSnapshot snap;
        // JobCarId is left unset here; the load has to derive it from the picked vehicle, as the
        // last check of the loop confirms.
        snap.s.FormSubMode = 1;
        snap.s.CurCarIdDisp = c.disp;
        snap.s.SearchCarId = RegNo_Convert(CarA, 1);
        ASSERT_TRUE(Doit_Read(0, snap));
        EXPECT_EQ(snap.f.imText1[0].Text, QStringLiteral("品川"));
        EXPECT_EQ(snap.f.imText1[1].Text, QStringLiteral("500"));
        EXPECT_EQ(snap.f.imText1[2].Text, QStringLiteral("さ"));
        EXPECT_EQ(snap.f.imText1[3].Text, QStringLiteral("1234"));
        EXPECT_EQ(snap.s.JobCarId, CarA);
    }
}

} // namespace
} // namespace lm::test::doit_read_test
