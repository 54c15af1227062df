#include "estimates/est_lines.h"

#include "base/messages.h"
#include "platform/vb/vb.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace lm::estimates
{

namespace
{

const QString kSumCaption = QStringLiteral("合 計 金 額");

EstRow blankRow(int group)
{
    return EstRow(kGridCols[size_t(group)], emptyCell());
}

bool isEmptyPick(const QVariant& v)
{
    return !v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty());
}

EstCell& cell(EstModel& m, int group, int row, int column)
{
    return m.lines[size_t(group)][row][column];
}

// The tax of a net amount: 0 (a 16-bit zero) for a non-taxable line whose setter uses the flag.
void setAmount(EstModel& m, int group, int row, int amountCol, int taxCol, bool usesFlag, int16_t flag,
               int32_t amount)
{
    EstCell tax;
    double t = 0;
    if (usesFlag && flag != 0) {
        tax = EstCell(qint16(0));
    } else {
        t = double(m.taxRate) * double(amount) / 100.0;
        tax = EstCell(t);
    }
    cell(m, group, row, taxCol) = tax;
    cell(m, group, row, amountCol) = m.taxMode != 0 ? EstCell(qint32(amount)) : EstCell(t + double(amount));
}

void setLabel(EstModel& m, int index, int64_t value)
{
    m.shown.label[size_t(index)] = EstLabel_Text(value);
}

// A line's amount as a net sum: taxable when its setter gave it a tax.
EstNetSum lineSum(const EstModel& m, const EstRow& row, int amountCol, int taxCol)
{
    const int64_t net = EstLine_Net(m, row, amountCol, taxCol);
    return {net, cellNumber(row[taxCol]) != 0 ? net : 0};
}

// The parts of a work line: the net unit price times the quantity, in whole yen (halves to even); none
// while the parts price is empty.
EstNetSum partsSum(const EstModel& m, const EstRow& row, int price, int qty, int parts, int unitTax)
{
    if (isEmptyText(row[parts]))
        return {};
    const double unitNet = EstLine_Net(m, row, price, unitTax);
    const int64_t net = int64_t(vb::Round(unitNet * cellNumber(row[qty])));
    return {net, cellNumber(row[unitTax]) != 0 ? net : 0};
}

EstNetSum maintenanceNet(const EstTotals& t)
{
    return t.basicNet + t.techNet[0] + t.techNet[1] + t.partsNet[0] + t.partsNet[1] + t.discountNet;
}

// The maintenance tax and total, at the end of the routines of groups 0, 2, 3 and 4: one rounding of the
// block's taxable lines.
void maintenanceTotal(EstModel& m)
{
    EstTotals& t = m.totals;
    const EstNetSum net = maintenanceNet(t);
    t.maintTax = EstTax_Of(m, net.taxable);
    if (m.taxMode != 0)
        m.shown.maintTaxField = t.maintTax;
    t.maintTotal = net.net + t.maintTax;
    setLabel(m, 5, t.maintTotal);
}

// The expense block: the estimate's one tax less the maintenance block's, so that the two block totals
// add up to the net plus the estimate's tax.
void expenseBlock(EstModel& m)
{
    EstTotals& t = m.totals;
    const EstNetSum all = maintenanceNet(t) + t.expenseNet;
    t.estimateTax = EstTax_Of(m, all.taxable);
    t.expenseTax = t.estimateTax - t.maintTax;
    t.expenseTotal = t.expenseNet.net + t.expenseTax;
    t.expenseSum = m.taxMode != 0 ? t.expenseNet.net : t.expenseTotal;
    m.sumLines[7][1] = EstCell(qlonglong(t.expenseSum));
    setLabel(m, 6, t.expenseSum);
    if (m.taxMode != 0)
        setLabel(m, 7, t.expenseTax);
    setLabel(m, 8, t.expenseTotal);
}

void techAndParts(EstModel& m)
{
    EstTotals& t = m.totals;
    t.techFee = EstShown_Sum(m, t.techNet[0] + t.techNet[1]);
    t.partsFee = EstShown_Sum(m, t.partsNet[0] + t.partsNet[1]);
    setLabel(m, 1, t.techFee);
    setLabel(m, 2, t.partsFee);
}

// Groups 2 and 3: technical fees and parts prices, each line's net in whole yen.
void workGroupTotal(EstModel& m, int group, int i, int tech, int qty, int price, int parts, int techTax,
                    int unitTax)
{
    EstTotals& t = m.totals;
    EstNetSum techSum, partSum;
    for (int r = 0; r < m.lineCount[size_t(group)]; ++r) {
        const EstRow& row = m.lines[size_t(group)][r];
        techSum += lineSum(m, row, tech, techTax);
        partSum += partsSum(m, row, price, qty, parts, unitTax);
    }
    t.techNet[size_t(i)] = techSum;
    t.partsNet[size_t(i)] = partSum;
    t.techTotal[size_t(i)] = EstShown_Sum(m, techSum);
    t.partsTotal[size_t(i)] = EstShown_Sum(m, partSum);
    t.groupTax[size_t(group)] = EstTax_Of(m, techSum.taxable + partSum.taxable);
    EstRow& sum = m.sumLines[size_t(group + 6)];
    sum[1] = EstCell(qlonglong(t.techTotal[size_t(i)]));
    sum[4] = EstCell(qlonglong(t.partsTotal[size_t(i)]));
    techAndParts(m);
    maintenanceTotal(m);
}

// Groups 0, 1 and 4: the amount cells of the group's lines.
EstNetSum feeGroupSum(const EstModel& m, int group)
{
    EstNetSum sum;
    for (int r = 0; r < m.lineCount[size_t(group)]; ++r)
        sum += lineSum(m, m.lines[size_t(group)][r], col::Amount, col::Tax);
    return sum;
}

} // namespace

