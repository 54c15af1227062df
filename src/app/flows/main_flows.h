#pragma once
// The main window's commands that ask, write or touch the store at the start, at the end and from its
// menu: plain functions over the settings and the values the window hands them, asking through the
// messages and returning what the window does afterwards.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lm::app
{

// ---- the start -----------------------------------------------------------------------------------------

// Runs one start-up step; a step that fails with an error the settings layer did not handle is reported
// and the start goes on.
void Start_Guarded(const QString& step, const std::function<void()>& run);

// The folders of this run from the command line and the registry (settings::Path_Set, a failure reported
// as a start-up step's): false when the database or the data folder is not known and the program must
// end (said why).
bool Start_Folders(const QStringList& arguments, const QString& programDir);

// The store before the folders are known: the job index database is used.
void Start_StoreReset();
// The store takes the folders of the settings: the database folder and the weight-tax tally switch.
void Start_StoreFolders();

// The line exchange folders of the program folder, LINE1 and LINE2; on the shared-folder line kinds each
// gets the line computer's name (its PCNAME.txt) once, a file that cannot be made being reported.
void Start_LinkFolders();

// After the database check: the lock files no running program holds are deleted and the shared
// databases closed.
void Start_AfterDatabaseCheck();

// The beginner question, when the settings say it is still to be asked; its answer is stored.
void Start_GuideQuestion();

// The deletion of data of vehicles not seen for years, at the start (`atExit` false) or at the end,
// where the settings ask for it; the end warns first and a Cancel leaves the data. The size is the main
// window's, for the maintenance's progress window (twips).
void Exit_Deletion(bool atExit, int widthTwips, int heightTwips);

// ---- while it runs -------------------------------------------------------------------------------------

// The notice that another workstation is handing out the newest program.
void UpdateNotice_Message(const QString& name);

// The debug switch: product mode on or off; turning it off names what only the product mode does.
void ProductMode_Toggle(int lineCpuActive);
// The switch of the job index database.
void IndexDb_Toggle();

// The menus switch when a screen opens or closes and when the board ends a command: the boundary between
// two pieces of work, where the job databases are closed, so that what a screen left open does not keep
// the shared files held while the clerk reads the next one.
void Menus_Switching();

// ---- the end -------------------------------------------------------------------------------------------

// What the end's questions need of the window.
struct EndInput {
    int unloadMode = 0; // 2, 3: the session ends or the task manager closes; nothing is asked
    int widthTwips = 0, heightTwips = 0;
    std::function<void()> hideBoard; // the board stops its timers and hides before the questions
};

// The questions before the program ends: the markers of the line folders go first; then, unless the
// session ends, the start has not finished or the weight-tax tally is on without its list named in
// TaxInit.ini (the program closes for the tally's settings), the mastery question, the deletion of old
// data and the optimisation question (No: no optimisation this time).
void End_Questions(const EndInput& in);

// The store at the end: the registry section is exported, the databases closed and their lock files no
// program holds deleted. True when the export was written.
bool End_CloseStore();

// The companion program the end starts: the optimisation, else the weight-tax tally (with the exported
// registry beside it), which without the export is refused with its message.
struct EndCompanion {
    QString name;
    QStringList args;
};
std::optional<EndCompanion> End_Companion(bool exported, const QString& optimizeArgs, bool restart,
                                          bool tallyOnExit);

} // namespace lm::app
