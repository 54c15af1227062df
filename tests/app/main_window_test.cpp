// The main window's own events: clicks that refresh the progress board, the product-mode switch and the
// closing of the busy pop-up when a command looks up the vehicle kind.
#include "app_fixture.h"

#include "app/line_wiring.h"
#include "app/links_wiring.h"
#include "app/menu_prereq.h"
#include "base/messages.h"
#include "line/hhc_link.h"
#include "line/line_state.h"
#include "links/ui/trasas.h"
#include "lmstool/ui/CommPopup.h"
#include "lmstool/ui/show_then_ask.h"
#include "settings/paths.h"
#include "store/sharyo_table.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QTest>

namespace lm::test
{
namespace
{

void press(QWidget* target)
{
    const QPointF at(5, 5);
    QMouseEvent e(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QCoreApplication::sendEvent(target, &e);
}

// A click on the empty work area or on the status panel refreshes the board, and loads it when the
// user had closed it.
TEST_F(AppTest, AClickOnTheWorkAreaOrTheStatusPanelRefreshesTheBoard)
{
    main->show();
    struct Case {
        const char* where;
        QWidget* target;
    };
    for (const Case& c :
         {Case{"work area", main->mdiArea()->viewport()}, Case{"status panel", main->ssPanel1()}}) {
        ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::ProgressForm)));
        FakeBoard* board = lastBoard;
        press(c.target);
        EXPECT_EQ(board->activations, 1) << c.where;

        main->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(main->board(), nullptr);
        press(c.target);
        ASSERT_NE(main->board(), nullptr) << c.where << ": the board is loaded again";
        main->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A note on the main status line belongs to the screen it was said on: it stays while that screen is in
// front and goes when another screen comes forward or that one closes (a paste cut said on 予約登録 stood
// on the board and every later screen before).
TEST_F(AppTest, AStatusNoteGoesWhenAnotherScreenComesForward)
{
    main->show();
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::ProgressForm)));
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::BSMstForm)));
    QMdiSubWindow* first = main->mdiArea()->activeSubWindow();
    ASSERT_TRUE(first);
    const QString cut = QStringLiteral("「メモ」に入りきらない 3 字を切りました｡");
    Status_Show(cut);
    EXPECT_EQ(main->statusText().trimmed(), cut);
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::SeibiForm)));
    ASSERT_NE(main->mdiArea()->activeSubWindow(), first);
    EXPECT_TRUE(main->statusText().isEmpty()) << "the note stayed on another screen";

    // Said on the record sheet: it stays while the sheet is in front, goes when the sheet closes.
    Status_Show(cut);
    QMdiSubWindow* sheet = main->mdiArea()->activeSubWindow();
    main->mdiArea()->setActiveSubWindow(sheet);
    EXPECT_EQ(main->statusText().trimmed(), cut);
    sheet->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->mdiArea()->activeSubWindow() != nullptr; }, 5000));
    EXPECT_TRUE(main->statusText().isEmpty()) << "the closed screen's note stayed";

    // A box's refusal withdrawn once the clerk moved on goes; a text said since stays.
    const QString refused = QStringLiteral("99999を超える値を入力する事は出来ません｡");
    lm::prompter().showStatus(refused, std::nullopt, std::nullopt);
    lm::prompter().withdrawStatus(refused);
    EXPECT_TRUE(main->statusText().isEmpty()) << "the refusal stayed";
    lm::prompter().showStatus(refused, std::nullopt, std::nullopt);
    Status_Show(cut);
    lm::prompter().withdrawStatus(refused);
    EXPECT_EQ(main->statusText().trimmed(), cut) << "a later text went with the refusal";
    main->mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A screen the main window opens reaches the window through the ports it is handed: the step captions of
// the board it shows (none without a board), and the job it worked on and the program it asks the next
// board to start (the certificate's one-stop-service send), which the board loaded next, and only that
// one, is opened with.
TEST_F(AppTest, TheScreensItOpensReachTheBoardItShowsAndItsNextBoardThroughTheirPorts)
{
    main->show();
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::SoubiForm)));
    Screen* screen = main->loadedForm(ScreenId::SoubiForm);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->host().stepCaption(5).isEmpty()) << "no board";
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::ProgressForm)));
    ASSERT_TRUE(lastBoard);
    EXPECT_TRUE(lastBoard->returnTo.isNone()) << "no job worked on yet";
    EXPECT_EQ(screen->host().stepCaption(5), QStringLiteral("作業指示"));
    lastBoard->instructionsCaption = QStringLiteral("指示");
    EXPECT_EQ(screen->host().stepCaption(5), QStringLiteral("指示"));

    EXPECT_FALSE(lastBoard->starts) << "nothing to start yet";

    screen->host().workedOn(VehicleRef{QStringLiteral("品川　　 500 さ 1234")});
    screen->host().startWithBoard(
        OssCommand{QStringLiteral("/opt/oss/OssBridge.exe"), QStringLiteral("/data/品川300あ1234.txt")});
    main->mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::ProgressForm)));
    EXPECT_EQ(lastBoard->returnTo, VehicleRef{QStringLiteral("品川　　 500 さ 1234")});
    ASSERT_TRUE(lastBoard->starts);
    EXPECT_EQ(lastBoard->starts->Program, QStringLiteral("/opt/oss/OssBridge.exe"));
    EXPECT_EQ(lastBoard->starts->Argument, QStringLiteral("/data/品川300あ1234.txt"));
    main->mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::ProgressForm)));
    EXPECT_FALSE(lastBoard->starts) << "the program is handed to one board only";
    main->mdiArea()->closeAllSubWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The measuring keys' gauge port works on the gauge link of the main window shown: what the screen binds
