// A reception workstation of the reservation tests, as its own process:
//
//   lm_reserve_worker checkin <dbdir> <computer> <cars>
//       checks in, one after another, every pending reservation of the vehicles 品川 500 さ 1..<cars>,
//       printing the number of each vehicle checked in (the test kills it at a random moment).
//   lm_reserve_worker register <dbdir> <computer> <datadir> <serial> <barrier-dir>
//       prepares a new reservation of 品川 500 さ <serial> for 2024-06-04 10:00, writes
//       "<barrier-dir>/<serial>.ready", waits (bounded) for "<barrier-dir>/go" and registers it. Prints
//       "written" or the refusal's message; exit code 0 when written, 1 when refused.

#include "platform/dao/dao.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_checkin.h"
#include "reservations/reserve_entry.h"
#include "reservations/reserve_handover.h"
#include "settings/paths.h"
#include "store/job_db.h"
#include "store/yoyaku_table.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <cstdio>

using namespace lm;
using namespace lm::reservations;

namespace
{

// Answers every box with its first button and keeps its text.
class RecordingPrompter : public Prompter
{
public:
    int ask(const MessageRequest& request) override
    {
        texts << request.text;
        return AnsOk;
    }
    QStringList texts;
};

QString carId(int n)
{
    return CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                      QString::number(n));
}

int checkIn(int cars)
{
    for (int n = 1; n <= cars; ++n) {
        YoyakuRec r;
        r.車両ID = carId(n);
        int msg = 0;
        if (Yoyaku_Access(ModeRead, r, msg, QString(), 0) != DbOk || r.入庫 != 0)
            continue;
        Reserve_CheckIn(carId(n));
        AllDB_Close();
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
    return 0;
}

int registerOne(const QString& dataDir, int serial, const QString& barrier)
{
    settings::paths().DataDir = dataDir;
    HolidayIni_Read();
    ReserveEntry e;
    ReserveHandover h;
    h.ReserveDate = QDate(2024, 6, 4);
    h.ReserveTime = QTime(10, 0);
    Entry_Open(e, h);
    EntryFields& f = e.f;
    f.imText1[kOffice].Text = QStringLiteral("品川");
    f.imText1[kClassNo].Text = QStringLiteral("500");
    f.imText1[kKana].Text = QStringLiteral("さ");
    f.imText1[kNumber].Text = QString::number(serial);
    f.imText1[kWorkKind] = {QStringLiteral("車検"), CodeTag(0)};
    f.imText1[kArrival] = {QStringLiteral("持込"), CodeTag(1)};
    f.imText1[kReqName].Text = QStringLiteral("依頼者 %1").arg(serial);

    QFile ready(barrier + u'/' + QString::number(serial) + QStringLiteral(".ready"));
    if (!ready.open(QIODevice::WriteOnly))
        return 4;
    ready.close();
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(barrier + QStringLiteral("/go"))) {
        if (deadline.hasExpired())
            return 5;
        QThread::msleep(5);
    }
    RecordingPrompter answers;
    setPrompter(&answers);
    Entry_Register(e, QDate(2024, 6, 3));
    setPrompter(nullptr);
    AllDB_Close();
    if (answers.texts.isEmpty() && e.s.Close) {
        std::printf("written\n");
        return 0;
    }
    std::printf("%s\n", qPrintable(answers.texts.join(u'|')));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    env::setComputerName(args[3]);
    env::setNow(QDateTime(QDate(2024, 6, 3), QTime(10, 0)));
    storeState().DataBaseDir = args[2];
    storeState().UseIndexDB = -1;
    settings::paths().DataBaseDir = args[2];
    // The other workstation may hold the files for a while on a loaded machine.
    dao::Workspace::setBusyTimeoutMs(60000);
    int code = 2;
    if (args[1] == QStringLiteral("checkin"))
        code = checkIn(args[4].toInt());
    else if (args[1] == QStringLiteral("register") && args.size() == 7)
        code = registerOne(args[4], args[5].toInt(), args[6]);
    AllDB_Close();
    storeState().reset();
    return code;
}
