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

// The chart's fields a rule sends the focus to.
enum class KarteControl { imText1 };
inline constexpr ControlArrayNames<1> kKarteControlNames{{{"imText1"}}};
inline ControlArrayName ControlArray_Name(KarteControl a)
{
    return kKarteControlNames[size_t(a)];
}

// A dealer or address code field (imText1 15 the requester's, 18 the user's) with the name field before
// it and the address field after it, as the screen shows them: what the code field's rules change.
struct KarteCodeField {
    int index = 15;
    QString name, code, address;
    QString tag;       // the code as it was last left
    int maxLength = 0; // the code field's limit
};
// Entering the code field: its text trimmed and without its dashes, its limit for typing.
void KarteCode_Entered(KarteCodeField& f);
// Leaving it: the digits take their dashes; a code changed since it was last left is looked up: a dealer's
// name and address or a code's address fill the fields beside it; a refused code is told (title
// "住所ｺｰﾄﾞ不正") and the focus goes back to it; a failed read ends the screen.
ScreenOutcome<KarteControl> KarteCode_Left(KarteCodeField& f, int cityCodeDigits);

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

// What the preview's buttons do on the screen.
struct KartePreviewPorts {
    std::function<void()> showPage;      // the page s.PageNo on the screen, the preview opened again over it
    std::function<bool(int visit)> draw; // the sheet of `visit` (-1 the customer page) drawn on the preview
    std::function<void()> closePreview;
    std::function<void()> restoreScreen; // the page alternation stops, the tabs shown before come back
    std::function<void()> print;         // the print run of 印字
};
// A button of the preview window (KartePreview_Button) as the screen runs it: another page shown and drawn
// (a page that does not draw closes the preview), or the preview closed and the screen as it was, then on
// 印字 the print run on the same choice.
void KartePreviewFlow_Button(KarteSnapshot& s, int btnNo, const KartePreviewPorts& ports);

} // namespace lm::reports
