/*
 * Fills the maintenance group of an estimate, either from a parts list the user marks or straight
 * from the job's diagnosis. EstService_Load builds the state from the masters. The window
 * functions then work on a copy of the list in the model, which EstSvcWindow_Open has to place
 * there first. Marks and values stay in that copy until EstSvcWindow_Register turns the marked
 * parts into GrpMaint lines and copies the list back to s.lines; opening the window again without
 * registering drops them. One index r means the same part in partCode, workTime, price, parts and
 * lines.
 */
#include "estimates/est_service.h"

#include "platform/vb/vb.h"

#include <algorithm>

namespace lm::estimates
{

namespace
{

// Taken by value, so the sort leaves the caller's masters alone; rows with the same tableRow keep
// their order. Code 3 becomes column 2, and the range check lets the column index the value arrays
// directly.
QVector<EstSvcEntry> entriesOf(QVector<ServiceNameRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const ServiceNameRow& a, const ServiceNameRow& b) {
        return a.tableRow < b.tableRow;
    });
    QVector<EstSvcEntry> out;
    for (const ServiceNameRow& r : rows)
        if (r.code >= 1 && r.code <= ServiceMasterColumns)
            out.push_back({r.name, r.code - 1});
    return out;
}

int partIndex(const EstService& s, int code)
{
    return int(s.partCode.indexOf(int16_t(code)));
}

EstRow listRow(const QString& name)
{
    return EstRow{qint16(0), name, qint16(0), qint16(0), qint16(0), qint16(0)};
}

// The part's price at the class entry k (its column).
int32_t classPrice(const EstService& s, int r, int k)
{
    if (k < 0 || k >= s.classes.size())
        return 0;
    return s.price[r][size_t(s.classes[k].column)];
}

void setClassValues(EstRow& row, const EstService& s, int r, int k)
{
    // The quantity comes from the last registered list, not from the row in the window, so what
    // the row held is replaced. A quantity of 2 is put back as the text 2.0.
    const double quantity = cellNumber(s.lines[r][col::SQty]);
    const int32_t price = classPrice(s, r, k);
    row[col::SQty] = vb::Format(quantity, QStringLiteral("#0.0"));
    row[col::SPrice] = qint32(price);
    row[col::SParts] = EstSvc_PartsPriceText(quantity, price);
}

// A line of group 2 from a part: name, technical fee and unit price through the setters, quantity as it
// is, parts price = unit price x quantity, the part's code.
void appendMaintLine(EstModel& m, const QString& name, const EstCell& fee, const EstCell& quantity,
                     const EstCell& price, int16_t code)
{
    const int n = EstLine_Append(m, GrpMaint);
    EstRow& row = m.lines[GrpMaint][n];
    row[col::MName] = name;
    MaintLine_SetTechFee(m, 1, vb::CLng(cellNumber(fee)), n);
    row[col::MQty] = quantity;
    MaintLine_SetUnitPrice(m, 1, vb::CLng(cellNumber(price)), n);
    // Worked out from the row's own cells, so it has to follow the unit price setter. If either
    // cell is empty the amount stays empty instead of becoming 0.
    row[col::MParts] = isEmptyText(row[col::MPrice]) || isEmptyText(row[col::MQty])
                           ? emptyCell()
                           : EstCell(cellNumber(row[col::MPrice]) * cellNumber(row[col::MQty]));
    row[col::MCode] = qint16(code);
}

void groupTwoDone(EstModel& m)
{
    m.gridRows[GrpMaint] = m.lineCount[GrpMaint];
    MaintTotal_Calc(m);
    GrandTotal_Calc(m);
}

} // namespace

