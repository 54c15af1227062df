// The program's start, from the process start to its main window shown, against a bare Qt MDI window (a
// main window holding an MDI area) started the same way, in paired rounds (bench/paired_rounds.h); goal
// <= 1.5. Both sides are this program started again as a child process, one running the program's own
// start (its preparation, the main window and the start-up sequence on an installation), the other only
// the bare window; each child writes a line when its window is shown and one when its start has ended.
// Usage: lm_start_bench <installation> (a folder with program/, data/ and db/, as scripts/demo-install.sh
// lays it out). Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"

#include "app/LmMDIForm.h"
#include "app/event_guard.h"
#include "app/main_entry.h"
#include "controls/widget_prompter.h"
#include "platform/env/prompter.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QProcess>
#include <cstdio>

namespace
{

constexpr int kRounds = 10;
constexpr int kChildWaitMs = 60000;

// Writes "shown" the first time the watched window is shown.
class ShownProbe : public QObject
{
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !shown_) {
            shown_ = true;
            std::fputs("shown\n", stdout);
            std::fflush(stdout);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool shown_ = false;
};

void startEnded()
{
    std::fputs("started\n", stdout);
    std::fflush(stdout);
}

// The program's own start on the installation at `root`, as lumesta runs it up to its event loop.
int oursChild(int argc, char** argv, const QString& root)
{
    lm::app::GuardedApplication app(argc, argv);
    lm::WidgetPrompter prompter;
    lm::app::Program_Prepare(app, prompter);
    int code = 0;
    {
        lm::app::LmMDIForm window;
        ShownProbe probe;
        window.installEventFilter(&probe);
        window.resize(1024, 768);
        const QStringList arguments{QStringLiteral("/r[%1/db]").arg(root),
                                    QStringLiteral("/i[%1/data]").arg(root)};
        if (const auto exitCode = window.MDIForm_Load(arguments, root + QStringLiteral("/program")))
            code = *exitCode;
        startEnded();
        window.removeEventFilter(&probe);
    }
    lm::setPrompter(nullptr);
    return code;
}

int bareChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    ShownProbe probe;
    window.installEventFilter(&probe);
    window.setCentralWidget(new QMdiArea);
    window.resize(1024, 768);
    window.show();
    startEnded();
    window.removeEventFilter(&probe);
    return 0;
}

// Starts one child and returns the milliseconds to its window shown; `ended` gets those to the end of
// its start. A child that fails or says nothing in time ends the benchmark.
double runChild(const QString& side, const QString& root, double& ended)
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
    double shown = -1;
    ended = -1;
    while (ended < 0) {
        if (!child.canReadLine() && !child.waitForReadyRead(kChildWaitMs))
            break;
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line == "shown" && shown < 0)
                shown = double(t.nsecsElapsed()) / 1e6;
            else if (line == "started")
                ended = double(t.nsecsElapsed()) / 1e6;
        }
    }
    child.waitForFinished(kChildWaitMs);
    if (shown < 0 || ended < 0) {
        std::fprintf(stderr, "%s start did not show its window or did not end (exit %d)\n", qPrintable(side),
                     child.exitCode());
        std::exit(1);
    }
    return shown;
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
    std::vector<double> oursEnded;
    double unused = 0;
    const lm::bench::Side ours = [&](int round) {
        double ended = 0;
        const double shown = runChild(QStringLiteral("ours"), root, ended);
        if (round >= 0)
            oursEnded.push_back(ended);
        return shown;
    };
    const lm::bench::Side bare = [&](int) { return runChild(QStringLiteral("bare"), root, unused); };
    const lm::bench::PairedResult r =
        lm::bench::pairedRounds(lm::bench::roundsArgument(app.arguments(), kRounds), ours, bare);
    lm::bench::printResult(QStringLiteral("start to main window shown"), r, 1.5, QStringLiteral("program"),
                           QStringLiteral("bare MDI window"));
    const lm::bench::Spread s = lm::bench::spreadOf(oursEnded);
    std::printf("start to the end of start-up: %.1f ms (%.1f | %.1f-%.1f | %.1f)\n", s.median, s.min, s.q1,
                s.q3, s.max);
    return 0;
}
