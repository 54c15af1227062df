// The issue-register screen's rules: the opening in both modes, the options, the Enter and focus moves,
// the range event and the checks before a print, and the help texts.
#include "certificate/register/register_fixture.h"

#include "platform/codepage/codepage.h"

namespace lm::test
{
namespace
{

using namespace certificate;

// Exercises the register screen without a window: a test seeds certificates, opens a
// DaichoSnapshot, edits its fields or calls the handlers on it, then compares the returned
// DaichoOutcome, the snapshot and the recorded questions. open() hands back the snapshot and
// leaves the opening's own outcome in opened. Handlers change the snapshot in place, so later
// steps of a test build on earlier ones. The list of asked messages also grows across calls, which
// is why it is cleared before a step that counts or lists them.
class RegisterScreenTest : public RegisterTest
{
};

TEST_F(RegisterScreenTest, OpeningFromTheMenuAndFromCertificatePrinting)
{
    addCertificates(5, 9);
    // The stored position names the last row and number printed, so the opening proposes one past
    // each: row 19 and number 6 give row 20 and number 7. A stored row of 20 would roll over to
    // row 1 of the next sheet.
    writeFile(settings::RegisterPosition_LocalPath(),
              cp932::encode(QStringLiteral("[印字条件2]\r\n前回印字行=19\r\n前回印字終了番号=6\r\n")));
    DaichoSnapshot s = open();
    ASSERT_EQ(opened, stays());
    EXPECT_FALSE(s.firstActivate);
    EXPECT_EQ(s.firstPanel, QStringLiteral("5"));
    EXPECT_EQ(s.lastPanel, QStringLiteral("9"));
    EXPECT_EQ(s.number[0].value, 7);
    EXPECT_EQ(s.number[1].value, 9);
    EXPECT_EQ(s.number[2].value, 20);
    EXPECT_EQ(s.number[2].max, 20);
    EXPECT_EQ(s.rowRange, QStringLiteral("(1～20の範囲)"));
    EXPECT_EQ(s.printMode, 0);
    // In one-row mode the end box is disabled although it already holds the newest number, 9.
    EXPECT_FALSE(s.number[1].enabled);
    EXPECT_EQ(s.afterStart, QStringLiteral("だけ"));
    EXPECT_TRUE(s.deleteVisible);
    EXPECT_FALSE(s.frameVisible);
    EXPECT_TRUE(s.subtotalEnabled);
    EXPECT_FALSE(s.number[0].readOnly);
    EXPECT_TRUE(s.help.startsWith(QStringLiteral("インフォメーション\r\n")));

    // From certificate printing the start is the newest number, 9, and not the 7 that follows the
    // stored position. It is fixed, so focus landing on that box is passed on to the row box.
    s = open(kRegisterFromCertificate);
    EXPECT_EQ(s.number[0].value, 9);
    EXPECT_TRUE(s.number[0].readOnly);
    EXPECT_FALSE(s.deleteVisible);
    EXPECT_FALSE(s.severalRowsEnabled);
    EXPECT_EQ(Number_GotFocus(s, 0), focusOn(DaichoControl::ImNumber1, 2));
    EXPECT_EQ(Daicho_HelpText(s, 6),
              QStringLiteral("キャンセル\r\n　処理を中断して　作業進捗画面へ戻ります。\r\n"
                             "　但し交付番号９のデータは既に実績へ加算されています。"));
    // In 北海道 the numbers have five digits.
    settings::sysIni().key.I[settings::sysinit::kKankatsu] = 0;
    // The padding shows in the panel and in the help text, where the digits also become full
    // width: 9 turns into 00009 and ００００９. The help names another screen to return to as well.
    s = open(kRegisterFromCertificate);
    EXPECT_EQ(s.lastPanel, QStringLiteral("00009"));
    EXPECT_EQ(Daicho_HelpText(s, 6),
              QStringLiteral("キャンセル\r\n　処理を中断して　保適印字処理へ戻ります。\r\n"
                             "　但し交付番号００００９のデータは既に実績へ加算されています。"));
}

TEST_F(RegisterScreenTest, AnEmptyRegisterOrAnUnreadableLayoutClosesTheScreen)
{
    addCertificate(1000000); // an electronic-range number: not printed in the register
    DaichoSnapshot s = open();
    EXPECT_EQ(opened, closes());
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral("保安基準適合証交付簿|交付簿へ印字する適合証データはありません！")});
    // Number 1 gets the second opening past the empty-register check, so that the missing layout
    // is what closes it.
    addCertificate(1);
    prompter.asked.clear();
    setLayout(QStringLiteral("台帳(ない様式)"));
    s = open();
    EXPECT_EQ(opened, closes());
    EXPECT_EQ(prompter.last().text,
              QStringLiteral("交付簿のレイアウトファイル「台帳(ない様式).txt」を読み込めません｡"));
}

