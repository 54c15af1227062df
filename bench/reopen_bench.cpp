// Reopening a job from the progress board: the board's commands of a double-click on the job's 登録 and
// 装備 cells (mnuInput_A, mnuInput_B) open the certificate and the equipment screen on the job, each timed
// up to the end of its first activation, against a raw reference of the same work done with the toolkit
// and SQLite alone: the job's rows read with the SQLite C API and shown in a plain form holding as many
// line edits, labels, lists, buttons and frames as the screen holds. A third figure times the certificate
// screen's own read of the job's records (Doit_Read) against that raw read alone. All in paired rounds
// (bench/paired_rounds.h); goal <= 1.5.
// Usage: lm_reopen_bench <installation> (a demo installation with its sample jobs, as scripts/bench.sh lays
// it out). Not a test: run it through scripts/bench.sh.
#include "paired_rounds.h"

#include "app/LmMDIForm.h"
#include "app/event_guard.h"
#include "app/main_entry.h"
#include "base/run_state.h"
#include "controls/widget_prompter.h"
#include "jobs/intake/doit_read.h"
#include "jobs/intake/ui/DoitForm.h"
#include "platform/env/prompter.h"
#include "settings/paths.h"
#include "store/job_db.h"
#include "vehicle/vehicle_id.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <cstdio>
#include <sqlite3.h>

using namespace lm;

