#include "store/index_recno.h"

#include "store/accessor_frame.h"

#include <QSet>

namespace lm
{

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
        dao::Recordset rs = JobDb_Handle(JobDb::Index)->openRecordset(table, dao::dbReadOnly);
        QSet<int> used;
        const int column = rs.ordinalOf(QStringLiteral("レコード"));
        for (; !rs.eof(); rs.moveNext())
            if (!rs.value(column).isNull())
                used.insert(rs.value(column).toInt());
        int n = 1;
        while (used.contains(n))
            ++n;
        Frame_Fail(DbOk, dbName, table, 0);
        return rs.recordCount() > 250 ? rs.recordCount() : n;
    } catch (const dao::DaoError& e) {
        Frame_Fail(Frame_ResultOf(e), dbName, table, -1);
        return 0;
    }
}

} // namespace lm