TEST_F(RegisterScreenTest, OptionsSwitchTheEndBoxAndEnterMovesOn)
{
    addCertificates(1, 5);
    DaichoSnapshot s = open();
    // 2 lies below the newest number, 5, so a range of several rows is possible and option 1
    // holds.
    s.number[0].value = 2;
    Option_Click(s, 1);
    EXPECT_EQ(s.printMode, 1);
    EXPECT_TRUE(s.number[1].enabled);
    EXPECT_TRUE(s.endLabelEnabled);
    EXPECT_EQ(s.afterStart, QStringLiteral("から"));
    Option_Click(s, 0);
    EXPECT_FALSE(s.number[1].enabled);
    EXPECT_EQ(s.afterStart, QStringLiteral("だけ"));
    // Several rows from the newest number: back to one row.
    s.number[0].value = 5;
    Option_Click(s, 1);
    EXPECT_EQ(s.printMode, 0);
    EXPECT_FALSE(s.number[1].enabled);
    Option_Click(s, 3);
    EXPECT_EQ(s.subtotalOption, 3);
    // An index outside the known options must leave the subtotal choice as it was.
    Option_Click(s, 9);
    EXPECT_EQ(s.subtotalOption, 3);

    using enum DaichoControl;
    // Each entry gives the box left with Enter, whether the end box is enabled, and the expected
    // focus. From the start box Enter skips a disabled end box and lands on the row box; from the
    // row box it goes to the subtotal option chosen, here 3.
    const std::pair<std::pair<int, bool>, DaichoOutcome> enters[] = {
        {{0, false}, focusOn(ImNumber1, 2)},
        {{0, true}, focusOn(ImNumber1, 1)},
        {{1, true}, focusOn(ImNumber1, 2)},
        {{2, true}, focusOn(SSOption1, 3)},
    };
    for (const auto& [box, moved] : enters) {
        s.number[1].enabled = box.second;
        EXPECT_EQ(Number_Enter(s, box.first), moved) << box.first;
    }
    // With double-sided printing the side option now chosen, 5, comes between the end box and the
    // row box.
    s.doubleSided = 1;
    s.sideOption = 5;
    EXPECT_EQ(Number_Enter(s, 1), focusOn(SSOption1, 5));
    s.subtotalEnabled = false;
    EXPECT_EQ(Number_Enter(s, 2), focusOn(SSCommand1, 0));
    EXPECT_EQ(Option_Enter(s, 1), focusOn(ImNumber1, 0));
    EXPECT_EQ(Option_Enter(s, 2), focusOn(SSCommand1, 0));
}

TEST_F(RegisterScreenTest, LeavingTheBoxes)
{
    addCertificates(1, 40);
    DaichoSnapshot s = open();
    range(s, 3, 3, 1);
    // Several-rows mode is set by hand on a range from 3 to 3, a state that leaving the end box
    // has to correct.
    s.printMode = 1;
    EXPECT_EQ(Number_LostFocus(s, 1), stays());
    EXPECT_EQ(s.printMode, 0) << "one number is one row";
    // The last row with subtotals on: the subtotal of that short sheet is asked for.
    s.number[2].value = 20;
    s.subtotalOption = 2;
    EXPECT_EQ(Number_LostFocus(s, 2), focusOn(DaichoControl::SSOption1, 3));
    EXPECT_EQ(s.subtotalOption, 3);
}

