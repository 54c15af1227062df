#pragma once
// One print run of the record book on the open document: the vehicle-data group, the completion group
// (completion section, certificate-number line, the number fill run) and the parts column, each at the
// page offsets of the record-book kind's block, then the end of the document. The sections are called
// through a table so that each comes from the module that prints it.

#include "base/screen_outcome.h"
#include "recordbook/call_mode.h"

#include <QString>
#include <array>
#include <functional>

namespace lm::recordbook
{

// The sections a run calls; an empty slot prints nothing.
struct BookSections {
    std::function<void()> vehicle;         // the vehicle-data section (or the periodic sheet)
    std::function<void()> completion;      // the completion-inspection section
    std::function<void()> certificateLine; // the conformity-certificate number line
    std::function<void()> numberFill;      // the fill run after the certificate number
    std::function<void()> parts;           // the replaced-parts column
};

// What a run needs besides the sections.
struct RunInputs {
    std::array<bool, 6> boxes{}; // SSCheck0
    int bookKind = 0;            // 記録簿
    int inspectKind = 0;         // 検査
    SheetKinds kinds;
    bool firmStyleChosen = false;
    bool numberFillOn = false;       // [印字条件2] 記録簿限定保適横線印字
    std::array<float, 54> offsets{}; // KirokuboPos, or KirokuboPosPv for a preview
    bool partsInBook = false;        // the parts print at the parts offsets whatever the inspection kind
};

// The first entry of the kind's block in the offset table.
int OffsetBlock(int bookKind);

enum class RunResult {
    Printed,      // the document reached the printer, the PDF or the preview
    NotDelivered, // drawn, but the printer or the PDF file did not take it
    Failed        // a section failed; the document was dropped
};

// What a preview command gives its screen: how the screen goes on, and whether the preview opens (false:
// a check before it said why it does not, and the preview stays closed).
struct PreviewFinish {
    ScreenOutcome<> outcome;
    bool opens = true;
    static PreviewFinish refused() { return {{}, false}; }
    static PreviewFinish of(ScreenOutcome<> outcome) { return {outcome, true}; }
};

// Runs the sections on the open document and ends it. A section that throws drops the document
// (Print_AbortDoc) and the failure is shown; `error` gets its text.
RunResult Print_Run(const RunInputs& in, const BookSections& sections, QString* error = nullptr);

} // namespace lm::recordbook
