#pragma once
// The code-association screen (各種コードの関連付け, CodeDefForm) as plain values: eight lists of rows (the
// identification rules of SYSINIT.ini [識別設定] by key, the identification symbols of each exhaust-gas
// regulation and opacity meter kind of [排ｶﾞｽ関連付け], and the criteria in force, shown read-only), the
// selections that choose what a list shows, the fuel boxes, and the rules that read a rule value into
// rows, build it back, keep the check columns exclusive and write a list's value into SYSINIT.ini.

#include "base/screen_outcome.h"
#include "platform/ini/ini_file.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace lm::setup
{

inline constexpr int kCodeLists = 8;

// The column captions of a list (its rows hold one cell per column: text, "0"/"1" for a check, "0"/"1"/"2"
// or "" for the 自/事 column).
const QStringList& CodeDef_Columns(int list);
// Whether a column of a list is a check column.
bool CodeDef_IsCheck(int list, int column);
// The entries of the selection of lists 0 to 3.
const QStringList& CodeDef_Selections(int list);
// The [識別設定] key index of a selection position of lists 0 to 3.
int CodeDef_KeyIndex(int list, int position);

// The rows of a rule value (items in front of each ":"; text after the last ":" ignored).
QVector<QStringList> CodeRule_Parse(int list, const QString& value);
// The value of a list's rows: rows without their key text (かな, 区分, 自/事) are left out.
QString CodeRule_Build(int list, const QVector<QStringList>& rows);

// One exhaust-gas regulation or opacity meter kind of the regulation selection; slot = position + 1.
struct RegulationEntry {
    QString name;
    bool opacity = false; // an opacity meter kind (the opacity symbols apply)
    int row = 0;          // its criteria row (engine row 0-5, smoke row 0-5)
};

struct CodeDefSnapshot {
    std::array<QVector<QStringList>, kCodeLists> tables;
    std::array<int, kCodeLists> currentRow{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, 5> selection{-1, -1, -1, -1, -1}; // Combo1(0)-(4)
    QVector<RegulationEntry> regulations;             // Combo1(4), at most 12
    std::array<int, 6> fuel{};   // SSCheck1: ｶﾞｿﾘﾝ, 軽油, LPG, その他, CNG, ﾒﾀﾉｰﾙ
    bool opacityEnabled = false; // list 5's frame, buttons and grid
    // What each tab's 登録 (lists 0-3, and 4 for the regulation slot) would have written when its selection
    // was shown, with the file's values then: a registration writes only what the tab changed since.
    std::array<ini::Baseline, 5> shown;
};

// The regulation entries from the rows of エンジン (in エンジン order) and オパシメーター (in 車種 order):
// the engine rows at positions 0, 1, 2, 5, 6, 7 with a code below 9, then every opacity row that is neither
// 該当なし nor a spare; at most 12. Empty when the engine table has fewer than nine rows or the opacity
// table none (the screen reports that).
std::optional<QVector<RegulationEntry>> CodeDef_Regulations(const QVector<std::pair<int, QString>>& engines,
                                                            const QVector<QString>& opacity);
// The regulation entries from 各種コード.mdb (read-only through the workspace), at the first activation:
// nothing when they were read and the screen goes on. A database that cannot be opened or read, or tables
// too short for the entries, are reported ("各種ｺｰﾄﾞﾃﾞｰﾀﾍﾞｰｽ読込みｴﾗｰ") and the outcome ends the screen.
std::optional<ScreenOutcome<>> CodeDef_ReadRegulations(CodeDefSnapshot& s);
// The read-only criteria lists 6 and 7 from line 1's criteria in memory.
void CodeDef_CriteriaLists(CodeDefSnapshot& s);

// A selection changed: its list (and for the regulations the fuel boxes and list 5) from memory.
void CodeDef_Select(CodeDefSnapshot& s, int list, int position);
// A check cell toggled: * clears the other kinds of its group, any other kind clears *.
void CodeDef_Toggle(CodeDefSnapshot& s, int list, int row, int column, bool on);
// Enter in the その他 column of list 3: the text in half-width characters.
void CodeDef_OtherEnter(CodeDefSnapshot& s, int row, const QString& text);
// A fuel box clicked (not while a slot is loaded): ガソリン and 軽油 together are refused and the box just
// clicked goes back.
void CodeDef_FuelClick(CodeDefSnapshot& s, int box);

// The text the code-entry dialog returned is refused: a character SYSINIT.ini (CP932) cannot hold, ":"
// ends an item, a line break ends the INI line, and "," ends a field where the list has fields (lists 0 and
// 3); the message says so. Nothing when the
// text can be stored.
std::optional<QString> CodeEntry_Refusal(int list, const QString& text);

// 登録 of a tab (button 20 list 0, 21 list 1, 22 list 2, 23 list 3, 24 lists 4 and 5 with the fuels): the
// value into SYSINIT.ini in one batch, then the operating settings and the rules are read again. A value
// the loader could not read back whole (over 7999 bytes) or a file that cannot be written is reported and
// changes nothing (false).
bool CodeDef_Register(CodeDefSnapshot& s, int button);
// The 登録 button of a list (20-24).
int CodeDef_RegisterButton(int list);
// True when a tab's list holds what its 登録 would write and the file was not given since its selection
// was shown (a check toggled, a fuel box clicked, an その他 text entered).
bool CodeDef_Unsaved(const CodeDefSnapshot& s);

// A cell of list 3 typed in the grid: the かな and その他 texts refused as the code-entry dialog refuses them
// (said); その他 is taken in half width. False when refused or outside list 3.
bool CodeDef_CellEdit(CodeDefSnapshot& s, int list, int row, int column, const QString& value);

// 追加, 変更, 削除 after the dialog (the text it returned, "@" when cancelled): asked first, then the table
// changes and its 登録 runs; a failed 登録 gives the table its rows back. False when nothing changed.
bool CodeDef_Add(CodeDefSnapshot& s, int list, const QString& text);
bool CodeDef_Change(CodeDefSnapshot& s, int list, int column, const QString& text);
bool CodeDef_Delete(CodeDefSnapshot& s, int list);

// 初期設定: asked first; every rule but (記録簿)オートバイ and (記録簿)トレーラー and every exhaust-gas
// relation back to SysDefault.ini's or the built-in one, in one batch, and every list shown again from entry
// 0. Without SysDefault.ini nothing is written.
bool CodeDef_Defaults(CodeDefSnapshot& s);

} // namespace lm::setup
