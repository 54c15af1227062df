// Direct mail by e-mail over a real SMTP peer: the body of each vehicle, the attachment rule, and that
// a vehicle is marked only when its mail went out.

#include "mail_fixture.h"

#include "mail/dm_mail.h"
#include "mail/mail_transport.h"
#include "support/mail_peer.h"
#include "support/refusing_port.h"

namespace lm::test
{
namespace
{

using mail::DmMailItem;

// The blanks around the car name, model and person and the empty middle address line are there on
// purpose: the body has to trim or skip them. carId is apart from regNoText, since it names the
// vehicle in error texts and decides whether the registration line appears.
DmMailItem dmVehicle(const QString& address, const QString& carId)
{
    DmMailItem v;
    v.address = address;
    v.zip = QStringLiteral("1400001");
    v.addrLines = {QStringLiteral("東京都品川区"), QString(), QStringLiteral("見本町1-2")};
    v.nameLines = {QStringLiteral("見本商事"), QStringLiteral("見本　太郎　様")};
    v.carId = carId;
    v.dueDate = QDate(2024, 7, 1);
    v.carName = QStringLiteral(" ルメスタ ");
    v.model = QStringLiteral("DBA-X1 ");
    v.regNoText = QStringLiteral("品川 500 あ 1234");
    v.chassisNo = QStringLiteral("X1-000123");
    v.messageLines = {QStringLiteral("《車検のお知らせ》"), QString(), QStringLiteral("お待ちしております。"),
                      QString()};
    v.person = QStringLiteral(" 鈴木 ");
    return v;
}

class DmMailTest : public MailTest
{
protected:
    void SetUp() override
    {
        MailTest::SetUp();
        // Starts with the attachment switched on; a test that needs another switch or server calls
        // configure again before it sends.
        configure(QStringLiteral("1"), QStringLiteral("127.0.0.1:%1").arg(peer.smtpPort()));
        QDir().mkpath(dataDir + QStringLiteral("/Form"));
        // The content is a short marker, not a real archive; the tests only look for these bytes
        // in the sent data.
        writeFile(dataDir + QStringLiteral("/Form/mailform.zip"), "PK-dm-form");
    }
    void configure(const QString& use, const QString& smtp)
    {
        mailIni({QStringLiteral("DMEM使用=") + use, QStringLiteral("EMSMTP=") + smtp,
                 QStringLiteral("EMｱﾄﾞﾚｽ=shop@example.jp"), QStringLiteral("EM署名0=見本工場"),
                 QStringLiteral("EM署名1=TEL 03-0000-0000")});
    }
    // Each call uses a new transport. The callback receives the index of the item in the list and
    // appends it to marked, which is not cleared here, so indexes add up when a test passes the
    // same list twice.
    mail::DmMailRun send(const QList<DmMailItem>& items, QList<int>* marked)
    {
        mail::MailTransport t(10);
        return mail::DmMail_SendAll(t, items, QStringLiteral("車検"), [&](int i) { marked->append(i); });
    }
    MailPeer peer;
};

TEST(DmMailZip, HyphenAfterTheThirdCharacter)
{
    // The hyphen goes in from five characters on: 12345 becomes 123-45, while 1234 stays as it is.
    // A code that already has its hyphen does not get a second one.
    const std::pair<const char*, const char*> cases[] = {
        {"1234567", "123-4567"}, {"123-4567", "123-4567"}, {"1234", "1234"}, {"", ""}, {"12345", "123-45"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(mail::DmMail_Zip(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST_F(DmMailTest, OneMailPerAddressedVehicleWithItsBody)
{
    // The middle vehicle has no address, and the last has a 中古新規 id in place of a plate.
    const QList<DmMailItem> items{
        dmVehicle(QStringLiteral("a@example.jp"), QStringLiteral("品川 500 あ1234")),
        dmVehicle(QString(), QStringLiteral("品川 500 あ   1")),
        dmVehicle(QStringLiteral("c@example.jp"), QStringLiteral("中古新規        X"))};
    QList<int> marked;
    const mail::DmMailRun run = send(items, &marked);
    EXPECT_EQ(run.sent, 2);
    // These are positions in items, not a running number of mails: the skipped vehicle 1 leaves a
    // gap between 0 and 2.
    EXPECT_EQ(marked, (QList<int>{0, 2}));
    ASSERT_EQ(peer.sent().size(), 2);
    EXPECT_EQ(peer.sent()[0].to, QList<QByteArray>{"a@example.jp"});
    EXPECT_EQ(peer.sent()[0].from, "shop@example.jp");
    // Built directly from the item and compared whole, so every line break counts. The zip 1400001
    // becomes 140-0001, the address lines join without a gap, and the two signature lines follow
    // the person.
    EXPECT_EQ(
        mail::DmMail_Body(items[0], QStringLiteral("車検"), settings::mailIni().Signature),
        QStringLiteral(
            "【お客様情報】\r\n郵便番号：140-0001\r\n住　　所：東京都品川区見本町1-2\r\n"
            "お客様名：見本商事見本　太郎　様\r\n\r\n【車両情報】\r\n整備種別：車検\r\n"
            "有効期限：2024年 07月 01日\r\n車名型式：ルメスタ DBA-X1\r\n登録番号：品川 500 あ 1234\r\n"
            "車台番号：X1-000123\r\n\r\n【本文】\r\n《車検のお知らせ》\r\n\r\nお待ちしております。\r\n\r\n"
            "\r\n担当者　/　鈴木\r\n\r\n見本工場\r\nTEL 03-0000-0000\r\n\r\n\r\n\r\n\r\n"));
    // The registration line is left out because of the id; regNoText is filled in for this vehicle
    // too.
    EXPECT_FALSE(
        mail::DmMail_Body(items[2], QStringLiteral("車検"), {}).contains(QStringLiteral("登録番号")));
    // The marker's ten bytes encode to 16 characters, short enough to stand on one line of the
    // attachment, so a plain search finds it.
    for (const MailPeer::Sent& s : peer.sent())
        EXPECT_TRUE(s.data.contains(QByteArray("PK-dm-form").toBase64())) << "attached with DMEM使用 1";
}

TEST_F(DmMailTest, AttachmentOnlyWithTheSwitchAtOne)
{
    // The form file is still in place from SetUp, so only the switch can keep it out of the mail.
    configure(QStringLiteral("2"), QStringLiteral("127.0.0.1:%1").arg(peer.smtpPort()));
    QList<int> marked;
    send({dmVehicle(QStringLiteral("a@example.jp"), QStringLiteral("品川 500 あ1234"))}, &marked);
    ASSERT_EQ(peer.sent().size(), 1);
    EXPECT_FALSE(peer.sent()[0].data.contains(QByteArray("PK-dm-form").toBase64()));
}

TEST_F(DmMailTest, AFailingServerIsReportedPerVehicleAndMarksNothing)
{
    // The first two vehicles are turned down by the server. The third has a line break in its
    // address, which would start a header line of its own.
    peer.setRefuseMail(true);
    QList<int> marked;
    const mail::DmMailRun run =
        send({dmVehicle(QStringLiteral("a@example.jp"), QStringLiteral("A")),
              dmVehicle(QStringLiteral("b@example.jp"), QStringLiteral("B")),
              dmVehicle(QStringLiteral("x@example.jp\r\nBcc: y@example.jp"), QStringLiteral("C"))},
             &marked);
    EXPECT_EQ(run.sent, 0);
    EXPECT_TRUE(marked.isEmpty());
    EXPECT_EQ(run.failures.size(), 2);
    // The third vehicle is listed here by its id and not among the failures, but the clerk gets a
    // prompt for it as well, hence three titles below.
    EXPECT_EQ(run.refused, QStringList{QStringLiteral("C")});
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("ﾒｰﾙ送信ｴﾗｰ"), QStringLiteral("ﾒｰﾙ送信ｴﾗｰ"),
                                     QStringLiteral("ﾒｰﾙ送信ｴﾗｰ")}));
    // Said in Japanese: the vehicle, its address and the server that refused the mail.
    EXPECT_EQ(
        prompter.asked[0].text,
        QStringLiteral("A (a@example.jp) へのﾒｰﾙを送信できませんでした｡\r\nﾒｰﾙｻｰﾊﾞｰ[127.0.0.1]がﾒｰﾙを受け付け"
                       "ませんでした｡"));
    EXPECT_EQ(run.failures[0], prompter.asked[0].text);
    // A server nobody answers at.
    const lm::test::RefusingPort closed;
    // The text expected below names the host without this port.
    const QString gone = QStringLiteral("127.0.0.1:%1").arg(closed.port());
    configure(QStringLiteral("1"), gone);
    send({dmVehicle(QStringLiteral("a@example.jp"), QStringLiteral("A"))}, &marked);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral(
                  "A (a@example.jp) へのﾒｰﾙを送信できませんでした｡\r\nﾒｰﾙｻｰﾊﾞｰ[127.0.0.1]に接続できません"
                  "でした｡"));
    // Runs over the prompts of both sends, the refused and the unreachable one, so it has to come
    // before the list is cleared.
    for (const MessageRequest& r : prompter.asked)
        EXPECT_FALSE(r.text.contains(QStringLiteral("Error"))) << "no library text: " << r.text.toStdString();
    prompter.asked.clear();
    configure(QStringLiteral("1"), QString());
    // The list was emptied just before, so an empty one afterwards speaks for this send alone.
    EXPECT_EQ(send({dmVehicle(QStringLiteral("a@example.jp"), QStringLiteral("A"))}, &marked).sent, 0);
    EXPECT_TRUE(prompter.asked.isEmpty()) << "no server: nothing sent, nothing said";
}

} // namespace
} // namespace lm::test
