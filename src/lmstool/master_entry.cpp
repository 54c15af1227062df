/*
 * Carries out the OK of the master entry dialog without touching a widget. The typed row is
 * checked first, then one call adds, changes or deletes the row, and the result of that call is
 * turned into a message and a ScreenOutcome: close, move the focus, or stay as it is. `answer` is
 * written only when the row call reports Done, so after a refusal or failure the caller's value
 * still stands.
 */
#include "lmstool/master_entry.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "store/row_edit.h"

#include <algorithm>

namespace lm
{

using vb::kCrLf;

QString MasterEntry_CodeTakenText(const QString& code)
{
    return QStringLiteral("コード [") + code + QStringLiteral("] は既に登録されています｡");
}

QString MasterEntry_Title(const MasterEntry::Request& request)
{
    // The order follows MasterEntry::Operation (0 add, 1 change, 2 delete), so a new operation
    // needs its suffix at the same index. The clamp keeps the index inside the array whatever int
    // the request carries.
    const char16_t* ops[3] = {u"の追加", u"の変更", u"の削除"};
    return request.title + QString::fromUtf16(ops[std::clamp(request.operation, 0, 2)]);
}

ScreenOutcome<MasterEntryControl> MasterEntry_Ok(const MasterEntry::Request& request,
                                                 const ItemMasterRow& typed, const ItemMasterRow& shown,
                                                 MasterEntry::Answer& answer)
{
    using Out = ScreenOutcome<MasterEntryControl>;
    const auto focus = [](MasterEntryControl c) {
        Out out;
        out.request.focus = Control<MasterEntryControl>{c};
        return out;
    };
    const QString title = MasterEntry_Title(request);
    const QString& code = typed.code;
    if (code.isEmpty()) {
        Msg_Exclamation(QStringLiteral("コードを入力して下さい｡"), title);
        return focus(MasterEntryControl::Code);
    }
    // A deletion goes by the code and the shown row, so an empty name does not stop it.
    if (request.operation != MasterEntry::Delete && typed.name.isEmpty()) {
        Msg_Exclamation(request.nameCaption + QStringLiteral("を入力して下さい｡"), title);
        return focus(MasterEntryControl::Name);
    }
    // The file, table and column names come from the request, so one flow serves several item
    // tables; an empty priceColumn means that the table has no price.
    const ItemMasterTarget target{cfgpath::join(settings::paths().DataBaseDir, request.masterFile),
                                  request.table, request.nameColumn, request.priceColumn};
    ItemRowOutcome out;
    if (request.operation == MasterEntry::Delete) {
        int buttons = 256; // No is the default: Enter never deletes
        // An answer other than yes leaves before a row call is made: nothing is written and the
        // dialog stays open.
        if (Msg_Question(QStringLiteral("コード = ") + code + kCrLf + request.nameCaption +
                             QStringLiteral(" = ") + typed.name + kCrLf + kCrLf +
                             QStringLiteral("上記のデータを削除します｡よろしいですか？"),
                         title, buttons) != AnsYes)
            return {};
        // Delete and change also pass the row as the screen showed it, against which a row altered
        // elsewhere can be told; an added row has no earlier state to compare.
        out = ItemMaster_DeleteRow(target, code, shown);
    } else if (request.operation == MasterEntry::Change) {
        out = ItemMaster_ChangeRow(target, typed, shown);
    } else {
        out = ItemMaster_AddRow(target, typed);
    }
    switch (out.result) {
    case ItemRowResult::Done:
        answer = {true, code};
        return Out::close();
    case ItemRowResult::CodeTaken:
        Msg_Exclamation(MasterEntry_CodeTakenText(code), title);
        return focus(MasterEntryControl::Code);
    case ItemRowResult::NotFound:
        Msg_Exclamation(QStringLiteral("コード [") + code + QStringLiteral("] は登録されていません｡"), title);
        return {};
    // When out.changed is empty, the refusal names the row by its code; otherwise the text is
    // built from out.changed.
    case ItemRowResult::Changed:
        // What was typed stays; the screen's list shows the stored row once the dialog is left.
        Msg_Exclamation(out.changed.isEmpty() ? Row_RefusalText(RowGuard{RowGuard::Changed},
                                                                QStringLiteral("コード [") + code + u']')
                                              : Row_DeleteRefusalText(out.changed),
                        title);
        return {};
    case ItemRowResult::GivenUp:
        return {};
    // The dialog closes here without `answer` being set, so closing alone does not tell the caller
    // that a row was written.
    case ItemRowResult::Failed:
        Msg_Exclamation(out.message + kCrLf + QStringLiteral("作業を中断します｡"), title);
        return Out::close();
    }
    return {};
}

} // namespace lm
