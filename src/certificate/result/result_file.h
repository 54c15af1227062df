#pragma once
// The result file of the electronic conformity-certificate service ("3_*.csv" in the download folder):
// its header, its data rows in the two layouts the service writes, the texts the result-check screen
// shows for them, and the plan of the moves that archive a file once its results are in the jobs.
// Everything here works on text and paths only; the screen's logic reads the register and writes the
// jobs.

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>

namespace lm::certificate
{

// The header line: notice code (field 0), workshop ID (2), record count (3) and the name of the upload
// file that the result answers (4).
struct ResultHeader {
    QString notice;
    QString workplaceId;
    QString count;
    QString fileId;
};

// A data row as the service wrote it. Rows of exactly 7 fields carry the chassis number in field 3;
// rows of any other length (at least 6 fields) carry none.
struct ResultRow {
    QString issueNo;
    QString chassisNo;
    QString code;
    QString reason;
    QString time; // yyyymmddhhnnss
};

struct ResultFile {
    ResultHeader header;
    QVector<ResultRow> rows;
};

// Why a file cannot be shown. A file the service did not write as described (too few lines or
// fields, or a file identifier that is not the name of one of our upload files) is refused whole:
// nothing of it is applied or archived.
enum class ResultFault { None, Unreadable, TooFewLines, ShortHeader, ShortRow, BadFileId };

struct ResultParse {
    ResultFile file;
    ResultFault fault = ResultFault::None;
    int faultLine = 0; // 1-based line of a short row
};

// The lines of a file in CP932, without line ends; nullopt when it cannot be read.
std::optional<QStringList> ResultFile_ReadLines(const QString& path);

// Line 1 the header, the last line the trailer (not read), every line between a data row. Fields are
// split at every comma, without quoting.
ResultParse ResultFile_Parse(const QStringList& lines);

// The message that refuses a file (file name and reason on their own lines), and its title.
QString ResultFault_Text(const QString& fileName, ResultFault fault, int line);
inline const QString kResultFaultTitle = QStringLiteral("処理結果ファイルエラー！");

// "R000" -> "正常", "R001" -> "エラー", anything else -> "不明".
QString Result_CodeText(const QString& code);
// The text of a notice code ("A01" -> "登録要求に対する結果通知" ...; unknown -> "定義されていない通知").
QString Result_NoticeText(const QString& code);
// The header panel's caption: notice text, "(<count>件)", then the workshop ID and the file identifier,
// each after three full-width blanks.
QString ResultHeader_Caption(const ResultHeader& header);
// The panel's caption while no file is shown.
inline const QString kResultHeaderDesign =
    QStringLiteral("ヘッダレコード種別(データレコード数)　　　事業場ID　　　ファイル識別情報");

// True for "UP" followed by 14 digits and ".csv": the only names the archive moves out of the upload
// folder.
bool UploadFile_NameIsValid(const QString& name);

// An issue number of a row as the register keys it: 1 to 10 half-width digits within a Long, else
// nullopt (such a row matches no certificate).
std::optional<int32_t> IssueNo_Parse(const QString& text);

// The grid's columns and their captions.
inline constexpr int kResultColumns = 6;
using ResultCells = std::array<QString, kResultColumns>;
QStringList ResultColumn_Captions();
// One grid row: issue number, vehicle ID, chassis number, result text, reason code, processing time.
ResultCells ResultRow_Cells(const ResultRow& row, const QString& carIdDisp);

// The folders of the service's files, each ending in a separator.
struct ResultFolders {
    QString upload;     // upload files and the pictures sent with them
    QString waitUpload; // requests waiting for the next upload
    QString aggregated; // upload files and pictures whose result has been dealt with
    QString result;     // result files not dealt with
    QString analyzed;   // result files dealt with
};
// The folders of eHoteki.ini as loaded.
ResultFolders ResultFolders_Current();

// A folder that may not be listed as a result folder: the archive and the upload folders (letter case
// and a trailing separator ignored).
bool ResultFolder_IsReserved(const QString& folder, const ResultFolders& folders);

struct FileMove {
    QString from;
    QString to;
};

// What archiving one result file moves: its upload file into the aggregated folder, the file itself
// into the analyzed folder, and the picture <vehicle ID>.png of each row's vehicle from the upload
// folder into the aggregated folder. Vehicle IDs that cannot be one file name, empty ones and repeats
// are left out.
QVector<FileMove> ResultFile_ArchivePlan(const QString& resultPath, const ResultFile& file,
                                         const QStringList& carIds, const ResultFolders& folders);

// Runs the moves: a file that is not there is skipped; a target that exists is replaced only when its
// source is there. Returns the sources that could not be moved (they stay where they were).
QStringList FileMoves_Run(const QVector<FileMove>& moves);

} // namespace lm::certificate
