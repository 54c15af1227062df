// The main window's prompter: while a box is up the board's two timers are off and come back as they
// were (not during start-up), a custom box without an owner is centred on the window's size, and the
// status panel is the window's.

#include "app/flows/main_prompter.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "settings/secrets.h"

#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <array>
#include <memory>
#include <vector>

namespace lm::test::main_prompter_test
{
namespace
{

// The board's two timers as plain flags, with the state each message saw while it was up.
struct FakeBoard {
    bool on[2] = {true, false};
    std::vector<std::array<bool, 2>> seenDuringMessage;
};

class RecordingPrompter : public ScriptedPrompter
{
public:
    explicit RecordingPrompter(FakeBoard& board) : board_(board) {}
    int ask(const MessageRequest& r) override
    {
        board_.seenDuringMessage.push_back({board_.on[0], board_.on[1]});
        return ScriptedPrompter::ask(r);
    }

private:
    FakeBoard& board_;
};

class MainPrompterTest : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        app::MainWindowSide side;
        side.boardTimerEnabled = [this](int t) { return board.on[t - 1]; };
        side.setBoardTimerEnabled = [this](int t, bool e) { board.on[t - 1] = e; };
        side.geometry = [] { return MsgOwner{500, 700, 12000, 9001}; };
        side.showStatus = [this](const QString& text, std::optional<unsigned>, std::optional<unsigned> back) {
            panel << text + (back ? QStringLiteral("|coloured") : QString());
        };
        side.waitNotice = [this](const QString& text) { notices << text; };
        window = std::make_unique<app::MainWindowPrompter>(p, side);
        setPrompter(window.get());
    }
    void TearDown() override
    {
        setPrompter(&p);
        window.reset();
        TestEnv::TearDown();
    }
    FakeBoard board;
    RecordingPrompter p{board};
    std::unique_ptr<app::MainWindowPrompter> window;
    QStringList panel;
    QStringList notices;
};

TEST_F(MainPrompterTest, BoardTimersArePausedWhileAMessageIsUpAndRestored)
{
    Msg_Info(QStringLiteral("a"), QStringLiteral("t"));
    int buttons = 1;
    Msg_Custom(QStringLiteral("b"), QStringLiteral("t"), 48, buttons);
    ASSERT_EQ(board.seenDuringMessage.size(), 2u);
    for (const auto& seen : board.seenDuringMessage) {
        EXPECT_FALSE(seen[0]);
        EXPECT_FALSE(seen[1]);
    }
    EXPECT_TRUE(board.on[0]);
    EXPECT_FALSE(board.on[1]);
    EXPECT_EQ(p.beeps, 1) << "the standard box's beep, through the prompter below";
}

TEST_F(MainPrompterTest, MessagesDuringStartUpLeaveTheBoardTimersAlone)
{
    runState().StartingUp = true;
    Msg_Exclamation(QStringLiteral("a"), QStringLiteral("t"));
    Msg_Custom(QStringLiteral("b"), QStringLiteral("t"), 48, 0);
    runState().StartingUp = false;
    ASSERT_EQ(board.seenDuringMessage.size(), 2u);
    for (const auto& seen : board.seenDuringMessage) {
        EXPECT_TRUE(seen[0]);
        EXPECT_FALSE(seen[1]);
    }
}

TEST_F(MainPrompterTest, ACustomBoxIsCentredOnTheWindowsSizeOnlyWhenItHasNoOwner)
{
    Msg_Custom(QStringLiteral("本文"), QStringLiteral("題名"), 64, 0);
    EXPECT_EQ(p.last().centreX, 6000);
    EXPECT_EQ(p.last().centreY, 4500);
    Msg_Custom(QStringLiteral("本文"), QStringLiteral("題名"), 64, 0, MsgOwner{1000, 2000, 6001, 3000});
    EXPECT_EQ(p.last().centreX, 1000 + 3000);
    EXPECT_EQ(p.last().centreY, 2000 + 1500);
    // A standard box is the platform's to place.
    Msg_Info(QStringLiteral("本文"), QStringLiteral("題名"));
    EXPECT_EQ(p.last().centreX, -1);
}

TEST_F(MainPrompterTest, TheStatusGoesOnTheWindowsPanel)
{
    Status_Show(QStringLiteral("接続中"));
    Status_Show(QStringLiteral("x"), QColor(Qt::red), QColor(Qt::white));
    EXPECT_EQ(panel, (QStringList{QStringLiteral("接続中　　"), QStringLiteral("x　　|coloured")}));
    EXPECT_TRUE(p.statuses.isEmpty()) << "not the prompter's below";
}

// A wait on the keychain is told to the window's notice, shown with the text and hidden by an empty one.
TEST_F(MainPrompterTest, TheWaitNoticeIsTheWindows)
{
    const QString text = settings::Keychain_WaitText(QStringLiteral("メール受信のパスワード"));
    prompter().showWaitNotice(text);
    prompter().showWaitNotice(QString());
    EXPECT_EQ(notices, (QStringList{text, QString()}));
}

} // namespace
} // namespace lm::test::main_prompter_test
