// Reservations by mail: form mails in a real POP3 mailbox on 127.0.0.1, the board's fetch, the rows it
// books in F予約 and the answers it sends over SMTP.

#include "mail_fixture.h"
#include "print/box_limits.h"
#include "reserve_mail_forms.h"

#include "base/messages.h"
#include "mail/mail_transport.h"
#include "mail/reserve_mail.h"
#include "support/mail_peer.h"

namespace lm::test
{
namespace
{

// Each test puts raw mails in the peer's mailbox, runs fetch(), and then compares up to four
// results: the rows in F予約, the answers in peer.sent(), the mails left in peer.mailbox() and the
// notices to the clerk. A mail that is dealt with must leave the mailbox, and one that is not must
// stay, so the mailbox is checked as closely as the table.
class ReserveMailTest : public MailTest
{
protected:
    // The base fixture is set up first because the helpers and the data directory used below come
    // from it. The calendar, the mail settings and the form attachment must all be in place before
    // a test calls fetch().
    void SetUp() override
    {
        MailTest::SetUp();
        // Sundays closed; slots of an hour from 09:00 to 17:00, two reservations each.
        holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=1"), QStringLiteral("週=-1"),
                 QStringLiteral("[予約スケジュール]"), QStringLiteral("開始時刻=09:00"),
                 QStringLiteral("終了時刻=17:00"), QStringLiteral("時間間隔=60"),
                 QStringLiteral("予約台数=2")});
        reservations::CalendarRule_SetLoaded();
        // The same account that setMail() writes into the settings; the two must be changed
        // together or the fetch cannot log in.
        peer.setAccount("shop", "pw");
        setMail(QStringLiteral("127.0.0.1:%1").arg(peer.smtpPort()));
        QDir().mkpath(dataDir + QStringLiteral("/Form"));
        // The content is a short marker, not a real archive: the refusal test looks for its base64
        // form in the sent mail to prove that the file itself was attached, not just its name.
        writeFile(dataDir + QStringLiteral("/Form/mailform.zip"), "PK-form");
    }
    // Only the SMTP server varies between tests, and an empty string stands for none. In the
    // accepted text %N, %D and %T become the name, day and time asked for, %% becomes one percent
    // sign, and %K and %x vanish, so "%% 100%K%x" is sent as "% 100". In the first refusal text
    // the small %d and %t take the day and time of the booking that already exists.
    void setMail(const QString& smtp)
    {
        mailIni({QStringLiteral("予約EM使用=1"), QStringLiteral("EMPOP=127.0.0.1:%1").arg(peer.popPort()),
                 QStringLiteral("EMSMTP=") + smtp, QStringLiteral("EMﾕｰｻﾞｰ=shop"),
                 QStringLiteral("EMﾊﾟｽﾜｰﾄﾞ=pw"), QStringLiteral("EMｱﾄﾞﾚｽ=shop@example.jp"),
                 QStringLiteral("EMOK文章0=%N 様 %D %T %% 100%K%x"), QStringLiteral("EMOK文章1=承りました"),
                 QStringLiteral("EMNG1文章0=既に %d %t にご予約があります"),
                 QStringLiteral("EMNG2文章0=満員"), QStringLiteral("EMNG3文章0=時間外"),
                 QStringLiteral("EMNG4文章0=休業日"), QStringLiteral("EM署名0=見本工場")});
    }
    // A new transport is made for each call, so a second fetch in the same test depends only on
    // what the peer's mailbox and the table still hold.
    void fetch()
    {
        mail::MailTransport t(10);
        mail::MailReserve_Fetch(t);
    }
    // Counts the whole table, so rows a test placed itself with book() are included in the
    // expected number.
    int rows()
    {
        return cell(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("SELECT COUNT(*) FROM %T"))
            .toInt();
    }
    // Keeps only the prompts with the mail reservation title. An empty result therefore does not
    // mean that nothing was asked; a test that needs this checks prompter.asked directly.
    QStringList notices() const
    {
        QStringList out;
        for (const MessageRequest& r : prompter.asked)
            if (r.title == QStringLiteral("ﾒｰﾙ予約"))
                out << r.text;
        return out;
    }
    // The test framework builds a new fixture for each test, so mailbox, sent mails and the
    // refusal switch start afresh. The ports are read from the peer at run time and written to the
    // settings.
    MailPeer peer;
};

