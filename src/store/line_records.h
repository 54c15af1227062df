#pragma once
// Records of the work-line and parts-line tables (F作業1..5, F部品1..5): the 120 lines of one visit.

#include <QString>
#include <array>
#include <cstdint>

namespace lm
{

constexpr int LineCount = 120;    // lines of one visit
constexpr int LinesPerTable = 30; // tables 1 to 4 hold 30 lines each
constexpr int LineGroups = 10;    // groups of three lines per table
constexpr int LinesPerGroup = 3;

// Work lines of one visit of a vehicle.
struct SagyoRec {
    QString 車両ID;                        // display form
    uint8_t 入庫回数 = 0;                  // visit slot 1 to 5
    std::array<QString, LineCount> 区分;   // one character per line
    std::array<QString, LineCount> コード; // at most 15 characters
    std::array<QString, LineCount> 処置;   // one character per line
    std::array<QString, LineCount> 指示名; // any length, never "^"
};

// Replaced-parts lines of one visit of a vehicle.
struct BuhinRec {
    QString 車両ID;
    uint8_t 入庫回数 = 0;
    std::array<QString, LineCount> 区分;
    std::array<QString, LineCount> コード;
    std::array<float, LineCount> 数量{}; // 0.0 to 99.9, one decimal
    std::array<QString, LineCount> 部品名;
};

} // namespace lm
