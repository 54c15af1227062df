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

} // namespace
} // namespace lm::test
