#include "support/gui/modal_keys.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace lm::test
{
namespace
{

bool& taken()
{
    static bool t = true;
    return t;
}

// Looks for the modal window every few milliseconds until it is active or the deadline has passed.
void typeWhenUp(const QList<int>& keys, QDeadlineTimer deadline)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isActiveWindow()) {
        if (!deadline.hasExpired())
            QTimer::singleShot(5, qApp, [keys, deadline] { typeWhenUp(keys, deadline); });
        else if (modal)
            modal->close(); // never made active: it ends untyped (Modal_KeysTaken says so), the test goes on
        return;
    }
    for (const int key : keys) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : modal;
        QTest::keyClick(target, Qt::Key(key));
    }
    taken() = true;
}

} // namespace

void Modal_AnswerWithKeys(const QList<int>& keys)
{
    taken() = false;
    const QDeadlineTimer deadline(5000);
    QTimer::singleShot(0, qApp, [keys, deadline] { typeWhenUp(keys, deadline); });
}

QList<int> Keys_DownAndEnter(int rows)
{
    QList<int> keys(rows, Qt::Key_Down);
    keys << Qt::Key_Return;
    return keys;
}

bool Modal_KeysTaken()
{
    return taken();
}

} // namespace lm::test
