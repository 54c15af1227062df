#pragma once
// A block that every document of one print draws alike, such as the frame of each sheet of a register run:
// laid out and drawn on the first document, then drawn again on the later ones from the calls it made,
// without laying it out anew. What the block is drawn from (the loaded layout, the settings) must stay as it
// is while the print runs: the print keeps the block for its own run. A block whose start differs from the
// first time (another target or paper, other offsets, font, pen or colour) is laid out anew.

#include "platform/printer/print_device.h"

#include <functional>
#include <optional>

namespace lm::print
{

class RepeatedDrawing
{
public:
    // Draws the block on the open document of the print target: `draw` the first time (its result; a
    // block that failed or opened a page of its own is not kept), the kept calls after, leaving the
    // target's state as `draw` left it.
    bool draw(const std::function<bool()>& draw);

    // The state of the print target a block starts from and leaves.
    struct State {
        printer::PrintDevice* target = nullptr;
        int preview = 0;
        float offsetX = 0, offsetY = 0;
        qint32 color = 0;
        bool keepBlanks = false;
        printer::TextStyle style;
        printer::PaperSpec paper;
        qsizetype pages = 0;
    };

private:
    struct Kept {
        State before, after;
        printer::PrintPage ops;
    };
    std::optional<Kept> kept_;
};

} // namespace lm::print
