// A reception workstation of the reservation tests, as its own process:
//
//   lm_reserve_worker checkin <dbdir> <computer> <cars>
//       checks in, one after another, every pending reservation of the vehicles 品川 500 さ 1..<cars>,
//       printing the number of each vehicle checked in (the test kills it at a random moment).
//   lm_reserve_worker register <dbdir> <computer> <datadir> <serial> <barrier-dir> [<tag>]
//       prepares a new reservation of 品川 500 さ <serial> for 2024-06-04 10:00, writes
//       "<barrier-dir>/<tag>.ready" (the tag defaults to the serial), waits (bounded) for
//       "<barrier-dir>/go" and registers it. Prints "written" or the refusal's message; exit code 0 when
//       written, 1 when refused.
//   lm_reserve_worker day <dbdir> <computer> <datadir> <seed> <millis> <barrier-dir> <cars> [<pop> <smtp>]
//       a reception workstation's day on 2024-06-04: after "<barrier-dir>/go" it books, corrects, checks in
//       and cancels the vehicles 品川 500 さ 1..<cars> at random (seeded) through the screens' commands for
//       <millis> ms; with a POP3 and an SMTP server ("host:port") its board also fetches the mailed
//       requests every 200 ms. Each booking carries its own token in 依頼者電話. Prints one line per
//       committed step, for the test to check that no booking was lost or written over:
//         B <car> <token>          a new booking (over no row or an arrived one)
//         C <car> <from> <to>      a correction of the pending booking <from>
//         I <car> <token>          the pending booking <token> checked in
//         X <car> <token>          the pending booking <token> cancelled
//         OVER <hh:mm> <count>     a slot seen holding more than its places after a commit
//         END <steps> <refused> <fetches>

#include "mail/mail_transport.h"
#include "mail/reserve_mail.h"
#include "platform/dao/dao.h"
#include "platform/dao/lock_file.h"
#include "platform/env/env.h"
#include "platform/env/prompter.h"
#include "reservations/business_calendar.h"
#include "reservations/reserve_checkin.h"
#include "reservations/reserve_entry.h"
#include "reservations/reserve_slots.h"
#include "settings/mail_settings.h"
#include "settings/paths.h"
#include "store/job_db.h"
#include "store/yoyaku_table.h"
#include "vehicle/vehicle_id.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>

using namespace lm;
using namespace lm::reservations;

namespace
{

// Answers every box with its first button (Yes to a question) and keeps its text. The self-closing box of
// a database another computer holds is played as a clerk would: it closes once the lock file names no
// other computer (looked at every millisecond), and the clerk gives up (中止) after a while. In a day of
// several workstations that is 10 to 100 ms, at random: two that each hold one database and wait for the
// other's would otherwise wait for each other for ever. A single registration waits for its one database
// as long as the other workstation's write takes, bounded only against a hang.
class RecordingPrompter : public Prompter
{
public:
    explicit RecordingPrompter(qint64 patienceMs = -1) : patienceMs_(patienceMs) {}
    int ask(const MessageRequest& request) override
    {
        if (request.custom && !request.watchPath.isEmpty()) {
            QElapsedTimer waited;
            waited.start();
            const qint64 patience =
                patienceMs_ >= 0 ? patienceMs_ : 10 + qint64(QRandomGenerator::global()->bounded(90));
            while (!LockHolders_Text(request.watchPath).isEmpty()) {
                if (waited.elapsed() > patience) {
                    texts << request.text;
                    return 2;
                }
                QThread::msleep(1);
            }
            return 1; // closed by itself: nothing the clerk had to answer
        }
        texts << request.text;
        return (request.buttons & 0xF) == 4 ? AnsYes : AnsOk;
    }
    QStringList texts;

private:
    qint64 patienceMs_;
};

const QDate kDay(2024, 6, 4);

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

// A new reservation of 品川 500 さ <serial> opened on the day and time, its plate typed.
ReserveEntry newEntry(const QDate& day, const QTime& time, int serial)
{
    ReserveEntry e;
    ReserveHandover h;
    h.ReserveDate = day;
    h.ReserveTime = time;
    Entry_Open(e, h);
    EntryFields& f = e.f;
    f.imText1[kOffice].Text = QStringLiteral("品川");
    f.imText1[kClassNo].Text = QStringLiteral("500");
    f.imText1[kKana].Text = QStringLiteral("さ");
    f.imText1[kNumber].Text = QString::number(serial);
    return e;
}

bool waitForGo(const QString& barrier)
{
    QDeadlineTimer deadline(60000);
    while (!QFile::exists(barrier + QStringLiteral("/go"))) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(5);
    }
    return true;
}

