// Filling the certificate screen from the job's records on real job databases: the derived fields
// (inspection date, insurance start, vehicle class, weighing box, capacity, three tiers), the insurer
// lists, the stored kind, and the opening that ends on a record it cannot read.

#include "certificate/screen_fixture.h"

#include "certificate/electronic/load_hooks.h"
#include "certificate/screen/hoteki_load.h"
#include "platform/env/prompter.h"
#include "store/kensa_access.h"

namespace lm::certificate
{
namespace
{

using test::CarA;

class ScreenLoadTest : public test::ScreenTest
{
};

// ---- the derivations, by table ------------------------------------------------------------------------

TEST(ScreenDerive, KindClassFromKindUseAndBodyShape)
{
    struct Case {
        int shubetsu, use, shape, expected;
    };
    const Case cases[] = {
        {0, 1, 0, 0}, {0, 0, 0, 2}, {0, 0, 2, 9},  {0, 3, 0, 3},  {1, 1, 0, 4},  {1, 0, 0, 5}, {1, 0, 2, 9},
        {1, 3, 0, 6}, {1, 6, 0, 9}, {0, 6, 0, 10}, {2, 0, 0, 8},  {2, 6, 0, 8},  {3, 1, 0, 7}, {0, 2, 0, 1},
        {1, 2, 0, 1}, {2, 2, 0, 1}, {3, 2, 0, 1},  {4, 0, 0, 10}, {0, 4, 0, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KindClass_Derive(c.shubetsu, c.use, c.shape), c.expected)
            << "種別 " << c.shubetsu << " 用途 " << c.use << " 形状 " << c.shape;
}

TEST(ScreenDerive, InspectionDateKeepsOneMonthBoundary)
{
    const QDate today(2024, 6, 3);
    EXPECT_EQ(InspectionDate_Initial(QDate(2024, 5, 1), today), QDate(2024, 5, 1));   // one boundary
    EXPECT_EQ(InspectionDate_Initial(QDate(2024, 4, 30), today), today);              // two boundaries
    EXPECT_EQ(InspectionDate_Initial(QDate(2024, 6, 20), today), QDate(2024, 6, 20)); // after today
    EXPECT_EQ(InspectionDate_Initial(QDate(), today), today);
    EXPECT_EQ(InspectionDate_Initial(QDate(1899, 12, 30), today), today);
}

TEST(ScreenDerive, InsuranceStartYearsByRecordBookKind)
{
    const QDate firstReg(2021, 4, 10);
    EXPECT_EQ(InsuranceStart_Years(0, firstReg, QDate(2024, 3, 9)), 3); // 35 boundaries
    EXPECT_EQ(InsuranceStart_Years(0, firstReg, QDate(2024, 4, 9)), 3); // 36
    EXPECT_EQ(InsuranceStart_Years(0, firstReg, QDate(2025, 3, 9)), 2);
    EXPECT_EQ(InsuranceStart_Years(3, firstReg, QDate(2024, 3, 9)), 3);
    EXPECT_EQ(InsuranceStart_Years(2, firstReg, QDate(2024, 3, 9)), 1);
    EXPECT_EQ(InsuranceStart_Years(1, firstReg, QDate(2024, 3, 9)), 1);
    EXPECT_EQ(InsuranceStart_Years(4, firstReg, QDate(2024, 3, 9)), 1);
    EXPECT_EQ(InsuranceStart_Years(5, firstReg, QDate(2024, 3, 9)), 2);
}

// ---- the filling on a real job ------------------------------------------------------------------------

TEST_F(ScreenLoadTest, JobWithoutInsuranceRowOpensEmpty)
{
    addJob();
    ASSERT_EQ(load().end, ScreenEnd::Stay) << messages().join(u'\n').toStdString();
    EXPECT_EQ(f().CSComboBox1[0].ListIndex, -1);
    EXPECT_EQ(s().AppKind, 0);
    for (int i : {1, 2, 3, 5, 6, 7, 8})
        EXPECT_FALSE(f().imDate1[size_t(i)].Value.isValid()) << "imDate1(" << i << ")";
    EXPECT_EQ(f().imDate1[0].Value, QDate(2024, 6, 3));
    for (const InsuranceRow& row : f().Ins) {
        EXPECT_TRUE(row.CertNo.isEmpty());
        EXPECT_TRUE(row.Holder.isEmpty());
    }
    EXPECT_EQ(f().imText1[2].Text, QStringLiteral("山田太郎"));
    EXPECT_EQ(f().imText1[1].Text, QStringLiteral("ABC-1234567"));
    EXPECT_EQ(f().imText1[0].Text, QStringLiteral("DBA-XYZ1"));
    EXPECT_EQ(f().imText1[4].Text, QStringLiteral("乗用"));
    EXPECT_EQ(f().CSComboBox1[4].ListIndex, 2); // 普通乗用
    EXPECT_EQ(f().ImText5.Text, QStringLiteral("5"));
    EXPECT_FALSE(f().CapacityWide);
    EXPECT_FALSE(s().FirstActivate);
    EXPECT_EQ(f().SSCheck4[0].Value, 0);
    EXPECT_FALSE(f().SSCheck4[0].Enabled);
}

TEST_F(ScreenLoadTest, InsurersInPriorityOrderThenAnEmptyItem)
{
    addJob();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    const QStringList expected{QStringLiteral("あおば損害保険"), QStringLiteral("みどり海上火災保険"),
                               QStringLiteral("さくら共済"), QStringLiteral("ＪＡ共済連"), QString()};
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(f().CSComboBox1[size_t(n)].Items, expected) << "list " << n;
}

TEST_F(ScreenLoadTest, InspectionDateMonthBoundaries)
{
    addJob();
    struct Case {
        QDate stored, expected;
    };
    for (const Case& c :
         {Case{QDate(2024, 5, 20), QDate(2024, 5, 20)}, Case{QDate(2024, 4, 20), QDate(2024, 6, 3)},
          Case{QDate(2024, 6, 10), QDate(2024, 6, 10)}}) {
        HokenRec h;
        h.完成検査日 = QDateTime(c.stored, QTime());
        writeInsurance(h);
        ASSERT_EQ(load().end, ScreenEnd::Stay);
        EXPECT_EQ(f().imDate1[1].Value, c.expected) << c.stored.toString(Qt::ISODate).toStdString();
        // 適合証交付日 and 標章交付日 follow the inspection date with their settings at 1.
        EXPECT_EQ(f().imDate1[0].Value, c.expected);
        EXPECT_EQ(f().imDate1[8].Value, c.expected);
    }
}

TEST_F(ScreenLoadTest, StickerDateTakesTheIssueDateWhenItDiffers)
{
    addJob();
    set.StickerDateIsInspection = 0;
    set.IssueDateIsInspection = 0;
    HokenRec h;
    h.完成検査日 = QDateTime(QDate(2024, 6, 1), QTime());
    h.標章発行日 = QDateTime(QDate(2024, 5, 30), QTime());
    writeInsurance(h);
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(f().imDate1[0].Value, QDate(2024, 6, 3)); // today
    EXPECT_EQ(f().imDate1[8].Value, QDate(2024, 6, 3));
}

// The insurance start of a new plated job whose insurance was applied for: the current insurance
// expiry less the years of its record-book kind, and the question whether it is right.
TEST_F(ScreenLoadTest, InsuranceStartDerivedWithItsQuestion)
{
    struct Case {
        int kind;
        QDate expiry;
        QDate start;
    };
    const Case cases[] = {{0, QDate(2024, 3, 9), QDate(2022, 5, 1)},
                          {0, QDate(2025, 3, 9), QDate(2023, 5, 1)},
                          {2, QDate(2024, 3, 9), QDate(2024, 5, 1)}};
    addJob();
    setSteps(0x800000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        vehicle.記録簿 = uint8_t(c.kind);
        vehicle.初度登録 = QDateTime(QDate(2021, 4, 10), QTime());
        vehicle.車検満了日 = QDateTime(c.expiry, QTime());
        writeVehicle();
        HokenRec h;
        h.保険期間自控 = QDateTime(QDate(2025, 5, 1), QTime());
        writeInsurance(h);
        prompter.asked.clear();
        prompter.answer(AnsYes);
        ASSERT_EQ(load().end, ScreenEnd::Stay);
        EXPECT_EQ(f().imDate1[2].Value, c.start);
        EXPECT_TRUE(s().InsuranceStartDerived);
        EXPECT_EQ(messages(),
                  QStringList{QStringLiteral("保安基準適合証印字|保険期間の始期を自動算出しました。"
                                             "日付は正しいですか？")});
    }
    // No: the focus goes to the insurance start.
    prompter.answer(AnsNo);
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(Control_Text(s().Request.focus), QStringLiteral("imDate1(2)"));
}

TEST_F(ScreenLoadTest, UseTwoIsABusAndDumpTrucksTickTheWeighingBox)
{
    addJob();
    set.WeighMeterFrame = 1;
    vehicle.用途 = 2;
    writeVehicle();
    model.形状コード = 21; // ダンプ
    struct Case {
        int32_t weight;
        int ticked;
    };
    for (const Case& c : {Case{7990, 0}, Case{8000, 1}}) {
        model.総重量1 = c.weight;
        writeModel();
        ASSERT_EQ(load().end, ScreenEnd::Stay);
        EXPECT_TRUE(s().IsDumpTruck);
        EXPECT_EQ(f().SSCheck1[3].Value, c.ticked) << c.weight;
        EXPECT_TRUE(f().SSCheck1[3].Enabled);
        EXPECT_EQ(f().CSComboBox1[4].ListIndex, 1); // 普通乗合
        EXPECT_EQ(f().CSComboBox1[4].Text, QStringLiteral("1;普通乗合"));
    }
    set.WeighMeterFrame = 0;
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(f().SSCheck1[3].Value, 0);
    EXPECT_FALSE(f().SSCheck1[3].Enabled);
}

TEST_F(ScreenLoadTest, CapacityFormulaTakesTheWideBox)
{
    addJob();
    model.定員文字 = QStringLiteral("2+3");
    model.定員2 = 4;
    writeModel();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_TRUE(f().CapacityWide);
    EXPECT_EQ(f().ImText5.Text, QStringLiteral("2+3"));
    EXPECT_FALSE(f().ImNumber1[2].Enabled);
    EXPECT_EQ(f().ImNumber1[2].Value, 4);
}

TEST_F(ScreenLoadTest, ACapacityTheMasterDoesNotHoldShowsEmpty)
{
    // The master's "unknown" capacity (99) shows empty, as the unknown loads and weights do; the prints
    // then read it as unknown. One under the marker is a capacity.
    addJob();
    struct Case {
        int16_t seats;
        const char* shown;
        bool unknown;
    };
    for (const Case& c : {Case{99, "", true}, Case{98, "98", false}, Case{5, "5", false}}) {
        model.定員1 = c.seats;
        writeModel();
        ASSERT_EQ(load().end, ScreenEnd::Stay) << c.seats;
        EXPECT_EQ(f().ImText5.Text, QString::fromUtf8(c.shown)) << c.seats;
        EXPECT_EQ(Hoteki_SeatsUnknown(snap), c.unknown) << c.seats;
        EXPECT_EQ(s().HtkCarModel.定員1, c.seats) << "the loaded value is kept";
    }
}

TEST_F(ScreenLoadTest, StoredJobKeepsItsKindAndVehicleClass)
{
    addJob();
    setSteps(0x4000000);
    HokenRec h;
    h.継中構区分 = 5;
    h.車種 = 12;
    h.標章 = 0;
    h.整備依頼者名 = QStringLiteral("  依頼花子 ");
    h.保険期間自 = QDateTime(QDate(2023, 5, 10), QTime());
    h.保険期間至 = QDateTime(QDate(2025, 6, 10), QTime());
    h.証明書番号2 = QStringLiteral("NO-2");
    h.保険会社名2 = QStringLiteral("さくら共済");
    writeInsurance(h);
    set.InsuranceEndAuto = 0;
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(s().AppKind, 5);
    EXPECT_EQ(s().CertKind, 5) << "stored, counted and printed as 限定";
    EXPECT_EQ(f().CSComboBox1[0].ListIndex, 1); // 限定保安基準適合証
    EXPECT_EQ(f().CSComboBox1[4].ListIndex, 10);
    EXPECT_EQ(f().imText1[11].Text, QStringLiteral("依頼花子"));
    EXPECT_EQ(f().imDate1[2].Value, QDate(2023, 5, 10));
    EXPECT_EQ(f().imDate1[3].Value, QDate(2025, 6, 10)); // registered: the end is shown
    EXPECT_EQ(f().SSCheck1[2].Value, 0);
    EXPECT_EQ(f().Ins[1].CertNo, QStringLiteral("NO-2"));
    EXPECT_EQ(f().CSComboBox1[2].Text, QStringLiteral("さくら共済"));
    EXPECT_EQ(f().CSComboBox1[2].ListIndex, 2);

    // With the e-JIBAI link the derived class stays.
    set.EJibaiLink = 1;
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(f().CSComboBox1[4].ListIndex, 2);

    // A plated vehicle whose stored kind is one of a vehicle without plates: 区分 unselected.
    h.継中構区分 = 2;
    writeInsurance(h);
    set.EJibaiLink = 0;
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(f().CSComboBox1[0].ListIndex, -1);
    EXPECT_EQ(s().AppKind, 2);
}

// The old insurance expiry, the final date and the sticker date open only while the box that governs
// each is ticked as the screen opens: a new job with its sticker and without the final date, then a
// stored one with the final date and without the sticker.
TEST_F(ScreenLoadTest, DatesTheKindBoxesGovernFollowTheBoxesOnOpening)
{
    addJob();
    writeInsurance(HokenRec{});
    set.HotekiPrtFlag[16] = 1; // 継続 prints the final-application date: its remaining days are worked out
    const auto follow = [this](std::array<int, 3> ticked) {
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(f().SSCheck1[i].Value, ticked[i]);
            EXPECT_EQ(f().imDate1[6 + i].Enabled, ticked[i] == 1);
            EXPECT_EQ(f().Label1Enabled[44 + i], ticked[i] == 1);
        }
    };
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    follow({1, 0, 1});

    setSteps(0x4000000);
    HokenRec stored;
    stored.残日数 = 1;
    stored.標章 = 0;
    writeInsurance(stored);
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    follow({1, 1, 0});
}

// The stored choices' positions come back as the screen's choices: 電子 0, 紙 1, none -1; km 0, mile 2.
TEST_F(ScreenLoadTest, StoredChoicePositionsComeBackAsTheChoices)
{
    addJob();
    setSteps(0x4000000);
    HotekiRec c;
    c.自賠責紙電子1 = 0;
    c.自賠責紙電子2 = 1;
    c.自賠責紙電子3 = -1;
    c.距離計単位 = 2;
    writeCertificate(c);
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(f().Ins[0].PaperOrE, QStringLiteral("1"));
    EXPECT_EQ(f().Ins[1].PaperOrE, QStringLiteral("2"));
    EXPECT_TRUE(f().Ins[2].PaperOrE.isEmpty());
    EXPECT_EQ(f().LvChoice1, QStringLiteral("2"));
}

TEST_F(ScreenLoadTest, PreviousVisitMileage)
{
    addJob(3);
    vehicle.検査時走行距離[2] = 42000;
    vehicle.走行距離[2] = 42000;
    vehicle.検査時走行距離[3] = 45000;
    vehicle.走行距離[3] = 45000;
    writeVehicle();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(s().PrevInspMileage, 42000);
    EXPECT_EQ(f().imNumber2[0].Value, 45000);
}

TEST_F(ScreenLoadTest, RulesRunInOrderAndTheMeasureCheckCanClose)
{
    addJob();
    QStringList ran;
    hooks.Mileage_Leave = [&](HotekiSnapshot& sn) {
        ran << QStringLiteral("距離計") + (sn.s.FirstActivate ? u'*' : u' ');
    };
    hooks.KindClass_Select = [&](HotekiSnapshot& sn, const HotekiSettings&) {
        ran << QStringLiteral("車種区分") + (sn.s.FirstActivate ? u'*' : u' ');
    };
    hooks.Focus_FirstMissing = [&](HotekiSnapshot&) { ran << QStringLiteral("focus"); };
    hooks.Measure_Check = [&](HotekiSnapshot&) {
        ran << QStringLiteral("measure");
        return 6;
    };
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("距離計*"), QStringLiteral("measure"), QStringLiteral("focus"),
                                QStringLiteral("車種区分 ")}));

    // Test-print mode skips the check; a refused check closes the screen without a message.
    hooks.Measure_Check = [](HotekiSnapshot&) { return 7; };
    set.TestPrint = 1;
    EXPECT_EQ(load().end, ScreenEnd::Stay);
    set.TestPrint = 0;
    prompter.asked.clear();
    EXPECT_EQ(load().end, ScreenEnd::Close);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ScreenLoadTest, TheOpeningCheckJudgesTheBrakesOverTheWeightsReadNow)
{
    // A completion stored as failed on main and parking brake (the verdict of the day the car model held
    // no vehicle weight and no front axle weight), every other item passed. The opening check judges the
    // brakes again from the stored forces over the car model of the job as it reads now.
    addJob();
    setSteps(0x80000000u);
    KensaRec kensa;
    kensa.車両ID = CarA;
    kensa.VisitSlot = 1;
    write([&](int& m) { return Kensa_Access(ModeRead, kensa, m); });
    kensa.BT左[1][0] = kensa.BT右[1][0] = 400;
    kensa.BT左[1][3] = kensa.BT右[1][3] = 200;
    kensa.BT駐車[1] = 400;
    kensa.判定[1] = int32_t(0x1u | 0x8u | 0x20u | 0x100u | 0x400u);
    kensa.H測定不可 = kensa.H測定不可視認チェック = 1;
    write([&](int& m) { return Kensa_Access(ModeWrite, kensa, m); });
    AllDB_Close();
    hooks.Measure_Check = HotekiLoadHooks_Program().Measure_Check;
    const auto brakeFails = [&] {
        QStringList found;
        for (const QString& t : prompter.titledTexts())
            if (t.contains(QStringLiteral("ブレーキは保安基準に適合していません")))
                found << t;
        return found;
    };
    const auto setWeights = [&](int16_t front, int32_t vehicleWeight) {
        model.前前軸重 = front;
        model.後後軸重 = 600;
        model.車両重量 = vehicleWeight;
        model.・駐車位置 = 1;
        model.・分離 = 9;
        writeModel();
    };

    // Weights the master does not hold: the brakes over them are not judged, so nothing fails.
    setWeights(32767, 99999);
    load();
    EXPECT_EQ(brakeFails(), QStringList());
    EXPECT_EQ(uint32_t(s().HtkKensa.判定[1]) & 0x3Cu, 0u) << "main and parking neither passed nor failed";

    // The weights put back: the stored fail gives way to a pass and the screen opens without a word.
    setWeights(800, 1400);
    prompter.asked.clear();
    EXPECT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(prompter.titledTexts(), QStringList());
    EXPECT_EQ(uint32_t(s().HtkKensa.判定[1]) & 0x3Fu, 0x1u | 0x4u | 0x10u);
    EXPECT_EQ(uint32_t(s().HtkIndex.進捗状況1) & 0xC0000000u, 0x40000000u);
}

