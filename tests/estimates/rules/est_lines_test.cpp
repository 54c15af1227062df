// The estimate's lines and totals: the tax of a line by display mode, each tax one rounding of a net sum,
// the totals of both modes, the one-yen correction, the pick list's insertion and the deletion.

#include "estimates/est_lines.h"
#include "estimates/est_lookups.h"

#include "estimates/est_mixed_lines.h"
#include "estimates/est_windows.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>

namespace lm::test::est_lines_test
{
namespace
{

using namespace lm::estimates;

EstModel freshModel(int mode, float rate)
{
    EstModel m;
    m.taxMode = mode;
    m.taxRate = rate;
    EstReset(m);
    return m;
}

int addBasic(EstModel& m, int16_t nonTaxable, int32_t amount)
{
    return EstPick_Insert(m, GrpBasic, {qint16(nonTaxable), QStringLiteral("基本"), amount, {}, {}});
}

TEST(EstLinesTest, ResetShowsZerosOneBlankRowAndTheSumCaption)
{
    EstModel m = freshModel(0, 5);
    for (int g = 0; g <= 5; ++g) {
        EXPECT_EQ(m.gridRows[size_t(g)], 1);
        EXPECT_EQ(m.lineCount[size_t(g)], 0);
        ASSERT_EQ(m.lines[size_t(g)].size(), 1);
        EXPECT_EQ(m.lines[size_t(g)][0].size(), kGridCols[size_t(g)]);
    }
    for (int k = 6; k <= 10; ++k) {
        EXPECT_EQ(m.sumLines[size_t(k)][0].toString(), QStringLiteral("合 計 金 額"));
        EXPECT_TRUE(isEmptyText(m.sumLines[size_t(k)][1]));
    }
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_EQ(m.shown.label[size_t(i)], QStringLiteral("0  "));
    // A reset after lines leaves no tax of theirs in either field.
    addBasic(m, 0, 10000);
    ASSERT_EQ(m.shown.includedTaxField, 500);
    EstReset(m);
    EXPECT_EQ(m.shown.includedTaxField, 0);
    EXPECT_EQ(m.shown.maintTaxField, 0);
    EXPECT_EQ(m.totals.grandTotal, 0);
}

TEST(EstLinesTest, SettersByModeAndFlag)
{
    struct Case {
        int mode;
        int group;
        int16_t flag;
        int32_t amount;
        double tax;
        double shown;
    };
    const Case cases[] = {
        {0, GrpBasic, 0, 1005, 50.25, 1055.25},  {1, GrpBasic, 0, 1005, 50.25, 1005},
        {0, GrpExpense, 1, 10000, 0, 10000},     {1, GrpExpense, 1, 10000, 0, 10000},
        {0, GrpDiscount, 1, -3000, -150, -3150}, {0, GrpOther, 1, 2000, 0, 2000},
        {0, GrpMaint, 1, 1000, 50, 1050},        {1, GrpMaint, 0, 1000, 50, 1000},
    };
    for (const Case& c : cases) {
        EstModel m = freshModel(c.mode, 5);
        const int r = EstLine_Append(m, c.group);
        int amountCol = col::Amount, taxCol = col::Tax;
        switch (c.group) {
        case GrpBasic:
            BasicLine_SetAmount(m, c.flag, c.amount, r);
            break;
        case GrpExpense:
            ExpenseLine_SetAmount(m, c.flag, c.amount, r);
            break;
        case GrpDiscount:
            DiscountLine_SetAmount(m, c.flag, c.amount, r);
            break;
        case GrpOther:
            OtherLine_SetUnitPrice(m, c.flag, c.amount, r);
            amountCol = col::OPrice;
            taxCol = col::OUnitTax;
            break;
        case GrpMaint:
            MaintLine_SetTechFee(m, c.flag, c.amount, r);
            amountCol = col::MTech;
            taxCol = col::MTechTax;
            break;
        }
        const EstRow& row = m.lines[size_t(c.group)][r];
        EXPECT_DOUBLE_EQ(cellNumber(row[taxCol]), c.tax) << c.group << " " << c.mode;
        EXPECT_DOUBLE_EQ(cellNumber(row[amountCol]), c.shown) << c.group << " " << c.mode;
        // Tax apart: the shown amount is the whole net amount; tax included: a double with its fraction.
        EXPECT_EQ(row[amountCol].typeId(), c.mode != 0 ? QMetaType::Int : QMetaType::Double);
    }
}

TEST(EstLinesTest, TotalsOfBothModesAgreeOnTheGrandTotal)
{
    for (int mode : {0, 1}) {
        EstModel m = freshModel(mode, 5);
        addBasic(m, 0, 10000);
        EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("重量税"), 6600, {}, {}});
        const EstTotals& t = m.totals;
        EXPECT_EQ(t.grandTotal, 17100) << mode;
        EXPECT_EQ(t.expenseTotal, 6600);
        EXPECT_EQ(t.maintTotal, 10500);
        EXPECT_EQ(m.shown.label[9], QStringLiteral("17,100  "));
        if (mode == 0) {
            EXPECT_EQ(t.basicTotal, 10500);
            EXPECT_EQ(m.shown.includedTaxField, 500);
            EXPECT_EQ(m.shown.maintTaxField, 0);
        } else {
            EXPECT_EQ(t.basicTotal, 10000);
            EXPECT_EQ(t.maintTax, 500);
            EXPECT_EQ(m.shown.maintTaxField, 500);
            EXPECT_EQ(t.expenseTax, 0);
            EXPECT_EQ(m.shown.label[7], QStringLiteral("0  "));
        }
    }
}