// The middle mail has another subject and must be left alone, while the third shows that a "Re: "
// before the request subject is still accepted.
TEST_F(ReserveMailTest, TwoFormMailsAreBookedAnsweredAndTakenOffTheServer)
{
    peer.addMail(rawMail("Hanako <hanako@example.jp>", QStringLiteral("車検/整備予約依頼"),
                         formBody(formValues(QStringLiteral("2024/06/10 10:00"), QStringLiteral("12")))));
    peer.addMail(rawMail("other@example.jp", QStringLiteral("ご挨拶"), QStringLiteral("本文\r\n")));
    peer.addMail(rawMail("taro@example.jp", QStringLiteral("Re: 車検/整備予約依頼"),
                         formBody(formValues(QStringLiteral("2024/06/10 14:30"), QStringLiteral("5678")))));
    fetch();
    EXPECT_EQ(rows(), 2);
    ASSERT_EQ(peer.sent().size(), 2);
    // The answer goes to the bare address, without the display name of the From header.
    EXPECT_EQ(peer.sent()[0].to, QList<QByteArray>{"hanako@example.jp"});
    EXPECT_EQ(peer.sent()[0].from, "shop@example.jp");
    // The whole text is compared, including the line ends: a bare \n stands before each headed
    // block and before the signature, \r\n everywhere else. In the plate, the place name is filled
    // to four characters with full-width spaces and the serial to four places with leading spaces,
    // so "12" follows the kana after one separating space and two filling ones.
    EXPECT_EQ(sentText(peer.sent()[0].data),
              QStringLiteral("見本　花子 様 2024年06月10日 AM10時00分 % 100\r\n承りました\r\n\r\n\r\n\r\n\r\n"
                             "\n【ご指定予約日時】\r\n予約日：2024年06月10日\r\n予約時：AM10時00分\r\n\n"
                             "【お客様情報】\r\n住　　所：品川区見本町1\r\nお客様名：見本　花子 様\r\n\n"
                             "【車両情報】\r\n整備種別：1:車検\r\n登録番号：品川　　 500 あ   12\r\n\n"
                             "見本工場\r\n\r\n\r\n\r\n\r\n\r\n"));
    // Times are told on a twelve-hour clock with AM or PM in front, so 14:30 becomes PM02時30分.
    EXPECT_TRUE(sentText(peer.sent()[1].data).contains(QStringLiteral("PM02時30分")));
    EXPECT_FALSE(peer.sent()[0].data.contains("mailform.zip")) << "no form with an accepted booking";
    EXPECT_EQ(notices(), QStringList{QStringLiteral("ﾒｰﾙによる車検/整備予約が 2件 入りました")});
    ASSERT_EQ(peer.mailbox().size(), 1);
    EXPECT_TRUE(peer.mailbox()[0].contains("other@example.jp"));
    // Both booked rows carry this telephone number because formValues() gives it to every request.
    // Sorting by planned time puts the 10:00 row before the 14:30 one, which makes the expected
    // address definite.
    EXPECT_EQ(
        cell(dbname::Kakushu, QStringLiteral("F予約"),
             QStringLiteral("SELECT \"MailAdrs\" FROM %T WHERE \"依頼者電話\" = ? ORDER BY \"入庫予定時刻\""),
             {QStringLiteral("03-0000-1234")})
            .toString(),
        QStringLiteral("hanako@example.jp"));
}

