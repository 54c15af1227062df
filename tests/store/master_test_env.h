#pragma once
// Fixture of the master tests: a database folder the store points at, the masters a test needs created
// empty in it, and a scripted prompter that records the messages.

#include "platform/dao/dao.h"
#include "platform/dao/lock_file.h"
#include "settings/mesinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/job_db.h"
#include "store/schema_masters.h"
#include "support/qstring_printer.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QDir>

namespace lm::test
{

class MasterTest : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        storeState().reset();
        dbDir = path(QStringLiteral("db"));
        QDir().mkpath(dbDir);
        storeState().DataBaseDir = dbDir;
    }

    // Creates the master of this file name (as masterDatabases names it) empty.
    void createMaster(const QString& file)
    {
        for (const auto& decl : schema::masterDatabases()) {
            if (decl.file == file) {
                schema::Schema_CreateDatabase(dbPath(file), decl.tables);
                return;
            }
        }
        FAIL() << "no master " << file.toStdString();
    }
    void TearDown() override
    {
        storeState().reset();
        settings::mesIni().reset();
        settings::sysIni().reset();
        TestEnv::TearDown();
    }

    QString dbPath(const QString& relative) const { return dbDir + u'/' + relative; }

    // Runs a statement on a master (its own connection, closed at once).
    void exec(const QString& relative, const QString& sql, const QVariantList& params = {})
    {
        auto db = dao::Database::open(dbPath(relative));
        db->execute(sql, params);
        db->close();
    }
    // The first column of every row of a query, in order.
    QVariantList column(const QString& relative, const QString& sql, const QVariantList& params = {})
    {
        auto db = dao::Database::open(dbPath(relative));
        QVariantList values;
        auto rs = db->openQuery(sql, params);
        for (; !rs.eof(); rs.moveNext())
            values << rs.value(0);
        rs.close();
        db->close();
        return values;
    }
    QVariant scalar(const QString& relative, const QString& sql, const QVariantList& params = {})
    {
        const QVariantList values = column(relative, sql, params);
        return values.isEmpty() ? QVariant() : values.first();
    }

    // Another computer holding the database: its live entry in the lock file, and the prompter
    // answering 中止 to the wait box.
    std::unique_ptr<dao::LockFileEntry> holdByOtherComputer(const QString& relative)
    {
        prompter.answer(2);
        return dao::LockFileEntry::acquire(dao::LockFile_PathFor(dbPath(relative)), QStringLiteral("PC02"));
    }

    QString dbDir;
    ScriptedPrompter prompter;
};

} // namespace lm::test
