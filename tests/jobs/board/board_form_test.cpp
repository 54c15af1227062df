#include "board_fixture.h"

#include "base/messages.h"
#include "jobs/board/ProgressForm.h"
#include "platform/env/prompter.h"
#include "settings/sysinit_settings.h"

#include <QLabel>
#include <QTableView>

namespace lm::test
{
namespace
{

using jobs::ProgressForm;

class BoardForm : public BoardTest
{
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        jobs::boardHost().Line_FileWatch = [this] {
            ++polls;
            return takeIn > 0 ? takeIn-- : 0;
        };
    }
    void TearDown() override
    {
        messageHooks() = MessageHooks{};
        form.reset();
        BoardTest::TearDown();
    }
    void open()
    {
        form = std::make_unique<ProgressForm>();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->Form_Load();
        form->Form_Activate();
    }
    std::unique_ptr<ProgressForm> form;
    int polls = 0;
    int takeIn = 0;
};

TEST_F(BoardForm, DisplayWordShowsReceptionDateReceptionistAndLampTypes)
{
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("DispType"),
                          QStringLiteral("274")); // 0x112
    addJob(job(CarA, 0x1, 0, QString(), QStringLiteral("2024-06-01 00:00:00"), QStringLiteral("店"),
               QStringLiteral("佐藤")),
           1);
    open();
    const jobs::GridLayout& g = form->gridLayout();
    EXPECT_TRUE(g.colVisible[19]);
    EXPECT_EQ(g.colWidth[19], 990);
    EXPECT_TRUE(g.colVisible[21]);
    EXPECT_EQ(g.colWidth[21], 1440);
    EXPECT_FALSE(g.colVisible[18]);
    EXPECT_FALSE(g.colVisible[20]);
    EXPECT_TRUE(g.colVisible[26]);
    EXPECT_TRUE(g.colVisible[27]);
    EXPECT_FALSE(form->grid()->isColumnHidden(26));
    EXPECT_EQ(form->grid()->columnWidth(21), 1440 / 15);
    EXPECT_EQ(form->panel1(18)->text(), QStringLiteral("受付日"));
    EXPECT_EQ(form->panel1(20)->text(), QStringLiteral("受付者"));
    EXPECT_EQ(form->grid()->model()->index(0, 21).data().toString(), QStringLiteral("佐藤"));
}

TEST_F(BoardForm, DefaultDisplayWordWidensTheSecondColumn)
{
    open();
    EXPECT_EQ(form->gridLayout().colWidth[20], 990 + 810);
    EXPECT_FALSE(form->gridLayout().colVisible[26]);
}

TEST_F(BoardForm, RefreshTimeSixRefreshesEverySixthTickAndPolls)
{
    jobs::boardSettings().RefreshTime = 6;
    open();
    EXPECT_EQ(polls, 1);
    EXPECT_TRUE(form->timerEnabled(1));
    EXPECT_FALSE(form->timerEnabled(2));
    const int refreshes = form->refreshCount();
    for (int tick = 1; tick <= 5; ++tick)
        form->Timer1_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes);
    form->Timer1_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes + 1);
    EXPECT_EQ(polls, 2);
    for (int tick = 1; tick <= 6; ++tick)
        form->Timer1_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes + 2);
    EXPECT_TRUE(form->timerEnabled(1));
}

TEST_F(BoardForm, LineFolderLoopEndsWhenAPassTakesNothingIn)
{
    jobs::boardSettings().LineConnectMode = 1;
    settings::sysIni().Line1_SharedDir = path(QStringLiteral("line1"));
    // The folder always looks pending; the poll takes in two files, then nothing.
    jobs::boardHost().Line_FileCount = [](const QString&) { return true; };
    open();
    ASSERT_TRUE(form->timerEnabled(2));
    takeIn = 2;
    const int refreshes = form->refreshCount();
    form->Timer2_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes + 3);
    EXPECT_TRUE(form->timerEnabled(2));
    EXPECT_FALSE(form->timerEnabled(1));
    settings::sysIni().reset();
}

TEST_F(BoardForm, MinimisedBoardTicksDoNothing)
{
    jobs::boardSettings().RefreshTime = 1;
    open();
    jobs::boardHost().windowState = [] { return 1; };
    const int refreshes = form->refreshCount();
    form->Timer1_Timer();
    form->Timer1_Timer();
    EXPECT_EQ(form->refreshCount(), refreshes);
}

