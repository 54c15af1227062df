// The TCP client class against a real peer on 127.0.0.1: connect, send and receive with their error
// kinds, the bounded waits, the error list and its boxes, and the daily log with its clean-up.
#include "links/win_sock.h"

#include "links/host_peer.h"
#include "platform/codepage/codepage.h"
#include "platform/ini/ini_file.h"
#include "store/job_db_fixture.h"
#include "support/refusing_port.h"

#include <QDir>
#include <QFile>

namespace lm::test
{
namespace
{

using namespace links;

// Drives clsWinSock through its public calls against a HostPeer in the same process, or a port
// that refuses, and judges it by return values, the error list, the prompter's record of boxes and
// the text of the log file. The tests share one log folder and the settings that configure gives
// each socket. Calls run in the order the class is used: settings, WSK_Initalize, WSK_Connect,
// transfers, then shutdown, disconnect and close. Expected dates and times are literal, so they
// hold only under the fixture's fixed clock of 2024-06-03 10:00.
class WinSockTest : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        // The trailing slash matters: file names are appended to logDir directly, here and in the
        // tests.
        logDir = path(QStringLiteral("log/"));
        QDir().mkpath(logDir);
    }
    // The dashes and port 0 are presets that a successful connect replaces with the real local
    // end, so a test can tell whether that happened. Sequence number 3 comes back in the log as
    // SequenceNo=3.
    void configure(clsWinSock& s, quint16 port, int timeOut = 500)
    {
        s.setHostIP(QStringLiteral("127.0.0.1"));
        s.setHostPort(QString::number(port));
        s.setLocalIP(QStringLiteral("---.---.---.---"));
        s.setLocalPort(QStringLiteral("0"));
        s.setTimeOut(timeOut);
        s.setLogPath(logDir);
        s.setSeqNo(3);
    }
    QString logFile() const { return logDir + QStringLiteral("Wsk20240603.log"); }
    QString logText() const { return cp932::decode(readFile(logFile())); }
    QString logDir;
};

TEST_F(WinSockTest, AWholeConnectionIsLoggedOneSectionPerCall)
{
    HostPeer peer(4);
    peer.reply = [](const QByteArray& r, int) { return QList<QByteArray>{r + "!!"}; };
    clsWinSock s;
    configure(s, peer.port());
    ASSERT_TRUE(s.WSK_Initalize());
    ASSERT_TRUE(s.WSK_Connect());
    EXPECT_TRUE(s.IsSocket() && s.IsConnect());
    EXPECT_EQ(s.LocalIP(), QStringLiteral("127.0.0.1"));
    EXPECT_NE(s.LocalPort(), QStringLiteral("0"));
    ASSERT_TRUE(s.WSK_Send("ping"));
    // The buffer's size is the number of bytes WSK_Recive1 waits for: four of "ping" and two of
    // "!!" make exactly six.
    QByteArray got(6, '\0');
    ASSERT_TRUE(s.WSK_Recive1(got));
    EXPECT_EQ(got, QByteArray("ping!!"));
    EXPECT_TRUE(s.WSK_ShutDown());
    EXPECT_TRUE(s.WSK_DisConnect());
    EXPECT_TRUE(s.WSK_Close());
    // With an empty error list the call returns true and shows no box, even when asked to display.
    EXPECT_TRUE(s.ErrCol_Disp(true));
    EXPECT_TRUE(prompter.asked.isEmpty());

    const QString log = logText();
    // Seven calls leave nine entries, because SOCKET, CONNECT and IOCTLSOCKET are all logged
    // before the first send.
    const QStringList apis{
        QStringLiteral("WSASTARTUP"),  QStringLiteral("SOCKET"),      QStringLiteral("CONNECT"),
        QStringLiteral("IOCTLSOCKET"), QStringLiteral("SEND"),        QStringLiteral("RECV"),
        QStringLiteral("SHUTDOWN"),    QStringLiteral("CLOSESOCKET"), QStringLiteral("WSACLEANUP")};
    for (int i = 0; i < apis.size(); ++i) {
        // Numbers are padded to five digits and start at 1: i = 0 gives [LOG00001] with
        // WSASTARTUP, i = 8 gives [LOG00009] with WSACLEANUP.
        const QString section =
            QStringLiteral("[LOG%1]\r\nAPI=%2\r\n").arg(i + 1, 5, 10, QChar(u'0')).arg(apis[i]);
        EXPECT_TRUE(log.contains(section)) << section.toStdString();
    }
    EXPECT_TRUE(log.startsWith(QStringLiteral("[WSKLOG]\r\nCount=9\r\n")));
    EXPECT_TRUE(log.contains(QStringLiteral("Date=2024-06-03\r\nTime=10:00:00.000\r\nServer=127.0.0.1:") +
                             QString::number(peer.port())));
    EXPECT_TRUE(log.contains(QStringLiteral("SequenceNo=3\r\nMessage=正常終了\r\n")));
    // Read again through the ini functions, so the count must be usable as a profile value and not
    // just as text.
    EXPECT_EQ(ini::GetPrivateProfileInt(QStringLiteral("WSKLOG"), QStringLiteral("Count"), 0, logFile()), 9);
}

