#pragma once
// The vehicle-data sections of the record book and their dispatch by layout: each section prints the
// certificate's entries, the customer and the workplace dates at the items of the loaded layout, and the
// mark block of the other-checks module.

#include "recordbook/book_marks.h"
#include "recordbook/record_book_context.h"

namespace lm::recordbook
{

// The vehicle-data section of the job on the loaded layout: prepares the mark tables and prints the
// section of the layout. Throws RecordBookError (or a run-time error) when a section cannot be printed.
void Print_Nuke(const RecordBookContext& ctx);

// The section of the general layouts (every layout but 1, 5 and 12).
void Print_Nuke1(const RecordBookContext& ctx, MarkTables& tables);

// Blocks of the general section, in print order.
void Nuke1_Identity(const RecordBookContext& ctx);
// The characters one line of the user's name takes on the general layout `layout`'s upper part, and one
// line of the requester's address on its lower part.
int UserName_LineLength(int layout);
int RequesterAddress_LineLength(int layout);
void Nuke1_WeightsAndBody(const RecordBookContext& ctx);
void Nuke1_Fuel(const RecordBookContext& ctx);
// The loaded layout's item of the fuel the code list names `name`, "燃料(" + name + ")", also where the
// layout spells the name in half-width letters (燃料(ﾒﾀﾉｰﾙ)); for `hybrid` the item of the engine's fuel
// of a name such as ガソリン･電気 or ガソリン・電気 (the code lists write the dot in either width).
QString Fuel_Item(const QString& name, bool hybrid = false);
void Nuke1_FuelTanksOrOther(const RecordBookContext& ctx);
void Nuke1_Dates(const RecordBookContext& ctx);

// Items shared by the general section and layout 1's own.
void printDimensions(const RecordBookContext& ctx);
void printDisplacement(const RecordBookContext& ctx);
// The model on one line at 型式1, or split at its dash (or after `len` characters) over 型式2_1 / 2_2.
void printModelLines(const QString& model, int len);
// A text longer than `len` characters goes on to a second line, which takes all the rest (fitted to its
// item): `one` alone, or `first` and `second`.
void printTwoLines(const QString& text, int len, const QString& one, const QString& first,
                   const QString& second);

// The sections of layout 1, layout 5 and layout 12.
void Print_Nuke2(const RecordBookContext& ctx, MarkTables& tables);
void Print_Nuke3(const RecordBookContext& ctx, MarkTables& tables);
void Print_Nuke4(const RecordBookContext& ctx, MarkTables& tables);

} // namespace lm::recordbook
