/*
 * Runs a paged preview: starting it sends print output to the preview, and leaving it sends output
 * back to the printer.
 */
#include "lmstool/ui/page_run.h"

#include "controls/Preview.h"
#include "print/print_target.h"

namespace lm
{

bool Preview_Start(Preview& preview, int formWidth, int formHeight, int zoom,
                   const std::function<bool()>& selectPrinter)
{
    print::usePreviewTarget(preview);
    preview.PreviewType = 2;
    preview.setFormWidth(formWidth);
    preview.setFormHeight(formHeight);
    preview.setZoom(zoom);
    // Asked only after the target is switched; a refusal undoes the switch, so later printing does
    // not go to the preview.
    if (selectPrinter())
        return true;
    print::usePrinterTarget();
    return false;
}

void Preview_Button(Preview& preview, int btnNo, int& pageNo, int pageCount,
                    const std::function<bool()>& selectPrinter, const std::function<void(int page)>& drawPage,
                    const std::function<void()>& printOnPaper)
{
    switch (btnNo) {
    case 0:
    case 1: {
        const int to = btnNo == 0 ? pageNo - 1 : pageNo + 1;
        // With 3 pages, next on page 3 gives 4 and returns before pageNo or the drawn page
        // changes.
        if (to < 1 || to > pageCount)
            return;
        pageNo = to;
        preview.Cls();
        if (selectPrinter())
            drawPage(pageNo);
        return;
    }
    case 2:
    case 3:
        preview.Close();
        print::usePrinterTarget();
        if (btnNo == 3)
            printOnPaper();
        return;
    default:
        return;
    }
}

} // namespace lm
