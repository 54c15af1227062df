#include "base/messages.h"
#include "base/run_state.h"

#include "support/scripted_prompter.h"
#include "support/test_env.h"

using namespace lm;

namespace lm
{
namespace
{

// The board's two timers as plain flags, with the state each message saw while it was up.
struct FakeBoard {
    bool on[2] = {true, false};
    std::vector<std::array<bool, 2>> seenDuringMessage;
};

class RecordingPrompter : public test::ScriptedPrompter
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

class MessagesTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        messageHooks() = MessageHooks{};
        messageHooks().boardTimerEnabled = [this](int t) { return board.on[t - 1]; };
        messageHooks().setBoardTimerEnabled = [this](int t, bool e) { board.on[t - 1] = e; };
    }
    void TearDown() override
    {
        messageHooks() = MessageHooks{};
        TestEnv::TearDown();
    }
    FakeBoard board;
    RecordingPrompter p{board};
};

TEST_F(MessagesTest, StandardRoutinesAddTheirIconAndBeep)
{
    struct Case {
        int (*routine)(const QString&, const QString&, int);
        int icon;
    };
    const Case cases[] = {
        {Msg_Info, IconInformation}, {Msg_Critical, IconCritical}, {Msg_Exclamation, IconExclamation}};
    for (const auto& c : cases) {
        c.routine(QStringLiteral("本文"), QStringLiteral("題名"), 1);
        EXPECT_EQ(p.last().icon, c.icon);
        EXPECT_EQ(p.last().buttons, 1);
        EXPECT_FALSE(p.last().custom);
        EXPECT_EQ(p.last().title, QStringLiteral("題名"));
        EXPECT_EQ(p.last().text, QStringLiteral("本文"));
    }
    EXPECT_EQ(p.beeps, 3);
}

TEST_F(MessagesTest, QuestionWithoutButtonBitsBecomesYesNoAndIsStoredBack)
{
    struct Case {
        int given, shown;
    };
    // 256 is a default-button bit without button bits: Yes/No is still added.
    for (const Case c : {Case{0, 4}, Case{3, 3}, Case{256, 260}, Case{4 + 256, 260}}) {
        int buttons = c.given;
        p.answer(AnsNo);
        EXPECT_EQ(Msg_Question(QStringLiteral("削除しますか？"), QStringLiteral("確認"), buttons), AnsNo);
        EXPECT_EQ(buttons, c.shown) << "given " << c.given;
        EXPECT_EQ(p.last().buttons, c.shown);
        EXPECT_EQ(p.last().icon, IconQuestion);
    }
}

TEST_F(MessagesTest, BoardTimersArePausedWhileAMessageIsUpAndRestored)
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
}

TEST_F(MessagesTest, MessagesDuringStartUpLeaveTheBoardTimersAlone)
{
    runState().StartingUp = true;
    Msg_Exclamation(QStringLiteral("a"), QStringLiteral("t"));
    Msg_Custom(QStringLiteral("b"), QStringLiteral("t"), 48, 0);
    ASSERT_EQ(board.seenDuringMessage.size(), 2u);
    for (const auto& seen : board.seenDuringMessage) {
        EXPECT_TRUE(seen[0]);
        EXPECT_FALSE(seen[1]);
    }
}

TEST_F(MessagesTest, WithoutABoardMessagesStillShow)
{
    messageHooks() = MessageHooks{};
    p.answer(AnsCancel);
    EXPECT_EQ(Msg_Critical(QStringLiteral("a"), QStringLiteral("t"), 1), AnsCancel);
}

TEST_F(MessagesTest, CustomCaptionsCountOnlyWithTheFlagAndAFirstColonAfterTheFirstCharacter)
{
    struct Case {
        bool flag;
        QString list;
        QStringList expected;
    };
    const Case cases[] = {
        {true,
         QStringLiteral("処理続行:処理中止:"),
         {QStringLiteral("処理続行"), QStringLiteral("処理中止")}},
        {false, QStringLiteral("処理続行:処理中止:"), {}},
        {true, QStringLiteral(":処理中止:"), {}},
        {true, QStringLiteral("再試行"), {}},
        {true, QStringLiteral("再試行::余り"), {QStringLiteral("再試行"), QString()}},
    };
    for (const auto& c : cases) {
        Msg_Custom(QStringLiteral("本文"), QStringLiteral("題名"), 64, 4, std::nullopt, c.flag, c.list);
        EXPECT_EQ(p.last().captions, c.expected) << c.list.toStdString();
    }
}

TEST_F(MessagesTest, CustomBoxCarriesItsParametersAndAnswer)
{
    p.answer(AnsRetry);
    const int r = Msg_Custom(QStringLiteral("一行目\r\n二行目"), QStringLiteral("待機"), 48, 1,
                             MsgOwner{1000, 2000, 6001, 3000}, false, QString(), QStringLiteral("/x/a.ldb"));
    EXPECT_EQ(r, AnsRetry);
    const MessageRequest& q = p.last();
    EXPECT_TRUE(q.custom);
    EXPECT_EQ(q.title, QStringLiteral("待機"));
    EXPECT_EQ(q.text, QStringLiteral("一行目\r\n二行目"));
    EXPECT_EQ(q.icon, 48);
    EXPECT_EQ(q.buttons, 1);
    EXPECT_EQ(q.watchPath, QStringLiteral("/x/a.ldb"));
    EXPECT_EQ(q.centreX, 1000 + 3000);
    EXPECT_EQ(q.centreY, 2000 + 1500);
}

TEST_F(MessagesTest, CustomBoxWithoutOwnerIsCentredOnTheMainWindowSizeOnly)
{
    messageHooks().mainWindowGeometry = [] { return MsgOwner{500, 700, 12000, 9001}; };
    Msg_Custom(QStringLiteral("本文"), QStringLiteral("題名"), 64, 0);
    EXPECT_EQ(p.last().centreX, 6000);
    EXPECT_EQ(p.last().centreY, 4500);
}

TEST_F(MessagesTest, StatusShowAppendsTwoWideSpacesAndUsesColoursOnlyWhenBothAreGiven)
{
    QString shown;
    QColor fore, back;
    messageHooks().showStatus = [&](const QString& t, const QColor& f, const QColor& b) {
        shown = t;
        fore = f;
        back = b;
    };
    Status_Show(QStringLiteral("インターネット接続確認中"));
    EXPECT_EQ(shown, QStringLiteral("インターネット接続確認中　　"));
    EXPECT_FALSE(fore.isValid());
    EXPECT_FALSE(back.isValid());
    EXPECT_EQ(p.beeps, 0);

    Status_Show(QStringLiteral("x"), QColor(Qt::red), std::nullopt);
    EXPECT_FALSE(fore.isValid());

    Status_Show(QStringLiteral("x"), QColor(Qt::red), QColor(Qt::white), true);
    EXPECT_EQ(fore, QColor(Qt::red));
    EXPECT_EQ(back, QColor(Qt::white));
    EXPECT_EQ(p.beeps, 1);
}

} // namespace
} // namespace lm
