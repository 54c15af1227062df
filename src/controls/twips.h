#pragma once
// Places of controls given in twips, as the screens' designs give them, on the screen's pixels (15 twips
// a pixel at 96 dpi), and read back in twips.

#include <QRect>
#include <initializer_list>

class QWidget;

namespace lm
{

// Pixels of a length in twips (a part of a pixel dropped).
int Twips_ToPixels(int twips);
// Twips of a length in pixels.
int Twips_FromPixels(int pixels);

// A control's place within its parent, in twips.
struct TwipsPlace {
    QWidget* control;
    int left, top, width, height;
};
void Twips_Place(std::initializer_list<TwipsPlace> places);
// Moves the control, keeping its size.
void Twips_Move(QWidget* control, int left, int top);
// Sets one edge or one side, keeping the rest.
void Twips_SetTop(QWidget* control, int top);
void Twips_SetHeight(QWidget* control, int height);
// The control's place within its parent, in twips.
QRect Twips_Of(const QWidget* control);

} // namespace lm
