#pragma once
// The busy pop-up shown while a line or handheld transfer (or a print run) works: a small frameless
// window with one line of text, shown and hidden by the caller.

#include <QString>
#include <QWidget>

class QLabel;

namespace lm
{

class CommPopup : public QWidget
{
    Q_OBJECT
public:
    explicit CommPopup(QWidget* parent = nullptr);
    // Shows the text centred on the owner (or the screen) and keeps it on top until Hide.
    void Show(const QString& text, QWidget* owner = nullptr);
    void Hide();
    QString text() const;

private:
    QLabel* label_;
};

// The program's busy pop-up: made by the main window when it starts, gone when it ends (nullptr then).
CommPopup*& commPopup();
// Hides the busy pop-up when it is shown.
void CommPopup_Hide();

} // namespace lm
