#pragma once
// One row of a work, parts, visual-item or request-item table of the work and parts masters, added,
// changed or deleted as the entry dialogs do it (the record sheet's free entry, the master screen's
// entry dialog): after the lock wait, in one transaction on a connection of its own. The table is one of
// the file's own tables and the columns one of the families' columns, so nothing a user typed reaches the
// SQL text.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace lm
{

namespace dao
{
class Database;
}

// The flag columns of M目視８０ and M目視８１: 記録簿印字, 自家用乗用, 自家用貨物, 事業用, トレーラー.
inline constexpr int kVisualItemFlags = 5;
QString VisualItem_FlagColumn(int i);

struct ItemMasterRow {
    QString code;
    QString name;
    std::optional<qint64> price;                            // 工賃 or 単価, when the table has one
    std::optional<std::array<int, kVisualItemFlags>> flags; // the visual items' flags (0 or 1)
};

struct ItemMasterTarget {
    QString path;        // the master file
    QString table;       // a table of that file
    QString nameColumn;  // 指示名 or 部品名
    QString priceColumn; // 工賃, 単価, or empty for none
};

// Changed: another workstation changed (or, for a deletion, renamed) the row since the screen showed it.
enum class ItemRowResult { Done, CodeTaken, NotFound, Changed, GivenUp, Failed };
struct ItemRowOutcome {
    ItemRowResult result = ItemRowResult::Failed;
    QString message;       // the failure's description (Failed)
    QStringList changed{}; // a refused delete (Changed): each column changed elsewhere, "name【value】"
};

// Adds the row; a code the table holds already (blanks around it ignored) is refused. A new row of a
// table with 優先度 goes last (the largest 優先度 + 1).
ItemRowOutcome ItemMaster_AddRow(const ItemMasterTarget& target, const ItemMasterRow& row);
// Changes the name, the price and the flags (those given) of the row of the code; with `shown` (the row as
// the screen showed it) only those that differ from it, over the row as stored now, and refused (Changed)
// when another workstation changed one of them meanwhile.
ItemRowOutcome ItemMaster_ChangeRow(const ItemMasterTarget& target, const ItemMasterRow& row,
                                    const std::optional<ItemMasterRow>& shown = std::nullopt);
// Deletes the row of the code; with `shown`, refused (Changed) when its name or price is no longer the one
// the clerk was asked about.
ItemRowOutcome ItemMaster_DeleteRow(const ItemMasterTarget& target, const QString& code,
                                    const std::optional<ItemMasterRow>& shown = std::nullopt);

// The learning order of a list: the first row of the code (blanks around it ignored, in 優先度 order) goes
// first and the table's rows are numbered 1, 2, 3 … in their order then, all in one transaction of `db` on
// the table as stored then. False when no row holds the code (nothing changes).
bool ItemMaster_Promote(dao::Database& db, const QString& table, const QString& code);

} // namespace lm
