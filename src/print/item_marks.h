#pragma once
// The visual-inspection mark of one item found by its name (the brake pads "パッド", the linings
// "ライニング") in the job's mark strings, as the measuring-key and the older-family service screens read
// and write it. The item's position is its line in the record-book category's item list.

#include <QString>

namespace lm
{
struct IndexRec;
struct KensaRec;
struct SharyoRec;
} // namespace lm

namespace lm::print
{

// 1-based position of the first item of the category's list whose name contains `itemName`; 0 when no
// item does, the category has no list, or the list cannot be read (then reported under its file name).
int ItemMark_Position(const QString& itemName, int category);

// The full-width mark of the item: from 整備結果 once maintenance results are saved (進捗状況1 0x80), else
// from 入検目視; "レ" for a string too short to hold it; "" for an item or list that does not exist.
QString Get_ItemMark(const QString& itemName, const IndexRec& index, const SharyoRec& vehicle,
                     const KensaRec& kensa);

// Writes the half-width code of `mark` at the item's position of both 入検目視 and 整備結果. Both strings
// are checked first: when either is too short to hold the position neither changes (false).
bool Set_ItemMark(const QString& itemName, const SharyoRec& vehicle, KensaRec& kensa, const QString& mark);

} // namespace lm::print
