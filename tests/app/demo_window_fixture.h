#pragma once

#include <functional>
// The program's main window over the demo's databases (every job and master database with the sample
// masters and jobs) and the settings as the program loads them at its start, with every screen of the
// program registered and the scripted prompter answering.

#include "app_fixture.h"
#include "settings/settings_fixture.h"

#include "app/LmMDIForm.h"
#include "app/flows/startup.h"
#include "app/main_entry.h"
#include "base/run_state.h"
#include "controls/widget_prompter.h"
#include "lmstool/ui/screen.h"
#include "settings/settings_load.h"
#include "store/job_db.h"
#include "store/schema.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTimer>
#include <memory>

namespace lm::test
{

class DemoWindowTest : public SettingsTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        SettingsTest::SetUp();
        app::Program_Prepare(*qApp, widgetPrompter, screens);
        setPrompter(&prompter);
        ShippedData_InstallScreens(path(QStringLiteral("data")));
        runState().StartingUp = false;
        storeState().reset();
        storeState().DataBaseDir = path(QStringLiteral("db"));
        // The demo's databases: every job and master database with the sample masters and jobs, one of
        // which each screen opens on.
        for (const QString& tool : {QStringLiteral("DbMend"), QStringLiteral("MasterSample")}) {
            QProcess run;
            run.start(buildDir() + QStringLiteral("/tools/%1/%1").arg(tool),
                      {QStringLiteral("/r[%1]").arg(storeState().DataBaseDir), QStringLiteral("/K=1")});
            ASSERT_TRUE(run.waitForFinished(120000)) << tool.toStdString();
            ASSERT_EQ(run.exitCode(), 0) << tool.toStdString() << run.readAllStandardError().toStdString();
        }
        // The settings as the program loads them at its start.
        settings::loadSettingsBeforeDatabaseCheck();
        settings::loadSettingsAfterDatabaseCheck();
        main = std::make_unique<app::LmMDIForm>(screens);
        main->resize(1024, 768);
        main->show();
        // A dialog of the program's own that a screen opens while loading is dismissed as a clerk would.
        QObject::connect(&dismiss, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        dismiss.start(20);
    }
    void TearDown() override
    {
        dismiss.stop();
        main.reset();
        storeState().reset();
        setPrompter(nullptr);
        SettingsTest::TearDown();
    }

    void closeAll()
    {
        for (QMdiSubWindow* w : main->mdiArea()->subWindowList())
            delete w;
        QApplication::processEvents();
    }
    // Opens the screen in its first mode on the demo's job, as a menu row without a mode does; false when
    // the main window refused it or it threw while loading.
    bool openById(ScreenId id)
    {
        try {
            const bool loaded = main->loadForm(Screen_OpeningFor(id, {.vehicle = VehicleRef{kJob}}));
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            return loaded;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Opens every registered screen in turn as `openById` does and hands each one that showed, under its
    // name, to `seen`; closes them after each.
    void eachOpenedScreen(const std::function<void(const QString& name, QWidget* screen)>& seen)
    {
        for (const ScreenId id : Screen_RegisteredIds(screens)) {
            const QString name = ScreenId_Name(id);
            const bool loaded = openById(id);
            for (QMdiSubWindow* w : loaded ? main->mdiArea()->subWindowList() : QList<QMdiSubWindow*>{})
                if (QWidget* screen = w->widget(); screen && screen->objectName() == name)
                    seen(name, screen);
            closeAll();
        }
    }

    // The job of the demo that the work screens open on.
    inline static const QString kJob = QStringLiteral("練馬　　 500 あ   12");
    WidgetPrompter widgetPrompter;
    std::unique_ptr<app::LmMDIForm> main;
    QTimer dismiss;
};

} // namespace lm::test
