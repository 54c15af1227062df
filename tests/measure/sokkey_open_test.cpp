// The opening of the measuring-key screen: the items start from their defaults for a job whose keys were
// never registered and from the stored word and values (brought into the fields' range) otherwise; the
// brake-lock boxes that can be ticked once the completion result is in.
#include "measure/sokkey_open.h"
#include "sokkey_fixture.h"

namespace lm::test
{
namespace
{

using namespace measure;
namespace p1 = print::prog1;

class SokkeyOpen : public SokkeyTest
{
};

TEST_F(SokkeyOpen, StoredKeysComeBackWithinTheFieldsRange)
{
    addJob(p1::Registered | p1::Equipment);
    SokkeyState fresh = opened();
    EXPECT_TRUE(Sokkey_KeysNew(fresh));
    EXPECT_EQ(fresh.screen.choice, (KeyChoices{1, 4, 16, 64, 256, 0, 0, 16384}))
        << "first states; no smoke item for a petrol engine, no speed lamp for a private car";

    KensaRec k = storedKensa();
    k.測定キー = MeasureKey_Pack({3, 12, 0, 128, 512, 0, 0, 32768});
    k.警音器 = 1200;
    k.SMT表示灯[1] = 38;
    int msg = 0;
    ASSERT_EQ(Kensa_Access(ModeWrite, k, msg), DbOk);
    AllDB_Close();
    exec(dbname::Index, QStringLiteral("Fインデックス"),
         QStringLiteral("UPDATE %T SET 進捗状況1 = 進捗状況1 | 256"));
    const SokkeyState s = opened();
    EXPECT_FALSE(Sokkey_KeysNew(s));
    EXPECT_EQ(s.screen.choice[3], 128);
    EXPECT_EQ(s.screen.choice[7], 32768);
    EXPECT_EQ(s.screen.value[3], 999) << "a horn value above the field's maximum";
    const KeysPlan plan = Sokkey_KeysPlan(s, mes());
    EXPECT_TRUE(plan.item[2].exemptIdling) << "no exhaust-noise state stored: idling-stop vehicle";
    EXPECT_EQ(s.screen.choice[2], 0);
    EXPECT_EQ(s.PrevMileage, 0) << "first visit";
    EXPECT_EQ(s.screen.mileage, 52000);
}

TEST_F(SokkeyOpen, LockBoxesFollowTheResultTheSwitchFilesAndTheAxles)
{
    SokkeyState s;
    s.model = ordinaryCar(); // axles 前々 and 後々, parking brake, no separate brake
    const std::array<bool, 4> all = {true, true, true, true};
    EXPECT_EQ(Sokkey_LockPlan(s, all, 1), (std::array<bool, 10>{})) << "no completion result yet";
    s.openedFlags1 = p1::CompPassed;
    EXPECT_EQ(Sokkey_LockPlan(s, all, 1),
              (std::array<bool, 10>{true, true, false, false, false, false, true, true, true, false}));
    EXPECT_EQ(Sokkey_LockPlan(s, {true, false, false, false}, 1),
              (std::array<bool, 10>{true, true, false, false, false, false, false, false, false, false}));
    s.BodyKind = 2;
    EXPECT_EQ(Sokkey_LockPlan(s, {true, false, false, false}, 0),
              (std::array<bool, 10>{true, false, false, false, false, false, false, false, false, false}))
        << "a two-wheeled vehicle keeps one box on its front axle";
}

} // namespace
} // namespace lm::test
