#pragma once
// Direct-mail postcards: the name and address lines of the address side, the vehicle lines that follow
// the customer message on the message side, and both sides printed at the items of their layouts, one,
// two or three postcards a sheet, each position with its own items ("(左)宛名1", "(右)宛名1", ...).

#include "mail/dm_lines.h"
#include "mail/dm_messages.h"
#include "mail/dm_out_slot.h"

#include <QStringList>
#include <array>

namespace lm::mail
{

// The [印字条件4] settings the printed mail reads.
struct DmPrintSettings {
    int honorificPrint = 1;                   // DM宛名敬称印字: 1 adds the honorific
    QString honorific = QStringLiteral("様"); // DM宛名敬称文字
    int paperType = 0;                        // DM用紙タイプ: 0 one postcard a sheet, 1 two, else three
    QStringList companies;                    // DM会社名0 to 3
};
// The settings as loaded from PRTINIT.ini.
DmPrintSettings DmPrintSettings_Loaded();

// The characters of the seven postal-code boxes: the code with a hyphen after the third digit removed.
QString DmZip_Boxes(const QString& zip);

// The item-name marker of the first position of a sheet ("(左)", or empty for one postcard a sheet),
// the marker after `marker`, and the number of postcards a sheet holds.
QString DmSide_FirstMarker(int paperType);
QString DmSide_NextMarker(const QString& marker, int paperType);
int DmCard_PerSheet(int paperType);
// Sheets needed for `slotCount` places of the output list.
int DmCard_SheetCount(int slotCount, int paperType);

// What a postcard run prints besides the vehicles: the screen's choices and texts.
struct DmCardRun {
    int kind = 0;       // DM kind 0 後日整備, 1 車検整備, 2 定期点検, 3 その他
    int condition = 0;  // search condition (0-based)
    QString kindText;   // the maintenance-kind text on screen
    QString partHead;   // the part-list heading on screen
    DmMsgLines message; // the message on screen split into print lines (DmMsg_Split)
    DmPrintSettings settings;
};

// The message lines of a vehicle's postcard: the message, then the vehicle's lines.
QStringList DmCard_MessageLines(const DmCardRun& run, const DmOutSlot& slot);

enum class DmCardSide { Front, Back };

// Draws the sheet holding output places `first` onwards on the open document, at the items of the
// loaded layout, without ending the page; true when anything was printed on it.
bool DmCard_DrawSheet(DmCardSide side, const DmCardRun& run, const QVector<DmOutSlot>& slots, int first);
// Sheet `sheet` (from 0) of the run as one page of the open document, which is then ended: the page of
// a preview. False when the run has no such sheet (nothing is drawn).
bool DmCard_PrintSheet(DmCardSide side, const DmCardRun& run, const QVector<DmOutSlot>& slots, int sheet);
// The paper run of a side: every sheet on which something prints, one page each, then the document is
// ended. True when the document reached the printer (the caller records the mail only then); false
// when nothing was printed or the print failed.
bool DmCardFront_Print(const DmCardRun& run, const QVector<DmOutSlot>& slots);
bool DmCardBack_Print(const DmCardRun& run, const QVector<DmOutSlot>& slots);

} // namespace lm::mail