EstCell emptyCell()
{
    return EstCell(QString());
}

bool isEmptyText(const EstCell& c)
{
    return !c.isValid() || c.isNull() || (c.typeId() == QMetaType::QString && c.toString().isEmpty());
}

double cellNumber(const EstCell& c)
{
    if (isEmptyText(c))
        return 0;
    if (c.typeId() == QMetaType::QString)
        return vb::Val(c.toString());
    return c.toDouble();
}

int64_t EstTax_Of(const EstModel& m, int64_t taxable)
{
    const double rate = double(m.taxRate);
    if (rate != std::floor(rate))
        return int64_t(vb::Round(rate * double(taxable) / 100.0));
    // Whole percent: the exact quotient of rate x net by 100, halves to even.
    const int64_t p = taxable * int64_t(rate);
    int64_t q = p / 100;
    const int64_t rem = std::abs(p % 100);
    if (rem > 50 || (rem == 50 && q % 2 != 0))
        q += p < 0 ? -1 : 1;
    return q;
}

int64_t EstShown_Sum(const EstModel& m, const EstNetSum& sum)
{
    return m.taxMode != 0 ? sum.net : sum.net + EstTax_Of(m, sum.taxable);
}

int32_t EstLine_Net(const EstModel& m, const EstRow& row, int amountCol, int taxCol)
{
    if (isEmptyText(row[amountCol]))
        return 0;
    const double shown = cellNumber(row[amountCol]);
    return vb::CLng(m.taxMode != 0 ? shown : shown - cellNumber(row[taxCol]));
}

QString EstLabel_Text(int64_t value)
{
    return vb::Format(double(value), QStringLiteral("#,###,##0")) + QStringLiteral("  ");
}

QString EstAmount_Text(const EstCell& c)
{
    if (isEmptyText(c))
        return QString();
    return vb::Format(vb::Round(cellNumber(c)), QStringLiteral("###,###"));
}

void EstReset(EstModel& m)
{
    for (int k = 6; k <= 10; ++k) {
        m.gridRows[size_t(k)] = 1;
        m.sumLines[size_t(k)] = EstRow(kGridCols[size_t(k)], emptyCell());
        m.sumLines[size_t(k)][0] = kSumCaption;
    }
    for (int g = 0; g <= 5; ++g) {
        m.lineCount[size_t(g)] = 0;
        m.gridRows[size_t(g)] = 1;
        m.lines[size_t(g)] = EstTable{blankRow(g)};
    }
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8, 9})
        m.shown.label[size_t(i)] = QStringLiteral("0  ");
    // Both tax fields: an included tax left from the lines before would show (and print) on the
    // emptied estimate until the next line.
    m.shown.maintTaxField = 0;
    m.shown.includedTaxField = 0;
    m.totals = EstTotals{};
}

