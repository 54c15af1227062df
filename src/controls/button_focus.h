#pragma once
// Controls that show which of them holds the focus: the control taking the focus remembers its back
// colour and turns cyan; losing the focus, it gets the remembered colour back. One remembered colour
// serves all the controls watched by one object, since only one of them holds the focus at a time.
// Buttons change their face; entry fields, watched with the base role, the colour behind their text. A
// watched button that shows the focus takes Enter as a click, on a screen as in a dialog.

#include <QColor>
#include <QObject>
#include <QPalette>

class QWidget;

namespace lm
{

class ButtonFocusColour : public QObject
{
    Q_OBJECT
public:
    explicit ButtonFocusColour(QObject* parent, QPalette::ColorRole role = QPalette::Button)
        : QObject(parent), role_(role)
    {
    }
    void watch(QWidget* control);
    // Watches every push button under `root` that no such object watches yet: a screen's buttons all
    // show the focus and take Enter, whether the screen watched them itself or not.
    void watchButtonsOf(QWidget* root);
    // Whether a control is watched by one of these objects.
    static bool isWatched(const QWidget* control);
    // The back colour of the focused control (0xFFFF00 as the system writes it: blue, green, red).
    static QColor focusColour() { return QColor(0, 255, 255); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPalette::ColorRole role_;
    QColor SavedButtonColor;
};

} // namespace lm
