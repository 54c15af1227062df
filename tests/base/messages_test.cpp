#include "base/messages.h"
#include "base/run_state.h"

#include "support/scripted_prompter.h"
#include "support/test_env.h"

using namespace lm;

namespace lm
{
namespace
{

class MessagesTest : public test::TestEnv
{
protected:
    test::ScriptedPrompter p;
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

TEST_F(MessagesTest, WithoutABoardMessagesStillShow)
{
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

TEST_F(MessagesTest, CustomBoxWithoutOwnerIsLeftToTheMainWindowToCentre)
{
    Msg_Custom(QStringLiteral("本文"), QStringLiteral("題名"), 64, 0);
    EXPECT_EQ(p.last().centreX, -1);
    EXPECT_EQ(p.last().centreY, -1);
}

TEST_F(MessagesTest, StatusShowAppendsTwoWideSpacesAndUsesColoursOnlyWhenBothAreGiven)
{
    Status_Show(QStringLiteral("インターネット接続確認中"));
    ASSERT_EQ(p.statuses.size(), 1);
    EXPECT_EQ(p.statuses[0].text, QStringLiteral("インターネット接続確認中　　"));
    EXPECT_FALSE(p.statuses[0].fore);
    EXPECT_FALSE(p.statuses[0].back);
    EXPECT_EQ(p.beeps, 0);

    Status_Show(QStringLiteral("x"), QColor(Qt::red), std::nullopt);
    EXPECT_FALSE(p.statuses.back().fore);

    Status_Show(QStringLiteral("x"), QColor(Qt::red), QColor(Qt::white), true);
    EXPECT_EQ(p.statuses.back().fore, QColor(Qt::red).rgba());
    EXPECT_EQ(p.statuses.back().back, QColor(Qt::white).rgba());
    EXPECT_EQ(p.beeps, 1);
}

} // namespace
} // namespace lm
