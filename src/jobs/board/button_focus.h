#pragma once
// Buttons that show which of them holds the focus: the button taking the focus remembers its back
// colour and turns cyan; losing the focus, it gets the remembered colour back. One remembered colour
// serves all the buttons of a screen, since only one of them holds the focus at a time.

#include <QColor>
#include <QObject>

class QAbstractButton;

namespace lm::jobs
{

class ButtonFocusColour : public QObject
{
    Q_OBJECT
public:
    explicit ButtonFocusColour(QObject* parent) : QObject(parent) {}
    void watch(QAbstractButton* button);
    // The back colour of the focused button (0xFFFF00 as the system writes it: blue, green, red).
    static QColor focusColour() { return QColor(0, 255, 255); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QColor SavedButtonColor;
};

} // namespace lm::jobs
