/*
 * Keeps the weight-tax tally rows, looked up by vehicle ID, and supplies their table's schema. An
 * access runs inside Frame_Run: it opens the table, converts the record's ID to its key form,
 * looks for the row once and then acts by mode on the row found. Reading, writing and the schema
 * share one column list, while the key is handled apart from it.
 */
#include "store/juryo_tally.h"

#include "store/record_fields.h"
#include "vehicle/vehicle_id.h"

namespace lm
{

namespace
{

const QString kTallyTable = QStringLiteral("F重量税集計");

using fields::field;
using JuryoTallyFields = fields::FieldList<JuryoShukeiRec>;

// The members after 車両ID in column order: the accessor and the schema both use this list.
const JuryoTallyFields& tallyFields()
{
    using R = JuryoShukeiRec;
    static const JuryoTallyFields list{
        field(QStringLiteral("印字日"), &R::印字日),
        field(QStringLiteral("集計日"), &R::集計日),
        field(QStringLiteral("提出日"), &R::提出日),
        field(QStringLiteral("車検満了日"), &R::車検満了日),
        field(QStringLiteral("完成検査日"), &R::完成検査日),
        field(QStringLiteral("最終申請日"), &R::最終申請日),
        field(QStringLiteral("識別"), &R::識別),
        field(QStringLiteral("受付店舗"), &R::受付店舗),
        field(QStringLiteral("受注番号"), &R::受注番号),
        field(QStringLiteral("使用者"), &R::使用者),
        field(QStringLiteral("使用者住所"), &R::使用者住所),
        field(QStringLiteral("有効期間"), &R::有効期間),
        field(QStringLiteral("自事"), &R::自事),
        field(QStringLiteral("区分"), &R::区分),
        field(QStringLiteral("検査"), &R::検査),
        field(QStringLiteral("種別"), &R::種別),
        field(QStringLiteral("車名"), &R::車名),
        field(QStringLiteral("型式"), &R::型式),
        field(QStringLiteral("車台番号"), &R::車台番号),
        field(QStringLiteral("車両重量"), &R::車両重量),
        field(QStringLiteral("総重量1"), &R::総重量1),
        field(QStringLiteral("総重量2"), &R::総重量2),
        field(QStringLiteral("重量税額"), &R::重量税額),
        field(QStringLiteral("重量税印紙"), &R::重量税印紙),
        field(QStringLiteral("登録印紙"), &R::登録印紙),
        field(QStringLiteral("減税率"), &R::減税率),
        field(QStringLiteral("旧ナンバープレート"), &R::旧ナンバープレート),
    };
    return list;
}

void readTally(const dao::Recordset& rs, JuryoShukeiRec& rec)
{
    // The key is not in tallyFields(), so it is read here by itself; conversion 0 on reading is
    // the counterpart of the conversion 1 that made the search key.
    rec.車両ID = RegNo_Convert(rs.value(QStringLiteral("車両ID")).toString(), 0);
    fields::readFields(rec, rs, tallyFields());
}

void writeTally(dao::Recordset& rs, const JuryoShukeiRec& rec, bool found, const QString& key)
{
    // With `found` true this relies on the recordset still standing on the row findFirst located,
    // so nothing may move it in between. The field writes take effect only with the update() that
    // ends the sequence.
    fields::editOrAdd(rs, found, QStringLiteral("車両ID"), key);
    fields::writeFields(rec, rs, tallyFields());
    rs.update();
}

} // namespace

schema::Table JuryoShukei_TableDecl()
{
    return fields::vehicleTable(kTallyTable, QStringLiteral("重量税集計"), 0, tallyFields());
}

void JuryoShukeiRec_Clear(JuryoShukeiRec& rec)
{
    // Built aside so that the vehicle ID outlives the reset: callers go on using the record as a
    // key afterwards.
    JuryoShukeiRec cleared;
    cleared.車両ID = rec.車両ID;
    // A default QDateTime is invalid, not the zero date, so each date member is set explicitly; a
    // date column added to tallyFields() needs its member here too.
    for (QDateTime* d : {&cleared.印字日, &cleared.集計日, &cleared.提出日, &cleared.車検満了日,
                         &cleared.完成検査日, &cleared.最終申請日})
        *d = dao::zeroDate();
    rec = cleared;
}

DbResult JuryoShukei_Access(int mode, JuryoShukeiRec& rec, int& ShowMsg, const QString& NewId,
                            NotFoundFlag ShowNotFound)
{
    const bool showNotFound = Frame_ShowNotFound(ShowNotFound, ShowMsg);
    return Frame_Run(JobDb::Juryo, kTallyTable, ShowMsg, [&](dao::Database& db) -> DbResult {
        // The write is decided by the search, so both use this one recordset, opened with
        // dbDenyWrite when the mode may change the table.
        const bool readOnly = mode == ModeRead || mode == ModeExists;
        auto rs = db.openRecordset(kTallyTable, readOnly ? dao::dbReadOnly : dao::dbDenyWrite);
        const QString key = RegNo_Convert(rec.車両ID, 1);
        const bool found = rs.findFirst(QStringLiteral("車両ID"), key);
        if (mode == ModeRead && found) {
            JuryoShukeiRec_Clear(rec);
            readTally(rs, rec);
            return DbOk;
        }
        // Handled before the not-found path because a missing row is no failure here: with `found`
        // false the row is added under `key`.
        if (mode == ModeWrite) {
            writeTally(rs, rec, found, key);
            return DbOk;
        }
        if (found && mode == ModeDelete) {
            rs.remove();
            return DbOk;
        }
        if (found && mode == ModeRekey) {
            rs.edit();
            rs.setValue(QStringLiteral("車両ID"), RegNo_Convert(NewId, 1));
            rs.update();
            return DbOk;
        }
        Frame_NotFound(rec.車両ID, kTallyTable, showNotFound);
        // JobRow_Update builds on this: for a vehicle with no row it gets DbNotFound and a cleared
        // record, sets its columns on that and writes it as a new row, with no leftover values
        // from the caller.
        if (mode == ModeRead)
            JuryoShukeiRec_Clear(rec);
        return DbNotFound;
    });
}

} // namespace lm
