#pragma once
namespace lm
{
// How the intake opens: in its mode (0 identity input, 1 number change).
struct IntakeOpen {
    int mode = 0;
    bool fromSearch = false;
};
struct SheetOpen {
    SheetMode mode = SheetMode::WorkInstructions;
    int bookMode = 0;
    int count = 0;
};
enum class ChartMode { All, Inspection };
struct ChartOpen {
    ChartMode mode = ChartMode::All; // int mode in a comment
    int scannedRecord = 0;
};
struct Totals {
    int mode = 0;
};
ScreenOpening Screen_OpeningInMode(ScreenId id, int mode);
ScreenOpening Screen_OpeningOn(ScreenId id, ChartMode mode);
using ByNumber = ModeOpen<int>;
using ByKind = ModeOpen<OtherMasterKind>; // ModeOpen<int> in a comment
} // namespace lm
