#pragma once
// The result check of the electronic conformity certificates without widgets: the screen's state (the
// folder, the file list, the header and rows of the file shown, the files applied), the list filling,
// showing and applying a file, the folder choice, the archive check box and the archiving when the
// screen closes. The screen `eHotekiCheckForm` only copies this state into its controls.

#include "base/screen_outcome.h"
#include "certificate/result/result_file.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::certificate
{

// The title of a database error while results are applied.
inline const QString kResultApplyTitle = QStringLiteral("電子保適アップロード結果反映");
// The screen's caption, the title of its own messages.
inline const QString kResultCheckTitle = QStringLiteral("電子保適結果確認");

// A file whose every row went into the jobs in this session: it is archived when the screen closes
// (or before another folder is chosen), with the vehicle IDs its rows named.
struct AppliedResult {
    QString path;
    ResultFile file;
    QStringList carIds;
};

struct ResultCheckState {
    QString folder;             // imText1: the folder typed or chosen
    bool archivedShown = false; // SSCheck1: the archived files are listed
    QString listFolder;         // the folder the list was filled from
    QStringList names;          // file names of the list, in its order
    QVector<bool> fileShown;    // FileShown: per entry, shown since the list was filled
    int selected = -1;
    QString caption = kResultHeaderDesign; // SSPanel1
    QVector<ResultCells> rows;             // ResultRows
    QVector<AppliedResult> applied;
    // A database error stopped the applying: nothing more is applied (ResultCheck_Outcome ends the screen).
    bool applyStopped = false;

    // The list's entries as the file list shows them: each name followed by one blank.
    QStringList entries() const;
};

// The opening: the result folder, listed with messages.
void ResultCheck_Open(ResultCheckState& st, const ResultFolders& folders);
// How the screen goes on after any of its rules: it closes once a database error stopped the applying.
ScreenOutcome<> ResultCheck_Outcome(const ResultCheckState& st);

// Lists the "3_*.csv" files of the state's folder (by name) and shows the first. An empty folder
// switches to the archived files (once); with the archived files already listed and `showMsg`,
// "処理結果ファイルが存在しません！".
void ResultList_Fill(ResultCheckState& st, const ResultFolders& folders, bool showMsg);

// Selecting an entry: shows the file and, the first time it is shown while the result files are
// listed, applies its rows.
void ResultFile_Select(ResultCheckState& st, int index);

// Reads and shows a file; `apply` writes each row's result into the jobs. A file that cannot be
// shown is refused with a message and nothing of it is applied. A row whose register lookup fails is
// shown without a vehicle and not applied (told once per file; the file then stays unarchived). A
// database error while applying is reported (title "電子保適アップロード結果反映") and stops the applying
// (`applyStopped`).
void ResultFile_Show(ResultCheckState& st, const QString& path, bool apply);

// The archive check box: the analyzed folder (on) or the result folder (off), listed with messages.
void ResultArchived_Click(ResultCheckState& st, const ResultFolders& folders, bool on);

// The folder choice, after the applied files were archived: an archive or upload folder is refused
// ("このフォルダーは指定できません！", title "パス指定エラー！") and the list stays; any other folder is
// listed with messages.
void ResultFolder_Choose(ResultCheckState& st, const ResultFolders& folders, const QString& chosen);

// Archives exactly the files applied in this session (their upload file, the file itself and the
// pictures of their vehicles); nothing is applied again. Files that could not be moved are named in one
// message.
void ResultFiles_Archive(ResultCheckState& st, const ResultFolders& folders);

// The vehicle ID (display form) that the issue register holds for an issue number; empty for an empty
// or malformed number and for a number not registered. Throws DbError when the register cannot be read.
QString Daicho_CarIdOf(const QString& issueNo);

// Writes one row's result into the vehicle's certificate row (申請結果 1 "正常", 2 "エラー", 0 other) and,
// for 正常 and エラー, the upload-error bit of its progress row, in one transaction. A vehicle that is
// not on the board (or an empty ID) gets nothing. Throws DbError on a database error (rolled back).
void Result_Apply(const QString& carIdDisp, const QString& resultText);

} // namespace lm::certificate
