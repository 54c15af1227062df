#pragma once
// The call modes of the record-book print screen: which opener loaded it, the group a mode belongs to,
// the texts the screen shows for it, the paper and book choices that follow from the job's inspection
// kind, and where closing the screen returns to.

#include "base/screen_opening.h"
#include "base/screen_outcome.h"

#include <QString>
#include <optional>

#include <cstdint>

namespace lm::recordbook
{

// The four groups the screen's rules test: acceptance 0, 5-7; completion 1, 8; parts 2, 4; all-in-one 3,
// 9-12. Any other number belongs to none.
enum class CallGroup { Acceptance, Completion, Parts, AllInOne, None };
CallGroup CallMode_Group(int formMode);

// "記録簿（入検）印字" and its kin; empty for an unknown mode.
QString CallMode_Caption(int formMode);
// The title of the confirmation dialogs ("入検印字確認" ...); empty for an unknown mode.
QString CallMode_Title(int formMode);
// The mode button's caption in the all-in-one mode for the mode kept in its tag; empty when unchanged.
QString CallMode_ButtonCaption(int tagMode);
// The name of a record-book layout: 0 "全国標準", 1-18 "様式n", any other "様式不明".
QString Layout_Caption(int layout);
// The window caption: the mode caption, " ： " and the layout's name.
QString Kirokubo_WindowCaption(int formMode, int layout);
// The expiry date's frame caption for the expiry setting: the certificate it is taken from (1 before the
// renewal, 2 after it), or neither.
QString Expiry_Caption(int expiryMode);
// The question before the job's requests are edited once the vehicle data is printed on the book, and
// the title of the requests' questions.
QString Requests_PrintedQuestion();
QString Requests_Title();

// What the 依頼事項 button asks before the job's requests are opened for editing: once the vehicle data
// is printed on the book (進捗状況1 bit 0x10000; not for a job of a handheld of kind 5 or 6) or, on the
// older screen, in the mode that prints no vehicle data. True when the requests are to be opened (no
// question, or 「はい」).
struct RequestsEntry {
    uint32_t steps1 = 0;
    bool vehicleDataOff = false; // the older screen's mode without the vehicle data
    int handheldType = 0;        // HhcType
};
bool RequestsFlow_MayOpen(const RequestsEntry& e);

// The sheet settings that decide whether a job prints on the record book.
struct SheetKinds {
    int sheetKind = 99;      // 点検簿の種類
    int otherSheetKind = 99; // 車検でも法定点検でもない点検簿の種類
};
// Whether the job (inspection kind 検査) prints on the record book rather than a periodic sheet.
bool Book_IsRecordBook(int inspectKind, const SheetKinds& kinds);
// The paper index of the record book's document: 1 (分解整備記録簿) for a periodic inspection on the sheet
// kinds 7 and 15 or the layouts 0, 3 and 7; 0 otherwise.
int Book_PaperIndex(int inspectKind, const SheetKinds& kinds, int layout);
// Whether the print command offers the parts slip after the book.
bool PartsSlip_Offered(int formMode, int inspectKind, const SheetKinds& kinds);

// What closing the screen does with the screen that opened it: the opener ends as `openerEnd` says (it
// stays and is shown again, or it closes with this one), or a screen opens once this one has gone.
struct UnloadRoute {
    std::optional<ScreenId> opener; // the maintenance sheet, the measurement keys, the intake or none
    ScreenEnd openerEnd = ScreenEnd::Stay;
    std::optional<ScreenOpening> open{}; // opened once this screen has gone, the menus staying off
    bool menusBack = true;               // the main window's menus come back
    bool focusTab = false;               // the maintenance sheet's current tab gets the focus
};
// formMode: the mode at closing; tag: the mode kept at load; returnToOpener: no print run completed;
// openMeasureKeys: the eco-diagnosis import asked for the measurement-key screen, which a completion
// screen then opens on its `vehicle` (in mode 1, the menus staying off for it).
UnloadRoute Unload_Route(int formMode, const QString& tag, bool returnToOpener, bool openMeasureKeys = false,
                         const VehicleRef& vehicle = {});

} // namespace lm::recordbook
