#pragma once
// The work and parts lists of the visit: rows loaded from and written back to the visit's work and parts
// records, the classification words, the months until a service part is due, the row moves and their
// buttons, the double-click toggle and the row lookup of the commands.

#include "jobs/record_sheet/sheet_state.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <array>
#include <utility>

namespace lm::seibi
{

// The follow-up service parts (code, name) in stored order, as the service parts table gives them.
using ServiceParts = QVector<std::pair<QString, QString>>;

// Words of the classification codes and back.
QString SagyoTreat_Word(const QString& code);
QString SagyoTreat_Code(const QString& word);
// The months from today to the due date of the service part with this code ("" when none matches).
QString BuhinDue_Word(const SheetState& s, const QString& partCode, const ServiceParts& parts,
                      const QDate& today);

// Rebuilds the rows from the records (lines with a blank code or name are dropped).
void SagyoList_Load(SheetState& s);
void BuhinList_Load(SheetState& s, const ServiceParts& parts, const QDate& today);
// The records as the rows say (every line past the rows cleared); the caller stores them.
void SagyoRec_Fill(const SheetState& s, SagyoRec& rec);
void BuhinRec_Fill(const SheetState& s, BuhinRec& rec);

// The row index of the current row plus offset (list 0 work, 1 parts), or -9999 when that is no row in
// use. Without a current row a positive offset counts from the start, a negative one from the end.
constexpr int kNoRow = -9999;
int ListRow_Index(const SheetState& s, int list, int offset);

// Double-click on the 処置 cell: 今回 → 依頼 → 後日 → 今回; other words stay.
QString SagyoTreat_Next(const QString& word);

// What the list commands change of what the sheet stores: the rows of both lists and the marks a part's
// link sets. A command that leaves it as it was (a dialog cancelled, nothing chosen, a full list) changed
// nothing the clerk could lose, so leaving the sheet asks nothing.
struct ListsStored {
    QVector<SagyoRow> sagyo;
    QVector<BuhinRow> buhin;
    std::array<QString, kGroupCount> accept, result;
    bool operator==(const ListsStored&) const = default;
};
ListsStored ListsStored_Of(const SheetState& s);

// Row moves: button 0 work up, 1 work down, 2 parts up, 3 parts down. A move sets DataChanged (outside
// the loading) and, for the work list, SijiListChanged. Without a current row, or past either end, the
// lists keep every line and nothing is changed.
void Row_Move(SheetState& s, int button);
// The enabled state of the up and down buttons of a list for its current row.
std::pair<bool, bool> RowMove_Enabled(const SheetState& s, int list);
// Fixed leading parts rows of record-book layout 15 (2 for trailers, else 8; 0 on other layouts).
int FixedPartsRows(const SheetState& s);

// Locked lists: no double-click, key or drag acts (results registered in 作業指示 without re-entry, or
// in 交換部品 unless the handheld kind is 5 or 6).
bool Lists_Locked(const SheetState& s);

// Appends a parts row (code as given); false when the list is full.
bool BuhinRow_Append(SheetState& s, const QString& code, const QString& name, float qty,
                     const QString& kindCode);
// Removes row i; the rows behind it move up and are renumbered.
void BuhinRow_Remove(SheetState& s, int i);
void SagyoRow_Remove(SheetState& s, int i);

// A master code as a list stores it: padded with blanks to 15 characters, or cut to 15.
QString ListCode_Pad(const QString& code);

} // namespace lm::seibi
