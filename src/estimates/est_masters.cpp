#include "estimates/est_masters.h"

#include "platform/dao/dao.h"
#include "platform/dao/dao_error.h"
#include "platform/vb/vb.h"
#include "store/master_paths.h"
#include "store/row_edit.h"
#include "store/row_write.h"

namespace lm::estimates
{

namespace
{

const QString DbName = QStringLiteral("概算見積");

// The master's database on a connection of its own, for one write.
std::shared_ptr<dao::Database> openForWrite()
{
    return dao::Database::openKept(Master_Path(QString(), DbName));
}

// The key of the first row of that name, 0 when there is none.
// The first row of the name, judged in the one form names are stored and looked up in (EstName_Normalize):
// a row stored in another form (half-width digits of an older list, a name written by another program) is
// still the row of its name, so that 登録 changes it and 削除 takes it instead of missing it.
qint64 firstRowOf(dao::Database& db, int kind, const QString& name)
{
    const QString wanted = EstName_Normalize(name);
    for (dao::Recordset rs =
             db.openQuery(QStringLiteral("SELECT rowid, \"%2\" FROM %1 ORDER BY rowid")
                              .arg(db.qualified(EstMaster_Table(kind)), EstMaster_NameColumn(kind)),
                          {});
         !rs.eof(); rs.moveNext())
        if (EstName_Normalize(rs.value(1).toString()) == wanted)
            return rs.value(0).toLongLong();
    return 0;
}

// The listed columns of the row at `key` as the entry boxes show them: a Null value as 0.
RowValues storedValues(dao::Database& db, const QString& table, qint64 key, const QStringList& columns)
{
    if (columns.isEmpty())
        return {};
    QStringList quoted;
    for (const QString& c : columns)
        quoted << dao::quoteIdent(c);
    dao::Recordset rs =
        db.openQuery(QStringLiteral("SELECT ") + quoted.join(u',') + QStringLiteral(" FROM ") +
                         db.qualified(table) + QStringLiteral(" WHERE rowid = ?"),
                     {key});
    RowValues out = Row_ValuesIn(rs, columns);
    for (auto& [column, value] : out)
        if (value.isNull())
            value = 0;
    return out;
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

EstMasterEntry EstMaster_EntryOf(const EstMasterRow& row)
{
    const auto number = [&](int i) {
        return row.cells[size_t(i)].isNull() ? QVariant(0) : row.cells[size_t(i)];
    };
    EstMasterEntry e;
    e.name = row.cells[1].toString();
    e.nonTaxable = int16_t(number(0).toInt() != 0 ? 1 : 0);
    e.amount = number(2).toInt();
    e.quantity = number(3).toDouble();
    e.price = number(4).toInt();
    return e;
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

EstWriteOutcome EstMaster_Register(int kind, const EstMasterEntry& e,
                                   const std::optional<EstMasterEntry>& listed)
{
    try {
        auto db = openForWrite();
        const QString table = EstMaster_Table(kind);
        // The values the entry changed from the row as its boxes showed it (all of them without one).
        const RowValues mine = EstMaster_PlanColumns(kind, false, e);
        const RowValues base = listed ? EstMaster_PlanColumns(kind, false, *listed) : RowValues{};
        const QStringList changed = Row_Changed(base, mine);
        qint64 key = 0;
        const RowGuard g = Row_SaveIfUnchanged(
            *db, Row_Only(base, changed),
            [&]() -> std::optional<RowValues> {
                key = firstRowOf(*db, kind, e.name);
                if (key == 0)
                    return std::nullopt;
                return storedValues(*db, table, key, Row_Columns(Row_Only(base, changed)));
            },
            [&] {
                Row_UpdateColumns(*db, table, Row_Only(mine, changed), QStringLiteral("rowid = ?"), {key});
            });
        Row_ThrowIfFailed(g);
        const QString rowName = QStringLiteral("[ ") + e.name + QStringLiteral(" ] ");
        if (g.outcome == RowGuard::Changed || (g.outcome == RowGuard::Gone && listed)) {
            db->close();
            return {EstWrite::Refused, Row_RefusalText(g, rowName)};
        }
        if (g.outcome == RowGuard::Saved) {
            db->close();
            return {EstWrite::Changed, {}};
        }
        // A name the master does not hold: the row is added, in a transaction that finds it free.
        dao::Transaction t = db->beginTrans();
        key = firstRowOf(*db, kind, e.name);
        if (key == 0)
            Row_InsertColumns(*db, table, EstMaster_PlanColumns(kind, true, e));
        else
            Row_UpdateColumns(*db, table, mine, QStringLiteral("rowid = ?"), {key});
        t.commit();
        db->close();
        return {key == 0 ? EstWrite::Added : EstWrite::Changed, {}};
    } catch (const dao::DaoError& err) {
        return {EstWrite::Failed, err.description()};
    }
}

EstWriteOutcome EstMaster_Delete(int kind, const QString& name, const std::optional<EstMasterEntry>& listed)
{
    try {
        auto db = openForWrite();
        const QString table = EstMaster_Table(kind);
        // The row as the list showed it, its name too: a row changed meanwhile in any of them stays. A
        // discount's tax flag is no box of its own.
        RowValues shown = listed ? EstMaster_PlanColumns(kind, true, *listed) : RowValues{};
        if (kind == KindDiscount)
            shown = Row_Only(shown, {EstMaster_NameColumn(kind), QStringLiteral("金額")});
        qint64 key = 0;
        const RowGuard g = Row_DeleteIfUnchanged(
            *db, shown,
            [&]() -> std::optional<RowValues> {
                key = firstRowOf(*db, kind, name);
                if (key == 0)
                    return std::nullopt;
                return storedValues(*db, table, key, Row_Columns(shown));
            },
            [&] {
                Row_DeleteKeyed(*db, table, {{QStringLiteral("rowid"), key}});
            });
        Row_ThrowIfFailed(g);
        db->close();
        if (g.outcome == RowGuard::Changed)
            return {EstWrite::Refused, Row_DeleteRefusalText(g.changed)};
        return {g.outcome == RowGuard::Gone ? EstWrite::Missing : EstWrite::Deleted, {}};
    } catch (const dao::DaoError& err) {
        return {EstWrite::Failed, err.description()};
    }
}

} // namespace lm::estimates
