// The direct-mail screen's output commands driven through its buttons: the result list printed to a PDF
// file after its question, and the e-mail sent to a scripted SMTP peer, read back over POP3, with the
// later-maintenance parts marked only for mails that went out.

#include "dm_screen_fixture.h"
#include "mail_fixture.h"

#include "mail/mail_transport.h"
#include "mail/ui/DMPrtForm.h"
#include "settings/prtinit_settings.h"
#include "store/job_db.h"
#include "support/mail_peer.h"
#include "support/pdf_text.h"
#include "vehicle/vehicle_id.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace lm::test
{
namespace
{

using mail::DMPrtForm;

// GoogleTest builds a new fixture object for each test, so mails taken by the peer in one test are
// not seen by the next. vehicle() stores the data, search() brings up the screen with its rows, a
// click on SSCommand1 starts a command, and settle() runs before the outcome is checked.
class DmCommandsTest : public DmScreenTest<MailTest>
{
protected:
    void SetUp() override
    {
        DmScreenTest::SetUp();
        // The addressee's honorific: on, "様".
        settings::prtIni().cond4.I[settings::prtinit::c4::kDmHonorificPrint] = 1;
        settings::prtIni().cond4.S[settings::prtinit::c4::kDmHonorific] = QStringLiteral("様");
        // The peer is a member and exists before SetUp() runs, so its port can already be written
        // into the mail settings.
        useMail(QStringLiteral("127.0.0.1:%1").arg(peer.smtpPort()));
    }
    void TearDown() override
    {
        // Values set through prtIni() stay until they are overwritten, so the honorific is taken
        // back here; otherwise it would reach tests that run later in the same process.
        settings::prtIni().cond4.I[settings::prtinit::c4::kDmHonorificPrint] = 0;
        settings::prtIni().cond4.S[settings::prtinit::c4::kDmHonorific].clear();
        DmScreenTest::TearDown();
    }
    void useMail(const QString& smtp)
    {
        // DMEM使用 has to differ from 0 for the send button to show, and the signature given here is
        // the closing text the mail body is checked for.
        mailIni({QStringLiteral("DMEM使用=2"), QStringLiteral("EMSMTP=") + smtp,
                 QStringLiteral("EMｱﾄﾞﾚｽ=shop@example.jp"), QStringLiteral("EM署名0=見本工場")});
    }
    // A customer's vehicle with its inspection in June 2024 and part 1 planned then, its mail already
    // issued once.
    QString vehicle(const QString& serial, const QString& address)
    {
        // The postcode is stored as seven bare digits and the receptionist is 鈴木. The mail test
        // builds on both: it expects 140-0001 with a hyphen, and 田中 as the staff name.
        return laterVehicle(serial, 1, [&](KokyakuRec& k, SharyoRec& s) {
            k.受付者 = QStringLiteral("鈴木");
            k.依頼者郵便番号 = QStringLiteral("1400001");
            k.MailAdrs = address;
            s.車台番号 = QStringLiteral("X1-") + serial;
        });
    }
    QStringList pdfs() const
    {
        // The names come back without their directory, so a caller puts the path in front again. A
        // directory that does not exist gives an empty list.
        return QDir(dataDir + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    // The bodies of the mails the peer took for these addresses, read back over POP3.
    QStringList bodies(int count)
    {
        // ASSERT_ cannot be used in a function that returns a value, so a timeout is only recorded
        // and the reading goes on; the caller has to check the size of the list.
        EXPECT_TRUE(peer.waitSent(count, 10000));
        mail::MailTransport t(10);
        QStringList out;
        const int n = t.popOpen(QStringLiteral("127.0.0.1:%1").arg(peer.popPort()), QStringLiteral("user"),
                                QStringLiteral("pass"));
        // POP3 numbers its messages from 1. A body that cannot be read still adds an empty string,
        // so the list keeps one entry per message.
        for (int i = 1; i <= n; ++i)
            out << t.popBody(i).value_or(QString());
        t.popClose();
        return out;
    }
    MailPeer peer;
};

TEST_F(DmCommandsTest, TheListPrintsToAPdfAfterItsQuestion)
{
    vehicle(QStringLiteral("1234"), QStringLiteral("a@example.jp"));
    vehicle(QStringLiteral("5678"), QString());
    DMPrtForm* f = search(1);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->dm.DmRows.size(), 2);
    ASSERT_TRUE(f->SSCommand1[0]->isEnabled());

    // The answer has to be set before the click, because the click raises the question.
    prompter.answer(AnsCancel);
    f->SSCommand1[0]->click();
    settle();
    // The cancelled run ends with two messages, the question and then the notice, so the question
    // is the last but one; this check keeps that index in range.
    ASSERT_GE(prompter.asked.size(), 2);
    const MessageRequest& question = prompter.asked[prompter.asked.size() - 2];
    EXPECT_EQ(question.title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ印字確認"));
    EXPECT_EQ(question.text, QStringLiteral("検索結果ﾘｽﾄを印刷します。\r\n"
                                            "ﾌﾟﾘﾝﾀに11ｲﾝﾁ連続ﾌｫｰﾑをｾｯﾄし印字可状態にして下さい。"));
    EXPECT_TRUE(pdfs().isEmpty()) << "cancelled: nothing printed";
    // ... and the clerk is told so.
    EXPECT_EQ(prompter.last().text, QStringLiteral("印刷を中止しました｡何も印刷していません｡"));

    // The second vehicle is unmarked: only the first is listed.
    f->dm.DmRows[1].out = 0;
    // No answer is set this time and the list is expected to print, so the earlier cancel must not
    // carry over to this question.
    f->SSCommand1[0]->click();
    settle();
    ASSERT_EQ(pdfs().size(), 1);
    QVector<PdfWord> words;
    ASSERT_TRUE(pdfWords(dataDir + QStringLiteral("/PDF/") + pdfs()[0], words));
    QStringList text;
    for (const PdfWord& w : words)
        text << w.text;
    // The PDF is read as single words, so the checks below look for strings that contain no blank.
    const QString all = text.join(u' ');
    EXPECT_TRUE(all.contains(QStringLiteral("見本1234"))) << all.toStdString();
    EXPECT_FALSE(all.contains(QStringLiteral("見本5678"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("X1-1234")));
    EXPECT_TRUE(all.contains(QStringLiteral("a@example.jp")));
    EXPECT_TRUE(all.contains(QStringLiteral("Page")));

    // No results: the command asks nothing and goes back to the first month.
    f->LvChoice1[0]->setListIndex(3);
    settle();
    ASSERT_TRUE(f->dm.DmRows.isEmpty());
    // This count and the one PDF already there are the baseline: a command that asked or printed
    // would raise one of them.
    const qsizetype asked = prompter.asked.size();
    f->SSCommand1[0]->click();
    settle();
    EXPECT_EQ(prompter.asked.size(), asked);
    EXPECT_EQ(pdfs().size(), 1);
}

TEST_F(DmCommandsTest, MailsGoToAddressedCustomersAndMarkTheirPartsOnceSent)
{
    peer.setDeliverTo({QStringLiteral("a@example.jp"), QStringLiteral("c@example.jp")});
    const QString a = vehicle(QStringLiteral("1234"), QStringLiteral("a@example.jp"));
    const QString b = vehicle(QStringLiteral("5678"), QString());
    const QString c = vehicle(QStringLiteral("9012"), QStringLiteral("c@example.jp"));
    DMPrtForm* f = search(0);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->dm.DmRows.size(), 3);
    ASSERT_TRUE(f->SSCommand1[5]->isVisibleTo(f)) << "DMEM使用 not 0: the send button";
    f->SSCommand1[5]->click();
    settle();
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ送信確認"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("ご案内を各顧客のE-MAILｱﾄﾞﾚｽへ送信します。"));
    // Waiting for both mails comes first, since the marks checked at the end are set only for
    // mails that went out.
    const QStringList got = bodies(2);
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(peer.sent()[0].to, QList<QByteArray>{"a@example.jp"});
    const QString& body = got[0];
    // Stored values are reshaped for the mail: 1400001 becomes 140-0001, and the digits of 見本1234
    // become full-width, followed by a full-width blank and the honorific.
    EXPECT_TRUE(body.startsWith(QStringLiteral("【お客様情報】\r\n郵便番号：140-0001\r\n"
                                               "住　　所：東京都品川区見本町１－２\r\n"
                                               "お客様名：見本１２３４　様\r\n")))
        << body.toStdString();
    EXPECT_TRUE(body.contains(QStringLiteral("有効期限：2024年 06月 01日\r\n")));
    EXPECT_TRUE(body.contains(QStringLiteral("車台番号：X1-1234\r\n\r\n【本文】\r\n")));
    EXPECT_TRUE(body.contains(QStringLiteral("･2024年06月 ")));
    EXPECT_TRUE(body.contains(QStringLiteral("\r\n担当者　/　田中\r\n\r\n見本工場\r\n")))
        << body.toStdString();
    EXPECT_FALSE(f->Label2->isVisible()) << "the sending label is hidden again";
    // Sent: the e-mail bit joins the postcard's; no address, no mail and no mark.
    EXPECT_EQ(issued(a), 3);
    // The values are sums of bits: the postcard's 1 plus the e-mail's 2 gives 3, while a vehicle
    // without an address keeps its 1.
    EXPECT_EQ(issued(b), 1);
    EXPECT_EQ(issued(c), 3);
}

TEST_F(DmCommandsTest, AFailingServerIsReportedPerVehicleAndMarksNothing)
{
    peer.setRefuseMail(true);
    const QString a = vehicle(QStringLiteral("1234"), QStringLiteral("a@example.jp"));
    const QString b = vehicle(QStringLiteral("9012"), QStringLiteral("b@example.jp"));
    DMPrtForm* f = search(0);
    ASSERT_TRUE(f);
    f->SSCommand1[5]->click();
    settle();
    QStringList failures;
    for (const MessageRequest& r : prompter.asked)
        if (r.title == QStringLiteral("ﾒｰﾙ送信ｴﾗｰ"))
            failures << r.text;
    // Two reports for two vehicles show that the run goes on after a refusal; stopping at the
    // first would give one.
    EXPECT_EQ(failures.size(), 2);
    EXPECT_EQ(issued(a), 1);
    EXPECT_EQ(issued(b), 1);

    // Cancelled: nothing goes out.
    peer.setRefuseMail(false);
    // The peer accepts mail again before this cancel, so an empty sent list can only come from the
    // answer and not from a refusal.
    prompter.answer(AnsCancel);
    f->SSCommand1[5]->click();
    settle();
    EXPECT_TRUE(peer.sent().isEmpty());
    EXPECT_EQ(issued(a), 1);
}

} // namespace
} // namespace lm::test

namespace lm::test
{
namespace
{

// Nothing is added to the base; the derived class gives the panel tests their own suite name with
// the same set-up and helpers.
class DmLabelPanelTest : public DmCommandsTest
{
};

TEST_F(DmLabelPanelTest, ThePanelChoosesTheFirstLabelAndEscClosesItBeforeTheScreen)
{
    vehicle(QStringLiteral("1234"), QString());
    DMPrtForm* f = search(1);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->dm.DmRows.size(), 1);
    f->SSCommand1[7]->click();
    settle();
    ASSERT_TRUE(f->Picture1->isVisible());
    EXPECT_TRUE(f->dm.DmLabelMode);
    EXPECT_EQ(f->dm.DmLabelStart, 1);
    // Command 7, which opened the panel, is locked together with the others; command 6 alone stays
    // usable.
    for (int i : {0, 1, 2, 3, 4, 5, 7})
        EXPECT_FALSE(f->SSCommand1[size_t(i)]->isEnabled()) << i;
    EXPECT_TRUE(f->SSCommand1[6]->isEnabled());
    EXPECT_TRUE(f->SSRibbon1[1]->styleSheet().contains(QStringLiteral("255, 224, 192")));

    // The index in SSRibbon1 is the label number itself, so a click on 5 gives a start of 5. The
    // highlight moves with it and label 1 turns white again.
    f->SSRibbon1[5]->click();
    EXPECT_EQ(f->dm.DmLabelStart, 5);
    EXPECT_TRUE(f->SSRibbon1[5]->styleSheet().contains(QStringLiteral("255, 224, 192")));
    EXPECT_TRUE(f->SSRibbon1[1]->styleSheet().contains(QStringLiteral("white")));

    QTest::keyClick(f, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(f->Picture1->isVisible()) << "Esc closes the panel";
    EXPECT_TRUE(f->isVisible()) << "and not the screen";
    for (int i : {0, 6, 7})
        EXPECT_TRUE(f->SSCommand1[size_t(i)]->isEnabled()) << i;
    EXPECT_TRUE(f->dm.DmLabelMode) << "until another output command";
    f->SSCommand1[0]->click(); // another output command
    settle();
    EXPECT_FALSE(f->dm.DmLabelMode);

    QTest::keyClick(f, Qt::Key_Escape);
    settle();
    // The screen is looked up afresh instead of through f, which may no longer point to a live
    // form once the screen has ended.
    EXPECT_EQ(screen<DMPrtForm>(), nullptr) << "with the panel closed Esc ends the screen";
}

} // namespace
} // namespace lm::test
