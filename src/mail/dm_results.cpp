/*
 * Runs the search plan and turns the rows into the vehicle list, the month each mail names and the
 * state of the selected parts, then writes mail bits back to the service row. DmResult_Build makes
 * the list; for one of its rows, DmHit_Read finds the vehicle again and DmParts_FillFromRow fills
 * the parts from its columns. DmIssue_Record decides from those filled parts which slots take the
 * bits, so they must have been filled for the same vehicle first. The reading functions call
 * AllDB_Close after success and failure alike.
 */
#include "mail/dm_results.h"

#include "base/era_dates.h"
#include "base/text_helpers.h"
#include "mail/mail_log.h"
#include "platform/dao/dao.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/job_db.h"
#include "store/job_rows.h"
#include "store/kokyaku_table.h"
#include "store/older_service.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "vehicle/vehicle_id.h"

#include <functional>

namespace lm::mail
{

namespace
{

const QString kMonth = QStringLiteral("yyyy年 mm月");

// An invalid date gives an empty text, so a row without a due month shows nothing.
QString monthText(const QDate& d, const QString& pattern = kMonth)
{
    return d.isValid() ? ImDate_Format(QVariant(d), pattern) : QString();
}

QString dueText(const QDate& due, bool era)
{
    return monthText(due, era ? QStringLiteral("ggg ee年 mm月") : kMonth);
}

// Tests the expiry against the same moved period that periodic() puts in the query. For April 2024
// and n = 3 it must lie in July 2024.
bool within(const QDate& x, const DmPeriod& p, int n)
{
    return DmPeriod_StartPlus(p.start, n) <= x && x <= DmPeriod_EndPlus(p.end, n);
}

// The business vehicle's check: the earliest window of 9, 6 and 3 months that holds the expiry; the
// 6-month one sets `eraForSix` when given.
QDate windowTest(const QDate& x, const DmPeriod& p, bool* eraForSix)
{
    // The windows overlap when the period is longer than three months, so the order decides. For
    // January to June 2024 an expiry of 10 October 2024 fits both the 9-month and the 6-month
    // window; testing 9 first gives 10 January instead of 10 April.
    if (within(x, p, 9))
        return x.addMonths(-9);
    if (within(x, p, 6)) {
        if (eraForSix)
            *eraForSix = true;
        return x.addMonths(-6);
    }
    if (within(x, p, 3))
        return x.addMonths(-3);
    // With no matching window the null date passes through DmDue_Month and becomes an empty text.
    return QDate();
}

// A vehicle may have been found through another part, so each part's state is tested again with
// the rule of the query.
bool scheduled(int kind, bool currentFamily)
{
    return currentFamily ? (kind == 2 || kind == 8) : (kind >= 2 && kind <= 8);
}

} // namespace

QString DmResult_CountText(qint32 count)
{
    return count == 0 ? QStringLiteral("該当する車両はありません")
                      : QString::number(count) + QStringLiteral("件の該当車両があります");
}

QDate DmDue_Month(int kind, int condition, const QDateTime& expiry, int recordBook,
                  const QDateTime& lastVisit, const DmPeriod& period, bool* era)
{
    // Cleared at the start because only the 6-month window sets it; a caller's old value would
    // otherwise remain.
    if (era)
        *era = false;
    const QDate x = expiry.date();
    QDate due;
    switch (kind) {
    case DmInspection:
        due = x;
        break;
    case DmOther:
        due = lastVisit.date();
        break;
    case DmPeriodic:
        // Conditions 1 to 3 fix the interval whatever the record book says; condition 0 takes it
        // from the record book. The era flag is handed on under condition 3 only, so the same
        // business vehicle found under condition 0 gets the plain year.
        if (condition == 1 || (condition == 0 && (recordBook == 0 || recordBook == 3)))
            due = x.addYears(-1);
        else if (condition == 2 || (condition == 0 && recordBook == 1))
            due = x.addMonths(-6);
        else if (condition == 3 || (condition == 0 && (recordBook == 2 || recordBook == 4)))
            due = windowTest(x, period, era && condition == 3 ? era : nullptr);
        break;
    default:
        break;
    }
    // Only the month counts. An expiry of 31 August 2024 less 6 months is clipped to 29 February,
    // and the result is 1 February 2024.
    return due.isValid() ? QDate(due.year(), due.month(), 1) : QDate();
}

QString DmDue_Text(int kind, int condition, const QDateTime& expiry, int recordBook,
                   const QDateTime& lastVisit, const DmPeriod& period)
{
    bool era = false;
    const QDate due = DmDue_Month(kind, condition, expiry, recordBook, lastVisit, period, &era);
    return dueText(due, era);
}

// The current family stores the slot number in コード; the older one has no number, so the row's
// position, from 1, is the slot. On failure the list is left empty and the function returns false.
bool DmPartList_Read(int vintraMode, int sindanLimit, QVector<DmPart>& parts, QString* error)
{
    const bool current = vintraMode == 0;
    const QString file = current ? QStringLiteral("サクレム(M).mdb") : QStringLiteral("LM7y0データ.mdb");
    const QString table = current ? QStringLiteral("N部品名") : Term_TableOf(sindanLimit == 1 ? 1 : 0);
    parts.clear();
    try {
        auto db = dao::Database::open(storeState().DataBaseDir + u'/' + file, true);
        dao::Recordset rs =
            current ? db->openQuery(QStringLiteral("SELECT \"コード\", \"名称\" FROM ") +
                                    db->qualified(table) + QStringLiteral(" ORDER BY \"コード\", rowid"))
                    : db->openQuery(QStringLiteral("SELECT \"部品名\" FROM ") + db->qualified(table) +
                                    QStringLiteral(" ORDER BY rowid"));
        QVector<int> taken;
        // The row number advances in the loop header, so a skipped row still uses up its position.
        for (int row = 1; !rs.eof(); rs.moveNext(), ++row) {
            DmPart p;
            p.slot = current ? rs.value(0).toInt() : row;
            p.name = rs.value(current ? 1 : 0).toString();
            // Only a slot of the 24 of the service rows holds a part's schedule.
            if (p.slot < 1 || p.slot > ServiceItems || taken.contains(p.slot))
                continue;
            // When a slot number occurs twice the first row keeps it; the rowid in the ORDER BY
            // settles which one is first.
            taken << p.slot;
            parts << p;
        }
        rs.close();
        db->close();
    } catch (const std::exception& e) {
        AllDB_Close();
        // Rows read before the failure are dropped, so a caller does not get half a list.
        parts.clear();
        if (error)
            *error = file + u' ' + table + QStringLiteral(": ") + QString::fromLocal8Bit(e.what());
        return false;
    }
    AllDB_Close();
    return true;
}

// Resets only what a vehicle's row fills in; slot, name and selection stay, so the same list
// serves one vehicle after another.
void DmParts_Clear(QVector<DmPart>& parts)
{
    for (DmPart& p : parts) {
        p.plan.clear();
        p.planned = QDate();
        p.issue = QString();
        p.inPeriod = 0;
        p.count = p.cost = 0;
    }
}

void DmParts_FillFromRow(const QVariantList& row, QVector<DmPart>& parts, DmServiceTable table,
                         const DmPeriod& period)
{
    DmParts_Clear(parts);
    const bool current = table == DmServiceTable::Current;
    for (DmPart& p : parts) {
        // A part passed over here stays cleared, and its inPeriod of 0 also keeps DmIssue_Records
        // from marking it.
        if (p.selected != 1 || p.slot < 1)
            continue;
        // Values are found by position, so the row must have the table's own column order, as
        // SELECT * gives it. Each slot takes five columns: for slot 3 the state is at 12 in the
        // current table, followed by date, mail state, count and cost; in the older tables it is
        // at 13, with the date at 15 and the mail state at 17.
        const int at = (current ? 2 : 3) + 5 * (p.slot - 1);
        if (!scheduled(row.value(at).toInt(), current)) {
            p.plan = QStringLiteral("該当せず");
            continue;
        }
        const QDate planned = row.value(current ? at + 1 : at + 2).toDateTime().date();
        p.planned = planned;
        // A missing planned date compares as earlier than the start, so the part counts as outside
        // the period.
        p.inPeriod = period.start <= planned && planned <= period.end ? 1 : 0;
        p.plan = p.inPeriod ? monthText(planned) : QStringLiteral("検索範囲外");
        p.issue = row.value(current ? at + 2 : at + 4);
        // Count and cost are taken from the current table only; for the older tables they keep the
        // 0 set by DmParts_Clear.
        if (current) {
            p.count = row.value(at + 3).toDouble();
            p.cost = row.value(at + 4).toDouble();
        }
    }
}

// The list holds an old plate in the rearranged form made by DmResult_Build; this turns it back
// before the vehicle is looked up.
QString DmRow_CarId(const DmRow& row)
{
    return row.oldPlate != 0 ? FixedField_Rearrange(row.regNo, true) : row.regNo;
}

namespace
{

// Runs the search's query, with the condition on one vehicle when `carId` is given, and hands over each
// row with the columns' names.
void readHits(const DmSearchPlan& plan, const QString& carId,
              const std::function<void(const QStringList& names, QVariantList values)>& take)
{
    const DmQuery& q = plan.query;
    QVariantList params = q.params;
    // The parentheses are needed because the condition is a chain of ORs: without them the vehicle
    // ID would narrow only the last piece.
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE (") + q.where + u')';
    if (!carId.isEmpty()) {
        sql += QStringLiteral(" AND \"車両ID\" = ?");
        // Added last because its placeholder stands after those of the search.
        params << carId;
    }
    auto db = dao::Database::open(storeState().DataBaseDir + u'/' + q.dbFile, true);
    dao::Recordset rs = db->openQuery(sql.arg(db->qualified(q.table)), params);
    QStringList names;
    for (int c = 0; c < rs.fieldCount(); ++c)
        names << rs.fieldName(c);
    for (; !rs.eof(); rs.moveNext()) {
        QVariantList values;
        for (int c = 0; c < rs.fieldCount(); ++c)
            values << rs.value(c);
        take(names, values);
    }
    rs.close();
    db->close();
}

} // namespace

// Missing means that the plan is not to be run or that the vehicle does not meet the search now;
// Failed means that the read threw.
DmHit DmHit_Read(const DmSearchPlan& plan, const DmRow& row, QVariantList& values, QString* error,
                 QStringList* names)
{
    values.clear();
    if (plan.action != DmSearchPlan::Run)
        return DmHit::Missing;
    DmHit hit = DmHit::Missing;
    try {
        // The list keeps the ID in the form RegNo_Convert gives with 0; with 1 it is converted for
        // comparison with the stored column.
        readHits(plan, RegNo_Convert(DmRow_CarId(row), 1), [&](const QStringList& n, QVariantList v) {
            // The callback cannot stop the reading, so rows after the first are ignored here.
            if (hit == DmHit::Found)
                return;
            hit = DmHit::Found;
            values = std::move(v);
            if (names)
                *names = n;
        });
    } catch (const std::exception& e) {
        // An error after the first row still turns Found into Failed while the values stay filled,
        // so callers must go by the result and not by the values.
        hit = DmHit::Failed;
        if (error)
            *error = QString::fromLocal8Bit(e.what());
    }
    AllDB_Close();
    return hit;
}

// Reads all found vehicles in one query, keyed by the ID as stored, not by the form shown in the
// list. A plan that is not to be run gives an empty result and true; after a failure the rows read
// so far remain.
bool DmHits_Read(const DmSearchPlan& plan, DmHits& hits, QString* error)
{
    hits = DmHits{};
    if (plan.action != DmSearchPlan::Run)
        return true;
    bool ok = true;
    try {
        readHits(plan, QString(), [&](const QStringList& names, QVariantList values) {
            hits.names = names;
            const QString id = values.value(int(names.indexOf(QStringLiteral("車両ID")))).toString();
            // A vehicle with several rows keeps its first, as in DmHit_Read.
            if (!hits.rows.contains(id))
                hits.rows.insert(id, std::move(values));
        });
    } catch (const std::exception& e) {
        ok = false;
        if (error)
            *error = QString::fromLocal8Bit(e.what());
    }
    AllDB_Close();
    return ok;
}

// False covers both a vehicle not found and a failed read; the parts are then cleared, not left
// with the previous vehicle's values.
bool DmParts_FillForRow(const DmSearchPlan& plan, const DmRow& row, QVector<DmPart>& parts)
{
    DmParts_Clear(parts);
    QVariantList values;
    if (DmHit_Read(plan, row, values) != DmHit::Found)
        return false;
    DmParts_FillFromRow(values, parts, plan.service, plan.period);
    return true;
}

// Bits are only added: state 1 with bits 2 becomes 3.
uint8_t DmIssue_Merge(uint8_t current, uint8_t bits)
{
    return uint8_t(current | bits);
}

// Takes the part only when it is due in the period, the search was not for parts already mailed,
// and none of the bits is set. State 1 takes bits 2; state 3 does not.
bool DmIssue_Records(const DmPart& part, int condition, uint8_t bits)
{
    return part.inPeriod == 1 && (condition == 0 || condition == 1) && (part.issue.toInt() & bits) == 0;
}

namespace
{

// Adds the bits to the mail state of each part that takes them; false when none does.
template <size_t N>
bool mergeIssue(std::array<uint8_t, N>& issue, const QVector<DmPart>& parts, int condition, uint8_t bits)
{
    bool changed = false;
    for (const DmPart& p : parts) {
        if (p.slot < 1 || size_t(p.slot) > N || !DmIssue_Records(p, condition, bits))
            continue;
        // The bits are merged into the row just read, not into the copy in the part, so bits
        // stored since the part was filled are kept.
        uint8_t& v = issue[size_t(p.slot - 1)];
        v = DmIssue_Merge(v, bits);
        changed = true;
    }
    return changed;
}

// The vehicle's service row read inside the caller's transaction and, when a part takes the bits,
// written again; `issue` is the row's mail-state array. A vehicle without a row has nothing to record.
template <class Rec, size_t N>
void recordIn(const QString& carIdDisp, std::array<uint8_t, N> Rec::*issue, const QVector<DmPart>& parts,
              int condition, uint8_t bits)
{
    Rec row;
    row.車両ID = carIdDisp;
    // The exception leaves before the caller's commit and comes back from DmIssue_Record as
    // DbNotFound.
    if (!JobRow_ReadInto(row))
        throw WriteFailed{DbNotFound};
    // If no part takes the bits the row is not written, and the call still counts as a success.
    if (mergeIssue(row.*issue, parts, condition, bits))
        JobRow_Write(row);
}

// The array chosen for each table must be the one whose columns DmPart_Columns names as the mail
// state.
void recordRow(DmServiceTable table, const QString& carIdDisp, const QVector<DmPart>& parts, int condition,
               uint8_t bits)
{
    switch (table) {
    case DmServiceTable::Current:
        return recordIn(carIdDisp, &ServiceRec::DM発行, parts, condition, bits);
    case DmServiceTable::OlderStandard:
        return recordIn(carIdDisp, &Service7y0Rec::予備値, parts, condition, bits);
    case DmServiceTable::OlderCustom:
        return recordIn(carIdDisp, &AftMenteRec::予備値, parts, condition, bits);
    }
}

} // namespace

DbResult DmIssue_Record(DmServiceTable table, const QString& carIdDisp, const QVector<DmPart>& parts,
                        int condition, uint8_t bits, bool preview)
{
    // A preview puts nothing on paper, so it reports success without touching the database.
    if (preview)
        return DbOk;
    const bool older = table != DmServiceTable::Current;
    DbResult r = DbOk;
    try {
        // LM7y0データ.mdb joins the transaction from its start; the accessor takes the attachment over.
        std::shared_ptr<dao::Database> olderDb;
        if (older)
            olderDb = DaoWs().openDatabase(JobDb_Path(dbname::OlderFamily), OlderFamilyAlias);
        dao::Transaction t = DaoWs().beginTrans();
        if (olderDb)
            olderDb->close();
        recordRow(table, carIdDisp, parts, condition, bits);
        // Reached only when recordRow did not throw; a failed read or write leaves the block with
        // nothing committed.
        t.commit();
    } catch (const WriteFailed& f) {
        r = f.result;
    } catch (const dao::DaoError& e) {
        r = Frame_ResultOf(e);
    }
    // Placed after the try block so that the transaction object is already gone.
    AllDB_Close();
    if (r != DbOk)
        qCWarning(lcMail).noquote() << "DM issue bits of" << carIdDisp.trimmed() << "not recorded, result"
                                    << int(r) << storeState().AccDbName << storeState().AccTblName;
    return r;
}

// The lock is awaited on the file of the same plan that names the table.
bool DmIssue_RecordWaiting(const DmSearchPlan& plan, const QString& carIdDisp, const QVector<DmPart>& parts,
                           int condition, uint8_t bits)
{
    const QString path = storeState().DataBaseDir + u'/' + plan.query.dbFile;
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A wait that returns 0 gives up at once, without using the remaining attempts.
        if (Db_WaitUnlocked(path) == 0)
            return false;
        const DbResult r = DmIssue_Record(plan.service, carIdDisp, parts, condition, bits, false);
        // Only a lock is worth another attempt, since another user may have taken it between the
        // wait and the write; any other failure ends here.
        if (r != DbLocked)
            return r == DbOk;
    }
    return false;
}

// Needs a plan whose action is Run, because the condition is put after WHERE without a test for an
// empty text.
DmBuild DmResult_Build(const DmSearchPlan& plan, int kind, int condition, int personChoice, int vintraMode)
{
    DmBuild b;
    const DmQuery& q = plan.query;
    try {
        auto db = dao::Database::open(storeState().DataBaseDir + u'/' + q.dbFile, true);
        dao::Recordset rs = db->openQuery(QStringLiteral("SELECT * FROM ") + db->qualified(q.table) +
                                              QStringLiteral(" WHERE ") + q.where,
                                          q.params);
        for (; !rs.eof(); rs.moveNext()) {
            const QString disp = RegNo_Convert(rs.value(QStringLiteral("車両ID")).toString(), 0);
            SharyoRec car;
            car.車両ID = disp;
            int quiet = 0;
            const DbResult read = Sharyo_Access(0, car, quiet, QString(), 0);
            DmRow row;
            // A vehicle whose record cannot be read stays in the list and is treated as having no
            // old plate.
            row.oldPlate = read == DbOk ? car.旧ナンバープレート : 0;
            row.regNo = row.oldPlate != 0 ? FixedField_Rearrange(disp, false) : disp;
            // The service tables are searched for the schedule, so the addressee comes from the
            // customer record; for the other kinds the found row itself holds the name.
            if (kind == DmLater) {
                KokyakuRec customer;
                customer.車両ID = disp;
                int loud = -1;
                const DbResult found = Kokyaku_Access(0, customer, loud);
                if (found == DbNotFound)
                    continue; // no customer to write to
                // Any other failure ends the build with a close outcome; ok stays unset and no
                // error text is given, unlike a failed query.
                if (found != DbOk) {
                    b.outcome = ScreenOutcome<>::close();
                    AllDB_Close();
                    return b;
                }
                row.name = customer.依頼者;
                QString person =
                    personChoice == 0 ? customer.受付者 : rs.value(QStringLiteral("点検者")).toString();
                if (personChoice == 0 && vintraMode != 0) {
                    // The column is looked up first because the searched table may not have it;
                    // when it is absent or blank, the customer's 受付者 stays.
                    const QString inCharge = rs.ordinalOf(QStringLiteral("担当者")) >= 0
                                                 ? rs.value(QStringLiteral("担当者")).toString().trimmed()
                                                 : QString();
                    if (!inCharge.isEmpty())
                        person = inCharge;
                }
                row.person = person;
            } else {
                row.name = rs.value(QStringLiteral("依頼者")).toString();
                row.person = rs.value(QStringLiteral("受付者")).toString();
                bool era = false;
                // The month and its text come from one calculation, so the era flag belongs to
                // this very date. Later maintenance leaves both unset.
                row.dueMonth =
                    DmDue_Month(kind, condition, rs.value(QStringLiteral("車検満了日")).toDateTime(),
                                rs.value(QStringLiteral("記録簿")).toInt(),
                                rs.value(QStringLiteral("最終受付日")).toDateTime(), plan.period, &era);
                row.due = dueText(row.dueMonth, era);
            }
            b.rows << row;
        }
        rs.close();
        db->close();
    } catch (const std::exception& e) {
        AllDB_Close();
        b.error = QString::fromLocal8Bit(e.what());
        return b;
    }
    AllDB_Close();
    b.ok = true;
    // Counted from the rows kept, so vehicles skipped for lack of a customer are not in the number
    // shown.
    b.label = DmResult_CountText(qint32(b.rows.size()));
    return b;
}

} // namespace lm::mail
