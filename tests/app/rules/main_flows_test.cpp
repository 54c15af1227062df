// The main window's commands without the window: the line exchange folders and the beginner question at
// the start, the store's lock files after the database check, the closing questions and the companion
// program of the end, and the debug switches, over a temporary installation with its settings files and
// databases and the scripted prompter answering.

#include "app/flows/main_flows.h"
#include "base/run_state.h"
#include "settings/settings_fixture.h"
#include "settings/sysinit_keys.h"
#include "store/job_db.h"
#include "store/schema.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace lm::test::main_flows_test
{
namespace
{

using namespace settings::sysinit;

class MainFlows : public SettingsTest
{
protected:
    void SetUp() override
    {
        SettingsTest::SetUp();
        runState().reset();
        storeState().reset();
        storeState().DataBaseDir = path(QStringLiteral("db"));
        schema::Schema_CreateMissing(storeState().DataBaseDir);
    }
    void TearDown() override
    {
        AllDB_Close();
        storeState().reset();
        runState().reset();
        SettingsTest::TearDown();
    }
    static int& key(int k) { return settings::sysIni().key.I[k]; }
    QStringList titles() const
    {
        QStringList out;
        for (const MessageRequest& r : prompter.asked)
            out << r.title;
        return out;
    }
    static void writeFile(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
};

TEST_F(MainFlows, TheLineFoldersGetTheLinePcsNameAndAFileThatCannotBeMadeIsReported)
{
    settings::paths().ProgramDir = path(QStringLiteral("program/"));
    settings::sysIni().Line1_SharedDir = QStringLiteral("//LINEPC1/share");
    settings::sysIni().Line2_SharedDir = QStringLiteral("//LINEPC2/share");
    key(kLineCpu) = 4;
    key(kLineConnectMode) = 1;
    // LINE1 is a file, not a folder: its name file cannot be written.
    const QString base = path(QStringLiteral("program/K7用CF"));
    ASSERT_TRUE(QDir().mkpath(base));
    writeFile(base + QStringLiteral("/LINE1"));
    app::Start_LinkFolders();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ﾗｲﾝ接続"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("ﾌｧｲﾙ[") +
                                        QDir::toNativeSeparators(base + QStringLiteral("/LINE1/PCNAME.txt")) +
                                        QStringLiteral("]を作成できません｡"));
    EXPECT_TRUE(QFile::exists(base + QStringLiteral("/LINE2/PCNAME.txt")));

    // Another line kind needs no name file.
    QFile::remove(base + QStringLiteral("/LINE2/PCNAME.txt"));
    prompter.asked.clear();
    key(kLineCpu) = 1;
    app::Start_LinkFolders();
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_FALSE(QFile::exists(base + QStringLiteral("/LINE2/PCNAME.txt")));
}

TEST_F(MainFlows, TheBeginnerQuestionIsAskedOnlyWhileUnansweredAndItsAnswerIsStored)
{
    key(kGuidePanel) = -1;
    prompter.answer(AnsYes);
    app::Start_GuideQuestion();
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("入力処理後の操作案内板表示"));
    EXPECT_TRUE(prompter.last().text.startsWith(
        QStringLiteral("あなたはルメスタシステムの操作をマスターしていますか？")));
    EXPECT_EQ(key(kGuidePanel), 0);
    app::Start_GuideQuestion();
    EXPECT_EQ(prompter.asked.size(), 1);

    key(kGuidePanel) = -1;
    prompter.answer(AnsNo);
    app::Start_GuideQuestion();
    EXPECT_EQ(key(kGuidePanel), 1);
}

TEST_F(MainFlows, AfterTheDatabaseCheckAStaleLockFileGoes)
{
    const QString lock = storeState().DataBaseDir + QStringLiteral("/作業データ.ldb");
    writeFile(lock);
    app::Start_AfterDatabaseCheck();
    EXPECT_FALSE(QFile::exists(lock));
}

TEST_F(MainFlows, TheStoreTakesTheFoldersOfTheSettings)
{
    settings::paths().DataBaseDir = path(QStringLiteral("db/"));
    settings::paths().JuryoTallyOn = true;
    storeState().DataBaseDir.clear();
    app::Start_StoreFolders();
    EXPECT_EQ(storeState().DataBaseDir, path(QStringLiteral("db")));
    EXPECT_TRUE(storeState().JuryoTallyOn);
}

TEST_F(MainFlows, TheEndAsksTheMasteryThenTheOptimisationAndNoSkipsTheOptimisation)
{
    settings::paths().JuryoTallyOn = false;
    key(kGuidePanel) = 1;
    key(kOptimizeOnExit) = 1;
    key(kOptimizeConfirm) = 1;
    prompter.answer(AnsYes);
    prompter.answer(AnsNo);
    int hidden = 0;
    app::EndInput in;
    in.hideBoard = [&] { ++hidden; };
    app::End_Questions(in);
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("入力処理後の操作案内板表示"),
                                     QStringLiteral("データベース最適化")}));
    EXPECT_TRUE(prompter.asked[0].text.startsWith(
        QStringLiteral("あなたはルメスタシステムの操作をマスターしましたか？")));
    EXPECT_TRUE(prompter.asked[1].text.startsWith(QStringLiteral("最適化(バックアップ)を実行しますか？")));
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(key(kGuidePanel), 0);
    EXPECT_EQ(key(kOptimizeOnExit), 0);
    EXPECT_EQ(app::End_Companion(true, QStringLiteral(" /all"), false, false), std::nullopt);
}

