#pragma once
// Controls that show which of them holds the focus: the control taking the focus remembers its back
// colour and turns cyan; losing the focus, it gets the remembered colour back. Only the control that
// holds the focus shows it: a focus-in delivered after the focus moved on paints nothing, and at each
// focus change every control painted that no longer holds the focus gets its own colour back, even
// where its focus-out came before its focus-in or never reached it.
// Buttons change their face; entry fields, watched with the base role, the colour behind their text. A
// watched button that shows the focus takes Enter as a click, on a screen as in a dialog.

#include <QColor>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QWidget;

namespace lm
{

class ButtonFocusColour : public QObject
{
    Q_OBJECT
public:
    // `focus` is the colour of the control holding the focus (the lists of a sheet show a paler one).
    explicit ButtonFocusColour(QObject* parent, QPalette::ColorRole role = QPalette::Button,
                               const QColor& focus = focusColour())
        : QObject(parent), role_(role), focus_(focus)
    {
    }
    void watch(QWidget* control);
    // Watches every push button under `root` that no such object watches yet: a screen's buttons all
    // show the focus and take Enter, whether the screen watched them itself or not.
    void watchButtonsOf(QWidget* root);
    // Whether a control is watched by one of these objects.
    static bool isWatched(const QWidget* control);
    // A control whose screen paints its focus colour itself (through a style sheet, which would give the
    // palette it replaced back on being cleared): still watched for Enter, never painted here.
    static void paintsOwnFocus(QWidget* control);
    // The back colour of the focused control (0xFFFF00 as the system writes it: blue, green, red).
    static QColor focusColour() { return QColor(0, 255, 255); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void paint(QWidget* control, const QColor& colour);
    // Gives every painted control that no longer holds the focus its remembered colour back.
    void unpaintLeft();

    QPalette::ColorRole role_;
    QColor focus_;
    QList<QPointer<QWidget>> painted_;
};

} // namespace lm
