#pragma once
// The record-book item lists (NewITM*.tbl): CP932 text, one "name,number" line per item in the order of
// the mark string. The number is the item's index among the 24 values of the follow-up service record
// when the item checks one of those parts, 99 for every other main item, and 98 for the lines after the
// main items (the OBD item and the severe-condition items), which no service value and no part link take.

#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::print
{

inline constexpr int kOtherMainItem = 99;
inline constexpr int kAfterMainItems = 98;

struct ItemListLine {
    QString name;
    int number = kOtherMainItem;
};

// The lines of a list file; false when it cannot be read or a line is not "name,number".
bool ItemList_Read(const QString& path, QVector<ItemListLine>& lines);

// The 24 parts of the follow-up service record in the order of its values: the words by which a list
// names the part's inspection item (an item named "<device> <words>" checks that part).
const QStringList& servicePartItems();
// The number a main item of that name carries: the index of its service part, else 99.
int serviceNumberOf(const QString& itemName);

} // namespace lm::print
