#pragma once
// The print sections of the regulation-edition-1 record book, each a function of the run's read-only
// book: the vehicle-data section (certificate items, the mark block, the specification and requester
// items, by layout), the mark block with the tyre and lining values, the completion-inspection section
// and the replaced parts. They print on the open document at the items of the loaded layout.

#include "recordbook/older_book.h"

namespace lm::recordbook::older
{

// The vehicle-data section: builds the mark tables, then prints the layout's section.
void Print_Nuke(const OlderBook& b);

// The mark block of the vehicle-data page: visual marks, service marks, check and advice lines, the
// inspection date, the chief mechanic, the wheel-bolt advice, the company lines, the mileage and (by the
// pad setting) the tyres and linings. Print_Mokushi is the name the vehicle-data sections call it by.
void OtherChecks_Print(const OlderBook& b, OlderMarks& t);
inline void Print_Mokushi(const OlderBook& b, OlderMarks& t)
{
    OtherChecks_Print(b, t);
}

// The remaining tread of every tyre and the remaining thickness of every lining.
void TyreLining_Print(const OlderBook& b);

// The completion-inspection section.
void Print_Kake(const OlderBook& b);

// The replaced parts of the book's parts field (at most 50 lines, ending with the note).
void Print_Parts1(const OlderBook& b);

// A name or address on two lines by its run of three blanks or in slices of n characters: `one` is the
// whole squeezed text for a flexible pair whose second slice is blank.
struct SplitLines {
    QString first, second, one;
    bool single = false;
};
SplitLines SplitLines_Of(const QString& text, int n, bool flexible);

} // namespace lm::recordbook::older
