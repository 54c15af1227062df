/*
 * Reads and writes the replacement-interval tables, stores six thickness values in SYSINIT.ini,
 * and applies a new parts list to the records that keep one group of columns per list position.
 * Term_ReadRows returns the row ids beside the rows, and the later writes need that snapshot to
 * notice what changed since it was read. NewSetting_Apply rewrites the list and then moves the
 * groups in the records of two databases before a single commit, since a record's groups have
 * meaning only by the list's order. Database errors are reported here and come back as a failure
 * value.
 */
#include "masters/term_apply.h"

#include "base/config_paths.h"
#include "base/messages.h"
#include "platform/dao/dao.h"
#include "platform/dao/dao_values.h"
#include "platform/ini/ini_file.h"
#include "platform/vb/vb.h"
#include "settings/paths.h"
#include "settings/registration.h"
#include "settings/sysinit_keys.h"
#include "settings/sysinit_settings.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/job_db.h"
#include "store/row_edit.h"
#include "store/row_write.h"

#include <cmath>

namespace lm::masters
{

namespace
{

using dao::detail::quoteIdent;

const QString kAfterMente = QStringLiteral("F後日整備");
const QString kTitleA = QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽ反映ｴﾗｰ(LM7y0データ.mdbのM交換時期(カスタム))");
const QString kTitleB = QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽ反映ｴﾗｰ(LM7y0データ.mdbのF後日整備)");
// Ordinal of the first group column. Group p starts at 3 + 5 * p, so group 2 covers ordinals 13 to
// 17; a column inserted ahead of the groups would shift them all.
constexpr int kFirstGroupColumn = 3;

// Lock and missing-file errors are set with the table's name and other errors are passed on as
// they came; the error has to be set before DbError_Report is called.
void report(const dao::DaoError& e, const QString& table, const QString& title)
{
    if (e.isLockError())
        Err_Raise(DbLocked, dbname::OlderFamily, table);
    else if (e.number() == dao::ErrFileNotFound || e.number() == dao::ErrPathNotFound)
        Err_Raise(DbNotOpened, dbname::OlderFamily, table);
    else
        Err_FromDao(e, dbname::OlderFamily);
    DbError_Report(title);
}

QVector<qint64> rowIds(dao::Database& db, const QString& table)
{
    // The ascending order matters to NewSetting_Apply, which pairs the ids with list positions and
    // uses the first and last id of a slice as a range.
    QVector<qint64> ids;
    dao::Recordset rs = db.openQuery(QStringLiteral("SELECT rowid FROM ") + db.qualified(table) +
                                     QStringLiteral(" ORDER BY rowid"));
    for (; !rs.eof(); rs.moveNext())
        ids << rs.value(0).toLongLong();
    return ids;
}

// The 120 part-group columns by the plan: each takes a column of the row as it was (swaps and copies see the
// old groups) or its empty value. The columns are the table's own, by ordinal.
QVector<ColumnFrom> groupColumns(dao::Database& db, const QString& table, const TermPlan& plan)
{
    QStringList columns;
    {
        // LIMIT 0 fetches no record: the query serves only to learn the column names by ordinal.
        dao::Recordset rs = db.openQuery(
            QStringLiteral("SELECT * FROM ") + db.qualified(table) + QStringLiteral(" LIMIT 0"), {}, table);
        for (int i = 0; i < TermCustomRows * 5; ++i)
            columns << rs.fieldName(kFirstGroupColumn + i);
    }
    QVector<ColumnFrom> out;
    const QVariant zero = QVariant(dao::zeroDate());
    for (int p = 0; p < TermCustomRows; ++p) {
        // The source is the old position whose group moves here. With source 0 for position 2,
        // columns[10] to columns[14] take the values of columns[0] to columns[4]. A negative
        // source means no old group.
        const int s = plan.source[size_t(p)];
        for (int k = 0; k < 5; ++k) {
            const QString target = columns[5 * p + k];
            if (s >= 0) {
                out.push_back({target, columns[5 * s + k]});
                continue;
            }
            // The first column of an empty group is 0 where the plan marks the position as added
            // and 255 otherwise; the next two take the zero date and the last two 0.
            out.push_back({target, QString(),
                           k == 0               ? QVariant(plan.added[size_t(p)] ? 0 : 255)
                           : (k == 1 || k == 2) ? zero
                                                : QVariant(0)});
        }
    }
    return out;
}

// The name and the six intervals, in column order, as the screen reads and writes them.
QStringList termColumns()
{
    // termRowOf reads these columns by position, so the name has to stay first and the intervals
    // in index order.
    QStringList columns{quoteIdent(QStringLiteral("部品名"))};
    for (int i = 0; i < TermIntervals; ++i)
        columns << quoteIdent(Term_ColumnName(i));
    return columns;
}

// A row from the query's columns from `first` on (termColumns order).
TermRow termRowOf(const dao::Recordset& rs, int first)
{
    // A query that puts rowid ahead of these columns passes 1 as `first`, the others pass 0.
    TermRow r;
    r.部品名 = rs.value(first).toString();
    for (int i = 0; i < TermIntervals; ++i)
        r.intervals[size_t(i)] = rs.value(first + 1 + i).toInt();
    return r;
}

// The rows of an interval table as stored, in stored order.
QVector<TermRow> storedRows(dao::Database& db, const QString& table)
{
    QVector<TermRow> rows;
    dao::Recordset rs =
        db.openQuery(QStringLiteral("SELECT ") + termColumns().join(QStringLiteral(", ")) +
                         QStringLiteral(" FROM ") + db.qualified(table) + QStringLiteral(" ORDER BY rowid"),
                     {}, table);
    for (; !rs.eof(); rs.moveNext())
        rows << termRowOf(rs, 0);
    return rows;
}

// Both sides of a comparison are built here, so the stored and the edited row carry the same
// column names in the same order.
RowValues termValues(const TermRow& r)
{
    RowValues out{{QStringLiteral("部品名"), r.部品名}};
    for (int i = 0; i < TermIntervals; ++i)
        out.push_back({Term_ColumnName(i), r.intervals[size_t(i)]});
    return out;
}

} // namespace

TermRead Term_ReadRows(const QString& table, const QString& title)
{
    TermRead out;
    // Declared outside the try so that the handler can close a database that was opened before the
    // error.
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::open(JobDb_Path(dbname::OlderFamily), true);
        {
            dao::Recordset rs = db->openQuery(
                QStringLiteral("SELECT rowid, ") + termColumns().join(QStringLiteral(", ")) +
                    QStringLiteral(" FROM ") + db->qualified(table) + QStringLiteral(" ORDER BY rowid"),
                {}, table);
            for (; !rs.eof(); rs.moveNext()) {
                out.ids << rs.value(0).toLongLong();
                out.rows << termRowOf(rs, 1);
            }
        }
        db->close();
        out.ok = true;
    } catch (const dao::DaoError& e) {
        if (db)
            db->close();
        report(e, table, title);
        // Rows read before the error are dropped, so a failed read gives no partial list, and ok
        // stays false.
        out.rows.clear();
        out.ids.clear();
    }
    return out;
}

