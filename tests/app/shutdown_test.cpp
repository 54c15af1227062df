// Closing the main window: the exit deletion question, the personal-data notice, work screens that run
// their own unload first, and the end when a new version is being distributed.
#include "app_fixture.h"

#include "app/flows/privacy_notice.h"
#include "base/line_markers.h"
#include "settings/sysinit_keys.h"
#include "store/kokyaku_table.h"

#include <QLineEdit>
#include <QTest>

namespace lm::test
{
namespace
{

// A work screen that counts its unloads and refuses the first one when asked to.
class HoldingScreen : public Screen
{
public:
    HoldingScreen(int& unloads, bool& refuse)
        : Screen(ScreenId_Name(ScreenId::CalendarForm)), unloads_(unloads), refuse_(refuse)
    {
    }
    void Form_Unload(int& cancel) override
    {
        ++unloads_;
        if (refuse_) {
            cancel = 1;
            refuse_ = false;
        }
    }

private:
    int& unloads_;
    bool& refuse_;
};

// An entry screen with one box the clerk types into.
class EntryScreen : public Screen
{
public:
    EntryScreen() : Screen(ScreenId_Name(ScreenId::HolidaySetForm))
    {
        guardsEntries = true;
        box = new QLineEdit(this);
    }
    QLineEdit* box = nullptr;
};

class Closing : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        Screen_Register(screens, ScreenId::CalendarForm,
                        [this] { return new HoldingScreen(unloads, refuse); });
        Screen_Register(screens, ScreenId::HolidaySetForm, [] { return new EntryScreen; });
    }
    void TearDown() override
    {
        Screen_Unregister(screens, ScreenId::CalendarForm);
        Screen_Unregister(screens, ScreenId::HolidaySetForm);
        AppTest::TearDown();
    }
    void setKey(const char* name, int value)
    {
        settings::sysIni()
            .key.I[settings::sysinit::kSysIniKeyList.split(u':').indexOf(QString::fromUtf8(name))] = value;
    }
    void customers(int n)
    {
        for (int i = 0; i < n; ++i) {
            KokyakuRec rec;
            rec.車両ID = QStringLiteral("品川　　 500 さ %1").arg(2000 + i);
            rec.受付日[0] = QDateTime(QDate(2019, 1, 1), QTime(0, 0));
            int showMsg = 0;
            ASSERT_EQ(Kokyaku_Access(1, rec, showMsg), 0);
        }
        AllDB_Close();
    }
    int unloads = 0;
    bool refuse = false;
};

TEST_F(Closing, PrivacyNoticeAppearsFromTheSitesCount)
{
    customers(2);
    setKey("法定件数", 3);
    setKey("法定期間", 12);
    app::PrivacyLaw_Notice();
    EXPECT_TRUE(prompter.asked.isEmpty());
    setKey("法定件数", 2);
    app::PrivacyLaw_Notice();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "個人情報保護法について");
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("現時点で2件以上の顧客データが登録されています｡\r\nこれらを12ヶ月以上に渡り保有してい"
                       "る場合は個人情報保護法で\r\n")));
}

TEST_F(Closing, ExitDeletionAsksWithTheYearsAndCancelKeepsTheData)
{
    customers(1);
    setKey("終了時削除", 1);
    setKey("自動削除", 1);
    setKey("識別年数", 3);
    prompter.answer(AnsCancel);
    main->MDIForm_QueryUnload(0);
    ASSERT_FALSE(prompter.asked.isEmpty());
    EXPECT_EQ(prompter.asked[0].title, "ルメスタシステムを終了します");
    EXPECT_TRUE(prompter.asked[0].text.startsWith(
        QStringLiteral("3年以上未入庫のデータ有無を調査して見つかった場合は削除します｡")));
    KokyakuRec count;
    int showMsg = 0;
    ASSERT_EQ(Kokyaku_Access(9, count, showMsg), 0);
    EXPECT_EQ(storeState().CustomerCount, 1);
}

// Closed by the user, the program asks its closing questions and starts the optimise program; closed
// because the session ends (log-off or shut-down) it asks nothing and starts nothing, but still exports
// the registry and removes this terminal's line-folder markers.
TEST_F(Closing, TheEndOfTheSessionClosesWithoutQuestionsOrOptimising)
{
    struct Case {
        bool sessionEnds;
        QStringList titles;
        bool optimised;
    };
    const QList<Case> cases{
        {false, {QStringLiteral("入力処理後の操作案内板表示"), QStringLiteral("データベース最適化")}, true},
        {true, {}, false},
    };
    for (const Case& c : cases) {
        main = std::make_unique<app::LmMDIForm>(screens);
        prompter.asked.clear();
        setKey("案内板表示", 1);
        setKey("最適化実行", 1);
        setKey("最適化実行確認", 1);
        prompter.answer(AnsYes);
        prompter.answer(AnsYes);
        const QString line1 = path(QStringLiteral("line1")), line2 = path(QStringLiteral("line2"));
        QDir().mkpath(line1);
        QDir().mkpath(line2);
        MarkerState& m = markerState();
        m.reset();
        m.LineCpu = 4;
        m.LineConnectMode = 1;
        m.Line1_SharedDir = line1;
        m.Line2_SharedDir = line2;
        m.ProgramDir = path(QStringLiteral("program/"));
        m.TerminalName = QStringLiteral("PC01");
        AccessProhibit_Paths();
        AccessProhibit_Write();
        const QString marker = line1 + QStringLiteral("/AccessProhibit.ini");
        ASSERT_TRUE(QFile::exists(marker));
        QFile::remove(path(QStringLiteral("program/lmwin.reg")));
        main->show();

        if (c.sessionEnds)
            main->sessionEnding();
        else
            main->close();

        QStringList titles;
        for (const MessageRequest& r : prompter.asked)
            titles << r.title;
        EXPECT_EQ(titles, c.titles) << c.sessionEnds;
        EXPECT_EQ(!main->lastCompanion().isEmpty(), c.optimised) << c.sessionEnds;
        EXPECT_FALSE(main->isVisible());
        EXPECT_TRUE(QFile::exists(path(QStringLiteral("program/lmwin.reg")))) << c.sessionEnds;
        EXPECT_FALSE(QFile::exists(marker)) << c.sessionEnds;
        EXPECT_FALSE(QFile::exists(line2 + QStringLiteral("/AccessProhibit.ini"))) << c.sessionEnds;
    }
    markerState().reset();
}

