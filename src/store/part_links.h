#pragma once
// BUHIN.ini, the part-to-item link file of the data folder: for each record-book category, the
// replacement parts that set a mark on a visual-inspection item of the record book when they are entered
// as replaced. Section per category, 登録数 and the numbered keys 部品コードn, 部品名n, 目視番号n, 記号n
// (n from 1, plain decimal). Beside the file, each category's record-book parts table of the parts master
// holds a row for every part that has a link.
//
// The part-link screen is the only writer; several workstations may run it at once. A change takes the
// parts table's transaction, then, under the file's lock, reads the section as the file holds it now and
// decides on that: an entry is numbered from the file's 登録数, and a re-mark or a deletion finds its entry
// in the file by what the screen showed of it, so that what another workstation wrote meanwhile stays.
// The table change and the file are written in that one step; a given-up lock wait or a failure changes
// neither. The record sheet, the equipment screen and the set patterns read the file through
// PartLinks_Load.

#include <QString>
#include <QVector>

namespace lm
{

// The record-book categories: 0 自家用乗用, 1 自家用貨物, 2 事業用, 3 二輪, 4 トレーラー.
inline constexpr int kPartLinkCategories = 5;
// Section of a category ([二輪] for the two-wheelers); empty outside 0 to 4.
QString PartLinks_Section(int category);
// The category's record-book parts table (M部品９７, ９８, ９９, ９６, ９５); empty outside 0 to 4.
QString PartLinks_PartsTable(int category);
// DataDir/BUHIN.ini.
QString PartLinks_File(const QString& dataDir);

// The three marks a link sets, by 記号: 0 replace, 1 dismantle and replace, 2 lubricate.
inline constexpr int kLinkMarks = 3;
// "×", the dismantle-and-replace glyph U+E6DD, "Ｌ"; empty outside 0 to 2.
QString LinkMarkChar(int mark);
// "交換", "分解･交換", "給油(水)"; empty outside 0 to 2.
QString LinkMarkWord(int mark);
// The mark-string codes "_", "i", "L"; empty outside 0 to 2.
QString LinkMarkCode(int mark);
// The 記号 of a mark character; -1 for any other text.
int LinkMark_OfChar(const QString& markChar);

// One numbered entry of a section. `mark` is the mark-string code of 記号 (empty for a 記号 outside 0 to
// 2, which no reader applies); `position` is 目視番号, the item's 0-based place in the category's item
// list of the edition in use when the entry was written.
struct PartLink {
    QString code;
    int position = 0;
    QString mark;
    QString name;
    int markNo = 0;
};

// Entries 1 to 登録数 of a section as stored: texts "NotFound" when missing (blanks trimmed), numbers 0. A
// count outside 0 to 32767 (the stored count's range) reads as none. A missing file or section: none.
QVector<PartLink> PartLinks_Load(const QString& file, const QString& section);
// The entries whose mark a reader can set (記号 0 to 2).
QVector<PartLink> PartLinks_Marking(const QString& file, const QString& section);

// Where one category's links are kept.
struct PartLinkPlace {
    QString file;        // BUHIN.ini
    QString section;     // the category's section
    QString partsMaster; // the parts master's path
    QString partsTable;  // the category's record-book parts table
};
// The place of a category under the current settings (DataDir, DataBaseDir, BuhinMstFile).
PartLinkPlace PartLinks_Place(int category);

// What a change came to: done; the lock wait given up (nothing changed); stale: the file no longer holds
// the entry as the screen showed it, or holds the added link already (another workstation changed the
// section meanwhile; nothing changed); failed (nothing changed, the failure reported: a database error
// under "関連付け部品マスター", a file that could not be written under the same title).
enum class LinkChange { Done, GivenUp, Stale, Failed };

// Adds an entry after the section's last one: the part's row goes into the parts table when it has none
// (コード, 部品名, 単価 0), then 登録数 and the new entry's keys are written. Stale when the section
// holds an entry of the same part name on the same item already.
LinkChange PartLinks_Add(const PartLinkPlace& place, const PartLink& added);
// Changes the 記号 of `shown` (the first entry of its code, part name, item and mark) to `markNo`; the
// part keeps (or gets) its row in the table.
LinkChange PartLinks_SetMark(const PartLinkPlace& place, const PartLink& shown, int markNo);
// Deletes `shown` (the first entry of its code, part name, item and mark): the part's row leaves the parts
// table when no other entry has its code; the section is then rewritten from the remaining entries, with
// their stored numbers and marks, and the former last number blanked (empty texts, "0" numbers).
LinkChange PartLinks_Delete(const PartLinkPlace& place, const PartLink& shown);

} // namespace lm
