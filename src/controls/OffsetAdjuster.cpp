/*
 * Keeps a number box in millimetres and a scroll bar in whole tenths on the same offset. The box
 * holds the value. A bar move is written into the box, and the box's change handler sets the bar
 * and announces the new value. Both handlers compare before they write, which ends the round trip
 * between them.
 */
#include "controls/OffsetAdjuster.h"

#include "controls/ImNumber.h"

#include <QBoxLayout>
#include <QScrollBar>
#include <cmath>

namespace lm
{

int Offset_BarValue(double mm, Qt::Orientation orientation)
{
    // Rounds to the nearest tenth. A vertical bar has its minimum at the top, hence the sign: 2.5
    // mm gives 25 on a horizontal bar, -25 on a vertical one.
    const int v = int(std::lround(mm * 10.0));
    return orientation == Qt::Horizontal ? v : -v;
}

double Offset_FromBar(int bar, Qt::Orientation orientation)
{
    return (orientation == Qt::Horizontal ? bar : -bar) / 10.0;
}

OffsetAdjuster::OffsetAdjuster(Qt::Orientation orientation, QWidget* parent)
    : QWidget(parent), orientation_(orientation), number_(new ImNumber(this)),
      bar_(new QScrollBar(orientation, this))
{
    auto* layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(number_);
    layout->addWidget(bar_);
    number_->setMaximumWidth(60);
    if (orientation == Qt::Horizontal)
        bar_->setMinimumWidth(60);
    else
        bar_->setFixedHeight(number_->sizeHint().height());
    bar_->setSingleStep(1);
    bar_->setPageStep(1);
    setLimits(-99.9, 99.9);
    number_->setValue(0.0);
    connect(number_, &ImNumber::Change, this, &OffsetAdjuster::fromNumber);
    connect(bar_, &QScrollBar::valueChanged, this, &OffsetAdjuster::fromBar);
    setFocusProxy(number_);
}

double OffsetAdjuster::value() const
{
    return number_->Value().isNull() ? 0.0 : number_->Value().toDouble();
}

void OffsetAdjuster::setValue(double mm)
{
    number_->setValue(mm);
}

void OffsetAdjuster::setLimits(double minMm, double maxMm, const QString& format)
{
    number_->setRange(minMm, maxMm);
    number_->setDisplayFormat(format);
    number_->setInputDecimals(1);
    const int a = Offset_BarValue(minMm, orientation_), b = Offset_BarValue(maxMm, orientation_);
    // A narrower range can move the bar's value, and the signal would write that value into the
    // box.
    const QSignalBlocker block(bar_);
    bar_->setRange(std::min(a, b), std::max(a, b));
}

void OffsetAdjuster::fromNumber()
{
    const int v = Offset_BarValue(value(), orientation_);
    if (bar_->value() != v)
        bar_->setValue(v);
    // last_ is set before the signals, so a handler that leads back here with the same value
    // announces nothing.
    if (value() != last_) {
        last_ = value();
        Q_EMIT Changing();
        Q_EMIT Change();
    }
}

void OffsetAdjuster::fromBar()
{
    const double mm = Offset_FromBar(bar_->value(), orientation_);
    // value() reads an empty box as 0, so emptiness needs its own test for a bar at 0 to fill it.
    if (std::abs(mm - value()) > 1e-9 || number_->Value().isNull())
        number_->setValue(mm);
}

} // namespace lm
