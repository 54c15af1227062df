/*
 * Draws a block once, keeps the calls it added to the page, and replays them when the next start
 * state is equal. A snapshot of the print state is taken before and after the real drawing: the
 * first decides whether a replay fits, the second is what a replay restores. Without an open
 * target nothing is recorded and the block is simply drawn.
 */
#include "print/repeated_drawing.h"

#include "print/print_target.h"

namespace lm::print
{

namespace
{

bool repeatSameStyle(const printer::TextStyle& a, const printer::TextStyle& b)
{
    return a.fontName == b.fontName && a.fontSize == b.fontSize && a.bold == b.bold && a.color == b.color &&
           a.drawStyle == b.drawStyle && a.drawWidth == b.drawWidth;
}

bool repeatSamePaper(const printer::PaperSpec& a, const printer::PaperSpec& b)
{
    return a.name == b.name && a.pageSize == b.pageSize && a.orientation == b.orientation;
}

bool repeatSameState(const RepeatedDrawing::State& a, const RepeatedDrawing::State& b)
{
    // Offsets are compared exactly, so the slightest difference costs a new layout. The page count
    // is part of the start: a block recorded with one page open is not replayed with two.
    return a.target == b.target && a.preview == b.preview && a.offsetX == b.offsetX &&
           a.offsetY == b.offsetY && a.color == b.color && a.keepBlanks == b.keepBlanks &&
           repeatSameStyle(a.style, b.style) && repeatSamePaper(a.paper, b.paper) && a.pages == b.pages;
}

RepeatedDrawing::State repeatStateNow()
{
    const PrintState& s = printState();
    RepeatedDrawing::State out;
    out.target = s.PrtTarget;
    out.preview = s.PrtPreview;
    out.offsetX = s.PrtOfsX;
    out.offsetY = s.PrtOfsY;
    out.color = s.PrtColor;
    out.keepBlanks = s.PrtKeepBlanks;
    if (s.PrtTarget) {
        out.style = s.PrtTarget->style();
        out.paper = s.PrtTarget->paper();
        out.pages = s.PrtTarget->pages().size();
    }
    return out;
}

} // namespace

bool RepeatedDrawing::draw(const std::function<bool()>& draw)
{
    const State before = repeatStateNow();
    if (!before.target)
        return draw();
    if (kept_ && repeatSameState(kept_->before, before)) {
        PrintState& s = printState();
        // Target, preview, paper and page count need no restoring, as a block that changed one of
        // them is never kept.
        before.target->drawRecorded(kept_->ops);
        before.target->setStyle(kept_->after.style);
        s.PrtOfsX = kept_->after.offsetX;
        s.PrtOfsY = kept_->after.offsetY;
        s.PrtColor = kept_->after.color;
        s.PrtKeepBlanks = kept_->after.keepBlanks;
        return true;
    }
    // Dropped before drawing, so a failed draw leaves nothing to replay.
    kept_.reset();
    // Needs at least one page. If it holds 120 calls now and 150 afterwards, the 30 from index 120
    // are kept.
    const qsizetype from = before.target->pages().last().size();
    if (!draw())
        return false;
    const State after = repeatStateNow();
    // Only a block that stayed on the page it started on, of the same target and paper, can be repeated.
    if (after.target == before.target && after.preview == before.preview && after.pages == before.pages &&
        repeatSamePaper(after.paper, before.paper))
        kept_ = Kept{before, after, before.target->pages().last().mid(from)};
    return true;
}

} // namespace lm::print
