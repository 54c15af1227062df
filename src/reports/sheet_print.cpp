#include "reports/sheet_print.h"

#include "base/messages.h"

namespace lm::reports
{

SheetStored Sheet_Stored(DbResult saved)
{
    return saved == DbOk ? SheetStored::Print : saved == DbLocked ? SheetStored::Stay : SheetStored::Close;
}

void SheetPrinted_Report(service::SheetPrinted printed, const QString& sheet, const QString& title,
                         const std::function<DbResult()>& markPrinted)
{
    if (printed == service::SheetPrinted::NotDelivered)
        Msg_Exclamation(sheet + QStringLiteral("をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"),
                        title);
    else if (printed == service::SheetPrinted::Printed && markPrinted() != DbOk)
        Msg_Exclamation(sheet + QStringLiteral("は印字しましたが印字済みの記録ができませんでした｡"), title);
}

} // namespace lm::reports
