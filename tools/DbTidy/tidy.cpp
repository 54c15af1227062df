/*
 * Compacts, backs up and repairs the SQLite databases of a folder, one file after another.
 * Plan_FromArgs turns the switches into a Plan and Plan_Run carries it out; the three steps share
 * forFree, which lists the files, looks up who holds them, opens a connection of its own and sorts
 * the outcome into the Report. One Report travels through the whole run, so a database can appear
 * in it once per step. Plan_Steps has to count the same rounds that Plan_Run performs, since the
 * progress total rests on it.
 */
#include "tidy.h"

#include "platform/dao/lock_file.h"
#include "platform/ini/ini_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QUuid>

namespace dbtidy
{

namespace
{
// A direct connection to one database file (never creates it), closed on leaving.
class Direct
{
public:
    // Qt keeps connections in a process-wide list by name; a fresh UUID keeps this one from
    // replacing another.
    explicit Direct(const QString& path) : name_(QUuid::createUuid().toString())
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        // Opened as a URI with mode=rw: a database that is missing is never created here.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=2000"));
        // The encoded URL is plain ASCII, so fromLatin1 loses nothing, and a "?" or "#" in a file
        // name is escaped instead of being read as the start of the URI's options.
        db.setDatabaseName(QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded()) +
                           QStringLiteral("?mode=rw"));
        ok_ = db.open();
    }
    ~Direct()
    {
        // Passing false fetches the connection without reopening it. The temporary handle is gone
        // by the end of this statement, as removeDatabase needs no handle left in use.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    bool ok() const { return ok_; }
    // Runs a statement; false on an error.
    bool exec(const QString& sql, const QVariantList& params = {})
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        q.prepare(sql);
        for (const QVariant& p : params)
            q.addBindValue(p);
        return q.exec();
    }
    QString scalar(const QString& sql)
    {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        // An error or an empty result gives a null string, which a comparison with "ok" treats as
        // a failure.
        return q.exec(sql) && q.next() ? q.value(0).toString() : QString();
    }

private:
    QString name_;
    bool ok_ = false;
};

QString relative(const QString& dataBaseDir, const QString& path)
{
    return QDir(dataBaseDir).relativeFilePath(path);
}
} // namespace

