#pragma once
// The steps of the completion part in print order. Each takes the page worked out before the first item;
// steps that differ on layouts 5 and 19 read the page's family.

#include "recordbook/completion_common.h"

namespace lm::recordbook
{

// Dates and mileage.
void Kake_NextInspectionDate(const CompletionPage& p);
void Kake_MaintenanceDate(const CompletionPage& p);
void Kake_Mileage(const CompletionPage& p);
void Kake_InspectionDates(const CompletionPage& p);

// Brake block: unit item, axle rows, totals, parking, vehicle weight, separate brake and its frame.
void Kake_BrakeUnit(const CompletionPage& p);
void Kake_AxleRows(const CompletionPage& p);
void Kake_BrakeTotals(const CompletionPage& p);
void Kake_ParkingAndSeparate(const CompletionPage& p);
void Kake_SeparateFrame(const CompletionPage& p);

// Headlamps and the auxiliary headlamp.
void Kake_Headlamps(const CompletionPage& p);

// Speedometer, needle, speed lamp, tyre run-out, side slip; horn and noise; towing remark and load bed.
void Kake_Speedometer(const CompletionPage& p);
void Kake_Noise(const CompletionPage& p);
void Kake_TowingAndLoadBed(const CompletionPage& p);

// Exhaust box and exhaust rows.
void Kake_ExhaustBox(const CompletionPage& p);
void Kake_ExhaustRows(const CompletionPage& p);

// Brake-lock marks, completion marks, tractor frame, NR and recall answers; inspectors, running test.
void Kake_LockMarksAndVisual(const CompletionPage& p);
void Kake_Inspectors(const CompletionPage& p);
void Kake_RunningTest(const CompletionPage& p);

// The printed text of a completion mark code: the marks form (marksForm) or the words form; empty for a
// code the table does not hold.
QString completionLookup(QChar code, bool marksForm);
// Whether the completion marks of a record-book category print as marks (categories outside 0-4 do).
bool completionMarksForm(const BookSettings& s, int category);
// The inspector names of the three boxes, handwritten entries left out, joined with "、".
QString inspectorJoin(const QString& box1, const QString& box2, const QString& box3);
// The same names a line each, for a layout that gives each its line: the first box's on the first line,
// the other names after it in their order.
QStringList inspectorLines(const QString& box1, const QString& box2, const QString& box3);

} // namespace lm::recordbook
