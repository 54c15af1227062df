#pragma once
// The monthly issuance-results report's grid as plain values: the 65 count fields (13 vehicle classes by
// 継続, 新規, 構変, 限定 and 適合標章), the 計 row and the row totals, their places in the month file's
// record, the totals, and the Enter and arrow moves between the count fields.

#include "print/hoteki_issue.h"

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace lm::certificate
{

// Field indexes as the screen numbers them: class c and kind k at c + 20 k (kinds 0 継続, 1 新規, 2 構変,
// 3 限定, 4 適合標章), the 計 row at 100 + c, the row totals at 120 + r (普通 小計), 126 + r (小型 小計)
// and 132 + r (合計) for r = 0-4 and the 計 row 5.
inline constexpr int kReportClasses = 13;
inline constexpr int kReportKinds = 5;
inline constexpr int kReportGridSize = 138;
using ReportGrid = std::array<int32_t, kReportGridSize>;

constexpr int countIndex(int vehicleClass, int kind)
{
    return vehicleClass + 20 * kind;
}
bool isCountIndex(int index);

// The record column (of print::HotekiJissekiRecord, 適合標章 before 限定) of a screen kind.
int recordColumn(int kind);
// The place (0-64) in the month file's 65 counts of a class and kind.
int recordPlace(int vehicleClass, int kind);

// Adds a month's record into the grid's count fields (or sets them: add false).
void Grid_TakeRecord(ReportGrid& grid, const print::HotekiJissekiRecord& rec, bool add);
// The record of the grid's count fields over a period start; nullopt when a count lies outside 16 bits.
std::optional<print::HotekiJissekiRecord> Grid_ToRecord(const ReportGrid& grid, double periodStart);
// The 計 row and the row totals from the count fields.
void Totals_Compute(ReportGrid& grid);
// Whether the record's 65 counts equal the other's.
bool sameCounts(const print::HotekiJissekiRecord& a, const print::HotekiJissekiRecord& b);

// The count field after `index` in screen order (Enter), and the field an arrow key moves to (-1 for a
// key the field keeps or a total field).
int Report_EnterNext(int index);
enum class ArrowKey { Up, Down, Left, Right };
int Report_ArrowMove(int index, ArrowKey key);

// A field's value as the report prints it: the display pattern's text ("####0" for counts, "######0"
// for totals) right-aligned in the pattern's length; a longer text (a five-digit negative count, a sum of
// months) prints whole.
QString Report_NumberText(int index, int32_t value);

} // namespace lm::certificate
