#pragma once
// What the master entry dialog is asked and answers: the operation on one row of the work, parts,
// visual-item or request-item table, and whether the row was written; and its OK as a flow.

#include "base/screen_outcome.h"
#include "print/box_limits.h"
#include "store/item_master_rows.h"

#include <QString>
#include <array>
#include <optional>

namespace lm
{

struct MasterEntry {
    enum Operation { Add = 0, Change = 1, Delete = 2 };
    struct Request {
        int kind = 0; // 0 work, 1 parts, 2 request items, 15/16/17 visual items of M目視８０/８１/８２
        QString masterFile; // in the database folder
        QString title;      // 作業指示, 交換部品, 目視点検項目, 依頼事項
        int codeMax = 15;
        QString nameCaption, nameColumn;
        QString priceCaption, priceColumn; // empty: the table has no price
        QString table;                     // the table shown: it receives a new row
        int nameMax = 50;                  // characters, where no printed item bounds the name
        // The printed items the name feeds (print/box_limits.h): the name box takes what they hold.
        std::optional<print::Box> nameBox;
        int operation = Add;
        // The current row (change and delete).
        QString code, name;
        qint64 price = 0;
        std::optional<std::array<int, 5>> flags; // 記録簿印字, 自家用乗用, 自家用貨物, 事業用, トレーラー
    };
    struct Answer {
        bool done = false; // the row was written
        QString code;      // of the row added or changed
    };
};

// The entry dialog's fields an OK puts the focus in (their name function in a namespace of its own, found
// through the enumeration, so that it hides no other one of lm).
namespace master_entry_controls
{
enum class MasterEntryControl { Code, Name };
inline constexpr ControlArrayNames<2> kMasterEntryControlNames{{{"code", true}, {"name", true}}};
inline ControlArrayName ControlArray_Name(MasterEntryControl a)
{
    return kMasterEntryControlNames[size_t(a)];
}
} // namespace master_entry_controls
using master_entry_controls::MasterEntryControl;

// What a code the table holds already is told with: "コード [E001] は既に登録されています｡".
QString MasterEntry_CodeTakenText(const QString& code);
// The dialog's title: the table's title and the operation ("作業指示の追加").
QString MasterEntry_Title(const MasterEntry::Request& request);
// The OK of the entry dialog over the row as typed (code and name trimmed) and the row as the screen showed
// it: an empty code, or an empty name to add or change, is said and takes the focus; a deletion is asked
// (No is the default) and stays when answered No; then the row is written. The dialog closes when it was
// (`answer` then tells the code) or when the master failed (after its message); a code taken puts the
// focus in the code; a row not found or changed elsewhere, after its message, and a wait given up leave
// the dialog with what was typed.
ScreenOutcome<MasterEntryControl> MasterEntry_Ok(const MasterEntry::Request& request,
                                                 const ItemMasterRow& typed, const ItemMasterRow& shown,
                                                 MasterEntry::Answer& answer);

} // namespace lm
