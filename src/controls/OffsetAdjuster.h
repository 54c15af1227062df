#pragma once
// An offset in millimetres: a number box (one decimal, -99.9 to 99.9) coupled to a scroll bar that counts
// tenths of a millimetre (-999 to 999). A horizontal bar moves with the offset (right raises it); a
// vertical bar against it, so that moving the thumb up raises the offset. Each side follows the other
// when it changes, by the user or by the program; Change fires once per new value.

#include <QWidget>

class QScrollBar;

namespace lm
{

class ImNumber;

// The bar position of an offset, and the offset of a bar position.
int Offset_BarValue(double mm, Qt::Orientation orientation);
double Offset_FromBar(int bar, Qt::Orientation orientation);

class OffsetAdjuster : public QWidget
{
    Q_OBJECT
public:
    explicit OffsetAdjuster(Qt::Orientation orientation, QWidget* parent = nullptr);

    double value() const;
    void setValue(double mm);
    // Narrows the offset (the bar follows: tenths of the limits, mirrored for a vertical bar).
    void setLimits(double minMm, double maxMm, const QString& format = QStringLiteral("#0.0;-#0.0"));

    ImNumber* number() const { return number_; }
    QScrollBar* bar() const { return bar_; }
    Qt::Orientation orientation() const { return orientation_; }

Q_SIGNALS:
    // Fires just before Change, the new value in place: what a screen follows into its state, so that a
    // rule connected to Change reads the state with the value in it.
    void Changing();
    void Change();

private:
    void fromNumber();
    void fromBar();

    Qt::Orientation orientation_;
    ImNumber* number_;
    QScrollBar* bar_;
    double last_ = 0;
};

} // namespace lm
