#include "setup/regulation_titles.h"

#include "base/messages.h"
#include "platform/dao/dao.h"
#include "store/db_error.h"
#include "store/db_wait.h"
#include "store/job_db.h"
#include "store/row_edit.h"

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

// A title this press changes that another workstation renamed since the screen read it.
struct TitleChanged {
    QString before; // the title as the screen read it
};

// One title a press writes: its row's code, the title as read and the title to write.
struct TitleEdit {
    int code;
    QString before;
    QString after;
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
    std::optional<QString> refusedTitle;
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
        } catch (const TitleChanged& c) {
            refusedTitle = c.before;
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
    if (refusedTitle) {
        RowGuard refused;
        refused.outcome = RowGuard::Changed;
        Msg_Exclamation(Row_RefusalText(refused, QStringLiteral("基準値ﾀｲﾄﾙ【%1】").arg(*refusedTitle)),
                        title, 0);
        return TitleResult::Refused;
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

// Sets 項目名 of the rows whose code is given; rows the table lacks are passed over. With `guarded`, a
// row whose stored title is neither the title read nor the new one was renamed elsewhere: TitleChanged.
void renameRows(dao::Database& db, const QString& table, const QString& column,
                const QVector<TitleEdit>& rows, bool guarded)
{
    dao::Recordset rs = db.openRecordset(table, dao::dbDenyWrite, {}, column);
    for (const TitleEdit& e : rows) {
        rs.findFirst(column, e.code);
        if (rs.noMatch())
            continue;
        const QString stored = rs.value(QStringLiteral("項目名")).toString();
        if (guarded && stored != e.before && stored != e.after)
            throw TitleChanged{e.before};
        rs.edit();
        rs.setValue(QStringLiteral("項目名"), e.after);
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
        s.titlesStored = work.titles;
    }
    return r;
}

TitleResult Titles_Write(MeasCriteriaSnapshot& s, bool smoke)
{
    const int first = smoke ? 6 : 0;
    // The titles of the group the screen changed since they were read.
    QVector<TitleEdit> edits;
    for (int i = first; i < first + 6; ++i)
        if (s.titles[size_t(i)] != s.titlesStored[size_t(i)])
            edits.append(
                {s.titleTags[size_t(i)].left(2).toInt(), s.titlesStored[size_t(i)], s.titles[size_t(i)]});
    const TitleResult r = runTitles(
        QStringLiteral("基準値ﾀｲﾄﾙ設定"), QStringLiteral("ｴﾝｼﾞﾝ"), [&](dao::Database& db, QString& table) {
            if (!smoke) {
                renameRows(db, kEngine, kEngine, edits, true);
                return;
            }
            table = QStringLiteral("ｵﾊﾟｼﾒｰﾀｰ");
            renameRows(db, kOpacity, QStringLiteral("車種"), edits, true);
            // The engine rows 3, 4 and 8 carry the titles of the smoke rows 0, 1 and 4.
            table = QStringLiteral("ｴﾝｼﾞﾝ");
            QVector<TitleEdit> carried;
            for (const auto& [engine, row] : {std::pair{3, 6}, std::pair{4, 7}, std::pair{8, 10}})
                if (s.titles[size_t(row)] != s.titlesStored[size_t(row)])
                    carried.append({engine, QString(), s.titles[size_t(row)]});
            renameRows(db, kEngine, kEngine, carried, false);
        });
    if (r == TitleResult::Done)
        for (int i = first; i < first + 6; ++i)
            s.titlesStored[size_t(i)] = s.titles[size_t(i)];
    return r;
}

std::optional<ScreenOutcome<>> TitlesFlow_Fill(MeasCriteriaSnapshot& s)
{
    const TitleResult r = Titles_Sync(s);
    if (r == TitleResult::Done)
        return std::nullopt;
    return ScreenOutcome<>::closeWhen(r == TitleResult::Failed);
}

ScreenOutcome<> TitlesFlow_Register(MeasCriteriaSnapshot& s, bool smoke)
{
    return ScreenOutcome<>::closeWhen(Titles_Write(s, smoke) == TitleResult::Failed);
}

} // namespace lm::setup
