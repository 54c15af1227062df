#pragma once
// A certificate screen on a temporary installation: the shipped code tables and masters in the database
// folder, the shipped pictures and record-book layouts in the picture and layout folder, the scripted
// prompter answering message boxes, and the screen loaded and first activated as the main window does.

#include "base/run_state.h"
#include "controls/ImText.h"
#include "intake_fixture.h"
#include "jobs/board/board_grid.h"
#include "jobs/intake/ui/DoitForm.h"
#include "lmstool/code_list.h"
#include "platform/registry/registry.h"
#include "settings/ehoteki_settings.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/shikibetsu_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "store/shipped_data.h"
#include "support/gui/main_window_ports.h"
#include "support/gui/screen_code_lists.h"
#include "support/lists/scripted_code_lists.h"
#include "support/shipped_data.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTest>
#include <functional>

namespace lm::test
{

inline int sysKeyIndex(const QString& name)
{
    return int(settings::sysinit::kSysIniKeyList.split(u':').indexOf(name));
}

class DoitFormEnv : public IntakeTest
{
protected:
    void SetUp() override
    {
        IntakeTest::SetUp();
        registry::SetStoreFile(path(QStringLiteral("registry.ini")));
        settings::mesIni().reset();
        settings::eHotekiIni().reset();
        // The key names the start-up gives the identification rules (the screen reloads them on closing).
        settings::sysIni().ShikibetsuKey =
            settings::sysinit::kShikibetsuKeyList.split(u':', Qt::SkipEmptyParts);
        settings::paths().DataDir = path(QStringLiteral("data"));
        settings::paths().PosDir = path(QStringLiteral("data"));
        settings::paths().BmpDir = path(QStringLiteral("data"));
        ShippedData_InstallScreens(settings::paths().DataDir);
        // Drop-down switches on, as a new installation has them.
        for (const char16_t* key : {u"文字DropDown", u"数値DropDown", u"日付DropDown"})
            settings::sysIni().key.I[sysKeyIndex(QString::fromUtf16(key))] = 1;
        settings::prtIni().cond1.I[settings::prtinit::c1::kKirokuboVersion] = 4;
        settings::sysIni().key.S[settings::sysinit::kOrderTitleLong] = QStringLiteral("受注番号");
    }
    void TearDown() override
    {
        if (form)
            delete form.data();
        jobs::boardShared().reset();
        lists.expectAllUsed();
        registry::SetStoreFile(QString());
        IntakeTest::TearDown();
    }
    void setSys(const QString& key, int value) { settings::sysIni().key.I[sysKeyIndex(key)] = value; }
    // Takes an entry of a code list into a code field, as a choice in the list does.
    static void putEntry(ImText* field, const QString& kind, const QString& name)
    {
        for (const CodeEntry& e : CodeList_Entries(kind, true)) {
            if (e.name == name) {
                field->setTag(e.codeText);
                field->setText(e.name);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << name.toStdString() << " in " << kind.toStdString();
    }

    // Loads the screen as the opener hands it `opening` and lets its first activation run. A new job opens
    // the office list by itself: it is cancelled unless the test has scripted the lists.
    void open()
    {
        const bool officeList = opening.vehicle.isNone() && !lists.pending();
        if (officeList)
            lists.cancel(QStringLiteral("支局名"));
        form = new intake::DoitForm(intakeLinks);
        form->prepare(opening);
        form->setHost(WithCodeLists(main.ports(), lists.ports()));
        form->load();
        form->activateWindow();
        // The first activation runs deferred, after the opener has finished: waited for (on a loaded
        // machine the events it waits behind come late), then what it deferred in turn.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return form.isNull() || !form->isVisible() || form->state().FirstActivate == 0; },
            60000));
        QApplication::processEvents();
        QApplication::processEvents();
        // A first focus elsewhere (an outside link, a dealer-host exchange) leaves the office alone.
        if (officeList)
            lists.forget();
    }
    void press(QWidget* w, int key)
    {
        QTest::keyClick(w, Qt::Key(key));
        QApplication::processEvents();
    }

    // What the program sets on the controls (enabled, shown, captions) is the screen's snapshot: a test
    // that starts from another state changes it there and shows it.
    void changeShown(const std::function<void(intake::DoitFields&)>& change)
    {
        intake::DoitFields f = form->snapshot().f;
        change(f);
        form->showFields(f);
    }

    // Types a text into a field key by key, full-width and half-width kana included.
    void typeKeys(QWidget* field, const QString& text)
    {
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QApplication::processEvents();
    }

    ScriptedCodeLists lists;
    QPointer<intake::DoitForm> form;
    intake::IntakeLinks intakeLinks; // what the program's links would do, as the screen is handed them
    MainWindowPorts main;            // the job the intake registered, which the next board returns to
    IntakeOpen opening; // the mode, whether for the board's vehicle-search pick, the vehicle (none: new)
};

} // namespace lm::test
