#pragma once
// Fixture of the main-window tests: a temporary installation (program, data and database folders with
// the job databases), the registry in a file of its own, the scripted prompter, the main window, a
// progress board that shows one selected row, and screens that record how they were opened.

#include "settings/settings_fixture.h"
#include "support/gui/screen_of.h"

#include "app/LmMDIForm.h"
#include "app/flows/startup.h"
#include "app/menu_host.h"
#include "base/run_state.h"
#include "lmstool/ui/screen.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/schema.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QThread>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace lm::test
{

// How a screen was opened: its name, the modes it was handed (0 when it takes none) and the vehicle it
// was handed (empty when it takes none).
struct Opened {
    QString screen;
    int formMode = 0, inputMode = 0;
    QString vehicle;
};

class RecordingScreen : public Screen
{
public:
    RecordingScreen(const QString& name, QVector<Opened>& log) : Screen(name), log_(log)
    {
        setWindowTitle(name + u'画');
    }
    void Form_Load() override { log_.push_back({formName(), handedMode_, handedInput_, handedVehicle_}); }
    // A screen that takes the mode it opens in records the mode handed over (the record sheet's is its
    // input mode); other hand-overs are taken as they come.
    template <class H> void prepare(const H& open)
    {
        if constexpr (std::is_same_v<H, SheetOpen>)
            handedInput_ = int(open.mode);
        else if constexpr (HandOverHasMode<H>)
            handedMode_ = int(open.mode);
        if constexpr (requires { open.vehicle; })
            handedVehicle_ = open.vehicle.id;
    }
    // Registers a recording screen under that id, taking the id's hand-over.
    static void enrol(ScreenRegistry& screens, ScreenId id, QVector<Opened>& log)
    {
        enrolAt(screens, id, log, std::make_index_sequence<kScreenIdCount>{});
    }

private:
    template <size_t... I>
    static void enrolAt(ScreenRegistry& screens, ScreenId id, QVector<Opened>& log, std::index_sequence<I...>)
    {
        ((id == ScreenId(I) ? enrolAs<ScreenId(I)>(screens, log) : void()), ...);
    }
    template <ScreenId Id> static void enrolAs(ScreenRegistry& screens, QVector<Opened>& log)
    {
        Screen_Register<Id, RecordingScreen>(screens,
                                             [&log] { return new RecordingScreen(ScreenId_Name(Id), log); });
    }
    QVector<Opened>& log_;
    int handedMode_ = 0, handedInput_ = 0;
    QString handedVehicle_;
};

// A board with one selected row.
class FakeBoard : public BoardScreen
{
public:
    FakeBoard() : BoardScreen(QStringLiteral("ProgressForm")) {}
    QString currentCarIdDisp() const override { return carIdDisp; }
    int currentOldPlate() const override { return oldPlate; }
    void focusGrid() override { ++focusCount; }
    void SortSet(int v) override { calls << QStringLiteral("SortSet %1").arg(v); }
    void SeqSet(int v) override { calls << QStringLiteral("SeqSet %1").arg(v); }
    void DispSet(int v) override { calls << QStringLiteral("DispSet %1").arg(v, 0, 16); }
    void Grid_Update() override { calls << QStringLiteral("Grid_Update"); }
    void Mark_Set() override { calls << QStringLiteral("Mark_Set"); }
    void Form_Activate() override { ++activations; }
    bool timerEnabled(int t) const override { return timers[t - 1]; }
    void setTimerEnabled(int t, bool on) override { timers[t - 1] = on; }
    QString stepCaption(int step) const override { return step == 5 ? instructionsCaption : QString(); }
    // The job the main window opened it on, and the program it is to start once loaded.
    void prepare(const BoardOpen& open)
    {
        returnTo = open.returnTo;
        starts = open.oss;
    }

    QString carIdDisp;
    QString instructionsCaption = QStringLiteral("作業指示");
    VehicleRef returnTo;
    std::optional<OssCommand> starts;
    int oldPlate = 0;
    int focusCount = 0;
    int activations = 0; // refreshes asked of the board
    QStringList calls;
    bool timers[2] = {true, true};
};

// The build folder: above the helper programs' folder that CTest names, else above the test program.
inline QString buildDir()
{
    const QString helpers = qEnvironmentVariable("LM_TEST_HELPER_DIR");
    return helpers.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/..")
                             : helpers + QStringLiteral("/../..");
}

// A copy of the stand-in companion program as `name` in `folder`; it records its arguments in
// "<copy>.args" when it runs.
inline QString copyArgsRecorder(const QString& folder, const QString& name)
{
    const QString helpers = qEnvironmentVariable("LM_TEST_HELPER_DIR");
    const QString source = helpers.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                   QStringLiteral("/helpers/lm_args_recorder")
                                             : helpers + QStringLiteral("/lm_args_recorder");
    const QString target = QDir(folder).filePath(name);
    QFile::remove(target);
    if (!QFile::copy(source, target))
        return {};
    QFile::setPermissions(target, QFile::permissions(target) | QFile::ExeOwner | QFile::ReadOwner);
    return target;
}

// The arguments the copy at `exe` was started with, once it has written them (waits up to 30 s while
// events are processed); nothing when it never ran.
inline std::optional<QStringList> recordedArgs(const QString& exe)
{
    const QString file = exe + QStringLiteral(".args");
    const QDeadlineTimer deadline(30000);
    while (!QFile::exists(file)) {
        if (deadline.hasExpired())
            return std::nullopt;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

class AppTest : public SettingsTest
{
protected:
    // The screens this test opens by id, in a registry of its own.
    ScreenRegistry screens;

    void SetUp() override
    {
        SettingsTest::SetUp();
        storeState().reset();
        storeState().DataBaseDir = path(QStringLiteral("db"));
        schema::Schema_CreateMissing(storeState().DataBaseDir);
        for (const QString& name : screenNames())
            RecordingScreen::enrol(screens, ScreenOf(name), opened);
        Screen_Register<ScreenId::ProgressForm, FakeBoard>(screens, [this] {
            auto* b = new FakeBoard;
            b->carIdDisp = boardCarId;
            lastBoard = b;
            return b;
        });
        startupEnv.shiftHeld = [] { return false; };
        main = std::make_unique<app::LmMDIForm>(screens);
        main->startupEnv() = startupEnv;
    }
    void TearDown() override
    {
        main.reset();
        for (const QString& name : screenNames())
            Screen_Unregister(screens, ScreenOf(name));
        Screen_Unregister(screens, ScreenId::ProgressForm);
        app::Instance_Unlock();
        storeState().reset();
        SettingsTest::TearDown();
    }

    // The screens the table tests open (others stay unregistered, as screens not built yet).
    static QStringList screenNames()
    {
        return {
            QStringLiteral("SoubiForm"),    QStringLiteral("SeibiForm"),       QStringLiteral("ResultForm"),
            QStringLiteral("KirokuboForm"), QStringLiteral("KirokuboNewForm"), QStringLiteral("HotekiForm"),
            QStringLiteral("BSMstForm"),    QStringLiteral("ApointForm"),      QStringLiteral("SokkeyForm"),
            QStringLiteral("JuryoForm"),    QStringLiteral("UserMstForm"),     QStringLiteral("CarMstForm"),
            QStringLiteral("SysIniForm"),   QStringLiteral("KarteForm"),       QStringLiteral("SonpoMstForm"),
            QStringLiteral("HokListForm")};
    }

    // A job on the board with its progress bits, selected on a loaded board.
    void jobOnBoard(qint32 progress1, qint32 progress2 = 0)
    {
        IndexRec rec;
        rec.車両ID = kCarId;
        rec.進捗状況1 = progress1;
        rec.進捗状況2 = progress2;
        int showMsg = 0;
        ASSERT_EQ(Index_Access(1, rec, showMsg), 0);
        AllDB_Close();
        boardCarId = kCarId;
        ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::ProgressForm)));
    }

    inline static const QString kCarId = QStringLiteral("品川　　 500 さ 1234");
    QVector<Opened> opened;
    QString boardCarId;
    FakeBoard* lastBoard = nullptr;
    std::unique_ptr<app::LmMDIForm> main;
    // What the start-up checks find of the running program, handed to each main window the test makes.
    app::StartupEnv startupEnv;
};

} // namespace lm::test
