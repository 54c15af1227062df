// The table of save cases of the diagnosis screen's saves and the follow-up screen's 登録
// (tests/support/save_cases.h): another writer changes every column of the job's rows while the screen is
// open; the save with no box touched keeps all of them but the step bits and the visual marks the save
// works out on the rows as stored; with one box changed (the home phone, the first tyre's wear) that box's
// value is written beside the other writer's.
#include "print/marks.h"
#include "service/service_fixture.h"
#include "support/save_cases.h"

namespace lm::test::skr_save_cases_test
{
namespace
{

using namespace service;
namespace p1 = print::prog1;

class SkrSaveCasesTest : public ServiceTest
{
protected:
    SkrJob job;
    JobRows other;

    void SetUp() override
    {
        ServiceTest::SetUp();
        addJob();
    }
    void openScreen(bool followUp)
    {
        job = loadJob();
        Condition_Chosen(job, 0, 1);
        Condition_Chosen(job, 1, 0);
        Condition_Chosen(job, 2, 0);
        if (followUp) {
            job.screen = SkrScreen::FollowUp;
            SkrJob_SetMarks(job);
            job.engine.visitSlot = 1;
        }
    }
    // The columns lost of the second writer's values. The step bits of 進捗状況1 are the save's own (the
    // verdict pair, the diagnosis entered); `own` names the columns the save works out on the rows as
    // stored now or the box changed writes.
    QStringList jobLost(const QStringList& own)
    {
        const JobRows now = JobRows_Stored(CarA);
        const uint32_t bits = p1::PrePassed | p1::PreFailed | p1::CompPassed | p1::CompFailed | p1::DiagEntered;
        QStringList lost;
        if (((uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1)) & ~bits) != 0)
            lost << QStringLiteral("Fインデックス.進捗状況1 (a bit not the save's: %1)")
                        .arg(uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1), 0, 16);
        return lost + JobRows_Lost(other, CarA, 1, own + QStringList{QStringLiteral("Fインデックス.進捗状況1")});
    }
    QStringList diagnosisLost(bool touch)
    {
        QStringList lost = jobLost(touch ? QStringList{QStringLiteral("F顧客.依頼者電話")} : QStringList());
        if (touch && JobRows_Stored(CarA).customer.依頼者電話 != QStringLiteral("03-5555-5555"))
            lost << QStringLiteral("F顧客.依頼者電話 not the box's");
        return lost;
    }
    QStringList followUpLost(bool touch)
    {
        QStringList lost = jobLost(touch ? QStringList{QStringLiteral("F検査.タイヤ溝")} : QStringList());
        if (touch) {
            const KensaRec k = JobRows_Stored(CarA).kensa;
            if (k.タイヤ溝[0] != 7.0f)
                lost << QStringLiteral("F検査.タイヤ溝[0] not the box's: %1").arg(double(k.タイヤ溝[0]));
            for (size_t i = 1; i < k.タイヤ溝.size(); ++i)
                if (k.タイヤ溝[i] != other.kensa.タイヤ溝[i])
                    lost << QStringLiteral("F検査.タイヤ溝[%1]: %2").arg(i).arg(double(k.タイヤ溝[i]));
        }
        return lost;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Skr_DataSave",
             .screen = "diagnosis: 一時保存 (the home phone)",
             .open = [this] { openScreen(false); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run =
                 [this](bool touch) {
                     if (touch)
                         job.phoneHome = QStringLiteral("03-5555-5555");
                     return Skr_DataSave(job, 2);
                 },
             .check = [this](bool touch) { return diagnosisLost(touch); }},
            {.save = "Skr_DataSave",
             .screen = "diagnosis: 登録 (the home phone; the visual marks worked out on the stored ones)",
             .open = [this] { openScreen(false); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run =
                 [this](bool touch) {
                     if (touch)
                         job.phoneHome = QStringLiteral("03-5555-5555");
                     return Skr_DataSave(job, 0);
                 },
             .check =
                 [this](bool touch) {
                     QStringList lost = diagnosisLost(touch);
                     lost.removeAll(QStringLiteral("F検査.入検目視"));
                     lost.removeAll(QStringLiteral("F検査.整備結果"));
                     return lost;
                 }},
            {.save = "AfterMente_Register",
             .screen = "follow-up: 登録 (the first tyre's wear)",
             .open = [this] { openScreen(true); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run =
                 [this](bool touch) {
                     if (touch)
                         job.engine.wear[0] = 7.0f;
                     return AfterMente_Register(job);
                 },
             .check = [this](bool touch) { return followUpLost(touch); }},
        };
    }
};

TEST_F(SkrSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::skr_save_cases_test