// lands in that window's link, and without a window the program has no link (not active, not connected).
TEST_F(AppTest, TheGaugePortWorksOnTheLinkOfTheWindowShown)
{
    const measure::GaugePorts gauge = app::Gauge_Ports(); // as the program registers the measuring keys
    QWidget form, indicator, field;
    gauge.bindControls(&form);
    gauge.setControl(1, &indicator, &field);
    links::TrasasState& link = main->gaugeLink();
    EXPECT_EQ(link.form, &form);
    EXPECT_EQ(link.indicators[1], &indicator);
    EXPECT_EQ(link.targets[1], &field);
    EXPECT_FALSE(gauge.active()) << "the bridge was not started";
    link.running = true;
    EXPECT_TRUE(gauge.active());

    main.reset();
    EXPECT_FALSE(gauge.active()) << "no window, no link";
    EXPECT_FALSE(gauge.connect(false)) << "not connected";
    gauge.bindControls(&form); // nothing to bind to, and no fault
    gauge.disconnect();
}

// The busy pop-up of a transfer is the window's also while a screen's work shows its values before each
// question: the work's prompter hands the pop-up on to the window's, and showing it asks nothing.
TEST_F(AppTest, TheBusyPopUpIsTheWindowsAlsoInsideAScreensWork)
{
    CommPopup& popup = *main->commPopup();
    int shown = 0;
    {
        ShowThenAsk work([&] { ++shown; });
        line::CommPopup_Show(1, QStringLiteral("受信中"), QString());
        EXPECT_TRUE(popup.isVisible());
        line::CommPopup_Hide();
        EXPECT_FALSE(popup.isVisible());
    }
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

// The equipment screen, registered at start, downloads to the handheld terminal through the line link of
// the main window shown (here the PDA's download file); without a window there is no link and nothing is
// written.
TEST_F(AppTest, TheHandheldDownloadGoesThroughTheLineLinkOfTheWindowShown)
{
    settings::paths().HhcTempDir = path(QStringLiteral("HhcTemp"));
    const soubi::SoubiPorts ports = app::Soubi_Ports(); // as the program registers the screen
    line::HhcVehicle v;
    v.carIdDisp = kCarId;
    v.mileage = 123;
    const QString file = settings::paths().HhcTempDir + u'/' + line::HhcSendFile_Name(kCarId);
    QByteArray frame = line::Hhc_FrameInit();
    ASSERT_TRUE(ports.Hhc_Send(3, v, frame));
    EXPECT_EQ(readFile(file), frame);
    ASSERT_TRUE(QFile::remove(file));

    main.reset();
    frame = line::Hhc_FrameInit();
    EXPECT_FALSE(ports.Hhc_Send(3, v, frame)) << "no window, no line link";
    EXPECT_FALSE(QFile::exists(file));
}

// The product-mode switch keeps the number the operating-environment screen shows.
TEST_F(AppTest, TheProductModeSwitchKeepsItsNumber)
{
    runState().ProductMode = true;
    runState().ProductModeNum = 0;
    main->SSCheck0_Click(0);
    EXPECT_FALSE(runState().ProductMode);
    EXPECT_EQ(runState().ProductModeNum, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "デバッグモード注意事項");
    main->SSCheck0_Click(0);
    EXPECT_TRUE(runState().ProductMode);
    EXPECT_EQ(runState().ProductModeNum, 1);
    EXPECT_EQ(prompter.asked.size(), 1) << "switching back shows nothing";
}

// Looking up the vehicle kind closes the busy pop-up of a line transfer, found or not. The pop-up is the
// window's, shown through the prompter it installs.
TEST_F(AppTest, TheVehicleKindLookUpClosesTheBusyPopUp)
{
    CommPopup& popup = *main->commPopup();
    struct Case {
        const char* what;
        bool registered;
    };
    for (const Case& c : {Case{"no vehicle record", false}, Case{"a vehicle record", true}}) {
        if (c.registered) {
            SharyoRec rec;
            rec.車両ID = kCarId;
            int showMsg = 0;
            ASSERT_EQ(Sharyo_Access(1, rec, showMsg), 0);
            AllDB_Close();
        }
        main->state().vehicle = VehicleRef{kCarId};
        line::CommPopup_Show(1, QStringLiteral("受信中"), QString());
        ASSERT_TRUE(popup.isVisible());
        app::MenuPre_VehicleKindGet(*main);
        EXPECT_FALSE(popup.isVisible()) << c.what;
        EXPECT_FALSE(line::lineState().PopupShown) << c.what;
    }
}

} // namespace
} // namespace lm::test
