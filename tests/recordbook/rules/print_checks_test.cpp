// The questions of the record-book print command before anything is stored: missing inspection data,
// mileages against the previous visit, blank marks, the inspector's name, the items written by hand and
// the parts slip that follows the book.

#include "platform/env/prompter.h"
#include "recordbook/parts_list.h"
#include "recordbook/print_checks.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

using namespace lm;
using namespace lm::recordbook;

namespace lm::recordbook
{
namespace
{

// Runs the questions of the print command against a scripted prompter, which hands out prepared
// answers and records what was asked. A test sets up the inputs, queues an answer, calls the check
// and then compares the returned go-ahead with the recorded text, title and buttons. The inputs
// are changed step by step within a test, so a later case rests on what earlier lines left in
// them. Clearing the recorded questions before a quiet case is what makes the empty list
// meaningful.
constexpr int Yes = 6, No = 7;

// Starts from a completion print: mode 1 with box 5 alone ticked and enabled, and a HhcType that
// raises no question by itself. Tests then change the few inputs they are about.
class PrintChecksTest : public test::TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        setPrompter(&prompter);
        in.formMode = 1;
        in.box = {false, false, false, false, false, true};
        in.boxEnabled = in.box;
        in.HhcType = 3;
    }
    void TearDown() override
    {
        // The prompter is a member of this fixture, so the global pointer must be cleared before
        // the fixture is destroyed; otherwise it would dangle into the next test.
        setPrompter(nullptr);
        TestEnv::TearDown();
    }
    PrintCheckInputs in;
    test::ScriptedPrompter prompter;
};

