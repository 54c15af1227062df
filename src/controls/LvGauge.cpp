/*
 * Draws a horizontal gauge through one routine, paintBar, shared by a widget and an item-view
 * delegate. The widget's setters request a repaint only when a value differs, while the delegate
 * reads value and colour from the index at each paint.
 */
#include "controls/LvGauge.h"

#include <QPainter>

namespace lm
{

namespace
{

QColor colourOf(qint32 bgr)
{
    // Red sits in the lowest byte: 0x0000FF gives pure red.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

} // namespace

LvGauge::LvGauge(QWidget* parent) : QWidget(parent)
{
    setMinimumHeight(8);
}

void LvGauge::setValue(int value)
{
    if (value != value_) {
        value_ = value;
        update();
    }
}

void LvGauge::setMax(int max)
{
    if (max != max_) {
        max_ = max;
        update();
    }
}

void LvGauge::setBarColor(qint32 color)
{
    if (color != color_) {
        color_ = color;
        update();
    }
}

void LvGauge::paintBar(QPainter& p, const QRect& rect, int value, int max, qint32 color, int tickEvery)
{
    const QRect face = rect.adjusted(1, 2, -1, -2);
    p.save();
    p.fillRect(face, Qt::white);
    if (max > 0) {
        // Clamping keeps the bar inside the face: 30 of 120 on 200 pixels fills 50.
        const int v = std::clamp(value, 0, max);
        QRect bar = face;
        bar.setWidth(face.width() * v / max);
        p.fillRect(bar, colourOf(color));
        p.setPen(QColor(160, 160, 160));
        // Both ends stay unmarked: max 100 with step 25 ticks at 25, 50 and 75. The step must be
        // positive for the loop to advance.
        for (int t = tickEvery; t < max; t += tickEvery) {
            const int x = face.left() + face.width() * t / max;
            p.drawLine(x, face.bottom() - 2, x, face.bottom());
        }
    }
    p.setPen(Qt::gray);
    // The outline is drawn one pixel beyond the given size, hence the shrink.
    p.drawRect(face.adjusted(0, 0, -1, -1));
    p.restore();
}

void LvGauge::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBar(p, rect(), value_, max_, color_);
}

void LvGaugeDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant value = index.data(ValueRole);
    // An index without a value keeps its ordinary cell.
    if (!value.isValid())
        return;
    LvGauge::paintBar(*painter, option.rect, value.toInt(), max_, qint32(index.data(ColorRole).toLongLong()));
}

} // namespace lm
