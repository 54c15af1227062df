#pragma once
// The meter of the service schedule: a bar of `Value` units out of `Max` in its bar colour (0xBBGGRR) on a
// white face with a tick at every unit group. The schedule grid draws one in its schedule column beside
// every row (LvGaugeDelegate), so the bars scroll with the rows they belong to.

#include <QStyledItemDelegate>
#include <QWidget>

namespace lm
{

class LvGauge : public QWidget
{
    Q_OBJECT
public:
    explicit LvGauge(QWidget* parent = nullptr);
    int Value() const { return value_; }
    void setValue(int value);
    int Max() const { return max_; }
    void setMax(int max);
    qint32 BarColor() const { return color_; }
    void setBarColor(qint32 color);

    // Draws a bar of value/max (clamped to 0 … max) in a rectangle; ticks every `tickEvery` units.
    static void paintBar(QPainter& painter, const QRect& rect, int value, int max, qint32 color,
                         int tickEvery = 2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0, max_ = 24;
    qint32 color_ = 0xFFFFFF;
};

// Draws a row's bar in a grid cell: the value from `ValueRole`, the colour from `ColorRole` (no value: the
// cell stays empty), out of the delegate's maximum.
class LvGaugeDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr int ValueRole = Qt::UserRole + 1;
    static constexpr int ColorRole = Qt::UserRole + 2;
    explicit LvGaugeDelegate(int max, QObject* parent = nullptr) : QStyledItemDelegate(parent), max_(max) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    int max_;
};

} // namespace lm
