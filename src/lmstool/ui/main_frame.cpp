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

void Dialog_FitContent(QWidget* dialog, const FrameSize& frame)
{
    constexpr int TwipsPerPixel = 15;
    dialog->adjustSize();
    if (frame.width > 0 && frame.height > 0)
        dialog->resize(
            dialog->size().boundedTo(QSize(frame.width / TwipsPerPixel, frame.height / TwipsPerPixel)));
}

} // namespace lm
