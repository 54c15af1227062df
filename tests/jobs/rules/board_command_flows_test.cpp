// The board's commands that ask and write, driven without the screen: the deletion of the current row's
// job with its notice, warning and question, and the TECSET request, over the job databases of a
// temporary folder, the scripted prompter answering and the ports recording what reached them.

#include "jobs/board/board_activate.h"
#include "jobs/board/board_commands.h"
#include "jobs/board/board_db_fixture.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace lm::test::board_command_flows_test
{
namespace
{

using jobs::BoardCmd_Delete;
using jobs::BoardCmd_Tecset;
using jobs::BoardSnapshot;

const QString kDeleteTitle = QStringLiteral("作業進捗データ削除");
// Just the end of the question is compared, so the text in front of it may vary with the job.
const QString kDeleteQuestionEnd = QStringLiteral("このデータを作業進捗画面から削除しますか？");

// Gives the tests a loaded board and a set of ports that write into one list. Message boxes are
// recorded apart, in the prompter, so `calls` shows the order of the port calls but not where a
// question fell between them.
class BoardCommandFlows : public BoardTest
{
protected:
    // The board's snapshot with its rows read as the board reads them.
    BoardSnapshot loaded()
    {
        BoardSnapshot s;
        // The snapshot takes its settings here, so a test that needs other board settings has to
        // change boardSettings() before it calls loaded().
        s.settings = jobs::boardSettings();
        const jobs::GridLoadOutcome out = jobs::Grid_Load(s.table, {}, s.settings);
        EXPECT_TRUE(out.loaded);
        return s;
    }
    // Ports that record each call in `calls`, in order.
    jobs::BoardCommandPorts recording()
    {
        jobs::BoardCommandPorts p;
        // Counts down on each poll: with heldFor 2 the answers are true, true, false. The default
        // of 0 reads as released at the first poll.
        p.hiddenKeysHeld = [this] { return heldFor-- > 0; };
        p.enableBoard = [this] { calls << QStringLiteral("enable"); };
        p.activate = [this] { calls << QStringLiteral("activate"); };
        p.runMenu = [this](const QString& item) { calls << QStringLiteral("menu ") + item; };
        p.setCurCarIdDisp = [this](const QString& disp) { calls << QStringLiteral("current ") + disp; };
        p.timers = [this](bool on) {
            calls << (on ? QStringLiteral("timers on") : QStringLiteral("timers off"));
        };
        p.tecsetRequest = [this](const QString& id) { calls << QStringLiteral("request ") + id; };
        return p;
    }
    QStringList titles() const
    {
        QStringList out;
        for (const MessageRequest& r : prompter.asked)
            out << r.title;
        return out;
    }
    QStringList calls;
    int heldFor = 0; // the hidden delete's keys are held through this many notices after the first
};

// Runs the same command twice on row 0, answered No and then Yes, and checks the stored index row
// as well as the snapshot, because a delete has to change both.
TEST_F(BoardCommandFlows, DeleteAsksAndOnlyYesRemovesTheJobAndItsRow)
{
    addJob(job(CarA), 1);
    addJob(job(CarB), 2);
    BoardSnapshot s = loaded();
    ASSERT_EQ(s.table.rowCount, 2);
    // The identifier is read from the loaded row instead of assuming that CarA comes first, so the
    // test does not depend on the order of the grid.
    const QString first = s.table.rows[0][1].toString();

    prompter.answer(AnsNo);
    jobs::DeleteOutcome out = BoardCmd_Delete(s, 0, false, recording());
    EXPECT_FALSE(out.deleted);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().title, kDeleteTitle);
    EXPECT_TRUE(prompter.last().text.endsWith(kDeleteQuestionEnd));
    EXPECT_EQ(s.table.rowCount, 2);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), first), 1);
    // The whole list is compared: the board is enabled first, then the current vehicle is set, and
    // after No nothing else happens, not even a call to activate.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("enable"), QStringLiteral("current ") + first}));

    // Clears the first run's question so that the count of 1 below belongs to the second run
    // alone.
    prompter.asked.clear();
    prompter.answer(AnsYes);
    out = BoardCmd_Delete(s, 0, false, recording());
    EXPECT_TRUE(out.deleted);
    EXPECT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), first), 0);
    // The row left the snapshot; the first row went, so the board keeps its place.
    ASSERT_EQ(s.table.rowCount, 1);
    EXPECT_NE(s.table.rows[0][1].toString(), first);
    // -1 tells the caller that there is no new row to select.
    EXPECT_EQ(out.selectRow, -1);
}

