#pragma once
// What one print run of the regulation-edition-1 record book reads: the job's context (records, derived
// names, the screen's controls and the print settings) and the print screen's own choices — which data
// the vehicle-data page prints and which marks — and the replaced parts as the book shows them. Filled
// before the run and read-only during it.

#include "recordbook/book_marks.h"
#include "recordbook/parts_list.h"
#include "recordbook/record_book_context.h"

#include <array>

namespace lm::recordbook::older
{

struct OlderBook {
    RecordBookContext ctx;
    // 印字データ選択: 0 certificate items only, 1 visual data only, 2 both; -1 none.
    int PrintDataChoice = -1;
    // 目視データ選択: 0 acceptance marks only, 1 maintenance results only, 2 both; -1 none.
    int VisualDataChoice = -1;
    recordbook::PartsList Parts;     // the parts as the book prints them (the note where it runs out)
    std::array<int, 5> PartsLines{}; // the book's parts lines by record-book kind (0: no limit)
    int NumberFillAlone = 0;         // [印字条件2] 記録簿限定保適横線印字
};

// The parts lines of the book's field by record-book kind: the layout's limits; a two-wheeler's book takes
// the passenger car's, so that its field also ends with the note when more parts follow.
std::array<int, 5> OlderParts_Lines(int kirokuboKind);

// The mark tables of one vehicle-data page: the mark of every inspection item with its colour letter
// (MarkTbl), the maintenance results of a サクレム inspection (MarkTbl2) and the names and texts of the
// special-structure checks, other checks and advice lines (NoteTbl).
struct OlderMarks {
    QVector<MarkRow> MarkTbl;
    QVector<MarkRow> MarkTbl2;
    QVector<NameRow> NoteTbl;
    int MarkCount = 0;
};

// The item list of a record-book kind (0 乗用, 1 貨物, 2 事業用, 3 二輪): its path in the data folder.
QString MarkList_Path(const OlderBook& b);
// The most lines an item list may hold (the tables hold five rows more).
inline constexpr int kMarkListLimit = 145;
// Empty when the kind's item list can be read and fits the tables; otherwise the message that names the
// file. A print run is refused with it before anything is stored.
QString MarkList_Check(const OlderBook& b);

// Builds the tables for the page. Throws RecordBookError with MarkList_Check's message when the list
// cannot be used.
OlderMarks MarkTbl_Make(const OlderBook& b);

} // namespace lm::recordbook::older
