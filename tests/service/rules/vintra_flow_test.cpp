// The older-family save as a flow with no screen: the family's records read as the screens read them,
// the question of a follow-up off the board, and what a lock and a vanished job leave the screen to do.

#include "service/older/vintra_fixture.h"
#include "service/older/vintra_flow.h"
#include "service/older/vintra_ops.h"

namespace lm::test
{
namespace
{

using namespace service;

// Drives VintraFlow_Save directly and checks three things: the questions it put to the prompter,
// the outcome it returned and what ended up stored. Each test adds a vehicle, reads the records
// through opsOf, then saves the values built by saveOf. The first half of the outcome tells
// whether the save went through, the second whether the screen stays or closes.
const QString ScheduleUpdateTitle = QStringLiteral("整備ｽｹｼﾞｭｰﾙ更新");

class VintraFlowTest : public VintraTest
{
protected:
    // The family's records of CarA read as the follow-up or the schedule screen reads them.
    std::unique_ptr<VintraOps> opsOf(VintraEngine& engine, bool followUp)
    {
        // Callers declare the engine before the ops they get here, so the engine is destroyed
        // last.
        std::unique_ptr<VintraOps> ops = VintraOps_Make(engine);
        ops->carId() = CarA;
        // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(followUp ? ops->followRead() : ops->scheduleRead());
        return ops;
    }
    static VintraSave saveOf(bool followUp, bool printMode, int usageMode)
    {
        VintraSave s;
        s.followUp = followUp;
        s.printMode = printMode;
        s.usageMode = usageMode;
        s.annualKm = 10000;
        s.totalKm = 45000;
        s.today = kVintraDay;
        return s;
    }
    QStringList titles() const
    {
        QStringList out;
        for (const MessageRequest& r : prompter.asked)
            out << r.title;
        return out;
    }
};

TEST_F(VintraFlowTest, AFollowUpOffTheBoardAsksBeforeAnUnprintedSaveUpdatesTheSchedule)
{
    addVehicle(false);
    struct Case {
        VintraFamily family;
        bool printMode;
        int usageMode;
        bool asked;
    };
    // Unprinted, ServiceFeature asks even with usage mode 0, while AllVehicles asks with 1 but not
    // with 0; a printed save asks in neither family.
    const Case cases[] = {
        {VintraFamily::ServiceFeature, false, 0, true}, {VintraFamily::ServiceFeature, true, 0, false},
        {VintraFamily::AllVehicles, false, 1, true},    {VintraFamily::AllVehicles, false, 0, false},
        {VintraFamily::AllVehicles, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        prompter.asked.clear();
        prompter.answer(AnsNo);
        VintraEngine engine(c.family, VintraSettings::current(), kVintraDay);
        const std::unique_ptr<VintraOps> ops = opsOf(engine, true);
        // The question depends on the job being off the board, so a case that starts in the shop
        // would prove nothing.
        ASSERT_FALSE(ops->inShop());
        EXPECT_EQ(
            VintraFlow_Save(saveOf(true, c.printMode, c.usageMode), c.family, QStringLiteral("保存"), *ops),
            (VintraSaveOutcome{true, ScreenOutcome<>::stay()}));
        EXPECT_EQ(titles(), c.asked ? QStringList{ScheduleUpdateTitle} : QStringList{});
        // A case that asks nothing leaves its No unused; cleared here, it cannot pile up for the
        // next case.
        prompter.answers.clear();
        // The No declines only the schedule update: the save still succeeds and the vehicle holds
        // the 45000 km from saveOf.
        EXPECT_EQ(storedVehicle().走行距離[0], 45000);
    }
}

TEST_F(VintraFlowTest, AFollowUpOnTheBoardAndAScheduleSaveAskNothing)
{
    addVehicle();
    for (const bool followUp : {true, false}) {
        SCOPED_TRACE(followUp);
        VintraEngine engine(VintraFamily::ServiceFeature, VintraSettings::current(), kVintraDay);
        const std::unique_ptr<VintraOps> ops = opsOf(engine, followUp);
        EXPECT_EQ(VintraFlow_Save(saveOf(followUp, false, 1), VintraFamily::ServiceFeature,
                                  QStringLiteral("保存"), *ops),
                  (VintraSaveOutcome{true, ScreenOutcome<>::stay()}));
        EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    }
    // Read after both saves, so it does not tell which of them set DiagEntered.
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection | print::prog1::DiagEntered);
}

TEST_F(VintraFlowTest, ALockKeepsTheScreenAndAVanishedJobClosesIt)
{
    addVehicle();
    VintraEngine engine(VintraFamily::ServiceFeature, VintraSettings::current(), kVintraDay);
    const std::unique_ptr<VintraOps> ops = opsOf(engine, false);
    const VintraSave s = saveOf(false, false, 0);
    {
        // Held only to the end of this block, so the DELETE below runs without it.
        ReadLock other(dbFile(dbname::Index));
        EXPECT_EQ(VintraFlow_Save(s, VintraFamily::ServiceFeature, QStringLiteral("保存"), *ops),
                  (VintraSaveOutcome{false, ScreenOutcome<>::stay()}));
    }
    EXPECT_EQ(uint32_t(progress()), print::prog1::SkInspection) << "nothing stored under the lock";
    exec(dbname::Index, QStringLiteral("Fインデックス"), QStringLiteral("DELETE FROM %T"), {});
    AllDB_Close();
    // The ops were read while the job existed, so it is the save itself that finds the row gone.
    EXPECT_EQ(VintraFlow_Save(s, VintraFamily::ServiceFeature, QStringLiteral("保存"), *ops),
              (VintraSaveOutcome{false, ScreenOutcome<>::close()}));
}

} // namespace
} // namespace lm::test
