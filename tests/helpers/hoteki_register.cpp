// A workstation printing conformity certificates, as its own process, for the test of several
// workstations taking issue numbers from one register at once:
//
//   lm_hoteki_register <dbdir> <terminal> <barrier-dir> <vehicle>...
//       for each vehicle (display form, already on the board): proposes the next paper number as the
//       screen does on opening (the highest register number + 1), stores the certificate as the print
//       button does and prints "<number>" on a line of its own. Before its first store it writes
//       "<barrier-dir>/<terminal>.ready" and waits (bounded) for "<barrier-dir>/go", so that every
//       workstation proposes before any stores. Exit code 0 when every certificate was stored.

#include "barrier.h"
#include "certificate/issue/issue_store.h"
#include "certificate/screen/issue_number.h"
#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "settings/paths.h"
#include "store/job_db.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

using namespace lm;
using namespace lm::certificate;

namespace
{

// A 継続 certificate of the vehicle as the screen shows it after the opening proposed `number`.
HotekiSnapshot certificateOf(const QString& carId, int32_t number)
{
    HotekiSnapshot snap;
    HotekiFields& f = snap.f;
    HotekiState& s = snap.s;
    s.HtkCarId = s.EditCarId = carId;
    s.HtkIndex.車両ID = carId;
    s.HtkIndex.入庫回数 = 1;
    s.IssueNo = s.MinIssueNo = number;
    s.IssueNoNew = kTrue;
    s.IssuePending = kTrue;
    f.ImNumber1[0].Value = number;
    for (NumberField& n : f.ImNumber1)
        n.Empty = false;
    f.imText1[1].Text = QStringLiteral("DE1-123456");
    f.imText1[4].Tag = QStringLiteral("00002普通乗合");
    f.ImText5.Text = QStringLiteral("5");
    f.imDate1[0].Value = QDate(2024, 6, 3);
    f.imDate1[1].Value = QDate(2024, 6, 1);
    f.CSComboBox1[4].ListIndex = 0;
    f.LvChoice1 = QStringLiteral("1");
    return snap;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    const QString dbDir = args[1];
    const QString terminal = args[2];
    const QString barrier = args[3];
    env::setComputerName(terminal);
    storeState().DataBaseDir = dbDir;
    storeState().UseIndexDB = -1;
    settings::paths().DataBaseDir = dbDir;
    // The other workstations' stores hold the files for a while on a loaded machine.
    dao::Workspace::setBusyTimeoutMs(120000);

    int failed = 0;
    for (int i = 4; i < args.size(); ++i) {
        int32_t proposed = 0;
        try {
            proposed = IssueNo_Highest(false, false, true).交付番号 + 1;
        } catch (...) {
            return 3;
        }
        AllDB_Close();
        if (i == 4 && !Barrier_Pass(barrier, terminal, 120000))
            return 4;
        HotekiSnapshot snap = certificateOf(args[i], proposed);
        if (Hoteki_StoreIssued(snap, 2)) {
            std::printf("%d\n", snap.f.ImNumber1[0].Value);
            std::fflush(stdout);
        } else {
            ++failed;
        }
    }
    AllDB_Close();
    storeState().reset();
    return failed == 0 ? 0 : 10 + failed;
}
