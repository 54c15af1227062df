#include "store/index_recno.h"

#include "store/accessor_frame.h"

#include "platform/dao/dao_values.h"

namespace lm
{

int IndexRecNo_FreeIn(dao::Database& db)
{
    // A board of more than 250 rows answers its row count (counted by the pages of the table's smallest
    // index, not row by row). Else the numbers in use are taken from the table's index on them in order,
    // from 1 on, up to the first that is not the next: that next one is the lowest free number. No
    // number is looked up for each row.
    // The two statements' texts are kept by the database with its table's qualified name: every new job
    // asks.
    static const QString table = QStringLiteral("Fインデックス"),
                         count = QStringLiteral("SELECT count(*) FROM "),
                         numbersFrom = QStringLiteral("SELECT レコード FROM "),
                         inOrder = QStringLiteral(" WHERE レコード >= 1 ORDER BY レコード");
    const QString countRows = db.qualifiedIn(count, table, QString());
    const QString numbersInUse = db.qualifiedIn(numbersFrom, table, inOrder);
    // Both are stepped through statements the database holds for them, each number read where the
    // engine holds it.
    qint64 rows = 0;
    db.wholeRows(countRows).next(rows);
    if (rows > 250)
        return int(rows);
    return int(db.wholeRows(numbersInUse).runFrom(1));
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
