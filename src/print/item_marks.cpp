/*
 * Reads and writes the mark of a single inspection item, which is kept as one character in a
 * string per vehicle inspection. ItemMark_Position turns the item's name into a place in that
 * string by way of the list file for the vehicle's record-book category, and Get_ItemMark and
 * Set_ItemMark both rely on it.
 */
#include "print/item_marks.h"

#include "base/messages.h"
#include "platform/vb/vb.h"
#include "print/item_list_file.h"
#include "print/marks.h"
#include "settings/item_lists.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/sharyo_table.h"

namespace lm::print
{

int ItemMark_Position(const QString& itemName, int category)
{
    const QString list = settings::itemMarkListName(category, settings::prtIni().KirokuboKind());
    if (list.isEmpty())
        return 0;
    const QString file = list + QStringLiteral(".tbl");
    QVector<ItemListLine> lines;
    if (!ItemList_Read(settings::itemListPath(settings::paths().DataDir, file), lines)) {
        // Without its list no item can be found; the screen goes on as for an unknown item.
        Msg_Exclamation(QStringLiteral("点検項目ファイル『%1』を読み込めません｡").arg(file),
                        QStringLiteral("点検項目"));
        return 0;
    }
    // The first line containing the text wins, so a short name can match a longer item listed
    // earlier. Positions count from 1, leaving 0 for not found.
    for (int n = 0; n < lines.size(); ++n)
        if (lines[n].name.contains(itemName))
            return n + 1;
    return 0;
}

QString Get_ItemMark(const QString& itemName, const IndexRec& index, const SharyoRec& vehicle,
                     const KensaRec& kensa)
{
    const int n = ItemMark_Position(itemName, vehicle.記録簿);
    if (n == 0)
        return {};
    const QString& marks =
        (uint32_t(index.進捗状況1) & prog1::MaintResults) != 0 ? kensa.整備結果 : kensa.入検目視;
    // A string too short to hold the item reads as the table's first mark.
    const QString code = n <= marks.size() ? marks.mid(n - 1, 1) : QString();
    // The table holds each code followed by its mark: in a table such as "1A2B", code 2 stands at
    // index 2 and gives B. A missing code uses index 0 and so gives A.
    const QString table = MarkCodeTable();
    const qsizetype p = code.isEmpty() ? 0 : table.indexOf(code);
    if (p < 0 || p + 1 >= table.size())
        return {};
    return vb::StrConv(table.mid(p + 1, 1), vb::vbWide);
}

bool Set_ItemMark(const QString& itemName, const SharyoRec& vehicle, KensaRec& kensa, const QString& mark)
{
    const int n = ItemMark_Position(itemName, vehicle.記録簿);
    if (n == 0)
        return false;
    // Both strings must already reach the item; neither is lengthened, and nothing is changed when
    // one is too short.
    if (kensa.入検目視.size() < n || kensa.整備結果.size() < n)
        return false;
    const QString code = vb::StrConv(mark, vb::vbNarrow).left(1);
    if (code.isEmpty())
        return false;
    // Both strings get the code, so Get_ItemMark finds it whichever one the progress flag selects.
    // Only the record in memory changes; storing it is left to the caller.
    kensa.入検目視[n - 1] = code.at(0);
    kensa.整備結果[n - 1] = code.at(0);
    return true;
}

} // namespace lm::print
