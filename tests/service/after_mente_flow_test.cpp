// The follow-up screen's register as a flow over the job and what the screen shows, with no screen: the
// refusals in their order (no condition, an incomplete plate, a vehicle other than the one read) before
// anything is written, the register storing the schedule with the inspector and mileage, and the annual
// mileage that must be entered on a line-linked job.

#include "service_fixture.h"

#include "service/screens/after_mente.h"
#include "service/screens/skr_rules.h"
#include "service/screens/skr_save.h"

namespace lm::test
{
namespace after_mente_flow_test
{

using namespace service;

class AfterMenteFlow : public ServiceTest
{
protected:
    void SetUp() override
    {
        ServiceTest::SetUp();
        addJob();
        job = loadJob();
        job.screen = SkrScreen::FollowUp;
        SkrJob_SetMarks(job);
        job.engine.visitSlot = 1;
        shown.vehicleId = shown.loadedId = job.carId;
        shown.vehicleLoaded = true;
    }
    SkrJob job;
    AfterMenteScreen shown;
    const QString title = QStringLiteral("後日整備");
};

TEST_F(AfterMenteFlow, EachRefusalIsSaidInItsOrderBeforeAnythingIsWritten)
{
    const ServiceRec before = storedService();
    EXPECT_EQ(AfterMenteFlow_Register(job, shown, true, QStringLiteral("田中"), 41000), AfterOutcome{});
    EXPECT_EQ(prompter.titledTexts(), QStringList{title + QStringLiteral("|運転条件を選択して下さい。")});

    Condition_Chosen(job, 0, 1);
    Condition_Chosen(job, 1, 0);
    Condition_Chosen(job, 2, 0);
    const struct {
        const char* name;
        bool plateComplete;
        bool loaded;
        QString other;
        AfterFocus focus;
        QString text;
    } cases[] = {
        {"an incomplete plate", false, true, QString(), AfterFocus::Plate,
         QStringLiteral("車両登録番号が間違っています")},
        {"nothing read", true, false, QString(), AfterFocus::Mileage,
         QStringLiteral("表示されている車両と車両登録番号が違います｡\r\n総走行距離を入力して車両を読み込んで"
                        "から登録して下さい｡")},
        {"another number typed after the lookup", true, true, QStringLiteral("品川　　 500 さ 9999"),
         AfterFocus::Mileage,
         QStringLiteral("表示されている車両と車両登録番号が違います｡\r\n総走行距離を入力して車両を読み込んで"
                        "から登録して下さい｡")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.asked.clear();
        AfterMenteScreen s = shown;
        s.vehicleLoaded = c.loaded;
        if (!c.other.isEmpty())
            s.vehicleId = c.other;
        EXPECT_EQ(AfterMenteFlow_Register(job, s, c.plateComplete, QStringLiteral("田中"), 41000),
                  AfterOutcome{.focus = c.focus});
        EXPECT_EQ(prompter.titledTexts(), QStringList{title + u'|' + c.text});
    }
    EXPECT_EQ(storedService().最終実行日, before.最終実行日);
}

TEST_F(AfterMenteFlow, TheRegisterStoresTheScheduleWithTheInspectorAndMileageAndCloses)
{
    Condition_Chosen(job, 0, 1);
    Condition_Chosen(job, 1, 0);
    Condition_Chosen(job, 2, 0);
    EXPECT_EQ(AfterMenteFlow_Register(job, shown, true, QStringLiteral("田中"), 41000.4),
              AfterOutcome{.outcome = ScreenOutcome<>::close()});
    EXPECT_TRUE(prompter.asked.isEmpty()) << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(job.inspector, QStringLiteral("田中"));
    EXPECT_EQ(job.mileage, 41000);
}

// Another workstation changes the quantity of the engine oil's parts line while the screen is open, a line
// whose state code the register changes too: the register is refused naming the line, and the screen stays
// with what the clerk typed, for a look and another try or 中断.
TEST_F(AfterMenteFlow, ARegisterRefusedOverAChangeElsewhereKeepsTheScreenWithTheEntries)
{
    job = loadJob();
    Condition_Chosen(job, 0, 1);
    Condition_Chosen(job, 1, 0);
    Condition_Chosen(job, 2, 0);
    Grid_DblClick(job, 0, ColName);
    ASSERT_EQ(Skr_DataSave(job, 0), DbOk);
    job = loadJob();
    Condition_Chosen(job, 0, 1);
    Condition_Chosen(job, 1, 0);
    Condition_Chosen(job, 2, 0);
    job.screen = SkrScreen::FollowUp;
    SkrJob_SetMarks(job);
    job.engine.visitSlot = 1;
    job.engine.wear[0] = 7.0f;
    const SkrJob typed = job;
    const BuhinRec other = changeLineElsewhere(QStringLiteral("S0000001"));
    const KensaRec kensa = storedKensa();

    EXPECT_EQ(AfterMenteFlow_Register(job, shown, true, QStringLiteral("田中"), 41000), AfterOutcome{})
        << "the screen stays";
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.asked.last().text.contains(QStringLiteral("S0000001")))
        << prompter.titledTexts().join(u'\n').toStdString();
    EXPECT_EQ(job.engine.wear, typed.engine.wear);
    for (int r = 0; r < job.engine.partCount(); ++r)
        EXPECT_EQ(job.engine.work.PartRow[r].State, typed.engine.work.PartRow[r].State) << r;
    EXPECT_EQ(job.engine.condition, typed.engine.condition);
    EXPECT_EQ(job.inspector, QStringLiteral("田中"));
    EXPECT_EQ(job.mileage, 41000);
    EXPECT_EQ(storedParts().数量, other.数量) << "nothing written";
    EXPECT_EQ(storedParts().区分, other.区分);
    EXPECT_EQ(storedKensa().タイヤ溝, kensa.タイヤ溝);
}

TEST_F(AfterMenteFlow, TheAnnualMileageMustBeEnteredOnALineLinkedJob)
{
    const struct {
        bool noLineLink;
        double value;
        bool said;
    } cases[] = {{false, 0, true}, {false, 9600, false}, {true, 0, false}};
    for (const auto& c : cases) {
        prompter.asked.clear();
        job.noLineLink = c.noLineLink;
        EXPECT_EQ(AfterMente_CheckAnnual(job, c.value),
                  AfterOutcome{.focus = c.said ? AfterFocus::Mileage : AfterFocus::None});
        EXPECT_EQ(prompter.titledTexts(),
                  c.said
                      ? QStringList{QStringLiteral("総走行距離入力|年間の平均走行距離は必ず入力して下さい。")}
                      : QStringList{});
    }
    prompter.asked.clear();
    EXPECT_FALSE(AfterMente_MileageEntered(false));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{title + QStringLiteral("|総走行距離入力後、実行してください。")});
    EXPECT_TRUE(AfterMente_MileageEntered(true));
}

} // namespace after_mente_flow_test
} // namespace lm::test
