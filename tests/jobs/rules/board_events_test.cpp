// The board's key, double-click and mark rules over a board snapshot, without the board screen.
#include "jobs/board/board_events.h"
#include "support/mode_numbers.h"

#include <gtest/gtest.h>

#include <Qt>

namespace lm::test::board_events_test
{
namespace
{

using namespace Qt::StringLiterals;
using jobs::BoardKeyRequest;
using jobs::BoardSettings;
using jobs::BoardView;

// The snapshot has three rows, so valid rows run from 0 to 2, and row and column -1 stand for no
// current cell. Captions, Tags and the registration keep their defaults, and tests that need them
// fill them in afterwards.
BoardView boardAt(int row, int column)
{
    BoardView v;
    v.rowCount = 3;
    v.currentRow = row;
    v.currentColumn = column;
    return v;
}

TEST(BoardKeys, EachKeyAsksForItsOwnCommandAndTheRestPassOn)
{
    // In command and openItem, -1 means that nothing is asked for. It can't be 0, because 0 is a
    // real command, the one Insert gives. An entry written as {} therefore doesn't mean "no
    // request": it holds 0 in both fields.
    struct Expect {
        bool used;
        int command;
        bool closes, space;
        int openItem;
    };
    const struct {
        const char* what;
        int key;
        int column;
        // Board_KeyDown gets no snapshot, so this expectation can't depend on the column. For the
        // Enter keys it is never compared, which is why most of those rows leave it as {}.
        Expect board; // the key on the board itself
        // Enter opens the item of the current column between 2 and 17. At column 1, at 18 or
        // without a cell it is still used up but opens nothing, so used is true while openItem is
        // -1.
        Expect grid;  // the key in the grid
    } cases[] = {
        {"Insert", Qt::Key_Insert, 5, {true, 0, false, false, -1}, {true, 0, false, false, -1}},
        {"Delete", Qt::Key_Delete, 5, {true, 1, false, false, -1}, {true, 1, false, false, -1}},
        {"Esc", Qt::Key_Escape, 5, {true, -1, true, false, -1}, {true, -1, true, false, -1}},
        {"Space", Qt::Key_Space, 5, {false, -1, false, false, -1}, {true, -1, false, true, -1}},
        {"Enter on a work item",
         Qt::Key_Return,
         5,
         {false, -1, false, false, -1},
         {true, -1, false, false, 5}},
        {"keypad Enter on the first", Qt::Key_Enter, 2, {}, {true, -1, false, false, 2}},
        {"Enter on the last", Qt::Key_Return, 17, {}, {true, -1, false, false, 17}},
        {"Enter on the registration", Qt::Key_Return, 1, {}, {true, -1, false, false, -1}},
        {"Enter past the work items", Qt::Key_Return, 18, {}, {true, -1, false, false, -1}},
        {"Enter without a cell", Qt::Key_Return, -1, {}, {true, -1, false, false, -1}},
        {"a letter", Qt::Key_A, 5, {false, -1, false, false, -1}, {false, -1, false, false, -1}},
        {"Down", Qt::Key_Down, 5, {false, -1, false, false, -1}, {false, -1, false, false, -1}},
    };
    // The key's name and the place it was pressed go into every message, because one lambda serves
    // all rows and both handlers and a bare failure would not tell which one broke.
    const auto check = [](const BoardKeyRequest& r, const Expect& e, const char* what, const char* where) {
        EXPECT_EQ(r.used, e.used) << what << where;
        EXPECT_EQ(r.command, e.command) << what << where;
        EXPECT_EQ(r.outcome.end, e.closes ? ScreenEnd::Close : ScreenEnd::Stay) << what << where;
        EXPECT_EQ(r.space, e.space) << what << where;
        EXPECT_EQ(r.openItem, e.openItem) << what << where;
    };
    for (const auto& c : cases) {
        // A negative column means no current cell, so the row must be -1 as well. Otherwise the
        // middle row of the three is taken.
        const BoardView v = boardAt(c.column < 0 ? -1 : 1, c.column);
        // The Enter keys are checked in the grid alone, since their board entries are mostly {}
        // fillers. A new Enter row needs no board expectation, but a row for another key does.
        if (c.key != Qt::Key_Return && c.key != Qt::Key_Enter)
            check(jobs::Board_KeyDown(c.key, false, false), c.board, c.what, " (board)");
        check(jobs::Grid_KeyDown(v, c.key, false, false), c.grid, c.what, " (grid)");
    }
}

TEST(BoardKeys, CtrlAndShiftGoWithTheDeleteCommand)
{
    // All four combinations must give the same command 1. The modifiers are just passed along in
    // the request, and Board_HiddenDelete judges them later together with the settings.
    for (const bool ctrl : {false, true})
        for (const bool shift : {false, true}) {
            const BoardKeyRequest r = jobs::Grid_KeyDown(boardAt(0, 3), Qt::Key_Delete, ctrl, shift);
            EXPECT_EQ(r.command, 1);
            EXPECT_EQ(r.ctrl, ctrl);
            EXPECT_EQ(r.shift, shift);
        }
}

TEST(BoardKeys, ArrowAndPageKeysMoveTheMarkOnlyWithACurrentCell)
{
    // These six keys can change the current cell, so releasing one moves the mark. With row and
    // column -1 there is no cell to mark and the answer is false.
    for (const int key :
         {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown}) {
        EXPECT_TRUE(jobs::Grid_KeyUpMovesMark(boardAt(1, 4), key)) << key;
        EXPECT_FALSE(jobs::Grid_KeyUpMovesMark(boardAt(-1, -1), key)) << key;
    }
    // The current cell is valid here, so the refusal comes from the key itself and not from a
    // missing cell.
    for (const int key : {Qt::Key_Home, Qt::Key_End, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Space})
        EXPECT_FALSE(jobs::Grid_KeyUpMovesMark(boardAt(1, 4), key)) << key;
}

// Comparing the rows shows which items depend on the set-up: 4, 5, 6, 9, 11 and 12 change between
// them, while 2, 3, 7, 8, 10 and 13 to 17 keep one command throughout. Items 0, 1 and 18 to 20
// open nothing in any row.
TEST(BoardWorkItems, EachItemOpensItsCommandWhereTheConfigurationHasIt)
{
    // Three of the values go into the nested marks and the last one into the settings themselves.
    // All four are plain ints, so swapped arguments would compile and quietly test another set-up.
    const auto settings = [](int hhc, int instr, int parts, int lineActive) {
        BoardSettings s;
        s.marks.HhcType = hhc;
        s.marks.InstrHandwritten = instr;
        s.marks.PartsHandwritten = parts;
        s.LineCpuActive = lineActive;
        return s;
    };
    const struct {
        const char* what;
        BoardSettings s;
        // The position in the array is the item number, so the nullptr places have to stay.
        // Dropping one would shift each later command to the wrong item, for example mnuInput_A
        // from item 2 to item 1.
        std::array<const char*, 21> menu; // by item 0-20; nullptr: nothing opens
    } cases[] = {
        {"no handheld, handwritten steps off",
         settings(0, 0, 0, 0),
         {nullptr,       nullptr,      "mnuInput_A", "mnuInput_B",   nullptr,      "mnuInput_D",
          "mnuInput_E",  "mnuInput_F", "mnuInput_G", "mnuInput_H11", "mnuInput_I", "mnuPrint_A1",
          "mnuPrint_A2", "mnuPrint_C", "mnuPrint_E", "mnuPrint_F",   "mnuPrint_H", "mnuPrint_K",
          nullptr,       nullptr,      nullptr}},
        {"handheld 1, handwritten instructions and parts, line 3 active",
         settings(1, 1, 1, 3),
         {nullptr,      nullptr,      "mnuInput_A", "mnuInput_B", "mnuInput_C",  nullptr,       nullptr,
          "mnuInput_F", "mnuInput_G", nullptr,      "mnuInput_I", "mnuPrint_A1", "mnuPrint_A2", "mnuPrint_C",
          "mnuPrint_E", "mnuPrint_F", "mnuPrint_H", "mnuPrint_K", nullptr,       nullptr,       nullptr}},
        {"handheld 2",
         settings(2, 0, 0, 0),
         {nullptr,       nullptr,      "mnuInput_A", "mnuInput_B",   nullptr,      "mnuInput_D",
          "mnuInput_E",  "mnuInput_F", "mnuInput_G", "mnuInput_H11", "mnuInput_I", "mnuPrint_A1",
          "mnuPrint_A2", "mnuPrint_C", "mnuPrint_E", "mnuPrint_F",   "mnuPrint_H", "mnuPrint_K",
          nullptr,       nullptr,      nullptr}},
        {"handheld 5 prints the sheet itself",
         settings(5, 0, 0, 0),
         {nullptr,      nullptr,      "mnuInput_A",   "mnuInput_B", "mnuInput_C", "mnuInput_D",  "mnuInput_E",
          "mnuInput_F", "mnuInput_G", "mnuInput_H11", "mnuInput_I", nullptr,      "mnuPrint_A4", "mnuPrint_C",
          "mnuPrint_E", "mnuPrint_F", "mnuPrint_H",   "mnuPrint_K", nullptr,      nullptr,       nullptr}},
        {"handheld 6",
         settings(6, 0, 0, 0),
         {nullptr,      nullptr,      "mnuInput_A",   "mnuInput_B", nullptr, "mnuInput_D",  "mnuInput_E",
          "mnuInput_F", "mnuInput_G", "mnuInput_H11", "mnuInput_I", nullptr, "mnuPrint_A4", "mnuPrint_C",
          "mnuPrint_E", "mnuPrint_F", "mnuPrint_H",   "mnuPrint_K", nullptr, nullptr,       nullptr}},
    };
    for (const auto& c : cases)
        for (int item = 0; item <= 20; ++item) {
            // A nullptr must not reach fromLatin1 as if it were a name, so it is turned into a
            // null QString, which Qt compares as equal to an empty one. The answer for "nothing
            // opens" may thus be either.
            const char* m = c.menu[size_t(item)];
            EXPECT_EQ(jobs::Board_WorkItemMenu(item, c.s), m ? QString::fromLatin1(m) : QString())
                << c.what << " item " << item;
        }
    // The columns just outside the work items on both sides, 1 and 18, are the ones that catch a
    // shifted limit. The others lie further out, with -1 for no cell.
    for (const int column : {-1, 0, 1, 18, 20, 28})
        EXPECT_EQ(jobs::Board_WorkItem(column), -1) << column;
    // Inside the limits the column number is the item number, with no offset between grid and item
    // list.
    for (int column = 2; column <= 17; ++column)
        EXPECT_EQ(jobs::Board_WorkItem(column), column);
}

// Space fills the counts up to their intervals instead of clearing them. With RefreshTime 6 the
// plan gives 6 ticks, and the BoardTick test shows that a refresh count of 6 out of 6 is due at
// the next tick.
TEST(BoardSpace, RefreshCountMailCountAndActivation)
{
    const struct {
        const char* what;
        int refreshTime, mailOn, mailInterval, windowState;
        // An empty optional says that the count is to be left alone, which differs from a count of
        // 0.
        std::optional<int> refreshTicks;
        // The board is activated when no timed refresh is set and the window is not minimised.
        // With RefreshTime 6 it stays false even for a window state of 0.
        bool activate;
        // Mail needs both the switch and an interval: either one alone leaves the count without a
        // new value, as the last two rows show.
        std::optional<int> mailTicks;
    } cases[] = {
        {"timed refresh", 6, 0, 0, 0, 6, false, std::nullopt},
        {"timed refresh and mail", 6, 1, 3, 0, 6, false, 3},
        {"no timed refresh, board shown", 0, 0, 0, 0, std::nullopt, true, std::nullopt},
        {"no timed refresh, board minimised", 0, 0, 0, 1, std::nullopt, false, std::nullopt},
        {"mail by reservation without an interval", 0, 1, 0, 0, std::nullopt, true, std::nullopt},
        {"mail interval without mail reservations", 0, 0, 4, 0, std::nullopt, true, std::nullopt},
    };
    for (const auto& c : cases) {
        BoardSettings s;
        s.RefreshTime = c.refreshTime;
        s.MailReserveOn = c.mailOn;
        s.MailInterval = c.mailInterval;
        const jobs::SpacePlan p = jobs::Board_SpacePlan(s, c.windowState);
        EXPECT_EQ(p.refreshTicks, c.refreshTicks) << c.what;
        EXPECT_EQ(p.activate, c.activate) << c.what;
        EXPECT_EQ(p.mailTicks, c.mailTicks) << c.what;
    }
}

TEST(BoardMark, StatusLinesOfTheSelectedItem)
{
    BoardView v = boardAt(1, 10);
    v.currentReg = u"横浜 300 あ 1234"_s;
    v.panelCaption[1] = u"登録番号"_s;
    v.panelCaption[5] = u"指示"_s;
    // The blanks and the private-use character are there on purpose. The expected panel text drops
    // the ordinary spaces at both ends, keeps the full-width space after the name and shows ー in
    // place of the private-use character.
    v.panelCaption[10] = u"  測定\uE6DBキー　 "_s;
    v.panelTag[1] = u"番号の説明"_s;
    v.panelTag[10] = u"測定キーを入力します。"_s;
    v.panelCaption[19] = u"表示"_s;
    v.panelTag[19] = u"表示の説明"_s;
    // panel2 is the caption with its legend, panel3 the registration joined to the item's Tag by
    // の. Without a registration the Tag stands alone, and without a Tag, as for item 5, the
    // registration does. Item 1 has both a caption and a Tag, yet panel2 stays empty and panel3
    // shows just the registration.
    const struct {
        const char* what;
        int hhc, sel;
        QString reg;
        QString panel2, panel3;
    } cases[] = {
        {"a work item with its legend", 0, 10, v.currentReg, u"　測定ーキー　 ： [●]入力済"_s,
         u"　　　横浜 300 あ 1234 の測定キーを入力します。"_s},
        {"without a current row", 0, 10, QString(), u"　測定ーキー　 ： [●]入力済"_s,
         u"　　　測定キーを入力します。"_s},
        {"a handheld item without a handheld", 0, 5, v.currentReg, QString(), u"　　　横浜 300 あ 1234"_s},
        {"the same item with a handheld", 1, 5, v.currentReg,
         u"　指示 ： [●]入力済・印字済　[○]入力済・未印字　[△]依頼事項のみ入力済　[▲]依頼事項のみ印字済"_s,
         u"　　　横浜 300 あ 1234"_s},
        {"the registration column has no panel of its own", 0, 1, v.currentReg, QString(),
         u"　　　横浜 300 あ 1234"_s},
        {"a display panel shows its Tag as legend", 0, 19, v.currentReg, u"　表示 ： 表示の説明"_s,
         u"　　　横浜 300 あ 1234 の表示の説明"_s},
        {"beyond the panels", 0, 25, v.currentReg, QString(), u"　　　横浜 300 あ 1234"_s},
    };
    for (const auto& c : cases) {
        BoardSettings s;
        s.marks.HhcType = c.hhc;
        // Each case works on its own copy, because the registration is replaced and v must keep
        // its value for the cases that follow.
        BoardView w = v;
        w.currentReg = c.reg;
        // The selected item comes from the argument and not from the snapshot, whose current
        // column stays 10 in all cases. The previous item 3 must come back unchanged, whatever is
        // selected.
        const jobs::MarkPlan p = jobs::Board_MarkPlan(w, c.sel, 3, s);
        EXPECT_EQ(p.selWorkItem, c.sel) << c.what;
        EXPECT_EQ(p.prevWorkItem, 3) << c.what;
        EXPECT_EQ(p.panel2, c.panel2) << c.what;
        EXPECT_EQ(p.panel3, c.panel3) << c.what;
    }
}

TEST(BoardMark, NoItemYetStandsForTheFirstWorkItem)
{
    BoardView v = boardAt(0, 2);
    v.panelCaption[2] = u"受付"_s;
    // Item 0 stands for "none yet" in both arguments, and both come back as 2, the first work
    // item. The caption is set for panel 2, so the text also shows that the replaced number was
    // used to look it up.
    const jobs::MarkPlan p = jobs::Board_MarkPlan(v, 0, 0, BoardSettings{});
    EXPECT_EQ(p.selWorkItem, 2);
    EXPECT_EQ(p.prevWorkItem, 2);
    // The legend after <左側> is left out of the comparison, so a change in its wording does not
    // break this test.
    EXPECT_TRUE(p.panel2.startsWith(u"　受付 ： <左側> "_s)) << p.panel2.toStdString();
}

TEST(BoardSearch, EachChoiceOfTheVehicleSearchOpensItsScreenOrCommand)
{
    // A choice leads to a screen, to a menu command or to nothing, never to both. Where no chart
    // opens, chartPage still holds ChartMode::All, so that value alone does not mean that a chart
    // is wanted.
    const struct {
        int action;
        const char* screen;
        const char* menu;
        ChartMode chartPage;
        bool picked, newJob, plateFromId, reloadCriteria;
    } cases[] = {
        {0, "", "", ChartMode::All, false, false, false, false},
        {1, "", "", ChartMode::All, false, false, false, false},
        {2, "DoitForm", "", ChartMode::All, true, false, true, false},
        {3, "", "mnuDisp_F", ChartMode::All, true, false, false, false},
        {4, "KarteForm", "", ChartMode::Inspection, true, false, false, true},
        {5, "KarteForm", "", ChartMode::Maintenance, true, false, false, true},
        {6, "", "mnuInput_A", ChartMode::All, false, true, false, false},
        {7, "KarteForm", "", ChartMode::All, true, false, false, true},
        {8, "", "", ChartMode::All, false, false, false, false},
    };
    for (const auto& c : cases) {
        const jobs::SearchPlan p = jobs::Board_SearchPlan(c.action);
        // The screen is optional and is empty for choices 0, 1, 3, 6 and 8, so it has to be tested
        // before it is dereferenced.
        EXPECT_EQ(p.screen ? ScreenId_Name(*p.screen) : QString(), QString::fromLatin1(c.screen)) << c.action;
        EXPECT_EQ(p.menu, QString::fromLatin1(c.menu)) << c.action;
        EXPECT_EQ(p.chartPage, c.chartPage) << c.action;
        EXPECT_EQ(p.pickedVehicle, c.picked) << c.action;
        EXPECT_EQ(p.newJob, c.newJob) << c.action;
        EXPECT_EQ(p.plateFromId, c.plateFromId) << c.action;
        EXPECT_EQ(p.reloadCriteria, c.reloadCriteria) << c.action;
    }
}

// The search's pick opens its screen with the mode in the hand-over; the certificate screen is told that
// it opens for the pick, so that it takes the plate from the vehicle's id.
TEST(BoardSearch, ThePickedScreenIsHandedItsModeAndTheCertificateScreenThePick)
{
    const ScreenOpening intake = jobs::Board_SearchOpening(jobs::Board_SearchPlan(2));
    // The cast below does no checking at run time and is valid just for the hand-over of this
    // screen. A wrong id must therefore end the test here instead of being read as an IntakeOpen.
    ASSERT_EQ(intake.id(), ScreenId::DoitForm);
    const auto* handed = static_cast<const IntakeOpen*>(intake.handOver());
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->mode, IntakeMode::Identity);
    EXPECT_TRUE(handed->fromSearch);
    // The pairs are the choice and the number of the mode handed over: 4 is Inspection with 1, 5
    // is Maintenance with 2, and 7 is All with 0.
    for (const auto& [action, mode] : {std::pair{4, 1}, std::pair{5, 2}, std::pair{7, 0}}) {
        const ScreenOpening chart = jobs::Board_SearchOpening(jobs::Board_SearchPlan(action));
        EXPECT_EQ(chart.id(), ScreenId::KarteForm) << action;
        EXPECT_EQ(HandedModeNumber(chart), mode) << action;
    }
    // The certificate screen opened by its id alone (the new-job command) is not for a pick.
    const ScreenOpening byId = Screen_OpeningFor(ScreenId::DoitForm);
    const auto* plain = static_cast<const IntakeOpen*>(byId.handOver());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->fromSearch);
}

