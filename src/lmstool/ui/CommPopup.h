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
    // Shows a title over two lines, just above the bottom edge of the owner (a transfer with a line).
    void ShowLines(const QString& title, const QString& line1, const QString& line2, QWidget* owner);
    void Hide();
    QString text() const;

private:
    QLabel* title_;
    QLabel* label_;
};

} // namespace lm