TEST_F(PrintChecksTest, DealerJobWithoutKeysAsksBeforePrintingWithoutResults)
{
    in.HhcType = 6;
    // The question needs the completion result bit 0x40000000 set and the key bit 0x100 clear; the
    // quiet cases below flip one of the two at a time.
    in.steps1 = 0x40000000u;
    prompter.answer(No);
    EXPECT_FALSE(PrintChecks_Run(in, true));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text, QStringLiteral("検査結果を印字するための情報が足りないため\r\n"
                                                   "検査結果は印字しません｡処理を続行しますか？"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿検査結果印字"));
    // In the message box flags 4 is Yes/No and 256 makes the second button the default, so a stray
    // Enter does not print without results.
    EXPECT_EQ(prompter.last().buttons, 4 + 256) << "No is the default";
    prompter.answer(Yes);
    EXPECT_TRUE(PrintChecks_Run(in, true));
    // With the keys entered, or without a completion result, nothing is asked.
    prompter.asked.clear();
    in.steps1 |= 0x100;
    EXPECT_TRUE(PrintChecks_Run(in, true));
    in.steps1 = 0;
    EXPECT_TRUE(PrintChecks_Run(in, true));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PrintChecksTest, MileagesBelowThePreviousVisitAsk)
{
    in.mileageCheckEnabled = in.mileageInspEnabled = true;
    in.PrevMileage = in.PrevInspMileage = 50000;
    // The check mileage equals the stored visit mileage, and both entries lie above the previous
    // 50000, so no comparison has anything to report.
    in.mileageCheck = in.mileageInsp = in.storedVisitMileage = 60000;
    EXPECT_TRUE(PrintChecks_Run(in, true));
    EXPECT_TRUE(prompter.asked.isEmpty());

    // A lower check mileage: Yes goes back to the entry, No prints.
    in.mileageCheck = 40000;
    // The meaning of the buttons is reversed here: the question is whether to stop, so Yes makes
    // the run return false and No lets it print.
    prompter.answer(Yes);
    EXPECT_FALSE(PrintChecks_Run(in, true));
    EXPECT_EQ(prompter.last().text, QStringLiteral("今回の点検時走行距離が前回より少ないですが\r\n"
                                                   "登録処理を中止して入力処理へ戻りますか？"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("前回走行距離と今回走行距離の整合性確認"));
    prompter.answer(No);
    EXPECT_TRUE(PrintChecks_Run(in, true));

    // A lower inspection mileage asks, unless the odometer was replaced.
    prompter.asked.clear();
    // Back above the previous 50000, so the next question can come from the inspection mileage
    // alone.
    in.mileageCheck = 60000;
    in.mileageInsp = 40000;
    prompter.answer(Yes);
    EXPECT_FALSE(PrintChecks_Run(in, true));
    EXPECT_TRUE(
        prompter.last().text.startsWith(QStringLiteral("今回の検査時走行距離が前回より少ないですが")));
    prompter.asked.clear();
    // A new odometer may well show less than the old one, so the same 40000 passes without a
    // question.
    in.odoReplaced = true;
    EXPECT_TRUE(PrintChecks_Run(in, true));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PrintChecksTest, ChangedCheckMileageAfterTheCertificateIsANotice)
{
    in.mileageCheckEnabled = true;
    // This bit, together with a check mileage of 61000 against the stored 60000, raises the
    // notice. It only informs: no answer is queued and the run still returns true.
    in.steps1 = 0x1000000;
    in.mileageCheck = 61000;
    in.mileageInsp = 60000;
    // The notice shows this text as it was entered, thousands separator included, and not the
    // number in mileageInsp.
    in.mileageInspText = QStringLiteral("60,000");
    in.storedVisitMileage = 60000;
    EXPECT_TRUE(PrintChecks_Run(in, true));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("点検時の走行距離が変更されました。\r\n検査時の走行距離は60,000kmのままです。\r\n"
                       "検査時の走行距離は測定キーや保適印字で\r\n変更できます。"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("点検時走行距離変更"));
    // Unchanged against the stored visit: no notice.
    prompter.asked.clear();
    in.mileageCheck = 60000;
    // The two entries now differ from each other, which shows that the check mileage is compared
    // with the stored visit and not with the inspection mileage.
    in.mileageInsp = 59000;
    EXPECT_TRUE(PrintChecks_Run(in, true));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PrintChecksTest, BlankMarksLookOnlyAtTheFirstTickedSection)
{
    in.blankMarkCheck = 1;
    in.formMode = 3;
    // Box 3 comes before box 5 and its marks have no blank, so the search stops there with an
    // empty result although box 5 has one.
    in.box = {true, false, false, true, false, true};
    in.boxEnabled = in.box;
    in.steps2 = 0x40; // a blank in the completion marks only
    EXPECT_EQ(BlankMarks_Section(in), QString());
    EXPECT_TRUE(PrintChecks_Run(in, true));
    EXPECT_TRUE(prompter.asked.isEmpty());

    // With box 3 cleared, box 5 is the first ticked section and its blank bit 0x40 counts.
    in.box[3] = false;
    EXPECT_EQ(BlankMarks_Section(in), QStringLiteral("完成検査"));
    prompter.answer(No);
    EXPECT_FALSE(PrintChecks_Run(in, true));
    EXPECT_EQ(
        prompter.last().text,
        QStringLiteral("記号を入力していない完成検査の目視欄があります！\r\nこのまま印字処理を続けますか？"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("一括印字確認")) << "the call mode's title";
    // The preview does not ask; nor does a shop whose marks are written by hand.
    prompter.asked.clear();
    // The second argument tells a real print from a preview; false is the preview.
    EXPECT_TRUE(PrintChecks_Run(in, false));
    in.HhcType = 0;
    EXPECT_TRUE(PrintChecks_Run(in, true));
    EXPECT_TRUE(prompter.asked.isEmpty());

    in.box = {false, false, false, true, true, false};
    in.boxEnabled = in.box;
    // Bit 0x20 stands for blanks in the acceptance marks of box 3 and 0x80 for those of box 4.
    // Both are set, so the order of the boxes alone decides which name comes back.
    in.steps2 = 0x20 | 0x80;
    EXPECT_EQ(BlankMarks_Section(in), QStringLiteral("受入点検"));
    in.box[3] = false;
    EXPECT_EQ(BlankMarks_Section(in), QStringLiteral("整備結果"));
}

TEST_F(PrintChecksTest, CompletionPrintNeedsTheFirstInspector)
{
    in.inspectorFrame = true;
    EXPECT_FALSE(PrintChecks_Inspector(in));
    EXPECT_EQ(prompter.last().text, QStringLiteral("検査歴と共に検査員名も保存するよう改良しました｡\r\n"
                                                   "自動車検査員の氏名は必ず入力･選択して下さい｡\r\n"
                                                   "記録簿へは印字しないので手書き記入して下さい｡"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("完検印字確認"));

    // With the inspection history kept, only the electronic certificate service asks for the name.
    prompter.asked.clear();
    in.inspectionHistory = 1;
    in.eCertificate = 1;
    EXPECT_TRUE(PrintChecks_Inspector(in));
    // Value 1 passed without a name just above; value 2 is the one that makes the name compulsory
    // although the history is kept.
    in.eCertificate = 2;
    in.inspectorPrint = 1;
    EXPECT_FALSE(PrintChecks_Inspector(in));
    EXPECT_EQ(prompter.last().text, QStringLiteral("電子保適証サービスの利用に検査員名が必要です。\r\n"
                                                   "自動車検査員の氏名は必ず入力･選択して下さい｡"));

    // A name, a disabled frame or an acceptance print pass.
    prompter.asked.clear();
    in.firstInspector = QStringLiteral("鈴木");
    EXPECT_TRUE(PrintChecks_Inspector(in));
    // Blanks do not count as a name. Putting them back also makes sure that the next two passes
    // come from the disabled frame and then from mode 0, not from the name entered before.
    in.firstInspector = QStringLiteral("  ");
    in.inspectorFrame = false;
    EXPECT_TRUE(PrintChecks_Inspector(in));
    in.inspectorFrame = true;
    in.formMode = 0;
    EXPECT_TRUE(PrintChecks_Inspector(in));
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST_F(PrintChecksTest, ItemsTheBookLeavesToTheHand)
{
    // Boxes 0 and 3 are ticked here. Which items are left to the hand depends on layout and book
    // kind together: layout 14 leaves two for kind 1 and none for kind 0.
    in.box = {true, false, false, true, false, false};
    in.layout = 7;
    in.bookKind = 4;
    EXPECT_EQ(HandWritten_Items(in),
              QStringList({QStringLiteral("｢エア･ブレーキの空気圧の上がり具合｣"),
                           QStringLiteral("｢エア･ブレーキのブレーキ･バルブからの排気音｣")}));
    in.layout = 14;
    in.bookKind = 1;
    EXPECT_EQ(HandWritten_Items(in).size(), 2);
    in.bookKind = 0;
    EXPECT_TRUE(HandWritten_Items(in).isEmpty());
    // Completion alone on layout 15 for a trailer whose pad thickness is not printed.
    in.box = {false, false, false, false, false, true};
    in.layout = 15;
    in.bookKind = 4;
    EXPECT_EQ(HandWritten_Items(in).size(), 2);
    in.padTiming = 1;
    EXPECT_TRUE(HandWritten_Items(in).isEmpty());

    // padTiming is still 1 from the line above, yet the two items are back: that setting clears
    // the list for completion alone, not for acceptance.
    in.box = {false, false, false, true, false, false};
    HandWritten_Notice(in);
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("次の点検項目は印字しません。必ず手書き記入して下さい。\r\n"
                             "後中軸の｢タイヤ溝の深さ｣欄\r\n後中軸の｢パッド･ライニングの厚さ｣欄"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("記録簿の印字に関する注意事項"));
}

TEST_F(PrintChecksTest, PartsSlipAllOrTheRemainingRows)
{
    // Choice 1 takes all parts from row 0 whatever is left over, choice 2 takes the remainder only
    // if there is one, and choice 0 prints no slip. An empty word means no slip.
    EXPECT_EQ(PartsSlip_Choice(1, false, 16, 0).word, QStringLiteral("全て"));
    EXPECT_EQ(PartsSlip_Choice(1, true, 16, 3).startRow, 0);
    EXPECT_TRUE(PartsSlip_Choice(2, false, 16, 0).word.isEmpty()) << "nothing left over";
    EXPECT_TRUE(PartsSlip_Choice(0, true, 16, 0).word.isEmpty());
    // With a limit of 16 and no other-check lines the book holds rows 0 to 15, so the slip goes on
    // at 16. In the next case 10 - 2 leaves rows 0 to 7, and the part of row 7 gave way to the
    // note, so the slip starts again at 7 and that part is not lost.
    const SlipChoice rest = PartsSlip_Choice(2, true, 16, 0);
    EXPECT_EQ(rest.word, QStringLiteral("残り"));
    EXPECT_EQ(rest.startRow, 16);
    // Two other-check lines and a limit of 10: the book's note replaced row 7.
    EXPECT_EQ(PartsSlip_Choice(2, true, 10, 2).startRow, 7);

    // This box has OK and Cancel, whose results are 1 and 2, not the Yes and No values used
    // elsewhere.
    prompter.answer(2);
    EXPECT_FALSE(PartsSlip_Prompt(QStringLiteral("残り")));
    EXPECT_EQ(prompter.last().text, QStringLiteral("交換部品票に[残りの交換部品]を印字します｡\r\n"
                                                   "プリンターに交換部品票をセットして下さい｡\r\n"
                                                   "プリンターの印刷可のランプを点灯させて下さい｡\r\n"
                                                   "準備ができたら[OK]を選択して下さい｡\r\n"));
    EXPECT_EQ(prompter.last().title, QStringLiteral("交換部品票印字"));
    prompter.answer(1);
    EXPECT_TRUE(PartsSlip_Prompt(QStringLiteral("全て")));
}

TEST_F(PrintChecksTest, PreviewPositionByLayoutAndMode)
{
    // The two layouts run opposite ways: layout 0 opens at the top in mode 0 and at 9750 in mode
    // 1, while layout 15 opens at 9750 in mode 0.
    EXPECT_EQ(Preview_Vpos(0, 1, 0), 9750);
    EXPECT_EQ(Preview_Vpos(0, 0, 0), 0);
    EXPECT_EQ(Preview_Vpos(12, 8, 0), 0);
    EXPECT_EQ(Preview_Vpos(15, 0, 0), 9750);
    EXPECT_EQ(Preview_Vpos(15, 1, 4), 0);
    EXPECT_EQ(Preview_Vpos(15, 3, 0), 0);
}

} // namespace
} // namespace lm::recordbook