TEST_F(ScreenLoadTest, MissingIndexRowIsReportedAndCloses)
{
    // Nothing on the board for CarA.
    EXPECT_EQ(load().end, ScreenEnd::Close);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("保安基準適合証印字"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("作業を中断します｡")));
    EXPECT_TRUE(runState().WorkAbort);
}

TEST_F(ScreenLoadTest, UnreadableInsurerMasterIsReportedAndCloses)
{
    addJob();
    QFile::remove(dbDir + QStringLiteral("/各種マスター.mdb"));
    EXPECT_EQ(load().end, ScreenEnd::Close);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("保安基準適合証印字"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("各種ﾏｽﾀｰ")))
        << prompter.last().text.toStdString();
}

TEST_F(ScreenLoadTest, ThreeTierDisplayForATractor)
{
    addJob();
    model.形状コード = 10; // バン: an entry of kind 3
    model.定員3 = 2;
    writeModel();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_EQ(s().BodyShapeNo, 3);
    EXPECT_TRUE(f().ThreeTier);
    EXPECT_TRUE(f().ImNumber1[7].Visible);
    EXPECT_EQ(f().ImNumber1[7].Value, 2);
    model.定員3 = 0;
    writeModel();
    ASSERT_EQ(load().end, ScreenEnd::Stay);
    EXPECT_FALSE(f().ThreeTier);
    EXPECT_FALSE(f().ImNumber1[9].Visible);
}

} // namespace
} // namespace lm::certificate