bool Term_WriteRows(const QString& table, const TermRead& opened, const QVector<TermRow>& rows,
                    const QString& title)
{
    if (Db_WaitUnlocked(dbname::OlderFamily) == 0)
        return false;
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::open(JobDb_Path(dbname::OlderFamily));
        dao::Transaction t = db->beginTrans();
        // Rows are paired with the opened ones by index, so the caller must keep their order. Rows
        // beyond the shortest of the three lists are not written.
        for (int r = 0; r < rows.size() && r < opened.rows.size() && r < opened.ids.size(); ++r) {
            const RowValues base = termValues(opened.rows[r]), mine = termValues(rows[r]);
            // Only the columns edited on the screen are compared and written. If just one interval
            // was edited, another workstation's change to a different interval of that row is
            // kept.
            const QStringList changed = Row_Changed(base, mine);
            if (changed.isEmpty())
                continue;
            const qint64 id = opened.ids[r];
            const RowGuard g = Row_SaveIfUnchanged(
                *db, Row_Only(base, changed),
                [&]() -> std::optional<RowValues> {
                    // Reads the row as it is now, inside the transaction, cut down to the same
                    // columns as the base. A row that is gone gives nullopt.
                    dao::Recordset rs =
                        db->openQuery(QStringLiteral("SELECT ") + termColumns().join(QStringLiteral(", ")) +
                                          QStringLiteral(" FROM ") + db->qualified(table) +
                                          QStringLiteral(" WHERE rowid = ?"),
                                      {id}, table);
                    if (rs.eof())
                        return std::nullopt;
                    return Row_Only(termValues(termRowOf(rs, 0)), changed);
                },
                [&] {
                    Row_UpdateColumns(*db, table, Row_Only(mine, changed), QStringLiteral("rowid = ?"), {id});
                });
            Row_ThrowIfFailed(g);
            if (g.outcome != RowGuard::Saved) {
                // One refused row takes back the whole batch: if row 0 was written and row 1 is
                // refused, row 0 returns to its old values too. The message names the part as it
                // was when opened.
                t.rollback();
                db->close();
                Msg_Exclamation(Row_RefusalText(g, QStringLiteral("【") + opened.rows[r].部品名.trimmed() +
                                                       QStringLiteral("】の交換時期")),
                                title);
                return false;
            }
        }
        t.commit();
        db->close();
        return true;
    } catch (const dao::DaoError& e) {
        if (db)
            db->close();
        report(e, table, title);
        return false;
    }
}

