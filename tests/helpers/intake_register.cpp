// A workstation registering one new vehicle without a model designation number, as its own process, for
// the test of two workstations taking a system code at once:
//
//   lm_intake_register <dbdir> <serial> <barrier-dir>
//       loads the plate 品川 500 さ <serial> (which proposes the next free system code), writes
//       "<barrier-dir>/<serial>.ready", waits (bounded) for "<barrier-dir>/go", registers the vehicle and
//       prints the registered 型式指定 and 類別区分 ("90000-1000"). Exit code 0 when registered.

#include "jobs/intake/doit_read.h"
#include "jobs/intake/doit_write.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

using namespace lm;
using namespace lm::intake;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QString dbDir = args[1];
    const QString serial = args[2];
    const QString barrier = args[3];
    env::setComputerName(QStringLiteral("PC") + serial);
    storeState().DataBaseDir = dbDir;
    storeState().UseIndexDB = -1;
    settings::paths().DataBaseDir = dbDir;
    settings::sysIni().SagyoMstFile = QStringLiteral("作業マスター.mdb");
    // The other workstation's registration may hold the files for a while on a loaded machine.
    dao::Workspace::setBusyTimeoutMs(60000);

    DoitSnapshot snap;
    DoitFields& f = snap.f;
    f.imText1[0].Text = QStringLiteral("品川");
    f.imText1[1].Text = QStringLiteral("500");
    f.imText1[2].Text = QStringLiteral("さ");
    f.imText1[3].Text = serial;
    if (!Doit_Read(1, snap))
        return 3;
    f.imText1[13].Text = snap.s.KatashikiShitei;
    f.imText1[21].Text = snap.s.RuibetsuKubun;
    f.imText2[3].Tag = QStringLiteral("00000000");
    f.ImDate2[0].Value = QDate(2024, 6, 3);

    QFile ready(barrier + u'/' + serial + QStringLiteral(".ready"));
    if (!ready.open(QIODevice::WriteOnly))
        return 4;
    ready.close();
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(barrier + QStringLiteral("/go"))) {
        if (deadline.hasExpired())
            return 5;
        QThread::msleep(10);
    }
    const int r = Doit_Write(snap, QDate(2024, 6, 3));
    std::printf("%s-%s\n", qPrintable(snap.s.sharyoRec.型式指定), qPrintable(snap.s.sharyoRec.類別区分));
    AllDB_Close();
    storeState().reset();
    return r == 0 ? 0 : 10 + r;
}