TEST_F(ReserveMailTest, RefusedRequestsGetTheirAnswerAndNoRow)
{
    const QString monday = QStringLiteral("2024/06/10 10:00");
    // These two bookings, at 10:00 and 10:30, both fall in the slot from 10:00 to 11:00 and use up
    // its two places. Their serials 77 and 78 differ from those requested below, so the third case
    // is refused for a full slot and not for a vehicle that is already booked.
    book(mail::MailCarId(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("あ"),
                         QStringLiteral("77")),
         QDate(2024, 6, 10), QTime(10, 0));
    book(mail::MailCarId(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("あ"),
                         QStringLiteral("78")),
         QDate(2024, 6, 10), QTime(10, 30));
    // 2024/06/09 is a Sunday and thus closed, 17:30 lies after the end of the schedule at 17:00,
    // and 10:00 on the Monday meets the full slot. Each case uses its own serial so that no
    // request can be taken for a repeat of another.
    struct Case {
        QString when, serial, expected;
        bool attached;
    } cases[] = {{QStringLiteral("2024/06/09 10:00"), QStringLiteral("1"), QStringLiteral("休業日"), true},
                 {QStringLiteral("2024/06/10 17:30"), QStringLiteral("2"), QStringLiteral("時間外"), true},
                 {monday, QStringLiteral("3"), QStringLiteral("満員"), true}};
    for (const Case& c : cases) {
        peer.addMail(rawMail("c@example.jp", mail::kReserveSubject, formBody(formValues(c.when, c.serial))));
        // The peer keeps the answers of earlier rounds, so each round checks for exactly one more
        // instead of a total.
        const int sentBefore = int(peer.sent().size());
        fetch();
        ASSERT_EQ(peer.sent().size(), sentBefore + 1) << c.expected.toStdString();
        const QByteArray data = peer.sent().last().data;
        // The line break after the expected text proves that the first line is the refusal text
        // alone.
        EXPECT_TRUE(sentText(data).startsWith(c.expected + QStringLiteral("\r\n")))
            << sentText(data).toStdString();
        EXPECT_EQ(data.contains("mailform.zip"), c.attached) << c.expected.toStdString();
        // The marker is short enough for its base64 form to stay on one line, so a plain search
        // finds it.
        EXPECT_TRUE(data.contains(QByteArray("PK-form").toBase64())) << c.expected.toStdString();
    }
    // The two rows are those placed by book() above; no refused request added one.
    EXPECT_EQ(rows(), 2);
    EXPECT_TRUE(peer.mailbox().isEmpty());
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(ReserveMailTest, ABookedVehicleIsAnsweredOrReplacedOnlyForItsOwnSender)
{
    peer.addMail(rawMail("owner@example.jp", mail::kReserveSubject,
                         formBody(formValues(QStringLiteral("2024/06/11 09:00"), QStringLiteral("40")))));
    fetch();
    ASSERT_EQ(rows(), 1);
    // Reads the day without a condition, which is definite only while the table holds a single
    // row; the test checks that count before the first use and again after the replacement.
    const auto plannedDay = [&] {
        return cell(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("SELECT \"入庫予定日\" FROM %T"))
            .toDateTime()
            .date();
    };
    // A new request (kind 0) for the booked vehicle: the booking is told, nothing changes.
    peer.addMail(rawMail("owner@example.jp", mail::kReserveSubject,
                         formBody(formValues(QStringLiteral("2024/06/12 11:00"), QStringLiteral("40")))));
    fetch();
    ASSERT_EQ(peer.sent().size(), 2);
    EXPECT_TRUE(sentText(peer.sent()[1].data)
                    .startsWith(QStringLiteral("既に 2024年06月11日 AM09時00分 にご予約があります")))
        << sentText(peer.sent()[1].data).toStdString();
    EXPECT_EQ(plannedDay(), QDate(2024, 6, 11));
    // A change (kind 1) from another address, also one whose display name holds the owner's address:
    // not replaced, answered as booked without the booking's day or time, taken off the server.
    for (const QByteArray& from :
         {QByteArray("stranger@example.jp"), QByteArray("\"owner@example.jp\" <stranger@example.jp>"),
          QByteArray("\"<owner@example.jp>\" <stranger@example.jp>")}) {
        const qsizetype before = peer.sent().size();
        peer.addMail(rawMail(from, mail::kReserveSubject,
                             formBody(formValues(QStringLiteral("2024/06/12 11:00"), QStringLiteral("40"),
                                                 QStringLiteral("1:変更")))));
        fetch();
        ASSERT_EQ(peer.sent().size(), before + 1) << from.toStdString();
        // The owner's address appears in two of the display names, yet the answer goes to the
        // address outside the quoted name, which is also the one that decides whose booking it is.
        EXPECT_EQ(peer.sent().last().to, QList<QByteArray>{"stranger@example.jp"});
        const QString answer = sentText(peer.sent().last().data);
        // With %d and %t empty, only the three spaces around them in the text remain.
        EXPECT_TRUE(answer.startsWith(QStringLiteral("既に   にご予約があります"))) << answer.toStdString();
        EXPECT_FALSE(answer.contains(QStringLiteral("06月11日"))) << "the other booking is not told";
        EXPECT_EQ(plannedDay(), QDate(2024, 6, 11));
        EXPECT_TRUE(peer.mailbox().isEmpty());
    }
    // The same change from the owner replaces the booking.
    peer.addMail(rawMail("Owner <OWNER@example.jp>", mail::kReserveSubject,
                         formBody(formValues(QStringLiteral("2024/06/12 11:00"), QStringLiteral("40"),
                                             QStringLiteral("1:変更")))));
    // The owner is recognised although the address is now in capitals and has a display name: the
    // comparison ignores case.
    fetch();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(plannedDay(), QDate(2024, 6, 12));
    // One acceptance, one reply to the repeated new request, three replies to the stranger and one
    // acceptance of the change make six.
    EXPECT_EQ(peer.sent().size(), 6);
    EXPECT_TRUE(peer.mailbox().isEmpty());
}

TEST_F(ReserveMailTest, AnArrivedRowIsNoBookingAndIsBookedOver)
{
    // The same plate as in the request below, put together by the program's own function so that
    // the stored key matches character for character.
    const QString id = mail::MailCarId(QStringLiteral("品川"), QStringLiteral("500"), QStringLiteral("あ"),
                                       QStringLiteral("41"));
    book(id, QDate(2024, 6, 3), QTime(9, 0), 1); // checked in on the board, no mail address
    peer.addMail(rawMail("c@example.jp", mail::kReserveSubject,
                         formBody(formValues(QStringLiteral("2024/06/11 10:00"), QStringLiteral("41")))));
    fetch();
    ASSERT_EQ(peer.sent().size(), 1);
    EXPECT_TRUE(sentText(peer.sent()[0].data).startsWith(QStringLiteral("見本　花子 様 2024年06月11日")))
        << sentText(peer.sent()[0].data).toStdString();
    // Still one row: the new booking takes the place of the arrived one. The checks that follow
    // show it is really new, with the arrival mark back at 0 and the sender's address stored.
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(
        cell(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("SELECT \"入庫\" FROM %T")).toInt(), 0);
    EXPECT_EQ(cell(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("SELECT \"MailAdrs\" FROM %T"))
                  .toString(),
              QStringLiteral("c@example.jp"));
    EXPECT_TRUE(peer.mailbox().isEmpty());
}

TEST_F(ReserveMailTest, RestDaysAreTheCalendarsOwn)
{
    // Sundays closed; 成人の日 stored as 01/08, a Sunday holiday on 02/23, a special business Sunday.
    holiday({QStringLiteral("[定休日①]"), QStringLiteral("曜日=1"), QStringLiteral("週=-1"),
             QStringLiteral("[国民の祝日]"), QStringLiteral("月日1=01/08"),
             QStringLiteral("祝日名1=成人の日"), QStringLiteral("月日2=02/23"),
             QStringLiteral("祝日名2=天皇誕生日"), QStringLiteral("[臨時営業日]"), QStringLiteral("日数=1"),
             QStringLiteral("月日1=03/02"), QStringLiteral("営業日1=臨時-1"),
             QStringLiteral("[予約スケジュール]"), QStringLiteral("開始時刻=09:00"),
             QStringLiteral("終了時刻=17:00"), QStringLiteral("時間間隔=60"), QStringLiteral("予約台数=2")});
    // In 2025 成人の日 falls on the second Monday, 01/13, so the stored 01/08, a Wednesday, is a
    // working day. 02/23 is a Sunday, which moves the rest to Monday 02/24. 03/02 is a Sunday too,
    // but is open as a special business day.
    struct Case {
        QString when, serial;
        bool booked;
    } cases[] = {{QStringLiteral("2025/01/08 10:00"), QStringLiteral("61"), true},
                 {QStringLiteral("2025/01/13 10:00"), QStringLiteral("62"), false},
                 {QStringLiteral("2025/02/24 10:00"), QStringLiteral("63"), false},
                 {QStringLiteral("2025/03/02 10:00"), QStringLiteral("64"), true}};
    // All the mails are placed before the one fetch, and the answers come in mailbox order, so
    // sent()[i] below belongs to cases[i].
    for (const Case& c : cases)
        peer.addMail(rawMail("c@example.jp", mail::kReserveSubject, formBody(formValues(c.when, c.serial))));
    fetch();
    ASSERT_EQ(peer.sent().size(), qsizetype(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i)
        EXPECT_EQ(sentText(peer.sent()[i].data).startsWith(QStringLiteral("休業日")), !cases[i].booked)
            << cases[i].when.toStdString();
    EXPECT_EQ(rows(), 2);
}

TEST_F(ReserveMailTest, ARequestNobodyCouldBeToldOfStaysForTheClerk)
{
    // A body whose bytes are no UTF-8, a sender without an address, and a refusal whose answer fails.
    QByteArray broken =
        rawMail("c@example.jp", mail::kReserveSubject,
                formBody(formValues(QStringLiteral("2024/06/10 10:00"), QStringLiteral("71"))));
    // The header still promises UTF-8 while the name and the address now hold CP932 bytes, which
    // are not valid UTF-8. Decoding would put replacement characters into the booking.
    broken.replace(QStringLiteral("見本").toUtf8(), cp932::encode(QStringLiteral("見本")));
    peer.addMail(broken);
    // An empty address group is a valid From value that names no one, so there would be nowhere to
    // send an answer.
    peer.addMail(rawMail("undisclosed-recipients:;", mail::kReserveSubject,
                         formBody(formValues(QStringLiteral("2024/06/10 11:00"), QStringLiteral("72")))));
    // The day asked for is a Sunday, so this request would be refused; with the server refusing
    // mail, its sender cannot be told.
    peer.addMail(rawMail("c@example.jp", mail::kReserveSubject,
                         formBody(formValues(QStringLiteral("2024/06/09 10:00"), QStringLiteral("73")))));
    peer.setRefuseMail(true);
    fetch();
    // The clerk learns of the three mails left behind through the status text, not through a
    // notice, which is kept for bookings that were made.
    const QStringList status = prompter.statusTexts();
    EXPECT_EQ(rows(), 0) << "no booking with replacement characters, none for nobody";
    EXPECT_TRUE(peer.sent().isEmpty());
    EXPECT_EQ(peer.mailbox().size(), 3);
    EXPECT_EQ(status,
              QStringList{QStringLiteral("受付できない予約依頼ﾒｰﾙが 3件 ﾒｰﾙｻｰﾊﾞｰに残っています　　")});
    EXPECT_TRUE(notices().isEmpty());
}

TEST_F(ReserveMailTest, ABookingWhoseAnswerFailedIsAnsweredAtTheNextFetch)
{
    peer.addMail(rawMail("c@example.jp", mail::kReserveSubject,
                         formBody(formValues(QStringLiteral("2024/06/10 10:00"), QStringLiteral("81")))));
    peer.setRefuseMail(true);
    fetch();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(peer.mailbox().size(), 1) << "booked but not answered: kept";
    peer.setRefuseMail(false);
    // The second fetch meets the row that the first one stored. The same request must count as its
    // own booking and get the acceptance, not the answer that the vehicle is already booked.
    fetch();
    ASSERT_EQ(peer.sent().size(), 1);
    EXPECT_TRUE(
        sentText(peer.sent()[0].data).startsWith(QStringLiteral("見本　花子 様 2024年06月10日 AM10時00分")))
        << "the same request is its own booking: " << sentText(peer.sent()[0].data).toStdString();
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(peer.mailbox().isEmpty());
    EXPECT_EQ(notices(), QStringList{QStringLiteral("ﾒｰﾙによる車検/整備予約が 1件 入りました")});
}

TEST_F(ReserveMailTest, UnreadableMailsStayOnTheServerUnanswered)
{
    const QStringList good = formValues(QStringLiteral("2024/06/10 10:00"), QStringLiteral("9"));
    // Changes one value of a request that is otherwise acceptable, so a body can fail for that
    // value alone. The index counts from 0: index 6 is value 7, the wanted date and time.
    const auto with = [&](int index, const QString& value) {
        QStringList v = good;
        v[index] = value;
        return formBody(v);
    };
    const QString bodies[] = {formBody(good.mid(0, 20)),                   // fewer than 22 values
                              with(5, QStringLiteral("新規")),             // a code without ":"
                              with(7, QStringLiteral("x:車検")),           // no number before ":"
                              with(6, QStringLiteral("2024/13/40 10:00")), // a bad date
                              with(6, QStringLiteral("2024/06/10")),       // no time
                              with(16, QStringLiteral("三万")),            // a bad number
                              with(17, QStringLiteral("12345678"))};       // too many digits
    for (const QString& b : bodies)
        peer.addMail(rawMail("c@example.jp", mail::kReserveSubject, b));
    fetch();
    EXPECT_EQ(rows(), 0);
    // The peer would accept mail here, so an empty list means that no answer was tried for a body
    // that could not be read.
    EXPECT_TRUE(peer.sent().isEmpty());
    EXPECT_EQ(peer.mailbox().size(), qsizetype(std::size(bodies)));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(ReserveMailTest, MailsCutShortOrOutOfRangeStayAndTheFetchGoesOnToTheNextMail)
{
    // Mails the fetch cannot take a request from (cut inside the form, inside a character or before its
    // last value; a mileage, a model code or a code out of its column's range) stay on the server
    // unanswered and book nothing; the well-formed mail after them is booked, answered and said.
    const QStringList good = formValues(QStringLiteral("2024/06/10 10:00"), QStringLiteral("9"));
    // Unlike its namesake in the test before, this one returns a whole mail, so that changed mails
    // and cut ones can share one array.
    const auto with = [&](int index, const char* value) {
        QStringList v = good;
        v[index] = QString::fromUtf8(value);
        return rawMail("c@example.jp", mail::kReserveSubject, formBody(v));
    };
    const QByteArray whole = rawMail("c@example.jp", mail::kReserveSubject, formBody(good));
    // The subject is base64, so the first match is the name in the form. Each of its characters
    // takes three bytes in UTF-8, and cutting at name + 1 leaves one byte of the first.
    const qsizetype name = whole.indexOf(QStringLiteral("見本").toUtf8());
    const QByteArray bad[] = {
        whole.left(whole.indexOf("f10=")),      // the form cut after its ninth value
        whole.left(name + 1),                   // cut inside the first character of the name
        with(16, "1e999"),                      // mileage beyond the double range
        with(16, "99999999999"),                // mileage beyond its six digits
        with(16, "-5"),                         // a negative mileage
        with(17, "9e99"),                       // a model designation that is no number of five digits
        with(18, "99999"),                      // a category beyond its four digits
        with(7, "300:車検"),                    // a code beyond a byte
        with(19, "99999999999:ルメスタ自動車"), // a car-name code beyond any integer
    };
    for (const QByteArray& m : bad)
        peer.addMail(m);
    // Placed last on purpose: it is reached only if none of the mails before it ends the fetch.
    peer.addMail(rawMail("d@example.jp", mail::kReserveSubject,
                         formBody(formValues(QStringLiteral("2024/06/10 11:00"), QStringLiteral("5678")))));
    fetch();
    EXPECT_EQ(rows(), 1);
    ASSERT_EQ(peer.sent().size(), 1);
    EXPECT_EQ(peer.sent()[0].to, QList<QByteArray>{"d@example.jp"});
    EXPECT_EQ(notices(), QStringList{QStringLiteral("ﾒｰﾙによる車検/整備予約が 1件 入りました")});
    ASSERT_EQ(peer.mailbox().size(), qsizetype(std::size(bad)));
    // Comparing the bytes by position shows that the mails left behind are neither altered nor
    // reordered.
    for (qsizetype i = 0; i < peer.mailbox().size(); ++i)
        EXPECT_EQ(peer.mailbox()[i], bad[i]) << "mail " << i << " stays as it came";
}

TEST_F(ReserveMailTest, WithoutAnSmtpServerTheBookingIsTakenSilently)
{
    // Replaces the settings from SetUp() before the fetch. The mailbox can still be read, but no
    // server is named for the answers.
    setMail(QString());
    QStringList v = formValues(QStringLiteral("2024/06/10 10:00"), QStringLiteral("9"));
    // The remark is the last value and contains a line break of its own. Its second line has no
    // "f23=" or the like in front and must be read as part of the remark.
    v[21] = QString(5000, QChar(u'長')) + QStringLiteral("\r\n二行目");
    peer.addMail(rawMail("c@example.jp", mail::kReserveSubject, formBody(v)));
    fetch();
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(peer.sent().isEmpty());
    EXPECT_EQ(notices().size(), 1);
    EXPECT_EQ(
        cell(dbname::Kakushu, QStringLiteral("F予約"), QStringLiteral("SELECT \"メモ\" FROM %T")).toString(),
        v[21])
        << "a long remark is not cut";
}

TEST_F(ReserveMailTest, ASenderWithALineBreakIsNoAddressAndNothingIsBooked)
{
    mail::MailTransport t(10);
    // The sender is passed straight to the parser because in a raw mail the line break would end
    // the From header and the rest would be read as a separate one. In an answer it would likewise
    // start a new header, so such a sender is not accepted as an address.
    const mail::ParseResult r = mail::MailReserve_Parse(
        t, QStringLiteral("x@example.jp\r\nBcc: y@example.jp"),
        formBody(formValues(QStringLiteral("2024/06/10 10:00"), QStringLiteral("9"))));
    EXPECT_FALSE(r.booked);
    EXPECT_FALSE(r.reply.has_value());
    // Keep leaves the mail for the clerk, with neither a booking nor a reply.
    EXPECT_EQ(r.outcome, mail::MailOutcome::Keep);
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(peer.sent().isEmpty());
}

// Reading a request needs no database and no mail server, so this test and those after it run
// without the fixture.
TEST(MailReserveRead, PlateModelCodesAndSender)
{
    QStringList v = formValues(QStringLiteral("2024/06/10 09:30"), QStringLiteral("12"));
    // A plate without a kana keeps its place: a full-width space stands there in the expected
    // plate, so the serial stays in the same column.
    v[12].clear();
    v[17] = QStringLiteral("1234");
    v[18] = QStringLiteral("7");
    const auto req = mail::MailReserve_Read(QStringLiteral("a@example.jp"), formBody(v));
    ASSERT_TRUE(req.has_value());
    EXPECT_EQ(req->rec.車両No, QStringLiteral("品川　　 500 　   12"));
    // The model designation is filled with zeros to five digits and the category to three. The car
    // model code joins the two as one number: 1234 and 007 give 1234007.
    EXPECT_EQ(req->rec.型式指定, QStringLiteral("01234"));
    EXPECT_EQ(req->rec.類別区分, QStringLiteral("007"));
    EXPECT_EQ(req->rec.車種コード, 1234007);
    EXPECT_EQ(req->sender, QStringLiteral("a@example.jp"));
    EXPECT_EQ(req->rec.MailAdrs, QStringLiteral("a@example.jp"));
    EXPECT_EQ(req->rec.代車, 1);
    EXPECT_EQ(req->rec.入庫予定時刻.time(), QTime(9, 30));
    EXPECT_EQ(mail::MailReserve_Read(QStringLiteral("b@example.jp"), formBody(v))->sender,
              QStringLiteral("b@example.jp"));
}

TEST(MailRequest, AMileageBeyondSixDigitsIsNoRequestTheBookingCanTake)
{
    QStringList v = formValues(QStringLiteral("2024/06/10 09:30"), QStringLiteral("12"));
    // 999999 is the largest mileage taken. "1e9" is refused although it can be read as a number,
    // since only plain digits count, and an empty value is allowed because the mileage may be left
    // out. The first element names std::pair so that the compiler can deduce the type of the list.
    for (const auto& [mileage, taken] : {std::pair{"999999", true},
                                         {"1234567", false},
                                         {"99999999999", false},
                                         {"-5", false},
                                         {"1e9", false},
                                         {"", true}}) {
        v[16] = QString::fromLatin1(mileage);
        EXPECT_EQ(mail::MailReserve_Read(QStringLiteral("a@example.jp"), formBody(v)).has_value(), taken)
            << mileage;
    }
}

// The requester's name and address go to the booking and from there to the job's customer, whose boxes
// take what their printed items hold: a longer one is no request the booking can take (the mail stays for
// the clerk), as a mileage past its digits is.
TEST(MailRequest, ANameOrAddressLongerThanItsBoxIsNoRequestTheBookingCanTake)
{
    // The limits are asked from the print module, so the test follows when a box changes its size.
    const int name = print::Box_Limit(print::Box::CustomerName).chars,
              address = print::Box_Limit(print::Box::CustomerAddress).chars;
    // Index 0 is the name and 3 the address; each is tried at exactly its limit and one character
    // beyond it.
    for (const auto& [index, chars, taken] :
         {std::tuple{0, name, true}, {0, name + 1, false}, {3, address, true}, {3, address + 1, false}}) {
        QStringList v = formValues(QStringLiteral("2024/06/10 09:30"), QStringLiteral("12"));
        v[index] = QString(chars, u'東');
        const auto req = mail::MailReserve_Read(QStringLiteral("a@example.jp"), formBody(v));
        EXPECT_EQ(req.has_value(), taken) << index << " " << chars;
        if (req) {
            // A value at its limit must arrive whole, not shortened.
            EXPECT_EQ(index == 0 ? req->rec.依頼者 : req->rec.依頼者住所, v[index]);
        }
    }
}

} // namespace
} // namespace lm::test
