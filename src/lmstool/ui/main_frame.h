#pragma once
// The room the library's dialogs have: that of the active main window, in twips (15 per pixel). A chooser
// is sized to what it shows (`Dialog_FitContent`), within that room.

class QWidget;

namespace lm
{

struct FrameSize {
    int width = 0; // 0 × 0 without an active window
    int height = 0;
};

FrameSize MainFrame_Size();

// Sizes `dialog` to its content, no larger than `frame` (twips; 0 × 0: no bound).
void Dialog_FitContent(QWidget* dialog, const FrameSize& frame);

} // namespace lm
