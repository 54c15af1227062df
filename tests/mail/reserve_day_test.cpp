// Eight reception workstations, as processes on one database folder, booking, correcting, checking in and
// cancelling one day's slots while customers' mailed requests arrive and two of the boards fetch them
// from a real POP3 mailbox on 127.0.0.1: no booking lost or written over, no slot over its places, and
// no request taken off the server unanswered. The run lasts LM_RESERVE_DAY_MS milliseconds (15 s unless
// set; the one-minute run is LM_RESERVE_DAY_MS=60000).

#include "mail_fixture.h"
#include "reserve_mail_forms.h"

#include "mail/reserve_mail.h"
#include "support/mail_peer.h"
#include "vehicle/vehicle_id.h"

#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QThread>
#include <memory>

namespace lm::test
{
namespace
{

constexpr int kWorkstations = 8, kBoards = 2, kCars = 60;

// What a run's committed steps did to each vehicle's pending bookings (by token): made by a booking, a
// correction or a mail, and taken by a correction, a check-in or a cancel.
struct Ledger {
    QHash<QString, QString> madeOn; // token -> car
    QHash<QString, int> taken;      // token -> how often a step started from it
    QSet<QString> arrived;          // tokens checked in
    QStringList faults;

    void made(const QString& car, const QString& token)
    {
        if (madeOn.contains(token))
            faults << QStringLiteral("booking %1 made twice").arg(token);
        madeOn.insert(token, car);
    }
    void take(const QString& car, const QString& token)
    {
        if (madeOn.value(token) != car)
            faults << QStringLiteral("car %1: a step from %2, which was never its booking").arg(car, token);
        if (++taken[token] > 1)
            faults << QStringLiteral("car %1: booking %2 taken twice (one step wrote over another)")
                          .arg(car, token);
    }
    // The steps of every workstation: what they made first, then what they took, whatever the order in
    // which the outputs are read.
    void read(const QString& output)
    {
        QList<QStringList> lines;
        for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts))
            lines << line.split(u' ');
        for (const QStringList& w : lines) {
            if (w[0] == QLatin1String("B"))
                made(w[1], w[2]);
            else if (w[0] == QLatin1String("C"))
                made(w[1], w[3]);
            else if (w[0] == QLatin1String("OVER"))
                faults << QStringLiteral("slot %1 held %2").arg(w[1], w[2]);
        }
        takes = lines;
    }
    void settle()
    {
        for (const QStringList& w : std::as_const(takes)) {
            if (w[0] == QLatin1String("C") || w[0] == QLatin1String("I") || w[0] == QLatin1String("X"))
                take(w[1], w[2]);
            if (w[0] == QLatin1String("I"))
                arrived << w[2];
        }
    }
    QList<QStringList> takes;
};

class ReserveDay : public MailTest
{
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        // A Tuesday: 16 slots of 30 minutes from 09:00, three places each, for 60 vehicles.
        holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=1"), QStringLiteral("週=-1"),
                 QStringLiteral("[予約スケジュール]"), QStringLiteral("開始時刻=09:00"),
                 QStringLiteral("終了時刻=17:00"), QStringLiteral("時間間隔=30"),
                 QStringLiteral("予約台数=3")});
        peer.setAccount("shop", "pw");
        AllDB_Close();
        storeState().reset();
    }
    static QString car(int n)
    {
        return CarID_Make(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("さ"),
                          QString::number(n));
    }
    // Request n of the run: a customer of its own asking for one of the day's times for a vehicle.
    QByteArray request(int n, QRandomGenerator& random)
    {
        const int minutes = 9 * 60 + int(random.bounded(8 * 60));
        QStringList v = formValues(QStringLiteral("2024/06/04 %1:%2")
                                       .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                                       .arg(minutes % 60, 2, 10, QLatin1Char('0')),
                                   QString::number(1 + random.bounded(kCars)));
        v[4] = QStringLiteral("M-%1").arg(n); // the booking's token
        v[12] = QStringLiteral("さ");
        return rawMail(QStringLiteral("r%1@example.jp").arg(n).toUtf8(), mail::kReserveSubject, formBody(v));
    }
    MailPeer peer;
};