TEST(EstLinesTest, GroupTaxIsOneRoundingOfTheNetSum)
{
    // Three lines at 5 %: the tax of 30 yen (1.5) and of 90 yen (4.5), each rounded once, halves to even.
    struct Case {
        int32_t amount;
        int32_t tax;
    };
    for (const Case c : {Case{10, 2}, Case{30, 4}})
        for (int mode : {0, 1}) {
            EstModel m = freshModel(mode, 5);
            for (int i = 0; i < 3; ++i)
                addBasic(m, 0, c.amount);
            EXPECT_EQ(m.totals.groupTax[0], c.tax) << c.amount << " " << mode;
            EXPECT_EQ(m.totals.grandTotal, 3 * c.amount + c.tax) << c.amount << " " << mode;
        }
    // A maintenance line: unit price 1,000 net, quantity 1.5, at 5 % with the tax included.
    EstModel m = freshModel(0, 5);
    const int r = EstLine_Append(m, GrpMaint);
    EstRow& row = m.lines[GrpMaint][r];
    row[col::MName] = QStringLiteral("部品");
    MaintLine_SetTechFee(m, 1, 0, r);
    row[col::MQty] = 1.5;
    MaintLine_SetUnitPrice(m, 1, 1000, r);
    row[col::MParts] = cellNumber(row[col::MPrice]) * 1.5;
    row[col::MCode] = qint16(3);
    MaintTotal_Calc(m);
    GrandTotal_Calc(m);
    EXPECT_DOUBLE_EQ(cellNumber(row[col::MPrice]), 1050);
    EXPECT_EQ(m.totals.partsTotal[0], 1575);
    EXPECT_EQ(m.totals.groupTax[2], 75);
    EXPECT_EQ(m.shown.label[2], QStringLiteral("1,575  "));
}

