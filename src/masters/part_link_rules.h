#pragma once
// The part-link screen's rules over plain values: the record-book kinds it offers, the item list of a kind
// (the one the record sheet reads, so that the positions the file stores are the record sheet's), the
// link table shown beside the file's entries, the automatic item search, the checks and questions of the
// register, search and delete commands, and the row that stays current.

#include "store/part_links.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::masters
{

// The kinds of the kind list by edition: (list text, category) in list order; the two-wheeler only with
// the two-wheeler book, the trailer only from the 2007 edition on.
struct LinkKind {
    QString text;
    int category = 0;
};
QVector<LinkKind> LinkKinds_List(int kirokuboVersion, bool twoWheelBook);

// The items of a kind: the lines of the record sheet's item list that are items (number other than 98),
// in list order; the position of an item is its index. A missing or unreadable list gives none.
QStringList LinkItems_Read(const QString& dataDir, int category, int kirokuboVersion, int kirokuboKind);

// One row of the link list: the file's entry with its item name (empty when the stored position lies
// outside the list) and its mark character (empty for an unknown mark).
struct LinkRow {
    PartLink link;
    QString itemName;
    QString markChar;
};
QVector<LinkRow> LinkRows_Of(const QVector<PartLink>& entries, const QStringList& items);

// Automatic item search: the first item that holds the longest head of the part's name (both made full
// width); -1 when not even the first character is found.
int LinkItem_AutoSearch(const QString& partName, const QStringList& items);

// The explanation shown when the automatic search is switched on, one line per text.
QString LinkAutoSearch_Explanation();

// The register checks: the message of the first missing input (empty when all are there) and which list
// takes the focus: 0 kind, 1 parts grid, 2 item, 3 mark.
struct LinkCheck {
    QString message;
    int focus = -1;
};
LinkCheck LinkRegister_Check(bool kindShown, const QString& partName, int item, int mark);

// The first row with both this part name and item name; -1 when none.
int LinkRow_Duplicate(const QVector<LinkRow>& rows, const QString& partName, const QString& itemName);
// The overwrite question for row `row` and the delete question for it.
QString LinkOverwrite_Question(const QString& partName, const QString& itemName, const LinkRow& row);
QString LinkDelete_Question(const LinkRow& row);

// The search from row `from`: the first row that matches the part name, the item name, or both when
// both are given; -1 when none.
int LinkRow_Search(const QVector<LinkRow>& rows, int from, const QString& partName, const QString& itemName);

// The row of the list that shows `link` (code, part name, item and mark); -1 when none does.
int LinkRow_Find(const QVector<LinkRow>& rows, const PartLink& link);

// The row that is current after row `deleted` was removed from a list now `count` long.
int LinkRow_AfterDelete(int deleted, int count);

} // namespace lm::masters
