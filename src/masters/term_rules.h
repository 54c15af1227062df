#pragma once
// The replacement-interval screen's rules over plain values: the rows of the interval table and the field
// checks, the new-setting editor's 24 boxes with their logs (ADD, COPY, MOVE) and its commands, and what
// an apply makes of the boxes: the 24 rows of M交換時期（カスタム） and, for every part group of an
// F後日整備 row, where its history comes from.

#include "store/older_service.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace lm::masters
{

// A log: nine fields, each followed by ":": kind, source position (-1 for ADD), own position, the six
// intervals in column order.
QString TermLog_Make(const QString& kind, int source, int position,
                     const std::array<int32_t, TermIntervals>& intervals);
// Field n (1 to 9) of a log; empty when the log has no such field.
QString TermLog_Field(const QString& log, int n);
// The leading number of field n; 0 for an empty field.
int TermLog_Number(const QString& log, int n);

// An interval field's value after its check: the absolute value, and 0 at a position without a part.
int32_t TermField_Check(double value, const QString& partName);
// A thickness field's value after its check: the absolute value.
double TermThickness_Check(double value);

struct TermSlot {
    QString name;
    QString log;
    bool empty() const { return name.isEmpty() && log.isEmpty(); }
};
using TermSlots = std::array<TermSlot, TermCustomRows>;

// What 新規 and 複写 did with a name.
enum class TermNaming { Added, Registered, Full, NoName };
// 新規: a new part of zero intervals into the first empty box. A name the current table holds is refused
// (Registered: the clerk is asked again).
TermNaming Term_New(TermSlots& slots, const QString& name, const QVector<TermRow>& current);
// 複写: the part at `source` of the current table under a new name, with its intervals.
TermNaming Term_Copy(TermSlots& slots, const QString& name, const QVector<TermRow>& current, int source);
// 追加: the part at `source` under its name; nothing when the boxes up to the first empty one hold it
// already, when it has no name, or when no box is empty. True when it was added.
bool Term_Add(TermSlots& slots, const QVector<TermRow>& current, int source);
// 全追加: every registered part not yet in the boxes, in table order.
void Term_AddAll(TermSlots& slots, const QVector<TermRow>& current);
// 削除: the entries after the selected box move up one box (their position field follows), box 23 empties.
void Term_Delete(TermSlots& slots, int selected);
void Term_DeleteAll(TermSlots& slots);
bool TermSlots_AllEmpty(const TermSlots& slots);

// What an apply writes. Row p of M交換時期（カスタム） gets the name of box p and the intervals of its log.
// Part group p of every F後日整備 row takes the old group `source[p]` (MOVE and COPY), or becomes
// (0, zero date, zero date, 0, 0) for ADD and (255, zero date, zero date, 0, 0) for an empty box or a name
// without a log.
struct TermPlan {
    std::array<TermRow, TermCustomRows> rows;
    std::array<int, TermCustomRows> source{}; // -1 none
    std::array<bool, TermCustomRows> added{};
};
TermPlan TermPlan_Of(const TermSlots& slots);
// One record's 120 part-group values rewritten by the plan (values in ordinal order 3 to 122).
QVariantList TermPlan_Rewrite(const TermPlan& plan, const QVariantList& groups);

} // namespace lm::masters
