/*
 * Paints the picker's shapes in a fixed unit system stretched over the widget and reports the
 * pointer in the same units. Painting scales units to pixels and toUnits() does the reverse, so
 * both must use the same two constants.
 */
#include "setup/ui/HeadlightPicture.h"

#include <QMouseEvent>
#include <QPainter>

namespace lm::setup
{

namespace
{
// Kept as double so that the scale divisions are not cut to whole numbers.
constexpr double kWidth = 101, kHeight = 71;
}

HeadlightPicture::HeadlightPicture(QWidget* parent) : QWidget(parent)
{
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    setFixedSize(200, 100);
    setCursor(Qt::CrossCursor);
}

void HeadlightPicture::setShapes(const QVector<PickerShape>& shapes)
{
    shapes_ = shapes;
    update();
}

QPointF HeadlightPicture::toUnits(const QPointF& pixel) const
{
    // At 200 × 100 pixels the point (100, 50) becomes (50.5, 35.5).
    return {pixel.x() * kWidth / width(), pixel.y() * kHeight / height()};
}

void HeadlightPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), isEnabled() ? palette().color(QPalette::Base) : palette().color(QPalette::Button));
    p.scale(width() / kWidth, height() / kHeight);
    for (const PickerShape& s : shapes_) {
        if (s.kind == PickerShape::Band) {
            // normalized() lets a band's corners come in either order.
            p.fillRect(QRectF(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2)).normalized(), s.colour);
        } else {
            p.setPen(QPen(s.colour, 0));
            p.drawLine(QPointF(s.x1, s.y1), QPointF(s.x2, s.y2));
        }
    }
    // Drawn after the shapes, so a band cannot cover the axes.
    p.setPen(QPen(QColor(255, 255, 0), 0));
    p.drawLine(QPointF(50, 0), QPointF(50, kHeight));
    p.drawLine(QPointF(0, 20), QPointF(kWidth, 20));
    // The scale is unequal in the two directions and would distort the letters.
    p.resetTransform();
    p.setPen(palette().color(QPalette::WindowText));
    const QRect r = rect().adjusted(2, 0, -2, 0);
    p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("上"));
    p.drawText(r, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("下"));
    p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("左"));
    p.drawText(r, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("右"));
}

void HeadlightPicture::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF u = toUnits(event->position());
    Q_EMIT MouseMove(u.x(), u.y());
}

void HeadlightPicture::mousePressEvent(QMouseEvent* event)
{
    const QPointF u = toUnits(event->position());
    Q_EMIT MouseDown(event->button(), u.x(), u.y());
}

} // namespace lm::setup
