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
namespace lm
{
// A rule's answer handed in as a parameter of a lambda, and one of a function.
void AreaForm::lit()
{
    const auto style = [](Light l) {
        switch (l) {
        default:
            return 1;
        }
    };
    style(Light_Rule(1));
}

int shown(int index, const Light light)
{
    return light == Light::On ? index : 0;
}

// Each of a list of answers, and a comparison over two lines and around a nested call.
void AreaForm::left()
{
    for (const auto rule : Leave_Rules())
        if (rule == LeaveRule::Clear)
            return;
    if (Leave_Rule(Area_Count()) == LeaveRule::Keep)
        return;
    if (Leave_Rule(2) != LeaveRule::Clear)
        return;
}

// The screen's own state shown as a colour, and its own numbering of fields: no rule's answer.
int styleOf(Shade shade)
{
    switch (shade) {
    default:
        return shade == Shade::Pale ? 1 : 0;
    }
}

int fieldCount(Field f)
{
    return f == Field::First ? 3 : 4;
}
} // namespace lm
