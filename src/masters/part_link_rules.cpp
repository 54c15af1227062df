/*
 * Turns the link file's entries and the record sheet's item list into the rows of the part-link
 * screen, and decides its checks, questions, searches and current row. The functions keep no state
 * between calls and work from their arguments; LinkItems_Read alone reads the item list from disk.
 * LinkRows_Of resolves each stored position to an item name, after which the duplicate check and
 * the search compare names, while LinkRow_Find compares the stored position itself. Row results
 * are indexes into the list passed in, so they hold only until that list is read again.
 */
#include "masters/part_link_rules.h"

#include "platform/vb/vb.h"
#include "print/item_list_file.h"
#include "settings/item_lists.h"

namespace lm::masters
{

namespace
{
using lm::vb::kCrLf;
} // namespace

// The row in this list is not the category: with a newer edition and no two-wheeler book the
// categories are 0, 1, 2, 4, so the fourth row stands for category 4. Take the category from the
// entry, never from the row.
QVector<LinkKind> LinkKinds_List(int kirokuboVersion, bool twoWheelBook)
{
    const bool newer = kirokuboVersion > 1;
    QVector<LinkKind> out{
        {QStringLiteral("自家用乗用 (別表6)"), 0},
        {newer ? QStringLiteral("自家用貨物 (別表5)") : QStringLiteral("自家用貨物 (別表4)"), 1},
        {QStringLiteral("事業用 (別表3)"), 2}};
    if (twoWheelBook)
        out << LinkKind{newer ? QStringLiteral("二輪用 (別表7)") : QStringLiteral("二輪用 (別表5)"), 3};
    if (newer)
        out << LinkKind{QStringLiteral("トレーラー (別表4)"), 4};
    return out;
}

QStringList LinkItems_Read(const QString& dataDir, int category, int kirokuboVersion, int kirokuboKind)
{
    const QString name = settings::styleItemListName(category, kirokuboVersion, kirokuboKind);
    QStringList items;
    QVector<print::ItemListLine> lines;
    if (name.isEmpty() ||
        !print::ItemList_Read(settings::itemListPath(dataDir, name + QStringLiteral(".tbl")), lines))
        return items;
    // A skipped line uses up no index: the lines A, 98, B give A = 0 and B = 1. The stored
    // positions count this way, so a change to this filter would shift the item of existing links.
    for (const print::ItemListLine& l : lines)
        if (l.number != print::kAfterMainItems)
            items << l.name;
    return items;
}

QVector<LinkRow> LinkRows_Of(const QVector<PartLink>& entries, const QStringList& items)
{
    QVector<LinkRow> rows;
    // An entry whose position lies outside the list still gets its row, so row k is always entry
    // k: position 12 with 10 items shows an empty name.
    for (const PartLink& e : entries)
        rows << LinkRow{e, e.position >= 0 && e.position < items.size() ? items[e.position] : QString(),
                        LinkMarkChar(e.markNo)};
    return rows;
}

int LinkItem_AutoSearch(const QString& partName, const QStringList& items)
{
    const QString wide = vb::StrConv(partName, vb::vbWide);
    QStringList wideItems;
    for (const QString& i : items)
        wideItems << vb::StrConv(i, vb::vbWide);
    // The length is the outer loop, so a longer match far down the list beats a shorter one at its
    // top: for ファンベルト the item ファンベルト at index 5 wins over マフラー at index 0, which matches only
    // once the head is down to フ. An empty name skips the loop and gives -1.
    for (qsizetype length = wide.size(); length >= 1; --length) {
        const QString head = wide.left(length);
        for (int i = 0; i < wideItems.size(); ++i)
            if (wideItems[i].contains(head))
                return i;
    }
    return -1;
}

QString LinkAutoSearch_Explanation()
{
    return QStringList{QStringLiteral("選択した部品名を含む記録簿項目を自動的に検索しますが"),
                       QStringLiteral("検索結果が正しいとは限りません｡ 予めご了承願います｡"),
                       QStringLiteral("1回目だけは部品名の全てを含む記録簿項目を検索します｡"),
                       QString(),
                       QStringLiteral("例：以下は『ファンベルト』を選択した場合です｡"),
                       QStringLiteral("      1回目は『ファンベルト』を含む記録簿項目を探して"),
                       QStringLiteral("      該当する項目が見つかれば検索を終了します｡"),
                       QStringLiteral("      2回目は末尾1文字『ト』を除いた『ファンベル』を探して"),
                       QStringLiteral("      該当する項目が見つかれば検索を終了します｡"),
                       QStringLiteral("      3回目は末尾2文字『ルト』を除いた『ファンベ』を探して"),
                       QStringLiteral("      該当する項目が見つかれば検索を終了します｡"),
                       QStringLiteral("      以降は先頭1文字『フ』まで検索を繰り返します｡"),
                       QStringLiteral("      従って検索結果が『マフラー』になる事もあり得ます｡")}
        .join(kCrLf);
}

// The first missing input wins, so with nothing chosen only the kind is named. The default result,
// an empty message with focus -1, means that all four inputs are there.
LinkCheck LinkRegister_Check(bool kindShown, const QString& partName, int item, int mark)
{
    if (!kindShown)
        return {QStringLiteral("記録簿の種類が選択されていません｡"), 0};
    if (partName.isEmpty())
        return {QStringLiteral("部品名が選択されていません｡"), 1};
    if (item < 0)
        return {QStringLiteral("記録簿の点検項目名が選択されていません｡"), 2};
    if (mark < 0)
        return {QStringLiteral("セットする記号が選択されていません｡"), 3};
    return {};
}

// The part's code and the mark are not compared: a row with another mark is still the duplicate,
// which is what leads to the overwrite question.
int LinkRow_Duplicate(const QVector<LinkRow>& rows, const QString& partName, const QString& itemName)
{
    for (int k = 0; k < rows.size(); ++k)
        if (rows[k].link.name == partName && rows[k].itemName == itemName)
            return k;
    return -1;
}

QString LinkOverwrite_Question(const QString& partName, const QString& itemName, const LinkRow& row)
{
    // The mark shown is the one already registered in the row, not the one about to replace it.
    return QStringLiteral("部品名　　　　  = ") + partName + kCrLf + QStringLiteral("記録簿項目名 = ") +
           itemName + kCrLf + QStringLiteral("は既に　記号 = ") +
           LinkMarkWord(LinkMark_OfChar(row.markChar)) + QStringLiteral("　で登録されています。") + kCrLf +
           kCrLf + QStringLiteral("  上書きしてよろしいですか？");
}

QString LinkDelete_Question(const LinkRow& row)
{
    return QStringLiteral("部品名　　　　  = ") + row.link.name + kCrLf + QStringLiteral("記録簿項目名 = ") +
           row.itemName + kCrLf + QStringLiteral("記号　　　　　　 = ") +
           LinkMarkWord(LinkMark_OfChar(row.markChar)) + kCrLf + kCrLf +
           QStringLiteral("  上記内容を削除します。") + kCrLf + QStringLiteral("  よろしいですか？");
}

int LinkRow_Search(const QVector<LinkRow>& rows, int from, const QString& partName, const QString& itemName)
{
    // A negative start counts as 0, a start past the end gives -1, and the search does not wrap
    // round to the top.
    for (int r = std::max(0, from); r < rows.size(); ++r) {
        const bool part = rows[r].link.name == partName;
        const bool item = rows[r].itemName == itemName;
        // With both names given both must match; otherwise the one given decides. With neither
        // given the item comparison runs against an empty name and finds rows whose position lies
        // outside the item list, so pass at least one name.
        if (!partName.isEmpty() && !itemName.isEmpty() ? part && item : partName.isEmpty() ? item : part)
            return r;
    }
    return -1;
}

int LinkRow_Find(const QVector<LinkRow>& rows, const PartLink& link)
{
    for (int i = 0; i < rows.size(); ++i) {
        const PartLink& l = rows[i].link;
        if (l.code == link.code && l.name == link.name && l.position == link.position &&
            l.markNo == link.markNo)
            return i;
    }
    return -1;
}

int LinkRow_AfterDelete(int deleted, int count)
{
    // The row that moved up into the gap becomes current: deleting row 2 with 5 left stays on 2,
    // deleting row 5 with 5 left goes to 4, and an emptied list gives -1.
    if (count <= 0)
        return -1;
    return deleted >= count ? count - 1 : deleted;
}

} // namespace lm::masters
