#pragma once
// A database folder with the job databases (F検査 included) in a temporary folder, the scripted
// prompter answering, and small helpers that look at the files through connections of their own.

#include "platform/dao/dao.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/kensa_access.h"
#include "store/schema.h"
#include "support/scripted_prompter.h"
#include "support/test_env.h"

#include <QStringList>

namespace lm::test
{

class JobDbFolder : public TestEnv
{
protected:
    void SetUp() override
    {
        TestEnv::SetUp();
        storeState().reset();
        storeState().DataBaseDir = tmp.path();
        schema::Schema_CreateMissing(tmp.path());
    }
    void TearDown() override
    {
        storeState().reset();
        TestEnv::TearDown();
    }

    QString dbPath(const QString& name) const { return tmp.filePath(name + QStringLiteral(".mdb")); }

    // Runs SQL on a database through a connection of its own; `%T` in the SQL stands for the
    // qualified table name.
    void exec(const QString& dbName, const QString& table, const QString& sql,
              const QVariantList& params = {})
    {
        auto db = dao::Database::open(dbPath(dbName));
        QString text = sql;
        db->execute(text.replace(QStringLiteral("%T"), db->qualified(table)), params);
        db->close();
    }

    // The 車両ID values of a table, sorted.
    QStringList keys(const QString& dbName, const QString& table)
    {
        auto db = dao::Database::open(dbPath(dbName), true);
        QStringList out;
        dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly);
        for (; !rs.eof(); rs.moveNext())
            out << rs.value(QStringLiteral("車両ID")).toString();
        db->close();
        out.sort();
        return out;
    }

    // One column of the row with this 車両ID (null when there is no row).
    QVariant cell(const QString& dbName, const QString& table, const QString& rowId, const QString& column)
    {
        auto db = dao::Database::open(dbPath(dbName), true);
        dao::Recordset rs = db->openRecordset(table, dao::dbReadOnly, {{QStringLiteral("車両ID"), rowId}});
        QVariant v = rs.eof() ? QVariant() : rs.value(column);
        db->close();
        return v;
    }

    // Puts a vehicle on the progress board with its current visit slot.
    void putOnBoard(const QString& carIdDisp, uint8_t visit)
    {
        IndexRec rec;
        rec.車両ID = carIdDisp;
        rec.入庫回数 = visit;
        int msg = -1;
        ASSERT_EQ(Index_Access(1, rec, msg), 0);
    }

    ScriptedPrompter prompter;
};

} // namespace lm::test
