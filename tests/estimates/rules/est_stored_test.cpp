// Between the screen's lines and the stored estimate: net amounts written in either display mode, the
// reload under today's rate and mode, the maintenance-fee list marked by part code; and the amount
// input's preparation, its sign check and the double-click dispatch.

#include "estimates/est_screen.h"
#include "estimates/est_stored.h"

#include "estimates/est_windows.h"

#include "estimates/est_mixed_lines.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::test::est_stored_test
{
namespace
{

using namespace lm::estimates;

// An empty estimate under the given tax display and rate in percent. Mode 0 shows taxable amounts
// with the tax included, mode 1 with the tax apart: at 8 % a net 1000 reads 1080 in mode 0 and
// 1000 in mode 1. Callers add lines afterwards, because inserting and reloading convert net
// amounts by this mode and rate.
EstModel storedModel(int mode, float rate)
{
    EstModel m;
    m.taxMode = mode;
    m.taxRate = rate;
    EstReset(m);
    return m;
}

// A service whose list has row 0 for part code 4 and row 1 for code 8. The blank diagnosis and
// estimate records and the hourly rate 0 leave the rows without values of their own, so what a
// test finds in them came from the reload.
EstService twoParts()
{
    ServiceMasters masters;
    masters.parts = {{4, QStringLiteral("冷却水"), 0, {}}, {8, QStringLiteral("プラグ"), 0, {}}};
    return EstService_Load(masters, ServiceRec{}, ServiceEstRec{}, 0);
}

// Takes one set of lines from a tax-included model to the stored form, into a tax-apart model and
// back to the stored form. The stored net amounts have to be the same at both ends.
TEST(EstStoredTest, NetAmountsOfBothModesAndTheirReload)
{
    EstModel m = storedModel(0, 8);
    EstPick_Insert(m, GrpBasic, {qint16(0), QStringLiteral("点検"), 1000, {}, {}});
    // The leading 1 marks the line non-taxable. Its 1080 equals the shown amount of the taxable
    // 1000 above, so the two lines look alike on screen and only the flag tells how to store them.
    EstPick_Insert(m, GrpBasic, {qint16(1), QStringLiteral("代行"), 1080, {}, {}});
    EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("ワイパー"), 0, 2.0, 1500});
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpBasic][0][col::Amount]), 1080);
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpOther][0][col::OParts]), 3240); // 2 x 1,620 shown
    StoredEstimate e;
    EstDraft_Lines(m, e);
    ASSERT_EQ(e.basic.size(), 2);
    // The taxable line goes back from 1080 shown to 1000 net, while the non-taxable one keeps its
    // 1080. Storing shown amounts instead would add the tax a second time at the next reload.
    EXPECT_EQ(e.basic[0].金額, EstAmount(1000));
    EXPECT_EQ(e.basic[1].金額, EstAmount(1080));
    EXPECT_EQ(e.basic[1].非課税, 1);
    ASSERT_EQ(e.other.size(), 1);
    EXPECT_EQ(e.other[0].単価, EstAmount(1500));
    EXPECT_DOUBLE_EQ(e.other[0].数量, 2);
    // A line inserted without a kind is stored with none, which differs from a stored kind of 0.
    EXPECT_FALSE(e.other[0].区分.has_value());

    // Reloaded with the tax apart: the same net amounts.
    EstModel apart = storedModel(1, 8);
    EstService s = twoParts();
    EstReload_Lines(apart, s, e);
    EXPECT_DOUBLE_EQ(cellNumber(apart.lines[GrpBasic][0][col::Amount]), 1000);
    EXPECT_DOUBLE_EQ(cellNumber(apart.lines[GrpBasic][1][col::Amount]), 1080);
    // The tax is taken per unit and then multiplied: 1000 at 8 % gives 80, 1500 gives 120 for each
    // of 2 pieces, 320 together. The non-taxable 1080 adds nothing.
    EXPECT_EQ(apart.totals.maintTax, 80 + 2 * 120);
    EXPECT_DOUBLE_EQ(cellNumber(apart.lines[GrpOther][0][col::OPrice]), 1500);
    EXPECT_DOUBLE_EQ(cellNumber(apart.lines[GrpOther][0][col::OParts]), 3000);
    StoredEstimate again;
    EstDraft_Lines(apart, again);
    EXPECT_EQ(again.basic[0].金額, EstAmount(1000));
    EXPECT_EQ(again.other[0].単価, EstAmount(1500));
}

