#pragma once
// The packed column layout of the work-line and parts-line tables. Each table row holds ten groups of
// three lines; a group is three text columns: the code column (one 16-character slot per stored line:
// 区分 then the code padded to 15), the action column (処置, one character per line; for parts the
// quantity as "00.0") and the text column (each name followed by "^"). Only present lines (code and name
// not blank) are stored, one after the other, so blank lines are squeezed out.

#include "store/line_records.h"

#include <QString>
#include <QVariant>

namespace lm::lines
{

// Line number of position k of group g in table n (1 to 4).
constexpr int lineIndex(int table, int group, int k)
{
    return (table - 1) * LinesPerTable + group * LinesPerGroup + k;
}

struct GroupColumns {
    QVariant codes, actions, texts;
};

// True when the line is stored: both its code and its name are non-blank.
bool isPresent(const SagyoRec& rec, int line);
bool isPresent(const BuhinRec& rec, int line);

// A present line that the layout cannot hold, and the field that does not fit.
struct Misfit {
    int line = -1; // -1 when every line fits
    QString field; // "区分", "コード", "処置" or "数量"
};

// Checks that every present line fits the layout: 区分 and 処置 at most one character, a code of at most
// 15 characters, a quantity from 0.0 to 99.9. A line that does not fit would shift every later line of its
// group on read. A "^" in a name is no misfit: it is stored as "＾".
Misfit firstMisfit(const SagyoRec& rec);
Misfit firstMisfit(const BuhinRec& rec);

// The three columns of one group. Work lines: a present line's blank 処置 becomes a single space in the
// record, as it is stored.
GroupColumns packGroup(SagyoRec& rec, int table, int group);
GroupColumns packGroup(BuhinRec& rec, int table, int group);

// Fills the lines of one group from its stored columns. Stored data that breaks the layout (a text column
// without the "^" of a stored line, a missing text column, a quantity that is not a number) throws
// vb::VbError.
void unpackGroup(SagyoRec& rec, int table, int group, const GroupColumns& columns);
void unpackGroup(BuhinRec& rec, int table, int group, const GroupColumns& columns);

// Every line empty (quantities 0); 車両ID and 入庫回数 stay.
void clearLines(SagyoRec& rec);
void clearLines(BuhinRec& rec);

} // namespace lm::lines
