#pragma once
// The sheet of register layout 1 drawn on blank paper: the outer frame, the column and row rules, the
// separators, choices and numbers of the twenty rows and the column headings with the register's title.

#include "certificate/register/register_rules.h"
#include "print/repeated_drawing.h"

#include <QLineF>
#include <QVector>

namespace lm::certificate
{

// The register's font: its layouts place numbers and separators by character cells (a number right-aligned
// in five characters, the year and month in two each, the frame's dates between their dots), which only a
// fixed-pitch face keeps.
inline const QString kRegisterFont = QStringLiteral("ＭＳ ゴシック");

// Rows of the drawn sheet and their pitch, mm before scaling.
inline constexpr int kFrameRows = 20;
inline constexpr float kFrameRowPitch = 10.0f;

// The outer rectangle and every rule, mm before offset and scale: the rectangle first (as its two
// corners), then the column rules in ascending x, the three short rules and the twenty row rules.
QLineF RegisterFrame_Outline();
QVector<QLineF> RegisterFrame_Rules();
// The texts printed in every row (at the first row's items) and the headings of the sheet.
RowTexts RegisterFrame_RowTexts(int row);
RowTexts RegisterFrame_Headings();

// Selects the register paper with the frame's offsets (they stay in force for the sheet's rows) and
// draws the frame and headings on it; false when the printer cannot be selected (nothing is drawn).
bool Daicho_PrintFrame(float sheetLeftAdjust);
// The same on the sheet a print run opened just now: the sheet takes the frame's offsets, and the frame,
// the same on every sheet of the run, is laid out on its first sheet and repeated on the others.
bool Daicho_PrintFrameInRun(float sheetLeftAdjust, print::RepeatedDrawing& frame);

} // namespace lm::certificate
