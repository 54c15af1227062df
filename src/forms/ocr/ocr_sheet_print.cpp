/*
 * Draws a sheet's state through its two row tables. For each row the condition is tested first,
 * then the value is looked up and handed to the print routine that the row's way selects. A font
 * is set before each table, so the sequence font, table, font, table has to stay as it is. Nothing
 * is stored here: input comes from the sheet state and its traits, and output goes to the printer
 * that the print state points at when the call is made.
 */
#include "forms/ocr/ocr_sheet_print.h"

#include "base/era_dates.h"
#include "forms/ocr/ocr_sheet_state.h"
#include "print/ocr_boxes.h"
#include "print/ocr_names.h"
#include "print/print_target.h"
#include "print/print_text.h"

namespace lm::forms
{

namespace
{

// The row's first is an index into the control group named by from, except that Combo reads index
// 0 and CarId reads a member of the state. An index the sheet does not have throws
// std::out_of_range instead of giving an empty value.
QString valueOf(const OcrSheetState& st, const OcrPrintRow& r)
{
    switch (r.from) {
    case OcrFrom::Literal:
        return r.literal;
    case OcrFrom::Text1:
        return st.imText1(r.first);
    case OcrFrom::Box:
        return st.imText2(r.first);
    case OcrFrom::Panel:
        return st.SSPanel2(r.first);
    case OcrFrom::Fixed:
        return st.text(ocrctl::Fixed, r.first);
    case OcrFrom::Combo:
        return st.text(ocrctl::Combo, 0);
    case OcrFrom::CarId:
        return st.OcrCarId;
    }
    return {};
}

bool corporate(const OcrSheetState& st)
{
    // The tick alone is not enough: with SSCheck1(0) ticked and imText1(1) empty this is false, so
    // the NotCorpRep row is the one that can print.
    return !st.imText1(1).isEmpty() && st.ticked(ocrctl::Check1, 0);
}

void setFont(const QString& font)
{
    printer::PrintDevice* t = print::printState().PrtTarget;
    if (!t)
        return;
    t->setFontName(font);
    t->setFontSize(30);
    t->setFontSize(10);
}

void eraDate(const QString& stem, const QDate& date)
{
    // A null date leaves all three items blank, so no partial date can appear.
    if (!date.isValid())
        return;
    print::Print_ItemText(stem + QStringLiteral("(年)"), Wareki_Format(date, QStringLiteral("ee")),
                          print::AlignRight, 0, 0, false);
    print::Print_ItemText(stem + QStringLiteral("(月)"), date.toString(QStringLiteral("MM")),
                          print::AlignRight, 0, 0, false);
    print::Print_ItemText(stem + QStringLiteral("(日)"), date.toString(QStringLiteral("dd")),
                          print::AlignRight, 0, 0, false);
}

void printRow(const OcrSheetState& st, const OcrPrintRow& r)
{
    switch (r.way) {
    case OcrWay::Text:
        print::Print_ItemClip(r.item, valueOf(st, r), r.size, print::AlignLeft, 0, 0, false);
        break;
    case OcrWay::Right:
        print::Print_ItemText(r.item, valueOf(st, r), print::AlignRight, 0, 0, false);
        break;
    case OcrWay::Boxes:
        // Panels and boxes are the only two sources a Boxes row can read; a from other than Panel
        // is taken as imText2.
        print::Ocr_PrintBoxes(r.item,
                              print::Ocr_BoxesToText(st, r.from == OcrFrom::Panel ? 1 : 0, r.first, r.count),
                              r.size, r.count);
        break;
    case OcrWay::Marks:
        print::Ocr_PrintMarks(r.item, st, r.first, r.size, r.count);
        break;
    case OcrWay::Name:
        print::Ocr_OwnerName_Split(st, r.item, r.first, r.size);
        break;
    case OcrWay::CorpName:
        // Here count is no quantity but the index of the imText1 field holding the representative.
        print::Ocr_OwnerName_Split(st, r.item, r.first, r.size, r.count);
        break;
    case OcrWay::Applicant:
        print::Ocr_PrintApplicant(st, r.first, r.size);
        break;
    case OcrWay::KindTick:
        // The suffix counts from 0 and the search ends at the first tick: with kinds 3 and 7
        // ticked, only the item ending in 3 gets the mark.
        for (int i = 0; i < r.count; ++i)
            if (st.has(ocrctl::Kind, i) && st.ticked(ocrctl::Kind, i)) {
                print::Print_ItemClip(r.item + QString::number(i), QStringLiteral("ﾚ"), 0, print::AlignLeft,
                                      0, 0, false);
                break;
            }
        break;
    case OcrWay::EraDate:
        eraDate(r.item, st.at(ocrctl::Date, r.first).Date);
        break;
    case OcrWay::Company:
        // Item suffixes start at 1 while the list starts at 0, so the item ending in 1 shows entry
        // 0.
        for (int k = 1; k <= r.count; ++k)
            print::Ocr_PrintFitted(r.item + QString::number(k), st.cfg.company.value(k - 1), r.size);
        break;
    }
}

} // namespace

// A row may name only check boxes its own sheet has, because ticked() and value() throw for a
// missing one; the Kind case asks has() first. Whether a control is visible plays no part, so
// hiding it does not by itself keep its row from printing.
bool OcrRow_Prints(const OcrSheetState& st, const OcrPrintRow& r)
{
    const bool chuko = st.cfg.chukoShinkiPrint == 1;
    switch (r.when) {
    case OcrWhen::Always:
        return true;
    case OcrWhen::ChukoPrint:
        return chuko;
    case OcrWhen::Check1:
        return st.ticked(ocrctl::Check1, r.arg);
    case OcrWhen::ChukoPrintCheck1:
        return chuko && st.ticked(ocrctl::Check1, r.arg);
    case OcrWhen::Check2:
        return st.value(ocrctl::Check2, r.arg) == 1;
    case OcrWhen::Plated:
        return !st.CurChukoShinki;
    case OcrWhen::Office:
        return !st.cfg.ocr.OfficeName.isEmpty();
    case OcrWhen::Remark:
        return st.cfg.remark == 1;
    case OcrWhen::ComboPrints:
        return st.text(ocrctl::Combo, 0) != QStringLiteral("印字しない");
    case OcrWhen::CorpRep:
        return st.ticked(ocrctl::Check1, 2) && corporate(st);
    case OcrWhen::NotCorpRep:
        return st.ticked(ocrctl::Check1, 2) && !corporate(st);
    case OcrWhen::RegNoPlated:
        return st.EditRegNo.left(4) != QStringLiteral("中古新規");
    case OcrWhen::Kind:
        return st.has(ocrctl::Kind, r.arg) && st.ticked(ocrctl::Kind, r.arg);
    case OcrWhen::PlatedOrChuko:
        // With the box ticked and CurChukoShinki true, the row prints only if chukoShinkiPrint is
        // 1; with CurChukoShinki false the tick is enough.
        return st.ticked(ocrctl::Check1, r.arg) && (!st.CurChukoShinki || chuko);
    }
    return false;
}

void OcrSheet_Draw(const OcrSheetState& st)
{
    setFont(st.cfg.ocr.Font);
    for (const OcrPrintRow& r : st.traits().tableA)
        if (OcrRow_Prints(st, r))
            printRow(st, r);
    setFont(st.cfg.printFont);
    for (const OcrPrintRow& r : st.traits().tableB)
        if (OcrRow_Prints(st, r))
            printRow(st, r);
}

bool OcrSheet_Print(const OcrSheetState& st)
{
    OcrSheet_Draw(st);
    return print::Print_EndDoc();
}

} // namespace lm::forms
