#pragma once
// The board's sort and display choices (sort item, sort direction, the display bits of the popup menu),
// kept per workstation in the program's registry section. The main window's menu and the board read
// them through here, so both show one order.

#include <QString>

namespace lm::jobs
{

inline const QString kBoardOrderSection = QStringLiteral("Setting");
inline const QString kBoardSortTypeKey = QStringLiteral("SortType");
inline const QString kBoardSortSeqKey = QStringLiteral("SortSeq");
inline const QString kBoardDispTypeKey = QStringLiteral("DispType");

struct BoardOrder {
    int SortType = 0;
    int SortSeq = 0;
    int DispType = 0;
};

BoardOrder BoardOrder_Read();
// Keeps one of the three values under its key (one of the constants above).
void BoardOrder_Save(const QString& key, int value);

} // namespace lm::jobs
