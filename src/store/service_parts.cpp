/*
 * Loads the part names of the schedule slots from a read-only database into one process-wide
 * table. SkrPartName_Lookup empties that table, fills it row by row and closes it with a
 * terminator row, so afterwards it holds either the complete list or nothing. Readers reach it
 * through skrPartTbl() and need a successful load first.
 */
#include "store/service_parts.h"

#include "base/config_paths.h"
#include "platform/dao/dao.h"

namespace lm
{

namespace
{

const QString kDatabase = QStringLiteral("サクレム(M)");
const QString kPartNameTable = QStringLiteral("N部品名");

} // namespace

SkrPartTable& skrPartTbl()
{
    static SkrPartTable table;
    return table;
}

schema::Table SkrPartName_TableDecl()
{
    return schema::Table{kPartNameTable,
                         QStringLiteral("部品名"),
                         0,
                         {{QStringLiteral("コード"), dao::ColumnType::Integer, 0},
                          {QStringLiteral("名称"), dao::ColumnType::Text, 0},
                          {QStringLiteral("単位"), dao::ColumnType::Byte, 0},
                          {QStringLiteral("部品コード"), dao::ColumnType::Text, 8}},
                         {{QStringLiteral("コード")}}};
}

DbResult SkrPartName_Lookup()
{
    SkrPartTable& t = skrPartTbl();
    // Done before the open, so a database that cannot be opened leaves an empty table and not the
    // rows of an earlier load.
    t.reset();
    int show = -1;
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::open(cfgpath::join(storeState().DataBaseDir, kDatabase + QStringLiteral(".mdb")),
                                 true);
    } catch (const dao::DaoError& e) {
        // A database another program holds is a lock (the caller may retry), anything else unopenable.
        const DbResult r = Frame_ResultOf(e) == DbLocked ? DbLocked : DbNotOpened;
        Frame_Fail(r, kDatabase, kPartNameTable, show);
        return r;
    }
    DbResult result = DbOk;
    try {
        // A row's place in this order is its slot number; rowid gives rows with the same コード a
        // fixed order.
        dao::Recordset rs = db->openQuery(QStringLiteral("SELECT * FROM ") + db->qualified(kPartNameTable) +
                                          QStringLiteral(" ORDER BY \"コード\", rowid"));
        int n = 0;
        for (; !rs.eof(); rs.moveNext(), ++n) {
            // The schedule holds 24 items: a longer table cannot be matched to them.
            if (n >= SkrPartRows)
                throw DbError::fromResult(DbTableError, kDatabase, kPartNameTable);
            t.rows[size_t(n)] = {rs.value(QStringLiteral("部品コード")).toString(),
                                 rs.value(QStringLiteral("名称")).toString()};
        }
        rs.close();
        t.count = n;
        // With 24 rows the terminator lands in element 24, the extra one of the array; with no
        // rows it is element 0.
        t.rows[size_t(n)] = {QStringLiteral("00000000"), QString()};
    } catch (const dao::DaoError& e) {
        result = Frame_ResultOf(e);
    } catch (const DbError&) {
        result = DbTableError;
    }
    try {
        db->close();
    } catch (...) {
        // Closing a read-only handle leaves nothing to undo.
    }
    if (result != DbOk) {
        // Drops the rows read before the failure. The emptied table has no "00000000" row either,
        // so the result must be checked before searching.
        t.reset();
        Frame_Fail(result, kDatabase, kPartNameTable, show);
        return result;
    }
    Frame_Fail(DbOk, kDatabase, kPartNameTable, 0);
    return DbOk;
}

} // namespace lm
