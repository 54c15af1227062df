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
    {"", ""}, // (no document: keeps the list a valid array when every finding is mended)
};

} // namespace lm::test
