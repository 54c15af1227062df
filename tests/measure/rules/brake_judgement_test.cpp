// Vehicle class and the brake judgement of a stored stage: rows against the limits, the fold into the
// verdict word and the job's bit, and the records left alone for an unknown body shape.
#include "measure/brake_judgement.h"

#include "measure/measure_fixture.h"
#include "print/marks.h"
#include "store/index_table.h"

namespace lm::test
{
namespace
{

using namespace measure;

class BrakeJudgementTest : public MeasureTest
{
};

struct ClassCase {
    const char* name;
    int use;
    int seats;
    int kind;
    int shape;
    int gross;
    int expected;
};

TEST_F(BrakeJudgementTest, VehicleClassByUseSeatsKindAndWeight)
{
    const ClassCase cases[] = {
        {"private car, 5 seats", 0, 5, 0, 1, 1500, 13},
        {"private car, 8 seats", 0, 8, 0, 1, 1500, 12},
        {"light, shape 30", 1, 4, 2, 30, 1000, 11},
        {"light, shape 31", 1, 4, 2, 31, 1000, 10},
        {"over 3.5 t", 1, 2, 1, 1, 3600, 0},
        {"1700 kg", 1, 2, 1, 1, 1700, 9},
        {"1701 kg", 1, 2, 1, 1, 1701, 8},
        {"use 5", 5, 2, 1, 1, 1500, 1},
        {"use 6", 6, 2, 1, 1, 1500, 14},
        {"trailer whatever the use", 5, 0, 1, 40, 9000, 0},
    };
    for (const ClassCase& c : cases) {
        SharyoRec v;
        v.用途 = uint8_t(c.use);
        CarModelRec m;
        m.定員1 = int16_t(c.seats);
        m.・種別 = uint8_t(c.kind);
        m.形状コード = int16_t(c.shape);
        m.総重量1 = c.gross;
        EXPECT_EQ(CarClass_Get(v, m), c.expected) << c.name;
    }
}

TEST_F(BrakeJudgementTest, AxleAndTotalRowsOfAnOrdinaryCar)
{
    const CarModelRec m = ordinaryCar();
    KensaRec k;
    k.BT左[1][0] = 250;
    k.BT右[1][0] = 240;
    k.BT左[1][3] = 20;
    k.BT右[1][3] = 25;
    BrakeVerdicts v{};
    ResultOptions opt;
    opt.OwnCriteriaJudge = 1;
    for (int row = 0; row <= 10; ++row)
        ASSERT_TRUE(Brake_Judge(k, m, 1, row, v, nullptr, mes(), opt));
    // Axle 1: 490 over 855 kg is 57.3 %, difference 10 kg is 1.2 %: passed.
    EXPECT_EQ(v[0], (std::array<int, 2>{1, 1}));
    EXPECT_EQ(v[1], (std::array<int, 2>{1, 1}));
    // Axles 2 and 3 have no weight: not judged.
    EXPECT_EQ(v[2], (std::array<int, 2>{0, 0}));
    // Axle 4: 45 over 600 kg is 7.5 %: below the rear sum limit.
    EXPECT_EQ(v[6], (std::array<int, 2>{2, 2}));
    // Total 535 over 1455 kg.
    EXPECT_EQ(v[10][0], 2);
    // A lock of axle 4 excuses its sum (and the total).
    k.ブレーキロック[7] = 1;
    ASSERT_TRUE(Brake_Judge(k, m, 1, 6, v, nullptr, mes(), opt));
    ASSERT_TRUE(Brake_Judge(k, m, 1, 10, v, nullptr, mes(), opt));
    EXPECT_EQ(v[6], (std::array<int, 2>{1, 1}));
    EXPECT_EQ(v[10], (std::array<int, 2>{1, 1}));
    // The panels ignore the lock and show the verdict without it.
    BrakePanels panels{};
    ASSERT_TRUE(Brake_Judge(k, m, 1, 6, v, &panels, mes(), opt));
    EXPECT_EQ(panels[3].back, std::optional<uint32_t>(0x0000FFu));
    EXPECT_EQ(panels[3].fore, std::optional<uint32_t>(0xFFFFFFu));
}

TEST_F(BrakeJudgementTest, AxleWeightTheMasterDoesNotHoldIsNotJudged)
{
    // The rear axle's weight reads 32767 when the master holds none: its rows stay unjudged rather than
    // failing a ratio taken over 32767 kg. A known weight next to it is still judged.
    CarModelRec m = ordinaryCar();
    m.後後軸重 = 32767;
    KensaRec k;
    k.ブレーキ単位 = 1;
    k.BT左[1][0] = k.BT右[1][0] = 570;
    k.BT左[1][3] = k.BT右[1][3] = 250;
    BrakeVerdicts v{};
    ResultOptions opt;
    opt.OwnCriteriaJudge = 1;
    for (int row : {0, 6})
        ASSERT_TRUE(Brake_Judge(k, m, 1, row, v, nullptr, mes(), opt));
    EXPECT_EQ(v[6], (std::array<int, 2>{0, 0}));
    EXPECT_EQ(v[0], (std::array<int, 2>{1, 1}));
    // Just below the limit the weight is a weight again: 5000 N over 32766 kg fails the rear sum.
    m.後後軸重 = 32766;
    ASSERT_TRUE(Brake_Judge(k, m, 1, 6, v, nullptr, mes(), opt));
    EXPECT_EQ(v[6], (std::array<int, 2>{2, 2}));
}

struct WeightCase {
    const char* name;
    int16_t front;
    int16_t rear;
    int32_t vehicle;
    std::array<int, 4> rows; // safety verdicts of rows 0 (front axle), 6 (rear axle), 8 (parking), 10 (total)
    uint32_t main;           // main-brake field of the stored word: 0x4 pass, 0x8 fail, 0 neither
    uint32_t parking;        // parking field: 0x10 pass, 0x20 fail, 0 neither
    uint32_t stage; // the job's completion bits: 0x40000000 passed, 0x80000000 failed, both not judged
};

TEST_F(BrakeJudgementTest, WeightsTheMasterDoesNotHoldLeaveTheirRowsUnjudged)
{
    // Parking and the main-brake total are taken over the vehicle weight, the axle rows over their axle
    // weight: a weight the master does not hold (99999, 32767) gives no ratio, so its rows neither pass
    // nor fail, and the stored word is folded from the rows that are judged. A main or parking brake left
    // without a verdict leaves the vehicle not judged: it has not passed. The same forces pass every row
    // over known weights; one kilogram under the marker is a weight again.
    constexpr uint32_t passed = 0x40000000u, failed = 0x80000000u, notJudged = passed | failed;
    const WeightCase cases[] = {
        {"all weights known", 800, 600, 1400, {1, 1, 1, 1}, 0x4, 0x10, passed},
        {"vehicle weight unknown", 800, 600, 99999, {1, 1, 0, 0}, 0, 0, notJudged},
        {"front axle weight unknown", 32767, 600, 1400, {0, 1, 1, 1}, 0x4, 0x10, passed},
        {"front axle and vehicle weight unknown", 32767, 600, 99999, {0, 1, 0, 0}, 0, 0, notJudged},
        {"vehicle weight just under its marker", 800, 600, 99998, {1, 1, 2, 2}, 0x8, 0x20, failed},
    };
    for (const WeightCase& c : cases) {
        CarModelRec m = ordinaryCar();
        m.前前軸重 = c.front;
        m.後後軸重 = c.rear;
        m.車両重量 = c.vehicle;
        KensaRec k;
        k.BT左[1][0] = k.BT右[1][0] = 400;
        k.BT左[1][3] = k.BT右[1][3] = 200;
        k.BT駐車[1] = 400;
        k.判定[1] = 0x1 | 0x8 | 0x20; // side slip passed; a stale main and parking fail
        IndexRec job;
        job.進捗状況1 = int32_t(0x80000000u);
        BrakeVerdicts v{};
        ASSERT_TRUE(Brake_JudgeStore(job, k, m, v, 1, {}, 0, mes(), ResultOptions{})) << c.name;
        EXPECT_EQ((std::array<int, 4>{v[0][0], v[6][0], v[8][0], v[10][0]}), c.rows) << c.name;
        const uint32_t word = uint32_t(k.判定[1]);
        EXPECT_EQ(word & 0xCu, c.main) << c.name;
        EXPECT_EQ(word & 0x30u, c.parking) << c.name;
        EXPECT_EQ(word & 0x3u, 0x1u) << c.name << ": other items kept";
        EXPECT_EQ(uint32_t(job.進捗状況1) & 0xC0000000u, c.stage) << c.name;
        // The board reads it, and the gap mark of the result follows.
        EXPECT_EQ(print::Progress_Mark(uint32_t(job.進捗状況1), uint32_t(job.進捗状況2), {}).cell(9),
                  c.stage == notJudged ? QStringLiteral("完▲")
                  : c.stage == failed  ? QStringLiteral("完※")
                                       : QStringLiteral("完●"))
            << c.name;
    }
}

TEST_F(BrakeJudgementTest, StoreFoldsTheRowsIntoTheWordAndTheJobBit)
{
    const QString car = CarA;
    IndexRec job;
    job.車両ID = car;
    job.入庫回数 = 1;
    job.進捗状況1 = int32_t(0x40000000u | 0x100);
    KensaRec k;
    KensaRec_Clear(k, 0, 0);
    k.車両ID = car;
    k.VisitSlot = 1;
    k.BT左[1][0] = 250;
    k.BT右[1][0] = 240;
    k.BT左[1][3] = 20;
    k.BT右[1][3] = 25;
    k.判定[1] = 0x1 | 0x10000; // side slip passed
    int msg = 0;
    ASSERT_EQ(Index_Access(ModeWrite, job, msg), DbOk);
    ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);

