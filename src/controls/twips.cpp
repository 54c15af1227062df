#include "controls/twips.h"

#include <QWidget>

namespace lm
{

namespace
{
constexpr int kTwipsPerPixel = 15;
}

int Twips_ToPixels(int twips)
{
    return twips / kTwipsPerPixel;
}

int Twips_FromPixels(int pixels)
{
    return pixels * kTwipsPerPixel;
}

void Twips_Place(std::initializer_list<TwipsPlace> places)
{
    for (const TwipsPlace& p : places)
        p.control->setGeometry(Twips_ToPixels(p.left), Twips_ToPixels(p.top), Twips_ToPixels(p.width),
                               Twips_ToPixels(p.height));
}

void Twips_Move(QWidget* control, int left, int top)
{
    control->move(Twips_ToPixels(left), Twips_ToPixels(top));
}

void Twips_SetTop(QWidget* control, int top)
{
    control->move(control->x(), Twips_ToPixels(top));
}

void Twips_SetHeight(QWidget* control, int height)
{
    control->resize(control->width(), Twips_ToPixels(height));
}

QRect Twips_Of(const QWidget* control)
{
    const QRect g = control->geometry();
    return QRect(Twips_FromPixels(g.x()), Twips_FromPixels(g.y()), Twips_FromPixels(g.width()),
                 Twips_FromPixels(g.height()));
}

} // namespace lm
