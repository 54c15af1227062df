/*
 * Declares the closing questions of an area, which read a SaveResult without changing it, while
 * Area_Resize and Area_Load can hand results back through their reference parameters.
 */
#pragma once
namespace lm
{
enum class SaveEnd { Go, Stay, Close };
enum class PrintRun { Done, Closed, Failed };
enum class Found { Loaded, NotFound };
struct SaveResult {
    ScreenOutcome<> outcome;
    bool closeRequest = false;
    bool selected = false, minimised{};
    int row = -1;
};
bool Area_Closes(const SaveResult& r);
bool Area_MayClose(const SaveResult& r);
void Area_Resize(SaveResult& r, bool minimized);
bool Area_Load(int kind, bool& unload);
// enum class CommentEnd { Stay }; bool close = false;
const char* text = "enum class StringEnd { Close }; bool close;";
} // namespace lm