void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// One reception workstation's day of random steps on the vehicles 1..cars.
class Day
{
public:
    Day(quint32 seed, int cars, const QString& computer) : random_(seed), cars_(cars), computer_(computer) {}

    bool step()
    {
        const int car = 1 + int(random_.bounded(cars_));
        switch (random_.bounded(10)) {
        case 0:
        case 1:
        case 2:
        case 3:
            return book(car);
        case 4:
        case 5:
        case 6:
            return correct(car);
        case 7:
        case 8:
            return checkIn(car);
        default:
            return cancel(car);
        }
    }

private:
    QString token() { return computer_ + u'-' + QString::number(++serial_); }
    QTime slotTime()
    {
        const QVector<ReserveSlot> slots = Reserve_Slots(holidaySettings());
        const ReserveSlot& s = slots[int(random_.bounded(int(slots.size())))];
        return s.start.addSecs(60 * int(random_.bounded(s.start.secsTo(s.end) / 60)));
    }
    // A slot seen over its places after a commit is the fault this run looks for.
    void checkSlot(const QTime& t)
    {
        const int n = Reserve_CountSlot(kDay.toString(QStringLiteral("yyyy/MM/dd")),
                                        t.toString(QStringLiteral("HH:mm")));
        AllDB_Close();
        if (n > holidaySettings().ReserveCapacity)
            say(QStringLiteral("OVER %1 %2").arg(t.toString(QStringLiteral("HH:mm"))).arg(n));
    }
    static void fillRequired(EntryFields& f)
    {
        f.imText1[kWorkKind] = {QStringLiteral("車検"), CodeTag(0)};
        f.imText1[kArrival] = {QStringLiteral("持込"), CodeTag(1)};
        if (f.imText1[kReqName].Text.isEmpty())
            f.imText1[kReqName].Text = QStringLiteral("依頼者");
    }
    bool book(int car)
    {
        ReserveEntry e = newEntry(kDay, slotTime(), car);
        EntryFields& f = e.f;
        // The lookup refuses a vehicle booked already and asks about an arrived one (Yes).
        if (!Vehicle_Prefill(e, QDate(2024, 6, 3))) {
            AllDB_Close();
            return false;
        }
        fillRequired(f);
        const QString t = token();
        f.imText1[kReqPhone].Text = t;
        const bool closes = Entry_Register(e, QDate(2024, 6, 3)).closes();
        AllDB_Close();
        if (!closes || e.s.yoyaku.依頼者電話 != t)
            return false;
        say(QStringLiteral("B %1 %2").arg(car).arg(t));
        checkSlot(*f.imTime1);
        return true;
    }
    bool correct(int car)
    {
        ReserveEntry e;
        ReserveHandover h;
        h.Entry = EntryMode::Correct;
        h.ReserveCarId = carId(car);
        const bool gone = Entry_Open(e, h).closes();
        AllDB_Close();
        // The lists offer pending bookings only.
        if (gone || e.s.yoyaku.入庫 != 0)
            return false;
        const QString from = e.s.yoyaku.依頼者電話;
        fillRequired(e.f);
        const QString t = token();
        e.f.imText1[kReqPhone].Text = t;
        if (random_.bounded(2) == 0)
            e.f.imTime1 = slotTime();
        const bool closes = Entry_Register(e, QDate(2024, 6, 3)).closes();
        AllDB_Close();
        if (!closes || e.s.yoyaku.依頼者電話 != t)
            return false;
        say(QStringLiteral("C %1 %2 %3").arg(car).arg(from, t));
        checkSlot(*e.f.imTime1);
        return true;
    }
    bool checkIn(int car)
    {
        YoyakuRec in;
        const BookingStep step = Reserve_CheckIn(carId(car), &in);
        AllDB_Close();
        if (step != BookingStep::Done)
            return false;
        say(QStringLiteral("I %1 %2").arg(car).arg(in.依頼者電話));
        return true;
    }
    bool cancel(int car)
    {
        // The booking as the list showed it a moment ago.
        YoyakuRec shown;
        shown.車両ID = carId(car);
        int msg = 0;
        const DbResult r = Yoyaku_Access(ModeRead, shown, msg, QString(), 0);
        AllDB_Close();
        if (r != DbOk || shown.入庫 != 0)
            return false;
        const BookingStep step = Reserve_Cancel(carId(car), shown);
        AllDB_Close();
        if (step != BookingStep::Done)
            return false;
        say(QStringLiteral("X %1 %2").arg(car).arg(shown.依頼者電話));
        return true;
    }

