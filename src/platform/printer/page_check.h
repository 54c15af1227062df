#pragma once
// A check of a drawn document that nothing on its paper covers anything else: a text's box (its advance
// from the first to the last inked character, one line of its font high, from the metrics the device
// measures with: its em, in the middle of its line) overlapping another text's, a rule, a box edge or a
// filled bar drawn through it, a circle's outline cutting it, or a text or circle running off the paper. A
// touch within 0.15 mm is not counted: a row of text set on the pitch of its font just meets the next. One
// text drawn twice at one place in one style is one text on paper, and a "○" drawn round a character of a
// word marks that choice. Blanks inside a text carry no ink: the words of a text are boxed apart.

#include "platform/printer/print_device.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

namespace lm::printer
{

struct PaperFault {
    enum Kind { TextOverText, TextOverRule, OffPaper };
    Kind kind = TextOverText;
    int page = 0;    // 0-based
    QString text;    // the text at fault ("<mark>" for a drawn mark glyph, "<circle>" for a circle)
    QRectF box;      // its box, mm
    QString other;   // the text or rule it covers; empty for OffPaper
    QRectF otherBox; // the box of what it covers (a rule: the segment's bounds)
    QString describe() const;
};

// How far two drawn things may meet before they count as covering each other, mm.
inline constexpr double kPaperTouchMm = 0.15;

// The boxes of a recorded text (mm), one for each run of characters between blanks: from the left of
// its first character to the end of its last, one em high in the middle of its line; none for a text of
// blanks only. A mark glyph's box is its outline's.
QVector<QRectF> Op_InkBoxes(const PrintOp& op);

// Every fault of one page on paper of the given size (mm, as drawn).
QVector<PaperFault> Page_Faults(const PrintPage& page, QSizeF paperMm, int pageIndex = 0);
// Every fault of every page.
QVector<PaperFault> Document_Faults(const QVector<PrintPage>& pages, QSizeF paperMm);

} // namespace lm::printer
