#pragma once
namespace lm
{
enum class CommandStep { None, Cancel, Register };
struct CommandPlan {
    CommandStep step = CommandStep::None;
    bool deleteJob = false;
};
struct SaveOutcome {
    int focus = 0;
    bool reload = false;
};
struct PrintResult {
    ScreenOutcome<> outcome{};
    bool opens = false;
};
enum class LeaveRule { Keep, Clear };

CommandPlan Command_Click(int index);
SaveOutcome Area_Save(int kind);
PrintResult Area_Print(int kind);
LeaveRule Leave_Rule(int index);
ScreenOutcome<> Area_Close();
std::optional<ScreenOutcome<>> Area_Load();
int Area_Count();
} // namespace lm
namespace lm
{
enum class Shade { Dark, Pale };
Shade Shade_Rule(int index);
enum class Light { Off, On };
Light Light_Rule(int index);
std::vector<LeaveRule> Leave_Rules();
struct AreaState {
    Shade shade = Shade::Dark;
};
AreaState Area_Open();
// The screen's own numbering of its fields, sharing its name with a template of the store.
enum class Field { First, Second };
} // namespace lm
