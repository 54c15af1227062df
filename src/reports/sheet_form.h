#pragma once
// What the diagnosis sheet's and the work-instruction sheet's print screens do alike: the first
// activation once the window shows, the preview with its buttons, the values stored before a print, the
// clerk told when the sheet did not reach the printer or its printed mark was not stored, and closing.

#include "lmstool/screen.h"
#include "service/screens/skr_sheet.h"
#include "store/db_error.h"

#include <functional>
#include <memory>

namespace lm
{
class Preview;
}

namespace lm::reports
{

class SheetForm : public Screen
{
    Q_OBJECT
public:
    using Screen::Screen;
    ~SheetForm() override;

    virtual void Form_Activate() = 0;
    virtual void SSCommand1_Click(int index) = 0;
    // A button of the preview: the preview closes and the printer is the target again; its print button
    // prints.
    void Preview_PrevBtnClick(int BtnNo);
    Preview* preview() const { return preview_.get(); }

protected:
    void showEvent(QShowEvent* event) override;
    // The preview window, made at the first activation, with the printer as the target.
    void makePreview();
    // The result of storing the values before the print: true to print; a locked record keeps the
    // screen open, any other fault (told already) closes it.
    bool storedForPrint(DbResult saved);
    // After a print of the sheet named `sheet`: the clerk is told when it did not reach the printer, or
    // when it did and `markPrinted` could not store it as printed.
    static void Printed_Report(service::SheetPrinted printed, const QString& sheet, const QString& title,
                               const std::function<DbResult()>& markPrinted);
    // The screen is hidden and its preview closed as it unloads.
    void hideForUnload();
    void closeScreen();

    std::unique_ptr<Preview> preview_;
    bool closing_ = false;
};

} // namespace lm::reports