// The rate stays the same between writing and reading, and only the display mode may differ. All
// four pairs of modes are tried at each rate, since rounding in one direction alone would show up
// as a total off by a yen.
TEST(EstStoredTest, AnEstimateReloadedInEitherModeComesToTheTotalItWasStoredWith)
{
    for (float rate : {5.0f, 8.0f, 10.0f})
        for (int written : {0, 1}) {
            const EstModel m = est_mixed::mixedEstimate(written, rate);
            StoredEstimate e;
            EstDraft_Lines(m, e);
            for (int read : {0, 1}) {
                EstModel back = storedModel(read, rate);
                // A fresh service for each reload, because EstReload_Lines also writes marks and
                // values into the service's list.
                EstService s = twoParts();
                EstReload_Lines(back, s, e);
                const std::string what = QStringLiteral("%1 %, written %2, read %3")
                                             .arg(rate)
                                             .arg(written)
                                             .arg(read)
                                             .toStdString();
                EXPECT_EQ(back.totals.grandTotal, m.totals.grandTotal) << what;
                EXPECT_EQ(back.totals.maintTotal, m.totals.maintTotal) << what;
                EXPECT_EQ(back.totals.expenseTotal, m.totals.expenseTotal) << what;
            }
        }
}

// Covers stored lines with gaps: a part code the list does not have, a missing unit price and a
// missing expense amount.
TEST(EstStoredTest, ReloadMarksTheListAndKeepsEmptyAmounts)
{
    StoredEstimate e;
    // Code 8 is row 1 of the list. Code 99 matches no row, yet its line must still load into the
    // group and be written back with its code.
    e.maint = {{QStringLiteral("プラグ"), 900, 4, 700, 0, 8}, {QStringLiteral("他"), 500, 0, 0, 0, 99}};
    e.other = {{1, int16_t(1), QStringLiteral("洗車"), 2000, 0, std::nullopt, 0}};
    e.expenses = {{1, QStringLiteral("重量税"), std::nullopt}};
    EstModel m = storedModel(0, 10);
    EstService s = twoParts();
    s.lines[0][col::SMark] = qint16(1); // a mark of before the reload goes
    // Leftover choices of difficulty and class. The reload sets both to -1, no choice, so that
    // they are not taken for choices belonging to the loaded estimate.
    s.pick = {2, 3};
    EstReload_Lines(m, s, e);
    EXPECT_EQ(m.lineCount[GrpMaint], 2);
    EXPECT_EQ(s.pick, (std::array<int, 2>{-1, -1}));
    EXPECT_EQ(cellNumber(s.lines[0][col::SMark]), 0);
    // The list row of code 8 holds the line's net values.
    EXPECT_EQ(s.lines[1], (EstRow{qint16(1), QStringLiteral("プラグ"), qint32(900), QStringLiteral("4.0"),
                                  qint32(700), QStringLiteral("2800")}));
    // No unit price: an empty price, tax 0, an empty parts price, the fee as stored.
    const EstRow& other = m.lines[GrpOther][0];
    EXPECT_TRUE(isEmptyText(other[col::OPrice]));
    EXPECT_EQ(cellNumber(other[col::OUnitTax]), 0);
    EXPECT_TRUE(isEmptyText(other[col::OParts]));
    EXPECT_DOUBLE_EQ(cellNumber(other[col::OTech]), 2000); // non-taxable
    EXPECT_EQ(cellNumber(other[col::OKind]), 1);
    EXPECT_TRUE(isEmptyText(m.lines[GrpExpense][0][col::Amount]));
    // The empty amount counts as 0 in the sum while its cell stays empty on screen.
    EXPECT_EQ(m.totals.expenseSum, 0);
    // Written back: an empty amount is 0, the kind kept.
    StoredEstimate out;
    EstDraft_Lines(m, out);
    EXPECT_EQ(out.expenses[0].金額, EstAmount(0));
    EXPECT_EQ(out.other[0].区分, std::optional<int16_t>(1));
    EXPECT_EQ(out.other[0].単価, EstAmount(0));
    EXPECT_EQ(out.maint[1].部品コード, 99);
}