TEST_F(Closing, WorkScreensUnloadFirstAndMayKeepTheProgramOpen)
{
    main->show();
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::CalendarForm)));
    refuse = true;
    EXPECT_FALSE(main->close());
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("program/lmwin.reg"))));
    EXPECT_TRUE(main->close());
    EXPECT_EQ(unloads, 2);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("program/lmwin.reg"))));
}

// × on the main window with typed entries on a screen asks first, before any question of the ending;
// no keeps the program and the entries, yes ends it without asking again.
TEST_F(Closing, TypedEntriesOnAScreenAskBeforeTheProgramEnds)
{
    main->show();
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::HolidaySetForm)));
    auto* screen = main->findChild<EntryScreen*>();
    ASSERT_NE(screen, nullptr);
    screen->box->setFocus();
    QTest::keyClicks(screen->box, QStringLiteral("123"));
    const QString ask = QStringLiteral("処理中断確認|変更を保存しないで終了しますか？");
    prompter.answer(AnsNo);
    EXPECT_FALSE(main->close());
    EXPECT_EQ(prompter.titledTexts(), QStringList{ask});
    EXPECT_EQ(screen->box->text(), QStringLiteral("123"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("program/lmwin.reg"))));
    prompter.asked.clear();
    prompter.answer(AnsYes);
    EXPECT_TRUE(main->close());
    EXPECT_EQ(prompter.titledTexts().count(ask), 1);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("program/lmwin.reg"))));
}

TEST_F(Closing, ADistributedNewVersionEndsAfterTheScreensUnloaded)
{
    main->show();
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::CalendarForm)));
    writeFile(path(QStringLiteral("program/RemoteUpdate.inf")), "\"PC05\",2024/06/03\r\n");
    main->Timer4_Timer();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, "最新EXE配布のお知らせ");
    EXPECT_EQ(prompter.last().text,
              "端末< PC05 >が最新EXEを配布中です｡\r\n実行しているLMを速やかに閉じて下さい｡");
    EXPECT_EQ(unloads, 1) << "the open screen finished its own unload";
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("program/lmwin.reg")))) << "no closing sequence";
}

// With the notice program in the distribution folder it is started, without a box, with the notice
// file, the program and the close time; the screens still unload before the end.
TEST_F(Closing, ADistributedNewVersionStartsTheNoticeProgramFromTheDistributionFolder)
{
    const QString dist = path(QStringLiteral("dist"));
    QDir().mkpath(dist);
    const QString notifier = copyArgsRecorder(dist, QStringLiteral("UpdateNotice.exe"));
    ASSERT_FALSE(notifier.isEmpty());
    registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("UpdateNoticeDir"), dist);
    main->show();
    ASSERT_TRUE(main->loadForm(ScreenOpening(ScreenId::CalendarForm)));
    writeFile(path(QStringLiteral("program/RemoteUpdate.inf")), "\"PC05\",2024/06/03\r\n");
    main->Timer4_Timer();

    EXPECT_TRUE(prompter.asked.isEmpty()) << "the notice program tells the user";
    const QString program = path(QStringLiteral("program/"));
    const QStringList args = {QStringLiteral("/I=") + program + QStringLiteral("RemoteUpdate.inf"),
                              QStringLiteral("/F=") + program + QStringLiteral("lumesta"),
                              QStringLiteral("/T=C90")};
    EXPECT_EQ(recordedArgs(notifier), std::optional<QStringList>(args));
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("program/lmwin.reg"))));
}

// A distribution folder that cannot be reached, or that lacks the program, counts as not found: the
// box is shown instead and the program still ends.
TEST_F(Closing, AnUnreachableDistributionFolderShowsTheNoticeBox)
{
    for (const QString& dist : {QStringLiteral("\\\\no-such-server\\dist"), path(QStringLiteral("empty"))}) {
        main = std::make_unique<app::LmMDIForm>(screens);
        prompter.asked.clear();
        registry::SaveSetting(QStringLiteral("Setting"), QStringLiteral("UpdateNoticeDir"), dist);
        main->show();
        writeFile(path(QStringLiteral("program/RemoteUpdate.inf")), "\"PC05\",2024/06/03\r\n");
        main->Timer4_Timer();
        ASSERT_EQ(prompter.asked.size(), 1) << dist.toStdString();
        EXPECT_EQ(prompter.last().title, "最新EXE配布のお知らせ");
        EXPECT_FALSE(main->isVisible());
    }
}

} // namespace
} // namespace lm::test