void BasicLine_SetAmount(EstModel& m, int16_t nonTaxable, int32_t amount, int row)
{
    setAmount(m, GrpBasic, row, col::Amount, col::Tax, true, nonTaxable, amount);
}

void ExpenseLine_SetAmount(EstModel& m, int16_t nonTaxable, int32_t amount, int row)
{
    setAmount(m, GrpExpense, row, col::Amount, col::Tax, true, nonTaxable, amount);
}

void MaintLine_SetTechFee(EstModel& m, int16_t flag, int32_t amount, int row)
{
    setAmount(m, GrpMaint, row, col::MTech, col::MTechTax, false, flag, amount);
}

void MaintLine_SetUnitPrice(EstModel& m, int16_t flag, int32_t price, int row)
{
    setAmount(m, GrpMaint, row, col::MPrice, col::MUnitTax, false, flag, price);
}

void OtherLine_SetTechFee(EstModel& m, int16_t nonTaxable, int32_t amount, int row)
{
    setAmount(m, GrpOther, row, col::OTech, col::OTechTax, true, nonTaxable, amount);
}

void OtherLine_SetUnitPrice(EstModel& m, int16_t nonTaxable, int32_t price, int row)
{
    setAmount(m, GrpOther, row, col::OPrice, col::OUnitTax, true, nonTaxable, price);
}

void DiscountLine_SetAmount(EstModel& m, int16_t flag, int32_t amount, int row)
{
    setAmount(m, GrpDiscount, row, col::Amount, col::Tax, false, flag, amount);
}

void BasicTotal_Calc(EstModel& m)
{
    EstTotals& t = m.totals;
    t.basicNet = feeGroupSum(m, GrpBasic);
    t.basicTotal = EstShown_Sum(m, t.basicNet);
    t.groupTax[0] = EstTax_Of(m, t.basicNet.taxable);
    m.sumLines[6][1] = EstCell(qlonglong(t.basicTotal));
    setLabel(m, 0, t.basicTotal);
    maintenanceTotal(m);
}

void ExpenseTotal_Calc(EstModel& m)
{
    EstTotals& t = m.totals;
    t.expenseNet = feeGroupSum(m, GrpExpense);
    t.groupTax[1] = EstTax_Of(m, t.expenseNet.taxable);
    expenseBlock(m);
}

void MaintTotal_Calc(EstModel& m)
{
    workGroupTotal(m, GrpMaint, 0, col::MTech, col::MQty, col::MPrice, col::MParts, col::MTechTax,
                   col::MUnitTax);
}

void OtherTotal_Calc(EstModel& m)
{
    workGroupTotal(m, GrpOther, 1, col::OTech, col::OQty, col::OPrice, col::OParts, col::OTechTax,
                   col::OUnitTax);
}

void DiscountTotal_Calc(EstModel& m)
{
    EstTotals& t = m.totals;
    t.discountNet = feeGroupSum(m, GrpDiscount);
    t.discountTotal = EstShown_Sum(m, t.discountNet);
    t.groupTax[4] = EstTax_Of(m, t.discountNet.taxable);
    m.sumLines[10][1] = EstCell(qlonglong(t.discountTotal));
    setLabel(m, 3, t.discountTotal);
    maintenanceTotal(m);
}

// The expense block follows the maintenance block's tax; the grand total is the two blocks, which is the
// net plus the estimate's tax (less a correction of the maintenance tax made by hand).
void GrandTotal_Calc(EstModel& m)
{
    EstTotals& t = m.totals;
    expenseBlock(m);
    t.grandTotal = t.expenseTotal + t.maintTotal;
    setLabel(m, 9, t.grandTotal);
    if (m.taxMode == 0) {
        // A one-yen correction made in the included tax stays in ② and in the included tax alike.
        t.includedTax = t.estimateTax + (t.maintTotal - (maintenanceNet(t).net + t.maintTax));
        m.shown.includedTaxField = t.includedTax;
    }
}

