/*
 * Drives a paper print page by page through the caller's callbacks, until printPage reports the
 * last page, a confirmation is refused or no printer is selected.
 */
#include "print/pages_print.h"

#include "base/messages.h"
#include "print/print_target.h"

namespace lm
{

QString Paper_SetPrompt(const QString& paper)
{
    return QStringLiteral("ﾌﾟﾘﾝﾀに") + paper + QStringLiteral("用紙をｾｯﾄし印字可状態にして下さい。");
}

PageRunResult Pages_Print(const PageRun& run)
{
    // Done once, before any callback runs, so a preview left as target gets no pages.
    print::usePrinterTarget();
    for (int page = 1;; ++page) {
        if (run.confirm) {
            if (!run.confirm(page))
                return PageRunResult::Cancelled;
        } else if (page > 1) {
            Msg_Exclamation(run.announcement(page), run.title, 0);
        }
        if (!run.selectPrinter())
            return PageRunResult::NoPrinter;
        if (run.printPage(page))
            return PageRunResult::Done;
    }
}

} // namespace lm
