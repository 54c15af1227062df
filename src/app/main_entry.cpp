#include "app/main_entry.h"

#include <QApplication>
#include <QMainWindow>

namespace lm::app {

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumesta"));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ルメスタシステム"));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}

} // namespace lm::app
