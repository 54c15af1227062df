#include "store/index_recno.h"

#include "store/accessor_frame.h"

namespace lm
{

int IndexRecNo_FreeIn(dao::Database& db)
{
    // Only the used numbers, in order: the lowest gap is the first number that is not the next one.
    const QString table = db.qualified(QStringLiteral("Fインデックス"));
    dao::Recordset count = db.openQuery(QStringLiteral("SELECT count(*) FROM %1").arg(table));
    const int rows = count.value(0).toInt();
    if (rows > 250)
        return rows;
    dao::Recordset used = db.openQuery(
        QStringLiteral("SELECT DISTINCT レコード FROM %1 WHERE レコード >= 1 ORDER BY レコード").arg(table));
    int n = 1;
    for (; !used.eof() && used.value(0).toInt() == n; used.moveNext())
        ++n;
    return n;
}

int IndexRecNo_GetFree()
{
    const QString table = QStringLiteral("Fインデックス");
    // Failures are always reported here, also a wait the user abandoned.
    int showOwn = 0;
    const QString dbName = JobDb_Name(JobDb::Index);
    if (IndexDB_Open(showOwn) != 0) {
        Frame_Fail(DbNotOpened, dbName, table, -1);
        return 0;
    }
    try {
        const int n = IndexRecNo_FreeIn(*JobDb_Handle(JobDb::Index));
        Frame_Fail(DbOk, dbName, table, 0);
        return n;
    } catch (const dao::DaoError& e) {
        Frame_Fail(Frame_ResultOf(e), dbName, table, -1);
        return 0;
    }
}

} // namespace lm
