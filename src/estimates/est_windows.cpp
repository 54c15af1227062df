/*
 * Keeps the state of the sub-windows, prepares and applies an amount typed for a line, and decides
 * which window a double-click opens. Showing a window clears the other open flags, and
 * EstWindow_Refuse reads those flags to hold back commands. For an amount, EstDblClick_Dispatch
 * names the group, EstAmount_Prepare builds the texts for the line, and EstAmount_Enter checks the
 * sign and writes the value. Maintenance amounts go to the window's list, whereas the other groups
 * change their line and the totals together.
 */
#include "estimates/est_windows.h"

#include "estimates/est_service.h"

#include "base/messages.h"
#include "platform/vb/vb.h"

namespace lm::estimates
{

namespace
{

const QString kEnterAmount = QStringLiteral("金額を入力し「Enter」キーを押してください。");
const QString kEnterQuantity = QStringLiteral("数量を入力し「Enter」キーを押してください。");
const QString kEnterPrice = QStringLiteral("単価を入力し「Enter」キーを押してください。");

// The captions carry padding for the title bar, which would otherwise show up inside the brackets
// of a message.
QString captionWord(const QString& caption)
{
    return vb::TrimAll(caption);
}

// A row outside the table gives an empty name, which the double-click dispatch treats like an
// unnamed line. The grid and the column are not checked here, so they must be valid.
QString nameOf(const EstModel& m, int grid, int row, int column)
{
    const EstTable& t = m.lines[size_t(grid)];
    if (row < 0 || row >= t.size())
        return QString();
    return t[row][column].toString();
}

} // namespace

EstWindows::EstWindows()
{
    for (int n = 0; n < kWindows; ++n)
        caption[size_t(n)] = EstWindow_DesignCaption(n);
}

QString EstWindow_DesignCaption(int n)
{
    static const QStringList kCaptions{QStringLiteral("　項目選択 (0)"),
                                       QStringLiteral("　項目登録 (1)"),
                                       QStringLiteral("　自動車重量税 (2)"),
                                       QStringLiteral("　自賠責保険 (3)"),
                                       QStringLiteral("　既に発行済みの見積書 (4)"),
                                       QStringLiteral("　値引き額計算 (5)"),
                                       QStringLiteral("　金額入力 (6)"),
                                       QStringLiteral("　整備料金入力 (7)")};
    // An n outside the list gives an empty caption.
    return kCaptions.value(n);
}

int EstWindow_Open(const EstWindows& w)
{
    for (int n = 0; n < kWindows; ++n)
        if (w.open[size_t(n)])
            return n;
    return -1;
}

void EstWindow_Show(EstWindows& w, int n, const QString& caption)
{
    // All flags are cleared before the one is set; this is what keeps at most one window open. n
    // must be 0 to 7, as it indexes the arrays directly.
    w.open.fill(false);
    w.open[size_t(n)] = true;
    w.caption[size_t(n)] = caption;
}

void EstWindow_Hide(EstWindows& w, int n)
{
    // The caption stays as it was last shown; just the flag goes.
    w.open[size_t(n)] = false;
}

bool EstWindow_Refuse(const EstWindows& w, Prompter& asks)
{
    const int n = EstWindow_Open(w);
    if (n < 0)
        return false;
    // The message uses the caption the window was last shown with, which may differ from the
    // design caption.
    Msg_Exclamation(asks,
                    QStringLiteral("｢") + captionWord(w.caption[size_t(n)]) +
                        QStringLiteral("｣窓が開いているためこのボタンは無効です。"),
                    QStringLiteral("概算見積金額"), 0);
    return true;
}

void EstWindow_NotBuilt(int n)
{
    QString word = captionWord(EstWindow_DesignCaption(n));
    word = vb::TrimAll(word.left(word.indexOf(u'(')));
    Msg_Exclamation(QStringLiteral("｢") + word + QStringLiteral("｣窓はこのバージョンに組み込まれていません｡"),
                    QStringLiteral("概算見積書"), 0);
}

EstAmountInput EstAmount_Prepare(const EstModel& m, int group, int row, int column)
{
    EstAmountInput in;
    in.group = group;
    in.row = row;
    in.column = column;
    in.prompt = kEnterAmount;
    switch (group) {
    case GrpBasic:
        in.caption = QStringLiteral("　基本料金入力");
        in.lineName = nameOf(m, GrpBasic, row, col::Name);
        break;
    case GrpExpense:
        in.caption = QStringLiteral("　諸費用金額入力");
        in.lineName = nameOf(m, GrpExpense, row, col::Name);
        break;
    case GrpMaint:
        // For group 2 the row counts in the maintenance-fee window's list and not in the group's
        // own lines, so the name is read from the list.
        in.lineName = nameOf(m, GrpSvcList, row, col::SName);
        if (column == col::SQty) {
            in.caption = QStringLiteral("　整備料金数量入力");
            in.prompt = kEnterQuantity;
            in.quantity = true;
        } else if (column == col::SPrice) {
            in.caption = QStringLiteral("　整備料金単価入力");
            in.prompt = kEnterPrice;
        } else {
            // Every column other than quantity and unit price is taken as the technical fee; the
            // caller has to pass a column that can be edited.
            in.caption = QStringLiteral("　整備料金技術料入力");
        }
        break;
    case GrpOther:
        in.lineName = nameOf(m, GrpOther, row, col::OName);
        if (column == col::OQty) {
            in.caption = QStringLiteral("　その他の整備数量入力");
            in.prompt = kEnterQuantity;
            in.quantity = true;
        } else if (column == col::OPrice) {
            in.caption = QStringLiteral("　その他の整備単価入力");
            in.prompt = kEnterPrice;
        } else {
            in.caption = QStringLiteral("　その他の整備技術料入力");
        }
        break;
    case GrpDiscount:
        in.lineName = nameOf(m, GrpDiscount, row, col::Name);
        // The caption is built from the line's name, so a line named 値引き shows 値引き金額入力.
        in.caption = QStringLiteral("　") + in.lineName + QStringLiteral("金額入力");
        in.prompt = kEnterAmount + QStringLiteral("金額はマイナス値で入力します。");
        break;
    default:
        break;
    }
    return in;
}

bool EstAmount_SignRefused(int group, double value)
{
    // Zero passes in every group, so a line can be set back to 0. For example, -1000 is accepted
    // for a discount and refused for a basic fee, and 1000 the other way round.
    if ((value < 0 && group != GrpDiscount) || (value > 0 && group == GrpDiscount)) {
        // The Part's text, then what the group takes.
        Msg_Exclamation(QStringLiteral("入力値が正しくありません。\r\n") +
                            (group == GrpDiscount
                                 ? QStringLiteral("値引きは「-1000」のように負の金額で入力して下さい｡")
                                 : QStringLiteral("金額は0以上で入力して下さい｡")),
                        QStringLiteral("入力ｴﾗｰ"), 0);
        return true;
    }
    return false;
}

bool EstAmount_Enter(EstModel& m, const EstAmountInput& in, double value)
{
    if (EstAmount_SignRefused(in.group, value))
        return false;
    const int r = in.row;
    // Amounts and unit prices are stored whole. Quantities use `value` itself further down, so
    // that 1.5 keeps its decimal.
    const int32_t amount = vb::CLng(value);
    const auto flagOf = [&](int group, int column) {
        return vb::CInt(cellNumber(m.lines[size_t(group)][r][column]));
    };
    if (in.group == GrpMaint) {
        // A cell of the window's list; the list reaches group 2 when the window registers it.
        EstRow& row = m.lines[GrpSvcList][r];
        row[in.column] = in.quantity ? EstCell(value) : EstCell(qint32(amount));
        // The parts amount follows a change of either factor, but just when a price is present:
        // quantity 1.5 at 2,000 gives 3,000. A technical fee leaves it alone.
        if ((in.column == col::SQty || in.column == col::SPrice) && !isEmptyText(row[col::SPrice]))
            row[col::SParts] = cellNumber(row[col::SQty]) * cellNumber(row[col::SPrice]);
        return true;
    }
    // A group that takes no amount here counts as accepted and changes nothing.
    if (in.group != GrpBasic && in.group != GrpExpense && in.group != GrpOther && in.group != GrpDiscount)
        return true;
    // The line and both totals change inside the one callback, so EstEntry_WithinPrint can judge
    // the finished totals and its result becomes the answer to the caller.
    return EstEntry_WithinPrint(m, [&] {
        switch (in.group) {
        case GrpBasic:
            BasicLine_SetAmount(m, flagOf(GrpBasic, col::Flag), amount, r);
            break;
        case GrpExpense:
            ExpenseLine_SetAmount(m, flagOf(GrpExpense, col::Flag), amount, r);
            break;
        case GrpOther: {
            EstRow& row = m.lines[GrpOther][r];
            const int16_t flag = flagOf(GrpOther, col::OFlag);
            if (in.column == col::OTech) {
                OtherLine_SetTechFee(m, flag, amount, r);
            } else if (in.column == col::OQty) {
                // A quantity carries no tax and is written straight to the cell, without a setter.
                row[col::OQty] = value;
                if (!isEmptyText(row[col::OPrice]))
                    row[col::OParts] = value * cellNumber(row[col::OPrice]);
            } else {
                OtherLine_SetUnitPrice(m, flag, amount, r);
                // The price is read back from the cell after the setter has run, not taken from
                // `amount`, so the parts amount agrees with the price the line shows.
                if (!isEmptyText(row[col::OQty]))
                    row[col::OParts] = cellNumber(row[col::OQty]) * cellNumber(row[col::OPrice]);
            }
            break;
        }
        default:
            DiscountLine_SetAmount(m, flagOf(GrpDiscount, col::Flag), amount, r);
            break;
        }
        // The group total comes first, since the grand total is built on it.
        GroupTotal_Calc(m, in.group);
        GrandTotal_Calc(m);
    });
}

EstDblClick EstDblClick_Dispatch(const EstModel& m, int estMode, bool windowOpen, int grid, int row,
                                 int column)
{
    EstDblClick d;
    // The grid range is tested before `grid` is used as an index below.
    if (estMode == 1 || grid < 0 || grid > 5)
        return d;
    // Handled ahead of the open-window test, because this list lies inside a window that is open
    // whenever it can be clicked. The group handed back is GrpMaint, the one EstAmount_Prepare and
    // EstAmount_Enter expect for list cells.
    if (grid == GrpSvcList) {
        if (EstSvcWindow_CanEdit(m, column, row))
            d = {EstDblAction::Amount, GrpMaint, 4290, 1980};
        return d;
    }
    // Rows past the group's line count are blank grid rows and open nothing.
    if (windowOpen || row < 0 || row >= m.lineCount[size_t(grid)])
        return d;
    const QString name = nameOf(m, grid, row, grid == GrpOther ? col::OName : col::Name);
    switch (grid) {
    case GrpBasic:
        if (!name.isEmpty() && column == col::Amount)
            d = {EstDblAction::Amount, GrpBasic, 2590, 3030};
        break;
    case GrpExpense:
        // The tax and insurance tests look at the name alone, so these lines open their window
        // from any column. They have to precede the plain amount case, or a click on the amount
        // cell would open the amount input instead.
        if (name.contains(QStringLiteral("重量税")))
            d = {EstDblAction::WeightTax, GrpExpense, 2590, 5190};
        else if (name.contains(QStringLiteral("賠")))
            d = {EstDblAction::Insurance, GrpExpense, 2590, 5130};
        else if (!name.isEmpty() && column == col::Amount)
            d = {EstDblAction::Amount, GrpExpense, 2590, 5460};
        break;
    case GrpOther:
        // A range test on the column: it relies on the technical fee, quantity and unit price
        // columns standing together in that order.
        if (!name.isEmpty() && column >= col::OTech && column <= col::OPrice)
            d = {EstDblAction::Amount, GrpOther, 2590, 3030};
        break;
    case GrpDiscount:
        // On a discount line the column decides: the name opens the calculation from a final
        // amount, the amount cell opens direct input. The calculation does not use the amount
        // input, hence group -1.
        if (!name.isEmpty() && column == col::Name)
            d = {EstDblAction::DiscountCalc, -1, 8700, 2100};
        else if (!name.isEmpty() && column == col::Amount)
            d = {EstDblAction::Amount, GrpDiscount, 8580, 2760};
        break;
    // The maintenance group lands here: its lines are not edited by double-click on their own
    // grid, but through the maintenance-fee list.
    default:
        break;
    }
    return d;
}

} // namespace lm::estimates