TEST(EstLinesTest, OneGrandTotalInBothModesWithTheTaxRoundedOnce)
{
    // Equal taxed fees: the grand total is the net and one rounding of its tax, shown apart or included.
    struct Run {
        float rate;
        int count;
        int32_t amount;
        int32_t total, tax;
    };
    for (const Run& r :
         {Run{10, 10, 15, 165, 15}, Run{10, 20, 25, 550, 50}, Run{10, 6, 105, 693, 63}, Run{5, 3, 30, 94, 4}})
        for (int mode : {0, 1}) {
            const EstModel m = est_mixed::equalFees(mode, r.rate, r.count, r.amount);
            const std::string what = QStringLiteral("%1 x %2 at %3 %, mode %4")
                                         .arg(r.count)
                                         .arg(r.amount)
                                         .arg(r.rate)
                                         .arg(mode)
                                         .toStdString();
            EXPECT_EQ(m.totals.grandTotal, r.total) << what;
            EXPECT_EQ(mode == 0 ? m.shown.includedTaxField : m.shown.maintTaxField, r.tax) << what;
            EXPECT_EQ(m.shown.label[9], EstLabel_Text(r.total)) << what;
        }

    // A line of every kind. The maintenance tax is one rounding of the block's taxable net (16,553 yen:
    // 827.65, 1,324.24, 1,655.3), the estimate's tax (included, or the two taxes shown apart together) one
    // rounding of every taxable line (19,886 yen: 994.3, 1,590.88, 1,988.6).
    struct Mixed {
        float rate;
        int32_t maintTax, estimateTax;
    };
    for (const Mixed& c : {Mixed{5, 828, 994}, Mixed{8, 1324, 1591}, Mixed{10, 1655, 1989}}) {
        const int32_t grand = int32_t(est_mixed::kMixedNet) + c.estimateTax;
        for (int mode : {0, 1}) {
            const EstModel m = est_mixed::mixedEstimate(mode, c.rate);
            const EstTotals& t = m.totals;
            const std::string what = QStringLiteral("%1 %, mode %2").arg(c.rate).arg(mode).toStdString();
            EXPECT_EQ(t.grandTotal, grand) << what;
            EXPECT_EQ(t.maintTotal, est_mixed::kMixedMaintNet + c.maintTax) << what;
            EXPECT_EQ(t.expenseTotal, est_mixed::kMixedExpenseNet + c.estimateTax - c.maintTax) << what;
            EXPECT_EQ(t.maintTotal + t.expenseTotal, t.grandTotal) << what;
            EXPECT_EQ(m.shown.label[5], EstLabel_Text(t.maintTotal)) << what;
            EXPECT_EQ(m.shown.label[8], EstLabel_Text(t.expenseTotal)) << what;
            if (mode == 0) {
                EXPECT_EQ(m.shown.includedTaxField, c.estimateTax) << what;
                EXPECT_EQ(t.grandTotal - m.shown.includedTaxField, est_mixed::kMixedNet) << what;
            } else {
                EXPECT_EQ(m.shown.maintTaxField, c.maintTax) << what;
                EXPECT_EQ(m.shown.label[7], EstLabel_Text(c.estimateTax - c.maintTax)) << what;
                // Net amounts shown apart: the labels add up to the net of each block.
                EXPECT_EQ(int64_t(t.basicTotal) + t.techFee + t.partsFee + t.discountTotal,
                          est_mixed::kMixedMaintNet)
                    << what;
                EXPECT_EQ(t.expenseSum, est_mixed::kMixedExpenseNet) << what;
            }
        }
    }
}

TEST(EstLinesTest, DiscountLowersTheTaxOfEitherMode)
{
    for (int mode : {0, 1}) {
        EstModel m = freshModel(mode, 5);
        addBasic(m, 0, 10000);
        EstPick_Insert(m, GrpDiscount, {qint16(1), QStringLiteral("値引"), -3000, {}, {}});
        // Discounts are always taxed, whatever their flag.
        if (mode == 0)
            EXPECT_EQ(m.shown.includedTaxField, 350);
        else
            EXPECT_EQ(m.shown.maintTaxField, 350);
        EXPECT_EQ(m.totals.grandTotal, 7350);
        EXPECT_EQ(m.shown.label[3], mode == 0 ? QStringLiteral("-3,150  ") : QStringLiteral("-3,000  "));
    }
}

