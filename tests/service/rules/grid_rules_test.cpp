// The schedule grid's editing rules and the condition inputs, over a job built in the test.
#include "service/engine_fixture.h"
#include "service/screens/skr_rules.h"
#include "support/scripted_prompter.h"

namespace lm::test
{
namespace
{

using namespace service;

class GridRules : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        setPrompter(&prompter);
        interval(1, 12, 0);
        apply();
        // The job gets its own copy of the engine, so masters and intervals must be applied before
        // this line, and the tests then read and change job.engine instead of e.
        job.engine = e;
        SkrJob_SetMarks(job);
        job.engine.annualKm = 12000;
        job.engine.monthlyKm = 1000;
        job.engine.totalKm = 30000;
        job.mileage = 30000;
        job.engine.work.PartRow[0].LastDate = QDate(2023, 12, 1);
        // Twelve months from December 2023 make row 0 due in December 2024, six months ahead,
        // which gives the StateLater that the tests start from.
        Skr_RowSchedule(job.engine, 0);
    }
    void TearDown() override
    {
        // The registered prompter is a member of this fixture, so the pointer is cleared before
        // the fixture goes away.
        setPrompter(nullptr);
        EngineTest::TearDown();
    }
    SkrPartRow& r0() { return job.engine.work.PartRow[0]; }
    // An asker that records the request and answers `answer`.
    SkrAsk answering(std::optional<QVariant> answer)
    {
        // The answer is captured by value because the returned function outlives the parameter. An
        // empty answer plays the part of a cancelled dialog.
        return [this, answer](const SkrInput& in) {
            asked.push_back(in);
            return answer;
        };
    }
    SkrJob job;
    SkrGridState grid;
    QVector<SkrInput> asked;
    ScriptedPrompter prompter;
};

TEST_F(GridRules, ADoubleClickSwitchesALaterPartToNowAndBack)
{
    ASSERT_EQ(r0().State, StateLater);
    // The computed due date is kept for comparison, since the switch overwrites it with the
    // current month and the second double-click has to bring it back.
    const QDate due = r0().DueDate;
    EXPECT_TRUE(Grid_DblClick(job, 0, ColName).reload);
    EXPECT_EQ(r0().State, StateSwitched);
    EXPECT_EQ(r0().DueDate, QDate(2024, 6, 1));
    EXPECT_EQ(r0().BarColor, kBarYellow);
    EXPECT_EQ(job.engine.StateMarkText[4], QStringLiteral("Ａ"));
    EXPECT_EQ(job.engine.grid.at(ColDueDate, 0).toString(), QStringLiteral("R 06年06月"));
    Grid_DblClick(job, 0, ColName);
    EXPECT_EQ(r0().State, StateLater);
    EXPECT_EQ(r0().DueDate, due);
    EXPECT_EQ(r0().BarColor, kBarGrey);
    EXPECT_EQ(job.engine.StateMarkText[4], QStringLiteral("Ｂ"));

    // Another column, or a part due now, does not switch; a part left out is refused.
    Grid_DblClick(job, 0, ColDueDate);
    EXPECT_EQ(r0().State, StateLater);
    // With the tick at 0 the double-click brings a message, and the state stays as it was.
    job.engine.grid.at(ColTick, 0) = 0;
    Grid_DblClick(job, 0, ColName);
    EXPECT_EQ(prompter.last().text, QStringLiteral("該当しない項目を選択しました !"));
    EXPECT_EQ(r0().State, StateLater);
}

TEST_F(GridRules, ADueDateByHandTurnsTheRowGreenAndACancelChangesNothing)
{
    EXPECT_TRUE(
        Grid_CellChange(job, grid, 0, ColDueDate, 0, answering(QVariant(QDate(2026, 12, 15)))).reload);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_TRUE(asked[0].date);
    EXPECT_EQ(asked[0].prompt, QStringLiteral("交換する日付は？"));
    EXPECT_EQ(r0().State, StateUserFar);
    // December 2026 is thirty months after June 2024, yet Months reads 24, the cap of the
    // schedule, while the due date keeps the month entered. The day is dropped: the 15th is stored
    // as the 1st.
    EXPECT_EQ(r0().Months, 24);
    EXPECT_EQ(r0().BarColor, kBarGreen);
    EXPECT_EQ(r0().DueDate, QDate(2026, 12, 1));
    // Back to the computed schedule by a double-click.
    Grid_DblClick(job, 0, ColName);
    EXPECT_EQ(r0().State, StateLater);

    const SkrJob before = job;
    grid.lastColumn = 0;
    for (const int column : {int(ColDueDate), int(ColLastDate), int(ColLastKm)}) {
        // The grid state carries the last column from call to call, and a repeated cell may just
        // move the cursor. Setting it back makes each pass count as a fresh entry that opens its
        // dialog.
        grid.lastColumn = 0;
        EXPECT_FALSE(Grid_CellChange(job, grid, 0, column, 0, answering(std::nullopt)).reload) << column;
    }
    EXPECT_EQ(r0().State, before.engine.work.PartRow[0].State);
    EXPECT_EQ(r0().LastKm, 0) << "a cancelled mileage stores nothing";
    EXPECT_EQ(r0().DueDate, before.engine.work.PartRow[0].DueDate);
    EXPECT_EQ(r0().BarColor, kBarGrey);
    // The mileage dialog starts at the lowest mileage it accepts.
    EXPECT_EQ(asked.last().value.toDouble(), 1);
    // The upper limit is the vehicle's own total, as a part cannot have been replaced at a mileage
    // not yet reached.
    EXPECT_EQ(asked.last().upper, 30000);
}

