#pragma once
// A record-book style picture with its items placed on it from the style's position file (twips), as the
// record sheet and the mark-set master show it: drawn at the scale at which it fits the room its screen's
// page gives it (never larger than drawn), its items placed and lettered at the same scale, so that the
// page shows it whole in a 1024×768 window and nothing on it needs scrolling to.

#include <QPixmap>
#include <QRect>
#include <QSize>

class QTabWidget;

namespace lm
{

// The scale at which `content` shows whole in `room`: 1 when it fits as drawn, never above.
double StylePicture_Scale(const QSize& content, const QSize& room);
// A place of the position file (twips, 15 a pixel as drawn) in pixels at `scale`.
QRect StylePicture_Place(const QRect& twips, double scale);
// The picture at `scale`; the picture itself at 1.
QPixmap StylePicture_Scaled(const QPixmap& picture, double scale);
// A point size at `scale`, never under the smallest size a mark is read at.
double StylePicture_PointSize(double pointSize, double scale);
// The room a page of `tabs` gives: the tab control's size less its tab bar and frame.
QSize StylePicture_PageRoom(const QTabWidget* tabs);

} // namespace lm