TEST(EstLinesTest, OneYenCorrectionOfEitherTaxField)
{
    ScriptedPrompter prompter;
    EstModel m = freshModel(1, 5);
    addBasic(m, 0, 10000);
    TaxField_GotFocus(m, 4);
    EXPECT_FALSE(TaxField_Enter(m, 4, 502));
    ASSERT_EQ(prompter.asked.size(), 1);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("消費税調整額入力"));
    EXPECT_EQ(m.shown.maintTaxField, 500);
    EXPECT_TRUE(TaxField_Enter(m, 4, 501));
    EXPECT_EQ(m.totals.maintTotal, 10501);
    EXPECT_EQ(m.totals.grandTotal, 10501);
    EXPECT_EQ(m.totals.maintTax, 500); // the computed tax stays
    // An expense keeps the correction; a basic fee drops it.
    EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("印紙"), 100, {}, {}});
    EXPECT_EQ(m.totals.grandTotal, 10601);
    addBasic(m, 1, 0);
    EXPECT_EQ(m.shown.maintTaxField, 500);
    EXPECT_EQ(m.totals.grandTotal, 10600);

    EstModel inc = freshModel(0, 5);
    addBasic(inc, 0, 10000);
    TaxField_GotFocus(inc, 10);
    EXPECT_TRUE(TaxField_Enter(inc, 10, 501));
    EXPECT_EQ(inc.totals.grandTotal, 10501); // the total stays the net plus the included tax
    EXPECT_EQ(inc.shown.includedTaxField, 501);
    TaxField_GotFocus(inc, 10);
    EXPECT_TRUE(TaxField_Enter(inc, 10, 502)); // each focus takes the corrected value as its start
    EXPECT_EQ(inc.totals.grandTotal, 10502);
    // An expense keeps the correction here too (it stays in ② and the included tax, as the maintenance
    // tax's does with the tax apart; it used to be dropped); a basic fee drops it.
    EstPick_Insert(inc, GrpExpense, {qint16(1), QStringLiteral("印紙"), 100, {}, {}});
    EXPECT_EQ(inc.shown.includedTaxField, 502);
    EXPECT_EQ(inc.totals.grandTotal, 10602);
    addBasic(inc, 1, 0);
    EXPECT_EQ(inc.shown.includedTaxField, 500);
    EXPECT_EQ(inc.totals.grandTotal, 10600);
}

// With the tax in the amounts the one-yen correction of the included tax moves the maintenance total (②)
// with it: ① + ② is the grand total and the grand total less the included tax the net, on the screen and
// after the totals are taken again (a reprint of the stored estimate).
TEST(EstLinesTest, TheIncludedTaxCorrectionMovesTheMaintenanceTotalWithIt)
{
    ScriptedPrompter prompter;
    for (const int correction : {1, -1}) {
        EstModel m = freshModel(0, 10);
        addBasic(m, 0, 210'909'086);
        EstPick_Insert(m, GrpExpense, {qint16(1), QStringLiteral("印紙"), 23'199'995, {}, {}});
        const int64_t net = m.totals.grandTotal - m.totals.includedTax;
        TaxField_GotFocus(m, 10);
        ASSERT_TRUE(TaxField_Enter(m, 10, int32_t(m.shown.includedTaxField + correction)));
        for (const char* when : {"entered", "totalled again"}) {
            SCOPED_TRACE(when);
            const EstTotals& t = m.totals;
            EXPECT_EQ(t.expenseTotal + t.maintTotal, t.grandTotal);
            EXPECT_EQ(t.grandTotal - m.shown.includedTaxField, net);
            EXPECT_EQ(m.shown.includedTaxField, t.estimateTax + correction);
            EXPECT_EQ(TaxField_Correction(m), correction);
            GrandTotal_Calc(m);
        }
    }
}

