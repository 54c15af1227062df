#include "estimates/est_lines.h"

#include "base/messages.h"
#include "platform/vb/vb.h"

#include <cmath>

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

// A running sum: the sum plus the row's value, rounded to whole yen (halves to even).
void addTo(int32_t& sum, double value)
{
    sum = int32_t(vb::Round(double(sum) + value));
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

void setLabel(EstModel& m, int index, int32_t value)
{
    m.shown.label[size_t(index)] = EstLabel_Text(value);
}

// The maintenance tax and total, at the end of the routines of groups 0, 2, 3 and 4.
void maintenanceTotal(EstModel& m)
{
    EstTotals& t = m.totals;
    const int32_t net = t.techFee + t.basicTotal + t.partsFee + t.discountTotal;
    if (m.taxMode != 0) {
        t.maintTax = t.groupTax[2] + t.groupTax[0] + t.groupTax[3] + t.groupTax[4];
        m.shown.maintTaxField = t.maintTax;
        t.maintTotal = net + t.maintTax;
    } else {
        t.maintTotal = net;
    }
    setLabel(m, 5, t.maintTotal);
}

void techAndParts(EstModel& m)
{
    EstTotals& t = m.totals;
    t.techFee = t.techTotal[1] + t.techTotal[0];
    t.partsFee = t.partsTotal[1] + t.partsTotal[0];
    setLabel(m, 1, t.techFee);
    setLabel(m, 2, t.partsFee);
}

// Groups 2 and 3: technical fees, parts prices and the tax of both (the unit tax times the quantity).
void workGroupTotal(EstModel& m, int group, int i, int tech, int qty, int parts, int techTax, int unitTax)
{
    EstTotals& t = m.totals;
    t.techTotal[size_t(i)] = 0;
    t.partsTotal[size_t(i)] = 0;
    t.groupTax[size_t(group)] = 0;
    for (int r = 0; r < m.lineCount[size_t(group)]; ++r) {
        const EstRow& row = m.lines[size_t(group)][r];
        if (!isEmptyText(row[tech]))
            addTo(t.techTotal[size_t(i)], cellNumber(row[tech]));
        if (!isEmptyText(row[parts]))
            addTo(t.partsTotal[size_t(i)], cellNumber(row[parts]));
        addTo(t.groupTax[size_t(group)],
              cellNumber(row[techTax]) + cellNumber(row[unitTax]) * cellNumber(row[qty]));
    }
    EstRow& sum = m.sumLines[size_t(group + 6)];
    sum[1] = t.techTotal[size_t(i)];
    sum[4] = t.partsTotal[size_t(i)];
    techAndParts(m);
    maintenanceTotal(m);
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

QString EstLabel_Text(int32_t value)
{
    return vb::Format(double(value), QStringLiteral("#,###,##0")) + QStringLiteral("  ");
}

QString EstAmount_Text(const EstCell& c)
{
    if (isEmptyText(c))
        return QString();
    return vb::Format(cellNumber(c), QStringLiteral("###,###"));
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
    t.basicTotal = 0;
    t.groupTax[0] = 0;
    for (int r = 0; r < m.lineCount[0]; ++r) {
        const EstRow& row = m.lines[0][r];
        addTo(t.basicTotal, cellNumber(row[col::Amount]));
        addTo(t.groupTax[0], cellNumber(row[col::Tax]));
    }
    m.sumLines[6][1] = t.basicTotal;
    setLabel(m, 0, t.basicTotal);
    maintenanceTotal(m);
}

void ExpenseTotal_Calc(EstModel& m)
{
    EstTotals& t = m.totals;
    t.expenseSum = 0;
    t.groupTax[1] = 0;
    for (int r = 0; r < m.lineCount[1]; ++r) {
        const EstRow& row = m.lines[1][r];
        if (isEmptyText(row[col::Amount]))
            continue;
        addTo(t.expenseSum, cellNumber(row[col::Amount]));
        addTo(t.groupTax[1], cellNumber(row[col::Tax]));
    }
    m.sumLines[7][1] = t.expenseSum;
    setLabel(m, 6, t.expenseSum);
    if (m.taxMode != 0) {
        t.expenseTax = t.groupTax[1];
        setLabel(m, 7, t.expenseTax);
        t.expenseTotal = t.expenseTax + t.expenseSum;
    } else {
        t.expenseTotal = t.expenseSum;
    }
    setLabel(m, 8, t.expenseTotal);
}

void MaintTotal_Calc(EstModel& m)
{
    workGroupTotal(m, GrpMaint, 0, col::MTech, col::MQty, col::MParts, col::MTechTax, col::MUnitTax);
}

void OtherTotal_Calc(EstModel& m)
{
    workGroupTotal(m, GrpOther, 1, col::OTech, col::OQty, col::OParts, col::OTechTax, col::OUnitTax);
}

void DiscountTotal_Calc(EstModel& m)
{
    EstTotals& t = m.totals;
    t.discountTotal = 0;
    t.groupTax[4] = 0;
    for (int r = 0; r < m.lineCount[4]; ++r) {
        const EstRow& row = m.lines[4][r];
        if (!isEmptyText(row[col::Amount]))
            addTo(t.discountTotal, cellNumber(row[col::Amount]));
        addTo(t.groupTax[4], cellNumber(row[col::Tax]));
    }
    m.sumLines[10][1] = t.discountTotal;
    setLabel(m, 3, t.discountTotal);
    maintenanceTotal(m);
}

void GrandTotal_Calc(EstModel& m)
{
    EstTotals& t = m.totals;
    t.grandTotal = t.expenseTotal + t.maintTotal;
    setLabel(m, 9, t.grandTotal);
    if (m.taxMode == 0) {
        t.includedTax = t.groupTax[1] + t.groupTax[0] + t.groupTax[2] + t.groupTax[3] + t.groupTax[4];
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

int EstPick_Insert(EstModel& m, int group, const EstPickRow& p)
{
    if (group != GrpBasic && group != GrpExpense && group != GrpOther && group != GrpDiscount) {
        GrandTotal_Calc(m);
        return -1;
    }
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

void TaxField_GotFocus(EstModel& m, int field)
{
    m.taxBefore = field == 4 ? m.shown.maintTaxField : m.shown.includedTaxField;
}

bool TaxField_Enter(EstModel& m, int field, int32_t value)
{
    int32_t& shown = field == 4 ? m.shown.maintTaxField : m.shown.includedTaxField;
    if (std::abs(int64_t(value) - m.taxBefore) > 1) {
        Msg_Critical(QStringLiteral("計算された消費税と入力された消費税が１円以上違います。") +
                         QStringLiteral("\n") + QStringLiteral("プラスマイナス１円の値を入力してください。"),
                     QStringLiteral("消費税調整額入力"), 0);
        shown = m.taxBefore;
        return false;
    }
    EstTotals& t = m.totals;
    shown = value;
    if (field == 4) {
        t.maintTotal = value + (t.techFee + t.basicTotal + t.partsFee + t.discountTotal);
        setLabel(m, 5, t.maintTotal);
        t.grandTotal = t.expenseTotal + t.maintTotal;
    } else {
        t.grandTotal = t.grandTotal + (m.taxBefore - value);
    }
    setLabel(m, 9, t.grandTotal);
    return true;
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
