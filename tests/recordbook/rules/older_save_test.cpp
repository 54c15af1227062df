// What an edition-1 print stores: the inputs the screen offers and the bits of the sections printed, on
// real job databases where a failing write rolls back the whole save.
#include "measure/measure_fixture.h"
#include "measure/result_view.h"
#include "recordbook/older_print.h"
#include "recordbook/print_state_store.h"
#include "store/job_db.h"
#include "store/kensa_access.h"

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook::older
{
namespace
{

// Keeps one car in two places: as rows in the job databases and as copies in job.job.ctx. Tests
// set the screen inputs in s and t, turn them into a PrintStateFill with fill(), and, where
// storage matters, save that and read the rows back.
class OlderSaveTest : public test::MeasureTest
{
protected:
    void SetUp() override
    {
        MeasureTest::SetUp();
        putOnBoard(test::CarA, 1);
        SharyoRec v;
        v.車両ID = test::CarA;
        write([&](int& m) { return Sharyo_Access(ModeWrite, v, m); });
        KensaRec k;
        Kensa_Clear(k, KensaSettings::current());
        k.車両ID = test::CarA;
        k.VisitSlot = 1;
        write([&](int& m) { return Kensa_Access(ModeWrite, k, m); });
        HokenRec h;
        h.車両ID = test::CarA;
        write([&](int& m) { return Hoken_Access(ModeWrite, h, m); });
        AllDB_Close();
        RecordBookContext& c = job.job.ctx;
        int m = 1;
        // The index row is not written in SetUp, so it is read back by its 車両ID; the other three
        // records are copied from those just stored.
        c.index.車両ID = test::CarA;
        ASSERT_EQ(Index_Access(ModeRead, c.index, m), DbOk);
        c.sharyo = v;
        c.kensa = k;
        c.hoken = h;
        AllDB_Close();
    }
    // Each call commits its own transaction, so the rows are already permanent when a test starts
    // and survive a later rollback.
    void write(const std::function<DbResult(int&)>& fn)
    {
        dao::Transaction t = DaoWs().beginTrans();
        int m = 1;
        ASSERT_EQ(fn(m), DbOk);
        t.commit();
    }
    // Steps, completion marks and print choice are overwritten on each call, so table cases do not
    // leak into one another. Other fields of job, s and t keep what the test set. Nothing is saved
    // here; that takes PrintState_SaveValues.
    PrintStateFill fill(uint32_t steps, int mode, int printChoice, const QString& completionMarks = QString())
    {
        job.job.ctx.index.進捗状況1 = int32_t(steps);
        job.job.ctx.kensa.完検目視 = completionMarks;
        s.PrintDataChoice = printChoice;
        const RecordBookContext& c = job.job.ctx;
        measure::BrakeVerdicts v{};
        return PrintState_Fill({c.index, c.sharyo, c.kensa, c.hoken, c.carModel},
                               OlderSave_Inputs(job, s, t, mode), mes(), measure::ResultOptions_Current(), v);
    }
    OlderJob job;
    OlderScreen s;
    OlderTexts t;
};

TEST_F(OlderSaveTest, TheBitsOfEachSection)
{
    // The batch row combines the single sections: 0x30000 for both certificate parts, 0x40000 and
    // 0x40 for completion and 0x100000 for parts give 0x170040. A blank between completion marks
    // sets 0x40 in the second word, while marks without a gap clear it.
    const struct {
        const char* name;
        uint32_t steps;
        int mode, choice;
        const char16_t* marks;
        uint32_t set1, set2, clear2;
    } kCases[] = {
        {"CertificateItemsOnly", 0x20, 1, 0, u"", 0x10000, 0, 0},
        {"VisualDataOnly", 0x20, 1, 1, u"", 0x20000, 0, 0},
        {"Both", 0x20, 1, 2, u"", 0x30000, 0, 0},
        {"CompletionWithoutAcceptance", 0x0, 2, -1, u"", 0x40000, 0, 0},
        {"CompletionMarksWithAGap", 0x20, 2, -1, u"ﾚ ﾚ", 0x40040, 0x40, 0},
        {"CompletionMarksComplete", 0x20, 2, -1, u"ﾚﾚﾚ", 0x40040, 0, 0x40},
        {"PartsWithoutParts", 0x0, 4, -1, u"", 0, 0, 0},
        {"PartsEntered", 0x10, 4, -1, u"", 0x100000, 0, 0},
        {"Batch", 0x30, 7, 2, u"ﾚﾚ", 0x170040, 0, 0x40},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        PrintStateFill f = fill(c.steps, c.mode, c.choice, QString::fromUtf16(c.marks));
        EXPECT_EQ(f.printed.set1, c.set1);
        EXPECT_EQ(f.printed.set2, c.set2);
        EXPECT_EQ(f.printed.clear2, c.clear2);
    }
    // The requests printed with the certificate items when they were entered.
    job.job.ctx.index.進捗状況2 = 0x800;
    // fill() leaves 進捗状況2 alone, so the 0x800 set above reaches this call.
    EXPECT_EQ(fill(0, 1, 0).printed.set2, 0x1000u);
}

TEST_F(OlderSaveTest, EveryEditOfTheVehicleIsStored)
{
    // Only the fuel tanks and the その他 text are open: the vehicle record is written all the same.
    s.frame[19] = true;
    // With frame 19 open, number 2 is stored as the tank count and number 3 as the first tank's
    // capacity.
    s.numbers[2] = 1;
    s.numbers[3] = 300;
    s.otherFrame = true;
    s.other = QStringLiteral("別紙参照");
    PrintStateFill f = fill(0, 1, 0);
    EXPECT_TRUE(f.writeSharyo);
    ASSERT_EQ(PrintState_SaveValues(f, test::CarA), DbOk);
    AllDB_Close();
    // Only the key is filled in before the read, so the values checked below must come from the
    // database.
    SharyoRec v;
    v.車両ID = test::CarA;
    int m = 1;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, m), DbOk);
    AllDB_Close();
    EXPECT_EQ(v.燃料タンク数, 1);
    EXPECT_EQ(v.タンク容量1, 300);
    EXPECT_EQ(v.記録簿その他, QStringLiteral("別紙参照"));
}

