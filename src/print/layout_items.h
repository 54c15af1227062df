#pragma once
// The item names that the record-book, periodic-sheet and parts-slip prints address, per document and
// per record-book layout number (`KirokuboKind`), use class and regulation edition. Print code takes its
// names from here, and the layout check holds every shipped layout to them: an item a layout lacks
// prints nothing, so a name missing from a shipped layout is a fault of that layout.
#include "print/layout_unfilled.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace lm::print
{

// The documents whose layouts the table covers.
enum class LayoutDoc {
    VehicleData,   // vehicle-data section of a record book
    Marks,         // inspection marks, other checks, advice, signatures, certificate line
    Completion,    // completion-inspection section
    PartsList,     // replaced-parts column of a record book or periodic sheet
    PeriodicSheet, // statutory periodic-inspection sheet
    PartsSlip,     // 部品票
    PartsSlipA4,   // 部品票(白紙A4横)
    Certificate,   // 保適: the paper conformity certificate and its sticker
    ECertificate,  // 保適(電子): the page of the electronic certificate's copy and its sticker
    WeightTaxSlip, // 重量税(<region>): the weight-tax payment slip
    Insurance,     // 自賠責(標準), 自賠責(JA): the compulsory-insurance application
    Register,      // 台帳(…): a sheet of the conformity-certificate issue register
    OcrSheet,      // an OCR application sheet for registered vehicles
    Attorney,      // 委任状 and 申請依頼書
    Estimate,      // 見積書: a shop's own pre-printed estimate sheet
    DirectMail,    // the direct-mail postcards and tack-seal labels
};

// How a value stands at its item's X: starting there, ending there, or centred on it.
enum class ItemAlign { Left, Right, Centre };
// Their short names, for the sources whose tables of items give one on nearly every row.
namespace align
{
inline constexpr ItemAlign L = ItemAlign::Left;
inline constexpr ItemAlign R = ItemAlign::Right;
inline constexpr ItemAlign C = ItemAlign::Centre;
} // namespace align

// One name of the table: the documents' own names, or the first name of a built family.
struct LayoutItemName {
    QString name;
    LayoutDoc doc = LayoutDoc::VehicleData;
    int valueChars = 0; // widest value the print puts there, in half-width columns
    ItemAlign align = ItemAlign::Left;
    bool circle = false; // the print draws a circle there: the item is its centre, its size its radius (mm)
    double leadMm = 0;   // how far left of the item its print may start the value (a value it moves left)
};

// The limit of an axle's brake difference beside an axle of unknown weight ("8%以下", "0.78N/kg以下" with
// the shipped standards): the print starts a record's N form this far left of its item, and the layouts
// keep that room and the width of the N form free for it.
inline constexpr float kBrakeLimitNShiftMm = 5.0f;
// The item "8%以下(<axle>)" of an axle's stem (前々軸 … 後々軸), with its widest value and the room its print
// moves the N form into.
LayoutItemName brakeLimitItem(const QString& axleStem);

// The names a record book of layout `kind` (0 to 21), use class `use` (0 乗用 … 4 トレーラー) and
// regulation edition `version` (2 to 4) prints, vehicle data, marks, completion and parts column, in
// table order. The names of the item list are not included (they come from the list file).
QVector<LayoutItemName> recordBookItemNames(int kind, int use, int version);
// The names a record book of regulation edition 1 (and 0) prints on layout `kind` (0 to 12) for use class
// `use` (0 to 3): its own vehicle-data sections, mark block, completion section and parts field.
QVector<LayoutItemName> olderBookItemNames(int kind, int use);
// The names a periodic book of its own prints: the sheet's items, the identity items, the marks and the
// parts column.
QVector<LayoutItemName> periodicSheetItemNames(int use, int version);
// The names a periodic file of edition `kind` holds: the statutory inspection's (記録簿(<use>)W点検(Y), W
// its variant word) when `statutory`, else the other inspections' (記録簿(<use>)Wその他の点検(Y)). When
// the record book serves periodic inspections (点検簿の種類 99), the edition's vehicle data, marks and
// parts column print on it (of the vehicle data a statutory inspection prints only the identity, but on
// layouts 1, 5 and 12); the plain, (関東) and (大阪) statutory files (kind 0, 7 and 15) are also the
// periodic sheets of their own and hold the sheet's names too (the other inspections have no sheet).
QVector<LayoutItemName> periodicFileItemNames(int kind, int use, int version, bool statutory);
// The names of the parts slips.
QVector<LayoutItemName> partsSlipItemNames(bool blankA4);
// The fifteen field names of the blank-A4 parts slip, in their order.
QStringList partsSlipA4Fields();
// The alignment of `name` on a record book of layout `kind`, where the print aligns it otherwise than
// the table's own alignment `tableAlign` says (for example the second half of a split chassis number
// ends at its item only on the layouts whose pre-printed box ends there).
ItemAlign layoutAlign(int kind, const QString& name, ItemAlign tableAlign);

// The item that `name` prints beside: on the same line, right of it. A part's quantity stands beside its
// part ("部品数量(3)" beside "部品名(3)"), so that every shipped layout (and the check that holds them)
// reads one pair a line. Empty for an item that stands by itself.
QString layoutPairLead(const QString& name);

// The item where a follow-up service mark of an item-list line prints (passenger and goods books,
// lines numbered 0 to 23).
QString serviceMarkItem(const QString& listItem);
// Whether the books of use class `use` print follow-up service marks.
bool printsServiceMarks(int use);
// The headings of layout 14 that take the "○" of the side with the smaller tread or lining, for axle
// 0 (前前) to 3 (後後) and the left or right side.
enum class WheelHeading { Tread, Lining };
QString wheelHeadingItem(WheelHeading heading, int axle, bool rightSide);

// The names the paper certificate and the sticker print (layout 保適), in the order of the layout.
QVector<LayoutItemName> certificateItemNames();
// The suffix of the certificate's insurance row 1 to 3: "(上)", "(中)", "(下)".
QString certificateRowSuffix(int row);
// The fields N whose strike line runs from "斜線1(N)" to "斜線2(N)".
QStringList certificateStrikeNames();
// The names the electronic certificate's copy page prints (layout 保適(電子)), with `ruleLines` rule lines
// (適合証-線00 ...) in each of its two parts.
QVector<LayoutItemName> eCertificateItemNames(int ruleLines);
// The labels the copy page prints: item (after "項目名-"), text and alignment.
struct ECertificateLabel {
    QString item;
    QString text;
    ItemAlign align;
};
const QVector<ECertificateLabel>& eCertificateLabels();

// The weight-tax slip layouts, one per regional slip and the light vehicles' slip.
QStringList weightTaxLayoutNames();
// The names a weight-tax slip layout prints: the submission date where its paper has it, the user, the
// vehicle's number, the boxes of years, use, class and inspection kind, the weights, the tax and the four
// company lines.
QVector<LayoutItemName> weightTaxItemNames(const QString& layoutName);
// The three submission-date lines (name padded to 15, font size, X and Y) of a slip layout whose paper
// has the field, at the places the slip's print adds them; empty for the others.
QStringList weightTaxSubmissionLines(const QString& layoutName);
// The names the compulsory-insurance application prints on the standard form or the JA form.
QVector<LayoutItemName> insuranceItemNames(bool ja);
// The names the pre-printed estimate sheet (見積書) prints: customer, dates, vehicle, company lines, person.
QVector<LayoutItemName> estimateItemNames();
// The shipped issue-register layouts: 台帳(標準) (the standard short-row form), 台帳(様式1) to 台帳(様式7)
// and 台帳(北海道).
QStringList registerLayoutNames();
// The names a register layout holds: its parameter items (支庁情報1 to 3), the row items of its format,
// the sheet's subtotal, office-name and unclassified items and, for 台帳(様式1), its frame texts and
// headings.
QVector<LayoutItemName> registerItemNames(const QString& layoutName);
// The texts 台帳(様式1) draws with its frame: item and text of each row (at the first row's items) and of
// the sheet's headings.
struct RegisterFrameText {
    QString item;
    QString text;
};
const QVector<RegisterFrameText>& registerFrameRowTexts();
const QVector<RegisterFrameText>& registerFrameHeadings();
// The OCR application sheets and the power of attorney: sheet no. 1 (OCR(1号)), sheet no. 3 (OCR(3号2005)),
// the special sheet no. 3 (OCR(専用3号)), and the power of attorney or application request; the
// light-vehicle sheets no. 1, no. 2, no. 3 and special no. 2, each on its 2009 and its 2019 paper
// (OCR(軽1号2009), OCR(軽1号2019), ..., OCR(軽専用2号2019)), which hold the same items.
enum class OcrDocument { Sheet1, Sheet3, Sheet3S, Attorney, Light1, Light2, Light3, Light2S };
// The names the document's print addresses (the items its screen appends included), in the order of the
// layout.
QVector<LayoutItemName> ocrItemNames(OcrDocument document);
// The items of the document's layout no print fills with a value, with the reason (the light-vehicle
// sheets' blank that keeps the text part's font).
QVector<LayoutUnfilledItem> OcrLayout_UnfilledItems(OcrDocument document);

// The number of replaced-parts lines of the record books and periodic sheets.
inline constexpr int kPartsLines = 16;
// The number of parts lines of the slips.
inline constexpr int kSlipLines = 20;

} // namespace lm::print
