#pragma once
// Fixture of the job-database tests: a database folder with every job database created empty, the
// store pointed at it, a short lock time-out, and a scripted prompter that records the messages.

#include "platform/dao/dao.h"
#include "platform/dao/lock_file.h"
#include "store/job_db.h"
#include "store/schema.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/store_files.h"
#include "support/test_env.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace lm::test
{

class JobDbTest : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        storeState().reset();
        dao::Workspace::setBusyTimeoutMs(100);
        dbDir = path(QStringLiteral("db"));
        QDir().mkpath(dbDir);
        storeState().DataBaseDir = dbDir;
        schema::Schema_CreateMissing(dbDir);
    }
    void TearDown() override
    {
        storeState().reset();
        dao::Workspace::setBusyTimeoutMs(2000);
        TestEnv::TearDown();
    }

    QString dbFile(const QString& name) const { return dbDir + u'/' + name + QStringLiteral(".mdb"); }
    QString lockFile(const QString& name) const { return dbDir + u'/' + name + QStringLiteral(".ldb"); }

    // A digest of the names and bytes of every file in a folder, to show that a run left it untouched.
    static QByteArray folderDigest(const QString& dir)
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        QStringList files;
        for (QDirIterator it(dir, QDir::Files); it.hasNext();)
            files << it.next();
        files.sort();
        for (const QString& f : files)
            h.addData(f.toUtf8() + test::readFile(f));
        return h.result();
    }

    // A digest of every database file of the store folder, to show that a run stored nothing.
    QByteArray databases() const { return databaseDigest(dbDir); }

    // Adds board rows with the given row numbers, keyed "ID<n>" (own connection, closed at once).
    void addIndexRows(const QList<int>& recNos)
    {
        auto db = dao::Database::open(dbFile(dbname::Index));
        dao::Transaction t = db->beginTrans();
        for (int n : recNos)
            db->execute(QStringLiteral("INSERT INTO Fインデックス (車両ID, レコード) VALUES (?, ?)"),
                        {QStringLiteral("ID%1").arg(n), n});
        t.commit();
    }
    void addIndexRow(const QString& carIdDb, int recNo)
    {
        auto db = dao::Database::open(dbFile(dbname::Index));
        db->execute(QStringLiteral("INSERT INTO Fインデックス (車両ID, レコード) VALUES (?, ?)"),
                    {carIdDb, recNo});
    }

    // A second connection, as another process would hold it, with a write lock on the database.
    class WriteLock
    {
    public:
        explicit WriteLock(const QString& file)
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            EXPECT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN IMMEDIATE")));
        }
        ~WriteLock()
        {
            {
                QSqlDatabase db = QSqlDatabase::database(kName);
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
            QSqlDatabase::removeDatabase(kName);
        }

    private:
        inline static const QString kName = QStringLiteral("other-process");
    };

    // A second connection, as another workstation would hold it, reading the database inside its
    // transaction: a writer can reserve the file but not commit to it.
    class ReadLock
    {
    public:
        explicit ReadLock(const QString& file)
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("BEGIN")));
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next());
        }
        ~ReadLock()
        {
            {
                QSqlDatabase db = QSqlDatabase::database(kName);
                QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
                db.close();
            }
            QSqlDatabase::removeDatabase(kName);
        }

    private:
        inline static const QString kName = QStringLiteral("other-reader");
    };

    ScriptedPrompter prompter;
    QString dbDir;
};

} // namespace lm::test
