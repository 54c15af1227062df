/*
 * Fills the screen's line groups from a stored estimate and turns those lines back into a record
 * to store. On the way in, each stored line is appended to its group and its net amounts pass
 * through that group's setter, while maintenance lines also mark the list row of their part. On
 * the way out the cells are read again and EstLine_Net brings the amounts back to net. Totals are
 * run after the groups are filled, and the tax correction is put back after the totals.
 */
#include "estimates/est_stored.h"

#include "platform/vb/vb.h"

namespace lm::estimates
{

namespace
{

using Setter = void (*)(EstModel&, int16_t, int32_t, int);

// One routine serves the basic, expense and discount groups, since their lines have the same
// columns; the group's own setter is the part that differs.
void reloadFees(EstModel& m, int group, const QVector<EstFeeLine>& lines, Setter setter)
{
    for (const EstFeeLine& l : lines) {
        const int r = EstLine_Append(m, group);
        EstRow& row = m.lines[size_t(group)][r];
        row[col::Flag] = qint16(l.非課税);
        row[col::Name] = l.項目名;
        if (l.金額) {
            setter(m, l.非課税, *l.金額, r);
        } else {
            // No stored amount leaves the cell empty, which is kept apart from a stored 0: a 0
            // goes through the setter.
            row[col::Amount] = emptyCell();
            row[col::Tax] = qint16(0);
        }
    }
}

// An amount of the line and its unrounded tax set by `setter`, or an empty cell with tax 0 when none is
// stored.
void reloadAmount(EstModel& m, int group, int r, const EstAmount& amount, int16_t flag, Setter setter,
                  int amountCol, int taxCol)
{
    if (amount) {
        setter(m, flag, *amount, r);
    } else {
        m.lines[size_t(group)][r][amountCol] = emptyCell();
        m.lines[size_t(group)][r][taxCol] = qint16(0);
    }
}

// Multiplies the cells as they stand, so it has to run after the price setter and after the
// quantity is written. A price cell of 2,000 with quantity 1.5 gives 3,000; if either cell is
// empty the product stays empty instead of becoming 0.
EstCell product(const EstRow& row, int price, int quantity)
{
    return isEmptyText(row[price]) || isEmptyText(row[quantity])
               ? emptyCell()
               : EstCell(cellNumber(row[price]) * cellNumber(row[quantity]));
}

// Takes its values from the stored line, not from the group row, whose cells have already been
// through the setters. When two maintenance lines carry the same part code, the later one
// overwrites the marks of the earlier.
void markList(EstService& s, const EstMaintLine& l)
{
    const int j = int(s.partCode.indexOf(l.部品コード));
    if (j < 0)
        return;
    const double quantity = l.数量;
    const int32_t price = l.単価.value_or(0);
    // The new row is built completely before it is assigned, so the list's own name can be read
    // from the row being replaced.
    s.lines[j] = EstRow{qint16(1),
                        s.lines[j][col::SName],
                        qint32(l.技術料.value_or(0)),
                        vb::Format(quantity, QStringLiteral("#0.0")),
                        qint32(price),
                        EstSvc_PartsPriceText(quantity, price)};
}

QVector<EstFeeLine> draftFees(const EstModel& m, int group)
{
    // The group's line count sets the end of the loop, not the size of its table.
    QVector<EstFeeLine> out;
    for (int r = 0; r < m.lineCount[size_t(group)]; ++r) {
        const EstRow& row = m.lines[size_t(group)][r];
        out.push_back({vb::CInt(cellNumber(row[col::Flag])), row[col::Name].toString(),
                       EstLine_Net(m, row, col::Amount, col::Tax)});
    }
    return out;
}

} // namespace

void EstReload_Lines(EstModel& m, EstService& s, const StoredEstimate& e)
{
    // Lines are appended below, so without this reset the estimate would be added under the lines
    // already on the screen.
    EstReset(m);
    EstSvcList_Clear(s);
    reloadFees(m, GrpBasic, e.basic, &BasicLine_SetAmount);
    reloadFees(m, GrpExpense, e.expenses, &ExpenseLine_SetAmount);
    for (const EstMaintLine& l : e.maint) {
        const int r = EstLine_Append(m, GrpMaint);
        EstRow& row = m.lines[GrpMaint][r];
        row[col::MName] = l.項目名;
        reloadAmount(m, GrpMaint, r, l.技術料, 1, &MaintLine_SetTechFee, col::MTech, col::MTechTax);
        row[col::MQty] = l.数量;
        reloadAmount(m, GrpMaint, r, l.単価, 1, &MaintLine_SetUnitPrice, col::MPrice, col::MUnitTax);
        // Needs both the quantity and the price cell written above. The product is not read from
        // the store but worked out at each reload.
        row[col::MParts] = product(row, col::MPrice, col::MQty);
        row[col::MCode] = qint16(l.部品コード);
        markList(s, l);
    }
    for (const EstOtherLine& l : e.other) {
        const int r = EstLine_Append(m, GrpOther);
        EstRow& row = m.lines[GrpOther][r];
        row[col::OFlag] = qint16(l.非課税);
        // A line without a kind gets an empty cell, which EstDraft_Lines turns back into an unset
        // kind, so the difference from kind 0 survives the round trip.
        row[col::OKind] = l.区分 ? EstCell(qint16(*l.区分)) : emptyCell();
        row[col::OName] = l.項目名;
        reloadAmount(m, GrpOther, r, l.技術料, l.非課税, &OtherLine_SetTechFee, col::OTech, col::OTechTax);
        row[col::OQty] = l.数量;
        reloadAmount(m, GrpOther, r, l.単価, l.非課税, &OtherLine_SetUnitPrice, col::OPrice, col::OUnitTax);
        row[col::OParts] = product(row, col::OPrice, col::OQty);
    }
    reloadFees(m, GrpDiscount, e.discounts, &DiscountLine_SetAmount);
    AllTotals_Calc(m);
    TaxField_Restore(m, e.header.消費税調整);
}

void EstDraft_Lines(const EstModel& m, StoredEstimate& out)
{
    out.header.消費税調整 = int16_t(TaxField_Correction(m));
    out.basic = draftFees(m, GrpBasic);
    out.expenses = draftFees(m, GrpExpense);
    out.discounts = draftFees(m, GrpDiscount);
    // Maintenance and other lines are pushed one by one, so what `out` held before has to go
    // first. The parts amount of a line is not written out, because a reload derives it from price
    // and quantity.
    out.maint.clear();
    for (int r = 0; r < m.lineCount[GrpMaint]; ++r) {
        const EstRow& row = m.lines[GrpMaint][r];
        EstMaintLine l;
        l.項目名 = row[col::MName].toString();
        l.技術料 = EstLine_Net(m, row, col::MTech, col::MTechTax);
        l.数量 = cellNumber(row[col::MQty]);
        l.単価 = EstLine_Net(m, row, col::MPrice, col::MUnitTax);
        l.部品コード = vb::CInt(cellNumber(row[col::MCode]));
        out.maint.push_back(l);
    }
    out.other.clear();
    for (int r = 0; r < m.lineCount[GrpOther]; ++r) {
        const EstRow& row = m.lines[GrpOther][r];
        EstOtherLine l;
        l.非課税 = vb::CInt(cellNumber(row[col::OFlag]));
        if (!isEmptyText(row[col::OKind]))
            l.区分 = vb::CInt(cellNumber(row[col::OKind]));
        l.項目名 = row[col::OName].toString();
        l.技術料 = EstLine_Net(m, row, col::OTech, col::OTechTax);
        l.数量 = cellNumber(row[col::OQty]);
        l.単価 = EstLine_Net(m, row, col::OPrice, col::OUnitTax);
        out.other.push_back(l);
    }
}

} // namespace lm::estimates
