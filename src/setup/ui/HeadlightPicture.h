#pragma once
// One target picture of the headlight picker: 101 × 71 units with the yellow axes at x 50 and y 20, the
// letters of the four directions at its edges, and the shapes the picker gives it (green band, red pass
// limits). The pointer is reported in picture units.

#include "setup/headlight_picker.h"

#include <QWidget>

namespace lm::setup
{

class HeadlightPicture : public QWidget
{
    Q_OBJECT
public:
    explicit HeadlightPicture(QWidget* parent = nullptr);

    void setShapes(const QVector<PickerShape>& shapes);
    const QVector<PickerShape>& shapes() const { return shapes_; }
    // A point of the widget in picture units.
    QPointF toUnits(const QPointF& pixel) const;
    QSize sizeHint() const override { return {200, 100}; }

Q_SIGNALS:
    void MouseMove(double x, double y);
    void MouseDown(Qt::MouseButton button, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QVector<PickerShape> shapes_;
};

} // namespace lm::setup
