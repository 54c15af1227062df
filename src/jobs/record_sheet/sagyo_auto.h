#pragma once
// Automatic work instructions from the inspection marks: the work-master table of the record-book kind
// and edition holds one instruction per item position (code "012" for item 12). At the opening every
// marked item adds its instruction to the visit's work lines; a changed mark adds, updates or takes back
// the instruction of its item in the work list.

#include "jobs/record_sheet/sheet_state.h"
#include "store/db_error.h"

#include <QString>

namespace lm::seibi
{

// The work-master table of the automatic instructions for a record-book kind and edition.
QString SagyoAuto_Table(int kind, int version);

// Item number 0: the whole acceptance strings, appended to the record's work lines from index `lines`
// (which grows; at most 120, silently). Returns the DbResult of the master read (0 when all went well
// or the setting is off).
DbResult SagyoAuto_AddAll(SheetState& s, int& lines);

// One item (position counted from 1) whose code became `mark`: the instruction row of that item is
// updated, taken back or added. Shows "これ以上は作業指示を追加できません｡" when the list is full.
DbResult SagyoAuto_Add(SheetState& s, int item, const QString& mark);

} // namespace lm::seibi
