#pragma once
// Tack-seal address labels of direct mail: two name and two address lines of a label, and the labels
// of the output list printed on sheets of twelve (two columns, six rows) from a chosen label of the
// first sheet on, at the places of the layout タックシール.

#include "mail/dm_postcard.h"

#include <QPointF>

namespace lm::mail
{

inline constexpr int kDmLabelsPerSheet = 12;
// The characters of a label's name and address lines.
inline constexpr int kDmLabelWidth = 21;

// Name and address lines of a label, 21 characters each, in full-width characters.
struct DmLabelLines {
    QStringList name, addr;
};
DmLabelLines DmLabel_Lines(const DmOutVehicle& v, const DmPrintSettings& s);

// The vehicles of the output places whose name or address does not fit the lines of a postcard
// (`labels` false) or of a label, each as its plate (the chassis number of a vehicle without plates)
// and the customer's name. Their lines print smaller to fit; the clerk is told before the print.
QStringList DmOut_LinesNotFitting(const QVector<DmOutSlot>& slots, bool labels, const DmPrintSettings& s);
// Names those vehicles to the clerk before a print: true when the print goes on (none to name, or OK).
bool DmNotFitting_Confirm(const QStringList& vehicles);

// The sheet of the loaded label layout: label 1's top-left corner, a label's size and the pitch of the
// columns and rows (mm, as stored).
struct DmLabelSheet {
    float x0 = 0, y0 = 0, w = 0, h = 0, px = 0, py = 0;
    // Top-left corner of label k (1 to 12), row by row, left then right.
    QPointF at(int k) const;
};
DmLabelSheet DmLabel_Sheet();

// The output places of sheet `sheet` (from 0) when the first sheet starts at label `start` (1 to 12):
// [first, first + count), and the number of sheets for `slotCount` places.
struct DmLabelRange {
    int first = 0, count = 0;
};
DmLabelRange DmLabel_Range(int sheet, int start, int slotCount);
int DmLabel_SheetCount(int start, int slotCount);

// Draws sheet `sheet` on the open document without ending the page; true when any label printed. In a
// preview the outlines of all twelve labels are drawn too.
bool DmLabel_DrawSheet(const QVector<DmOutSlot>& slots, int start, int sheet, const DmPrintSettings& s);
// Sheet `sheet` as one ended page (the preview's page); false when there is no such sheet.
bool DmLabel_PrintSheet(const QVector<DmOutSlot>& slots, int start, int sheet, const DmPrintSettings& s);
// The paper run: every sheet on which a label prints, then the document is ended; true when it
// reached the printer.
bool DmLabel_Print(const QVector<DmOutSlot>& slots, int start, const DmPrintSettings& s);

} // namespace lm::mail