EstService EstService_Load(const ServiceMasters& masters, const ServiceRec& diagnosis,
                           const ServiceEstRec& estimate, int32_t laborRate)
{
    EstService s;
    s.laborRate = laborRate;
    // The cap keeps i within the fixed arrays of the diagnosis and the estimate, which are read at
    // the same index below.
    s.partCount = int(std::min<qsizetype>(masters.parts.size(), ServiceItems));
    // New elements start as zeros, so a part without a row in the masters gets a work time and a
    // price of 0.
    s.workTime.resize(s.partCount);
    s.price.resize(s.partCount);
    for (int i = 0; i < s.partCount; ++i) {
        s.partCode << int16_t(masters.parts[i].code);
        s.lines << listRow(masters.parts[i].name);
    }
    s.difficulties = entriesOf(masters.difficulties);
    s.classes = entriesOf(masters.classes);
    // Work times and prices are found by the part's code; a row of an unknown part is skipped.
    for (const ServicePartValues& v : masters.workTimes)
        if (const int i = partIndex(s, v.partCode); i >= 0)
            std::copy(v.v.begin(), v.v.end(), s.workTime[i].begin());
    for (const ServicePartValues& v : masters.prices)
        if (const int i = partIndex(s, v.partCode); i >= 0)
            std::copy(v.v.begin(), v.v.end(), s.price[i].begin());
    // The service estimate's vehicle class is a column of the prices; one beyond them prices nothing.
    const int cls = estimate.車格;
    // The diagnosis and the estimate go by the part's position, unlike the two loops above, which
    // go by its code. The cell order here is what EstSvc_FromDiagnosis reads by number: state,
    // name, fee, quantity, price.
    for (int i = 0; i < s.partCount; ++i) {
        const float quantity = estimate.EstSingle[size_t(i)];
        const int32_t price = quantity != 0 && cls < ServiceMasterColumns ? s.price[i][size_t(cls)] : 0;
        s.parts << EstRow{qint16(diagnosis.処理区分[size_t(i)]),
                          masters.parts[i].name,
                          qint32(estimate.EstLong1[size_t(i)]),
                          double(quantity),
                          qint32(price),
                          qint16(0)};
    }
    return s;
}

QStringList EstService_Names(const QVector<EstSvcEntry>& entries)
{
    QStringList out;
    for (const EstSvcEntry& e : entries)
        out << e.name;
    return out;
}

int32_t EstSvc_Fee(int32_t laborRate, int32_t minutes)
{
    // The smallest multiple of 100 not below rate x minutes / 60, in whole numbers: 6000 yen an hour for
    // 31 minutes is 3,100, for 35 minutes 3,500.
    const int64_t t = int64_t(laborRate) * minutes;
    // Dividing by 60 and then by 100 is one division by 6000, and adding 5999 first rounds it up:
    // 7000 x 31 = 217000 gives 37, so 3,700. A negative product is divided without the addition,
    // because truncation already moves it up towards zero: -217000 gives -36.
    const int64_t hundreds = t >= 0 ? (t + 5999) / 6000 : -((-t) / 6000);
    return int32_t(std::clamp<int64_t>(hundreds * 100, INT32_MIN, INT32_MAX));
}

int32_t EstSvc_PartFee(const EstService& s, int r, int d)
{
    // A list with no choice passes d = -1 and gets a fee of 0.
    if (d < 0 || d >= s.difficulties.size() || r < 0 || r >= s.partCount)
        return 0;
    return EstSvc_Fee(s.laborRate, s.workTime[r][size_t(s.difficulties[d].column)]);
}

QString EstSvc_PartsPriceText(double quantity, int32_t price)
{
    // The product is narrowed to single precision before it is formatted, so amounts beyond about
    // seven digits can lose their last ones: 16777217 x 1 gives 16777216.
    return vb::Format(double(float(double(price) * float(quantity))), QStringLiteral("#####0"));
}

void EstSvcWindow_Open(EstModel& m, EstService& s)
{
    m.lines[GrpSvcList] = EstTable(s.lines.begin(), s.lines.end());
    // Without parts the grid still gets one row of empty cells. gridRows stays 0, so the row
    // checks refuse clicks and edits on it.
    if (m.lines[GrpSvcList].isEmpty())
        m.lines[GrpSvcList] = EstTable{EstRow(kGridCols[GrpSvcList], emptyCell())};
    m.gridRows[GrpSvcList] = s.partCount;
    // No cell is remembered yet: the first click on any mark, the first row's too, marks its part.
    s.lastCol = -1;
    s.lastRow = -1;
}

