#pragma once
// The vehicle chart's commands as flows over its snapshot: leaving a code field (the lookup and its
// refusal), 登録 with its question, the save a print starts with, one sheet on the print target, the print
// run on paper (a question before every page, both copies when the settings ask for two) and the preview's
// buttons. The prompter asks, the store and the printer do the work; the screen shows the pages the run
// asks about through its ports and applies what the flow returns.

#include "base/screen_outcome.h"
#include "reports/chart/karte_print.h"
#include "reports/chart/karte_snapshot.h"

#include <functional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::reports
{

// Leaving the dealer or address code field with `digits` typed: the lookup; a refused code is told
// (title "住所ｺｰﾄﾞ不正") before the screen puts the focus back.
KarteCodeLookup KarteFlow_CodeLeft(const QString& digits, int cityCodeDigits);

// What a save gives the screen: how it goes on (it closes when the store refused, which was reported), and
// whether the edits were stored (closing then asks nothing until the next edit).
struct KarteSaveFinish {
    ScreenOutcome<> outcome;
    bool stored = false;
};
// 登録 (the buttons of the customer and the memo page): the question, then on Yes the save.
KarteSaveFinish KarteCmd_Register(KarteSnapshot& s, const KarteEdits& shown);
// The save a print or a preview starts with: no question.
KarteSaveFinish KarteCmd_Save(KarteSnapshot& s, const KarteEdits& shown);

// Draws the sheet's page s.PageNo (visit -1 the customer and vehicle page, else the page of visit index
// `visit` from the records loaded into s.d) on the current target. A finished page that did not reach the
// printer is told; true only when the page printed.
bool KarteSheet_Print(const KarteSnapshot& s, const KartePrint& context, int visit, const QString& copyName);

// What the print run shows while it asks before a page.
struct KarteRunPorts {
    // Shows the customer and vehicle page (tab 0, visit -1) or the section page `tab` (1 work, 2
    // inspection) with visit index `visit` on every history tab strip. False when the screen closed
    // meanwhile (a failed read was reported).
    std::function<bool(int tab, int visit)> show;
    // The two pages shown alternate while the question is open (on) or stand still (off).
    std::function<void(bool on)> alternate;
};
struct KarteRunInput {
    KartePrint context;                // the sheet as the screen shows it, with the section choice
    std::array<QString, 5> visitDates; // each visit's reception date as the screen shows it
};
// 決定 of the print: per copy (the shop's and the customer's when two are set) the customer page and then
// every chosen visit, each asked before it with the paper to set; a Cancel says what was printed and ends
// the run, as does a page that did not print. The screen stays, or closes when it was closed under the run
// (its page could not be shown).
ScreenOutcome<> KartePrint_Run(KarteSnapshot& s, const KarteRunInput& in, const KarteRunPorts& ports);

// 決定 of the preview: its first page, the customer and vehicle page, on `preview`.
bool KartePreview_Start(KarteSnapshot& s, printer::PrintDevice& preview, const KartePrint& context);
// A button of the preview (0 previous, 1 next, 2 close, 3 print). Page: s.PageNo and s.HistPos name the
// page to show and draw again (HistPos 0 the customer page, else the visit slot). ClosePreview and Print
// point the target back at the printer; Print asks the screen to start the print run on the same choice.
enum class KartePreviewStep { Nothing, Page, ClosePreview, Print };
KartePreviewStep KartePreview_Button(KarteSnapshot& s, int btnNo, const KarteChoice& choice);

} // namespace lm::reports
