/*
 * Reads, writes, deletes, re-keys and counts the rows of F顧客 by handing the shared row-table code
 * a description of the table. One field list ties columns to KokyakuRec members and serves single
 * reads, batch reads and the table declaration alike. Kokyaku_Access and Kokyaku_Rekey meet in
 * kokyakuAccess, which adds the re-key and count steps peculiar to this table. The count leaves
 * its result in storeState() and not in the record. Kokyaku_Repair works apart from this path,
 * with SQL directly on the database it is given.
 */
#include "store/kokyaku_table.h"

#include "base/messages.h"
#include "store/job_row_access.h"
#include "vehicle/vehicle_id.h"

namespace lm
{

namespace
{

const QString kKokyakuTable = QStringLiteral("F顧客");

using fields::field;
using KokyakuFields = fields::FieldList<KokyakuRec>;

const KokyakuFields& kokyakuFields()
{
    // Column names must match the database exactly: 受付日1 has a half-width digit, 受付日２ to 受付日５
    // full-width ones. The third argument is the index into the 受付日 array, where 最終受付日 takes
    // element 0 and 受付日1 element 1.
    static const KokyakuFields list{
        field(QStringLiteral("最終受付日"), &KokyakuRec::受付日, 0),
        field(QStringLiteral("受付日1"), &KokyakuRec::受付日, 1),
        field(QStringLiteral("受付日２"), &KokyakuRec::受付日, 2),
        field(QStringLiteral("受付日３"), &KokyakuRec::受付日, 3),
        field(QStringLiteral("受付日４"), &KokyakuRec::受付日, 4),
        field(QStringLiteral("受付日５"), &KokyakuRec::受付日, 5),
        field(QStringLiteral("受付店舗"), &KokyakuRec::受付店舗),
        field(QStringLiteral("受付者"), &KokyakuRec::受付者),
        field(QStringLiteral("使用者"), &KokyakuRec::使用者),
        field(QStringLiteral("使用者住所"), &KokyakuRec::使用者住所),
        field(QStringLiteral("依頼者"), &KokyakuRec::依頼者),
        field(QStringLiteral("依頼者住所"), &KokyakuRec::依頼者住所),
        field(QStringLiteral("依頼者郵便番号"), &KokyakuRec::依頼者郵便番号),
        field(QStringLiteral("依頼者電話"), &KokyakuRec::依頼者電話),
        field(QStringLiteral("目視パターン"), &KokyakuRec::目視パターン),
        field(QStringLiteral("進捗状況1"), &KokyakuRec::進捗状況1),
        field(QStringLiteral("進捗状況2"), &KokyakuRec::進捗状況2),
        field(QStringLiteral("車両No"), &KokyakuRec::車両No),
        field(QStringLiteral("MailAdrs"), &KokyakuRec::MailAdrs),
        fields::asMemo(field(QStringLiteral("メモ"), &KokyakuRec::メモ)),
        field(QStringLiteral("法人代表者名"), &KokyakuRec::法人代表者名),
    };
    return list;
}

// Mode 9: the number of rows, with a notice when the customer master is empty.
DbResult countRows(dao::Recordset& rs, bool showNotFound)
{
    // Both ends at once means no rows. This must be tested before moving, as a DAO recordset
    // without rows has no last row to move to. An empty table is a valid count of 0, so the result
    // is still DbOk.
    if (rs.bof() && rs.eof()) {
        storeState().CustomerCount = 0;
        if (showNotFound)
            Msg_Exclamation(QStringLiteral("顧客マスターに登録されている車両はありません｡"),
                            QStringLiteral("顧客マスター件数チェック"), 0);
        return DbOk;
    }
    // DAO's record count covers only the rows reached so far, so the cursor goes to the last row
    // before the count is taken.
    rs.moveLast();
    rs.moveFirst();
    storeState().CustomerCount = rs.recordCount();
    return DbOk;
}

} // namespace

const fields::FieldList<KokyakuRec>& Kokyaku_Fields()
{
    return kokyakuFields();
}

namespace
{

RowTable kokyakuTable()
{
    RowTable t;
    t.table = kKokyakuTable;
    // Reading and counting are the modes that leave the table unchanged; a new mode that writes
    // must stay out of this list.
    t.readOnlyModes = {ModeRead, ModeCount};
    return t;
}

} // namespace

std::vector<EachRead> Kokyaku_ReadEach(std::vector<KokyakuRec>& recs, const EachVehicles& vehicles)
{
    // The handlers are tied to one record, so the lambda builds a set for each record.
    return RowTable_ReadEachRec<KokyakuRec>(kokyakuTable(), recs, vehicles,
                                            [](KokyakuRec& r) { return fieldHandlers(r, kokyakuFields()); });
}

namespace
{

// The accessor; a re-key carries over the listed ones of 使用者 and 使用者住所 from the record.
DbResult kokyakuAccess(int mode, KokyakuRec& rec, int& ShowMsg, const QString& NewId,
                       const NotFoundFlag& ShowNotFound, const QStringList& carried)
{
    const RowTable t = kokyakuTable();
    RowHandlers h = fieldHandlers(rec, kokyakuFields());
    // The lambda captures rec, NewId and carried by reference, so the handlers must not outlive
    // this call.
    h.rekeyExtra = [&](dao::Recordset& rs) {
        // 車両No is derived from the ID and therefore follows the new number whatever `carried`
        // holds. Names in `carried` other than the two tested below have no effect.
        rs.setValue(QStringLiteral("車両No"), fields::Conv<QString>::to(NewId));
        if (carried.contains(QStringLiteral("使用者")))
            rs.setValue(QStringLiteral("使用者"), fields::Conv<QString>::to(rec.使用者));
        if (carried.contains(QStringLiteral("使用者住所")))
            rs.setValue(QStringLiteral("使用者住所"), fields::Conv<QString>::to(rec.使用者住所));
    };
    // Counting concerns the whole table, so it is the one mode served without a 車両ID.
    h.servesUnkeyed = [](int m) { return m == ModeCount; };
    h.unkeyedMode = [](dao::Recordset& rs, bool showNotFound) { return countRows(rs, showNotFound); };
    return RowTable_Access(t, mode, rec.車両ID, ShowMsg, NewId, ShowNotFound, h);
}

} // namespace

DbResult Kokyaku_Access(int mode, KokyakuRec& rec, int& ShowMsg, const QString& NewId,
                        const NotFoundFlag& ShowNotFound)
{
    // A re-key through the general accessor overwrites both user columns from rec, so the caller
    // must have them filled; Kokyaku_Rekey lets the caller choose.
    static const QStringList both{QStringLiteral("使用者"), QStringLiteral("使用者住所")};
    return kokyakuAccess(mode, rec, ShowMsg, NewId, ShowNotFound, both);
}

DbResult Kokyaku_Rekey(KokyakuRec& rec, int& ShowMsg, const QString& NewId, const NotFoundFlag& ShowNotFound,
                       const QStringList& carried)
{
    return kokyakuAccess(ModeRekey, rec, ShowMsg, NewId, ShowNotFound, carried);
}

schema::Table Kokyaku_TableDecl()
{
    return fields::vehicleTable(kKokyakuTable, QStringLiteral("顧客"), schema::InIndex | schema::InKakushu,
                                kokyakuFields());
}

int Kokyaku_Repair(dao::Database& db)
{
    const QString table = db.qualified(QStringLiteral("F顧客"));
    int changed = 0;
    {
        // The IDs are collected and the recordset closed before the first update, so no query is
        // open on the table while its rows change.
        QVector<QString> ids;
        dao::Recordset rs = db.openQuery(QStringLiteral("SELECT 車両ID FROM ") + table +
                                         QStringLiteral(" WHERE 車両No IS NULL OR TRIM(車両No) = ''"));
        for (; !rs.eof(); rs.moveNext())
            ids << rs.value(0).toString();
        rs.close();
        // Each row needs its own value, computed from its ID, hence one statement per row. The
        // blank test is repeated in the UPDATE because the row may have been filled since the
        // SELECT; such a row is then left alone.
        for (const QString& id : ids)
            changed += db.execute(QStringLiteral("UPDATE ") + table +
                                      QStringLiteral(" SET 車両No = ? WHERE 車両ID = ? AND (車両No IS NULL "
                                                     "OR TRIM(車両No) = '')"),
                                  {RegNo_Convert(id, 0), id});
    }
    // Here one value suits every row, so one statement per column does the work. The names must
    // stay the same as in the field list.
    for (const char* column : {"受付日1", "受付日２", "受付日３", "受付日４", "受付日５", "最終受付日"}) {
        const QString c = QString::fromUtf8(column);
        // A placeholder can stand for a value but not for a column name, so the name is joined
        // into the text from the fixed list above and only the date is bound.
        changed += db.execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + c +
                                  QStringLiteral(" = ? WHERE ") + c + QStringLiteral(" IS NULL"),
                              {dao::zeroDate()});
    }
    // The total adds up the counts of the single statements, so a row that lacked 車両No and two
    // dates adds 3.
    return changed;
}

} // namespace lm