// Amounts are typed net and shown by the model's mode, here with 5 % tax included. Each input is
// prepared for one line and column, and has to be prepared again before another cell is entered.
TEST(EstStoredTest, AmountInputPreparesBySignAndGroup)
{
    ScriptedPrompter prompter;
    EstModel m = storedModel(0, 5);
    EstPick_Insert(m, GrpDiscount, {qint16(0), QStringLiteral("端数"), 0, {}, {}});
    EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("洗車"), 1000, 0, 1000});
    // This line has no fee, quantity or price at all. It is the case in which a quantity has
    // nothing to multiply.
    EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("研磨"), {}, {}, {}});
    EstAmountInput in = EstAmount_Prepare(m, GrpDiscount, 0, col::Amount);
    EXPECT_EQ(in.caption, QStringLiteral("　端数金額入力"));
    EXPECT_EQ(in.prompt,
              QStringLiteral("金額を入力し「Enter」キーを押してください。金額はマイナス値で入力します。"));
    // A positive discount is refused with a message and a false result. The same prepared input
    // then accepts -5000, shown as -5250 with the tax.
    EXPECT_FALSE(EstAmount_Enter(m, in, 5000));
    ASSERT_EQ(prompter.asked.size(), 1);
    // The Part's text, then how a discount is typed (the first line alone before).
    EXPECT_EQ(
        prompter.asked[0].text,
        QStringLiteral("入力値が正しくありません。\r\n値引きは「-1000」のように負の金額で入力して下さい｡"));
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("入力ｴﾗｰ"));
    EXPECT_TRUE(EstAmount_Enter(m, in, -5000));
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpDiscount][0][col::Amount]), -5250);
    // A quantity with a unit price sets the parts price; without one the parts price stays.
    in = EstAmount_Prepare(m, GrpOther, 0, col::OQty);
    EXPECT_EQ(in.prompt, QStringLiteral("数量を入力し「Enter」キーを押してください。"));
    EXPECT_TRUE(EstAmount_Enter(m, in, 2.5));
    // The unit price 1000 is held as 1050 with tax, and 2.5 x 1050 = 2625.
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpOther][0][col::OParts]), 2625);
    in = EstAmount_Prepare(m, GrpOther, 1, col::OQty);
    EXPECT_TRUE(EstAmount_Enter(m, in, 3));
    EXPECT_TRUE(isEmptyText(m.lines[GrpOther][1][col::OParts]));
    // A unit price on the first line changes that line only; zero passes everywhere.
    in = EstAmount_Prepare(m, GrpOther, 0, col::OPrice);
    EXPECT_EQ(in.caption, QStringLiteral("　その他の整備単価入力"));
    EXPECT_TRUE(EstAmount_Enter(m, in, 0));
    // The price 0 is a real value and gives 2.5 x 0 = 0, unlike the empty price of the second
    // line, which leaves its parts price empty.
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpOther][0][col::OParts]), 0);
    EXPECT_TRUE(isEmptyText(m.lines[GrpOther][1][col::OPrice]));
    // Only the first line has a fee: 1000 plus 5 % is 1050. Changing quantities and prices does
    // not touch it.
    EXPECT_EQ(m.totals.techTotal[1], 1050);
    // Still the one message from the refused discount, so entering zero raised none.
    EXPECT_EQ(prompter.asked.size(), 1);
}

// The action depends on the grid, the column and, for expenses, the name of the line: the weight
// tax and the insurance open their own windows from the name column, while 印紙代 does nothing there.
// A row past the last line gives None with group -1.
TEST(EstStoredTest, DoubleClickDispatchByGridNameAndColumn)
{
    EstModel m = storedModel(1, 5);
    EstPick_Insert(m, GrpBasic, {qint16(0), QStringLiteral("点検"), 100, {}, {}});
    EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("自動車重量税"), 0, {}, {}});
    EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("自賠責保険料"), 0, {}, {}});
    EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("印紙代"), 0, {}, {}});
    EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("洗車"), 100, {}, {}});
    EstPick_Insert(m, GrpDiscount, {qint16(0), QStringLiteral("値引"), -100, {}, {}});
    struct Case {
        int grid, row, column;
        EstDblAction action;
        int group;
    };
    const Case cases[] = {
        {0, 0, col::Amount, EstDblAction::Amount, GrpBasic},
        {0, 0, col::Name, EstDblAction::None, -1},
        {0, 1, col::Amount, EstDblAction::None, -1},
        {1, 0, col::Name, EstDblAction::WeightTax, GrpExpense},
        {1, 1, col::Name, EstDblAction::Insurance, GrpExpense},
        {1, 2, col::Name, EstDblAction::None, -1},
        {1, 2, col::Amount, EstDblAction::Amount, GrpExpense},
        {2, 0, 1, EstDblAction::None, -1},
        {3, 0, col::OQty, EstDblAction::Amount, GrpOther},
        {3, 0, col::OName, EstDblAction::None, -1},
        {4, 0, col::Name, EstDblAction::DiscountCalc, -1},
        {4, 0, col::Amount, EstDblAction::Amount, GrpDiscount},
    };
    for (const Case& c : cases) {
        // The 0 and false stand for a screen that is not in reference mode and has no window open.
        const EstDblClick d = EstDblClick_Dispatch(m, 0, false, c.grid, c.row, c.column);
        // The enum values are compared as int so that a failure prints readable numbers.
        EXPECT_EQ(int(d.action), int(c.action)) << c.grid << " " << c.row << " " << c.column;
        EXPECT_EQ(d.group, c.group) << c.grid << " " << c.row << " " << c.column;
    }
    // Reference mode and an open window refuse every line.
    EXPECT_EQ(int(EstDblClick_Dispatch(m, 1, false, 0, 0, col::Amount).action), int(EstDblAction::None));
    EXPECT_EQ(int(EstDblClick_Dispatch(m, 0, true, 1, 0, col::Name).action), int(EstDblAction::None));
}

