#pragma once
// The job-database fixture with UseIndexDB on, and helpers that look at the files through connections of
// their own (as another program would).

#include "job_db_fixture.h"
#include "store/index_table.h"
#include "store/line_layout.h"
#include "vehicle/vehicle_id.h"

namespace lm::test
{

// Display forms of the vehicles the tests use.
inline const QString CarA = QStringLiteral("品川　　 500 さ 1234");
inline const QString CarB = QStringLiteral("練馬　　 300 あ   12");

// A row of a table's mode table: the call's result, whether it shows the not-found message, and whether
// the vehicle's row is there afterwards.
struct ModeCase {
    const char* name;
    int mode;
    bool rowExists;
    DbResult result;
    bool message;
    bool rowAfter;
};

class AccessorTest : public JobDbTest
{
protected:
    void SetUp() override
    {
        JobDbTest::SetUp();
        storeState().UseIndexDB = -1;
    }

    // Runs `fn` on a database file through a connection of its own.
    void withDb(const QString& dbName, const std::function<void(dao::Database&)>& fn)
    {
        auto db = dao::Database::open(dbFile(dbName));
        fn(*db);
        db->close();
    }

    // Runs a statement on a database file through a connection of its own. "%T" stands for `table`.
    void exec(const QString& dbName, const QString& table, const QString& sql,
              const QVariantList& params = {})
    {
        auto db = dao::Database::open(dbFile(dbName));
        db->execute(QString(sql).replace(QStringLiteral("%T"), db->qualified(table)), params);
        db->close();
    }

    // The first column of the first row of a query (null when there is no row).
    QVariant cell(const QString& dbName, const QString& table, const QString& sql,
                  const QVariantList& params = {})
    {
        auto db = dao::Database::open(dbFile(dbName));
        QVariant v;
        {
            dao::Recordset rs =
                db->openQuery(QString(sql).replace(QStringLiteral("%T"), db->qualified(table)), params);
            if (!rs.eof())
                v = rs.value(0);
        }
        db->close();
        return v;
    }

    // Rows of `table` whose 車両ID is `key`.
    int rowsWithKey(const QString& dbName, const QString& table, const QString& key)
    {
        return cell(dbName, table, QStringLiteral("SELECT COUNT(*) FROM %T WHERE 車両ID = ?"), {key}).toInt();
    }
    // The same for the stored form of a display-form ID.
    int rowsOf(const QString& dbName, const QString& table, const QString& carIdDisp)
    {
        return rowsWithKey(dbName, table, RegNo_Convert(carIdDisp, 1));
    }

    // A vehicle on the progress board with its current visit.
    void putOnBoard(const QString& carIdDisp, int visit = 1, int recNo = 1)
    {
        exec(dbname::Index, QStringLiteral("Fインデックス"),
             QStringLiteral("INSERT INTO %T (車両ID, レコード, 入庫回数) VALUES (?, ?, ?)"),
             {RegNo_Convert(carIdDisp, 1), recNo, visit});
    }

    // Another workstation's parts lines of a visit on the board: the first group of `lines` packed into the
    // visit's F部品1 row of インデックス.mdb, on a connection of its own.
    void storePartsLinesElsewhere(const QString& carIdDisp, int visit, BuhinRec lines)
    {
        const lines::GroupColumns g = lines::packGroup(lines, 1, 0);
        withDb(dbname::Index, [&](dao::Database& db) {
            dao::Recordset rs = db.openRecordset(QStringLiteral("F部品1"));
            ASSERT_TRUE(
                rs.findFirst(QStringLiteral("車両ID"), RegNo_Convert(carIdDisp, 1) + QString::number(visit)));
            rs.edit();
            rs.setValue(1, g.codes);
            rs.setValue(2, g.actions);
            rs.setValue(3, g.texts);
            rs.update();
        });
    }

    // The titles and texts the prompter was asked to show, as "title|text".
    QStringList messages() const { return prompter.titledTexts(); }
};

} // namespace lm::test