TEST_F(GridRules, TheCheckColumnLeavesAPartOutAndPutsItBack)
{
    // A last column other than the tick column makes the next call count as entering the cell,
    // which flips the tick. The second call below finds the cell already current and leaves the
    // tick alone.
    grid.lastColumn = 2;
    SkrRequest q = Grid_CellChange(job, grid, 0, ColTick, 0, answering(std::nullopt));
    EXPECT_EQ(q.currentColumn, ColName);
    EXPECT_EQ(job.engine.grid.number(ColTick, 0), 0);
    EXPECT_EQ(job.engine.grid.at(ColDueDate, 0).toString(), QString());
    EXPECT_EQ(Skr_Bar(job.engine, 0, 0)->value, 0);
    // The same cell again: only the cursor moves on.
    q = Grid_CellChange(job, grid, 0, ColTick, 0, answering(std::nullopt));
    EXPECT_EQ(q.currentColumn, ColDiagnosis);
    grid.lastColumn = 2;
    Grid_CellChange(job, grid, 0, ColTick, 0, answering(std::nullopt));
    EXPECT_EQ(job.engine.grid.number(ColTick, 0), 1);
    // Ticking the row again brings back the text of its due date, which leaving the part out had
    // blanked.
    EXPECT_EQ(job.engine.grid.at(ColDueDate, 0).toString(), Skr_MonthText(r0().DueDate));

    // Without an annual mileage and with the line linked, every cell asks for it first.
    job.engine.annualKm = 0;
    grid.lastColumn = 0;
    q = Grid_CellChange(job, grid, 0, ColDueDate, 0, answering(QVariant(QDate(2025, 1, 1))));
    EXPECT_EQ(q.outcome.request.focus, (Control<SkrControl>{SkrControl::ImNumber1}));
    EXPECT_EQ(prompter.last().title, QStringLiteral("年間平均走行距離入力"));
    // The list is empty for the whole test: flipping the tick asks nothing, and the missing
    // mileage stops the date entry before its dialog.
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(GridRules, ConditionsRecomputeOnlyTheirSideAndNeedAMileage)
{
    job.engine.condition = -1;
    job.engine.annualKm = 0;
    SkrRequest q = Condition_Chosen(job, 0, 0);
    EXPECT_TRUE(q.outcome.request.beep);
    EXPECT_EQ(q.outcome.request.focus, (Control<SkrControl>{SkrControl::ImNumber1}));
    // The refused choice must leave row and grid in step, with the cell still showing the row's
    // due date.
    EXPECT_EQ(Skr_MonthText(r0().DueDate), job.engine.grid.at(ColDueDate, 0).toString());

    job.engine.annualKm = 12000;
    q = Condition_Chosen(job, 0, 0);
    EXPECT_TRUE(q.reload);
    EXPECT_EQ(q.outcome.request.focus, (Control<SkrControl>{SkrControl::SSTab1}));
    // A date that no interval here would yield is planted, so any recomputing of the schedule
    // would show as a change.
    job.engine.work.PartRow[0].DueDate = QDate(2030, 1, 1);
    Condition_Chosen(job, 2, 0);
    EXPECT_EQ(r0().DueDate, QDate(2030, 1, 1)) << "the vehicle class does not move the schedule";
    EXPECT_FALSE(Condition_Chosen(job, 3, 0).reload) << "the inspector recomputes nothing";

    SkrGridState g;
    // An unchosen condition, -1, holds the user on tab 0 while the line is linked; with noLineLink
    // set the same state is let through.
    job.engine.condition = -1;
    job.noLineLink = false;
    q = Tab_Gate(job, g);
    EXPECT_FALSE(q.accepted);
    EXPECT_EQ(q.tab, 0);
    job.noLineLink = true;
    EXPECT_TRUE(Tab_Gate(job, g).accepted);
}

} // namespace
} // namespace lm::test