// Totals are summed in 64 bits: 24 work lines, each inside its boxes, come to more than a 32-bit total
// holds, and a reload (which totals what was stored) shows every total whole, never cut or turned negative.
TEST(EstLinesTest, TotalsPastThirtyTwoBitsAreSummedWhole)
{
    EstModel m = freshModel(1, 10);
    for (int i = 0; i < 24; ++i) {
        const int n = EstLine_Append(m, GrpOther);
        m.lines[GrpOther][n][col::OName] = QStringLiteral("部品");
        OtherLine_SetTechFee(m, 0, 9'999'999, n);
        m.lines[GrpOther][n][col::OQty] = 99.0;
        OtherLine_SetUnitPrice(m, 0, 999'999, n);
        m.lines[GrpOther][n][col::OParts] = 99.0 * 999'999;
    }
    AllTotals_Calc(m);
    const int64_t parts = int64_t(24) * 99 * 999'999, tech = int64_t(24) * 9'999'999;
    EXPECT_EQ(m.totals.partsFee, parts);
    EXPECT_EQ(m.totals.techFee, tech);
    EXPECT_EQ(m.totals.maintTotal, parts + tech + (parts + tech) / 10);
    EXPECT_EQ(m.totals.grandTotal, m.totals.maintTotal + m.totals.expenseTotal);
    EXPECT_EQ(EstTotals_PastPrint(m), QStringLiteral("お見積金額(①＋②)"));
}

// A line that would take a total past the nine digits its printed box holds is refused where it is
// entered, the message naming the total; the estimate keeps what it had.
TEST(EstLinesTest, AnEntryPastThePrintedDigitsIsRefusedNamingTheTotal)
{
    for (const int mode : {0, 1}) {
        ScriptedPrompter prompter;
        EstModel m = freshModel(mode, 10);
        ASSERT_EQ(addBasic(m, 1, 999'999'000), 0);
        const EstTotals before = m.totals;
        EXPECT_EQ(addBasic(m, 1, 1'000), -1);
        EXPECT_EQ(m.lineCount[GrpBasic], 1);
        EXPECT_EQ(m.totals.grandTotal, before.grandTotal);
        ASSERT_EQ(prompter.asked.size(), 1);
        EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("お見積金額(①＋②)")))
            << prompter.last().text.toStdString();
        // The same amount typed into a line's amount box.
        const EstAmountInput in = EstAmount_Prepare(m, GrpBasic, 0, col::Amount);
        EXPECT_FALSE(EstAmount_Enter(m, in, 1'000'000'000));
        EXPECT_EQ(cellNumber(m.lines[GrpBasic][0][col::Amount]), mode == 1 ? 999'999'000 : 999'999'000);
        EXPECT_EQ(prompter.asked.size(), 2);
        // The weight tax and the premium the windows register: their lines refused by the same rule.
        for (const QString& name : {QStringLiteral("自動車重量税"), QStringLiteral("自賠責保険料")}) {
            const int row = EstPick_Insert(m, GrpExpense, {qint16(0), name, QVariant(), {}, {}});
            const EstTotals held = m.totals;
            const int asked = int(prompter.asked.size());
            EXPECT_FALSE(ExpenseLine_SetUntaxed(m, row, 9'999'999)) << name.toStdString();
            EXPECT_EQ(m.totals.grandTotal, held.grandTotal) << name.toStdString();
            EXPECT_TRUE(isEmptyText(m.lines[GrpExpense][row][col::Amount])) << name.toStdString();
            ASSERT_EQ(int(prompter.asked.size()), asked + 1) << name.toStdString();
            EXPECT_TRUE(prompter.last().text.contains(QStringLiteral("お見積金額(①＋②)")));
            EXPECT_TRUE(ExpenseLine_SetUntaxed(m, row, 999)) << name.toStdString();
            EXPECT_EQ(m.totals.grandTotal, held.grandTotal + 999) << name.toStdString();
            EXPECT_FALSE(ExpenseLine_SetUntaxed(m, row, 1'000)) << name.toStdString();
            EXPECT_EQ(m.totals.grandTotal, held.grandTotal + 999) << name.toStdString();
            EXPECT_TRUE(ExpenseLine_SetUntaxed(m, row, 0)) << name.toStdString();
        }
        EXPECT_TRUE(EstAmount_Enter(m, in, 999'999'999));
    }
}

// 15 yen of taxed fees in each block at 10 %: each block's tax rounds 1.5 to 2, the estimate's 3 to 3. The
// estimate's tax wins and the expenses take the remainder, so the taxes shown add up to it and the grand
// total is the net plus it, in both display modes.
TEST(EstLinesTest, WhenTheBlocksRoundedTaxesDoNotAddUpTheEstimatesTaxWins)
{
    for (const int mode : {1, 0}) {
        EstModel m = freshModel(mode, 10);
        addBasic(m, 0, 15);
        EstPick_Insert(m, GrpExpense, {qint16(0), QStringLiteral("代行"), 15, {}, {}});
        EXPECT_EQ(m.totals.groupTax[0], 2) << mode;
        EXPECT_EQ(m.totals.groupTax[1], 2) << mode;
        EXPECT_EQ(m.totals.estimateTax, 3) << mode;
        EXPECT_EQ(m.totals.maintTax, 2) << mode;
        EXPECT_EQ(m.totals.expenseTax, 1) << mode;
        EXPECT_EQ(m.totals.maintTotal, 17) << mode;
        EXPECT_EQ(m.totals.expenseTotal, 16) << mode;
        EXPECT_EQ(m.totals.grandTotal, 33) << mode;
        if (mode == 0)
            EXPECT_EQ(m.shown.includedTaxField, 3);
        else
            EXPECT_EQ(m.shown.maintTaxField + m.totals.expenseTax, 3);
        EXPECT_EQ(TaxField_Correction(m), 0) << mode;
    }
}

TEST(EstLinesTest, PickInsertionByGroup)
{
    for (int mode : {1, 0}) {
        EstModel m = freshModel(mode, 5);
        // An other-maintenance item: fee 2,000, quantity 2, unit price 1,500, taxable.
        const int r = EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("洗車"), 2000, 2.0, 1500});
        const EstRow& row = m.lines[GrpOther][r];
        EXPECT_DOUBLE_EQ(cellNumber(row[col::OTech]), mode ? 2000 : 2100);
        EXPECT_DOUBLE_EQ(cellNumber(row[col::OPrice]), mode ? 1500 : 1575);
        EXPECT_DOUBLE_EQ(cellNumber(row[col::OParts]), mode ? 3000 : 3150);
        EXPECT_TRUE(isEmptyText(row[col::OKind]));
        EXPECT_EQ(m.lineCount[GrpOther], 1);
    }
    EstModel m = freshModel(1, 5);
    // Without a quantity: 0, and the parts price 0 with a unit price.
    int r = EstPick_Insert(m, GrpOther, {qint16(0), QStringLiteral("点検"), {}, {}, 800});
    EXPECT_TRUE(isEmptyText(m.lines[GrpOther][r][col::OTech]));
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpOther][r][col::OParts]), 0);
    EXPECT_FALSE(isEmptyText(m.lines[GrpOther][r][col::OParts]));
    // A basic fee without an amount: a blank amount, tax 0, no total changes.
    r = EstPick_Insert(m, GrpBasic, {qint16(0), QStringLiteral("空欄"), {}, {}, {}});
    EXPECT_TRUE(isEmptyText(m.lines[GrpBasic][r][col::Amount]));
    EXPECT_EQ(m.totals.basicTotal, 0);
    // The same discount twice: two lines.
    EstPick_Insert(m, GrpDiscount, {qint16(0), QStringLiteral("値引"), -100, {}, {}});
    EstPick_Insert(m, GrpDiscount, {qint16(0), QStringLiteral("値引"), -100, {}, {}});
    EXPECT_EQ(m.lineCount[GrpDiscount], 2);
    EXPECT_EQ(m.totals.discountTotal, -200);
}

