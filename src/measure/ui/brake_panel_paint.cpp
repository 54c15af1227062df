#include "measure/ui/brake_panel_paint.h"

#include "controls/form_helpers.h"

#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace lm::measure
{

namespace
{

double luminance(const QColor& c)
{
    const auto channel = [](double s) {
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The caption of a disabled panel: a dark or a light grey, whichever stands out more from the panel's
// colour (the style's own disabled grey is hardly readable on the judged green or yellow).
QColor disabledFore(const QColor& back)
{
    const QColor dark(0x30, 0x30, 0x30), light(0xf0, 0xf0, 0xf0);
    return contrast(dark, back) >= contrast(light, back) ? dark : light;
}

} // namespace

void BrakePanel_Paint(QWidget* widget, const BrakePanel& panel)
{
    if (!panel.back)
        return;
    // The active group's text colour: a panel disabled before it is painted keeps a readable caption.
    const QColor back = vbColor(*panel.back);
    const QColor fore =
        panel.fore ? vbColor(*panel.fore) : widget->palette().color(QPalette::Active, QPalette::ButtonText);
    // A tip shown over a panel keeps the colours of a tip.
    widget->setStyleSheet(QStringLiteral("* { background-color: %1; color: %2; } *:disabled { color: %3; } "
                                         "QToolTip { background-color: #ffffdc; color: #000000; }")
                              .arg(back.name(), fore.name(), disabledFore(back).name()));
}

} // namespace lm::measure
