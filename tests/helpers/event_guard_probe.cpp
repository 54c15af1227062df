// The program's guarded application with event handlers that throw, for the test of the guard: a
// button whose click (posted mouse events, as the user's) throws a database error, then a timer whose
// handler throws a run-time error. Every message box goes to standard output as
// "box <icon>|<title>|<text>" (line breaks as "\n"); once both have been handled the program says
// "went on" and ends normally.

#include "app/event_guard.h"
#include "platform/env/prompter.h"
#include "store/db_error.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <stdexcept>

namespace
{

class PrintingPrompter : public lm::Prompter
{
public:
    int ask(const lm::MessageRequest& r) override
    {
        QString text = r.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
        std::printf("box %d|%s|%s\n", r.icon, r.title.toUtf8().constData(), text.toUtf8().constData());
        std::fflush(stdout);
        return lm::AnsOk;
    }
};

void postClick(QWidget& w)
{
    const QPointF at(5, 5);
    const QPointF global = w.mapToGlobal(at);
    QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(&w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    lm::app::GuardedApplication app(argc, argv);
    PrintingPrompter prompter;
    lm::setPrompter(&prompter);
    QPushButton button(QStringLiteral(" 登録"));
    button.setObjectName(QStringLiteral("SSCommand1"));
    button.resize(80, 30);
    QObject::connect(&button, &QPushButton::clicked, [] {
        throw lm::DbError::fromResult(lm::DbTableError, QStringLiteral("各種データ"),
                                      QStringLiteral("F車両"));
    });
    button.show();
    postClick(button);
    QTimer::singleShot(0, [] { throw std::runtime_error("timer handler failed"); });
    QTimer::singleShot(0, [&app] {
        std::printf("went on\n");
        std::fflush(stdout);
        app.quit();
    });
    const int code = app.exec();
    lm::setPrompter(nullptr);
    return code;
}