TEST_F(WinSockTest, FailuresHaveTheirKindsAndJoinTheList)
{
    // A port nobody listens on.
    const lm::test::RefusingPort dead;
    const quint16 deadPort = dead.port();
    clsWinSock s;
    configure(s, deadPort);
    s.WSK_Initalize();
    EXPECT_FALSE(s.WSK_Connect());
    EXPECT_TRUE(s.IsSocket());
    EXPECT_FALSE(s.IsConnect());
    // The socket itself was created before the connect was refused, which is why IsSocket holds
    // while IsConnect does not.
    EXPECT_EQ(s.LocalIP(), QStringLiteral("---.---.---.---")) << "a refused connect keeps the preset";
    ASSERT_EQ(s.errors().size(), 1);
    EXPECT_EQ(s.errors()[0].kind, WskConnect);
    EXPECT_EQ(s.errors()[0].errText, QStringLiteral("[サーバー接続エラー] (APIエラーコード800004)"));
    // 10061 is Winsock's connection refused; the wording after the code is left unchecked.
    EXPECT_TRUE(s.errors()[0].dllText.startsWith(QStringLiteral("(DLLエラーコード10061) ")));

    clsWinSock bad;
    configure(bad, 0);
    bad.setHostPort(QStringLiteral("12a"));
    bad.WSK_Initalize();
    EXPECT_FALSE(bad.WSK_Connect()) << "a port that is no number connects nowhere";
    EXPECT_EQ(bad.errors().last().kind, WskConnect);

    // False reports that errors are listed; the argument false keeps the boxes from showing.
    EXPECT_FALSE(s.ErrCol_Disp(false));
    EXPECT_TRUE(prompter.asked.isEmpty());
    s.ErrCol_Set(QStringLiteral("(NonAPI)"), WskConnect); // the same message again: one box
    s.ErrCol_Set(QStringLiteral("(NonAPI)"), WskNotConnected);
    EXPECT_FALSE(s.ErrCol_Disp(true));
    // The list now holds three errors, two of them the same connect failure, so two boxes appear.
    // Their text is the full-width form of the stored errText.
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("ＷｉｎＳｏｃｋ通信［ＣＯＮＮＥＣＴ］"));
    EXPECT_TRUE(prompter.asked[0].text.startsWith(
        QStringLiteral("［サーバー接続エラー］　（ＡＰＩエラーコード８００００４）")));
    EXPECT_TRUE(prompter.asked[1].text.contains(QStringLiteral("Ｓｏｃｋｅｔ未接続エラー")));
}

