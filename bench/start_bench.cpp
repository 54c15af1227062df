// The program's start, from the process start to the progress board ready (opened, its first activation
// run and the board painted after it: its jobs and captions as the clerk sees them), against a bare Qt MDI
// program (a main window holding an MDI area, with the program's menus and a status bar built by plain Qt
// calls) started the same way up to its window shown and its queued events run, in paired rounds
// (bench/paired_rounds.h), wall clock and the child's CPU time, goal <= 1.3, with each step's share of the
// wall clock (the application, the program's preparation, the main window built, the load up to the window
// shown, the rest of the start-up, the board ready) side by side. Both sides are this program started again
// as a child process, one running the program's own start (its preparation, the main window and the start-up
// sequence on an installation), the other only the bare window; each child writes a line when its window is
// shown and one when its start has ended. Usage: lm_start_bench <installation> (a folder with program/, data/
// and db/, as scripts/demo-install.sh lays it out). Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"

#include "app/LmMDIForm.h"
#include "app/event_guard.h"
#include "app/main_entry.h"
#include "app/menu_table.h"
#include "controls/widget_prompter.h"
#include "jobs/board/ui/ProgressForm.h"
#include "platform/env/prompter.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProcess>
#include <QStatusBar>
#include <algorithm>
#include <array>
#include <cstdio>

namespace
{

constexpr int kRounds = 10;
constexpr double kGoal = 1.3;
constexpr int kChildWaitMs = 60000;

// A line to the parent: a step of the start has ended, with the CPU time the child has spent so far.
void tell(const char* step)
{
    std::printf("%s %.3f\n", step, lm::bench::processCpuMs());
    std::fflush(stdout);
}

// Writes "shown" the first time the watched window is shown.
class ShownProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            tell("shown");
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool shown_ = false;
};

// Done once the board has been painted after its first activation. Watched from the application, as the
// board may open, activate and be painted inside one round of events; a widget of the board is painted with
// it (the board itself gets no paint event where its children cover all of it).
struct BoardPaintProbe : public QObject {
    bool done = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done)
            for (QObject* o = watched; o; o = o->parent())
                if (const auto* board = qobject_cast<const lm::jobs::ProgressForm*>(o)) {
                    done = board->refreshCount() > 0;
                    break;
                }
        return QObject::eventFilter(watched, event);
    }
};

void startEnded()
{
    tell("started");
}

// The program's prompter, except that the board's reminder of the factory-set password, which a fresh
// installation shows at every start, is answered at once with "later", as a clerk clicks it away.
class LaterPrompter : public lm::WidgetPrompter
{
public:
    int ask(const lm::MessageRequest& request) override
    {
        if (request.title == QStringLiteral("パスワードの仮設定"))
            return lm::AnsNo;
        return WidgetPrompter::ask(request);
    }
};

// The program's own start on the installation at `root`, as lumesta runs it up to its event loop.
int oursChild(int argc, char** argv, const QString& root)
{
    lm::app::GuardedApplication app(argc, argv);
    tell("application");
    LaterPrompter prompter;
    lm::ScreenRegistry screens;
    lm::app::Program_Prepare(app, prompter, screens);
    tell("prepared");
    int code = 0;
    {
        lm::app::LmMDIForm window(screens);
        tell("built");
        ShownProbe probe;
        window.installEventFilter(&probe);
        window.resize(1024, 768);
        const QStringList arguments{QStringLiteral("/r[%1/db]").arg(root),
                                    QStringLiteral("/i[%1/data]").arg(root)};
        if (const auto exitCode = window.MDIForm_Load(arguments, root + QStringLiteral("/program")))
            code = *exitCode;
        startEnded();
        window.removeEventFilter(&probe);
        // The board opens from the event loop once the start has ended: ready when its first activation has
        // run (its jobs loaded, its captions set) and it has been painted since, as the clerk sees it.
        QElapsedTimer waited;
        waited.start();
        BoardPaintProbe painted;
        app.installEventFilter(&painted);
        while (!painted.done && waited.elapsed() < kChildWaitMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        app.removeEventFilter(&painted);
        tell("ready");
    }
    lm::setPrompter(nullptr);
    return code;
}

int bareChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    tell("application");
    tell("prepared");
    // The same frame with plain Qt calls: the menus with their items' captions and shortcuts, and a
    // status bar with a panel text and the clock, around the MDI area.
    QMainWindow window;
    QHash<QString, QMenu*> menus;
    for (const auto& [name, caption] : lm::app::MainMenus())
        menus.insert(name, window.menuBar()->addMenu(caption));
    for (const lm::app::MenuItemDecl& row : lm::app::MenuTable()) {
        QMenu* parent = menus.value(row.parent);
        if (!parent)
            continue;
        if (row.separatorBefore)
            parent->addSeparator();
        if (row.submenu)
            menus.insert(row.item, parent->addMenu(row.caption));
        else if (QAction* a = parent->addAction(row.caption); !row.key.isEmpty())
            a->setShortcut(QKeySequence(row.key));
    }
    window.statusBar()->addWidget(new QLabel, 1);
    window.statusBar()->addPermanentWidget(new QLabel(QStringLiteral("yyyy-mm-dd(aaa) hh:mm:ss")));
    tell("built");
    ShownProbe probe;
    window.installEventFilter(&probe);
    window.setCentralWidget(new QMdiArea);
    window.resize(1024, 768);
    window.show();
    startEnded();
    window.removeEventFilter(&probe);
    QCoreApplication::processEvents();
    tell("ready");
    return 0;
}

