#include "area/area_flow.h"
namespace lm
{
void AreaForm::SSCommand1_Click(int index)
{
    const CommandPlan p = Command_Click(index);
    switch (p.step) {
    case CommandStep::None:
        return;
    }
    if (p.step == CommandStep::Cancel)
        unloadForm();
    const SaveOutcome saved = Area_Save(index);
    switch (Leave_Rule(index)) {
    default:
        break;
    }
}

void AreaForm::print()
{
    const PrintResult r = Area_Print(1);
    if (applyOutcome(r.outcome) || !r.opens)
        return;
    applyOutcome(Area_Close());
    applyOutcome(Area_Load());
    switch (Area_Count()) {
    default:
        break;
    }
    switch (index) {
    default:
        break;
    }
    // switch (Leave_Rule(0)) in a comment
    const QString said = "Area_Save(1)";
}

// One name held in two handlers for two answers: the plan's step compared is found all the same.
void AreaForm::planned()
{
    const CommandPlan q = Command_Click(2);
    if (q.step == CommandStep::Cancel)
        return;
}

void AreaForm::saved()
{
    const SaveOutcome q = Area_Save(2);
}
} // namespace lm
