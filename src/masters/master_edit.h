#pragma once
// The entry of one row of a small code master as plain values and a flow: what the entry dialog is told
// (the master, its database and table, the code's rules, the row shown), the checks of what was typed,
// the write of the row in one transaction over the row as stored now, and the dialog's OK with its
// messages. Every message goes through the prompter; the dialog applies the result.

#include "base/screen_outcome.h"

#include "print/box_limits.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lm::masters
{

// What the dialog checks before it writes a row; "" when the row may be written.
QString MasterEdit_Check(int operation, const QString& code, const QString& name, int codeLength,
                         const QString& codeFormat, const QVariant& codeMaxValue, int nameLength);
// What a write came to: written; the code taken (add) or gone (change, delete); or refused because another
// workstation changed the row since the window showed it (`shown`: its name and extra column then).
enum class MasterWriteResult { Written, NotFound, Changed };
struct MasterEditShown {
    QString name{}, extra{};
};
// Writes the row (0 add, 1 change, 2 delete) in one transaction over the row as stored now. A change writes
// only the name or the extra column the clerk changed from `shown`, refused when another workstation changed
// what it writes meanwhile; a delete removes the row shown, refused when another workstation changed any
// column the window showed (`changedNow`: each as "name【value stored now】"). Throws DaoError.
MasterWriteResult MasterEdit_Write(const QString& databasePath, const QString& table, int operation,
                                   bool textCode, const QString& code, const QString& name,
                                   const QString& extraColumn, const QString& extraValue,
                                   const MasterEditShown& shown = {}, QStringList* changedNow = nullptr);

// What the entry dialog is told by the master screen.
struct MasterEditRequest {
    int MasterNo = 0;
    QString DatabaseFile, TableName;
    int CodeLength = 0;
    QString CodeFormat;
    QVariant CodeMaxValue;
    int NameLength = 0;
    // A name that prints: the box of the table of printed items it takes what its items hold from, in
    // place of `NameLength` (a stored name longer than the box is kept while it is left as it was).
    std::optional<print::Box> NameBox;
    // The same for the extra column where it prints (the dealer's address).
    std::optional<print::Box> ExtraBox;
    int Operation = 0; // 0 add, 1 change, 2 delete
    QString Name, Address, ExtraCode, CarNameList;
    std::optional<MasterEditShown> Stored;
};
// The boxes of the dialog as typed.
struct MasterEditTyped {
    QString code, name, extra;
};
// What OK came to: the dialog closes once the row is written (else it stays, with what was typed), the
// code of the row, and the car-name list with the deleted or renamed name.
struct MasterEditOk {
    ScreenOutcome<> outcome{};
    QString ResultCode{}, NewCarNameList{};
};

// The master's extra column ("住所" of the addresses, "JAコード" of the insurers), "" for none.
QString MasterEdit_ExtraColumn(int masterNo);
// OK: the checks, the deletion's question with No the default, the write, and its refusals told under
// `title`; the dialog stays open unless the outcome closes it.
MasterEditOk MasterEditFlow_Ok(const MasterEditRequest& r, const MasterEditTyped& typed,
                               const QString& title);

} // namespace lm::masters