int EstSvcWindow_CellChanged(EstModel& m, EstService& s, int c, int row, int d, int k)
{
    if (row < 0 || row >= s.partCount)
        return -1;
    if (c == s.lastCol && row == s.lastRow) {
        // A repeated report of the same cell never toggles a mark.
        if (c != 0)
            return -1;
        // Column 1 is remembered as if the list had already moved there, so the next report of the
        // mark column counts as a new cell and toggles.
        s.lastCol = 1;
        return 1;
    }
    // Other columns are remembered too, as leaving the mark cell is what allows the next toggle. A
    // click on (0, 3) marks row 3 and returns 1; the report of (1, 3) then makes another click on
    // (0, 3) unmark it.
    s.lastCol = c;
    s.lastRow = row;
    if (c != 0)
        return -1;
    EstRow& r = m.lines[GrpSvcList][row];
    if (cellNumber(r[col::SMark]) == 0) {
        r[col::SMark] = qint16(1);
        if (d >= 0)
            r[col::STech] = qint32(EstSvc_PartFee(s, row, d));
        if (k >= 0)
            setClassValues(r, s, row, k);
    } else {
        // Unmarking also wipes amounts typed into the row; the name stays.
        for (int i : {col::SMark, col::STech, col::SQty, col::SPrice, col::SParts})
            r[i] = qint16(0);
    }
    return 1;
}

void EstSvcWindow_ListChanged(EstModel& m, EstService& s, int which, int index)
{
    if (index < 0)
        return;
    for (int r = 0; r < s.partCount; ++r) {
        EstRow& row = m.lines[GrpSvcList][r];
        // Unmarked rows keep their zeros; they get their values when they are marked.
        if (cellNumber(row[col::SMark]) != 1)
            continue;
        if (which == 0)
            row[col::STech] = qint32(EstSvc_PartFee(s, r, index));
        else
            setClassValues(row, s, r, index);
    }
}

bool EstSvcWindow_CanEdit(const EstModel& m, int c, int row)
{
    // Both sizes are checked because the placeholder row of an empty list exists in lines but not
    // in gridRows.
    if (row < 0 || row >= m.gridRows[GrpSvcList] || row >= m.lines[GrpSvcList].size())
        return false;
    if (cellNumber(m.lines[GrpSvcList][row][col::SMark]) == 0)
        return false;
    return c == col::STech || c == col::SQty || c == col::SPrice;
}

bool EstSvcWindow_Register(EstModel& m, EstService& s, int d, int k)
{
    const bool taken = EstEntry_WithinPrint(m, [&] {
        EstGroup_Clear(m, GrpMaint);
        for (int j = 0; j < s.partCount; ++j) {
            const EstRow& row = m.lines[GrpSvcList][j];
            if (cellNumber(row[col::SMark]) == 1)
                appendMaintLine(m, row[col::SName].toString(), row[col::STech], row[col::SQty],
                                row[col::SPrice], s.partCode[j]);
        }
        groupTwoDone(m);
    });
    if (!taken)
        return false;
    // Copied back after the lines were accepted, so a refused registration leaves the last
    // registered list and the choices as they were.
    for (int j = 0; j < s.partCount; ++j)
        s.lines[j] = m.lines[GrpSvcList][j];
    s.pick = {d, k};
    return true;
}

void EstSvc_FromDiagnosis(EstModel& m, const EstService& s, bool later)
{
    const std::array<int, 2> codes = later ? std::array<int, 2>{2, 8} : std::array<int, 2>{1, 7};
    EstGroup_Clear(m, GrpMaint);
    for (int j = 0; j < s.partCount; ++j) {
        // Reads the parts carried over by EstService_Load, so the marks and values of the window
        // list play no part here.
        const EstRow& p = s.parts[j];
        const int state = int(cellNumber(p[0]));
        if (state == codes[0] || state == codes[1])
            appendMaintLine(m, p[1].toString(), p[2], p[3], p[4], s.partCode[j]);
    }
    groupTwoDone(m);
}

void EstSvcList_Clear(EstService& s)
{
    // The names stay, as do the parts from the diagnosis. The window's copy in the model is not
    // touched until EstSvcWindow_Open replaces it.
    for (EstRow& row : s.lines)
        for (int i : {col::SMark, col::STech, col::SQty, col::SPrice, col::SParts})
            row[i] = qint16(0);
    s.pick = {-1, -1};
}

} // namespace lm::estimates