QStringList Databases(const QString& dataBaseDir)
{
    QStringList files;
    for (const QString& sub : {QString(), QStringLiteral("/車種"), QStringLiteral("/住所")}) {
        const QDir dir(dataBaseDir + sub);
        for (const QString& name : dir.entryList({QStringLiteral("*.mdb")}, QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    return files;
}

QStringList Holders(const QString& databasePath)
{
    QStringList holders;
    for (const lm::dao::LockEntry& e : lm::dao::LockFile_Read(lm::dao::LockFile_PathFor(databasePath)))
        if (e.live)
            holders << e.computer;
    return holders;
}

namespace
{
// Runs `work` on each database nobody else holds; held ones are named in the report.
template <typename F> void forFree(const QString& step, const QString& dataBaseDir, Report& report, F&& work)
{
    for (const QString& path : Databases(dataBaseDir)) {
        // Progress is told before the holder test, so skipped databases count as well and the
        // calls match the total of Plan_Steps.
        if (report.progress)
            report.progress(step, relative(dataBaseDir, path));
        const QStringList holders = Holders(path);
        if (!holders.isEmpty()) {
            // A database in 車種 held by two computers is listed as "車種/x.mdb (PC1,PC2)".
            report.skipped << relative(dataBaseDir, path) + QStringLiteral(" (") + holders.join(u',') + u')';
            continue;
        }
        // Lives for one pass of the loop, so the file is closed again before the next one is
        // opened.
        Direct db(path);
        if (db.ok() && work(db, path))
            report.done << relative(dataBaseDir, path);
        else
            report.failed << relative(dataBaseDir, path);
    }
}
} // namespace

void Compact(const QString& dataBaseDir, Report& report)
{
    forFree(QStringLiteral("最適化"), dataBaseDir, report,
            [](Direct& db, const QString&) { return db.exec(QStringLiteral("VACUUM")); });
}

QStringList BackupFolders(const QString& dataDir, const QString& dataBaseDir)
{
    QStringList folders;
    for (const QString& dir : {dataDir, dataBaseDir}) {
        const QString log = dir + QStringLiteral("/BACKUP.LOG");
        if (dir.isEmpty() || !QFile::exists(log))
            continue;
        // "(none)" is the default for a missing BackPath, so an absent key and a written "(none)"
        // are dropped by the same test below.
        const QString path =
            lm::ini::GetPrivateProfileString(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾛｸﾞ"), QStringLiteral("BackPath"),
                                             QStringLiteral("(none)"), log)
                .trimmed();
        if (path.isEmpty() || path == QStringLiteral("NOP") || path == QStringLiteral("(none)"))
            continue;
        const QString folder = QDir::cleanPath(QDir::fromNativeSeparators(path));
        // Both logs may name the same folder; listing it once avoids a second backup round into
        // it.
        if (!folders.contains(folder))
            folders << folder;
    }
    return folders;
}

void Backup(const QString& dataBaseDir, const QString& dataDir, const QString& target, Report& report)
{
    forFree(QStringLiteral("バックアップ"), dataBaseDir, report, [&](Direct& db, const QString& path) {
        const QString copy = target + u'/' + relative(dataBaseDir, path);
        QDir().mkpath(QFileInfo(copy).absolutePath());
        // VACUUM INTO refuses a target that already has content, so the former copy has to go
        // first.
        QFile::remove(copy);
        return db.exec(QStringLiteral("VACUUM INTO ?"), {copy});
    });
    const QDir data(dataDir);
    for (const QString& name :
         data.entryList({QStringLiteral("*.ini"), QStringLiteral("*.LOG")}, QDir::Files)) {
        // QFile::copy does not overwrite, hence the removal. These files are copied without a
        // holder test, and a success is not reported.
        QFile::remove(target + u'/' + name);
        if (!QFile::copy(data.filePath(name), target + u'/' + name))
            report.failed << name;
    }
}

void Repair(const QString& dataBaseDir, Report& report)
{
    forFree(QStringLiteral("チェック"), dataBaseDir, report, [](Direct& db, const QString&) {
        if (db.scalar(QStringLiteral("PRAGMA integrity_check")) == QStringLiteral("ok"))
            return true;
        // The second check decides: a rebuild that ran without errors but still does not answer
        // "ok" is reported as failed.
        return db.exec(QStringLiteral("REINDEX")) && db.exec(QStringLiteral("VACUUM")) &&
               db.scalar(QStringLiteral("PRAGMA integrity_check")) == QStringLiteral("ok");
    });
}

Plan Plan_FromArgs(const QStringList& args, const QString& dbDir, const QString& dataDir)
{
    Plan p;
    p.dbDir = dbDir;
    p.dataDir = dataDir;
    for (const QString& a : args) {
        if (a.compare(QStringLiteral("/all"), Qt::CaseInsensitive) == 0)
            p.compact = true;
        else if (a.compare(QStringLiteral("/mdb"), Qt::CaseInsensitive) == 0)
            p.repair = true;
        else if (a.startsWith(QStringLiteral("/resume-"), Qt::CaseInsensitive))
            p.resume = a.mid(8);
    }
    return p;
}

int Plan_Steps(const Plan& plan)
{
    // Compacting is one round and each backup folder another: with two backup folders and repair,
    // 1 + 2 + 1 = 4 rounds, so 10 databases make 40 steps.
    const int rounds =
        (plan.compact ? 1 + int(BackupFolders(plan.dataDir, plan.dbDir).size()) : 0) + (plan.repair ? 1 : 0);
    return rounds * int(Databases(plan.dbDir).size());
}

void Plan_Run(const Plan& plan, Report& report)
{
    if (plan.compact) {
        Compact(plan.dbDir, report);
        for (const QString& target : BackupFolders(plan.dataDir, plan.dbDir))
            Backup(plan.dbDir, plan.dataDir, target, report);
    }
    if (plan.repair)
        Repair(plan.dbDir, report);
}

QStringList Report_Lines(const Report& report)
{
    QStringList lines;
    // Handled databases must stay first: TidyWindow::run moves them to the end by their count.
    for (const QString& d : report.done)
        lines << QStringLiteral("DbTidy: 処理しました: ") + d;
    for (const QString& s : report.skipped)
        lines << QStringLiteral("DbTidy: 他のコンピュータが使用中のため処理しませんでした: ") + s;
    for (const QString& f : report.failed)
        lines << QStringLiteral("DbTidy: 処理できませんでした: ") + f;
    return lines;
}

} // namespace dbtidy