// The steps a child reports, in order: the application made, the program's screens and look prepared,
// the main window built, the window shown, the start-up ended and the board ready (the figure).
const std::array<QByteArray, 6> kSteps{"application", "prepared", "built", "shown", "started", "ready"};
constexpr int kReady = 5;

// What one child's start measured: the wall clock from the process start to the end of each step, and
// the child's CPU time at its board ready.
struct ChildRun {
    std::array<double, 6> at{-1, -1, -1, -1, -1, -1};
    double readyCpu = -1;
    double wall(int step) const { return at[size_t(step)]; }
};

// Starts one child and reads its steps. A child that fails or says nothing in time ends the benchmark.
ChildRun runChild(const QString& side, const QString& root)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), side, root});
    ChildRun run;
    while (run.at.back() < 0) {
        if (!child.canReadLine() && !child.waitForReadyRead(kChildWaitMs))
            break;
        while (child.canReadLine()) {
            const QList<QByteArray> line = child.readLine().trimmed().split(' ');
            const auto step = std::find(kSteps.begin(), kSteps.end(), line.value(0));
            if (step == kSteps.end() || run.at[size_t(step - kSteps.begin())] >= 0)
                continue;
            run.at[size_t(step - kSteps.begin())] = double(t.nsecsElapsed()) / 1e6;
            if (*step == "ready")
                run.readyCpu = line.value(1).toDouble();
        }
    }
    child.waitForFinished(kChildWaitMs);
    if (std::find(run.at.begin(), run.at.end(), -1.0) != run.at.end() || run.readyCpu < 0) {
        std::fprintf(stderr, "%s start did not report every step (exit %d)\n", qPrintable(side),
                     child.exitCode());
        std::exit(1);
    }
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 4 && QByteArray(argv[1]) == "--child") {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString root = QString::fromLocal8Bit(argv[3]);
        return QByteArray(argv[2]) == "ours" ? oursChild(argc, argv, root) : bareChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    if (app.arguments().size() < 2 || !QDir(app.arguments().at(1) + QStringLiteral("/program")).exists()) {
        std::fprintf(stderr, "usage: lm_start_bench <installation folder with program/, data/, db/>\n");
        return 2;
    }
    const QString root = QDir(app.arguments().at(1)).absolutePath();
    std::vector<ChildRun> oursRuns, bareRuns;
    const auto side = [&](const QString& name, std::vector<ChildRun>& runs) {
        return [&, name](int round) {
            const ChildRun run = runChild(name, root);
            if (round >= 0)
                runs.push_back(run);
            return lm::bench::WallCpu{run.wall(kReady), run.readyCpu};
        };
    };
    const lm::bench::PairedWallCpu r = lm::bench::pairedRoundsWallCpu(
        lm::bench::roundsArgument(app.arguments(), kRounds), side(QStringLiteral("ours"), oursRuns),
        side(QStringLiteral("bare"), bareRuns));
    const bool met = lm::bench::printWallCpu(QStringLiteral("start to the board ready"), r, kGoal,
                                             QStringLiteral("program"), QStringLiteral("bare MDI window"));
    // Each step's own share of the wall clock (from the end of the step before), medians of the rounds.
    const auto stepMedian = [](const std::vector<ChildRun>& runs, int step) {
        std::vector<double> ms;
        for (const ChildRun& run : runs)
            ms.push_back(run.wall(step) - (step > 0 ? run.wall(step - 1) : 0.0));
        return lm::bench::spreadOf(ms).median;
    };
    std::printf("  steps (ms of the wall clock, medians): program | bare\n");
    for (int step = 0; step < int(kSteps.size()); ++step)
        std::printf("    %-12s %8.1f | %8.1f\n", kSteps[size_t(step)].constData(), stepMedian(oursRuns, step),
                    stepMedian(bareRuns, step));
    std::fflush(stdout);
    return met ? 0 : 1;
}
