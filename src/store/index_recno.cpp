#include "store/index_recno.h"

#include "store/accessor_frame.h"

#include "platform/dao/dao_values.h"

namespace lm
{

int IndexRecNo_FreeIn(dao::Database& db)
{
    // The lowest number from 1 on that no row holds, found by the table's index on the numbers in one
    // statement that stops at the first gap: 1 when it is free, else the first used number (in order)
    // whose next one is free. A board of more than 250 rows answers its row count. The two answers are
    // named, so that the set's columns are not named by the long expressions. Read in one pass of the
    // kept statement.
    const QString t = db.qualified(QStringLiteral("Fインデックス"));
    int rows = 0, number = 0;
    db.eachRow(
        QStringLiteral(
            "SELECT (SELECT count(*) FROM %1) AS n, CASE WHEN NOT EXISTS (SELECT 1 FROM %1 WHERE レコード = "
            "1) "
            "THEN 1 ELSE (SELECT a.レコード + 1 FROM %1 a WHERE a.レコード >= 1 AND NOT EXISTS "
            "(SELECT 1 FROM %1 b WHERE b.レコード = a.レコード + 1) ORDER BY a.レコード LIMIT 1) END AS free")
            .arg(t),
        {}, QString(), [&](const dao::StoredCell* cells, const QVector<dao::detail::FieldInfo>&) {
            rows = cells[0].value().toInt();
            number = cells[1].value().toInt();
        });
    return rows > 250 ? rows : number;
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
