#include "lmstool/ui/main_frame.h"

#include <QApplication>
#include <QWidget>

namespace lm
{

FrameSize MainFrame_Size()
{
    constexpr int TwipsPerPixel = 15;
    const QWidget* main = QApplication::activeWindow();
    if (!main)
        return {};
    return {main->width() * TwipsPerPixel, main->height() * TwipsPerPixel};
}

} // namespace lm