// Row 1 of two goes, leaving one row, so the old position no longer exists and the outcome names
// row 0 instead. Deleting row 0 in the test above gives -1, since a row is still there.
TEST_F(BoardCommandFlows, DeletingTheLastRowSelectsTheNewLastRow)
{
    addJob(job(CarA), 1);
    addJob(job(CarB), 2);
    BoardSnapshot s = loaded();
    prompter.answer(AnsYes);
    const jobs::DeleteOutcome out = BoardCmd_Delete(s, 1, false, recording());
    EXPECT_TRUE(out.deleted);
    EXPECT_EQ(s.table.rowCount, 1);
    EXPECT_EQ(out.selectRow, 0);
}

// The row -1 stands for no current row. Enabling the board has to come before that check, or the
// command would return with the board still disabled.
TEST_F(BoardCommandFlows, WithoutARowNothingIsAskedButTheBoardTakesInputAgain)
{
    BoardSnapshot s = loaded();
    const jobs::DeleteOutcome out = BoardCmd_Delete(s, -1, false, recording());
    EXPECT_FALSE(out.deleted);
    EXPECT_TRUE(prompter.asked.isEmpty());
    EXPECT_EQ(calls, QStringList{QStringLiteral("enable")});
}

// One notice comes before the keys are polled and one more for each poll that finds them held.
// With heldFor 2 that makes three notices; the third poll is false and the normal question
// follows.
TEST_F(BoardCommandFlows, TheHiddenDeleteShowsItsNoticeWhileTheKeysAreHeldThenAsks)
{
    addJob(job(CarA), 1);
    BoardSnapshot s = loaded();
    heldFor = 2;
    // Answers are used in the order they are queued: three OKs for the notices, then No for the
    // question, which is why the job is still stored at the end.
    prompter.answer(AnsOk);
    prompter.answer(AnsOk);
    prompter.answer(AnsOk);
    prompter.answer(AnsNo);
    BoardCmd_Delete(s, 0, true, recording());
    EXPECT_EQ(titles(),
              (QStringList{QStringLiteral("隠しキー操作による削除"), QStringLiteral("隠しキー操作による削除"),
                           QStringLiteral("隠しキー操作による削除"), kDeleteTitle}));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 1);
}

// The flags and line kind are those of the shared-folder test below, but LineConnectMode is not
// set to 1 here. The command then shows a critical message and ends, so no answer needs to be
// queued.
TEST_F(BoardCommandFlows, ARefusedLineReservationStopsBeforeTheQuestion)
{
    addJob(job(CarA, 0x1 | 0x400), 1);
    jobs::boardSettings().LineCpuActive = 3; // the line kind changed after the reservation
    BoardSnapshot s = loaded();
    const jobs::DeleteOutcome out = BoardCmd_Delete(s, 0, false, recording());
    EXPECT_FALSE(out.deleted);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().icon, IconCritical);
    EXPECT_EQ(prompter.last().title, kDeleteTitle);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 1);
    EXPECT_FALSE(calls.contains(QStringLiteral("activate")));
}

// With 0x800 in the flags and line kind 1 the user is warned and may force the delete. No ends the
// command with activate as its last port call, and the delete question is not reached.
TEST_F(BoardCommandFlows, NoToTheLineWarningActivatesTheBoardAndAsksNothingMore)
{
    addJob(job(CarA, 0x1 | 0x800), 1);
    jobs::boardSettings().LineCpuActive = 1;
    BoardSnapshot s = loaded();
    prompter.answer(AnsNo);
    const jobs::DeleteOutcome out = BoardCmd_Delete(s, 0, false, recording());
    EXPECT_FALSE(out.deleted);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_TRUE(prompter.last().text.endsWith(QStringLiteral("強制的に削除しますか？")));
    EXPECT_EQ(calls.last(), QStringLiteral("activate"));
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 1);
}

