#pragma once
// Documents the paper check (paper_check.h) finds at fault where the mend belongs to another change
// under way. The check still runs on each and expects its finding; once a document prints clean the check
// fails and names the line here to remove. Keep this list short: a document is named here only with
// the fault it shows and who mends it.

namespace lm::test
{

struct KnownPaperFinding {
    const char* document; // the name the document's check passes to PaperIsClean
    const char* reason;   // the fault, and where it is being mended
};

inline constexpr KnownPaperFinding kKnownPaperFindings[] = {
    // Edition-1 record books laid out by the flow: the endpoints of a strike line or frame are placed apart
    // from each other and from their field (the speedometer needle's strike runs through its value, the
    // frame of the tandem-axle block spans the page); not mended yet.
    {"記録簿(別表6)(中部) variant 1", "指示針の振れ strike through its value (flowed line endpoints)"},
    {"記録簿(別表4)(中部) variant 0", "a frame from the page's foot to its head (flowed box corners)"},
    {"記録簿(別表4)(中部) variant 1", "a frame from the page's foot to its head (flowed box corners)"},
    {"記録簿(別表4)(中部) variant 3", "a frame from the page's foot to its head (flowed box corners)"},
    {"記録簿(別表3)(様式1) variant 0", "strike lines across the headlamp column (flowed line endpoints)"},
    {"記録簿(別表3)(様式1) variant 1", "strike lines across the headlamp column (flowed line endpoints)"},
    {"記録簿(別表3)(様式1) variant 3", "strike lines across the headlamp column (flowed line endpoints)"},
};

} // namespace lm::test
