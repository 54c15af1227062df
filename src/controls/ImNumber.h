#pragma once
// Number-entry control: a value or nothing, a range (MinValue, MaxValue), a display format ("####0",
// "( ###0 )"), the text shown for no value, a caption attached at its right edge with its own colours,
// and a drop-down calculator (Space opens it, Esc closes it, Enter takes its result). A typed value
// outside the range is refused and the value stays, with a beep and the limit it passed on the status
// line (with InvalidRange connected, that signal tells the screen instead). A key or a paste that makes no
// number (a letter, a decimal more than the box takes) is refused with the note under the box that says
// what it takes (controls/refusal_note.h). Entered by the keys or a click,
// the control selects the value it shows, so that what is typed replaces it. Change fires whenever the value
// really changes; LostFocus fires once the field is left and what was typed has been taken.

#include <QLineEdit>
#include <QVariant>
#include <optional>

class QLabel;

namespace lm
{

class ImNumber : public QLineEdit
{
    Q_OBJECT
public:
    explicit ImNumber(QWidget* parent = nullptr);

    // A double, or a null QVariant for no value.
    QVariant Value() const;
    // A number or numeric text, shown as it stands also outside the range (which bounds what is typed;
    // the value left untouched is kept); anything else empties the control.
    void setValue(const QVariant& value);
    double MinValue() const { return min_; }
    double MaxValue() const { return max_; }
    void setRange(double minValue, double maxValue);
    QString DisplayFormat() const { return displayFormat_; }
    // At most this many decimals can be typed (-1: any, the default).
    void setInputDecimals(int decimals);
    void setDisplayFormat(const QString& pattern);
    // The display format, and as many typed decimals as its first section shows ("##0.0" takes one).
    void setFormatAndDecimals(const QString& pattern);
    // Shown while there is no value and the control is not being edited.
    void setNullText(const QString& text);

    // The caption at the control's right edge (for a unit or a closing bracket).
    QString Caption() const;
    void setCaption(const QString& text);
    void setCaptionColors(const QColor& back, const QColor& fore);
    QLabel* captionLabel() const { return caption_; }

    bool DropDownEnabled() const { return dropDownEnabled_; }
    void setDropDownEnabled(bool enabled) { dropDownEnabled_ = enabled; }
    // The open calculator's entry, or nullptr.
    QLineEdit* calculator() const { return calculator_; }

Q_SIGNALS:
    // Fires just before Change, the new value in place: what a screen follows into its state, so that a
    // rule connected to Change reads the state with the value in it.
    void Changing();
    void Change();
    // The field was left (not for a popup or another window taking the focus for a while), after the
    // typed text became the value.
    void LostFocus();
    // A typed value outside the range was refused (the value stays); only while connected.
    void InvalidRange(double typed);

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool inRange(double v) const { return v >= min_ && v <= max_; }
    // Whether the text `put` gives in place of the selection (or at the caret) is still the start of a
    // number the box takes.
    bool takes(const QString& put) const;
    void storeValue(std::optional<double> v);
    void commitText();
    void render();
    void openCalculator();
    void placeCaption();

    std::optional<double> value_;
    double min_ = -1e15, max_ = 1e15;
    QString displayFormat_ = QStringLiteral("####0");
    QString nullText_;
    QLabel* caption_ = nullptr;
    QLineEdit* calculator_ = nullptr;
    bool dropDownEnabled_ = true;
    bool selectOnPress_ = false;  // the press that brought the focus leaves the value selected
    bool takenOnLeaving_ = false; // what was typed taken at this leaving already, before the screen's rule
    int decimals_ = -1;           // the decimals that can be typed (-1: any)
};

// The value of a calculator expression: numbers, + - * /, unary minus and brackets. Nothing for text that
// is no expression or divides by zero.
std::optional<double> Calc_Evaluate(const QString& expression);

} // namespace lm