TEST_F(WinSockTest, ReceivesWaitBoundedByTheTimeOut)
{
    HostPeer peer(1);
    peer.reply = [](const QByteArray&, int) { return QList<QByteArray>{"abc"}; };
    clsWinSock s;
    configure(s, peer.port(), 200);
    s.WSK_Initalize();
    ASSERT_TRUE(s.WSK_Connect());
    QByteArray none(8, '\0');
    EXPECT_EQ(s.WSK_Recive2(none), -1) << "nothing waiting";
    EXPECT_TRUE(s.errors().isEmpty());
    ASSERT_TRUE(s.WSK_Send("x"));
    // The peer answers with three bytes, so a request for eight runs out after 200 ms. The bytes
    // that did arrive stay at the front of the buffer and are used up, so the next receive starts
    // with the next answer.
    QByteArray eight(8, '\0');
    EXPECT_FALSE(s.WSK_Recive1(eight)) << "three bytes of eight";
    ASSERT_EQ(s.errors().size(), 1);
    EXPECT_EQ(s.errors()[0].kind, WskRecvTimeout);
    EXPECT_EQ(eight.left(3), QByteArray("abc"));

    ASSERT_TRUE(s.WSK_Send("y"));
    peer.last->flush();
    QByteArray two(2, '\0');
    ASSERT_TRUE(s.WSK_Recive1(two));
    // Two of the second "abc" were taken, so one byte waits. WSK_Recive2 takes what is there and
    // returns its count, where WSK_Recive1 would wait for all eight.
    QByteArray rest(8, '\0');
    EXPECT_EQ(s.WSK_Recive2(rest), 1);
    EXPECT_EQ(rest.left(1), QByteArray("c"));
    peer.last->disconnectFromHost();
    QByteArray more(4, '\0');
    EXPECT_FALSE(s.WSK_Recive1(more));
    EXPECT_EQ(s.errors().last().kind, WskRecvTimeout)
        << "a closed peer is a receive that runs out, not 800007";
}

TEST_F(WinSockTest, TheCleanUpKeepsFourteenDaysAndFilesOfOtherNames)
{
    // One file on each side of the limit, today's own, one with the prefix but no date, and one
    // with an old date under another prefix: only a dated Wsk file may be deleted.
    for (const QString& name : {QStringLiteral("Wsk20240520.log"), QStringLiteral("Wsk20240519.log"),
                                QStringLiteral("Wsk20240603.log"), QStringLiteral("Wskold.log"),
                                QStringLiteral("Other20200101.log")})
        writeFile(logDir + name, "x");
    clsWinSock s;
    configure(s, 1);
    s.WSK_Initalize();
    EXPECT_TRUE(QFile::exists(logDir + QStringLiteral("Wsk20240520.log"))) << "14 days before today";
    EXPECT_FALSE(QFile::exists(logDir + QStringLiteral("Wsk20240519.log"))) << "15 days before today";
    EXPECT_TRUE(QFile::exists(logDir + QStringLiteral("Wskold.log")));
    EXPECT_TRUE(QFile::exists(logDir + QStringLiteral("Other20200101.log")));

    clsWinSock quiet;
    configure(quiet, 1);
    // Clears the path configure has just set. The digest is taken after the first socket's
    // clean-up, so any difference would come from this one.
    quiet.setLogPath(QString());
    const QByteArray before = folderDigest(logDir);
    quiet.WSK_Initalize();
    quiet.WSK_Close();
    EXPECT_EQ(folderDigest(logDir), before) << "no log folder: nothing written or deleted";
}

TEST_F(WinSockTest, TheMessageWrapBreaksAfterEveryFullStop)
{
    // Both the half-width and the full-width full stop break the line, and text after the last
    // stop gets no break.
    EXPECT_EQ(WSK_MsgWrap(QStringLiteral("接続できません｡再試行。終")),
              QStringLiteral("接続できません｡\r\n再試行。\r\n終"));
}

} // namespace
} // namespace lm::test