TEST_F(ReserveDay, EightWorkstationsAndMailedRequestsLoseNoBookingAndOverfillNoSlot)
{
    const qint64 millis = qEnvironmentVariableIsSet("LM_RESERVE_DAY_MS")
                              ? qEnvironmentVariable("LM_RESERVE_DAY_MS").toLongLong()
                              : 15000;
    const QString barrier = path(QStringLiteral("barrier"));
    QDir().mkpath(barrier);
    std::vector<std::unique_ptr<QProcess>> workers;
    for (int w = 0; w < kWorkstations; ++w) {
        QStringList args{QStringLiteral("day"),
                         dbDir,
                         QStringLiteral("WS%1").arg(w + 1),
                         dataDir,
                         QString::number(1000 + w),
                         QString::number(millis),
                         barrier,
                         QString::number(kCars)};
        if (w < kBoards)
            args << QStringLiteral("127.0.0.1:%1").arg(peer.popPort())
                 << QStringLiteral("127.0.0.1:%1").arg(peer.smtpPort());
        auto p = std::make_unique<QProcess>();
        p->setProcessChannelMode(QProcess::SeparateChannels);
        p->start(QStringLiteral(LM_RESERVE_WORKER), args);
        ASSERT_TRUE(p->waitForStarted());
        workers.push_back(std::move(p));
    }
    writeFile(barrier + QStringLiteral("/go"), QByteArray());
    // Requests arrive through the run, about ten a second.
    QRandomGenerator random(70);
    int requests = 0;
    QElapsedTimer run;
    run.start();
    while (run.elapsed() < millis - 500) {
        peer.addMail(request(++requests, random));
        QThread::msleep(100);
    }
    QString output;
    for (auto& p : workers) {
        ASSERT_TRUE(p->waitForFinished(millis + 120000)) << "a workstation did not end";
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        output += QString::fromUtf8(p->readAllStandardOutput());
    }

    Ledger ledger;
    ledger.read(output);
    // A mailed request answered as accepted made its booking (once, whatever the answers).
    QHash<QString, int> answers;
    QSet<QString> mailedMade;
    for (const MailPeer::Sent& s : peer.sent()) {
        const QString to = QString::fromUtf8(s.to.value(0));
        ++answers[to];
        const QString text = sentText(s.data);
        if (text.startsWith(QStringLiteral("OK "))) {
            const QString n = to.mid(1, to.indexOf(u'@') - 1);
            const QString token = QStringLiteral("M-") + n;
            if (!mailedMade.contains(token)) {
                const qsizetype at = text.indexOf(QStringLiteral("登録番号："));
                const QString plate = text.mid(at + 5, text.indexOf(QStringLiteral("\r\n"), at) - at - 5);
                ledger.made(QString::number(CarID_Parts(plate)[3].trimmed().toInt()), token);
                mailedMade << token;
            }
        }
    }
    ledger.settle();
    // Every request is still on the server, or was answered before it left it.
    const QList<QByteArray> left = peer.mailbox();
    int unanswered = 0;
    for (int n = 1; n <= requests; ++n) {
        const QByteArray from = "From: r" + QByteArray::number(n) + "@example.jp";
        const bool kept =
            std::any_of(left.begin(), left.end(), [&](const QByteArray& m) { return m.startsWith(from); });
        if (!kept && answers.value(QStringLiteral("r%1@example.jp").arg(n)) == 0)
            ++unanswered;
    }
    EXPECT_EQ(unanswered, 0) << "requests taken off the server without an answer";

    // The day as stored: every pending booking the ledger left standing, each slot within its places.
    auto db = dao::Database::open(dbFile(dbname::Kakushu), true);
    QHash<QString, int> perSlot;
    QSet<QString> standing;
    {
        dao::Recordset rs = db->openQuery(
            QStringLiteral("SELECT 車両No, 依頼者電話, 入庫, substr(入庫予定時刻, 12, 5) FROM %1")
                .arg(db->qualified(QStringLiteral("F予約"))));
        for (; !rs.eof(); rs.moveNext()) {
            const QString carNo = QString::number(CarID_Parts(rs.value(0).toString())[3].trimmed().toInt());
            const QString token = rs.value(1).toString();
            const QTime t = QTime::fromString(rs.value(3).toString(), QStringLiteral("HH:mm"));
            ++perSlot[QStringLiteral("%1:%2").arg(t.hour()).arg(t.minute() < 30 ? 0 : 30)];
            if (rs.value(2).toInt() != 0) {
                if (!ledger.arrived.contains(token))
                    ledger.faults
                        << QStringLiteral("car %1 arrived as %2, never checked in").arg(carNo, token);
                continue;
            }
            standing << token;
            if (ledger.madeOn.value(token) != carNo)
                ledger.faults
                    << QStringLiteral("car %1 holds %2, which no step made for it").arg(carNo, token);
            if (ledger.taken.value(token) != 0)
                ledger.faults << QStringLiteral("car %1 holds %2, which a step replaced").arg(carNo, token);
        }
    }
    db->close();
    for (auto it = ledger.madeOn.cbegin(); it != ledger.madeOn.cend(); ++it)
        if (ledger.taken.value(it.key()) == 0 && !standing.contains(it.key()))
            ledger.faults << QStringLiteral("car %1 lost booking %2").arg(it.value(), it.key());
    for (auto it = perSlot.cbegin(); it != perSlot.cend(); ++it)
        if (it.value() > 3)
            ledger.faults << QStringLiteral("slot %1 holds %2").arg(it.key()).arg(it.value());
    EXPECT_TRUE(ledger.faults.isEmpty()) << ledger.faults.mid(0, 20).join(u'\n').toStdString();

    // The figures of the run, and enough of each kind of step that the run means something.
    int ended = 0, booked = 0, corrected = 0, checkedIn = 0, cancelled = 0, tried = 0;
    for (const QString& line : output.split(u'\n', Qt::SkipEmptyParts)) {
        const QStringList w = line.split(u' ');
        booked += w[0] == QLatin1String("B") ? 1 : 0;
        corrected += w[0] == QLatin1String("C") ? 1 : 0;
        checkedIn += w[0] == QLatin1String("I") ? 1 : 0;
        cancelled += w[0] == QLatin1String("X") ? 1 : 0;
        if (w[0] == QLatin1String("END")) {
            ++ended;
            tried += w.value(1).toInt() + w.value(2).toInt();
        }
    }
    EXPECT_EQ(ended, kWorkstations);
    std::printf("reserve day: %lld ms, %d steps tried, %d booked, %d corrected, %d checked in, %d cancelled; "
                "%d requests, %d booked by mail, %d answers, %d left on the server\n",
                millis, tried, booked, corrected, checkedIn, cancelled, requests, int(mailedMade.size()),
                int(peer.sent().size()), int(left.size()));
    EXPECT_GT(booked, 0);
    EXPECT_GT(corrected, 0);
    EXPECT_GT(checkedIn, 0);
    EXPECT_GT(cancelled, 0);
    EXPECT_GT(mailedMade.size(), 0);
}

} // namespace
} // namespace lm::test