// A double-click as the screen runs it: the line's window or amount input opens, nothing while another
// window is open; on the maintenance-fee list only the amount input's own window holds it back.
TEST(EstStoredTest, ADoubleClickOpensTheLinesWindowUnlessAnotherIsOpen)
{
    ScriptedPrompter prompter;
    EstScreen s;
    s.model = storedModel(1, 5);
    EstPick_Insert(s.model, GrpBasic, {qint16(0), QStringLiteral("点検"), 100, {}, {}});
    EstPick_Insert(s.model, GrpExpense, {qint16(1), QStringLiteral("自動車重量税"), 0, {}, {}});
    QStringList opened;
    EstScreenPorts ports;
    // The ports only record what was asked for and open nothing themselves, which is why a second
    // double-click can follow the first without a window being closed.
    ports.openWindow = [&](int window, int row) {
        opened << QStringLiteral("window %1 row %2").arg(window).arg(row);
    };
    // Reads the group from the screen, not from its arguments, so the flow must have prepared
    // s.amount before it calls this port.
    ports.openAmount = [&](int, int) { opened << QStringLiteral("amount of group %1").arg(s.amount.group); };
    ports.showState = [&](int, int) { opened << QStringLiteral("shown"); };
    const auto dblClick = [&](int grid, int column) {
        opened.clear();
        EstGridFlow_DblClick(s, grid, 0, column, ports);
        return opened;
    };
    EXPECT_EQ(dblClick(1, col::Name), QStringList{QStringLiteral("window %1 row 0").arg(int(WinWeightTax))});
    EXPECT_EQ(s.curGroup, GrpExpense);
    EXPECT_EQ(dblClick(0, col::Amount), QStringList{QStringLiteral("amount of group %1").arg(int(GrpBasic))});
    EXPECT_EQ(s.curGroup, GrpBasic);
    EXPECT_EQ(s.windows.caption[WinAmount], s.amount.caption);
    EstWindow_Show(s.windows, WinService, QStringLiteral("　車検･点検整備料金入力"));
    EXPECT_EQ(dblClick(0, col::Amount), QStringList{}) << "another window is open";
    // Hidden before the next step, so that the amount input is the only window that can hold the
    // list back.
    EstWindow_Hide(s.windows, WinService);
    EstWindow_Show(s.windows, WinAmount, QStringLiteral("x"));
    EXPECT_EQ(dblClick(5, 3), QStringList{}) << "the amount input is open over the maintenance-fee list";
    // A double-click that is held back stays silent, unlike the buttons guarded by
    // EstWindow_Refuse, which show a message.
    EXPECT_TRUE(prompter.asked.isEmpty());
}

TEST(EstStoredTest, GuardNamesTheOpenWindow)
{
    ScriptedPrompter prompter;
    EstWindows w;
    // With no window open the guard lets the button through and asks nothing, so the count of one
    // message below belongs to the second call.
    EXPECT_FALSE(EstWindow_Refuse(w, prompter));
    EstWindow_Show(w, WinWeightTax, QStringLiteral("　自動車重量税"));
    EstWindow_Show(w, WinPick, QStringLiteral("　基本料金項目選択"));
    EXPECT_EQ(EstWindow_Open(w), WinPick); // one window open at a time
    EXPECT_TRUE(EstWindow_Refuse(w, prompter));
    ASSERT_EQ(prompter.asked.size(), 1);
    // The message quotes the window's caption without its leading wide space.
    EXPECT_EQ(prompter.asked[0].text,
              QStringLiteral("｢基本料金項目選択｣窓が開いているためこのボタンは無効です。"));
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("概算見積金額"));
    EstWindow_Hide(w, WinPick);
    // Hiding the pick window does not bring back the weight tax window shown before it: -1 means
    // none is open.
    EXPECT_EQ(EstWindow_Open(w), -1);
    // No prompter is passed here, yet the message arrives at the one declared above, so a
    // ScriptedPrompter has to exist before such a call.
    EstWindow_NotBuilt(WinDiscount);
    EXPECT_EQ(prompter.asked.last().text,
              QStringLiteral("｢値引き額計算｣窓はこのバージョンに組み込まれていません｡"));
}

} // namespace
} // namespace lm::test::est_stored_test
