#pragma once
// The result display's two pictures of the test sheet (the values' sheet and the smoke readings') with
// their value labels, brake-unit labels and particulate captions, as the result review and the vehicle
// chart show them: the labels placed by the screen's position table for the sheet in use and bound to the
// plain display of a result state.

#include "measure/result_screen.h"

#include <QLabel>
#include <QObject>
#include <QPoint>
#include <array>

namespace lm::measure
{

// A value label: tells its owner when the mouse is over it and when it is double-clicked.
class ResultLabelWidget : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;
Q_SIGNALS:
    void hovered();
    void doubleClicked(Qt::KeyboardModifiers modifiers);

protected:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class ResultPanel : public QObject
{
    Q_OBJECT
public:
    // The pictures as children of `owner`, the values' sheet at `picture1` and the smoke readings' at
    // `picture3` (pixels of the owner).
    ResultPanel(QWidget* owner, QPoint picture1, QPoint picture3);

    ResultLabelWidget* Label1(int index) const { return Label1_[size_t(index)]; }
    QLabel* Label3(int index) const { return Label3_[size_t(index)]; }
    QLabel* Picture1() const { return Picture1_; }
    QLabel* Picture3() const { return Picture3_; }

    // The pictures of the state's sheet, its labels placed and bound.
    void show(const ResultState& s);
    // The labels' captions, colours, visibility and moves of the display.
    void bind(const ResultView& v);

Q_SIGNALS:
    void hovered(int index);
    void doubleClicked(int index, Qt::KeyboardModifiers modifiers);
    // The mouse is over a picture but not over a value.
    void pictureHovered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const ResultState& s);
    void placeMarks();
    // Where the unit of a value stands: after the value's frame on the sheet, before the next frame.
    QRect unitBeside(int valueIndex, const ResultView& v, QLabel* unit);

    QLabel* Picture1_ = nullptr;
    QLabel* Picture3_ = nullptr;
    std::array<ResultLabelWidget*, 91> Label1_{};
    std::array<QLabel*, 26> Label3_{};
    std::array<int, 91> baseWidth_{};
    std::array<int, 91> baseLeft_{};
    QChar area_ = u'4'; // the sheet's area of the position table
    std::array<QLabel*, 3> Label4_{};
};

} // namespace lm::measure
