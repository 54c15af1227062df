/*
 * Adds, changes and deletes single rows of an item table, and moves a row to the front of its
 * priority order. The three row operations each pass a lambda to run, which waits for the file,
 * opens it, and commits only if the lambda answers Done. Change and delete also take the row as
 * the user saw it and compare it with the row stored now, so that another user's edit is reported
 * instead of overwritten. ItemMaster_Promote differs: it works on a database its caller has
 * already opened, in a transaction of its own.
 */
#include "store/item_master_rows.h"

#include "store/row_edit.h"

#include "platform/dao/dao.h"
#include "platform/dao/dao_values.h"
#include "store/db_wait.h"

#include <functional>

namespace lm
{

namespace
{

const QString kCode = QStringLiteral("コード");
const QString kPriority = QStringLiteral("優先度");

bool knownColumn(const QString& column, std::initializer_list<const char16_t*> allowed)
{
    for (const char16_t* a : allowed)
        if (column == QString::fromUtf16(a))
            return true;
    return false;
}

// The stored name of the target's table, or empty when the file has no such table.
QString storedTable(dao::Database& db, const QString& table)
{
    // Names are compared in normalized form, but the table's own spelling is returned, and the
    // later statements are built with that.
    const QString wanted = dao::normalizedName(table);
    for (const QString& t : db.tableNames())
        if (dao::normalizedName(t) == wanted)
            return t;
    return QString();
}

ItemRowOutcome failed(const QString& message)
{
    return {ItemRowResult::Failed, message};
}

// Waits, opens, checks the names and runs `work` on the table's deny-write set in one transaction.
ItemRowOutcome run(const ItemMasterTarget& t,
                   const std::function<ItemRowResult(dao::Database&, const QString&, dao::Recordset&)>& work)
{
    // Only these column names are accepted, matched exactly, and the check comes before the file
    // is waited for or opened. An empty price column is valid and means the price is neither
    // compared nor written.
    if (!knownColumn(t.nameColumn, {u"指示名", u"部品名"}) ||
        !(t.priceColumn.isEmpty() || knownColumn(t.priceColumn, {u"工賃", u"単価"})))
        return failed(QStringLiteral("列名が不正です｡"));
    if (Db_WaitUnlocked(t.path) == 0)
        return {ItemRowResult::GivenUp, QString()};
    // Declared outside the try so that the handler can close a database that was opened before the
    // error.
    std::shared_ptr<dao::Database> db;
    try {
        db = dao::Database::open(t.path);
        const QString table = storedTable(*db, t.table);
        if (table.isEmpty()) {
            db->close();
            return failed(QStringLiteral("ﾃｰﾌﾞﾙ[") + t.table + QStringLiteral("]が開けません｡"));
        }
        dao::Transaction trans = db->beginTrans();
        ItemRowResult r;
        {
            // The inner block ends the set's life before the transaction is committed or rolled
            // back.
            dao::Recordset rs = db->openRecordset(table, dao::dbDenyWrite);
            r = work(*db, table, rs);
            rs.close();
        }
        // CodeTaken, NotFound and Changed all roll back, so a lambda may return one of them at any
        // point.
        if (r == ItemRowResult::Done)
            trans.commit();
        else
            trans.rollback();
        db->close();
        return {r, QString()};
    } catch (const dao::DaoError& e) {
        if (db)
            db->close();
        return failed(e.description());
    }
}

// The row of a code, compared without the blanks around the stored code.
bool findCode(dao::Database& db, const QString& table, dao::Recordset& rs, const QString& code)
{
    // Two steps are needed because the stored code may carry blanks. For "A1" the query also
    // matches a stored " A1 ", and findFirst then looks for that exact stored text. It is the
    // second step that places rs on the row, which the callers' edit and remove act on.
    dao::Recordset same =
        db.openQuery(QStringLiteral("SELECT ") + dao::detail::quoteIdent(kCode) + QStringLiteral(" FROM ") +
                         db.qualified(table) + QStringLiteral(" WHERE TRIM(") +
                         dao::detail::quoteIdent(kCode) + QStringLiteral(") = ?"),
                     {code.trimmed()});
    if (same.eof())
        return false;
    const QString stored = same.value(0).toString();
    same.close();
    return rs.findFirst(kCode, stored);
}

// The columns a row's values go to, with those values as the table stores them (the flags the table has).
RowValues itemValues(const dao::Recordset& rs, const ItemMasterTarget& t, const ItemMasterRow& row)
{
    // A price or flag is listed only if the row carries it and the table has a column for it.
    // Lists to be compared must therefore come from rows that carry the same parts.
    RowValues out{{t.nameColumn, row.name}};
    if (row.price && !t.priceColumn.isEmpty())
        out.push_back({t.priceColumn, *row.price});
    if (row.flags)
        for (int i = 0; i < kVisualItemFlags; ++i)
            if (rs.ordinalOf(VisualItem_FlagColumn(i)) >= 0)
                out.push_back({VisualItem_FlagColumn(i), (*row.flags)[size_t(i)]});
    return out;
}

// The row's values as stored, in the form the screens show them: a Null price or flag is 0, a Null name
// empty.
RowValues storedValues(const dao::Recordset& rs, const ItemMasterTarget& t, const QStringList& columns)
{
    // Brings stored values to the form itemValues produces; without it a Null price would differ
    // from the 0 shown on screen and look like another user's change.
    RowValues out = Row_ValuesIn(rs, columns);
    for (auto& [column, value] : out)
        value = column == t.nameColumn ? QVariant(value.toString())
                                       : QVariant(value.isNull() ? 0 : value.toLongLong());
    return out;
}

// Follows the same conditions as itemValues. New rows are written here while changed rows are
// written from itemValues, so a new column has to be added to both.
void writeValues(dao::Recordset& rs, const ItemMasterTarget& t, const ItemMasterRow& row)
{
    rs.setValue(t.nameColumn, row.name);
    if (row.price && !t.priceColumn.isEmpty())
        rs.setValue(t.priceColumn, *row.price);
    if (row.flags)
        for (int i = 0; i < kVisualItemFlags; ++i)
            if (rs.ordinalOf(VisualItem_FlagColumn(i)) >= 0)
                rs.setValue(VisualItem_FlagColumn(i), (*row.flags)[size_t(i)]);
}

} // namespace

// The position in this list is also the index into ItemMasterRow's flags, so reordering it would
// write flags to the wrong columns. An index out of range gives an empty name.
QString VisualItem_FlagColumn(int i)
{
    static const QString kFlags[kVisualItemFlags] = {
        QStringLiteral("記録簿印字"), QStringLiteral("自家用乗用"), QStringLiteral("自家用貨物"),
        QStringLiteral("事業用"), QStringLiteral("トレーラー")};
    return i >= 0 && i < kVisualItemFlags ? kFlags[i] : QString();
}

ItemRowOutcome ItemMaster_AddRow(const ItemMasterTarget& target, const ItemMasterRow& row)
{
    return run(target, [&](dao::Database& db, const QString& table, dao::Recordset& rs) {
        if (findCode(db, table, rs, row.code))
            return ItemRowResult::CodeTaken;
        const bool ranked = rs.ordinalOf(kPriority) >= 0;
        int priority = 1;
        if (ranked) {
            // The new row goes last: a highest priority of 7 gives 8, and an empty table, where
            // MAX is Null, gives 1.
            dao::Recordset last =
                db.openQuery(QStringLiteral("SELECT COALESCE(MAX(") + dao::detail::quoteIdent(kPriority) +
                             QStringLiteral("), 0) + 1 FROM ") + db.qualified(table));
            priority = last.value(0).toInt();
            last.close();
        }
        rs.addNew();
        rs.setValue(kCode, row.code.trimmed());
        writeValues(rs, target, row);
        if (ranked)
            rs.setValue(kPriority, priority);
        rs.update();
        return ItemRowResult::Done;
    });
}

ItemRowOutcome ItemMaster_ChangeRow(const ItemMasterTarget& target, const ItemMasterRow& row,
                                    const std::optional<ItemMasterRow>& shown)
{
    return run(target, [&](dao::Database& db, const QString& table, dao::Recordset& rs) {
        if (!findCode(db, table, rs, row.code))
            return ItemRowResult::NotFound;
        // Only the columns the user altered are written; without a shown row, all of them are.
        const RowValues mine = itemValues(rs, target, row);
        const QStringList changed =
            shown ? Row_Changed(itemValues(rs, target, *shown), mine) : Row_Columns(mine);
        // Only those altered columns are checked against the table. If the price was shown as 100,
        // the user enters 120 and the table now holds 110, the answer is Changed. If someone else
        // altered just the name meanwhile, the price is written and their name stays.
        if (shown && !Row_Changed(Row_Only(itemValues(rs, target, *shown), changed),
                                  Row_Only(storedValues(rs, target, Row_Columns(mine)), changed))
                          .isEmpty())
            return ItemRowResult::Changed;
        if (changed.isEmpty())
            return ItemRowResult::Done;
        rs.edit();
        for (const auto& [column, value] : Row_Only(mine, changed))
            rs.setValue(column, value);
        rs.update();
        return ItemRowResult::Done;
    });
}

ItemRowOutcome ItemMaster_DeleteRow(const ItemMasterTarget& target, const QString& code,
                                    const std::optional<ItemMasterRow>& shown)
{
    // The row as the dialog showed it, every column (the name, the price, the flags), read again inside the
    // delete: changed on another workstation since, it stays and each changed column is named as stored now.
    QStringList changed;
    ItemRowOutcome out = run(target, [&](dao::Database& db, const QString& table, dao::Recordset& rs) {
        if (!findCode(db, table, rs, code))
            return ItemRowResult::NotFound;
        if (shown) {
            const RowValues then = itemValues(rs, target, *shown);
            changed = Row_ChangedNow(then, storedValues(rs, target, Row_Columns(then)));
            if (!changed.isEmpty())
                return ItemRowResult::Changed;
        }
        rs.remove();
        return ItemRowResult::Done;
    });
    // The outcome built by run holds just the result and message, so the changed columns travel
    // out through the captured variable.
    out.changed = changed;
    return out;
}

bool ItemMaster_Promote(dao::Database& db, const QString& table, const QString& code)
{
    const QString t = db.qualified(table);
    dao::Transaction tr = db.beginTrans();
    // If several rows share the code, the one with the lowest priority is taken, then the lowest
    // rowid. An unknown code ends here, before any update.
    dao::Recordset found =
        db.openQuery(QStringLiteral("SELECT rowid FROM ") + t +
                         QStringLiteral(" WHERE TRIM(\"コード\") = ? ORDER BY \"優先度\", rowid LIMIT 1"),
                     {code.trimmed()});
    if (found.eof())
        return false;
    const qint64 first = found.value(0).toLongLong();
    found.close();
    // Renumbering starts at 1, so 0 sorts the row ahead of those already numbered. With A, B, C at
    // 1, 2, 3, promoting C gives C 0, A 1, B 2, and the loop below makes that 1, 2, 3.
    db.execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET \"優先度\" = 0 WHERE rowid = ?"),
               {first});
    // The whole order is read and the set closed before the first update, so that rewriting
    // priorities cannot disturb the order being read. The renumbering also closes gaps and removes
    // duplicate priorities.
    QVector<qint64> order;
    dao::Recordset all = db.openQuery(QStringLiteral("SELECT rowid FROM ") + t +
                                      QStringLiteral(" ORDER BY \"優先度\", rowid"));
    for (; !all.eof(); all.moveNext())
        order.append(all.value(0).toLongLong());
    all.close();
    for (int i = 0; i < order.size(); ++i)
        db.execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET \"優先度\" = ? WHERE rowid = ?"),
                   {i + 1, order[i]});
    tr.commit();
    return true;
}

} // namespace lm
