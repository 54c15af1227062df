/*
 * Catches what a handler throws at the point where Qt hands events to their receivers. notify
 * passes the exception to EscapedError_Report, which logs it and shows it in a box, both with the
 * text from EscapedError_Text.
 */
#include "app/event_guard.h"

#include "base/messages.h"
#include "store/input_boundary.h"

#include <QLoggingCategory>

namespace lm::app
{

namespace
{

Q_LOGGING_CATEGORY(lcGuard, "lm.app.guard")

const QString kTitle = QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ");

} // namespace

// An error that left a handler is told in the same words as one met while reading outside input.
QString EscapedError_Text(const std::exception_ptr& error)
{
    return InputFault_Text(InputFault_Of(error));
}

void EscapedError_Report(const std::exception_ptr& error, const QObject* receiver, const QEvent* event)
{
    const QString text = EscapedError_Text(error);
    // Logged before the box opens, so the record exists even when the box fails.
    qCCritical(lcGuard).noquote() << "error left the handler of"
                                  << (receiver ? receiver->metaObject()->className() : "(none)")
                                  << (receiver ? receiver->objectName() : QString())
                                  << (event ? int(event->type()) : -1) << ":" << text;
    // An exception leaving here would escape from notify's own catch block and so get past the
    // guard.
    try {
        Msg_Critical(text, kTitle);
    } catch (...) {
        qCCritical(lcGuard) << "the error box itself failed";
    }
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        EscapedError_Report(std::current_exception(), receiver, event);
        // The event counts as not handled.
        return false;
    }
}

} // namespace lm::app
