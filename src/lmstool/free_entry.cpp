#include "lmstool/free_entry.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "settings/paths.h"
#include "store/item_master_rows.h"

namespace lm
{

namespace
{

using Out = ScreenOutcome<FreeEntryControl>;

Out focusOn(FreeEntryControl c)
{
    Out out;
    out.request.focus = Control<FreeEntryControl>{c};
    return out;
}

// The name's check of both commands: nothing when a name was typed.
std::optional<Out> nameMissing(const FreeEntry::Request& request, const FreeEntry::Typed& typed)
{
    if (!typed.name.trimmed().isEmpty())
        return std::nullopt;
    Msg_Exclamation(request.nameCaption + QStringLiteral("を入力して下さい｡"), FreeEntry_Title(request));
    return focusOn(FreeEntryControl::Name);
}

float qtyOf(const FreeEntry::Typed& typed)
{
    return typed.qty ? float(*typed.qty) : 0.0f;
}

} // namespace

QString FreeEntry_Title(const FreeEntry::Request& request)
{
    return request.kindCaption + QStringLiteral("入力");
}

Out FreeEntry_Add(const FreeEntry::Request& request, const FreeEntry::Typed& typed, FreeEntry::Answer& answer)
{
    if (const std::optional<Out> refused = nameMissing(request, typed))
        return *refused;
    answer = {true, typed.code.trimmed(), typed.name.trimmed(), qtyOf(typed)};
    return Out::close();
}

Out FreeEntry_Register(const FreeEntry::Request& request, const FreeEntry::Typed& typed,
                       FreeEntry::Answer& answer)
{
    if (const std::optional<Out> refused = nameMissing(request, typed))
        return *refused;
    const QString title = FreeEntry_Title(request);
    const QString code = typed.code.trimmed();
    if (code.isEmpty()) {
        Msg_Exclamation(QStringLiteral("マスターに登録するにはコードを入力して下さい｡"), title);
        return focusOn(FreeEntryControl::Code);
    }
    const QString table = typed.table.section(u';', 0, 0);
    if (table.isEmpty())
        return {};
    ItemMasterRow row;
    row.code = code;
    row.name = typed.name.trimmed();
    row.price = typed.price;
    const ItemRowOutcome out =
        ItemMaster_AddRow({cfgpath::join(settings::paths().DataBaseDir, request.masterFile), table,
                           request.nameColumn, request.priceColumn},
                          row);
    switch (out.result) {
    case ItemRowResult::Done:
        answer = {false, code, row.name, qtyOf(typed)};
        return Out::close();
    case ItemRowResult::CodeTaken:
        Msg_Exclamation(MasterEntry_CodeTakenText(code), title);
        return focusOn(FreeEntryControl::Code);
    case ItemRowResult::NotFound:
    case ItemRowResult::Changed:
    case ItemRowResult::GivenUp:
    case ItemRowResult::Failed:
        break;
    }
    if (!out.message.isEmpty())
        Msg_Exclamation(out.message, title);
    return {};
}

} // namespace lm
