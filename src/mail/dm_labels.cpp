/*
 * Lays the output slots onto sheets of twelve tack-seal labels and draws them. DmLabel_Range
 * decides which slots belong to a sheet; the sheet count, the drawing and the paper run all go
 * through it, so they agree on the split. Label corners come from the loaded layout through
 * DmLabel_Sheet, and a label's texts are items of that layout shifted by the corner. An unfilled
 * slot still uses up its label, which keeps the later slots in place. The fit check cuts lines
 * with the same function as the drawing, so the clerk is asked about exactly what would print.
 */
#include "mail/dm_labels.h"

#include "base/messages.h"
#include "platform/env/prompter.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "print/print_text.h"

namespace lm::mail
{

namespace
{

// A text at a label item: the item's own size and place (as stored) plus the label's corner, through
// the document's print offsets, kept within the room its layout gives it. Nothing when the layout lacks
// the item.
void labelText(const QString& item, const QPointF& corner, const QString& text, int align)
{
    const int i = print::findPrintItem(item);
    if (i == 0 || text.isEmpty())
        return;
    int size = 0;
    float x = 0, y = 0;
    print::Layout_ItemValues(item, size, x, y);
    print::Print_TextFitted(size, x + float(corner.x()), y + float(corner.y()), text,
                            print::loadedLayout().LayoutRoom.value(i), false, align, item);
}

void drawLabel(const DmOutSlot& slot, const QPointF& corner, const DmPrintSettings& s)
{
    const DmOutVehicle& v = slot.vehicle;
    const DmLabelLines lines = DmLabel_Lines(v, s);
    // The mark makes this text non-empty, so it prints even for a blank zip; the other texts are
    // left out by labelText when they are empty.
    labelText(QStringLiteral("郵便番号"), corner, QStringLiteral("〒") + v.zip, print::AlignLeft);
    // Layout items are numbered from 1, lines from 0. DmLines_Cut returns as many lines as it is
    // asked for, two here, so both indexes exist however short the text is.
    for (int k = 0; k < 2; ++k) {
        labelText(QStringLiteral("住所") + QString::number(k + 1), corner, lines.addr[k], print::AlignLeft);
        labelText(QStringLiteral("宛名") + QString::number(k + 1), corner, lines.name[k], print::AlignLeft);
    }
    labelText(QStringLiteral("登録番号"), corner, DmOut_NoPlates(v) ? v.chassisNo : v.regNoText,
              print::AlignRight);
}

// The outlines of the twelve labels of a previewed sheet, 7 mm right of the labels' places.
void drawOutlines(const DmLabelSheet& sheet)
{
    print::Print_SetColor(print::kBlack);
    for (int k = 1; k <= kDmLabelsPerSheet; ++k) {
        const QPointF p = sheet.at(k);
        print::Print_Box(float(p.x()) + 7, float(p.y()), float(p.x()) + 7 + sheet.w, float(p.y()) + sheet.h,
                         false);
    }
    print::Print_SetColor();
}

bool labelSheetPrints(const QVector<DmOutSlot>& slots, const DmLabelRange& r)
{
    for (int i = r.first; i < r.first + r.count && i < slots.size(); ++i)
        if (slots[i].filled)
            return true;
    return false;
}

} // namespace

DmLabelLines DmLabel_Lines(const DmOutVehicle& v, const DmPrintSettings& s)
{
    // A name is cut at 21 characters wherever that falls: 25 become 21 and 4. An address may break
    // earlier, after its first blank, when the rest fits the second line: 30 characters with the
    // blank in tenth place become 10 and 20.
    return {DmLines_Cut(DmName_WithHonorific(v.custName, s.honorificPrint == 1, s.honorific), 2,
                        kDmLabelWidth, false),
            DmLines_Cut(v.custAddr, 2, kDmLabelWidth, true)};
}

QStringList DmOut_LinesNotFitting(const QVector<DmOutSlot>& slots, bool labels, const DmPrintSettings& s)
{
    QStringList out;
    for (const DmOutSlot& slot : slots) {
        if (!slot.filled)
            continue;
        const DmOutVehicle& v = slot.vehicle;
        bool fits = false;
        if (labels) {
            // Only the last line can be too long, since it keeps the whole rest: 50 full-width
            // characters give 21 and 29, and 29 does not fit.
            const DmLabelLines l = DmLabel_Lines(v, s);
            fits = DmLines_Fit(l.name, kDmLabelWidth) && DmLines_Fit(l.addr, kDmLabelWidth);
        } else {
            fits = DmCard_LinesFit(DmCard_Lines(v.custName, v.custAddr, s.honorificPrint == 1, s.honorific));
        }
        if (!fits)
            out << (DmOut_NoPlates(v) ? v.chassisNo : v.regNoText) + QStringLiteral("　") +
                       v.custName.trimmed();
    }
    return out;
}

bool DmNotFitting_Confirm(const QStringList& vehicles)
{
    if (vehicles.isEmpty())
        return true;
    const QString text = QStringLiteral("次の車両の宛名または住所は行に収まりません｡") +
                         QStringLiteral("\r\n") + vehicles.join(QStringLiteral("\r\n")) +
                         QStringLiteral("\r\n") + QStringLiteral("小さな文字で印字します｡よろしいですか？");
    return Msg_Exclamation(text, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"), 1) == AnsOk;
}

QPointF DmLabelSheet::at(int k) const
{
    // Odd labels stand left, even ones right, and the integer division gives both the same row:
    // labels 5 and 6 are both two row pitches below y0.
    const double x = (k % 2 == 1) ? x0 : x0 + px;
    return QPointF(x, y0 + double((k - 1) / 2) * py);
}

DmLabelSheet DmLabel_Sheet()
{
    DmLabelSheet sheet;
    int size = 0;
    // The x and y of these three items carry the corner, the label size and the pitch. The text
    // size that comes with them is not used.
    print::Layout_ItemValues(QStringLiteral("開始座標"), size, sheet.x0, sheet.y0);
    print::Layout_ItemValues(QStringLiteral("ラベルサイズ"), size, sheet.w, sheet.h);
    print::Layout_ItemValues(QStringLiteral("ラベルピッチ"), size, sheet.px, sheet.py);
    return sheet;
}

DmLabelRange DmLabel_Range(int sheet, int start, int slotCount)
{
    start = qBound(1, start, kDmLabelsPerSheet);
    // With start 5 the first sheet has 13 - 5 = 8 labels left. Sheet 1 then begins at slot 8 and
    // sheet 2 at slot 20.
    const int firstSheet = kDmLabelsPerSheet + 1 - start;
    DmLabelRange r;
    r.first = sheet == 0 ? 0 : firstSheet + (sheet - 1) * kDmLabelsPerSheet;
    // A sheet past the last slot gets a negative remainder, which the bound turns into 0. For 10
    // slots from label 5 the counts are 8, 2 and 0.
    r.count =
        qBound(0, qMin(sheet == 0 ? firstSheet : kDmLabelsPerSheet, slotCount - r.first), kDmLabelsPerSheet);
    return r;
}

int DmLabel_SheetCount(int start, int slotCount)
{
    int sheets = 0;
    // The loop relies on the count of 0 past the last slot; no slots at all give no sheets.
    while (DmLabel_Range(sheets, start, slotCount).count > 0)
        ++sheets;
    return sheets;
}

bool DmLabel_DrawSheet(const QVector<DmOutSlot>& slots, int start, int sheet, const DmPrintSettings& s)
{
    const DmLabelSheet geometry = DmLabel_Sheet();
    const DmLabelRange r = DmLabel_Range(sheet, start, int(slots.size()));
    // The first sheet always starts at the chosen label; an empty place keeps its label.
    int label = sheet == 0 ? qBound(1, start, kDmLabelsPerSheet) : 1;
    bool printed = false;
    // Slot and label advance together. With start 11, slots 0 and 1 go on labels 11 and 12 of the
    // first sheet, and slot 2 on label 1 of the next.
    for (int pos = r.first; pos < r.first + r.count; ++pos, ++label)
        if (slots[pos].filled) {
            drawLabel(slots[pos], geometry.at(label), s);
            printed = true;
        }
    if (print::printState().PrtPreview)
        drawOutlines(geometry);
    return printed;
}

bool DmLabel_PrintSheet(const QVector<DmOutSlot>& slots, int start, int sheet, const DmPrintSettings& s)
{
    // True tells that the sheet number exists, not that a label was drawn: a sheet of unfilled
    // slots is still ended as a page.
    if (sheet < 0 || sheet >= DmLabel_SheetCount(start, int(slots.size())))
        return false;
    DmLabel_DrawSheet(slots, start, sheet, s);
    print::Print_EndDoc();
    return true;
}

bool DmLabel_Print(const QVector<DmOutSlot>& slots, int start, const DmPrintSettings& s)
{
    int printed = 0;
    const int sheets = DmLabel_SheetCount(start, int(slots.size()));
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // A sheet on which no label prints is not output.
        if (!labelSheetPrints(slots, DmLabel_Range(sheet, start, int(slots.size()))))
            continue;
        // The page is turned before the second and later printed sheets, so a skipped sheet leaves
        // no blank page between them.
        if (printed++ > 0)
            print::Print_NewPage();
        DmLabel_DrawSheet(slots, start, sheet, s);
    }
    // With nothing drawn the document is aborted instead of ended, so no empty sheet comes out.
    if (printed == 0) {
        print::Print_AbortDoc();
        return false;
    }
    return print::Print_EndDoc();
}

} // namespace lm::mail
