#include "setup/regulation_titles.h"

#include "platform/dao/dao.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/job_db.h"

namespace lm::setup
{

namespace
{

const QString kCodeDb = QStringLiteral("各種コード");
const QString kSource = QStringLiteral("各種ｺｰﾄﾞ");
const QString kEngine = QStringLiteral("エンジン");
const QString kOpacity = QStringLiteral("オパシメーター");
const QString kAlias = QStringLiteral("kcode");

// A failure of the database work: where it happened decides the number of the report.
struct TitleFailure {
    DbResult result;
    QString table; // the table text of the report
};

// One transaction of the workspace over 各種コード.mdb, after the wait for the other computers: `work`
// runs on the attached database; any failure rolls it all back and is reported.
TitleResult runTitles(const QString& title, const QString& openTable,
                      const std::function<void(dao::Database&, QString& table)>& work)
{
    const QString path = Db_CompletePath(kCodeDb);
    if (Db_WaitUnlocked(path) == 0)
        return TitleResult::Cancelled;
    std::optional<TitleFailure> failure;
    {
        std::shared_ptr<dao::Database> db;
        QString table = openTable;
        try {
            dao::Transaction t = DaoWs().beginTrans();
            try {
                db = DaoWs().openDatabase(path, kAlias);
            } catch (const dao::DaoError& e) {
                const DbResult r =
                    e.number() == 3262 || e.number() == 3008 || e.number() == 3027 ? DbLocked : DbNotOpened;
                // A database held by another process is in use; one that cannot be opened at all is named.
                throw TitleFailure{r, r == DbLocked ? table : QString()};
            }
            work(*db, table);
            db->close();
            db.reset();
            t.commit();
        } catch (const TitleFailure& f) {
            failure = f;
        } catch (const dao::DaoError& e) {
            const bool locked = e.number() == 3262 || e.number() == 3008 || e.number() == 3027;
            failure = TitleFailure{locked ? DbLocked : DbTableError, table};
        } catch (const std::exception&) {
            failure = TitleFailure{DbTableError, table};
        }
        if (db) {
            try {
                db->close();
            } catch (const std::exception&) {
                // closing never fails the report
            }
        }
    }
    if (!failure)
        return TitleResult::Done;
    Err_Raise(failure->result, kSource, failure->table);
    DbError_Report(title);
    return TitleResult::Failed;
}

QString twoDigits(const QVariant& v)
{
    return QStringLiteral("%1").arg(v.toInt(), 2, 10, QLatin1Char('0'));
}

// The rows of one table for titles first..first+5: found rows give their title and codes, missing rows
// are added with the design title and the Tag's codes.
void syncRows(dao::Database& db, const QString& table, const QString& column, MeasCriteriaSnapshot& s,
              int first)
{
    dao::Recordset rs = db.openRecordset(table, dao::dbDenyWrite, {}, column);
    for (int i = first; i < first + 6; ++i) {
        QString& tag = s.titleTags[size_t(i)];
        rs.findFirst(column, tag.left(2).toInt());
        if (rs.noMatch()) {
            rs.addNew();
            rs.setValue(column, tag.left(2).toInt());
            rs.setValue(QStringLiteral("項目名"), s.titles[size_t(i)]);
            rs.setValue(QStringLiteral("識別"), tag.mid(2, 2).toInt());
            rs.update();
            continue;
        }
        s.titles[size_t(i)] = rs.value(QStringLiteral("項目名")).toString();
        tag = twoDigits(rs.value(column)) + twoDigits(rs.value(QStringLiteral("識別")));
    }
    rs.close();
}

// Sets 項目名 of the rows whose code is given; rows the table lacks are passed over.
void renameRows(dao::Database& db, const QString& table, const QString& column,
                const QVector<std::pair<int, QString>>& rows)
{
    dao::Recordset rs = db.openRecordset(table, dao::dbDenyWrite, {}, column);
    for (const auto& [code, text] : rows) {
        rs.findFirst(column, code);
        if (rs.noMatch())
            continue;
        rs.edit();
        rs.setValue(QStringLiteral("項目名"), text);
        rs.update();
    }
    rs.close();
}

} // namespace

TitleResult Titles_Sync(MeasCriteriaSnapshot& s)
{
    MeasCriteriaSnapshot work = s;
    const TitleResult r = runTitles(QStringLiteral("排気ｶﾞｽ基準値ﾀｲﾄﾙ設定"), QStringLiteral("ｴﾝｼﾞﾝ種類"),
                                    [&](dao::Database& db, QString&) {
                                        syncRows(db, kEngine, kEngine, work, 0);
                                        syncRows(db, kOpacity, QStringLiteral("車種"), work, 6);
                                    });
    // The report always names the engine kinds; the titles change only when the transaction held.
    if (r == TitleResult::Done) {
        s.titles = work.titles;
        s.titleTags = work.titleTags;
    }
    return r;
}

TitleResult Titles_Write(const MeasCriteriaSnapshot& s, bool smoke)
{
    const auto code = [&](int i) { return s.titleTags[size_t(i)].left(2).toInt(); };
    return runTitles(
        QStringLiteral("基準値ﾀｲﾄﾙ設定"), QStringLiteral("ｴﾝｼﾞﾝ"), [&](dao::Database& db, QString& table) {
            if (!smoke) {
                QVector<std::pair<int, QString>> rows;
                for (int i = 0; i < 6; ++i)
                    rows.append({code(i), s.titles[size_t(i)]});
                renameRows(db, kEngine, kEngine, rows);
                return;
            }
            table = QStringLiteral("ｵﾊﾟｼﾒｰﾀｰ");
            QVector<std::pair<int, QString>> rows;
            for (int i = 6; i < 12; ++i)
                rows.append({code(i), s.titles[size_t(i)]});
            renameRows(db, kOpacity, QStringLiteral("車種"), rows);
            // The engine rows 3, 4 and 8 carry the titles of the smoke rows 0, 1 and 4.
            table = QStringLiteral("ｴﾝｼﾞﾝ");
            renameRows(db, kEngine, kEngine, {{3, s.titles[6]}, {4, s.titles[7]}, {8, s.titles[10]}});
        });
}

} // namespace lm::setup
