/*
 * Declares the service master tables and reads them whole into one ServiceMasters. A load opens
 * the database read-only and walks the shared table-name list by fixed index. Every table is
 * opened through one query helper that sets the row order, and cells are then fetched by column
 * name. The first database error ends the reading, and the result names the table that was being
 * read.
 */
#include "store/service_masters.h"

#include "base/config_paths.h"
#include "platform/dao/dao.h"
#include "store/service_parts.h"

namespace lm
{

namespace
{

using T = dao::ColumnType;

// コード is declared as a unique key, so a code stands once in a name table.
schema::Table nameTable(const char* name, const char* description)
{
    return schema::Table{QString::fromUtf8(name),
                         QString::fromUtf8(description),
                         0,
                         {{QStringLiteral("コード"), T::Integer, 0}, {QStringLiteral("名称"), T::Text, 0}},
                         {{QStringLiteral("コード")}}};
}

// A per-part table: 部品コード (the part's N部品名 コード) and ten numbered Long columns per stem.
schema::Table partTable(const char* name, const char* description, QStringList stems)
{
    // No unique key is declared here, so a part may have several rows; that is why their order
    // matters to readers.
    schema::Table t{QString::fromUtf8(name),
                    QString::fromUtf8(description),
                    0,
                    {{QStringLiteral("部品コード"), T::Integer, 0}},
                    {}};
    // Stems follow one another in full: 交換期間1 to 交換期間10, then 交換距離1 to 交換距離10, which with 部品コード
    // makes 21 columns.
    for (const QString& stem : stems)
        for (int k = 1; k <= ServiceMasterColumns; ++k)
            t.columns.push_back({stem + QString::number(k), T::Long, 0});
    return t;
}

int intOf(const dao::Recordset& rs, const QString& column)
{
    return rs.value(column).toInt();
}

std::array<int32_t, ServiceMasterColumns> valuesOf(const dao::Recordset& rs, const QString& stem)
{
    std::array<int32_t, ServiceMasterColumns> v{};
    // Column numbers start at 1 and the array at 0, so v[0] holds 作業時間1 and v[9] holds 作業時間10.
    for (int k = 0; k < ServiceMasterColumns; ++k)
        v[size_t(k)] = int32_t(rs.value(stem + QString::number(k + 1)).toLongLong());
    return v;
}

// The rowid is selected under the name lm_row because * alone leaves it out. It also settles the
// order of rows with equal コード, and it is the sole order for the per-part tables, where the later
// row must come last.
dao::Recordset openTable(dao::Database& db, const QString& table, bool byCode)
{
    return db.openQuery(
        QStringLiteral("SELECT rowid AS lm_row, * FROM ") + db.qualified(table) +
            (byCode ? QStringLiteral(" ORDER BY \"コード\", rowid") : QStringLiteral(" ORDER BY rowid")),
        {}, table);
}

// Rows stored with codes 3, 1, 2 in rowids 1 to 3 come back as codes 1, 2, 3 with tableRow 2, 3,
// 1.
QVector<ServiceNameRow> readNames(dao::Database& db, const QString& table)
{
    QVector<ServiceNameRow> rows;
    for (dao::Recordset rs = openTable(db, table, true); !rs.eof(); rs.moveNext())
        rows.push_back({intOf(rs, QStringLiteral("コード")), rs.value(QStringLiteral("名称")).toString(),
                        rs.value(QStringLiteral("lm_row")).toLongLong()});
    return rows;
}

QVector<ServicePartValues> readValues(dao::Database& db, const QString& table, const QString& stem)
{
    QVector<ServicePartValues> rows;
    for (dao::Recordset rs = openTable(db, table, false); !rs.eof(); rs.moveNext())
        rows.push_back({intOf(rs, QStringLiteral("部品コード")), valuesOf(rs, stem)});
    return rows;
}

} // namespace

// The order is a contract with ServiceMasters_Load, which picks tables by index 0 to 8. Moving a
// name here without changing the load would read a table with the wrong columns.
const QStringList& ServiceMaster_TableNames()
{
    static const QStringList kNames = {
        QStringLiteral("N運転条件"), QStringLiteral("N難易度"),   QStringLiteral("N車格"),
        QStringLiteral("N点検者"),   QStringLiteral("N部品単位"), QStringLiteral("N部品名"),
        QStringLiteral("N交換時期"), QStringLiteral("N作業時間"), QStringLiteral("N部品代")};
    return kNames;
}

QVector<schema::Table> ServiceMaster_TableDecls()
{
    // This order differs from the reading order and need not match it. N部品名 has a declaration of
    // its own because it carries a unit and a parts code besides code and name.
    return {SkrPartName_TableDecl(),
            nameTable("N運転条件", "運転条件"),
            nameTable("N難易度", "難易度"),
            nameTable("N車格", "車格"),
            nameTable("N点検者", "点検者"),
            nameTable("N部品単位", "部品単位"),
            partTable("N交換時期", "交換時期", {QStringLiteral("交換期間"), QStringLiteral("交換距離")}),
            partTable("N作業時間", "作業時間", {QStringLiteral("作業時間")}),
            partTable("N部品代", "部品代", {QStringLiteral("部品代")})};
}

QStringList ServiceMaster_Names(const QVector<ServiceNameRow>& rows)
{
    QStringList names;
    for (const ServiceNameRow& r : rows)
        names << r.name;
    return names;
}

DbResult ServiceMasters_Load(ServiceMasters& m, ServiceMasterFailure& failure)
{
    // Both outputs are cleared first, so a reused object keeps no rows of an earlier load, and the
    // result starts as DbOk.
    failure = ServiceMasterFailure{};
    m = ServiceMasters{};
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::open(cfgpath::join(storeState().DataBaseDir, QStringLiteral("サクレム(M).mdb")),
                                 true);
    } catch (const dao::DaoError& e) {
        // A lock is reported as such and any other error as not opened. The table name stays
        // empty, and there is no handle to close.
        failure = {Frame_ResultOf(e) == DbLocked ? DbLocked : DbNotOpened, QString(), e.number(),
                   e.description()};
        return failure.result;
    }
    const QStringList& names = ServiceMaster_TableNames();
    // Declared outside the try block and set before each read, so that the handler can name the
    // table that failed.
    QString table;
    try {
        table = names[0];
        m.conditions = readNames(*db, table);
        table = names[1];
        m.difficulties = readNames(*db, table);
        table = names[2];
        m.classes = readNames(*db, table);
        table = names[3];
        m.inspectors = readNames(*db, table);
        table = names[4];
        m.units = readNames(*db, table);
        table = names[5];
        // Rows go straight into m.parts, so an error halfway leaves the parts read so far. The
        // name lists are assigned only once read in full.
        for (dao::Recordset rs = openTable(*db, table, true); !rs.eof(); rs.moveNext())
            m.parts.push_back({intOf(rs, QStringLiteral("コード")),
                               rs.value(QStringLiteral("名称")).toString(), intOf(rs, QStringLiteral("単位")),
                               rs.value(QStringLiteral("部品コード")).toString()});
        table = names[6];
        // Months and km come from the same row and stay paired. Table order is kept so that a
        // later row of a part can win.
        for (dao::Recordset rs = openTable(*db, table, false); !rs.eof(); rs.moveNext())
            m.intervals.push_back({intOf(rs, QStringLiteral("部品コード")),
                                   valuesOf(rs, QStringLiteral("交換期間")),
                                   valuesOf(rs, QStringLiteral("交換距離"))});
        table = names[7];
        m.workTimes = readValues(*db, table, QStringLiteral("作業時間"));
        table = names[8];
        m.prices = readValues(*db, table, QStringLiteral("部品代"));
    } catch (const dao::DaoError& e) {
        // There is no return here, so the handle is still closed below. If N車格 is locked,
        // conditions and difficulties stay loaded, classes and all later lists are empty, and
        // failure.table is N車格.
        const DbResult r = Frame_ResultOf(e);
        failure = {r == DbLocked ? DbLocked : DbTableError, table, e.number(), e.description()};
    }
    // An error while closing is swallowed so that it cannot replace the result of the load.
    try {
        db->close();
    } catch (...) {
        // A read-only handle leaves nothing to undo.
    }
    return failure.result;
}

} // namespace lm