// The three conditions are dropped one at a time from a set-up that fulfils them all, so each
// refusal can be traced to a single cause.
TEST(BoardDelete, HiddenDeleteNeedsCtrlShiftAndALinkedSystem)
{
    BoardSettings linked;
    linked.LinkCpuKind = 2;
    EXPECT_TRUE(jobs::Board_HiddenDelete(true, true, linked));
    EXPECT_FALSE(jobs::Board_HiddenDelete(true, false, linked));
    EXPECT_FALSE(jobs::Board_HiddenDelete(false, true, linked));
    EXPECT_FALSE(jobs::Board_HiddenDelete(true, true, BoardSettings{})) << "without a linked system";
}

TEST(BoardDelete, TheRowThatTookTheDeletedOnesPlaceIsSelected)
{
    // The row numbers are those after the deletion. Deleting row 2 with 4 rows left selects 2, the
    // row that moved up. Deleting row 3 with 3 left would point past the end, so 2, the new last
    // row, is taken. Deleting row 0 gives -1 even when rows remain.
    const struct {
        int deleted, rowsAfter, next;
    } cases[] = {
        {0, 4, -1}, {0, 0, -1}, {2, 4, 2}, {3, 3, 2}, {1, 1, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(jobs::Board_RowAfterDelete(c.deleted, c.rowsAfter), c.next)
            << c.deleted << "/" << c.rowsAfter;
}

TEST(BoardTick, MailAndRefreshCountsRunUpToTheirIntervals)
{
    // A count below its interval goes up by one, and the tick that finds it at the interval is
    // due. With a mail interval of 3, a count of 2 becomes 3 without a fetch, and the next tick
    // fetches. A count whose interval is 0 comes back unchanged.
    const struct {
        const char* what;
        int mailOn, mailInterval, refreshTime;
        int mailTicks, refreshTicks;
        // A fetch sets the count back to 1 and not to 0, since the fetching tick counts as the
        // first of the next round. With interval 3 the count then runs 2, 3 and is due on the
        // third tick.
        int mailAfter;
        bool fetch;
        // Unlike the mail count, the refresh count stays at its interval when it is due: 6 comes
        // back as 6. The tick step does not start it again.
        int refreshAfter;
        bool refresh;
    } cases[] = {
        {"neither", 0, 0, 0, 4, 5, 4, false, 5, false},
        {"the mail count runs", 1, 3, 0, 2, 1, 3, false, 1, false},
        {"the mail is fetched", 1, 3, 0, 3, 1, 1, true, 1, false},
        {"mail without an interval", 1, 0, 0, 3, 1, 3, false, 1, false},
        {"the refresh count runs", 0, 0, 6, 1, 5, 1, false, 6, false},
        {"the board refreshes", 0, 0, 6, 1, 6, 1, false, 6, true},
        {"both at once", 1, 2, 2, 2, 2, 1, true, 2, true},
    };
    for (const auto& c : cases) {
        BoardSettings s;
        s.MailReserveOn = c.mailOn;
        s.MailInterval = c.mailInterval;
        s.RefreshTime = c.refreshTime;
        const jobs::TickStep mail = jobs::Board_MailTick(s, c.mailTicks);
        const jobs::TickStep refresh = jobs::Board_RefreshTick(s, c.refreshTicks);
        EXPECT_EQ(mail.ticks, c.mailAfter) << c.what;
        EXPECT_EQ(mail.due, c.fetch) << c.what;
        EXPECT_EQ(refresh.ticks, c.refreshAfter) << c.what;
        EXPECT_EQ(refresh.due, c.refresh) << c.what;
    }
}

TEST(BoardButtons, EachButtonHasItsCommandAndTwoFollowTheSetUp)
{
    using jobs::BoardCommand;
    // BoardReserveButton decides button 2 and ProcessListKind button 6. Both are switched together
    // here, so the two settings objects match the two columns of the table.
    BoardSettings reserve;
    reserve.BoardReserveButton = 1;
    reserve.ProcessListKind = 1;
    // The zeros are written out so that the expectations do not lean on the defaults of
    // BoardSettings.
    BoardSettings end;
    end.BoardReserveButton = 0;
    end.ProcessListKind = 0;
    const struct {
        int index;
        BoardCommand withReserve, withEnd;
    } cases[] = {
        {0, BoardCommand::NewJob, BoardCommand::NewJob},
        {1, BoardCommand::Delete, BoardCommand::Delete},
        {2, BoardCommand::Reserve, BoardCommand::End},
        {3, BoardCommand::Measuring, BoardCommand::Measuring},
        {4, BoardCommand::Search, BoardCommand::Search},
        {5, BoardCommand::None, BoardCommand::None},
        {6, BoardCommand::ProcessListScreen, BoardCommand::PrintList},
        {7, BoardCommand::FlagTool, BoardCommand::FlagTool},
        {8, BoardCommand::Scanner, BoardCommand::Scanner},
        {9, BoardCommand::OcrPaper, BoardCommand::OcrPaper},
        {10, BoardCommand::Tecset, BoardCommand::Tecset},
        {11, BoardCommand::None, BoardCommand::None},
    };
    for (const auto& c : cases) {
        // Every index is tried under both set-ups, which also shows that the other buttons do not
        // react to the two settings. Indexes 5 and 11 have no command and give None.
        EXPECT_EQ(jobs::Board_ButtonCommand(c.index, reserve), c.withReserve) << c.index;
        EXPECT_EQ(jobs::Board_ButtonCommand(c.index, end), c.withEnd) << c.index;
    }
}

} // namespace
} // namespace lm::test::board_events_test
