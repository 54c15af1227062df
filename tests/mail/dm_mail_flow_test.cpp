// The direct mail's e-mail command as a flow with no screen: the search of June 2024 made as the screen
// makes it, the mails sent to the scripted SMTP peer and read back over POP3, the parts of a vehicle
// marked only when its mail went out.

#include "dm_screen_fixture.h"
#include "mail_fixture.h"

#include "mail/dm_mail_flow.h"
#include "mail/dm_messages.h"
#include "mail/dm_query.h"
#include "mail/mail_transport.h"
#include "settings/prtinit_settings.h"
#include "support/mail_peer.h"

namespace lm::test
{
namespace
{

using mail::DmBuild;
using mail::DmDbError_Show;
using mail::DmDbError_Text;
using mail::DmLater;
using mail::DmMail_Configured;
using mail::DmMailFlow_Send;
using mail::DmMailSnapshot;
using mail::DmPart;
using mail::DmSearchInput;
using mail::MailTransport;

// Joins the screen fixture, which supplies the database records and the prompter, with the mail
// settings. The peer is a member, so it exists before SetUp runs and its port can be written into
// the settings.
class DmMailFlowTest : public DmScreenTest<MailTest>
{
protected:
    void SetUp() override
    {
        // The base has to come first, since mailIni builds on the environment it prepares.
        DmScreenTest::SetUp();
        // With DMEM使用 at 2 a mail goes out without the form attachment, so no form file is needed
        // here.
        mailIni({QStringLiteral("DMEM使用=2"), QStringLiteral("EMSMTP=127.0.0.1:%1").arg(peer.smtpPort()),
                 QStringLiteral("EMｱﾄﾞﾚｽ=shop@example.jp"), QStringLiteral("EM署名0=見本工場")});
    }
    QString vehicle(const QString& serial, const QString& address)
    {
        return laterVehicle(serial, 1, [&](KokyakuRec& k, SharyoRec&) { k.MailAdrs = address; });
    }
    // What the screen holds after its search of later maintenance over June 2024, every row to output.
    DmMailSnapshot searched()
    {
        // Each step feeds the next: the part list gives the slots, the slots go into the plan, the
        // plan builds the rows, and the output rows are made from those. One vintra mode runs
        // through all of them.
        DmMailSnapshot s;
        const int vintra = settings::prtIni().VintraMode();
        QString error;
        // EXPECT and not ASSERT, because the fatal form of the macro cannot be used in a function
        // that returns a value. After a failure the snapshot is still built and returned.
        EXPECT_TRUE(mail::DmPartList_Read(vintra, settings::prtIni().SindanLimit(), s.partsOut, &error))
            << error.toStdString();
        DmSearchInput in;
        in.kind = DmLater;
        in.condition = 0;
        in.startMonth = in.endMonth = QDate(2024, 6, 1);
        in.vintraMode = vintra;
        // Only parts with selected at 1 enter the search, and they enter by slot, not by their
        // position in the list.
        for (const DmPart& p : s.partsOut)
            if (p.selected == 1)
                in.partSlots << p.slot;
        s.source.plan = mail::DmSearch_Plan(in);
        s.source.kind = DmLater;
        s.source.vintraMode = vintra;
        const DmBuild b = mail::DmResult_Build(s.source.plan, DmLater, 0, 1, vintra);
        EXPECT_TRUE(b.ok) << b.error.toStdString();
        s.rows = b.rows;
        s.outRows = mail::DmOutRows_Make(s.rows, false);
        s.messageLines = mail::DmMsg_Split(QStringLiteral("《整備作業のお知らせ》"), DmLater).lines;
        s.kindText = QStringLiteral("後日整備");
        return s;
    }
    // Keeps the order in which the prompts were asked, so the first text belongs to the first
    // vehicle that failed.
    QStringList errors(const QString& title) const
    {
        QStringList out;
        for (const MessageRequest& r : prompter.asked)
            if (r.title == title)
                out << r.text;
        return out;
    }
    MailPeer peer;
};

TEST_F(DmMailFlowTest, MailsGoToAddressedCustomersAndMarkTheirPartsOnceSent)
{
    peer.setDeliverTo({QStringLiteral("a@example.jp")});
    const QString a = vehicle(QStringLiteral("1234"), QStringLiteral("a@example.jp"));
    const QString b = vehicle(QStringLiteral("5678"), QString());
    const DmMailSnapshot snap = searched();
    // Both vehicles are in the snapshot, so a mail missing for the second one is the flow's
    // decision and not an effect of the search.
    ASSERT_EQ(snap.rows.size(), 2);
    ASSERT_TRUE(DmMail_Configured());
    MailTransport transport(10);
    EXPECT_EQ(DmMailFlow_Send(snap, transport), ScreenOutcome<>::stay());
    // Wait for the peer to have the mail before its list is read. The size check after it then
    // shows that no second mail came along.
    ASSERT_TRUE(peer.waitSent(1, 10000));
    ASSERT_EQ(peer.sent().size(), 1);
    EXPECT_EQ(peer.sent()[0].to, QList<QByteArray>{"a@example.jp"});
    MailTransport pop(10);
    ASSERT_EQ(pop.popOpen(QStringLiteral("127.0.0.1:%1").arg(peer.popPort()), QStringLiteral("user"),
                          QStringLiteral("pass")),
              1);
    // A body that cannot be read becomes an empty string, so the checks below fail with a message
    // instead of reading an empty optional.
    const QString body = pop.popBody(1).value_or(QString());
    pop.popClose();
    // The serial 1234 appears in the customer's name in wide digits.
    EXPECT_TRUE(body.contains(QStringLiteral("お客様名：見本１２３４\r\n"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("《整備作業のお知らせ》"))) << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("･2024年06月 "))) << "the vehicle's part lines";
    // A vehicle without an address is passed over silently; it does not count as a sending error.
    EXPECT_TRUE(errors(QStringLiteral("ﾒｰﾙ送信ｴﾗｰ")).isEmpty());
    // The mark adds 2 to the 1 that was there, giving 3; the vehicle that got no mail stays at 1.
    EXPECT_EQ(issued(a), 3);
    EXPECT_EQ(issued(b), 1) << "no address: no mail and no mark";
}

TEST_F(DmMailFlowTest, ARefusingServerIsReportedPerVehicleAndMarksNothing)
{
    peer.setRefuseMail(true);
    const QString a = vehicle(QStringLiteral("1234"), QStringLiteral("a@example.jp"));
    const QString b = vehicle(QStringLiteral("9012"), QStringLiteral("b@example.jp"));
    MailTransport transport(10);
    EXPECT_EQ(DmMailFlow_Send(searched(), transport), ScreenOutcome<>::stay());
    const QStringList failures = errors(QStringLiteral("ﾒｰﾙ送信ｴﾗｰ"));
    // Two texts show that the run goes on after the first refusal. ASSERT, because both entries
    // are indexed below.
    ASSERT_EQ(failures.size(), 2);
    EXPECT_TRUE(failures[0].contains(QStringLiteral("a@example.jp"))) << failures[0].toStdString();
    EXPECT_TRUE(failures[1].contains(QStringLiteral("b@example.jp"))) << failures[1].toStdString();
    // The flow itself ran to its end and answered stay, so only the unchanged value 1 tells that
    // no mail was recorded.
    EXPECT_EQ(issued(a), 1);
    EXPECT_EQ(issued(b), 1);
}

TEST_F(DmMailFlowTest, TheServerAndTheSenderAreBothNeeded)
{
    const QString server = QStringLiteral("EMSMTP=127.0.0.1:%1").arg(peer.smtpPort());
    const QString sender = QStringLiteral("EMｱﾄﾞﾚｽ=shop@example.jp");
    struct Case {
        QStringList lines;
        bool configured;
    };
    // A value of one blank counts as not set. Each case gives both keys, so no case depends on
    // what the one before it left in the settings.
    const Case cases[] = {{{server, sender}, true},
                          {{server, QStringLiteral("EMｱﾄﾞﾚｽ= ")}, false},
                          {{QStringLiteral("EMSMTP= "), sender}, false}};
    for (const Case& c : cases) {
        mailIni(c.lines);
        EXPECT_EQ(DmMail_Configured(), c.configured) << c.lines.join(u' ').toStdString();
    }
}

TEST_F(DmMailFlowTest, TheDatabaseErrorTextsOfTheRun)
{
    struct Case {
        int code;
        const char16_t* text;
    };
    // Known codes have their own text and ignore the description passed in. 3021 gives an empty
    // text even with a description, and -1, which has no text of its own, falls back to the
    // description.
    const Case cases[] = {{DbNotOpened, u"ﾃﾞｰﾀﾍﾞｰｽｵｰﾌﾟﾝｴﾗｰ！"},
                          {DbNotFound, u"該当するﾃﾞｰﾀは登録されていません！"},
                          {3021, u""},
                          {-1, u"説明"}};
    for (const Case& c : cases)
        EXPECT_EQ(DmDbError_Text(c.code, QStringLiteral("説明")), QString::fromUtf16(c.text)) << c.code;
    DmDbError_Show(3021, QString());
    EXPECT_TRUE(prompter.asked.isEmpty()) << "no current record: nothing said";
    // The description is shown with the line about stopping the work added after a carriage
    // return. The list compares title and text joined by a bar.
    DmDbError_Show(-1, QStringLiteral("読めません"));
    EXPECT_EQ(prompter.titledTexts(),
              QStringList{QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ|読めません\r処理を中断します。")});
}

} // namespace
} // namespace lm::test