TEST_F(RegisterScreenTest, BadInputGivesTheBoxesMessages)
{
    addCertificates(1, 40);
    DaichoSnapshot s = open();
    struct Case {
        std::optional<int32_t> start, end;
        std::optional<int> row;
        int code;
    };
    // The code is both the message's number and the index of the box that gets the focus. A start
    // past the end (30 to 10) is blamed on the start box, as is a missing start; row 0 lies below
    // the range of 1 to 20.
    const Case cases[] = {{30, 10, 1, 0}, {5, std::nullopt, 1, 1}, {5, 10, 0, 2}, {std::nullopt, 10, 3, 0}};
    for (const Case& c : cases) {
        prompter.asked.clear();
        range(s, 1, 2, 1);
        s.number[0].value = c.start;
        s.number[1].value = c.end;
        s.number[2].value = c.row;
        const DaichoOutcome checked = Daicho_Command(s, 0);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_EQ(prompter.last().title, QStringLiteral("設定ｴﾗｰ"));
        EXPECT_EQ(prompter.last().text, Register_InputMessage(c.code));
        EXPECT_EQ(prompter.last().icon, IconExclamation);
        EXPECT_EQ(checked, focusOn(DaichoControl::ImNumber1, c.code));
        EXPECT_TRUE(sheets.sheets.isEmpty());
    }
    // A typed value outside a box's range: its message, the box emptied, unless the mouse is on 中断.
    prompter.asked.clear();
    EXPECT_EQ(Number_OutOfRange(s, 2), focusOn(DaichoControl::ImNumber1, 2));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("設定ｴﾗｰ|印字開始行の指定が間違っています。")});
    EXPECT_EQ(prompter.last().icon, IconCritical);
    EXPECT_FALSE(s.number[2].value.has_value());
    s.overCancel = true;
    EXPECT_EQ(Number_OutOfRange(s, 0), stays());
    // The count still stands at the one message from before: with overCancel set nothing more is
    // asked.
    EXPECT_EQ(prompter.asked.size(), 1);
}

TEST_F(RegisterScreenTest, AnOldFormatLayoutIsRefusedAtPrint)
{
    settings::paths().PosDir = path(QStringLiteral("layouts"));
    writeFile(print::layoutFilePath(QStringLiteral("台帳(様式3)")),
              cp932::encode(QStringLiteral("交付番号,9,17,38\r\n支庁情報1,20,10,8\r\n")));
    setLayout(QStringLiteral("台帳(様式3)"));
    addCertificates(1, 2);
    DaichoSnapshot s = open();
    // The old format does not stop the opening; it is found when printing is asked for, and the
    // single message shows that this comes before the confirmation question.
    ASSERT_EQ(opened, stays()) << "the screen opens";
    range(s, 1, 2, 1);
    const DaichoOutcome refused = Daicho_Command(s, 0);
    EXPECT_EQ(messages(),
              QStringList{QStringLiteral(
                  "保安基準適合証交付簿印字確認|旧フォーマットの「台帳(様式3).txt」を使っているため"
                  "印字できません｡\r\n販売店または製造元へご連絡下さい｡")});
    EXPECT_EQ(refused, focusOn(DaichoControl::SSOption1, 1));
    EXPECT_TRUE(sheets.sheets.isEmpty());
}

TEST_F(RegisterScreenTest, HelpTextsNameTheRowsInFullWidth)
{
    addCertificates(1, 2);
    const DaichoSnapshot s = open();
    EXPECT_EQ(Daicho_HelpText(s, 4),
              QStringLiteral(
                  "小計印字\r\n　２０行目を　印字した時点で交付番号が連続していれば設定に\r\n"
                  "　関係無く小計を印字します。\r\n　通常は｢印字しない｣に設定して下さい。\r\n"
                  "　｢印字する｣に設定すると最後に印字するのが 　２０行目以外\r\n　でも小計を印字します。"));
    // Opened from the menu, the cancel text lacks the line about a number already counted, which
    // the opening from certificate printing adds.
    EXPECT_EQ(Daicho_HelpText(s, 6),
              QStringLiteral("キャンセル\r\n　処理を中断して作業進捗画面へ戻ります。"));
    EXPECT_TRUE(Daicho_HelpText(s, 9).endsWith(QStringLiteral("「指定削除」で削除してください。")));
}

} // namespace
} // namespace lm::test
