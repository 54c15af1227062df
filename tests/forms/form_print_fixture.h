#pragma once
// What the tests of the printed application forms share: the certificate-screen set-up (a job of CarA on
// the board, the shipped masters and samples), the form's layouts copied from the shipped data into the
// layout folder, the PDF writer as the printer with the default entries of the form's paper rows, the
// PDF files written, a printer that cannot be chosen, the job's step bits, and a screen loaded in a window
// of its own or in one that is activated again while its opening asks.

#include "certificate/screen_fixture.h"
#include "support/gui/screen_of.h"

#include "lmstool/ui/screen.h"
#include "platform/printer/printer_output.h"
#include "print/layout_file.h"
#include "print/print_target.h"
#include "settings/paper_sizes.h"
#include "support/paper_tables.h"

#include <QApplication>
#include <QDirIterator>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTest>
#include <initializer_list>

namespace lm::test
{

class FormPrintTest : public ScreenTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    // Called by the fixture's SetUp after ScreenTest::SetUp.
    void setUpPrint(const QStringList& layouts, std::initializer_list<int> paperRows)
    {
        auto& p = settings::paths();
        p.PosDir = path(QStringLiteral("pos"));
        QDir().mkpath(p.PosDir);
        for (const QString& name : layouts)
            QFile::copy(QStringLiteral(LM_SHIPPED_DATA_DIR "/") + name + QStringLiteral(".txt"),
                        p.PosDir + u'/' + name + QStringLiteral(".txt"));
        test::Print_ToPdfWriter();
        test::PaperTables_Defaults(paperRows, test::PreviewPaper::AsPrinted);
        print::printState().reset();
        print::loadedLayout().reset();
    }
    void TearDown() override
    {
        print::appPrinter().abortDoc();
        print::printState().reset();
        ScreenTest::TearDown();
    }
    QStringList pdfs() const
    {
        QStringList out;
        for (QDirIterator it(settings::paths().DataDir + QStringLiteral("/PDF"), {QStringLiteral("*.pdf")});
             it.hasNext();)
            out << it.next();
        out.sort();
        return out;
    }
    // Runs `body` while no printer can be chosen: the chosen printer is "Other", and lpstat (a script put
    // first on PATH) names only "Office".
    template <typename Body> auto withoutPrinter(Body&& body)
    {
        const QString tools = path(QStringLiteral("tools"));
        QDir().mkpath(tools);
        writeFile(tools + QStringLiteral("/lpstat"), "#!/bin/sh\necho Office\n");
        QFile(tools + QStringLiteral("/lpstat"))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        const QByteArray pathVar = qgetenv("PATH");
        qputenv("PATH", tools.toLocal8Bit() + ':' + pathVar);
        const QString printer = settings::sysIni().PrinterName;
        settings::sysIni().PrinterName = QStringLiteral("Other");
        struct Restore {
            QByteArray pathVar;
            QString printer;
            ~Restore()
            {
                qputenv("PATH", pathVar);
                settings::sysIni().PrinterName = printer;
            }
        } restore{pathVar, printer};
        return body();
    }
    // The job's 進捗状況1 (1) or 進捗状況2 (2).
    uint32_t steps(int which = 1)
    {
        IndexRec idx;
        idx.車両ID = CarA;
        int m = 0;
        EXPECT_EQ(Index_Access(ModeRead, idx, m), DbOk);
        AllDB_Close();
        return uint32_t(which == 1 ? idx.進捗状況1 : idx.進捗状況2);
    }
    // The screen of that kind standing in a window of its own (as a message of its opening sees it, before
    // loadShown returns); null when there is none.
    template <typename Form> static Form* standingScreen()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* form = qobject_cast<Form*>(w); form && form->isVisible())
                return form;
        return nullptr;
    }
    // Creates the screen `name` (in `mode`, on CarA, as its menu row opens it) in a window of its own,
    // activates it and loads it until it is filled. Null when the screen is not registered.
    template <typename Form> Form* loadShown(const QString& name, int mode = -1)
    {
        QPointer<Form> form =
            qobject_cast<Form*>(test::Screen_CreateNamed(screens, name, mode, VehicleRef{CarA}, screenHost));
        if (!form)
            return nullptr;
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form));
        form->load();
        for (int i = 0; i < 5 && form && !form->filled(); ++i)
            QApplication::processEvents();
        return form.data();
    }
    // Creates the screen `name` (in `mode`, on CarA) in `area` and loads it, its window activated again at
    // every question of the opening (as a window regaining the focus while the box is up), until it is
    // filled. Null when the screen is not registered.
    template <typename Form>
    Form* loadActivatedAtEachQuestion(QMdiArea& area, const QString& name, int mode = -1)
    {
        QPointer<Form> form =
            qobject_cast<Form*>(test::Screen_CreateNamed(screens, name, mode, VehicleRef{CarA}, screenHost));
        if (!form)
            return nullptr;
        QMdiSubWindow* sub = area.addSubWindow(form);
        sub->show();
        prompter.onAsk = [sub](const MessageRequest&) {
            Q_EMIT sub->aboutToActivate();
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
        };
        form->load();
        for (int i = 0; i < 10 && form && !form->filled(); ++i)
            QApplication::processEvents();
        prompter.onAsk = {};
        return form.data();
    }
    // The main window's ports the screens opened here are handed (none set: no main window).
    ScreenHostPorts screenHost;
};

} // namespace lm::test
