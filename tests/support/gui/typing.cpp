/*
 * Sends key events straight to the given widget, whether or not it has the focus.
 */
#include "support/gui/typing.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace lm::test
{

void typeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        // 'a' goes as 0x41, which is Qt::Key_A; 'あ' is carried by its text alone.
        const int key = c.unicode() < 0x80 ? QChar(c).toUpper().unicode() : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

} // namespace lm::test
