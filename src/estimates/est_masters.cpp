#include "estimates/est_masters.h"

#include "platform/dao/dao.h"
#include "platform/dao/dao_error.h"
#include "platform/vb/vb.h"
#include "store/master_paths.h"

namespace lm::estimates
{

namespace
{

const QString DbName = QStringLiteral("概算見積");

// The master's database on a connection of its own, for one write.
std::shared_ptr<dao::Database> openForWrite()
{
    return dao::Database::open(Master_Path(QString(), DbName));
}

// The key of the first row of that name, 0 when there is none.
qint64 firstRowOf(dao::Database& db, int kind, const QString& name)
{
    dao::Recordset rs =
        db.openQuery(QStringLiteral("SELECT rowid FROM %1 WHERE \"%2\" = ? ORDER BY rowid LIMIT 1")
                         .arg(db.qualified(EstMaster_Table(kind)), EstMaster_NameColumn(kind)),
                     {name});
    return rs.eof() ? 0 : rs.value(0).toLongLong();
}

} // namespace

QString EstMaster_Table(int kind)
{
    static const QStringList kTables{QStringLiteral("M基本料金"), QStringLiteral("M諸費用"),
                                     QStringLiteral("Mその他"), QStringLiteral("M値引き"),
                                     QStringLiteral("M担当者")};
    return kTables.value(kind);
}

QString EstMaster_NameColumn(int kind)
{
    return kind == KindPerson ? QStringLiteral("担当者名") : QStringLiteral("項目名");
}

int EstMaster_KindOfGroup(int group)
{
    switch (group) {
    case 0:
        return KindBasic;
    case 1:
        return KindExpense;
    case 3:
        return KindOther;
    case 4:
        return KindDiscount;
    default:
        return -1;
    }
}

QString EstName_Normalize(const QString& typed)
{
    const QString trimmed = vb::Trim(typed);
    return trimmed.isEmpty() ? trimmed : vb::StrConv(trimmed, vb::vbWide);
}

EstColumnValues EstMaster_PlanColumns(int kind, bool adding, const EstMasterEntry& e)
{
    EstColumnValues v;
    if (adding)
        v.push_back({EstMaster_NameColumn(kind), e.name});
    switch (kind) {
    case KindBasic:
    case KindExpense:
        v.push_back({QStringLiteral("金額"), e.amount});
        v.push_back({QStringLiteral("非課税"), e.nonTaxable});
        break;
    case KindOther:
        v.push_back({QStringLiteral("技術料"), e.amount});
        v.push_back({QStringLiteral("数量"), e.quantity});
        v.push_back({QStringLiteral("単価"), e.price});
        v.push_back({QStringLiteral("非課税"), e.nonTaxable});
        break;
    case KindDiscount:
        v.push_back({QStringLiteral("金額"), e.amount});
        v.push_back({QStringLiteral("非課税"), int16_t(0)});
        break;
    default:
        break;
    }
    return v;
}

QVector<EstMasterRow> EstMaster_Rows(int kind)
{
    const QString table = EstMaster_Table(kind);
    QVector<EstMasterRow> rows;
    Master_Read(DbName, DbName, table, [&](dao::Database& db, MasterCall&) -> DbResult {
        for (dao::Recordset rs = db.openQuery(
                 QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(db.qualified(table)), {},
                 table);
             !rs.eof(); rs.moveNext()) {
            EstMasterRow r;
            r.key = rs.value(0).toLongLong();
            if (kind == KindPerson) {
                r.cells[1] = rs.value(QStringLiteral("担当者名"));
            } else {
                r.cells[0] = rs.value(QStringLiteral("非課税"));
                r.cells[1] = rs.value(QStringLiteral("項目名"));
                r.cells[2] = rs.value(kind == KindOther ? QStringLiteral("技術料") : QStringLiteral("金額"));
                if (kind == KindOther) {
                    r.cells[3] = rs.value(QStringLiteral("数量"));
                    r.cells[4] = rs.value(QStringLiteral("単価"));
                }
            }
            rows.push_back(r);
        }
        return DbOk;
    });
    return rows;
}

bool EstMaster_Exists(int kind, const QString& name)
{
    bool found = false;
    Master_Read(DbName, DbName, EstMaster_Table(kind), [&](dao::Database& db, MasterCall&) -> DbResult {
        found = firstRowOf(db, kind, name) != 0;
        return DbOk;
    });
    return found;
}

EstWriteOutcome EstMaster_Register(int kind, const EstMasterEntry& e)
{
    try {
        auto db = openForWrite();
        dao::Transaction t = db->beginTrans();
        const qint64 key = firstRowOf(*db, kind, e.name);
        const EstColumnValues values = EstMaster_PlanColumns(kind, key == 0, e);
        const QString table = db->qualified(EstMaster_Table(kind));
        QVariantList params;
        QStringList names;
        for (const auto& [column, value] : values) {
            names << QStringLiteral("\"%1\"").arg(column);
            params << value;
        }
        if (key == 0) {
            db->execute(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(table, names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u',')),
                params);
        } else if (!names.isEmpty()) {
            for (QString& n : names)
                n += QStringLiteral(" = ?");
            params << key;
            db->execute(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(table, names.join(u',')),
                        params);
        }
        t.commit();
        db->close();
        return {key == 0 ? EstWrite::Added : EstWrite::Changed, {}};
    } catch (const dao::DaoError& err) {
        return {EstWrite::Failed, err.description()};
    }
}

EstWriteOutcome EstMaster_Delete(int kind, const QString& name)
{
    try {
        auto db = openForWrite();
        dao::Transaction t = db->beginTrans();
        const qint64 key = firstRowOf(*db, kind, name);
        if (key == 0) {
            t.rollback();
            db->close();
            return {EstWrite::Missing, {}};
        }
        db->execute(
            QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(db->qualified(EstMaster_Table(kind))),
            {key});
        t.commit();
        db->close();
        return {EstWrite::Deleted, {}};
    } catch (const dao::DaoError& err) {
        return {EstWrite::Failed, err.description()};
    }
}

} // namespace lm::estimates
