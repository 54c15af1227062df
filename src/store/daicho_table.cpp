/*
 * Reads and changes the register of issue numbers, one row per 交付番号. Daicho_Access picks a helper
 * by mode, runs it through Row_Run and turns a vb::VbError from a bad column value into a
 * DbTableError for this table; re-keying puts a transaction around that. The helpers use the
 * DaichoRec for both input and output, and they search by vehicle only after RegNo_Convert has
 * converted the ID. Daicho_ReadEach is a separate, quiet path that answers many numbers with one
 * search and marks what it could not settle as Unread.
 */
#include "store/daicho_table.h"

#include "platform/dao/dao_error.h"
#include "platform/dao/dao_values.h"
#include "platform/dao/utf8_text.h"
#include "platform/env/env.h"
#include "store/job_row_access.h"
#include "vehicle/vehicle_id.h"

namespace lm
{

namespace
{

const QString kTable = QStringLiteral("F台帳");
const QString kId = QStringLiteral("車両ID");
const QString kNumber = QStringLiteral("交付番号");
const QString kDate = QStringLiteral("適合証交付日");
constexpr int32_t kOldNumbersMax = 999999;

// A column read without a Null test: Null is an error of the table.
QVariant required(const dao::Recordset& rs, const QString& column)
{
    // The error thrown for Null is caught in Daicho_Access, which reports it as DbTableError; a
    // helper that accepts Null has to read the column with rs.value itself.
    const QVariant v = rs.value(column);
    if (v.isNull())
        throw vb::VbError(vb::ErrTypeMismatch);
    return v;
}

// Gets the lowest (mode 2) or highest (mode 3) number of a range by sorting on the number and
// stepping to one end. In 2025 the run starts at 25800000: fromStart takes that number and above,
// otherwise the range is everything below it.
DbResult rangeEnd(int mode, DaichoRec& rec, dao::Database& d, bool fromStart, bool lastYear, bool oldNumbers)
{
    dao::Criteria where;
    // oldNumbers takes precedence: the filter is then 交付番号 <= 999999, and neither fromStart nor
    // lastYear affects it.
    if (oldNumbers)
        where << dao::Condition{kNumber, kOldNumbersMax, QStringLiteral("<=")};
    else
        where << dao::Condition{kNumber, Daicho_RunStart(lastYear),
                                fromStart ? QStringLiteral(">=") : QStringLiteral("<")};
    dao::Recordset rs = d.openRecordset(kTable, dao::dbReadOnly, where, kNumber);
    if (rs.bof() && rs.eof()) {
        // An empty range answers this year's first number (never last year's), or 0 below the start.
        rec.交付番号 = fromStart ? Daicho_RunStart(false) : 0;
        // An empty range is still DbOk, and only 交付番号 was set: 車両ID and 適合証交付日 keep what the
        // caller passed in.
        return DbOk;
    }
    if (mode == 2)
        rs.moveFirst();
    else
        rs.moveLast();
    rec.車両ID = required(rs, kId).toString();
    rec.交付番号 = vb::CLng(required(rs, kNumber));
    rec.適合証交付日 = fields::Conv<QDateTime>::from(required(rs, kDate));
    return DbOk;
}

DbResult highestOfVehicle(DaichoRec& rec, dao::Database& d, bool showNotFound)
{
    // The descending order is what makes the first match the vehicle's highest number; with
    // another order findFirst would stop at some other row.
    dao::Recordset rs = d.openRecordset(kTable, dao::dbReadOnly, {}, kNumber + QStringLiteral(" DESC"));
    rs.findFirst(kId, RegNo_Convert(rec.車両ID, 1));
    // Set before the search result is looked at, so -1 stands both for a vehicle without a row and
    // for a row whose number is Null. The latter still returns DbOk.
    rec.交付番号 = -1;
    if (rs.noMatch()) {
        Frame_NotFound(rec.車両ID, kTable, showNotFound);
        return DbNotFound;
    }
    const QVariant v = rs.value(kNumber);
    if (!v.isNull())
        rec.交付番号 = vb::CLng(v);
    return DbOk;
}

// Moves the rows of one vehicle to another ID, leaving number and date alone. A vehicle without
// rows skips the loop and gives DbOk, not DbNotFound.
DbResult rekeyVehicle(const DaichoRec& rec, dao::Database& d, const QString& NewId)
{
    dao::Recordset rs = d.openRecordset(kTable, dao::dbDenyWrite, {{kId, RegNo_Convert(rec.車両ID, 1)}});
    const QString newKey = RegNo_Convert(NewId, 1);
    for (rs.rewind(); !rs.eof(); rs.moveNext()) {
        rs.edit();
        rs.setValue(kId, newKey);
        rs.update();
    }
    return DbOk;
}

// Serves read, write and delete of a single number. Each successful branch returns by itself, so
// the end of the function is reached by a read or delete that found no row, and by a mode that has
// no branch here.
DbResult byNumber(int mode, DaichoRec& rec, dao::Database& d, bool showNotFound)
{
    dao::Recordset rs = d.openRecordset(kTable, mode == ModeRead ? dao::dbReadOnly : dao::dbDenyWrite);
    rs.findFirst(kNumber, rec.交付番号);
    const bool found = !rs.noMatch();
    if (mode == ModeRead && found) {
        rec.車両ID = required(rs, kId).toString();
        const QVariant date = rs.value(kDate);
        rec.適合証交付日 = date.isNull() ? dao::zeroDate() : fields::Conv<QDateTime>::from(date);
        return DbOk;
    }
    if (mode == ModeWrite) {
        // The converted ID is used both for comparing and for storing. Saving a number again for
        // the same vehicle therefore passes the test below and updates its row.
        const QString key = RegNo_Convert(rec.車両ID, 1);
        // A number that another vehicle holds is never taken from it: that vehicle's row would be lost.
        if (found && rs.value(kId).toString() != key)
            throw dao::DaoError(dao::ErrDuplicateKey, kNumber + QString::number(rec.交付番号) +
                                                          QStringLiteral("は他の車両の交付番号です。"));
        fields::editOrAdd(rs, found, kNumber, rec.交付番号);
        rs.setValue(kId, key);
        rs.setValue(kDate, fields::Conv<QDateTime>::to(rec.適合証交付日));
        rs.update();
        return DbOk;
    }
    if (mode == ModeDelete && found) {
        rs.remove();
        return DbOk;
    }
    // The report comes before the record is cleared because it still needs rec.車両ID. Clearing on a
    // read keeps stale values from passing as a result; after a failed delete the record stays as
    // it was.
    Frame_NotFound(rec.車両ID, kTable, showNotFound);
    if (mode == ModeRead)
        rec = DaichoRec{};
    return DbNotFound;
}

} // namespace

std::vector<EachRead> Daicho_ReadEach(const std::vector<int32_t>& numbers, std::vector<DaichoRec>& recs)
{
    // Two result lists are kept: this one, all Unread, is returned whenever the search as a whole
    // fails, so that no number is wrongly reported as missing.
    std::vector<EachRead> out(numbers.size(), EachRead::Unread);
    recs.assign(numbers.size(), DaichoRec{});
    const std::shared_ptr<dao::Database> db = JobDb_Handle(JobDb::Kakushu);
    if (!db)
        return out;
    // Starts as NotFound because the callback runs only for rows that match; a number it is never
    // called for keeps this value.
    std::vector<EachRead> got(numbers.size(), EachRead::NotFound);
    try {
        dao::Recordset rs = db->openRecordset(kTable, dao::dbReadOnly);
        // Cells are addressed by position in the callback, so a missing column has to be caught
        // here, before a negative index could be used.
        const int id = rs.ordinalOf(kId), date = rs.ordinalOf(kDate);
        if (id < 0 || date < 0)
            return out;
        QVariantList keys;
        keys.reserve(qsizetype(numbers.size()));
        for (const int32_t n : numbers)
            keys << n;
        const QVector<dao::detail::FieldInfo>& columns = rs.fieldInfos();
        const auto value = [&columns](const dao::StoredCell* cells, int at) {
            return dao::detail::fromStorage(cells[at].value(), columns.at(at));
        };
        if (!rs.findEach(kNumber, keys, false, [&](int i, const dao::StoredCell* cells) {
                // Marked Unread first and Found last: each early return in between then leaves a
                // row that exists but does not read as Unread instead of NotFound.
                got[size_t(i)] = EachRead::Unread;
                DaichoRec& r = recs[size_t(i)];
                // The vehicle's ID decoded from its cell as its value would be, the date taken as the
                // member's conversion takes it; other cells through their values.
                const dao::StoredCell& idCell = cells[id];
                // A text cell held as stored is decoded straight from its bytes; any other cell
                // goes through the general conversion. Null ends up as a null string, which is
                // refused just as the single read refuses a Null ID.
                const QString carId =
                    idCell.kind == dao::StoredCell::Text && fields::cellAsStored(idCell, columns.at(id))
                        ? dao::detail::utf8Text(idCell.bytes, idCell.size)
                        : value(cells, id).toString();
                if (carId.isNull())
                    return; // the read fails on this row
                // A Null date is no error, as in byNumber: it becomes the zero date. The slower
                // conversion through a QVariant is tried only when the direct one declines the
                // cell.
                if (cells[date].kind == dao::StoredCell::Null) {
                    r.適合証交付日 = dao::zeroDate();
                } else if (!fields::Conv<QDateTime>::take(r.適合証交付日, cells[date], columns.at(date))) {
                    try {
                        const QVariant d = value(cells, date);
                        r.適合証交付日 = d.isNull() ? dao::zeroDate() : fields::Conv<QDateTime>::from(d);
                    } catch (const vb::VbError&) {
                        return;
                    }
                }
                r.車両ID = carId;
                r.交付番号 = numbers[size_t(i)];
                got[size_t(i)] = EachRead::Found;
            }))
            return out;
    } catch (...) {
        // Whatever got already holds is dropped, so every number comes back Unread. The records
        // may have been partly filled by then, so callers must go by the returned states and not
        // by the contents of recs.
        return out;
    }
    return got;
}

int32_t Daicho_RunStart(bool lastYear)
{
    // In 2025 yy is 25, giving 25800000 for this year and 24800000 for last year. Leading zeros
    // vanish in toInt: 07800000 becomes 7800000, so padding one branch and not the other makes no
    // difference to the number.
    const int yy = env::today().year() % 100;
    const QString year =
        lastYear ? QString::number(yy - 1) : QStringLiteral("%1").arg(yy, 2, 10, QLatin1Char('0'));
    return (year + QStringLiteral("800000")).toInt();
}

DbResult Daicho_Access(int mode, DaichoRec& rec, int& ShowMsg, const QString& NewId,
                       const NotFoundFlag& ShowNotFound, bool FromStart, bool LastYear, bool OldNumbers)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    auto work = [&](dao::Database& d) -> DbResult {
        // Conversion errors are caught inside the work itself, so Row_Run sees them as a DbError
        // that names the database and table.
        try {
            switch (mode) {
            case 2:
            case 3:
                return rangeEnd(mode, rec, d, FromStart, LastYear, OldNumbers);
            case ModeDeleteAll:
                d.execute(QStringLiteral("DELETE FROM ") + d.qualified(kTable));
                return DbOk;
            case ModeExists:
                return highestOfVehicle(rec, d, showNotFound);
            case ModeRekey:
                return rekeyVehicle(rec, d, NewId);
            default:
                return byNumber(mode, rec, d, showNotFound);
            }
        } catch (const vb::VbError&) {
            throw DbError::fromResult(DbTableError, dbname::Kakushu, kTable);
        }
    };
    if (mode != ModeRekey)
        return Row_Run(JobDb::Kakushu, kTable, ShowMsg, work);
    // Every row of the vehicle changes, or none.
    return Rekey_InTransaction({JobDb::Kakushu}, kTable, ShowMsg, [&](int& quiet, PassFailure& failure) {
        // Row_Run gets the transaction's own quiet flag here instead of the caller's ShowMsg. The
        // failure details are filled in whatever the result, so r alone tells whether the step
        // succeeded.
        const DbResult r = Row_Run(JobDb::Kakushu, kTable, quiet, work);
        failure = {dbname::Kakushu, kTable, false};
        return r;
    });
}

// The key is the number alone, so a vehicle may have several rows; finding its highest number and
// re-keying all its rows both rest on that.
schema::Table Daicho_TableDecl()
{
    return schema::Table{
        kTable,
        QStringLiteral("適合証交付簿"),
        schema::InKakushu,
        {{kId, dao::ColumnType::Text, 12}, {kNumber, dao::ColumnType::Long}, {kDate, dao::ColumnType::Date}},
        {{kNumber}}};
}

} // namespace lm
