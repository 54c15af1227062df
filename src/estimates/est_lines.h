#pragma once
// The lines and totals of an estimate: the tables of the five line groups (and of the maintenance-fee
// window's parts list), the line setters that write an amount with its consumption tax, the group and
// grand totals, the two ways of showing the tax, the one-yen correction of the shown tax, and the line
// edits that the pick list and the delete buttons make. Plain functions over one EstModel; the screen
// shows what they leave.
//
// Money: every total is summed from the lines' net amounts in whole yen, and each tax is taken once from
// a net sum (rate x taxable net / 100, halves to even). The estimate's tax is one rounding of all its
// taxable lines; the maintenance block's tax is one rounding of its own lines and the expenses carry the
// rest, so that the maintenance total plus the expense total is the grand total in either display mode,
// and the grand total less the included tax is the net.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <array>
#include <cstdint>
#include <functional>

namespace lm::estimates
{

// Line groups; group 5 is the parts list of the maintenance-fee window.
enum EstGroup : int {
    GrpBasic = 0,
    GrpExpense = 1,
    GrpMaint = 2,
    GrpOther = 3,
    GrpDiscount = 4,
    GrpSvcList = 5
};
constexpr int kGroups = 5;

// A cell: an empty text where there is no value, else a 16-bit flag, a text, a 32-bit whole amount or a
// double-precision number (a display amount with its unrounded tax).
using EstCell = QVariant;
using EstRow = QVector<EstCell>;
using EstTable = QVector<EstRow>;

EstCell emptyCell();
bool isEmptyText(const EstCell& c);
// The number a cell holds (0 for an empty text; a text such as "1.5" counts as its number).
double cellNumber(const EstCell& c);

// Columns of the groups.
namespace col
{
// Groups 0, 1 and 4.
constexpr int Flag = 0, Name = 1, Amount = 2, Tax = 3;
// Group 2.
constexpr int MName = 0, MTech = 1, MQty = 2, MPrice = 3, MParts = 4, MTechTax = 5, MUnitTax = 6, MCode = 7;
// Group 3.
constexpr int OFlag = 0, OKind = 1, OName = 2, OTech = 3, OQty = 4, OPrice = 5, OParts = 6, OTechTax = 7,
              OUnitTax = 8;
// Group 5 (the window's parts list).
constexpr int SMark = 0, SName = 1, STech = 2, SQty = 3, SPrice = 4, SParts = 5;
} // namespace col

// Columns of the tables behind the grids 0 to 10.
constexpr std::array<int, 11> kGridCols{4, 4, 8, 9, 4, 6, 2, 2, 5, 5, 2};

// A net sum in whole yen and the part of it that bears tax.
struct EstNetSum {
    int64_t net = 0;
    int64_t taxable = 0;
    EstNetSum& operator+=(const EstNetSum& o)
    {
        net += o.net;
        taxable += o.taxable;
        return *this;
    }
    friend EstNetSum operator+(EstNetSum a, const EstNetSum& b) { return a += b; }
};

struct EstTotals {
    // The net sums behind the totals: basic fees, expenses, discounts, and the technical fees and parts
    // of group 2 (index 0) and group 3 (index 1).
    EstNetSum basicNet, expenseNet, discountNet;
    std::array<EstNetSum, 2> techNet{}, partsNet{};
    int64_t estimateTax = 0;                 // the tax of every taxable line of the estimate
    std::array<int64_t, kGroups> groupTax{}; // EstGroupTax: the group's own rounded tax
    std::array<int64_t, 2> techTotal{};      // EstTechTotal: group 2, group 3
    std::array<int64_t, 2> partsTotal{};     // EstPartsTotal: group 2, group 3
    int64_t basicTotal = 0;                  // EstBasicTotal
    int64_t techFee = 0;                     // EstTechFee
    int64_t partsFee = 0;                    // EstPartsFee
    int64_t discountTotal = 0;               // EstDiscountTotal
    int64_t maintTax = 0;                    // EstMaintTax
    int64_t maintTotal = 0;                  // EstMaintTotal
    int64_t expenseSum = 0;                  // EstExpenseSum
    int64_t expenseTax = 0;                  // EstExpenseTax
    int64_t expenseTotal = 0;                // EstExpenseTotal
    int64_t grandTotal = 0;                  // EstGrandTotal
    int64_t includedTax = 0;                 // EstIncludedTax
};

// The summary labels Label2(0..9) (4 is not used) and the two tax fields ImNumber1(4) and ImNumber1(10).
struct EstShown {
    std::array<QString, 10> label;
    int64_t maintTaxField = 0;    // ImNumber1(4)
    int64_t includedTaxField = 0; // ImNumber1(10)
};

struct EstModel {
    int taxMode = 0;                 // EstTaxMode: 0 tax included in the amounts, other: tax apart
    float taxRate = 5;               // EstTaxRate, percent
    std::array<EstTable, 6> lines;   // EstLines 0..5
    std::array<int, 6> lineCount{};  // EstLineCount
    std::array<int, 11> gridRows{};  // EstGridRows
    std::array<EstRow, 11> sumLines; // EstSumLines 6..10 (one row each)
    EstTotals totals;
    EstShown shown;
    int64_t taxBefore = 0; // EstTaxBefore
};

// The tax of a net sum: the rate times the sum over 100, rounded once, halves to even.
int64_t EstTax_Of(const EstModel& m, int64_t taxable);
// A total as the display mode shows it: the net sum, or the net sum and its rounded tax.
int64_t EstShown_Sum(const EstModel& m, const EstNetSum& sum);
// The net amount of a line's amount cell in whole yen (0 when empty): the cell with the tax shown apart,
// the cell less its tax cell with the tax included.
int32_t EstLine_Net(const EstModel& m, const EstRow& row, int amountCol, int taxCol);

// The label text of a total: "#,###,##0" and two blanks.
QString EstLabel_Text(int64_t value);
// The amount format of the grids and of the print ("###,###": a zero shows as nothing), a fraction
// rounded as the totals round (halves to even).
QString EstAmount_Text(const EstCell& c);

// The most digits a printed total holds (its box on the estimate, the invoice and the delivery note, and
// the screen's labels): 999,999,999 yen, a discount total as far below zero.
inline constexpr int kEstTotalDigits = 9;
inline constexpr int64_t kEstTotalMost = 999'999'999;
// The first total of the estimate that its printed box cannot hold, by the name its box prints (empty
// when every total fits).
QString EstTotals_PastPrint(const EstModel& m);
// An entry into the lines (an amount, a quantity, a picked line): made and totalled, then taken back
// whole, with a message naming the total, when it would take a total past the digits its box prints.
// False when it was taken back.
bool EstEntry_WithinPrint(EstModel& m, const std::function<void()>& entry);

// EstReset: every group empty (one blank row shown), the summary rows "合 計 金 額", every total 0.
void EstReset(EstModel& m);

// Line setters: the tax cell and the amount cell of a row, from a net amount (a unit price for the unit
// setters). Nothing else of the row changes.
void BasicLine_SetAmount(EstModel& m, int16_t nonTaxable, int32_t amount, int row);
void ExpenseLine_SetAmount(EstModel& m, int16_t nonTaxable, int32_t amount, int row);
void MaintLine_SetTechFee(EstModel& m, int16_t flag, int32_t amount, int row);
void MaintLine_SetUnitPrice(EstModel& m, int16_t flag, int32_t price, int row);
void OtherLine_SetTechFee(EstModel& m, int16_t nonTaxable, int32_t amount, int row);
void OtherLine_SetUnitPrice(EstModel& m, int16_t nonTaxable, int32_t price, int row);
void DiscountLine_SetAmount(EstModel& m, int16_t flag, int32_t amount, int row);

// Total routines of the groups, and the grand total.
void BasicTotal_Calc(EstModel& m);
void ExpenseTotal_Calc(EstModel& m);
void MaintTotal_Calc(EstModel& m);
void OtherTotal_Calc(EstModel& m);
void DiscountTotal_Calc(EstModel& m);
void GrandTotal_Calc(EstModel& m);
// The group's own total routine (none for group 5).
void GroupTotal_Calc(EstModel& m, int group);
// Every group's routine, then the grand total.
void AllTotals_Calc(EstModel& m);

// Group g gets one more line at its end (the first one takes the reset's blank row): every cell an empty
// text. Returns its row.
int EstLine_Append(EstModel& m, int group);
// Empties group g (its table keeps its size).
void EstGroup_Clear(EstModel& m, int group);
// The delete button of group g on row `row`: the rows below move up, the table keeps its size. Returns the
// grid's new current row (-1 when the group is empty); nothing happens to an empty group.
int EstLine_Delete(EstModel& m, int group, int row);

// A row of an item master taken from the pick list (非課税, 項目名, 金額 or 技術料, 数量, 単価).
using EstPickRow = std::array<QVariant, 5>;
// Appends the picked item to group g (0, 1, 3, 4) and recomputes its total and the grand total. Returns the
// new row; -1, changing nothing, when the line would take a total past its printed digits (named to the
// clerk, EstEntry_WithinPrint).
int EstPick_Insert(EstModel& m, int group, const EstPickRow& pick);

// The drop-down of the 区分 cell of an other-maintenance line: 0 依頼, 1 提案. The kind takes no part in the
// sums, so no total changes.
void OtherLine_SetKind(EstModel& m, int row, int kind);
// The entries of that drop-down.
const QStringList& OtherLine_KindNames();

// The tax fields' one-yen correction. `field` 4 is ImNumber1(4) (tax apart), 10 ImNumber1(10) (tax
// included); the total moves with the corrected tax in both, so that it stays the net plus its tax.
void TaxField_GotFocus(EstModel& m, int field);
// Enter in the field with the typed value: false after the message (the field gets the computed value
// back); true when the totals took it.
bool TaxField_Enter(EstModel& m, int field, int32_t value);
// The correction the tax field of the display mode holds: the shown tax less the tax the lines give
// (ImNumber1(4) with the tax apart, ImNumber1(10) with it included); 0 when none was made.
int32_t TaxField_Correction(const EstModel& m);
// A stored correction put back on the totals just computed, as Enter in the mode's tax field takes it, so
// that the estimate shows and prints the tax and the total it was handed over with; none of more than one
// yen is taken.
void TaxField_Restore(EstModel& m, int32_t correction);

} // namespace lm::estimates
