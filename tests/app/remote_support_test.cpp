// The remote-support item: offered only when the tool is installed, enabled only when the internet
// answers, the tool's file kept under its executable name only then; the item starts the tool; and the
// certificate screen's recall search follows the same state.
#include "app_fixture.h"

#include "app/flows/remote_support.h"
#include "settings/net_ping.h"
#include "support/refusing_port.h"

#include <QTcpServer>

namespace lm::test
{
namespace
{

const QString kExe = QStringLiteral("TeamViewerQS.exe");
const QString kParked = QStringLiteral("TeamViewerQS.ex_");

struct DecideCase {
    const char* name;
    bool exe, parked, answers;
    bool visible, enabled, asked, exeAfter, parkedAfter;
};

void PrintTo(const DecideCase& c, std::ostream* os)
{
    *os << c.name;
}

class RemoteSupportDecide : public TestEnv, public ::testing::WithParamInterface<DecideCase>
{
};

TEST_P(RemoteSupportDecide, OffersTheItemAndParksTheTool)
{
    const DecideCase& c = GetParam();
    const QString dir = path(QStringLiteral("programs"));
    QDir().mkpath(dir);
    if (c.exe)
        writeFile(dir + u'/' + kExe, "tool");
    if (c.parked)
        writeFile(dir + u'/' + kParked, "parked");
    bool asked = false;
    const app::RemoteSupportMenu menu = app::RemoteSupport_Decide(dir, [&] {
        asked = true;
        return c.answers;
    });
    EXPECT_EQ(menu.visible, c.visible);
    EXPECT_EQ(menu.enabled, c.enabled);
    EXPECT_EQ(asked, c.asked);
    EXPECT_EQ(QFile::exists(dir + u'/' + kExe), c.exeAfter);
    EXPECT_EQ(QFile::exists(dir + u'/' + kParked), c.parkedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Files, RemoteSupportDecide,
    ::testing::Values(DecideCase{"NotInstalled", false, false, true, false, false, false, false, false},
                      DecideCase{"OnlineKeepsTheTool", true, false, true, true, true, true, true, false},
                      DecideCase{"OfflineParksTheTool", true, false, false, true, false, true, false, true},
                      DecideCase{"OnlineRestoresTheTool", false, true, true, true, true, true, true, false},
                      DecideCase{"OfflineKeepsItParked", false, true, false, true, false, true, false, true},
                      DecideCase{"BothOnlineRenameNothing", true, true, true, true, true, true, true, true},
                      DecideCase{"BothOfflineRenameNothing", true, true, false, true, false, true, true,
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateNoticeArguments, NameTheNoticeFileTheProgramAndTheCloseTime)
{
    EXPECT_EQ(app::UpdateNotice_Arguments(QStringLiteral("/opt/lm/"), QStringLiteral("lumesta")),
              (QStringList{QStringLiteral("/I=/opt/lm/RemoteUpdate.inf"),
                           QStringLiteral("/F=/opt/lm/lumesta"), QStringLiteral("/T=C90")}));
}

// The main window against a real host: a listening port on 127.0.0.1 answers; a closed port and an
// address that routes nowhere do not, within the short timeout the test sets.
class RemoteSupportMenuTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        oldProgramFiles = qgetenv("PROGRAMFILES");
        oldOptions = settings::netPingOptions();
        programFiles = path(QStringLiteral("programs"));
        QDir().mkpath(programFiles);
        qputenv("PROGRAMFILES", programFiles.toUtf8());
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
        settings::NetPingOptions& o = settings::netPingOptions();
        o.useSystemPing = false;
        o.probePorts = {server.serverPort()};
        o.timeoutMs = 500;
    }
    void TearDown() override
    {
        server.close();
        settings::netPingOptions() = oldOptions;
        qputenv("PROGRAMFILES", oldProgramFiles);
        AppTest::TearDown();
    }
    void useHost(const QString& host)
    {
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("RemoteSupportHost"), host);
    }
    QAction* item() const { return main->menuItem(QStringLiteral("mnuHelp_B")); }

    QByteArray oldProgramFiles;
    settings::NetPingOptions oldOptions;
    QString programFiles;
    QTcpServer server;
};

TEST_F(RemoteSupportMenuTest, AnsweringHostRestoresTheToolAndTheItemStartsIt)
{
    ASSERT_FALSE(copyArgsRecorder(programFiles, kParked).isEmpty());
    useHost(QStringLiteral("127.0.0.1"));
    main->remoteSupportMenu();
    EXPECT_TRUE(item()->isVisible());
    EXPECT_TRUE(item()->isEnabled());
    EXPECT_EQ(item()->text(), "ﾘﾓｰﾄ接続待ち(&B)");
    EXPECT_TRUE(runState().RemoteSupportOn);
    const QString tool = programFiles + u'/' + kExe;
    ASSERT_TRUE(QFile::exists(tool));
    EXPECT_FALSE(QFile::exists(programFiles + u'/' + kParked));
    EXPECT_TRUE(main->statusText().trimmed().isEmpty()) << "the checking text is gone";

    main->runCommand(QStringLiteral("mnuHelp_B"));
    EXPECT_EQ(recordedArgs(tool), std::optional<QStringList>(QStringList{})) << "started without arguments";
}

TEST_F(RemoteSupportMenuTest, SilentHostsParkTheToolAndDisableTheItem)
{
    server.close();
    const lm::test::RefusingPort refusing;
    const quint16 closed = refusing.port();
    for (const QString& host : {QStringLiteral("127.0.0.1"), QStringLiteral("192.0.2.1")}) {
        ASSERT_FALSE(copyArgsRecorder(programFiles, kExe).isEmpty());
        QFile::remove(programFiles + u'/' + kParked);
        settings::netPingOptions().probePorts = {closed};
        useHost(host);
        runState().RemoteSupportOn = true;
        main->remoteSupportMenu();
        EXPECT_TRUE(item()->isVisible()) << host.toStdString();
        EXPECT_FALSE(item()->isEnabled()) << host.toStdString();
        EXPECT_FALSE(runState().RemoteSupportOn);
        EXPECT_FALSE(QFile::exists(programFiles + u'/' + kExe));
        EXPECT_TRUE(QFile::exists(programFiles + u'/' + kParked));
    }
}

TEST_F(RemoteSupportMenuTest, WithoutTheToolTheItemIsHiddenAndNothingIsAsked)
{
    // A host that would answer: hidden all the same, since the tool is not installed.
    useHost(QStringLiteral("127.0.0.1"));
    int connections = 0;
    QObject::connect(&server, &QTcpServer::newConnection, [&] { ++connections; });
    main->remoteSupportMenu();
    QCoreApplication::processEvents();
    EXPECT_FALSE(item()->isVisible());
    EXPECT_FALSE(item()->isEnabled());
    EXPECT_FALSE(runState().RemoteSupportOn);
    EXPECT_EQ(connections, 0);
}

} // namespace
} // namespace lm::test
