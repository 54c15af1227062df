#pragma once
// Values whose documentation says the screen closes, and what may say so.
namespace lm
{
enum class Stored {
    Written, // every row stored; the screen closes
    Kept,    // nothing written
};
struct Opened {
    bool readFailed = false; // a master could not be read (reported): the screen closes
    bool shown = false;      // the list is shown
};
// Reads the rows; false when a table cannot be read (the screen
// closes).
bool Area_Read(int kind);
// Prints the list; `choose` picks the paper (false: no paper, the screen closes).
ScreenOutcome<> Area_Print(int kind, const std::function<bool()>& choose);
// Registers the rows; a stored row closes the screen.
ScreenOutcome<> Area_Register(int kind);
// Whether the list has rows; none is told and the screen stays.
bool Area_HasRows(int kind);
} // namespace lm
