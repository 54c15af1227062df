#pragma once
// The conformity-certificate number line of a record book: the vehicle's latest issue number (at the
// limited-certificate item for a limited one), the mark-issue circle, the strike of the limited label,
// and the final inspection-application date.

#include "recordbook/record_book_context.h"

namespace lm::recordbook
{

// The issue number as printed: zero-padded to five digits for bureau 0, then full-width.
QString issueNumberText(int issueNo, int bureau);

void Print_HotekiNo(const RecordBookContext& ctx);

} // namespace lm::recordbook
