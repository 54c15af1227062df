#pragma once
// The program's folders and start-up values: the program, database and data folders from the
// command line and the registry section, the work folders derived from them, the switch files of the
// program folder and the two certificate reader programs.

#include "base/config_paths.h"

#include <QString>
#include <QStringList>

namespace lm::settings
{

// Folders use "/" and carry no trailing separator, except ProgramDir, LineTempRecvDir,
// OtherUserLineTempRecvDir and eJibaiReturnDir, which end in "/".
struct Paths {
    QString ProgramDir;
    QString DataBaseDir;
    QString DataDir;
    QString HotekiReportDir;
    QString HhcTempDir;
    QString LineRecvDir;
    QString LineTempRecvDir;
    QString OtherUserLineTempRecvDir;
    QString PosDir;
    QString BmpDir;
    QString eJibaiReturnDir;
    QString PcKind;    // User\CPU: "PC-98" or "DOS/V"
    QString LineClass; // window class and caption of the line's measuring program
    QString LineCaption;
    QString CustPwdName;       // User\SetPasswordName
    bool DevFolderRun = false; // development build run (never decided by a folder name)
    bool JuryoTallyOn = false; // the weight-tax stamp tally program and its database both exist
    QString QrReaderDir, QrReaderExe;
    QString ScanReaderDir, ScanReaderExe;
    QString MokushiColorSwap = QStringLiteral("0"); // PRTINIT [印字条件1] 目視欄赤黒印字反転, as decimal text

    void reset() { *this = Paths{}; }
};
Paths& paths();

// Where Path_Set takes the facts of this run from.
struct PathSetInput {
    QStringList arguments; // the program's command line (arguments after the program name)
    QString programDir;    // the folder of the program file
};

// NoDataBaseDir and NoDataDir after the critical message; OsDeclined when the user chose not to go on
// with an unidentified system.
enum class PathSetResult { Ok, NoDataBaseDir, NoDataDir, OsDeclined };

// Settles the folders, takes the "/r[...]" and "/i[...]" switches, reads the registry values and
// migrates old work folders. Anything but Ok means the caller ends the program.
PathSetResult Path_Set(const PathSetInput& input);
// The program's exit code for a start that ends with this result: 0 for Ok, 1 for any other. Path_Set
// never throws: a folder it cannot settle is reported and its default stands.
int exitCodeOf(PathSetResult result);

// Clean-up of the program folder that a development run does at start.
void DevRun_Housekeeping(const QString& programDir);

// The folders of the two switches in a command line, in their own letter case; empty when absent or
// without a closing "]".
QString commandLineFolder(const QString& commandLine, const QString& switchText);

// Moves every entry of `source` (except the destination itself, the names in the ";" list `exclusions`
// and hidden files) into `destination`, once: only while source exists and destination does not.
void FolderFiles_Move(const QString& source, const QString& destination, const QString& exclusions);

} // namespace lm::settings