void GroupTotal_Calc(EstModel& m, int group)
{
    switch (group) {
    case GrpBasic:
        BasicTotal_Calc(m);
        break;
    case GrpExpense:
        ExpenseTotal_Calc(m);
        break;
    case GrpMaint:
        MaintTotal_Calc(m);
        break;
    case GrpOther:
        OtherTotal_Calc(m);
        break;
    case GrpDiscount:
        DiscountTotal_Calc(m);
        break;
    default:
        break;
    }
}

void AllTotals_Calc(EstModel& m)
{
    for (int g = 0; g < kGroups; ++g)
        GroupTotal_Calc(m, g);
    GrandTotal_Calc(m);
}

int EstLine_Append(EstModel& m, int group)
{
    const int n = ++m.lineCount[size_t(group)];
    m.gridRows[size_t(group)] = n;
    EstTable& table = m.lines[size_t(group)];
    while (table.size() < n)
        table.push_back(blankRow(group));
    table[n - 1] = blankRow(group);
    return n - 1;
}

void EstGroup_Clear(EstModel& m, int group)
{
    for (EstRow& row : m.lines[size_t(group)])
        row = blankRow(group);
    m.lineCount[size_t(group)] = 0;
}

int EstLine_Delete(EstModel& m, int group, int row)
{
    const int count = m.lineCount[size_t(group)];
    if (count == 0)
        return -1;
    if (row < 0 || row >= count)
        return std::min(std::max(row, 0), count - 1);
    EstTable& table = m.lines[size_t(group)];
    for (int r = row; r < count - 1; ++r)
        table[r] = table[r + 1];
    table[count - 1] = blankRow(group);
    const int left = --m.lineCount[size_t(group)];
    m.gridRows[size_t(group)] = left;
    GroupTotal_Calc(m, group);
    GrandTotal_Calc(m);
    if (left == 0)
        return -1;
    return row == left ? row - 1 : row;
}

namespace
{
int pickInsert(EstModel& m, int group, const EstPickRow& p);
} // namespace

int EstPick_Insert(EstModel& m, int group, const EstPickRow& p)
{
    if (group != GrpBasic && group != GrpExpense && group != GrpOther && group != GrpDiscount) {
        GrandTotal_Calc(m);
        return -1;
    }
    int n = -1;
    const bool taken = EstEntry_WithinPrint(m, [&] { n = pickInsert(m, group, p); });
    return taken ? n : -1;
}

namespace
{

int pickInsert(EstModel& m, int group, const EstPickRow& p)
{
    const int n = EstLine_Append(m, group);
    const int16_t flag = isEmptyPick(p[0]) ? int16_t(0) : vb::CInt(p[0]);
    const auto amount = [](const QVariant& v) { return vb::CLng(v); };
    if (group == GrpOther) {
        cell(m, group, n, col::OFlag) = qint16(flag);
        cell(m, group, n, col::OName) = p[1].toString();
        if (!isEmptyPick(p[2])) {
            OtherLine_SetTechFee(m, flag, amount(p[2]), n);
        } else {
            cell(m, group, n, col::OTech) = emptyCell();
            cell(m, group, n, col::OTechTax) = qint16(0);
        }
        cell(m, group, n, col::OQty) = isEmptyPick(p[3]) ? EstCell(qint16(0)) : EstCell(p[3].toDouble());
        if (!isEmptyPick(p[4])) {
            OtherLine_SetUnitPrice(m, flag, amount(p[4]), n);
        } else {
            cell(m, group, n, col::OPrice) = emptyCell();
            cell(m, group, n, col::OUnitTax) = qint16(0);
        }
        const EstRow& row = m.lines[size_t(group)][n];
        cell(m, group, n, col::OParts) =
            isEmptyText(row[col::OPrice]) || isEmptyText(row[col::OQty])
                ? emptyCell()
                : EstCell(cellNumber(row[col::OPrice]) * cellNumber(row[col::OQty]));
    } else {
        cell(m, group, n, col::Flag) = qint16(flag);
        cell(m, group, n, col::Name) = p[1].toString();
        if (!isEmptyPick(p[2])) {
            if (group == GrpBasic)
                BasicLine_SetAmount(m, flag, amount(p[2]), n);
            else if (group == GrpExpense)
                ExpenseLine_SetAmount(m, flag, amount(p[2]), n);
            else
                DiscountLine_SetAmount(m, flag, amount(p[2]), n);
        } else {
            cell(m, group, n, col::Amount) = emptyCell();
            cell(m, group, n, col::Tax) = qint16(0);
        }
    }
    GroupTotal_Calc(m, group);
    GrandTotal_Calc(m);
    return n;
}

} // namespace

