#pragma once
// Board tests: the job databases of a temporary folder with jobs put on the board through our own
// connections, the board's settings and shared values reset, and the scripted prompter answering.

#include "base/line_markers.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "jobs/board/board_db_fixture.h"
#include "jobs/board/board_grid.h"
#include "jobs/board/board_host.h"
#include "jobs/board/board_settings.h"
#include "jobs/board/ui/ProgressForm.h"
#include "platform/registry/registry.h"
#include "settings/cust_pwd.h"
#include "settings/sysinit_settings.h"
#include "support/gui/main_window_ports.h"

#include <QCoreApplication>
#include <memory>

namespace lm::test
{

// The board screen on the job databases; the line poll counts its calls and takes in `takeIn` files.
class BoardFormTest : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        boardHost.Line_FileWatch = [this] {
            ++polls;
            return takeIn > 0 ? takeIn-- : 0;
        };
    }
    void TearDown() override
    {
        form.reset();
        markerState().reset();
        settings::sysIni().reset();
        BoardTest::TearDown();
    }
    // Loads the board and runs its first activation, as the main window does, without showing it.
    void open()
    {
        make();
        form->Form_Load();
        form->Form_Activate();
    }
    // Loads the board and shows it at a size that holds about twenty rows; its activation follows from
    // being shown, as in the program.
    void openShown()
    {
        make();
        form->Form_Load();
        form->resize(1600, 700);
        form->show();
        settle();
    }
    // The board as the main window makes it: on the job last worked on, telling it the job it leaves.
    void make()
    {
        form = std::make_unique<jobs::ProgressForm>(boardHost);
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->setHost(main.ports());
        form->prepare(main.boardOpen());
    }
    // Lets the deferred work of the board's handlers run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    std::unique_ptr<jobs::ProgressForm> form;
    MainWindowPorts main;
    // What the main window and the links do for the boards this test opens (the poll counted).
    jobs::BoardHost boardHost;
    int polls = 0;
    int takeIn = 0;
};

} // namespace lm::test