// Two answers are needed: Yes to cancelling the reservation, then No to the delete. The
// cancellation is therefore done before the delete is decided, and it stays done although the job
// is kept.
TEST_F(BoardCommandFlows, YesOnSharedLineFoldersCancelsTheReservationThenAsksTheQuestion)
{
    addJob(job(CarA, 0x1 | 0x400), 1);
    jobs::boardSettings().LineConnectMode = 1;
    jobs::boardSettings().LineCpuActive = 3;
    BoardSnapshot s = loaded();
    prompter.answer(AnsYes);
    prompter.answer(AnsNo);
    const jobs::DeleteOutcome out = BoardCmd_Delete(s, 0, false, recording());
    EXPECT_FALSE(out.deleted);
    ASSERT_EQ(prompter.asked.size(), 2);
    EXPECT_TRUE(prompter.asked[0].text.endsWith(
        QStringLiteral("検査ラインの計測予約をキャンセルして構いませんか？")));
    EXPECT_TRUE(prompter.asked[1].text.endsWith(kDeleteQuestionEnd));
    // The cancellation goes through the board's menu item, and FormMode[0] is 1 afterwards. No
    // port is called after the menu, because the delete was declined.
    EXPECT_EQ(calls.last(), QStringLiteral("menu mnuInput_H3"));
    EXPECT_EQ(runState().FormMode[0], 1);
    EXPECT_EQ(rowsOf(dbname::Index, QStringLiteral("Fインデックス"), CarA), 1);
}

// The return value tells whether there was a row to ask about, not whether the request went out:
// row -1 gives false without a question, while No gives true with no port called.
TEST_F(BoardCommandFlows, TecsetRequestAsksAndHandsTheLinkTheVehicleWithTheTimersStopped)
{
    addJob(job(CarA), 1);
    BoardSnapshot s = loaded();
    EXPECT_FALSE(BoardCmd_Tecset(s, -1, recording()));
    EXPECT_TRUE(prompter.asked.isEmpty());

    prompter.answer(AnsNo);
    EXPECT_TRUE(BoardCmd_Tecset(s, 0, recording()));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              CarA + QStringLiteral(" をトヨタ TECSETへ要求します\r\n\r\n要求して宜しいですか？"));
    EXPECT_TRUE(calls.isEmpty());

    prompter.answer(AnsYes);
    EXPECT_TRUE(BoardCmd_Tecset(s, 0, recording()));
    // The timers have to stop before the request and start again after it; comparing the whole
    // list checks that order and that nothing else was called.
    EXPECT_EQ(calls, (QStringList{QStringLiteral("timers off"), QStringLiteral("request ") + CarA,
                                  QStringLiteral("timers on")}));
}

// Board_ConfigLayoutHere finds the address books itself, from the database folder, instead of
// taking them as arguments. The folder without books has to hide the menu, so it is created and
// checked before the files are.
TEST_F(BoardCommandFlows, TheAddressMenuFollowsTheAddressBooksOfTheDatabaseFolder)
{
    jobs::BoardSettings s;
    const QString addr = storeState().DataBaseDir + QStringLiteral("/住所/");
    ASSERT_TRUE(QDir().mkpath(addr));
    EXPECT_EQ(jobs::Board_ConfigLayoutHere(s).addressMenuVisible, 0);
    for (const QString& book : {QStringLiteral("新都道府県.mdb"), QStringLiteral("新新規.mdb")}) {
        // Opening for writing creates an empty file, and that is enough for the menu, so the
        // books' presence counts and not their content. The file closes when `f` goes out of scope
        // at the end of each turn.
        QFile f(addr + book);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const jobs::ConfigLayout l = jobs::Board_ConfigLayoutHere(s);
    EXPECT_EQ(l.addressMenuVisible, 1);
    EXPECT_EQ(l.addressMenuEnabled, 1);
}

} // namespace
} // namespace lm::test::board_command_flows_test
