#include "app/main_entry.h"

#include "platform/controls/widget_prompter.h"
#include "platform/env/prompter.h"
#include "print/layout_file.h"
#include "settings/paths.h"
#include "settings/settings_load.h"

#include <QApplication>
#include <QMainWindow>

namespace lm::app {

int runProgram(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumesta"));
    WidgetPrompter prompter;
    setPrompter(&prompter);
    print::installLayoutHooks();

    // Without its database and data folders the program cannot start; Path_Set has said why.
    const settings::PathSetInput folders{QApplication::arguments().mid(1), QApplication::applicationDirPath()};
    if (settings::Path_Set(folders) != settings::PathSetResult::Ok) {
        setPrompter(nullptr);
        return 1;
    }
    settings::loadSettingsBeforeDatabaseCheck();
    settings::loadSettingsAfterDatabaseCheck();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("ルメスタシステム"));
    window.resize(1024, 768);
    window.show();
    const int code = app.exec();
    setPrompter(nullptr);
    return code;
}

} // namespace lm::app