TEST_F(OlderSaveTest, AFailingFourthWriteRollsBackTheOthers)
{
    // A batch print writes the vehicle, the inspection, the insurance and the index rows, in that order.
    s.dateOn = {true, true, true, true};
    s.dates = {QDate(2024, 6, 1), QDate(2026, 6, 1), QDate(2024, 6, 2), QDate(2024, 6, 3)};
    s.comboOn = {true, true};
    t.combo = {QStringLiteral("主任"), QStringLiteral("検査員")};
    s.numberOn[0] = true;
    s.numbers[0] = 45000;
    PrintStateFill f = fill(0x30, 7, 2);
    // All three records must be due for writing, otherwise unchanged rows at the end would not
    // prove a rollback.
    ASSERT_TRUE(f.writeSharyo && f.writeKensa && f.writeHoken);
    // Removing this table makes one write of the batch fail, while the vehicle and inspection
    // tables stay readable for the checks below.
    exec(dbname::Index, QStringLiteral("F保険"), QStringLiteral("DROP TABLE %T"));
    EXPECT_NE(PrintState_SaveValues(f, test::CarA), DbOk);
    AllDB_Close();
    SharyoRec v;
    v.車両ID = test::CarA;
    KensaRec k;
    k.車両ID = test::CarA;
    k.VisitSlot = 1;
    int m = 0;
    ASSERT_EQ(Sharyo_Access(ModeRead, v, m), DbOk);
    ASSERT_EQ(Kensa_Access(ModeRead, k, m), DbOk);
    AllDB_Close();
    // The values from SetUp are still there: 0 instead of the 45000 entered, and an empty name
    // instead of 主任.
    EXPECT_EQ(v.走行距離[0], 0);
    EXPECT_EQ(k.整備主任者, QString());
}

} // namespace
} // namespace lm::recordbook::older
