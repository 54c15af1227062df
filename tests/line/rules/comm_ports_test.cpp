/*
 * Checks how the line and handheld serial ports are opened and how communication is refused. The
 * port numbers go in through the stored settings, not as arguments, so each port test writes them
 * before it calls CommPort_Open. Results come back through the return value, the two kind
 * variables, lineState() and the messages the prompter has recorded.
 */
#include "line/comm_ports.h"

#include "line/line_fixture.h"
#include "line/line_state.h"

namespace lm::test
{
namespace
{

using namespace line;

class CommPortsTest : public LineTest
{
protected:
    void SetUp() override
    {
        LineTest::SetUp();
        setLine(0, 0);
    }
    void ports(const QString& one, const QString& two)
    {
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComPort1"), one);
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("ComPort2"), two);
    }
};

TEST_F(CommPortsTest, SamePortForLineAndHandheldIsOneMessage)
{
    ports(QStringLiteral("3"), QStringLiteral("3"));
    // Both start at values other than the expected 3 and 0, so the checks below show that the
    // refused open still wrote them.
    int lineKind = 0, hhcKind = 1;
    EXPECT_FALSE(CommPort_Open(link, lineKind, hhcKind, true));
    EXPECT_EQ(lineKind, 3);
    EXPECT_EQ(hhcKind, 0);
    // Stops the test when no message was recorded, before last() is read.
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("検査ライン用とハンドヘルド用に同じ通信ポート番号は使えません｡\r\n"
                             "｢オプション｣⇒｢動作環境｣で通信ポート番号を設定して下さい｡"));
    EXPECT_TRUE(prompter.last().title.startsWith(QStringLiteral("通信ポート初期化エラー ")));
}

TEST_F(CommPortsTest, NetworkedLineKeepsPortOneClosed)
{
    // Replaces the setLine(0, 0) of SetUp, and must precede the open.
    setLine(1, 0);
    ports(QStringLiteral("4"), QStringLiteral("0"));
    int lineKind = 0, hhcKind = 0;
    EXPECT_TRUE(CommPort_Open(link, lineKind, hhcKind, true));
    // The stored "4" is overwritten with "0", so the setting itself changes, not just the port in
    // use.
    EXPECT_EQ(registry::GetSetting(QStringLiteral("Setting"), QStringLiteral("ComPort1")),
              QStringLiteral("0"));
    EXPECT_EQ(lineState().ComPortNo[0], 0);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(CommPortsTest, BusyCheckAndUnknownPartner)
{
    EXPECT_FALSE(Comm_BusyChk());
    lineState().CommBusy = true;
    EXPECT_TRUE(Comm_BusyChk());
    EXPECT_EQ(prompter.last().title, QStringLiteral("通信実行エラー"));
    EXPECT_TRUE(lineState().CommBusy);
    // The busy check has already left a message, so the count is compared with this one. CommBusy
    // is still set, yet partner 7 draws the unknown-partner text.
    const qsizetype before = prompter.asked.size();
    EXPECT_FALSE(Comm_StatusChk(link, 7, QString()));
    EXPECT_EQ(prompter.asked.size(), before + 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("通信相手が不明です｡ 通信できません｡"));
    // A networked line's local share answers at once.
    EXPECT_TRUE(Comm_StatusChk(link, 0, settings::sysIni().Line1_SharedDir));
}

} // namespace
} // namespace lm::test
