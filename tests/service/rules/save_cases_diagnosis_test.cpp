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
        const uint32_t bits =
            p1::PrePassed | p1::PreFailed | p1::CompPassed | p1::CompFailed | p1::DiagEntered;
        QStringList lost;
        if (((uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1)) & ~bits) != 0)
            lost << QStringLiteral("Fインデックス.進捗状況1 (a bit not the save's: %1)")
                        .arg(uint32_t(now.index.進捗状況1) ^ uint32_t(other.index.進捗状況1), 0, 16);
        return lost +
               JobRows_Lost(other, CarA, 1, own + QStringList{QStringLiteral("Fインデックス.進捗状況1")});
    }
    // 登録 (button 0) or 一時保存 (2); `touch` the home phone typed.
    DbResult diagnosisSave(bool touch, int button)
    {
        if (touch)
            job.phoneHome = QStringLiteral("03-5555-5555");
        return Skr_DataSave(job, button);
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

    // ---- the follow-up's 登録 over the visit's parts lines, stored by a final save: another workstation
    // changes the quantity of a line the register leaves as it read it (S0000003), or of the engine oil's
    // line, whose state code the register changes (both changed: refused, nothing written) ----
    void openOverLines()
    {
        openScreen(false);
        Grid_DblClick(job, 0, ColName);
        ASSERT_EQ(Skr_DataSave(job, 0), DbOk);
        openScreen(true);
    }
    static int lineOf(const BuhinRec& b, const QString& code)
    {
        for (int i = 0; i < LineCount; ++i)
            if (b.コード[size_t(i)].trimmed() == code)
                return i;
        return -1;
    }
    BuhinRec otherParts;
    void changeLine(const QString& code)
    {
        BuhinRec b = storedParts();
        const int i = lineOf(b, code);
        ASSERT_GE(i, 0) << code.toStdString();
        b.数量[size_t(i)] = 3.0f;
        storePartsLinesElsewhere(CarA, 1, b);
        otherParts = storedParts();
    }
    // The lines as the other left them but the register's own change of the oil's state code, when it
    // was written.
    QStringList linesLost(bool written)
    {
        const BuhinRec b = storedParts();
        QStringList lost;
        for (const QString& code : {QStringLiteral("S0000001"), QStringLiteral("S0000002"),
                                    QStringLiteral("S0000003"), QStringLiteral("S0000004")}) {
            const int i = lineOf(b, code), o = lineOf(otherParts, code);
            if (i < 0 || o < 0) {
                lost << code + QStringLiteral(" went");
                continue;
            }
            if (b.数量[size_t(i)] != otherParts.数量[size_t(o)])
                lost << code + QStringLiteral(" quantity %1").arg(double(b.数量[size_t(i)]));
            if (!(written && code == QStringLiteral("S0000001")) &&
                b.区分[size_t(i)] != otherParts.区分[size_t(o)])
                lost << code + QStringLiteral(" 区分 ") + b.区分[size_t(i)];
        }
        return lost;
    }
    DbResult followUp(bool touch)
    {
        if (touch)
            job.engine.wear[0] = 7.0f;
        prompter.asked.clear();
        const DbResult r = AfterMente_Register(job);
        // A refusal is told, naming the line.
        if (r == DbChangedElsewhere &&
            (prompter.asked.isEmpty() || !prompter.asked.last().text.contains(QStringLiteral("S0000001"))))
            return DbNotFound;
        return r;
    }

    QVector<SaveCase> cases()
    {
        return {
            {.save = "Skr_DataSave",
             .screen = "diagnosis: 一時保存 (the home phone)",
             .open = [this] { openScreen(false); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run = [this](bool touch) { return diagnosisSave(touch, 2); },
             .check = [this](bool touch) { return diagnosisLost(touch); }},
            {.save = "Skr_DataSave",
             .screen = "diagnosis: 登録 (the home phone; the visual marks worked out on the stored ones)",
             .open = [this] { openScreen(false); },
             .meanwhile = [this] { other = JobRows_ChangeEverything(CarA); },
             .run = [this](bool touch) { return diagnosisSave(touch, 0); },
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
            {.save = "AfterMente_Register",
             .screen =
                 "follow-up: 登録 over a parts line another workstation changed (the first tyre's wear)",
             .open = [this] { openOverLines(); },
             .meanwhile = [this] { changeLine(QStringLiteral("S0000003")); },
             .run = [this](bool touch) { return followUp(touch); },
             .check = [this](bool) { return linesLost(true); }},
            {.save = "AfterMente_Register",
             .screen = "follow-up: 登録 over the oil's line another workstation changed, its state code "
                       "changed here",
             .open = [this] { openOverLines(); },
             .meanwhile = [this] { changeLine(QStringLiteral("S0000001")); },
             .run = [this](bool touch) { return followUp(touch); },
             .check = [this](bool written) { return linesLost(written); },
             .overBoth = DbChangedElsewhere,
             .meanwhileBut = [this] { changeLine(QStringLiteral("S0000003")); },
             .untouched = DbChangedElsewhere},
        };
    }
};

TEST_F(SkrSaveCasesTest, EverySaveKeepsWhatAnotherWriterChangedAndWritesOnlyTheBoxTouched)
{
    SaveCases_Run(cases());
}

} // namespace
} // namespace lm::test::skr_save_cases_test