    QRandomGenerator random_;
    int cars_;
    QString computer_;
    int serial_ = 0;
};

// The board's mail settings for the test's mail servers: answers from the shop's address, one line each.
void useMail(const QString& pop, const QString& smtp)
{
    settings::MailSettings& m = settings::mailIni();
    m.ReserveByMail = 1;
    m.Pop = pop;
    m.Smtp = smtp;
    m.User = QStringLiteral("shop");
    m.Password = QStringLiteral("pw");
    m.Address = QStringLiteral("shop@example.jp");
    m.OkText = {QStringLiteral("OK %C")};
    m.NgText = {QStringList{QStringLiteral("NG1")}, QStringList{QStringLiteral("NG2")},
                QStringList{QStringLiteral("NG3")}, QStringList{QStringLiteral("NG4")}};
}

int runDay(const QString& dataDir, const QStringList& args)
{
    settings::paths().DataDir = dataDir;
    HolidayIni_Read();
    CalendarRule_SetLoaded();
    const bool board = args.size() >= 11;
    if (board)
        useMail(args[9], args[10]);
    Day day(args[4].toUInt(), args[8].toInt(), args[3]);
    RecordingPrompter answers;
    setPrompter(&answers);
    if (!waitForGo(args[7]))
        return 5;
    QElapsedTimer run, sinceFetch;
    run.start();
    sinceFetch.start();
    int steps = 0, refused = 0, fetches = 0;
    while (run.elapsed() < args[6].toLongLong()) {
        try {
            (day.step() ? steps : refused) += 1;
        } catch (const std::exception&) {
            // A step that failed on a held database is tried as another step; nothing was kept.
            AllDB_Close();
            ++refused;
        }
        if (board && sinceFetch.elapsed() >= 200) {
            mail::MailTransport transport(10);
            mail::MailReserve_Fetch(transport);
            AllDB_Close();
            ++fetches;
            sinceFetch.restart();
        }
    }
    setPrompter(nullptr);
    say(QStringLiteral("END %1 %2 %3").arg(steps).arg(refused).arg(fetches));
    return 0;
}

int registerOne(const QString& dataDir, int serial, const QString& barrier, const QString& tag)
{
    settings::paths().DataDir = dataDir;
    HolidayIni_Read();
    ReserveEntry e = newEntry(kDay, QTime(10, 0), serial);
    EntryFields& f = e.f;
    f.imText1[kWorkKind] = {QStringLiteral("車検"), CodeTag(0)};
    f.imText1[kArrival] = {QStringLiteral("持込"), CodeTag(1)};
    f.imText1[kReqName].Text = QStringLiteral("依頼者 %1").arg(serial);

    QFile ready(barrier + u'/' + tag + QStringLiteral(".ready"));
    if (!ready.open(QIODevice::WriteOnly))
        return 4;
    ready.close();
    if (!waitForGo(barrier))
        return 5;
    RecordingPrompter answers(60000);
    setPrompter(&answers);
    const bool closes = Entry_Register(e, QDate(2024, 6, 3)).closes();
    setPrompter(nullptr);
    AllDB_Close();
    if (answers.texts.isEmpty() && closes) {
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
    else if (args[1] == QStringLiteral("register") && (args.size() == 7 || args.size() == 8))
        code = registerOne(args[4], args[5].toInt(), args[6], args.value(7, args[5]));
    else if (args[1] == QStringLiteral("day") && (args.size() == 9 || args.size() == 11))
        code = runDay(args[4], args);
    AllDB_Close();
    storeState().reset();
    return code;
}