QString EstTotals_PastPrint(const EstModel& m)
{
    const EstTotals& t = m.totals;
    const bool apart = m.taxMode != 0;
    // Every total the page prints, by the words of its box, the grand total first.
    const std::pair<const char16_t*, int64_t> totals[] = {
        {u"お見積金額(①＋②)", t.grandTotal},
        {u"諸費用合計(①)", t.expenseTotal},
        {u"整備合計(②)", t.maintTotal},
        {u"技術料", EstShown_Sum(m, t.basicNet + t.techNet[0] + t.techNet[1])},
        {u"部品代", t.partsFee},
        {u"技術料合計", t.techFee},
        {u"値引き", t.discountTotal},
        {u"消費税", apart ? t.estimateTax : t.includedTax},
    };
    for (const auto& [name, value] : totals)
        if (value > kEstTotalMost || value < -kEstTotalMost)
            return QString::fromUtf16(name);
    return QString();
}

bool EstEntry_WithinPrint(EstModel& m, const std::function<void()>& entry)
{
    const EstModel before = m;
    entry();
    const QString past = EstTotals_PastPrint(m);
    if (past.isEmpty())
        return true;
    m = before;
    Msg_Exclamation(past + QStringLiteral("が印字できる%1桁(").arg(kEstTotalDigits) +
                        EstLabel_Text(kEstTotalMost).trimmed() +
                        QStringLiteral("円)を超えるため､この入力は取り消しました｡"),
                    QStringLiteral("入力ｴﾗｰ"), 0);
    return false;
}

void TaxField_GotFocus(EstModel& m, int field)
{
    m.taxBefore = field == 4 ? m.shown.maintTaxField : m.shown.includedTaxField;
}

bool TaxField_Enter(EstModel& m, int field, int32_t value)
{
    int64_t& shown = field == 4 ? m.shown.maintTaxField : m.shown.includedTaxField;
    if (std::abs(int64_t(value) - m.taxBefore) > 1) {
        Msg_Critical(QStringLiteral("計算された消費税と入力された消費税が１円以上違います。") +
                         QStringLiteral("\n") + QStringLiteral("プラスマイナス１円の値を入力してください。"),
                     QStringLiteral("消費税調整額入力"), 0);
        shown = m.taxBefore;
        return false;
    }
    EstTotals& t = m.totals;
    const int64_t delta = int64_t(value) - m.taxBefore;
    shown = value;
    if (field == 4) {
        t.maintTotal = value + maintenanceNet(t).net;
        setLabel(m, 5, t.maintTotal);
    } else {
        // With the tax in the amounts the correction is the maintenance block's (②) as it is with the tax
        // apart: ② and the included tax move together, so that every printed total is the sum of the
        // boxes it names and the grand total less the included tax is the net.
        t.maintTotal += delta;
        t.includedTax = value;
        setLabel(m, 5, t.maintTotal);
    }
    t.grandTotal = t.expenseTotal + t.maintTotal;
    setLabel(m, 9, t.grandTotal);
    return true;
}

int32_t TaxField_Correction(const EstModel& m)
{
    const EstTotals& t = m.totals;
    return int32_t(m.taxMode != 0 ? m.shown.maintTaxField - t.maintTax
                                  : m.shown.includedTaxField - t.estimateTax);
}

void TaxField_Restore(EstModel& m, int32_t correction)
{
    if (correction == 0 || std::abs(correction) > 1)
        return;
    const int field = m.taxMode != 0 ? 4 : 10;
    TaxField_GotFocus(m, field);
    TaxField_Enter(m, field, m.taxBefore + correction);
}

void OtherLine_SetKind(EstModel& m, int row, int kind)
{
    if (row < 0 || row >= m.lineCount[GrpOther])
        return;
    m.lines[GrpOther][row][col::OKind] = qint16(kind);
}

const QStringList& OtherLine_KindNames()
{
    static const QStringList kNames{QStringLiteral("依頼"), QStringLiteral("提案")};
    return kNames;
}

} // namespace lm::estimates
