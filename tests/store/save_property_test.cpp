// The save property run, short: four workstations (processes of their own) on one database folder make
// random screen-like edits through the real saves of ten save paths (the work-instruction and diagnosis
// sheets, both closing-day rules, the reservation schedule, the fiscal year, the customer master, the
// estimate settings, the car-model database list and the exhaust symbols) and another screen's own job
// columns, on values stored with blanks and zeros, some screens kept open across the others' saves; the
// checker then proves that every acknowledged change of a unit is stored unless a later acknowledged change
// of the same unit replaced it, that every sheet's save wrote each unit it did not change as the unit stood
// meanwhile, and that every refusal was told. The long run is scripts/save_property.sh.
#include "support/test_env.h"
#include "support/workstations.h"

#include <QDir>
#include <QProcess>

namespace lm::test
{
namespace
{

class SaveProperty : public TestEnv
{
protected:
    // Runs the worker in `mode` to its end (bounded): its exit code, its output in `out`.
    int worker(const QStringList& args, QString* out = nullptr)
    {
        QProcess p;
        p.start(Workstations::helper(QStringLiteral("lm_save_worker")), args);
        if (!p.waitForFinished(120000))
            return -1;
        if (out)
            *out = QString::fromUtf8(p.readAllStandardOutput());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }
};

TEST_F(SaveProperty, FourWorkstationsLoseNoAcknowledgedChangeAndTellEveryRefusal)
{
    const QString db = path(QStringLiteral("db")), data = path(QStringLiteral("data")),
                  barrier = path(QStringLiteral("barrier"));
    for (const QString& d : {db, data, barrier})
        QDir().mkpath(d);
    ASSERT_EQ(worker({QStringLiteral("setup"), db, data}), 0);
    Workstations ws(barrier);
    const QStringList terminals{QStringLiteral("PC-A"), QStringLiteral("PC-B"), QStringLiteral("PC-C"),
                                QStringLiteral("PC-D")};
    for (int i = 0; i < terminals.size(); ++i)
        ASSERT_TRUE(ws.start(Workstations::helper(QStringLiteral("lm_save_worker")), terminals[i],
                             {QStringLiteral("run"), db, data, terminals[i], QString::number(1000 + i),
                              QStringLiteral("60steps"), barrier}));
    ASSERT_TRUE(ws.go());
    QStringList logs{QStringLiteral("check"), db, data};
    for (const Workstations::Ended& e : ws.finish()) {
        ASSERT_EQ(e.exitCode, 0) << e.terminal.toStdString() << e.err.toStdString();
        const QString log = path(e.terminal + QStringLiteral(".log"));
        writeFile(log, e.out.toUtf8());
        logs << log;
    }
    QString report;
    EXPECT_EQ(worker(logs, &report), 0) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("lost 0"))) << report.toStdString();
    EXPECT_FALSE(report.contains(QStringLiteral("rows re-read and judged 0 "))) << report.toStdString();
}

// The checker on logs of its own, so that what it judges is fixed: a unit a save wrote back as it stood
// before another workstation's acknowledged change is a loss; a change acknowledged with the value its box
// showed wrote nothing (the save rightly keeps what is stored), so it is no change that a later save's read
// must follow, and it fails the run as a fault of the run itself.
TEST_F(SaveProperty, CheckerFindsAValueWrittenBackAndTakesNoShownValueForAChange)
{
    const QString db = path(QStringLiteral("db")), data = path(QStringLiteral("data"));
    for (const QString& d : {db, data})
        QDir().mkpath(d);
    ASSERT_EQ(worker({QStringLiteral("setup"), db, data}), 0);
    QString initial;
    for (const QString& line :
         QString::fromUtf8(readFile(db + QStringLiteral("/units-at-setup.txt"))).split(u'\n'))
        if (line.startsWith(QStringLiteral("kensa.タイヤ溝0 ")))
            initial = line.section(u' ', 1);
    ASSERT_FALSE(initial.isEmpty());
    const QString unit = QStringLiteral("kensa.タイヤ溝0 ");
    struct Case {
        const char* name;
        QStringList logs; // one text a workstation
        QStringList found, notFound;
    };
    const QList<Case> cases{
        {"the value before an acknowledged change written back",
         {QStringLiteral("A ") + unit + QStringLiteral("8.8 100 200\nEND 1 0 0\n"),
          QStringLiteral("W ") + unit + initial + QStringLiteral(" 300 400 siji\nEND 1 0 0\n")},
         {QStringLiteral("LOST kensa.タイヤ溝0 written back as ") + initial +
          QStringLiteral(" by a save of siji on PC-2")},
         {}},
        {"a change that was the value shown",
         {QStringLiteral("A ") + unit + initial + QStringLiteral(" 100 200\nEND 1 0 0\n"),
          QStringLiteral("A ") + unit + QStringLiteral("0.4 210 220\nN ") + unit +
              QStringLiteral("0.4\nEND 1 0 0\n"),
          QStringLiteral("W ") + unit + initial + QStringLiteral(" 300 400 siji\nEND 1 0 0\n")},
         {QStringLiteral("ACKNOWLEDGED THOUGH SHOWN kensa.タイヤ溝0 0.4 (PC-2)"),
          QStringLiteral("the value shown 1, lost 0")},
         {QStringLiteral("LOST")}},
    };
    for (const Case& c : cases) {
        QStringList args{QStringLiteral("check"), db, data};
        for (int i = 0; i < c.logs.size(); ++i) {
            const QString log = path(QStringLiteral("PC-%1.log").arg(i + 1));
            writeFile(log, c.logs[i].toUtf8());
            args << log;
        }
        QString report;
        EXPECT_EQ(worker(args, &report), 1) << c.name << report.toStdString();
        for (const QString& f : c.found)
            EXPECT_TRUE(report.contains(f)) << c.name << "\n" << report.toStdString();
        for (const QString& f : c.notFound)
            EXPECT_FALSE(report.contains(f)) << c.name << "\n" << report.toStdString();
    }
}

} // namespace
} // namespace lm::test
