/*
 * Turns the screen's conditions into one parameterised query, reads the matching estimates and
 * deletes a given set of them. EstDel_Search first looks up an issue date if the conditions need
 * one, hands it to Estimates_Where, and runs the resulting text with its parameters over the
 * header table. EstDel_Delete works from numbers alone and does not look at the conditions again.
 * Errors take two ways: the search lets them pass to its caller, while the deletion reports them
 * itself and returns false.
 */
#include "estimates/est_deletion.h"

#include "base/text_helpers.h"
#include "platform/dao/dao.h"
#include "platform/vb/vb.h"
#include "store/db_error.h"
#include "store/estimate_delete.h"
#include "store/job_db.h"
#include "store/master_paths.h"
#include "vehicle/vehicle_id.h"

namespace lm::estimates
{

namespace
{

const QString kDeletionDb = QStringLiteral("概算見積");
const QString HeaderTable = QStringLiteral("D概算見積");
const QString kDeletionTitle = QStringLiteral("発行済み見積書の削除");

// The issue date of a stored date text (its first ten characters are yyyy-MM-dd).
const QString IssueDay = QStringLiteral("substr(\"発行年月日\", 1, 10)");

// Year first and zero-padded, so comparing these texts in SQL orders them as dates; IssueDay cuts
// the stored text to the same ten characters, and a time of day after them cannot push a row past
// an upper limit.
QString dayText(const QDate& d)
{
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The day of a stored date text "yyyy-MM-dd ...".
QDate dayOf(const QString& text)
{
    if (text.size() < 10)
        return QDate();
    // Reads a number at a fixed position: "2024-03-15 ..." gives 2024 from 0, 3 from 5 and 15 from
    // 8. A month or day out of range makes the QDate invalid.
    const auto digits = [&](int at, int len) {
        int v = 0;
        for (int i = at; i < at + len; ++i)
            v = v * 10 + (text[i].unicode() - u'0');
        return v;
    };
    return QDate(digits(0, 4), digits(5, 2), digits(8, 2));
}

// A cell as stored: a text from its bytes, a whole number as it is, anything else through its value.
QString cellText(const dao::StoredCell& cell)
{
    if (cell.kind == dao::StoredCell::Text)
        return QString::fromUtf8(cell.bytes, cell.size);
    return cell.kind == dao::StoredCell::Null ? QString() : cell.value().toString();
}

qint64 cellWhole(const dao::StoredCell& cell)
{
    // A cell of another kind, such as a number stored as text, is converted through its value;
    // toLongLong gives 0 where that fails.
    return cell.kind == dao::StoredCell::Whole ? cell.whole : cell.value().toLongLong();
}

// The day of a stored date text, read from its bytes ("yyyy-MM-dd ..." is ASCII).
QDate cellDay(const dao::StoredCell& cell)
{
    // The byte positions below hold for text cells only, so other kinds go through cellText first
    // and follow the same ten-character rule in dayOf.
    if (cell.kind != dao::StoredCell::Text)
        return dayOf(cellText(cell));
    if (cell.size < 10)
        return QDate();
    const auto digits = [&](int at, int len) {
        int v = 0;
        for (int i = at; i < at + len; ++i)
            v = v * 10 + (cell.bytes[i] - '0');
        return v;
    };
    return QDate(digits(0, 4), digits(5, 2), digits(8, 2));
}

int32_t numberOf(const QString& text)
{
    const double v = vb::Val(text);
    // The clamp comes before the cast because converting a double outside the int32_t range is
    // undefined: 9999999999 becomes 2147483647. A fraction is cut off.
    return int32_t(std::clamp(v, -2147483648.0, 2147483647.0));
}

} // namespace

QString EstDel_PlateId(const std::array<QString, 4>& plate)
{
    return RegNo_Convert(CarID_Make(plate[0], plate[1], plate[2], plate[3]), 1);
}

// Each part is appended together with its values, since the question marks are filled by position:
// a new condition must add both in the same place. Numbers "10" and "20" with person X give
// (\"見積No\" BETWEEN ? AND ?) OR (\"担当者\" = ?) with 10, 20, X when `any` is set.
EstWhere Estimates_Where(const EstDelConditions& c, const std::optional<QDate>& toNumberDate)
{
    QStringList parts;
    EstWhere w;
    const bool from = !c.numberFrom.isEmpty(), to = !c.numberTo.isEmpty();
    if (from && to) {
        parts << QStringLiteral("\"見積No\" BETWEEN ? AND ?");
        w.params << numberOf(c.numberFrom) << numberOf(c.numberTo);
    } else if (from) {
        parts << QStringLiteral("\"見積No\" = ?");
        // A first number alone means exactly that estimate, whereas a last number alone selects by
        // date: everything issued up to the day of that estimate.
        w.params << numberOf(c.numberFrom);
    } else if (to && toNumberDate && toNumberDate->isValid()) {
        parts << IssueDay + QStringLiteral(" <= ?");
        w.params << dayText(*toNumberDate);
    }
    // The dates follow the same pattern: both give a range with its two ends included, the first
    // alone that single day, the second alone everything up to and including it.
    if (c.dateFrom.isValid() && c.dateTo.isValid()) {
        parts << IssueDay + QStringLiteral(" BETWEEN ? AND ?");
        w.params << dayText(c.dateFrom) << dayText(c.dateTo);
    } else if (c.dateFrom.isValid()) {
        parts << IssueDay + QStringLiteral(" = ?");
        w.params << dayText(c.dateFrom);
    } else if (c.dateTo.isValid()) {
        parts << IssueDay + QStringLiteral(" <= ?");
        w.params << dayText(c.dateTo);
    }
    const QString customer = vb::Trim(c.customer);
    if (!c.customer.isEmpty()) {
        // The test against '' keeps estimates without a customer name out, whatever the pattern
        // would match.
        parts << QStringLiteral("(\"顧客名\" <> '' AND \"顧客名\" LIKE ? ESCAPE '\\')");
        w.params << Text_LikeContains(customer);
    }
    // The first plate box decides whether the vehicle counts as a condition; while it is empty the
    // other three are not looked at.
    if (!c.plate[0].isEmpty()) {
        parts << QStringLiteral("\"車両ID\" = ?");
        w.params << EstDel_PlateId(c.plate);
    }
    if (!c.person.isEmpty()) {
        parts << QStringLiteral("\"担当者\" = ?");
        w.params << c.person;
    }
    for (QString& p : parts)
        p = u'(' + p + u')';
    // With no parts the join is an empty text, which EstDel_Search takes as no WHERE at all.
    w.sql = parts.join(c.any ? QStringLiteral(" OR ") : QStringLiteral(" AND "));
    return w;
}

QString EstDel_SortColumn(int column)
{
    static const QStringList kColumns{QStringLiteral("見積No"), QStringLiteral("発行年月日"),
                                      QStringLiteral("車両No"), QStringLiteral("顧客名"),
                                      QStringLiteral("担当者")};
    // The name is pasted into the SQL, as a column cannot be bound, so it comes from this fixed
    // list only. Column 0 gives 見積No; an index outside the list, such as 7 or -1, falls back to
    // 発行年月日.
    return kColumns.value(column, kColumns[1]);
}

QVector<EstDelRow> EstDel_Search(const EstDelConditions& c, int sortColumn)
{
    QVector<EstDelRow> rows;
    Master_Read(kDeletionDb, kDeletionDb, HeaderTable, [&](dao::Database& db, MasterCall&) -> DbResult {
        const QString table = db.qualified(HeaderTable);
        std::optional<QDate> toDate;
        // The same case in which Estimates_Where uses the date, the last number standing alone;
        // otherwise the extra query is spared.
        if (c.numberFrom.isEmpty() && !c.numberTo.isEmpty()) {
            dao::Recordset rs = db.openQuery(
                QStringLiteral("SELECT \"発行年月日\" FROM %1 WHERE \"見積No\" = ? LIMIT 1").arg(table),
                {numberOf(c.numberTo)}, HeaderTable);
            if (!rs.eof() && !rs.value(0).isNull())
                toDate = rs.value(0).toDateTime().date();
        }
        const EstWhere w = Estimates_Where(c, toDate);
        // rowid settles ties, so estimates with the same date or customer come in the same order
        // at each search.
        const QString sql = QStringLiteral("SELECT \"見積No\", \"発行年月日\", \"車両No\", \"顧客名\", "
                                           "\"担当者\" FROM %1%2 ORDER BY \"%3\", rowid")
                                .arg(table, w.sql.isEmpty() ? QString() : QStringLiteral(" WHERE ") + w.sql,
                                     EstDel_SortColumn(sortColumn));
        // The list of every estimate is the screen's opening: one pass of one statement, each row's cells
        // straight into its line, the issue date parsed from its stored text's fixed form.
        db.eachRow(sql, w.params, QString(),
                   [&](const dao::StoredCell* cells, const QVector<dao::detail::FieldInfo>&) {
                       // The cell indexes follow the column order of the SELECT above, and the
                       // values the field order of EstDelRow; a change in one needs the others
                       // changed too.
                       rows.push_back({int32_t(cellWhole(cells[0])), cellDay(cells[1]), cellText(cells[2]),
                                       cellText(cells[3]), cellText(cells[4])});
                   });
        return DbOk;
    });
    return rows;
}

bool EstDel_Delete(const QVector<int32_t>& numbers)
{
    try {
        dao::Transaction t = DaoWs().beginTrans();
        int quiet = 0;
        const DbResult r = Estimate_DeleteNumbers(numbers, quiet);
        // Throwing here skips the commit and leaves the try block, so the transaction object is
        // gone before the handler closes the databases.
        if (r != DbOk)
            throw DbError::fromResult(r, kDeletionDb, storeState().AccTblName);
        // The commit has to come before AllDB_Close, while the connection is still open.
        t.commit();
        AllDB_Close();
        return true;
    } catch (const DbError& e) {
        AllDB_Close();
        // DbError_Report is given just the title, so the error's details are passed on first, here
        // by raise() and for a DaoError by Err_FromDao.
        e.raise();
        DbError_Report(kDeletionTitle);
        return false;
    } catch (const dao::DaoError& e) {
        AllDB_Close();
        Err_FromDao(e, kDeletionDb);
        DbError_Report(kDeletionTitle);
        return false;
    }
}

} // namespace lm::estimates