TEST(EstLinesTest, DeleteMovesLinesUpAndKeepsTheTable)
{
    EstModel m = freshModel(1, 5);
    EXPECT_EQ(EstLine_Delete(m, GrpBasic, 0), -1); // an empty group: nothing
    for (int32_t a : {100, 200, 300})
        addBasic(m, 0, a);
    EXPECT_EQ(EstLine_Delete(m, GrpBasic, 1), 1);
    EXPECT_EQ(m.lineCount[GrpBasic], 2);
    EXPECT_EQ(m.gridRows[GrpBasic], 2);
    EXPECT_EQ(m.lines[GrpBasic].size(), 3);
    EXPECT_DOUBLE_EQ(cellNumber(m.lines[GrpBasic][1][col::Amount]), 300);
    EXPECT_EQ(m.totals.basicTotal, 400);
    EXPECT_EQ(EstLine_Delete(m, GrpBasic, 1), 0); // the last line: the one above becomes current
    EXPECT_EQ(EstLine_Delete(m, GrpBasic, 0), -1);
    EXPECT_EQ(m.gridRows[GrpBasic], 0);
    EXPECT_EQ(m.totals.basicTotal, 0);
    EXPECT_EQ(m.shown.label[0], QStringLiteral("0  "));
}

} // namespace
} // namespace lm::test::est_lines_test
