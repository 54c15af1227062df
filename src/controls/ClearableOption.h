#pragma once
// An option button of a pair that a double-click can clear: a chosen option double-clicked is
// deselected, so that neither option of its pair stays chosen (the tool tip tells the user so).

#include <QRadioButton>

namespace lm
{

class ClearableOption : public QRadioButton
{
    Q_OBJECT
public:
    explicit ClearableOption(const QString& text, QWidget* parent = nullptr);

    // Deselects the option when it is chosen (what a double-click does).
    void clearChoice();

Q_SIGNALS:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace lm