// Records the board's timers while a message is up.
class TimerWatch : public Prompter
{
public:
    explicit TimerWatch(ProgressForm& f) : form(f) { setPrompter(this); }
    ~TimerWatch() override { setPrompter(nullptr); }
    int ask(const MessageRequest&) override
    {
        during = {form.timerEnabled(1), form.timerEnabled(2)};
        return AnsOk;
    }
    ProgressForm& form;
    std::pair<bool, bool> during{true, true};
};

TEST_F(BoardForm, MessageBoxPausesBothTimersAndGivesBackTheirState)
{
    jobs::boardSettings().LineConnectMode = 1;
    jobs::boardSettings().MailReserveOn = 1;
    jobs::boardSettings().MailInterval = 3;
    open();
    ASSERT_TRUE(form->timerEnabled(1));
    ASSERT_TRUE(form->timerEnabled(2));
    messageHooks().boardTimerEnabled = [this](int t) { return form->timerEnabled(t); };
    messageHooks().setBoardTimerEnabled = [this](int t, bool on) { form->setTimerEnabled(t, on); };
    {
        TimerWatch watch(*form);
        Msg_Info(QStringLiteral("x"), QStringLiteral("t"));
        EXPECT_EQ(watch.during, std::make_pair(false, false));
    }
    EXPECT_TRUE(form->timerEnabled(1));
    EXPECT_TRUE(form->timerEnabled(2));
    form->setTimerEnabled(2, false);
    {
        TimerWatch watch(*form);
        Msg_Info(QStringLiteral("x"), QStringLiteral("t"));
    }
    EXPECT_TRUE(form->timerEnabled(1));
    EXPECT_FALSE(form->timerEnabled(2));
}

TEST_F(BoardForm, WithoutPasswordNoticeAThenNoticeBThenNothing)
{
    settings::custPwd().reset();
    prompter.defaultAnswer = AnsNo;
    open();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("パスワードの仮設定"));
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("パスワード設定されていないため初期値として")));
    EXPECT_FALSE(prompter.last().text.contains(settings::custPwd().DefaultPassword));
    EXPECT_FALSE(settings::custPwd().CustPwd.isEmpty());
    EXPECT_EQ(registry::GetSetting(QStringLiteral("User"), QStringLiteral("SetPasswordName")),
              QStringLiteral("ヴァントレル"));
    form->Form_Activate();
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("工場出荷時の初期値が仮設定されています｡")));
    form->Form_Activate();
    EXPECT_EQ(prompter.asked.size(), 2);
}

TEST_F(BoardForm, LegendOfTheSelectedColumn)
{
    addJob(job(CarA, 0x1 | 0x100), 1);
    open();
    form->SSPanel1_Click(10);
    EXPECT_EQ(form->panel2()->text(), QStringLiteral("　測定キー　 ： [●]入力済"));
    form->SSPanel1_Click(9);
    EXPECT_EQ(form->panel3()->text(),
              QStringLiteral("　　　") + CarA + QStringLiteral(" の検査機器による検査を予約します。"));
}

TEST_F(BoardForm, DeleteCommandRemovesTheSelectedRowWithoutAReload)
{
    addJob(job(CarA), 1);
    addJob(job(CarB), 2);
    open();
    ASSERT_EQ(form->table().rowCount, 2);
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, 2));
    const QString first = form->table().rows[0][1].toString();
    prompter.answer(AnsYes);
    form->SSCommand1_Click(1);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("作業進捗データ削除"));
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("このデータを作業進捗画面から削除しますか？")));
    ASSERT_EQ(form->table().rowCount, 1);
    EXPECT_NE(form->table().rows[0][1].toString(), first);
    EXPECT_EQ(form->table().rows[0][0].toInt(), 1);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), first), 0);
}

TEST_F(BoardForm, DeleteAnsweredNoKeepsTheJob)
{
    addJob(job(CarA), 1);
    open();
    form->grid()->setCurrentIndex(form->grid()->model()->index(0, 2));
    prompter.answer(AnsNo);
    form->SSCommand1_Click(1);
    EXPECT_EQ(form->table().rowCount, 1);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 1);
}

TEST_F(BoardForm, DeleteWithoutACurrentRowDoesNothing)
{
    open();
    form->SSCommand1_Click(1);
    EXPECT_TRUE(prompter.asked.isEmpty());
}

} // namespace
} // namespace lm::test
