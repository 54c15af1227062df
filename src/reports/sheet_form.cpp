/*
 * Runs the shared life of a sheet print screen: activation, preview, reaction to save and print
 * results, and closing. Derived forms supply Form_Activate and SSCommand1_Click, which are called
 * from here.
 */
#include "reports/sheet_form.h"

#include "base/messages.h"
#include "controls/Preview.h"
#include "print/print_target.h"
#include "recordbook/screen_return.h"

#include <QTimer>

namespace lm::reports
{

SheetForm::~SheetForm() = default;

void SheetForm::showEvent(QShowEvent* event)
{
    Screen::showEvent(event);
    // Activation waits for the event loop, and the window may be hidden again by then.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Form_Activate();
    });
}

void SheetForm::makePreview()
{
    preview_ = std::make_unique<Preview>();
    connect(preview_.get(), &Preview::PrevBtnClick, this, &SheetForm::Preview_PrevBtnClick);
    print::usePrinterTarget();
}

void SheetForm::Preview_PrevBtnClick(int BtnNo)
{
    if (!preview_)
        return;
    preview_->Close();
    print::usePrinterTarget();
    // Printing takes the same path as the form's own print button.
    if (BtnNo == 3)
        SSCommand1_Click(0);
}

bool SheetForm::storedForPrint(DbResult saved)
{
    if (saved == DbLocked)
        return false;
    if (saved != DbOk) {
        closeScreen();
        return false;
    }
    return true;
}

void SheetForm::Printed_Report(service::SheetPrinted printed, const QString& sheet, const QString& title,
                               const std::function<DbResult()>& markPrinted)
{
    if (printed == service::SheetPrinted::NotDelivered)
        Msg_Exclamation(sheet + QStringLiteral("をプリンターへ送れませんでした｡\r\n印字済みにはしません｡"), title);
    else if (printed == service::SheetPrinted::Printed && markPrinted() != DbOk)
        Msg_Exclamation(sheet + QStringLiteral("は印字しましたが印字済みの記録ができませんでした｡"), title);
}

void SheetForm::hideForUnload()
{
    hide();
    if (preview_)
        preview_->Close();
}

void SheetForm::closeScreen()
{
    // Set first, so handlers that test it return while the window closes.
    closing_ = true;
    recordbook::Screen_CloseWindow(this);
}

} // namespace lm::reports
