#pragma once
// The master maintenance screen's rules over plain values: its four modes (work, parts, visual items,
// request items), the categories each offers from the master file's described tables, the mark work
// tables of the record-book edition, the sort order and its captions, the buttons a table allows, the row
// list and count of a table, the entry dialog's inputs and the row the list stands on afterwards, and the
// change of a mark work table's instruction. Table and column names in SQL come only from the file's own
// table list and the families' column names, quoted.

#include "base/screen_outcome.h"
#include "lmstool/master_entry.h"
#include "masters/master_rows.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace lm::masters
{

// The settings the screen reads, once when it opens.
struct BsSettings {
    int formMode = 0; // 0 work, 1 parts, 2 visual items, 3 request items
    int workCodeDigits = 15, partsCodeDigits = 15;
    int workMstOrder = 1, partsMstOrder = 1; // 1 by code, else by name
    QString workMstTable, partsMstTable;     // preselected tables
    int workAutoAdd = 1;                     // 1: the mark work tables are offered
    int hhcType = 0;
    int kirokuboVersion = 2;
    bool twoWheelBook = false;
    QString sagyoMstFile = QStringLiteral("作業マスター.mdb");
    QString buhinMstFile = QStringLiteral("部品マスター.mdb");
    static BsSettings current(int formMode);
};

// What a mode shows and writes.
struct BsMode {
    QString caption;
    bool parts = false;
    QString codeLabel, nameLabel, priceLabel; // priceLabel empty: no price box
    QString nameColumn, priceColumn;          // priceColumn empty: none
    QString gridNameCaption;                  // the list's column 1
};
BsMode BsMst_Mode(int formMode);
QString BsMst_MasterFile(const BsSettings& s);

// Mark work tables: the names from M作業８６ to M作業９３ and from M作業９５ to M作業９９ in character-code
// order (ends included, digits compared as the program writes them, full width).
bool BsMst_IsMarkWorkTable(const QString& table);
// The record-book parts tables M部品９５ to M部品９９ (the same order).
bool BsMst_IsRecordBookPartsTable(const QString& table);

// The category entries ("name;Description") of the mode, in the file's table order (work mode: the
// ordinary tables, then the mark work tables of the edition when WorkAutoAdd is 1).
QStringList BsMst_Categories(const BsSettings& s, const QVector<TableInfo>& tables);
// The entry chosen first: the one named by 作業テーブル (work) or 部品テーブル (parts), else the first.
int BsMst_Preselect(const BsSettings& s, const QStringList& entries);

// The column the list is ordered by when the screen opens, and the list frame's caption for an order word.
QString BsMst_SortField(const BsSettings& s);
QString BsMst_ListCaption(const QString& orderWord);
// A header click: the new sort column and order word, or nothing (columns from 2 on).
struct BsSort {
    QString field, word;
};
std::optional<BsSort> BsMst_HeaderClick(int formMode, int column);
// "登録件数 = 12件".
QString BsMst_CountText(int count);

// What a category allows: the three buttons and whether the name and price boxes take typing.
struct BsButtons {
    bool change = true, remove = true, add = true;
    bool boxesEditable = false;
};
BsButtons BsMst_CategoryButtons(int formMode, const QString& table);
// 変更 of a mark work table: a name, and a name or price other than the loaded ones.
bool BsMst_MarkChangeEnabled(const QString& name, double price, const QString& loadedName,
                             double loadedPrice);

MasterRows BsMst_LoadRows(const QString& path, const QString& table, const QString& sortField,
                          const BsMode& mode);

// The entry dialog's inputs for an operation on the table shown (its current row for a change or delete).
MasterEntry::Request BsMst_EntryRequest(const BsSettings& s, const QString& table, int operation,
                                        const MasterRow& current, bool flagsShown);
// The code the list stands on after the dialog: none after a delete carried out, else the returned code
// (carried out) or the code box's (given up).
std::optional<QString> BsMst_Position(int operation, const MasterEntry::Answer& answer,
                                      const QString& codeBox);

// 変更 of a mark work table row: 指示名 (as typed) and 工賃 of the code's row, in one transaction; with
// `listed` (the row as the list read it) only those that differ from it, over the row as stored now, and
// refused (Changed, with its message in `error`) when another workstation changed one of them meanwhile.
enum class BsWrite { Done, NotFound, Changed, Failed };
struct BsWriteOutcome {
    BsWrite result = BsWrite::Failed;
    QString error;
};
BsWriteOutcome BsMst_ChangeMarkWork(const QString& path, const QString& table, const QString& code,
                                    const QString& name, qint64 price,
                                    const std::optional<MasterRow>& listed = std::nullopt);

// The master screen's control a command puts the focus in: the grid.
enum class BsControl { TDBGrid1 };
inline constexpr ControlArrayNames<1> kBsControlNames{{{"TDBGrid1", true}}};
inline ControlArrayName ControlArray_Name(BsControl a)
{
    return kBsControlNames[size_t(a)];
}

// The screen's whole state: its settings and mode, the category list and the entry it stands on, the
// category table shown with its rows, their count and order, the commands in progress, and the mark row's
// name and price as shown.
struct BsScreen {
    int openMode = 0; // the mode the screen was opened in
    BsSettings set;
    BsMode mode;
    QStringList categories; // the category list's entries ("name;Description")
    int listIndex = -1;     // the entry the category list stands on
    QVector<MasterRow> rows;
    int count = 0;           // the count shown under the list (of the category last chosen)
    bool flagsShown = false; // the visual items' flags show (and take the rows' values)
    QString CurTable;
    QString SortField;
    int ShownListIndex = -1;
    bool FirstActivate = true;
    bool AddBusy = false, ChangeBusy = false, DeleteBusy = false;
    QString keptName;
    double keptPrice = 0;
    // The boxes as they show (the list's row, or what was typed over it): code, name, price and the visual
    // items' flags, handed in as they change.
    MasterRow boxes;
    std::optional<QString> standOn; // the code of the row the grid stands on when the rows are read again
};

// The category entries of the master file at `masterPath` as the screen offers them; nothing, the file
// reported as not opened, when its tables cannot be read: the screen then closes.
std::optional<QStringList> BsMstFlow_Categories(const BsScreen& s, const QString& masterPath);

// The switch to the category the list stands on (`listIndex`): after the wait on a master another
// workstation writes (`wait`: false when the clerk gave up, nothing changes), the rows of its table, shown
// again (`reload`) with their count, the grid then taking the focus. A table held by another process is
// said; at the first activation it stays chosen with no rows, else it leaves the list and the list's first
// table is read instead (none left: the list stands on nothing and nothing is read). Rows that cannot be
// read for another reason are said and close the screen.
ScreenOutcome<BsControl> BsMstFlow_Switch(BsScreen& s, const QString& path,
                                          const std::function<bool(const QString& path)>& wait);
// The rows of the table shown read again in the current order into the state (`reload` shows them, the
// count as it was); rows that cannot be read for a reason other than a table in use are said and close
// the screen.
ScreenOutcome<BsControl> BsMstFlow_Read(BsScreen& s, const QString& path);
// The visual items' flags show for the two flagged visual-item tables of the record-book edition.
bool BsMst_FlagsShown(const BsSettings& set, const QString& table);
// The program's wait: the self-closing box while another workstation writes the master.
bool BsMst_WaitFree(const QString& path);

// Rows that could not be read for a reason other than a table in use: said (the work stops), true.
bool BsMst_LoadFailed(const MasterRows& loaded, const BsMode& mode);
// The category table held by another process: said (it leaves the category list).
void BsMst_TellInUse(const QString& table, const BsMode& mode);
// The list row of a code, as read from the table; none when the list does not hold it.
const MasterRow* BsMst_ListedRow(const BsScreen& s, const QString& code);

// The name a change of the row writes: the name box's text, or the stored name while the box still shows
// the head of a name stored longer than the box (left as it is, the stored name stays).
QString BsMst_NameToWrite(const BsScreen& s);

// The change of a visual-mark row's name and price after its question, over the row as the list read it.
// The grid takes the focus when answered No, and after the change, when the rows are read again standing
// on the code's row; while the database is held, and over a row changed meanwhile, nothing happens (what
// was typed stays).
ScreenOutcome<BsControl> BsMstFlow_ChangeMarkWork(BsScreen& s, const QString& path, const QString& code,
                                                  const QString& name, qint64 price);

} // namespace lm::masters
