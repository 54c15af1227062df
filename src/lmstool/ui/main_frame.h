#pragma once
// The size the library's dialogs take: that of the active main window, in twips (15 per pixel).

namespace lm
{

struct FrameSize {
    int width = 0; // 0 × 0 without an active window
    int height = 0;
};

FrameSize MainFrame_Size();

} // namespace lm
