// The judged colours of a brake panel as drawn: a panel the judgement disabled keeps a caption that
// stands out from its colour.
#include "measure/ui/brake_panel_paint.h"

#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace lm::test
{
namespace
{

using namespace measure;

double luminance(QRgb c)
{
    const auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The caption's colour as drawn: of the pixels inside the panel, the one that stands out most from its
// background (the centre's colour, between the letters).
struct Drawn {
    QRgb back;
    QRgb caption;
};
Drawn drawn(QPushButton& panel)
{
    const QImage image = panel.grab().toImage();
    const QRgb back = image.pixel(2, image.height() / 2);
    QRgb caption = back;
    for (int y = 2; y < image.height() - 2; ++y)
        for (int x = 2; x < image.width() - 2; ++x)
            if (contrast(image.pixel(x, y), back) > contrast(caption, back))
                caption = image.pixel(x, y);
    return {back, caption};
}

// The judged colours (green, red, yellow, grey) with the system caption colour: a disabled caption differs
// from the panel's colour and stands out from it at least 3 to 1; enabled, at least 4.5 to 1.
TEST(BrakePanelPaint, ADisabledPanelsCaptionStandsOutFromItsColour)
{
    for (const uint32_t bgr : {0x00FF00u, 0x0000FFu, 0x00FFFFu, 0xC0C0C0u}) {
        QPushButton panel(QStringLiteral(" 主後々ロック "));
        panel.setFlat(true);
        panel.resize(90, 22);
        // The screens disable a panel before they paint it.
        panel.setEnabled(false);
        BrakePanel_Paint(&panel, BrakePanel{bgr, std::nullopt, true});
        const Drawn d = drawn(panel);
        EXPECT_NE(d.caption, d.back) << std::hex << bgr;
        EXPECT_GE(contrast(d.caption, d.back), 3.0) << std::hex << bgr << " caption " << qRed(d.caption)
                                                    << "," << qGreen(d.caption) << "," << qBlue(d.caption);
        // Enabled, the caption is drawn in its own colour still.
        panel.setEnabled(true);
        EXPECT_GE(contrast(drawn(panel).caption, drawn(panel).back), 4.5) << std::hex << bgr;
    }
}

} // namespace
} // namespace lm::test