TEST_F(MainFlows, TheEndOfTheSessionOrOfAnUnfinishedStartAsksNothing)
{
    key(kGuidePanel) = 1;
    key(kOptimizeOnExit) = 1;
    key(kOptimizeConfirm) = 1;
    app::EndInput in;
    in.unloadMode = 2;
    app::End_Questions(in);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(key(kOptimizeOnExit), 0);

    key(kOptimizeOnExit) = 1;
    runState().StartingUp = true;
    in.unloadMode = 0;
    app::End_Questions(in);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(key(kOptimizeOnExit), 1);
}

// With the weight-tax tally on, the questions wait for the tally's list: the list named in TaxInit.ini
// lets them come; without it the program closes for the tally's settings and asks nothing.
TEST_F(MainFlows, WithTheTallyOnTheEndAsksOnceTaxInitNamesTheList)
{
    settings::paths().JuryoTallyOn = true;
    key(kGuidePanel) = 1;
    key(kOptimizeOnExit) = 1;
    key(kOptimizeConfirm) = 1;
    const QString taxIni = settings::paths().DataDir + QStringLiteral("/TaxInit.ini");
    app::End_Questions(app::EndInput{});
    EXPECT_TRUE(prompter.asked.isEmpty());

    ini::WritePrivateProfileString(QStringLiteral("基本設定"), QStringLiteral("拠点リスト名"),
                                   QStringLiteral("本店"), taxIni);
    prompter.answer(AnsYes);
    prompter.answer(AnsYes);
    app::End_Questions(app::EndInput{});
    EXPECT_EQ(titles(), (QStringList{QStringLiteral("入力処理後の操作案内板表示"),
                                     QStringLiteral("データベース最適化")}));
    EXPECT_EQ(key(kOptimizeOnExit), 1);
}

TEST_F(MainFlows, TheEndStartsTheOptimisationOrTheTallyWhichNeedsTheExportedRegistry)
{
    settings::paths().ProgramDir = path(QStringLiteral("program/"));
    key(kOptimizeOnExit) = 1;
    const std::optional<app::EndCompanion> tidy =
        app::End_Companion(true, QStringLiteral(" /all"), false, true);
    ASSERT_TRUE(tidy);
    EXPECT_EQ(tidy->name, QStringLiteral("DbTidy"));

    key(kOptimizeOnExit) = 0;
    EXPECT_EQ(app::End_Companion(false, QString(), false, true), std::nullopt);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("重量税印紙集計表"));
    EXPECT_EQ(prompter.last().text, QStringLiteral("このコンピューターでは重量税印紙集計機能を使えません｡"));

    const QString lock = storeState().DataBaseDir + QStringLiteral("/作業データ.ldb");
    writeFile(lock);
    settings::paths().DataBaseDir = storeState().DataBaseDir;
    const bool exported = app::End_CloseStore();
    EXPECT_TRUE(exported);
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("program/lmwin.reg"))));
    EXPECT_FALSE(QFile::exists(lock));
    const std::optional<app::EndCompanion> tally = app::End_Companion(exported, QString(), false, true);
    ASSERT_TRUE(tally);
    EXPECT_EQ(tally->name, QStringLiteral("StampTally"));
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(MainFlows, TurningTheProductModeOffNamesWhatOnlyItDoes)
{
    runState().ProductMode = true;
    app::ProductMode_Toggle(4);
    EXPECT_FALSE(runState().ProductMode);
    EXPECT_EQ(runState().ProductModeNum, 0);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("デバッグモード注意事項"));
    EXPECT_FALSE(prompter.last().text.contains(QStringLiteral("特例サイドスリップ")));
    app::ProductMode_Toggle(4);
    EXPECT_TRUE(runState().ProductMode);
    EXPECT_EQ(prompter.asked.size(), 1);
    app::ProductMode_Toggle(1);
    EXPECT_TRUE(prompter.last().text.endsWith(
        QStringLiteral("　※ 検査結果受信時の特例サイドスリップ判定し直し機能")));

    storeState().UseIndexDB = -1;
    app::IndexDb_Toggle();
    EXPECT_EQ(storeState().UseIndexDB, 0);
    app::IndexDb_Toggle();
    EXPECT_EQ(storeState().UseIndexDB, -1);
}

TEST_F(MainFlows, AStepThatFailsIsReportedAndTheStartGoesOn)
{
    bool after = false;
    app::Start_Guarded(QStringLiteral("設定ファイルの読込み"),
                       [] { throw std::runtime_error("壊れています"); });
    app::Start_Guarded(QStringLiteral("次"), [&] { after = true; });
    EXPECT_TRUE(after);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, QStringLiteral("ルメスタシステム"));
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("設定ファイルの読込みでエラーが発生しました｡\r\n壊れています"));
}

} // namespace
} // namespace lm::test::main_flows_test
