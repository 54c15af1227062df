// A workstation registering estimates, as its own process, for the test of several workstations taking
// estimate numbers at once:
//
//   lm_estimate_saver <dbdir> <terminal> <barrier-dir> <count>
//       proposes the next number as the estimate screen does when it opens (from the highest stored
//       number), writes "<barrier-dir>/<terminal>.ready", waits (bounded) for "<barrier-dir>/go", then
//       stores <count> new estimates, every one under that same proposal, each with two basic-fee lines
//       named "<terminal>-<i>", and prints each stored number on a line of its own. Exit code 0 when every
//       estimate was stored.

#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "settings/paths.h"
#include "store/estimate_tables.h"
#include "store/job_db.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

using namespace lm;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return 2;
    const QString dbDir = args[1];
    const QString terminal = args[2];
    const QString barrier = args[3];
    const int count = args[4].toInt();
    env::setComputerName(terminal);
    storeState().DataBaseDir = dbDir;
    settings::paths().DataBaseDir = dbDir;
    settings::paths().DataDir = barrier; // the setting 見積No. is written beside the barrier files
    // The other workstations' saves hold the file for a while on a loaded machine.
    dao::Workspace::setBusyTimeoutMs(120000);

    int32_t proposal = 0;
    try {
        proposal = EstimateNo_Propose(QStringLiteral("1"), EstimateNo_Highest(), 7);
    } catch (...) {
        return 3;
    }
    QFile ready(barrier + u'/' + terminal + QStringLiteral(".ready"));
    if (!ready.open(QIODevice::WriteOnly))
        return 4;
    ready.close();
    QDeadlineTimer deadline(120000);
    while (!QFile::exists(barrier + QStringLiteral("/go"))) {
        if (deadline.hasExpired())
            return 5;
        QThread::msleep(10);
    }
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        StoredEstimate e;
        e.header.見積No = proposal;
        e.header.車両ID = QStringLiteral("1234品川　　500さ");
        e.header.発行年月日 = QDate(2024, 6, 3);
        e.header.発行時刻 = QStringLiteral("10:00");
        const QString name = terminal + u'-' + QString::number(i);
        e.basic = {EstFeeLine{0, name, 1000}, EstFeeLine{0, name, 2000}};
        if (Estimate_Save(EstSaveNew, 0, e, 7)) {
            std::printf("%d\n", e.header.見積No);
            std::fflush(stdout);
        } else {
            ++failed;
        }
    }
    AllDB_Close();
    storeState().reset();
    return failed == 0 ? 0 : 10 + failed;
}
