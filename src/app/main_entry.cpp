#include "app/main_entry.h"

#include "app/startup.h"
#include "controls/widget_prompter.h"
#include "platform/env/prompter.h"

#include <QApplication>
#include <QMainWindow>

namespace lm::app
{

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumesta"));
    WidgetPrompter prompter;
    setPrompter(&prompter);

    int code = 0;
    if (const auto exitCode =
            StartUp_Prepare(QApplication::arguments().mid(1), QApplication::applicationDirPath())) {
        code = *exitCode;
    } else {
        QMainWindow window;
        window.setWindowTitle(QStringLiteral("ルメスタシステム"));
        window.resize(1024, 768);
        window.show();
        code = app.exec();
    }
    setPrompter(nullptr);
    return code;
}

} // namespace lm::app
