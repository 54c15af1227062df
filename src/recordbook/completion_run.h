#pragma once
// The completion-inspection part of a record book: Print_Kake runs the routine of the loaded layout's
// family (the general layouts, layout 5 or layout 19) over the steps in their fixed order.

#include "recordbook/record_book_context.h"

namespace lm::recordbook
{

// Prints the completion part of the job on the open document with the loaded layout and the current
// print offsets. A failing step ends the part with the exception (the caller drops the document).
void Print_Kake(const RecordBookContext& ctx);

} // namespace lm::recordbook