QList<ini::ProfileKey> Term_ThicknessKeys(const std::array<double, 6>& values)
{
    // The six keys stand next to each other in the colon-separated list from kTyreNew on, so
    // values[0] goes to the first of them and the array has to follow the list's order.
    const QStringList keys = settings::sysinit::kSysIniKeyList.split(u':');
    QList<ini::ProfileKey> batch;
    for (int i = 0; i < 6; ++i)
        batch << ini::ProfileKey{settings::sysinit::kMasters, keys.value(settings::sysinit::kTyreNew + i),
                                 vb::Format(values[size_t(i)])};
    return batch;
}

QString Term_SysIniFile()
{
    return cfgpath::join(settings::paths().DataDir, QStringLiteral("SYSINIT.ini"));
}

bool Term_WriteThicknesses(const std::array<double, 6>& values, ini::Baseline* shown, const QString& title)
{
    const ini::WriteReport r =
        ini::WriteFiles({ini::FileWrite{Term_SysIniFile(), Term_ThicknessKeys(values), shown}});
    // The settings in memory are read again only after a write that was accepted; otherwise they
    // stay as they were.
    if (!settings::Registration_Told(r, title, {shown}))
        return false;
    settings::SysIni_Read();
    return true;
}

TermApplied NewSetting_Apply(const TermSlots& slots, const TermRead& opened,
                             const std::function<void(int percent)>& progress)
{
    if (Db_WaitUnlocked(dbname::OlderFamily) == 0 || Db_WaitUnlocked(dbname::Index) == 0)
        return TermApplied::Failed;
    const TermPlan plan = TermPlan_Of(slots);
    std::shared_ptr<dao::Database> older;
    // Both are moved on together with the work, so that the handler reports the table being
    // handled when the error came.
    QString step = kTitleA;
    QString table = TermCustomTable;
    try {
        older = DaoWs().openDatabase(JobDb_Path(dbname::OlderFamily), OlderFamilyAlias);
        int quiet = 0;
        if (IndexDB_Open(quiet) != DbOk)
            throw dao::DaoError(dao::ErrFileNotFound, dbname::Index);
        std::shared_ptr<dao::Database> index = JobDb_Handle(JobDb::Index);
        // Begun on the workspace, not on one database, because the parts list and the records of
        // both files are written before the one commit.
        dao::Transaction t = DaoWs().beginTrans();
        // A table of fewer than 24 rows cannot take the new list: refused before anything changes.
        const QVector<qint64> ids = rowIds(*older, TermCustomTable);
        if (ids.size() < TermCustomRows) {
            t.rollback();
            older->close();
            Err_Raise(DbNotFound, dbname::OlderFamily, TermCustomTable);
            DbError_Report(kTitleA);
            return TermApplied::Failed;
        }
        // The new list carries the parts' intervals as the screen read them: a table another workstation
        // changed since would have its change put back.
        if (storedRows(*older, TermCustomTable) != opened.rows || ids != opened.ids) {
            t.rollback();
            older->close();
            Msg_Exclamation(QStringLiteral("交換時期の設定は他の端末で変更されています｡\r\n") +
                                QStringLiteral("保存されている内容を確認してから反映し直して下さい｡"),
                            QStringLiteral("ﾃﾞｰﾀﾍﾞｰｽへの反映"));
            return TermApplied::Refused;
        }
        for (int p = 0; p < TermCustomRows; ++p) {
            RowValues row{{QStringLiteral("部品名"), plan.rows[size_t(p)].部品名}};
            for (int i = 0; i < TermIntervals; ++i)
                row.push_back({Term_ColumnName(i), plan.rows[size_t(p)].intervals[size_t(i)]});
            // The size check above makes ids[p] valid for each position. Rows beyond the first
            // TermCustomRows are not touched.
            Row_UpdateColumns(*older, TermCustomTable, row, QStringLiteral("rowid = ?"), {ids[p]});
        }
        step = kTitleB;
        table = kAfterMente;
        // The records of both files, the board's copies last; the meter counts them together.
        const std::shared_ptr<dao::Database> files[2] = {older, index};
        QVector<qint64> records[2];
        int total = 0;
        for (int f = 0; f < 2; ++f) {
            records[f] = rowIds(*files[f], kAfterMente);
            total += int(records[f].size());
        }
        // Cuts the work into about a hundred steps: 250 records give slices of 2, and fewer than
        // 200 give slices of 1. The lower bound keeps the loop below moving when there are under
        // 100.
        const int slice = std::max(1, total / 100);
        int done = 0;
        for (int f = 0; f < 2; ++f) {
            if (records[f].isEmpty())
                continue;
            // Asked for each file separately, because the names come from that file's own table.
            const QVector<ColumnFrom> groups = groupColumns(*files[f], kAfterMente, plan);
            for (qsizetype at = 0; at < records[f].size(); at += slice) {
                // The last slice may be short: with 5 records and slices of 2, it starts at index
                // 4 and ends there, so the range runs from one id to the same id.
                const qsizetype last = std::min(records[f].size(), at + slice) - 1;
                Row_SetColumnsFrom(*files[f], kAfterMente, groups, QStringLiteral("rowid BETWEEN ? AND ?"),
                                   {records[f][at], records[f][last]});
                done += int(last - at + 1);
                // Counts over both files, so 50 of 250 records show 20 percent. The total cannot
                // be 0 here, since empty files are skipped.
                if (progress)
                    progress(int(std::lround(100.0 * done / total)));
            }
        }
        // Nothing of the list or the records is final before this line. Only the database opened
        // here is closed afterwards; the index handle comes from JobDb_Handle and is left open.
        t.commit();
        older->close();
        return TermApplied::Done;
    } catch (const dao::DaoError& e) {
        if (older)
            older->close();
        report(e, table, step);
        return TermApplied::Failed;
    }
}

} // namespace lm::masters
