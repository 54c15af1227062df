#include "app/event_guard.h"

#include "base/messages.h"
#include "platform/dao/dao_error.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"

#include <QLoggingCategory>

namespace lm::app
{

namespace
{

Q_LOGGING_CATEGORY(lcGuard, "lm.app.guard")

const QString kTitle = QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ");

} // namespace

QString EscapedError_Text(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DbError& e) {
        return DbError_Text(ErrState{e.number(), e.source(), e.description()});
    } catch (const dao::DaoError& e) {
        return e.description();
    } catch (const vb::VbError& e) {
        return QStringLiteral("実行時エラー '%1':\r\n%2").arg(e.number()).arg(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("予期しないエラーが発生しました｡");
    }
}

void EscapedError_Report(const std::exception_ptr& error, const QObject* receiver, const QEvent* event)
{
    const QString text = EscapedError_Text(error);
    qCCritical(lcGuard).noquote() << "error left the handler of"
                                  << (receiver ? receiver->metaObject()->className() : "(none)")
                                  << (receiver ? receiver->objectName() : QString())
                                  << (event ? int(event->type()) : -1) << ":" << text;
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
        return false;
    }
}

} // namespace lm::app
