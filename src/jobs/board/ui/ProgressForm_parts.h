#pragma once
// What the progress board's source files share: the design scale, the drag's data type and the painting
// of its panels and buttons.

#include <QColor>
#include <QString>

class QPushButton;
class QWidget;

namespace lm::jobs
{

inline constexpr int kBoardTwipsPerPixel = 15;
// A row dragged off the grid carries the grid's name under this type.
inline const QString kBoardControlMime = QStringLiteral("application/x-lumesta-control");

// The button's picture from the picture folder; a missing picture leaves the caption alone.
void Board_SetPicture(QPushButton* b, const QString& file);
// The control's back colour (and its text colour when given).
void Board_SetColour(QWidget* w, const QColor& back, const QColor& fore = QColor());

} // namespace lm::jobs
