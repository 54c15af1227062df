#pragma once
// ダイレクトメール as plain values and flows: the screen's whole state (the search, its rows and part
// schedule, the message texts, the output list and the print choices) and one function per command over
// it: the part list and messages read at the first activation, the search, the print questions, the result
// list, the e-mail, the postcards and tack seals on paper or preview, the preview's sheets and the message
// files written at exit. Every message goes through the prompter; the screen shows the state and applies
// the outcome.

#include "base/screen_outcome.h"
#include "mail/dm_gather.h"
#include "mail/dm_messages.h"
#include "mail/dm_out_slot.h"
#include "mail/dm_postcard.h"
#include "mail/dm_query.h"
#include "mail/dm_results.h"

#include <QDate>
#include <QString>
#include <QVector>
#include <functional>

namespace lm::printer
{
class PrintDevice;
}

namespace lm::mail
{

class MailTransport;

// What the controls hold when a command runs (the screen copies them in before each command).
struct DmControls {
    int kind = -1;         // LvChoice1(0): the DM kind
    int condition = -1;    // LvChoice1(1): the search condition
    int personChoice = -1; // LvChoice1(2): 0 入庫受付者, 1 整備点検者
    QDate startMonth, endMonth;
};

struct DmScreen {
    bool DmMailReady = false;
    QVector<DmRow> DmRows;
    QVector<DmPart> DmParts, DmPartsOut;
    DmSearchPlan DmPlan; // the last search: its table, condition and period
    DmMessages DmMsg;
    DmMsgLines DmMsgLines_; // the shown message split into print lines
    QVector<int> DmOutRows;
    QString DmSideMarker; // "(左)" while postcards print two or three a sheet
    bool DmLabelMode = false;
    int DmLabelStart = 1;  // the label of the first sheet where the labels start
    int DmPreviewSide = 0; // the side of the last postcard preview: 1 address, 2 message
    // The places the preview shows, sheet by sheet, and the sheet shown.
    QVector<DmOutSlot> previewSlots;
    int previewSheet = 0;
    DmControls shown;
    // The kind's message was made the shown one again: the screen shows it in its boxes.
    bool messageToShow = false;
    // A search read new rows: the screen shows them, and the label of their count.
    bool resultsToShow = false;
    QString resultLabel;
};

// The source of every output: the last search and the choices shown.
DmOutSource DmScreen_Source(const DmScreen& s);

// The DM screen's control a command puts the focus in: the first month of the period.
enum class DmControl { imDate1 };
inline constexpr ControlArrayNames<1> kDmControlNames{{{"imDate1"}}};
inline ControlArrayName ControlArray_Name(DmControl a)
{
    return kDmControlNames[size_t(a)];
}
using DmOutcome = ScreenOutcome<DmControl>;
// Nothing was searched: the first month takes the focus.
DmOutcome DmOutcome_ToStart();

// The part names and the message texts of the first activation, shown again (`reload`: the part list, and
// the kind's message made the shown one), the first month then taking the focus. A failed part list is
// reported and leaves the messages unread, so that nothing is saved over their files at exit, and nothing
// is shown; an empty part table reads no message either, and the focus stays.
DmOutcome DmFlow_LoadParts(DmScreen& s, const QString& dataDir);

// The kind's own message made the shown one (as the clerk typed it: an address or a name keeps its case)
// and split into its print lines; false for no kind.
bool DmMsg_ShowKind(DmScreen& s);

// The search input of the controls shown and the parts selected.
DmSearchInput DmScreen_SearchInput(const DmScreen& s);
// The part schedule of result row `row` (later maintenance) into the shown parts; cleared otherwise.
void DmScreen_FillParts(DmScreen& s, int row);

// The search of `plan` (DmSearch_Plan of the controls, a search of vehicles) into the rows, shown again
// (reload, with the count of vehicles found as the label: resultsToShow); a failed query is reported and
// keeps the last rows.
DmOutcome DmScreen_Search(DmScreen& s, const DmSearchPlan& plan);
// The search of the controls shown: nothing when they make no search (a month empty, a list without a
// selection); else `searching` shows the screen's note before the search runs (DmScreen_Search).
DmOutcome DmSearchFlow_Run(DmScreen& s, const std::function<void()>& searching);

// The question before an output (0 the list, 1 the address side, 3 the message side, 5 the e-mail, 7 the
// tack seals): true when it goes on; on a preview target it goes on after Cancel too, on paper Cancel is
// followed by the note that nothing was printed.
bool DmPrint_Confirm(const DmScreen& s, int index);

// The result list on continuous paper (button 0): the question, the printer, the list.
DmOutcome DmListFlow_Print(DmScreen& s);

// The e-mail (button 5): the question, then the mails of the output list; `sending` shows the screen's
// sending note while they go out.
DmOutcome DmMailFlow_Run(DmScreen& s, MailTransport& transport, const std::function<void(bool on)>& sending);
// The same over the program's mail link.
DmOutcome DmMailFlow_Run(DmScreen& s, const std::function<void(bool on)>& sending);

// The screen's preview opened at a size (twips) and zoom, and the device the pages are drawn on.
struct DmPreviewSize {
    int width = 0, height = 0, zoom = 100;
    bool operator==(const DmPreviewSize&) const = default;
};
using DmPreviewPort = std::function<printer::PrintDevice&(const DmPreviewSize&)>;

// The preview's size and offsets by the words of a postcard layout's name.
struct DmCardPreview {
    DmPreviewSize size;
    float horizontal = 0, vertical = 0;
};
DmCardPreview DmCard_Preview(const QString& layout);

// The postcard commands: 1 and 2 the address side printed or previewed, 3 and 4 the message side. The
// message side of later maintenance printed on paper records the mail of the planned parts; the vehicles
// that could not be recorded are named.
DmOutcome DmCardFlow_Command(DmScreen& s, int index, const DmPreviewPort& preview);

// The label start panel's print (0) or preview (1) of the tack seals from the chosen label.
DmOutcome DmLabelFlow_Run(DmScreen& s, int index, const DmPreviewPort& preview);

// Sheet `sheet` of the last preview drawn on the preview; the sheets it has.
void DmPreview_ShowSheet(DmScreen& s, int sheet);
int DmPreview_SheetCount(const DmScreen& s);

// The layout loaded for a print; a layout that cannot be read is named to the clerk.
bool DmLayout_Load(const QString& name);

// The messages edited written to their files at exit, with the clerk's consent: false (the screen stays,
// the message on screen to be corrected rather than lost) when a file could not be written.
bool DmMsgFlow_SaveOnExit(const DmScreen& s, const QString& dataDir);

} // namespace lm::mail
