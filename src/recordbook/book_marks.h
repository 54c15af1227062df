#pragma once
// The mark column of a record book: the item list of the job's kind, edition and layout, one row per
// item with its printed mark, colour and class, the special-structure and other-check rows, and the
// names of those checks and the advice lines.

#include "recordbook/record_book_context.h"

#include <QString>
#include <QVector>

namespace lm::recordbook
{

// One row of the mark tables.
struct MarkRow {
    QString item;   // layout item name
    QString mark;   // the stored code, then the printed text
    int number = 0; // service index 0-23, 98 / 99 otherwise
    QString colour; // "B" default, "R" red
    int cls = -1;   // 0, 1, 2 (2: printed in a ring); -1 none
};

struct NameRow {
    QString item;
    QString text;
};

// The tables of one section, rebuilt before every section.
struct MarkTables {
    QVector<MarkRow> marks;  // item rows, then the special-structure rows, then the other checks
    QVector<MarkRow> marks2; // second mark per row where the selection has one; same rows
    QVector<NameRow> names;  // special-structure names, other-check names, advice lines
    int OtherCheckLines = 0;
    int MarkCount() const { return int(marks.size()); }
};

// The most mark rows a record book holds, and the most name rows.
inline constexpr int kMarkRowLimit = 200;
inline constexpr int kNameRowLimit = 30;

// The item-list file of the job (full path, found without regard to letter case).
QString Marks_ListPath(const RecordBookContext& ctx);
// The number of special-structure and other-check rows the layout prints for the job.
int Marks_SpecialCount(const RecordBookContext& ctx);
int Marks_OtherCount(const RecordBookContext& ctx);

// The acceptance and maintenance mark strings with the OBD code inserted after the main items where the
// edition and kind have an OBD item.
QString Marks_WithObd(const RecordBookContext& ctx, const QString& marks, const QString& obdCode);

// Fills the tables for the job. Throws RecordBookError when the item list is missing or unreadable or
// the rows pass the table limit (RecordBook_Check refuses such a run before it opens a document).
MarkTables Marks_Prepare(const RecordBookContext& ctx);

} // namespace lm::recordbook