namespace
{

constexpr int kRounds = 20;

// Answers every box as a clerk going on with the job would: OK, No to an offer (the board's notice of the
// factory password), Retry; and counts the boxes.
class AnsweringPrompter : public Prompter
{
public:
    int ask(const MessageRequest& request) override
    {
        ++asked;
        last = request.text;
        if (qEnvironmentVariableIsSet("LM_BENCH_SHOW_BOXES"))
            std::fprintf(stderr, "box: %s | %s\n", qPrintable(request.title), qPrintable(request.text));
        const int set = request.buttons & 0x7;
        return set == 4 || set == 3 ? AnsNo : set == 5 ? AnsRetry : set == 2 ? AnsRetry : AnsOk;
    }
    int asked = 0;
    QString last;
};

void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// The number of controls of each kind a screen holds: what the raw form builds and fills.
struct ControlCounts {
    int edits = 0, combos = 0, labels = 0, buttons = 0, frames = 0;
};

ControlCounts countControls(const QWidget& screen)
{
    ControlCounts c;
    for (const QWidget* w : screen.findChildren<QWidget*>()) {
        if (qobject_cast<const QLineEdit*>(w))
            ++c.edits;
        else if (qobject_cast<const QComboBox*>(w))
            ++c.combos;
        else if (qobject_cast<const QLabel*>(w))
            ++c.labels;
        else if (qobject_cast<const QAbstractButton*>(w))
            ++c.buttons;
        else if (qobject_cast<const QFrame*>(w))
            ++c.frames;
    }
    return c;
}

// The job's rows in every table of the job databases keyed by the vehicle (its visits and slots are
// keys that begin with the vehicle's key), read with the SQLite C API; the texts of their values.
QStringList rawReadRows(const QString& dbDir, const QString& storedId)
{
    QStringList values;
    for (const QString& name : {dbname::Index, dbname::Kakushu, dbname::Sagyo, dbname::Buhin}) {
        sqlite3* db = nullptr;
        const QByteArray file = QDir(dbDir).filePath(name + QStringLiteral(".mdb")).toUtf8();
        if (sqlite3_open_v2(file.constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
            sqlite3_close(db);
            continue;
        }
        QStringList tables;
        sqlite3_stmt* list = nullptr;
        sqlite3_prepare_v2(db,
                           "SELECT m.name FROM sqlite_master m, pragma_table_info(m.name) c "
                           "WHERE m.type = 'table' AND c.name = '車両ID'",
                           -1, &list, nullptr);
        while (sqlite3_step(list) == SQLITE_ROW)
            tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
        sqlite3_finalize(list);
        const QByteArray key = storedId.toUtf8();
        const QByteArray upTo = key + "\xF4\x8F\xBF\xBF";
        for (const QString& table : tables) {
            const QByteArray sql =
                QStringLiteral("SELECT * FROM \"%1\" WHERE \"車両ID\" >= ?1 AND \"車両ID\" < ?2")
                    .arg(table)
                    .toUtf8();
            sqlite3_stmt* q = nullptr;
            if (sqlite3_prepare_v2(db, sql.constData(), -1, &q, nullptr) != SQLITE_OK) {
                sqlite3_finalize(q);
                continue;
            }
            sqlite3_bind_text(q, 1, key.constData(), int(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(q, 2, upTo.constData(), int(upTo.size()), SQLITE_STATIC);
            while (sqlite3_step(q) == SQLITE_ROW)
                for (int i = 0; i < sqlite3_column_count(q); ++i)
                    values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, i)));
            sqlite3_finalize(q);
        }
        sqlite3_close(db);
    }
    return values;
}

// The reference's form: as many plain controls as the screen holds, placed without a layout as the
// screens place theirs, filled with the values read, shown and painted.
void showRawForm(const ControlCounts& c, const QStringList& values)
{
    QWidget form;
    form.resize(1000, 700);
    int n = 0;
    const auto place = [&](QWidget* w) {
        w->setGeometry(8 + (n % 8) * 120, 8 + (n / 8) * 26 % 680, 112, 22);
    };
    const auto text = [&] { return values.isEmpty() ? QString() : values.at(n % values.size()); };
    for (int i = 0; i < c.frames; ++i, ++n)
        place(new QFrame(&form));
    for (int i = 0; i < c.labels; ++i, ++n) {
        auto* l = new QLabel(text(), &form);
        place(l);
    }
    for (int i = 0; i < c.edits; ++i, ++n) {
        auto* e = new QLineEdit(text(), &form);
        place(e);
    }
    for (int i = 0; i < c.combos; ++i, ++n) {
        auto* b = new QComboBox(&form);
        b->addItem(text());
        place(b);
    }
    for (int i = 0; i < c.buttons; ++i, ++n) {
        auto* b = new QPushButton(text(), &form);
        place(b);
    }
    form.show();
    settle();
    form.grab(); // painted once, as the screen is when it shows
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    app::GuardedApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || !QDir(arguments.at(1) + QStringLiteral("/program")).exists()) {
        std::fprintf(stderr, "usage: lm_reopen_bench <installation folder with program/, data/, db/>\n");
        return 2;
    }
    lm::bench::useBenchOptions(arguments);
    const QString root = QDir(arguments.at(1)).absolutePath();
    WidgetPrompter widgetPrompter;
    ScreenRegistry screens;
    app::Program_Prepare(application, widgetPrompter, screens);
    AnsweringPrompter answers;
    setPrompter(&answers);
    int code = 0;
    {
        app::LmMDIForm window(screens);
        window.resize(1600, 1000);
        if (window.MDIForm_Load(
                {QStringLiteral("/r[%1/db]").arg(root), QStringLiteral("/i[%1/data]").arg(root)},
                root + QStringLiteral("/program"))) {
            std::fprintf(stderr, "the program did not start on %s\n", qPrintable(root));
            return 1;
        }
        settle();
        if (!window.board())
            window.loadForm(lm::ScreenOpening(lm::ScreenId::ProgressForm));
        settle();
        BoardScreen* board = window.board();
        const QString carId = board ? board->currentCarIdDisp() : QString();
        if (carId.trimmed().isEmpty()) {
            std::fprintf(stderr, "the board holds no job to reopen\n");
            return 1;
        }
        const QString storedId = RegNo_Convert(carId, 1);
        const QString dbDir = settings::paths().DataBaseDir;
        const int rounds = lm::bench::roundsArgument(arguments, kRounds);
        // A work screen closes the board; closing it loads the board again on the job worked on.
        const auto boardShown = [&] {
            if (!window.board())
                window.loadForm(lm::ScreenOpening(lm::ScreenId::ProgressForm));
            settle();
            return window.board();
        };
        // The board's cells 登録 and 装備 open these screens by their commands.
        const struct {
            const char* command;
            lm::ScreenId form;
            const char* title;
        } screens[] = {{"mnuInput_A", lm::ScreenId::DoitForm, "certificate screen"},
                       {"mnuInput_B", lm::ScreenId::SoubiForm, "equipment screen"}};
        for (const auto& target : screens) {
            const lm::ScreenId form = target.form;
            ControlCounts controls;
            bool opened = true;
            int boxesInOpen = 0;
            const auto closeScreen = [&] {
                if (Screen* s = window.loadedForm(form)) {
                    QWidget* frame = s->parentWidget() ? s->parentWidget() : s;
                    frame->close();
                }
                settle();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            };
            const lm::bench::Side ours = [&](int) {
                BoardScreen* shown = boardShown();
                opened = opened && shown && shown->currentCarIdDisp() == carId;
                if (shown)
                    shown->focusGrid();
                const int boxesBefore = answers.asked;
                lm::bench::Span span;
                window.runCommand(QString::fromLatin1(target.command));
                settle();
                const double ms = span.ms();
                boxesInOpen += answers.asked - boxesBefore;
                Screen* screen = window.loadedForm(form);
                opened = opened && screen != nullptr;
                if (screen)
                    controls = countControls(*screen);
                closeScreen();
                return ms;
            };
            const lm::bench::Side raw = [&](int) {
                lm::bench::Span span;
                showRawForm(controls, rawReadRows(dbDir, storedId));
                return span.ms();
            };
            const lm::bench::PairedResult open = lm::bench::pairedRounds(rounds, ours, raw);
            if (!opened) {
                std::fprintf(stderr, "the %s did not open for %s (%d boxes, the last: %s)\n", target.title,
                             qPrintable(carId), answers.asked, qPrintable(answers.last));
                code = 1;
                continue;
            }
            lm::bench::printResult(QStringLiteral("reopen of %1 on the %2")
                                       .arg(carId.simplified(), QString::fromLatin1(target.title)),
                                   open, 1.3, QStringLiteral("board command to screen ready"),
                                   QStringLiteral("SQLite read + plain form"));
            if (boxesInOpen > 0)
                std::printf("  boxes answered while the screen opened: %d (the last: %s)\n", boxesInOpen,
                            qPrintable(answers.last.left(60)));
        }
        // The screen's read of the job's records into its snapshot, as its first activation runs it.
        const lm::bench::Side read = [&](int) {
            intake::DoitSnapshot snap;
            snap.s.JobCarId = carId;
            snap.s.CurCarIdDisp = carId;
            snap.s.SearchCarId = storedId;
            lm::bench::Span span;
            intake::Doit_Read(0, snap);
            return span.ms();
        };
        const lm::bench::Side rawRead = [&](int) {
            lm::bench::Span span;
            const QStringList values = rawReadRows(dbDir, storedId);
            (void)values;
            return span.ms();
        };
        const lm::bench::PairedResult records = lm::bench::pairedRounds(rounds, read, rawRead);
        lm::bench::printResult(QStringLiteral("the job's records read"), records, 1.5,
                               QStringLiteral("Doit_Read"), QStringLiteral("SQLite C API"));
    }
    setPrompter(nullptr);
    return code;
}
