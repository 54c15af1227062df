/*
 * Measures the active window in twips and caps a dialog's size with such a measure.
 */
#include "lmstool/ui/main_frame.h"

#include "controls/twips.h"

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
    // An 800 × 600 pixel window gives 12000 × 9000 twips.
    return {main->width() * TwipsPerPixel, main->height() * TwipsPerPixel};
}

void Dialog_FitContent(QWidget* dialog, const FrameSize& frame)
{
    dialog->adjustSize();
    // A zero in either dimension lifts the whole bound.
    if (frame.width > 0 && frame.height > 0)
        dialog->resize(
            dialog->size().boundedTo(QSize(Twips_ToPixels(frame.width), Twips_ToPixels(frame.height))));
}

} // namespace lm