    BrakeVerdicts v{};
    ResultOptions opt;
    ASSERT_TRUE(Brake_JudgeStore(job, k, ordinaryCar(), v, 1, {}, 0, mes(), opt));
    ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
    ASSERT_EQ(Index_Access(ModeWrite, job, msg), DbOk);
    AllDB_Close();

    KensaRec stored;
    stored.車両ID = car;
    stored.VisitSlot = 1;
    ASSERT_EQ(Kensa_Access(ModeRead, stored, msg), DbOk);
    IndexRec storedJob;
    storedJob.車両ID = car;
    ASSERT_EQ(Index_Access(ModeRead, storedJob, msg), DbOk);
    EXPECT_EQ(uint32_t(stored.判定[1]) & 0xC, 0x8u);
    EXPECT_EQ(uint32_t(stored.判定[1]) & 0x3, 0x1u) << "other items kept";
    EXPECT_EQ(uint32_t(storedJob.進捗状況1) & 0xC0000000u, 0x80000000u);
    EXPECT_EQ(uint32_t(storedJob.進捗状況1) & 0x100u, 0x100u);
}

TEST_F(BrakeJudgementTest, UnknownBodyShapeGivesOneMessageAndChangesNothing)
{
    IndexRec job;
    job.進捗状況1 = int32_t(0x40000000u);
    KensaRec k;
    k.判定[1] = 0x1;
    CarModelRec m = ordinaryCar();
    m.形状コード = 9999;
    const IndexRec jobBefore = job;
    const KensaRec kensaBefore = k;
    BrakeVerdicts v{};
    EXPECT_FALSE(Brake_JudgeStore(job, k, m, v, 1, {}, 0, mes(), ResultOptions{}));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("車体形状を識別できません！"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("ブレーキ合否"));
    EXPECT_EQ(job.進捗状況1, jobBefore.進捗状況1);
    EXPECT_TRUE(k == kensaBefore);
}

TEST_F(BrakeJudgementTest, StageWithoutResultIsLeftAlone)
{
    IndexRec job;
    job.進捗状況1 = 0x100;
    KensaRec k;
    const KensaRec before = k;
    BrakeVerdicts v{};
    EXPECT_TRUE(Brake_JudgeStore(job, k, ordinaryCar(), v, 1, {}, 0, mes(), ResultOptions{}));
    EXPECT_EQ(job.進捗状況1, 0x100);
    EXPECT_TRUE(k == before);
}

} // namespace
} // namespace lm::test
