/*
 * Converts between a flat grid index and its class and kind, and builds on that the copying
 * between grid and month record, the sums and the moves between fields. The functions keep no
 * state of their own; the caller owns the grid. Taking a record changes only the count fields, so
 * Totals_Compute has to follow before the totals are right again.
 */
#include "certificate/report/report_rules.h"

#include "platform/vb/vb.h"

#include <limits>

namespace lm::certificate
{

namespace
{

// The count classes in screen order: 普通 (貨物, 乗合, 乗用, 特種, その他), 小型 (貨物, 乗用, 特種, 二輪,
// その他), 大特, 軽, その他.
constexpr int kScreenOrder[kReportClasses] = {0, 1, 2, 3, 10, 4, 5, 6, 9, 11, 7, 8, 12};

int screenPosition(int vehicleClass)
{
    for (int i = 0; i < kReportClasses; ++i)
        if (kScreenOrder[i] == vehicleClass)
            return i;
    return -1;
}

} // namespace

// Each block of twenty has 13 used places, so 32 (class 12, kind 1) is a count while 33 to 39 are
// gaps; 100 and above are totals.
bool isCountIndex(int index)
{
    return index >= 0 && index < 100 && index % 20 < kReportClasses;
}

int recordColumn(int kind)
{
    static constexpr int columns[kReportKinds] = {0, 1, 2, 4, 3};
    return columns[kind];
}

// Classes 0 to 9 fill places 0 to 49, ten to a column, and classes 10 to 12 follow from 50, three
// to a column. Class 11 of kind 4 has column 3 and so place 50 + 1 + 9 = 60.
int recordPlace(int vehicleClass, int kind)
{
    const int column = recordColumn(kind);
    return vehicleClass < 10 ? vehicleClass + 10 * column : 50 + (vehicleClass - 10) + 3 * column;
}

void Grid_TakeRecord(ReportGrid& grid, const print::HotekiJissekiRecord& rec, bool add)
{
    for (int c = 0; c < kReportClasses; ++c)
        for (int k = 0; k < kReportKinds; ++k) {
            int32_t& field = grid[size_t(countIndex(c, k))];
            const int32_t v = rec.count[size_t(c)][size_t(recordColumn(k))];
            field = add ? field + v : v;
        }
}

std::optional<print::HotekiJissekiRecord> Grid_ToRecord(const ReportGrid& grid, double periodStart)
{
    print::HotekiJissekiRecord rec;
    rec.PeriodStart = periodStart;
    for (int c = 0; c < kReportClasses; ++c)
        for (int k = 0; k < kReportKinds; ++k) {
            const int32_t v = grid[size_t(countIndex(c, k))];
            // Sums of several months can pass 16 bits; one such count refuses the whole record
            // rather than storing a truncated number.
            if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
                return std::nullopt;
            rec.count[size_t(c)][size_t(recordColumn(k))] = qint16(v);
        }
    return rec;
}

void Totals_Compute(ReportGrid& g)
{
    // The 計 row adds kinds 0 to 3 and leaves out 適合標章 at 80 + c. It must be filled before the next
    // loop, whose pass r = 5 reads it.
    for (int c = 0; c < kReportClasses; ++c)
        g[size_t(100 + c)] = g[size_t(c)] + g[size_t(c + 20)] + g[size_t(c + 40)] + g[size_t(c + 60)];
    for (int r = 0; r <= 5; ++r) {
        const int b = r == 5 ? 100 : 20 * r;
        auto at = [&](int offset) { return g[size_t(b + offset)]; };
        const int32_t large = at(0) + at(1) + at(2) + at(3) + at(10);
        const int32_t small = at(4) + at(5) + at(6) + at(9) + at(11);
        g[size_t(120 + r)] = large;
        g[size_t(126 + r)] = small;
        g[size_t(132 + r)] = at(7) + at(8) + at(12) + large + small;
    }
}

bool sameCounts(const print::HotekiJissekiRecord& a, const print::HotekiJissekiRecord& b)
{
    return a.count == b.count;
}

// Walks kScreenOrder, not the class numbers: 3 leads to 10, the row's last field 12 to 20, and 92
// back to 0.
int Report_EnterNext(int index)
{
    if (!isCountIndex(index))
        return -1;
    const int kind = index / 20, pos = screenPosition(index % 20);
    if (pos + 1 < kReportClasses)
        return countIndex(kScreenOrder[pos + 1], kind);
    return countIndex(kScreenOrder[0], (kind + 1) % kReportKinds);
}

int Report_ArrowMove(int index, ArrowKey key)
{
    if (!isCountIndex(index))
        return -1;
    const int kind = index / 20, c = index % 20;
    switch (key) {
    case ArrowKey::Up:
        return countIndex(c, (kind + kReportKinds - 1) % kReportKinds);
    case ArrowKey::Down:
        return countIndex(c, (kind + 1) % kReportKinds);
    case ArrowKey::Left:
        // Left and Right act only at the two corner fields 0 and 92; elsewhere -1 leaves the key
        // to the field.
        if (index == countIndex(0, 0))
            return countIndex(12, 4);
        if (index == countIndex(12, 4))
            return countIndex(8, 4);
        return -1;
    case ArrowKey::Right:
        if (index == countIndex(12, 4))
            return countIndex(0, 0);
        if (index == countIndex(0, 0))
            return countIndex(1, 0);
        return -1;
    }
    return -1;
}

QString Report_NumberText(int index, int32_t value)
{
    const bool count = isCountIndex(index);
    const QString pattern = count ? QStringLiteral("####0") : QStringLiteral("######0");
    const QString text = vb::Format(double(value), pattern);
    return text.rightJustified(int(pattern.size()), u' ');
}

} // namespace lm::certificate
